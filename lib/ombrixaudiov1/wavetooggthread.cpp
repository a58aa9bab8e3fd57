/*
 * Encodes the samples of a stereo 44100 Hz 16-bit WAV file into Ogg Vorbis on a worker thread.
 * setFiles and setComments must come before start, as run works on the members without a lock.
 * encode finds the data chunk, writes the Vorbis headers, feeds the samples in blocks and writes
 * the pages that result, then opens the output again and compares its length with what went in.
 * After that check run removes the input; on a failure encode has reported the status itself and
 * the input stays.
 */
#include "wavetooggthread.h"

#include "ombrixloggerv1.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

using OmbrixAudioV1::WaveHeaderReader;
using OmbrixAudioV1::WaveToOgg;

namespace {
// Tags in the order they are written. Entry 0, ENCODER, takes value 1 and entry 1, TITLE, takes
// value 0; the others match their own index.
const char *const kTags[16] = {"ENCODER",   "TITLE",     "VERSION", "ALBUM",        "TRACKNUMBER", "ARTIST",
                               "PERFORMER", "COPYRIGHT", "LICENCE", "ORGANIZATION", "DESCRIPTION", "GENRE",
                               "DATE",      "LOCATION",  "CONTACT", "ISRC"};
// Index of each tag's value in the setter order (title first, encoder second...).
const int kValueOf[16] = {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// A page counts as written when both its parts went out whole; a short fwrite in either gives
// false.
bool writePage(FILE *out, const ogg_page &page)
{
    return fwrite(page.header, 1, size_t(page.header_len), out) == size_t(page.header_len)
        && fwrite(page.body, 1, size_t(page.body_len), out) == size_t(page.body_len);
}
} // namespace

WaveToOggThread::WaveToOggThread()
    : QThread(nullptr)
{
}

void WaveToOggThread::setFiles(const QString &input, const QString &output)
{
    m_input = input;
    m_output = output;
}

void WaveToOggThread::setComments(const QString &title, const QString &encoder, const QString &version,
                                  const QString &album, const QString &trackNumber, const QString &artist,
                                  const QString &performer, const QString &copyright, const QString &licence,
                                  const QString &organization, const QString &description, const QString &genre,
                                  const QString &date, const QString &location, const QString &contact,
                                  const QString &isrc)
{
    const QString values[16] = {title,   encoder,      version,     album, trackNumber, artist,   performer, copyright,
                                licence, organization, description, genre, date,        location, contact,   isrc};
    for (int i = 0; i < 16; ++i)
        m_comments[i] = values[i];
}

// Emits the success status after the input is gone, so a listener finds just the output.
void WaveToOggThread::run()
{
    QString failure;
    if (encode(&failure)) {
        QFile::remove(m_input);
        emit signalWaveToOggThreadStatus(WaveToOgg::ProcessOK, WaveHeaderReader::FileOK, m_output);
    }
    OMBRIX_LOG_DEBUG << "Finish";
}

bool WaveToOggThread::encode(QString *failure)
{
    std::ifstream in(QFile::encodeName(m_input).constData(), std::ios::in | std::ios::binary);
    if (!in.is_open()) {
        OMBRIX_LOG_DEBUG << "NULL";
        emit signalWaveToOggThreadStatus(WaveToOgg::FileToConvertNotOpenable, WaveHeaderReader::FileError, m_input);
        return false;
    }
    QFile::remove(m_output);
    FILE *out = fopen(QFile::encodeName(m_output).constData(), "wb");
    if (!out) {
        emit signalWaveToOggThreadStatus(WaveToOgg::FileToWriteNotOpenable, WaveHeaderReader::FileError, m_output);
        return false;
    }
    // Usable before and after the output is closed: out is null once closed, which prevents a
    // second fclose. It closes before removing, as some systems refuse to delete an open file.
    auto fail = [&](const QString &why) {
        // A broken output is worse than none: the input stays for another try.
        *failure = why;
        if (out)
            fclose(out);
        out = nullptr;
        QFile::remove(m_output);
        OMBRIX_LOG_WARN << "Ogg encoding failed:" << why;
        emit signalWaveToOggThreadStatus(WaveToOgg::ProcessError, WaveHeaderReader::FileError, m_output);
        return false;
    };

    const qint64 fileSize = QFileInfo(m_input).size();
    // Runs from 0 to 36.25, just below the 40 reported after the encoder is set up.
    for (int step = 0; step < 30; ++step)
        emit signalWaveToOggThreadProcessPercent(float(step) / 80.0f * 100.0f);
    // Encode the samples only: the header and any chunk after the data are not sound.
    qint64 dataOffset = 0;
    qint64 dataSize = 0;
    if (!WaveHeaderReader::findDataChunk(in, fileSize, &dataOffset, &dataSize))
        return fail(QStringLiteral("no data chunk"));

    vorbis_info vi;
    vorbis_info_init(&vi);
    // Channels and rate are fixed, which relies on the header check made before the thread was
    // started.
    if (vorbis_encode_init_vbr(&vi, 2, 44100, 0.1f) != 0) {
        vorbis_info_clear(&vi);
        fclose(out);
        out = nullptr;
        QFile::remove(m_output);
        emit signalWaveToOggThreadStatus(WaveToOgg::ChoosenFormatNotSupported, WaveHeaderReader::FileError, QString());
        return false;
    }
    emit signalWaveToOggThreadProcessPercent(40);

    vorbis_comment vc;
    vorbis_comment_init(&vc);
    for (int i = 0; i < 16; ++i)
        vorbis_comment_add_tag(&vc, kTags[i], m_comments[kValueOf[i]].toLocal8Bit().constData());

    vorbis_dsp_state vd;
    vorbis_block vb;
    // The block is built on the analysis state, so that state has to be set up first.
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    srand(unsigned(time(nullptr)));
    ogg_stream_state os;
    // The serial number identifies this logical stream; a random one keeps it distinct if files
    // are later chained together.
    ogg_stream_init(&os, rand());
    emit signalWaveToOggThreadProcessPercent(50);

    bool writeFailed = false;
    {
        ogg_packet header, headerComment, headerCode;
        vorbis_analysis_headerout(&vd, &vc, &header, &headerComment, &headerCode);
        ogg_stream_packetin(&os, &header);
        ogg_stream_packetin(&os, &headerComment);
        ogg_stream_packetin(&os, &headerCode);
        ogg_page page;
        // flush forces the header packets out, where pageout would wait for a full page. Vorbis
        // requires the audio to begin on a fresh page.
        while (ogg_stream_flush(&os, &page) != 0)
            writeFailed = writeFailed || !writePage(out, page);
    }
    emit signalWaveToOggThreadProcessPercent(60);

    qint64 bytesRead = 0;
    qint64 framesIn = 0;
    bool eos = false;
    while (!eos && !writeFailed) {
        // Stays within the data chunk: 10000 bytes are read as 4096, 4096 and 1808. After that
        // want is 0, got stays 0 and the end of the stream is marked.
        const qint64 want = qMin<qint64>(4096, dataSize - bytesRead);
        qint64 got = 0;
        if (want > 0) {
            in.read(m_buffer, std::streamsize(want));
            got = in.gcount();
        }
        if (got <= 0) {
            // Zero frames tell the encoder that no more input comes; it then marks its last
            // packet, which leads to the page that sets eos.
            vorbis_analysis_wrote(&vd, 0);
        } else {
            // 1024 frames are the most one read can bring: 4096 bytes at 4 bytes per stereo frame.
            float **buffer = vorbis_analysis_buffer(&vd, 1024);
            bytesRead += got;
            emit signalWaveToOggThreadProcessPercent(float(dataSize > 0 ? bytesRead * 100 / dataSize : 100));
            const int frames = int(got / 4);
            const auto *bytes = reinterpret_cast<const unsigned char *>(m_buffer);
            for (int i = 0; i < frames; ++i) {
                // Joins two little-endian bytes into a signed sample and scales it to the range
                // from -1 to just below 1: bytes 00 40 are 16384 and give 0.5, bytes 00 80 are
                // -32768 and give -1.
                buffer[0][i] = float(qint16(bytes[4 * i] | bytes[4 * i + 1] << 8)) / 32768.f;
                buffer[1][i] = float(qint16(bytes[4 * i + 2] | bytes[4 * i + 3] << 8)) / 32768.f;
            }
            // Counted in frames to be compared with the length of the finished file; 10000 bytes
            // make 2500.
            framesIn += frames;
            vorbis_analysis_wrote(&vd, frames);
        }
        // One write can complete several blocks or none, so drain them all before the next read.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                ogg_page page;
                while (!eos && ogg_stream_pageout(&os, &page) != 0) {
                    // After a first failure no further page is written, and the outer loop ends.
                    writeFailed = writeFailed || !writePage(out, page);
                    if (ogg_page_eos(&page))
                        eos = true;
                }
            }
        }
    }

    // Taken down in reverse order of the set-up; vorbis_info comes last because the analysis state
    // refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    emit signalWaveToOggThreadProcessPercent(100);

    // Tests bad and not fail, since reaching the end of the file is no error here.
    const bool readFailed = in.bad();
    in.close();
    if (writeFailed)
        return fail(QStringLiteral("write failed"));
    // Buffered data may reach the disk as late as this, so a full disk can show up here first.
    // Both calls run whatever the first one answers.
    const bool flushed = fflush(out) == 0;
    const bool closed = fclose(out) == 0;
    // The FILE is gone even if fclose failed, and fail must not close it again.
    out = nullptr;
    if (!flushed || !closed)
        return fail(QStringLiteral("close failed"));
    if (readFailed)
        return fail(QStringLiteral("read failed"));

    // Read the result back before the input goes.
    OggVorbis_File vf;
    if (ov_fopen(QFile::encodeName(m_output).constData(), &vf) != 0)
        return fail(QStringLiteral("output does not read back"));
    const ogg_int64_t total = ov_pcm_total(&vf, -1);
    ov_clear(&vf);
    // Also catches a negative error code from ov_pcm_total, as framesIn is never below zero.
    if (total != framesIn)
        return fail(QStringLiteral("output holds %1 frames of %2").arg(total).arg(framesIn));
    return true;
}
