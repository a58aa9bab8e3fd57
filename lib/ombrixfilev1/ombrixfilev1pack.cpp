// Packing a folder into a unit package or a plain zip archive, with the package's
// XML documents and its thumbnail.
#include "ombrixfilev1.h"

#include "ombrixfilev1archivewriter.h"
#include "ombrixfilev1filereader.h"
#include "ombrixfilev1zipwriter.h"
#include "ombrixloggerv1.h"

#include <ombrixapplicationv1.h>
#include <ombrixscolomfrv1.h>
#include <ombrixxmltext.h>

#include <zlib.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QThread>
#include <QThreadPool>

#include <cerrno>
#include <cstdio>
#include <future>
#include <limits>
#include <memory>
#include <vector>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kOffice[] = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
const char kTransformation[] = "http://docs.oasis-open.org/office/1.2/xslt/odf2rdf.xsl";
const char kOdfMeta[] = "http://docs.oasis-open.org/ns/office/1.2/meta/odf#";

// Namespaces shared by the roots of "meta.xml" and "content.xml".
const char *const kCommonNamespaces[][2] = {
    {"xlink", "http://www.w3.org/1999/xlink"},
    {"dc", "http://purl.org/dc/elements/1.1/"},
    {"meta", "urn:oasis:names:tc:opendocument:xmlns:meta:1.0"},
    {"ooo", "http://openoffice.org/2004/office"},
    {"grddl", "http://www.w3.org/2003/g/data-view#"},
};

// Declared on the root of "content.xml" only, ahead of the common ones; "meta.xml" goes without
// them.
const char *const kContentNamespaces[][2] = {
    {"style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
    {"text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
    {"table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0"},
    {"draw", "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"},
    {"fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"},
    {"number", "urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"},
    {"svg", "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"},
    {"chart", "urn:oasis:names:tc:opendocument:xmlns:chart:1.0"},
    {"dr3d", "urn:oasis:names:tc:opendocument:xmlns:dr3d:1.0"},
    {"math", "http://www.w3.org/1998/Math/MathML"},
    {"form", "urn:oasis:names:tc:opendocument:xmlns:form:1.0"},
    {"script", "urn:oasis:names:tc:opendocument:xmlns:script:1.0"},
    {"ooow", "http://openoffice.org/2004/writer"},
    {"oooc", "http://openoffice.org/2004/calc"},
    {"dom", "http://www.w3.org/2001/xml-events"},
    {"xforms", "http://www.w3.org/2002/xforms"},
    {"xsd", "http://www.w3.org/2001/XMLSchema"},
    {"xsi", "http://www.w3.org/2001/XMLSchema-instance"},
    {"rpt", "http://openoffice.org/2005/report"},
    {"of", "urn:oasis:names:tc:opendocument:xmlns:of:1.2"},
    {"xhtml", "http://www.w3.org/1999/xhtml"},
    {"officeooo", "http://openoffice.org/2009/office"},
    {"tableooo", "http://openoffice.org/2009/table"},
    {"field", "urn:openoffice:names:experimental:ooo-ms-interop:xmlns:field:1.0"},
    {"formx", "urn:openoffice:names:experimental:ooxml-odf-interop:xmlns:form:1.0"},
    {"css3t", "http://www.w3.org/TR/css3-text/"},
};

// Declares the prefix as a plain attribute: the elements are made with createElement() under names
// that already hold their prefix, so QDom adds no declaration for them.
void addNamespace(QDomElement &root, const char *prefix, const char *uri)
{
    root.setAttribute(QStringLiteral("xmlns:") + QLatin1String(prefix), QLatin1String(uri));
}

// Empties the document before starting it again. The builders below share m_scratch, so each must
// turn its tree into bytes before the next one starts; elements kept from an earlier tree are no
// longer part of the document.
void startDocument(QDomDocument &doc)
{
    doc.clear();
    doc.appendChild(
        doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
}

// The root of "meta.xml" or "content.xml": the office namespaces (the content document's
// own first), the format version and the metadata transformation.
QDomElement startOfficeDocument(QDomDocument &doc, const QString &rootName, bool contentNamespaces)
{
    startDocument(doc);
    QDomElement root = doc.createElement(rootName);
    addNamespace(root, "office", kOffice);
    if (contentNamespaces) {
        for (const auto &ns : kContentNamespaces)
            addNamespace(root, ns[0], ns[1]);
    }
    for (const auto &ns : kCommonNamespaces)
        addNamespace(root, ns[0], ns[1]);
    root.setAttribute(QStringLiteral("office:version"), QStringLiteral("1.2"));
    root.setAttribute(QStringLiteral("grddl:transformation"), QLatin1String(kTransformation));
    doc.appendChild(root);
    return root;
}

// Goes by the last suffix, whatever its case: "img/Photo.JPG" gives "image/jpeg". A suffix not
// listed here, or none at all, gives an empty string, and buildManifest() then leaves that name
// out.
QString manifestMediaType(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return QStringLiteral("image/png");
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return QStringLiteral("image/jpeg");
    if (suffix == QLatin1String("conf") || suffix == QLatin1String("text") || suffix == QLatin1String("txt")
        || suffix == QLatin1String("xml"))
        return QStringLiteral("text/xml");
    if (suffix == QLatin1String("wav") || suffix == QLatin1String("mp3") || suffix == QLatin1String("ogg")
        || suffix == QLatin1String("ogv"))
        return QStringLiteral("application/vnd.sun.star.media");
    return QString();
}

// A save in progress holds a lock on its file beside the destination; one that nobody
// holds was left by a save that was killed.
class PartialFileLock
{
public:
    // Tries for the lock without waiting. held() is false both when the file cannot be opened
    // (gone, or a symbolic link) and when another descriptor has it locked, so false does not
    // prove that a save is running. O_CLOEXEC keeps a program started meanwhile from inheriting
    // the lock.
    explicit PartialFileLock(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC))
    {
        if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~PartialFileLock()
    {
        // Closing the descriptor also releases the lock.
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor twice and drop the lock early.
    PartialFileLock(const PartialFileLock &) = delete;
    PartialFileLock &operator=(const PartialFileLock &) = delete;
    bool held() const { return m_fd >= 0; }

private:
    int m_fd;
};

// Removes the partial files that killed saves of this destination left beside it
// (".unit.obx.XXXXXX"): only that name's, only regular files of ours, only unlocked ones.
void removeAbandonedPartials(const QFileInfo &target)
{
    // For "unit.obx" this matches ".unit.obx.a1B2c3" but not ".unit2.obx.a1B2c3". It must follow
    // the template given to QTemporaryFile in obxFileExport(), and the escaping keeps dots in the
    // name from matching other characters.
    const QRegularExpression pattern(QStringLiteral("^\\.") + QRegularExpression::escape(target.fileName())
                                     + QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    const QDir folder(target.absolutePath());
    // The partial names start with a dot, so without QDir::Hidden none would be listed.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (!pattern.match(name).hasMatch())
            continue;
        const QString path = folder.absoluteFilePath(name);
        // lstat() looks at the entry itself and not at what a link points to, so that only a
        // regular file belonging to the effective user goes further.
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        // Getting the lock shows that no save is holding this file, and it is kept while the file
        // is removed. When it is refused, the file stays.
        const PartialFileLock lock(path);
        if (lock.held() && ::unlink(QFile::encodeName(path).constData()) == 0)
            OMBRIX_LOG_INFO << "OmbrixFileV1: partial file of an interrupted save removed:" << path;
    }
}

// The mode a new file gets here, so that a replaced unit is not narrowed to 0600.
mode_t defaultFileMode()
{
    // The mask can only be read by setting another, so it is put back at once. A mask of 022 gives
    // 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

// Makes the element in m_scratch, so it serves only the document being built there. The parent
// need not be attached yet: it takes its children along when it is.
void OmbrixFileV1::addTextElement(QDomElement &parent, const QString &name, const QString &text)
{
    QDomElement element = m_scratch.createElement(name);
    element.appendChild(obxXmlTextNode(m_scratch, text));
    parent.appendChild(element);
}

// Besides making "meta.xml", this refreshes the object's text members from m_lom, so it changes
// state even if the save fails later. The title, description and keywords are those of the
// record's first language. A record without a description leaves m_description as it was, while
// the title and keywords are replaced in any case.
QByteArray OmbrixFileV1::buildMetaDocument()
{
    const QDate today = QDate::currentDate();
    const QList<vCard> people = m_lom->obxLOMgetLifeCycleContributionEntities(QStringLiteral("author"), today);
    m_creator = people.isEmpty() ? QString() : people.first().formattedName();
    const QStringList languages = m_lom->obxLOMgetGeneralLanguages();
    const QString lang = languages.isEmpty() ? QString() : languages.first();
    m_title = m_lom->obxLOMgetGeneralTitle(lang);
    const QStringList descriptions = m_lom->obxLOMgetGeneralDescription(lang);
    if (!descriptions.isEmpty())
        m_description = descriptions.first();
    m_date = today.toString(Qt::ISODate);
    // The language written is the system's, not the record's first one used for the texts above:
    // "fr_CA" gives "fr".
    m_language = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
    m_keywords = m_lom->obxLOMgetGeneralKeywords(lang).join(QLatin1Char(','));

    QDomElement root = startOfficeDocument(m_scratch, QStringLiteral("office:document-meta"), false);

    QDomElement meta = m_scratch.createElement(QStringLiteral("office:meta"));
    root.appendChild(meta);
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    // Name "App", version "2.1" and long name "App Studio" give "App/2.1$Unix App Studio"; without
    // an OmbrixApplicationV1 the plain name ends it.
    const QString generator = QCoreApplication::applicationName() + QLatin1Char('/')
        + QCoreApplication::applicationVersion() + QLatin1Char('$') + QStringLiteral("Unix") + QLatin1Char(' ')
        + (app ? app->longName() : QCoreApplication::applicationName());
    addTextElement(meta, QStringLiteral("meta:generator"), generator);
    addTextElement(meta, QStringLiteral("meta:initial-creator"), m_creator);
    addTextElement(meta, QStringLiteral("dc:creator"), m_creator);
    addTextElement(meta, QStringLiteral("dc:title"), m_title);
    addTextElement(meta, QStringLiteral("dc:description"), m_description);
    addTextElement(meta, QStringLiteral("dc:date"), m_date);
    addTextElement(meta, QStringLiteral("dc:language"), m_language);
    addTextElement(meta, QStringLiteral("meta:keyword"), m_keywords);
    addTextElement(meta, QStringLiteral("dc:subject"), m_keywords);
    return m_scratch.toByteArray(1);
}

// Nothing from the unit goes in here: the document is a fixed greeting followed by one paragraph
// for each Dublin Core property of the table, whose text is a fixed word such as "namePublisher".
// The unit's own data travels in the other entries.
QByteArray OmbrixFileV1::buildContentDocument()
{
    QDomElement root = startOfficeDocument(m_scratch, QStringLiteral("office:document-content"), true);

    QDomElement body = m_scratch.createElement(QStringLiteral("office:body"));
    root.appendChild(body);
    QDomElement text = m_scratch.createElement(QStringLiteral("office:text"));
    body.appendChild(text);

    QDomElement first = m_scratch.createElement(QStringLiteral("text:p"));
    addTextElement(first, QStringLiteral("text:span"),
                   QStringLiteral("Bonjour, ceci n'est pas un véritable fichier opendocument mais une "
                                  "réutilisation astucieuse de ce super format de fichier ..."));
    text.appendChild(first);

    static const char *const properties[][2] = {
        {"dc:publisher", "namePublisher"}, {"dc:contributor", "nameContributor"}, {"dc:identifier", "nameIdentifier"},
        {"dc:source", "nameSource"},       {"dc:relation", "nameRelation"},       {"dc:coverage", "nameCoverage"},
        {"dc:rights", "nameRights"},
    };
    for (const auto &property : properties) {
        QDomElement p = m_scratch.createElement(QStringLiteral("text:p"));
        p.setAttribute(QStringLiteral("xhtml:about"), QLatin1String(kOdfMeta) + QStringLiteral("Element"));
        p.setAttribute(QStringLiteral("xhtml:property"), QLatin1String(property[0]));
        addTextElement(p, QStringLiteral("text:span"), QLatin1String(property[1]));
        text.appendChild(p);
    }
    return m_scratch.toByteArray(1);
}

// Lists the package itself as "/", the two office documents, then the data names for which
// manifestMediaType() knows a type. The names are relative to the archive's root. Other generated
// entries, such as "lom.xml" or the thumbnail, get no line.
QByteArray OmbrixFileV1::buildManifest(const QStringList &names)
{
    startDocument(m_scratch);
    QDomElement root = m_scratch.createElement(QStringLiteral("manifest:manifest"));
    root.setAttribute(QStringLiteral("xmlns:manifest"),
                      QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"));
    root.setAttribute(QStringLiteral("manifest:version"), QStringLiteral("1.2"));
    m_scratch.appendChild(root);

    auto addEntry = [&](const QString &type, const QString &path) {
        QDomElement entry = m_scratch.createElement(QStringLiteral("manifest:file-entry"));
        entry.setAttribute(QStringLiteral("manifest:media-type"), type);
        entry.setAttribute(QStringLiteral("manifest:full-path"), path);
        root.appendChild(entry);
    };
    addEntry(QStringLiteral("application/vnd.oasis.opendocument.text"), QStringLiteral("/"));
    addEntry(QStringLiteral("text/xml"), QStringLiteral("content.xml"));
    addEntry(QStringLiteral("text/xml"), QStringLiteral("meta.xml"));
    for (const QString &name : names) {
        const QString type = manifestMediaType(name);
        if (!type.isEmpty())
            addEntry(type, name);
    }
    return m_scratch.toByteArray(1);
}

// Makes three statements: "content.xml" is a content file, the package has it as a part, and the
// package is a document. An empty rdf:about stands for the package itself, hence the two
// descriptions made with an empty string.
QByteArray OmbrixFileV1::buildManifestRdf()
{
    startDocument(m_scratch);
    QDomElement root = m_scratch.createElement(QStringLiteral("rdf:RDF"));
    root.setAttribute(QStringLiteral("xmlns:rdf"), QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#"));
    m_scratch.appendChild(root);

    auto description = [&](const QString &about) {
        QDomElement d = m_scratch.createElement(QStringLiteral("rdf:Description"));
        d.setAttribute(QStringLiteral("rdf:about"), about);
        root.appendChild(d);
        // A QDomElement is a handle on a shared node, so children added to the returned copy still
        // land in the tree.
        return d;
    };
    QDomElement content = description(QStringLiteral("content.xml"));
    QDomElement type = m_scratch.createElement(QStringLiteral("rdf:type"));
    type.setAttribute(QStringLiteral("rdf:resource"), QLatin1String(kOdfMeta) + QStringLiteral("ContentFile"));
    content.appendChild(type);

    QDomElement part = description(QString());
    QDomElement hasPart = m_scratch.createElement(QStringLiteral("ns0:hasPart"));
    hasPart.setAttribute(QStringLiteral("xmlns:ns0"),
                         QStringLiteral("http://docs.oasis-open.org/ns/office/1.2/meta/pkg#"));
    hasPart.setAttribute(QStringLiteral("rdf:resource"), QStringLiteral("content.xml"));
    part.appendChild(hasPart);

    QDomElement document = description(QString());
    QDomElement docType = m_scratch.createElement(QStringLiteral("rdf:type"));
    docType.setAttribute(QStringLiteral("rdf:resource"), QLatin1String(kOdfMeta) + QStringLiteral("Document"));
    document.appendChild(docType);
    return m_scratch.toByteArray(1);
}

// Keeps the list that obxFileSave() packs later. An empty argument is refused before anything
// changes, so the former list stays usable; whether the files exist is checked only when
// exporting.
bool OmbrixFileV1::obxFileSetFileList(QStringList files, QString basePath, QString extension)
{
    if (files.isEmpty() || basePath.isEmpty() || extension.isEmpty())
        return false;
    files.removeDuplicates();
    m_fileList = files;
    m_basePath = basePath;
    m_extension = extension;
    return true;
}

bool OmbrixFileV1::obxFileSave(QString destination)
{
    // obxFileExport() takes its arguments by value, so it can rewrite m_fileList and m_extension
    // while working on its own copies.
    return obxFileExport(destination, m_fileList, m_basePath, m_extension, true);
}

namespace {

// Suffixes of formats that are compressed already: stored without trying.
bool knownCompressed(const QString &name)
{
    // Built once, on the first call; C++ guards that first construction, which matters because
    // packFile() runs on several threads.
    static const QSet<QString> suffixes{
        QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("gif"),
        QStringLiteral("webp"), QStringLiteral("ogg"),  QStringLiteral("oga"), QStringLiteral("ogv"),
        QStringLiteral("opus"), QStringLiteral("mp3"),  QStringLiteral("m4a"), QStringLiteral("mp4"),
        QStringLiteral("m4v"),  QStringLiteral("webm"), QStringLiteral("flac"), QStringLiteral("zip"),
        QStringLiteral("obx"),  QStringLiteral("gz"),   QStringLiteral("xz"),  QStringLiteral("bz2"),
        QStringLiteral("7z"),
    };
    // The dot must come after the last slash: "sons/Chant.MP3" counts as compressed, while
    // "a.zip/readme" does not, its only dot belonging to a folder.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && name.lastIndexOf(QLatin1Char('/')) < dot && suffixes.contains(name.mid(dot + 1).toLower());
}

// Below this a file is deflated whatever it holds: the layout's own rule, at no cost.
const int kStoreFrom = 4096;

// Other files that do not shrink (recorded sounds, pictures under another name) show it
// on a fast-level try of their start.
bool looksIncompressible(const QByteArray &bytes)
{
    // Only the first 64 KiB are tried, which keeps the cost the same for a large file; its start
    // stands for the rest.
    const int sampleSize = qMin(bytes.size(), 64 * 1024);
    uLongf packedSize = compressBound(uLong(sampleSize));
    QByteArray packed(int(packedSize), Qt::Uninitialized);
    // A try that fails answers false, so the file is deflated in the ordinary way.
    if (compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef *>(bytes.constData()), uLong(sampleSize), 1)
        != Z_OK)
        return false;
    // The division comes first, in whole numbers: a full sample gives 65536 / 100 * 97 = 655 * 97
    // = 63535, so it must shrink below that to be deflated. Under 100 bytes the limit would be 0
    // and everything would count as incompressible; packFile() asks only from kStoreFrom bytes up.
    return packedSize >= uLongf(sampleSize) / 100 * 97;
}

} // namespace

// One entry made ready for the archive: its bytes as they will be written (deflated
// or not), their checksum and size before compression.
struct OmbrixFileV1::PackedEntry
{
    // For a stored entry this shares the data of the bytes given, without a copy.
    QByteArray payload;
    quint32 crc = 0;
    qint64 size = 0;
    bool stored = true;
    QString error; // the file could not be read
};

// Uses no member of the object, so several threads can pack at once. The size and checksum are
// those of the bytes before compression, stored or not, because opening checks them against what
// it has unpacked.
OmbrixFileV1::PackedEntry OmbrixFileV1::packBytes(const QByteArray &bytes, bool stored)
{
    PackedEntry entry;
    entry.size = bytes.size();
    entry.crc = quint32(crc32_z(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(bytes.constData()),
                                size_t(bytes.size())));
    entry.stored = stored;
    if (stored) {
        entry.payload = bytes;
        return entry;
    }
    // The same stream the zip library makes for a deflated entry: raw, default level.
    z_stream stream{};
    // Negative window bits leave out the zlib header and trailer, which a zip entry does not have;
    // copyStraight() inflates with the same setting.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        entry.error = QStringLiteral("deflate");
        return entry;
    }
    // Near the largest entry the deflated bound no longer fits a buffer: such a file is
    // stored as it is, which opening reads all the same.
    const quint64 bound = deflateBound(&stream, uLong(bytes.size()));
    if (bound > quint64(std::numeric_limits<int>::max())) {
        deflateEnd(&stream);
        entry.payload = bytes;
        entry.stored = true;
        return entry;
    }
    entry.payload.resize(int(bound));
    // zlib's input pointer is not const, but deflate() only reads through it.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(entry.payload.data());
    stream.avail_out = uInt(entry.payload.size());
    // With deflateBound() bytes of room, one call with Z_FINISH is enough to reach Z_STREAM_END,
    // so any other status is an error and not a request for more room.
    const int status = deflate(&stream, Z_FINISH);
    // Cut from the bound to the bytes really produced, since the payload's size is what goes into
    // the archive.
    entry.payload.resize(int(stream.total_out));
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        entry.error = QStringLiteral("deflate");
    return entry;
}

// Runs on pool threads as well as on the caller's, so it reports a failure in the entry it returns
// and leaves m_lastError to writeFileEntries(). The whole file is held in memory, hence the size
// limit.
OmbrixFileV1::PackedEntry OmbrixFileV1::packFile(const QString &name, const QString &path)
{
    OmbrixFileV1FileReader in(path);
    PackedEntry failed;
    if (!in.open(QIODevice::ReadOnly)) {
        failed.error = in.errorString();
        return failed;
    }
    // Read whole: the size the system reports, then whatever follows (a file that grew).
    QByteArray bytes;
    const qint64 expected = in.size();
    if (expected > kMaxEntrySize) {
        failed.error = qt_error_string(EFBIG);
        return failed;
    }
    bytes.resize(int(expected));
    qint64 done = 0;
    // A file of 100000 bytes fills the buffer on the first read; the buffer then grows to 165536,
    // the next read answers 0, and the result is cut back to 100000. A file whose reported size is
    // 0 starts by growing the buffer and is read to its end the same way.
    for (;;) {
        if (done == bytes.size()) {
            // Checked again whenever the buffer is full, so that a file that keeps growing cannot
            // take memory without end.
            if (bytes.size() > kMaxEntrySize) {
                failed.error = qt_error_string(EFBIG);
                return failed;
            }
            bytes.resize(bytes.size() + 65536);
        }
        const qint64 n = in.readAt(done, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            failed.error = in.errorString();
            return failed;
        }
        if (n == 0)
            break;
        done += n;
    }
    bytes.resize(int(done));
    // The tests go from cheap to costly: a small file is deflated at once, a known suffix settles
    // it without a try, and only what remains is sampled.
    const bool store = bytes.size() >= kStoreFrom && (knownCompressed(name) || looksIncompressible(bytes));
    return packBytes(bytes, store);
}

bool OmbrixFileV1::writePacked(OmbrixFileV1ZipWriter *zip, const QString &name, const PackedEntry &packed)
{
    if (!zip->addEntry(name, packed.payload, packed.crc, packed.size, packed.stored)) {
        m_lastError = tr("Impossible d'écrire l'entrée %1 (erreur %2).").arg(name).arg(-1);
        return false;
    }
    return true;
}

bool OmbrixFileV1::writeEntry(OmbrixFileV1ZipWriter *zip, const QString &name, const QByteArray &data, bool stored)
{
    return writePacked(zip, name, packBytes(data, stored));
}

// The four lists run in parallel: index i is the same file in each. Folders get no entry of their
// own. Entries are written only by this thread, since the zip writer takes them one after another;
// the pool only prepares payloads. On failure m_lastError is set and the archive is left
// incomplete for the caller to discard.
bool OmbrixFileV1::writeFileEntries(OmbrixFileV1ZipWriter *zip, const QStringList &names, const QStringList &paths,
                                    const QVector<bool> &folders, const QVector<qint64> &sizes, bool makeThumbnail)
{
    // Large files are read and compressed on every core, each into its own buffer, and
    // written in list order; what waits in memory is held to a few entries per core.
    // Small ones cost less packed here, in their turn, than handed to another core.
    const qint64 poolFrom = 64 * 1024;
    std::unique_ptr<QThreadPool> pool;
    // On 8 cores this is 16 list places, and never fewer than 2.
    const int ahead = qMax(2, QThread::idealThreadCount() * 2);
    const qint64 maxWaiting = qint64(256) * 1024 * 1024;
    std::vector<std::shared_ptr<std::packaged_task<PackedEntry()>>> tasks(size_t(paths.size()));
    std::vector<std::future<PackedEntry>> results(size_t(paths.size()));
    qint64 waiting = 0;
    int next = 0;
    // Leaves tasks[i] null for folders and small files, which is how the loop below knows that it
    // must pack them itself. The pool is made only for the first large file.
    auto submit = [&](int i) {
        if (folders.at(i) || sizes.at(i) < poolFrom)
            return;
        if (!pool)
            pool.reset(new QThreadPool);
        const QString name = names.at(i);
        const QString path = paths.at(i);
        // QThreadPool needs a callable it can copy, which a packaged_task is not, so it travels in
        // a shared pointer. The name and path are copied in, so the thread never touches the
        // lists.
        tasks[i] = std::make_shared<std::packaged_task<PackedEntry()>>([name, path] { return packFile(name, path); });
        results[i] = tasks[i]->get_future();
        auto task = tasks[i];
        pool->start([task] { (*task)(); });
        waiting += sizes.at(i);
    };
    // Drops the tasks not yet started and waits for the running ones, so that a failed save does
    // not first pack all that was queued. It answers false, to be returned as it is.
    auto stop = [&]() {
        if (pool) {
            pool->clear();
            pool->waitForDone();
        }
        return false;
    };

    bool thumbnailWritten = false;
    for (int i = 0; i < paths.size(); ++i) {
        // The first condition queues entry i whatever the limits say, since its result is needed
        // next; the others only look ahead. On 8 cores the first turn queues places 0 to 15,
        // unless 256 MiB are reached before: a first file of 300 MiB is queued alone, and the
        // others follow once it is taken back.
        while (next < paths.size() && (next <= i || (next < i + ahead && waiting < maxWaiting)))
            submit(next++);
        if (!folders.at(i)) {
            const bool queued = bool(tasks.at(i));
            // get() waits for the pool to finish this entry, which keeps the archive in list order
            // even when later files are ready first.
            const PackedEntry packed = queued ? results[i].get() : packFile(names.at(i), paths.at(i));
            if (queued) {
                // Takes off the size that submit() added, not the size read, so the count comes
                // back to zero even if the file changed meanwhile.
                waiting -= sizes.at(i);
                tasks[i].reset();
            }
            if (!packed.error.isEmpty()) {
                m_lastError = tr("Impossible de lire le fichier %1 : %2").arg(paths.at(i), packed.error);
                return stop();
            }
            if (!writePacked(zip, names.at(i), packed))
                return stop();
        }
        // The first item of the list, even a folder, gives the thumbnail, written right after it.
        // An empty list gives none, as the entry count in obxFileExport() assumes.
        if (makeThumbnail && !thumbnailWritten) {
            if (!writeThumbnail(zip, names.at(i), paths.at(i)))
                return stop();
            thumbnailWritten = true;
        }
    }
    return true;
}

// A picture is drawn on the blank background, and one that cannot be read leaves that background
// alone. A video uses its ready-made thumbnail when there is one. The rest, including a video
// without one, gets a background chosen by m_mediaFamily.
QImage OmbrixFileV1::thumbnailFor(const QString &entryName, const QString &path) const
{
    const QString lower = entryName.toLower();
    if (lower.endsWith(QLatin1String(".jpg")) || lower.endsWith(QLatin1String(".jpeg"))
        || lower.endsWith(QLatin1String(".svg")) || lower.endsWith(QLatin1String(".png"))) {
        QImage background(QStringLiteral(":/ombrixfilev1/fond-vide"));
        // A small file can declare a picture of gigabytes: read within the bound only.
        const QImage scaled = obxFileReadPicture(path, QSize(124, 124));
        if (scaled.isNull())
            OMBRIX_LOG_WARN << "OmbrixFileV1: picture left out of the thumbnail:" << path;
        if (!scaled.isNull()) {
            const int w = scaled.width();
            const int h = scaled.height();
            QPainter painter(&background);
            // Centres the picture in a square of 124 that starts at (2, 2): one of 124 by 62 lands
            // at x = 2 and y = 62 / 2 + 2 = 33.
            painter.drawImage(QRect((124 - w) / 2 + 2, (124 - h) / 2 + 2, w, h), scaled);
        }
        return background;
    }
    if (lower.endsWith(QLatin1String(".ogv"))) {
        const QFileInfo video(path);
        // "/unit/film.ogv" looks for "/unit/.thumbnails/film.png".
        const QString cached = video.absolutePath() + QStringLiteral("/.thumbnails/")
            + video.fileName().replace(QStringLiteral("ogv"), QStringLiteral("png"));
        if (QFileInfo(cached).isFile()) {
            const QImage picture(cached);
            if (!picture.isNull())
                return picture;
        }
    }
    QString background = QStringLiteral(":/ombrixfilev1/fond-vide");
    if (m_mediaFamily.startsWith(QLatin1String("text/")))
        background = QStringLiteral(":/ombrixfilev1/fond-text");
    else if (m_mediaFamily.startsWith(QLatin1String("audio/")))
        background = QStringLiteral(":/ombrixfilev1/fond-music");
    else if (m_mediaFamily.startsWith(QLatin1String("video/")))
        background = QStringLiteral(":/ombrixfilev1/fond-video");
    return QImage(background);
}

bool OmbrixFileV1::writeThumbnail(OmbrixFileV1ZipWriter *zip, const QString &entryName, const QString &path)
{
    const QImage thumbnail = thumbnailFor(entryName, path);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    thumbnail.save(&buffer, "PNG");
    return writeEntry(zip, QStringLiteral("Thumbnails/thumbnail.png"), png, false);
}

// Packs the files in steps that must keep their order: settle the names, check every file, write a
// hidden temporary archive, read it back, then rename it over the destination. Until the rename, a
// failure leaves the previous file as it was. m_fileName, m_fileList and m_extension take their
// new values before the checks, so they are changed even when the save fails. "obx" adds the
// package's documents; any other extension gives a plain zip.
bool OmbrixFileV1::obxFileExport(QString destination, QStringList files, QString basePath, QString extension,
                                 bool makeThumbnail)
{
    m_lastError.clear();
    if (basePath.isEmpty()) {
        m_lastError = tr("Aucun dossier de base n'est donné pour le module.");
        return false;
    }
    // The slash is needed below, where reserved names are joined directly to this path.
    if (!basePath.endsWith(QLatin1Char('/')))
        basePath += QLatin1Char('/');

    // An empty folder of our own that the unit leaves behind is tidied up.
    const QString current = m_workingFolder.absolutePath();
    if (isOwnFolder(current)
        && QDir(current).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        // The canonical path must be taken before the folder goes: it is empty for a path that no
        // longer exists.
        m_ownFolders.removeAll(QFileInfo(current).canonicalFilePath());
        QDir().rmdir(current);
    }
    m_workingFolder.cd(basePath);

    if (extension == QLatin1String("obd") || extension == QLatin1String("obf"))
        extension = QStringLiteral("obx");
    const bool unitPackage = extension == QLatin1String("obx");
    const QString lowerDestination = destination.toLower();
    if (unitPackage) {
        for (const QString &reserved : qAsConst(m_reservedNames))
            files.removeAll(basePath + reserved);
        // The two older suffixes are kept: "unit.obd" stays so, while "unit" becomes "unit.obx"
        // and "unit.zip" becomes "unit.zip.obx".
        if (!lowerDestination.endsWith(QLatin1String(".obx")) && !lowerDestination.endsWith(QLatin1String(".obd"))
            && !lowerDestination.endsWith(QLatin1String(".obf")))
            destination += QStringLiteral(".obx");
    } else if (!lowerDestination.endsWith(QLatin1String(".zip"))) {
        destination += QStringLiteral(".zip");
    }
    // A name listed twice would give two entries of the same name, which opening refuses.
    files.removeDuplicates();
    QByteArray metaDocument;
    if (unitPackage)
        metaDocument = buildMetaDocument();

    m_fileName = destination;
    m_fileList = files;
    m_extension = extension;

    // Every data file must be inside the base path and readable before anything is written;
    // a name that climbs out would be skipped by every opening.
    QString base = QDir::cleanPath(QFileInfo(basePath).absoluteFilePath());
    // Ending in a slash, "/u/unit/" does not take "/u/unit2/a.png" for a file of the unit.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const QString canonicalBase = QFileInfo(base).canonicalFilePath();
    // Whether each folder met really lies inside the unit once its links are resolved.
    QHash<QString, bool> foldersInside;
    // Resolving links costs system calls and many files share a folder, so each answer is kept. A
    // base that does not exist has an empty canonical path, and then no folder counts as inside.
    auto folderInside = [&](const QString &folder) {
        auto known = foldersInside.constFind(folder);
        if (known != foldersInside.constEnd())
            return known.value();
        const QString resolved = QFileInfo(folder).canonicalFilePath();
        const bool inside = !canonicalBase.isEmpty() && !resolved.isEmpty()
            && (resolved == canonicalBase || resolved.startsWith(canonicalBase + QLatin1Char('/')));
        foldersInside.insert(folder, inside);
        return inside;
    };
    QSet<QString> seenNames;
    QSet<QString> leftOut;
    QStringList names;
    QStringList packed;
    QVector<bool> folders;
    QVector<qint64> sizes;
    int dataEntries = 0;
    for (const QString &file : qAsConst(files)) {
        const QFileInfo info(file);
        const QString absolute = QDir::cleanPath(info.absoluteFilePath());
        if (!absolute.startsWith(base)) {
            m_lastError = tr("Le fichier %1 n'est pas dans le dossier du module %2.").arg(absolute, base);
            showFailure(tr("Erreur de création du fichier d'export !"), m_lastError);
            return false;
        }
        // "/u/unit/img/a.png" becomes "img/a.png". Two spellings of one path, such as
        // "/u/unit/./a" and "/u/unit/a", pass removeDuplicates() above but meet here as one name,
        // and the second is skipped.
        const QString name = absolute.mid(base.size());
        // The thumbnail is written by packing itself: a file of that name would be a second
        // entry of the same name, which opening refuses.
        if ((unitPackage && m_reservedNames.contains(name)) || seenNames.contains(name)
            || (makeThumbnail && name == QLatin1String("Thumbnails/thumbnail.png")))
            continue;
        // What opening would skip or refuse is refused here, before anything is read.
        if (!info.isDir()) {
            const QString problem = obxFileEntryNameProblem(name);
            if (!problem.isEmpty()) {
                m_lastError = tr("Le fichier %1 ne peut pas être enregistré dans le module : %2.").arg(absolute, problem);
                showFailure(tr("Erreur de création du fichier d'export !"), m_lastError);
                return false;
            }
            if (info.size() > kMaxEntrySize) {
                const QLocale locale;
                m_lastError = tr("Le fichier %1 est trop gros pour être enregistré dans un module (%2, pour %3 au plus).")
                                  .arg(absolute, locale.formattedDataSize(info.size()),
                                       locale.formattedDataSize(kMaxEntrySize));
                showFailure(tr("Erreur de création du fichier d'export !"), m_lastError);
                return false;
            }
        }
        // A link would pack whatever it points at, possibly far outside the unit.
        const bool link = info.isSymLink();
        // A file that exists but cannot be read fails when it is read, before any rename.
        if (!link && !info.isDir() && !info.isFile()) {
            m_lastError = tr("Le fichier %1 ne peut pas être lu.").arg(absolute);
            showFailure(tr("Erreur de création du fichier d'export !"), m_lastError);
            return false;
        }
        // The file's own link shows in isSymLink(); one higher in its path shows when its folder
        // is resolved. Neither stops the save: the file is left out with a warning.
        if (link || !folderInside(QFileInfo(absolute).absolutePath())) {
            OMBRIX_LOG_WARN << "OmbrixFileV1: link left out of the package:" << absolute;
            // Kept as spelled in the list, so that it can be found in m_fileList below.
            leftOut.insert(file);
            continue;
        }
        seenNames.insert(name);
        names << name;
        packed << absolute;
        folders << info.isDir();
        sizes << info.size();
        // Folders are in the lists but writeFileEntries() writes nothing for them, so they do not
        // count.
        if (!info.isDir())
            ++dataEntries;
    }

    if (!leftOut.isEmpty()) {
        QStringList kept;
        for (const QString &file : qAsConst(m_fileList)) {
            if (!leftOut.contains(file))
                kept << file;
        }
        m_fileList = kept;
    }

    // Packing refuses what opening would refuse.
    const int entryCount = (unitPackage ? 8 : 0) + dataEntries + (makeThumbnail && !packed.isEmpty() ? 1 : 0);
    // The 8 stands for the documents written first in a unit package and must follow any change to
    // them: 3 files with a thumbnail make 8 + 3 + 1 = 12 entries.
    const int maxEntries = obxFileUnpackLimits().maxEntries;
    if (entryCount > maxEntries) {
        m_lastError =
            tr("Le module compte trop de fichiers : %1 entrées pour %2 au plus.").arg(entryCount).arg(maxEntries);
        showFailure(tr("Erreur de création du fichier d'export !"), m_lastError);
        return false;
    }

    // Written beside the destination and renamed over it only once complete, so that a
    // failed save never destroys the previous unit.
    const QFileInfo target(destination);
    removeAbandonedPartials(target);
    // In the destination's own folder the final rename stays on one file system. The name must
    // keep the form removeAbandonedPartials() looks for. QTemporaryFile deletes the file on every
    // early return, until setAutoRemove(false).
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                             + QStringLiteral(".XXXXXX"));
    // The box shows a general hint about rights; the precise reason is in m_lastError, set before
    // this is called.
    auto failCreate = [&]() {
        showFailure(tr("Erreur de création du fichier d'export !"),
                    tr("Erreur d'export, vérifiez bien que vous avez les droits pour écrire ce fichier (%1) et "
                       "re-essayez.")
                        .arg(destination));
        return false;
    };
    if (!temporary.open()) {
        m_lastError = tr("Impossible de créer le fichier %1 : %2").arg(destination, temporary.errorString());
        return failCreate();
    }
    const QString temporaryName = temporary.fileName();
    // Held until the end, so that no other save takes this file for an abandoned one.
    const PartialFileLock inProgress(temporaryName);
    // An flock() lock belongs to the descriptor that took it, so closing this one, or opening the
    // file again for writing, leaves the lock of inProgress in place.
    temporary.close();

    bool ok = true;
    int entriesWritten = 0;
    {
        // Our own device, so that the archive's last bytes are seen to land.
        OmbrixFileV1ArchiveWriter out(temporaryName);
        if (!out.open(QIODevice::WriteOnly)) {
            m_lastError = tr("Impossible de créer le fichier %1 : %2").arg(destination, out.errorString());
            return failCreate();
        }
        OmbrixFileV1ZipWriter zip(&out, QDateTime::currentDateTime());

        if (unitPackage) {
            // "mimetype" comes first and uncompressed, as OpenDocument packages have it, so that
            // the type can be read near the file's start. The chain stops at the first failure.
            // Each builder runs only when its turn comes and returns its bytes before the next one
            // reuses m_scratch.
            ok = writeEntry(&zip, QStringLiteral("mimetype"), QByteArrayLiteral("application/ombrix"), true)
                && writeEntry(&zip, QStringLiteral("ombrix"), QCoreApplication::applicationName().toUtf8(), true)
                && writeEntry(&zip, QStringLiteral("version"), m_version.toUtf8(), true)
                && writeEntry(&zip, QStringLiteral("meta.xml"), metaDocument, false)
                && writeEntry(&zip, QStringLiteral("content.xml"), buildContentDocument(), false)
                && writeEntry(&zip, QStringLiteral("META-INF/manifest.xml"), buildManifest(names), false)
                && writeEntry(&zip, QStringLiteral("manifest.rdf"), buildManifestRdf(), false)
                && writeEntry(&zip, QStringLiteral("lom.xml"), m_lom->obxLOMexportAsByteArray(), false);
        }

        if (ok)
            ok = writeFileEntries(&zip, names, packed, folders, sizes, makeThumbnail);
        entriesWritten = zip.entryCount();
        // Must come before the size check, which needs the archive's final size.
        if (ok && !zip.finish()) {
            m_lastError = tr("Impossible de terminer le fichier %1 (erreur %2).").arg(destination).arg(-1);
            ok = false;
        }
        // Opening holds what an archive unpacks to against its size: so does packing.
        const qint64 budget = obxFileUnpackBudget(zip.archiveSize());
        if (ok && zip.unpackedSize() > budget) {
            const QLocale locale;
            m_lastError = tr("Le module ne pourrait pas être rouvert : ses fichiers occupent %1 une fois "
                             "décompressés, plus que les %2 permis pour un module de %3. Retirez des fichiers "
                             "et réessayez.")
                              .arg(locale.formattedDataSize(zip.unpackedSize()), locale.formattedDataSize(budget),
                                   locale.formattedDataSize(zip.archiveSize()));
            ok = false;
        }
        // Tested even when a step above has failed: if the disk was the cause, its reason replaces
        // the general message.
        if (!out.finish() || out.systemError() != 0) {
            // The disk's own reason says more than the zip library's error number.
            m_lastError = tr("Impossible d'écrire le fichier %1 : %2")
                              .arg(destination, writeFailureText(out.systemError(), &out));
            ok = false;
        }
        // The device is closed, and this block left, before the archive is read back.
        out.close();
    }
    // What replaces the previous unit must read back whole.
    if (ok && !archiveIsComplete(temporaryName, entriesWritten)) {
        m_lastError = tr("Le fichier %1 n'a pas pu être écrit en entier.").arg(destination);
        ok = false;
    }

    if (ok) {
        const QByteArray from = QFile::encodeName(temporaryName);
        const QByteArray to = QFile::encodeName(destination);
        struct stat previous;
        // A replaced file keeps its permissions: 07777 drops the file type, so 0100644 gives 0644.
        // Without this the unit would keep the narrow mode that temporary files are created with.
        const mode_t mode = ::stat(to.constData(), &previous) == 0 ? (previous.st_mode & 07777) : defaultFileMode();
        ::chmod(from.constData(), mode);
        if (::rename(from.constData(), to.constData()) != 0) {
            // Saved at once, because the calls that build the message may change errno.
            const int error = errno;
            m_lastError = tr("Impossible de remplacer le fichier %1 : %2").arg(destination, qt_error_string(error));
            ok = false;
        } else {
            // The file now bears the destination's name, so there is nothing left to delete under
            // the temporary one.
            temporary.setAutoRemove(false);
        }
    }
    // One box for the failures since the temporary file was opened for writing, with the reason
    // the failing step left in m_lastError.
    if (!ok) {
        showFailure(tr("Erreur de création du fichier d'export !"), m_lastError);
        return false;
    }
    return true;
}
