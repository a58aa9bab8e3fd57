#ifndef CRAFTEDOGG_H
#define CRAFTEDOGG_H

// Hostile audio files that are small on disk: an Ogg Vorbis stream of hours of silence, and
// a WAV file of millions of empty chunks. Shared by the tests and the bench.

#include <QByteArray>
#include <QList>
#include <QtEndian>

#include <vorbis/vorbisenc.h>

namespace craftedaudio {

namespace detail {

struct Packet {
    QByteArray bytes;
    long blocksize = 0;
    ogg_int64_t granule = -1;
};

inline void appendPage(QByteArray *out, const ogg_page &page)
{
    out->append(reinterpret_cast<const char *>(page.header), int(page.header_len));
    out->append(reinterpret_cast<const char *>(page.body), int(page.body_len));
}

inline void packetIn(ogg_stream_state *os, const Packet &p, ogg_int64_t number, ogg_int64_t granule, bool last)
{
    ogg_packet op{};
    op.packet = reinterpret_cast<unsigned char *>(const_cast<char *>(p.bytes.constData()));
    op.bytes = p.bytes.size();
    op.granulepos = granule;
    op.packetno = number;
    op.e_o_s = last ? 1 : 0;
    ogg_stream_packetin(os, &op);
}

} // namespace detail

// An Ogg Vorbis stream of about `seconds` of silence. A short silence is encoded and one of
// its long audio packets repeated: each copy decodes to half a long block of zeros, so an
// hour takes a fraction of a second to make (and a few hundred KB).
inline QByteArray longSilence(int rate, int channels, int seconds)
{
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.0f) != 0)
        return QByteArray();
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_packet h[3];
    vorbis_analysis_headerout(&vd, &vc, &h[0], &h[1], &h[2]);
    QList<detail::Packet> headers;
    for (const ogg_packet &p : h)
        headers.append({QByteArray(reinterpret_cast<const char *>(p.packet), int(p.bytes)), 0, 0});

    QList<detail::Packet> audio;
    const int frames = rate * 2;
    float **buf = vorbis_analysis_buffer(&vd, frames);
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < frames; ++i)
            buf[c][i] = 0.0f;
    vorbis_analysis_wrote(&vd, frames);
    vorbis_analysis_wrote(&vd, 0);
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
        vorbis_analysis(&vb, nullptr);
        vorbis_bitrate_addblock(&vb);
        ogg_packet p;
        while (vorbis_bitrate_flushpacket(&vd, &p))
            audio.append({QByteArray(reinterpret_cast<const char *>(p.packet), int(p.bytes)),
                          vorbis_packet_blocksize(&vi, &p), p.granulepos});
    }
    const long longBlock = vorbis_info_blocksize(&vi, 1);

    // A long packet between long ones, past the start.
    int repeated = -1;
    for (int i = 2; i + 1 < audio.size() && repeated < 0; ++i)
        if (audio.at(i - 1).blocksize == longBlock && audio.at(i).blocksize == longBlock
            && audio.at(i + 1).blocksize == longBlock)
            repeated = i;

    QByteArray out;
    if (repeated >= 0) {
        ogg_stream_state os;
        ogg_stream_init(&os, 1);
        ogg_page page;
        ogg_int64_t number = 0;
        for (const detail::Packet &p : qAsConst(headers))
            detail::packetIn(&os, p, number++, 0, false);
        while (ogg_stream_flush(&os, &page))
            detail::appendPage(&out, page);
        ogg_int64_t granule = 0;
        for (int i = 0; i < repeated; ++i) {
            granule = audio.at(i).granule >= 0 ? audio.at(i).granule : granule;
            detail::packetIn(&os, audio.at(i), number++, granule, false);
        }
        const qint64 copies = qMax<qint64>(1, (qint64(seconds) * rate - granule) / (longBlock / 2));
        for (qint64 k = 0; k < copies; ++k) {
            granule += longBlock / 2;
            detail::packetIn(&os, audio.at(repeated), number++, granule, k == copies - 1);
            while (ogg_stream_pageout(&os, &page))
                detail::appendPage(&out, page);
        }
        while (ogg_stream_flush(&os, &page))
            detail::appendPage(&out, page);
        ogg_stream_clear(&os);
    }
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

// A stereo 44100 Hz WAV file of `count` empty chunks before its format and data chunks.
inline QByteArray emptyChunks(int count)
{
    auto le32 = [](quint32 v) {
        QByteArray b(4, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    QByteArray format("fmt ");
    format += le32(16);
    const unsigned char body[16] = {1, 0, 2, 0, 0x44, 0xAC, 0, 0, 0x10, 0xB1, 0x02, 0, 4, 0, 16, 0};
    format.append(reinterpret_cast<const char *>(body), 16);
    const QByteArray chunks = QByteArray("JUNK\0\0\0\0", 8).repeated(count) + format + "data" + le32(4) + "abcd";
    return "RIFF" + le32(quint32(chunks.size() + 4)) + "WAVE" + chunks;
}

} // namespace craftedaudio

#endif // CRAFTEDOGG_H
