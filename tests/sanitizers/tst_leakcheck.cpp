#include <QtTest>
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QThread>

#include <cstdio>
#include <cstring>

// What the tests' environment promises: LeakSanitizer runs at every exit. Both children run
// with this test's own sanitizer options (ctest gives every test the same ones).

namespace {

void *volatile g_dropped = nullptr;

int leakingChild()
{
    // The only pointer to the block is overwritten: a plain leak.
    g_dropped = new QByteArray(4096, 'x');
    g_dropped = nullptr;
    std::puts("LEFT");
    std::fflush(stdout);
    return 0;
}

int cleanChild(int argc, char **argv)
{
    // Threads and a loaded image plugin, as in every widget test: nothing of ours is left.
    QGuiApplication app(argc, argv);
    QThread worker;
    worker.start();
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer jpeg;
    jpeg.open(QIODevice::WriteOnly);
    if (!picture.save(&jpeg, "JPEG"))
        return 3;
    QImageReader reader(&jpeg);
    jpeg.close();
    jpeg.open(QIODevice::ReadOnly);
    if (reader.read().isNull())
        return 4;
    worker.quit();
    worker.wait();
    std::puts("CLEAN");
    return 0;
}

} // namespace

class TestLeakCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
#ifndef __SANITIZE_ADDRESS__
        QSKIP("built without the sanitizers");
#endif
        if (!qEnvironmentVariable("ASAN_OPTIONS").contains(QLatin1String("detect_leaks=1")))
            QFAIL("the tests run without the leak check");
    }

    void runs_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("leaks");
        QTest::newRow("a block dropped") << "--leaking-child" << true;
        QTest::newRow("threads and plugins, nothing left") << "--clean-child" << false;
    }
    void runs()
    {
        QFETCH(QString, mode);
        QFETCH(bool, leaks);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {mode});
        QVERIFY(child.waitForFinished(60000));
        const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(child.readAllStandardError());
        // The child got to its end: what follows is the exit's check.
        QVERIFY2(out.contains(leaks ? "LEFT" : "CLEAN"), qPrintable(out + err));
        if (leaks) {
            QVERIFY(child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0);
            QVERIFY2(err.contains("detected memory leaks"), qPrintable(err));
            QVERIFY2(err.contains("leakingChild"), qPrintable(err));
        } else {
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(err));
            QVERIFY2(!err.contains("LeakSanitizer"), qPrintable(err));
        }
    }
};

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--leaking-child") == 0)
        return leakingChild();
    if (argc == 2 && std::strcmp(argv[1], "--clean-child") == 0)
        return cleanChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestLeakCheck test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_leakcheck.moc"
