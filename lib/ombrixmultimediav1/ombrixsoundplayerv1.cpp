/*
 * Plays one sound and shows its text, ignoring any picture it is given. Setters stop the player,
 * store the new values and let updateText() pass them on to the edit and the player. Recording
 * requests do nothing at this level; OmbrixSoundRecorderV1 overrides them.
 */
#include "ombrixsoundplayerv1.h"

OmbrixSoundPlayerV1::OmbrixSoundPlayerV1(const QString &, const QString &sound, const QString &text)
    : OmbrixMediaViewerBaseV1(sound, text)
{
    m_layout = new QBoxLayout(QBoxLayout::BottomToTop, this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_textEdit = new QTextEdit;
    m_textEdit->setReadOnly(true);
    m_layout->addWidget(m_textEdit, 1);

    m_alignSuffix = QStringLiteral("</div>");
    m_alignPrefix = QStringLiteral("<div align=\"right\">");
    obxMediaViewerTakeSettings();

    // Created after the edit and layout; updateText() and the playback slots use the player
    // without a null check.
    m_audioPlayer = obxMediaViewerCreateAudioPlayer(m_sound);
    connect(m_audioPlayer, &OmbrixAudioPlayerV1::stateChanged, this, &OmbrixSoundPlayerV1::slotObxStateChanged,
            Qt::UniqueConnection);
}

OmbrixSoundPlayerV1::~OmbrixSoundPlayerV1()
{
    // A child deleted by hand leaves its parent's list, so the widget's own destructor does not
    // delete the edit or the layout again.
    delete m_textEdit;
    delete m_layout;
    releaseAudioPlayer();
}

// Stores the sound but not the text: callers that want the text kept must set m_text themselves.
// The file name goes to the player on each call, even when it is unchanged.
void OmbrixSoundPlayerV1::updateText(const QString &sound, const QString &text)
{
    if (!text.isEmpty()) {
        m_textEdit->setVisible(m_showText);
        m_textEdit->setHtml(decoratedText(text));
    } else {
        m_textEdit->hide();
        m_textEdit->setAlignment(obxMediaViewerGetTextAlignment());
    }
    m_sound = sound;
    m_audioPlayer->setFileName(sound);
}

void OmbrixSoundPlayerV1::obxMediaViewerSetPicture(const QString &) {}

void OmbrixSoundPlayerV1::obxMediaViewerSetSound(const QString &sound)
{
    slotObxMediaViewerStop();
    m_sound = sound;
    // The empty text hides the edit, as a sound set on its own brings no caption.
    updateText(m_sound, QString());
}

void OmbrixSoundPlayerV1::obxMediaViewerSetMedia(const QString &, const QString &sound, const QString &text)
{
    // Stopping comes first, while the player still holds the previous file.
    slotObxMediaViewerStop();
    m_sound = sound;
    m_text = text;
    updateText(m_sound, m_text);
}

void OmbrixSoundPlayerV1::obxMediaViewerSetTextPosition(enumAlignment) {}

void OmbrixSoundPlayerV1::obxMediaViewerSetTextVisible(bool visible)
{
    // An empty text stays hidden whatever the flag says, because updateText() looks at the text
    // first.
    m_showText = visible;
    updateText(m_sound, m_text);
}

void OmbrixSoundPlayerV1::obxMediaViewerSetOutputDevice(const QAudioDeviceInfo &device)
{
    m_audioPlayer->setDevice(device);
}

void OmbrixSoundPlayerV1::slotObxMediaViewerPlay()
{
    m_audioPlayer->play();
}
void OmbrixSoundPlayerV1::slotObxMediaViewerPause()
{
    m_audioPlayer->pause();
}
void OmbrixSoundPlayerV1::slotObxMediaViewerStop()
{
    m_audioPlayer->stop();
}
// The sound player has no resume: it starts the sound again.
void OmbrixSoundPlayerV1::slotObxMediaViewerResume()
{
    m_audioPlayer->play();
}
void OmbrixSoundPlayerV1::slotObxMediaViewerStartRecording() {}
void OmbrixSoundPlayerV1::slotObxMediaViewerStopRecording() {}

void OmbrixSoundPlayerV1::slotObxPlayingFinished() {}

void OmbrixSoundPlayerV1::slotObxMediaStatusChanged(QMediaPlayer::MediaStatus newStatus)
{
    // The finished signal precedes the status signal; other statuses give only the second one.
    if (newStatus == QMediaPlayer::EndOfMedia)
        emit signalObxMediaFinished();
    emit signalObxMediaViewerMediaStatusChanged(newStatus);
}

void OmbrixSoundPlayerV1::slotObxStateChanged(QAudio::State) {}

void OmbrixSoundPlayerV1::slotObxDurationChanged(qint64 duration)
{
    m_duration = duration;
    emit signalObxMediaDuration(duration);
}
