#ifndef OMBRIXAUDIOPLAYERV1_H
#define OMBRIXAUDIOPLAYERV1_H

#include <QAudio>
#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QBuffer>
#include <QIODevice>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include "ombrixaudiodecoderv1.h"
#include "ombrixmultimediasettingsv1.h"

// Decodes a sound file to memory, then plays it on the chosen output device.
class OmbrixAudioPlayerV1 : public QObject
{
    Q_OBJECT
public:
    explicit OmbrixAudioPlayerV1(QObject *parent = nullptr);
    OmbrixAudioPlayerV1(const QAudioDeviceInfo &device, QObject *parent = nullptr);
    ~OmbrixAudioPlayerV1() override;

    void setFileName(const QString &fileName);
    QString fileName() const { return m_fileName; }
    void setVolume(qreal volume);
    qreal volume() const { return m_volume; }
    void setDevice(const QAudioDeviceInfo &device);
    QAudioDeviceInfo device() const { return m_device; }
    // The current output, or null before the first decoded play.
    QAudioOutput *output() const { return m_output; }

public slots:
    void play();
    void play(QPointer<QIODevice> ioDevice, qint64 duration);
    void stop();
    void pause();
    void resume();

signals:
    void stateChanged(QAudio::State state);
    void error(QAudio::Error error);
    void durationChanged(qint64 duration);
    void positionChanged(qint64 position);
    void signalObxAudioPlayerMediaFinished();

private slots:
    void handleStateChanged(QAudio::State state);
    void slotNotify();

private:
    void init();
    // Ends a sound whose output stopped on an error, once per output.
    void endFailedOutput();

    QString m_fileName;
    QAudioFormat m_format;
    QAudioDeviceInfo m_device;
    QPointer<QAudioOutput> m_output;
    QPointer<OmbrixAudioDecoderV1> m_decoder;
    // The samples the output reads, from the first one played.
    QByteArray m_playing;
    QBuffer *m_feed = nullptr;
    qreal m_volume = 1.0;
    QSharedPointer<OmbrixMultiMediaSettingsV1> m_settings;
};

#endif
