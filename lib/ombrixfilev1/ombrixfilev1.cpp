#include "ombrixfilev1.h"

#include "ombrixfilev1filereader.h"
#include "ombrixfilev1messages.h"

#include <ombrixapplicationv1.h>

#include <ombrixscolomfrv1.h>

#include <quazip.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cerrno>
#include <limits>
#include <sys/stat.h>
#include <sys/types.h>

// The application's home folder; the user's own without an application object.
static QString homeFolder()
{
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    return app && !app->homePath().isEmpty() ? app->homePath() : QDir::homePath();
}

namespace {

// The caps can be changed in the application's settings, group "OmbrixFileV1".
OmbrixFileV1::UnpackLimits settingsLimits()
{
    OmbrixFileV1::UnpackLimits limits;
    if (QCoreApplication::organizationName().isEmpty() && QCoreApplication::applicationName().isEmpty())
        return limits;
    QSettings settings;
    settings.beginGroup(QStringLiteral("OmbrixFileV1"));
    limits.maxTotalSize =
        qMax<qint64>(1, settings.value(QStringLiteral("maxUnpackedSize"), limits.maxTotalSize).toLongLong());
    limits.maxEntries = qMax(1, settings.value(QStringLiteral("maxEntries"), limits.maxEntries).toInt());
    limits.maxRatio =
        qMax<qint64>(1, settings.value(QStringLiteral("maxCompressionRatio"), limits.maxRatio).toLongLong());
    return limits;
}

OmbrixFileV1::UnpackLimits &limitsStore()
{
    static OmbrixFileV1::UnpackLimits limits = settingsLimits();
    return limits;
}

QStringList defaultServiceHosts()
{
    // The three publication services; each host can be replaced from the environment.
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    return {env.value(QStringLiteral("OMBRIX_DATA_SERVICE_HOST"), QStringLiteral("data.ombrix.fr")),
            env.value(QStringLiteral("OMBRIX_MEDIATHEQUE_SERVICE_HOST"), QStringLiteral("mediatheque.ombrix.fr")),
            env.value(QStringLiteral("OMBRIX_FILES_SERVICE_HOST"), QStringLiteral("fichiers.ombrix.fr"))};
}

QStringList &serviceHostsStore()
{
    static QStringList hosts = defaultServiceHosts();
    return hosts;
}

// Resolves symbolic links and "..", so that a path can be compared with a folder.
QString canonical(const QString &path)
{
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : c;
}

bool isInside(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

OmbrixFileV1::UnpackLimits OmbrixFileV1::obxFileUnpackLimits()
{
    return limitsStore();
}

void OmbrixFileV1::obxFileSetUnpackLimits(const UnpackLimits &limits)
{
    limitsStore() = limits;
}

qint64 OmbrixFileV1::obxFileUnpackBudget(qint64 archiveSize)
{
    const UnpackLimits limits = obxFileUnpackLimits();
    const qint64 most = std::numeric_limits<qint64>::max() / 2;
    const qint64 size = qBound<qint64>(0, archiveSize, most);
    const qint64 byRatio = size > most / qMax<qint64>(1, limits.maxRatio) ? most : size * limits.maxRatio;
    return size + qBound<qint64>(0, qMin(limits.maxTotalSize, qMax(limits.ratioFloor, byRatio)), most);
}

QStringList OmbrixFileV1::obxFileServiceHosts()
{
    return serviceHostsStore();
}

void OmbrixFileV1::obxFileSetServiceHosts(const QStringList &hosts)
{
    serviceHostsStore() = hosts;
}

OmbrixFileV1::OmbrixFileV1(QObject *parent)
    : QObject(parent)
{
    Q_INIT_RESOURCE(ombrixfilev1);
    obxFileInit();
}

OmbrixFileV1::~OmbrixFileV1()
{
    removeOwnFolder();
    // A re-initialisation leaves the previous unit's folder on disk; the folders this object
    // made in the temporary folder go with it, as nothing else knows them.
    const QString temp = canonical(QDir::tempPath());
    const QStringList earlier = m_ownFolders;
    for (const QString &own : earlier) {
        if (own != temp && isInside(own, temp) && QFileInfo::exists(own)) {
            setWorkingFolder(own);
            removeOwnFolder();
        }
    }
}

bool OmbrixFileV1::obxFileInit()
{
    // A folder that an opening made goes; one the editor assembled in stays on disk.
    const bool result = m_createdByOpen ? removeOwnFolder() : true;

    m_language = QStringLiteral("fr-FR");
    m_date = QDateTime::currentDateTime().toString(Qt::ISODate);
    m_creator.clear();
    m_title.clear();
    m_rights.clear();
    m_description.clear();
    m_keywords.clear();
    m_documentType.clear();
    m_mediaFamily.clear();
    m_uri.clear();
    m_publishedUri.clear();
    m_fileName.clear();
    m_extension.clear();
    m_basePath.clear();
    // a unit made anew has none of the files the previous one packed
    m_fileList.clear();
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    m_version = app ? app->unitVersion() : QString();

    m_createdByOpen = false;
    setWorkingFolder(obxFileTempDirName());

    m_lom = QSharedPointer<OmbrixLOMV1>(new OmbrixSCOLOMFrV1(), &QObject::deleteLater);

    m_reservedNames = QStringList{QStringLiteral("mimetype"),
                                  QStringLiteral("ombrix"),
                                  QStringLiteral("meta.xml"),
                                  QStringLiteral("content.xml"),
                                  QStringLiteral("META-INF/manifest.xml"),
                                  QStringLiteral("manifest.rdf"),
                                  QStringLiteral("lom.xml"),
                                  QStringLiteral("Thumbnails/thumbnail.png"),
                                  QStringLiteral("version")};
    return result;
}

void OmbrixFileV1::resetMetadataTexts()
{
    m_language = QStringLiteral("fr-FR");
    m_date = QDateTime::currentDateTime().toString(Qt::ISODate);
    m_creator.clear();
    m_title.clear();
    m_description.clear();
    m_keywords.clear();
    m_uri.clear();
}

void OmbrixFileV1::setWorkingFolder(const QString &path)
{
    m_workingFolder = QDir(path);
}

QString OmbrixFileV1::obxFileTempDirName()
{
    // A private temporary folder gives a unique, unpredictable name; it is removed
    // again at once and made (owner-only) when the unit first needs it.
    QTemporaryDir probe;
    if (probe.isValid())
        return probe.path();
    return QDir::tempPath() + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral("-temp");
}

bool OmbrixFileV1::createOwnFolder(const QString &path)
{
    const QString parent = QFileInfo(path).absolutePath();
    QDir().mkpath(parent);
    // mkdir is atomic: a name someone else took meanwhile (file, folder or link) fails here.
    if (::mkdir(QFile::encodeName(path).constData(), 0700) == 0) {
        m_ownFolders << canonical(path);
        setWorkingFolder(path);
        return true;
    }
    QTemporaryDir fresh;
    if (!fresh.isValid())
        return false;
    fresh.setAutoRemove(false);
    m_ownFolders << canonical(fresh.path());
    setWorkingFolder(fresh.path());
    return true;
}

bool OmbrixFileV1::isOwnFolder(const QString &path) const
{
    return QFileInfo(path).isDir() && !QFileInfo(path).isSymLink() && m_ownFolders.contains(canonical(path));
}

bool OmbrixFileV1::removeOwnFolder()
{
    const QString path = m_workingFolder.absolutePath();
    if (m_workingFolder.path().isEmpty() || !isOwnFolder(path))
        return true;
    const QString own = canonical(path);
    bool removed = obxFileRemoveDirectory(path, 0);
    // The file limit and the hidden-file rule guard folders of unknown origin. This one is
    // the private folder this object made: a unit with many files or a hidden entry must
    // not stay behind in the temporary folder. Links inside are removed, never followed.
    if (!removed && isOwnFolder(path) && !isInside(canonical(homeFolder()), own) && own != QLatin1String("/")
        && own != canonical(QDir::currentPath()))
        removed = QDir(own).removeRecursively();
    if (removed)
        m_ownFolders.removeAll(own);
    return removed;
}

namespace {

// The removal walk below a folder already known to be the unit's own: it lists no links,
// so it never leaves that folder, and resolves nothing again on the way down (a check at
// every level made a deep tree cost the square of its depth).
bool removeListed(const QString &folder, int count, const QString &home)
{
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::Files | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    if (!entries.isEmpty() && folder == home)
        return false;
    QStringList collected;
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isSymLink()) {
            removeListed(entry.absoluteFilePath(), collected.size(), home);
        } else {
            if (collected.size() > 200 - count)
                return false;
            collected << entry.absoluteFilePath();
        }
    }
    for (const QString &file : qAsConst(collected)) {
        if (!QFile::remove(file))
            return false;
    }
    return QDir().rmdir(folder);
}

} // namespace

bool OmbrixFileV1::obxFileRemoveDirectory(QString path, int count)
{
    // Only folders inside one this object made are ever touched.
    const QFileInfo info(path);
    if (!info.isDir() || info.isSymLink())
        return false;
    const QString target = canonical(path);
    bool inside = false;
    for (const QString &own : qAsConst(m_ownFolders))
        inside = inside || isInside(target, own);
    if (!inside)
        return false;

    const QString home = QDir::cleanPath(homeFolder());
    if (target == home)
        return false;
    return removeListed(target, count, home);
}

QDir *OmbrixFileV1::obxFileGetUnitDirectory()
{
    if (!m_workingFolder.exists())
        createOwnFolder(m_workingFolder.absolutePath());
    return &m_workingFolder;
}

QStringList OmbrixFileV1::obxFileGetFileList(bool absolute) const
{
    if (absolute)
        return m_fileList;
    const QString prefix = m_workingFolder.absolutePath() + QLatin1Char('/');
    QStringList files;
    for (const QString &entry : m_fileList) {
        QString rest = entry;
        rest.remove(prefix);
        if (!m_reservedNames.contains(rest))
            files << entry;
    }
    return files;
}

QFileInfo OmbrixFileV1::obxFileGetFileInfo(int index) const
{
    const QStringList files = obxFileGetFileList(false);
    if (index < 0 || index >= files.size())
        return QFileInfo(QString());
    return QFileInfo(files.at(index));
}

QPixmap OmbrixFileV1::obxFileGetThumbnail() const
{
    const QFileInfo package(m_fileName);
    const QString suffix = m_fileName.mid(m_fileName.lastIndexOf(QLatin1Char('.')) + 1);
    QString name = package.fileName();
    QString picture;
    if (suffix == QLatin1String("obd") || suffix == QLatin1String("obf")) {
        name.replace(QLatin1Char('.') + suffix, QStringLiteral(".png"));
        picture = homeFolder() + QStringLiteral("/grovane/obdbox/.thumbnails/") + name;
    } else if (suffix == QLatin1String("obx")) {
        name.replace(QStringLiteral(".obx"), QStringLiteral(".png"));
        picture = homeFolder() + QStringLiteral("/grovane/obxbox/") + QCoreApplication::applicationName()
            + QStringLiteral("/.thumbnails/") + name;
    } else {
        return QPixmap();
    }
    QPixmap pixmap;
    if (!QFileInfo(picture).isFile() || !pixmap.load(picture))
        return QPixmap();
    return pixmap;
}

QString OmbrixFileV1::obxFileDebugText() const
{
    return QStringLiteral("  @@@@ ") + objectName() + QStringLiteral(" : ") + QChar(m_createdByOpen ? 1 : 0)
        + QStringLiteral(" et ") + m_workingFolder.absolutePath() + QStringLiteral(" nom du fichier ") + m_fileName;
}

void OmbrixFileV1::showFailure(const QString &title, const QString &text)
{
    OmbrixFileV1Messages::show(title, text);
}

QString OmbrixFileV1::writeFailureText(int error, const QIODevice *device)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return tr("le disque est plein");
    case EFBIG:
        return tr("le fichier dépasse la taille permise sur ce disque (%1)").arg(qt_error_string(error));
    case 0:
        return device ? device->errorString() : qt_error_string(EIO);
    default:
        return qt_error_string(error);
    }
}

bool OmbrixFileV1::archiveIsComplete(const QString &path, int entries)
{
    OmbrixFileV1FileReader archive(path);
    QuaZip zip(&archive);
    if (!zip.open(QuaZip::mdUnzip) || zip.getEntriesCount() != entries)
        return false;
    int walked = 0;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile())
        ++walked;
    const bool complete = zip.getZipError() == UNZ_OK && walked == entries;
    zip.close();
    return complete;
}
