/*
 * Gives the form tests records to load and ways to read back what a form did with them. Records
 * travel as shared pointers to the base type, and sco() leads back to the derived type, through
 * which fullRecord() fills them. snap() flattens a record into a list of strings, so two records
 * can be compared in one check, while cell() and items() do the like for layouts and combo boxes.
 * The helpers keep no state between calls, and they are inline because they are defined in a
 * header.
 */
#ifndef FORMFIXTURE_H
#define FORMFIXTURE_H

// Records and small helpers shared by the form tests.

#include "lomsnapshot.h"
#include "ombrixscolomfrv1.h"
#include "ombrixwidgetlomgate.h"
#include "vcard.h"
#include "vcardproperty.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QSharedPointer>
#include <QWidget>

namespace formtest {

// The deleter is deleteLater(), so the record is not freed the moment the last pointer goes: it
// waits until the event loop handles the deferred deletion.
inline QSharedPointer<OmbrixLOMV1> emptyRecord()
{
    return QSharedPointer<OmbrixLOMV1>(new OmbrixSCOLOMFrV1, &QObject::deleteLater);
}

// Gives null when the record is of another type. The result does not own anything, so the shared
// pointer must outlive it.
inline OmbrixSCOLOMFrV1 *sco(const QSharedPointer<OmbrixLOMV1> &r)
{
    return dynamic_cast<OmbrixSCOLOMFrV1 *>(r.data());
}

inline vCard person(const QString &name)
{
    vCard card;
    card.addProperty(vCardProperty(QStringLiteral("FN"), name));
    // N is a structured property of five parts; the whole name goes into the first and the other
    // four stay empty.
    card.addProperty(vCardProperty(QStringLiteral("N"), QStringList{name, QString(), QString(), QString(), QString()}));
    return card;
}

// Every field the forms carry, at most two values per repeated field (the forms hand
// added rows back from the last one, so two values keep their order).
inline QSharedPointer<OmbrixLOMV1> fullRecord()
{
    QSharedPointer<OmbrixLOMV1> r = emptyRecord();
    // s points into the object that r owns, so everything written through s is in the record
    // returned at the end.
    OmbrixSCOLOMFrV1 *s = sco(r);
    // page 1
    s->obxLOMaddGeneralKeyword(QStringLiteral("fre"), QStringLiteral("points"));
    s->obxLOMaddGeneralKeyword(QStringLiteral("eng"), QStringLiteral("dots"));
    s->obxLOMaddGeneralResourceType(QStringLiteral("atlas"));
    s->obxLOMaddGeneralResourceType(QStringLiteral("article"));
    s->obxLOMaddTechnicalFormat(QStringLiteral("application/zip"));
    s->obxLOMsetTechnicalSize(QStringLiteral("1234"));
    s->obxLOMsetTechnicalDuration(QStringLiteral("PT1H5M3S"));
    // page 2
    s->obxLOMaddEducationalLearningResourceType(QStringLiteral("exercise"));
    s->obxLOMaddEducationalContext(QStringLiteral("school"));
    s->obxLOMaddEducationalTypicalAgeRange(QStringLiteral("fre"), QStringLiteral("3-11"));
    s->obxLOMaddEducationalDescription(QStringLiteral("fre"), QStringLiteral("En classe"));
    s->obxLOMaddEducationalDescription(QStringLiteral("eng"), QStringLiteral("In class"));
    s->obxLOMaddEducationalActivity(QStringLiteral("expérimenter"));
    s->obxLOMaddEducationalCredit(QStringLiteral("fre"), QStringLiteral("Compter"));
    // The three codes are taken from the record's own vocabularies, so they stay valid when those
    // lists change. lastKey() needs a vocabulary that is not empty.
    s->obxLOMaddEducationalPlace(s->obxLOMgetEducationalPlaceVocabulary().lastKey());
    s->obxLOMaddEducationalMethod(s->obxLOMgetEducationalMethodVocabulary().lastKey());
    s->obxLOMaddEducationalTool(s->obxLOMgetEducationalToolVocabulary().lastKey());
    s->obxLOMsetRightsCost(QStringLiteral("yes"));
    s->obxLOMsetRightsCopyrightAndOtherRestrictions(QStringLiteral("no"));
    s->obxLOMsetRightsDescription(QStringLiteral("fre"), QStringLiteral("Libre"));
    // LOM-FR
    s->obxLOMsetGeneralIdentifierCatalog(QStringLiteral("URI"));
    s->obxLOMsetGeneralIdentifierEntry(QStringLiteral("http://example.org/u/1"));
    s->obxLOMsetGeneralTitle(QStringLiteral("fre"), QStringLiteral("Les animaux"));
    s->obxLOMsetGeneralTitle(QStringLiteral("eng"), QStringLiteral("Animals"));
    // ScoLOMFr
    s->obxLOMsetGeneralLanguage(QStringLiteral("fre"));
    s->obxLOMaddGeneralLanguage(QStringLiteral("eng"));
    s->obxLOMaddGeneralDescription(QStringLiteral("fre"), QStringLiteral("Relier les points"));
    s->obxLOMaddGeneralDescription(QStringLiteral("eng"), QStringLiteral("Join the dots"));
    s->obxLOMaddLifeCycleContribution(QStringLiteral("author"), person(QStringLiteral("Anne Leroy")),
                                      QDate(2020, 5, 4));
    s->obxLOMaddTechnicalLocation(QStringLiteral("http://example.org/u/1"));
    s->obxLOMaddTechnicalLocation(QStringLiteral("http://example.org/u/2"));
    return r;
}

// What "lom.xml" carries, and the duration that page 1 edits but the document leaves out:
// every field a form edits.
inline QStringList snap(const QSharedPointer<OmbrixLOMV1> &r)
{
    // The + binds tighter than <<, so label and value form one entry at the end of the list, such
    // as "duration: PT1H5M3S".
    return lomtest::snapshot(r.data()) << QStringLiteral("duration: ") + r->obxLOMgetTechnicalDuration();
}

// Grid row and column of a widget in a grid layout, (-1, -1) when it is not there.
inline QPair<int, int> cell(QGridLayout *grid, QWidget *w)
{
    // w must not be null: spacer and layout items report a null widget and would match it.
    for (int i = 0; i < grid->count(); ++i) {
        QLayoutItem *item = grid->itemAt(i);
        bool found = item->widget() == w;
        // Looks one level into a nested layout, no deeper. A widget found there is given the cell
        // of the layout that holds it.
        if (!found && item->layout())
            for (int j = 0; j < item->layout()->count(); ++j)
                found = found || item->layout()->itemAt(j)->widget() == w;
        if (found) {
            int row, column, rowSpan, columnSpan;
            // The spans are only read because the call requires them; for an item over several
            // cells the result is its top left one.
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            return qMakePair(row, column);
        }
    }
    return qMakePair(-1, -1);
}

// Keeps the order of the box, with duplicates and any placeholder entry included.
inline QStringList items(QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

} // namespace formtest

#endif
