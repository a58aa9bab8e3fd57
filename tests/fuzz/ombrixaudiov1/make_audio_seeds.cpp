// Writes the seed files of the audio fuzz targets into the folder given as argument:
// a few WAV headers (the walk's cases) and short Ogg Vorbis streams.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cmath>
#include <cstdio>

#include <vorbis/vorbisenc.h>

namespace {

QByteArray le32(quint32 v) { QByteArray b(4, 0); qToLittleEndian(v, b.data()); return b; }
QByteArray le16(quint16 v) { QByteArray b(2, 0); qToLittleEndian(v, b.data()); return b; }

QByteArray chunk(const char *id, const QByteArray &body)
{
    QByteArray c = QByteArray(id, 4) + le32(quint32(body.size())) + body;
    if (body.size() % 2)
        c += '\0';
    return c;
}

QByteArray fmt(quint16 tag, quint16 channels, quint32 rate, quint16 bits, bool extended)
{
    const quint16 align = quint16(channels * bits / 8);
    QByteArray f = le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits);
    if (extended)
        f += le16(22) + QByteArray(22, '\1');
    return chunk("fmt ", f);
}

QByteArray riff(const QByteArray &chunks) { return "RIFF" + le32(quint32(chunks.size() + 4)) + "WAVE" + chunks; }

bool save(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size() && f.flush();
}

bool writeOgg(const QString &path, int rate, int channels, int ms)
{
    QByteArray out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.1f) != 0)
        return false;
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", "seed");
    vorbis_comment_add_tag(&vc, "ARTIST", "dotline");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    ogg_packet h1, h2, h3;
    vorbis_analysis_headerout(&vd, &vc, &h1, &h2, &h3);
    ogg_stream_packetin(&os, &h1);
    ogg_stream_packetin(&os, &h2);
    ogg_stream_packetin(&os, &h3);
    ogg_page page;
    auto append = [&out](const ogg_page &p) {
        out.append(reinterpret_cast<const char *>(p.header), int(p.header_len));
        out.append(reinterpret_cast<const char *>(p.body), int(p.body_len));
    };
    while (ogg_stream_flush(&os, &page))
        append(page);
    const int frames = rate * ms / 1000;
    float **buf = vorbis_analysis_buffer(&vd, frames);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            buf[c][i] = 0.2f * float(std::sin(2 * M_PI * 440 * i / rate));
    vorbis_analysis_wrote(&vd, frames);
    vorbis_analysis_wrote(&vd, 0);
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
        vorbis_analysis(&vb, nullptr);
        vorbis_bitrate_addblock(&vb);
        ogg_packet p;
        while (vorbis_bitrate_flushpacket(&vd, &p)) {
            ogg_stream_packetin(&os, &p);
            while (ogg_stream_pageout(&os, &page))
                append(page);
        }
    }
    while (ogg_stream_flush(&os, &page))
        append(page);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return save(path, out);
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
    bool ok = true;
    ok &= save(dir.filePath("plain.wav"), riff(fmt(1, 2, 44100, 16, false) + chunk("data", samples)));
    ok &= save(dir.filePath("list.wav"),
               riff(chunk("LIST", "INFOISFT" + le32(5) + "dots" + QByteArray(2, 0)) + fmt(1, 2, 44100, 16, false)
                    + chunk("data", samples) + chunk("id3 ", QByteArray(7, 'x'))));
    ok &= save(dir.filePath("extensible.wav"), riff(fmt(0xFFFE, 2, 44100, 16, true) + chunk("data", samples)));
    ok &= save(dir.filePath("mono.wav"), riff(fmt(1, 1, 22050, 16, false) + chunk("data", samples)));
    ok &= writeOgg(dir.filePath("stereo.ogg"), 44100, 2, 60);
    ok &= writeOgg(dir.filePath("mono.ogg"), 22050, 1, 60);
    return ok ? 0 : 1;
}
