// Reads hostile audio files that are small or cheap to make and prints the time of each read,
// and for the Ogg decoding the growth of the process's peak memory. Files go to a temporary
// folder (the hour of stereo silence decodes to 635 MB). An argument keeps only the rows
// whose name contains it.

#include "craftedogg.h"
#include "oggtowave.h"
#include "waveheaderreader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <functional>

namespace {

double seconds(const std::function<void()> &step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return timer.nsecsElapsed() / 1e9;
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
    const QByteArray only = argc > 1 ? QByteArray(argv[1]) : QByteArray();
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
        const double walk = seconds([&] {
            std::ifstream file(QFile::encodeName(path).toStdString(), std::ios::binary);
            reader.slotWaveHeaderReaderReadWave(file);
        });
        qint64 offset = 0, size = 0;
        bool found = false;
        const double search = seconds([&] {
            std::ifstream file(QFile::encodeName(path).toStdString(), std::ios::binary);
            found = OmbrixAudioV1::WaveHeaderReader::findDataChunk(file, bytes.size(), &offset, &size);
        });
        std::printf("WAV of 10,000,000 empty chunks (%.1f MB): walk %.3f s (status %d), data search %.3f s (%s)\n",
                    bytes.size() / 1e6, walk, status, search, found ? "found" : "not found");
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
        craftedaudio::resetPeakMemory();
        const qint64 before = craftedaudio::statusKb("VmRSS:");
        OmbrixAudioV1::OggToWave converter;
        bool ok = false;
        const double t = seconds([&] { ok = converter.convert(in, out); });
        const qint64 peak = craftedaudio::statusKb("VmHWM:");
        std::printf("%s (%.0f KB): to WAV %.3f s, %.1f MB written, peak memory +%.1f MB %s\n", o.name,
                    silence.size() / 1e3, t, QFileInfo(out).size() / 1e6, (peak - before) / 1024.0,
                    ok ? "" : "(failed)");
        QFile::remove(out);
    }
    return 0;
}
