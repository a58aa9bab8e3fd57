#include "ombrixapplicationv1.h"
#include "ombrixapplicationv1_p.h"

// Update check and platform description: call point only for now.

void OmbrixApplicationV1::sendUpdateRequest()
{
}

int OmbrixApplicationV1::executableAgeInDays()
{
    return 0;
}

QString &OmbrixApplicationV1::machineId()
{
    return d->machineId;
}

OmbrixApplicationV1::NetworkAddress &OmbrixApplicationV1::networkAddress()
{
    return d->networkAddress;
}

QString &OmbrixApplicationV1::distributionCodename()
{
    return d->distributionCodename;
}

QString &OmbrixApplicationV1::packageFormat()
{
    return d->packageFormat;
}

QString &OmbrixApplicationV1::osString()
{
    return d->osString;
}

void OmbrixApplicationV1::detectDistribution()
{
}

void OmbrixApplicationV1::slotOnlineUpdateRequest(QNetworkReply *reply)
{
    Q_UNUSED(reply)
}

void OmbrixApplicationV1::slotReplyError(QNetworkReply::NetworkError code)
{
    Q_UNUSED(code)
}
