// The working folder and its removal rules, and opening packages, crafted ones included.
#include "unittesthelpers.h"

#include <ombrixfilev1.h>
#include <ombrixscolomfrv1.h>

#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace UnitTest;

class TestUnitOpen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void newUnitFolderIsPrivateAndLazy();
    void reinitialisation();
    void removalLimits_data();
    void removalLimits();
    void removalRefusesForeignAndHomeFolders();
    void ownFolderGoesWhole_data();
    void ownFolderGoesWhole();
    void ownFolderHoldingHomeStays();
    void deepFolderGoes();

    void opensIndependentUnit();
    void opensPlainZip();
    void fileListViews();
    void cachedThumbnail_data();
    void cachedThumbnail();
    void packageSizeText_data();
    void packageSizeText();
    void folderEntriesAndDepth();

    void craftedArchives_data();
    void craftedArchives();
    void wrongUncompressedSize_data();
    void wrongUncompressedSize();
    void readsEveryLayout_data();
    void readsEveryLayout();
    void caps_data();
    void caps();
    void oneCompressibleEntryOpens();
    void entriesCountedAsRead();
    void readsWhatZipToolsRead();
    void secondOpenStartsFresh();
    void deeplyNestedMetadata();
    void unwritableEntryFails();
    void fullDiskNamesTheCause();

private:
    QString fixture(const QString &name) const { return m_fixtures + QLatin1Char('/') + name; }
    QStringList tempFolders() const;

    QTemporaryDir m_root;
    QString m_tmp;
    QString m_outside;
    QString m_fixtures;
};

void TestUnitOpen::initTestCase()
{
    QVERIFY(m_root.isValid());
    // Working folders go to a temporary folder of our own, so that anything escaping
    // from it, or left behind, shows.
    m_tmp = m_root.path() + QStringLiteral("/tmp");
    m_outside = m_root.path() + QStringLiteral("/outside");
    m_fixtures = m_root.path() + QStringLiteral("/fixtures");
    QVERIFY(QDir().mkpath(m_tmp));
    QVERIFY(QDir().mkpath(m_outside));
    QVERIFY(QDir().mkpath(m_fixtures));
    qputenv("TMPDIR", m_tmp.toLocal8Bit());
    QCOMPARE(QDir::tempPath(), m_tmp);
    bool ok = false;
    runPython({QStringLiteral("make"), m_fixtures, m_outside}, &ok);
    QVERIFY2(ok, "python3 could not write the fixtures");
    OmbrixFileV1::obxFileSetServiceHosts({QStringLiteral("mediatheque.example.org")});
}

void TestUnitOpen::cleanup()
{
    OmbrixFileV1::obxFileSetUnpackLimits(OmbrixFileV1::UnpackLimits());
    closeFailureBoxes();
}

QStringList TestUnitOpen::tempFolders() const
{
    return QDir(m_tmp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

void TestUnitOpen::newUnitFolderIsPrivateAndLazy()
{
    const QStringList before = tempFolders();
    QString path;
    {
        OmbrixFileV1 unit;
        QVERIFY(unit.obxFileOpen(fixture(QStringLiteral("good.zip"))));
    }
    QCOMPARE(tempFolders(), before);
    {
        // Named but not made until asked for; destroying it then removes nothing.
        OmbrixFileV1 unit;
        QCOMPARE(tempFolders(), before);
    }
    QCOMPARE(tempFolders(), before);
    {
        OmbrixFileV1 unit;
        path = unit.obxFileGetUnitDirectory()->absolutePath();
        QVERIFY(path.startsWith(QDir::tempPath() + QLatin1Char('/')));
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);
        QVERIFY(writeFile(path + QStringLiteral("/data/a.txt"), "a"));
    }
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(tempFolders(), before);
}

void TestUnitOpen::reinitialisation()
{
    // A fresh object names its folder without making it; destroying it removes nothing.
    {
        auto unit = std::make_unique<OmbrixFileV1>();
        const QString path = unit->obxFileGetUnitDirectory()->absolutePath();
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(writeFile(path + QStringLiteral("/data/a.txt"), "a"));
        // Not made by an opening: re-initialising leaves it on disk.
        QVERIFY(unit->obxFileInit());
        QVERIFY(QFileInfo(path + QStringLiteral("/data/a.txt")).exists());
        const QString next = unit->obxFileGetUnitDirectory()->absolutePath();
        QVERIFY(next != path);
        // It goes with the object that made it, with the folder of the unit made since.
        unit.reset();
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(next));
    }
    {
        OmbrixFileV1 unit;
        QVERIFY(unit.obxFileOpen(fixture(QStringLiteral("good.zip"))));
        const QString path = unit.obxFileGetUnitDirectory()->absolutePath();
        QVERIFY(QFileInfo(path + QStringLiteral("/a.txt")).exists());
        QVERIFY(unit.obxFileInit());
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(unit.obxFileGetFileName().isEmpty());
        QCOMPARE(unit.obxFileGetLanguage(), QStringLiteral("fr-FR"));
    }
}

void TestUnitOpen::removalLimits_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<int>("left");

    QTest::newRow("201 files") << 201 << false << true << 0;
    QTest::newRow("202 files") << 202 << false << false << 202;
    QTest::newRow("hidden file") << 3 << true << false << 1;
}

void TestUnitOpen::removalLimits()
{
    QFETCH(int, files);
    QFETCH(bool, hidden);
    QFETCH(bool, removed);
    QFETCH(int, left);

    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath() + QStringLiteral("/victim");
    for (int i = 0; i < files; ++i)
        QVERIFY(writeFile(folder + QStringLiteral("/f%1").arg(i), "x"));
    if (hidden)
        QVERIFY(writeFile(folder + QStringLiteral("/.hidden"), "x"));

    QCOMPARE(unit.obxFileRemoveDirectory(folder, 0), removed);
    QCOMPARE(QFileInfo(folder).isDir(), !removed);
    if (!removed)
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), left);
}

void TestUnitOpen::removalRefusesForeignAndHomeFolders()
{
    OmbrixFileV1 unit;
    const QString own = unit.obxFileGetUnitDirectory()->absolutePath();

    // A folder this object did not make is never touched, even under the temporary folder.
    const QString foreign = QDir::tempPath() + QStringLiteral("/someone-else");
    QVERIFY(writeFile(foreign + QStringLiteral("/keep.txt"), "keep"));
    QVERIFY(!unit.obxFileRemoveDirectory(foreign));
    QVERIFY(QFileInfo::exists(foreign + QStringLiteral("/keep.txt")));
    // Nor reached through a link or ".." from inside its own folder.
    QVERIFY(QFile::link(foreign, own + QStringLiteral("/link")));
    QVERIFY(!unit.obxFileRemoveDirectory(own + QStringLiteral("/link")));
    QVERIFY(!unit.obxFileRemoveDirectory(own + QStringLiteral("/../someone-else")));
    QVERIFY(QFileInfo::exists(foreign + QStringLiteral("/keep.txt")));

    // A link inside the folder is not followed when the folder goes.
    const QString tree = own + QStringLiteral("/tree");
    QVERIFY(writeFile(tree + QStringLiteral("/a.txt"), "a"));
    QVERIFY(QFile::link(foreign, tree + QStringLiteral("/out")));
    QVERIFY(!unit.obxFileRemoveDirectory(tree));
    QVERIFY(QFileInfo::exists(foreign + QStringLiteral("/keep.txt")));
    QFile::remove(tree + QStringLiteral("/out"));
    QFile::remove(own + QStringLiteral("/link"));

    // The home folder itself is never emptied.
    const QByteArray savedHome = qgetenv("HOME");
    const QString home = own + QStringLiteral("/home");
    QVERIFY(writeFile(home + QStringLiteral("/notes.txt"), "mine"));
    qputenv("HOME", home.toLocal8Bit());
    const bool removed = unit.obxFileRemoveDirectory(home);
    qputenv("HOME", savedHome);
    QVERIFY(!removed);
    QVERIFY(QFileInfo::exists(home + QStringLiteral("/notes.txt")));
}

void TestUnitOpen::ownFolderGoesWhole_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("assembled, destroyed") << "destroy";
    QTest::newRow("opened, destroyed") << "open-destroy";
    QTest::newRow("opened, re-initialised") << "open-init";
    QTest::newRow("opened, opened again") << "open-open";
}

// The file limit and the hidden-file rule do not keep the object's own private folder
// in the temporary folder: a unit with many files or a hidden entry goes whole, and a
// link inside it is removed without being followed.
void TestUnitOpen::ownFolderGoesWhole()
{
    QFETCH(QString, how);
    const QString foreign = m_root.path() + QStringLiteral("/foreign");
    QVERIFY(writeFile(foreign + QStringLiteral("/keep.txt"), "keep"));
    const QStringList before = tempFolders();

    const QString package = m_root.path() + QStringLiteral("/many-hidden.zip");
    {
        QuaZip zip(package);
        QVERIFY(zip.open(QuaZip::mdCreate));
        QStringList names{QStringLiteral(".hidden"), QStringLiteral("data/.cache")};
        for (int i = 0; i < 250; ++i)
            names << QStringLiteral("data/p%1.txt").arg(i);
        for (const QString &name : qAsConst(names)) {
            QuaZipFile f(&zip);
            QVERIFY(f.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
            f.write("x");
            f.close();
        }
        zip.close();
    }

    QString path;
    {
        OmbrixFileV1 unit;
        if (how == QLatin1String("destroy")) {
            path = unit.obxFileGetUnitDirectory()->absolutePath();
            for (int i = 0; i < 250; ++i)
                QVERIFY(writeFile(path + QStringLiteral("/data/p%1.png").arg(i), "x"));
            QVERIFY(writeFile(path + QStringLiteral("/.hidden"), "x"));
        } else {
            QVERIFY(unit.obxFileOpen(package));
            path = unit.obxFileGetUnitDirectory()->absolutePath();
            QCOMPARE(QDir(path + QStringLiteral("/data")).entryList(QDir::Files | QDir::Hidden).size(), 251);
        }
        QVERIFY(QFile::link(foreign, path + QStringLiteral("/data/out")));

        if (how == QLatin1String("open-init")) {
            QVERIFY(unit.obxFileInit());
            QVERIFY(!QFileInfo::exists(path));
        } else if (how == QLatin1String("open-open")) {
            QVERIFY(unit.obxFileOpen(fixture(QStringLiteral("good.zip"))));
            QVERIFY(!QFileInfo::exists(path));
        }
    }
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(tempFolders(), before);
    QCOMPARE(readFile(foreign + QStringLiteral("/keep.txt")), QByteArray("keep"));
}

void TestUnitOpen::ownFolderHoldingHomeStays()
{
    // However it came there, a home folder is never emptied with the working folder.
    const QByteArray savedHome = qgetenv("HOME");
    QString path;
    {
        OmbrixFileV1 unit;
        path = unit.obxFileGetUnitDirectory()->absolutePath();
        for (int i = 0; i < 250; ++i)
            QVERIFY(writeFile(path + QStringLiteral("/data/p%1.png").arg(i), "x"));
        QVERIFY(writeFile(path + QStringLiteral("/home/notes.txt"), "mine"));
        qputenv("HOME", QFile::encodeName(path + QStringLiteral("/home")));
    }
    qputenv("HOME", savedHome);
    QCOMPARE(readFile(path + QStringLiteral("/home/notes.txt")), QByteArray("mine"));
    QDir(path).removeRecursively();
}

void TestUnitOpen::deepFolderGoes()
{
    // One file 1,500 folders deep, with a link beside it that leads out: closing the unit
    // removes the whole chain (each level costs what it holds, not what lies above it)
    // and never follows the link.
    const QString foreign = m_root.path() + QStringLiteral("/deep-foreign");
    QVERIFY(writeFile(foreign + QStringLiteral("/keep.txt"), "keep"));
    QString name;
    for (int i = 0; i < 1500; ++i)
        name += QStringLiteral("d/");
    const QString package = m_root.path() + QStringLiteral("/deep.zip");
    QVERIFY(writeZip(package, {{name + QStringLiteral("f.txt"), QByteArray("au fond")}}));
    const QStringList before = tempFolders();
    QString path;
    {
        OmbrixFileV1 unit;
        QVERIFY2(unit.obxFileOpen(package), qPrintable(unit.obxFileLastError()));
        path = unit.obxFileGetUnitDirectory()->absolutePath();
        QCOMPARE(readFile(path + QLatin1Char('/') + name + QStringLiteral("f.txt")), QByteArray("au fond"));
        QVERIFY(QFile::link(foreign, path + QLatin1Char('/') + name + QStringLiteral("out")));
    }
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(tempFolders(), before);
    QCOMPARE(readFile(foreign + QStringLiteral("/keep.txt")), QByteArray("keep"));
}

void TestUnitOpen::opensIndependentUnit()
{
    OmbrixFileV1 unit;
    const QString path = fixture(QStringLiteral("independent.obx"));
    QVERIFY2(unit.obxFileOpen(path, QStringLiteral("zip")), qPrintable(unit.obxFileLastError()));
    QCOMPARE(unit.obxFileGetFileName(), path);
    QCOMPARE(unit.obxFileGetVersion(), QStringLiteral("2.0"));

    const QString dir = unit.obxFileGetUnitDirectory()->absolutePath();
    QCOMPARE(unit.obxFileGetFileList(true).size(), 12);
    QCOMPARE(unit.obxFileGetFileList(false),
             QStringList({dir + QStringLiteral("/data/"), dir + QStringLiteral("/data/images/chat.png"),
                          dir + QStringLiteral("/conf/module.conf")}));
    QCOMPARE(readFile(dir + QStringLiteral("/conf/module.conf")),
             QByteArray("[pointeClique]\nexerciseActivated=true\n"));
    QVERIFY(!QImage(dir + QStringLiteral("/data/images/chat.png")).isNull());

    // The unit's texts come from its "lom.xml".
    QCOMPARE(unit.obxFileGetTitle(), QStringLiteral("Le chat"));
    QCOMPARE(unit.obxFileGetLanguage(), QStringLiteral("fre"));
    QCOMPARE(unit.obxFileGetDescription(), QStringLiteral("Relier les points du chat."));
    QCOMPARE(unit.obxFileGetKeywords(), QStringLiteral("chat,points"));
    QCOMPARE(unit.obxFileGetCreator(), QStringLiteral("Marie Curie"));
    QCOMPARE(unit.obxFileGetDate(), QStringLiteral("2024-03-01"));
    QCOMPARE(unit.obxFileGetURI(), QStringLiteral("https://mediatheque.example.org/r/42"));
    QCOMPARE(unit.obxFileGetLOM()->obxLOMgetGeneralTitle(QStringLiteral("fre")), QStringLiteral("Le chat"));
    QCOMPARE(unit.obxFileGetLOM()->obxLOMgetTechnicalSize(),
             OmbrixFileV1::obxFilePackageSizeText(QFileInfo(path).size()));
}

void TestUnitOpen::opensPlainZip()
{
    OmbrixFileV1 unit;
    const QString title = unit.obxFileGetTitle();
    QVERIFY(unit.obxFileOpen(fixture(QStringLiteral("good.zip"))));
    QCOMPARE(unit.obxFileGetVersion(), QStringLiteral("1.0"));
    QCOMPARE(unit.obxFileGetFileList(false).size(), 2);
    QCOMPARE(unit.obxFileGetLOM()->obxLOMgetTechnicalSize(), QString());
    QCOMPARE(unit.obxFileGetTitle(), title);
    QVERIFY(unit.obxFileGetURI().isEmpty());

    QVERIFY(!unit.obxFileOpen(fixture(QStringLiteral("good.zip")), QStringLiteral("tar")));
    QVERIFY(!unit.obxFileOpen(fixture(QStringLiteral("missing.zip"))));
    QVERIFY(!unit.obxFileLastError().isEmpty());
    // A failed opening leaves the unit that was open.
    QCOMPARE(unit.obxFileGetFileName(), fixture(QStringLiteral("good.zip")));
    QVERIFY(QFileInfo::exists(unit.obxFileGetFileList(false).first()));
}

void TestUnitOpen::fileListViews()
{
    OmbrixFileV1 unit;
    QVERIFY(unit.obxFileOpen(fixture(QStringLiteral("independent.obx"))));
    const QStringList files = unit.obxFileGetFileList(false);
    QCOMPARE(unit.obxFileGetFileInfo(1).absoluteFilePath(), files.at(1));
    QVERIFY(unit.obxFileGetFileInfo(-1).filePath().isEmpty());
    QVERIFY(unit.obxFileGetFileInfo(files.size()).filePath().isEmpty());
}

void TestUnitOpen::cachedThumbnail_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("picture"); // under the home folder; empty: none

    QTest::newRow("obx") << "/units/chat.obx"
                         << "grovane/obxbox/tst_unitopen/.thumbnails/chat.png";
    QTest::newRow("obd") << "/units/chat.obd"
                         << "grovane/obdbox/.thumbnails/chat.png";
    QTest::newRow("obf") << "/units/chat.obf"
                         << "grovane/obdbox/.thumbnails/chat.png";
    QTest::newRow("OBX") << "/units/chat.OBX"
                         << "";
    QTest::newRow("zip") << "/units/chat.zip"
                         << "";
}

void TestUnitOpen::cachedThumbnail()
{
    QFETCH(QString, fileName);
    QFETCH(QString, picture);

    const QString home = m_root.path() + QStringLiteral("/home");
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", home.toLocal8Bit());
    for (const char *cached :
         {"grovane/obxbox/tst_unitopen/.thumbnails/chat.png", "grovane/obdbox/.thumbnails/chat.png"})
        QVERIFY(writePicture(home + QLatin1Char('/') + QLatin1String(cached), 16, 16, Qt::red));
    OmbrixFileV1 unit;
    unit.obxFileSetFileName(fileName);
    const QPixmap thumbnail = unit.obxFileGetThumbnail();
    QCOMPARE(thumbnail.isNull(), picture.isEmpty());
    QFile::remove(home + QLatin1Char('/') + picture);
    if (!picture.isEmpty())
        QVERIFY(unit.obxFileGetThumbnail().isNull());
    qputenv("HOME", savedHome);
}

void TestUnitOpen::packageSizeText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("1024 bytes") << qint64(1024) << QStringLiteral(" 1024 octets");
    QTest::newRow("5000 bytes") << qint64(5000) << QStringLiteral(" 4 Ko");
    QTest::newRow("1 MiB") << qint64(1048576) << QStringLiteral(" 1024 Ko");
    QTest::newRow("1.5 MiB") << qint64(1572864) << QStringLiteral(" 1.5 Mo");
    QTest::newRow("3 GiB") << qint64(3) * 1073741824 << QStringLiteral(" 3.0 Go");
}

void TestUnitOpen::packageSizeText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(OmbrixFileV1::obxFilePackageSizeText(bytes), text);
}

void TestUnitOpen::folderEntriesAndDepth()
{
    OmbrixFileV1 unit;
    QVERIFY(unit.obxFileOpen(fixture(QStringLiteral("independent.obx"))));
    const QString dir = unit.obxFileGetUnitDirectory()->absolutePath();
    QVERIFY(QFileInfo(dir + QStringLiteral("/data/images")).isDir());
    QVERIFY(unit.obxFileGetFileList(true).contains(dir + QStringLiteral("/data/")));
}

void TestUnitOpen::craftedArchives_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("opens");

    // Entries that climb out are skipped; the rest of the archive opens.
    QTest::newRow("../x") << QStringLiteral("dotdot.zip") << true;
    QTest::newRow("a/../../x") << QStringLiteral("nested-dotdot.zip") << true;
    QTest::newRow("absolute name") << QStringLiteral("absolute.zip") << true;
    // Archives that cannot be unpacked faithfully are refused whole.
    QTest::newRow("symbolic link") << QStringLiteral("symlink.zip") << false;
    QTest::newRow("symbolic link alone") << QStringLiteral("symlink-alone.zip") << false;
    QTest::newRow("duplicate names") << QStringLiteral("duplicate.zip") << false;
    QTest::newRow("truncated") << QStringLiteral("truncated.zip") << false;
    QTest::newRow("bad crc") << QStringLiteral("badcrc.zip") << false;
    QTest::newRow("bad crc in a deflated entry") << QStringLiteral("badcrc-deflated.zip") << false;
    QTest::newRow("NUL in a name") << QStringLiteral("nul-name.zip") << false;
    QTest::newRow("control character in a name") << QStringLiteral("control-name.zip") << false;
    QTest::newRow("line break in a name") << QStringLiteral("newline-name.zip") << false;
}

void TestUnitOpen::craftedArchives()
{
    QFETCH(QString, file);
    QFETCH(bool, opens);

    OmbrixFileV1 unit;
    QVERIFY(unit.obxFileOpen(fixture(QStringLiteral("independent.obx"))));
    const QString previousFolder = unit.obxFileGetUnitDirectory()->absolutePath();
    const QStringList previousFiles = unit.obxFileGetFileList(true);
    const QStringList before = tempFolders();

    QCOMPARE(unit.obxFileOpen(fixture(file)), opens);

    // Nothing written outside any working folder.
    QCOMPARE(tree(m_outside), QStringList());
    QVERIFY(!QFileInfo::exists(m_tmp + QStringLiteral("/x")));
    QVERIFY(!QFileInfo::exists(m_root.path() + QStringLiteral("/x")));

    if (opens) {
        const QString dir = unit.obxFileGetUnitDirectory()->absolutePath();
        QCOMPARE(unit.obxFileGetFileList(true), QStringList{dir + QStringLiteral("/ok.txt")});
        QCOMPARE(tree(dir), QStringList{QStringLiteral("ok.txt")});
        QVERIFY(!QFileInfo::exists(previousFolder));
    } else {
        QVERIFY(!unit.obxFileLastError().isEmpty());
        // The unit that was open is untouched and no half-unpacked folder stays behind.
        QCOMPARE(unit.obxFileGetUnitDirectory()->absolutePath(), previousFolder);
        QCOMPARE(unit.obxFileGetFileList(true), previousFiles);
        QCOMPARE(unit.obxFileGetFileName(), fixture(QStringLiteral("independent.obx")));
        QCOMPARE(unit.obxFileGetTitle(), QStringLiteral("Le chat"));
        for (const QString &f : previousFiles)
            QVERIFY2(QFileInfo::exists(f), qPrintable(f));
        QCOMPARE(tempFolders(), before);
    }
}

// A checksum that matches does not make up for a size that does not: the archive is
// refused whole, as any damaged one.
void TestUnitOpen::wrongUncompressedSize_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("opens");
    QTest::newRow("deflated, declared one byte longer") << QStringLiteral("size-larger-deflated.zip") << false;
    QTest::newRow("deflated, declared one byte shorter") << QStringLiteral("size-smaller-deflated.zip") << false;
    QTest::newRow("stored, declared one byte longer") << QStringLiteral("size-larger-stored.zip") << false;
    QTest::newRow("stored, declared one byte shorter") << QStringLiteral("size-smaller-stored.zip") << false;
}

void TestUnitOpen::wrongUncompressedSize()
{
    craftedArchives();
}

// Entries are read straight from the archive: each lands whole, whatever the headers
// hold besides (extra fields in the local header only, ZIP64 sizes, data descriptors),
// exactly as the zip library itself decodes it.
void TestUnitOpen::readsEveryLayout_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("local extra fields and ZIP64") << QStringLiteral("layouts.zip");
    QTest::newRow("data descriptors") << QStringLiteral("descriptors.zip");
    QTest::newRow("Info-ZIP") << QStringLiteral("info-zip.zip");
}

void TestUnitOpen::readsEveryLayout()
{
    QFETCH(QString, file);
    if (file == QLatin1String("info-zip.zip") && !QFileInfo::exists(fixture(file))) {
        const QString folder = m_root.path() + QStringLiteral("/info-zip");
        QByteArray text;
        for (int i = 0; i < 20000; ++i)
            text += "point " + QByteArray::number(i) + '\n';
        QByteArray noise(200 * 1024, Qt::Uninitialized);
        QRandomGenerator generator(11);
        for (char &c : noise)
            c = char(generator.bounded(256));
        QVERIFY(writeFile(folder + QStringLiteral("/conf/module.conf"), text));
        QVERIFY(writeFile(folder + QStringLiteral("/data/photo.jpg"), noise));
        QProcess zip;
        zip.setWorkingDirectory(folder);
        zip.start(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("-n"),
                                          QStringLiteral(".jpg"), fixture(file), QStringLiteral(".")});
        QVERIFY(zip.waitForFinished(60000));
        QCOMPARE(zip.exitCode(), 0);
    }
    const QList<Entry> entries = readEntries(fixture(file));
    QVERIFY(!entries.isEmpty());
    OmbrixFileV1 unit;
    QVERIFY2(unit.obxFileOpen(fixture(file)), qPrintable(unit.obxFileLastError()));
    const QString dir = unit.obxFileGetUnitDirectory()->absolutePath();
    for (const Entry &e : entries) {
        if (e.name.endsWith(QLatin1Char('/')))
            continue;
        QVERIFY2(readFile(dir + QLatin1Char('/') + e.name) == e.data, qPrintable(e.name));
    }
}

void TestUnitOpen::caps_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("maxTotal");
    QTest::addColumn<int>("maxEntries");
    QTest::addColumn<qint64>("maxRatio"); // 0: no ratio cap in this row

    const OmbrixFileV1::UnpackLimits d;
    QTest::newRow("zip bomb over the size cap")
        << QStringLiteral("bomb.zip") << qint64(5 * 1024 * 1024) << d.maxEntries << qint64(0);
    QTest::newRow("zip bomb over the ratio cap")
        << QStringLiteral("bomb.zip") << d.maxTotalSize << d.maxEntries << qint64(100);
    QTest::newRow("too many entries") << QStringLiteral("many.zip") << d.maxTotalSize << 10 << qint64(0);
    // Only the bytes really read count: declared sizes lie, small entries add up.
    QTest::newRow("declared compressed size lies")
        << QStringLiteral("lying-size.zip") << d.maxTotalSize << d.maxEntries << qint64(100);
    QTest::newRow("many entries under the ratio floor")
        << QStringLiteral("many-small-bombs.zip") << d.maxTotalSize << d.maxEntries << qint64(100);
}

void TestUnitOpen::caps()
{
    QFETCH(QString, file);
    QFETCH(qint64, maxTotal);
    QFETCH(int, maxEntries);
    QFETCH(qint64, maxRatio);

    // The archive itself is sound: it opens once the caps are out of its way.
    OmbrixFileV1::UnpackLimits loose;
    loose.maxRatio = 1000000;
    OmbrixFileV1::obxFileSetUnpackLimits(loose);
    {
        OmbrixFileV1 unit;
        QVERIFY2(unit.obxFileOpen(fixture(file)), qPrintable(unit.obxFileLastError()));
    }

    // The fixtures are a few MB: the floor under the ratio comes down with them.
    OmbrixFileV1::UnpackLimits limits;
    limits.maxRatio = 1000000;
    limits.ratioFloor = 1024 * 1024;
    limits.maxTotalSize = maxTotal;
    limits.maxEntries = maxEntries;
    if (maxRatio > 0)
        limits.maxRatio = maxRatio;
    OmbrixFileV1::obxFileSetUnpackLimits(limits);
    OmbrixFileV1 capped;
    const QStringList withCapped = tempFolders();
    QVERIFY(!capped.obxFileOpen(fixture(file)));
    QVERIFY(!capped.obxFileLastError().isEmpty());
    QCOMPARE(tempFolders(), withCapped);
}

void TestUnitOpen::oneCompressibleEntryOpens()
{
    // 20 MiB of zeros beside 1 MiB of noise, under a ratio of 100 and a 1 MiB floor: one
    // very compressible entry (silence, a blank picture) is ordinary content, not a bomb;
    // only the whole is held to the archive's size.
    OmbrixFileV1::UnpackLimits limits;
    limits.maxRatio = 100;
    limits.ratioFloor = 1024 * 1024;
    OmbrixFileV1::obxFileSetUnpackLimits(limits);
    OmbrixFileV1 unit;
    QVERIFY2(unit.obxFileOpen(fixture(QStringLiteral("bomb-padded.zip"))), qPrintable(unit.obxFileLastError()));
    const QString dir = unit.obxFileGetUnitDirectory()->absolutePath();
    QCOMPARE(QFileInfo(dir + QStringLiteral("/zeros.bin")).size(), qint64(20) << 20);
}

void TestUnitOpen::entriesCountedAsRead()
{
    // A ZIP64 end record declares 2^32 + 5 entries in front of 50: read as a 32-bit
    // count that is 5, under any cap; the entries themselves are counted.
    OmbrixFileV1::UnpackLimits limits;
    limits.maxEntries = 10;
    OmbrixFileV1::obxFileSetUnpackLimits(limits);
    OmbrixFileV1 unit;
    const QStringList before = tempFolders();
    QVERIFY(!unit.obxFileOpen(fixture(QStringLiteral("many-declared-few.zip"))));
    QVERIFY2(unit.obxFileLastError().contains(QStringLiteral("trop de fichiers")), qPrintable(unit.obxFileLastError()));
    QCOMPARE(tempFolders(), before);
}

void TestUnitOpen::readsWhatZipToolsRead()
{
    // Bytes before the archive hold a decoy laid out where the archive's own offsets point
    // from the file's start; unzip and Python read the archive's entry, and so must we.
    OmbrixFileV1 unit;
    QVERIFY2(unit.obxFileOpen(fixture(QStringLiteral("prefixed-decoy.zip"))), qPrintable(unit.obxFileLastError()));
    const QString dir = unit.obxFileGetUnitDirectory()->absolutePath();
    QCOMPARE(readFile(dir + QStringLiteral("/titre.txt")), QByteArray("titre=Harmless unit"));
    QCOMPARE(entryData(fixture(QStringLiteral("prefixed-decoy.zip")), QStringLiteral("titre.txt")),
             QByteArray("titre=Harmless unit"));
}

void TestUnitOpen::secondOpenStartsFresh()
{
    OmbrixFileV1 unit;
    QVERIFY(unit.obxFileOpen(fixture(QStringLiteral("independent.obx"))));
    const QString first = unit.obxFileGetUnitDirectory()->absolutePath();
    const QSharedPointer<OmbrixLOMV1> firstRecord = unit.obxFileGetLOM();

    // A unit with its own metadata gets a record of its own.
    QVERIFY(unit.obxFileOpen(fixture(QStringLiteral("independent.obx"))));
    QVERIFY(!QFileInfo::exists(first));
    QVERIFY(unit.obxFileGetLOM() != firstRecord);
    QCOMPARE(unit.obxFileGetTitle(), QStringLiteral("Le chat"));
    QCOMPARE(unit.obxFileGetVersion(), QStringLiteral("2.0"));
    // A holder of the first record keeps it intact.
    QCOMPARE(firstRecord->obxLOMgetGeneralTitle(QStringLiteral("fre")), QStringLiteral("Le chat"));
    const QString second = unit.obxFileGetUnitDirectory()->absolutePath();
    const QSharedPointer<OmbrixLOMV1> secondRecord = unit.obxFileGetLOM();

    // Without "lom.xml" the record and its texts stay; files and version start afresh.
    QVERIFY(unit.obxFileOpen(fixture(QStringLiteral("good.zip"))));
    QVERIFY(!QFileInfo::exists(second));
    QCOMPARE(unit.obxFileGetLOM(), secondRecord);
    QCOMPARE(unit.obxFileGetLOM()->obxLOMgetGeneralTitle(QStringLiteral("fre")), QStringLiteral("Le chat"));
    QCOMPARE(unit.obxFileGetTitle(), QStringLiteral("Le chat"));
    QCOMPARE(unit.obxFileGetLanguage(), QStringLiteral("fre"));
    QCOMPARE(unit.obxFileGetCreator(), QStringLiteral("Marie Curie"));
    QCOMPARE(unit.obxFileGetKeywords(), QStringLiteral("chat,points"));
    QCOMPARE(unit.obxFileGetURI(), QStringLiteral("https://mediatheque.example.org/r/42"));
    QCOMPARE(unit.obxFileGetVersion(), QStringLiteral("1.0"));
    const QString dir = unit.obxFileGetUnitDirectory()->absolutePath();
    QCOMPARE(unit.obxFileGetFileList(true).first(), dir + QStringLiteral("/a.txt"));
}

void TestUnitOpen::deeplyNestedMetadata()
{
    // The unit opens with its files; metadata nested beyond reason is not read.
    OmbrixFileV1 unit;
    QVERIFY(unit.obxFileOpen(fixture(QStringLiteral("deep-lom.zip"))));
    const QString dir = unit.obxFileGetUnitDirectory()->absolutePath();
    QCOMPARE(unit.obxFileGetFileList(false), QStringList{dir + QStringLiteral("/ok.txt")});
    QCOMPARE(unit.obxFileGetTitle(), QString());
    QCOMPARE(unit.obxFileGetLOM()->obxLOMgetGeneralTitle(QStringLiteral("fre")), QString());
}

void TestUnitOpen::unwritableEntryFails()
{
    // "a" is a file, so "a/b" cannot be written: the opening reports it instead of
    // answering true with a file missing.
    const QString path = m_root.path() + QStringLiteral("/file-then-folder.zip");
    {
        QuaZip zip(path);
        QVERIFY(zip.open(QuaZip::mdCreate));
        for (const char *name : {"a", "a/b"}) {
            QuaZipFile f(&zip);
            QVERIFY(f.open(QIODevice::WriteOnly, QuaZipNewInfo(QLatin1String(name))));
            f.write("x");
            f.close();
        }
        zip.close();
    }
    OmbrixFileV1 unit;
    const QStringList before = tempFolders();
    QVERIFY(!unit.obxFileOpen(path));
    QVERIFY(unit.obxFileLastError().contains(QStringLiteral("a/b")));
    QCOMPARE(tempFolders(), before);
}

void TestUnitOpen::fullDiskNamesTheCause()
{
    OmbrixFileV1 unit;
    const QStringList before = tempFolders();
    // "a.txt" holds 6000 bytes: its write fails past the limit, like on a full disk.
    const bool opened = withFileSizeLimit(4096, [&] { return unit.obxFileOpen(fixture(QStringLiteral("good.zip"))); });
    QVERIFY(!opened);
    const QString error = unit.obxFileLastError();
    QVERIFY2(error.contains(QStringLiteral("a.txt")) && error.contains(QStringLiteral("taille")), qPrintable(error));
    QVERIFY2(!error.contains(QStringLiteral("Unknown error")), qPrintable(error));
    QCOMPARE(tempFolders(), before);
}

QTEST_MAIN(TestUnitOpen)
#include "tst_unitopen.moc"
