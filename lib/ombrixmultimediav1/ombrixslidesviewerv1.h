/*
 * Holds a slide's state: the picture path and its label are kept here, while the sound, text, edit
 * and audio player are inherited. Setters change that state and redraw from it, and the playback
 * slots act on the player alone. The private helpers do the drawing and rely on build() having
 * run.
 */
#ifndef OMBRIXSLIDESVIEWERV1_H
#define OMBRIXSLIDESVIEWERV1_H

#include <QBoxLayout>
#include <QLabel>
#include <QTextEdit>

#include "ombrixaudioplayerv1.h"
#include "ombrixmediaviewerbasev1.h"

// Shows a picture scaled to its room with the text beside it, and plays the sound.
class OmbrixSlidesViewerV1 : public OmbrixMediaViewerBaseV1
{
    Q_OBJECT
public:
    OmbrixSlidesViewerV1();
    OmbrixSlidesViewerV1(const QString &picture, const QString &sound, const QString &text);
    ~OmbrixSlidesViewerV1() override;

    void obxMediaViewerSetPicture(const QString &picture) override;
    void obxMediaViewerSetMedia(const QString &picture, const QString &sound, const QString &text) override;
    void obxMediaViewerSetTextVisible(bool visible) override;
    void obxMediaViewerSetOutputDevice(const QAudioDeviceInfo &device) override;
    // A caller that makes this edit writable changes the display rule: updateText() then keeps it
    // available for an empty text.
    QTextEdit *obxMediaViewerGetTextEdit() override;
    void obxMediaViewerRefresh() override;
    void obxMediaViewerSetTextAlignment(Qt::Alignment alignment) override;

    // For the player widget and tests: the label that shows the picture.
    QLabel *obxSlidesViewerGetPictureLabel() const { return m_pictureLabel; }

public slots:
    void slotObxMediaViewerPlay() override;
    void slotObxMediaViewerPause() override;
    void slotObxMediaViewerStop() override;
    void slotObxMediaViewerResume() override;

private slots:
    void slotObxMediaStatusChanged(QMediaPlayer::MediaStatus newStatus);
    void slotObxStateChanged(QAudio::State newState);
    void slotObxDurationChanged(qint64 duration);
    void slotObxPlayingFinished();
    void showEvent(QShowEvent *event) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Runs once, from each constructor; it allocates the widgets and the player.
    void build();
    void refreshPicture();
    void updateText(const QString &picture, const QString &sound, const QString &text);

    // Path of the picture, not its pixels; an empty path clears the label.
    QString m_picture;
    QLabel *m_pictureLabel = nullptr;
    qint64 m_duration = 0;
    // The wish of the caller; an empty text in a read-only edit stays hidden even when this is
    // true.
    bool m_showText = true;
};

#endif
