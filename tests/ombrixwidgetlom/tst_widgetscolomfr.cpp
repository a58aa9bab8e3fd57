/*
 * Qt Test cases for OmbrixWidgetSCOLOMFrV1, a form for the general languages and descriptions,
 * life-cycle contributions and technical locations of a LOM record. They load a record, change
 * fixed and added rows, save, and read the same record back. Unlike the page in
 * tst_widgetlompage2.cpp, this form locks part of its fields when the user is not signed on, and
 * gate() pins down which ones. Two tests also fix where added language boxes land in their grid.
 * The sign-on status is shared by the process and is set and reset around every test.
 */
#include "formfixture.h"
#include "ombrixwidgetcontribution.h"
#include "ombrixwidgetscolomfrv1.h"

#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

using namespace formtest;

// Added description and contribution rows are found by numbered names starting at 2. Added
// language and location widgets have no object name, so the tests find them by their parent or by
// their place in a grid.
class TstWidgetSCOLOMFr : public QObject
{
    Q_OBJECT

private slots:
    void init() { OmbrixWidgetLOMGate::obxSetStatusForTests(1); }
    void cleanup() { OmbrixWidgetLOMGate::obxResetStatusForTests(); }

    void loadsEveryField();
    void savesAnEqualRecord();
    void editsReachTheRecord();
    void languageColumns();
    void languageColumnsBeforeLayout();
    void twoDatesOfOneRole();
    void plusAddsAContributionRow();
    void emptyLanguageIsStored();
    void locationsSavedLastFirst();
    void gate_data();
    void gate();
    void languageChangeKeepsLoadedValues();
};

void TstWidgetSCOLOMFr::loadsEveryField()
{
    OmbrixWidgetSCOLOMFrV1 form;
    form.obxWLOMsetLOM(fullRecord());
    QCOMPARE(form.findChild<QComboBox *>(QStringLiteral("cbScoLOMFR1_3"))->currentText(), QStringLiteral("Français"));
    auto *fixedText = form.findChild<QTextEdit *>(QStringLiteral("teSCOLOMFR1_4"));
    QCOMPARE(form.findChild<QComboBox *>(QStringLiteral("cbSCOLOMFR1_4Langs"))->currentText(),
             QStringLiteral("Anglais"));
    QCOMPARE(fixedText->toPlainText(), QStringLiteral("Join the dots"));
    // Loading selects the language silently: the text opens when another one is picked.
    QVERIFY(!fixedText->isEnabled());
    QCOMPARE(form.findChild<QTextEdit *>(QStringLiteral("QTextEditDescription2"))->toPlainText(),
             QStringLiteral("Relier les points"));
    QCOMPARE(form.findChild<QComboBox *>(QStringLiteral("QComboBoxDescription2"))->currentText(),
             QStringLiteral("Français"));
    // Names such as cbRole and deDate occur again in every contribution row, so they must be
    // looked up inside one row and not in the whole form.
    auto *contribution = form.findChild<OmbrixWidgetContribution *>(QStringLiteral("frScoLOMFR2_3"));
    QCOMPARE(contribution->findChild<QComboBox *>(QStringLiteral("cbRole"))->currentText(), QStringLiteral("auteur"));
    QCOMPARE(contribution->findChild<QComboBox *>(QStringLiteral("cbEntite"))->currentText(),
             QStringLiteral("Anne Leroy"));
    QCOMPARE(contribution->findChild<QDateEdit *>(QStringLiteral("deDate"))->date(), QDate(2020, 5, 4));
    QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("leScoLOMFR4_3"))->text(),
             QStringLiteral("http://example.org/u/1"));
    QStringList locations;
    // Added location fields carry no name, but neither may the editor inside a combo box or a date
    // field. Skipping children of those two kinds leaves the added locations, here the second one,
    // as the first sits in the named fixed field.
    for (QLineEdit *e : form.findChildren<QLineEdit *>())
        if (e->objectName().isEmpty() && !qobject_cast<QComboBox *>(e->parentWidget())
            && !qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
            locations << e->text();
    QCOMPARE(locations, QStringList{QStringLiteral("http://example.org/u/2")});

    auto *fixedLanguage = form.findChild<QComboBox *>(QStringLiteral("cbSCOLOMFR1_4Langs"));
    // Picking a language opens the text, and going back to the first entry of the box closes it
    // again.
    fixedLanguage->setCurrentText(QStringLiteral("Français"));
    QVERIFY(fixedText->isEnabled());
    fixedLanguage->setCurrentIndex(0);
    QVERIFY(!fixedText->isEnabled());
}

void TstWidgetSCOLOMFr::savesAnEqualRecord()
{
    // A round trip without edits must not change the full record, including the order in which
    // snap lists its values.
    QSharedPointer<OmbrixLOMV1> r = fullRecord();
    const QStringList before = snap(r);
    OmbrixWidgetSCOLOMFrV1 form;
    form.obxWLOMsetLOM(r);
    form.obxWLOMsaveLOM();
    QCOMPARE(snap(r), before);
}

void TstWidgetSCOLOMFr::editsReachTheRecord()
{
    QSharedPointer<OmbrixLOMV1> r = fullRecord();
    OmbrixWidgetSCOLOMFrV1 form;
    form.obxWLOMsetLOM(r);
    // The label "Occitan" must be stored as the code "oci". It replaces the first language only;
    // "eng" comes from an added row that is not touched.
    form.findChild<QComboBox *>(QStringLiteral("cbScoLOMFR1_3"))->setCurrentText(QStringLiteral("Occitan"));
    form.findChild<QTextEdit *>(QStringLiteral("teSCOLOMFR1_4"))->setPlainText(QStringLiteral("Join all dots"));
    form.findChild<QTextEdit *>(QStringLiteral("QTextEditDescription2"))->setPlainText(QStringLiteral("Relier tout"));
    // The full record fills description rows 1 and 2, so the row added here is number 3 and its
    // widgets end in that number.
    form.on_btnPlusSCOLOMFR1_4_clicked();
    form.findChild<QComboBox *>(QStringLiteral("QComboBoxDescription3"))->setCurrentText(QStringLiteral("Italien"));
    form.findChild<QTextEdit *>(QStringLiteral("QTextEditDescription3"))->setPlainText(QStringLiteral("Unire i punti"));
    form.findChild<QLineEdit *>(QStringLiteral("leScoLOMFR4_3"))->setText(QStringLiteral("http://example.org/u/3"));
    auto *contribution = form.findChild<OmbrixWidgetContribution *>(QStringLiteral("frScoLOMFR2_3"));
    // Role and date change while the entity stays. The contribution must then be found under the
    // code "editor" and the new date, still with the same person.
    contribution->findChild<QComboBox *>(QStringLiteral("cbRole"))->setCurrentText(QStringLiteral("éditeur"));
    contribution->findChild<QDateEdit *>(QStringLiteral("deDate"))->setDate(QDate(2023, 9, 1));
    form.obxWLOMsaveLOM();
    QCOMPARE(r->obxLOMgetGeneralLanguages(), (QStringList{QStringLiteral("oci"), QStringLiteral("eng")}));
    QCOMPARE(r->obxLOMgetGeneralDescriptionLanguages(),
             (QStringList{QStringLiteral("eng"), QStringLiteral("fre"), QStringLiteral("ita")}));
    QCOMPARE(r->obxLOMgetGeneralDescription(QStringLiteral("eng")), QStringList{QStringLiteral("Join all dots")});
    QCOMPARE(r->obxLOMgetGeneralDescription(QStringLiteral("fre")), QStringList{QStringLiteral("Relier tout")});
    QCOMPARE(r->obxLOMgetGeneralDescription(QStringLiteral("ita")), QStringList{QStringLiteral("Unire i punti")});
    QVERIFY(r->obxLOMgetTechnicalLocations().contains(QStringLiteral("http://example.org/u/3")));
    const QList<vCard> editors = r->obxLOMgetLifeCycleContributionEntities(QStringLiteral("editor"), QDate(2023, 9, 1));
    QCOMPARE(editors, QList<vCard>{person(QStringLiteral("Anne Leroy"))});
}

void TstWidgetSCOLOMFr::languageColumns()
{
    OmbrixWidgetSCOLOMFrV1 form;
    form.obxWLOMsetLOM(emptyRecord());
    auto *grid = form.findChild<QGridLayout *>(QStringLiteral("glLangues"));
    grid->setGeometry(QRect(0, 0, 500, 40));
    // The grid is 500 wide and the label takes 100, which leaves 400: enough for three boxes of
    // 120 (360) but not for four (480). The fixed box fills the first of the three columns.
    form.findChild<QLabel *>(QStringLiteral("lblSCOLOMFR1_3"))->setFixedWidth(100);
    auto *fixed = form.findChild<QComboBox *>(QStringLiteral("cbScoLOMFR1_3"));
    fixed->resize(120, fixed->height());
    for (int i = 0; i < 3; ++i) {
        // Adding an item invalidates a layout and clears its geometry, so the width has to be
        // given again before each click.
        grid->setGeometry(QRect(0, 0, 500, 40));
        form.on_pushBbtnPlusSCOLOMFR1_3utton_clicked();
    }
    QList<QPair<int, int>> places;
    QList<int> gaps;
    for (int i = 0; i < grid->count(); ++i) {
        // Each added box sits in a small layout of its own. Grid items without a nested layout,
        // such as the label and the fixed box, are passed over.
        QLayout *line = grid->itemAt(i)->layout();
        if (!line)
            continue;
        int row, column, rs, cs;
        grid->getItemPosition(i, &row, &column, &rs, &cs);
        places << qMakePair(row, column);
        // Counts what stands in the line besides the box itself. The two boxes in row 0 have one
        // such item, and the one that starts row 1 has none.
        gaps << line->count() - 1;
    }
    // Items come in the order of the clicks: columns 2 and 3 of row 0 are filled first, then the
    // third box wraps to row 1, column 1.
    QCOMPARE(places, (QList<QPair<int, int>>{{0, 2}, {0, 3}, {1, 1}}));
    QCOMPARE(gaps, (QList<int>{1, 1, 0}));
}

void TstWidgetSCOLOMFr::languageColumnsBeforeLayout()
{
    // Without a geometry the form's width stands in: 300 - 100 = 200 gives one column.
    OmbrixWidgetSCOLOMFrV1 form;
    form.obxWLOMsetLOM(emptyRecord());
    form.resize(664, 467);
    form.setFixedWidth(664);
    form.findChild<QLabel *>(QStringLiteral("lblSCOLOMFR1_3"))->setFixedWidth(100);
    auto *fixed = form.findChild<QComboBox *>(QStringLiteral("cbScoLOMFR1_3"));
    // The box is made wider than the space that is left, so not even one would fit. One column
    // must be used all the same, which sends the added box to row 1, column 1.
    fixed->resize(600, fixed->height());
    form.on_pushBbtnPlusSCOLOMFR1_3utton_clicked();
    auto *grid = form.findChild<QGridLayout *>(QStringLiteral("glLangues"));
    // Starting at -1 makes the comparison fail if no nested layout is found.
    int row = -1, column = -1, rs, cs;
    for (int i = 0; i < grid->count(); ++i)
        if (grid->itemAt(i)->layout())
            grid->getItemPosition(i, &row, &column, &rs, &cs);
    QCOMPARE(qMakePair(row, column), qMakePair(1, 1));
}

void TstWidgetSCOLOMFr::twoDatesOfOneRole()
{
    QSharedPointer<OmbrixLOMV1> r = emptyRecord();
    // Same role, different dates: the two must not be merged into one row. The 2020 entry takes
    // the fixed row and the 2021 entry the added one, and saving has to keep them apart.
    r->obxLOMaddLifeCycleContribution(QStringLiteral("author"), person(QStringLiteral("A")), QDate(2020, 1, 1));
    r->obxLOMaddLifeCycleContribution(QStringLiteral("author"), person(QStringLiteral("B")), QDate(2021, 1, 1));
    OmbrixWidgetSCOLOMFrV1 form;
    form.obxWLOMsetLOM(r);
    auto *fixed = form.findChild<OmbrixWidgetContribution *>(QStringLiteral("frScoLOMFR2_3"));
    auto *second = form.findChild<OmbrixWidgetContribution *>(QStringLiteral("WidgetContrib2"));
    QVERIFY(second);
    QCOMPARE(fixed->findChild<QDateEdit *>(QStringLiteral("deDate"))->date(), QDate(2020, 1, 1));
    QCOMPARE(second->findChild<QDateEdit *>(QStringLiteral("deDate"))->date(), QDate(2021, 1, 1));
    QCOMPARE(second->findChild<QComboBox *>(QStringLiteral("cbEntite"))->currentText(), QStringLiteral("B"));
    const QStringList before = snap(r);
    form.obxWLOMsaveLOM();
    QCOMPARE(snap(r), before);
}

void TstWidgetSCOLOMFr::plusAddsAContributionRow()
{
    OmbrixWidgetSCOLOMFrV1 before;
    // No record has been loaded, so the click must add nothing and the fixed contribution row
    // remains the only one.
    before.on_btnPlus2_3_clicked();
    QCOMPARE(before.findChildren<OmbrixWidgetContribution *>().size(), 1);

    OmbrixWidgetSCOLOMFrV1 form;
    form.obxWLOMsetLOM(emptyRecord());
    form.on_btnPlus2_3_clicked();
    auto *row = form.findChild<OmbrixWidgetContribution *>(QStringLiteral("WidgetContrib2"));
    QVERIFY(row);
    // A new row must be ready for use: its role list is filled and its date is today's.
    QVERIFY(row->findChild<QComboBox *>(QStringLiteral("cbRole"))->count() > 10);
    QCOMPARE(row->findChild<QDateEdit *>(QStringLiteral("deDate"))->date(), QDate::currentDate());
}

void TstWidgetSCOLOMFr::emptyLanguageIsStored()
{
    QSharedPointer<OmbrixLOMV1> r = fullRecord();
    OmbrixWidgetSCOLOMFrV1 form;
    form.obxWLOMsetLOM(r);
    // Choosing the first entry does not remove the language. Saving keeps its place in the list
    // with an empty string, ahead of the language from the added row.
    form.findChild<QComboBox *>(QStringLiteral("cbScoLOMFR1_3"))->setCurrentIndex(0);
    form.obxWLOMsaveLOM();
    QCOMPARE(r->obxLOMgetGeneralLanguages().first(), QString());
}

void TstWidgetSCOLOMFr::locationsSavedLastFirst()
{
    QSharedPointer<OmbrixLOMV1> r = emptyRecord();
    OmbrixWidgetSCOLOMFrV1 form;
    form.obxWLOMsetLOM(r);
    form.findChild<QLineEdit *>(QStringLiteral("leScoLOMFR4_3"))->setText(QStringLiteral("L0"));
    // addLELocation adds a row holding the given text, so the form shows L0, L1, L2 from the fixed
    // row down.
    form.addLELocation(QStringLiteral("L1"));
    form.addLELocation(QStringLiteral("L2"));
    form.obxWLOMsaveLOM();
    const QStringList stored = r->obxLOMgetTechnicalLocations();
    // Only the added rows are saved in reverse, after the fixed one: L0, L2, L1. Looking at the
    // last three entries keeps the test independent of anything stored before them.
    QCOMPARE(stored.mid(stored.size() - 3),
             (QStringList{QStringLiteral("L0"), QStringLiteral("L2"), QStringLiteral("L1")}));
}

// As on the other page, 0 and -1 must behave alike and only 1 opens the locked fields.
void TstWidgetSCOLOMFr::gate_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("open");
    QTest::newRow("signed on") << 1 << true;
    QTest::newRow("signed off") << 0 << false;
    QTest::newRow("refused") << -1 << false;
}

void TstWidgetSCOLOMFr::gate()
{
    QFETCH(int, status);
    QFETCH(bool, open);
    // The same edits of the fields left open, signed on and at this status.
    auto editAndSave = [](int at, bool checkGate, bool open, QStringList *saved) {
        OmbrixWidgetLOMGate::obxSetStatusForTests(at);
        QSharedPointer<OmbrixLOMV1> r = fullRecord();
        OmbrixWidgetSCOLOMFrV1 form;
        form.show();
        form.obxWLOMsetLOM(r);
        // Adding a contribution must work at every status, so the row is created before the checks
        // and edited after them.
        form.on_btnPlus2_3_clicked();
        if (checkGate) {
            QCOMPARE(form.findChild<QFrame *>(QStringLiteral("frAuthenticate"))->isVisible(), !open);
            // locked
            QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("pushBbtnPlusSCOLOMFR1_3utton"))->isVisible(), open);
            QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("btnPlusScoLOMFR4_3"))->isVisible(), open);
            QCOMPARE(form.findChild<QComboBox *>(QStringLiteral("cbScoLOMFR1_3"))->isEnabled(), open);
            QCOMPARE(form.findChild<QComboBox *>(QStringLiteral("QComboBoxDescription2"))->isEnabled(), open);
            QCOMPARE(form.findChild<QTextEdit *>(QStringLiteral("teSCOLOMFR1_4"))->isReadOnly(), !open);
            QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("leScoLOMFR4_3"))->isReadOnly(), !open);
            auto *languages = form.findChild<QGridLayout *>(QStringLiteral("glLangues"));
            auto *locations = form.findChild<QGridLayout *>(QStringLiteral("glLocalisation"));
            int addedLanguages = 0, addedLocations = 0;
            for (QComboBox *box : form.findChildren<QComboBox *>()) {
                // The added boxes have no name, so their place in the language grid identifies
                // them; cell gives a negative row for a widget that is not in the grid.
                if (box->objectName().isEmpty() && cell(languages, box).first >= 0) {
                    QCOMPARE(box->isEnabled(), open);
                    ++addedLanguages;
                }
            }
            for (QLineEdit *edit : form.findChildren<QLineEdit *>()) {
                if (edit->objectName().isEmpty() && cell(locations, edit).first >= 0) {
                    QCOMPARE(edit->isReadOnly(), !open);
                    ++addedLocations;
                }
            }
            // Without these counts the loops above would pass even if they had found no widget to
            // check.
            QCOMPARE(addedLanguages, 1);
            QCOMPARE(addedLocations, 1);
            // left open
            QVERIFY(form.findChild<QComboBox *>(QStringLiteral("cbSCOLOMFR1_4Langs"))->isEnabled());
            QVERIFY(form.findChild<QPushButton *>(QStringLiteral("btnPlusSCOLOMFR1_4"))->isVisible());
            QVERIFY(form.findChild<QPushButton *>(QStringLiteral("btnPlus2_3"))->isVisible());
            // The text of an added description stays editable while its language box, checked
            // above, is locked.
            QVERIFY(!form.findChild<QTextEdit *>(QStringLiteral("QTextEditDescription2"))->isReadOnly());
            for (const char *name : {"frScoLOMFR2_3", "WidgetContrib2"}) {
                auto *row = form.findChild<OmbrixWidgetContribution *>(QLatin1String(name));
                QVERIFY2(row->isEnabled(), name);
                QVERIFY(row->findChild<QComboBox *>(QStringLiteral("cbRole"))->isEnabled());
                QVERIFY(row->findChild<QComboBox *>(QStringLiteral("cbEntite"))->isEnabled());
                QVERIFY(!row->findChild<QDateEdit *>(QStringLiteral("deDate"))->isReadOnly());
                QVERIFY(row->findChild<QPushButton *>(QStringLiteral("btnPlusEntite"))->isEnabled());
            }
        }
        form.findChild<QTextEdit *>(QStringLiteral("QTextEditDescription2"))->setPlainText(QStringLiteral("Relier"));
        auto *added = form.findChild<OmbrixWidgetContribution *>(QStringLiteral("WidgetContrib2"));
        added->findChild<QComboBox *>(QStringLiteral("cbRole"))->setCurrentText(QStringLiteral("éditeur"));
        added->findChild<QDateEdit *>(QStringLiteral("deDate"))->setDate(QDate(2023, 9, 1));
        // The name is typed into the editable box and not picked from its list, so saving must
        // accept an entity that the list does not offer.
        added->findChild<QComboBox *>(QStringLiteral("cbEntite"))->setEditText(QStringLiteral("Luc Petit"));
        form.obxWLOMsaveLOM();
        *saved = snap(r);
    };
    QStringList signedOn, here;
    editAndSave(1, false, true, &signedOn);
    editAndSave(status, true, open, &here);
    // The lock must not cost any data: values in locked fields are saved just as they are when
    // signed on.
    QCOMPARE(here, signedOn);
    const QString lines = here.join(QLatin1Char('\n'));
    QVERIFY(lines.contains(QStringLiteral("description[fre]: Relier\n")));
    // [^\n]* keeps the match within one line, so the name has to belong to this very role and date
    // and not to a later contribution.
    QVERIFY(lines.contains(QRegularExpression(QStringLiteral("contribution editor 2023-09-01: [^\n]*FN:Luc Petit"))));
}

void TstWidgetSCOLOMFr::languageChangeKeepsLoadedValues()
{
    QSharedPointer<OmbrixLOMV1> r = fullRecord();
    OmbrixWidgetSCOLOMFrV1 form;
    form.obxWLOMsetLOM(r);
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the results can be checked right away.
    QCoreApplication::sendEvent(&form, &change);
    // Setting the form's texts again must refresh labels and the logo without putting default
    // texts over the loaded values.
    QCOMPARE(form.findChild<QTextEdit *>(QStringLiteral("teSCOLOMFR1_4"))->toPlainText(),
             QStringLiteral("Join the dots"));
    QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("leScoLOMFR4_3"))->text(),
             QStringLiteral("http://example.org/u/1"));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("lblSCOLOMFR1_3"))->text(), QStringLiteral("1.3 Langue "));
    QVERIFY(!form.findChild<QLabel *>(QStringLiteral("lblLogoScolomFR"))->pixmap(Qt::ReturnByValue).isNull());
}

// As in the other test program, the moc output follows because the test class is declared in this
// source file.
QTEST_MAIN(TstWidgetSCOLOMFr)
#include "tst_widgetscolomfr.moc"
