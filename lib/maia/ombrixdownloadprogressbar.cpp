#include "ombrixdownloadprogressbar.h"

#include <QHBoxLayout>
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
    : QWidget(parent, Qt::Dialog)
    , m_reply(reply)
{
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Transfert en cours"));

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("picture"));
    drawPicture();
    m_bar = new QProgressBar(this);
    m_bar->setRange(0, 0);
    m_remaining = new QLabel(tr("Temps restant : calcul en cours"), this);
    m_cancel = new QPushButton(tr("&Annuler"), this);
    connect(m_cancel, &QPushButton::clicked, this, &OmbrixDownloadProgressBar::slotCancel);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    auto *progress = new QVBoxLayout;
    progress->addWidget(m_bar);
    progress->addWidget(m_remaining);
    auto *top = new QHBoxLayout;
    top->addWidget(m_picture, 0, Qt::AlignTop);
    top->addLayout(progress, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    m_clock.start();
    if (m_reply)
        connect(m_reply.data(), &QNetworkReply::downloadProgress, this, &OmbrixDownloadProgressBar::slotProgress);
}

void OmbrixDownloadProgressBar::obxSetUpload(bool upload)
{
    if (upload == m_upload || !m_reply)
        return;
    m_upload = upload;
    drawPicture();
    if (upload)
        connect(m_reply.data(), &QNetworkReply::uploadProgress, this, &OmbrixDownloadProgressBar::slotProgress);
    else
        disconnect(m_reply.data(), &QNetworkReply::uploadProgress, this, &OmbrixDownloadProgressBar::slotProgress);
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

void OmbrixDownloadProgressBar::slotProgress(qint64 done, qint64 total)
{
    if (total <= 0) {
        m_bar->setRange(0, 0);
        return;
    }
    // Per mille keeps large transfers inside an int range.
    m_bar->setRange(0, 1000);
    m_bar->setValue(int(done * 1000 / total));
    const qint64 elapsed = m_clock.elapsed();
    if (done > 0 && elapsed > 0) {
        const qint64 seconds = (total - done) * elapsed / done / 1000;
        m_remaining->setText(tr("Temps restant : %1 s").arg(seconds));
    }
}

void OmbrixDownloadProgressBar::slotCancel()
{
    if (m_reply)
        m_reply->abort();
    close();
}

QByteArray OmbrixDownloadProgressBar::obxFileNameFromContentDisposition(QByteArray value)
{
    const QList<QByteArray> parts = value.split(';');
    for (const QByteArray &part : parts) {
        const int equals = part.indexOf('=');
        if (equals < 0)
            continue;
        if (part.left(equals).trimmed().toLower() != "filename")
            continue;
        QByteArray name = part.mid(equals + 1).trimmed();
        if (name.size() >= 2 && name.startsWith('"') && name.endsWith('"'))
            name = name.mid(1, name.size() - 2);
        return QByteArray::fromPercentEncoding(name);
    }
    return QByteArray();
}
