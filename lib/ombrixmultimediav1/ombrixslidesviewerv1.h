#ifndef OMBRIXSLIDESVIEWERV1_H
#define OMBRIXSLIDESVIEWERV1_H

#include <QBoxLayout>
#include <QLabel>
#include <QTextEdit>

#include "ombrixaudioplayerv1.h"
#include "ombrixmediaviewerinterface.h"

// Shows a picture scaled to its room with the text beside it, and plays the sound.
class OmbrixSlidesViewerV1 : public OmbrixMediaViewerInterface
{
    Q_OBJECT
public:
    OmbrixSlidesViewerV1();
    OmbrixSlidesViewerV1(const QString &picture, const QString &sound, const QString &text);
    ~OmbrixSlidesViewerV1() override;

    void obxMediaViewerSetPicture(const QString &picture) override;
    void obxMediaViewerSetText(const QString &text) override;
    void obxMediaViewerSetSound(const QString &sound) override;
    void obxMediaViewerSetMedia(const QString &picture, const QString &sound, const QString &text) override;
    void obxMediaViewerSetTextPosition(enumAlignment position) override;
    void obxMediaViewerSetTextVisible(bool visible) override;
    void obxMediaViewerSetOutputDevice(const QAudioDeviceInfo &device) override;
    QTextEdit *obxMediaViewerGetTextEdit() override;
    QBoxLayout *obxMediaViewerGetLayout() override;
    void obxMediaViewerRefresh() override;
    Qt::Alignment obxMediaViewerGetTextAlignment() override;
    void obxMediaViewerSetTextAlignment(Qt::Alignment alignment) override;
    int obxMediaViewerGetFontSize() override;
    void obxMediaViewerSetFontSize(int pointSize) override;

    // For the player widget and tests: the label that shows the picture.
    QLabel *obxSlidesViewerGetPictureLabel() const { return m_pictureLabel; }
    OmbrixAudioPlayerV1 *obxMediaViewerGetAudioPlayer() const { return m_audioPlayer; }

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
    void build();
    void refreshPicture();
    void updateText(const QString &picture, const QString &sound, const QString &text);

    QBoxLayout *m_layout = nullptr;
    QString m_picture;
    QLabel *m_pictureLabel = nullptr;
    QString m_text;
    QTextEdit *m_textEdit = nullptr;
    QString m_sound;
    OmbrixAudioPlayerV1 *m_audioPlayer = nullptr;
    qint64 m_duration = 0;
    bool m_showText = true;
};

#endif
