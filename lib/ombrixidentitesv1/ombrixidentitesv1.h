#ifndef OMBRIXIDENTITESV1_H
#define OMBRIXIDENTITESV1_H

#include <QObject>
#include <QPixmap>
#include <QStringList>
#include <QVariant>

#include <functional>

#include "vcard.h"

class QNetworkReply;
class OmbrixIdentitesNetworkV1;
class OmbrixNetworkAccessManagerV1;

// The signed-on user's identity: anonymous at start and after a sign-off,
// filled from the sign-on answer, sent back to the account service on update.
class OmbrixIdentitesV1 : public QObject
{
    Q_OBJECT
public:
    explicit OmbrixIdentitesV1(QObject *parent = nullptr);
    ~OmbrixIdentitesV1() override;

    // The application hands over its manager: the updates and the log download use it.
    void obxSetNetworkAccessManager(OmbrixNetworkAccessManagerV1 *manager);
    OmbrixIdentitesNetworkV1 *obxNetwork() const { return m_network; }

    QString obxGetNom() const { return m_nom; }
    void obxSetNom(const QString &nom) { m_nom = nom; }
    QString obxGetPrenom() const { return m_prenom; }
    void obxSetPrenom(const QString &prenom) { m_prenom = prenom; }
    void obxSetMotDePasse(const QString &motdepasse) { m_motdepasse = motdepasse; }
    QPixmap obxGetPhoto() const { return m_photo; }
    void obxSetPhoto(const QPixmap &photo) { m_photo = photo; }
    QString obxGetLogin() const { return m_login; }
    QStringList obxGetEmails() const { return m_emails; }
    void obxSetEmails(const QStringList &emails) { m_emails = emails; }
    QStringList obxGetGroupes() const { return m_groupes; }
    QStringList obxGetManager() const { return m_manager; }
    void obxSetManager(const QStringList &manager) { m_manager = manager; }
    QString obxGetTelephone() const { return m_telephone; }
    void obxSetTelephone(const QString &telephone) { m_telephone = telephone; }
    QString obxGetMobile() const { return m_mobile; }
    void obxSetMobile(const QString &mobile) { m_mobile = mobile; }
    QString obxGetAdresse() const { return m_adresse; }
    void obxSetAdresse(const QString &adresse) { m_adresse = adresse; }
    QString obxGetCodePostal() const { return m_codepostal; }
    void obxSetCodePostal(const QString &codepostal) { m_codepostal = codepostal; }
    QString obxGetVille() const { return m_ville; }
    void obxSetVille(const QString &ville) { m_ville = ville; }
    QString obxGetDomaine() const { return m_domaine; }

    // Back to the anonymous identity.
    Q_INVOKABLE void obxResetIdentite();
    // The map that the account service's update receives.
    QVariantMap obxUpdateMap() const;
    void obxUpdateIdentite();
    vCard obxGetVCard() const;
    // The avatar file of a login under the avatars folder: a plain file name, whatever
    // the login holds ("login.jpg" for an ordinary login).
    static QString obxAvatarFileName(const QString &login);
    // The folder under a home folder where the users' avatars are saved, and read back by
    // the sign-on form ("<home>/grovane/avatars/").
    static QString obxAvatarsFolder(const QString &homePath);
    void obxGetMyLogsAsPDF();

    // Shows a warning to the user (a title and a text). The window layer registers it
    // (OmbrixIdentitesV1Dialogs::obxRegister); without one, warnings only go to the log.
    using WarningHandler = std::function<void(const QString &title, const QString &text)>;
    static void obxSetWarningHandler(const WarningHandler &handler);

signals:
    void signalLoaded();
    void signalGetMyLogsAsPDF();
    void signalMessageAvailable(QString message);

public slots:
    void slotSetFromNetworkReply(QVariant &v, QNetworkReply *reply);
    void slotErrorPDFDownload(QString message);
    void slotPDFDownloaded(QString filename);
    void slotMessageAvailable(QString message);

private:
    OmbrixIdentitesNetworkV1 *m_network = nullptr;
    QString m_nom;
    QString m_prenom;
    QString m_motdepasse;
    QPixmap m_photo;
    QString m_login;
    QStringList m_emails;
    QStringList m_groupes;
    QStringList m_manager;
    QString m_telephone;
    QString m_mobile;
    QString m_adresse;
    QString m_codepostal;
    QString m_ville;
    QString m_domaine;
};

#endif // OMBRIXIDENTITESV1_H
