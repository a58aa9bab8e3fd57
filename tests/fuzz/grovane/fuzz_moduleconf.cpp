// A unit's "conf/module.conf" as the dot-to-dot exercises read it: exercises, pictures with
// their paths (resolved inside the unit) and dots. What is kept never exceeds the file's keys.

#include "dotlineunit.h"
#include "ombrixfuzz.h"

#include <QDir>
#include <QGuiApplication>
#include <QSettings>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // QSettings decodes "@Variant(...)" values of any type as it reads the file, pictures
    // and bitmaps too; those need the GUI application the program always has.
    static int argc = 1;
    static char name[] = "fuzz_moduleconf";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = QCoreApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)app;
    // A folder per input: QSettings keeps what it read of a path, and a rewrite within
    // the same second and size would be taken for the same file.
    static int run = 0;
    const QString unit = OmbrixFuzz::scratchDir() + QStringLiteral("/unit%1").arg(++run);
    if (!QDir().mkpath(unit + QStringLiteral("/conf")) || !QDir().mkpath(unit + QStringLiteral("/data")))
        abort();
    QFile file(unit + QStringLiteral("/conf/module.conf"));
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        abort();
    file.close();
    {
        QSettings conf(file.fileName(), QSettings::IniFormat);
        const int keys = conf.allKeys().size();
        if (DotlineUnit::exerciseCount(conf) > qMax(keys, 0) && DotlineUnit::exerciseCount(conf) > 0)
            abort();
        const auto exercises = DotlineUnit::readPictures(conf, unit);
        qint64 pictures = 0;
        qint64 dots = 0;
        for (const auto &exercise : exercises) {
            pictures += exercise.size();
            for (const DotlinePicture &picture : exercise) {
                dots += picture.points.size();
                if (DotlineUnit::resolveInside(unit, picture.path).isEmpty())
                    abort();
            }
        }
        if (exercises.size() > keys || pictures > keys || dots > keys)
            abort();
    }
    QDir(unit).removeRecursively();
    return 0;
}
