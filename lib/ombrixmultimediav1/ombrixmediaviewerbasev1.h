#ifndef OMBRIXMEDIAVIEWERBASEV1_H
#define OMBRIXMEDIAVIEWERBASEV1_H

#include <QString>

#include "ombrixmediaviewerinterface.h"

// What the four viewers share: a layout with a text edit beside their media, the text
// and the sound they show, and the audio player of that sound. Each viewer builds these
// parts and deletes them in its own order.
class OmbrixMediaViewerBaseV1 : public OmbrixMediaViewerInterface
{
    Q_OBJECT
public:
    void obxMediaViewerSetText(const QString &text) override;
    // Stops what plays and takes the new sound.
    void obxMediaViewerSetSound(const QString &sound) override;
    void obxMediaViewerSetTextPosition(enumAlignment position) override;
    QBoxLayout *obxMediaViewerGetLayout() override;
    Qt::Alignment obxMediaViewerGetTextAlignment() override;
    void obxMediaViewerSetTextAlignment(Qt::Alignment alignment) override;
    int obxMediaViewerGetFontSize() override;
    void obxMediaViewerSetFontSize(int pointSize) override;

    OmbrixAudioPlayerV1 *obxMediaViewerGetAudioPlayer() const { return m_audioPlayer; }

protected:
    OmbrixMediaViewerBaseV1(const QString &sound = QString(), const QString &text = QString())
        : m_text(text),
          m_sound(sound)
    {
    }

    // Stops the sound and deletes its player.
    void releaseAudioPlayer();
    // Shows the text in its box, or hides the box when there is none.
    void showText(const QString &text);

    QBoxLayout *m_layout = nullptr;
    QString m_text;
    QTextEdit *m_textEdit = nullptr;
    QString m_sound;
    OmbrixAudioPlayerV1 *m_audioPlayer = nullptr;
};

#endif
