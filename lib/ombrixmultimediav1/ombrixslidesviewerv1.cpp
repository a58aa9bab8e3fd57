/*
 * Shows a picture scaled to its label above an HTML text, and drives an audio player for the
 * slide's sound. Both constructors end in build(), which creates the widgets and the player that
 * the other methods use unchecked. New content is stored in the members and then drawn by
 * updateText(), which finishes in refreshPicture(); a resize needs only that last step. The
 * playback slots forward to the player.
 */
#include "ombrixslidesviewerv1.h"

#include <QPixmap>
#include <QResizeEvent>

OmbrixSlidesViewerV1::OmbrixSlidesViewerV1()
{
    build();
}

OmbrixSlidesViewerV1::OmbrixSlidesViewerV1(const QString &picture, const QString &sound, const QString &text)
    : OmbrixMediaViewerBaseV1(sound, text),
      m_picture(picture)
{
    build();
}

void OmbrixSlidesViewerV1::build()
{
    // BottomToTop places the first widget added at the bottom, so the text edit ends up under the
    // picture although it is added first.
    m_layout = new QBoxLayout(QBoxLayout::BottomToTop, this);
    m_layout->setAlignment(Qt::AlignCenter);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_pictureLabel = new QLabel;
    m_pictureLabel->setAlignment(Qt::AlignCenter);
    m_pictureLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_textEdit = new QTextEdit;
    m_textEdit->setReadOnly(true);
    m_textEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_layout->addWidget(m_textEdit, 0);
    // With stretch 100 against 0, spare height goes to the picture rather than to the text.
    m_layout->addWidget(m_pictureLabel, 100);

    setObjectName(QStringLiteral("OmbrixSlidesViewerV1"));
    m_alignSuffix = QStringLiteral("</div>");
    m_alignPrefix = QStringLiteral("<div align=\"left\">");
    obxMediaViewerTakeSettings();

    m_audioPlayer = obxMediaViewerCreateAudioPlayer(m_sound);
    connect(m_audioPlayer, &OmbrixAudioPlayerV1::stateChanged, this, &OmbrixSlidesViewerV1::slotObxStateChanged,
            Qt::UniqueConnection);
}

OmbrixSlidesViewerV1::~OmbrixSlidesViewerV1()
{
    // removeWidget() leaves both widgets children of this viewer, and deleteLater() only posts the
    // deletion. The parent's destructor therefore still deletes them, which also drops the pending
    // events.
    m_layout->removeWidget(m_pictureLabel);
    m_layout->removeWidget(m_textEdit);
    m_pictureLabel->deleteLater();
    m_textEdit->deleteLater();
    m_audioPlayer->stop();
    m_audioPlayer->deleteLater();
}

void OmbrixSlidesViewerV1::refreshPicture()
{
    // Without room there is no size to scale to; the label keeps its content until a later call,
    // such as the one from resizeEvent().
    if (m_pictureLabel->width() <= 0 || m_pictureLabel->height() <= 0)
        return;
    if (m_picture.isEmpty()) {
        m_pictureLabel->clear();
        return;
    }
    // Loading from the path each time, instead of rescaling the shown pixmap, keeps repeated
    // resizes from adding up losses.
    const QPixmap pixmap(m_picture);
    if (pixmap.isNull()) {
        m_pictureLabel->setPixmap(QPixmap());
        return;
    }
    // The limiting side decides: a 1600x900 picture in an 800x600 label becomes 800x450, and a
    // 100x100 one grows to 600x600.
    m_pictureLabel->setPixmap(pixmap.scaled(m_pictureLabel->width(), m_pictureLabel->height(), Qt::KeepAspectRatio,
                                            Qt::SmoothTransformation));
}

void OmbrixSlidesViewerV1::updateText(const QString &picture, const QString &sound, const QString &text)
{
    // An empty text hides the edit only while it is read-only; an editable one has to stay so that
    // a text can be typed.
    if (!text.isEmpty() || !m_textEdit->isReadOnly()) {
        m_textEdit->setHtml(decoratedText(text));
        if (text.isEmpty())
            m_textEdit->setAlignment(obxMediaViewerGetTextAlignment());
        m_textEdit->setVisible(m_showText);
    } else {
        m_textEdit->hide();
    }
    // False when called from obxMediaViewerSetMedia(), which has already stored the sound, so the
    // player does not get the same name twice.
    if (sound != m_sound) {
        m_sound = sound;
        m_audioPlayer->setFileName(sound);
    }
    m_picture = picture;
    refreshPicture();
}

void OmbrixSlidesViewerV1::obxMediaViewerSetPicture(const QString &picture)
{
    slotObxMediaViewerStop();
    m_picture = picture;
    refreshPicture();
}

void OmbrixSlidesViewerV1::obxMediaViewerSetMedia(const QString &picture, const QString &sound, const QString &text)
{
    // The old sound is stopped before its file name is replaced.
    slotObxMediaViewerStop();
    m_picture = picture;
    m_sound = sound;
    m_audioPlayer->setFileName(sound);
    m_text = text;
    updateText(m_picture, m_sound, m_text);
}

void OmbrixSlidesViewerV1::obxMediaViewerSetTextVisible(bool visible)
{
    m_showText = visible;
    updateText(m_picture, m_sound, m_text);
}

void OmbrixSlidesViewerV1::obxMediaViewerSetOutputDevice(const QAudioDeviceInfo &device)
{
    m_audioPlayer->setDevice(device);
}

QTextEdit *OmbrixSlidesViewerV1::obxMediaViewerGetTextEdit()
{
    return m_textEdit;
}
void OmbrixSlidesViewerV1::obxMediaViewerRefresh()
{
    refreshPicture();
}
void OmbrixSlidesViewerV1::obxMediaViewerSetTextAlignment(Qt::Alignment alignment)
{
    setPrefixFromAlignment(alignment);
    m_textEdit->setAlignment(alignment);
}

void OmbrixSlidesViewerV1::slotObxMediaViewerPlay()
{
    m_audioPlayer->play();
}
void OmbrixSlidesViewerV1::slotObxMediaViewerPause()
{
    m_audioPlayer->pause();
}
void OmbrixSlidesViewerV1::slotObxMediaViewerStop()
{
    m_audioPlayer->stop();
}
void OmbrixSlidesViewerV1::slotObxMediaViewerResume()
{
    m_audioPlayer->resume();
}

void OmbrixSlidesViewerV1::slotObxMediaStatusChanged(QMediaPlayer::MediaStatus newStatus)
{
    // At the end of the media, the finished signal goes out before the general status signal.
    if (newStatus == QMediaPlayer::EndOfMedia)
        emit signalObxMediaFinished();
    emit signalObxMediaViewerMediaStatusChanged(newStatus);
}

void OmbrixSlidesViewerV1::slotObxStateChanged(QAudio::State) {}

void OmbrixSlidesViewerV1::slotObxDurationChanged(qint64 duration)
{
    m_duration = duration;
    emit signalObxMediaDuration(duration);
}

void OmbrixSlidesViewerV1::slotObxPlayingFinished() {}

void OmbrixSlidesViewerV1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
}

void OmbrixSlidesViewerV1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    refreshPicture();
}
