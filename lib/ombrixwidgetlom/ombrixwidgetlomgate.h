#ifndef OMBRIXWIDGETLOMGATE_H
#define OMBRIXWIDGETLOMGATE_H

#include <QString>

class QObject;
class QWidget;

// The sign-on gate shared by the metadata forms: where the status comes from, what
// "locked" means for a form's widgets, and the sign-on window opened from it.
class OmbrixWidgetLOMGate
{
public:
    // The status of the application's network access manager (1 = signed on);
    // -1 without an application, unless a test set one.
    static int obxStatus();
    // Test seam: forms run without an application object in tests.
    static void obxSetStatusForTests(int status);
    static void obxResetStatusForTests();

    // Makes every editable widget under root read-only (text, spin and date fields) or
    // disabled (combo boxes, buttons) unless signedOn; the gate frame and the widgets
    // marked always read-only are left alone.
    static void obxLock(QWidget *root, bool signedOn, QWidget *gateFrame);
    static void obxMarkAlwaysReadOnly(QWidget *widget);

    // Opens one more sign-on window whose status reaches receiver's slot (int).
    static void obxOpenSignOn(QObject *receiver, const char *slot);
};

#endif
