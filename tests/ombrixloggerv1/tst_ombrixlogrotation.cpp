/*
 * Checks the file destination without the logger around it: each test prepares files in a
 * temporary folder, creates a destination, writes lines and compares what is on disk. Files are
 * read while the destination still exists, so a written line has to reach the disk without waiting
 * for it to be destroyed. Rotation is expected to move the log to ".1" and older files one index
 * up, within the number of backups asked for.
 */
#include <QtTest>
#include <QTemporaryDir>

#include "ombrixloggerv1.h"

using namespace OmbrixLoggingV1;

namespace {

// The file is closed on return, so its content is on disk before a destination opens it. A failed
// QVERIFY leaves only this helper; the calling test goes on, though marked as failed.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// Returns a marker for a file that can't be opened, so that a missing file is not mistaken for an
// empty one.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

} // namespace

class TestLogRotation : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Replacing the pointer deletes the previous folder with its files, so each test and each
        // data row starts with an empty one.
        dir.reset(new QTemporaryDir);
        log = dir->filePath(QStringLiteral("app.log"));
    }

    void existingOversizedFileRotatesFirst()
    {
        // The size found on disk counts: 150 is above the limit of 100, so the first write rotates
        // before adding its line.
        writeFile(log, QByteArray(150, 'a'));
        DestinationPtrV1 dest = createFileDestination(log, SizeRotation, 100, 5);
        QVERIFY(dest->isValid());
        dest->write(QStringLiteral("premiere"), LevelInfo);
        QCOMPARE(readFile(log + ".1"), QByteArray(150, 'a'));
        QCOMPARE(readFile(log), QByteArray("premiere\n"));
        QVERIFY(!QFile::exists(log + ".2"));
    }

    // The line that crosses the limit opens the new file; the line end is not counted.
    void limitIsStrictlyGreater()
    {
        DestinationPtrV1 dest = createFileDestination(log, SizeRotation, 10, 3);
        dest->write(QStringLiteral("12345"), LevelInfo);
        dest->write(QStringLiteral("12345"), LevelInfo); // 10 bytes counted: not above
        QVERIFY(!QFile::exists(log + ".1"));
        // 10 + 1 = 11 is above 10, so the file rotates first. The one moved away really holds 12
        // bytes, its two line ends included.
        dest->write(QStringLiteral("x"), LevelInfo);
        QCOMPARE(readFile(log + ".1"), QByteArray("12345\n12345\n"));
        QCOMPARE(readFile(log), QByteArray("x\n"));
    }

    void utf8ByteCount()
    {
        // "éé" is 4 bytes in UTF-8: two of them pass a limit of 6 that 4 ASCII letters would not.
        DestinationPtrV1 dest = createFileDestination(log, SizeRotation, 6, 2);
        dest->write(QStringLiteral("éé"), LevelInfo);
        QVERIFY(!QFile::exists(log + ".1"));
        dest->write(QStringLiteral("éé"), LevelInfo);
        QCOMPARE(readFile(log + ".1"), QStringLiteral("éé\n").toUtf8());
        QCOMPARE(readFile(log), QStringLiteral("éé\n").toUtf8());
    }

    void shifting_data()
    {
        QTest::addColumn<int>("backups");
        QTest::addColumn<QStringList>("before"); // existing old files, by index
        QTest::addColumn<QStringList>("after"); // index=content after one rotation ("" = absent)

        // Each old file holds its own starting index and the log holds F, so "3=2" means that .3
        // now has what .2 had. The content of .5 is dropped, as no sixth file may appear.
        QTest::newRow("N=5 full") << 5 << QStringList{"1", "2", "3", "4", "5"}
                                  << QStringList{"1=F", "2=1", "3=2", "4=3", "5=4", "6="};
        // The gap stops the shift: .1 moves into the free .2, so .3 can stay where it is.
        QTest::newRow("gap at 2") << 5 << QStringList{"1", "3"} << QStringList{"1=F", "2=1", "3=3"};
        // With one backup, .1 is replaced by the log; .2 lies beyond the range and is left alone.
        QTest::newRow("N=1") << 1 << QStringList{"1", "2"} << QStringList{"1=F", "2=2"};
        QTest::newRow("negative like 1") << -3 << QStringList{"1"} << QStringList{"1=F", "2="};
        QTest::newRow("above N untouched")
            << 2 << QStringList{"1", "2", "3", "7"} << QStringList{"1=F", "2=1", "3=3", "7=7"};
        // Only ten backups are kept although 25 are asked for: .9 moves to .10 and no .11 is
        // created.
        QTest::newRow("setMaxBackups(25) keeps 10")
            << 25 << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}
            << QStringList{"1=F", "2=1", "10=9", "11="};
    }
    void shifting()
    {
        QFETCH(int, backups);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        writeFile(log, "F");
        for (const QString &k : before)
            writeFile(log + "." + k, k.toLatin1());
        // Limit 0: the first line rotates at once.
        DestinationPtrV1 dest = createFileDestination(log, SizeRotation, 0, backups);
        dest->write(QStringLiteral("L"), LevelInfo);
        for (const QString &spec : after) {
            // Splits "index=content" at the first equals sign; nothing after it means the file
            // must not exist.
            const QString index = spec.section('=', 0, 0);
            const QByteArray content = spec.section('=', 1).toLatin1();
            if (content.isEmpty())
                QVERIFY2(!QFile::exists(log + "." + index), qPrintable(index));
            else
                QCOMPARE(readFile(log + "." + index), content);
        }
        QCOMPARE(readFile(log), QByteArray("L\n"));
    }

    // Old files are F + "." + k whatever F holds, "%1" included.
    void percentInFileName()
    {
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("Mes %1 journaux")));
        const QString f = dir->filePath(QStringLiteral("Mes %1 journaux/app%2.log"));
        writeFile(f, "F");
        writeFile(f + ".1", "1");
        DestinationPtrV1 dest = createFileDestination(f, SizeRotation, 0, 3);
        dest->write(QStringLiteral("L"), LevelInfo);
        QCOMPARE(readFile(f + ".2"), QByteArray("1"));
        QCOMPARE(readFile(f + ".1"), QByteArray("F"));
        QCOMPARE(readFile(f), QByteArray("L\n"));
    }

    void noBackupsDeletesLog()
    {
        writeFile(log, QByteArray(20, 'z'));
        // With 0 backups the 20 old bytes are discarded instead of moved, unlike a negative
        // number, which still keeps one file.
        DestinationPtrV1 dest = createFileDestination(log, SizeRotation, 10, 0);
        dest->write(QStringLiteral("neuf"), LevelInfo);
        QCOMPARE(readFile(log), QByteArray("neuf\n"));
        QVERIFY(!QFile::exists(log + ".1"));
    }

    void appendContinuesExistingFile()
    {
        writeFile(log, "old\n");
        DestinationPtrV1 dest = createFileDestination(log, SizeRotation, 1000, 2);
        // 4 bytes on disk plus 3 new ones stay far below 1000, so the old content is kept and
        // extended.
        dest->write(QStringLiteral("new"), LevelInfo);
        QCOMPARE(readFile(log), QByteArray("old\nnew\n"));
    }

    void nullStrategyTruncatesAndNeverRotates()
    {
        writeFile(log, QByteArray(5000, 'q'));
        // The 5000 old bytes must vanish, and the limit of 1 must have no effect.
        DestinationPtrV1 dest = createFileDestination(log, NoRotation, 1, 3);
        for (int i = 0; i < 50; ++i)
            dest->write(QStringLiteral("ligne"), LevelInfo);
        // Each line is 5 letters and a line end, 300 bytes in all.
        QCOMPARE(readFile(log).size(), 50 * 6);
        QVERIFY(!QFile::exists(log + ".1"));
    }

    void unopenableFileIsInvalidAndSilent()
    {
        const QString bad = dir->filePath(QStringLiteral("no/such/folder/app.log"));
        DestinationPtrV1 dest = createFileDestination(bad, SizeRotation, 100, 2);
        // Creation still returns an object when the file can't be opened; isValid() tells the
        // failure, and the missing folders are not created.
        QVERIFY(!dest->isValid());
        dest->write(QStringLiteral("perdu"), LevelInfo); // must not crash
        QVERIFY(!QFile::exists(bad));
    }

private:
    // Owns the folder of the current test; log is a path inside it and is rebuilt along with it.
    QScopedPointer<QTemporaryDir> dir;
    QString log;
};

QTEST_GUILESS_MAIN(TestLogRotation)
#include "tst_ombrixlogrotation.moc"
