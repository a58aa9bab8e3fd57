/*
 * Checks a singleton logger from end to end: its level filter, the layout of a line, the order of
 * lines coming from several threads, and the writing out of lines on release. Before each test the
 * logger is dropped and rebuilt with one in-memory destination, so neither level nor lines leak
 * into the next test. Tests log through the macros or a Helper object, then read the result with
 * taken(), which flushes the logger before it looks.
 */
#include <QtTest>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>

#include "ombrixloggerv1.h"

using namespace OmbrixLoggingV1;

namespace {

// Keeps lines in memory for the tests. The mutex guards the list because write() may run on
// another thread than the test that reads it.
class MemoryDestination : public OmbrixLogDestinationV1
{
public:
    void write(const QString &message, OmbrixLogLevelV1) override
    {
        QMutexLocker lock(&mutex);
        lines << message;
    }
    bool isValid() override { return true; }
    QStringList taken()
    {
        // Flush before locking: write() takes the same non-recursive mutex, so flushing with it
        // held could deadlock.
        OmbrixLoggerV1::flush();
        QMutexLocker lock(&mutex);
        // Returns a copy and leaves the list filled, so a second call gives the earlier lines
        // again.
        return lines;
    }
    QMutex mutex;
    QStringList lines;
};

// Counts calls of counted(), to show whether the items of a log statement were evaluated. It is
// global, so a test has to reset it first.
int evaluations = 0;
QString counted()
{
    ++evaluations;
    return QStringLiteral("v");
}

} // namespace

class TestLogger : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Releasing first makes instance() build a new logger, which brings the level back to its
        // initial value.
        OmbrixLoggerV1::releaseInstance();
        memory = new MemoryDestination;
        OmbrixLoggerV1::instance().addDestination(DestinationPtrV1(memory));
    }
    void cleanupTestCase() { OmbrixLoggerV1::releaseInstance(); }

    void traceLineFormat()
    {
        OmbrixLoggerV1::instance().setCurrentLevel(LevelTrace);
        const QString value = QStringLiteral("bonjour");
        // The macro records the line it stands on, so the log statement must stay directly below
        // this one; even a comment between them breaks the test.
        const int line = __LINE__ + 1;
        OMBRIX_LOG_TRACE << "maFonction()" << value;
        const QStringList lines = memory->taken();
        QCOMPARE(lines.size(), 1);
        // QDebug style output: the QString is quoted, the char literal is not, and a space follows
        // the last item.
        const QString expectedTail =
            QStringLiteral(" %1 @ %2 maFonction() \"bonjour\" ").arg(QLatin1String(__FILE__)).arg(line);
        QVERIFY2(lines[0].endsWith(expectedTail), qPrintable(lines[0]));
        QVERIFY(lines[0].startsWith(QLatin1String("[T] ")));
        // The tag and its space take 4 characters, the stamp 23: 10 for the date, 1 for the T, 12
        // for the time with milliseconds.
        const QString stamp = lines[0].mid(4, 23);
        QVERIFY2(QDateTime::fromString(stamp, QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz")).isValid(), qPrintable(stamp));
        // The sizes add up only if nothing stands between the stamp and the tail.
        QCOMPARE(lines[0].size(), 4 + 23 + expectedTail.size());
    }

    void levelFilter_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("expectedLines");
        // Two statements are logged, one at trace and one at debug level, so the count is how many
        // of them pass the threshold.
        QTest::newRow("trace") << int(LevelTrace) << 2;
        QTest::newRow("debug") << int(LevelDebug) << 1;
        QTest::newRow("info") << int(LevelInfo) << 0;
        QTest::newRow("off") << int(LevelOff) << 0;
    }
    void levelFilter()
    {
        QFETCH(int, level);
        QFETCH(int, expectedLines);
        evaluations = 0;
        OmbrixLoggerV1::instance().setCurrentLevel(OmbrixLogLevelV1(level));
        OMBRIX_LOG_TRACE << counted();
        OMBRIX_LOG_DEBUG << counted();
        QCOMPARE(memory->taken().size(), expectedLines);
        // Items of a filtered statement are never evaluated.
        QCOMPARE(evaluations, expectedLines);
    }

    // The macro is one statement: an unbraced if/else around it keeps its meaning, and
    // this file is built with -Werror=dangling-else.
    void statementInUnbracedIfElse()
    {
        OmbrixLoggerV1::instance().setCurrentLevel(LevelDebug);
        for (const bool condition : {true, false}) {
            bool elseTaken = false;
            if (condition)
                OMBRIX_LOG_DEBUG << "then" << QStringList{"a", "b"};
            else
                elseTaken = true;
            // If the else were bound to an if inside the macro, elseTaken would stay false for a
            // false condition and this would fail.
            QCOMPARE(elseTaken, !condition);
            if (condition)
                OMBRIX_LOG_DEBUG << "alone";
        }
        const QStringList lines = memory->taken();
        // Both lines come from the pass with a true condition; the other pass logs nothing.
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].contains(QLatin1String("then (\"a\", \"b\")")), qPrintable(lines[0]));
        QVERIFY2(lines[1].contains(QLatin1String("alone")), qPrintable(lines[1]));
    }

    void initialLevelIsInfo() { QCOMPARE(OmbrixLoggerV1::instance().currentLevel(), LevelInfo); }

    void offHelperHasNoTag()
    {
        {
            // Using Helper directly bypasses the macro. The temporary ends with the statement, and
            // the line is expected to be complete by then.
            OmbrixLoggerV1::Helper(LevelOff).stream() << "x";
        }
        const QStringList lines = memory->taken();
        QCOMPARE(lines.size(), 1);
        // The tag of LevelOff is empty, so the line begins with the space that would follow a tag.
        QVERIFY(lines[0].startsWith(QLatin1Char(' ')));
        QVERIFY(lines[0].endsWith(QLatin1String(" x ")));
    }

    void percentInTextKept()
    {
        {
            // Place markers in the text would be replaced if the line were built by passing it
            // through further arg() calls.
            OmbrixLoggerV1::Helper(LevelWarn).stream() << "100% %1 %2";
        }
        const QStringList lines = memory->taken();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].endsWith(QLatin1String(" 100% %1 %2 ")), qPrintable(lines[0]));
    }

    void levelOfLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("ok");
        QTest::newRow("T") << "[T] 2014" << int(LevelTrace) << true;
        QTest::newRow("D") << "[D] x" << int(LevelDebug) << true;
        QTest::newRow("I") << "[I] x" << int(LevelInfo) << true;
        QTest::newRow("W") << "[W] x" << int(LevelWarn) << true;
        QTest::newRow("E") << "[E] x" << int(LevelError) << true;
        QTest::newRow("F") << "[F] x" << int(LevelFatal) << true;
        QTest::newRow("lower case") << "[w] x" << int(LevelOff) << false;
        QTest::newRow("no tag") << "bonjour" << int(LevelOff) << false;
        QTest::newRow("empty") << "" << int(LevelOff) << false;
    }
    void levelOfLine()
    {
        QFETCH(QString, line);
        QFETCH(int, level);
        QFETCH(bool, ok);
        // Starts with the opposite of the expected value, so a function that never sets the flag
        // fails.
        bool gotOk = !ok;
        QCOMPARE(int(OmbrixLoggerV1::levelOfLine(line, &gotOk)), level);
        QCOMPARE(gotOk, ok);
        QCOMPARE(int(OmbrixLoggerV1::levelOfLine(line, nullptr)), level);
    }

    void levelToText()
    {
        // Indexed by the numeric level, with LevelOff last at 6. A new level needs its tag here at
        // the same position.
        const char *tags[] = {"[T]", "[D]", "[I]", "[W]", "[E]", "[F]", ""};
        for (int i = 0; i <= int(LevelOff); ++i)
            QCOMPARE(QByteArray(LevelToText(OmbrixLogLevelV1(i))), QByteArray(tags[i]));
    }

    // Lines of one thread keep their order even when several threads log at once.
    void perThreadOrder()
    {
        OmbrixLoggerV1::instance().setCurrentLevel(LevelTrace);
        const int threads = 4, perThread = 300;
        QList<QThread *> workers;
        for (int t = 0; t < threads; ++t) {
            workers << QThread::create([t, perThread] {
                for (int i = 0; i < perThread; ++i)
                    OMBRIX_LOG_DEBUG << "thread" << t << "n" << i;
            });
        }
        for (QThread *w : workers)
            w->start();
        for (QThread *w : workers) {
            QVERIFY(w->wait(60000));
            delete w;
        }
        const QStringList lines = memory->taken();
        QCOMPARE(lines.size(), threads * perThread);
        // next[t] is the number expected from thread t. Threads may interleave freely, but each
        // one has to count 0, 1, 2 and so on without gaps.
        QVector<int> next(threads, 0);
        QRegularExpression re(QStringLiteral("thread (\\d+) n (\\d+) $"));
        for (const QString &l : lines) {
            const QRegularExpressionMatch m = re.match(l);
            QVERIFY2(m.hasMatch(), qPrintable(l));
            const int t = m.captured(1).toInt();
            QCOMPARE(m.captured(2).toInt(), next[t]);
            ++next[t];
        }
    }

    void releaseWritesEverythingToFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("app.log"));
        OmbrixLoggerV1::instance().setCurrentLevel(LevelTrace);
        // The limit of 4194304 bytes is far above what 2000 short lines need, so no rotation moves
        // lines out of app.log.
        OmbrixLoggerV1::instance().addDestination(createFileDestination(path, SizeRotation, 4194304, 5));
        for (int i = 0; i < 2000; ++i)
            OMBRIX_LOG_TRACE << "ligne" << i << QStringLiteral("été");
        // No flush() before this: the release itself has to get the lines into the file.
        OmbrixLoggerV1::releaseInstance();
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2000);
        QVERIFY2(lines.last().contains(QStringLiteral("ligne 1999 \"été\"")), qPrintable(lines.last()));

        // A new logger starts afresh.
        QCOMPARE(OmbrixLoggerV1::instance().currentLevel(), LevelInfo);
        // The new logger was given no destination, so the next line must not reach the old file,
        // whose count stays at 2000.
        OmbrixLoggerV1::instance().setCurrentLevel(LevelTrace);
        OMBRIX_LOG_TRACE << "after";
        OmbrixLoggerV1::flush();
        QVERIFY(f.seek(0));
        QCOMPARE(QString::fromUtf8(f.readAll()).count(QLatin1Char('\n')), 2000);
        // The destination was handed to the logger released above, so the pointer is not kept.
        memory = nullptr;
    }

private:
    // Handed to the logger in init() and never deleted here.
    MemoryDestination *memory = nullptr;
};

QTEST_GUILESS_MAIN(TestLogger)
#include "tst_ombrixloggerv1.moc"
