// Times packing and opening a unit of about 29 MB of photos and sounds against Info-ZIP's
// "zip -q -r", "zip -n" (the same entries stored), "unzip -q" and the floor of copying the
// same files ("cp -r"), then units of 100, 1,000 and 10,000 small files against zip and
// unzip; ours both in process and as a process of its own (this program started again
// with --pack or --open).
//   bench_unitfile [runs]
#include "../benchenv.h"

#include <ombrixfilev1.h>
#include <ombrixscolomfrv1.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <cstdio>

namespace {

// Waits without a time limit and gives true only for a normal exit with code 0. A program that
// cannot be started also gives false, because waitForFinished() then fails.
bool run(const QString &program, const QStringList &args, const QString &folder)
{
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(program, args);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Adds up the file sizes at all depths. The filter has no QDir::Hidden, so hidden files are left
// out, and folders themselves add nothing.
qint64 folderSize(const QString &folder)
{
    qint64 total = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

// A unit of 10,000 files is 10,009 entries with the reserved ones and the thumbnail.
void raiseEntryCap()
{
    OmbrixFileV1::UnpackLimits limits;
    limits.maxEntries = 20000;
    // Set on the class rather than on an instance, and for this process alone: a child started
    // with --pack or --open has to call this for itself.
    OmbrixFileV1::obxFileSetUnpackLimits(limits);
}

// Wall-clock milliseconds of `work`, with the fraction kept (1,500,000 ns gives 1.5), or -1 when
// it reports failure. Callers look for -1 before taking medians, since it would otherwise sort as
// the fastest run.
double timed(const std::function<bool()> &work)
{
    QElapsedTimer timer;
    timer.start();
    if (!work())
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

// This program as a process of its own: --pack DEST BASE LIST, --open FILE.
int child(int argc, char **argv)
{
    raiseEntryCap();
    const QString mode = QString::fromLocal8Bit(argv[1]);
    // Five arguments: the program, the mode, DEST, BASE and LIST. A wrong number of them falls
    // through to the final return of 2.
    if (mode == QLatin1String("--pack") && argc == 5) {
        QFile list(QString::fromLocal8Bit(argv[4]));
        if (!list.open(QIODevice::ReadOnly))
            return 2;
        // One path per line, with empty lines dropped. Reading the list from a file keeps up to
        // 10,000 paths off the command line.
        const QStringList files = QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        OmbrixFileV1 unit;
        QElapsedTimer timer;
        // Started once the list is read and the unit built, so the figure printed below covers the
        // export alone, while the parent's own timing also includes starting the process and
        // reading the list.
        timer.start();
        if (unit.obxFileExport(QString::fromLocal8Bit(argv[2]), files, QString::fromLocal8Bit(argv[3]),
                               QStringLiteral("obx"), true)) {
            // Useful when --pack is run by hand: under run() the QProcess captures stderr and
            // nothing prints it.
            if (qEnvironmentVariableIsSet("BENCH_PHASES"))
                fprintf(stderr, "pack %.1f ms\n", timer.nsecsElapsed() / 1e6);
            return 0;
        }
        // Exit code 1 means the packing or opening failed, 2 a bad command line or an unreadable
        // list. The parent treats both as a failed step.
        fprintf(stderr, "pack failed: %s\n", qPrintable(unit.obxFileLastError()));
        return 1;
    }
    if (mode == QLatin1String("--open") && argc == 3) {
        // Left undeleted: the working folder stays for the caller to remove, as unzip's does.
        auto *unit = new OmbrixFileV1;
        if (!unit->obxFileOpen(QString::fromLocal8Bit(argv[2]))) {
            fprintf(stderr, "open failed: %s\n", qPrintable(unit->obxFileLastError()));
            return 1;
        }
        // The parent reads this line through runOutput() to learn which folder to remove. Errors
        // go to stderr, so stdout carries nothing but the path.
        printf("%s\n", qPrintable(unit->obxFileGetUnitDirectory()->absolutePath()));
        return 0;
    }
    return 2;
}

// Milliseconds and per-round ratios as "median (lowest - highest)".
QString spread(const QVector<double> &v)
{
    return BenchSeries{v}.text(1);
}

// Pairs the two series by index, so both must have been filled in the same rounds. The median of
// these ratios can differ from the ratio of the medians: {10, 20, 90} against {5, 20, 30} gives
// ratios 2, 1 and 3, median 2, while the medians are 20 and 20, ratio 1.
QString ratio(const QVector<double> &a, const QVector<double> &b)
{
    return benchRatios(BenchSeries{a}, BenchSeries{b}).text(2);
}

// Like run(), but returns what the program printed, without the final newline. An empty string
// stands for failure, and the callers time it as a failed step.
QString runOutput(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// Units of many small files: the cost per entry rather than per byte.
int smallFiles(const QString &root, int runs)
{
    // For the packing and opening done in this process; the children raise their own cap.
    raiseEntryCap();
    const QString self = QCoreApplication::applicationFilePath();
    printf("\nsmall files (about 300 bytes each, 100 per folder), median of %d interleaved runs, ms; per run: the "
           "ratios of each run, median (lowest - highest):\n",
           runs);
    printf("%6s | %9s %9s %9s %6s %6s | %9s %9s %9s %6s %6s\n", "files", "pack in", "pack proc", "zip", "in/zip",
           "pr/zip", "open in", "open proc", "unzip", "in/unz", "pr/unz");
    for (const int count : {100, 1000, 10000}) {
        const QString unit = root + QStringLiteral("/small%1").arg(count);
        QStringList files;
        for (int i = 0; i < count; ++i) {
            // Folders hold 100 files: number 1234 becomes data/d012/f01234.txt.
            const QString path = unit
                + QStringLiteral("/data/d%1/f%2.txt")
                      .arg(i / 100, 3, 10, QLatin1Char('0'))
                      .arg(i, 5, 10, QLatin1Char('0'));
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            // The text depends on the file and line numbers alone, so it is the same in every run:
            // file 100 starts with "point 100 ligne 0 : x=60 y=340" (700 % 640 and 1300 % 480).
            for (int line = 0; line < 6; ++line)
                f.write(QStringLiteral("point %1 ligne %2 : x=%3 y=%4\n")
                            .arg(i)
                            .arg(line)
                            .arg(i * 7 % 640)
                            .arg(i * 13 % 480)
                            .toUtf8());
            files << path;
        }
        const QString listFile = root + QStringLiteral("/list%1.txt").arg(count);
        {
            // The block closes the file, and so flushes it, before a child opens it.
            QFile list(listFile);
            list.open(QIODevice::WriteOnly);
            list.write(files.join(QLatin1Char('\n')).toUtf8());
        }
        const QString ours = root + QStringLiteral("/small%1.obx").arg(count);
        const QString theirs = root + QStringLiteral("/small%1.zip").arg(count);
        QVector<double> packIn, packProc, zip, openIn, openProc, unzip;
        for (int r = 0; r < runs; ++r) {
            OmbrixFileV1 source;
            // Both ways of packing write to the same path, so the package is removed before each
            // to give them the same start.
            QFile::remove(ours);
            packIn << timed([&] { return source.obxFileExport(ours, files, unit, QStringLiteral("obx"), true); });
            QFile::remove(ours);
            packProc << timed([&] { return run(self, {QStringLiteral("--pack"), ours, unit, listFile}, root); });
            // zip updates an archive that already exists instead of making a new one, so a
            // leftover from the last round would change what is timed.
            QFile::remove(theirs);
            zip << timed([&] {
                return run(QStringLiteral("zip"),
                           {QStringLiteral("-q"), QStringLiteral("-r"), theirs, QStringLiteral(".")}, unit);
            });
            {
                // The block destroys `opened` after the timer has been read, which keeps its
                // destruction out of the figure.
                OmbrixFileV1 opened;
                openIn << timed([&] { return opened.obxFileOpen(ours); });
            }
            QString folder;
            openProc << timed([&] {
                folder = runOutput(self, {QStringLiteral("--open"), ours});
                return !folder.isEmpty();
            });
            // Deletes nothing outside the temporary folder. After a failed open the path is empty,
            // does not match, and nothing is removed.
            if (folder.startsWith(QDir::tempPath()))
                QDir(folder).removeRecursively();
            // Made anew and removed in each round: unzip asks before overwriting, so files left
            // from an earlier round would get in its way.
            const QString out = root + QStringLiteral("/unzipped-small");
            QDir().mkpath(out);
            unzip << timed([&] {
                return run(QStringLiteral("unzip"), {QStringLiteral("-q"), theirs, QStringLiteral("-d"), out}, root);
            });
            QDir(out).removeRecursively();
        }
        // The exact comparison with -1.0 is sound because timed() returns that very constant on
        // failure and otherwise a time that is not negative.
        for (const auto *v : {&packIn, &packProc, &zip, &openIn, &openProc, &unzip}) {
            if (std::find(v->begin(), v->end(), -1.0) != v->end()) {
                fprintf(stderr, "a step failed at %d files\n", count);
                return 1;
            }
        }
        const double z = benchMedian(zip), u = benchMedian(unzip);
        // The ratio columns divide medians by medians; the line printed after it gives the median
        // of the ratios taken round by round, so the two may differ a little.
        printf("%6d | %9.1f %9.1f %9.1f %6.2f %6.2f | %9.1f %9.1f %9.1f %6.2f %6.2f\n", count, benchMedian(packIn),
               benchMedian(packProc), z, benchMedian(packIn) / z, benchMedian(packProc) / z, benchMedian(openIn), benchMedian(openProc), u,
               benchMedian(openIn) / u, benchMedian(openProc) / u);
        printf("       per run: in/zip %s, pr/zip %s, in/unz %s, pr/unz %s\n", qPrintable(ratio(packIn, zip)),
               qPrintable(ratio(packProc, zip)), qPrintable(ratio(openIn, unzip)), qPrintable(ratio(openProc, unzip)));
        // Removes the small files before the next, larger count. The packages and lists stay until
        // the caller's temporary folder goes.
        QDir(unit).removeRecursively();
    }
    return 0;
}

// A unit of photos and sounds as teachers make them: JPEG pictures (noise, which
// compresses as little as a photograph), recorded sounds (WAV) and Ogg files, about 29 MB.
QStringList makeMediaUnit(const QString &unit)
{
    QDir().mkpath(unit + QStringLiteral("/data"));
    QDir().mkpath(unit + QStringLiteral("/conf"));
    // A fixed seed gives the same noise each time, so runs of the program can be compared.
    QRandomGenerator random(42);
    QStringList files;
    for (int i = 0; i < 100; ++i) {
        QImage image(640, 480, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
            // Each pixel is opaque, with 24 random bits of colour.
            for (int x = 0; x < image.width(); ++x)
                line[x] = 0xFF000000u | (random.generate() & 0x00FFFFFFu);
        }
        const QString path = unit + QStringLiteral("/data/photo%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
        image.save(path, "JPEG", 80);
        files << path;
    }
    auto noiseFile = [&](const QString &path, int bytes, const QByteArray &head) {
        QByteArray data = head;
        data.resize(bytes);
        // Noise starts at byte 64, after the header, and is written in 4-byte words: a sound of
        // 921,600 bytes takes (921,600 - 64) / 4 = 230,384 of them. A new size must be above 64
        // and a multiple of 4 for the noise to reach the end.
        random.fillRange(reinterpret_cast<quint32 *>(data.data() + 64), (bytes - 64) / 4);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(data);
        files << path;
    };
    for (int i = 0; i < 8; ++i)
        noiseFile(unit + QStringLiteral("/data/son%1.wav").arg(i), 900 * 1024, "RIFF....WAVEfmt ");
    for (int i = 0; i < 8; ++i)
        noiseFile(unit + QStringLiteral("/data/voix%1.ogg").arg(i), 300 * 1024, "OggS");
    QFile conf(unit + QStringLiteral("/conf/module.conf"));
    conf.open(QIODevice::WriteOnly);
    for (int i = 0; i < 100; ++i)
        conf.write(QStringLiteral("[image%1]\npath=data/photo%1.jpg\npoints=\"10,20;30,40;50,60\"\n").arg(i).toUtf8());
    files << conf.fileName();
    return files;
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the QGuiApplication is built, which is when Qt picks its platform plugin;
    // "offscreen" needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchHermeticEnvironment();
    // A first argument starting with a dash means a child, which makes do with a QCoreApplication
    // and skips the start of the GUI platform.
    if (argc > 1 && argv[1][0] == '-') {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("grovane-dotline"));
        return child(argc, argv);
    }
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("grovane-dotline"));
    // atoi() gives 0 for text that is not a number, which qMax raises to one round.
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 5;

    QTemporaryDir root;
    const QString unit = root.path() + QStringLiteral("/unit");
    const QStringList files = makeMediaUnit(unit);
    OmbrixFileV1 source;
    source.obxFileGetLOM()->obxLOMsetGeneralTitle(QStringLiteral("fre"), QStringLiteral("Banc d'essai"));
    {
        // Written into the folder, so zip, cp and folderSize() take it in, but not added to
        // `files`.
        QFile lom(unit + QStringLiteral("/lom.xml"));
        lom.open(QIODevice::WriteOnly);
        lom.write(source.obxFileGetLOM()->obxLOMexportAsByteArray());
    }
    const qint64 bytes = folderSize(unit);
    const QString listFile = root.path() + QStringLiteral("/list.txt");
    {
        QFile list(listFile);
        list.open(QIODevice::WriteOnly);
        list.write(files.join(QLatin1Char('\n')).toUtf8());
    }

    const QString self = QCoreApplication::applicationFilePath();
    // The packages and copies lie beside the unit folder, not in it; otherwise "zip -r ." and "cp
    // -r" would take them in as well.
    const QString ours = root.path() + QStringLiteral("/ours.obx");
    const QString theirs = root.path() + QStringLiteral("/theirs.zip");
    const QString stored = root.path() + QStringLiteral("/stored.zip");
    const QString copy = root.path() + QStringLiteral("/copy");
    QVector<double> pack, packProc, zip, zipStored, open, openProc, unzip, cp;
    // Interleaved: each round runs every step once, so that the load of the shared
    // machine falls on all of them alike.
    for (int r = 0; r < runs; ++r) {
        QFile::remove(ours);
        pack << timed([&] { return source.obxFileExport(ours, files, unit, QStringLiteral("obx"), true); });
        QFile::remove(ours);
        packProc << timed([&] { return run(self, {QStringLiteral("--pack"), ours, unit, listFile}, root.path()); });
        QFile::remove(theirs);
        zip << timed([&] {
            return run(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-r"), theirs, QStringLiteral(".")},
                       unit);
        });
        QFile::remove(stored);
        zipStored << timed([&] {
            // The suffixes after -n are stored without compression; the configuration and lom.xml
            // are still compressed.
            return run(QStringLiteral("zip"),
                       {QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("-n"),
                        QStringLiteral(".jpg:.wav:.ogg"), stored, QStringLiteral(".")},
                       unit);
        });
        {
            OmbrixFileV1 opened;
            open << timed([&] { return opened.obxFileOpen(ours); });
        }
        QString folder;
        openProc << timed([&] {
            folder = runOutput(self, {QStringLiteral("--open"), ours});
            return !folder.isEmpty();
        });
        if (folder.startsWith(QDir::tempPath()))
            QDir(folder).removeRecursively();
        const QString out = root.path() + QStringLiteral("/unzipped");
        QDir().mkpath(out);
        unzip << timed([&] {
            // Here unzip reads our package, the one the child packed last, so it and our own
            // opening work on the same file. smallFiles() gives it zip's archive instead.
            return run(QStringLiteral("unzip"), {QStringLiteral("-q"), ours, QStringLiteral("-d"), out}, root.path());
        });
        QDir(out).removeRecursively();
        // `copy` must not exist yet: cp -r would then put the unit inside it, as copy/unit. The
        // removal that follows ensures this for the next round.
        cp << timed([&] { return run(QStringLiteral("cp"), {QStringLiteral("-r"), unit, copy}, root.path()); });
        QDir(copy).removeRecursively();
    }
    for (const auto *v : {&pack, &packProc, &zip, &zipStored, &open, &openProc, &unzip, &cp}) {
        if (std::find(v->begin(), v->end(), -1.0) != v->end()) {
            fprintf(stderr, "a step failed\n");
            return 1;
        }
    }
    // An untimed check that another program can read the last package: -t tests the entries
    // against their checksums without extracting them.
    if (!run(QStringLiteral("unzip"), {QStringLiteral("-tq"), ours}, root.path())) {
        fprintf(stderr, "unzip -t refuses our package\n");
        return 1;
    }

    // The count is 100 photos, 16 sounds and the configuration, which are in `files`, plus one for
    // lom.xml: 118.
    printf("unit: %d files, %.1f MB; package %.1f MB, zip %.1f MB, zip -n %.1f MB; %d interleaved runs, "
           "ms, median (lowest - highest)\n",
           int(files.size() + 1), bytes / 1048576.0, QFileInfo(ours).size() / 1048576.0,
           QFileInfo(theirs).size() / 1048576.0, QFileInfo(stored).size() / 1048576.0, runs);
    printf("pack: in process %s, process %s, zip -q -r %s, zip -n %s\n", qPrintable(spread(pack)),
           qPrintable(spread(packProc)), qPrintable(spread(zip)), qPrintable(spread(zipStored)));
    printf("     per run: in/zip-n %s, process/zip-n %s, in/zip %s, process/zip %s\n", qPrintable(ratio(pack, zipStored)),
           qPrintable(ratio(packProc, zipStored)), qPrintable(ratio(pack, zip)), qPrintable(ratio(packProc, zip)));
    printf("open: in process %s, process %s, unzip -q %s, cp -r %s\n", qPrintable(spread(open)),
           qPrintable(spread(openProc)), qPrintable(spread(unzip)), qPrintable(spread(cp)));
    printf("     per run: process/cp %s, in/cp %s, in/unzip %s, process/unzip %s\n", qPrintable(ratio(openProc, cp)),
           qPrintable(ratio(open, cp)), qPrintable(ratio(open, unzip)), qPrintable(ratio(openProc, unzip)));
    // Output to a pipe or file is buffered, so this puts out the first results before the long
    // second part starts.
    fflush(stdout);
    return smallFiles(root.path(), runs);
}
