// Writes the seed archives of fuzz_unitopen into the folder given as argument: a unit packed
// by the module itself, and plain archives with folders, stored entries and odd names.

#include "ombrixfilev1.h"
#include "ombrixlomv1.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Creates the parent folders first, because QFile::open does not; a short write gives false.
bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Entries given as name and content; a name ending with "/" is a folder; `stored` keeps
// every entry uncompressed.
bool plainZip(const QString &path, const QList<QPair<QString, QByteArray>> &entries, bool stored)
{
    // The first entry that cannot be opened or fully written ends the archive with false. A folder
    // entry passes with no content, since writing 0 bytes returns 0.
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const auto &entry : entries) {
        QuaZipFile file(&zip);
        // The stored form passes no password, then 0 for the checksum, the method and the level;
        // method 0 is the one that leaves the bytes uncompressed.
        const bool opened = stored ? file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first), nullptr, 0, 0, 0)
                                   : file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first));
        if (!opened || file.write(entry.second) != entry.second.size())
            return false;
        file.close();
    }
    zip.close();
    // Closing writes the archive's central directory, so an error there can be read only
    // afterwards.
    return zip.getZipError() == 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        fprintf(stderr, "usage: fuzz_unit_seeds FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);

    // The sources of the packed unit live here and vanish when main returns; the archives go to
    // the other folder, given by the caller.
    QTemporaryDir work;
    const QString folder = work.path() + QStringLiteral("/unit");
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QDir().mkpath(folder + QStringLiteral("/data"));
    picture.save(folder + QStringLiteral("/data/a.png"), "PNG");
    write(folder + QStringLiteral("/conf/module.conf"), "[pointeClique]\nexerciseActivated=true\n");
    OmbrixFileV1 unit;
    unit.obxFileGetLOM()->obxLOMsetGeneralTitle(QStringLiteral("fre"), QStringLiteral("Le chat"));
    // The export takes full paths together with the base folder they lie in, so both files must be
    // written before this point.
    const QStringList files{folder + QStringLiteral("/data/a.png"), folder + QStringLiteral("/conf/module.conf")};
    bool ok = unit.obxFileExport(out + QStringLiteral("/unit.obx"), files, folder, QStringLiteral("obx"), false);
    // The call stands to the left of && so that each archive is attempted even when an earlier one
    // failed.
    ok = unit.obxFileExport(out + QStringLiteral("/plain.zip"), files, folder, QStringLiteral("zip"), false) && ok;
    ok = plainZip(out + QStringLiteral("/folders.zip"),
                  {{QStringLiteral("data/"), QByteArray()},
                   {QStringLiteral("data/images/b.txt"), QByteArray("bonjour ").repeated(40)},
                   {QStringLiteral("version"), QByteArray("2.0")}},
                  false)
        && ok;
    // One entry name climbs out of the unpacking folder: fuzz_unitopen aborts if a listed file
    // lies outside the working folder or if anything is left beside it.
    ok = plainZip(out + QStringLiteral("/stored.zip"),
                  {{QStringLiteral("mimetype"), QByteArray("application/ombrix")},
                   {QStringLiteral("lom.xml"), QByteArray("<lom:lom xmlns:lom=\"http://ltsc.ieee.org/xsd/LOM\"/>")},
                   {QStringLiteral("../x"), QByteArray("out")}},
                  true)
        && ok;
    return ok ? 0 : 1;
}
