/*
 * Couples an animated picture in a label with a text box and an audio player, behind the interface
 * of the media viewer base class. Play, pause, stop and resume drive picture and sound together,
 * while a resize fits the picture to the label.
 */
#ifndef OMBRIXANIMATEDGIFVIEWERV1_H
#define OMBRIXANIMATEDGIFVIEWERV1_H

#include <QBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QTextEdit>

#include "ombrixaudioplayerv1.h"
#include "ombrixmediaviewerbasev1.h"

// Shows the media's picture path as an animation, with its text and sound.
class OmbrixAnimatedGifViewerV1 : public OmbrixMediaViewerBaseV1
{
    Q_OBJECT
public:
    OmbrixAnimatedGifViewerV1(const QString &picture, const QString &sound, const QString &text);
    ~OmbrixAnimatedGifViewerV1() override;

    void obxMediaViewerSetPicture(const QString &picture) override;
    void obxMediaViewerSetMedia(const QString &picture, const QString &sound, const QString &text) override;

    QMovie *obxAnimatedGifViewerMovie() const { return m_movie; }
    QLabel *obxAnimatedGifViewerLabel() const { return m_label; }
    QTextEdit *obxAnimatedGifViewerTextEdit() const { return m_textEdit; }

public slots:
    void slotObxMediaViewerPlay() override;
    void slotObxMediaViewerPause() override;
    void slotObxMediaViewerStop() override;
    void slotObxMediaViewerResume() override;

protected slots:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void slotObxMediaStatusChanged(QMediaPlayer::MediaStatus newStatus);
    void slotObxStateChanged(QAudio::State newState);
    void slotObxPlayingFinished();

private:
    // Passes the sound on to the player only when it differs from the stored one; the text is
    // shown on each call.
    void updateText(const QString &sound, const QString &text);

    QString m_picture;
    QLabel *m_label = nullptr;
    // Made without a parent, so the destructor has to delete it.
    QMovie *m_movie = nullptr;
};

#endif
