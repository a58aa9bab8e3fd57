/*
 * Checks the LOMFR form against a record: what it shows after obxWLOMsetLOM, what it writes back
 * on obxWLOMsaveLOM, and what the sign-on status locks. Child widgets are found by object name, so
 * a renamed widget breaks these tests at run time, not at build time. The language box and the
 * title field work as a pair: a change of language stores the typed title under the old language,
 * then shows the one stored for the new. The status is static and outlives a form, so init sets it
 * to 1 and cleanup resets it around each test.
 */
#include "formfixture.h"
#include "ombrixwidgetlomfrv1.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace formtest;

class TstWidgetLOMFr : public QObject
{
    Q_OBJECT

private slots:
    void init() { OmbrixWidgetLOMGate::obxSetStatusForTests(1); }
    void cleanup() { OmbrixWidgetLOMGate::obxResetStatusForTests(); }

    void builtState();
    void loadsAndShowsTheFirstLanguage();
    void savesAnEqualRecord();
    void typedTitleGoesUnderItsLanguage();
    void savingStoresUnderTheShownLanguage();
    void emptyEntryIsNotWritten();
    void gate_data();
    void gate();
    void languageChangeKeepsLoadedValues();
    void secondLoadingAppendsLabelsAndLeaksNoTitle();
};

void TstWidgetLOMFr::builtState()
{
    OmbrixWidgetLOMFrV1 form;
    auto *catalog = form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_1_1"));
    auto *entry = form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_1_2"));
    QCOMPARE(catalog->placeholderText(), QStringLiteral("URI"));
    QCOMPARE(entry->placeholderText(), QStringLiteral("Fournie par OmbrixMédiathèque"));
    // "URI" is a placeholder at this stage, not text, so both fields still count as empty.
    QVERIFY(catalog->text().isEmpty() && entry->text().isEmpty());
    QVERIFY(!form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_2"))->isEnabled());
    QVERIFY(!form.findChild<QLabel *>(QStringLiteral("lblLogoLOMFR"))->pixmap(Qt::ReturnByValue).isNull());
}

void TstWidgetLOMFr::loadsAndShowsTheFirstLanguage()
{
    QSharedPointer<OmbrixLOMV1> r = fullRecord();
    // English becomes the first general language and French the second, so the box has to open on
    // "Anglais" although the record also has a French title.
    r->obxLOMsetGeneralLanguage(QStringLiteral("eng"));
    r->obxLOMaddGeneralLanguage(QStringLiteral("fre"));
    OmbrixWidgetLOMFrV1 form;
    form.obxWLOMsetLOM(r);
    auto *box = form.findChild<QComboBox *>(QStringLiteral("cbLOMFR1_2Lang"));
    auto *title = form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_2"));
    QCOMPARE(box->currentText(), QStringLiteral("Anglais"));
    // No title until a language is chosen.
    QVERIFY(title->text().isEmpty());
    // Loading selects the language without loading its title; the field stays locked until the box
    // changes, so nothing can be typed under a language whose title is not shown.
    QVERIFY(!title->isEnabled());
    box->setCurrentText(QStringLiteral("Français"));
    QCOMPARE(title->text(), QStringLiteral("Les animaux"));
    QVERIFY(title->isEnabled());
    QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_1_1"))->text(), QStringLiteral("URI"));
    QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_1_2"))->text(),
             QStringLiteral("http://example.org/u/1"));
    // The entry can be read but not edited, even with the status at 1.
    QVERIFY(form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_1_2"))->isReadOnly());
}

void TstWidgetLOMFr::savesAnEqualRecord()
{
    QSharedPointer<OmbrixLOMV1> r = fullRecord();
    // The snapshot is taken before loading because the form writes into this same record; taken
    // later, it could hide a change made by the form.
    const QStringList before = snap(r);
    OmbrixWidgetLOMFrV1 form;
    form.obxWLOMsetLOM(r);
    form.obxWLOMsaveLOM();
    QCOMPARE(snap(r), before);
}

void TstWidgetLOMFr::typedTitleGoesUnderItsLanguage()
{
    QSharedPointer<OmbrixLOMV1> r = fullRecord();
    OmbrixWidgetLOMFrV1 form;
    form.obxWLOMsetLOM(r);
    auto *box = form.findChild<QComboBox *>(QStringLiteral("cbLOMFR1_2Lang"));
    auto *title = form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_2"));
    QCOMPARE(box->currentText(), QStringLiteral("Français"));
    // German has no title in the record: the field comes up empty but enabled, ready for a new
    // one.
    box->setCurrentText(QStringLiteral("Allemand"));
    QVERIFY(title->text().isEmpty());
    QVERIFY(title->isEnabled());
    title->setText(QStringLiteral("Die Vögel"));
    // Leaving German is what stores "Die Vögel"; obxWLOMsaveLOM is not called in this test.
    box->setCurrentText(QStringLiteral("Français"));
    QCOMPARE(r->obxLOMgetGeneralTitle(QStringLiteral("ger")), QStringLiteral("Die Vögel"));
    QCOMPARE(title->text(), QStringLiteral("Les animaux"));
    title->setText(QStringLiteral("Les oiseaux"));
    // Entry 0 stands for no language. Going there still stores the French title first, then
    // disables the field.
    box->setCurrentIndex(0);
    QCOMPARE(r->obxLOMgetGeneralTitle(QStringLiteral("fre")), QStringLiteral("Les oiseaux"));
    QVERIFY(!title->isEnabled());
}

void TstWidgetLOMFr::savingStoresUnderTheShownLanguage()
{
    QSharedPointer<OmbrixLOMV1> r = fullRecord();
    OmbrixWidgetLOMFrV1 form;
    form.obxWLOMsetLOM(r);
    auto *box = form.findChild<QComboBox *>(QStringLiteral("cbLOMFR1_2Lang"));
    box->setCurrentText(QStringLiteral("Anglais"));
    // The box already shows "Français" after loading, and setting the same text again would signal
    // no change. The detour through "Anglais" makes the French title load and enables the field.
    box->setCurrentText(QStringLiteral("Français"));
    // No language change follows this edit, so it is the save itself that has to store the title
    // under "fre".
    form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_2"))->setText(QStringLiteral("Les fleurs"));
    form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_1_1"))->setText(QStringLiteral("ISBN"));
    form.obxWLOMsaveLOM();
    QCOMPARE(r->obxLOMgetGeneralTitle(QStringLiteral("fre")), QStringLiteral("Les fleurs"));
    QCOMPARE(r->obxLOMgetGeneralTitle(QStringLiteral("eng")), QStringLiteral("Animals"));
    QCOMPARE(r->obxLOMgetGeneralIdentifierCatalog(), QStringLiteral("ISBN"));
}

void TstWidgetLOMFr::emptyEntryIsNotWritten()
{
    QSharedPointer<OmbrixLOMV1> r = emptyRecord();
    OmbrixWidgetLOMFrV1 form;
    form.obxWLOMsetLOM(r);
    form.obxWLOMsaveLOM();
    QVERIFY(r->obxLOMgetGeneralIdentifierEntry().isEmpty());
    // The catalog still reads "URI" after the save, although the entry beside it stays empty.
    QCOMPARE(r->obxLOMgetGeneralIdentifierCatalog(), QStringLiteral("URI"));
}

// Status 1 is the one open case; 0 and -1 must both lock the form.
void TstWidgetLOMFr::gate_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("open");
    QTest::newRow("signed on") << 1 << true;
    QTest::newRow("signed off") << 0 << false;
    QTest::newRow("refused") << -1 << false;
}

void TstWidgetLOMFr::gate()
{
    QFETCH(int, status);
    QFETCH(bool, open);
    // Set before the form is built, replacing the 1 from init, so the form meets this status from
    // the start.
    OmbrixWidgetLOMGate::obxSetStatusForTests(status);
    QSharedPointer<OmbrixLOMV1> r = fullRecord();
    OmbrixWidgetLOMFrV1 form;
    // isVisible is true only when the parents are shown too; without this call the check on
    // frAuthenticate would fail for the closed rows.
    form.show();
    form.obxWLOMsetLOM(r);
    auto *title = form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_2"));
    auto *catalog = form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_1_1"));
    auto *box = form.findChild<QComboBox *>(QStringLiteral("cbLOMFR1_2Lang"));
    QCOMPARE(form.findChild<QFrame *>(QStringLiteral("frAuthenticate"))->isVisible(), !open);
    QCOMPARE(title->isReadOnly(), !open);
    QCOMPARE(catalog->isReadOnly(), !open);
    QVERIFY(form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_1_2"))->isReadOnly());
    QVERIFY(box->isEnabled());

    // Stored titles can always be read; a typed one is stored only when signed on. The
    // identifier fields are written whatever the status.
    box->setCurrentText(QStringLiteral("Anglais"));
    QCOMPARE(title->text(), QStringLiteral("Animals"));
    // A read-only QLineEdit still accepts setText from code, so this reaches the form even when
    // signed off and tests the storing, not just the lock.
    title->setText(QStringLiteral("Birds"));
    catalog->setText(QStringLiteral("ISBN"));
    // Leaving "Anglais" is the moment when "Birds" is either stored under "eng" or dropped.
    box->setCurrentText(QStringLiteral("Français"));
    form.obxWLOMsaveLOM();
    // The expected record starts from a second fullRecord, since r has been changed by the form.
    QSharedPointer<OmbrixLOMV1> expected = fullRecord();
    expected->obxLOMsetGeneralIdentifierCatalog(QStringLiteral("ISBN"));
    if (open)
        expected->obxLOMsetGeneralTitle(QStringLiteral("eng"), QStringLiteral("Birds"));
    QCOMPARE(snap(r), snap(expected));

    // Reporting status 1 later must unlock the same form in place, without a new loading; in the
    // open row it changes nothing.
    form.obxWLOMFrDisplayAuthenticated(1);
    QVERIFY(!title->isReadOnly() && !catalog->isReadOnly());
    QVERIFY(!form.findChild<QFrame *>(QStringLiteral("frAuthenticate"))->isVisible());
}

void TstWidgetLOMFr::languageChangeKeepsLoadedValues()
{
    QSharedPointer<OmbrixLOMV1> r = fullRecord();
    // "ISBN" differs from the form's own "URI", so a retranslation that put the default back would
    // be noticed.
    r->obxLOMsetGeneralIdentifierCatalog(QStringLiteral("ISBN"));
    OmbrixWidgetLOMFrV1 form;
    form.obxWLOMsetLOM(r);
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the event before it returns, so the fields can be checked straight away.
    QCoreApplication::sendEvent(&form, &change);
    QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_1_1"))->text(), QStringLiteral("ISBN"));
    QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_1_2"))->text(),
             QStringLiteral("http://example.org/u/1"));
    form.obxWLOMsaveLOM();
    QCOMPARE(r->obxLOMgetGeneralIdentifierCatalog(), QStringLiteral("ISBN"));
    QCOMPARE(r->obxLOMgetGeneralIdentifierEntry(), QStringLiteral("http://example.org/u/1"));
}

void TstWidgetLOMFr::secondLoadingAppendsLabelsAndLeaksNoTitle()
{
    OmbrixWidgetLOMFrV1 form;
    form.obxWLOMsetLOM(fullRecord());
    QSharedPointer<OmbrixLOMV1> other = emptyRecord();
    form.obxWLOMsetLOM(other);
    auto *box = form.findChild<QComboBox *>(QStringLiteral("cbLOMFR1_2Lang"));
    // The box is not emptied between loadings: with a vocabulary of n languages, two loadings
    // leave 2n entries.
    QCOMPARE(box->count(), 2 * other->obxLOMgetLanguageVocabulary().size());
    QVERIFY(form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_2"))->text().isEmpty());
    QVERIFY(form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_1_2"))->text().isEmpty());
    form.obxWLOMsaveLOM();
    // The first record's titles must not end up in the second one through the save.
    QVERIFY(other->obxLOMgetGeneralTitleLanguages().isEmpty());
}

QTEST_MAIN(TstWidgetLOMFr)
#include "tst_widgetlomfr.moc"
