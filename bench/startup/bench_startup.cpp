// Start-up bench, run by hand from a Release build:
//   QT_QPA_PLATFORM=offscreen ./bench_startup [runs]
// Starts itself again as a child, alternately as a bare Qt Widgets window with one
// label and as the program (application object, splash, main window, home page),
// and prints the median time from process start to the first painted window and the
// median peak resident memory once the label, or the home page, is on screen.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStateMachine>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "grovanemainwindow.h"
#include "standin.h"
#include "ombrixapplicationv1.h"
#include "ombrixsplashscreenv1.h"

namespace {

// Peak resident set of this process, in KiB.
long peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Writes "painted" on standard output at the watched widget's first paint.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_done && event->type() == QEvent::Paint) {
            m_done = true;
            std::printf("painted\n");
            std::fflush(stdout);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};

int bare(int argc, char **argv)
{
    QApplication app(argc, argv);
    FirstPaint paint;
    QLabel label(QStringLiteral("Grovane Dotline"));
    label.installEventFilter(&paint);
    label.show();
    QTimer::singleShot(200, [] {
        std::printf("peak %ld\n", peakKiB());
        QCoreApplication::quit();
    });
    return app.exec();
}

int program(int argc, char **argv)
{
    QElapsedTimer phase;
    phase.start();
    OmbrixApplicationV1 app(argc, argv, QStringLiteral("grovane-dotline"), QStringLiteral("1.1.4"),
                            QStringLiteral("nubrant.example"), QStringLiteral("Nubrant"), QStringLiteral("2.0"));
    app.setLongName(QStringLiteral("Ombrix Grovane -- Dotline"));
    if (qEnvironmentVariableIsSet("BENCH_PHASES"))
        std::fprintf(stderr, "application object %.1f ms\n", phase.nsecsElapsed() / 1e6);
    FirstPaint paint;
    OmbrixSplashScreenV1 *splash = new OmbrixSplashScreenV1(nullptr, false, Qt::WindowMaximized);
    if (qEnvironmentVariableIsSet("BENCH_PHASES"))
        std::fprintf(stderr, "splash built %.1f ms\n", phase.nsecsElapsed() / 1e6);
    splash->installEventFilter(&paint);
    splash->show();
    QCoreApplication::processEvents();
    // Without identity buttons the end of loading shows the main window at once.
    splash->startLoading(0);
    GrovaneMainWindow *window = new GrovaneMainWindow(nullptr);
    splash->setMainWindow(window);
    QTimer *poll = new QTimer(&app);
    QObject::connect(poll, &QTimer::timeout, [window] {
        for (QAbstractState *s : window->obxGVMWSMstateMachine()->configuration()) {
            if (s->objectName() == QLatin1String("homeState") && window->isVisible()) {
                QTimer::singleShot(200, [] {
                    std::printf("peak %ld\n", peakKiB());
                    QCoreApplication::quit();
                });
                return;
            }
        }
    });
    poll->setSingleShot(false);
    poll->start(10);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, poll, &QTimer::stop);
    return app.exec();
}

struct Run
{
    double paintedMs = -1;
    long peakKiB = -1;
};

Run runChild(const QString &self, const QString &mode)
{
    Run run;
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    child.start(self, {QStringLiteral("--child"), mode});
    if (!child.waitForStarted(10000))
        return run;
    QByteArray pending;
    while (child.state() != QProcess::NotRunning || child.bytesAvailable()) {
        if (!child.waitForReadyRead(30000) && child.state() == QProcess::NotRunning && !child.bytesAvailable())
            break;
        pending += child.readAllStandardOutput();
        int nl;
        while ((nl = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(nl);
            pending.remove(0, nl + 1);
            if (line == "painted" && run.paintedMs < 0)
                run.paintedMs = clock.nsecsElapsed() / 1e6;
            else if (line.startsWith("peak "))
                run.peakKiB = line.mid(5).toLong();
        }
        if (run.peakKiB >= 0)
            break;
    }
    child.waitForFinished(30000);
    return run;
}

template <typename T>
T median(QList<T> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? T() : v.at(v.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    // The children inherit it.
    ombrixHermeticEnvironment();
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0)
        return qstrcmp(argv[2], "bare") == 0 ? bare(argc, argv) : program(argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 7;
    QList<double> barePaint, programPaint;
    QList<long> bareMemory, programMemory;
    for (int i = 0; i < runs; ++i) {
        const Run b = runChild(QCoreApplication::applicationFilePath(), QStringLiteral("bare"));
        const Run p = runChild(QCoreApplication::applicationFilePath(), QStringLiteral("program"));
        barePaint << b.paintedMs;
        bareMemory << b.peakKiB;
        programPaint << p.paintedMs;
        programMemory << p.peakKiB;
    }
    const double bp = median(barePaint), pp = median(programPaint);
    const long bm = median(bareMemory), pm = median(programMemory);
    std::printf("runs: %d (medians)\n", runs);
    std::printf("first painted window: bare label %.1f ms, splash %.1f ms (%.2fx)\n", bp, pp, bp > 0 ? pp / bp : 0.0);
    std::printf("peak memory: bare label %.1f MiB, home page %.1f MiB (%.2fx)\n", bm / 1024.0, pm / 1024.0,
                bm > 0 ? double(pm) / bm : 0.0);
    return 0;
}
