/*
 * Exercises the first LOM page: its repeating rows for keywords, typologies and formats, its
 * duration and size fields, and its sign-on frame. A repeating group has one fixed row from the
 * form and further rows created on loading or by a plus button, named with a number that starts at
 * 2. Loading fills the rows from the record and saving writes them back, leaving out empty ones.
 * Unlike a locked form, this page stays editable and saves whatever the status; the status decides
 * just whether the frame shows. That status is static, so init and cleanup set and reset it around
 * each test.
 */
#include "formfixture.h"
#include "ombrixssologinv1.h"
#include "ombrixwidgetlomv1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>

using namespace formtest;

class TstWidgetLOMPage1 : public QObject
{
    Q_OBJECT

private slots:
    void init() { OmbrixWidgetLOMGate::obxSetStatusForTests(1); }
    void cleanup() { OmbrixWidgetLOMGate::obxResetStatusForTests(); }

    void plusBeforeLoadingCountsTheFixedRow();
    void loadsKeywordsInCodeOrder();
    void loadsEmptyRecordAsFixedRowsOnly();
    void duration_data();
    void duration();
    void sizeIsReadOnlyAndSized();
    void savesAnEqualRecord();
    void editsReachTheRecord();
    void addedRowsAreSavedLastFirst();
    void gate_data();
    void gate();
    void signOnWindowHidesTheFrame();
};

void TstWidgetLOMPage1::plusBeforeLoadingCountsTheFixedRow()
{
    OmbrixWidgetLOMV1 page;
    page.show();
    auto *grid = page.findChild<QGridLayout *>(QStringLiteral("glLOM1_5"));
    // Compared after the first click, which has to leave the number of grid items as it was.
    const int before = grid->count();
    auto *plus = page.findChild<QPushButton *>(QStringLiteral("btnPlusLOM1_5"));
    QTest::mouseClick(plus, Qt::LeftButton);
    QCOMPARE(grid->count(), before);
    // The second click creates the first extra row. It is numbered 2 because the fixed row counts
    // as 1, and it sits in grid row 1 because the fixed row is row 0.
    QTest::mouseClick(plus, Qt::LeftButton);
    auto *edit = page.findChild<QLineEdit *>(QStringLiteral("QLineEditKeyword2"));
    auto *box = page.findChild<QComboBox *>(QStringLiteral("QComboBoxKeyword2"));
    QVERIFY(edit && box);
    QCOMPARE(cell(grid, box), qMakePair(1, 1));
    QCOMPARE(cell(grid, edit), qMakePair(1, 2));
    QCOMPARE(box->currentText(), QStringLiteral("Non renseignée"));

    auto *typology = page.findChild<QComboBox *>(QStringLiteral("cbLOM1_10"));
    // The typology list is empty until it is needed: the first plus fills the fixed box with its
    // 47 entries and selects "Non renseignée" instead of adding a row.
    QCOMPARE(typology->count(), 0);
    page.on_btnPlusLOM1_10_clicked();
    QCOMPARE(typology->count(), 47);
    QCOMPARE(typology->currentText(), QStringLiteral("Non renseignée"));
    QCOMPARE(page.findChild<QGridLayout *>(QStringLiteral("glLOM1_10"))->count(), 4);

    // a null record is refused: the page keeps its own and its rows still work
    page.obxWLOMsetLOM(QSharedPointer<OmbrixLOMV1>());
    page.on_btnPlusLOM1_5_clicked();
    // The row count went on from 2 to 3, so the refused record did not reset it.
    QVERIFY(page.findChild<QLineEdit *>(QStringLiteral("QLineEditKeyword3")));
}

void TstWidgetLOMPage1::loadsKeywordsInCodeOrder()
{
    QSharedPointer<OmbrixLOMV1> r = emptyRecord();
    r->obxLOMaddGeneralKeyword(QStringLiteral("fre"), QStringLiteral("K1"));
    r->obxLOMaddGeneralKeyword(QStringLiteral("fre"), QStringLiteral("K2"));
    // English is added last but must be shown first: languages are taken in code order, "eng"
    // before "fre". Within French the order of adding is kept, K1 before K2.
    r->obxLOMaddGeneralKeyword(QStringLiteral("eng"), QStringLiteral("K3"));
    // "atlas" is added before "article" on purpose for the check below: alphabetical order would
    // swap them.
    sco(r)->obxLOMaddGeneralResourceType(QStringLiteral("atlas"));
    sco(r)->obxLOMaddGeneralResourceType(QStringLiteral("article"));
    r->obxLOMaddTechnicalFormat(QStringLiteral("image/png"));
    r->obxLOMaddTechnicalFormat(QStringLiteral("audio/ogg"));
    OmbrixWidgetLOMV1 page;
    page.obxWLOMsetLOM(r);
    QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("cbLOM1_5"))->currentText(), QStringLiteral("Anglais"));
    QCOMPARE(page.findChild<QLineEdit *>(QStringLiteral("leLOM1_5"))->text(), QStringLiteral("K3"));
    QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("QComboBoxKeyword2"))->currentText(),
             QStringLiteral("Français"));
    QCOMPARE(page.findChild<QLineEdit *>(QStringLiteral("QLineEditKeyword2"))->text(), QStringLiteral("K1"));
    QCOMPARE(page.findChild<QLineEdit *>(QStringLiteral("QLineEditKeyword3"))->text(), QStringLiteral("K2"));
    auto *grid = page.findChild<QGridLayout *>(QStringLiteral("glLOM1_5"));
    // Extra row n sits in grid row n - 1, so keyword 3 is in row 2; its edit is in column 2, right
    // of the language box.
    QCOMPARE(cell(grid, page.findChild<QLineEdit *>(QStringLiteral("QLineEditKeyword3"))), qMakePair(2, 2));

    QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("cbLOM1_10"))->currentText(), QStringLiteral("atlas"));
    const QList<QComboBox *> typologies =
        page.findChild<QWidget *>(QStringLiteral("frGeneral"))->findChildren<QComboBox *>();
    // The added typology boxes are recognised by their 47 entries, which sets them apart from the
    // other combo boxes in the frame.
    QStringList shown;
    for (QComboBox *b : typologies)
        if (b->count() == 47)
            shown << b->currentText();
    QCOMPARE(shown, (QStringList{QStringLiteral("atlas"), QStringLiteral("article")}));

    QCOMPARE(page.findChild<QLineEdit *>(QStringLiteral("leLOM4_1"))->text(), QStringLiteral("image/png"));
    QStringList formats;
    // The frame also holds the size field and the line edit that QTimeEdit has inside it; both are
    // left out so that only format rows remain.
    for (QLineEdit *e : page.findChild<QWidget *>(QStringLiteral("frTechnique"))->findChildren<QLineEdit *>())
        if (e->objectName() != QLatin1String("leLOM4_2") && !qobject_cast<QTimeEdit *>(e->parentWidget())) {
            QVERIFY(e->isReadOnly());
            formats << e->text();
        }
    QCOMPARE(formats, (QStringList{QStringLiteral("image/png"), QStringLiteral("audio/ogg")}));
}

void TstWidgetLOMPage1::loadsEmptyRecordAsFixedRowsOnly()
{
    OmbrixWidgetLOMV1 page;
    const int widgets = page.findChildren<QWidget *>().size();
    page.obxWLOMsetLOM(emptyRecord());
    // An unchanged widget count proves that no extra row was created, whatever its name would have
    // been.
    QCOMPARE(page.findChildren<QWidget *>().size(), widgets);
    QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("cbLOM1_5"))->currentText(), QStringLiteral("Non renseignée"));
    QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("cbLOM1_10"))->currentText(), QStringLiteral("Non renseignée"));
    QVERIFY(page.findChild<QLineEdit *>(QStringLiteral("leLOM4_1"))->isReadOnly());
    QVERIFY(page.findChild<QLineEdit *>(QStringLiteral("leLOM4_1"))->text().isEmpty());
}

// Rows of a stored duration and the time the page must show for it. Missing parts count as zero,
// so "PT45S" gives 00:00:45.
void TstWidgetLOMPage1::duration_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QTime>("shown");
    QTest::newRow("hours and minutes") << "PT1H30M" << QTime(1, 30, 0);
    QTest::newRow("seconds only") << "PT45S" << QTime(0, 0, 45);
    QTest::newRow("all three") << "PT2H5M9S" << QTime(2, 5, 9);
    QTest::newRow("empty") << "" << QTime(0, 0, 0);
    // 30 is not a valid hour for QTime, so the edit stays at the 00:00:00 it started with.
    QTest::newRow("hours out of range keep the edit") << "PT30H" << QTime(0, 0, 0);
    // Letters where numbers belong must also end as midnight, not as a failed loading.
    QTest::newRow("garbage") << "PTxHyM" << QTime(0, 0, 0);
}

void TstWidgetLOMPage1::duration()
{
    QFETCH(QString, stored);
    QFETCH(QTime, shown);
    QSharedPointer<OmbrixLOMV1> r = emptyRecord();
    r->obxLOMsetTechnicalDuration(stored);
    OmbrixWidgetLOMV1 page;
    page.obxWLOMsetLOM(r);
    QCOMPARE(page.findChild<QTimeEdit *>(QStringLiteral("teLOM4_7"))->time(), shown);
}

void TstWidgetLOMPage1::sizeIsReadOnlyAndSized()
{
    QSharedPointer<OmbrixLOMV1> r = emptyRecord();
    r->obxLOMsetTechnicalSize(QStringLiteral("123456"));
    OmbrixWidgetLOMV1 page;
    page.obxWLOMsetLOM(r);
    auto *size = page.findChild<QLineEdit *>(QStringLiteral("leLOM4_2"));
    QCOMPARE(size->text(), QStringLiteral("123456"));
    // The field is fitted to its text: the width of "123456" in the page's font plus 10 pixels.
    // Measuring with the same font keeps the check independent of the machine's fonts.
    QCOMPARE(size->width(), QFontMetrics(page.font()).boundingRect(QStringLiteral("123456")).width() + 10);
    QVERIFY(size->isReadOnly());
}

void TstWidgetLOMPage1::savesAnEqualRecord()
{
    QSharedPointer<OmbrixLOMV1> r = fullRecord();
    // Taken before loading, since the page writes into this same record on save.
    const QStringList before = snap(r);
    OmbrixWidgetLOMV1 page;
    page.obxWLOMsetLOM(r);
    page.obxWLOMsaveLOM();
    QCOMPARE(snap(r), before);
}

void TstWidgetLOMPage1::editsReachTheRecord()
{
    QSharedPointer<OmbrixLOMV1> r = fullRecord();
    OmbrixWidgetLOMV1 page;
    page.obxWLOMsetLOM(r);
    // fixed row: English "dots" comes first in code order
    page.findChild<QLineEdit *>(QStringLiteral("leLOM1_5"))->setText(QStringLiteral("lines"));
    page.findChild<QLineEdit *>(QStringLiteral("QLineEditKeyword2"))->setText(QStringLiteral("chiffres"));
    // This replaces the value of the fixed row; the added row with "article" is left alone and has
    // to stay second.
    page.findChild<QComboBox *>(QStringLiteral("cbLOM1_10"))->setCurrentText(QStringLiteral("annuaire"));
    page.findChild<QTimeEdit *>(QStringLiteral("teLOM4_7"))->setTime(QTime(0, 20, 0));
    page.obxWLOMsaveLOM();
    QCOMPARE(r->obxLOMgetGeneralKeywords(QStringLiteral("eng")), QStringList{QStringLiteral("lines")});
    QCOMPARE(r->obxLOMgetGeneralKeywords(QStringLiteral("fre")),
             (QStringList{QStringLiteral("points"), QStringLiteral("chiffres")}));
    // Values are set as plain labels but read back with their source, as in
    // "ScoLOMFRv1.0;annuaire".
    QCOMPARE(sco(r)->obxLOMgetGeneralResourceTypes(),
             (QStringList{QStringLiteral("ScoLOMFRv1.0;annuaire"), QStringLiteral("ScoLOMFRv1.0;article")}));
    // 20 minutes gives PT0H20M0S, with the zero hours and seconds written out.
    QCOMPARE(r->obxLOMgetTechnicalDuration(), QStringLiteral("PT0H20M0S"));

    // 00:00:00 keeps the stored duration; an empty typology row disappears
    page.findChild<QTimeEdit *>(QStringLiteral("teLOM4_7"))->setTime(QTime(0, 0, 0));
    // Entry 0 means no typology, so this row is skipped on save and "article" becomes the sole
    // type left.
    page.findChild<QComboBox *>(QStringLiteral("cbLOM1_10"))->setCurrentIndex(0);
    page.obxWLOMsaveLOM();
    QCOMPARE(r->obxLOMgetTechnicalDuration(), QStringLiteral("PT0H20M0S"));
    QCOMPARE(sco(r)->obxLOMgetGeneralResourceTypes(), QStringList{QStringLiteral("ScoLOMFRv1.0;article")});
}

void TstWidgetLOMPage1::addedRowsAreSavedLastFirst()
{
    QSharedPointer<OmbrixLOMV1> r = emptyRecord();
    OmbrixWidgetLOMV1 page;
    page.obxWLOMsetLOM(r);
    // Two rows are added in the order "atlas", "article"; the fixed row is filled after them,
    // which must not affect its place.
    page.addCBGeneralDocumentTypology(QStringLiteral("atlas"));
    page.addCBGeneralDocumentTypology(QStringLiteral("article"));
    page.findChild<QComboBox *>(QStringLiteral("cbLOM1_10"))->setCurrentText(QStringLiteral("annuaire"));
    page.on_btnPlusLOM1_5_clicked(); // an added keyword row without value is not stored
    page.obxWLOMsaveLOM();
    // The fixed row is saved first, then the added rows from the last to the first: "annuaire",
    // "article", "atlas".
    QCOMPARE(sco(r)->obxLOMgetGeneralResourceTypes(),
             (QStringList{QStringLiteral("ScoLOMFRv1.0;annuaire"), QStringLiteral("ScoLOMFRv1.0;article"),
                          QStringLiteral("ScoLOMFRv1.0;atlas")}));
    // No language is listed, so the empty keyword row left no trace, not even an empty entry under
    // a language.
    QVERIFY(r->obxLOMgetGeneralKeywordLanguages().isEmpty());
}

// The open column says whether the sign-on frame stays hidden; it has no bearing on what can be
// edited or saved.
void TstWidgetLOMPage1::gate_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("open");
    QTest::newRow("signed on") << 1 << true;
    QTest::newRow("signed off") << 0 << false;
    QTest::newRow("refused") << -1 << false;
}

void TstWidgetLOMPage1::gate()
{
    QFETCH(int, status);
    QFETCH(bool, open);
    OmbrixWidgetLOMGate::obxSetStatusForTests(status);
    QSharedPointer<OmbrixLOMV1> r = fullRecord();
    OmbrixWidgetLOMV1 page;
    // Needed for the frame check: isVisible is false for a child whose window is not shown.
    page.show();
    page.obxWLOMsetLOM(r);
    QCOMPARE(page.findChild<QFrame *>(QStringLiteral("frAuthenticate"))->isVisible(), !open);
    // The page locks nothing, whatever the status; formats and size are never edited.
    for (const char *name : {"leLOM1_5", "QLineEditKeyword2"})
        QVERIFY2(!page.findChild<QLineEdit *>(QLatin1String(name))->isReadOnly(), name);
    for (const char *name : {"cbLOM1_5", "QComboBoxKeyword2", "cbLOM1_10"})
        QVERIFY2(page.findChild<QComboBox *>(QLatin1String(name))->isEnabled(), name);
    for (const char *name : {"btnPlusLOM1_5", "btnPlusLOM1_10", "btnPlusLOM4_1", "btnAuthenticate"})
        QVERIFY2(page.findChild<QPushButton *>(QLatin1String(name))->isEnabled(), name);
    QVERIFY(!page.findChild<QTimeEdit *>(QStringLiteral("teLOM4_7"))->isReadOnly());
    QVERIFY(page.findChild<QLineEdit *>(QStringLiteral("leLOM4_1"))->isReadOnly());
    QVERIFY(page.findChild<QLineEdit *>(QStringLiteral("leLOM4_2"))->isReadOnly());

    // What the page shows is saved, signed on or not.
    page.findChild<QLineEdit *>(QStringLiteral("leLOM1_5"))->setText(QStringLiteral("lines"));
    page.findChild<QComboBox *>(QStringLiteral("cbLOM1_10"))->setCurrentText(QStringLiteral("annuaire"));
    page.findChild<QTimeEdit *>(QStringLiteral("teLOM4_7"))->setTime(QTime(3, 0, 0));
    page.obxWLOMsaveLOM();
    // Built from a fresh fullRecord with the same edits made directly, without regard to the open
    // column: all three rows expect the same result.
    QSharedPointer<OmbrixLOMV1> expected = fullRecord();
    // This call is given the label "Anglais", while obxLOMaddGeneralKeyword above is given the
    // code "eng".
    expected->obxLOMsetGeneralKeyword(QStringLiteral("Anglais"), QStringLiteral("lines"));
    // The list is cleared and rebuilt to put "annuaire" in the first place, where the fixed row
    // stood.
    sco(expected)->obxLOMclearGeneralResourceTypes();
    sco(expected)->obxLOMaddGeneralResourceType(QStringLiteral("annuaire"));
    sco(expected)->obxLOMaddGeneralResourceType(QStringLiteral("article"));
    expected->obxLOMsetTechnicalDuration(QStringLiteral("PT3H0M0S"));
    QCOMPARE(snap(r), snap(expected));
}

void TstWidgetLOMPage1::signOnWindowHidesTheFrame()
{
    // Replaces the 1 from init, so the frame starts out visible and its hiding can be observed.
    OmbrixWidgetLOMGate::obxSetStatusForTests(-1);
    OmbrixWidgetLOMV1 page;
    page.show();
    page.obxWLOMsetLOM(emptyRecord());
    auto *frame = page.findChild<QFrame *>(QStringLiteral("frAuthenticate"));
    QVERIFY(frame->isVisible());
    // Two clicks must open two separate windows; the second does not reuse the first.
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("btnAuthenticate")), Qt::LeftButton);
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("btnAuthenticate")), Qt::LeftButton);
    QList<OmbrixSSOLoginV1 *> windows;
    // The windows are looked up among the application's top-level widgets. Their order there is
    // not fixed, but either one may serve as first or last below.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *login = qobject_cast<OmbrixSSOLoginV1 *>(w))
            windows << login;
    QCOMPARE(windows.size(), 2);
    // A refused sign-on in one window leaves the frame in place; status 1 from the other then
    // hides both the frame and that window.
    windows.first()->obxSSOLoginStatus(-1);
    QVERIFY(frame->isVisible());
    windows.last()->obxSSOLoginStatus(1);
    QVERIFY(!frame->isVisible());
    QVERIFY(!windows.last()->isVisible());
    // Deleted here so that no login window stays among the top-level widgets after the test.
    qDeleteAll(windows);
}

// QTEST_MAIN creates the QApplication that the widgets need before the first test runs.
QTEST_MAIN(TstWidgetLOMPage1)
#include "tst_widgetlompage1.moc"
