/*
 * Gives viewers neutral defaults and shared tools. The optional operations do nothing or answer
 * null, left alignment or -1, so a viewer overrides just what it supports. The volume and input
 * device helpers read m_settings, which obxMediaViewerTakeSettings() fills, and use defaults while
 * it is null; that call must therefore come before obxMediaViewerCreateAudioPlayer() if the player
 * is to start at the configured volume. Alignment is kept as HTML wrappers, written by
 * setPrefixFromAlignment() and read back by alignmentFromPrefix().
 */
#include "ombrixmediaviewerinterface.h"

#include "ombrixloggerv1.h"

#include <QBoxLayout>
#include <QTextEdit>

#include "ombrixaudioplayerv1.h"

OmbrixMediaViewerInterface::OmbrixMediaViewerInterface()
    : QWidget(nullptr)
{
}

OmbrixMediaViewerInterface::~OmbrixMediaViewerInterface()
{
    OMBRIX_LOG_DEBUG << "virtual OmbrixMediaViewerInterface::~OmbrixMediaViewerInterface()";
    m_settings.reset();
}

void OmbrixMediaViewerInterface::obxMediaViewerSetTextVisible(bool) {}
void OmbrixMediaViewerInterface::obxMediaViewerSetOutputDevice(const QAudioDeviceInfo &) {}
void OmbrixMediaViewerInterface::obxMediaViewerSetInputDevice(const QAudioDeviceInfo &) {}
QTextEdit *OmbrixMediaViewerInterface::obxMediaViewerGetTextEdit()
{
    return nullptr;
}
QAudioProbe *OmbrixMediaViewerInterface::obxMediaViewerGetAudioProbe()
{
    return nullptr;
}
void OmbrixMediaViewerInterface::obxMediaViewerSetOutputFile(const QString &) {}
void OmbrixMediaViewerInterface::obxMediaViewerRefresh() {}
QMediaPlayer *OmbrixMediaViewerInterface::obxMediaViewerGetMediaPlayer()
{
    return nullptr;
}
void OmbrixMediaViewerInterface::obxMediaViewerReserved() {}
Qt::Alignment OmbrixMediaViewerInterface::obxMediaViewerGetTextAlignment()
{
    return Qt::AlignLeft;
}
void OmbrixMediaViewerInterface::obxMediaViewerSetTextAlignment(Qt::Alignment) {}
int OmbrixMediaViewerInterface::obxMediaViewerGetFontSize()
{
    // -1 says that no size is known; QFont::pointSize() gives the same value for a font sized in
    // pixels.
    return -1;
}
void OmbrixMediaViewerInterface::obxMediaViewerSetFontSize(int) {}

void OmbrixMediaViewerInterface::obxMediaViewerTakeSettings()
{
    // Settings handed in later are not followed until this is called again.
    m_settings = OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsShared();
}

qreal OmbrixMediaViewerInterface::obxMediaViewerSettingsVolume() const
{
    return m_settings ? m_settings->obxMultiMediaSettingsGetVolume() : 1.0;
}

QAudioDeviceInfo OmbrixMediaViewerInterface::obxMediaViewerSettingsInputDevice() const
{
    return m_settings ? m_settings->obxMultiMediaSettingsGetInputDevice() : QAudioDeviceInfo::defaultInputDevice();
}

Qt::Alignment OmbrixMediaViewerInterface::alignmentFromPrefix() const
{
    // An empty prefix, as before the first setPrefixFromAlignment(), matches neither word and
    // reads as left.
    if (m_alignPrefix.contains(QLatin1String("center")))
        return Qt::AlignHCenter;
    if (m_alignPrefix.contains(QLatin1String("right")))
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

void OmbrixMediaViewerInterface::setPrefixFromAlignment(Qt::Alignment alignment)
{
    // The comparison is exact: a value that combines a horizontal flag with a vertical one ends in
    // the left branch.
    if (alignment == Qt::AlignHCenter)
        m_alignPrefix = QStringLiteral("<div align=\"center\">");
    else if (alignment == Qt::AlignRight)
        m_alignPrefix = QStringLiteral("<div align=\"right\">");
    else
        m_alignPrefix = QStringLiteral("<div align=\"left\">");
    // The suffix closes the div that the prefix opens, so the two must be changed together.
    m_alignSuffix = QStringLiteral("</div>");
}

OmbrixAudioPlayerV1 *OmbrixMediaViewerInterface::obxMediaViewerCreateAudioPlayer(const QString &sound)
{
    auto *player = new OmbrixAudioPlayerV1;
    player->setVolume(obxMediaViewerSettingsVolume());
    player->setFileName(sound);
    // Connected after the volume and file are set, so what the player emits synchronously during
    // that set-up does not reach the viewer's listeners.
    connect(player, &OmbrixAudioPlayerV1::durationChanged, this, &OmbrixMediaViewerInterface::signalObxMediaDuration,
            Qt::UniqueConnection);
    connect(player, &OmbrixAudioPlayerV1::positionChanged, this,
            &OmbrixMediaViewerInterface::signalObxMediaPositionChanged, Qt::UniqueConnection);
    connect(player, &OmbrixAudioPlayerV1::signalObxAudioPlayerMediaFinished, this,
            &OmbrixMediaViewerInterface::signalObxMediaFinished, Qt::UniqueConnection);
    return player;
}

void OmbrixMediaViewerInterface::obxMediaViewerPlaceText(QBoxLayout *layout, enumAlignment position)
{
    // A box layout puts its first item where its direction starts: with RightToLeft the text
    // stands at the right and the media to its left.
    switch (position) {
    case Top:
        layout->setDirection(QBoxLayout::TopToBottom);
        break;
    case Right:
        layout->setDirection(QBoxLayout::RightToLeft);
        break;
    case Bottom:
        layout->setDirection(QBoxLayout::BottomToTop);
        break;
    case Left:
        layout->setDirection(QBoxLayout::LeftToRight);
        break;
    }
}

int OmbrixMediaViewerInterface::obxMediaViewerFontSizeOf(const QTextEdit *edit)
{
    return edit->font().pointSize();
}

void OmbrixMediaViewerInterface::obxMediaViewerSetFontSizeOf(QTextEdit *edit, int pointSize)
{
    // Changing a copy of the edit's font keeps its family and weight; QFont needs a size above
    // zero.
    QFont font = edit->font();
    font.setPointSize(pointSize);
    edit->setFont(font);
}
