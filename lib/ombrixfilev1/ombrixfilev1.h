#ifndef OMBRIXFILEV1_H
#define OMBRIXFILEV1_H

#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QSharedPointer>
#include <QStringList>

class OmbrixLOMV1;
class QIODevice;
class QImageReader;
class OmbrixFileV1ZipWriter;

// One packaged unit (".obx", a zip archive): its package path, the working folder
// it is unpacked into or assembled in, its file list, its metadata record and the
// metadata texts that opening and packing keep up to date.
//
// Everything inside a package is outside input: unpacking never writes outside a
// fresh private working folder, refuses links, and caps sizes and entry counts.
class OmbrixFileV1 : public QObject
{
    Q_OBJECT

public:
    // Caps applied while unpacking, and by packing to what it writes; generous by default,
    // lowered by tests. An archive unpacks to at most its own size (what it stores as it
    // is) plus an allowance for what it inflates: maxTotalSize, and beyond ratioFloor no
    // more than maxRatio times the archive's size, so that a small archive cannot fill
    // the disk however its entries are laid out (see obxFileUnpackBudget).
    struct UnpackLimits
    {
        qint64 maxTotalSize = qint64(2) * 1024 * 1024 * 1024;
        int maxEntries = 10000;
        qint64 maxRatio = 200;
        qint64 ratioFloor = qint64(256) * 1024 * 1024;
    };
    // Pictures declaring more pixels are never decoded (100 million pixels is 400 MB).
    static constexpr qint64 kMaxPicturePixels = 100000000;
    // The largest file that packing takes: each is read into memory whole.
    static constexpr qint64 kMaxEntrySize = qint64(2047) * 1024 * 1024;

    static UnpackLimits obxFileUnpackLimits();
    static void obxFileSetUnpackLimits(const UnpackLimits &limits);
    // The most that an archive of this size may unpack to, all entries together.
    static qint64 obxFileUnpackBudget(qint64 archiveSize);
    // Why opening would not take an entry of this name, as the end of a sentence (empty
    // when it would): a name that climbs out is skipped, one with a control character refused.
    static QString obxFileEntryNameProblem(const QString &name);

    // Host names that mark a technical location of "lom.xml" as the unit's address in
    // an online service (data service, media library, file service).
    static QStringList obxFileServiceHosts();
    static void obxFileSetServiceHosts(const QStringList &hosts);

    explicit OmbrixFileV1(QObject *parent = nullptr);
    ~OmbrixFileV1() override;

    bool obxFileInit();

    // Opening.
    bool obxFileOpen(QString fileName, QString type = QStringLiteral("zip"));

    // Packing.
    bool obxFileSetFileList(QStringList files, QString basePath, QString extension);
    bool obxFileSave(QString destination);
    bool obxFileExport(QString destination, QStringList files, QString basePath, QString extension, bool makeThumbnail);

    // Why the last open, save or export answered false (empty after a success).
    QString obxFileLastError() const { return m_lastError; }

    // Accessors.
    void obxFileSetFileName(QString path) { m_fileName = path; }
    QString obxFileGetFileName() const { return m_fileName; }
    QSharedPointer<OmbrixLOMV1> obxFileGetLOM() const { return m_lom; }
    QString obxFileGetCreator() const { return m_creator; }
    QString obxFileGetTitle() const { return m_title; }
    void obxFileSetTitle(QString title) { m_title = title; }
    QString obxFileGetRights() const { return m_rights; }
    QString obxFileGetDocumentType() const { return m_documentType; }
    QString obxFileGetDescription() const { return m_description; }
    QString obxFileGetKeywords() const { return m_keywords; }
    QString obxFileGetLanguage() const { return m_language; }
    QString obxFileGetDate() const { return m_date; }
    QString obxFileGetVersion() const { return m_version; }
    QString obxFileGetExtension() const { return m_extension; }
    QString obxFileGetURI() const { return m_uri; }
    void obxFileSetURI(QString uri) { m_uri = uri; }
    QString obxFileGetPublishedURI() const { return m_publishedUri; }
    void obxFileSetPublishedURI(QString uri) { m_publishedUri = uri; }
    QDir *obxFileGetUnitDirectory();
    QStringList obxFileGetFileList(bool absolute = false) const;
    QFileInfo obxFileGetFileInfo(int index) const;
    QPixmap obxFileGetThumbnail() const;
    QString obxFileDebugText() const;
    QStringList obxFileReservedNames() const { return m_reservedNames; }

    // Working folder.
    static QString obxFileTempDirName();
    static QString obxFileGetTempDirName() { return obxFileTempDirName(); }
    bool obxFileRemoveDirectory(QString path, int count);
    bool obxFileRemoveDirectory(QString path) { return obxFileRemoveDirectory(path, 0); }

    // Utilities.
    static QString obxFileMD5(QString path);
    QString obxFileToBase64() const;
    static bool obxFileWriteExif(QFileInfo picture, QString artist, QString rights, QString text);
    static bool obxFileCopyExif(QString from, QString to);
    static QMap<QString, QString> obxFileReadExif(QFileInfo picture);
    bool obxFileMakeJpegCopy(QFileInfo picture, int width, QString folder);
    static QString obxFileSizeText(qint64 bytes);
    // A picture decoded straight at a size that fits `shown` (proportions kept), or a null
    // image when it declares no size or more than kMaxPicturePixels, or does not decode.
    static QImage obxFileReadPicture(QIODevice *device, const QSize &shown);
    static QImage obxFileReadPicture(const QString &path, const QSize &shown);
    // Whether a picture file declares a size within kMaxPicturePixels (its header only).
    static bool obxFilePictureFits(const QString &path);
    // Whether a picture of this declared size may be decoded (the pixel bound).
    static bool obxFilePictureSizeFits(const QSize &declared);
    // The size a picture will be decoded at, from its header, before anything is decoded:
    // the reader's own answer, and the header's where the plugin answers less (a GIF's
    // logical screen). Call it before the reader reads.
    static QSize obxFilePictureDeclaredSize(QImageReader &reader);
    // Writes a cache file (a thumbnail): checked, and removed when not written whole. Not
    // synced to disk, so that thousands of them cost no wait each.
    static bool obxFileWriteCache(const QString &path, const QByteArray &bytes);
    static QStringList obxFileListFiles(int depth, QString folder);
    static bool obxFileExtractEntry(QString packageFile, QString entryName, QString destination);
    static void obxFileExtractThumbnail(QString packageFile, QString destination);
    bool obxFileAddMediathequeResource(QSharedPointer<OmbrixLOMV1> resource, QString baseName);
    void obxFileRewriteLOM();

    // The size text written into a package's metadata when it has none (" 4 Ko").
    static QString obxFilePackageSizeText(qint64 bytes);

private:
    bool testRead(QString fileName, QDir folder, QString type);
    bool unpackInto(const QString &fileName, const QString &folder, QStringList *files, QStringList *reservedSeen);
    void readReservedEntry(const QString &name, const QString &path);
    bool createOwnFolder(const QString &path);
    bool removeOwnFolder();
    bool isOwnFolder(const QString &path) const;
    void setWorkingFolder(const QString &path);
    void resetMetadataTexts();

    // Package documents.
    QByteArray buildMetaDocument();
    QByteArray buildContentDocument();
    QByteArray buildManifest(const QStringList &names);
    QByteArray buildManifestRdf();
    void addTextElement(QDomElement &parent, const QString &name, const QString &text);
    struct PackedEntry;
    static PackedEntry packBytes(const QByteArray &bytes, bool stored);
    static PackedEntry packFile(const QString &name, const QString &path);
    bool writePacked(OmbrixFileV1ZipWriter *zip, const QString &name, const PackedEntry &packed);
    bool writeEntry(OmbrixFileV1ZipWriter *zip, const QString &name, const QByteArray &data, bool stored);
    bool writeFileEntries(OmbrixFileV1ZipWriter *zip, const QStringList &names, const QStringList &paths,
                          const QVector<bool> &folders, const QVector<qint64> &sizes, bool makeThumbnail);
    bool writeThumbnail(OmbrixFileV1ZipWriter *zip, const QString &entryName, const QString &path);
    QImage thumbnailFor(const QString &entryName, const QString &path) const;

    static void showFailure(const QString &title, const QString &text);
    // Why a write failed, in the user's words ("le disque est plein").
    static QString writeFailureText(int error, const QIODevice *device = nullptr);
    // Whether an archive just written reads back: central directory present, entry count.
    static bool archiveIsComplete(const QString &path, int entries);

    bool m_createdByOpen = false;
    QDomDocument m_scratch;
    QString m_language;
    QString m_creator;
    QString m_date;
    QString m_title;
    QString m_rights;
    QString m_description;
    QString m_keywords;
    QString m_documentType;
    QString m_mediaFamily;
    QString m_uri;
    QString m_publishedUri;
    QString m_fileName;
    QString m_extension;
    QString m_basePath;
    QString m_version;
    QDir m_workingFolder;
    QSharedPointer<OmbrixLOMV1> m_lom;
    QStringList m_fileList;
    QStringList m_reservedNames;

    // Folders this object made itself: the only ones it ever removes.
    QStringList m_ownFolders;
    QString m_lastError;
    QByteArray m_copyBuffer;
};

#endif // OMBRIXFILEV1_H
