#ifndef OMBRIXMEDIATHEQUECOMMON_H
#define OMBRIXMEDIATHEQUECOMMON_H

#include <QObject>
#include <QString>

// Second base shared by the media library's browser and upload wizard: the services
// both reach, and how a service is named.
class OmbrixMediathequeCommon
{
    Q_GADGET
public:
    enum enumMediathequeOrData { obxMediatheque = 0, obxData = 1, obxFichiers = 2 };
    Q_ENUM(enumMediathequeOrData)

    OmbrixMediathequeCommon() {}

    // "data" and "fichiers" name their servers; any other name the media library.
    static enumMediathequeOrData obxServiceNamed(const QString &name)
    {
        if (name == QLatin1String("data"))
            return obxData;
        if (name == QLatin1String("fichiers"))
            return obxFichiers;
        return obxMediatheque;
    }
};

#endif // OMBRIXMEDIATHEQUECOMMON_H
