#ifndef OMBRIXAUDIODECODERV1_H
#define OMBRIXAUDIODECODERV1_H

#include <QAudioDecoder>
#include <QAudioFormat>
#include <QIODevice>
#include <QObject>
#include <QPointer>

#include "wavefilewriter.h"

// Decodes a whole sound file into a 44.1 kHz stereo 16-bit WAV image.
class OmbrixAudioDecoderV1 : public QObject
{
    Q_OBJECT
public:
    OmbrixAudioDecoderV1();

    static QAudioFormat obxDecodedFormat();
    // "out.wav" in the user's private runtime folder, used only in file mode.
    static QString obxDecodedFileName();

    void setSourceFilename(const QString &fileName);
    void setOutputTarget(int target);
    QString outputFileName() const { return m_outputFileName; }
    void start();
    void stop();

signals:
    void done(QPointer<QIODevice> device = QPointer<QIODevice>(), qint64 duration = -1);

private slots:
    void bufferReady();
    void error(QAudioDecoder::Error error);
    void stateChanged(QAudioDecoder::State state);
    void finished();

private:
    QAudioDecoder m_decoder;
    QString m_sourceFileName;
    QString m_outputFileName;
    WaveFileWriter m_writer;
};

#endif
