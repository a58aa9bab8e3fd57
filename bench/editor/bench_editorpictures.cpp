// Adds N photos of 4000 x 3000 to one exercise of the editor, as the teacher does from the
// disk. Anchor: decoding the same photos at an eighth of their size with QImageReader (the
// cheapest decode of a JPEG, enough for a thumbnail). The editor (a fresh one each round)
// and the anchor run in turn, the order turning each round; prints the milliseconds per
// picture, median and spread (lowest - highest), the ratio to the anchor, and the peak
// memory. Never fails.
//   bench_editorpictures [N=50] [ROUNDS=5]
#include "ombrixeditor.h"
#include "ombrixfilev1.h"
#include "../benchenv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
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
    const int rounds = argc > 2 ? qMax(1, QByteArray(argv[2]).toInt()) : 5;
    const long before = benchPeakKiB();

    int added = 0;
    long ready = 0;
    long after = 0;
    bool first = true;
    // The editor comes first in the first round: its peak memory is read before the anchor's
    // decoding has run.
    const QVector<BenchSeries> ms = benchInterleaved(
        rounds,
        {[&] {
             QSharedPointer<OmbrixFileV1> unit(new OmbrixFileV1());
             OmbrixEditor editor;
             editor.obxEditorSetUnit(unit);
             editor.loadUnit();
             if (first)
                 ready = benchPeakKiB();
             added = 0;
             for (int i = 1; i < count + 1; ++i)
                 added += editor.addPicture(sources.path() + QStringLiteral("/photo%1.jpg").arg(i)) ? 1 : 0;
             if (first)
                 after = benchPeakKiB();
             first = false;
         },
         [&] {
             for (int i = 1; i < count + 1; ++i) {
                 QImageReader reader(sources.path() + QStringLiteral("/photo%1.jpg").arg(i));
                 reader.setScaledSize(reader.size() / 8);
                 reader.read();
             }
         }});
    const double perPicture = count > 0 ? 1.0 / count : 0.0;
    std::printf("%d interleaved rounds; pictures added: %d of %d (4000 x 3000 JPEG each)\n", rounds, added, count);
    std::printf("ms per picture, median (lowest - highest): editor %s (a fresh editor each round, its "
                "construction incl.), anchor %s, editor / anchor %sx\n",
                qPrintable(ms.at(0).text(1, perPicture)), qPrintable(ms.at(1).text(1, perPicture)),
                qPrintable(benchRatios(ms.at(0), ms.at(1)).text(2)));
    std::printf("peak memory (first round, before the anchor ran): %ld kB after making the sources, %ld kB with "
                "an editor, %ld kB after adding\n",
                before, ready, after);
    std::printf("one decoded photo would be %d kB\n", 4000 * 3000 * 4 / 1024);
    return 0;
}
