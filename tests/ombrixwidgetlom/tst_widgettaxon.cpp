/*
 * Checks a taxon group widget built without a parent: the title and object name it derives from
 * its number, the boxes its plus button adds, and the line edits it hands out. The slot is called
 * directly, so no window or mouse event is needed. Inner widgets are looked up by object name,
 * which makes those names part of what is tested.
 */
#include "ombrixwidgettaxon.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

class TstWidgetTaxon : public QObject
{
    Q_OBJECT

private slots:
    void titleAndName_data();
    void titleAndName();
    void addedTaxons();
    void lineEditsOfABareGroup();
};

void TstWidgetTaxon::titleAndName_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("title");
    QTest::newRow("first") << 1 << "9.2 Chemin taxon";
    QTest::newRow("third") << 3 << "9.2 Chemin taxon - 3";
}

void TstWidgetTaxon::titleAndName()
{
    QFETCH(int, number);
    QFETCH(QString, title);
    OmbrixWidgetTaxon group(nullptr, number);
    QCOMPARE(group.title(), title);
    QCOMPARE(group.objectName(), QStringLiteral("WidgetTaxon") + QString::number(number));
}

void TstWidgetTaxon::addedTaxons()
{
    OmbrixWidgetTaxon group(nullptr, 2);
    group.obxWTaxonSetId(QStringLiteral("id1"));
    // The first box exists from the start, so two calls on group number 2 give boxes "2 - 2" and
    // "2 - 3".
    group.on_btnPlusLOM9_2_2_clicked();
    group.on_btnPlusLOM9_2_2_clicked();
    QStringList titles;
    for (QGroupBox *box : group.findChildren<QGroupBox *>())
        titles << box->title();
    QCOMPARE(titles,
             (QStringList{QStringLiteral("9.2.2 Taxon"), QStringLiteral("9.2.2 Taxon - 2 - 2"),
                          QStringLiteral("9.2.2 Taxon - 2 - 3")}));
    auto *vl = group.findChild<QVBoxLayout *>(QStringLiteral("vlThis"));
    // The plus button must stay the layout's last item, after the added boxes.
    QCOMPARE(vl->itemAt(vl->count() - 1)->widget(), group.findChild<QPushButton *>(QStringLiteral("btnPlusLOM9_2_2")));
    group.findChild<QLineEdit *>(QStringLiteral("leEntry2 - 3"))->setText(QStringLiteral("e3"));
    group.obxWTaxonSetSource(QStringLiteral("src"));

    QStringList names, texts;
    for (const auto &pair : group.obxWTaxonGetLineEdits()) {
        names << pair.first;
        texts << static_cast<QLineEdit *>(pair.second)->text();
    }
    // Expected order: the source once, then the id and entry of each box, oldest box first.
    QCOMPARE(names,
             (QStringList{"leSource", "leId1", "leEntry1", "leId2 - 2", "leEntry2 - 2", "leId2 - 3", "leEntry2 - 3"}));
    QCOMPARE(texts, (QStringList{"src", "id1", "", "", "", "", "e3"}));
    QCOMPARE(group.obxWTaxonGetSource(), QStringLiteral("src"));
    QCOMPARE(group.obxWTaxonGetId(), QStringLiteral("id1"));
}

void TstWidgetTaxon::lineEditsOfABareGroup()
{
    OmbrixWidgetTaxon group(nullptr, 1);
    const auto edits = group.obxWTaxonGetLineEdits();
    // With nothing added: one source, one id, one entry.
    QCOMPARE(edits.size(), 3);
    QCOMPARE(edits.at(0).first, QStringLiteral("leSource"));
    QCOMPARE(edits.at(2).first, QStringLiteral("leEntry1"));
}

QTEST_MAIN(TstWidgetTaxon)
#include "tst_widgettaxon.moc"
