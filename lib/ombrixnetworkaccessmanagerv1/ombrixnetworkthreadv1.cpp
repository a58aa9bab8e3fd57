#include "ombrixnetworkthreadv1.h"

#include <QCoreApplication>
#include <QDesktopServices>

OmbrixNetworkThreadV1::OmbrixNetworkThreadV1(QUrl url, QObject *parent)
    : QThread(parent),
      m_url(url)
{
}

void OmbrixNetworkThreadV1::run()
{
    connect(this, &QThread::finished, this, &QObject::deleteLater, Qt::UniqueConnection);
    // QDesktopServices belongs to the GUI thread; this thread only hands the address over.
    const QUrl url = m_url;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [url]() { QDesktopServices::openUrl(url); }, Qt::QueuedConnection);
}
