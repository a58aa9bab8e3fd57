// Digests, Base64, Exif fields, JPEG copies, entry extraction and the import of a
// media library resource's metadata.
#include "unittesthelpers.h"
#include "../common/picturebombs.h"
#include "grovaneversion.h"

#include <QBuffer>

#include <ombrixfilev1.h>
#include <ombrixscolomfrv1.h>

using namespace UnitTest;

// Exercises the static and per-unit calls of OmbrixFileV1 on real files in one temporary folder.
// QtTest runs the private slots in the order declared here and feeds each slot the rows of its
// "_data" twin, a row at a time. initTestCase() prepares the folder and the application name that
// later tests expect, and cleanup() closes the failure boxes left by a row. The tests share no
// objects, only the folder, so they must keep their file names apart.
class TestUnitUtils : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void digestAndBase64();
    void sizeText_data();
    void sizeText();
    void writeExif();
    void exifOnNonPicture();
    void copyExif();
    void jpegCopy_data();
    void jpegCopy();
    void listFiles();
    void extractEntry();
    void thumbnailBounds_data();
    void thumbnailBounds();
    void mediathequeResource_data();
    void mediathequeResource();
    void rewriteLOM();
    void readPicture_data();
    void readPicture();
    void writeCache();

private:
    // Shared by all the tests and removed with the object. Several tests use "missing" and "none"
    // names in it as paths that do not exist, so no test may create them.
    QTemporaryDir m_root;
};

namespace {

// PNG is lossless, so the noise built in thumbnailBounds_data() keeps its weight here. The buffer
// writes straight into the array, which must therefore outlive it.
QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

void TestUnitUtils::readPicture_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("read"); // invalid: nothing decoded
    auto png = [](int w, int h) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    };
    auto svg = [](int w, int h) {
        return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\"/>")
            .arg(w)
            .arg(h)
            .toLatin1();
    };
    // The box is 96 x 96 and the smaller ratio wins: 96 / 200 = 0.48, so the height becomes 100 x
    // 0.48 = 48.
    QTest::newRow("wide, shrunk to the size shown") << png(200, 100) << QSize(96, 48);
    // Small pictures are enlarged too: the ratios are 96 / 8 = 12 and 96 / 6 = 16, and the smaller
    // gives 8 x 12 = 96 by 6 x 12 = 72.
    QTest::newRow("small, made the size shown") << png(8, 6) << QSize(96, 72);
    // A few bytes declaring 400 million pixels: refused from the header, never decoded.
    QTest::newRow("20000 x 20000") << svg(20000, 20000) << QSize();
    // 10001 x 10000 is 100,010,000 pixels, only just above 100 million, which pins the limit
    // closely from above.
    QTest::newRow("just over the bound") << svg(10001, 10000) << QSize();
    QTest::newRow("not a picture") << QByteArray("plain text") << QSize();
    // A GIF is decoded onto its logical screen, which the plugin does not report.
    QTest::newRow("GIF, 43 bytes declaring 16000 x 16000") << gifDeclaring(16000, 16000, 1, 1) << QSize();
    // Shows that the GIF above is refused for its declared screen and not for its format.
    QTest::newRow("GIF, small") << gifDeclaring(8, 6) << QSize(96, 72);
}

void TestUnitUtils::readPicture()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, read);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // A null QImage has the size 0 x 0 while a default QSize is -1 x -1, so the "nothing decoded"
    // marker has to be translated before comparing.
    QCOMPARE(OmbrixFileV1::obxFileReadPicture(&buffer, QSize(96, 96)).size(), read.isValid() ? read : QSize(0, 0));
    const QString path = m_root.path() + QStringLiteral("/picture");
    // The same bytes now go through the overload that takes a path. The file name has no suffix,
    // so the result cannot depend on one.
    QVERIFY(writeFile(path, bytes));
    QCOMPARE(OmbrixFileV1::obxFileReadPicture(path, QSize(96, 96)).size(), read.isValid() ? read : QSize(0, 0));
    // The check made without asking for a picture must agree with the decoding, both for oversized
    // pictures and for bytes that are no picture.
    QCOMPARE(OmbrixFileV1::obxFilePictureFits(path), read.isValid());
}

void TestUnitUtils::writeCache()
{
    const QString path = m_root.path() + QStringLiteral("/cache.png");
    // The old content is 22 bytes and the new one 3, so a write that failed to truncate would
    // leave old bytes behind and show up in readAll().
    QVERIFY(writeFile(path, "a longer older content"));
    QVERIFY(OmbrixFileV1::obxFileWriteCache(path, "new"));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("new"));
    // The parent folder does not exist: the write must report failure and leave no file there.
    const QString nowhere = m_root.path() + QStringLiteral("/missing/cache.png");
    QVERIFY(!OmbrixFileV1::obxFileWriteCache(nowhere, "x"));
    QVERIFY(!QFileInfo::exists(nowhere));
}

void TestUnitUtils::initTestCase()
{
    // A failure in this slot stops the whole run, so no test works with an unusable folder.
    QVERIFY(m_root.isValid());
    QVERIFY(QDir().mkpath(m_root.path() + QStringLiteral("/tmp")));
    // On Unix QDir::tempPath() follows TMPDIR, so temporary folders that Qt creates from now on
    // land under the test root, where tree() can see them. The folder is created first because the
    // variable must name one that exists.
    qputenv("TMPDIR", QFile::encodeName(m_root.path() + QStringLiteral("/tmp")));
    // writeExif() expects this name and version, joined by a slash, in the Exif software field.
    QCoreApplication::setApplicationName(QStringLiteral("grovane-dotline"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GROVANE_VERSION));
}

void TestUnitUtils::cleanup()
{
    // Runs after each row, even a failed one. Some tests expect exactly one box or none, so a box
    // left open would spoil the count of the next row.
    closeFailureBoxes();
}

void TestUnitUtils::digestAndBase64()
{
    const QString empty = m_root.path() + QStringLiteral("/empty");
    QVERIFY(writeFile(empty, QByteArray()));
    // An empty file has a digest of its own, while a missing one gives an empty string, so callers
    // can tell the two apart.
    QCOMPARE(OmbrixFileV1::obxFileMD5(empty), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    QCOMPARE(OmbrixFileV1::obxFileMD5(m_root.path() + QStringLiteral("/missing")), QString());
    const QString abc = m_root.path() + QStringLiteral("/abc");
    QVERIFY(writeFile(abc, "abc"));
    QCOMPARE(OmbrixFileV1::obxFileMD5(abc), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));

    OmbrixFileV1 unit;
    // With no file name set yet the result is an empty string.
    QCOMPARE(unit.obxFileToBase64(), QString());
    QVERIFY(writeFile(m_root.path() + QStringLiteral("/b64"), "ab"));
    unit.obxFileSetFileName(m_root.path() + QStringLiteral("/b64"));
    // Two bytes are 16 bits: they fill three Base64 characters, the last padded with two zero
    // bits, and one "=" completes the group of four.
    QCOMPARE(unit.obxFileToBase64(), QStringLiteral("YWI="));
}

void TestUnitUtils::sizeText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    // Values below 1024, negative ones included, are shown as plain bytes. The explicit qint64
    // matters in these rows, since QtTest requires the streamed type to match the column's.
    QTest::newRow("negative") << qint64(-5) << "-5 bytes";
    QTest::newRow("1023") << qint64(1023) << "1023 bytes";
    QTest::newRow("1024") << qint64(1024) << "1.0KB";
    QTest::newRow("1536") << qint64(1536) << "1.5KB";
    QTest::newRow("1 MiB") << qint64(1048576) << "1.0MB";
    // From this unit on the text has two decimals instead of one.
    QTest::newRow("1 GiB") << qint64(1073741824) << "1.00GB";
    // There is no larger unit than GB except TB, tested here with 2 x 1024^4 bytes; the 64-bit
    // constant keeps the product from overflowing an int.
    QTest::newRow("2 TiB") << qint64(2) * Q_INT64_C(1099511627776) << "2.00TB";
}

void TestUnitUtils::sizeText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(OmbrixFileV1::obxFileSizeText(bytes), text);
}

void TestUnitUtils::writeExif()
{
    const QString jpeg = m_root.path() + QStringLiteral("/photo.jpg");
    QVERIFY(writePicture(jpeg, 32, 16, Qt::yellow, "JPEG"));
    // A freshly written JPEG has no Exif fields, so the values found below can only come from the
    // write.
    QVERIFY(OmbrixFileV1::obxFileReadExif(QFileInfo(jpeg)).isEmpty());

    QVERIFY(OmbrixFileV1::obxFileWriteExif(QFileInfo(jpeg), QStringLiteral("Ada"), QStringLiteral("CC-BY"),
                                           QStringLiteral("id-42")));
    QMap<QString, QString> exif = OmbrixFileV1::obxFileReadExif(QFileInfo(jpeg));
    QCOMPARE(exif.value(QStringLiteral("Exif.Image.Artist")), QStringLiteral("Ada"));
    QCOMPARE(exif.value(QStringLiteral("Exif.Image.Copyright")), QStringLiteral("CC-BY"));
    QCOMPARE(exif.value(QStringLiteral("Exif.Image.Software")), QStringLiteral("grovane-dotline/" GROVANE_VERSION));
    // The identifier passed last is stored in three places: alone in the description and the
    // unique ID, and inside a longer or equal text in the user comment, hence contains() there.
    QCOMPARE(exif.value(QStringLiteral("Exif.Image.ImageDescription")), QStringLiteral("id-42"));
    QCOMPARE(exif.value(QStringLiteral("Exif.Photo.ImageUniqueID")), QStringLiteral("id-42"));
    QVERIFY(exif.value(QStringLiteral("Exif.Photo.UserComment")).contains(QStringLiteral("id-42")));

    // A second write replaces the fields already there and keeps the picture readable.
    QVERIFY(
        OmbrixFileV1::obxFileWriteExif(QFileInfo(jpeg), QStringLiteral("Émile"), QString(), QStringLiteral("id-43")));
    // The accented name also checks that text outside ASCII survives the round trip.
    exif = OmbrixFileV1::obxFileReadExif(QFileInfo(jpeg));
    QCOMPARE(exif.value(QStringLiteral("Exif.Image.Artist")), QStringLiteral("Émile"));
    QCOMPARE(exif.value(QStringLiteral("Exif.Photo.ImageUniqueID")), QStringLiteral("id-43"));
    QCOMPARE(QImage(jpeg).size(), QSize(32, 16));
}

void TestUnitUtils::exifOnNonPicture()
{
    const QString text = m_root.path() + QStringLiteral("/not-a-picture.jpg");
    QVERIFY(writeFile(text, "just some text"));
    // The suffix says JPEG but the content does not: the write must fail and leave the bytes as
    // they were.
    QVERIFY(!OmbrixFileV1::obxFileWriteExif(QFileInfo(text), QStringLiteral("a"), QStringLiteral("b"),
                                            QStringLiteral("c")));
    QCOMPARE(readFile(text), QByteArray("just some text"));
    QVERIFY(!OmbrixFileV1::obxFileWriteExif(QFileInfo(m_root.path() + QStringLiteral("/none.jpg")), {}, {}, {}));
    QVERIFY(OmbrixFileV1::obxFileReadExif(QFileInfo(text)).isEmpty());
}

void TestUnitUtils::copyExif()
{
    const QString from = m_root.path() + QStringLiteral("/from.jpg");
    const QString to = m_root.path() + QStringLiteral("/to.jpg");
    const QString png = m_root.path() + QStringLiteral("/from.png");
    QVERIFY(writePicture(from, 8, 8, Qt::red, "JPEG"));
    QVERIFY(writePicture(to, 8, 8, Qt::blue, "JPEG"));
    QVERIFY(writePicture(png, 8, 8, Qt::blue, "PNG"));
    QVERIFY(OmbrixFileV1::obxFileWriteExif(QFileInfo(from), QStringLiteral("Ada"), QString(), QString()));
    QVERIFY(OmbrixFileV1::obxFileCopyExif(from, to));
    QCOMPARE(OmbrixFileV1::obxFileReadExif(QFileInfo(to)).value(QStringLiteral("Exif.Image.Artist")),
             QStringLiteral("Ada"));
    // Copying is refused when the source is a PNG, and below when the destination does not exist.
    QVERIFY(!OmbrixFileV1::obxFileCopyExif(png, to));
    QVERIFY(!OmbrixFileV1::obxFileCopyExif(from, m_root.path() + QStringLiteral("/none.jpg")));
}

void TestUnitUtils::jpegCopy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("copy"); // invalid: no copy
    QTest::newRow("png 200 x 100") << "wide.png" << QSize(100, 50);
    // The copy is named after the part before the first dot, here "wide.jpg". The PNG row writes
    // to that same name, so this row also replaces an existing copy.
    QTest::newRow("jpeg 200 x 100") << "wide.photo.jpeg" << QSize(100, 50);
    // The drawing is 80 x 20 and is enlarged to the width of 100: 20 x 100 / 80 = 25.
    QTest::newRow("svg") << "drawing.svg" << QSize(100, 25);
    // The test stores JPEG data under this name, so it is the suffix alone that gets the file
    // refused.
    QTest::newRow("unknown suffix") << "wide.gif" << QSize();
}

void TestUnitUtils::jpegCopy()
{
    QFETCH(QString, name);
    QFETCH(QSize, copy);
    const QString source = m_root.path() + QStringLiteral("/pictures/") + name;
    if (name.endsWith(QLatin1String(".svg")))
        QVERIFY(writeFile(source,
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"80\" height=\"20\">"
                          "<rect width=\"80\" height=\"20\" fill=\"#00f\"/></svg>"));
    else
        QVERIFY(writePicture(source, 200, 100, Qt::red, name.endsWith(QLatin1String(".png")) ? "PNG" : "JPEG"));
    const QString folder = m_root.path() + QStringLiteral("/copies");
    QDir().mkpath(folder);
    OmbrixFileV1 unit;
    QCOMPARE(unit.obxFileMakeJpegCopy(QFileInfo(source), 100, folder), copy.isValid());
    if (!copy.isValid())
        return;
    const QImage result(folder + QLatin1Char('/') + name.section(QLatin1Char('.'), 0, 0) + QStringLiteral(".jpg"),
                        "JPEG");
    QCOMPARE(result.size(), copy);
    // JPEG is lossy, so the colour is checked against a threshold at the centre, away from the
    // edges, and not for equality.
    const QColor centre = result.pixelColor(copy.width() / 2, copy.height() / 2);
    QVERIFY(name.endsWith(QLatin1String(".svg")) ? centre.blue() > 200 : centre.red() > 200);
}

void TestUnitUtils::listFiles()
{
    const QString folder = m_root.path() + QStringLiteral("/list");
    QVERIFY(writeFile(folder + QStringLiteral("/a.txt"), "a"));
    QVERIFY(writeFile(folder + QStringLiteral("/sub/b.txt"), "b"));
    QVERIFY(writeFile(folder + QStringLiteral("/.hidden"), "h"));
    // The listing goes into subfolders and leaves out the dot file. It is sorted before comparing
    // because the test does not count on an order.
    QStringList files = OmbrixFileV1::obxFileListFiles(0, folder);
    files.sort();
    QCOMPARE(files, QStringList({folder + QStringLiteral("/a.txt"), folder + QStringLiteral("/sub/b.txt")}));
}

void TestUnitUtils::extractEntry()
{
    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
    QVERIFY(writePicture(folder + QStringLiteral("/data/a.png"), 20, 20, Qt::red));
    QVERIFY(writeFile(folder + QStringLiteral("/data/b.txt"), "b"));
    const QString package = m_root.path() + QStringLiteral("/extract.obx");
    // Entries are named relative to the folder given as base, so the text file becomes
    // "data/b.txt", the name asked for below.
    QVERIFY(unit.obxFileExport(package,
                               {folder + QStringLiteral("/data/a.png"), folder + QStringLiteral("/data/b.txt")}, folder,
                               QStringLiteral("obx"), true));

    const QString thumbnail = m_root.path() + QStringLiteral("/thumb.png");
    OmbrixFileV1::obxFileExtractThumbnail(package, thumbnail);
    // The packaged picture is only 20 x 20, so the thumbnail has been enlarged to fill 128 x 128.
    QCOMPARE(QImage(thumbnail).size(), QSize(128, 128));
    QVERIFY(failureBoxes().isEmpty());
    QVERIFY(
        OmbrixFileV1::obxFileExtractEntry(package, QStringLiteral("data/b.txt"), m_root.path() + QStringLiteral("/b")));
    QCOMPARE(readFile(m_root.path() + QStringLiteral("/b")), QByteArray("b"));
    // Entry names are matched with their case.
    QVERIFY(!OmbrixFileV1::obxFileExtractEntry(package, QStringLiteral("DATA/B.TXT"),
                                               m_root.path() + QStringLiteral("/c")));
    QVERIFY(!OmbrixFileV1::obxFileExtractEntry(m_root.path() + QStringLiteral("/none.obx"),
                                               QStringLiteral("data/b.txt"), m_root.path() + QStringLiteral("/c")));

    // A plain archive has no thumbnail: a box names the file, nothing is written.
    const QString plain = m_root.path() + QStringLiteral("/plain");
    // The path has no suffix and the export adds ".zip", which is why the archive is read back
    // under the longer name.
    QVERIFY(unit.obxFileExport(plain, {folder + QStringLiteral("/data/b.txt")}, folder, QStringLiteral("zip"), false));
    const QString none = m_root.path() + QStringLiteral("/none.png");
    OmbrixFileV1::obxFileExtractThumbnail(plain + QStringLiteral(".zip"), none);
    QVERIFY(!QFileInfo::exists(none));
    // The box may appear only once events are processed, so the check is retried while the event
    // loop runs.
    QTRY_COMPARE(failureBoxes().size(), 1);
    const QWidget *box = failureBoxes().first();
    QCOMPARE(box->property("ombrixFileV1Title").toString(), QStringLiteral("Fichier OBX non conforme"));
    QVERIFY(box->property("ombrixFileV1Text").toString().endsWith(plain + QStringLiteral(".zip")));
    // The box must free itself when closed.
    QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));
}

void TestUnitUtils::thumbnailBounds_data()
{
    QTest::addColumn<QByteArray>("thumbnail");
    QTest::addColumn<QSize>("written"); // invalid: nothing written, the box names the file

    QImage big(400, 300, QImage::Format_RGB32);
    big.fill(Qt::green);
    // The limit is 128 x 128: 128 / 400 = 0.32 gives 300 x 0.32 = 96 for the height.
    QTest::newRow("larger picture, written at the size shown") << pngBytes(big) << QSize(128, 96);
    QImage noise(600, 600, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y) {
        // Unsigned products wrap in a defined way, so the noise is the same on each run. It hardly
        // compresses, which keeps the PNG heavy.
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, uint((x * 2654435761u) ^ (y * 40503u) ^ (x * y * 97u)));
    }
    const QByteArray heavy = pngBytes(noise);
    // Guards the row itself: a picture that compressed below 512 KB would no longer test the limit
    // on bytes.
    QVERIFY(heavy.size() > 512 * 1024);
    QTest::newRow("over the bytes a thumbnail takes") << heavy << QSize();
    QTest::newRow("declares 16000 x 16000") << gifDeclaring(16000, 16000, 1, 1) << QSize();
    QTest::newRow("not a picture") << QByteArray("plain text") << QSize();
}

// The open dialog lists each unit with its thumbnail: read within a thumbnail's bounds,
// and written as it will be shown, never more.
void TestUnitUtils::thumbnailBounds()
{
    QFETCH(QByteArray, thumbnail);
    QFETCH(QSize, written);
    const QString package = m_root.path() + QStringLiteral("/thumbnail-%1.obx").arg(QTest::currentDataTag());
    // The archive is built by hand, so the thumbnail entry holds exactly the row's bytes and not
    // one produced by an export.
    QVERIFY(writeZip(package, {{QStringLiteral("Thumbnails/thumbnail.png"), thumbnail}}));
    const QString destination = m_root.path() + QStringLiteral("/shown.png");
    // The destination is the same for all rows. A picture left by an earlier row would make the
    // "nothing written" check fail.
    QFile::remove(destination);
    OmbrixFileV1::obxFileExtractThumbnail(package, destination);
    if (written.isValid()) {
        QCOMPARE(QImage(destination).size(), written);
        QVERIFY(failureBoxes().isEmpty());
    } else {
        QVERIFY(!QFileInfo::exists(destination));
        QTRY_COMPARE(failureBoxes().size(), 1);
        QVERIFY(failureBoxes().first()->property("ombrixFileV1Text").toString().endsWith(package));
    }
}

void TestUnitUtils::mediathequeResource_data()
{
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QString>("written"); // relative to the unit folder; empty: refused
    QTest::newRow("plain name") << "chat"
                                << "data/chat.xml";
    // Only the last part of the name is kept, so the file stays in the unit's "data" folder. The
    // absolute name below is treated the same way.
    QTest::newRow("climbing name") << "../../evil"
                                   << "data/evil.xml";
    QTest::newRow("absolute name") << "/etc/evil"
                                   << "data/evil.xml";
    // No usable file name remains here, so the resource is refused, as it is for the empty name.
    QTest::newRow("dot dot only") << ".."
                                  << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestUnitUtils::mediathequeResource()
{
    QFETCH(QString, baseName);
    QFETCH(QString, written);

    // The deleter posts the deletion to the event loop instead of destroying the object at once.
    QSharedPointer<OmbrixLOMV1> resource(new OmbrixSCOLOMFrV1(), &QObject::deleteLater);
    resource->obxLOMsetGeneralTitle(QStringLiteral("fre"), QStringLiteral("Un chat"));
    resource->obxLOMaddGeneralKeyword(QStringLiteral("fre"), QStringLiteral("chat"));
    resource->obxLOMaddGeneralKeyword(QStringLiteral("fre"), QStringLiteral("animal"));

    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
    // Taken once the unit and its folder exist, so that any later difference comes from the import
    // alone. It covers the whole test root, to catch a file written outside the unit folder as
    // well.
    const QStringList before = tree(m_root.path());
    QCOMPARE(unit.obxFileAddMediathequeResource(resource, baseName), !written.isEmpty());
    if (written.isEmpty()) {
        QCOMPARE(tree(m_root.path()), before);
        return;
    }
    // The exact listing proves that nothing else was written beside the resource.
    QCOMPARE(tree(folder), QStringList({QStringLiteral("data"), written}));
    QCOMPARE(readFile(folder + QLatin1Char('/') + written), resource->obxLOMexportAsByteArray());

    // No author in the resource: a content provider contribution, dated today, with the
    // record's placeholder person; the keywords join the unit's.
    const QSharedPointer<OmbrixLOMV1> lom = unit.obxFileGetLOM();
    const QMap<QString, QString> roles = lom->obxLOMgetLifeCycleContributionRoleVocabulary();
    // The role is looked up by its translated label, in the translation context of OmbrixFileV1.
    // An unknown label would give an empty key, caught by the next check.
    const QString key = roles.key(OmbrixFileV1::tr("fournisseur de contenu"));
    QVERIFY(!key.isEmpty());
    QCOMPARE(lom->obxLOMgetLifeCycleContributionDates(key), QList<QDate>{QDate::currentDate()});
    QVERIFY(!lom->obxLOMgetLifeCycleContributionEntities(key, QDate::currentDate()).first().formattedName().isEmpty());
    QCOMPARE(lom->obxLOMgetGeneralKeywords(QStringLiteral("fre")),
             QStringList({QStringLiteral("chat"), QStringLiteral("animal")}));
}

void TestUnitUtils::rewriteLOM()
{
    // A package whose "lom.xml" is not what the record writes (as from another program).
    const QString package = m_root.path() + QStringLiteral("/rewrite.obx");
    const QByteArray foreign =
        "<?xml version=\"1.0\"?>\n<lom:lom><lom:general><lom:title>"
        "<lom:string language=\"fre\">Le loup</lom:string></lom:title></lom:general></lom:lom>\n";
    QVERIFY(writeZip(package, {{QStringLiteral("lom.xml"), foreign}}));
    OmbrixFileV1 unit;
    unit.obxFileSetFileName(package);
    // Reads the package's record and writes it again into the unit folder, in the form the record
    // exports.
    unit.obxFileRewriteLOM();
    const QString lom = unit.obxFileGetUnitDirectory()->absolutePath() + QStringLiteral("/lom.xml");
    QCOMPARE(unit.obxFileGetTitle(), QStringLiteral("Le loup"));
    const QByteArray rewritten = readFile(lom);
    // Without this check the test would also pass on a file that was merely extracted, should the
    // foreign text equal the export.
    QVERIFY(rewritten != foreign);
    QCOMPARE(rewritten, unit.obxFileGetLOM()->obxLOMexportAsByteArray());

    // Without a package file nothing is opened and nothing is written.
    OmbrixFileV1 none;
    none.obxFileSetFileName(m_root.path() + QStringLiteral("/missing.obx"));
    none.obxFileRewriteLOM();
    QVERIFY(!QFileInfo::exists(none.obxFileGetUnitDirectory()->absolutePath() + QStringLiteral("/lom.xml")));
}

// The failure boxes are widgets, so the generated main() must create a QApplication, which it does
// when Qt Widgets is enabled. The moc include that follows is needed because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_MAIN(TestUnitUtils)
#include "tst_unitutils.moc"
