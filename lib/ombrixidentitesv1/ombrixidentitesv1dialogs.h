#ifndef OMBRIXIDENTITESV1DIALOGS_H
#define OMBRIXIDENTITESV1DIALOGS_H

// The windows of the identity: the warnings that OmbrixIdentitesV1 hands to its
// registered handler are shown in message boxes. Registered by the application object.
namespace OmbrixIdentitesV1Dialogs {

void obxRegister();

} // namespace OmbrixIdentitesV1Dialogs

#endif // OMBRIXIDENTITESV1DIALOGS_H
