#ifndef OMBRIXSLIDESRECORDERV1_H
#define OMBRIXSLIDESRECORDERV1_H

#include <QAudioBuffer>
#include <QAudioProbe>
#include <QAudioRecorder>
#include <QVector>

#include "ombrixslidesviewerv1.h"

// The editor's viewer: shows a slide, records its sound into an Ogg file and plays it back.
class OmbrixSlidesRecorderV1 : public OmbrixSlidesViewerV1
{
    Q_OBJECT
public:
    OmbrixSlidesRecorderV1();
    OmbrixSlidesRecorderV1(const QString &picture, const QString &sound, const QString &text);
    ~OmbrixSlidesRecorderV1() override;

    // Peak of each channel, from 0.0 to 1.0; empty for a buffer that is not PCM little-endian.
    static QVector<qreal> obxSlidesRecorderLevels(const QAudioBuffer &buffer);

    void obxMediaViewerSetMedia(const QString &picture, const QString &sound, const QString &text) override;
    QAudioProbe *obxMediaViewerGetAudioProbe() override;
    void obxMediaViewerSetOutputFile(const QString &file) override;
    virtual QString obxMediaViewerGetOutputFile();
    QAudioRecorder *obxSlidesRecorderRecorder() const { return m_recorder; }

public slots:
    void slotObxMediaViewerStartRecording() override;
    void slotObxMediaViewerStopRecording() override;
    void slotObxMediaViewerPauseRecording() override;
    void slotObxMediaViewerResumeRecording() override;

signals:
    // A take that failed; the previous recording, if any, is kept.
    void signalObxMediaViewerRecordingError(const QString &message);

private slots:
    void slotObxMediaViewerProcessBuffer(QAudioBuffer buffer);
    void slotObxMediaViewerAvailabilityChanged(QMultimedia::AvailabilityStatus status);
    void slotErrorRecorder(QMediaRecorder::Error error);
    void slotObxMediaViewerDisplayProgression(float);

private:
    void setUp();

    QString m_outputFile;
    QAudioProbe *m_probe = nullptr;
    int m_availability = 0;
    QAudioRecorder *m_recorder = nullptr;
    QString m_takeFile;
};

#endif
