/*
 * Keeps a viewer's stored text and sound in step with the parts that render them: the text and
 * sound setters store the value, then pass it to the text edit or the audio player. The layout,
 * edit and player must exist before the calls that use them, since only releaseAudioPlayer()
 * checks for null.
 */
#include "ombrixmediaviewerbasev1.h"

#include <QTextEdit>

#include "ombrixaudioplayerv1.h"

void OmbrixMediaViewerBaseV1::obxMediaViewerSetText(const QString &text)
{
    m_text = text;
    m_textEdit->setHtml(decoratedText(text));
}

void OmbrixMediaViewerBaseV1::obxMediaViewerSetSound(const QString &sound)
{
    // The viewer's own stop runs first, while the player still holds the previous file.
    slotObxMediaViewerStop();
    m_sound = sound;
    m_audioPlayer->setFileName(sound);
}

void OmbrixMediaViewerBaseV1::obxMediaViewerSetTextPosition(enumAlignment position)
{
    obxMediaViewerPlaceText(m_layout, position);
}

QBoxLayout *OmbrixMediaViewerBaseV1::obxMediaViewerGetLayout()
{
    return m_layout;
}
Qt::Alignment OmbrixMediaViewerBaseV1::obxMediaViewerGetTextAlignment()
{
    return alignmentFromPrefix();
}
void OmbrixMediaViewerBaseV1::obxMediaViewerSetTextAlignment(Qt::Alignment alignment)
{
    // Only the stored markup changes: text already displayed keeps its alignment until it is set
    // again.
    setPrefixFromAlignment(alignment);
}
int OmbrixMediaViewerBaseV1::obxMediaViewerGetFontSize()
{
    return obxMediaViewerFontSizeOf(m_textEdit);
}
void OmbrixMediaViewerBaseV1::obxMediaViewerSetFontSize(int pointSize)
{
    obxMediaViewerSetFontSizeOf(m_textEdit, pointSize);
}

void OmbrixMediaViewerBaseV1::showText(const QString &text)
{
    if (!text.isEmpty()) {
        m_textEdit->show();
        m_textEdit->setHtml(decoratedText(text));
    } else {
        m_textEdit->hide();
        m_textEdit->setAlignment(obxMediaViewerGetTextAlignment());
    }
}

void OmbrixMediaViewerBaseV1::releaseAudioPlayer()
{
    // Clearing the pointer after the delete makes a second call return here.
    if (!m_audioPlayer)
        return;
    m_audioPlayer->stop();
    delete m_audioPlayer;
    m_audioPlayer = nullptr;
}
