#include "ombrixidentitesv1.h"

#include <QNetworkReply>

static void initIdentitesResources()
{
    Q_INIT_RESOURCE(ombrixidentitesv1);
}

static const char anonymousAvatar[] = ":/ombrixidentitesv1/avatars/anonyme";

OmbrixIdentitesV1::OmbrixIdentitesV1(QObject *parent) : QObject(parent)
{
    initIdentitesResources();
    m_photo = QPixmap(QString::fromLatin1(anonymousAvatar));
}

OmbrixIdentitesV1::~OmbrixIdentitesV1()
{
}

void OmbrixIdentitesV1::obxResetIdentite()
{
    m_nom.clear();
    m_prenom.clear();
    m_login.clear();
    m_emails.clear();
    m_groupes.clear();
    m_domaine.clear();
    m_photo = QPixmap(QString::fromLatin1(anonymousAvatar));
}

void OmbrixIdentitesV1::slotSetFromNetworkReply(QVariant &v, QNetworkReply *reply)
{
    if (reply && reply->error() != QNetworkReply::NoError)
        return;

    const QVariantMap answer = v.toMap();
    const int count = answer.count();
    for (int i = 0; i < count; ++i) {
        const QVariantMap member = answer.value(QString::number(i)).toMap();
        if (member.isEmpty() || member.value(QStringLiteral("login")).toString().isEmpty())
            continue;
        m_login = member.value(QStringLiteral("login")).toString();
        m_nom = member.value(QStringLiteral("nom")).toString();
        m_prenom = member.value(QStringLiteral("prenom")).toString();
        m_domaine = member.value(QStringLiteral("domaine")).toString();
        m_emails = QStringList() << member.value(QStringLiteral("email")).toString();
        m_groupes = member.value(QStringLiteral("groupes")).toStringList()
                .join(QLatin1Char(',')).split(QLatin1Char(','));
        QPixmap photo;
        const QByteArray photoData = QByteArray::fromBase64(
                    member.value(QStringLiteral("photo")).toString().toLatin1());
        if (!photoData.isEmpty())
            photo.loadFromData(photoData);
        m_photo = photo;
    }
    emit signalLoaded();
}
