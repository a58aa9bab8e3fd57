/*
 * Supplies the proxy password form and the saved-proxy notice, both shown only when the process
 * runs a QApplication. obxRegister hands the two functions to the network manager; a null form
 * tells it that none can be shown.
 */
#include "ombrixnetworkaccessmanagerv1windows.h"

#include "ombrixnetworkaccessmanagerv1.h"
#include "ombrixproxypassworddialog.h"

#include <QApplication>
#include <QMessageBox>

namespace {

bool widgetsAvailable()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

QObject *showPasswordDialog(const OmbrixNetworkAccessManagerV1::ProxyPasswordRequest &request)
{
    if (!widgetsAvailable())
        return nullptr;
    // The form shown before is reused; a null or foreign object fails the cast and a new form is
    // built. Only a new form gets the login and password targets and the connection, so the
    // callback stays connected once.
    auto *dialog = qobject_cast<OmbrixProxyPasswordDialog *>(request.shown);
    if (!dialog) {
        dialog = new OmbrixProxyPasswordDialog(request.login, request.password);
        const std::function<void()> stored = request.credentialsStored;
        QObject::connect(dialog, &OmbrixProxyPasswordDialog::signalCredentialsStored, dialog, [stored] {
            if (stored)
                stored();
        });
    }
    dialog->obxSetReply(request.reply);
    dialog->obxSetAuthenticator(request.authenticator);
    dialog->show();
    return dialog;
}

void showProxySaved(const QString &host, quint16 port)
{
    if (!widgetsAvailable())
        return;
    auto *box = new QMessageBox(QMessageBox::Warning,
                                OmbrixNetworkAccessManagerV1::tr("Configuration enregistrée"),
                                OmbrixNetworkAccessManagerV1::tr("La configuration du proxy est enregistrée \n Host : %1 \n Port : %2")
                                    .arg(host)
                                    .arg(port));
    box->setObjectName(QStringLiteral("obxProxySavedBox"));
    // Nothing keeps a pointer to the box, so it must free itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

} // namespace

void OmbrixNetworkAccessManagerV1Windows::obxRegister()
{
    OmbrixNetworkAccessManagerV1::obxSetProxyPasswordForm(showPasswordDialog);
    OmbrixNetworkAccessManagerV1::obxSetProxySavedNotice(showProxySaved);
}
