/*
 * Shows an application-modal window that follows one network reply: the reply's progress signals
 * drive the bar and a text with rate and remaining time, and the cancel button aborts the reply.
 * Download reports are connected at construction; obxSetUpload adds the upload reports. Both
 * directions share the bar, the label and one clock started with the window, so rates are averages
 * over its whole life. The XML-RPC client gets such windows through a factory registered here and
 * needs no knowledge of the widget class.
 */
#include "ombrixdownloadprogressbar.h"

#include "maiaxmlrpcclient.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>

#include <limits>
#include <QLabel>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

OmbrixDownloadProgressBar::OmbrixDownloadProgressBar(QNetworkReply *reply, QWidget *parent)
    : QWidget(parent),
      m_reply(reply)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OmbrixDownloadProgressBar"));
    setWindowModality(Qt::ApplicationModal);
    resize(572, 100);
    setWindowTitle(tr("Téléchargement en cours ..."));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("OmbrixDownloadProgressBarLblImage"));
    m_picture->setMaximumWidth(50);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("OmbrixDownloadProgressBarProgressBar"));
    m_bar->setValue(0);
    // No percentage on the bar itself; the amounts go into the label below it.
    m_bar->setFormat(QString());
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("OmbrixDownloadProgressBarLblTexte"));
    m_text->setAlignment(Qt::AlignCenter);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("OmbrixDownloadProgressBarHorizontalLayout"));
    m_cancel = new QPushButton(tr("&Annuler"), this);
    // This name is part of the slot name on_OmbrixDownloadProgressBarBtnCancel_clicked; changing
    // one without the other disconnects the button.
    m_cancel->setObjectName(QStringLiteral("OmbrixDownloadProgressBarBtnCancel"));
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(m_cancel);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addWidget(m_picture, 0, 0, 2, 1);
    grid->addWidget(m_bar, 0, 1, 1, 3);
    grid->addWidget(m_text, 1, 1, 1, 3);
    grid->addLayout(buttons, 2, 0, 1, 4);
    drawPicture();
    // Matches slots to children by object name, so it must follow the creation and naming of the
    // button.
    QMetaObject::connectSlotsByName(this);

    if (m_reply)
        connect(m_reply.data(), &QNetworkReply::downloadProgress, this,
                &OmbrixDownloadProgressBar::slotLogicielDownloadInProgress, Qt::UniqueConnection);
    m_clock.start();
    m_text->clear();
    if (QApplication::desktop()) {
        const QRect screen = QApplication::desktop()->screenGeometry(this);
        move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
    }
    // Busy until the first report.
    m_bar->setRange(0, 0);
}

OmbrixDownloadProgressBar::~OmbrixDownloadProgressBar() = default;

// The download connection stays in place when uploading, so the same bar goes on to follow the
// answer once the request is sent. Without a reply nothing changes, not even the picture.
void OmbrixDownloadProgressBar::obxSetUpload(bool upload)
{
    if (!m_reply)
        return;
    m_upload = upload;
    drawPicture();
    if (upload)
        connect(m_reply.data(), &QNetworkReply::uploadProgress, this,
                &OmbrixDownloadProgressBar::slotLogicielUploadInProgress, Qt::UniqueConnection);
    else
        connect(m_reply.data(), &QNetworkReply::downloadProgress, this,
                &OmbrixDownloadProgressBar::slotLogicielDownloadInProgress, Qt::UniqueConnection);
}

// A round badge with an arrow: down for a download, up while sending.
void OmbrixDownloadProgressBar::drawPicture()
{
    const int side = 48;
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2e, 0x86, 0xc1));
    painter.drawEllipse(QRectF(1, 1, side - 2, side - 2));
    QPainterPath arrow;
    arrow.moveTo(20, 10);
    arrow.lineTo(28, 10);
    arrow.lineTo(28, 26);
    arrow.lineTo(35, 26);
    arrow.lineTo(24, 38);
    arrow.lineTo(13, 26);
    arrow.lineTo(20, 26);
    arrow.closeSubpath();
    if (m_upload) {
        // Mirrors the arrow top to bottom, y becoming 48 - y: the tip at (24, 38) moves to (24,
        // 10).
        QTransform flip;
        flip.translate(0, side);
        flip.scale(1, -1);
        arrow = flip.map(arrow);
    }
    painter.setBrush(Qt::white);
    painter.drawPath(arrow);
    painter.end();
    m_picture->setPixmap(pixmap);
}

namespace {

// An amount in bytes with its own unit.
QString amount(qint64 bytes)
{
    // The limit is exclusive and the shift rounds down: 1024 gives "1024 o", 1025 and 2047 both
    // give "1 Ko".
    if (bytes > 1024)
        return OmbrixDownloadProgressBar::tr("%1 Ko").arg(bytes >> 10);
    return OmbrixDownloadProgressBar::tr("%1 o").arg(bytes);
}

QString rateText(qint64 bytesPerSecond)
{
    if (bytesPerSecond > 1024)
        return OmbrixDownloadProgressBar::tr("%1 Ko/s").arg(bytesPerSecond >> 10);
    return OmbrixDownloadProgressBar::tr("%1 o/s").arg(bytesPerSecond);
}

// Minutes are rounded down, so 119 seconds gives "1 minutes". The limit is tested before the extra
// second is added: 60 gives "61 secondes" with addOne, and 0 gives "1 secondes" instead of zero.
QString remainingText(qint64 seconds, bool addOne)
{
    if (seconds > 60)
        return OmbrixDownloadProgressBar::tr("%1 minutes").arg(seconds / 60);
    return OmbrixDownloadProgressBar::tr("%1 secondes").arg(addOne ? seconds + 1 : seconds);
}

QString fullText(const QString &remaining, qint64 done, qint64 total, qint64 rate)
{
    // One arg() call with all four texts replaces the markers in a single pass, so inserted text
    // is not searched for markers again.
    return OmbrixDownloadProgressBar::tr("Temps restant : %1 -- %2 sur %3 (%4)")
        .arg(remaining, amount(done), amount(total), rateText(rate));
}

// Used by both directions when no remaining time can be worked out.
QString shortText(qint64 rate)
{
    return OmbrixDownloadProgressBar::tr("Téléchargement en cours : %1").arg(rateText(rate));
}

} // namespace

QString OmbrixDownloadProgressBar::obxDownloadText(qint64 received, qint64 expected, qint64 elapsedMs)
{
    // An average since the window opened, in whole kilobytes per second.
    const qint64 rate = elapsedMs > 0 ? (received / elapsedMs) * 1000 : 0;
    // A zero rate must not reach the division. With 5000000 of 10000000 bytes after 2000 ms the
    // rate is 2500000, 2 seconds remain and 3 are shown; 900 bytes after 1000 ms round to a zero
    // rate and get the short text.
    if (received > 0 && expected > 0 && rate > 0)
        return fullText(remainingText((expected - received) / rate, true), received, expected, rate);
    return shortText(rate);
}

QString OmbrixDownloadProgressBar::obxUploadText(qint64 sent, qint64 total, qint64 elapsedMs)
{
    // Multiplies before dividing, unlike the download text, so slow transfers keep their rate: 900
    // bytes in 1000 ms give 900 o/s.
    const qint64 rate = elapsedMs > 0 ? sent * 1000 / elapsedMs : 0;
    // Qt reports a total of -1 when the size is unknown, which leads to the short text.
    if (total > 0 && rate > 0)
        return fullText(remainingText((total - sent) / rate, false), sent, total, rate);
    return shortText(rate);
}

qint64 OmbrixDownloadProgressBar::expectedSize() const
{
    if (!m_reply)
        return 0;
    // Content-length2 wins when both headers are present. With neither, the value is empty, the
    // conversion fails and the size is 0.
    const QByteArray header = m_reply->hasRawHeader("Content-length2") ? m_reply->rawHeader("Content-length2")
                                                                       : m_reply->rawHeader("Content-length");
    bool ok = false;
    const qint64 size = header.trimmed().toLongLong(&ok, 10);
    // Beyond what the bar can count, or not a size: no expected size.
    if (!ok || size <= 0 || size > std::numeric_limits<int>::max())
        return 0;
    return size;
}

void OmbrixDownloadProgressBar::slotLogicielDownloadInProgress(qint64 a, qint64 b)
{
    Q_UNUSED(b)
    const qint64 expected = expectedSize();
    // Past the int range the bar keeps its last value, while the label goes on counting in 64
    // bits.
    if (a <= std::numeric_limits<int>::max())
        m_bar->setValue(int(a));
    // An unknown size arrives as 0, which makes the range 0 to 0 and keeps the bar in its busy
    // state. The cast fits because expectedSize returns nothing above the int maximum.
    m_bar->setMaximum(int(expected));
    m_bar->repaint();
    m_text->setText(obxDownloadText(a, expected, m_clock.elapsed()));
}

void OmbrixDownloadProgressBar::slotLogicielUploadInProgress(qint64 a, qint64 b)
{
    // An unknown, zero or too large total leaves the bar as it was; the text is still updated.
    if (b > 0 && b <= std::numeric_limits<int>::max()) {
        m_bar->setMaximum(int(b));
        m_bar->setValue(int(a));
    }
    m_text->setText(obxUploadText(a, b, m_clock.elapsed()));
}

void OmbrixDownloadProgressBar::on_OmbrixDownloadProgressBarBtnCancel_clicked()
{
    // abort() can emit finished() before it returns, so a handler that ends this window must defer
    // the deletion, or close() below would run on a deleted object.
    if (m_reply)
        m_reply->abort();
    close();
}

QByteArray OmbrixDownloadProgressBar::obxFileNameFromContentDisposition(QByteArray header) const
{
    return Maia::fileNameFromContentDisposition(header);
}

// Call it before the first transfer that should show a window. The factory captures nothing, so it
// depends on no object's lifetime.
void OmbrixDownloadProgressBar::obxRegisterWithMaia()
{
    MaiaXmlRpcClient::setProgressWindowFactory([](QNetworkReply *reply, bool upload, QObject *parent) -> QObject * {
        // A parent that is not a widget becomes null and the window is then top-level, with no
        // parent to delete it; whoever asked for it has to end it.
        auto *window = new OmbrixDownloadProgressBar(reply, qobject_cast<QWidget *>(parent));
        // Set before show(), so that the window first appears with the right arrow.
        if (upload)
            window->obxSetUpload(true);
        window->show();
        return window;
    });
}
