// Reads hostile audio files that are small or cheap to make. Anchors: for the WAV, reading
// the same file's bytes (std::ifstream); for the Ogg, libvorbisfile decoding the same file
// straight into a raw PCM file (the same decoding and writing, without a header or checks).
// Each step and its anchor run in turn, the order turning each round; prints the medians
// and spreads (lowest - highest), the ratio to the anchor, and for the Ogg decoding the
// growth of the process's peak memory. Files go to a temporary folder (the hour of stereo
// silence decodes to 635 MB).
//   bench_audioreaders [ROUNDS=3] [NAME]   (NAME: only the rows whose name contains it)

#include "craftedogg.h"
#include "oggtowave.h"
#include "waveheaderreader.h"
#include "../benchseries.h"

#include <vorbis/vorbisfile.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <functional>
#include <vector>

namespace {

// The anchor of the Ogg rows: the file decoded by libvorbisfile into raw PCM on disk.
qint64 decodeRaw(const QString &in, const QString &out)
{
    OggVorbis_File vf;
    if (ov_fopen(QFile::encodeName(in).constData(), &vf) != 0)
        return -1;
    QFile file(out);
    qint64 written = 0;
    if (file.open(QIODevice::WriteOnly)) {
        char buffer[65536];
        int section = 0;
        long n;
        while ((n = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) > 0)
            written += file.write(buffer, n);
    }
    ov_clear(&vf);
    return written;
}

bool save(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 3;
    const QByteArray only = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    std::printf("%d interleaved rounds; median (lowest - highest)\n", rounds);
    auto wanted = [&](const char *name) { return only.isEmpty() || QByteArray(name).contains(only); };
    QTemporaryDir dir;

    if (wanted("WAV of 10,000,000 empty chunks")) {
        const QString path = dir.filePath(QStringLiteral("chunks.wav"));
        const QByteArray bytes = craftedaudio::emptyChunks(10000000);
        if (!save(path, bytes))
            return 1;
        OmbrixAudioV1::WaveHeaderReader reader;
        int status = -1;
        QObject::connect(&reader, &OmbrixAudioV1::WaveHeaderReader::signalWaveHeaderReaderStatus,
                         [&](OmbrixAudioV1::WaveHeaderReader::Status s) { status = int(s); });
        qint64 offset = 0, size = 0;
        bool found = false;
        qint64 bytesRead = 0;
        const QVector<BenchSeries> ms = benchInterleaved(
            rounds, {[&] {
                         std::ifstream file(QFile::encodeName(path).toStdString(), std::ios::binary);
                         std::vector<char> buffer(1 << 16);
                         bytesRead = 0;
                         while (file.read(buffer.data(), std::streamsize(buffer.size())) || file.gcount() > 0)
                             bytesRead += file.gcount();
                     },
                     [&] {
                         std::ifstream file(QFile::encodeName(path).toStdString(), std::ios::binary);
                         reader.slotWaveHeaderReaderReadWave(file);
                     },
                     [&] {
                         std::ifstream file(QFile::encodeName(path).toStdString(), std::ios::binary);
                         found = OmbrixAudioV1::WaveHeaderReader::findDataChunk(file, bytes.size(), &offset, &size);
                     }});
        std::printf("WAV of 10,000,000 empty chunks (%.1f MB): walk %s ms (status %d), data search %s ms (%s); "
                    "anchor, reading the bytes: %s ms (%.1f MB); walk / anchor %sx\n",
                    bytes.size() / 1e6, qPrintable(ms.at(1).text(3)), status, qPrintable(ms.at(2).text(3)),
                    found ? "found" : "not found", qPrintable(ms.at(0).text(1)), bytesRead / 1e6,
                    qPrintable(benchRatios(ms.at(1), ms.at(0)).text(3)));
        std::fflush(stdout);
        QFile::remove(path);
    }

    struct Ogg
    {
        const char *name;
        int rate;
        int channels;
    };
    const Ogg oggs[] = {{"Ogg, one hour of silence, 44100 Hz stereo", 44100, 2},
                        {"Ogg, one hour of silence, 8000 Hz mono", 8000, 1}};
    for (const Ogg &o : oggs) {
        if (!wanted(o.name))
            continue;
        const QString in = dir.filePath(QStringLiteral("hour.ogg"));
        const QString out = dir.filePath(QStringLiteral("hour.wav"));
        const QByteArray silence = craftedaudio::longSilence(o.rate, o.channels, 3600);
        if (!save(in, silence))
            return 1;
        const QString raw = dir.filePath(QStringLiteral("hour.raw"));
        bool ok = false;
        qint64 peakGrowth = 0;
        qint64 rawBytes = 0;
        const QVector<BenchSeries> ms = benchInterleaved(rounds, {[&] { rawBytes = decodeRaw(in, raw); },
                                                                  [&] {
                                                                      craftedaudio::resetPeakMemory();
                                                                      const qint64 before =
                                                                          craftedaudio::statusKb("VmRSS:");
                                                                      OmbrixAudioV1::OggToWave converter;
                                                                      ok = converter.convert(in, out);
                                                                      peakGrowth = qMax(
                                                                          peakGrowth,
                                                                          craftedaudio::statusKb("VmHWM:") - before);
                                                                  }});
        std::printf("%s (%.0f KB): to WAV %s ms, %.1f MB written, peak memory +%.1f MB%s; anchor, libvorbisfile to "
                    "raw PCM: %s ms (%.1f MB); ours / anchor %sx\n",
                    o.name, silence.size() / 1e3, qPrintable(ms.at(1).text(0)), QFileInfo(out).size() / 1e6,
                    peakGrowth / 1024.0, ok ? "" : " (failed)", qPrintable(ms.at(0).text(0)), rawBytes / 1e6,
                    qPrintable(benchRatios(ms.at(1), ms.at(0)).text(2)));
        std::fflush(stdout);
        QFile::remove(raw);
        QFile::remove(out);
    }
    return 0;
}
