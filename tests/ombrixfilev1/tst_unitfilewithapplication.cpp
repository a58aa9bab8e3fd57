// The unit file inside the framework's real application object: the unit format
// version, the long name and the home folder come from it.
#include "unittesthelpers.h"
#include "grovaneversion.h"

#include <ombrixapplicationv1.h>
#include <ombrixfilev1.h>

#include <QDomDocument>
#include <QSettings>

using namespace UnitTest;

// Runs the unit file inside a real OmbrixApplicationV1 and checks what it takes from there: the
// unit version, the generator text and the home folder, plus the unpacking caps from the settings.
// main() prepares a private home, builds the application and then runs the tests. They share that
// one application object, so a version changed in one test is put back by cleanup().
// initTestCase() writes the caps before a unit can read them.
class TestWithApplication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void unpackCapsFromSettings();
    void packedUnitCarriesApplicationVersion();
    void cachedThumbnailUnderApplicationHome();

private:
    OmbrixApplicationV1 *app() const { return OmbrixApplicationV1::obxApp(); }
    QStringList makeUnit(const QString &folder);

    QTemporaryDir m_root;
};

void TestWithApplication::initTestCase()
{
    QVERIFY(m_root.isValid());
    QVERIFY(app());
    app()->setLongName(QStringLiteral("Relier les points"));
    // Written before the first unit reads the caps.
    QSettings settings;
    // The qint64 operand keeps the product in 64 bits: 3 GiB is 3221225472, past the 2147483647 a
    // 32-bit int can hold.
    settings.setValue(QStringLiteral("OmbrixFileV1/maxUnpackedSize"), qint64(3) * 1024 * 1024 * 1024);
    settings.setValue(QStringLiteral("OmbrixFileV1/maxEntries"), 5000);
    settings.setValue(QStringLiteral("OmbrixFileV1/maxCompressionRatio"), 300);
    settings.sync();
}

void TestWithApplication::unpackCapsFromSettings()
{
    const OmbrixFileV1::UnpackLimits limits = OmbrixFileV1::obxFileUnpackLimits();
    QCOMPARE(limits.maxTotalSize, qint64(3) * 1024 * 1024 * 1024);
    QCOMPARE(limits.maxEntries, 5000);
    QCOMPARE(limits.maxRatio, qint64(300));
}

// Runs after each test function. packedUnitCarriesApplicationVersion() leaves the version at 3.0,
// so the 2.7 given in main() is put back here.
void TestWithApplication::cleanup()
{
    app()->setUnitVersion(QStringLiteral("2.7"));
    closeFailureBoxes();
}

QStringList TestWithApplication::makeUnit(const QString &folder)
{
    writeFile(folder + QStringLiteral("/conf/module.conf"), "[pointeClique]\n");
    writePicture(folder + QStringLiteral("/data/a.png"), 40, 20, Qt::green);
    return {folder + QStringLiteral("/data/a.png"), folder + QStringLiteral("/conf/module.conf")};
}

void TestWithApplication::packedUnitCarriesApplicationVersion()
{
    const QString destination = m_root.path() + QStringLiteral("/versioned.obx");
    {
        // The block ends the packing unit's life before the package is read back, so the checks
        // below rest on the file alone.
        OmbrixFileV1 unit;
        QCOMPARE(unit.obxFileGetVersion(), QStringLiteral("2.7"));
        const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
        QVERIFY(unit.obxFileExport(destination, makeUnit(folder), folder, QStringLiteral("obx"), true));
    }
    QCOMPARE(entryData(destination, QStringLiteral("version")), QByteArray("2.7"));

    QDomDocument meta;
    QVERIFY(meta.setContent(entryData(destination, QStringLiteral("meta.xml"))));
    // Parsed without namespace handling, so the element is looked up by its prefixed name. The
    // text joins the application name and version, $Unix and the long name set in initTestCase().
    QCOMPARE(meta.elementsByTagName(QStringLiteral("meta:generator")).at(0).toElement().text(),
             QStringLiteral("grovane-dotline/" GROVANE_VERSION "$Unix Relier les points"));

    OmbrixFileV1 reopened;
    QVERIFY(reopened.obxFileOpen(destination));
    QCOMPARE(reopened.obxFileGetVersion(), QStringLiteral("2.7"));

    // A new unit takes the version the application holds now, not one read once.
    app()->setUnitVersion(QStringLiteral("3.0"));
    QVERIFY(reopened.obxFileInit());
    QCOMPARE(reopened.obxFileGetVersion(), QStringLiteral("3.0"));
}

void TestWithApplication::cachedThumbnailUnderApplicationHome()
{
    // The home folder is the one the application object took at start-up.
    const QString home = app()->homePath();
    QVERIFY(!home.isEmpty());
    QVERIFY(
        writePicture(home + QStringLiteral("/grovane/obxbox/grovane-dotline/.thumbnails/cached.png"), 12, 9, Qt::blue));
    OmbrixFileV1 unit;
    // Naming the file is enough: cached.obx is not created, and the thumbnail is found from its
    // base name as cached.png. The 12 by 9 size shows it is the picture written above.
    unit.obxFileSetFileName(m_root.path() + QStringLiteral("/cached.obx"));
    QCOMPARE(unit.obxFileGetThumbnail().size(), QSize(12, 9));
}

int main(int argc, char **argv)
{
    // A home and settings of its own, taken by the application object at construction.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    // Built after the environment is set and destroyed before home, whose folder is therefore
    // removed last. The final argument is the unit version the tests start with.
    OmbrixApplicationV1 app(argc, argv, QStringLiteral("grovane-dotline"), QStringLiteral(GROVANE_VERSION),
                            QStringLiteral("nubrant.example"), QStringLiteral("Nubrant"), QStringLiteral("2.7"));
    TestWithApplication tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_unitfilewithapplication.moc"
