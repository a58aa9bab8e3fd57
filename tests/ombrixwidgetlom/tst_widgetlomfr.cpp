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
    void notSignedOnStoresNothing_data();
    void notSignedOnStoresNothing();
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
    QVERIFY(catalog->text().isEmpty() && entry->text().isEmpty());
    QVERIFY(!form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_2"))->isEnabled());
    QVERIFY(!form.findChild<QLabel *>(QStringLiteral("lblLogoLOMFR"))->pixmap(Qt::ReturnByValue).isNull());
}

void TstWidgetLOMFr::loadsAndShowsTheFirstLanguage()
{
    QSharedPointer<OmbrixLOMV1> r = fullRecord();
    r->obxLOMsetGeneralLanguage(QStringLiteral("eng"));
    r->obxLOMaddGeneralLanguage(QStringLiteral("fre"));
    OmbrixWidgetLOMFrV1 form;
    form.obxWLOMsetLOM(r);
    QCOMPARE(form.findChild<QComboBox *>(QStringLiteral("cbLOMFR1_2Lang"))->currentText(), QStringLiteral("Anglais"));
    QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_2"))->text(), QStringLiteral("Animals"));
    QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_1_1"))->text(), QStringLiteral("URI"));
    QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_1_2"))->text(),
             QStringLiteral("http://example.org/u/1"));
    QVERIFY(form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_1_2"))->isReadOnly());
}

void TstWidgetLOMFr::savesAnEqualRecord()
{
    QSharedPointer<OmbrixLOMV1> r = fullRecord();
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
    title->setText(QStringLiteral("Les oiseaux"));
    box->setCurrentText(QStringLiteral("Allemand"));
    QCOMPARE(r->obxLOMgetGeneralTitle(QStringLiteral("fre")), QStringLiteral("Les oiseaux"));
    QVERIFY(title->text().isEmpty());
    QVERIFY(title->isEnabled());
    title->setText(QStringLiteral("Die Vögel"));
    box->setCurrentIndex(0);
    QCOMPARE(r->obxLOMgetGeneralTitle(QStringLiteral("ger")), QStringLiteral("Die Vögel"));
    QVERIFY(!title->isEnabled());
}

void TstWidgetLOMFr::savingStoresUnderTheShownLanguage()
{
    QSharedPointer<OmbrixLOMV1> r = fullRecord();
    OmbrixWidgetLOMFrV1 form;
    form.obxWLOMsetLOM(r);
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
    QCOMPARE(r->obxLOMgetGeneralIdentifierCatalog(), QStringLiteral("URI"));
}

void TstWidgetLOMFr::notSignedOnStoresNothing_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("signed off") << 0;
    QTest::newRow("refused") << -1;
}

void TstWidgetLOMFr::notSignedOnStoresNothing()
{
    QFETCH(int, status);
    OmbrixWidgetLOMGate::obxSetStatusForTests(status);
    QSharedPointer<OmbrixLOMV1> r = fullRecord();
    const QStringList before = snap(r);
    OmbrixWidgetLOMFrV1 form;
    form.show();
    form.obxWLOMsetLOM(r);
    QVERIFY(form.findChild<QFrame *>(QStringLiteral("frAuthenticate"))->isVisible());
    auto *title = form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_2"));
    auto *catalog = form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_1_1"));
    QVERIFY(title->isReadOnly() && catalog->isReadOnly());
    auto *box = form.findChild<QComboBox *>(QStringLiteral("cbLOMFR1_2Lang"));
    QVERIFY(box->isEnabled());
    title->setText(QStringLiteral("typed anyway"));
    catalog->setText(QStringLiteral("X"));
    box->setCurrentText(QStringLiteral("Anglais"));
    QCOMPARE(title->text(), QStringLiteral("Animals")); // stored titles can still be read
    form.obxWLOMsaveLOM();
    QCOMPARE(snap(r), before);

    form.obxWLOMFrDisplayAuthenticated(1);
    QVERIFY(!title->isReadOnly() && !catalog->isReadOnly());
    QVERIFY(!form.findChild<QFrame *>(QStringLiteral("frAuthenticate"))->isVisible());
}

void TstWidgetLOMFr::languageChangeKeepsLoadedValues()
{
    QSharedPointer<OmbrixLOMV1> r = fullRecord();
    r->obxLOMsetGeneralIdentifierCatalog(QStringLiteral("ISBN"));
    OmbrixWidgetLOMFrV1 form;
    form.obxWLOMsetLOM(r);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&form, &change);
    QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_1_1"))->text(), QStringLiteral("ISBN"));
    QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_1_2"))->text(),
             QStringLiteral("http://example.org/u/1"));
    QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_2"))->text(), QStringLiteral("Les animaux"));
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
    QCOMPARE(box->count(), 2 * other->obxLOMgetLanguageVocabulary().size());
    QVERIFY(form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_2"))->text().isEmpty());
    QVERIFY(form.findChild<QLineEdit *>(QStringLiteral("leLOMFR1_1_2"))->text().isEmpty());
    form.obxWLOMsaveLOM();
    QVERIFY(other->obxLOMgetGeneralTitleLanguages().isEmpty());
}

QTEST_MAIN(TstWidgetLOMFr)
#include "tst_widgetlomfr.moc"
