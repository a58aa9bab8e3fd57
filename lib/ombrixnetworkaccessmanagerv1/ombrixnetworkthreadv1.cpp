#include "ombrixnetworkthreadv1.h"

#include <QDesktopServices>

OmbrixNetworkThreadV1::OmbrixNetworkThreadV1(QUrl url, QObject *parent)
    : QThread(parent), m_url(url)
{
}

void OmbrixNetworkThreadV1::run()
{
    connect(this, &QThread::finished, this, &QObject::deleteLater, Qt::UniqueConnection);
    QDesktopServices::openUrl(m_url);
}
