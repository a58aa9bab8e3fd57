/*
 * Reads the sign-on status from the application, or from a test, and opens the sign-on window.
 */
#include "ombrixwidgetlomgate.h"

#include "ombrixapplicationv1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "ombrixssologinv1.h"

namespace {
// Kept apart from testStatus because a test may set -1 too, so the value alone cannot tell whether
// one was set.
bool hasTestStatus = false;
int testStatus = -1;
} // namespace

int OmbrixWidgetLOMGate::obxStatus()
{
    if (hasTestStatus)
        return testStatus;
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    OmbrixNetworkAccessManagerV1 *manager = app ? app->networkAccessManager() : nullptr;
    return manager ? manager->obxGetSSOAuthStatus() : -1;
}

void OmbrixWidgetLOMGate::obxSetStatusForTests(int status)
{
    hasTestStatus = true;
    testStatus = status;
}

void OmbrixWidgetLOMGate::obxResetStatusForTests()
{
    hasTestStatus = false;
    testStatus = -1;
}

void OmbrixWidgetLOMGate::obxOpenSignOn(QObject *receiver, const char *slot)
{
    auto *login = new OmbrixSSOLoginV1(nullptr);
    // Without a parent to delete it, the window deletes itself when closed.
    login->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(login, SIGNAL(signalSSOAuthDone(int)), receiver, slot, Qt::UniqueConnection);
    login->show();
}
