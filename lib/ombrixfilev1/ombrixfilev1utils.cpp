// Services around packages and pictures: digests, Base64, Exif fields, JPEG copies,
// entry extraction and the import of a media library resource's metadata.
#include "ombrixfilev1.h"

#include "ombrixfilev1messages.h"
#include "ombrixmimetypes.h"
#include "ombrixloggerv1.h"

#include <ombrixscolomfrv1.h>

#include <quazip.h>
#include <quazipfile.h>

#include <exiv2/exiv2.hpp>

#include <QCoreApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <functional>
#include <limits>
#include <memory>

// Streams the file through the hash instead of loading it, so a large package costs little memory.
// A null string means the file could not be opened or read; an empty file still gives a 32-digit
// digest.
QString OmbrixFileV1::obxFileMD5(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

// The whole file sits in memory as bytes, as Base64 and as UTF-16 text at once: 30 MB on disk
// become 40 MB of Base64 and 80 MB of QString. An unopenable file and an empty one both answer
// true to isEmpty().
QString OmbrixFileV1::obxFileToBase64() const
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll().toBase64());
}

// Fills six tags from four values: `text` goes into three of them and the software tag is built
// from the application's name and version. Tags outside the list are kept. False covers a missing
// file and whatever Exiv2 throws.
bool OmbrixFileV1::obxFileWriteExif(QFileInfo picture, QString artist, QString rights, QString text)
{
    if (!picture.exists())
        return false;
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(picture.absoluteFilePath().toLocal8Bit().toStdString());
        if (!image.get())
            return false;
        // Must come before the changes: writeMetadata() writes back what the image object holds,
        // so tags not loaded here would be lost from the file.
        image->readMetadata();
        Exiv2::ExifData &exif = image->exifData();
        const QString software =
            QCoreApplication::applicationName() + QLatin1Char('/') + QCoreApplication::applicationVersion();
        const std::pair<const char *, QString> targets[] = {
            {"Exif.Image.Artist", artist},      {"Exif.Image.Copyright", rights}, {"Exif.Image.Software", software},
            {"Exif.Photo.ImageUniqueID", text}, {"Exif.Photo.UserComment", text}, {"Exif.Image.ImageDescription", text},
        };
        for (const auto &target : targets) {
            const std::string value = target.second.toUtf8().toStdString();
            bool present = false;
            // The loop goes on after a match because Exif data can hold one key several times;
            // each occurrence then gets the new value.
            for (Exiv2::ExifData::iterator it = exif.begin(); it != exif.end(); ++it) {
                if (it->key() == target.first) {
                    it->setValue(value);
                    present = true;
                }
            }
            if (!present) {
                // add() appends without looking for the key, so it runs only when the loop found
                // none; otherwise the tag would be doubled. The datum clones the value, which lets
                // `v` be freed at the end of the block.
                Exiv2::Value::AutoPtr v = Exiv2::Value::create(Exiv2::asciiString);
                v->read(value);
                exif.add(Exiv2::ExifKey(target.first), v.get());
            }
        }
        image->setExifData(exif);
        image->writeMetadata();
        return true;
    } catch (const Exiv2::AnyError &) {
        return false;
    } catch (const std::exception &) {
        return false;
    }
}

// Replaces the target's Exif data as a whole, without merging. Both files must exist beforehand,
// and the JPEG test looks at the suffix of `from` alone, not at its content or at `to`.
bool OmbrixFileV1::obxFileCopyExif(QString from, QString to)
{
    if (!QFileInfo::exists(from) || !QFileInfo::exists(to))
        return false;
    if (mimeTypeForSuffix(QFileInfo(from).suffix()) != QLatin1String("image/jpeg"))
        return false;
    try {
        Exiv2::Image::AutoPtr source =
            Exiv2::ImageFactory::open(QFileInfo(from).absoluteFilePath().toLocal8Bit().toStdString());
        Exiv2::Image::AutoPtr target =
            Exiv2::ImageFactory::open(QFileInfo(to).absoluteFilePath().toLocal8Bit().toStdString());
        if (!source.get() || !target.get())
            return false;
        source->readMetadata();
        // The target is read too, so that its other metadata, such as IPTC or XMP, is in the
        // object when writeMetadata() writes it back.
        target->readMetadata();
        target->setExifData(source->exifData());
        target->writeMetadata();
        return true;
    } catch (const Exiv2::AnyError &) {
        return false;
    } catch (const std::exception &) {
        return false;
    }
}

// Fields are keyed by their full Exif name, such as "Exif.Image.Artist". When a key occurs twice
// the last value stays. An empty map can mean no file, no Exif data or a read error.
QMap<QString, QString> OmbrixFileV1::obxFileReadExif(QFileInfo picture)
{
    QMap<QString, QString> fields;
    if (!picture.exists())
        return fields;
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(picture.absoluteFilePath().toLocal8Bit().toStdString());
        if (!image.get())
            return fields;
        image->readMetadata();
        const Exiv2::ExifData &exif = image->exifData();
        // Going through c_str() ends each text at its first zero byte, which drops zero padding
        // after a value.
        for (Exiv2::ExifData::const_iterator it = exif.begin(); it != exif.end(); ++it)
            fields.insert(QString::fromStdString(it->key()), QString::fromUtf8(it->toString().c_str()));
    } catch (const Exiv2::AnyError &) {
        // A new map rather than `fields`, so that a failure halfway does not return a partial set.
        return QMap<QString, QString>();
    } catch (const std::exception &) {
        return QMap<QString, QString>();
    }
    return fields;
}

bool OmbrixFileV1::obxFileMakeJpegCopy(QFileInfo picture, int width, QString folder)
{
    // The name is cut at its first dot, not its last: "plan.v2.png" gives "plan.jpg".
    const QString copy =
        folder + QDir::separator() + picture.fileName().section(QLatin1Char('.'), 0, 0) + QStringLiteral(".jpg");
    const QString suffix = picture.suffix().toLower();
    static const QStringList direct = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp"),
                                       QStringLiteral("ppm"), QStringLiteral("xbm"),  QStringLiteral("xpm")};
    // These formats are scaled and saved directly, the height following the width. A width of zero
    // or less gives a null image, whose save() returns false.
    if (direct.contains(suffix)) {
        QImage image;
        if (!image.load(picture.absoluteFilePath()))
            return false;
        return image.scaledToWidth(width, Qt::SmoothTransformation).save(copy, "JPEG");
    }
    // PNG and SVG can be transparent and JPEG has no alpha channel, so they are painted over a
    // white picture of the final size.
    if (suffix == QLatin1String("png") || suffix == QLatin1String("svg")) {
        QSvgRenderer svg;
        QImage png;
        QSize size;
        if (suffix == QLatin1String("svg")) {
            if (!svg.load(picture.absoluteFilePath()) || !svg.isValid())
                return false;
            size = svg.defaultSize();
        } else {
            if (!png.load(picture.absoluteFilePath()))
                return false;
            size = png.size();
        }
        // A 400 x 200 source has ratio 2, so a width of 100 gives a height of 50. A side of zero
        // would divide by zero or give a zero ratio; the copy is then square.
        const double ratio = (size.width() == 0 || size.height() == 0) ? 1.0 : double(size.width()) / size.height();
        const int height = int(width / ratio);
        // A very flat picture ends here as well: 3000 x 10 at width 128 has ratio 300, and 128 /
        // 300 truncates to a height of 0.
        if (width <= 0 || height <= 0)
            return false;
        QImage white(width, height, QImage::Format_RGB32);
        white.fill(Qt::white);
        {
            // The painter lives in its own block so that it has finished with `white` before the
            // picture is saved.
            QPainter painter(&white);
            if (suffix == QLatin1String("svg"))
                svg.render(&painter, QRectF(white.rect()));
            else
                painter.drawImage(white.rect(), png);
        }
        return white.save(copy, "JPEG");
    }
    return false;
}

// Tests run from the largest unit down, in powers of 1024: 1536 gives "1.5KB". The unit is chosen
// before rounding, so 1048575 shows as "1024.0KB".
QString OmbrixFileV1::obxFileSizeText(qint64 bytes)
{
    const double b = double(bytes);
    if (bytes >= Q_INT64_C(1099511627776))
        return tr("%1TB").arg(b / 1099511627776.0, 0, 'f', 2);
    if (bytes >= 1073741824)
        return tr("%1GB").arg(b / 1073741824.0, 0, 'f', 2);
    if (bytes >= 1048576)
        return tr("%1MB").arg(b / 1048576.0, 0, 'f', 1);
    if (bytes >= 1024)
        return tr("%1KB").arg(b / 1024.0, 0, 'f', 1);
    return tr("%1 bytes").arg(bytes);
}

// Walks the folder recursively and returns absolute file paths in the order the file system gives
// them; hidden entries are left out. A link to a folder is neither entered nor listed, so a link
// back to a parent cannot make the recursion endless.
QStringList OmbrixFileV1::obxFileListFiles(int depth, QString folder)
{
    QStringList files;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isSymLink())
            files << obxFileListFiles(depth, entry.absoluteFilePath());
        else if (!entry.isDir())
            files << entry.absoluteFilePath();
    }
    return files;
}

namespace {

// A package's thumbnail is a 128 x 128 picture of some tens of KB: one much larger, in
// bytes or in declared pixels, is not read further.
const qint64 kMaxThumbnailBytes = 512 * 1024;
const int kMaxThumbnailSide = 1024;
// Upper bound for the written thumbnail: larger pictures are reduced to fit, smaller ones keep
// their size.
const QSize kThumbnailShown(128, 128);

// Hands the bytes of one entry to `sink`, block by block, at most `maxSize` of them:
// false when the entry is not there, is larger, or is damaged. The entries before it are
// counted under the opening's cap, the bytes under the opening's budget.
bool copyEntry(const QString &packageFile, const QString &entryName, qint64 maxSize,
               const std::function<bool(const char *, qint64)> &sink)
{
    if (!QFileInfo(packageFile).isFile())
        return false;
    QuaZip zip(packageFile);
    if (!zip.open(QuaZip::mdUnzip))
        return false;
    const OmbrixFileV1::UnpackLimits limits = OmbrixFileV1::obxFileUnpackLimits();
    // The smaller limit applies. obxFileExtractEntry passes the largest qint64, which leaves the
    // budget computed from the archive's size as its limit.
    maxSize = qMin(maxSize, OmbrixFileV1::obxFileUnpackBudget(QFileInfo(packageFile).size()));
    int entries = 0;
    // With maxEntries at 3, three entries are examined and a fourth ends the search as not found.
    // `entry` is destroyed, and so closed, at the end of each turn, before goToNextFile() moves
    // the archive on.
    for (bool more = zip.goToFirstFile(); more && ++entries <= limits.maxEntries; more = zip.goToNextFile()) {
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::ReadOnly))
            return false;
        const QString name = entry.getActualFileName();
        if (name.isEmpty())
            return false;
        // Exact, case-sensitive match on the full path inside the archive; the first match is the
        // one copied.
        if (name != entryName)
            continue;
        const qint64 chunkSize = 64 * 1024;
        std::unique_ptr<char[]> buffer(new char[chunkSize]);
        qint64 total = 0;
        for (;;) {
            // Asks for one byte beyond the remaining allowance, so an oversized entry shows
            // itself. With maxSize 10, an 11-byte entry returns 11 bytes and is refused; a 10-byte
            // entry returns 10, then 0. The request is at least 1, so 0 can only mean the end.
            const qint64 n = entry.read(buffer.get(), qMin(chunkSize, maxSize - total + 1));
            if (n < 0)
                return false;
            if (n == 0)
                break;
            total += n;
            if (total > maxSize || !sink(buffer.get(), n))
                return false;
        }
        // The checksum result is known only once the entry is closed, after `sink` has received
        // all the bytes. Callers must therefore discard what they collected when this returns
        // false.
        entry.close();
        return entry.getZipError() == UNZ_OK;
    }
    return false;
}

} // namespace

// The destination is opened at the first block, so a missing entry leaves an existing file there
// untouched. Once opened it is truncated, and any later failure removes it.
bool OmbrixFileV1::obxFileExtractEntry(QString packageFile, QString entryName, QString destination)
{
    QFile out(destination);
    bool opened = false;
    const bool ok = copyEntry(packageFile, entryName, std::numeric_limits<qint64>::max(),
                              [&](const char *data, qint64 n) {
                                  if (!opened && !(opened = out.open(QIODevice::WriteOnly | QIODevice::Truncate)))
                                      return false;
                                  // A short write, on a full disk for instance, returns false,
                                  // which stops copyEntry and leads to the removal below.
                                  return out.write(data, n) == n;
                              });
    // An empty entry is copied as an empty file.
    if (ok && !opened && !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (opened || ok)
        out.close();
    if (!ok && opened)
        out.remove();
    // Checked after close(), which flushes the last buffered bytes and can itself fail.
    return ok && out.error() == QFileDevice::NoError;
}

void OmbrixFileV1::obxFileExtractThumbnail(QString packageFile, QString destination)
{
    // Read into memory within the bound and written as it will be shown, or not at all.
    QByteArray bytes;
    bool ok = copyEntry(packageFile, QStringLiteral("Thumbnails/thumbnail.png"), kMaxThumbnailBytes,
                        [&](const char *data, qint64 n) {
                            // The narrowing to int loses nothing: a block is at most 64 KB.
                            bytes.append(data, int(n));
                            return true;
                        });
    if (ok) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QSize declared = obxFilePictureDeclaredSize(reader);
        QImage picture;
        // The declared size is tested before read(), so an oversized picture is refused without
        // its pixels being allocated.
        if (declared.isValid() && declared.width() <= kMaxThumbnailSide && declared.height() <= kMaxThumbnailSide) {
            // Only reduces: 512 x 256 becomes 128 x 64, while 100 x 50 is left as it is.
            if (declared.width() > kThumbnailShown.width() || declared.height() > kThumbnailShown.height())
                reader.setScaledSize(declared.scaled(kThumbnailShown, Qt::KeepAspectRatio));
            picture = reader.read();
        }
        QByteArray png;
        QBuffer out(&png);
        out.open(QIODevice::WriteOnly);
        // The order of the tests matters: the destination is not touched until the picture has
        // been decoded and encoded again as PNG.
        ok = !picture.isNull() && picture.save(&out, "PNG") && obxFileWriteCache(destination, png);
        if (picture.isNull())
            OMBRIX_LOG_WARN << "OmbrixFileV1: thumbnail left out, not a small picture:" << packageFile << declared;
    }
    if (ok)
        return;
    OmbrixFileV1Messages::show(tr("Fichier OBX non conforme"),
                               tr("Votre fichier obx ne respecte pas la norme, il ne contient pas de vignette.\n\n"
                                  "Nom du fichier:\n%1")
                                   .arg(packageFile));
}

bool OmbrixFileV1::obxFileAddMediathequeResource(QSharedPointer<OmbrixLOMV1> resource, QString baseName)
{
    if (!resource)
        return false;
    // The name comes from a download: only a plain file name inside "data/" is written.
    const QString name = QFileInfo(baseName).fileName();
    // The directory part is already gone: "../../x/fiche" gives "fiche", while a name ending in a
    // slash gives an empty one. Refusing here leaves m_lom unchanged.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;

    const QList<QDate> dates = resource->obxLOMgetLifeCycleContributionDates(QStringLiteral("author"));
    QDate date = dates.isEmpty() ? QDate() : dates.first();
    // The same date serves for the lookup of the author and for the new contribution, so it must
    // be valid before both.
    if (!date.isValid())
        date = QDate::currentDate();
    const QList<vCard> people = resource->obxLOMgetLifeCycleContributionEntities(QStringLiteral("author"), date);
    const vCard person = people.isEmpty() ? vCard() : people.first();
    m_lom->obxLOMaddLifeCycleContribution(tr("fournisseur de contenu"), person, date);

    const QStringList languages = m_lom->obxLOMgetGeneralLanguages();
    // Keywords are taken in the unit's first language only; those the resource has in other
    // languages are not copied.
    const QString lang = languages.isEmpty() ? QString() : languages.first();
    for (const QString &keyword : resource->obxLOMgetGeneralKeywords(lang))
        m_lom->obxLOMaddGeneralKeyword(lang, keyword);

    QDir *folder = obxFileGetUnitDirectory();
    // Opening a file does not create its folder; mkpath() does, and accepts one that already
    // exists.
    folder->mkpath(QStringLiteral("data"));
    QFile file(folder->absolutePath() + QStringLiteral("/data/") + name + QStringLiteral(".xml"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(resource->obxLOMexportAsByteArray());
    return true;
}

// Replaces a lom.xml already in the working folder with the current state of m_lom, and does not
// create one that is absent.
void OmbrixFileV1::obxFileRewriteLOM()
{
    if (QFileInfo::exists(m_fileName))
        obxFileOpen(m_fileName, QStringLiteral("zip"));
    const QString path = m_workingFolder.absolutePath() + QStringLiteral("/lom.xml");
    if (!QFileInfo::exists(path))
        return;
    QFile file(path);
    // Text mode turns line ends into those of the platform, so the bytes can differ from the
    // export on Windows.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        file.write(m_lom->obxLOMexportAsByteArray());
}

// The product is computed in 64 bits: 70000 x 70000 is 4.9 billion and would overflow an int. An
// unknown size, -1 x -1, is refused.
bool OmbrixFileV1::obxFilePictureSizeFits(const QSize &declared)
{
    return declared.isValid() && qint64(declared.width()) * declared.height() <= kMaxPicturePixels;
}

QSize OmbrixFileV1::obxFilePictureDeclaredSize(QImageReader &reader)
{
    // The header is taken before the plugin reads anything.
    QByteArray head;
    QIODevice *device = reader.device();
    // peek() leaves the position where it was, so the plugin still finds the header. Ten bytes
    // cover the GIF signature and its two 16-bit dimensions.
    if (device && (device->isOpen() || device->open(QIODevice::ReadOnly)))
        head = device->peek(10);
    QSize size = reader.size();
    // A GIF is decoded onto its logical screen, whose size the plugin does not answer
    // (it gives the first frame's): 43 bytes can declare 16000 x 16000.
    if (head.size() == 10 && head.startsWith("GIF8")) {
        // Width is in bytes 6 and 7, height in 8 and 9, low byte first: 0x80 0x3E reads as 0x3E80,
        // or 16000. The larger value of each side is then kept.
        const auto *p = reinterpret_cast<const uchar *>(head.constData());
        const QSize screen(p[6] | (p[7] << 8), p[8] | (p[9] << 8));
        size = size.isValid() ? size.expandedTo(screen) : screen;
    }
    return size;
}

namespace {

// Common path of both obxFileReadPicture overloads: the declared size is judged before any
// decoding. A null image means refused or unreadable alike.
QImage readFitting(QImageReader &reader, const QSize &shown)
{
    const QSize declared = OmbrixFileV1::obxFilePictureDeclaredSize(reader);
    if (!OmbrixFileV1::obxFilePictureSizeFits(declared)) {
        OMBRIX_LOG_WARN << "OmbrixFileV1: picture not decoded, declared size" << declared;
        return QImage();
    }
    // Unlike the thumbnail's, this scaling can also enlarge: 50 x 50 shown in 200 x 100 becomes
    // 100 x 100. An invalid `shown` keeps the full size.
    if (shown.isValid())
        reader.setScaledSize(declared.scaled(shown, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

// The device stays the caller's and must outlive the call; a null one gives a null image.
QImage OmbrixFileV1::obxFileReadPicture(QIODevice *device, const QSize &shown)
{
    if (!device)
        return QImage();
    QImageReader reader(device);
    return readFitting(reader, shown);
}

QImage OmbrixFileV1::obxFileReadPicture(const QString &path, const QSize &shown)
{
    QImageReader reader(path);
    return readFitting(reader, shown);
}

// Reads the header without decoding, so true promises an acceptable size, not that the picture
// will decode.
bool OmbrixFileV1::obxFilePictureFits(const QString &path)
{
    QImageReader reader(path);
    return OmbrixFileV1::obxFilePictureSizeFits(obxFilePictureDeclaredSize(reader));
}

bool OmbrixFileV1::obxFileWriteCache(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // flush() is part of the test because write() may only fill a buffer; a full disk can show up
    // there.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush()) {
        file.close();
        return file.error() == QFileDevice::NoError;
    }
    // Logged before close(), which clears the error text. The removal that follows also runs when
    // the open failed, so an older copy does not pass for the new one.
    OMBRIX_LOG_WARN << "OmbrixFileV1: cache file not written:" << path << file.errorString();
    file.close();
    file.remove();
    return false;
}
