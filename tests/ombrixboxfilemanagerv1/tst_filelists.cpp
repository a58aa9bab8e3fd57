/*
 * Checks how file table cells compare with each other and what the local search page lists for a
 * typed text. Each slot with a matching _data method runs once per row that method adds. The page
 * tests drive the real widgets by object name: they give the page its files, press the search
 * button, then read the result list. The list comes out in the reverse order of the files given,
 * so expected values are written last file first. The thumbnail test also needs its picture on
 * disk before the search.
 */
#include "frmdisquelocal.h"
#include "ombrixfilemanagertablewidgetitemv1.h"

#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// The ordering of the file tables' cells and the local search page.
class TestFileLists : public QObject
{
    Q_OBJECT

    static QStringList shown(QListWidget *list)
    {
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }

private slots:
    void cellOrdering_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("less");
        QTest::newRow("9 before 10") << "9"
                                     << "10" << true;
        QTest::newRow("10 after 9") << "10"
                                    << "9" << false;
        // As numbers 7 would come after 1. The leading zeros make it text, and the character 0
        // sorts before 1.
        QTest::newRow("007 is text") << "007"
                                     << "1" << true;
        QTest::newRow("negative numbers") << "-5"
                                          << "3" << true;
        // Day-first dates must be compared as dates: as plain text "31/12/2018" would come after
        // "01/01/2019".
        QTest::newRow("local dates across a year") << "31/12/2018 23:59"
                                                   << "01/01/2019 00:00" << true;
        QTest::newRow("local dates reversed") << "01/01/2019 00:00"
                                              << "31/12/2018 23:59" << false;
        QTest::newRow("service dates") << "2018-12-31 23:59:59"
                                       << "2019-01-01 00:00:00" << true;
        QTest::newRow("service dates reversed") << "2019-01-01 00:00:00"
                                                << "2018-12-31 23:59:59" << false;
        // This row and the next one are both false: neither spelling is less than the other, so
        // they count as equal when sorting.
        QTest::newRow("case ignored one way") << "Lune"
                                              << "lune" << false;
        QTest::newRow("case ignored other way") << "lune"
                                                << "Lune" << false;
        // By plain character codes Z (90) would come before a (97), so this row fails if the
        // comparison falls back to raw code order.
        QTest::newRow("text") << "abeille"
                              << "Zèbre" << true;
    }
    void cellOrdering()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(bool, less);
        const OmbrixFileManagerTableWidgetItemV1 a(left);
        const OmbrixFileManagerTableWidgetItemV1 b(right);
        QCOMPARE(a < b, less);
    }

    void tableSortsSizesAndDates()
    {
        QTableWidget table(0, 2);
        const QList<QPair<QString, QString>> rows{
            {"10", "01/01/2019 00:00"}, {"9", "31/12/2018 23:59"}, {"100", "15/06/2018 12:00"}};
        for (const auto &r : rows) {
            const int row = table.rowCount();
            table.insertRow(row);
            // The row must exist before setItem, and the table then owns the item.
            table.setItem(row, 0, new OmbrixFileManagerTableWidgetItemV1(r.first));
            table.setItem(row, 1, new OmbrixFileManagerTableWidgetItemV1(r.second));
        }
        // Sorted as numbers the sizes read 9, 10, 100, joined as "910100". A text sort would give
        // 10, 100, 9.
        table.sortItems(0);
        QCOMPARE(table.item(0, 0)->text() + table.item(1, 0)->text() + table.item(2, 0)->text(),
                 QStringLiteral("910100"));
        // By date the order is June 2018, December 2018, January 2019. Reading the sizes in column
        // 0 also shows that whole rows move together, giving 100, 9, 10.
        table.sortItems(1);
        QCOMPARE(table.item(0, 0)->text(), QStringLiteral("100"));
        QCOMPARE(table.item(2, 0)->text(), QStringLiteral("10"));
    }

    void searchPage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        // Matches appear in the reverse order of the list.
        QTest::newRow("empty lists all") << "" << QStringList{"a+b.obx", "aab.obx", "Lune.obx"};
        // The spaces around the word must be dropped too, since the file name holds none.
        QTest::newRow("case-insensitive") << " LUNE " << QStringList{"Lune.obx"};
        // As a pattern this means one or more a followed by b, which fits "aab" but not "a+b",
        // where a plus sign stands between the letters.
        QTest::newRow("read as a pattern") << "a+b" << QStringList{"aab.obx"};
        QTest::newRow("escaped plus") << "a\\+b" << QStringList{"a+b.obx"};
        QTest::newRow("nothing") << "soleil" << QStringList{};
    }
    void searchPage()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        frmDisqueLocal page;
        page.setFileList({"/d/Lune.obx", "/d/aab.obx", "/d/a+b.obx"});
        page.findChild<QLineEdit *>(QStringLiteral("leRecherche"))->setText(typed);
        // click() runs the connected slots before it returns, so the list can be read without
        // waiting.
        page.findChild<QPushButton *>(QStringLiteral("btnRecherche"))->click();
        QCOMPARE(shown(page.findChild<QListWidget *>(QStringLiteral("lwSimple"))), expected);
    }

    void searchPageShowsDesktopThumbnail()
    {
        QTemporaryDir home;
        // HOME is changed before the page is built, so that a lookup through the home directory
        // lands on the files made here.
        qputenv("HOME", home.path().toLocal8Bit());
        const QString file = home.path() + QStringLiteral("/Lune.obx");
        // The name the desktop's thumbnail standard gives, from the unencoded path.
        const QString expected =
            home.path() + QStringLiteral("/.thumbnails/normal/")
            + QString::fromLatin1(
                QCryptographicHash::hash(("file://" + file).toLatin1(), QCryptographicHash::Md5).toHex())
            + QStringLiteral(".png");
        QCOMPARE(frmDisqueLocal::desktopThumbnailPath(home.path(), file), expected);
        // QImage::save does not create directories, so the thumbnail folder has to be there first.
        QDir().mkpath(QFileInfo(expected).absolutePath());
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(expected));
        frmDisqueLocal page;
        // Neither file exists on disk: only the thumbnail of the first was written, so an icon can
        // come from nowhere else.
        page.setFileList({file, home.path() + QStringLiteral("/sans.obx")});
        page.findChild<QPushButton *>(QStringLiteral("btnRecherche"))->click();
        QListWidget *list = page.findChild<QListWidget *>(QStringLiteral("lwSimple"));
        QCOMPARE(list->count(), 2);
        // The reverse order puts the second file, which has no thumbnail, in row 0 and Lune.obx in
        // row 1.
        QVERIFY(list->item(0)->icon().isNull());
        QVERIFY(!list->item(1)->icon().isNull());
    }
};

QTEST_MAIN(TestFileLists)
#include "tst_filelists.moc"
