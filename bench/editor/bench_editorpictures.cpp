// Adds N photos of 4000 x 3000 (default 50) to one exercise of the editor, as the teacher
// does from the disk, and prints the time and the peak memory. Never fails.
#include "ombrixeditor.h"
#include "ombrixfilev1.h"
#include "../benchenv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    ombrixHermeticEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 50;

    QTemporaryDir sources;
    {
        QImage photo(4000, 3000, QImage::Format_RGB32);
        QPainter p(&photo);
        for (int i = 0; i < 60; ++i)
            p.fillRect(i * 67, 0, 67, 3000, QColor::fromHsv(i * 6, 200, 220));
        p.end();
        photo.save(sources.path() + QStringLiteral("/photo.jpg"), "JPG", 90);
    }
    for (int i = 1; i < count + 1; ++i)
        QFile::copy(sources.path() + QStringLiteral("/photo.jpg"),
                    sources.path() + QStringLiteral("/photo%1.jpg").arg(i));
    const long before = benchPeakKiB();

    QSharedPointer<OmbrixFileV1> unit(new OmbrixFileV1());
    OmbrixEditor editor;
    editor.obxEditorSetUnit(unit);
    editor.loadUnit();
    const long ready = benchPeakKiB();
    QElapsedTimer timer;
    timer.start();
    int added = 0;
    for (int i = 1; i < count + 1; ++i)
        added += editor.addPicture(sources.path() + QStringLiteral("/photo%1.jpg").arg(i)) ? 1 : 0;
    const qint64 ms = timer.elapsed();
    std::printf("pictures added: %d of %d (4000 x 3000 JPEG each)\n", added, count);
    std::printf("time: %lld ms in all, %.1f ms per picture\n", static_cast<long long>(ms),
                count ? double(ms) / count : 0.0);
    std::printf("peak memory: %ld kB after making the sources, %ld kB with the editor, %ld kB after adding\n", before,
                ready, benchPeakKiB());
    std::printf("one decoded photo would be %d kB\n", 4000 * 3000 * 4 / 1024);
    return 0;
}
