/*
 * Gives OmbrixIdentitesV1 a warning handler that opens a parentless message box and blocks until
 * it is closed.
 */
#include "ombrixidentitesv1dialogs.h"

#include "ombrixidentitesv1.h"

#include <QMessageBox>

namespace OmbrixIdentitesV1Dialogs {

void obxRegister()
{
    OmbrixIdentitesV1::obxSetWarningHandler(
        [](const QString &title, const QString &text) { QMessageBox::warning(nullptr, title, text); });
}

} // namespace OmbrixIdentitesV1Dialogs
