/*
 * Qt Test cases for OmbrixWidgetLOMSuiteV1, the form page that edits a LOM record's educational
 * and rights fields and some of its classification ones. A typical test builds a record, hands it
 * to the page with obxWLOMsetLOM, edits widgets looked up by object name, calls obxWLOMsaveLOM and
 * then reads the same record back through its getters or as a snap text list. Loading must come
 * before saving, since the page writes into the record it was given. A few tests work on a page
 * with no record at all. The sign-on status behind OmbrixWidgetLOMGate is shared by the whole
 * process, so it is set before and reset after every test.
 */
#include "formfixture.h"
#include "logcapture.h"
#include "ombrixwidgetlomsuitev1.h"
#include "ombrixwidgettaxon.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>

using namespace formtest;

namespace {

// How each input of the page stands, added rows and the taxon group included; the sign-on
// frame, whose showing is the gate itself, is left out.
QStringList lockStates(QWidget *page)
{
    QStringList states;
    // The page must own a frame of this name, because the pointer is used below without a null
    // check.
    QWidget *frame = page->findChild<QWidget *>(QStringLiteral("frAuthenticate"));
    const QList<QWidget *> widgets = page->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // A widget is not its own ancestor, so this line skips what is inside the frame, while the
        // frame itself drops out at the type test further down.
        if (frame->isAncestorOf(w))
            continue;
        // Combo boxes and buttons are listed with read-only left at false, so for them a lock can
        // show up in the enabled or shown part alone. Labels, plain containers and other widget
        // types are not listed.
        bool readOnly = false;
        if (auto *line = qobject_cast<QLineEdit *>(w))
            readOnly = line->isReadOnly();
        else if (auto *text = qobject_cast<QTextEdit *>(w))
            readOnly = text->isReadOnly();
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            readOnly = spin->isReadOnly();
        else if (!qobject_cast<QComboBox *>(w) && !qobject_cast<QAbstractButton *>(w))
            continue;
        // One entry reads like "QSpinBox sbMinLOM5_7: enabled 1, read-only 0, shown 1". The class
        // name and object name come first because gate() searches the list by name with a pattern
        // of this shape. isVisibleTo(page) tells whether the widget would show once the page does,
        // so the entry does not depend on the page being on screen.
        states << QStringLiteral("%1 %2: enabled %3, read-only %4, shown %5")
                      .arg(QLatin1String(w->metaObject()->className()), w->objectName())
                      .arg(w->isEnabled())
                      .arg(readOnly)
                      .arg(w->isVisibleTo(page));
    }
    return states;
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data is
// not a test itself: it fills the table from which the test of the same name takes its rows, one
// run for each row.
class TstWidgetLOMPage2 : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and every data row. Status 1 is the signed-on state (see gate_data),
    // so a test meets an open gate unless it sets another status itself.
    void init() { OmbrixWidgetLOMGate::obxSetStatusForTests(1); }
    // Runs after a failed test too, so a status of 0 or -1 set in gate() does not leak into the
    // next one.
    void cleanup() { OmbrixWidgetLOMGate::obxResetStatusForTests(); }

    void plusBeforeLoading();
    void resourceTypeVocabularies();
    void emptyRecordStoresNothing();
    void loadsEveryField();
    void savesAnEqualRecord();
    void threeValuesSaveFirstThirdSecond();
    void ageRanges_data();
    void ageRanges();
    void rangesInCodeOrder();
    void unshownRangesAreKept_data();
    void unshownRangesAreKept();
    void validationLanguageIsACode();
    void descriptionLanguageChange();
    void keepsTextTypedUnderTheFirstLanguage();
    void rightsDescriptions();
    void editsReachTheRecord();
    void fixedRangeResultIsLogged();
    void gate_data();
    void gate();
};

// Calls the plus slots on a page that was given no record. The first call must leave the fixed box
// filled and the grid as it was; the second must add one box.
void TstWidgetLOMPage2::plusBeforeLoading()
{
    OmbrixWidgetLOMSuiteV1 page;
    auto *grid = page.findChild<QGridLayout *>(QStringLiteral("gridLayout_7"));
    const int before = grid->count();
    page.on_btnPlusLOM5_2_clicked();
    QCOMPARE(grid->count(), before);
    auto *fixed = page.findChild<QComboBox *>(QStringLiteral("cbLOM5_2"));
    QVERIFY(fixed->count() > 0);
    QCOMPARE(fixed->currentIndex(), 0);
    page.on_btnPlusLOM5_2_clicked();
    QCOMPARE(grid->count(), before + 1);
    // A layout appends new items at the end of its list, so the last item is the row just added.
    // Its cell is row 1, column 2, the column that threeValuesSaveFirstThirdSecond reads its rows
    // from.
    QComboBox *added = qobject_cast<QComboBox *>(grid->itemAt(grid->count() - 1)->widget());
    QCOMPARE(cell(grid, added), qMakePair(1, 2));

    page.on_btnPlusLOM9_2_clicked();
    QVERIFY(page.findChild<OmbrixWidgetTaxon *>(QStringLiteral("WidgetTaxon2")));
    // The page is never shown here, so isVisible() would be false for any child.
    // isVisibleTo(&page) asks whether the frame itself is hidden within the page, which it must
    // stay even after a taxon row was added.
    QVERIFY(!page.findChild<QWidget *>(QStringLiteral("frLOM9"))->isVisibleTo(&page));
    const int widgets = page.findChildren<QWidget *>().size();
    // Without a record this slot must create nothing, so the total number of child widgets is
    // compared before and after the call.
    page.on_btnPlusLOM9_4_clicked();
    QCOMPARE(page.findChildren<QWidget *>().size(), widgets);
}

void TstWidgetLOMPage2::resourceTypeVocabularies()
{
    QSharedPointer<OmbrixLOMV1> r = emptyRecord();
    OmbrixSCOLOMFrV1 *s = sco(r);
    OmbrixWidgetLOMSuiteV1 page;
    page.obxWLOMsetLOM(r);
    // The box offers three vocabularies in one list, and their order matters: the Sco entries
    // first, then the Fr ones, then the general ones. items(box) is compared with that joined list
    // entry by entry.
    const QStringList expected = s->obxLOMgetEducationalLearningResourceTypeVocabularySco().values()
        + s->obxLOMgetEducationalLearningResourceTypeVocabularyFr().values()
        + s->obxLOMgetEducationalLearningResourceTypeVocabulary().values();
    auto *box = page.findChild<QComboBox *>(QStringLiteral("cbLOM5_2"));
    QCOMPARE(items(box), expected);
    // With no resource type stored, the box rests on the entry that the Sco vocabulary keeps under
    // an empty key.
    QCOMPARE(box->currentText(), s->obxLOMgetEducationalLearningResourceTypeVocabularySco().value(QString()));
}

void TstWidgetLOMPage2::emptyRecordStoresNothing()
{
    QSharedPointer<OmbrixLOMV1> r = emptyRecord();
    // The page shares this record through the pointer, so the state to compare with must be taken
    // before loading.
    const QStringList before = snap(r);
    OmbrixWidgetLOMSuiteV1 page;
    // Rows beyond the fixed ones are new child widgets. An equal count after loading shows that an
    // empty record adds no row.
    const int widgets = page.findChildren<QWidget *>().size();
    page.obxWLOMsetLOM(r);
    QCOMPARE(page.findChildren<QWidget *>().size(), widgets);
    QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("cbLOM6_1"))->currentIndex(), 0);
    QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("cbLOM6_2"))->currentIndex(), 0);
    // Loading calls no language slot: the fixed age range stays open on "Non renseignée".
    QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("cbLangLOM5_7"))->currentIndex(), 0);
    QVERIFY(page.findChild<QSpinBox *>(QStringLiteral("sbMinLOM5_7"))->isEnabled());
    QVERIFY(page.findChild<QSpinBox *>(QStringLiteral("sbMaxLOM5_7"))->isEnabled());
    // Saving a page that nobody edited must not turn its default selections or the untouched age
    // spin boxes into stored values.
    page.obxWLOMsaveLOM();
    QCOMPARE(snap(r), before);
}

void TstWidgetLOMPage2::loadsEveryField()
{
    OmbrixWidgetLOMSuiteV1 page;
    page.obxWLOMsetLOM(fullRecord());
    // Looks a box up by object name and returns its label. A wrong name gives a null pointer and
    // crashes the test instead of failing it, so the names must match the form exactly.
    auto text = [&page](const char *name) { return page.findChild<QComboBox *>(QLatin1String(name))->currentText(); };
    QCOMPARE(text("cbLOM5_2"), QStringLiteral("exercice"));
    QCOMPARE(text("cbLOM5_6"), QStringLiteral("école"));
    QCOMPARE(text("cbLangLOM5_7"), QStringLiteral("Français"));
    QCOMPARE(page.findChild<QSpinBox *>(QStringLiteral("sbMinLOM5_7"))->value(), 3);
    QCOMPARE(page.findChild<QSpinBox *>(QStringLiteral("sbMaxLOM5_7"))->value(), 11);
    QCOMPARE(text("cbLangLOM5_10"), QStringLiteral("Anglais"));
    QCOMPARE(page.findChild<QTextEdit *>(QStringLiteral("teLOM5_10"))->toPlainText(), QStringLiteral("In class"));
    // Added rows are numbered from 2, the fixed widgets being the first row. The record's second
    // description therefore appears in the widget whose name ends in 2.
    QCOMPARE(page.findChild<QTextEdit *>(QStringLiteral("QTextEditDescription2"))->toPlainText(),
             QStringLiteral("En classe"));
    QCOMPARE(text("cbLOM5_12"), QStringLiteral("expérimenter"));
    QCOMPARE(text("cbLangLOM5_13"), QStringLiteral("Français"));
    auto *credit = page.findChild<QLineEdit *>(QStringLiteral("leLOM5_13"));
    QCOMPARE(credit->text(), QStringLiteral("Compter"));
    // The validation text opens when a language is picked for it, not at loading.
    QVERIFY(credit->isReadOnly() && credit->isEnabled());
    QVERIFY(page.findChild<QTextEdit *>(QStringLiteral("teLOM5_10"))->isEnabled());
    QVERIFY(page.findChild<QSpinBox *>(QStringLiteral("sbMinLOM5_7"))->isEnabled());
    // This object carries no record data for the test; it supplies the vocabularies. The three
    // boxes must show the last entry of each, so the fixture record has to hold those same
    // entries.
    OmbrixSCOLOMFrV1 places;
    QCOMPARE(text("cbLOM5_14"), places.obxLOMgetEducationalPlaceVocabulary().last());
    QCOMPARE(text("cbLOM5_15"), places.obxLOMgetEducationalMethodVocabulary().last());
    QCOMPARE(text("cbLOM5_16"), places.obxLOMgetEducationalToolVocabulary().last());
    QCOMPARE(text("cbLOM6_1"), QStringLiteral("oui"));
    QCOMPARE(text("cbLOM6_2"), QStringLiteral("non"));
    QCOMPARE(text("cbLangLOM6_3"), QStringLiteral("Français"));
    QCOMPARE(page.findChild<QTextEdit *>(QStringLiteral("teLOM6_3"))->toPlainText(), QStringLiteral("Libre"));

    // The credit field passes through three states: read-only but enabled after loading, editable
    // once another language is picked, and disabled when the first entry of the language box is
    // chosen.
    page.findChild<QComboBox *>(QStringLiteral("cbLangLOM5_13"))->setCurrentText(QStringLiteral("Anglais"));
    QVERIFY(!credit->isReadOnly() && credit->isEnabled());
    page.findChild<QComboBox *>(QStringLiteral("cbLangLOM5_13"))->setCurrentIndex(0);
    QVERIFY(!credit->isEnabled());
}

void TstWidgetLOMPage2::savesAnEqualRecord()
{
    // Loading and saving without an edit must leave the full record as it was, in content and in
    // the order that snap lists it. QCOMPARE on the two lists names the first entry that differs.
    QSharedPointer<OmbrixLOMV1> r = fullRecord();
    const QStringList before = snap(r);
    OmbrixWidgetLOMSuiteV1 page;
    page.obxWLOMsetLOM(r);
    page.obxWLOMsaveLOM();
    QCOMPARE(snap(r), before);
}

void TstWidgetLOMPage2::threeValuesSaveFirstThirdSecond()
{
    QSharedPointer<OmbrixLOMV1> r = emptyRecord();
    for (const char *code : {"exercise", "simulation", "questionnaire"})
        r->obxLOMaddEducationalLearningResourceType(QLatin1String(code));
    // The values are read back from the record and not spelled out, so the test depends on their
    // order and not on the form in which the record keeps a code.
    const QStringList stored = r->obxLOMgetEducationalLearningResourceTypes();
    OmbrixWidgetLOMSuiteV1 page;
    page.obxWLOMsetLOM(r);
    auto *grid = page.findChild<QGridLayout *>(QStringLiteral("gridLayout_7"));
    QStringList shown;
    // The fixed box shows the first value. Rows 1 and 2 of column 2 are the added ones, and they
    // show the second and third values in stored order.
    for (int row = 1; row <= 2; ++row)
        shown << qobject_cast<QComboBox *>(grid->itemAtPosition(row, 2)->widget())->currentText();
    QCOMPARE(shown, (QStringList{QStringLiteral("simulation"), QStringLiteral("questionnaire")}));
    page.obxWLOMsaveLOM();
    // Saving writes the fixed row first and then the added rows from the last to the first.
    // Exercise, simulation, questionnaire thus becomes exercise, questionnaire, simulation. Code
    // that relies on the order of stored values must expect this.
    QCOMPARE(r->obxLOMgetEducationalLearningResourceTypes(), (QStringList{stored.at(0), stored.at(2), stored.at(1)}));
}

// Each row gives the stored text and the two numbers the spin boxes must show. A single number
// fills both ends, so "7" gives 7 and 7. An end above 99 is held at 99, so "5-150" gives 5 and 99.
// Text without numbers gives 0 and 0.
void TstWidgetLOMPage2::ageRanges_data()
{
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::newRow("second row single number") << "7" << 7 << 7;
    QTest::newRow("above the bound") << "5-150" << 5 << 99;
    QTest::newRow("not numbers") << "a-b" << 0 << 0;
}

void TstWidgetLOMPage2::ageRanges()
{
    QFETCH(QString, range);
    QFETCH(int, min);
    QFETCH(int, max);
    OmbrixWidgetLOMSuiteV1 page;
    // The first range goes into the fixed spin boxes, so the tested text has to come second to
    // reach an added row. The method takes a language code, "eng", and the box shows its label,
    // "Anglais".
    page.addEducationalTypicalAgeRange(QStringLiteral("fre"), QStringLiteral("3-11"));
    QCOMPARE(page.findChild<QSpinBox *>(QStringLiteral("sbMinLOM5_7"))->value(), 3);
    QCOMPARE(page.findChild<QSpinBox *>(QStringLiteral("sbMaxLOM5_7"))->value(), 11);
    page.addEducationalTypicalAgeRange(QStringLiteral("eng"), range);
    QCOMPARE(page.findChild<QSpinBox *>(QStringLiteral("QSpinMinRange2"))->value(), min);
    QCOMPARE(page.findChild<QSpinBox *>(QStringLiteral("QSpinMaxRange2"))->value(), max);
    QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("QComboBoxLangRange2"))->currentText(),
             QStringLiteral("Anglais"));
    QVERIFY(page.findChild<QLabel *>(QStringLiteral("QLabelMinus2")));
}

void TstWidgetLOMPage2::rangesInCodeOrder()
{
    // The English range is added last but must be shown first, because rows follow the order of
    // the language codes, "eng" before "fre". Within one language the stored order holds: 9-10 is
    // in the fixed row, 3-5 in row 2 and 6-8 in row 3.
    QSharedPointer<OmbrixLOMV1> r = emptyRecord();
    r->obxLOMaddEducationalTypicalAgeRange(QStringLiteral("fre"), QStringLiteral("3-5"));
    r->obxLOMaddEducationalTypicalAgeRange(QStringLiteral("fre"), QStringLiteral("6-8"));
    r->obxLOMaddEducationalTypicalAgeRange(QStringLiteral("eng"), QStringLiteral("9-10"));
    OmbrixWidgetLOMSuiteV1 page;
    page.obxWLOMsetLOM(r);
    QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("cbLangLOM5_7"))->currentText(), QStringLiteral("Anglais"));
    QCOMPARE(page.findChild<QSpinBox *>(QStringLiteral("sbMinLOM5_7"))->value(), 9);
    QCOMPARE(page.findChild<QSpinBox *>(QStringLiteral("QSpinMinRange2"))->value(), 3);
    QCOMPARE(page.findChild<QSpinBox *>(QStringLiteral("QSpinMaxRange3"))->value(), 8);
    // a row left at 0 and 0 is not stored
    page.on_btnPlusLOM5_7_clicked();
    // Row 4 gets a language but no numbers. That alone must not bring Italian into the record,
    // which the language list after saving confirms.
    page.findChild<QComboBox *>(QStringLiteral("QComboBoxLangRange4"))->setCurrentText(QStringLiteral("Italien"));
    page.obxWLOMsaveLOM();
    QCOMPARE(r->obxLOMgetEducationalTypicalAgeRangeLanguages(),
             (QStringList{QStringLiteral("eng"), QStringLiteral("fre")}));
    QCOMPARE(r->obxLOMgetEducationalTypicalAgeRange(QStringLiteral("fre")).size(), 2);

    // choosing the first language disables the fixed spin boxes only
    page.findChild<QComboBox *>(QStringLiteral("cbLangLOM5_7"))->setCurrentIndex(0);
    QVERIFY(!page.findChild<QSpinBox *>(QStringLiteral("sbMinLOM5_7"))->isEnabled());
    QVERIFY(page.findChild<QSpinBox *>(QStringLiteral("QSpinMinRange2"))->isEnabled());
}

// A newMax of -1 means that the row is saved without an edit; any value from 0 up is entered as
// the new upper end.
void TstWidgetLOMPage2::unshownRangesAreKept_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("newMax");
    QTest::addColumn<QString>("saved");
    // Some texts cannot be rebuilt from the spin boxes: "3-150" shows as 3 and 99, and "7" shows
    // as 7 and 7. As long as the numbers are not touched, saving must write the original text
    // back, not "3-99" or "7-7". Once the upper end is set to 50, the shown numbers count and
    // "3-50" is stored.
    QTest::newRow("words, unchanged") << "adulte" << -1 << "adulte";
    QTest::newRow("above the bound, unchanged") << "3-150" << -1 << "3-150";
    QTest::newRow("one number, unchanged") << "7" << -1 << "7";
    QTest::newRow("above the bound, edited") << "3-150" << 50 << "3-50";
}

void TstWidgetLOMPage2::unshownRangesAreKept()
{
    QFETCH(QString, stored);
    QFETCH(int, newMax);
    QFETCH(QString, saved);
    QSharedPointer<OmbrixLOMV1> r = emptyRecord();
    // The English range sorts first and takes the fixed row, which puts the tested French one in
    // row 2, where QSpinMaxRange2 belongs to it. It also serves as a control that must come
    // through the save unchanged.
    r->obxLOMaddEducationalTypicalAgeRange(QStringLiteral("eng"), QStringLiteral("4-6"));
    r->obxLOMaddEducationalTypicalAgeRange(QStringLiteral("fre"), stored);
    OmbrixWidgetLOMSuiteV1 page;
    page.obxWLOMsetLOM(r);
    if (newMax >= 0)
        page.findChild<QSpinBox *>(QStringLiteral("QSpinMaxRange2"))->setValue(newMax);
    page.obxWLOMsaveLOM();
    QCOMPARE(r->obxLOMgetEducationalTypicalAgeRange(QStringLiteral("fre")), QStringList{saved});
    QCOMPARE(r->obxLOMgetEducationalTypicalAgeRange(QStringLiteral("eng")), QStringList{QStringLiteral("4-6")});
}

void TstWidgetLOMPage2::validationLanguageIsACode()
{
    OmbrixWidgetLOMSuiteV1 page;
    // The method expects a code such as "fre". Given the label "Français" it must show neither the
    // text nor a language.
    page.addEducationalValidation(QStringLiteral("Français"), QStringLiteral("lire"));
    QVERIFY(page.findChild<QLineEdit *>(QStringLiteral("leLOM5_13"))->text().isEmpty());
    // The first call has used up the fixed row, so the same call now creates row 2. The row
    // exists, but its text is empty and its language box stays on the first entry.
    page.addEducationalValidation(QStringLiteral("Français"), QStringLiteral("lire"));
    auto *row = page.findChild<QLineEdit *>(QStringLiteral("QLineEditValidation2"));
    QVERIFY(row && row->text().isEmpty());
    QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("QComboBoxValidation2"))->currentIndex(), 0);
}

void TstWidgetLOMPage2::descriptionLanguageChange()
{
    QSharedPointer<OmbrixLOMV1> r = emptyRecord();
    r->obxLOMaddEducationalDescription(QStringLiteral("eng"), QStringLiteral("In class"));
    OmbrixWidgetLOMSuiteV1 page;
    page.obxWLOMsetLOM(r);
    auto *box = page.findChild<QComboBox *>(QStringLiteral("cbLangLOM5_10"));
    auto *text = page.findChild<QTextEdit *>(QStringLiteral("teLOM5_10"));
    // The box moves from English to French before the text is typed, so "En groupe" belongs to
    // French. Moving back to English must store it under "fre" at once, which is checked before
    // any save.
    box->setCurrentText(QStringLiteral("Français"));
    text->setPlainText(QStringLiteral("En groupe"));
    box->setCurrentText(QStringLiteral("Anglais"));
    QCOMPARE(r->obxLOMgetEducationalDescription(QStringLiteral("fre")), QStringList{QStringLiteral("En groupe")});
    // On a change of language the text is loaded again from the record, so English shows its
    // stored description.
    QCOMPARE(text->toPlainText(), QStringLiteral("In class"));
    // Italian has no description, so the field must become empty. The save that follows must not
    // let this empty text touch the French or English entries.
    box->setCurrentText(QStringLiteral("Italien"));
    QVERIFY(text->toPlainText().isEmpty());
    page.obxWLOMsaveLOM();
    QCOMPARE(r->obxLOMgetEducationalDescription(QStringLiteral("fre")), QStringList{QStringLiteral("En groupe")});
    QCOMPARE(r->obxLOMgetEducationalDescription(QStringLiteral("eng")), QStringList{QStringLiteral("In class")});
}

void TstWidgetLOMPage2::keepsTextTypedUnderTheFirstLanguage()
{
    QSharedPointer<OmbrixLOMV1> r = emptyRecord();
    r->obxLOMaddEducationalDescription(QStringLiteral("fre"), QStringLiteral("En classe"));
    OmbrixWidgetLOMSuiteV1 page;
    page.obxWLOMsetLOM(r);
    auto *box = page.findChild<QComboBox *>(QStringLiteral("cbLangLOM5_10"));
    auto *text = page.findChild<QTextEdit *>(QStringLiteral("teLOM5_10"));
    QCOMPARE(box->currentText(), QStringLiteral("Français"));
    QVERIFY(text->isEnabled());
    // This text is typed under the language that loading selected, with no language picked by
    // hand. The page must know that language as the one being left, or the edit would be lost at
    // the next change.
    text->setPlainText(QStringLiteral("En classe entière"));
    box->setCurrentText(QStringLiteral("Anglais"));
    // contains() asks that the new text be among the French descriptions, and leaves open whether
    // others stand beside it. The check is repeated after saving, since the save must not drop
    // what the language change stored.
    QVERIFY(r->obxLOMgetEducationalDescription(QStringLiteral("fre")).contains(QStringLiteral("En classe entière")));
    page.obxWLOMsaveLOM();
    QVERIFY(r->obxLOMgetEducationalDescription(QStringLiteral("fre")).contains(QStringLiteral("En classe entière")));
}

void TstWidgetLOMPage2::rightsDescriptions()
{
    QSharedPointer<OmbrixLOMV1> r = emptyRecord();
    // Rights descriptions are set, not added: one text for each language, read back as a single
    // string. English is set second but shown first, as with the age ranges.
    r->obxLOMsetRightsDescription(QStringLiteral("fre"), QStringLiteral("Libre"));
    r->obxLOMsetRightsDescription(QStringLiteral("eng"), QStringLiteral("Free"));
    OmbrixWidgetLOMSuiteV1 page;
    page.obxWLOMsetLOM(r);
    QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("cbLangLOM6_3"))->currentText(), QStringLiteral("Anglais"));
    auto *text = page.findChild<QTextEdit *>(QStringLiteral("teLOM6_3"));
    QCOMPARE(text->toPlainText(), QStringLiteral("Free"));
    // Loading shows the text disabled: it opens when a language is picked.
    QVERIFY(!text->isEnabled());
    // Saving while the field is still disabled must keep the shown text and also the French one,
    // which is not on screen.
    page.obxWLOMsaveLOM();
    QCOMPARE(r->obxLOMgetRightsDescription(QStringLiteral("eng")), QStringLiteral("Free"));
    QCOMPARE(r->obxLOMgetRightsDescription(QStringLiteral("fre")), QStringLiteral("Libre"));
    // Going to French and back opens the field and ends on English, so the edit below must change
    // the English text and leave "Libre" alone.
    page.findChild<QComboBox *>(QStringLiteral("cbLangLOM6_3"))->setCurrentText(QStringLiteral("Français"));
    QVERIFY(text->isEnabled());
    page.findChild<QComboBox *>(QStringLiteral("cbLangLOM6_3"))->setCurrentText(QStringLiteral("Anglais"));
    text->setPlainText(QStringLiteral("Free to use"));
    page.obxWLOMsaveLOM();
    QCOMPARE(r->obxLOMgetRightsDescription(QStringLiteral("eng")), QStringLiteral("Free to use"));
    QCOMPARE(r->obxLOMgetRightsDescription(QStringLiteral("fre")), QStringLiteral("Libre"));
}

void TstWidgetLOMPage2::editsReachTheRecord()
{
    QSharedPointer<OmbrixLOMV1> r = fullRecord();
    OmbrixSCOLOMFrV1 *s = sco(r);
    OmbrixWidgetLOMSuiteV1 page;
    page.obxWLOMsetLOM(r);
    auto box = [&page](const char *name) { return page.findChild<QComboBox *>(QLatin1String(name)); };
    box("cbLOM5_2")->setCurrentText(QStringLiteral("simulation"));
    // Choosing the first entry of a vocabulary box clears the field: after saving, the context is
    // empty, and so are the places set the same way further down.
    box("cbLOM5_6")->setCurrentIndex(0);
    page.findChild<QSpinBox *>(QStringLiteral("sbMaxLOM5_7"))->setValue(12);
    page.findChild<QTextEdit *>(QStringLiteral("QTextEditDescription2"))->setPlainText(QStringLiteral("En atelier"));
    // setText() works on a read-only QLineEdit, so the test need not pick a language first,
    // although loading leaves this field read-only.
    page.findChild<QLineEdit *>(QStringLiteral("leLOM5_13"))->setText(QStringLiteral("Compter jusqu'à 10"));
    box("cbLOM5_14")->setCurrentIndex(0);
    box("cbLOM6_1")->setCurrentText(QStringLiteral("non"));
    // An added row that nobody fills in must store nothing. With the fixed box cleared as well,
    // the list of activities has to end up empty.
    page.on_btnPlusLOM5_12_clicked();
    box("cbLOM5_12")->setCurrentIndex(0);
    page.obxWLOMsaveLOM();
    // Boxes show French labels while the record keeps a source and a code: picking "non" is stored
    // as "LOMv1.0;no".
    QCOMPARE(s->obxLOMgetEducationalLearningResourceTypes(), QStringList{QStringLiteral("LOMv1.0;simulation")});
    QVERIFY(s->obxLOMgetEducationalContext().isEmpty());
    QCOMPARE(s->obxLOMgetEducationalTypicalAgeRange(QStringLiteral("fre")), QStringList{QStringLiteral("3-12")});
    QCOMPARE(s->obxLOMgetEducationalDescription(QStringLiteral("fre")), QStringList{QStringLiteral("En atelier")});
    QCOMPARE(s->obxLOMgetEducationalCredit(QStringLiteral("fre")), QStringList{QStringLiteral("Compter jusqu'à 10")});
    QVERIFY(s->obxLOMgetEducationalPlaces().isEmpty());
    QVERIFY(s->obxLOMgetEducationalActivities().isEmpty());
    QCOMPARE(s->obxLOMgetRightsCost(), QStringLiteral("LOMv1.0;no"));
}

void TstWidgetLOMPage2::fixedRangeResultIsLogged()
{
    OmbrixWidgetLOMSuiteV1 page;
    page.obxWLOMsetLOM(fullRecord());
    // The capture starts after loading, so it counts messages of the save alone. Exactly one of
    // them may end in true or false, and it must be true.
    LogCapture log(OmbrixLoggingV1::LevelDebug);
    page.obxWLOMsaveLOM();
    QCOMPARE(log.count(QRegularExpression(QStringLiteral("\\s(true|false)\\s*$"))), 1);
    QVERIFY(log.contains(QRegularExpression(QStringLiteral("\\strue\\s*$"))));
}

// Only status 1 counts as signed on. Both 0 and -1 must bring up the sign-on frame.
void TstWidgetLOMPage2::gate_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("open");
    QTest::newRow("signed on") << 1 << true;
    QTest::newRow("signed off") << 0 << false;
    QTest::newRow("refused") << -1 << false;
}

void TstWidgetLOMPage2::gate()
{
    QFETCH(int, status);
    QFETCH(bool, open);
    // The same edits, signed on and at this status: the page saves what it shows.
    auto editAndSave = [](int at, bool checkOpen, QStringList *saved, bool *frameShown, QStringList *locks) {
        // Set before the page is built, so that construction, loading and saving all run at the
        // same status.
        OmbrixWidgetLOMGate::obxSetStatusForTests(at);
        QSharedPointer<OmbrixLOMV1> r = fullRecord();
        OmbrixWidgetLOMSuiteV1 page;
        // A child of a window that is not shown always reports isVisible() as false, so the check
        // of the frame at the end needs the page on screen.
        page.show();
        page.obxWLOMsetLOM(r);
        // Every input of the page's form is there, each as it stands signed on (compared below).
        for (const char *name :
             {"cbLOM5_2", "cbLOM5_6", "cbLangLOM5_7", "sbMinLOM5_7", "sbMaxLOM5_7", "cbLangLOM5_10", "teLOM5_10",
              "cbLOM5_12", "cbLOM5_14", "cbLangLOM5_13", "leLOM5_13", "cbLOM5_15", "cbLOM5_16", "cbLOM6_1",
              "cbLOM6_2", "cbLangLOM6_3", "teLOM6_3", "cbLOM9_1", "obxWidgetTaxon", "leLOM9_3", "cbLOM9_4",
              "leLOM9_4", "btnPlusLOM5_2", "btnPlusLOM5_6", "btnPlusLOM5_7", "btnPlusLOM5_10", "btnPlusLOM5_12",
              "btnPlusLOM5_13", "btnPlusLOM5_14", "btnPlusLOM5_15", "btnPlusLOM5_16", "btnPlusLOM9_2",
              "btnPlusLOM9_4"})
        {
            QVERIFY2(page.findChild<QWidget *>(QLatin1String(name)), name);
            // The pattern has to match a whole entry of lockStates, hence the class name in front
            // and the open end. obxWidgetTaxon is exempt: it has to exist, but it need not appear
            // in that list under its own name.
            QVERIFY2(!qstrcmp(name, "obxWidgetTaxon")
                         || lockStates(&page).indexOf(QRegularExpression(QStringLiteral("\\S+ %1: .*").arg(name))) >= 0,
                     name);
        }
        *locks = lockStates(&page);
        if (checkOpen) {
            for (const char *name : {"cbLOM5_2", "cbLangLOM5_7", "cbLangLOM5_10", "cbLOM6_1", "cbLangLOM6_3"})
                QVERIFY2(page.findChild<QComboBox *>(QLatin1String(name))->isEnabled(), name);
            for (const char *name : {"sbMinLOM5_7", "sbMaxLOM5_7"})
                QVERIFY2(!page.findChild<QSpinBox *>(QLatin1String(name))->isReadOnly(), name);
            for (const char *name : {"teLOM5_10", "QTextEditDescription2", "teLOM6_3"})
                QVERIFY2(!page.findChild<QTextEdit *>(QLatin1String(name))->isReadOnly(), name);
            for (const char *name : {"btnPlusLOM5_2", "btnPlusLOM5_7", "btnPlusLOM5_10", "btnAuthenticate"})
                QVERIFY2(page.findChild<QPushButton *>(QLatin1String(name))->isEnabled(), name);
        }
        // a language change stores the text typed under the loaded language at once
        page.findChild<QTextEdit *>(QStringLiteral("teLOM5_10"))->setPlainText(QStringLiteral("In small groups"));
        page.findChild<QComboBox *>(QStringLiteral("cbLangLOM5_10"))->setCurrentText(QStringLiteral("Italien"));
        page.findChild<QSpinBox *>(QStringLiteral("sbMaxLOM5_7"))->setValue(12);
        page.findChild<QComboBox *>(QStringLiteral("cbLOM6_2"))->setCurrentText(QStringLiteral("oui"));
        page.obxWLOMsaveLOM();
        *saved = snap(r);
        *frameShown = page.findChild<QFrame *>(QStringLiteral("frAuthenticate"))->isVisible();
    };
    QStringList signedOn, here, locksSignedOn, locksHere;
    bool frameShown = false;
    // The first run, signed on, is the reference. The second one repeats it at the row's status
    // and overwrites frameShown, so the frame is judged by the second run.
    editAndSave(1, false, &signedOn, &frameShown, &locksSignedOn);
    editAndSave(status, true, &here, &frameShown, &locksHere);
    QCOMPARE(frameShown, !open);
    // The page locks nothing: not a field, not a row, not a button.
    QCOMPARE(locksHere, locksSignedOn);
    QCOMPARE(here, signedOn);
    // the edited text replaces the one it was loaded from
    const QString lines = here.join(QLatin1Char('\n'));
    // Each pattern ends in a line break so that it matches the full value: "3-12" must not be met
    // by a longer text. The last line of the joined text has no break after it, so none of these
    // entries may be the last.
    QVERIFY(lines.contains(QStringLiteral("eduDescription[eng]: In small groups\n")));
    QVERIFY(lines.contains(QStringLiteral("ageRange[fre]: 3-12\n")));
    QVERIFY(lines.contains(QStringLiteral("copyright: LOMv1.0;yes\n")));
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstWidgetLOMPage2)
#include "tst_widgetlompage2.moc"
