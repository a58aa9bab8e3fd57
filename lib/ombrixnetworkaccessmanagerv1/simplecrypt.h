#ifndef SIMPLECRYPT_H
#define SIMPLECRYPT_H

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The scrambled, checksummed message form that the applications of the family
// exchange over their local sockets. It hides nothing from the user's own
// processes: the sockets' owner-only access is what protects the messages.
class SimpleCrypt
{
public:
    enum CompressionMode { CompressionAuto = 0, CompressionAlways = 1, CompressionNever = 2 };
    enum IntegrityProtectionMode { ProtectionNone = 0, ProtectionChecksum = 1, ProtectionHash = 2 };
    enum Error { ErrorNoError = 0, ErrorNoKeySet = 1, ErrorUnknownVersion = 2, ErrorIntegrityFailed = 3 };

    SimpleCrypt();
    explicit SimpleCrypt(quint64 key);
    virtual ~SimpleCrypt();

    void useKey(quint64 key);
    int lastError() const { return m_lastError; }

    void setCompressionMode(CompressionMode mode) { m_compressionMode = mode; }
    void setIntegrityProtectionMode(IntegrityProtectionMode mode) { m_protectionMode = mode; }

    QByteArray encipher(const QByteArray &plain);
    QByteArray encipher(const QString &plain);
    QString encipherText(const QString &plain);
    QString encipherText(const QByteArray &plain);

    QByteArray decipher(const QByteArray &cipher);
    QByteArray decipher(const QString &cipher);
    QString decipherText(const QString &cipher);
    QString decipherText(const QByteArray &cipher);

    // The key every application of the family uses, from the family's shared settings.
    static quint64 obxMessageKey();

private:
    quint64 m_key = 0;
    QByteArray m_keyParts;
    int m_compressionMode = CompressionAuto;
    int m_protectionMode = ProtectionChecksum;
    int m_lastError = ErrorNoError;
};

#endif // SIMPLECRYPT_H
