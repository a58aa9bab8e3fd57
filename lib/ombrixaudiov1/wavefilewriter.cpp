/*
 * Writes PCM samples behind a WAV header, into a QFile or a QBuffer chosen by m_toFile. Opening
 * writes a header whose sizes stand for no samples, writeData appends and counts bytes in
 * m_dataLength, and close goes back to put the real sizes in. The methods reach the target through
 * activeDevice, so the mode has to be set before open and left alone until close.
 */
#include "wavefilewriter.h"

#include <QtEndian>

namespace {
void putLe32(char *p, quint32 v)
{
    qToLittleEndian<quint32>(v, p);
}
void putLe16(char *p, quint16 v)
{
    qToLittleEndian<quint16>(v, p);
}
} // namespace

WaveFileWriter::WaveFileWriter(QObject *parent)
    : QObject(parent)
{
}

// Closing here completes the size fields when the caller did not close.
WaveFileWriter::~WaveFileWriter()
{
    close();
}

void WaveFileWriter::setWriteToFile(bool toFile)
{
    m_toFile = toFile;
}

QIODevice *WaveFileWriter::activeDevice()
{
    return m_toFile ? static_cast<QIODevice *>(&m_file) : static_cast<QIODevice *>(&m_buffer);
}

const QIODevice *WaveFileWriter::activeDevice() const
{
    return m_toFile ? static_cast<const QIODevice *>(&m_file) : static_cast<const QIODevice *>(&m_buffer);
}

bool WaveFileWriter::open(const QString &fileName, const QAudioFormat &format)
{
    if (m_file.isOpen())
        return false;
    // The header written below describes signed integer PCM, so other sample types are refused
    // before a file is created or truncated.
    if (format.codec() != QLatin1String("audio/pcm") || format.sampleType() != QAudioFormat::SignedInt)
        return false;
    // In memory mode no file is touched at all.
    if (m_toFile) {
        m_file.setFileName(fileName);
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
    } else {
        // QBuffer takes new data only while closed, so this test must come before setData.
        if (m_buffer.isOpen())
            return false;
        m_buffer.setData(QByteArray());
        if (!m_buffer.open(QIODevice::WriteOnly))
            return false;
    }
    m_format = format;
    // Reset before the header, which derives its sizes from it: 36 and 0 at this point.
    m_dataLength = 0;
    if (!writeHeader(format)) {
        activeDevice()->close();
        return false;
    }
    return true;
}

bool WaveFileWriter::writeHeader(const QAudioFormat &format)
{
    if (format.byteOrder() != QAudioFormat::LittleEndian || format.sampleType() != QAudioFormat::SignedInt)
        return false;
    char h[44];
    const quint32 channels = quint32(format.channelCount());
    const quint32 rate = quint32(format.sampleRate());
    const quint32 bits = quint32(format.sampleSize());
    memcpy(h, "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
    putLe32(h + 4, quint32(m_dataLength + 36));
    memcpy(h + 8, "WAVE", 4);
    memcpy(h + 12, "fmt ", 4);
    putLe32(h + 16, 16);
    putLe16(h + 20, 1);
    putLe16(h + 22, quint16(channels));
    putLe32(h + 24, rate);
    // Bytes per second: 44100 Hz, 2 channels and 16 bits give 176400, with a block of 4 bytes in
    // the next field.
    putLe32(h + 28, rate * channels * bits / 8);
    putLe16(h + 32, quint16(channels * bits / 8));
    putLe16(h + 34, quint16(bits));
    memcpy(h + 36, "data", 4);
    putLe32(h + 40, quint32(m_dataLength));
    return activeDevice()->write(h, 44) == 44;
}

bool WaveFileWriter::write(const QAudioBuffer &buffer)
{
    if (buffer.format() != m_format)
        return false;
    return writeData(static_cast<const char *>(buffer.constData()), buffer.byteCount());
}

bool WaveFileWriter::writeData(const char *data, qint64 size)
{
    QIODevice *dev = activeDevice();
    if (!dev->isOpen() || size < 0)
        return false;
    const qint64 written = dev->write(data, size);
    // A short write still counts, so that the sizes patched later match what reached the device.
    if (written > 0)
        m_dataLength += written;
    return written == size;
}

bool WaveFileWriter::updateHeader()
{
    QIODevice *dev = activeDevice();
    // The sizes lie at offsets 4 and 40, before the samples; a device that cannot seek has no way
    // back to them.
    if (dev->isSequential())
        return false;
    char v[4];
    putLe32(v, quint32(m_dataLength + 36));
    if (!dev->seek(4) || dev->write(v, 4) != 4)
        return false;
    putLe32(v, quint32(m_dataLength));
    if (!dev->seek(40) || dev->write(v, 4) != 4)
        return false;
    return true;
}

bool WaveFileWriter::close()
{
    QIODevice *dev = activeDevice();
    // A reader may have reopened the finished image; it is no longer ours to patch.
    if (!dev->isOpen() || !(dev->openMode() & QIODevice::WriteOnly))
        return false;
    bool ok = updateHeader();
    m_dataLength = 0;
    // flush stands first so that it runs even when the header could not be patched.
    if (m_toFile)
        ok = m_file.flush() && ok;
    dev->close();
    return ok;
}

bool WaveFileWriter::isOpen() const
{
    return activeDevice()->isOpen();
}

QPointer<QIODevice> WaveFileWriter::device()
{
    return QPointer<QIODevice>(activeDevice());
}
