/*
 * Plays a video and, when m_sound is not empty, a separate sound beside it through a second
 * player. The playback slots drive both players, the audio one first. updateVideo() starts the
 * video and refreshes text and sound; it runs when media is set and whenever the widget is shown.
 * Duration and position changes of the video go straight out as the interface's signals.
 */
#include "ombrixvideoviewerv1.h"

#include <QUrl>

OmbrixVideoViewerV1::OmbrixVideoViewerV1(const QString &media, const QString &sound, const QString &text)
    : OmbrixMediaViewerBaseV1(sound, text),
      m_media(media)
{
    m_mediaPlayer = new QMediaPlayer;
    connect(m_mediaPlayer, &QMediaPlayer::mediaStatusChanged, this, &OmbrixVideoViewerV1::slotObxMediaStatusChanged,
            Qt::UniqueConnection);
    connect(m_mediaPlayer, &QMediaPlayer::durationChanged, this, &OmbrixMediaViewerInterface::signalObxMediaDuration);
    connect(m_mediaPlayer, &QMediaPlayer::positionChanged, this,
            &OmbrixMediaViewerInterface::signalObxMediaPositionChanged);
    m_videoWidget = new QVideoWidget;
    m_mediaPlayer->setVideoOutput(m_videoWidget);
    m_textEdit = new QTextEdit;
    m_textEdit->setReadOnly(true);
    m_layout = new QBoxLayout(QBoxLayout::BottomToTop, this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_textEdit, 1);
    // Stretch 3 against 1: while the text is visible, 400 pixels of height split into about 300
    // for the video and 100 for the text under it.
    m_layout->addWidget(m_videoWidget, 3);

    m_alignPrefix = QStringLiteral("<div align=\"left\">");
    m_alignSuffix = QStringLiteral("</div>");
    obxMediaViewerTakeSettings();
    // Starts without a file name; updateVideo() supplies it from m_sound.
    m_audioPlayer = new OmbrixAudioPlayerV1;
    m_audioPlayer->setVolume(obxMediaViewerSettingsVolume());
}

OmbrixVideoViewerV1::~OmbrixVideoViewerV1()
{
    delete m_layout;
    // The player renders into the widget: detach it before either goes.
    m_mediaPlayer->stop();
    // setVideoOutput() is overloaded for several pointer types, so a bare nullptr would be
    // ambiguous; the cast picks the widget version.
    m_mediaPlayer->setVideoOutput(static_cast<QVideoWidget *>(nullptr));
    delete m_mediaPlayer;
    delete m_textEdit;
    delete m_videoWidget;
    releaseAudioPlayer();
}

void OmbrixVideoViewerV1::updateVideo(const QString &sound, const QString &text)
{
    // Starting playback is part of each update, so callers need no separate play call.
    m_mediaPlayer->play();
    showText(text);
    // Skipped only when the old and the new sound are both empty.
    if (!m_sound.isEmpty() || m_sound != sound) {
        m_sound = sound;
        m_audioPlayer->setFileName(sound);
    }
}

void OmbrixVideoViewerV1::obxMediaViewerSetPicture(const QString &path)
{
    slotObxMediaViewerStop();
    m_media = path;
    m_mediaPlayer->setMedia(QUrl::fromLocalFile(path));
}

void OmbrixVideoViewerV1::obxMediaViewerSetMedia(const QString &path, const QString &sound, const QString &text)
{
    // Must run before m_sound changes: the stop slot reads it to decide whether the audio player
    // needs stopping. Going from a sound to none in the other order would leave the old sound
    // playing.
    slotObxMediaViewerStop();
    m_media = path;
    m_mediaPlayer->setMedia(QUrl::fromLocalFile(path));
    m_sound = sound;
    m_audioPlayer->setFileName(sound);
    m_text = text;
    updateVideo(m_sound, m_text);
}

void OmbrixVideoViewerV1::slotObxMediaViewerPlay()
{
    // An empty m_sound means there is no separate sound, and the audio player is left alone.
    if (!m_sound.isEmpty())
        m_audioPlayer->play();
    m_mediaPlayer->play();
}

void OmbrixVideoViewerV1::slotObxMediaViewerPause()
{
    if (!m_sound.isEmpty())
        m_audioPlayer->pause();
    m_mediaPlayer->pause();
    emit signalObxMediaPaused(m_mediaPlayer->position());
}

void OmbrixVideoViewerV1::slotObxMediaViewerStop()
{
    if (!m_sound.isEmpty())
        m_audioPlayer->stop();
    m_mediaPlayer->stop();
    // The setters stop playback through this slot as well, so this signal also goes out when media
    // is replaced.
    emit signalObxMediaStopped(m_mediaPlayer->position());
}

void OmbrixVideoViewerV1::slotObxMediaViewerResume()
{
    if (!m_sound.isEmpty())
        m_audioPlayer->resume();
    // QMediaPlayer has no resume call; play() continues from the paused position.
    m_mediaPlayer->play();
}

void OmbrixVideoViewerV1::slotObxMediaStatusChanged(QMediaPlayer::MediaStatus newStatus)
{
    if (newStatus == QMediaPlayer::EndOfMedia)
        emit signalObxMediaFinished();
}

void OmbrixVideoViewerV1::slotObxPlayingFinished()
{
    slotObxMediaViewerStop();
}

void OmbrixVideoViewerV1::slotObxStateChanged(QAudio::State) {}

void OmbrixVideoViewerV1::slotObxDurationChanged(qint64 duration)
{
    m_duration = duration;
    emit signalObxMediaDuration(duration);
}

void OmbrixVideoViewerV1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Each time the widget appears, the video is started again without a play request.
    updateVideo(m_sound, m_text);
}
