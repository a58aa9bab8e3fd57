/*
 * Holds one user's identity in memory and turns it into the forms others need: the update map for
 * the server, a vCard and an avatar file name. The network object it owns does the transfers, and
 * its signals come back to slots here. A server answer fills the fields and then signalLoaded
 * tells listeners to refresh. A log request goes out as a signal and returns either as a path to
 * open on the desktop or as an error to show. Warnings pass through one handler shared by the
 * whole program.
 */
#include "ombrixidentitesv1.h"

#include "ombrixidentitesnetworkv1.h"
#include "ombrixloggerv1.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QNetworkReply>
#include <QCoreApplication>
#include <QUrl>

#include "vcardproperty.h"

// Stays outside any namespace, as Q_INIT_RESOURCE requires. The explicit call keeps the avatars
// available when this code is linked as a static library.
static void initIdentitesResources()
{
    Q_INIT_RESOURCE(ombrixidentitesv1);
}

namespace {

const char anonymousAvatar[] = ":/ombrixidentitesv1/avatars/anonyme";

// XML-RPC strings arrive as UTF-8 bytes; untyped values as text.
QString text(const QVariant &value)
{
    if (value.type() == QVariant::ByteArray)
        return QString::fromUtf8(value.toByteArray());
    // A missing key gives an invalid QVariant, which becomes an empty string here, so callers need
    // no test for absent fields.
    return value.toString();
}

// A value that is not a list, such as a missing one, gives an empty list.
QStringList texts(const QVariant &value)
{
    QStringList list;
    const QVariantList items = value.toList();
    for (const QVariant &item : items)
        list << text(item);
    return list;
}

} // namespace

OmbrixIdentitesV1::OmbrixIdentitesV1(QObject *parent)
    : QObject(parent)
{
    // Must come before the pixmap below, which is read from these resources.
    initIdentitesResources();
    m_photo = QPixmap(QString::fromLatin1(anonymousAvatar));
    // Being a child of this object, it is destroyed along with it. The connections below carry its
    // results back, and the last one carries the log request to it.
    m_network = new OmbrixIdentitesNetworkV1(this);
    connect(m_network, &OmbrixIdentitesNetworkV1::signalServerReturnIdentite, this,
            &OmbrixIdentitesV1::slotSetFromNetworkReply, Qt::UniqueConnection);
    connect(m_network, &OmbrixIdentitesNetworkV1::signalErrorPDFDownload, this,
            &OmbrixIdentitesV1::slotErrorPDFDownload, Qt::UniqueConnection);
    connect(m_network, &OmbrixIdentitesNetworkV1::signalPDFDownloaded, this, &OmbrixIdentitesV1::slotPDFDownloaded,
            Qt::UniqueConnection);
    connect(m_network, &OmbrixIdentitesNetworkV1::signalServerMessageAvailable, this,
            &OmbrixIdentitesV1::slotMessageAvailable, Qt::UniqueConnection);
    connect(this, &OmbrixIdentitesV1::signalGetMyLogsAsPDF, m_network, &OmbrixIdentitesNetworkV1::slotGetMyLogsAsPDF,
            Qt::UniqueConnection);
}

OmbrixIdentitesV1::~OmbrixIdentitesV1() {}

void OmbrixIdentitesV1::obxSetNetworkAccessManager(OmbrixNetworkAccessManagerV1 *manager)
{
    m_network->obxSetNetworkAccessManager(manager);
}

// Clears the fields without emitting signalLoaded, so a form on display is not told. The network
// object keeps its manager and its server address.
void OmbrixIdentitesV1::obxResetIdentite()
{
    m_nom.clear();
    m_prenom.clear();
    m_motdepasse.clear();
    m_photo = QPixmap(QString::fromLatin1(anonymousAvatar));
    m_login.clear();
    m_emails.clear();
    m_groupes.clear();
    m_manager.clear();
    m_telephone.clear();
    m_mobile.clear();
    m_adresse.clear();
    m_codepostal.clear();
    m_ville.clear();
    m_domaine.clear();
}

// A failed reply changes nothing and emits nothing, while a null reply is accepted as a success.
void OmbrixIdentitesV1::slotSetFromNetworkReply(QVariant &v, QNetworkReply *reply)
{
    if (reply && reply->error() != QNetworkReply::NoError)
        return;

    const QVariantMap answer = v.toMap();
    const int count = answer.count();
    // Members are looked up under the keys "0", "1" and so on: an answer of 3 entries is searched
    // for "0", "1" and "2". Entries without a login are skipped, and if several qualify the last
    // one stays.
    for (int i = 0; i < count; ++i) {
        const QVariantMap member = answer.value(QString::number(i)).toMap();
        if (member.isEmpty() || text(member.value(QStringLiteral("login"))).isEmpty())
            continue;
        m_login = text(member.value(QStringLiteral("login")));
        m_nom = text(member.value(QStringLiteral("nom")));
        m_prenom = text(member.value(QStringLiteral("prenom")));
        m_domaine = text(member.value(QStringLiteral("domaine")));
        m_emails = QStringList() << text(member.value(QStringLiteral("email")));
        m_mobile = text(member.value(QStringLiteral("mobile")));
        m_telephone = text(member.value(QStringLiteral("telephone")));
        m_adresse = text(member.value(QStringLiteral("adresse")));
        m_codepostal = text(member.value(QStringLiteral("codepostal")));
        m_ville = text(member.value(QStringLiteral("ville")));
        // Joining then splitting flattens entries that hold several groups: "a,b" and "c" become
        // "a", "b" and "c".
        m_groupes = texts(member.value(QStringLiteral("groupes"))).join(QLatin1Char(',')).split(QLatin1Char(','));
        m_manager = texts(member.value(QStringLiteral("manager")));
        // Starts null, so a missing or unreadable photo replaces the previous picture with a null
        // one. obxUpdateMap() then leaves the photo out.
        QPixmap photo;
        const QByteArray photoData = QByteArray::fromBase64(text(member.value(QStringLiteral("photo"))).toLatin1());
        if (!photoData.isEmpty())
            photo.loadFromData(photoData);
        m_photo = photo;
    }
    // Emitted even when no entry had a login, in which case the earlier values are still in place.
    emit signalLoaded();
}

// Uses the same keys as the server's answer, plus the password, which slotSetFromNetworkReply()
// never fills in.
QVariantMap OmbrixIdentitesV1::obxUpdateMap() const
{
    QVariantMap map;
    map.insert(QStringLiteral("mobile"), m_mobile);
    map.insert(QStringLiteral("telephone"), m_telephone);
    map.insert(QStringLiteral("nom"), m_nom);
    map.insert(QStringLiteral("prenom"), m_prenom);
    // value(0) gives an empty string on an empty list, where at(0) would be out of range. Only the
    // first address is sent, and the manager below follows the same rule.
    map.insert(QStringLiteral("email"), m_emails.value(0));
    map.insert(QStringLiteral("adresse"), m_adresse);
    map.insert(QStringLiteral("codepostal"), m_codepostal);
    map.insert(QStringLiteral("ville"), m_ville);
    map.insert(QStringLiteral("manager"), m_manager.value(0));
    map.insert(QStringLiteral("motdepasse"), m_motdepasse);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // A picture that cannot be saved is left out: an empty photo would erase the user's own.
    if (!m_photo.isNull() && m_photo.save(&buffer, "JPG") && !jpeg.isEmpty())
        map.insert(QStringLiteral("photo"), QString::fromLatin1(jpeg.toBase64()));
    return map;
}

void OmbrixIdentitesV1::obxUpdateIdentite()
{
    m_network->obxUpdateIdentitie(obxUpdateMap());
}

vCard OmbrixIdentitesV1::obxGetVCard() const
{
    vCard card;
    card.addProperty(vCardProperty::createName(m_prenom, m_nom));
    card.addProperty(vCardProperty(QStringLiteral("FN"), m_prenom + QLatin1Char(' ') + m_nom));
    card.addProperty(vCardProperty(QStringLiteral("NOTE"), QString()));
    card.addProperty(vCardProperty::createOrganization(QString()));
    card.addProperty(vCardProperty(QStringLiteral("EMAIL"), m_emails));
    // Builds the seven address parts of a vCard, separated by six semicolons, with the second,
    // fourth and sixth filled: ";12 rue X;;Lyon;;69000;".
    card.addProperty(vCardProperty(QStringLiteral("ADR"),
                                   QLatin1Char(';') + m_adresse + QStringLiteral(";;") + m_ville + QStringLiteral(";;")
                                       + m_codepostal + QLatin1Char(';')));
    card.addProperty(vCardProperty(QStringLiteral("TEL"), m_telephone));
    card.addProperty(vCardProperty(QStringLiteral("URL"), QString()));
    return card;
}

namespace {

// The local static is created on first use, so the handler can be set or called whatever the order
// in which other globals are initialised.
OmbrixIdentitesV1::WarningHandler &warningHandler()
{
    static OmbrixIdentitesV1::WarningHandler handler;
    return handler;
}

// The log line is written in all cases. The user sees something only if a handler has been set.
void warn(const QString &title, const QString &text)
{
    OMBRIX_LOG_WARN << title << text;
    if (warningHandler())
        warningHandler()(title, text);
}

} // namespace

void OmbrixIdentitesV1::obxSetWarningHandler(const WarningHandler &handler)
{
    warningHandler() = handler;
}

// A non-empty login is what counts as signed on here. The outcome arrives later, in
// slotPDFDownloaded() or slotErrorPDFDownload().
void OmbrixIdentitesV1::obxGetMyLogsAsPDF()
{
    if (!m_login.isEmpty()) {
        emit signalGetMyLogsAsPDF();
        return;
    }
    warn(tr("Erreur de téléchargement"),
         tr("Vous devez être authentifié pour télécharger votre journal d'activités Ombrix"));
}

// The lambda runs at once on the application's thread and is queued from another one. It holds its
// own copy of the path and does not use this object, which may be gone by then.
void OmbrixIdentitesV1::slotPDFDownloaded(QString filename)
{
    // QDesktopServices belongs to the GUI thread.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [filename]() {
        if (QDesktopServices::openUrl(QUrl::fromLocalFile(filename)))
            return;
        // Without a PDF viewer nothing would show: the user learns where the file is.
        warn(tr("Journal d'activités"),
             tr("Aucun programme n'a pu ouvrir votre journal d'activités. Il a été téléchargé dans le fichier %1 "
                "et y reste jusqu'à la fermeture du programme : copiez-le ailleurs pour le garder.")
                 .arg(QDir::toNativeSeparators(filename)));
    });
}

// The error is reported twice: through the warning handler, and as a signal for a form that shows
// messages.
void OmbrixIdentitesV1::slotErrorPDFDownload(QString message)
{
    warn(tr("Erreur de téléchargement"), message);
    emit signalMessageAvailable(message);
}

void OmbrixIdentitesV1::slotMessageAvailable(QString message)
{
    emit signalMessageAvailable(message);
}

// Characters outside the accepted set become underscores: "a/b" gives "a_b.jpg". A leading dot
// gets an underscore in front, so ".x" gives "_.x.jpg", and an empty login gives "_.jpg".
QString OmbrixIdentitesV1::obxAvatarFileName(const QString &login)
{
    // The login comes from the server: it must not name a path.
    QString name;
    for (const QChar c : login) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || QStringLiteral("@._+-").contains(c);
        name += plain ? c : QLatin1Char('_');
    }
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QLatin1Char('_'));
    // Cut before the extension is added, so a long login still ends in .jpg and the name has at
    // most 204 characters.
    return name.left(200) + QStringLiteral(".jpg");
}

// Only builds the text and creates no folder. The final slash lets a file name be appended
// directly.
QString OmbrixIdentitesV1::obxAvatarsFolder(const QString &homePath)
{
    return homePath + QStringLiteral("/grovane/avatars/");
}
