#ifndef OMBRIXFILEV1ARCHIVEWRITER_H
#define OMBRIXFILEV1ARCHIVEWRITER_H

#include <QByteArray>
#include <QIODevice>
#include <QString>

// The archive being written, through a buffer of its own: the zip writer goes back to
// each entry's header once the entry is done, and that step costs no system call while
// the header is still in the buffer. Every failed write keeps its system error, so that
// a full disk is reported as such, and `finish()` says whether the last bytes landed.
class OmbrixFileV1ArchiveWriter : public QIODevice
{
public:
    explicit OmbrixFileV1ArchiveWriter(const QString &path);
    ~OmbrixFileV1ArchiveWriter() override;

    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return false; }
    qint64 size() const override;

    // Writes what is buffered and syncs it to the disk; false (and `systemError()`) when
    // any write of the archive failed.
    bool finish();
    int systemError() const { return m_errno; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override;

private:
    bool flushBuffer();
    void fail(int error);

    QString m_path;
    int m_fd = -1;
    int m_errno = 0;
    QByteArray m_buffer;
    qint64 m_bufferStart = 0;
    qint64 m_extent = 0;
};

#endif // OMBRIXFILEV1ARCHIVEWRITER_H
