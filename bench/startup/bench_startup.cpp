// Start-up bench, run by hand from a Release build:
//   QT_QPA_PLATFORM=offscreen ./bench_startup [runs]
// Starts, in turn, the bare Qt Widgets program beside it (bench_bare_window: one label,
// Qt Widgets alone) and itself again as the program (application object, splash, main
// window, home page, as main() builds them), each with no proxy discovery, every service
// at 127.0.0.1 and a private home. Prints the medians of the time from process start to
// the first painted window (the label, the splash), to the painted home page, and of the
// peak resident memory once that page is up, with the libraries each one maps.
#include "grovaneversion.h"
#include "../benchenv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStateMachine>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

#include "grovanemainwindow.h"
#include "standin.h"
#include "ombrixapplicationv1.h"
#include "ombrixsplashscreenv1.h"

namespace {

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// Says `line` at the watched widget's first paint for which `ready` holds.
class FirstPaint : public QObject
{
public:
    FirstPaint(const char *line, std::function<bool()> ready = [] { return true; })
        : m_line(line),
          m_ready(std::move(ready))
    {
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_done && event->type() == QEvent::Paint && m_ready()) {
            m_done = true;
            say(m_line);
            if (m_then)
                m_then();
        }
        return QObject::eventFilter(watched, event);
    }
    std::function<void()> m_then;

private:
    const char *m_line;
    std::function<bool()> m_ready;
    bool m_done = false;
};

int program(int argc, char **argv)
{
    QElapsedTimer phase;
    phase.start();
    OmbrixApplicationV1 app(argc, argv, QStringLiteral("grovane-dotline"), QStringLiteral(GROVANE_VERSION),
                            QStringLiteral("nubrant.example"), QStringLiteral("Nubrant"), QStringLiteral("2.0"));
    app.setLongName(QStringLiteral("Ombrix Grovane -- Dotline"));
    if (qEnvironmentVariableIsSet("BENCH_PHASES"))
        std::fprintf(stderr, "application object %.1f ms\n", phase.nsecsElapsed() / 1e6);
    FirstPaint splashPainted("painted");
    OmbrixSplashScreenV1 *splash = new OmbrixSplashScreenV1(nullptr, false, Qt::WindowMaximized);
    if (qEnvironmentVariableIsSet("BENCH_PHASES"))
        std::fprintf(stderr, "splash built %.1f ms\n", phase.nsecsElapsed() / 1e6);
    splash->installEventFilter(&splashPainted);
    splash->show();
    QCoreApplication::processEvents();
    // Without identity buttons the end of loading shows the main window at once.
    splash->startLoading(0);
    GrovaneMainWindow *window = new GrovaneMainWindow(nullptr);
    if (qEnvironmentVariableIsSet("BENCH_PHASES"))
        std::fprintf(stderr, "main window built %.1f ms\n", phase.nsecsElapsed() / 1e6);
    splash->setMainWindow(window);
    FirstPaint homePainted("home", [window] {
        for (QAbstractState *s : window->obxGVMWSMstateMachine()->configuration()) {
            if (s->objectName() == QLatin1String("homeState"))
                return window->isVisible();
        }
        return false;
    });
    homePainted.m_then = [] {
        QTimer::singleShot(200, [] {
            std::printf("peak %ld\nlibraries %d\n", benchPeakKiB(), benchLibraryCount());
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    };
    window->installEventFilter(&homePainted);
    return app.exec();
}

struct Run
{
    double paintedMs = -1;
    double homeMs = -1;
    long peakKiB = -1;
    int libraries = -1;
};

Run runChild(const QString &program, const QStringList &args)
{
    Run run;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(program, args);
    if (!child.waitForStarted(10000))
        return run;
    QByteArray pending;
    while (run.libraries < 0) {
        if (!child.waitForReadyRead(30000) && !child.bytesAvailable())
            break;
        const double now = clock.nsecsElapsed() / 1e6;
        pending += child.readAllStandardOutput();
        int nl;
        while ((nl = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(nl);
            pending.remove(0, nl + 1);
            if (line == "painted" && run.paintedMs < 0)
                run.paintedMs = now;
            else if (line == "home" && run.homeMs < 0)
                run.homeMs = now;
            else if (line.startsWith("peak "))
                run.peakKiB = line.mid(5).toLong();
            else if (line.startsWith("libraries "))
                run.libraries = line.mid(10).toInt();
        }
    }
    child.waitForFinished(30000);
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    // The children inherit it.
    benchHermeticEnvironment();
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0)
        return program(argc, argv);

    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    benchHermeticEnvironment(home.path());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 7;
    const QString bare = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_bare_window");
    QVector<double> barePaint, programPaint, programHome;
    QVector<long> bareMemory, programMemory;
    int bareLibraries = -1, programLibraries = -1;
    for (int i = 0; i < runs; ++i) {
        const Run b = runChild(bare, {});
        const Run p = runChild(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"),
                                                                         QStringLiteral("program")});
        barePaint << b.paintedMs;
        bareMemory << b.peakKiB;
        programPaint << p.paintedMs;
        programHome << p.homeMs;
        programMemory << p.peakKiB;
        bareLibraries = b.libraries;
        programLibraries = p.libraries;
    }
    const double bp = benchMedian(barePaint), pp = benchMedian(programPaint), ph = benchMedian(programHome);
    const long bm = benchMedian(bareMemory), pm = benchMedian(programMemory);
    std::printf("runs: %d, interleaved (medians); libraries mapped: bare %d, program %d\n", runs, bareLibraries,
                programLibraries);
    std::printf("first painted window: bare label %.1f ms, splash %.1f ms (%.2fx)\n", bp, pp, bp > 0 ? pp / bp : 0.0);
    std::printf("painted home page: %.1f ms (%.2fx the bare label)\n", ph, bp > 0 ? ph / bp : 0.0);
    std::printf("peak memory: bare label %.1f MiB, home page %.1f MiB (%.2fx)\n", bm / 1024.0, pm / 1024.0,
                bm > 0 ? double(pm) / bm : 0.0);
    return 0;
}
