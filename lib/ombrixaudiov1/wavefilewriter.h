#ifndef WAVEFILEWRITER_H
#define WAVEFILEWRITER_H

#include <QAudioBuffer>
#include <QAudioFormat>
#include <QBuffer>
#include <QFile>
#include <QObject>
#include <QPointer>

// Writes a 44-byte RIFF/WAVE header and then the PCM samples, to a file or to
// memory; the size fields are patched on close.
class WaveFileWriter : public QObject
{
    Q_OBJECT
public:
    explicit WaveFileWriter(QObject *parent = nullptr);
    ~WaveFileWriter() override;

    void setWriteToFile(bool toFile);
    bool open(const QString &fileName, const QAudioFormat &format);
    bool write(const QAudioBuffer &buffer);
    // Raw interleaved samples in the opened format.
    bool writeData(const char *data, qint64 size);
    bool close();
    bool isOpen() const;
    QPointer<QIODevice> device();
    qint64 dataLength() const { return m_dataLength; }

private:
    QIODevice *activeDevice();
    const QIODevice *activeDevice() const;
    bool writeHeader(const QAudioFormat &format);
    bool updateHeader();

    qint64 m_dataLength = 0;
    bool m_toFile = true;
    QFile m_file;
    QBuffer m_buffer;
    QAudioFormat m_format;
};

#endif
