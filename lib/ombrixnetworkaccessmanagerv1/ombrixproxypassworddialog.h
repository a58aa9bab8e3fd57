#ifndef OMBRIXPROXYPASSWORDDIALOG_H
#define OMBRIXPROXYPASSWORDDIALOG_H

#include <QDialog>
#include <QNetworkReply>
#include <QPointer>

class QAuthenticator;
class QLabel;
class QLineEdit;
class QDialogButtonBox;

// Asks for the proxy's credentials after the stored ones were refused. The typed
// password goes to the credential store, never to the settings file.
class OmbrixProxyPasswordDialog : public QDialog
{
    Q_OBJECT
public:
    OmbrixProxyPasswordDialog(QString *login, QString *password, QWidget *parent = nullptr);
    ~OmbrixProxyPasswordDialog() override;

    void obxSetReply(QNetworkReply *reply);
    void obxSetAuthenticator(QAuthenticator *authenticator);
    QNetworkReply *obxReply() const { return m_reply; }

signals:
    // The credentials were stored: the next proxy challenge may use them.
    void signalCredentialsStored();

private slots:
    void on_buttonBox_accepted();

private:
    QLabel *m_logo = nullptr;
    QLineEdit *m_login = nullptr;
    QLineEdit *m_password = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    // Never dereferenced: the challenge that opened the dialog is over when it is answered.
    QAuthenticator *m_authenticator = nullptr;
    QPointer<QNetworkReply> m_reply;
    QString *m_loginTarget = nullptr;
    QString *m_passwordTarget = nullptr;
};

#endif // OMBRIXPROXYPASSWORDDIALOG_H
