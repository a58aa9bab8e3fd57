#ifndef OMBRIXCERTIFICATESV1_H
#define OMBRIXCERTIFICATESV1_H

// The certificate authorities of the program's services: the four PEM resources
// ":/ombrixnetworkaccessmanagerv1/ssl*-01" and the file named by OMBRIX_EXTRA_CA_FILE,
// added to the CAs that every TLS connection of the process trusts. TLS errors are never
// ignored.
class OmbrixCertificatesV1
{
public:
    // Adds them now (again: a CA already known is not added twice). Reading the system's
    // authorities first costs tens of milliseconds: the network manager calls it before its
    // first HTTPS request, not at start.
    static void obxAddCertificates();
    // Makes the module's resources (the certificates, the proxy form's picture) reachable.
    static void obxRegisterResources();
};

#endif // OMBRIXCERTIFICATESV1_H
