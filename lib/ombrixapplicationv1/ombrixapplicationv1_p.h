#ifndef OMBRIXAPPLICATIONV1_P_H
#define OMBRIXAPPLICATIONV1_P_H

#include <QSharedMemory>
#include <QTranslator>

#include "ombrixapplicationv1.h"

class OmbrixApplicationV1Private
{
public:
    explicit OmbrixApplicationV1Private(OmbrixApplicationV1 *q)
        : q_ptr(q)
    {
    }

    OmbrixApplicationV1 *q_ptr;
    OmbrixNetworkAccessManagerV1 *networkAccessManager = nullptr;
    OmbrixIdentitesV1 *identity = nullptr;
    // The two above made (they are not made twice); the update check waiting for them.
    bool servicesMade = false;
    bool updateCheckPending = false;
    QTranslator applicationTranslator;
    QTranslator qtTranslator;
    QString longName;
    QString unitVersion;
    QString language;
    float displayRatio = 1.0f;
    QString packageFormat;
    QString distributionCodename;
    QString homePath;
    QString userName;
    QString osString;
    QString machineId;
    QSharedMemory *updateRequestMemory = nullptr;
    OmbrixApplicationV1::NetworkAddress networkAddress;
    int argc = 0;
    char **argv = nullptr;
    QCommandLineParser *commandLineParser = nullptr;
    QSharedPointer<OmbrixMultiMediaSettingsV1> multimediaSettings;
    // Password taken from argv before it was overwritten there.
    QString hiddenPassword;
    bool passwordWasGiven = false;
};

#endif // OMBRIXAPPLICATIONV1_P_H
