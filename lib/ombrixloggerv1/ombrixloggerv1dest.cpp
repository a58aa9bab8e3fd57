/*
 * Delivers log messages to a file, with optional rotation by size, or to standard error. For each
 * message the file destination has its strategy count the bytes and then asks whether rotation is
 * due; if so, it closes the file, rotates and reopens it before writing. The strategy works on
 * file names, so the file must be closed while it renames.
 */
#include "ombrixloggerv1dest.h"
#include "ombrixloggerv1.h"

#include <QDir>
#include <QFileInfo>
#include <QTextCodec>

#include <cstdio>
#include <iostream>

namespace OmbrixLoggingV1 {

void SizeRotationStrategyV1::setMaxBackups(int backups)
{
    // Caps the request at MaxBackupCount: 25 becomes 10, while 3 stays 3.
    mBackupsCount = qMin(backups, MaxBackupCount);
}

void SizeRotationStrategyV1::startFromFile(const QFile &file)
{
    mFileName = file.fileName();
    // Text already in the file counts towards the limit, because this strategy appends to an
    // existing log.
    mCurrentSizeInBytes = QFileInfo(mFileName).size();
}

void SizeRotationStrategyV1::addMessage(const QString &message)
{
    mCurrentSizeInBytes += message.toUtf8().size();
}

bool SizeRotationStrategyV1::isRotationDue() const
{
    // Reaching the limit exactly is not enough: with a limit of 100, a count of 100 stays and 101
    // rotates.
    return mCurrentSizeInBytes > mMaxSizeInBytes;
}

void SizeRotationStrategyV1::rotate()
{
    // With no backups to keep, the full log is deleted and the next open creates it afresh.
    if (!mBackupsCount) {
        if (!QFile::remove(mFileName))
            std::cerr << "OmbrixLoggingV1: backup delete failed " << qPrintable(mFileName);
        return;
    }

    // Appended, not substituted: the file name may hold "%1" of its own.
    const auto backupName = [this](int k) { return mFileName + QLatin1Char('.') + QString::number(k); };
    // Last backup before the first gap, capped so that nothing moves past the highest number: with
    // 3 allowed and .1, .2 and .3 present, it is 2.
    int lastExistingBackupIndex = 0;
    for (int i = 1; i <= mBackupsCount; ++i) {
        const QString backupFileName = backupName(i);
        if (QFile::exists(backupFileName))
            lastExistingBackupIndex = qMin(i, mBackupsCount - 1);
        else
            break;
    }

    // Goes from the highest number down so that no backup is lost before it has moved: .2 becomes
    // .3, then .1 becomes .2. The target is removed first because QFile::rename does not replace
    // an existing file.
    for (int i = lastExistingBackupIndex; i >= 1; --i) {
        const QString oldName = backupName(i);
        const QString newName = backupName(i + 1);
        QFile::remove(newName);
        if (!QFile::rename(oldName, newName)) {
            std::cerr << "OmbrixLoggingV1: could not rename backup " << qPrintable(oldName) << " to "
                      << qPrintable(newName);
        }
    }

    const QString newestBackup = backupName(1);
    if (QFile::exists(newestBackup))
        QFile::remove(newestBackup);
    if (!QFile::rename(mFileName, newestBackup)) {
        std::cerr << "OmbrixLoggingV1: could not rename log " << qPrintable(mFileName) << " to "
                  << qPrintable(newestBackup);
    }
}

FileDestinationV1::FileDestinationV1(const QString &filePath, const RotationStrategyPtrV1 &rotationStrategy)
    : mRotationStrategy(rotationStrategy)
{
    mFile.setFileName(filePath);
    if (!mFile.open(QFile::WriteOnly | QFile::Text | mRotationStrategy->openModeFlag())) {
        std::cerr << "OmbrixLoggingV1 : could not open log file " << qPrintable(filePath);
    } else {
        mOutputStream.setDevice(&mFile);
        mOutputStream.setCodec(QTextCodec::codecForName("UTF-8"));
    }
    // Done even when the open failed, so that the strategy knows which file a later rotation
    // concerns.
    mRotationStrategy->startFromFile(mFile);
}

void FileDestinationV1::write(const QString &message, OmbrixLogLevelV1)
{
    // Counted before the check, so the message that crosses the limit opens the new file: 90 bytes
    // plus 20 with a limit of 100 rotates first.
    mRotationStrategy->addMessage(message);
    if (mRotationStrategy->isRotationDue()) {
        mOutputStream.setDevice(nullptr);
        mFile.close();
        mRotationStrategy->rotate();
        if (!mFile.open(QFile::WriteOnly | QFile::Text | mRotationStrategy->openModeFlag()))
            std::cerr << "QsLog: could not reopen log file " << qPrintable(mFile.fileName());
        mRotationStrategy->startFromFile(mFile);
        mOutputStream.setDevice(&mFile);
        mOutputStream.setCodec(QTextCodec::codecForName("UTF-8"));
    }
    // A file that could not be opened takes nothing until the next rotation reopens it.
    if (!mFile.isOpen())
        return;
    mOutputStream << message << "\n";
    mOutputStream.flush();
}

void writeDebugOutput(const QString &message)
{
    const QByteArray local = message.toLocal8Bit();
    fwrite(local.constData(), 1, size_t(local.size()), stderr);
    fputc('\n', stderr);
    fflush(stderr);
}

void DebugOutputDestination::write(const QString &message, OmbrixLogLevelV1)
{
    writeDebugOutput(message);
}

DestinationPtrV1 createFileDestination(const QString &filePath, RotationModeV1 rotation,
                                       const qint64 &sizeInBytesToRotateAfter, const int &oldLogsToKeep)
{
    if (rotation == SizeRotation) {
        QSharedPointer<SizeRotationStrategyV1> strategy(new SizeRotationStrategyV1);
        strategy->setSizeLimit(sizeInBytesToRotateAfter);
        strategy->setMaxBackups(oldLogsToKeep);
        return DestinationPtrV1(new FileDestinationV1(filePath, strategy));
    }
    return DestinationPtrV1(new FileDestinationV1(filePath, RotationStrategyPtrV1(new NullRotationStrategyV1)));
}

DestinationPtrV1 createStandardErrorDestination()
{
    return DestinationPtrV1(new DebugOutputDestination);
}

} // namespace OmbrixLoggingV1
