#ifndef STANDINCLIENT_H
#define STANDINCLIENT_H

// The Qt side of a test that runs inside the application object under the stand-in: its
// control routes, and a sign-on through the application's network access manager.

#include "grovaneversion.h"
#include "standin.h"
#include "standincontrol.h"
#include "testmain.h"

#include <ombrixapplicationv1.h>
#include <ombrixnetworkaccessmanagerv1.h>

#include <QtTest>

// Signs on through the application's network access manager, once.
inline void signOn()
{
    OmbrixNetworkAccessManagerV1 *nam = OmbrixApplicationV1::obxApp()->networkAccessManager();
    if (nam->obxGetSSOAuthStatus() == 1)
        return;
    nam->obxSSOSetLoginPassword(qEnvironmentVariable("OMBRIX_STANDIN_USER"),
                                qEnvironmentVariable("OMBRIX_STANDIN_PASSWORD"));
    nam->obxSSOLogin();
    QTRY_COMPARE_WITH_TIMEOUT(nam->obxGetSSOAuthStatus(), 1, 20000);
}

#endif // STANDINCLIENT_H
