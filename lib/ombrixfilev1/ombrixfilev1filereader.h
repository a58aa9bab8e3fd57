#ifndef OMBRIXFILEV1FILEREADER_H
#define OMBRIXFILEV1FILEREADER_H

#include <QByteArray>
#include <QIODevice>
#include <QString>

// A file on disk read through windows of its own: the zip reader's many small reads and
// seeks cost no system call while they stay inside them (two windows, because it goes
// back and forth between the central directory and each entry's data), and a small file
// is read in one call. A file whose size the system does not know (0) is read to its end.
class OmbrixFileV1FileReader : public QIODevice
{
public:
    explicit OmbrixFileV1FileReader(const QString &path);
    ~OmbrixFileV1FileReader() override;

    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_size; }

    // Reads at `position` without moving pos(): small reads through the windows, large
    // ones straight from the file. Answers the bytes read, -1 on an error.
    qint64 readAt(qint64 position, char *data, qint64 maxSize);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    struct Window
    {
        QByteArray bytes;
        qint64 start = 0;
        qint64 length = 0;
        quint64 used = 0;
    };
    // The window holding `position`, read in when needed; nullptr at the end or on error.
    Window *windowFor(qint64 position);

    QString m_path;
    int m_fd = -1;
    qint64 m_size = 0;
    bool m_failed = false;
    Window m_windows[2];
    quint64 m_uses = 0;
};

#endif // OMBRIXFILEV1FILEREADER_H
