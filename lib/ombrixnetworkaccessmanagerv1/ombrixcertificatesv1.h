#ifndef OMBRIXCERTIFICATESV1_H
#define OMBRIXCERTIFICATESV1_H

// The certificate authorities of the program's services: the four PEM resources
// ":/ombrixnetworkaccessmanagerv1/ssl*-01" and the file named by OMBRIX_EXTRA_CA_FILE,
// added to the CAs that every TLS connection of the process trusts. TLS errors are never
// ignored.
class OmbrixCertificatesV1
{
public:
    // Adds them now (again: a CA already known is not added twice).
    static void obxAddCertificates();
};

#endif // OMBRIXCERTIFICATESV1_H
