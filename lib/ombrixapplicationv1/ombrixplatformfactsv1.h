#ifndef OMBRIXPLATFORMFACTSV1_H
#define OMBRIXPLATFORMFACTSV1_H

#include <QByteArray>
#include <QDateTime>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// The machine facts that the update check describes (network interfaces, release
// files, the executable's age, the clock, the browser), and the rules over them as
// plain functions. The application asks an object of this class; tests hand it
// one of their own through OmbrixApplicationV1::setPlatformFacts.
class OmbrixPlatformFactsV1
{
public:
    struct AddressEntry
    {
        QHostAddress ip;
        QHostAddress netmask;
        QHostAddress broadcast;
    };
    struct Interface
    {
        bool up = false;
        bool loopback = false;
        QString hardwareAddress;
        QList<AddressEntry> entries;
    };
    struct UpdateAnswer
    {
        QString title;
        QString link;
        QString description;
        QString language;
    };

    virtual ~OmbrixPlatformFactsV1();

    virtual QList<Interface> interfaces() const;
    virtual bool fileExists(const QString &path) const;
    // False when the file cannot be opened.
    virtual bool readLines(const QString &path, QStringList *lines) const;
    virtual QDateTime executableCreated() const;
    virtual QDateTime now() const;
    virtual void openInBrowser(const QUrl &url);

    static QString machineIdFrom(const QList<Interface> &interfaces);
    // False when no interface qualifies (the record then keeps what it held).
    static bool networkAddressFrom(const QList<Interface> &interfaces, QHostAddress *ip, QHostAddress *netmask,
                                   QString *hardwareAddress);
    static void distributionFrom(const QStringList &lsbReleaseLines, QString *codename, QString *packageFormat);
    static QString osStringFrom(const QString &codename, const QString &packageFormat);
    static QString updateRequestPath(const QString &name, const QString &version, const QString &os,
                                     const QString &codename, const QString &machineId, int ageInDays);
    // More than 24 calendar months since the executable was made.
    static bool isOutdated(const QDateTime &created, const QDateTime &now);
    static UpdateAnswer parseUpdateAnswer(const QByteArray &body);
    // A redirection of the update request may lead only to another web page.
    static bool isFollowableRedirect(const QUrl &target);

    // Answers larger than this are not read at all.
    static const qint64 maxAnswerSize = 1024 * 1024;
};

#endif // OMBRIXPLATFORMFACTSV1_H
