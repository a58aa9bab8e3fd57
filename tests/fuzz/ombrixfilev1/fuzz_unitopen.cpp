// A unit archive as it comes from a download or a box: unpacked into a working folder of its
// own. Beyond not crashing: whatever opens lists only files inside that folder, and nothing is
// written beside it.

#include "ombrixfuzz.h"
#include "ombrixfilev1.h"

#include <QDirIterator>

namespace {

QStringList entriesOf(const QString &folder)
{
    QStringList list;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (it.hasNext())
        list << it.next();
    return list;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool ready = [] {
        OmbrixFuzz::application();
        // Small caps keep each run short; the caps' own logic is what is under test.
        OmbrixFileV1::UnpackLimits limits;
        limits.maxTotalSize = 16 * 1024 * 1024;
        limits.maxEntries = 2000;
        OmbrixFileV1::obxFileSetUnpackLimits(limits);
        qputenv("TMPDIR", QFile::encodeName(OmbrixFuzz::scratchDir() + QStringLiteral("/tmp")));
        QDir().mkpath(OmbrixFuzz::scratchDir() + QStringLiteral("/tmp"));
        return true;
    }();
    Q_UNUSED(ready);

    const QString path = OmbrixFuzz::inputFile(data, size, QStringLiteral("unit.obx"));
    const QString temporary = QDir::tempPath();
    {
        OmbrixFileV1 unit;
        if (unit.obxFileOpen(path)) {
            const QString folder = unit.obxFileGetUnitDirectory()->absolutePath() + QLatin1Char('/');
            for (const QString &file : unit.obxFileGetFileList(true)) {
                if (!file.startsWith(folder) || file.contains(QLatin1String("/../")))
                    abort(); // a listed file outside the working folder
            }
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The working folder went with the unit; nothing else appeared beside it.
    if (!entriesOf(temporary).isEmpty())
        abort();
    return 0;
}
