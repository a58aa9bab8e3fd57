/*
 * Turns ready-made entries into a zip archive in one forward pass, without seeking in the device.
 * Bytes go out through put(), which keeps the running offset and remembers a failure. addEntry()
 * writes an entry and keeps a record of where it began; finish() turns those records into the
 * central directory and then writes the end records. finish() therefore comes last, after the
 * final entry, and its result tells whether the archive is complete.
 */
#include "ombrixfilev1zipwriter.h"

#include <QIODevice>

namespace {

const quint32 kLocalHeader = 0x04034b50u;
const quint32 kCentralHeader = 0x02014b50u;
const quint32 kEnd = 0x06054b50u;
const quint32 kZip64End = 0x06064b50u;
const quint32 kZip64Locator = 0x07064b50u;
const quint16 kUtf8Names = 0x0800;
const quint16 kMadeByUnix = 0x031E; // made by Unix, zip format version 3.0
// The Unix mode occupies the upper 16 bits of the attributes: 0x81A4 is octal 100644.
const quint32 kRegularFile644 = 0x81A40000u;
const quint32 kMax32 = 0xFFFFFFFFu;

// Like its two siblings, writes the low byte first by shifting, so the result does not depend on
// the processor's byte order.
void le16(QByteArray &out, quint16 v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void le32(QByteArray &out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

void le64(QByteArray &out, quint64 v)
{
    for (int i = 0; i < 8; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

quint16 versionNeeded(quint16 method, bool zip64)
{
    return zip64 ? 45 : method == 0 ? 10 : 20;
}

} // namespace

OmbrixFileV1ZipWriter::OmbrixFileV1ZipWriter(QIODevice *out, const QDateTime &time)
    : m_out(out)
{
    // MS-DOS fields: local time, two-second steps, years from 1980.
    const QDate date = time.date();
    const QTime clock = time.time();
    // The year has seven bits, 0 to 127 from 1980, hence the bounds. 15 March 2024 gives 44 << 9 |
    // 3 << 5 | 15, or 0x586F.
    const int year = qBound(1980, date.year(), 2107);
    m_dosDate = quint16(((year - 1980) << 9) | (date.month() << 5) | date.day());
    m_dosTime = quint16((clock.hour() << 11) | (clock.minute() << 5) | (clock.second() / 2));
}

bool OmbrixFileV1ZipWriter::put(const QByteArray &bytes)
{
    // A failure is permanent: after a partial write the offsets no longer match the device, so
    // later calls write nothing.
    if (m_failed || m_out->write(bytes) != bytes.size()) {
        m_failed = true;
        return false;
    }
    m_offset += bytes.size();
    return true;
}

bool OmbrixFileV1ZipWriter::addEntry(const QString &name, const QByteArray &payload, quint32 crc, qint64 size,
                                     bool stored)
{
    // m_offset is read before the header goes out, so it is the position of the local header,
    // which the directory must give.
    Record record{name.toUtf8(), crc, payload.size(), size, quint16(stored ? 0 : 8), m_offset};
    // One entry is held in memory whole, so its sizes always fit the classic fields.
    if (record.name.size() > 0xFFFF || size >= qint64(kMax32) || record.packed >= qint64(kMax32))
        return false;
    QByteArray header;
    header.reserve(30 + record.name.size());
    le32(header, kLocalHeader);
    le16(header, versionNeeded(record.method, false));
    le16(header, kUtf8Names);
    le16(header, record.method);
    le16(header, m_dosTime);
    le16(header, m_dosDate);
    le32(header, crc);
    le32(header, quint32(record.packed));
    le32(header, quint32(size));
    le16(header, quint16(record.name.size()));
    le16(header, 0);
    header.append(record.name);
    if (!put(header) || !put(payload))
        return false;
    m_records.append(record);
    m_unpacked += size;
    return true;
}

bool OmbrixFileV1ZipWriter::finish()
{
    const qint64 directoryStart = m_offset;
    QByteArray directory;
    for (const Record &r : qAsConst(m_records)) {
        // An offset that does not fit in 32 bits is replaced by 0xFFFFFFFF, and the real one goes
        // into an extra field of 12 bytes: identifier 2, length 2, offset 8.
        const bool far = r.offset >= qint64(kMax32);
        le32(directory, kCentralHeader);
        le16(directory, kMadeByUnix);
        le16(directory, versionNeeded(r.method, far));
        le16(directory, kUtf8Names);
        le16(directory, r.method);
        le16(directory, m_dosTime);
        le16(directory, m_dosDate);
        le32(directory, r.crc);
        le32(directory, quint32(r.packed));
        le32(directory, quint32(r.size));
        le16(directory, quint16(r.name.size()));
        le16(directory, far ? 12 : 0);
        le16(directory, 0); // comment
        le16(directory, 0); // disk
        le16(directory, 0); // internal attributes
        le32(directory, kRegularFile644);
        le32(directory, far ? kMax32 : quint32(r.offset));
        directory.append(r.name);
        if (far) {
            le16(directory, 0x0001);
            le16(directory, 8);
            le64(directory, quint64(r.offset));
        }
        // Written out by the megabyte, so a very long directory is not held whole in memory.
        if (directory.size() >= 1024 * 1024) {
            if (!put(directory))
                return false;
            directory.clear();
        }
    }
    if (!put(directory))
        return false;
    const qint64 directorySize = m_offset - directoryStart;
    const qint64 count = m_records.size();
    // The limits themselves count as overflow, because 0xFFFF and 0xFFFFFFFF are the markers that
    // send a reader to the ZIP64 record.
    const bool zip64 = count >= 0xFFFF || directoryStart >= qint64(kMax32) || directorySize >= qint64(kMax32);
    QByteArray end;
    if (zip64) {
        const qint64 zip64End = m_offset;
        le32(end, kZip64End);
        // Length of what follows in this record, without its first 12 bytes: 2 + 2 + 4 + 4 + 4 x 8
        // = 44.
        le64(end, 44);
        le16(end, kMadeByUnix);
        le16(end, 45);
        le32(end, 0);
        le32(end, 0);
        le64(end, quint64(count));
        le64(end, quint64(count));
        le64(end, quint64(directorySize));
        le64(end, quint64(directoryStart));
        le32(end, kZip64Locator);
        le32(end, 0);
        le64(end, quint64(zip64End));
        le32(end, 1);
    }
    le32(end, kEnd);
    le16(end, 0);
    le16(end, 0);
    le16(end, quint16(qMin<qint64>(count, 0xFFFF)));
    le16(end, quint16(qMin<qint64>(count, 0xFFFF)));
    le32(end, quint32(qMin<qint64>(directorySize, kMax32)));
    le32(end, quint32(qMin<qint64>(directoryStart, kMax32)));
    le16(end, 0);
    return put(end);
}
