// Start-up bench, run by hand from a Release build:
//   bench_startup [ROUNDS=9]
// Anchor: bench_bare_window, a separate bare Qt Widgets program (Qt Widgets alone) that shows
// one QLabel, run as Qt starts it (with the X GL integration) and again without it
// (QT_XCB_GL_INTEGRATION=none). Beside it, the program on the road main() takes
// (grovaneRun: application object, command line, splash with its identity buttons and its
// 4 s loading time, main window), the user choosing "Anonyme" as soon as the buttons are
// painted. Rounds are interleaved (each round runs every one once, in a turning order), so
// that the load of the shared machine falls on all alike.
//
// By default everything runs on a private Xvfb (1280x800x24) started here. A platform set
// by the caller (QT_QPA_PLATFORM=offscreen ...) is used instead, and said so.
//
// Each child starts with no proxy discovery, every service at 127.0.0.1 and a private home.
// Prints, for each figure, the median and the spread (lowest - highest) over the rounds: time
// from process start to the first painted window (the label, the splash), to the painted home
// page, the peak resident memory once that page is up, and the ratios to the anchor of the
// same round.
#include "../benchenv.h"

#include "grovanemainwindow.h"
#include "grovanestartup.h"
#include "ombrixsplashscreenv1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStateMachine>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// The splash's loading time in main(): the buttons come at its end, by design (a coarse
// timer: up to 5 % early or late).
const double kLoadingMs = 4000;

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// Runs `then` at the watched widget's first paint for which `ready` holds.
class FirstPaint : public QObject
{
public:
    FirstPaint(std::function<bool()> ready, std::function<void()> then)
        : m_ready(std::move(ready)),
          m_then(std::move(then))
    {
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_done && event->type() == QEvent::Paint && m_ready()) {
            m_done = true;
            m_then();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool()> m_ready;
    std::function<void()> m_then;
    bool m_done = false;
};

// The child: the program as main() runs it, watched. Says "painted" at the splash's first
// paint, "window <ms>" with the main window's construction time, "buttons" when its identity
// buttons are painted (then clicks "Anonyme", as a pupil would), "home" at the painted home
// page, then "peak" and "libraries".
int program(int argc, char **argv)
{
    bool buttons = false;
    OmbrixSplashScreenV1 *splash = nullptr;
    FirstPaint splashPainted([] { return true; }, [] { say("painted"); });
    FirstPaint buttonsPainted([&buttons] { return buttons; },
                              [&splash] {
                                  say("buttons");
                                  QTimer::singleShot(0, splash, [splash] {
                                      if (auto *b = splash->findChild<QAbstractButton *>(
                                              QStringLiteral("btnAnonymous")))
                                          b->click();
                                  });
                              });
    GrovaneMainWindow *window = nullptr;
    FirstPaint homePainted(
        [&window] {
            for (QAbstractState *s : window->obxGVMWSMstateMachine()->configuration()) {
                if (s->objectName() == QLatin1String("homeState"))
                    return window->isVisible();
            }
            return false;
        },
        [] {
            say("home");
            QTimer::singleShot(200, [] {
                std::printf("peak %ld\nlibraries %d\n", benchPeakKiB(), benchLibraryCount());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        });
    QElapsedTimer building;
    GrovaneStartupWatch watch;
    watch.loadingStarted = [&building] { building.start(); };
    watch.splashMade = [&](OmbrixSplashScreenV1 *made) {
        splash = made;
        splash->installEventFilter(&splashPainted);
        splash->installEventFilter(&buttonsPainted);
        QObject::connect(splash, &OmbrixSplashScreenV1::signalObxSplashScreenLaunched, [&buttons] { buttons = true; });
    };
    watch.windowMade = [&](GrovaneMainWindow *made) {
        window = made;
        std::printf("window %.1f\n", building.nsecsElapsed() / 1e6);
        std::fflush(stdout);
        window->installEventFilter(&homePainted);
    };
    return grovaneRun(argc, argv, watch);
}

struct Run
{
    double paintedMs = -1;
    double buttonsMs = -1;
    double windowMs = -1;
    double homeMs = -1;
    long peakKiB = -1;
    int libraries = -1;
};

Run runChild(const QString &program, const QProcessEnvironment &environment)
{
    Run run;
    QProcess child;
    child.setProcessEnvironment(environment);
    // The program's own log lines would bury the figures.
    child.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    child.start(program, QStringList());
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
            else if (line.startsWith("window "))
                run.windowMs = line.mid(7).toDouble();
            else if (line == "buttons" && run.buttonsMs < 0)
                run.buttonsMs = now;
            else if (line == "home" && run.homeMs < 0)
                run.homeMs = now;
            else if (line.startsWith("peak "))
                run.peakKiB = line.mid(5).toLong();
            else if (line.startsWith("libraries "))
                run.libraries = line.mid(10).toInt();
        }
    }
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished(5000);
    }
    if (run.libraries < 0)
        std::fprintf(stderr, "%s ended without its figures (exit code %d)\n", qPrintable(program), child.exitCode());
    return run;
}

// A private X server; its display name, or an empty one when it does not start.
QString startXvfb(QProcess *xvfb)
{
    xvfb->start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                         QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                                         QStringLiteral("tcp")});
    if (!xvfb->waitForStarted(10000))
        return QString();
    while (!xvfb->canReadLine()) {
        if (!xvfb->waitForReadyRead(10000))
            return QString();
    }
    const QByteArray number = xvfb->readLine().trimmed();
    return number.isEmpty() ? QString() : QStringLiteral(":") + QString::fromLatin1(number);
}

void line(const char *what, const BenchSeries &s, const char *unit)
{
    std::printf("  %-44s %8.1f %s  (%.1f - %.1f)\n", what, s.median(), unit, s.low(), s.high());
}

void ratioLine(const char *what, const BenchSeries &s)
{
    std::printf("  %-44s %6.2fx  (%.2f - %.2f)\n", what, s.median(), s.low(), s.high());
}

} // namespace

int main(int argc, char **argv)
{
    // The children inherit it.
    benchHermeticEnvironment();
    if (qEnvironmentVariableIsSet("BENCH_STARTUP_CHILD")) {
        qunsetenv("BENCH_STARTUP_CHILD");
        return program(argc, argv);
    }

    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    benchHermeticEnvironment(home.path());
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 9;

    QProcess xvfb;
    QString where;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const QString display = startXvfb(&xvfb);
        if (display.isEmpty()) {
            std::fprintf(stderr, "Xvfb does not start (package xvfb): stopping. A platform of your own "
                                 "(QT_QPA_PLATFORM=offscreen) runs without it.\n");
            return 2;
        }
        qputenv("DISPLAY", display.toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
        where = QStringLiteral("a private Xvfb %1 (1280x800x24, platform xcb)").arg(display);
    } else {
        where = QStringLiteral("the platform given, QT_QPA_PLATFORM=%1").arg(qEnvironmentVariable("QT_QPA_PLATFORM"));
    }
    // The caller's choice of GL integration is the program's too; the anchors set their own.
    const QByteArray givenGl = qgetenv("QT_XCB_GL_INTEGRATION");

    QProcessEnvironment withGl = QProcessEnvironment::systemEnvironment();
    withGl.remove(QStringLiteral("QT_XCB_GL_INTEGRATION"));
    QProcessEnvironment withoutGl = withGl;
    withoutGl.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    QProcessEnvironment programEnv = QProcessEnvironment::systemEnvironment();
    programEnv.insert(QStringLiteral("BENCH_STARTUP_CHILD"), QStringLiteral("1"));

    const QString bare = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_bare_window");
    const QString self = QCoreApplication::applicationFilePath();
    BenchSeries barePaint, bareMemory, plainPaint, plainMemory;
    BenchSeries programPaint, programWindow, programButtons, programHome, programWork, programClick, programMemory;
    int bareLibraries = -1, plainLibraries = -1, programLibraries = -1;
    auto runAnchor = [&bare](const QProcessEnvironment &environment, BenchSeries &paint, BenchSeries &memory,
                             int &libraries) {
        const Run b = runChild(bare, environment);
        paint.values << b.paintedMs;
        memory.values << b.peakKiB / 1024.0;
        libraries = b.libraries;
    };
    for (int i = 0; i < rounds; ++i) {
        for (int k = 0; k < 3; ++k) {
            switch ((i + k) % 3) {
            case 0:
                runAnchor(withGl, barePaint, bareMemory, bareLibraries);
                break;
            case 1:
                runAnchor(withoutGl, plainPaint, plainMemory, plainLibraries);
                break;
            default: {
                const Run p = runChild(self, programEnv);
                programPaint.values << p.paintedMs;
                programButtons.values << p.buttonsMs;
                programHome.values << p.homeMs;
                // The road's work without the wait the splash makes by design: up to the painted
                // splash, the main window's construction (made during the wait), and from the
                // choice to the painted home page.
                programWork.values << (p.homeMs > 0 && p.buttonsMs > 0 && p.windowMs >= 0
                                    ? p.paintedMs + p.windowMs + (p.homeMs - p.buttonsMs)
                                    : -1);
                programWindow.values << p.windowMs;
                programClick.values << (p.homeMs > 0 && p.buttonsMs > 0 ? p.homeMs - p.buttonsMs : -1);
                programMemory.values << p.peakKiB / 1024.0;
                programLibraries = p.libraries;
                break;
            }
            }
        }
    }
    if (xvfb.state() != QProcess::NotRunning) {
        xvfb.terminate();
        xvfb.waitForFinished(5000);
    }

    std::printf("start-up: %d interleaved rounds on %s; the machine is shared, so compare the ratios, each "
                "to the anchor of the same round\n",
                rounds, qPrintable(where));
    std::printf("anchor: bench_bare_window, a separate bare Qt Widgets program showing one QLabel, with the X GL "
                "integration (as Qt starts) and without it (QT_XCB_GL_INTEGRATION=none)\n");
    std::printf("program: the road of main() (splash with identity buttons, %.0f ms loading time, \"Anonyme\" "
                "chosen once painted), QT_XCB_GL_INTEGRATION %s\n",
                kLoadingMs, givenGl.isNull() ? "as main() sets it" : qPrintable(QStringLiteral("=") + givenGl));
    std::printf("libraries mapped: anchor %d, anchor without GL %d, program %d\n", bareLibraries, plainLibraries,
                programLibraries);
    std::printf("figures: median (lowest - highest)\n");
    line("anchor, first paint", barePaint, "ms");
    line("anchor without GL, first paint", plainPaint, "ms");
    line("program, first painted splash", programPaint, "ms");
    line("program, identity buttons painted", programButtons, "ms");
    line("program, home page painted", programHome, "ms");
    line("program, main window built (during the wait)", programWindow, "ms");
    line("program, choice to painted home page", programClick, "ms");
    line("program, home page without the splash's wait", programWork, "ms");
    line("anchor, peak memory", bareMemory, "MiB");
    line("anchor without GL, peak memory", plainMemory, "MiB");
    line("program, peak memory with the home page", programMemory, "MiB");
    std::printf("ratios to the anchor (targets: splash 1.3x, home page 2x, memory 1.5x):\n");
    ratioLine("first painted splash", benchRatios(programPaint, barePaint));
    ratioLine("home page without the splash's wait", benchRatios(programWork, barePaint));
    ratioLine("peak memory", benchRatios(programMemory, bareMemory));
    std::printf("ratios to the anchor without GL:\n");
    ratioLine("first painted splash", benchRatios(programPaint, plainPaint));
    ratioLine("home page without the splash's wait", benchRatios(programWork, plainPaint));
    ratioLine("peak memory", benchRatios(programMemory, plainMemory));
    return 0;
}
