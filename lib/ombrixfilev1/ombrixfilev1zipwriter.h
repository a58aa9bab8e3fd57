#ifndef OMBRIXFILEV1ZIPWRITER_H
#define OMBRIXFILEV1ZIPWRITER_H

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>

class QIODevice;

// Writes a zip archive front to back from entries that are ready (compressed and summed
// on other cores): each local header and its bytes, then the central directory. The
// bytes go to the device in one write, never copied or summed again. Every entry has the
// same time, no extra field or comment, mode 100644; the ZIP64 records are added only
// when offsets or the entry count outgrow the classic fields.
class OmbrixFileV1ZipWriter
{
public:
    OmbrixFileV1ZipWriter(QIODevice *out, const QDateTime &time);

    // `payload` is the entry's bytes as stored (deflated, raw, when `stored` is false);
    // `crc` and `size` are those of the uncompressed bytes.
    bool addEntry(const QString &name, const QByteArray &payload, quint32 crc, qint64 size, bool stored);
    // The central directory and the end records; false when a write failed.
    bool finish();
    int entryCount() const { return m_records.size(); }
    // The bytes of the entries once unpacked, and of the archive as written so far.
    qint64 unpackedSize() const { return m_unpacked; }
    qint64 archiveSize() const { return m_offset; }

private:
    struct Record
    {
        QByteArray name;
        quint32 crc;
        qint64 packed;
        qint64 size;
        quint16 method;
        qint64 offset;
    };
    bool put(const QByteArray &bytes);

    QIODevice *m_out;
    quint16 m_dosTime = 0;
    quint16 m_dosDate = 0;
    qint64 m_offset = 0;
    qint64 m_unpacked = 0;
    bool m_failed = false;
    QVector<Record> m_records;
};

#endif // OMBRIXFILEV1ZIPWRITER_H
