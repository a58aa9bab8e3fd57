// Opening a packaged unit: unpacking into a fresh private folder and reading the
// reserved entries that carry information.
#include "ombrixfilev1.h"

#include "ombrixfilev1filereader.h"
#include "ombrixloggerv1.h"

#include <ombrixscolomfrv1.h>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

#include <QFile>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <limits>

namespace {

// An entry name that is absolute or climbs with ".." never reaches the disk.
bool isUnsafeName(const QString &name)
{
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return true;
    const QStringList parts = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    return parts.contains(QStringLiteral(".."));
}

// A NUL cuts the name the file system sees short of the listed one; other control
// characters have no place in a unit's file names either.
bool hasControlCharacter(const QString &name)
{
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
            return true;
    }
    return false;
}

// Answers 0 once every byte is written, else the system's error.
int writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        data += n;
        size -= n;
    }
    return 0;
}

} // namespace

bool OmbrixFileV1::obxFileOpen(QString fileName, QString type)
{
    m_lastError.clear();
    return testRead(fileName, QDir(obxFileTempDirName()), type);
}

bool OmbrixFileV1::testRead(QString fileName, QDir folder, QString type)
{
    if (type != QLatin1String("zip")) {
        m_lastError = tr("Type de fichier non pris en charge : %1").arg(type);
        return false;
    }
    if (!QFileInfo(fileName).isFile()) {
        m_lastError = tr("Le fichier %1 n'existe pas.").arg(fileName);
        return false;
    }

    // Unpack beside the current unit; it is replaced only once the new one is complete.
    const QDir previousFolder = m_workingFolder;
    const bool previousCreatedByOpen = m_createdByOpen;
    if (!createOwnFolder(folder.absolutePath())) {
        m_lastError = tr("Impossible de créer le dossier de travail %1.").arg(folder.absolutePath());
        return false;
    }
    const QString newFolder = m_workingFolder.absolutePath();
    m_workingFolder = previousFolder;

    QStringList files;
    QStringList reservedSeen;
    if (!unpackInto(fileName, newFolder, &files, &reservedSeen)) {
        // Our own fresh folder: it holds only what was just written, no links.
        m_ownFolders.removeAll(QFileInfo(newFolder).canonicalFilePath());
        QDir(newFolder).removeRecursively();
        return false;
    }

    if (previousCreatedByOpen || previousFolder.absolutePath().startsWith(QDir::tempPath()))
        removeOwnFolder();

    setWorkingFolder(newFolder);
    m_createdByOpen = true;
    m_fileName = fileName;
    m_fileList = files;
    m_version = QStringLiteral("1.0");
    // A package with its own metadata gets a fresh record, so that nothing of the previous
    // unit leaks into it; one without keeps the record and texts it had.
    if (reservedSeen.contains(QStringLiteral("lom.xml"))) {
        m_lom = QSharedPointer<OmbrixLOMV1>(new OmbrixSCOLOMFrV1(), &QObject::deleteLater);
        resetMetadataTexts();
    }

    for (const QString &name : qAsConst(reservedSeen))
        readReservedEntry(name, newFolder + QLatin1Char('/') + name);

    if (!reservedSeen.isEmpty() && m_lom->obxLOMgetTechnicalSize().isEmpty())
        m_lom->obxLOMsetTechnicalSize(obxFilePackageSizeText(QFileInfo(fileName).size()));
    return true;
}

bool OmbrixFileV1::unpackInto(const QString &fileName, const QString &folder, QStringList *files,
                              QStringList *reservedSeen)
{
    const UnpackLimits limits = obxFileUnpackLimits();
    OmbrixFileV1FileReader archive(fileName);
    QuaZip zip(&archive);
    if (!zip.open(QuaZip::mdUnzip)) {
        m_lastError = tr("%1 n'est pas une archive lisible (erreur %2).").arg(fileName).arg(zip.getZipError());
        return false;
    }
    if (zip.getEntriesCount() > limits.maxEntries) {
        m_lastError = tr("L'archive %1 contient trop de fichiers (%2).").arg(fileName).arg(zip.getEntriesCount());
        return false;
    }
    // The whole unpacked size is held to the archive's real size, so that many entries
    // each under the ratio floor, or headers that lie, cannot fill the disk.
    const qint64 archiveSize = QFileInfo(fileName).size();
    const qint64 byRatio = archiveSize > std::numeric_limits<qint64>::max() / limits.maxRatio
        ? std::numeric_limits<qint64>::max()
        : archiveSize * limits.maxRatio;
    const qint64 budget = qMin(limits.maxTotalSize, qMax(limits.ratioFloor, byRatio));
    auto overBudget = [&]() {
        m_lastError = tr("L'archive %1 dépasse la taille permise.").arg(fileName);
        return false;
    };

    const QDir root(folder);
    QSet<QString> seen;
    QSet<QString> madeFolders;
    qint64 total = 0;
    const qint64 chunkSize = 256 * 1024;
    if (m_copyBuffer.size() < chunkSize)
        m_copyBuffer.resize(chunkSize);
    char *buffer = m_copyBuffer.data();

    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info)) {
            OMBRIX_LOG_WARN << "testRead(): file.getFileName():" << zip.getZipError();
            m_lastError = tr("Entrée illisible dans %1 (erreur %2).").arg(fileName).arg(zip.getZipError());
            return false;
        }
        const QString name = info.name;
        if (info.isSymbolicLink()) {
            m_lastError = tr("L'archive contient un lien symbolique refusé : %1").arg(name);
            return false;
        }
        if (hasControlCharacter(name)) {
            m_lastError = tr("L'archive contient un nom de fichier invalide : %1")
                              .arg(QString(name).replace(QChar(0), QStringLiteral("\\0")));
            return false;
        }
        if (name.isEmpty() || isUnsafeName(name)) {
            OMBRIX_LOG_WARN << "OmbrixFileV1: entry skipped, its name leaves the unit:" << qUtf8Printable(name);
            continue;
        }
        QString key = QDir::cleanPath(name);
        if (key == QLatin1String("."))
            continue;
        if (seen.contains(key)) {
            m_lastError = tr("L'archive contient deux fois l'entrée %1.").arg(name);
            return false;
        }
        seen.insert(key);

        const QString target = folder + QLatin1Char('/') + name;
        files->append(target);

        const bool isFolder = name.endsWith(QLatin1Char('/'));
        const int slash = isFolder ? name.size() - 1 : name.lastIndexOf(QLatin1Char('/'));
        if (slash > 0) {
            const QString parent = name.left(slash);
            if (!madeFolders.contains(parent)) {
                if (!root.mkpath(parent)) {
                    m_lastError = tr("Impossible de créer le dossier de %1.").arg(target);
                    return false;
                }
                madeFolders.insert(parent);
            }
        }
        if (isFolder)
            continue;
        if (info.uncompressedSize > quint64(budget - total))
            return overBudget();

        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::ReadOnly)) {
            m_lastError = tr("Impossible de lire l'entrée %1 (erreur %2).").arg(name).arg(entry.getZipError());
            return false;
        }
        // The reader stands at the entry's header now; each read moves it on by what it took.
        const qint64 readBefore = archive.pos();
        // Written straight to the system: a write that fails says why at once (a full
        // disk, not "Unknown error"), and a name someone slipped in meanwhile is not followed.
        const int out =
            ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (out < 0) {
            const int error = errno;
            m_lastError = tr("Impossible d'écrire le fichier %1 : %2").arg(target, writeFailureText(error));
            return false;
        }
        int failure = 0;
        auto writeFailed = [&](int error) {
            ::close(out);
            m_lastError = tr("Impossible d'écrire le fichier %1 : %2").arg(target, writeFailureText(error));
            return false;
        };
        auto damaged = [&]() {
            ::close(out);
            m_lastError = tr("L'entrée %1 est endommagée (erreur %2).").arg(name).arg(entry.getZipError());
            return false;
        };
        qint64 written = 0;
        for (;;) {
            const qint64 n = entry.read(buffer, chunkSize);
            if (n < 0)
                return damaged();
            if (n == 0)
                break;
            if (n > budget - total) {
                ::close(out);
                return overBudget();
            }
            written += n;
            total += n;
            // Against the bytes the reader really took for this entry, not its declared size.
            const qint64 packed = qMax<qint64>(archive.pos() - readBefore, 1);
            if (written > limits.ratioFloor && written / packed > limits.maxRatio) {
                ::close(out);
                m_lastError = tr("L'entrée %1 est anormalement compressée.").arg(name);
                return false;
            }
            if ((failure = writeAll(out, buffer, n)) != 0)
                return writeFailed(failure);
        }
        entry.close();
        if (entry.getZipError() != UNZ_OK)
            return damaged();
        if (::close(out) != 0) {
            const int error = errno;
            m_lastError = tr("Impossible d'écrire le fichier %1 : %2").arg(target, writeFailureText(error));
            return false;
        }
        if (m_reservedNames.contains(name))
            reservedSeen->append(name);
    }
    if (zip.getZipError() != UNZ_OK) {
        m_lastError = tr("L'archive %1 est endommagée (erreur %2).").arg(fileName).arg(zip.getZipError());
        return false;
    }
    zip.close();
    return true;
}

void OmbrixFileV1::readReservedEntry(const QString &name, const QString &path)
{
    if (name == QLatin1String("version")) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            QByteArray bytes = file.read(4096);
            const int nul = bytes.indexOf('\0');
            if (nul >= 0)
                bytes.truncate(nul);
            m_version = QString::fromUtf8(bytes);
        }
        return;
    }
    if (name != QLatin1String("lom.xml"))
        return;

    m_lom->obxLOMimportFromFile(path);

    const QStringList hosts = obxFileServiceHosts();
    const QStringList locations = m_lom->obxLOMgetTechnicalLocations();
    bool found = false;
    for (const QString &location : locations) {
        for (const QString &host : hosts) {
            if (!host.isEmpty() && location.contains(host)) {
                m_uri = location;
                found = true;
                break;
            }
        }
        if (found)
            break;
    }

    const QList<QDate> dates = m_lom->obxLOMgetLifeCycleContributionDates(QStringLiteral("author"));
    if (!dates.isEmpty()) {
        const QList<vCard> people =
            m_lom->obxLOMgetLifeCycleContributionEntities(QStringLiteral("author"), dates.first());
        if (!people.isEmpty())
            m_creator = people.first().formattedName();
    }
    const QStringList languages = m_lom->obxLOMgetGeneralLanguages();
    const QString lang = languages.isEmpty() ? QString() : languages.first();
    m_language = lang;
    m_title = m_lom->obxLOMgetGeneralTitle(lang);
    const QStringList descriptions = m_lom->obxLOMgetGeneralDescription(lang);
    m_description = descriptions.isEmpty() ? QString() : descriptions.first();
    m_date = dates.isEmpty() ? QString() : dates.first().toString(QStringLiteral("yyyy-MM-dd"));
    m_keywords = m_lom->obxLOMgetGeneralKeywords(lang).join(QLatin1Char(','));
}

QString OmbrixFileV1::obxFilePackageSizeText(qint64 bytes)
{
    if (bytes > 1073741824)
        return QStringLiteral(" %1 Go").arg(double(bytes) / 1073741824.0, 0, 'f', 1);
    if (bytes > 1048576)
        return QStringLiteral(" %1 Mo").arg(double(bytes) / 1048576.0, 0, 'f', 1);
    if (bytes > 1024)
        return QStringLiteral(" %1 Ko").arg(bytes / 1024);
    return QStringLiteral(" %1 octets").arg(bytes);
}
