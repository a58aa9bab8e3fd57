/*
 * Checks how a unit's settings file is turned into exercises, pictures and dots, and how bad sizes
 * and paths in it are limited or refused. Most slots let a DotlineFixture write a unit, open its
 * file with QSettings, sometimes alter it, and hand both the settings and the folder to
 * DotlineUnit::readPictures. Results are judged by the returned lists and by the warnings logged,
 * so a capture or counter has to exist before the read it watches. Each slot or table row builds
 * its own fixture, so none depends on another.
 */
#include <QFile>
#include <QSettings>
#include <QtTest>

#include "dotlinefixture.h"
#include "logcapture.h"
#include "dotlineunit.h"
#include "ombrixloggerv1.h"

#include <atomic>

namespace {

// Counts the warnings written while it lives, through Qt's handler or the logger.
class WarningCount
{
public:
    WarningCount()
    {
        // The counter is static and therefore shared by all instances; it restarts here, so two
        // objects must not be alive at once.
        s_count = 0;
        m_previous = qInstallMessageHandler(&WarningCount::handle);
        m_logs = QSharedPointer<LogCount>::create();
        OmbrixLoggingV1::OmbrixLoggerV1::instance().addDestination(m_logs);
    }
    ~WarningCount()
    {
        // Qt gets its former handler back. The destination is not taken out of the logger;
        // clearing active makes any later write count nothing.
        qInstallMessageHandler(m_previous);
        m_logs->active = false;
    }
    int count() const
    {
        // Flushing comes before the sum, so that lines the logger still holds are included.
        OmbrixLoggingV1::OmbrixLoggerV1::flush();
        return s_count + m_logs->warnings;
    }

private:
    struct LogCount : OmbrixLoggingV1::OmbrixLogDestinationV1
    {
        void write(const QString &, OmbrixLoggingV1::OmbrixLogLevelV1 level) override
        {
            // Errors above the warning level count too, as they do in handle().
            if (active && level >= OmbrixLoggingV1::LevelWarn)
                ++warnings;
        }
        bool isValid() override { return true; }
        // Both fields are atomic so that write() may run on another thread while the test reads
        // the count or switches it off.
        std::atomic<int> warnings{0};
        std::atomic<bool> active{true};
    };
    // Qt takes a plain function pointer as handler, hence a static function and a static counter.
    // Messages are not passed on to the previous handler, so they do not show while the object
    // lives.
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            ++s_count;
    }
    static int s_count;
    QtMessageHandler m_previous;
    QSharedPointer<LogCount> m_logs;
};
int WarningCount::s_count = 0;

} // namespace

class TestDotlineUnit : public QObject
{
    Q_OBJECT

private slots:
    void readsExercisesPicturesAndDots()
    {
        DotlineFixture unit;
        FixtureExercise first{QStringLiteral("Maisons"),
                              2,
                              {DotlineFixture::picture(QStringLiteral("maison.png"), QStringLiteral("Une maison"),
                                                       DotlineFixture::houseDots()),
                               DotlineFixture::picture(QStringLiteral("sous/dossier/abri.png"),
                                                       QStringLiteral("Un abri"), DotlineFixture::houseDots(3))}};
        // An exercise without title or pictures must still have its entry in the result, or the
        // exercises after it would move up.
        FixtureExercise second{QString(), 1, {}};
        unit.write({first, second});

        QSettings conf(unit.confPath(), QSettings::IniFormat);
        const auto pictures = DotlineUnit::readPictures(conf, unit.path());
        QCOMPARE(pictures.size(), 2);
        QCOMPARE(pictures.value(0).size(), 2);
        // The path comes back as written in the file, sub folders included, not as an absolute
        // path.
        QCOMPARE(pictures.value(0).at(1).path, QStringLiteral("sous/dossier/abri.png"));
        QCOMPARE(pictures.value(0).at(1).title, QStringLiteral("Un abri"));
        QCOMPARE(pictures.value(0).at(0).points, DotlineFixture::houseDots());
        QVERIFY(pictures.value(1).isEmpty());
        // The settings are left at the top level for the next reader.
        QCOMPARE(conf.group(), QString());
        QCOMPARE(conf.value(QStringLiteral("images/1/titreExercice")).toString(), QStringLiteral("Maisons"));
    }

    void declaredSizesBeyondTheFile_data()
    {
        QTest::addColumn<QString>("sizeKey");
        // One row for each level of nesting; each level has a size of its own that must be
        // limited.
        QTest::newRow("exercises") << QStringLiteral("images/size");
        QTest::newRow("pictures") << QStringLiteral("images/1/pictures/size");
        QTest::newRow("dots") << QStringLiteral("images/1/pictures/1/points/size");
    }
    void declaredSizesBeyondTheFile()
    {
        // A size no editor writes: read whole, this unit would hold up the program for
        // minutes and fill the memory with empty entries.
        QFETCH(QString, sizeKey);
        DotlineFixture unit;
        unit.write({FixtureExercise{
            QStringLiteral("Maisons"),
            1,
            {DotlineFixture::picture(QStringLiteral("maison.png"), QString(), DotlineFixture::houseDots())}}});
        QSettings conf(unit.confPath(), QSettings::IniFormat);
        // The new size is read back through this same QSettings object, so the file need not be
        // saved first.
        conf.setValue(sizeKey, 200000000);
        // Counted after the change, since this number is the limit: a list cannot have more real
        // entries than the file has keys.
        const int keys = conf.allKeys().size();
        LogCapture log(OmbrixLoggingV1::LevelWarn);
        const auto pictures = DotlineUnit::readPictures(conf, unit.path());
        QVERIFY(log.contains(QStringLiteral("ramenee de 200000000 a %1").arg(keys)));
        // What the file really holds is kept.
        QVERIFY(pictures.size() <= keys);
        // When the number of dots is the altered size, empty entries may follow the real ones up
        // to the limit, so only the leading part is compared.
        QCOMPARE(pictures.value(0).value(0).points.mid(0, DotlineFixture::houseDots().size()),
                 DotlineFixture::houseDots());
        QVERIFY(pictures.value(0).size() <= keys);
        QVERIFY(pictures.value(0).value(0).points.size() <= keys);
        if (sizeKey == QLatin1String("images/size")) {
            // exerciseCount reads the size by itself and must limit and report it too. The log
            // already holds the line from readPictures, so the test looks for a rise, not for mere
            // presence.
            const int before = log.count(QStringLiteral("ramenee"));
            QCOMPARE(DotlineUnit::exerciseCount(conf), keys);
            QVERIFY(log.count(QStringLiteral("ramenee")) > before);
        }
    }

    void sizesAreBoundedAcrossExercises_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::newRow("exercises of empty pictures") << QStringLiteral("pictures");
        QTest::newRow("pictures of empty dots") << QStringLiteral("points");
    }
    void sizesAreBoundedAcrossExercises()
    {
        // Each size stays within the key count, so only a bound shared by all exercises
        // keeps K of them declaring K entries from costing K * K reads and warnings.
        QFETCH(QString, shape);
        // Large enough to tell the two costs apart: 299 entries declaring 300 each would mean
        // 89700 reads, against a limit of fewer than 600.
        constexpr int k = 300;
        DotlineFixture unit;
        unit.write({FixtureExercise{
            QStringLiteral("Maisons"),
            1,
            {DotlineFixture::picture(QStringLiteral("maison.png"), QString(), DotlineFixture::houseDots())}}});
        {
            // Leaving this block destroys the writing object, so its changes are handed over
            // before a fresh one reads the file.
            QSettings conf(unit.confPath(), QSettings::IniFormat);
            conf.setValue(QStringLiteral("images/size"), k);
            // Starts at 2 so that the real exercise or picture, number 1, keeps its true size.
            for (int i = 2; i <= k; ++i) {
                if (shape == QLatin1String("pictures"))
                    conf.setValue(QStringLiteral("images/%1/pictures/size").arg(i), k);
                else
                    conf.setValue(QStringLiteral("images/1/pictures/%1/points/size").arg(i), k);
            }
            // The pictures holding the false dot counts are reached only if the exercise also
            // declares that many pictures.
            if (shape == QLatin1String("points"))
                conf.setValue(QStringLiteral("images/1/pictures/size"), k);
        }
        QSettings conf(unit.confPath(), QSettings::IniFormat);
        const int keys = conf.allKeys().size();
        // Guards the setup: with more than 300 keys no declared size is over the limit by itself,
        // so a pass proves that the limit on the total works.
        QVERIFY(keys > k && keys < 2 * k);

        // Created after the setup, so it counts the warnings of the reading alone.
        WarningCount warnings;
        const auto pictures = DotlineUnit::readPictures(conf, unit.path());
        // The real picture, read first, is whole.
        QCOMPARE(pictures.value(0).value(0).path, QStringLiteral("maison.png"));
        QCOMPARE(pictures.value(0).value(0).points, DotlineFixture::houseDots());
        // Sums over all exercises; limiting each list separately would not keep these two within
        // the key count.
        int read = 0;
        int dots = 0;
        for (const auto &exercise : pictures) {
            read += exercise.size();
            for (const auto &picture : exercise)
                dots += picture.points.size();
        }
        QVERIFY(read <= keys);
        QVERIFY(dots <= keys);
        // A run of refused pictures is one line.
        QVERIFY2(warnings.count() <= 5, qPrintable(QString::number(warnings.count())));
    }

    void missingFileReadsAsNothing()
    {
        DotlineFixture unit;
        // unit.write() was not called. QSettings treats an absent file as an empty one, and the
        // reader must return an empty result rather than fail.
        QSettings conf(unit.confPath(), QSettings::IniFormat);
        QVERIFY(DotlineUnit::readPictures(conf, unit.path()).isEmpty());
    }

    void hostilePathsAreRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << QStringLiteral("maison.png") << true;
        QTest::newRow("sub folder") << QStringLiteral("a/b.png") << true;
        // A ".." is not refused as such; what counts is where the path ends up.
        QTest::newRow("down and up inside") << QStringLiteral("a/../b.png") << true;
        QTest::newRow("climbing out") << QStringLiteral("../../etc/passwd") << false;
        QTest::newRow("climbing out from a sub folder") << QStringLiteral("a/../../../x.png") << false;
        QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << false;
        QTest::newRow("empty") << QString() << false;
        // The names lien.png, dehors and casse are links created in the slot below. Their text
        // looks harmless, so a check of the text alone would accept them.
        QTest::newRow("link out") << QStringLiteral("lien.png") << false;
        QTest::newRow("folder link out") << QStringLiteral("dehors/x.png") << false;
        // The file does not exist but the folder link above it leads outside, so the refusal
        // cannot depend on resolving the file itself. The next row does the same with missing
        // folders in between.
        QTest::newRow("folder link out, file not there") << QStringLiteral("dehors/absent.png") << false;
        QTest::newRow("folder link out, folders not there") << QStringLiteral("dehors/a/b/absent.png") << false;
        // The link's target does not exist, so where it leads cannot be confirmed through an
        // existing folder; it is refused.
        QTest::newRow("broken folder link") << QStringLiteral("casse/x.png") << false;
        // Being absent is no reason for refusal: the check concerns the place, not whether the
        // file is there.
        QTest::newRow("missing file inside") << QStringLiteral("a/absent.png") << true;
    }
    void hostilePathsAreRefused()
    {
        QFETCH(QString, path);
        QFETCH(bool, accepted);
        DotlineFixture unit;
        QTemporaryDir outside;
        // A real file outside the unit, so that lien.png and dehors/x.png lead to something that
        // exists.
        QFile secret(outside.path() + QStringLiteral("/x.png"));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.close();
        QVERIFY(QFile::link(secret.fileName(), unit.path() + QStringLiteral("/data/lien.png")));
        QVERIFY(QFile::link(outside.path(), unit.path() + QStringLiteral("/data/dehors")));
        QVERIFY(
            QFile::link(outside.path() + QStringLiteral("/nulle-part"), unit.path() + QStringLiteral("/data/casse")));

        QString why;
        const QString resolved = DotlineUnit::resolveInside(unit.path(), path, QStringLiteral("data"), &why);
        // An empty result means refused, and the reason must be filled in exactly then; both are
        // held against the same column.
        QCOMPARE(!resolved.isEmpty(), accepted);
        QCOMPARE(why.isEmpty(), accepted);
        // The closing slash matters: without it a neighbouring folder such as "data2" would also
        // match.
        if (accepted)
            QVERIFY(resolved.startsWith(QDir(unit.path()).absolutePath() + QStringLiteral("/data/")));

        // Through the reader: the refused picture is left out with a warning, the others stay.
        unit.write({FixtureExercise{
            QStringLiteral("E"),
            2,
            {DotlineFixture::picture(QStringLiteral("bonne.png"), QStringLiteral("ok"), DotlineFixture::houseDots()),
             DotlineFixture::picture(path, QStringLiteral("autre"), DotlineFixture::houseDots())}}});
        // Starts after the direct call above, so a refusal found in it comes from readPictures.
        LogCapture log(OmbrixLoggingV1::LevelWarn);
        QSettings conf(unit.confPath(), QSettings::IniFormat);
        const auto pictures = DotlineUnit::readPictures(conf, unit.path());
        QCOMPARE(log.contains(QStringLiteral("Image refusee")), !accepted);
        QCOMPARE(pictures.value(0).size(), accepted ? 2 : 1);
        QCOMPARE(pictures.value(0).first().path, QStringLiteral("bonne.png"));
    }

    void drawOrder_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("size");
        QTest::newRow("5 of 5") << 5 << 5 << 5;
        QTest::newRow("2 of 7") << 7 << 2 << 2;
        // Asking for more than there is gives an empty list, not a shorter one.
        QTest::newRow("5 of 3") << 3 << 5 << 0;
        QTest::newRow("0 of 4") << 4 << 0 << 0;
    }
    void drawOrder()
    {
        QFETCH(int, total);
        QFETCH(int, n);
        QFETCH(int, size);
        // The draw is expected to vary, so it is repeated to make a duplicate or an out-of-range
        // value more likely to show.
        for (int round = 0; round < 20; ++round) {
            const QList<int> order = DotlineUnit::drawOrder(total, n);
            QCOMPARE(order.size(), size);
            // A set drops duplicates, so having as many members as the list proves that all drawn
            // values differ.
            QSet<int> seen;
            for (int v : order) {
                QVERIFY(v >= 0 && v < total);
                seen.insert(v);
            }
            QCOMPARE(seen.size(), size);
        }
    }
};

// Unlike the APPLESS variant, this creates an application object before the slots run.
QTEST_MAIN(TestDotlineUnit)
#include "tst_dotlineunit.moc"
