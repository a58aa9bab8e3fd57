// Opening a packaged unit: unpacking into a fresh private folder and reading the
// reserved entries that carry information.
#include "ombrixfilev1.h"

#include "ombrixfilev1filereader.h"
#include "ombrixloggerv1.h"

#include <ombrixscolomfrv1.h>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <unzip.h>
#include <zlib.h>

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

// Receives one entry's bytes on their way to its file, under the whole unpacked size's
// budget. One very compressible entry (silence, a blank picture) is ordinary content:
// only the total is bounded.
struct EntrySink
{
    enum Failure { None, OverBudget, WriteFailed, Unreadable, Damaged };

    int fd;
    const qint64 budget;
    qint64 &total;
    qint64 written = 0;
    Failure failure = None;
    int systemError = 0;

    bool put(const char *data, qint64 n)
    {
        if (n > budget - total)
            return fail(OverBudget);
        written += n;
        total += n;
        if ((systemError = writeAll(fd, data, n)) != 0)
            return fail(WriteFailed);
        return true;
    }
    bool fail(Failure f)
    {
        failure = f;
        return false;
    }
};

// Blocks of the straight road: read from the archive, and inflated output.
const qint64 kStraightIn = 1024 * 1024;
const qint64 kStraightOut = 256 * 1024;

// Where an entry's bytes lie in the archive.
struct EntryData
{
    qint64 start = -1; // -1: read through the zip library
    int method = 0;
};

// Stored and deflated entries are read straight from the archive, in large blocks; any
// other (encrypted, another method) goes through the zip library as before. The position
// is the zip library's own, after it checked the entry's local header: the headers'
// offsets count from the archive's start, which is not the file's when bytes come before
// it, and every zip tool reads the bytes found that way.
EntryData locateEntryData(QuaZip &zip, OmbrixFileV1FileReader &archive, const QuaZipFileInfo64 &info)
{
    EntryData none;
    if ((info.flags & 1) != 0)
        return none;
    if (!(info.method == 0 && info.compressedSize == info.uncompressedSize) && info.method != Z_DEFLATED)
        return none;
    unzFile file = zip.getUnzFile();
    int method = 0;
    int level = 0;
    if (unzOpenCurrentFile3(file, &method, &level, 1, nullptr) != UNZ_OK)
        return none;
    const qint64 start = qint64(unzGetCurrentFileZStreamPos64(file));
    unzCloseCurrentFile(file);
    if (method != info.method || start <= 0 || info.compressedSize > quint64(archive.size())
        || start > archive.size() - qint64(info.compressedSize))
        return none;
    EntryData data;
    data.start = start;
    data.method = method;
    return data;
}

// Copies (stored) or inflates (deflated) one entry straight from the archive into the
// sink, checking its size and checksum over large blocks.
bool copyStraight(OmbrixFileV1FileReader &archive, const EntryData &data, const QuaZipFileInfo64 &info,
                  EntrySink &sink, char *scratch)
{
    char *in = scratch;
    char *outBuffer = in + kStraightIn;
    const qint64 inSize = kStraightIn;
    const qint64 outSize = kStraightOut;
    const qint64 packedSize = qint64(info.compressedSize);
    uLong crc = crc32(0L, Z_NULL, 0);
    qint64 taken = 0;
    if (data.method == 0) {
        while (taken < packedSize) {
            const qint64 n = archive.readAt(data.start + taken, in, qMin(inSize, packedSize - taken));
            if (n <= 0)
                return sink.fail(EntrySink::Damaged);
            taken += n;
            crc = crc32_z(crc, reinterpret_cast<const Bytef *>(in), size_t(n));
            if (!sink.put(in, n))
                return false;
        }
    } else {
        z_stream stream{};
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
            return sink.fail(EntrySink::Damaged);
        int status = Z_OK;
        while (status != Z_STREAM_END) {
            // Once every packed byte is in, the inflater may still hold output: it goes on
            // with no input until the stream ends (or says it cannot, for a cut stream).
            if (stream.avail_in == 0 && taken < packedSize) {
                const qint64 n = archive.readAt(data.start + taken, in, qMin(inSize, packedSize - taken));
                if (n <= 0)
                    break;
                taken += n;
                stream.next_in = reinterpret_cast<Bytef *>(in);
                stream.avail_in = uInt(n);
            }
            stream.next_out = reinterpret_cast<Bytef *>(outBuffer);
            stream.avail_out = uInt(outSize);
            status = inflate(&stream, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END)
                break;
            const qint64 produced = outSize - stream.avail_out;
            crc = crc32_z(crc, reinterpret_cast<const Bytef *>(outBuffer), size_t(produced));
            if (produced > 0 && !sink.put(outBuffer, produced)) {
                inflateEnd(&stream);
                return false;
            }
        }
        inflateEnd(&stream);
        if (status != Z_STREAM_END)
            return sink.fail(EntrySink::Damaged);
    }
    if (quint64(sink.written) != info.uncompressedSize || quint32(crc) != info.crc)
        return sink.fail(EntrySink::Damaged);
    return true;
}

// The zip library's own reading, for the entries that cannot be read straight.
bool copyThroughZip(QuaZip &zip, const QuaZipFileInfo64 &info, EntrySink &sink, char *buffer, qint64 chunkSize,
                    int *zipError)
{
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::ReadOnly)) {
        *zipError = entry.getZipError();
        return sink.fail(EntrySink::Unreadable);
    }
    for (;;) {
        const qint64 n = entry.read(buffer, chunkSize);
        if (n < 0) {
            *zipError = entry.getZipError();
            return sink.fail(EntrySink::Damaged);
        }
        if (n == 0)
            break;
        if (!sink.put(buffer, n))
            return false;
    }
    entry.close();
    *zipError = entry.getZipError();
    // The library checks the checksum of what it read, not that it read the declared size.
    if (*zipError == UNZ_OK && quint64(sink.written) != info.uncompressedSize)
        return sink.fail(EntrySink::Damaged);
    return *zipError == UNZ_OK || sink.fail(EntrySink::Damaged);
}

} // namespace

QString OmbrixFileV1::obxFileEntryNameProblem(const QString &name)
{
    if (hasControlCharacter(name))
        return tr("son nom contient un caractère de contrôle (un saut de ligne, une tabulation...)");
    if (isUnsafeName(name))
        return tr("son nom sortirait du dossier du module à l'ouverture (une partie « .. », avec « / » ou « \\ »)");
    return QString();
}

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
    // The whole unpacked size is held to the archive's real size, so that headers that
    // lie or many small entries cannot fill the disk; packing holds itself to the same.
    const qint64 budget = obxFileUnpackBudget(archive.size());
    auto overBudget = [&]() {
        m_lastError = tr("L'archive %1 dépasse la taille permise.").arg(fileName);
        return false;
    };

    const QDir root(folder);
    QSet<QString> seen;
    QSet<QString> madeFolders;
    qint64 total = 0;
    const qint64 chunkSize = kStraightOut;
    if (m_copyBuffer.size() < kStraightIn + kStraightOut)
        m_copyBuffer.resize(int(kStraightIn + kStraightOut));
    char *buffer = m_copyBuffer.data();

    // The declared count may lie (or not fit an int): the entries are counted as they come.
    int entries = 0;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        if (++entries > limits.maxEntries) {
            m_lastError = tr("L'archive %1 contient trop de fichiers (plus de %2).").arg(fileName).arg(limits.maxEntries);
            return false;
        }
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

        // Written straight to the system: a write that fails says why at once (a full
        // disk, not "Unknown error"), and a name someone slipped in meanwhile is not followed.
        const int out =
            ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (out < 0) {
            const int error = errno;
            m_lastError = tr("Impossible d'écrire le fichier %1 : %2").arg(target, writeFailureText(error));
            return false;
        }
        EntrySink sink{out, budget, total};
        const EntryData data = locateEntryData(zip, archive, info);
        int zipError = UNZ_OK;
        const bool copied = data.start >= 0 ? copyStraight(archive, data, info, sink, buffer)
                                            : copyThroughZip(zip, info, sink, buffer, chunkSize, &zipError);
        const bool closed = ::close(out) == 0;
        const int closeError = closed ? 0 : errno;
        if (!copied || !closed) {
            switch (!closed && sink.failure == EntrySink::None ? EntrySink::WriteFailed : sink.failure) {
            case EntrySink::OverBudget:
                return overBudget();
            case EntrySink::WriteFailed:
                m_lastError = tr("Impossible d'écrire le fichier %1 : %2")
                                  .arg(target, writeFailureText(closed ? sink.systemError : closeError));
                return false;
            case EntrySink::Unreadable:
                m_lastError = tr("Impossible de lire l'entrée %1 (erreur %2).").arg(name).arg(zipError);
                return false;
            case EntrySink::Damaged:
            case EntrySink::None:
                m_lastError = tr("L'entrée %1 est endommagée (erreur %2).").arg(name).arg(zipError);
                return false;
            }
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
