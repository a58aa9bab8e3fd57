#ifndef OMBRIXNETWORKACCESSMANAGERV1WINDOWS_H
#define OMBRIXNETWORKACCESSMANAGERV1WINDOWS_H

// The windows of the network manager: the proxy password dialog and the notice of a saved
// proxy configuration, handed to OmbrixNetworkAccessManagerV1 through its registered
// handlers. Registered by the application object; nothing shows without a QApplication.
namespace OmbrixNetworkAccessManagerV1Windows {

void obxRegister();

} // namespace OmbrixNetworkAccessManagerV1Windows

#endif // OMBRIXNETWORKACCESSMANAGERV1WINDOWS_H
