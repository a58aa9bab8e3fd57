/*
 * Declares a viewer with two players: the QMediaPlayer here renders the video into m_videoWidget,
 * and the inherited audio player handles an optional second sound. Callers set media and use the
 * playback slots, which keep both in step. The players and widgets are released by the destructor
 * in a fixed order.
 */
#ifndef OMBRIXVIDEOVIEWERV1_H
#define OMBRIXVIDEOVIEWERV1_H

#include <QBoxLayout>
#include <QMediaPlayer>
#include <QTextEdit>
#include <QVideoWidget>

#include "ombrixaudioplayerv1.h"
#include "ombrixmediaviewerbasev1.h"

// Plays the media's picture path as a video, with its text and an optional separate sound.
class OmbrixVideoViewerV1 : public OmbrixMediaViewerBaseV1
{
    Q_OBJECT
public:
    OmbrixVideoViewerV1(const QString &media, const QString &sound, const QString &text);
    ~OmbrixVideoViewerV1() override;

    void obxMediaViewerSetPicture(const QString &path) override;
    void obxMediaViewerSetMedia(const QString &path, const QString &sound, const QString &text) override;

    // For tests: the parts the viewer drives.
    QMediaPlayer *obxVideoViewerPlayer() const { return m_mediaPlayer; }
    QTextEdit *obxVideoViewerTextEdit() const { return m_textEdit; }

public slots:
    void slotObxMediaViewerPlay() override;
    void slotObxMediaViewerPause() override;
    void slotObxMediaViewerStop() override;
    void slotObxMediaViewerResume() override;

private slots:
    void slotObxMediaStatusChanged(QMediaPlayer::MediaStatus newStatus);
    void slotObxPlayingFinished();
    void slotObxStateChanged(QAudio::State newState);
    void slotObxDurationChanged(qint64 duration);
    void showEvent(QShowEvent *event) override;

private:
    // Also starts the video, so it is more than a refresh of text and sound.
    void updateVideo(const QString &sound, const QString &text);

    // Local file path, turned into a file URL when handed to the player.
    QString m_media;
    QMediaPlayer *m_mediaPlayer = nullptr;
    // Render target of m_mediaPlayer; it must outlive that connection, so the player is detached
    // and deleted first.
    QVideoWidget *m_videoWidget = nullptr;
    qint64 m_duration = 0;
};

#endif
