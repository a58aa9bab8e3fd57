// Times packing and opening a unit of about 30 MB (200 pictures, "conf/module.conf" and
// "lom.xml") against Info-ZIP's "zip -q -r" and "unzip -q" on the same files.
//   bench_unitfile [runs]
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
#include <cstdio>

namespace {

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

bool run(const QString &program, const QStringList &args, const QString &folder)
{
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(program, args);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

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

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("grovane-dotline"));
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 5;

    QTemporaryDir root;
    const QString unit = root.path() + QStringLiteral("/unit");
    QDir().mkpath(unit + QStringLiteral("/data"));
    QDir().mkpath(unit + QStringLiteral("/conf"));

    // Photographs do not compress: pictures of noise behave the same.
    QRandomGenerator random(42);
    QStringList files;
    for (int i = 0; i < 200; ++i) {
        QImage image(225, 225, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = 0xFF000000u | (random.generate() & 0x00FFFFFFu);
        }
        const QString path = unit + QStringLiteral("/data/image%1.png").arg(i, 3, 10, QLatin1Char('0'));
        image.save(path, "PNG");
        files << path;
    }
    {
        QFile conf(unit + QStringLiteral("/conf/module.conf"));
        conf.open(QIODevice::WriteOnly);
        for (int i = 0; i < 200; ++i)
            conf.write(QStringLiteral("[image%1]\npath=data/image%1.png\npoints=\"10,20;30,40;50,60\"\n").arg(i).toUtf8());
        files << conf.fileName();
    }
    OmbrixFileV1 source;
    source.obxFileGetLOM()->obxLOMsetGeneralTitle(QStringLiteral("fre"), QStringLiteral("Banc d'essai"));
    {
        QFile lom(unit + QStringLiteral("/lom.xml"));
        lom.open(QIODevice::WriteOnly);
        lom.write(source.obxFileGetLOM()->obxLOMexportAsByteArray());
    }
    const qint64 bytes = folderSize(unit);

    const QString ours = root.path() + QStringLiteral("/ours.obx");
    const QString theirs = root.path() + QStringLiteral("/theirs.zip");
    QVector<double> pack, zip, open, unzip;
    QElapsedTimer timer;
    for (int r = 0; r < runs; ++r) {
        QFile::remove(ours);
        timer.start();
        if (!source.obxFileExport(ours, files, unit, QStringLiteral("obx"), true)) {
            fprintf(stderr, "pack failed: %s\n", qPrintable(source.obxFileLastError()));
            return 1;
        }
        pack << timer.nsecsElapsed() / 1e6;

        QFile::remove(theirs);
        timer.start();
        if (!run(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-r"), theirs, QStringLiteral(".")}, unit)) {
            fprintf(stderr, "zip failed\n");
            return 1;
        }
        zip << timer.nsecsElapsed() / 1e6;

        {
            OmbrixFileV1 opened;
            timer.start();
            if (!opened.obxFileOpen(ours)) {
                fprintf(stderr, "open failed: %s\n", qPrintable(opened.obxFileLastError()));
                return 1;
            }
            open << timer.nsecsElapsed() / 1e6;
        }

        const QString out = root.path() + QStringLiteral("/unzipped%1").arg(r);
        QDir().mkpath(out);
        timer.start();
        if (!run(QStringLiteral("unzip"), {QStringLiteral("-q"), theirs, QStringLiteral("-d"), out}, root.path())) {
            fprintf(stderr, "unzip failed\n");
            return 1;
        }
        unzip << timer.nsecsElapsed() / 1e6;
        QDir(out).removeRecursively();
    }

    printf("unit: %d files, %.1f MB; package %.1f MB, zip %.1f MB; median of %d runs\n", int(files.size() + 1),
           bytes / 1048576.0, QFileInfo(ours).size() / 1048576.0, QFileInfo(theirs).size() / 1048576.0, runs);
    printf("pack  %8.1f ms   zip -q -r  %8.1f ms   ratio %.2f\n", median(pack), median(zip), median(pack) / median(zip));
    printf("open  %8.1f ms   unzip -q   %8.1f ms   ratio %.2f\n", median(open), median(unzip), median(open) / median(unzip));
    return 0;
}
