#ifndef CRAFTEDOGG_H
#define CRAFTEDOGG_H

// Hostile audio files that are small on disk: an Ogg Vorbis stream of hours of silence, and
// a WAV file of millions of empty chunks; a short tone; the peak memory of the process.
// Shared by the tests, the bench and the fuzz seeds.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <functional>

#include <vorbis/vorbisenc.h>

namespace craftedaudio {

namespace detail {

struct Packet
{
    QByteArray bytes;
    long blocksize = 0;
    ogg_int64_t granule = -1;
};

// An Ogg stream being written: the header packets on their own pages, then audio packets.
class Stream
{
public:
    explicit Stream(const QList<Packet> &headers)
    {
        ogg_stream_init(&m_os, 1);
        for (const Packet &p : headers)
            packetIn(p, 0, false);
        flush();
    }
    ~Stream() { ogg_stream_clear(&m_os); }
    Stream(const Stream &) = delete;
    Stream &operator=(const Stream &) = delete;

    void add(const Packet &p, ogg_int64_t granule, bool last)
    {
        packetIn(p, granule, last);
        ogg_page page;
        while (ogg_stream_pageout(&m_os, &page))
            append(page);
    }

    QByteArray finish()
    {
        flush();
        return m_out;
    }

private:
    void packetIn(const Packet &p, ogg_int64_t granule, bool last)
    {
        ogg_packet op{};
        op.packet = reinterpret_cast<unsigned char *>(const_cast<char *>(p.bytes.constData()));
        op.bytes = p.bytes.size();
        op.granulepos = granule;
        op.packetno = m_number++;
        op.e_o_s = last ? 1 : 0;
        ogg_stream_packetin(&m_os, &op);
    }
    void flush()
    {
        ogg_page page;
        while (ogg_stream_flush(&m_os, &page))
            append(page);
    }
    void append(const ogg_page &page)
    {
        m_out.append(reinterpret_cast<const char *>(page.header), int(page.header_len));
        m_out.append(reinterpret_cast<const char *>(page.body), int(page.body_len));
    }

    ogg_stream_state m_os;
    ogg_int64_t m_number = 0;
    QByteArray m_out;
};

// Encodes `frames` frames of sample(channel, frame) at quality 0 and gives back its header
// packets and audio packets.
inline void encode(int rate, int channels, int frames, const std::function<float(int, int)> &sample,
                   QList<Packet> *headers, QList<Packet> *audio, long *longBlock)
{
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.0f) != 0)
        return;
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", "essai");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_packet h[3];
    vorbis_analysis_headerout(&vd, &vc, &h[0], &h[1], &h[2]);
    for (const ogg_packet &p : h)
        headers->append({QByteArray(reinterpret_cast<const char *>(p.packet), int(p.bytes)), 0, 0});
    float **buf = vorbis_analysis_buffer(&vd, frames);
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < frames; ++i)
            buf[c][i] = sample(c, i);
    vorbis_analysis_wrote(&vd, frames);
    vorbis_analysis_wrote(&vd, 0);
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
        vorbis_analysis(&vb, nullptr);
        vorbis_bitrate_addblock(&vb);
        ogg_packet p;
        while (vorbis_bitrate_flushpacket(&vd, &p))
            audio->append({QByteArray(reinterpret_cast<const char *>(p.packet), int(p.bytes)),
                           vorbis_packet_blocksize(&vi, &p), p.granulepos});
    }
    *longBlock = vorbis_info_blocksize(&vi, 1);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
}

} // namespace detail

// A short Ogg Vorbis stream of a 440 Hz tone.
inline QByteArray tone(int rate, int channels, int ms)
{
    QList<detail::Packet> headers, audio;
    long longBlock = 0;
    detail::encode(
        rate, channels, rate * ms / 1000,
        [rate](int, int i) { return 0.2f * float(std::sin(2 * M_PI * 440 * i / rate)); }, &headers, &audio, &longBlock);
    detail::Stream stream(headers);
    for (int i = 0; i < audio.size(); ++i)
        stream.add(audio.at(i), audio.at(i).granule, i == audio.size() - 1);
    return stream.finish();
}

// An Ogg Vorbis stream of about `seconds` of silence. A short silence is encoded and one of
// its long audio packets repeated: each copy decodes to half a long block of zeros, so an
// hour takes a fraction of a second to make (and a few hundred KB).
inline QByteArray longSilence(int rate, int channels, int seconds)
{
    QList<detail::Packet> headers, audio;
    long longBlock = 0;
    detail::encode(
        rate, channels, rate * 2, [](int, int) { return 0.0f; }, &headers, &audio, &longBlock);

    // A long packet between long ones, past the start.
    int repeated = -1;
    for (int i = 2; i + 1 < audio.size() && repeated < 0; ++i)
        if (audio.at(i - 1).blocksize == longBlock && audio.at(i).blocksize == longBlock
            && audio.at(i + 1).blocksize == longBlock)
            repeated = i;
    if (repeated < 0)
        return QByteArray();

    detail::Stream stream(headers);
    ogg_int64_t granule = 0;
    for (int i = 0; i < repeated; ++i) {
        granule = audio.at(i).granule >= 0 ? audio.at(i).granule : granule;
        stream.add(audio.at(i), granule, false);
    }
    const qint64 copies = qMax<qint64>(1, (qint64(seconds) * rate - granule) / (longBlock / 2));
    for (qint64 k = 0; k < copies; ++k) {
        granule += longBlock / 2;
        stream.add(audio.at(repeated), granule, k == copies - 1);
    }
    return stream.finish();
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

// A figure of /proc/self/status, in KB; -1 when it cannot be read.
inline qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(strlen(field))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Brings the process's peak memory (VmHWM) down to its present size; false when the system
// does not allow it.
inline bool resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

} // namespace craftedaudio

#endif // CRAFTEDOGG_H
