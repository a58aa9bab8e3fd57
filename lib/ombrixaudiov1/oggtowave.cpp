#include "oggtowave.h"
#include "ombrixaudiofiles.h"

#include "ombrixloggerv1.h"

#include <QAudioBuffer>
#include <QAudioFormat>
#include <QFile>

#include <cstdlib>
#include <cstring>

namespace OmbrixAudioV1 {

namespace {
// Decoded samples held at once before they are written.
constexpr qint64 kBufferBytes = 1000000;

size_t readCallback(void *ptr, size_t size, size_t count, void *datasource)
{
    return fread(ptr, size, count, static_cast<FILE *>(datasource));
}
long tellCallback(void *datasource)
{
    return ftell(static_cast<FILE *>(datasource));
}
} // namespace

OggToWave::OggToWave(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<OggToWave_Error>("OggToWave_Error");
    qRegisterMetaType<OggToWave_Error>("OmbrixAudioV1::OggToWave::OggToWave_Error");
    connect(this, &OggToWave::signalOggtoWaveError, this, &OggToWave::slotHandleOggToWaveError, Qt::UniqueConnection);
}

OggToWave::~OggToWave()
{
    closeInput();
    clearDecoder();
    freeBuffer();
}

int OggToWave::seekCallback(void *datasource, ogg_int64_t offset, int whence)
{
    if (!datasource)
        return -1;
    return fseek(static_cast<FILE *>(datasource), long(offset), whence);
}

void OggToWave::closeInput()
{
    if (m_input)
        fclose(m_input);
    m_input = nullptr;
}

void OggToWave::clearDecoder()
{
    if (m_vorbis) {
        if (m_vorbisOpen)
            ov_clear(m_vorbis);
        free(m_vorbis);
    }
    m_vorbis = nullptr;
    m_vorbisOpen = false;
    m_info = nullptr;
}

void OggToWave::freeBuffer()
{
    free(m_buffer);
    m_buffer = nullptr;
    m_used = 0;
    m_capacity = 0;
}

bool OggToWave::failWith(OggToWave_Error error)
{
    emit signalOggtoWaveError(error);
    // Whatever the slot left is released here, so a failed run leaks nothing.
    clearDecoder();
    closeInput();
    freeBuffer();
    return false;
}

void OggToWave::slotHandleOggToWaveError(OggToWave_Error error)
{
    switch (error) {
    case Error_Open_Outfile:
        closeInput();
        break;
    case Error_Info_Channel:
        OMBRIX_LOG_DEBUG << "Erreur channel count";
        clearDecoder();
        break;
    case Error_Vorbis_Info:
        OMBRIX_LOG_DEBUG << "ov_info() failed";
        clearDecoder();
        break;
    case Error_Out_Pcm_Buffer:
    case Error_Vorbis_Data:
    case Error_Wave_Header:
    case Error_PCM_Data:
        freeBuffer();
        break;
    case Error_Open_Infile:
    case Error_Open_Vorbis_CallBacks:
        break;
    }
}

bool OggToWave::convert(const QString &input, const QString &output)
{
    closeInput();
    clearDecoder();
    freeBuffer();

    m_input = fopen(QFile::encodeName(input).constData(), "rb");
    if (!m_input)
        return failWith(Error_Open_Infile);

    m_writer.setWriteToFile(true);
    m_vorbis = static_cast<OggVorbis_File *>(calloc(1, sizeof(OggVorbis_File)));
    if (!m_vorbis)
        return failWith(Error_Open_Vorbis_CallBacks);
    const ov_callbacks callbacks = {readCallback, seekCallback, nullptr, tellCallback};
    if (ov_open_callbacks(m_input, m_vorbis, nullptr, 0, callbacks) != 0) {
        // On failure the library leaves the file to us and the state needs no clearing.
        return failWith(Error_Open_Vorbis_CallBacks);
    }
    m_vorbisOpen = true;

    m_info = ov_info(m_vorbis, -1);
    if (!m_info)
        return failWith(Error_Vorbis_Info);
    if (m_info->channels != 1 && m_info->channels != 2)
        return failWith(Error_Info_Channel);

    // The stream's own rate: a 22050 Hz voice must not play twice as fast.
    QAudioFormat format;
    format.setChannelCount(m_info->channels);
    format.setSampleSize(16);
    format.setSampleRate(int(m_info->rate));
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setSampleType(QAudioFormat::SignedInt);

    // The samples go to the file as they are decoded, one buffer at a time: a small file can
    // hold hours of silence. They are written beside the output, which a failed conversion
    // leaves as it was.
    const QString partial = output + QStringLiteral(".part");
    if (!m_writer.isOpen() && !m_writer.open(partial, format)) {
        clearDecoder();
        closeInput();
        freeBuffer();
        return false;
    }
    auto fail = [&](OggToWave_Error error) {
        m_writer.close();
        QFile::remove(partial);
        return failWith(error);
    };

    m_buffer = static_cast<char *>(malloc(size_t(kBufferBytes)));
    if (!m_buffer)
        return fail(Error_Out_Pcm_Buffer);
    m_capacity = kBufferBytes;
    for (bool end = false; !end;) {
        m_used = 0;
        while (m_used < m_capacity) {
            int section = 0;
            const long got = ov_read(m_vorbis, m_buffer + m_used, int(m_capacity - m_used), 0, 2, 1, &section);
            if (got == 0 || got == OV_EINVAL) {
                end = true;
                break;
            }
            if (got == OV_HOLE)
                continue;
            if (got < 0)
                return fail(Error_Vorbis_Data);
            m_used += got;
        }
        if (m_used > 0 && !m_writer.writeData(m_buffer, m_used))
            return fail(Error_PCM_Data);
    }

    const bool closed = m_writer.close();
    freeBuffer();
    clearDecoder();
    closeInput();
    // Renamed over the previous file: a failed rename leaves it as it was.
    if (!closed || replaceFile(partial, output) != 0) {
        QFile::remove(partial);
        emit signalOggtoWaveError(Error_PCM_Data);
        return false;
    }
    return true;
}

} // namespace OmbrixAudioV1
