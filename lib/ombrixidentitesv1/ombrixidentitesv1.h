#ifndef OMBRIXIDENTITESV1_H
#define OMBRIXIDENTITESV1_H

#include <QObject>
#include <QPixmap>
#include <QStringList>
#include <QVariant>

class QNetworkReply;

// The signed-on user's identity: anonymous at start and after a sign-off,
// filled from the sign-on answer.
class OmbrixIdentitesV1 : public QObject
{
    Q_OBJECT
public:
    explicit OmbrixIdentitesV1(QObject *parent = nullptr);
    ~OmbrixIdentitesV1() override;

    QString obxGetNom() const { return m_nom; }
    void obxSetNom(const QString &nom) { m_nom = nom; }
    QString obxGetPrenom() const { return m_prenom; }
    void obxSetPrenom(const QString &prenom) { m_prenom = prenom; }
    QPixmap obxGetPhoto() const { return m_photo; }
    void obxSetPhoto(const QPixmap &photo) { m_photo = photo; }
    QString obxGetLogin() const { return m_login; }
    QStringList obxGetEmails() const { return m_emails; }
    QString obxGetDomaine() const { return m_domaine; }
    QStringList obxGetGroupes() const { return m_groupes; }

    // Back to the anonymous identity.
    void obxResetIdentite();

signals:
    void signalLoaded();

public slots:
    void slotSetFromNetworkReply(QVariant &v, QNetworkReply *reply);

private:
    QString m_nom;
    QString m_prenom;
    QPixmap m_photo;
    QString m_login;
    QStringList m_emails;
    QStringList m_groupes;
    QString m_domaine;
};

#endif // OMBRIXIDENTITESV1_H
