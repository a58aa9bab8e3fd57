/*
 * Turns a metadata record into a list of text entries and compares two such lists, so that a
 * record written to XML and read back can be checked against the first one. snapshot() asks the
 * getters in a fixed order, with langLines() formatting the fields that have texts by language.
 * firstDifference() then compares the entries by position, which works only because both lists
 * were built in that same order. Two small builders make contact cards and language texts to fill
 * records with.
 */
#ifndef LOMSNAPSHOT_H
#define LOMSNAPSHOT_H

// Everything a record holds that its XML document carries, read through its getters as
// "field: value" lines, so that two records can be compared and a difference shown.

#include "ombrixscolomfrv1.h"

#include <QStringList>

#include <algorithm>
#include <functional>

namespace lomtest {

// Gives one line per language, as in "keyword[fre]: a | b", all in a single string. The texts
// callback is called once for each language. Without languages the result is empty, which
// snapshot() relies on to drop the field.
inline QString langLines(const QString &field, const QStringList &languages,
                         const std::function<QStringList(const QString &)> &texts)
{
    QStringList lines;
    for (const QString &l : languages)
        lines << field + QLatin1Char('[') + l + QLatin1String("]: ") + texts(l).join(QLatin1String(" | "));
    return lines.join(QLatin1Char('\n'));
}

// The record must not be null. Values are taken in the order the getters return them, except for
// the taxa, so a changed order counts as a difference.
inline QStringList snapshot(OmbrixLOMV1 *r)
{
    QStringList s;

    // general
    s << QStringLiteral("catalog: ") + r->obxLOMgetGeneralIdentifierCatalog();
    s << QStringLiteral("entry: ") + r->obxLOMgetGeneralIdentifierEntry();
    // Getters that return one text are wrapped in a one-element list so that they fit langLines().
    s << langLines(QStringLiteral("title"), r->obxLOMgetGeneralTitleLanguages(),
                   [r](const QString &l) { return QStringList(r->obxLOMgetGeneralTitle(l)); });
    s << QStringLiteral("languages: ") + r->obxLOMgetGeneralLanguages().join(QLatin1Char(','));
    s << langLines(QStringLiteral("description"), r->obxLOMgetGeneralDescriptionLanguages(),
                   [r](const QString &l) { return r->obxLOMgetGeneralDescription(l); });
    s << langLines(QStringLiteral("keyword"), r->obxLOMgetGeneralKeywordLanguages(),
                   [r](const QString &l) { return r->obxLOMgetGeneralKeywords(l); });
    s << langLines(QStringLiteral("coverage"), r->obxLOMgetGeneralCoverageLanguages(),
                   [r](const QString &l) { return QStringList(r->obxLOMgetGeneralCoverage(l)); });
    s << QStringLiteral("structure: ") + r->obxLOMgetGeneralStructure();
    s << QStringLiteral("aggregation: ") + r->obxLOMgetGeneralAggregationLevel();

    // lifeCycle
    s << langLines(QStringLiteral("version"), r->obxLOMgetLifeCycleVersionLanguages(),
                   [r](const QString &l) { return QStringList(r->obxLOMgetLifeCycleVersion(l)); });
    s << QStringLiteral("status: ") + r->obxLOMgetLifeCycleStatus();
    // Walks from role to date to card and adds one entry per card. A role without dates, or a date
    // without cards, leaves no trace here.
    const QStringList roles = r->obxLOMgetLifeCycleContributionRoles();
    for (const QString &role : roles) {
        const QList<QDate> dates = r->obxLOMgetLifeCycleContributionDates(role);
        for (const QDate &d : dates) {
            const QList<vCard> cards = r->obxLOMgetLifeCycleContributionEntities(role, d);
            // The card is serialized and its line feeds become bars, which keeps it on one line of
            // the report. Passing both values in one arg() call keeps a "%2" inside the role from
            // being replaced.
            for (const vCard &c : cards)
                s << QStringLiteral("contribution %1 %2: ").arg(role, d.toString(Qt::ISODate))
                        + QString::fromUtf8(c.toByteArray(version21)).replace(QLatin1Char('\n'), QLatin1Char('|'));
        }
    }

    // technical
    s << QStringLiteral("formats: ") + r->obxLOMgetTechnicalFormat().join(QLatin1Char(','));
    s << QStringLiteral("size: ") + r->obxLOMgetTechnicalSize();
    s << QStringLiteral("locations: ") + r->obxLOMgetTechnicalLocations().join(QLatin1Char(','));

    // educational
    s << QStringLiteral("interactivityType: ") + r->obxLOMgetEducationalInteractivityType();
    s << QStringLiteral("learningResourceTypes: ")
            + r->obxLOMgetEducationalLearningResourceTypes().join(QLatin1Char(','));
    s << QStringLiteral("interactivityLevel: ") + r->obxLOMgetEducationalInteractivityLevel();
    s << QStringLiteral("semanticDensity: ") + r->obxLOMgetEducationalSemanticDensity();
    s << QStringLiteral("endUserRoles: ") + r->obxLOMgetEducationalIntendedEndUserRoles().join(QLatin1Char(','));
    s << QStringLiteral("contexts: ") + r->obxLOMgetEducationalContext().join(QLatin1Char(','));
    s << langLines(QStringLiteral("ageRange"), r->obxLOMgetEducationalTypicalAgeRangeLanguages(),
                   [r](const QString &l) { return r->obxLOMgetEducationalTypicalAgeRange(l); });
    s << QStringLiteral("difficulty: ") + r->obxLOMgetEducationalDifficulty();
    s << QStringLiteral("learningTime: ") + r->obxLOMgetEducationalTypicalLearningTime().toString(Qt::ISODate);
    s << langLines(QStringLiteral("eduDescription"), r->obxLOMgetEducationalDescriptionLanguages(),
                   [r](const QString &l) { return r->obxLOMgetEducationalDescription(l); });
    s << QStringLiteral("eduLanguages: ") + r->obxLOMgetEducationalLanguages().join(QLatin1Char(','));

    // rights
    s << QStringLiteral("cost: ") + r->obxLOMgetRightsCost();
    s << QStringLiteral("copyright: ") + r->obxLOMgetRightsCopyrightAndOtherRestrictions();
    s << langLines(QStringLiteral("rights"), r->obxLOMgetRightsDescriptionLanguages(),
                   [r](const QString &l) { return QStringList(r->obxLOMgetRightsDescription(l)); });

    // relation
    s << QStringLiteral("kind: ") + r->obxLOMgetRelationKind();
    s << QStringLiteral("resources: ") + r->obxLOMgetRelationResources().join(QLatin1Char(','));
    s << langLines(QStringLiteral("relationDescription"), r->obxLOMgetRelationResourceDescriptionLanguages(),
                   [r](const QString &l) { return QStringList(r->obxLOMgetRelationResourceDescription(l)); });

    // classification
    const OmbrixLOMClassifications table = r->obxLOMgetClassifications();
    QStringList taxa;
    // Three nested levels of keys lead to each value, and the entry carries all three, so a taxon
    // filed under the wrong source shows up.
    for (auto p = table.constBegin(); p != table.constEnd(); ++p)
        for (auto src = p.value().constBegin(); src != p.value().constEnd(); ++src)
            for (auto id = src.value().constBegin(); id != src.value().constEnd(); ++id)
                taxa << QStringLiteral("taxon %1 / %2 / %3: %4").arg(p.key(), src.key(), id.key(), id.value());
    // Sorting makes the entries independent of the order in which the containers are walked.
    std::sort(taxa.begin(), taxa.end());
    s << taxa;
    s << langLines(QStringLiteral("classDescription"), r->obxLOMgetClassificationDescriptionLanguages(),
                   [r](const QString &l) { return QStringList(r->obxLOMgetClassificationDescription(l)); });
    s << langLines(QStringLiteral("classKeyword"), r->obxLOMgetClassificationKeywordLanguages(),
                   [r](const QString &l) { return QStringList(r->obxLOMgetClassificationKeyword(l)); });

    // Fields of the more specific record types are added only if the object has that type. The two
    // casts are tested separately, so an object that is both gets both groups.
    if (auto *fr = dynamic_cast<OmbrixLOMFrV1 *>(r)) {
        s << QStringLiteral("documentTypes: ") + fr->obxLOMgetGeneralDocumentTypes().join(QLatin1Char(','));
        s << QStringLiteral("activities: ") + fr->obxLOMgetEducationalActivities().join(QLatin1Char(','));
        s << langLines(QStringLiteral("credit"), fr->obxLOMgetEducationalCreditLanguages(),
                       [fr](const QString &l) { return fr->obxLOMgetEducationalCredit(l); });
    }
    if (auto *sco = dynamic_cast<OmbrixSCOLOMFrV1 *>(r)) {
        s << QStringLiteral("resourceTypes: ") + sco->obxLOMgetGeneralResourceTypes().join(QLatin1Char(','));
        s << QStringLiteral("places: ") + sco->obxLOMgetEducationalPlaces().join(QLatin1Char(','));
        s << QStringLiteral("methods: ") + sco->obxLOMgetEducationalMethods().join(QLatin1Char(','));
        s << QStringLiteral("tools: ") + sco->obxLOMgetEducationalTools().join(QLatin1Char(','));
    }
    // Removes the empty strings langLines() gives for fields without languages. Plain fields stay
    // even without a value, as "status: " is not empty. If only one record has a title, its title
    // entry meets the next field of the other, and the difference is reported there.
    s.removeAll(QString());
    return s;
}

// Compares two snapshots line by line so that a failure names the field.
inline QString firstDifference(const QStringList &a, const QStringList &b)
{
    // Runs to the end of the longer list. value() gives an empty string past the end, and
    // snapshots hold no empty entries, so a surplus entry is always found.
    const int n = std::max(a.size(), b.size());
    for (int i = 0; i < n; ++i)
        if (a.value(i) != b.value(i))
            return QStringLiteral("written  <%1>\nread back <%2>").arg(a.value(i), b.value(i));
    // An empty result means equal. Otherwise the first argument is reported as written and the
    // second as read back, so their order matters to the reader.
    return QString();
}

// Takes the family name before the given name, while createName() is passed the given name first;
// keep this in mind when changing either call.
inline vCard person(const QString &formattedName, const QString &family, const QString &given,
                    const QString &email = QString())
{
    vCard card;
    card.addProperty(vCardProperty::createName(given, family));
    card.addProperty(vCardProperty(QStringLiteral("FN"), formattedName, QList<vCardParam>()));
    // Without an address the property is left out altogether, instead of being added with an empty
    // value.
    if (!email.isEmpty())
        card.addProperty(vCardProperty(QStringLiteral("EMAIL"), email, QStringLiteral("INTERNET")));
    return card;
}

// Builds a text set with a single language; an empty list of texts still creates the entry for
// that language.
inline LangString lang(const QString &code, const QStringList &texts)
{
    LangString s;
    s.insert(code, texts);
    return s;
}

} // namespace lomtest

#endif // LOMSNAPSHOT_H
