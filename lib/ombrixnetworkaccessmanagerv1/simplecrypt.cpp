/*
 * Turns a message into keyed, scrambled bytes and back. The way out runs compression, integrity
 * value, random lead byte, then a chained XOR with the key; the way back undoes these in reverse,
 * so a change on one side needs its mirror on the other. The text variants wrap the two byte
 * versions in UTF-8 and Base64. A key must be set first; a missing key, a wrong version or a
 * failed integrity check gives an empty result and sets lastError().
 */
#include "simplecrypt.h"

#include "ombrixloggerv1.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSettings>
#include <QtEndian>

#include <zlib.h>

namespace {
const char formatVersion = 3;
const char flagCompressed = 0x01;
const char flagChecksum = 0x02;
const char flagHash = 0x04;
const int hashSize = 20;

// qCompress's form (big-endian length, then a zlib stream) at level 9, with a
// window and memory sized to the input: a message of a few dozen bytes then costs
// a few microseconds instead of the 300 KiB set-up of zlib's defaults.
QByteArray compressLevel9(const QByteArray &plain)
{
    // The smallest window that holds the whole input: 600 bytes stop at 10 (1024), and anything
    // above 16384 takes the full 15.
    int windowBits = 9;
    while (windowBits < 15 && (1 << windowBits) < plain.size())
        ++windowBits;
    z_stream stream{};
    // The fallback writes the same form, so decipher() reads either result with qUncompress.
    if (deflateInit2(&stream, 9, Z_DEFLATED, windowBits, windowBits < 15 ? 1 : 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return qCompress(plain, 9);
    // The bound is zlib's worst case, which lets a single deflate call with Z_FINISH complete the
    // stream.
    const uLong bound = deflateBound(&stream, uLong(plain.size()));
    QByteArray out(int(4 + bound), Qt::Uninitialized);
    qToBigEndian(quint32(plain.size()), out.data());
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(plain.constData()));
    stream.avail_in = uInt(plain.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data() + 4);
    stream.avail_out = uInt(bound);
    const int result = deflate(&stream, Z_FINISH);
    const uLong written = stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        return qCompress(plain, 9);
    out.resize(int(4 + written));
    return out;
}

// The family's shared value: changing it cuts an application off from its siblings.
const quint64 defaultMessageKey = Q_UINT64_C(0x2a6d4c1f9e83b705);
} // namespace

SimpleCrypt::SimpleCrypt() = default;

SimpleCrypt::SimpleCrypt(quint64 key)
{
    useKey(key);
}

SimpleCrypt::~SimpleCrypt() = default;

// Splits the key low byte first: 0x0102030405060708 gives 08, 07, down to 01. The order is part of
// the message form, so both ends must share it. Eight bytes are stored even for key 0, which
// therefore counts as set.
void SimpleCrypt::useKey(quint64 key)
{
    m_key = key;
    m_keyParts.clear();
    m_keyParts.reserve(8);
    for (int i = 0; i < 8; ++i)
        m_keyParts.append(char((key >> (8 * i)) & 0xFF));
}

quint64 SimpleCrypt::obxMessageKey()
{
    // Read once: every message of the run uses it, and the store is a file.
    static const quint64 key = [] {
        QSettings settings(QStringLiteral("ombrix"), QStringLiteral("OmbrixLocalSocketIpc"));
        bool ok = false;
        // Base 0 accepts decimal as well as 0x-prefixed text; a missing or unreadable value leaves
        // ok false and selects the default.
        const quint64 value = settings.value(QStringLiteral("messageCipherKey")).toString().toULongLong(&ok, 0);
        return ok ? value : defaultMessageKey;
    }();
    return key;
}

QByteArray SimpleCrypt::encipher(const QByteArray &plain)
{
    if (m_keyParts.isEmpty()) {
        OMBRIX_LOG_WARN << "No key set.";
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }

    QByteArray payload = plain;
    char flags = 0;
    if (m_compressionMode == CompressionAlways) {
        payload = compressLevel9(plain);
        flags |= flagCompressed;
    } else if (m_compressionMode == CompressionAuto) {
        // Short messages often grow under compression, with 4 length bytes and zlib's framing
        // added, so a result that is not strictly smaller is dropped.
        const QByteArray compressed = compressLevel9(plain);
        if (compressed.size() < plain.size()) {
            payload = compressed;
            flags |= flagCompressed;
        }
    }

    QByteArray integrity;
    if (m_protectionMode == ProtectionChecksum) {
        flags |= flagChecksum;
        // The sum covers the payload as sent, after compression, so the receiver can check it
        // before unpacking anything.
        const quint16 sum = qChecksum(payload.constData(), uint(payload.size()));
        integrity.resize(2);
        qToBigEndian(sum, integrity.data());
    } else if (m_protectionMode == ProtectionHash) {
        flags |= flagHash;
        integrity = QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
    }

    QByteArray body;
    body.reserve(1 + integrity.size() + payload.size());
    // Through the chaining below this byte alters all that follow, so sending the same message
    // twice usually gives different bytes.
    body.append(char(QRandomGenerator::global()->generate() & 0xFF));
    body.append(integrity);
    body.append(payload);

    char previous = 0;
    for (int i = 0; i < body.size(); ++i) {
        // Chains on the output byte. With key bytes 0x10, 0x20 and body 0x01, 0x02 the result is
        // 0x11, then 0x02 ^ 0x20 ^ 0x11 = 0x33.
        body[i] = char(body.at(i) ^ m_keyParts.at(i % 8) ^ previous);
        previous = body.at(i);
    }

    QByteArray result;
    result.reserve(2 + body.size());
    result.append(formatVersion);
    result.append(flags);
    result.append(body);
    m_lastError = ErrorNoError;
    return result;
}

QByteArray SimpleCrypt::encipher(const QString &plain)
{
    return encipher(plain.toUtf8());
}

// Base64 is plain ASCII, so the Latin-1 conversion loses nothing.
QString SimpleCrypt::encipherText(const QString &plain)
{
    return QString::fromLatin1(encipher(plain.toUtf8()).toBase64());
}

QString SimpleCrypt::encipherText(const QByteArray &plain)
{
    return QString::fromLatin1(encipher(plain).toBase64());
}

QByteArray SimpleCrypt::decipher(const QByteArray &cipher)
{
    if (m_keyParts.isEmpty()) {
        OMBRIX_LOG_WARN << "No key set.";
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }
    if (cipher.isEmpty() || cipher.at(0) != formatVersion) {
        OMBRIX_LOG_WARN << "Invalid version or not a cyphertext.";
        m_lastError = ErrorUnknownVersion;
        return QByteArray();
    }
    const char flags = cipher.size() > 1 ? cipher.at(1) : 0;
    QByteArray body = cipher.mid(2);

    char previous = 0;
    for (int i = 0; i < body.size(); ++i) {
        const char c = body.at(i);
        body[i] = char(c ^ m_keyParts.at(i % 8) ^ previous);
        // The next step needs the scrambled byte, saved in c before body[i] was overwritten.
        previous = c;
    }
    body.remove(0, 1); // the random byte

    if (flags & flagChecksum) {
        if (body.size() < 2) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        const quint16 stored = qFromBigEndian<quint16>(body.constData());
        // What remains is exactly the payload that encipher() summed.
        body.remove(0, 2);
        if (qChecksum(body.constData(), uint(body.size())) != stored) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
    } else if (flags & flagHash) {
        if (body.size() < hashSize) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        const QByteArray stored = body.left(hashSize);
        body.remove(0, hashSize);
        if (QCryptographicHash::hash(body, QCryptographicHash::Sha1) != stored) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
    }

    if (flags & flagCompressed) {
        // zlib expands at most about 1032 times: a larger declared size is a lie
        // that would only make qUncompress allocate it.
        const quint32 declared = body.size() >= 4 ? qFromBigEndian<quint32>(body.constData()) : 0;
        // The quint64 product cannot overflow; a 10-byte body may declare up to 11064 bytes.
        if (body.size() < 4 || declared > quint64(body.size()) * 1100 + 64)
            body.clear();
        else
            body = qUncompress(body);
    }
    m_lastError = ErrorNoError;
    return body;
}

// A QString is taken as Base64 here, while the QByteArray overload expects the raw bytes.
QByteArray SimpleCrypt::decipher(const QString &cipher)
{
    return decipher(QByteArray::fromBase64(cipher.toLatin1()));
}

QString SimpleCrypt::decipherText(const QString &cipher)
{
    return QString::fromUtf8(decipher(QByteArray::fromBase64(cipher.toLatin1())));
}

QString SimpleCrypt::decipherText(const QByteArray &cipher)
{
    return QString::fromUtf8(decipher(cipher));
}
