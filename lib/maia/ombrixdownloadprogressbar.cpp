#include "ombrixdownloadprogressbar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkReply>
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

    m_bar = new QProgressBar(this);
    m_bar->setRange(0, 0);
    m_remaining = new QLabel(tr("Temps restant : calcul en cours"), this);
    m_cancel = new QPushButton(tr("&Annuler"), this);
    connect(m_cancel, &QPushButton::clicked, this, &OmbrixDownloadProgressBar::slotCancel);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_bar);
    layout->addWidget(m_remaining);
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
    if (upload)
        connect(m_reply.data(), &QNetworkReply::uploadProgress, this, &OmbrixDownloadProgressBar::slotProgress);
    else
        disconnect(m_reply.data(), &QNetworkReply::uploadProgress, this, &OmbrixDownloadProgressBar::slotProgress);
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
