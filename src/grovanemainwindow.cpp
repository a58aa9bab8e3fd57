/*
 * Shows a main window whose title and central label follow the sign-on state. Status values arrive
 * from the network access manager through ssoAuthStatus; one slot turns them into a status bar
 * message, another into the title. Without an application object the window keeps a plain title
 * and makes no connection.
 */
#include "grovanemainwindow.h"

#include "ombrixapplicationv1.h"
#include "ombrixidentitesv1.h"
#include "ombrixloggerv1.h"
#include "ombrixnetworkaccessmanagerv1.h"

#include <QLabel>
#include <QStatusBar>

GrovaneMainWindow::GrovaneMainWindow(QWidget *parent) : QMainWindow(parent)
{
    OMBRIX_LOG_TRACE << Q_FUNC_INFO;
    // Closing the window deletes it, so it must be created with new and not used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(1024, 600);
    setObjectName(QStringLiteral("GrovaneMainWindow"));
    QLabel *home = new QLabel(this);
    home->setObjectName(QStringLiteral("homePlaceholder"));
    home->setAlignment(Qt::AlignCenter);
    setCentralWidget(home);
    slotObxGVMWSMsetTitle(-1);
    // A failed sign-on is told here in words, also one tried from the command line.
    if (OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp()) {
        connect(app->networkAccessManager(), &OmbrixNetworkAccessManagerV1::ssoAuthStatus,
                this, &GrovaneMainWindow::slotSignOnOutcome, Qt::UniqueConnection);
        // The current status is read as well, since the signal may have been emitted before this
        // window existed.
        slotSignOnOutcome(app->networkAccessManager()->obxGetSSOAuthStatus());
    }
}

void GrovaneMainWindow::slotSignOnOutcome(int authStatus)
{
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    const QString why = app ? app->networkAccessManager()->obxGetSSOLastError() : QString();
    // A failure without a reason shows nothing, and statuses other than -1 and 1 leave the present
    // message alone.
    if (authStatus == -1 && !why.isEmpty())
        statusBar()->showMessage(tr("Authentification impossible : %1 Vous travaillez en anonyme.").arg(why));
    else if (authStatus == 1 && statusBar())
        statusBar()->clearMessage();
}

GrovaneMainWindow::~GrovaneMainWindow()
{
}

// Passing false does not sign out; it just connects the title to the status and refreshes it.
void GrovaneMainWindow::slotSessionAuthenticated(bool enable)
{
    OMBRIX_LOG_TRACE << Q_FUNC_INFO << enable;
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    if (!app)
        return;
    if (enable)
        app->networkAccessManager()->obxSSOLogin();
    connect(app->networkAccessManager(), &OmbrixNetworkAccessManagerV1::ssoAuthStatus,
            this, &GrovaneMainWindow::slotObxGVMWSMsetTitle, Qt::UniqueConnection);
    slotObxGVMWSMsetTitle(app->networkAccessManager()->obxGetSSOAuthStatus());
}

void GrovaneMainWindow::slotObxGVMWSMsetTitle(int authStatus)
{
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    QString title = app ? app->longName() : QCoreApplication::applicationName();
    if (app && authStatus == 1) {
        // Trimming drops the joining space when one of the names is empty; when both are, the
        // title gets no dash.
        const QString who = (app->identities()->obxGetPrenom() + QLatin1Char(' ')
                             + app->identities()->obxGetNom()).trimmed();
        if (!who.isEmpty())
            title += QStringLiteral(" - ") + who;
    }
    setWindowTitle(title);
    if (QLabel *home = findChild<QLabel *>(QStringLiteral("homePlaceholder")))
        home->setText(title);
}
