// Packing: the entry layout of a unit package, its XML documents, the thumbnail,
// plain archives, round trips and failed saves.
#include "unittesthelpers.h"
#include "grovaneversion.h"

#include <ombrixfilev1.h>
#include <ombrixscolomfrv1.h>

#include <QDomDocument>
#include <QLocale>

#include <QRandomGenerator>

#include <csignal>
#include <memory>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>

using namespace UnitTest;

namespace {

// Builds an author card with both the formatted name and the structured name. The text is split at
// the first space, so "Ada Lovelace" gives FN "Ada Lovelace", given name "Ada" and family name
// "Lovelace". The tests later compare the unit's creator with the whole name.
vCard person(const QString &name)
{
    vCard card;
    card.addProperty(vCardProperty(QStringLiteral("FN"), name));
    card.addProperty(
        vCardProperty::createName(name.section(QLatin1Char(' '), 0, 0), name.section(QLatin1Char(' '), 1)));
    return card;
}

// The entries a unit package opens with, in archive order, before the unit's own files. The order
// matters: entryLayout expects the first three to be stored rather than deflated, and it finds
// lom.xml at index 7. Plain zip archives hold none of these.
const QStringList kReserved = {QStringLiteral("mimetype"),     QStringLiteral("ombrix"),
                               QStringLiteral("version"),      QStringLiteral("meta.xml"),
                               QStringLiteral("content.xml"),  QStringLiteral("META-INF/manifest.xml"),
                               QStringLiteral("manifest.rdf"), QStringLiteral("lom.xml")};

} // namespace

// The tests share one temporary root but mostly write under names of their own, so they don't
// depend on each other's archives. Where the rows of a data-driven test reuse a path, each row
// first writes its own archive there. The unpack limits are static state of OmbrixFileV1, which is
// why cleanup() resets them.
class TestUnitPack : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once before the tests, and cleanup() after each test function
    // and after each data row. A slot whose name ends in _data fills the table that the slot of
    // the same name reads with QFETCH.
    void initTestCase();
    void cleanup();

    void entryLayout();
    void independentReaderAgrees();
    void destinationNames_data();
    void destinationNames();
    void plainArchive();
    void roundTrip();
    void reservedFilesPackedOnce();
    void thumbnail_data();
    void thumbnail();
    void videoThumbnail();
    void metaDocument();
    void metaDocumentBeyondBmp();
    void manifest();
    void failedSaveKeepsPreviousUnit_data();
    void failedSaveKeepsPreviousUnit();
    void unwritableFolder();
    void failedWriteKeepsPreviousUnit_data();
    void failedWriteKeepsPreviousUnit();
    void failedLastBytesKeepPreviousUnit_data();
    void failedLastBytesKeepPreviousUnit();
    void linksLeftOut();
    void entryCapSharedWithOpening_data();
    void entryCapSharedWithOpening();
    void packedUnitsOpenAgain_data();
    void packedUnitsOpenAgain();
    void leftoversOfKilledSavesGo();
    void setFileList();
    void nonAsciiNames();
    void compressibleDataPastBlocks_data();
    void compressibleDataPastBlocks();
    void compressedDataIsStored();
    void storedBySuffix_data();
    void storedBySuffix();
    void manyEntriesKeepTheirOrder();

private:
    // A unit folder: conf/module.conf, then two pictures and a text.
    QStringList makeUnit(const QString &folder, const QStringList &order = QStringList());

    // Created with the test object and removed with its contents when that object goes. Archives,
    // probes and redirected temporary folders live below it.
    QTemporaryDir m_root;
    // The value given to TMPDIR. It is empty until initTestCase() has run.
    QString m_tmp;
};

void TestUnitPack::initTestCase()
{
    QVERIFY(m_root.isValid());
    m_tmp = m_root.path() + QStringLiteral("/tmp");
    QVERIFY(QDir().mkpath(m_tmp));
    // On Unix, Qt takes its temporary path from TMPDIR, so temporary folders requested through Qt
    // from here on land under m_root and go with it. m_root was created earlier and is not moved
    // by this.
    qputenv("TMPDIR", m_tmp.toLocal8Bit());
    // These two values end up inside the packages: entryLayout expects the name as the content of
    // the "ombrix" entry, and metaDocument expects name and version in meta:generator.
    QCoreApplication::setApplicationName(QStringLiteral("grovane-dotline"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GROVANE_VERSION));
}

void TestUnitPack::cleanup()
{
    // A failed QVERIFY or QCOMPARE returns from the test at once, skipping any reset further down.
    // Doing it here keeps a low limit of one row from reaching the next.
    OmbrixFileV1::obxFileSetUnpackLimits(OmbrixFileV1::UnpackLimits());
    // Several tests wait for exactly one failure box, so a box left open by an earlier failure
    // would spoil their count.
    closeFailureBoxes();
}

// Writes the same four files whatever the order asked for, and returns absolute paths in that
// order. The order decides what is packed and which file comes first, which in turn decides the
// thumbnail. Calling it again on the same folder rewrites the files with the same content.
QStringList TestUnitPack::makeUnit(const QString &folder, const QStringList &order)
{
    writeFile(folder + QStringLiteral("/conf/module.conf"), "[pointeClique]\nexerciseActivated=true\n");
    writePicture(folder + QStringLiteral("/data/a.png"), 200, 100, Qt::red);
    writePicture(folder + QStringLiteral("/data/b.png"), 50, 80, Qt::blue);
    writeFile(folder + QStringLiteral("/data/notes.txt"), "texte");
    // A caller's order may leave files out or name extra ones, but an extra one must be written by
    // the caller: thumbnail() does so for data/huge.svg.
    const QStringList names = order.isEmpty()
        ? QStringList{QStringLiteral("data/a.png"), QStringLiteral("data/b.png"), QStringLiteral("data/notes.txt"),
                      QStringLiteral("conf/module.conf")}
        : order;
    QStringList files;
    for (const QString &name : names)
        files << folder + QLatin1Char('/') + name;
    return files;
}

// Pins down the exact entry sequence and the zip fields of a saved unit. It takes the two-step
// route, obxFileSetFileList() and then obxFileSave(), where most other tests use obxFileExport().
// The list has to come first, because a save without one refuses, as setFileList() shows.
void TestUnitPack::entryLayout()
{
    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
    QVERIFY(unit.obxFileSetFileList(makeUnit(folder), folder, QStringLiteral("obx")));
    // Given without a suffix on purpose: the save appends ".obx", and obxFileGetFileName() must
    // then report the completed path.
    const QString destination = m_root.path() + QStringLiteral("/layout");
    QVERIFY2(unit.obxFileSave(destination), qPrintable(unit.obxFileLastError()));
    QCOMPARE(unit.obxFileGetFileName(), destination + QStringLiteral(".obx"));

    const QList<Entry> entries = readEntries(destination + QStringLiteral(".obx"));
    // The thumbnail sits right after the first file of the list, not beside the reserved entries.
    // An extra, missing or moved entry fails the comparison.
    const QStringList expected = kReserved
        + QStringList{QStringLiteral("data/a.png"), QStringLiteral("Thumbnails/thumbnail.png"),
                      QStringLiteral("data/b.png"), QStringLiteral("data/notes.txt"),
                      QStringLiteral("conf/module.conf")};
    QCOMPARE(names(entries), expected);
    for (int i = 0; i < entries.size(); ++i) {
        // Zip method 0 is stored and 8 is deflated. The first three reserved entries are stored,
        // which leaves their text readable in the raw archive. The pictures are deflated here
        // despite being PNG, because they are small; see storedBySuffix.
        QCOMPARE(entries.at(i).method, i < 3 ? 0 : 8);
        // Zip keeps the Unix mode in the upper 16 bits: 0x81A4 is octal 100644, a regular file
        // that its owner can write and others can read. Generated entries and packed files must
        // carry the same value.
        QCOMPARE(entries.at(i).externalAttr, 0x81A40000u);
        // One time is used for the whole archive, so the entries don't take the individual times
        // of the files.
        QCOMPARE(entries.at(i).time, entries.first().time);
    }
    // The indexes 0, 1, 2 and 7 follow kReserved. Changing that list means changing these lines as
    // well.
    QCOMPARE(entries.at(0).data, QByteArray("application/ombrix"));
    QCOMPARE(entries.at(1).data, QByteArray("grovane-dotline"));
    QCOMPARE(entries.at(2).data, unit.obxFileGetVersion().toUtf8());
    QCOMPARE(entries.at(7).data, unit.obxFileGetLOM()->obxLOMexportAsByteArray());
    QCOMPARE(entryData(destination + QStringLiteral(".obx"), QStringLiteral("data/notes.txt")), QByteArray("texte"));
}

// Reads a package with Python and with unzip, and compares with readEntries(). A misreading of the
// zip format shared by the packer and the test helper would go unnoticed if only those two were
// compared.
void TestUnitPack::independentReaderAgrees()
{
    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
    // The last argument asks for a thumbnail. It is the switch that other tests set to false when
    // they want only the reserved entries and the files.
    QVERIFY(unit.obxFileExport(m_root.path() + QStringLiteral("/python.obx"), makeUnit(folder), folder,
                               QStringLiteral("obx"), true));
    bool ok = false;
    const QByteArray out = runPython({QStringLiteral("list"), m_root.path() + QStringLiteral("/python.obx")}, &ok);
    QVERIFY2(ok, out.constData());
    const QJsonObject listing = QJsonDocument::fromJson(out).object();
    // The script must report "bad" explicitly as null. If the key were absent, the value would be
    // undefined, for which isNull() is false, so a malformed listing fails here too.
    QVERIFY(listing.value(QStringLiteral("bad")).isNull());
    QStringList listed;
    // Each listed entry is an array with the name at index 0 and the compression method at index
    // 1.
    for (const QJsonValue &e : listing.value(QStringLiteral("entries")).toArray())
        listed << e.toArray().at(0).toString();
    QCOMPARE(listed, names(readEntries(m_root.path() + QStringLiteral("/python.obx"))));
    // Entry 0 is mimetype, stored; entry 3 is meta.xml, the first deflated one.
    QCOMPARE(listing.value(QStringLiteral("entries")).toArray().at(0).toArray().at(1).toInt(), 0);
    QCOMPARE(listing.value(QStringLiteral("entries")).toArray().at(3).toArray().at(1).toInt(), 8);

    // Info-ZIP's own test of every entry.
    QProcess unzip;
    // The -t option decompresses each entry and checks its CRC, and -q keeps the output short. If
    // unzip cannot be started, waitForFinished() returns false and the test fails instead of
    // passing unchecked.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-tq"), m_root.path() + QStringLiteral("/python.obx")});
    QVERIFY(unzip.waitForFinished(60000));
    QCOMPARE(unzip.exitCode(), 0);
}

// The suffix is added only when the name doesn't already end with it, compared without regard to
// case. So "unit.OBD" with "obd" stays as it is, while "unit.zip" with "obx" becomes
// "unit.zip.obx", since its suffix is a different one.
void TestUnitPack::destinationNames_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("unitPackage");

    QTest::newRow("unit + obx") << "unit"
                                << "obx"
                                << "unit.obx" << true;
    QTest::newRow("unit.OBD + obd") << "unit.OBD"
                                    << "obd"
                                    << "unit.OBD" << true;
    QTest::newRow("unit.obf + obf") << "unit.obf"
                                    << "obf"
                                    << "unit.obf" << true;
    QTest::newRow("unit.zip + obx") << "unit.zip"
                                    << "obx"
                                    << "unit.zip.obx" << true;
    QTest::newRow("files + zip") << "files"
                                 << "zip"
                                 << "files.zip" << false;
    QTest::newRow("files.ZIP + zip") << "files.ZIP"
                                     << "zip"
                                     << "files.ZIP" << false;
}

void TestUnitPack::destinationNames()
{
    QFETCH(QString, destination);
    QFETCH(QString, extension);
    QFETCH(QString, written);
    QFETCH(bool, unitPackage);

    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
    const QString out = m_root.path() + QStringLiteral("/names/");
    QDir().mkpath(out);
    QVERIFY(unit.obxFileExport(out + destination, makeUnit(folder), folder, extension, false));
    QCOMPARE(unit.obxFileGetFileName(), out + written);
    QVERIFY(QFileInfo(out + written).isFile());
    // The presence of mimetype tells a unit package from a plain archive: obx, obd and obf give
    // packages, zip does not.
    QCOMPARE(names(readEntries(out + written)).contains(QStringLiteral("mimetype")), unitPackage);
    // After packing with obd or obf the unit still reports "obx"; only the plain archive reports
    // the extension it was given.
    QCOMPARE(unit.obxFileGetExtension(), unitPackage ? QStringLiteral("obx") : extension);
}

// A zip export holds just the files and the thumbnail, in list order, and must not copy the
// metadata record into the unit's text fields.
void TestUnitPack::plainArchive()
{
    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
    // Taken before the record's title is changed. A package save would bring the new title into
    // obxFileGetTitle(), as roundTrip shows, so an unchanged title proves that this step was left
    // out.
    const QString title = unit.obxFileGetTitle();
    unit.obxFileGetLOM()->obxLOMsetGeneralTitle(QStringLiteral("fre"), QStringLiteral("Ignoré"));
    QVERIFY(unit.obxFileExport(m_root.path() + QStringLiteral("/files"), makeUnit(folder), folder,
                               QStringLiteral("zip"), true));
    QCOMPARE(names(readEntries(m_root.path() + QStringLiteral("/files.zip"))),
             QStringList({QStringLiteral("data/a.png"), QStringLiteral("Thumbnails/thumbnail.png"),
                          QStringLiteral("data/b.png"), QStringLiteral("data/notes.txt"),
                          QStringLiteral("conf/module.conf")}));
    // A plain archive leaves the metadata texts alone.
    QCOMPARE(unit.obxFileGetTitle(), title);

    // A file in the thumbnail's place gives way to the thumbnail, so that the archive holds
    // one entry of that name and opens again.
    const QString own = folder + QStringLiteral("/Thumbnails/thumbnail.png");
    QVERIFY(writePicture(own, 10, 10, Qt::blue));
    // The user's own file goes last in the list, while the generated thumbnail belongs second.
    // Both map to the same entry name, and the count below must be 1.
    QVERIFY(unit.obxFileExport(m_root.path() + QStringLiteral("/with-thumbnail"), makeUnit(folder) << own, folder,
                               QStringLiteral("zip"), true));
    const QStringList packed = names(readEntries(m_root.path() + QStringLiteral("/with-thumbnail.zip")));
    QCOMPARE(packed.count(QStringLiteral("Thumbnails/thumbnail.png")), 1);
    OmbrixFileV1 opened;
    QVERIFY2(opened.obxFileOpen(m_root.path() + QStringLiteral("/with-thumbnail.zip")),
             qPrintable(opened.obxFileLastError()));
}

// Saves, opens, saves again and opens again, comparing files and metadata at each stage. The
// second pass would reveal reserved entries or thumbnails piling up with repeated saves.
void TestUnitPack::roundTrip()
{
    const QString destination = m_root.path() + QStringLiteral("/roundtrip.obx");
    QStringList relative;
    QMap<QString, QByteArray> contents;
    {
        OmbrixFileV1 unit;
        const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
        const QStringList files = makeUnit(folder);
        for (const QString &f : files) {
            // Names are kept relative to the unit folder, because the reopened unit has a folder
            // of its own and absolute paths would not match.
            relative << QDir(folder).relativeFilePath(f);
            contents.insert(relative.last(), readFile(f));
        }
        QSharedPointer<OmbrixLOMV1> lom = unit.obxFileGetLOM();
        lom->obxLOMsetGeneralTitle(QStringLiteral("fre"), QStringLiteral("La girafe"));
        lom->obxLOMaddGeneralDescription(QStringLiteral("fre"), QStringLiteral("Relier les points."));
        lom->obxLOMaddGeneralKeyword(QStringLiteral("fre"), QStringLiteral("girafe"));
        lom->obxLOMaddGeneralKeyword(QStringLiteral("fre"), QStringLiteral("savane"));
        // The contribution has to be dated today: the creator is looked up for the day of packing.
        // With another date a placeholder would take its place, as in metaDocument.
        QVERIFY(lom->obxLOMaddLifeCycleContribution(QStringLiteral("author"), person(QStringLiteral("Ada Lovelace")),
                                                    QDate::currentDate()));
        QVERIFY(unit.obxFileSetFileList(files, folder, QStringLiteral("obx")));
        QVERIFY(unit.obxFileSave(destination));
        // The save itself fills these text fields from the record. The two keywords are joined
        // with a comma and no space.
        QCOMPARE(unit.obxFileGetCreator(), QStringLiteral("Ada Lovelace"));
        QCOMPARE(unit.obxFileGetTitle(), QStringLiteral("La girafe"));
        QCOMPARE(unit.obxFileGetKeywords(), QStringLiteral("girafe,savane"));
    }

    OmbrixFileV1 opened;
    QVERIFY2(opened.obxFileOpen(destination), qPrintable(opened.obxFileLastError()));
    const QString folder = opened.obxFileGetUnitDirectory()->absolutePath();
    QStringList reopened;
    // With false, the list holds only the files that were handed in, in packing order. The
    // reserved entries and the thumbnail are not in it, or the comparison with the four names
    // would fail.
    for (const QString &f : opened.obxFileGetFileList(false))
        reopened << QDir(folder).relativeFilePath(f);
    QCOMPARE(reopened, relative);
    for (const QString &name : relative)
        QCOMPARE(readFile(folder + QLatin1Char('/') + name), contents.value(name));
    QCOMPARE(opened.obxFileGetTitle(), QStringLiteral("La girafe"));
    QCOMPARE(opened.obxFileGetDescription(), QStringLiteral("Relier les points."));
    QCOMPARE(opened.obxFileGetKeywords(), QStringLiteral("girafe,savane"));
    QCOMPARE(opened.obxFileGetCreator(), QStringLiteral("Ada Lovelace"));
    QCOMPARE(opened.obxFileGetDate(), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));

    // Packed again from the opened folder, it opens with the same files and metadata.
    const QString again = m_root.path() + QStringLiteral("/again.obx");
    // With true as the argument, the list can go straight back into obxFileSetFileList(). The size
    // check below shows that nothing extra was counted as a user file after this second pass.
    QVERIFY(opened.obxFileSetFileList(opened.obxFileGetFileList(true), folder, QStringLiteral("obx")));
    QVERIFY2(opened.obxFileSave(again), qPrintable(opened.obxFileLastError()));
    OmbrixFileV1 third;
    QVERIFY(third.obxFileOpen(again));
    QCOMPARE(third.obxFileGetFileList(false).size(), relative.size());
    QCOMPARE(third.obxFileGetTitle(), QStringLiteral("La girafe"));
    QCOMPARE(third.obxFileGetLOM()->obxLOMgetGeneralKeywords(QStringLiteral("fre")),
             QStringList({QStringLiteral("girafe"), QStringLiteral("savane")}));
}

// Hands in files whose names belong to generated entries, and one file twice. Two entries of one
// name would be ambiguous to readers, so each must appear once, and for lom.xml the generated
// document wins over the stale one.
void TestUnitPack::reservedFilesPackedOnce()
{
    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
    QStringList files = makeUnit(folder);
    writeFile(folder + QStringLiteral("/lom.xml"), "<stale/>");
    writeFile(folder + QStringLiteral("/Thumbnails/thumbnail.png"), "stale");
    files << folder + QStringLiteral("/lom.xml") << folder + QStringLiteral("/Thumbnails/thumbnail.png")
          << files.first();
    QVERIFY(
        unit.obxFileExport(m_root.path() + QStringLiteral("/once.obx"), files, folder, QStringLiteral("obx"), true));
    const QStringList listed = names(readEntries(m_root.path() + QStringLiteral("/once.obx")));
    QCOMPARE(listed.count(QStringLiteral("lom.xml")), 1);
    QCOMPARE(listed.count(QStringLiteral("Thumbnails/thumbnail.png")), 1);
    QCOMPARE(listed.count(QStringLiteral("data/a.png")), 1);
    QVERIFY(entryData(m_root.path() + QStringLiteral("/once.obx"), QStringLiteral("lom.xml")) != "<stale/>");
}

void TestUnitPack::thumbnail_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QRect>("picture"); // where the first picture lands; null: plain background

    // 200 x 100 scales to 124 x 62, centred in the 124 x 124 area 2 pixels in.
    QTest::newRow("wide picture") << "data/a.png" << QRect(2, 33, 124, 62);
    // 50 x 80 scales to 77 x 124.
    QTest::newRow("tall picture") << "data/b.png" << QRect(25, 2, 77, 124);
    // Only the first file counts: pictures follow in the list, yet the background stays empty.
    QTest::newRow("settings first") << "conf/module.conf" << QRect();
    // A small file declaring a picture beyond the exercises' bound is not decoded.
    QTest::newRow("picture over the pixel bound") << "data/huge.svg" << QRect();
}

void TestUnitPack::thumbnail()
{
    QFETCH(QString, first);
    QFETCH(QRect, picture);

    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
    QStringList order{QStringLiteral("data/a.png"), QStringLiteral("data/b.png"), QStringLiteral("conf/module.conf")};
    // Moves the tested file to the front without listing it twice. For data/b.png the order
    // becomes b, a, conf. For the SVG nothing is removed, and it simply comes before the three
    // others.
    order.removeAll(first);
    order.prepend(first);
    // makeUnit() doesn't know this file, so it has to exist before the export below, which would
    // otherwise fail on a missing file.
    if (first == QLatin1String("data/huge.svg"))
        QVERIFY(writeFile(folder + QLatin1Char('/') + first,
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10001\" height=\"10000\">"
                          "<rect width=\"10001\" height=\"10000\" fill=\"red\"/></svg>"));
    const QString destination = m_root.path() + QStringLiteral("/thumb.obx");
    QVERIFY(unit.obxFileExport(destination, makeUnit(folder, order), folder, QStringLiteral("obx"), true));

    const QStringList listed = names(readEntries(destination));
    // The thumbnail follows the first file even when that file gave no picture to show.
    QCOMPARE(listed.indexOf(QStringLiteral("Thumbnails/thumbnail.png")), listed.indexOf(first) + 1);
    QCOMPARE(listed.count(QStringLiteral("Thumbnails/thumbnail.png")), 1);

    const QImage thumbnail = QImage::fromData(entryData(destination, QStringLiteral("Thumbnails/thumbnail.png")));
    QCOMPARE(thumbnail.size(), QSize(128, 128));
    // Resources linked in from a static library may not be registered by themselves; without this
    // the ":/" path could give a null image. Registering them again does no harm.
    Q_INIT_RESOURCE(ombrixfilev1);
    const QImage background(QStringLiteral(":/ombrixfilev1/fond-vide"));
    if (picture.isNull()) {
        // Images of different pixel formats don't compare equal even with the same colours, so
        // both are converted first.
        QCOMPARE(thumbnail.convertToFormat(QImage::Format_ARGB32), background.convertToFormat(QImage::Format_ARGB32));
        return;
    }
    const QColor colour = first.endsWith(QLatin1String("a.png")) ? QColor(Qt::red) : QColor(Qt::blue);
    QCOMPARE(thumbnail.pixelColor(picture.center()), colour);
    // The samples are taken one pixel inside two opposite corners, which checks the size and
    // position of the picture while leaving room for smoothing at its edge.
    QCOMPARE(thumbnail.pixelColor(picture.left() + 1, picture.top() + 1), colour);
    QCOMPARE(thumbnail.pixelColor(picture.right() - 1, picture.bottom() - 1), colour);
    // A point 4 pixels beyond the picture on its shorter side: (64, 29) for the wide one and (21,
    // 64) for the tall one. It would have the picture's colour if the scaling ignored the
    // proportions.
    const QPoint outside =
        picture.width() > picture.height() ? QPoint(64, picture.top() - 4) : QPoint(picture.left() - 4, 64);
    QVERIFY(thumbnail.pixelColor(outside) != colour);
}

// A video's thumbnail comes from the ready-made picture in the .thumbnails folder beside it, with
// the same base name. The film's content is plain text, so no frame could have been decoded from
// it.
void TestUnitPack::videoThumbnail()
{
    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
    writeFile(folder + QStringLiteral("/data/film.ogv"), "not really a film");
    writePicture(folder + QStringLiteral("/data/.thumbnails/film.png"), 64, 48, Qt::green);
    const QString destination = m_root.path() + QStringLiteral("/video.obx");
    QVERIFY(unit.obxFileExport(destination, {folder + QStringLiteral("/data/film.ogv")}, folder, QStringLiteral("obx"),
                               true));
    const QImage thumbnail = QImage::fromData(entryData(destination, QStringLiteral("Thumbnails/thumbnail.png")));
    // The picture keeps its own 64 x 48 size. It is not set into the 128 x 128 background used for
    // still pictures.
    QCOMPARE(thumbnail.size(), QSize(64, 48));
    QCOMPARE(thumbnail.pixelColor(10, 10), QColor(Qt::green));
}

// Checks the generated XML documents: the element order and values of meta.xml, then the
// paragraphs of content.xml and the descriptions in manifest.rdf.
void TestUnitPack::metaDocument()
{
    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
    QSharedPointer<OmbrixLOMV1> lom = unit.obxFileGetLOM();
    lom->obxLOMsetGeneralTitle(QStringLiteral("fre"), QStringLiteral("Le lion"));
    // Authored on another day: the packing day has no author, so the placeholder stands.
    QVERIFY(lom->obxLOMaddLifeCycleContribution(QStringLiteral("author"), person(QStringLiteral("Old Author")),
                                                QDate(2020, 1, 2)));
    const QString destination = m_root.path() + QStringLiteral("/meta.obx");
    QVERIFY(unit.obxFileExport(destination, makeUnit(folder), folder, QStringLiteral("obx"), false));

    QDomDocument doc;
    // Parsed without namespace processing, so prefixes stay part of the tag names and the xmlns
    // declarations can be read as plain attributes, as the next checks do.
    QVERIFY(doc.setContent(entryData(destination, QStringLiteral("meta.xml"))));
    const QDomElement root = doc.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("office:document-meta"));
    QCOMPARE(root.attribute(QStringLiteral("office:version")), QStringLiteral("1.2"));
    QCOMPARE(root.attribute(QStringLiteral("xmlns:dc")), QStringLiteral("http://purl.org/dc/elements/1.1/"));
    const QDomElement meta = root.firstChildElement(QStringLiteral("office:meta"));
    QStringList order;
    for (QDomElement e = meta.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        order << e.tagName();
    // An exact sequence, so the keyword and subject elements must be present even though this unit
    // has neither. The text checks below couldn't prove that, since a missing element also gives
    // an empty string.
    QCOMPARE(order,
             QStringList({"meta:generator", "meta:initial-creator", "dc:creator", "dc:title", "dc:description",
                          "dc:date", "dc:language", "meta:keyword", "dc:subject"}));
    auto text = [&](const char *name) { return meta.firstChildElement(QLatin1String(name)).text(); };
    // Asked from the record itself for today's date, so the test doesn't depend on the wording of
    // the placeholder. first() requires a non-empty list, so the record must offer an entity even
    // on a day without an author.
    const QString placeholder =
        lom->obxLOMgetLifeCycleContributionEntities(QStringLiteral("author"), QDate::currentDate())
            .first()
            .formattedName();
    QVERIFY(!placeholder.isEmpty());
    QCOMPARE(text("meta:initial-creator"), placeholder);
    QCOMPARE(text("dc:creator"), placeholder);
    QCOMPARE(text("dc:title"), QStringLiteral("Le lion"));
    QCOMPARE(text("dc:date"), QDate::currentDate().toString(Qt::ISODate));
    // Only the language part of the system locale is written: "fr_FR" gives "fr".
    QCOMPARE(text("dc:language"), QLocale::system().name().section(QLatin1Char('_'), 0, 0));
    QCOMPARE(text("meta:keyword"), QString());
    QCOMPARE(text("dc:subject"), QString());
    // The version is joined in as a string literal, so GROVANE_VERSION has to be a quoted macro.
    // What follows "$Unix " depends on the system and is left unchecked.
    QVERIFY(text("meta:generator").startsWith(QStringLiteral("grovane-dotline/" GROVANE_VERSION "$Unix ")));

    QVERIFY(doc.setContent(entryData(destination, QStringLiteral("content.xml"))));
    const QDomElement body = doc.documentElement()
                                 .firstChildElement(QStringLiteral("office:body"))
                                 .firstChildElement(QStringLiteral("office:text"));
    QCOMPARE(body.elementsByTagName(QStringLiteral("text:p")).size(), 8);
    QVERIFY(body.firstChildElement().text().startsWith(QStringLiteral("Bonjour, ceci n'est pas")));
    QVERIFY(doc.setContent(entryData(destination, QStringLiteral("manifest.rdf"))));
    QCOMPARE(doc.documentElement().elementsByTagName(QStringLiteral("rdf:Description")).size(), 3);
}

// Where the process drops invalid DOM characters (as the XML-RPC object sets it), the
// package's documents still keep the characters beyond the BMP; only what XML forbids goes.
void TestUnitPack::metaDocumentBeyondBmp()
{
    const QDomImplementation::InvalidDataPolicy previous = QDomImplementation::invalidDataPolicy();
    // The policy is shared by the whole process. DropInvalidChars is set before the unit writes
    // anything, so that the documents are produced under it.
    QDomImplementation::setInvalidDataPolicy(QDomImplementation::DropInvalidChars);
    // A guard object restores the policy however the function ends, including the early return of
    // a failed check, so that later tests run under the policy they started with.
    struct Restore
    {
        QDomImplementation::InvalidDataPolicy policy;
        ~Restore() { QDomImplementation::setInvalidDataPolicy(policy); }
    } restore{previous};

    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
    QSharedPointer<OmbrixLOMV1> lom = unit.obxFileGetLOM();
    // The lion is a surrogate pair in UTF-16, so a filter judging one 16-bit unit at a time would
    // drop both halves. 0x1B is a control character that XML 1.0 forbids. The expected title keeps
    // the first and loses the second: the "!" follows the lion directly.
    lom->obxLOMsetGeneralTitle(QStringLiteral("fre"),
                               QStringLiteral("Le lion \U0001F981") + QChar(0x1B) + QStringLiteral("!"));
    QVERIFY(lom->obxLOMaddGeneralDescription(QStringLiteral("fre"), QStringLiteral("Relier les points \U0001F600")));
    QVERIFY(lom->obxLOMaddGeneralKeyword(QStringLiteral("fre"), QStringLiteral("\U00020BB7")));
    QVERIFY(lom->obxLOMaddLifeCycleContribution(QStringLiteral("author"), person(QStringLiteral("Zoé \U0001F98A")),
                                                QDate::currentDate()));
    const QString destination = m_root.path() + QStringLiteral("/emoji.obx");
    QVERIFY(unit.obxFileExport(destination, makeUnit(folder), folder, QStringLiteral("obx"), false));
    // If packing changes the policy for its own documents, it must put back what it found.
    QCOMPARE(QDomImplementation::invalidDataPolicy(), QDomImplementation::DropInvalidChars);

    const QByteArray xml = entryData(destination, QStringLiteral("meta.xml"));
    // Compared as raw UTF-8 bytes, which shows that the characters themselves were written, not
    // numeric references that a parser would turn into the same text.
    QVERIFY2(xml.contains(QStringLiteral("<dc:title>Le lion \U0001F981!</dc:title>").toUtf8()), xml.constData());
    QVERIFY2(xml.contains(QStringLiteral("<dc:description>Relier les points \U0001F600</dc:description>").toUtf8()),
             xml.constData());
    QVERIFY2(xml.contains(QStringLiteral("<meta:keyword>\U00020BB7</meta:keyword>").toUtf8()), xml.constData());
    QVERIFY2(xml.contains(QStringLiteral("<dc:creator>Zoé \U0001F98A</dc:creator>").toUtf8()), xml.constData());

    // The unit's own record keeps them too.
    OmbrixSCOLOMFrV1 read;
    QVERIFY(read.obxLOMimportFromByteArray(entryData(destination, QStringLiteral("lom.xml"))));
    QCOMPARE(read.obxLOMgetGeneralTitle(QStringLiteral("fre")), QStringLiteral("Le lion \U0001F981!"));
}

// The manifest lists the package root, content.xml and meta.xml, then the unit's files in list
// order. A suffix in capitals is still recognised, as a.JPG gives image/jpeg, and the PDF is
// packed without being listed.
void TestUnitPack::manifest()
{
    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
    writeFile(folder + QStringLiteral("/conf/module.conf"), "[a]\n");
    writePicture(folder + QStringLiteral("/data/a.JPG"), 10, 10, Qt::red, "JPEG");
    writeFile(folder + QStringLiteral("/data/notes.pdf"), "%PDF");
    const QStringList files{folder + QStringLiteral("/conf/module.conf"), folder + QStringLiteral("/data/a.JPG"),
                            folder + QStringLiteral("/data/notes.pdf")};
    const QString destination = m_root.path() + QStringLiteral("/manifest.obx");
    QVERIFY(unit.obxFileExport(destination, files, folder, QStringLiteral("obx"), false));

    QDomDocument doc;
    QVERIFY(doc.setContent(entryData(destination, QStringLiteral("META-INF/manifest.xml"))));
    QStringList entries;
    const QDomNodeList list = doc.documentElement().elementsByTagName(QStringLiteral("manifest:file-entry"));
    for (int i = 0; i < list.size(); ++i) {
        const QDomElement e = list.at(i).toElement();
        // Each entry becomes "path=type", so that a single list comparison covers paths, types and
        // order together.
        entries << e.attribute(QStringLiteral("manifest:full-path")) + QLatin1Char('=')
                + e.attribute(QStringLiteral("manifest:media-type"));
    }
    QCOMPARE(entries,
             QStringList({"/=application/vnd.oasis.opendocument.text", "content.xml=text/xml", "meta.xml=text/xml",
                          "conf/module.conf=text/xml", "data/a.JPG=image/jpeg"}));
}

// Each row names one way for packing to fail on its input. The failures of the destination are in
// failedWriteKeepsPreviousUnit.
void TestUnitPack::failedSaveKeepsPreviousUnit_data()
{
    QTest::addColumn<QString>("problem");
    QTest::newRow("file outside the base") << "outside";
    QTest::newRow("name climbing out of the base") << "climbing";
    QTest::newRow("missing file") << "missing";
    QTest::newRow("missing unit folder") << "missing-folder";
    QTest::newRow("read error while packing") << "unreadable";
}

void TestUnitPack::failedSaveKeepsPreviousUnit()
{
    QFETCH(QString, problem);

    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
    QStringList files = makeUnit(folder);
    const QString destination = m_root.path() + QStringLiteral("/keep/unit.obx");
    QDir().mkpath(QFileInfo(destination).absolutePath());
    // A good save comes first, so that there is something to lose. The failing one below goes to
    // the same path with the same unit object.
    QVERIFY(unit.obxFileExport(destination, files, folder, QStringLiteral("obx"), true));
    const QByteArray previous = readFile(destination);

    if (problem == QLatin1String("outside")) {
        writeFile(m_root.path() + QStringLiteral("/elsewhere.txt"), "x");
        files << m_root.path() + QStringLiteral("/elsewhere.txt");
    } else if (problem == QLatin1String("climbing")) {
        // The path begins with the unit folder as text but resolves to its parent:
        // data/../../beside.txt is one level above. A plain prefix comparison would accept it, and
        // the file exists, so it can't be refused as missing.
        writeFile(QFileInfo(folder).absolutePath() + QStringLiteral("/beside.txt"), "x");
        files << folder + QStringLiteral("/data/../../beside.txt");
    } else if (problem == QLatin1String("missing")) {
        files << folder + QStringLiteral("/data/gone.png");
    }
    QString base = folder;
    if (problem == QLatin1String("missing-folder")) {
        // Here the base folder itself is missing, and the file list is replaced so that its path
        // still lies below that base.
        base = folder + QStringLiteral("/nowhere");
        files = QStringList{base + QStringLiteral("/data/a.png")};
    } else if (problem == QLatin1String("unreadable")) {
        // Opens like a file but fails on the first read, after the archive was begun.
        base = QStringLiteral("/proc/self");
        // The base moves along with the file, since otherwise the file would be refused for lying
        // outside it and the read would not be reached.
        files = QStringList{QStringLiteral("/proc/self/mem")};
    }
    QVERIFY(!unit.obxFileExport(destination, files, base, QStringLiteral("obx"), true));
    QVERIFY(!unit.obxFileLastError().isEmpty());
    QCOMPARE(readFile(destination), previous);
    // Hidden files are listed too, because the partial archives have names starting with a dot;
    // see leftoversOfKilledSavesGo. Without that filter a leftover would go unseen.
    QCOMPARE(QDir(QFileInfo(destination).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("unit.obx")});
    // The box may appear only once the event loop runs, so the check is repeated for a while. One
    // failed save must give exactly one box.
    QTRY_COMPARE(failureBoxes().size(), 1);
}

void TestUnitPack::unwritableFolder()
{
    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
    const QStringList files = makeUnit(folder);
    const QString target = m_root.path() + QStringLiteral("/readonly");
    QDir().mkpath(target);
    QVERIFY(unit.obxFileExport(target + QStringLiteral("/unit.obx"), files, folder, QStringLiteral("obx"), true));
    const QByteArray previous = readFile(target + QStringLiteral("/unit.obx"));
    // Removing write permission from the folder stops new files and renames in it, while the
    // existing archive can still be read.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    bool applied = false;
    bool writable = true;
    // Some users, root above all, are not bound by folder permissions. The helper runs the
    // function without that privilege and reports in "applied" whether it could; the test is
    // meaningless otherwise.
    const bool saved = withoutPermissionOverride(&applied, [&] {
        // Tried inside the same call, so the probe runs with the same rights as the export. It
        // proves that the folder really refuses new files.
        writable = QTemporaryFile(target + QStringLiteral("/probe.XXXXXX")).open();
        return unit.obxFileExport(target + QStringLiteral("/unit.obx"), files, folder, QStringLiteral("obx"), true);
    });
    // Restored before the checks, because a failed check returns at once and a read-only folder
    // would then keep its files from being deleted with m_root.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(applied);
    QVERIFY2(!writable, "the folder still takes new files");
    QVERIFY(!saved);
    QCOMPARE(readFile(target + QStringLiteral("/unit.obx")), previous);
    QTRY_COMPARE(failureBoxes().size(), 1);
}

void TestUnitPack::failedWriteKeepsPreviousUnit_data()
{
    QTest::addColumn<QString>("problem");
    // Each fails even for a user whom folder permissions do not stop.
    QTest::newRow("disk full while writing") << "full";
    QTest::newRow("target is a folder") << "folder";
    QTest::newRow("target under a regular file") << "under-file";
}

void TestUnitPack::failedWriteKeepsPreviousUnit()
{
    QFETCH(QString, problem);

    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
    QStringList files = makeUnit(folder);
    const QString place = m_root.path() + QStringLiteral("/write-") + problem;
    QVERIFY(QDir().mkpath(place));
    // The destination and the file that must survive are separate variables, because they differ
    // in two of the three rows.
    QString destination = place + QStringLiteral("/unit.obx");
    QString previousPath = destination;

    if (problem == QLatin1String("full")) {
        QVERIFY(unit.obxFileExport(destination, files, folder, QStringLiteral("obx"), true));
        // Bytes that do not compress push the new archive past the file size limit.
        QByteArray noise(512 * 1024, Qt::Uninitialized);
        QRandomGenerator generator(7);
        // fillRange() counts in 32-bit values, not bytes: 524,288 / 4 = 131,072.
        generator.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        QVERIFY(writeFile(folder + QStringLiteral("/data/noise.bin"), noise));
        files << folder + QStringLiteral("/data/noise.bin");
    } else if (problem == QLatin1String("folder")) {
        // The final rename cannot replace a folder that holds something.
        QVERIFY(writeFile(destination + QStringLiteral("/inside.txt"), "inside"));
        previousPath = destination + QStringLiteral("/inside.txt");
    } else {
        QVERIFY(writeFile(place + QStringLiteral("/plain"), "plain"));
        previousPath = place + QStringLiteral("/plain");
        // A path that goes through a regular file cannot be created, so this save fails before a
        // partial archive can exist.
        destination = previousPath + QStringLiteral("/unit.obx");
    }
    const QByteArray previous = readFile(previousPath);
    // Guards the comparison further down: two failed reads would both be empty and would count as
    // equal.
    QVERIFY(!previous.isEmpty());
    // Taken after the preparations of each row and just before the failing save, so any difference
    // afterwards comes from that save.
    const QStringList placeBefore = tree(place);

    auto save = [&] { return unit.obxFileExport(destination, files, folder, QStringLiteral("obx"), true); };
    const bool saved = problem == QLatin1String("full") ? withFileSizeLimit(256 * 1024, save) : save();
    QVERIFY(!saved);
    QVERIFY(!unit.obxFileLastError().isEmpty());
    QCOMPARE(readFile(previousPath), previous);
    // No half-written archive stays beside the target.
    QCOMPARE(tree(place), placeBefore);
    QTRY_VERIFY(!failureBoxes().isEmpty());
}

void TestUnitPack::failedLastBytesKeepPreviousUnit_data()
{
    QTest::addColumn<int>("missing");
    // Bytes short of the whole archive: inside the central directory, in its end record.
    QTest::newRow("430 bytes short") << 430;
    // An end record without a comment is 22 bytes long, so here the central directory still fits
    // and the record is cut off entirely.
    QTest::newRow("22 bytes short") << 22;
    // The smallest possible shortfall, which goes wrong only if the result of the very last write
    // or flush is ignored.
    QTest::newRow("1 byte short") << 1;
}

void TestUnitPack::failedLastBytesKeepPreviousUnit()
{
    QFETCH(int, missing);

    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
    const QStringList files = makeUnit(folder);
    const QString place = m_root.path() + QStringLiteral("/last-bytes-%1").arg(missing);
    QVERIFY(QDir().mkpath(place));
    const QString destination = place + QStringLiteral("/unit.obx");
    // Only the first file is packed here, so the previous archive is smaller than the new one and
    // clearly differs from it.
    QVERIFY(unit.obxFileExport(destination, files.mid(0, 1), folder, QStringLiteral("obx"), true));
    const QByteArray previous = readFile(destination);

    // The same save elsewhere gives the size the new archive will have.
    const QString probe = m_root.path() + QStringLiteral("/probe-%1.obx").arg(missing);
    // Two saves of the same files with the same options must have the same length for this to
    // work. The limit below is then placed exactly "missing" bytes before the end, for example
    // size - 1.
    QVERIFY(unit.obxFileExport(probe, files, folder, QStringLiteral("obx"), true));
    const qint64 size = QFileInfo(probe).size();
    QVERIFY(size > previous.size());
    const QStringList placeBefore = tree(place);

    const bool saved = withFileSizeLimit(
        size - missing, [&] { return unit.obxFileExport(destination, files, folder, QStringLiteral("obx"), true); });
    QVERIFY(!saved);
    // The system's own reason must reach the error text, in English or in French depending on the
    // locale.
    QVERIFY(unit.obxFileLastError().contains(QStringLiteral("File too large"))
            || unit.obxFileLastError().contains(QStringLiteral("taille")));
    QCOMPARE(readFile(destination), previous);
    QCOMPARE(tree(place), placeBefore);
    QTRY_VERIFY(!failureBoxes().isEmpty());

    // With room again the same save goes through and opens.
    closeFailureBoxes();
    // Shows that the failure left nothing behind that blocks a retry, neither in the unit object
    // nor beside the destination.
    QVERIFY(unit.obxFileExport(destination, files, folder, QStringLiteral("obx"), true));
    OmbrixFileV1 reopened;
    QVERIFY(reopened.obxFileOpen(destination));
}

void TestUnitPack::linksLeftOut()
{
    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
    QStringList files = makeUnit(folder);
    const QString secrets = m_root.path() + QStringLiteral("/secrets");
    QVERIFY(writeFile(secrets + QStringLiteral("/passwd"), "root:secret"));
    // A link to a file, a dangling link, and a folder reached through a link.
    QVERIFY(QFile::link(secrets + QStringLiteral("/passwd"), folder + QStringLiteral("/data/aa.png")));
    QVERIFY(QFile::link(secrets + QStringLiteral("/gone"), folder + QStringLiteral("/data/gone.txt")));
    QVERIFY(QFile::link(secrets, folder + QStringLiteral("/data/linked")));
    // The link goes first, where it would also supply the thumbnail. The expected order has the
    // thumbnail after data/a.png, so the first file actually packed is the one that counts.
    files.prepend(folder + QStringLiteral("/data/aa.png"));
    // The last path is an ordinary file, and only its parent folder is a link. Looking at the last
    // part of a path alone would let it through.
    files << folder + QStringLiteral("/data/gone.txt") << folder + QStringLiteral("/data/linked")
          << folder + QStringLiteral("/data/linked/passwd");

    const QString destination = m_root.path() + QStringLiteral("/links.obx");
    QVERIFY(unit.obxFileExport(destination, files, folder, QStringLiteral("obx"), true));
    const QList<Entry> entries = readEntries(destination);
    QCOMPARE(names(entries),
             kReserved
                 + QStringList(
                     {"data/a.png", "Thumbnails/thumbnail.png", "data/b.png", "data/notes.txt", "conf/module.conf"}));
    // Checks the contents as well as the names, since the text behind the link could also have
    // come in under another entry.
    for (const Entry &e : entries)
        QVERIFY2(!e.data.contains("root:secret"), qPrintable(e.name));
    // The unit's list is what was packed.
    QCOMPARE(unit.obxFileGetFileList(true), makeUnit(folder));
}

void TestUnitPack::entryCapSharedWithOpening_data()
{
    QTest::addColumn<int>("maxEntries");
    QTest::addColumn<bool>("packs");
    // Eight reserved entries, four files and the thumbnail: thirteen entries.
    QTest::newRow("at the cap") << 13 << true;
    QTest::newRow("one over the cap") << 12 << false;
}

void TestUnitPack::entryCapSharedWithOpening()
{
    QFETCH(int, maxEntries);
    QFETCH(bool, packs);

    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
    const QStringList files = makeUnit(folder);
    OmbrixFileV1::UnpackLimits limits;
    limits.maxEntries = maxEntries;
    OmbrixFileV1::obxFileSetUnpackLimits(limits);
    const QString destination = m_root.path() + QStringLiteral("/cap-%1.obx").arg(maxEntries);
    const bool packed = unit.obxFileExport(destination, files, folder, QStringLiteral("obx"), true);
    OmbrixFileV1 opened;
    // The archive is opened only if it was packed, and while the low cap still applies. Otherwise
    // opening would be judged by the default limits.
    const bool opens = packed && opened.obxFileOpen(destination);
    // Reset before the checks, which leave the function when they fail.
    OmbrixFileV1::obxFileSetUnpackLimits(OmbrixFileV1::UnpackLimits());

    QCOMPARE(packed, packs);
    // What packs also opens under the same cap; what is refused leaves no file.
    QCOMPARE(opens, packs);
    QCOMPARE(QFileInfo::exists(destination), packs);
    if (!packs) {
        // The message has to name the cap, 12 in the refused row, so that the user knows how many
        // entries are allowed.
        QVERIFY(unit.obxFileLastError().contains(QString::number(maxEntries)));
        QTRY_COMPARE(failureBoxes().size(), 1);
    }
}

void TestUnitPack::packedUnitsOpenAgain_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("lowLimits"); // 1 MiB beyond the archive's size, ratio 2
    // A fragment of the French error message. The fragments differ from row to row, which proves
    // that a save was refused for the intended reason and not for some other one.
    QTest::addColumn<QString>("refusal"); // empty: packs, then opens whole

    // Stored bytes cost what the archive costs: a unit of large videos or photos opens
    // (the real case, over 2 GiB in ZIP64, is the same rule at full limits).
    QTest::newRow("stored files beyond the allowance") << "stored" << true << QString();
    QTest::newRow("60 s of digital silence (WAV)") << "silence" << false << QString();
    QTest::newRow("5 MB blank picture (BMP)") << "blank" << false << QString();
    QTest::newRow("line break in a name") << "newline" << false << QStringLiteral("saut de ligne");
    QTest::newRow("backslashes climbing out") << "backslash" << false << QStringLiteral("sortirait");
    QTest::newRow("compresses beyond the allowance") << "compressible" << true << QStringLiteral("rouvert");
    QTest::newRow("file packing cannot take") << "huge" << false << QStringLiteral("trop gros");
}

// What packing writes, opening reads back whole; what opening would refuse, packing
// refuses before the previous unit is replaced, and says why.
void TestUnitPack::packedUnitsOpenAgain()
{
    QFETCH(QString, content);
    QFETCH(bool, lowLimits);
    QFETCH(QString, refusal);

    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
    QStringList files{folder + QStringLiteral("/conf/module.conf")};
    QVERIFY(writeFile(files.first(), "[pointeClique]\nexerciseActivated=true\n"));
    const QString destination = m_root.path() + QStringLiteral("/again/unit.obx");
    QDir().mkpath(QFileInfo(destination).absolutePath());
    // Packed with the settings file alone under the default limits, before the problem file is
    // added. It gives the content that a refused save must leave in place.
    QVERIFY(unit.obxFileExport(destination, files, folder, QStringLiteral("obx"), true));
    const QByteArray previous = readFile(destination);

    QString added;
    if (content == QLatin1String("stored")) {
        added = folder + QStringLiteral("/data/film.mp4");
        // 3 MiB of noise is beyond the 1 MiB allowance of this row, but it is stored at its own
        // size. The archive grows by as much as it would unpack to, so the allowance is not used
        // up.
        QByteArray noise(3 * 1024 * 1024, Qt::Uninitialized);
        QRandomGenerator generator(5);
        for (char &c : noise)
            c = char(generator.bounded(256));
        QVERIFY(writeFile(added, noise));
    } else if (content == QLatin1String("silence")) {
        // 60 s, mono, 22,050 Hz, 16 bits: 2,646,044 bytes that deflate to a few KB.
        added = folder + QStringLiteral("/data/instructions/silence.wav");
        const quint32 samples = 60 * 22050;
        QByteArray wav("RIFF");
        // WAV numbers have their lowest byte first: 44100 is 0xAC44 and is written as 44 AC 00 00.
        auto le32 = [&wav](quint32 v) {
            for (int i = 0; i < 4; ++i)
                wav.append(char((v >> (8 * i)) & 0xFF));
        };
        auto le16 = [&wav](quint16 v) {
            wav.append(char(v & 0xFF));
            wav.append(char(v >> 8));
        };
        // The RIFF size leaves out its own 8 byte header: 36 + 2,646,000 = 2,646,036, which is the
        // file's 2,646,044 bytes less 8.
        le32(36 + samples * 2);
        wav += "WAVEfmt ";
        // In order: the length of the format block (16), PCM, one channel, 22,050 samples a
        // second, 44,100 bytes a second, 2 bytes a sample, 16 bits.
        le32(16);
        le16(1);
        le16(1);
        le32(22050);
        le32(44100);
        le16(2);
        le16(16);
        wav += "data";
        le32(samples * 2);
        wav.append(QByteArray(int(samples * 2), '\0'));
        QCOMPARE(wav.size(), 2646044);
        QVERIFY(writeFile(added, wav));
    } else if (content == QLatin1String("blank")) {
        added = folder + QStringLiteral("/data/blanc.bmp");
        // QImage::save() doesn't create missing folders, so data/ is made first.
        QDir().mkpath(folder + QStringLiteral("/data"));
        // At 3 bytes a pixel a row takes 3,873 bytes, padded to 3,876, and 1,291 rows make
        // 5,003,916 bytes: just over the 5,000,000 checked below, and all of one colour.
        QImage blank(1291, 1291, QImage::Format_RGB888);
        blank.fill(Qt::white);
        QVERIFY(blank.save(added, "BMP"));
        QVERIFY(QFileInfo(added).size() > 5000000);
    } else if (content == QLatin1String("newline")) {
        added = folder + QStringLiteral("/data/deux\nlignes.txt");
        QVERIFY(writeFile(added, "texte"));
    } else if (content == QLatin1String("backslash")) {
        // One legal file name on this system; the other side's separators climb out.
        added = folder + QStringLiteral("/data/a\\..\\..\\b.txt");
        QVERIFY(writeFile(added, "texte"));
    } else if (content == QLatin1String("compressible")) {
        added = folder + QStringLiteral("/data/zeros.txt");
        // 4 MiB of zeros deflates to a few KB, so unpacking would cost far more than the archive
        // plus 1 MiB, and far more than twice the packed size.
        QVERIFY(writeFile(added, QByteArray(4 * 1024 * 1024, '\0')));
    } else if (content == QLatin1String("huge")) {
        // Just under 2 GiB, sparse: refused from its size, never read.
        added = folder + QStringLiteral("/data/texte.txt");
        QVERIFY(writeFile(added, QByteArray()));
        QFile huge(added);
        // Growing an empty file this way sets its length to 2,147,479,552 bytes, 4,096 short of 2
        // GiB, usually without taking that much disk space.
        QVERIFY(huge.resize(qint64(2) * 1024 * 1024 * 1024 - 4096));
    }
    files << added;

    // Set only after the first, good save, and kept while the package is opened again, so packing
    // and opening are judged by the same limits. cleanup() restores the defaults.
    if (lowLimits) {
        OmbrixFileV1::UnpackLimits limits;
        limits.maxTotalSize = 1024 * 1024;
        limits.ratioFloor = 1024 * 1024;
        limits.maxRatio = 2;
        OmbrixFileV1::obxFileSetUnpackLimits(limits);
    }
    const bool packed = unit.obxFileExport(destination, files, folder, QStringLiteral("obx"), true);
    if (refusal.isEmpty()) {
        QVERIFY2(packed, qPrintable(unit.obxFileLastError()));
        OmbrixFileV1 opened;
        QVERIFY2(opened.obxFileOpen(destination), qPrintable(opened.obxFileLastError()));
        const QString dir = opened.obxFileGetUnitDirectory()->absolutePath();
        QStringList back = opened.obxFileGetFileList(false);
        // The order of the files is not what this test is about, so the list is sorted to match
        // the expected one, where conf/ comes before data/.
        back.sort();
        // mid(folder.size()) keeps the leading slash, so the rest can be appended straight to the
        // other unit's folder.
        QCOMPARE(back, (QStringList{dir + QStringLiteral("/conf/module.conf"), dir + added.mid(folder.size())}));
        for (const QString &file : qAsConst(files))
            QVERIFY2(readFile(dir + file.mid(folder.size())) == readFile(file), qPrintable(file));
    } else {
        QVERIFY(!packed);
        const QString error = unit.obxFileLastError();
        QVERIFY2(error.contains(refusal), qPrintable(error));
        // This refusal concerns the total of the archive, so no single file is named. In the other
        // rows the message must contain the path of the file at fault.
        if (content != QLatin1String("compressible"))
            QVERIFY2(error.contains(added), qPrintable(error));
        QCOMPARE(readFile(destination), previous);
        QCOMPARE(QDir(QFileInfo(destination).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("unit.obx")});
        QTRY_COMPARE(failureBoxes().size(), 1);
    }
}

// A save killed midway leaves its partial file beside the destination; the next save of
// that unit removes its own, and nothing else: not another unit's, not a save in progress.
void TestUnitPack::leftoversOfKilledSavesGo()
{
    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
    const QStringList files = makeUnit(folder);
    const QString place = m_root.path() + QStringLiteral("/leftovers");
    // Partial files are named ".", the archive's name, "." and six letters or digits. Both names
    // fit that pattern for old.obx, and nobody holds them locked.
    const QStringList abandoned{QStringLiteral(".old.obx.Ab12Cd"), QStringLiteral(".old.obx.zzzzzz")};
    // Each name misses by one feature: another unit's archive, a suffix of four characters,
    // something after the suffix, no leading dot. The last one fits the pattern and is spared only
    // because it is locked below.
    const QStringList kept{QStringLiteral(".other.obx.Ab12Cd"), QStringLiteral(".old.obx.keep"),
                           QStringLiteral(".old.obx.Ab12Cd.bak"), QStringLiteral("old.obx.Ab12Cd"),
                           QStringLiteral(".old.obx.Live99")};
    for (const QString &name : abandoned + kept)
        QVERIFY(writeFile(place + QLatin1Char('/') + name, QByteArray(4096, 'p')));
    // Another save of the same unit, still running.
    const int live = ::open(QFile::encodeName(place + QStringLiteral("/.old.obx.Live99")).constData(), O_RDONLY);
    QVERIFY(live >= 0);
    // flock() locks belong to the open file, not to the process. A second open of the same file by
    // the export, in this same process, therefore runs into this lock as another program's would.
    QCOMPARE(::flock(live, LOCK_EX), 0);
    // A link of that name is not a partial file: neither it nor what it points at goes.
    QVERIFY(QFile::link(place + QStringLiteral("/old.obx.Ab12Cd"), place + QStringLiteral("/.old.obx.Link12")));

    const bool saved = unit.obxFileExport(place + QStringLiteral("/old.obx"), files, folder, QStringLiteral("obx"), true);
    ::close(live);
    QVERIFY2(saved, qPrintable(unit.obxFileLastError()));
    QStringList expected = kept + QStringList{QStringLiteral("old.obx"), QStringLiteral(".old.obx.Link12")};
    expected.sort();
    // The System filter also lists broken links. If the link's target had been deleted, the link
    // would still show up, and the missing target would make the lists differ.
    QCOMPARE(QDir(place).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), expected);
}

void TestUnitPack::setFileList()
{
    OmbrixFileV1 unit;
    // An empty list, an empty base folder and an empty extension are each refused on their own.
    QVERIFY(!unit.obxFileSetFileList({}, QStringLiteral("/base"), QStringLiteral("obx")));
    QVERIFY(!unit.obxFileSetFileList({QStringLiteral("/base/a")}, QString(), QStringLiteral("obx")));
    QVERIFY(!unit.obxFileSetFileList({QStringLiteral("/base/a")}, QStringLiteral("/base"), QString()));
    // These paths don't exist, yet the list is accepted: files are looked at when packing, not
    // here. The repeated path is dropped and the first occurrence keeps its place.
    QVERIFY(unit.obxFileSetFileList({QStringLiteral("/base/a"), QStringLiteral("/base/b"), QStringLiteral("/base/a")},
                                    QStringLiteral("/base"), QStringLiteral("obx")));
    QCOMPARE(unit.obxFileGetFileList(true), QStringList({QStringLiteral("/base/a"), QStringLiteral("/base/b")}));
    // Nothing handed in yet: a save has no base folder and refuses.
    OmbrixFileV1 empty;
    QVERIFY(!empty.obxFileSave(m_root.path() + QStringLiteral("/nothing")));
    QVERIFY(!QFileInfo::exists(m_root.path() + QStringLiteral("/nothing.obx")));
}

void TestUnitPack::nonAsciiNames()
{
    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
    const QString name = QStringLiteral("data/éléphant d'Émile.txt");
    QVERIFY(writeFile(folder + QLatin1Char('/') + name, "barrit"));
    const QString destination = m_root.path() + QStringLiteral("/accents.obx");
    QVERIFY(unit.obxFileExport(destination, {folder + QLatin1Char('/') + name}, folder, QStringLiteral("obx"), false));

    // Another zip reader sees the same name.
    bool ok = false;
    const QByteArray out = runPython({QStringLiteral("list"), destination}, &ok);
    QVERIFY(ok);
    const QJsonArray entries = QJsonDocument::fromJson(out).object().value(QStringLiteral("entries")).toArray();
    // With a single file and no thumbnail, the unit's file is the last entry, after the eight
    // reserved ones.
    QCOMPARE(entries.last().toArray().at(0).toString(), name);

    OmbrixFileV1 opened;
    QVERIFY(opened.obxFileOpen(destination));
    const QString path = opened.obxFileGetUnitDirectory()->absolutePath() + QLatin1Char('/') + name;
    QCOMPARE(opened.obxFileGetFileList(false), QStringList{path});
    QCOMPARE(readFile(path), QByteArray("barrit"));
}

// Data that shrinks a lot (silence, repeated text; here under the ratio check's floor) inflates
// to more than one output block from the last input block: the opening goes on inflating after
// the archive's bytes are all read.
void TestUnitPack::compressibleDataPastBlocks_data()
{
    QTest::addColumn<int>("size");
    // An output block is 256 KiB, or 262,144 bytes, so the sizes are 262,145, then 524,295, then
    // 786,437. The few bytes past a full block are the ones lost if inflating stopped as soon as
    // the input was used up.
    QTest::newRow("one block and a byte") << 256 * 1024 + 1;
    QTest::newRow("two blocks and seven bytes") << 2 * 256 * 1024 + 7;
    QTest::newRow("three blocks and five bytes") << 3 * 256 * 1024 + 5;
}

void TestUnitPack::compressibleDataPastBlocks()
{
    QFETCH(int, size);
    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
    const QString name = QStringLiteral("data/silence.txt");
    // Zeros deflate so well that the whole input fits in one block read from the archive, while
    // the output needs two to four.
    const QByteArray zeros(size, '\0');
    QVERIFY(writeFile(folder + QLatin1Char('/') + name, zeros));
    const QString destination = m_root.path() + QStringLiteral("/silence-%1.obx").arg(size);
    QVERIFY(unit.obxFileExport(destination, {folder + QLatin1Char('/') + name}, folder, QStringLiteral("obx"), false));

    OmbrixFileV1 opened;
    QVERIFY2(opened.obxFileOpen(destination), qPrintable(opened.obxFileLastError()));
    QCOMPARE(readFile(opened.obxFileGetUnitDirectory()->absolutePath() + QLatin1Char('/') + name), zeros);
}

// Data that deflating cannot shrink (photos, recorded sounds) is stored as it is; what
// shrinks is deflated; a small file is deflated whatever it holds. All reads back whole.
void TestUnitPack::compressedDataIsStored()
{
    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
    QByteArray noise(300 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char &c : noise)
        c = char(generator.bounded(256));
    QByteArray text;
    while (text.size() < 300 * 1024)
        text += "Clique sur les gommettes dans l'ordre croissant ! ";
    // compressible at the start only: the sample decides for the whole file
    const QByteArray mixed = text.left(80 * 1024) + noise;
    // The sizes 4,000 and 5,000 lie on either side of the small-file threshold: petit.jpg is
    // deflated although it holds noise, and the slightly larger Ogg file is stored.
    const QList<QPair<QString, QByteArray>> files{{"data/photo.jpg", noise},
                                                  {"data/instructions/Sauts0.ogg", noise.left(5000)},
                                                  {"data/petit.jpg", noise.left(4000)},
                                                  {"conf/module.conf", text},
                                                  {"data/mixte.bin", mixed}};
    QStringList paths;
    for (const auto &f : files) {
        writeFile(folder + QLatin1Char('/') + f.first, f.second);
        paths << folder + QLatin1Char('/') + f.first;
    }
    const QString destination = m_root.path() + QStringLiteral("/stored.obx");
    QVERIFY(unit.obxFileExport(destination, paths, folder, QStringLiteral("obx"), false));
    QMap<QString, Entry> byName;
    for (const Entry &e : readEntries(destination))
        byName.insert(e.name, e);
    // Written out by hand for each name, so a change in the packer's rule shows up as a mismatch
    // in one named file.
    const QMap<QString, int> methods{{"data/photo.jpg", 0},
                                     {"data/instructions/Sauts0.ogg", 0},
                                     {"data/petit.jpg", 8},
                                     {"conf/module.conf", 8},
                                     {"data/mixte.bin", 8}};
    for (const auto &f : files) {
        QVERIFY2(byName.contains(f.first), qPrintable(f.first));
        QCOMPARE(byName.value(f.first).method, methods.value(f.first));
        // Compared with == rather than QCOMPARE, so that a failure reports the name of the file
        // instead of its bytes.
        QVERIFY2(byName.value(f.first).data == f.second, qPrintable(f.first));
    }
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-tq"), destination});
    QVERIFY(unzip.waitForFinished(60000));
    QCOMPARE(unzip.exitCode(), 0);
    OmbrixFileV1 opened;
    QVERIFY2(opened.obxFileOpen(destination), qPrintable(opened.obxFileLastError()));
    // Covers the way back for a stored entry, which is copied out without being inflated.
    QCOMPARE(readFile(opened.obxFileGetUnitDirectory()->absolutePath() + QStringLiteral("/data/photo.jpg")), noise);
}

// Files of formats that are compressed already are stored without a try of their bytes,
// whatever they hold; any other suffix is tried, and a small file is deflated.
void TestUnitPack::storedBySuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("method");
    QTest::newRow("photo") << QStringLiteral("data/photo.jpg") << 20000 << 0;
    // The comparison of suffixes ignores case, and "jpeg" counts like "jpg".
    QTest::newRow("suffix in capitals") << QStringLiteral("data/PHOTO.JPEG") << 20000 << 0;
    QTest::newRow("picture") << QStringLiteral("data/dessin.png") << 20000 << 0;
    QTest::newRow("Ogg sound") << QStringLiteral("data/voix.ogg") << 20000 << 0;
    // The size is looked at before the suffix: 4,000 bytes are deflated even with a suffix that
    // would otherwise be stored.
    QTest::newRow("small photo") << QStringLiteral("data/petit.jpg") << 4000 << 8;
    // The suffix is not in the stored group, so the bytes are tried. They are text in this test,
    // shrink well and are deflated.
    QTest::newRow("recorded sound, tried") << QStringLiteral("data/son.wav") << 20000 << 8;
    // The dot belongs to the folder, and the file "texte" has no suffix. Searching the whole path
    // for the last dot would wrongly find "jpg/texte" or match the folder.
    QTest::newRow("suffix of a folder only") << QStringLiteral("data/album.jpg/texte") << 20000 << 8;
}

void TestUnitPack::storedBySuffix()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(int, method);
    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
    // Repeated text shrinks well, so method 0 in the rows above can only come from the suffix and
    // not from a try of the bytes.
    QByteArray text;
    while (text.size() < size)
        text += "Relie les points dans l'ordre. ";
    text.truncate(size);
    QVERIFY(writeFile(folder + QLatin1Char('/') + name, text));
    const QString destination = m_root.path() + QStringLiteral("/suffix.obx");
    QVERIFY(unit.obxFileExport(destination, {folder + QLatin1Char('/') + name}, folder, QStringLiteral("obx"), false));
    // The entry is searched by name because the reserved ones come first. Finding it ends the
    // test, and running out of entries is a failure, so a file that was not packed can't pass
    // unnoticed.
    for (const Entry &e : readEntries(destination)) {
        if (e.name == name) {
            QCOMPARE(e.method, method);
            QVERIFY(e.data == text);
            return;
        }
    }
    QFAIL("entry missing");
}

// Entries are prepared on several cores and must still come out in list order, each
// with its own bytes, the thumbnail right after the first.
void TestUnitPack::manyEntriesKeepTheirOrder()
{
    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
    QRandomGenerator generator(5);
    QStringList paths;
    QStringList expected = kReserved;
    QHash<QString, QByteArray> contents;
    for (int i = 0; i < 300; ++i) {
        // Sizes far apart, so that the workers finish out of order.
        const int size = (i % 7 == 0) ? 600 * 1024 : int(generator.bounded(1, 9000));
        QByteArray data(size, Qt::Uninitialized);
        const bool noise = i % 2 == 0;
        for (int k = 0; k < size; ++k)
            data[k] = noise ? char(generator.bounded(256)) : char('a' + (k * 7 + i) % 26);
        // The numbers run backwards: the first file is f299.jpg and the last is f000.txt. An
        // archive sorted by name would therefore be in the wrong order and fail.
        const QString name = QStringLiteral("data/f%1.%2").arg(299 - i, 3, 10, QLatin1Char('0')).arg(noise ? "jpg" : "txt");
        QVERIFY(writeFile(folder + QLatin1Char('/') + name, data));
        paths << folder + QLatin1Char('/') + name;
        expected << name;
        // Only the first file is followed by the thumbnail, and the expected list is built in the
        // same pass to keep the two in step.
        if (i == 0)
            expected << QStringLiteral("Thumbnails/thumbnail.png");
        contents.insert(name, data);
    }
    const QString destination = m_root.path() + QStringLiteral("/many.obx");
    QVERIFY2(unit.obxFileExport(destination, paths, folder, QStringLiteral("obx"), true),
             qPrintable(unit.obxFileLastError()));
    const QList<Entry> entries = readEntries(destination);
    QCOMPARE(names(entries), expected);
    for (const Entry &e : entries) {
        // The reserved entries and the thumbnail are generated, so there is no source content to
        // compare them with.
        if (contents.contains(e.name))
            QVERIFY2(e.data == contents.value(e.name), qPrintable(e.name));
    }
    bool ok = false;
    const QByteArray listing = runPython({QStringLiteral("list"), destination}, &ok);
    QVERIFY(ok);
    // The Python reader checks the archive as well and must report no damaged entry. The raw
    // listing serves as the failure message.
    QVERIFY2(listing.contains("\"bad\": null"), listing.constData());
}

QTEST_MAIN(TestUnitPack)
#include "tst_unitpack.moc"
