/*
 * Declares a viewer for sound and text that is also the base of the sound recorder. It keeps the
 * picture parameters of the common interface so that callers can treat it like the other viewers,
 * but does nothing with them. Its sound setters are virtual, and the recorder extends them by
 * calling these versions by qualified name.
 */
#ifndef OMBRIXSOUNDPLAYERV1_H
#define OMBRIXSOUNDPLAYERV1_H

#include <QBoxLayout>
#include <QTextEdit>

#include "ombrixaudioplayerv1.h"
#include "ombrixmediaviewerbasev1.h"

// Plays the sound of a media and shows only its text.
class OmbrixSoundPlayerV1 : public OmbrixMediaViewerBaseV1
{
    Q_OBJECT
public:
    OmbrixSoundPlayerV1(const QString &picture, const QString &sound, const QString &text);
    ~OmbrixSoundPlayerV1() override;

    void obxMediaViewerSetPicture(const QString &picture) override;
    void obxMediaViewerSetSound(const QString &sound) override;
    void obxMediaViewerSetMedia(const QString &picture, const QString &sound, const QString &text) override;
    // Has no effect here: the edit is the only widget in the layout.
    void obxMediaViewerSetTextPosition(enumAlignment position) override;
    void obxMediaViewerSetTextVisible(bool visible) override;
    void obxMediaViewerSetOutputDevice(const QAudioDeviceInfo &device) override;

    // The text edit, which the player widget does not get (it is laid out here).
    QTextEdit *obxSoundPlayerTextEdit() const { return m_textEdit; }

public slots:
    void slotObxMediaViewerPlay() override;
    void slotObxMediaViewerPause() override;
    void slotObxMediaViewerStop() override;
    void slotObxMediaViewerResume() override;
    void slotObxMediaViewerStartRecording() override;
    void slotObxMediaViewerStopRecording() override;

private slots:
    void slotObxPlayingFinished();
    void slotObxMediaStatusChanged(QMediaPlayer::MediaStatus newStatus);
    void slotObxStateChanged(QAudio::State newState);
    void slotObxDurationChanged(qint64 duration);

protected:
    // Refreshes the edit and the player; it sets m_sound, while m_text is left to the caller.
    void updateText(const QString &sound, const QString &text);

private:
    qint64 m_duration = 0;
    // Applies only when there is a text to show.
    bool m_showText = true;
};

#endif
