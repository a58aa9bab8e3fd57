#ifndef OMBRIXANIMATEDGIFVIEWERV1_H
#define OMBRIXANIMATEDGIFVIEWERV1_H

#include <QBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QTextEdit>

#include "ombrixaudioplayerv1.h"
#include "ombrixmediaviewerinterface.h"

// Shows the media's picture path as an animation, with its text and sound.
class OmbrixAnimatedGifViewerV1 : public OmbrixMediaViewerInterface
{
    Q_OBJECT
public:
    OmbrixAnimatedGifViewerV1(const QString &picture, const QString &sound, const QString &text);
    ~OmbrixAnimatedGifViewerV1() override;

    void obxMediaViewerSetPicture(const QString &picture) override;
    void obxMediaViewerSetText(const QString &text) override;
    void obxMediaViewerSetSound(const QString &sound) override;
    void obxMediaViewerSetMedia(const QString &picture, const QString &sound, const QString &text) override;
    void obxMediaViewerSetTextPosition(enumAlignment position) override;
    QBoxLayout *obxMediaViewerGetLayout() override;
    Qt::Alignment obxMediaViewerGetTextAlignment() override;
    void obxMediaViewerSetTextAlignment(Qt::Alignment alignment) override;
    int obxMediaViewerGetFontSize() override;
    void obxMediaViewerSetFontSize(int pointSize) override;

    QMovie *obxAnimatedGifViewerMovie() const { return m_movie; }
    QLabel *obxAnimatedGifViewerLabel() const { return m_label; }
    QTextEdit *obxAnimatedGifViewerTextEdit() const { return m_textEdit; }
    OmbrixAudioPlayerV1 *obxMediaViewerGetAudioPlayer() const { return m_audioPlayer; }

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
    void updateText(const QString &sound, const QString &text);

    QBoxLayout *m_layout = nullptr;
    QString m_picture;
    QLabel *m_label = nullptr;
    QMovie *m_movie = nullptr;
    QString m_text;
    QTextEdit *m_textEdit = nullptr;
    QString m_sound;
    OmbrixAudioPlayerV1 *m_audioPlayer = nullptr;
};

#endif
