/*
 * Writes an archive to a file descriptor through one memory buffer that stands for a stretch of
 * the file beginning at m_bufferStart. Writes go to the device's current position, so a caller can
 * seek back to patch a header. The first error is kept and makes later writes fail. Call finish()
 * before close() to learn whether everything reached the disk.
 */
#include "ombrixfilev1archivewriter.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
const int kFlushAt = 1024 * 1024;
}

OmbrixFileV1ArchiveWriter::OmbrixFileV1ArchiveWriter(const QString &path)
    : m_path(path)
{
}

OmbrixFileV1ArchiveWriter::~OmbrixFileV1ArchiveWriter()
{
    close();
}

bool OmbrixFileV1ArchiveWriter::open(OpenMode mode)
{
    if (isOpen() || !(mode & WriteOnly))
        return false;
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (m_fd < 0) {
        fail(errno);
        return false;
    }
    m_errno = 0;
    m_buffer.clear();
    m_buffer.reserve(kFlushAt + 64 * 1024);
    m_bufferStart = 0;
    m_extent = 0;
    return QIODevice::open(WriteOnly | Unbuffered);
}

void OmbrixFileV1ArchiveWriter::close()
{
    if (m_fd >= 0) {
        // The result of this last flush is dropped, so a failure here goes unreported to the
        // caller.
        flushBuffer();
        ::close(m_fd);
    }
    m_fd = -1;
    if (isOpen())
        QIODevice::close();
}

qint64 OmbrixFileV1ArchiveWriter::size() const
{
    // Counts bytes still in the buffer. After 5000 bytes on file, a 16-byte patch at 100 gives
    // max(5000, 116), so going back does not shrink the size.
    return qMax(m_extent, m_bufferStart + m_buffer.size());
}

void OmbrixFileV1ArchiveWriter::fail(int error)
{
    // Later errors usually follow from the first, so the first one is kept as the cause.
    if (m_errno == 0)
        m_errno = error ? error : EIO;
    setErrorString(qt_error_string(m_errno));
}

// The disk starts on what is written while the rest is still being packed, so that the
// closing sync waits for the last stretch only.
void OmbrixFileV1ArchiveWriter::startWriteback(qint64 start, qint64 length)
{
    if (length > 0)
        ::sync_file_range(m_fd, off_t(start), off_t(length), SYNC_FILE_RANGE_WRITE);
}

bool OmbrixFileV1ArchiveWriter::flushBuffer()
{
    if (m_fd < 0 || m_errno != 0)
        return false;
    qint64 done = 0;
    while (done < m_buffer.size()) {
        // pwrite() may take only part of the data, so the loop goes on from what was written; an
        // interrupted call is simply repeated.
        const ssize_t n =
            ::pwrite(m_fd, m_buffer.constData() + done, size_t(m_buffer.size() - done), off_t(m_bufferStart + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            fail(n < 0 ? errno : ENOSPC);
            return false;
        }
        done += n;
    }
    startWriteback(m_bufferStart, done);
    m_extent = qMax(m_extent, m_bufferStart + done);
    m_bufferStart += done;
    m_buffer.clear();
    return true;
}

qint64 OmbrixFileV1ArchiveWriter::writeData(const char *data, qint64 length)
{
    if (m_errno != 0)
        return -1;
    const qint64 position = pos();
    // A large block that follows what is buffered goes to the file as it is, not copied.
    if (length >= kFlushAt && position == m_bufferStart + m_buffer.size()) {
        if (!flushBuffer())
            return -1;
        qint64 done = 0;
        while (done < length) {
            const ssize_t n = ::pwrite(m_fd, data + done, size_t(length - done), off_t(position + done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                fail(n < 0 ? errno : ENOSPC);
                return -1;
            }
            done += n;
        }
        startWriteback(position, length);
        m_bufferStart = position + length;
        m_extent = qMax(m_extent, m_bufferStart);
        return length;
    }
    // An empty buffer holds nothing to flush, so it can start at any position.
    if (m_buffer.isEmpty())
        m_bufferStart = position;
    // A write away from the buffered stretch (a header far back) lands after it.
    if (position < m_bufferStart || position > m_bufferStart + m_buffer.size()) {
        if (!flushBuffer())
            return -1;
        m_bufferStart = position;
    }
    // With 200 bytes buffered from 1000, 30 bytes at 1100 give offset 100 and end 130 and
    // overwrite in place; at 1190 the end is 220 and the buffer grows to that.
    const qint64 offset = position - m_bufferStart;
    const qint64 end = offset + length;
    if (end > m_buffer.size())
        m_buffer.resize(int(end));
    std::memcpy(m_buffer.data() + offset, data, size_t(length));
    if (m_buffer.size() >= kFlushAt && !flushBuffer())
        return -1;
    return length;
}

bool OmbrixFileV1ArchiveWriter::finish()
{
    if (!flushBuffer() && m_errno != 0)
        return false;
    // The writeback begun earlier promises nothing about durability; fsync() waits for data and
    // file size, and reports delayed write errors.
    if (m_fd >= 0 && ::fsync(m_fd) != 0) {
        fail(errno);
        return false;
    }
    return m_errno == 0;
}
