// Writes the seed files of the audio fuzz targets into the folder given as argument:
// a few WAV headers (the walk's cases) and short Ogg Vorbis streams, one of them a repeated
// packet of silence.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cstdio>

#include "craftedogg.h"

namespace {

// Lowest byte first whatever the host's own order: 5 becomes 05 00 00 00.
QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray le16(quint16 v)
{
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}

// Puts the four id bytes and the body's size in front of the body; id must point to at least four
// characters.
QByteArray chunk(const char *id, const QByteArray &body)
{
    QByteArray c = QByteArray(id, 4) + le32(quint32(body.size())) + body;
    // The pad byte is not counted in the size: the 7-byte "id3 " body below is written with size 7
    // and takes 8 bytes.
    if (body.size() % 2)
        c += '\0';
    return c;
}

QByteArray fmt(quint16 tag, quint16 channels, quint32 rate, quint16 bits, bool extended)
{
    // Bytes of one sample over all channels: 2 channels of 16 bits give 4, hence 44100 * 4 =
    // 176400 bytes a second.
    const quint16 align = quint16(channels * bits / 8);
    QByteArray f = le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits);
    // The extension takes the body from 16 to 40 bytes: its own length, 22, then 22 filler bytes.
    if (extended)
        f += le16(22) + QByteArray(22, '\1');
    return chunk("fmt ", f);
}

// The size field counts the "WAVE" tag too, hence the 4 added to the chunks.
QByteArray riff(const QByteArray &chunks)
{
    return "RIFF" + le32(quint32(chunks.size() + 4)) + "WAVE" + chunks;
}

bool save(const QString &path, const QByteArray &data)
{
    // The flush makes a failed write show in the result instead of being lost when f is destroyed.
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size() && f.flush();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral(".")))
        return 1;
    const QByteArray samples(400, '\x10');
    // With &= every file is attempted even after one has failed; the exit code then reports the
    // failure.
    bool ok = true;
    ok &= save(dir.filePath("plain.wav"), riff(fmt(1, 2, 44100, 16, false) + chunk("data", samples)));
    // The LIST chunk stands before the format chunk, so a reader has to step over it. Its entry of
    // 5 bytes is "dots" and a zero, and the second zero pads it.
    ok &= save(dir.filePath("list.wav"),
               riff(chunk("LIST", "INFOISFT" + le32(5) + "dots" + QByteArray(2, 0)) + fmt(1, 2, 44100, 16, false)
                    + chunk("data", samples) + chunk("id3 ", QByteArray(7, 'x'))));
    ok &= save(dir.filePath("extensible.wav"), riff(fmt(0xFFFE, 2, 44100, 16, true) + chunk("data", samples)));
    ok &= save(dir.filePath("mono.wav"), riff(fmt(1, 1, 22050, 16, false) + chunk("data", samples)));
    ok &= save(dir.filePath("chunks.wav"), craftedaudio::emptyChunks(40));
    ok &= save(dir.filePath("stereo.ogg"), craftedaudio::tone(44100, 2, 60));
    ok &= save(dir.filePath("mono.ogg"), craftedaudio::tone(22050, 1, 60));
    ok &= save(dir.filePath("silence.ogg"), craftedaudio::longSilence(8000, 1, 5));
    return ok ? 0 : 1;
}
