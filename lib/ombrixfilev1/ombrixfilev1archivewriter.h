#ifndef OMBRIXFILEV1ARCHIVEWRITER_H
#define OMBRIXFILEV1ARCHIVEWRITER_H

#include <QByteArray>
#include <QIODevice>
#include <QString>

// The archive being written: headers and small entries gather in a buffer of its own,
// a large block goes to the file as it is. Every failed write keeps its system error, so
// that a full disk is reported as such, and `finish()` says whether the last bytes landed.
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
    void startWriteback(qint64 start, qint64 length);
    void fail(int error);

    QString m_path;
    int m_fd = -1;
    int m_errno = 0;
    QByteArray m_buffer;
    qint64 m_bufferStart = 0;
    qint64 m_extent = 0;
};

#endif // OMBRIXFILEV1ARCHIVEWRITER_H
