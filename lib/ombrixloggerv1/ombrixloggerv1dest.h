/*
 * Declares the log destinations and the rotation strategies that a file destination delegates to.
 * A destination takes finished messages; the strategy decides how the file is opened and when it
 * is replaced. The two factory functions hand out shared pointers to the abstract destination, so
 * callers need not know the concrete class.
 */
#ifndef OMBRIXLOGGERV1DEST_H
#define OMBRIXLOGGERV1DEST_H

#include <QFile>
#include <QSharedPointer>
#include <QString>
#include <QTextStream>

namespace OmbrixLoggingV1 {

// Declared with its underlying type so that it can be used here without its enumerators; the full
// definition must name the same type.
enum OmbrixLogLevelV1 : int;

class OmbrixLogDestinationV1
{
public:
    virtual ~OmbrixLogDestinationV1() {}
    virtual void write(const QString &message, OmbrixLogLevelV1 level) = 0;
    virtual bool isValid() = 0;
};
typedef QSharedPointer<OmbrixLogDestinationV1> DestinationPtrV1;

// Expected order: startFromFile() after each open, addMessage() before isRotationDue(), and
// rotate() only while the file is closed.
class RotationStrategyV1
{
public:
    virtual ~RotationStrategyV1() {}
    virtual void startFromFile(const QFile &file) = 0;
    virtual void addMessage(const QString &message) = 0;
    virtual bool isRotationDue() const = 0;
    virtual void rotate() = 0;
    virtual QIODevice::OpenMode openModeFlag() const = 0;
};

// Never rotates, and its Truncate flag empties an existing log whenever the destination opens it.
class NullRotationStrategyV1 : public RotationStrategyV1
{
public:
    void startFromFile(const QFile &) override {}
    void addMessage(const QString &) override {}
    bool isRotationDue() const override { return false; }
    void rotate() override {}
    QIODevice::OpenMode openModeFlag() const override { return QIODevice::Truncate; }
};

class SizeRotationStrategyV1 : public RotationStrategyV1
{
public:
    static constexpr int MaxBackupCount = 10;

    void startFromFile(const QFile &file) override;
    void addMessage(const QString &message) override;
    bool isRotationDue() const override;
    void rotate() override;
    QIODevice::OpenMode openModeFlag() const override { return QIODevice::Append; }

    void setSizeLimit(qint64 size) { mMaxSizeInBytes = size; }
    void setMaxBackups(int backups);

private:
    QString mFileName;
    qint64 mCurrentSizeInBytes = 0;
    qint64 mMaxSizeInBytes = 0;
    // At 0 a rotation deletes the log instead of renaming it.
    int mBackupsCount = 0;
};
typedef QSharedPointer<RotationStrategyV1> RotationStrategyPtrV1;

class FileDestinationV1 : public OmbrixLogDestinationV1
{
public:
    FileDestinationV1(const QString &filePath, const RotationStrategyPtrV1 &rotationStrategy);
    void write(const QString &message, OmbrixLogLevelV1 level) override;
    bool isValid() override { return mFile.isOpen(); }

private:
    // Declared before the stream that points to it, so the stream is destroyed first and can still
    // flush.
    QFile mFile;
    QTextStream mOutputStream;
    RotationStrategyPtrV1 mRotationStrategy;
};

class DebugOutputDestination : public OmbrixLogDestinationV1
{
public:
    void write(const QString &message, OmbrixLogLevelV1 level) override;
    bool isValid() override { return true; }
};

void writeDebugOutput(const QString &message);

enum RotationModeV1 { NoRotation = 0, SizeRotation };

// The size and the number of old logs take effect only with SizeRotation. The file is opened at
// once, so isValid() on the result tells whether that worked.
DestinationPtrV1 createFileDestination(const QString &filePath, RotationModeV1 rotation,
                                       const qint64 &sizeInBytesToRotateAfter = 0, const int &oldLogsToKeep = 0);
DestinationPtrV1 createStandardErrorDestination();

} // namespace OmbrixLoggingV1

#endif // OMBRIXLOGGERV1DEST_H
