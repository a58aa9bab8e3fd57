/*
 * Pulls decoded buffers from QAudioDecoder and passes them to a WAV writer, then hands the
 * writer's device to whoever listens to done. The source and the output target must be set before
 * start, because the writer opens on the first valid buffer. A decoding error is reported through
 * the same signal, with a null device and a duration of -1.
 */
#include "ombrixaudiodecoderv1.h"

#include <QDir>
#include <QFileInfo>
#include <QMultimedia>
#include <QStandardPaths>

OmbrixAudioDecoderV1::OmbrixAudioDecoderV1()
    : QObject(nullptr),
      m_outputFileName(obxDecodedFileName())
{
    // A queued connection can carry the argument of done only if its type is registered.
    qRegisterMetaType<QPointer<QIODevice>>("QPointer<QIODevice>");
    m_decoder.setAudioFormat(obxDecodedFormat());
    connect(&m_decoder, &QAudioDecoder::bufferReady, this, &OmbrixAudioDecoderV1::bufferReady, Qt::UniqueConnection);
    connect(&m_decoder, QOverload<QAudioDecoder::Error>::of(&QAudioDecoder::error), this, &OmbrixAudioDecoderV1::error,
            Qt::UniqueConnection);
    connect(&m_decoder, &QAudioDecoder::stateChanged, this, &OmbrixAudioDecoderV1::stateChanged, Qt::UniqueConnection);
    connect(&m_decoder, &QAudioDecoder::finished, this, &OmbrixAudioDecoderV1::finished, Qt::UniqueConnection);
}

// One frame takes 2 channels times 2 bytes, so 4 bytes, and a second takes 176400.
// OmbrixAudioPlayerV1 plays with this same format and counts its start offset in 4-byte frames, so
// a change here must be matched there.
QAudioFormat OmbrixAudioDecoderV1::obxDecodedFormat()
{
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleSize(16);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setSampleType(QAudioFormat::SignedInt);
    return format;
}

QString OmbrixAudioDecoderV1::obxDecodedFileName()
{
    // The shared temporary folder is writable by everyone: a fixed name there could
    // be a planted link. The runtime folder belongs to the user alone.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return dir + QDir::separator() + QStringLiteral("out.wav");
}

void OmbrixAudioDecoderV1::setSourceFilename(const QString &fileName)
{
    m_sourceFileName = fileName;
    m_decoder.setSourceFilename(fileName);
}

void OmbrixAudioDecoderV1::setOutputTarget(int target)
{
    // 0 keeps the output off disk and 2 writes it to a file; other values leave the writer as it
    // was.
    if (target == 0)
        m_writer.setWriteToFile(false);
    else if (target == 2)
        m_writer.setWriteToFile(true);
}

void OmbrixAudioDecoderV1::start()
{
    // Neither early return emits done.
    if (!QFileInfo::exists(m_sourceFileName))
        return;
    if (m_decoder.availability() != QMultimedia::Available)
        return;
    m_decoder.start();
}

void OmbrixAudioDecoderV1::stop()
{
    m_decoder.stop();
}

void OmbrixAudioDecoderV1::bufferReady()
{
    const QAudioBuffer buffer = m_decoder.read();
    if (!buffer.isValid())
        return;
    if (m_writer.isOpen()) {
        m_writer.write(buffer);
        return;
    }
    // Opening is left until now because the writer needs the format of a real buffer; if it fails,
    // decoding stops.
    if (m_writer.open(m_outputFileName, buffer.format()))
        m_writer.write(buffer);
    else
        m_decoder.stop();
}

void OmbrixAudioDecoderV1::error(QAudioDecoder::Error error)
{
    if (error != QAudioDecoder::NoError)
        emit done(QPointer<QIODevice>(), -1);
}

void OmbrixAudioDecoderV1::stateChanged(QAudioDecoder::State) {}

void OmbrixAudioDecoderV1::finished()
{
    // Closing comes first, so receivers of done get the device after the last write.
    m_writer.close();
    emit done(m_writer.device(), m_decoder.duration());
}
