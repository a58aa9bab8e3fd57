/*
 * Lays a picture label above a text box and runs a QMovie alongside an audio player given the
 * sound file. The setters stop playback and store the new picture path, but resizeEvent is where
 * the movie receives that path. The playback slots act on the movie first and then on the player,
 * and both exist from the constructor to the destructor.
 */
#include "ombrixanimatedgifviewerv1.h"

#include <QResizeEvent>

OmbrixAnimatedGifViewerV1::OmbrixAnimatedGifViewerV1(const QString &picture, const QString &sound, const QString &text)
    : OmbrixMediaViewerBaseV1(sound, text),
      m_picture(picture)
{
    // With BottomToTop the first widget added ends up lowest, so the text sits under the picture.
    // The stretches 1 and 3 share the height: of 400 pixels, about 100 go to the text and 300 to
    // the label.
    m_layout = new QBoxLayout(QBoxLayout::BottomToTop, this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel;
    m_label->setAlignment(Qt::AlignCenter);
    m_textEdit = new QTextEdit;
    m_textEdit->setReadOnly(true);
    m_layout->addWidget(m_textEdit, 1);
    m_layout->addWidget(m_label, 3);

    m_alignPrefix = QStringLiteral("<div align=\"left\">");
    m_alignSuffix = QStringLiteral("</div>");
    obxMediaViewerTakeSettings();
    m_audioPlayer = obxMediaViewerCreateAudioPlayer(m_sound);
    connect(m_audioPlayer, &OmbrixAudioPlayerV1::stateChanged, this, &OmbrixAnimatedGifViewerV1::slotObxStateChanged,
            Qt::UniqueConnection);
    m_movie = new QMovie;
}

OmbrixAnimatedGifViewerV1::~OmbrixAnimatedGifViewerV1()
{
    delete m_layout;
    // The label does not own the movie, so it is detached here and the movie gets its own delete
    // below.
    m_label->setMovie(nullptr);
    delete m_label;
    delete m_movie;
    delete m_textEdit;
    releaseAudioPlayer();
}

void OmbrixAnimatedGifViewerV1::updateText(const QString &sound, const QString &text)
{
    showText(text);
    if (sound != m_sound) {
        m_sound = sound;
        m_audioPlayer->setFileName(sound);
    }
}

void OmbrixAnimatedGifViewerV1::obxMediaViewerSetPicture(const QString &picture)
{
    slotObxMediaViewerStop();
    m_picture = picture;
}

void OmbrixAnimatedGifViewerV1::obxMediaViewerSetMedia(const QString &picture, const QString &sound,
                                                       const QString &text)
{
    slotObxMediaViewerStop();
    m_picture = picture;
    m_sound = sound;
    m_audioPlayer->setFileName(sound);
    m_text = text;
    // m_sound already equals the new sound here, so updateText skips its sound branch and only
    // shows the text.
    updateText(m_sound, m_text);
}

void OmbrixAnimatedGifViewerV1::slotObxMediaViewerPlay()
{
    m_movie->start();
    m_audioPlayer->play();
}

void OmbrixAnimatedGifViewerV1::slotObxMediaViewerPause()
{
    m_movie->setPaused(true);
    m_audioPlayer->pause();
}

void OmbrixAnimatedGifViewerV1::slotObxMediaViewerStop()
{
    m_movie->stop();
    m_audioPlayer->stop();
}

void OmbrixAnimatedGifViewerV1::slotObxMediaViewerResume()
{
    m_movie->setPaused(false);
    m_audioPlayer->play();
}

void OmbrixAnimatedGifViewerV1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // QMovie restarts from scratch when its file changes; keep a running one.
    if (m_movie->fileName() != m_picture) {
        m_movie->stop();
        m_movie->setFileName(m_picture);
    }
    // The frame is a square on the label's shorter side: a label of 640 by 360 gives 360 by 360,
    // whatever the picture's own proportions.
    const int side = qMin(m_label->width(), m_label->height());
    m_movie->setScaledSize(QSize(side, side));
    m_label->setMovie(m_movie);
    // Produces a frame at the new size even when the movie is not running.
    m_movie->jumpToNextFrame();
}

void OmbrixAnimatedGifViewerV1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
}

void OmbrixAnimatedGifViewerV1::slotObxMediaStatusChanged(QMediaPlayer::MediaStatus newStatus)
{
    if (newStatus == QMediaPlayer::EndOfMedia)
        emit signalObxMediaFinished();
    emit signalObxMediaViewerMediaStatusChanged(newStatus);
}

void OmbrixAnimatedGifViewerV1::slotObxStateChanged(QAudio::State) {}
void OmbrixAnimatedGifViewerV1::slotObxPlayingFinished() {}
