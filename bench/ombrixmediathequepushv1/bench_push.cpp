// Publishing a large unit to the local stand-in: time and peak memory of the wizard's
// exchange (MD5, Base64, XML-RPC body, answer) against the anchor, Debian's Python
// (/usr/bin/python3, whatever the PATH holds) sending the same call with xmlrpc.client.
// Rounds are interleaved (ours and Python's in turn, the order turning each round); prints
// each round, then the median and the spread (lowest - highest). Never fails. Without a
// display it runs on the offscreen platform and says so.
//   bench_push [MEGABYTES=30] [ROUNDS=5]
#include "grovaneversion.h"
#include "pushtesthelpers.h"
#include "../benchenv.h"

#include <ombrixmediathequepushv1.h>
#include <ombrixmediathequepushv1ui.h>
#include <standin.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>

#include <cstdio>

namespace {

// A size field of /proc/self/status, in KiB ("VmHWM:" the peak, "VmRSS:" now).
qint64 statusKiB(const QByteArray &field)
{
    // The field is passed with its colon, so that what follows is the number: "VmRSS:   123456 kB"
    // gives 123456. A field that is not found gives 0, as does a file that cannot be read.
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    // Files under /proc report a size of 0, which makes atEnd() useless as a stop; the content is
    // read in one go instead.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toLongLong();
    return 0;
}

// Sets the peak back to what is resident now.
void resetPeak()
{
    // VmHWM only rises by itself, so without this a round would show the highest mark of an
    // earlier one.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The clock covers reading the file, Base64, MD5 and the call. "before" is taken after the
// imports, so that the interpreter's own memory can be subtracted. The output is one line:
// milliseconds, peak and starting peak, the last two in KiB on Linux.
const char *kPython = R"(
import base64, hashlib, resource, sys, time, xmlrpc.client
from urllib.parse import urlsplit
path, url, user, password = sys.argv[1:5]
parts = urlsplit(url)
proxy = xmlrpc.client.ServerProxy(f"{parts.scheme}://{user}:{password}@{parts.netloc}{parts.path}")
before = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
start = time.monotonic()
data = open(path, "rb").read()
member = {"DOCUMENT_FICHIER_CONTENT": base64.b64encode(data).decode("ascii"),
          "DOCUMENT_MD5": hashlib.md5(data).hexdigest(), "DOCUMENT_FICHIER_NOM": "bench.obx",
          "DOCUMENT_TITRE": "bench", "DOCUMENT_MIME": "application/ombrix"}
proxy.__getattr__("obx.setFile")(member)
elapsed = time.monotonic() - start
peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
print(f"{elapsed * 1000:.0f} {peak} {before}")
)";

// Both figures stay 0 when the run fails; main() tests ms before dividing by it.
struct Python
{
    double ms = 0;
    double peakKiB = 0;
};

Python runPython(const QString &file)
{
    QProcess python;
    // With -c, sys.argv[0] is "-c" itself, so the four arguments after the script must stay in the
    // order it unpacks them: path, url, user, password.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(kPython), file,
                  OmbrixMediathequePushV1::obxUploadEndpoint(OmbrixMediathequePushV1::obxMediatheque),
                  qEnvironmentVariable("OMBRIX_STANDIN_USER"), qEnvironmentVariable("OMBRIX_STANDIN_PASSWORD")});
    // Waits up to five minutes; a timeout or a non-zero exit code prints Python's error output and
    // gives the zero result.
    if (!python.waitForFinished(300000) || python.exitCode() != 0) {
        std::fprintf(stderr, "/usr/bin/python3 failed: %s\n", python.readAllStandardError().constData());
        return {};
    }
    // value() gives an empty array for a missing figure, which converts to 0, where at() would
    // assert. "812 95000 15000" becomes 812 ms and 80000 KiB.
    const QList<QByteArray> figures = python.readAllStandardOutput().trimmed().split(' ');
    return {figures.value(0).toDouble(), figures.value(1).toDouble() - figures.value(2).toDouble()};
}

void line(const char *what, const BenchSeries &f, const char *unit)
{
    std::printf("  %-30s %9.2f %s  (%.2f - %.2f)\n", what, f.median(), unit, f.low(), f.high());
}

} // namespace

int main(int argc, char **argv)
{
    // The wizard is a window: without a display it is made off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        // Has to be set before the application object is built, as Qt picks its platform plugin
        // then.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        std::printf("no display: on the offscreen platform\n");
        std::fflush(stdout);
    }
    ombrixHermeticEnvironment();
    ombrixStandinReexec(argc, argv);
    OmbrixApplicationV1 app(argc, argv, QStringLiteral("grovane-dotline"), QStringLiteral(GROVANE_VERSION),
                            QStringLiteral("push.example"), QStringLiteral("PushBench"), QStringLiteral("2.0"));
    const int megabytes = argc > 1 ? atoi(argv[1]) : 30;
    const int rounds = qMax(1, argc > 2 ? atoi(argv[2]) : 5);
    signOn();
    QTemporaryDir dir;
    // The cast comes before the product: from 2048 megabytes on, the byte count no longer fits a
    // 32-bit int.
    const QString package =
        makeUnit(dir, QStringLiteral("banc"), QStringLiteral("Banc d'essai"), qint64(megabytes) * 1024 * 1024)
            ->obxFileGetFileName();
    // Measured on the package itself, not taken from the argument, because the memory ratios below
    // divide by it.
    const qint64 size = QFileInfo(package).size();
    std::printf("unit of %.1f MB, %d interleaved rounds; anchor: /usr/bin/python3 xmlrpc.client sending the same "
                "call; the machine is shared, so compare the ratios of each round\n",
                size / 1e6, rounds);

    BenchSeries ourMs, theirMs, timeRatio, ourPeak, theirPeak;
    for (int round = 0; round < rounds; ++round) {
        Python theirs;
        // Rounds 0, 2 and 4 of a default run begin with ours, rounds 1 and 3 with Python's.
        const bool pythonFirst = round % 2 == 1;
        if (pythonFirst)
            theirs = runPython(package);

        // A new unit and a new wizard serve each round. The deleter leaves the destruction to the
        // event loop, so it does not happen inside the call that drops the last reference.
        QSharedPointer<OmbrixFileV1> unit(new OmbrixFileV1, [](OmbrixFileV1 *f) { f->deleteLater(); });
        unit->obxFileOpen(package);
        OmbrixMediathequePushV1 wizard(nullptr, QStringLiteral("mediatheque"));
        wizard.obxSetFile(unit);
        wizard.obxSetUpdateFileURI(QStringLiteral("http://bench/URI/1-banc")); // one call, as Python sends
        QSignalSpy uploaded(&wizard, &OmbrixMediathequePushV1::signalMediathequePushFileUploaded);
        // Delivers the events left by the set-up now, so that their work falls outside the time
        // and memory measured below.
        QCoreApplication::processEvents();
        resetPeak();
        // Read right after the reset, when peak and resident memory are about equal, so the later
        // difference is the growth during the upload.
        const qint64 base = statusKiB("VmRSS:");
        QElapsedTimer timer;
        timer.start();
        // The button lives in this thread, so the click runs directly, and whatever its handler
        // does before returning is timed as well.
        QMetaObject::invokeMethod(wizard.obxForm()->btnOmbrixMediathequePushUpload, "click");
        // wait() runs an event loop, which the exchange needs to advance, until the signal comes
        // or five minutes pass.
        uploaded.wait(300000);
        const double ours = timer.elapsed();
        // Read after the timer, so that parsing /proc is not counted in the time, and before
        // Python's turn when ours goes first.
        const qint64 oursPeak = statusKiB("VmHWM:") - base;

        if (!pythonFirst)
            theirs = runPython(unit->obxFileGetFileName());
        std::printf("round %d: ours %.0f ms, peak +%.1f MB (%.2fx the file); python %.0f ms, peak +%.1f MB; "
                    "time ratio %.2f\n",
                    round + 1, ours, oursPeak / 1024.0, oursPeak * 1024.0 / size, theirs.ms, theirs.peakKiB / 1024.0,
                    theirs.ms > 0 ? ours / theirs.ms : 0.0);
        std::fflush(stdout);
        ourMs.values << ours;
        theirMs.values << theirs.ms;
        // A failed Python run has no time to divide by, so its round adds no ratio.
        if (theirs.ms > 0)
            timeRatio.values << ours / theirs.ms;
        // KiB are turned into bytes before dividing by the file size: a growth of 80000 KiB for a
        // file of 31457280 bytes gives 2.60.
        ourPeak.values << oursPeak * 1024.0 / size;
        theirPeak.values << theirs.peakKiB * 1024.0 / size;
    }
    std::printf("median (lowest - highest):\n");
    line("ours", ourMs, "ms");
    line("python", theirMs, "ms");
    line("time, ours / python", timeRatio, "x");
    line("our peak over the file", ourPeak, "x");
    line("python's peak over the file", theirPeak, "x");
    return 0;
}
