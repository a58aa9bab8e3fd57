/*
 * Runs four forms over one shared record and checks the "lom.xml" bytes exported from it. Edits go
 * from the widgets into the record on save, then through export and import into a second record,
 * where they are read back. The forms save one after the other into the same record, so a form
 * that wrote more than its own fields could undo what another had stored. The second test covers
 * that by saving without edits and comparing the two exports.
 */
#include "formfixture.h"
#include "ombrixwidgetcontribution.h"
#include "ombrixwidgetlomfrv1.h"
#include "ombrixwidgetlomsuitev1.h"
#include "ombrixwidgetlomv1.h"
#include "ombrixwidgetscolomfrv1.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTimeEdit>

using namespace formtest;

namespace {
struct AllForms
{
    // All four forms get the same shared pointer, so each later save writes into the caller's
    // record.
    explicit AllForms(const QSharedPointer<OmbrixLOMV1> &r)
    {
        page1.obxWLOMsetLOM(r);
        page2.obxWLOMsetLOM(r);
        lomFr.obxWLOMsetLOM(r);
        scoLomFr.obxWLOMsetLOM(r);
    }
    // A form's edits count as stored only after its own save, so all four have to be called before
    // the record is exported.
    void save()
    {
        page1.obxWLOMsaveLOM();
        page2.obxWLOMsaveLOM();
        lomFr.obxWLOMsaveLOM();
        scoLomFr.obxWLOMsaveLOM();
    }
    OmbrixWidgetLOMV1 page1;
    OmbrixWidgetLOMSuiteV1 page2;
    OmbrixWidgetLOMFrV1 lomFr;
    OmbrixWidgetSCOLOMFrV1 scoLomFr;
};
} // namespace

// The four forms over one unit record, as an owner window holds them: what they save is
// what "lom.xml" carries.
class TstWidgetLOMLomXml : public QObject
{
    Q_OBJECT

private slots:
    void init() { OmbrixWidgetLOMGate::obxSetStatusForTests(1); }
    void cleanup() { OmbrixWidgetLOMGate::obxResetStatusForTests(); }

    void editsOfEveryFormReachTheDocument();
    void unchangedFormsWriteTheSameDocument();
};

void TstWidgetLOMLomXml::editsOfEveryFormReachTheDocument()
{
    QSharedPointer<OmbrixLOMV1> r = fullRecord();
    AllForms forms(r);
    OmbrixWidgetLOMV1 &page1 = forms.page1;
    OmbrixWidgetLOMSuiteV1 &page2 = forms.page2;
    OmbrixWidgetLOMFrV1 &lomFr = forms.lomFr;
    OmbrixWidgetSCOLOMFrV1 &scoLomFr = forms.scoLomFr;

    page1.findChild<QLineEdit *>(QStringLiteral("QLineEditKeyword2"))->setText(QStringLiteral("chiffres"));
    // 45 minutes is stored as PT0H45M0S: the zero hours and seconds are written out too.
    page1.findChild<QTimeEdit *>(QStringLiteral("teLOM4_7"))->setTime(QTime(0, 45, 0));
    page2.findChild<QSpinBox *>(QStringLiteral("sbMaxLOM5_7"))->setValue(9);
    page2.findChild<QComboBox *>(QStringLiteral("cbLOM6_2"))->setCurrentText(QStringLiteral("oui"));
    // The title shows, and can be typed, once a language is chosen.
    auto *titleLanguage = lomFr.findChild<QComboBox *>(QStringLiteral("cbLOMFR1_2Lang"));
    titleLanguage->setCurrentText(QStringLiteral("Anglais"));
    // Choosing the language already shown would signal no change, hence the step through "Anglais"
    // first.
    titleLanguage->setCurrentText(QStringLiteral("Français"));
    lomFr.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_2"))->setText(QStringLiteral("Les animaux de la ferme"));
    scoLomFr.findChild<QTextEdit *>(QStringLiteral("QTextEditDescription2"))->setPlainText(QStringLiteral("Relier"));
    scoLomFr.findChild<OmbrixWidgetContribution *>(QStringLiteral("frScoLOMFR2_3"))
        ->findChild<QComboBox *>(QStringLiteral("cbEntite"))
        ->setEditText(QStringLiteral("Marc Durand"));

    forms.save();

    // A separate record, so the checks on it see what went through the bytes and not what r holds
    // in memory.
    OmbrixSCOLOMFrV1 read;
    QVERIFY(read.obxLOMimportFromByteArray(r->obxLOMexportAsByteArray()));
    QCOMPARE(lomtest::snapshot(&read), lomtest::snapshot(r.data()));
    QVERIFY(read.obxLOMgetGeneralKeywords(QStringLiteral("fre")).contains(QStringLiteral("chiffres")));
    // The document does not carry the duration (4.7): the record does.
    QCOMPARE(r->obxLOMgetTechnicalDuration(), QStringLiteral("PT0H45M0S"));
    // The upper bound alone was changed here, to 9; the lower bound 3 has to survive the edit.
    QCOMPARE(read.obxLOMgetEducationalTypicalAgeRange(QStringLiteral("fre")), QStringList{QStringLiteral("3-9")});
    // The label "oui" is stored as the vocabulary value "yes" with its source "LOMv1.0" in front.
    QCOMPARE(read.obxLOMgetRightsCopyrightAndOtherRestrictions(), QStringLiteral("LOMv1.0;yes"));
    QCOMPARE(read.obxLOMgetGeneralTitle(QStringLiteral("fre")), QStringLiteral("Les animaux de la ferme"));
    QCOMPARE(read.obxLOMgetGeneralDescription(QStringLiteral("fre")), QStringList{QStringLiteral("Relier")});
    QStringList authors;
    // Entities are filed by role and date, so the authors of all dates are gathered and the test
    // need not know which date the edited row has.
    for (const QDate &date : read.obxLOMgetLifeCycleContributionDates(QStringLiteral("author")))
        for (const vCard &card : read.obxLOMgetLifeCycleContributionEntities(QStringLiteral("author"), date))
            authors << card.formattedName();
    QVERIFY(authors.contains(QStringLiteral("Marc Durand")));
}

void TstWidgetLOMLomXml::unchangedFormsWriteTheSameDocument()
{
    QSharedPointer<OmbrixLOMV1> r = fullRecord();
    // Exported before the forms exist, because saving writes into this same record.
    const QByteArray before = r->obxLOMexportAsByteArray();
    AllForms forms(r);
    forms.save();
    QCOMPARE(QString::fromUtf8(r->obxLOMexportAsByteArray()), QString::fromUtf8(before));
}

QTEST_MAIN(TstWidgetLOMLomXml)
#include "tst_widgetlomlomxml.moc"
