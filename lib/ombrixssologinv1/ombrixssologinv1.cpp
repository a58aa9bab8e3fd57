#include "ombrixssologinv1.h"

#include "ombrixapplicationv1.h"
#include "ombrixloggerv1.h"
#include "ombrixnetworkaccessmanagerv1.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
OmbrixNetworkAccessManagerV1 *obxManager()
{
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    return app ? app->networkAccessManager() : nullptr;
}
} // namespace

OmbrixSSOLoginV1::OmbrixSSOLoginV1(QWidget *parent)
    : QWidget(parent, parent ? Qt::WindowFlags() : Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("OmbrixSSOLoginV1"));
    m_login = new QLineEdit(this);
    m_login->setObjectName(QStringLiteral("leLogin"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("lePassword"));
    m_password->setEchoMode(QLineEdit::Password);
    m_submit = new QPushButton(tr("Se connecter"), this);
    m_submit->setObjectName(QStringLiteral("btnLogin"));
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lblMessage"));
    m_message->setWordWrap(true);

    auto *form = new QFormLayout;
    form->addRow(tr("Identifiant"), m_login);
    form->addRow(tr("Mot de passe"), m_password);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_message);
    layout->addWidget(m_submit);

    connect(m_submit, &QPushButton::clicked, this, &OmbrixSSOLoginV1::obxSSOLoginSubmit);
    connect(m_password, &QLineEdit::returnPressed, this, &OmbrixSSOLoginV1::obxSSOLoginSubmit);
    if (OmbrixNetworkAccessManagerV1 *manager = obxManager())
        connect(manager, &OmbrixNetworkAccessManagerV1::ssoAuthStatus, this, &OmbrixSSOLoginV1::obxSSOLoginStatus,
                Qt::UniqueConnection);
}

void OmbrixSSOLoginV1::obxSSOLoginSubmit()
{
    OmbrixNetworkAccessManagerV1 *manager = obxManager();
    if (!manager) {
        m_message->setText(tr("Connexion impossible : service réseau indisponible."));
        return;
    }
    const QString password = m_password->text();
    m_password->clear();
    manager->obxSSOSetLoginPassword(m_login->text().trimmed(), password);
    manager->obxSSOLogin();
}

void OmbrixSSOLoginV1::obxSSOLoginStatus(int status)
{
    OMBRIX_LOG_DEBUG << "sign-on form status" << status;
    if (status == 1)
        m_message->clear();
    else if (status == -1) {
        OmbrixNetworkAccessManagerV1 *manager = obxManager();
        const QString why = manager ? manager->obxGetSSOLastError() : QString();
        m_message->setText(why.isEmpty() ? tr("Authentification refusée.") : why);
    }
    emit signalSSOAuthDone(status);
    if (status == 1 && isWindow())
        hide();
}
