#ifndef OMBRIXSOUNDRECORDERV1_H
#define OMBRIXSOUNDRECORDERV1_H

#include <QAudioBuffer>
#include <QAudioProbe>
#include <QAudioRecorder>
#include <QVector>

#include "ombrixsoundplayerv1.h"

// Records the microphone into an Ogg file, plays it back, and reports the input level.
class OmbrixSoundRecorderV1 : public OmbrixSoundPlayerV1
{
    Q_OBJECT
public:
    explicit OmbrixSoundRecorderV1(const QString &file);
    ~OmbrixSoundRecorderV1() override;

    // Where recordings go when no file is given: a private per-user folder.
    static QString obxDefaultOutputFile();
    // Peak of a buffer, all channels together; 1.0 is full scale whatever the channel count.
    static qreal obxSoundRecorderLevel(const QAudioBuffer &buffer);

    void obxMediaViewerSetSound(const QString &sound) override;
    void obxMediaViewerSetMedia(const QString &picture, const QString &sound, const QString &text) override;
    void obxMediaViewerSetInputDevice(const QAudioDeviceInfo &device) override;
    QAudioProbe *obxMediaViewerGetAudioProbe() override;
    void obxMediaViewerSetOutputFile(const QString &file) override;
    virtual QString obxMediaViewerGetOutputFile();
    void obxSoundRecorderSetOutputLocation(const QString &path);
    QAudioRecorder *obxSoundRecorderRecorder() const { return m_recorder; }

public slots:
    void slotObxMediaViewerStartRecording() override;
    void slotObxMediaViewerStopRecording() override;
    void slotObxMediaViewerPauseRecording() override;
    void slotObxMediaViewerResumeRecording() override;
    void slotObxSoundRecorderProcessBuffer(QAudioBuffer buffer);

signals:
    // A take that failed; the previous recording, if any, is kept.
    void signalObxMediaViewerRecordingError(const QString &message);

private slots:
    void slotAvailabilityChanged(QMultimedia::AvailabilityStatus status);

private:
    QAudioRecorder *m_recorder = nullptr;
    QString m_outputFile;
    QAudioProbe *m_probe = nullptr;
    QAudioDeviceInfo m_inputDevice;
    int m_availability = 0;
    QString m_takeFile;
};

#endif
