/*
 * Drives a contribution row, made of a role, a date and one or more people, and checks either its
 * child widgets or the record it saves into. The usual path is obxWLOMsetLOM() to load, then the
 * setters for role, date and entities, then obxWLOMsaveLOM() to write back. Loading comes first
 * because it fills the role list that the role setter selects from. Child widgets are found by
 * their object names, so renaming one in the form breaks these tests.
 */
#include "formfixture.h"
#include "logcapture.h"
#include "ombrixwidgetcontribution.h"

#include <QDateEdit>
#include <QTest>

using namespace formtest;

class TstWidgetContribution : public QObject
{
    Q_OBJECT

private slots:
    void entityPlaces();
    void roleByCodeOrLabel_data();
    void roleByCodeOrLabel();
    void laterEqualNameIsSelected();
    void emptyFirstEntityLeavesTheBoxAlone();
    void savesOneContributionPerBox();
    void placeholderAndEmptyNamesAreNotStored();
    void lookupsLogOnlyTheName();
    void secondRecordListsRolesTwice();
};

// Takes every combo box except the role box as an entity box. The tests index into the result: 0
// is the box the row starts with, and the added ones follow in the order they were created.
static QList<QComboBox *> entityBoxes(OmbrixWidgetContribution &row)
{
    QList<QComboBox *> boxes;
    for (QComboBox *b : row.findChildren<QComboBox *>())
        if (b->objectName() != QLatin1String("cbRole"))
            boxes << b;
    return boxes;
}

void TstWidgetContribution::entityPlaces()
{
    OmbrixWidgetContribution row;
    QCOMPARE(row.objectName(), QStringLiteral("WidgetContrib1"));
    row.obxWLOMsetLOM(emptyRecord());
    for (int i = 0; i < 5; ++i)
        row.on_btnPlusEntite_clicked();
    auto *grid = row.findChild<QGridLayout *>(QStringLiteral("glContribution"));
    const QList<QComboBox *> boxes = entityBoxes(row);
    QCOMPARE(boxes.size(), 6);
    // Boxes fill two columns, row by row: box n sits at row n / 2 + 1, column n % 2 + 1. Box 3,
    // for example, is at (2, 2) and box 4 opens row 3.
    QCOMPARE(cell(grid, boxes.at(0)), qMakePair(1, 1)); // cbEntite
    QCOMPARE(cell(grid, boxes.at(1)), qMakePair(1, 2));
    QCOMPARE(cell(grid, boxes.at(2)), qMakePair(2, 1));
    QCOMPARE(cell(grid, boxes.at(3)), qMakePair(2, 2));
    QCOMPARE(cell(grid, boxes.at(4)), qMakePair(3, 1));
    QCOMPARE(cell(grid, boxes.at(5)), qMakePair(3, 2));
    QCOMPARE(boxes.at(5)->currentText(), QStringLiteral("Non renseigné"));
}

void TstWidgetContribution::roleByCodeOrLabel_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("shown");
    // Code and label both lead to the label. The plain literals are turned into QString by the
    // test data stream, which reads them as UTF-8.
    QTest::newRow("LOM code") << "author"
                              << "auteur";
    QTest::newRow("LOM label") << "éditeur"
                               << "éditeur";
    QTest::newRow("LOM-FR code") << "contributeur"
                                 << "contributeur";
    // A role found in no vocabulary selects the placeholder and is not added to the box.
    QTest::newRow("unknown") << "nobody"
                             << "Non renseigné";
}

void TstWidgetContribution::roleByCodeOrLabel()
{
    QFETCH(QString, role);
    QFETCH(QString, shown);
    OmbrixWidgetContribution row;
    row.obxWLOMsetLOM(emptyRecord());
    row.obxWContributionSetRole(role);
    QCOMPARE(row.findChild<QComboBox *>(QStringLiteral("cbRole"))->currentText(), shown);
}

void TstWidgetContribution::laterEqualNameIsSelected()
{
    QSharedPointer<OmbrixLOMV1> r = emptyRecord();
    vCard first = person(QStringLiteral("Paul Martin"));
    vCard second = person(QStringLiteral("Paul Martin"));
    // The e-mail makes the two cards differ while their names stay equal, so a match on the name
    // alone cannot tell them apart.
    second.addProperty(vCardProperty(QStringLiteral("EMAIL"), QStringLiteral("paul@example.org")));
    r->obxLOMaddLifeCycleContribution(QStringLiteral("author"), first, QDate(2021, 1, 1));
    r->obxLOMaddLifeCycleContribution(QStringLiteral("editor"), second, QDate(2021, 1, 1));
    OmbrixWidgetContribution row;
    row.obxWLOMsetLOM(r);
    row.obxWContributionResetEntities();
    row.obxWContributionAddEntity(first);
    auto *box = row.findChild<QComboBox *>(QStringLiteral("cbEntite"));
    QCOMPARE(box->count(), 3);
    // The card passed in was the first one added, yet the last of the entries 0 to 2 ends up
    // selected: among equal names the later one wins.
    QCOMPARE(box->currentIndex(), 2);
}

void TstWidgetContribution::emptyFirstEntityLeavesTheBoxAlone()
{
    OmbrixWidgetContribution row;
    auto *box = row.findChild<QComboBox *>(QStringLiteral("cbEntite"));
    box->addItem(QStringLiteral("typed before"));
    row.obxWLOMsetLOM(emptyRecord());
    // One item with its old text shows that loading a record without contributions neither cleared
    // this box nor added to it.
    QCOMPARE(box->count(), 1);
    QCOMPARE(box->currentText(), QStringLiteral("typed before"));
}

void TstWidgetContribution::savesOneContributionPerBox()
{
    QSharedPointer<OmbrixLOMV1> r = emptyRecord();
    const vCard anne = person(QStringLiteral("Anne Leroy"));
    r->obxLOMaddLifeCycleContribution(QStringLiteral("author"), anne, QDate(2020, 5, 4));
    OmbrixWidgetContribution row;
    row.obxWLOMsetLOM(r);
    row.obxWContributionResetEntities();
    // Role and date both differ from the contribution already in the record, so the lookup further
    // down can find only what the save wrote.
    row.obxWContributionSetRole(QStringLiteral("editor"));
    row.obxWContributionSetDate(QDate(2022, 3, 2));
    row.obxWContributionAddEntity(anne);
    row.on_btnPlusEntite_clicked();
    row.on_btnPlusEntite_clicked();
    QList<QComboBox *> boxes = entityBoxes(row);
    // The typed names match nobody in the record, so saving has to build new cards for them.
    // setEditText() works only on an editable box.
    boxes.at(1)->setEditText(QStringLiteral("Luc Petit"));
    boxes.at(2)->setEditText(QStringLiteral("Zoé Roux"));
    row.obxWLOMsaveLOM();
    const QList<vCard> stored = r->obxLOMgetLifeCycleContributionEntities(QStringLiteral("editor"), QDate(2022, 3, 2));
    // Three boxes give three entities under one role and date, in the order of the boxes.
    QCOMPARE(stored.size(), 3);
    QCOMPARE(stored.at(0), anne); // a person of the record keeps the whole card
    QCOMPARE(stored.at(1).formattedName(), QStringLiteral("Luc Petit"));
    QCOMPARE(stored.at(2).formattedName(), QStringLiteral("Zoé Roux"));
}

// Covers both cases in one row: loading an empty record leaves the first box without text, and the
// added box shows the placeholder. With no name to store, the role that was set is not written
// either.
void TstWidgetContribution::placeholderAndEmptyNamesAreNotStored()
{
    QSharedPointer<OmbrixLOMV1> r = emptyRecord();
    OmbrixWidgetContribution row;
    row.obxWLOMsetLOM(r);
    row.obxWContributionSetRole(QStringLiteral("author"));
    row.on_btnPlusEntite_clicked(); // on the placeholder
    row.obxWLOMsaveLOM();
    QVERIFY(r->obxLOMgetLifeCycleContributionRoles().isEmpty());
}

void TstWidgetContribution::lookupsLogOnlyTheName()
{
    QSharedPointer<OmbrixLOMV1> r = emptyRecord();
    vCard anne = person(QStringLiteral("Anne Leroy"));
    // Serves as a marker: a log line that printed more of the card than the name would show it.
    anne.addProperty(vCardProperty(QStringLiteral("EMAIL"), QStringLiteral("anne.secret@example.org")));
    r->obxLOMaddLifeCycleContribution(QStringLiteral("author"), anne, QDate(2020, 5, 4));
    // Starts after the record is filled and before the row exists, so it captures the row's whole
    // life, including its constructor.
    LogCapture log;
    OmbrixWidgetContribution row;
    row.obxWLOMsetLOM(r);
    row.obxWContributionResetEntities();
    row.obxWContributionSetRole(QStringLiteral("author"));
    row.obxWContributionAddEntity(anne);
    row.obxWLOMsaveLOM();
    const QStringList lines = log.lines();
    // Without this check the loop below would also pass on a log that never mentions the person.
    QVERIFY(lines.join(QLatin1Char('\n')).contains(QStringLiteral("Anne Leroy")));
    for (const QString &line : lines) {
        QVERIFY2(!line.contains(QStringLiteral("anne.secret")), qPrintable(line));
        // This text opens a serialised vCard, so it gives away a whole card written to the log.
        QVERIFY2(!line.contains(QStringLiteral("BEGIN:VCARD")), qPrintable(line));
        if (line.contains(QStringLiteral("Anne Leroy")))
            QVERIFY(line.startsWith(QStringLiteral("[T]")));
    }
}

// Pins down that loading appends to the role box: n entries after the first record, 2n after the
// second. Code that reuses a row for another record gets each role listed twice.
void TstWidgetContribution::secondRecordListsRolesTwice()
{
    OmbrixWidgetContribution row;
    row.obxWLOMsetLOM(emptyRecord());
    const int once = row.findChild<QComboBox *>(QStringLiteral("cbRole"))->count();
    row.obxWLOMsetLOM(emptyRecord());
    QCOMPARE(row.findChild<QComboBox *>(QStringLiteral("cbRole"))->count(), 2 * once);
    // Neither record has a contribution and nothing here sets a date, so the field shows today.
    QCOMPARE(row.findChild<QDateEdit *>(QStringLiteral("deDate"))->date(), QDate::currentDate());
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// below for its meta-object to be linked in.
QTEST_MAIN(TstWidgetContribution)
#include "tst_widgetcontribution.moc"
