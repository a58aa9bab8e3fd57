/*
 * Serves reads from a regular file through a small cache of 64 KiB windows filled with pread(), so
 * there is no file offset to keep in step. QIODevice reads arrive in readData(), which passes
 * pos() to readAt(); that one reads large requests directly and copies small ones from the window
 * that windowFor() finds or loads. open() must succeed first, and m_failed lets an end of file be
 * told from an error.
 */
#include "ombrixfilev1filereader.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const qint64 kWindow = 64 * 1024;
}

OmbrixFileV1FileReader::OmbrixFileV1FileReader(const QString &path)
    : m_path(path)
{
}

OmbrixFileV1FileReader::~OmbrixFileV1FileReader()
{
    close();
}

bool OmbrixFileV1FileReader::open(OpenMode mode)
{
    if (isOpen() || (mode & WriteOnly))
        return false;
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
    struct stat info;
    if (m_fd < 0 || ::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        setErrorString(qt_error_string(m_fd < 0 ? errno : EISDIR));
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        return false;
    }
    m_size = info.st_size;
    m_failed = false;
    // Drops what an earlier opening read, since the file may have changed.
    for (Window &w : m_windows)
        w = Window();
    // Unbuffered keeps QIODevice from adding a buffer of its own on top of the windows.
    return QIODevice::open(ReadOnly | Unbuffered);
}

void OmbrixFileV1FileReader::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (isOpen())
        QIODevice::close();
}

OmbrixFileV1FileReader::Window *OmbrixFileV1FileReader::windowFor(qint64 position)
{
    Window *oldest = &m_windows[0];
    for (Window &w : m_windows) {
        if (position >= w.start && position < w.start + w.length) {
            w.used = ++m_uses;
            return &w;
        }
        if (w.used < oldest->used)
            oldest = &w;
    }
    if (m_size > 0 && position >= m_size)
        return nullptr;
    if (oldest->bytes.isEmpty())
        oldest->bytes.resize(int(kWindow));
    qint64 n;
    do {
        n = ::pread(m_fd, oldest->bytes.data(), size_t(kWindow), off_t(position));
    } while (n < 0 && errno == EINTR);
    // pread() may have touched the buffer, so its old range is given up first; with length 0 the
    // window matches no position.
    oldest->length = 0;
    if (n <= 0) {
        if (n < 0) {
            m_failed = true;
            setErrorString(qt_error_string(errno));
        }
        return nullptr;
    }
    oldest->start = position;
    oldest->length = n;
    oldest->used = ++m_uses;
    return oldest;
}

qint64 OmbrixFileV1FileReader::readData(char *data, qint64 maxSize)
{
    return readAt(pos(), data, maxSize);
}

qint64 OmbrixFileV1FileReader::readAt(qint64 position, char *data, qint64 maxSize)
{
    if (m_fd < 0)
        return -1;
    if (maxSize >= kWindow) {
        qint64 done = 0;
        while (done < maxSize) {
            const ssize_t n = ::pread(m_fd, data + done, size_t(maxSize - done), off_t(position + done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                m_failed = true;
                setErrorString(qt_error_string(errno));
                return done > 0 ? done : -1;
            }
            if (n == 0)
                break;
            done += n;
        }
        return done;
    }
    qint64 done = 0;
    while (done < maxSize) {
        const Window *w = windowFor(position);
        // Null means the end or an error: with nothing copied, that answers 0 or, when m_failed is
        // set, -1.
        if (!w)
            return done > 0 || !m_failed ? done : -1;
        const qint64 offset = position - w->start;
        // With a window of bytes 0 to 65535, 100 bytes asked at 65500 give 36 from it, then 64
        // from the window read at 65536.
        const qint64 n = qMin(maxSize - done, w->length - offset);
        std::memcpy(data + done, w->bytes.constData() + offset, size_t(n));
        done += n;
        position += n;
    }
    return done;
}
