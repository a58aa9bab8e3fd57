/*
 * Asks the user for the proxy's login and password and, on OK, passes them on in a fixed order.
 * They go first to the caller's strings, then the login and the current proxy host go to the
 * settings and the password to the credential store; only after that is signalCredentialsStored
 * emitted and the waiting request sent again. The host is saved beside the login because
 * OmbrixProxyV1 answers a challenge with stored credentials only when that host matches its
 * manager's proxy.
 */
#include "ombrixproxypassworddialog.h"

#include "ombrixnetworkaccessmanagerv1.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkReply>
#include <QPixmap>
#include <QSettings>

// Either target may be null. A non-null one is written on OK, so it must live as long as the
// dialog can be accepted.
OmbrixProxyPasswordDialog::OmbrixProxyPasswordDialog(QString *login, QString *password, QWidget *parent)
    : QDialog(parent),
      m_loginTarget(login),
      m_passwordTarget(password)
{
    setObjectName(QStringLiteral("OmbrixProxyPasswordDialog"));
    resize(400, 197);
    setModal(true);
    setWindowTitle(tr("Authentification requise"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_logo = new QLabel(this);
    m_logo->setObjectName(QStringLiteral("lblLogo"));
    m_logo->setPixmap(QPixmap(QStringLiteral(":/ombrixproxypassworddialog/lock")));
    m_logo->setMinimumHeight(80);
    m_logo->setWordWrap(true);
    auto *label = new QLabel(tr("Votre connexion internet nécessite une authentification :"), this);
    label->setObjectName(QStringLiteral("label"));
    label->setMinimumHeight(80);
    label->setWordWrap(true);
    auto *lblLogin = new QLabel(tr("Identifiant :"), this);
    lblLogin->setObjectName(QStringLiteral("lblLogin"));
    m_login = new QLineEdit(this);
    m_login->setObjectName(QStringLiteral("leLogin"));
    auto *lblPassword = new QLabel(tr("Mot de passe :"), this);
    lblPassword->setObjectName(QStringLiteral("lblPassword"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("lePassword"));
    m_password->setEchoMode(QLineEdit::Password);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // connectSlotsByName ties on_buttonBox_accepted to the child with this exact name; if only one
    // of the two is renamed, OK closes the dialog and stores nothing.
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    grid->addWidget(m_logo, 0, 0);
    grid->addWidget(label, 0, 1);
    grid->addWidget(lblLogin, 2, 0);
    grid->addWidget(m_login, 2, 1);
    grid->addWidget(lblPassword, 4, 0);
    grid->addWidget(m_password, 4, 1);
    grid->addWidget(m_buttons, 5, 1);
    // Connected before connectSlotsByName, so on OK the dialog is already accepted and hidden when
    // on_buttonBox_accepted runs; its fields can still be read.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QMetaObject::connectSlotsByName(this);
}

OmbrixProxyPasswordDialog::~OmbrixProxyPasswordDialog() = default;

void OmbrixProxyPasswordDialog::obxSetReply(QNetworkReply *reply)
{
    m_reply = reply;
}

void OmbrixProxyPasswordDialog::obxSetAuthenticator(QAuthenticator *authenticator)
{
    m_authenticator = authenticator;
}

void OmbrixProxyPasswordDialog::on_buttonBox_accepted()
{
    if (m_loginTarget)
        *m_loginTarget = m_login->text();
    if (m_passwordTarget)
        *m_passwordTarget = m_password->text();
    OmbrixNetworkAccessManagerV1 *manager = OmbrixNetworkAccessManagerV1::shared();
    QSettings settings(QStringLiteral("ombrix"), QStringLiteral("OmbrixProxySettings"));
    settings.beginGroup(QStringLiteral("proxy"));
    settings.setValue(QStringLiteral("login"), m_login->text());
    settings.setValue(QStringLiteral("server"), manager ? manager->proxy().hostName() : QString());
    settings.endGroup();
    settings.sync();
    if (!OmbrixNetworkAccessManagerV1::obxStoreProxyPassword(m_password->text())) {
        // Parented to the dialog's parent because the dialog itself is already closed here. show()
        // does not wait, and the box frees itself when closed.
        auto *box = new QMessageBox(QMessageBox::Information, tr("Mot de passe non enregistré"),
                                    tr("Le mot de passe du proxy ne peut pas être enregistré sur cet ordinateur. "
                                       "Il servira jusqu'à la fermeture du programme, puis il sera oublié."),
                                    QMessageBox::Ok, parentWidget());
        box->setObjectName(QStringLiteral("obxProxyPasswordNotKeptBox"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
    }
    m_password->clear();
    emit signalCredentialsStored();
    // m_reply is null if none was set or if the reply has been deleted since; nothing is repeated
    // then.
    if (manager && m_reply) {
        const QUrl url = m_reply->url();
        m_reply = manager->get(QNetworkRequest(url));
    }
}
