// Publishing a large unit to the local stand-in: time and peak memory of the wizard's
// exchange (MD5, Base64, XML-RPC body, answer) against Python's xmlrpc.client sending the
// same call, run side by side. Prints figures, never fails.
//   bench_push [MEGABYTES=30] [ROUNDS=3]
#include "grovaneversion.h"
#include "pushtesthelpers.h"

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
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toLongLong();
    return 0;
}

// Sets the peak back to what is resident now.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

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

} // namespace

int main(int argc, char **argv)
{
    ombrixHermeticEnvironment();
    ombrixStandinReexec(argc, argv);
    OmbrixApplicationV1 app(argc, argv, QStringLiteral("grovane-dotline"), QStringLiteral(GROVANE_VERSION),
                            QStringLiteral("push.example"), QStringLiteral("PushBench"), QStringLiteral("2.0"));
    const int megabytes = argc > 1 ? atoi(argv[1]) : 30;
    const int rounds = argc > 2 ? atoi(argv[2]) : 3;
    signOn();
    QTemporaryDir dir;
    const QString package =
        makeUnit(dir, QStringLiteral("banc"), QStringLiteral("Banc d'essai"), qint64(megabytes) * 1024 * 1024)
            ->obxFileGetFileName();
    const qint64 size = QFileInfo(package).size();
    std::printf("unit of %.1f MB, %d rounds\n", size / 1e6, rounds);

    for (int round = 0; round < rounds; ++round) {
        QSharedPointer<OmbrixFileV1> unit(new OmbrixFileV1, [](OmbrixFileV1 *f) { f->deleteLater(); });
        unit->obxFileOpen(package);
        OmbrixMediathequePushV1 wizard(nullptr, QStringLiteral("mediatheque"));
        wizard.obxSetFile(unit);
        wizard.obxSetUpdateFileURI(QStringLiteral("http://bench/URI/1-banc")); // one call, as Python sends
        QSignalSpy uploaded(&wizard, &OmbrixMediathequePushV1::signalMediathequePushFileUploaded);
        QCoreApplication::processEvents();
        resetPeak();
        const qint64 base = statusKiB("VmRSS:");
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(wizard.obxForm()->btnOmbrixMediathequePushUpload, "click");
        uploaded.wait(300000);
        const qint64 ours = timer.elapsed();
        const qint64 oursPeak = statusKiB("VmHWM:") - base;

        QProcess python;
        python.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"), QString::fromLatin1(kPython), unit->obxFileGetFileName(),
                      OmbrixMediathequePushV1::obxUploadEndpoint(OmbrixMediathequePushV1::obxMediatheque),
                      qEnvironmentVariable("OMBRIX_STANDIN_USER"), qEnvironmentVariable("OMBRIX_STANDIN_PASSWORD")});
        python.waitForFinished(300000);
        const QList<QByteArray> figures = python.readAllStandardOutput().trimmed().split(' ');
        const qint64 theirs = figures.value(0).toLongLong();
        const qint64 theirsPeak = figures.value(1).toLongLong() - figures.value(2).toLongLong();
        std::printf("round %d: ours %lld ms, peak +%.1f MB (%.2fx the file); python %lld ms, peak +%.1f MB; "
                    "time ratio %.2f\n",
                    round + 1, ours, oursPeak / 1024.0, oursPeak * 1024.0 / size, theirs, theirsPeak / 1024.0,
                    theirs > 0 ? double(ours) / theirs : 0.0);
        std::fflush(stdout);
    }
    return 0;
}
