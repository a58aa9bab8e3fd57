#ifndef OMBRIXWIDGETLOMGATE_H
#define OMBRIXWIDGETLOMGATE_H

#include <QString>

class QObject;

// The sign-on gate shared by the metadata forms: where the status comes from and the
// sign-on window opened from it. What a form locks while signed off is its own.
class OmbrixWidgetLOMGate
{
public:
    // The status of the application's network access manager (1 = signed on);
    // -1 without an application, unless a test set one.
    static int obxStatus();
    // Test seam: forms run without an application object in tests.
    static void obxSetStatusForTests(int status);
    static void obxResetStatusForTests();

    // Opens one more sign-on window whose status reaches receiver's slot (int).
    static void obxOpenSignOn(QObject *receiver, const char *slot);
};

#endif
