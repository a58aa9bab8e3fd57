#ifndef OMBRIXCREDENTIALSTOREV1_H
#define OMBRIXCREDENTIALSTOREV1_H

#include <QString>

// Secrets kept in the operating system's credential store (Secret Service), never
// in a settings file. Each call waits for the store, at most a few seconds.
class OmbrixCredentialStoreV1
{
public:
    // The secret under the key, or an empty text (with *found false) when there is none
    // or the store cannot be reached.
    static QString obxRead(const QString &key, bool *found = nullptr);
    static bool obxWrite(const QString &key, const QString &secret);
    static bool obxRemove(const QString &key);
};

#endif // OMBRIXCREDENTIALSTOREV1_H
