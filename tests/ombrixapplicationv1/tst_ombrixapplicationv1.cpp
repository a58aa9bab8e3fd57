/*
 * Tests the application object: its identity, services, translations, helper functions and plugin
 * loading. Most tests share one application, which main builds after fixing the locale and the
 * working folder that decide its language. What happens while an application starts or ends cannot
 * be seen from inside that shared one, so two tests start this executable again with a flag. The
 * child builds its own application, prints one word for each check, and the parent compares the
 * whole line. userName and displayRatioIsShared change state shared by the process, and put the
 * environment variables and the ratio back.
 */
#include <QtTest>
#include "testmain.h"
#include <QDesktopWidget>
#include <QFontDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <pwd.h>
#include <unistd.h>
#include <QWidget>

#include "ombrixapplicationv1.h"
#include "ombrixidentitesv1.h"
#include "ombrixmultimediasettingsv1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "ombrixpluginloaderv1.h"

// Run as a process of its own: with the services started later, the constructor makes
// neither the network access manager nor the identity; the first use makes both, wired
// together, and starting them then makes nothing twice. Prints "none made once".
static int servicesLaterChild(int argc, char **argv)
{
    // Must come before the application is built, because the constructor is what decides whether
    // to make the services.
    OmbrixApplicationV1::setServicesStartLater(true);
    OMBRIX_TEST_APPLICATION(app, argc, argv);
    const bool none = !app.findChild<OmbrixNetworkAccessManagerV1 *>() && !app.findChild<OmbrixIdentitesV1 *>()
        && !OmbrixNetworkAccessManagerV1::shared();
    // This call is the first use, so it has to come before the search for the manager: asking for
    // the identity is expected to make the manager too.
    OmbrixIdentitesV1 *identity = app.identities();
    OmbrixNetworkAccessManagerV1 *manager = app.findChild<OmbrixNetworkAccessManagerV1 *>();
    const bool made = identity && manager && app.networkAccessManager() == manager
        && OmbrixNetworkAccessManagerV1::shared() == manager
        && identity->objectName() == QLatin1String("OmbrixApplicationV1/OmbrixIdentitesV1");
    // Called twice on purpose: once when first use has already made the services, and once more
    // after a start.
    app.startServices();
    app.startServices();
    // The counts show that no second object was added, and the pointer comparisons that the first
    // ones were not replaced.
    const bool once = app.findChildren<OmbrixNetworkAccessManagerV1 *>().size() == 1
        && app.findChildren<OmbrixIdentitesV1 *>().size() == 1 && app.identities() == identity
        && app.networkAccessManager() == manager;
    std::printf("%s %s %s\n", none ? "none" : "some", made ? "made" : "missing", once ? "once" : "twice");
    return 0;
}

// Run as a process of its own: whether the application's media settings end with it, also
// when a share of them is let go only after the application is gone, and whether an object
// handed to deleteLater after the last event loop is deleted with the application.
static int settingsEndChild(int argc, char **argv)
{
    // The flags live outside the block because the lambdas hold references to them and run while
    // the application is being destroyed.
    bool endedWithApp = false;
    bool postedDeleted = false;
    {
        OMBRIX_TEST_APPLICATION(app, argc, argv);
        // Only the raw pointer is taken here and no share is kept, so the test itself does not
        // prolong the life of the settings.
        QObject::connect(app.multimediaSettings().data(), &QObject::destroyed, [&] { endedWithApp = true; });
        // handed to deleteLater once no event loop runs any more, as a window closed on the way out
        auto *posted = new QObject;
        QObject::connect(posted, &QObject::destroyed, [&] { postedDeleted = true; });
        posted->deleteLater();
    }
    bool endedAfterApp = false;
    bool endedTooSoon = false;
    {
        // Declared outside the inner block so that this share outlives the second application and
        // becomes the one that lets the settings go.
        QSharedPointer<OmbrixMultiMediaSettingsV1> held;
        {
            OMBRIX_TEST_APPLICATION(app, argc, argv);
            held = app.multimediaSettings();
            QObject::connect(held.data(), &QObject::destroyed, [&] { endedAfterApp = true; });
        }
        // Read between the end of the application and the release of held. True here would mean
        // the settings were destroyed while a share still existed.
        endedTooSoon = endedAfterApp;
    }
    // The expected line is "ended kept ended ended": settings gone with the first application,
    // kept while held, gone after its release, and the posted object deleted.
    std::printf("%s %s %s %s\n", endedWithApp ? "ended" : "kept", endedTooSoon ? "ended" : "kept",
                endedAfterApp ? "ended" : "kept", postedDeleted ? "ended" : "kept");
    return 0;
}

// The app() helper casts qApp without a check, which relies on main building an
// OmbrixApplicationV1 before the tests run.
class TestApplication : public QObject
{
    Q_OBJECT
    OmbrixApplicationV1 *app() { return static_cast<OmbrixApplicationV1 *>(qApp); }

private slots:
    void identityAndServices()
    {
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("grovane-dotline"));
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Nubrant"));
        QCOMPARE(app()->unitVersion(), QStringLiteral("2.0"));
        QVERIFY(app()->networkAccessManager());
        // The parent link makes the application the owner: the manager and the identity are
        // deleted with it.
        QCOMPARE(app()->networkAccessManager()->parent(), app());
        QCOMPARE(app()->identities()->parent(), app());
        QCOMPARE(app()->identities()->objectName(), QStringLiteral("OmbrixApplicationV1/OmbrixIdentitesV1"));
        QCOMPARE(app()->homePath(), QDir::homePath());
        QVERIFY(app()->multimediaSettings());
        QCOMPARE(app()->multimediaSettings()->objectName(), QStringLiteral("ombrixapplicationmultimediasettingsv1"));
        // The ratio is handed out as a pointer, so the value is compared and not the address.
        QCOMPARE(*app()->displayRatio(), 1.0f);
        QCOMPARE(OmbrixApplicationV1::obxApp(), app());
    }

    // The modules below the application are handed its services, never look it up.
    void servicesHandedDown()
    {
        // Compares pointers: the lower modules must hold the very same object, not an equal one of
        // their own.
        QCOMPARE(OmbrixNetworkAccessManagerV1::shared(), app()->networkAccessManager());
        QCOMPARE(OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsShared(), app()->multimediaSettings());
    }

    // The test runs with LC_ALL=en_US from the build folder: "./lang" holds the .qm files.
    void languageAndTranslation()
    {
        // "en_US" is cut at its underscore, which leaves "en".
        QCOMPARE(app()->language(), QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate("OmbrixSplashScreenV1", "Anonyme"), QStringLiteral("Anonymous"));
    }

    // The English file keeps what the code relies on: placeholders, markup, accelerators,
    // line breaks, trailing spaces, and labels looked up in the general context.
    void englishTexts_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("english");
        QTest::newRow("placeholder") << "DotlineRules" << QStringLiteral("Bravo, tu as réussi l'exercice en %1 !")
                                     << "Well done, you finished the exercise in %1!";
        QTest::newRow("markup") << "OmbrixExerciceV1"
                                << "Ce module ne contient aucun exercice de type <i>%1</i>"
                                << "This module has no exercise of type <i>%1</i>";
        QTest::newRow("accelerator") << "OmbrixMessageBoxV1"
                                     << "&Fermer"
                                     << "&Close";
        QTest::newRow("line breaks")
            << "OmbrixFileV1"
            << "Votre fichier obx ne respecte pas la norme, il ne contient pas de vignette.\n\nNom du fichier:\n%1"
            << "Your obx file does not follow the standard: it has no thumbnail.\n\nFile name:\n%1";
        QTest::newRow("trailing space") << "AbstractExercise"
                                        << "Clics Faux : "
                                        << "Wrong clicks: ";
        QTest::newRow("trailing line break")
            << "OmbrixIdentitesNetworkV1" << QStringLiteral("Erreur d'écriture du fichier : %1\n")
            << "Error while writing the file: %1\n";
        QTest::newRow("vocabulary label") << "QObject"
                                          << "tableau"
                                          << "table";
    }
    void englishTexts()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, english);
        // A missing translation returns the source text, so it fails here, as each row's English
        // differs from its French. The comparison is exact, including trailing spaces and line
        // breaks.
        QCOMPARE(QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData()), english);
    }

    void applicationFont() { QCOMPARE(QApplication::font().family(), QStringLiteral("Andika")); }

    void slugify_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("slug");
        // Letters are lowered and accents folded, "Œ" becomes "oe", and the spaces and the
        // apostrophe become dashes.
        QTest::newRow("title") << QStringLiteral("Le Château d'Œuvre") << QStringLiteral("le-chateau-d-oeuvre");
        // A run of replaced characters gives one dash, also at the ends: the two leading blanks
        // become "-", and so does the final " !".
        QTest::newRow("leading blanks") << QStringLiteral("  Été 2014 !") << QStringLiteral("-ete-2014-");
        // "Ñ" and "ú" have no fold, so each becomes a dash around "and" instead of a plain letter.
        QTest::newRow("outside table") << QStringLiteral("Ñandú") << QStringLiteral("-and-");
        QTest::newRow("all folds") << QStringLiteral("àâäéêëèïîöôùûüçœ") << QStringLiteral("aaaeeeeiioouuucoe");
        QTest::newRow("runs of dashes") << QStringLiteral("a---b__c") << QStringLiteral("a-b-c");
        // The six characters "../../" shrink to one dash and the next slash becomes another, so
        // the slug contains no dot or slash and cannot climb out of a folder.
        QTest::newRow("path characters") << QStringLiteral("../../etc/passwd") << QStringLiteral("-etc-passwd");
        // Empty text stays empty; no dash is added.
        QTest::newRow("empty") << QString() << QString();
    }
    void slugify()
    {
        QFETCH(QString, text);
        QFETCH(QString, slug);
        QCOMPARE(OmbrixApplicationV1::slugify(text), slug);
    }

    void userName_data()
    {
        QTest::addColumn<QVariant>("user"); // null: unset
        QTest::addColumn<QVariant>("username");
        QTest::addColumn<QString>("expected");
        QTest::newRow("USER") << QVariant("alice") << QVariant("bob") << "alice";
        // An empty USER counts as missing, so USERNAME is used.
        QTest::newRow("USER empty") << QVariant("") << QVariant("bob") << "bob";
        QTest::newRow("USER unset") << QVariant() << QVariant("bob") << "bob";
        // Neither set (a service, "env -i"): the real user's name, never a shared empty one.
        const passwd *entry = getpwuid(getuid());
        // A user without an entry in the password database gets a name built from the number: user
        // id 1000 gives "uid1000".
        const QString real = entry ? QString::fromLocal8Bit(entry->pw_name) : QStringLiteral("uid%1").arg(getuid());
        QVERIFY(!real.isEmpty());
        QTest::newRow("both unset") << QVariant() << QVariant() << real;
        QTest::newRow("both empty") << QVariant("") << QVariant("") << real;
    }
    void userName()
    {
        QFETCH(QVariant, user);
        QFETCH(QVariant, username);
        QFETCH(QString, expected);
        // Values and "was it set" flags are both kept, so that a variable that was unset is
        // removed again later and not left set to an empty text.
        const QByteArray savedUser = qgetenv("USER"), savedUsername = qgetenv("USERNAME");
        const bool hadUser = qEnvironmentVariableIsSet("USER"), hadUsername = qEnvironmentVariableIsSet("USERNAME");
        // A null variant removes the variable, while an empty string is not null and sets it to
        // empty. The rows rely on that difference.
        if (user.isNull())
            qunsetenv("USER");
        else
            qputenv("USER", user.toString().toUtf8());
        if (username.isNull())
            qunsetenv("USERNAME");
        else
            qputenv("USERNAME", username.toString().toUtf8());
        // Reads the environment again on demand, because the shared application was built before
        // the row changed the variables.
        app()->readUserName();
        // The environment is restored before the comparison: a failing QCOMPARE leaves the
        // function at once and would skip it.
        if (hadUser)
            qputenv("USER", savedUser);
        else
            qunsetenv("USER");
        if (hadUsername)
            qputenv("USERNAME", savedUsername);
        else
            qunsetenv("USERNAME");
        QCOMPARE(app()->userName(), expected);
    }

    void centerWidget()
    {
        const QRect screen = QApplication::desktop()->screenGeometry();
        QWidget w;
        w.resize(400, 300);
        OmbrixApplicationV1::centerWidget(&w);
        // On a screen of 1920 by 1080 this gives (1920 - 400) / 2 = 760 and (1080 - 300) / 2 =
        // 390.
        QCOMPARE(w.pos(), QPoint((screen.width() - 400) / 2, (screen.height() - 300) / 2));
        QWidget wide;
        wide.resize(screen.width() + 101, 10);
        OmbrixApplicationV1::centerWidget(&wide);
        // A widget wider than the screen starts left of it. Integer division rounds toward zero,
        // so -101 / 2 is -50, not -51.
        QCOMPARE(wide.x(), -101 / 2);
        // A null widget must be accepted; getting past this call is the whole check.
        OmbrixApplicationV1::centerWidget(nullptr);
    }

    void displayRatioIsShared()
    {
        // Taken before the change, to show that setDisplayRatio writes the new value into the
        // float already handed out. If it swapped the pointer, an earlier holder would keep seeing
        // the old ratio.
        float *held = app()->displayRatio();
        float ratio = 1.5f;
        app()->setDisplayRatio(&ratio);
        QCOMPARE(*held, 1.5f);
        // Back to 1.0, the value identityAndServices expects of the shared application.
        ratio = 1.0f;
        app()->setDisplayRatio(&ratio);
    }

    void startProcessReportsFailure()
    {
        // QSignalSpy stores signal arguments as variants, which requires the error type to be
        // registered before the spy is made.
        qRegisterMetaType<QProcess::ProcessError>();
        QSignalSpy errors(app(), &OmbrixApplicationV1::signalObxApplicationProcessError);
        app()->startProcess(QStringLiteral("/no/such/program"), QStringLiteral("absent"), QString(), {});
        // wait returns false when the signal came before it was called, so an error already
        // recorded counts as well.
        QVERIFY(errors.wait(20000) || errors.count() == 1);
        QCOMPARE(errors.first().at(0).value<QProcess::ProcessError>(), QProcess::FailedToStart);
        // The second argument repeats the name given to startProcess, which lets a receiver tell
        // which process failed.
        QCOMPARE(errors.first().at(1).toString(), QStringLiteral("absent"));
    }

    // No event loop runs once the application is being destroyed: a deletion posted then never happens.
    void settingsEndWithTheApplication()
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--settings-end-child"});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        // The second word is the delicate one: the settings must still be there while a share is
        // held, although their application is gone.
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), QStringLiteral("ended kept ended ended"));
    }

    void servicesStartedLater()
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--services-later-child"});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), QStringLiteral("none made once"));
    }

    void pluginLoader()
    {
        QTemporaryDir dir;
        const QDir src(QStringLiteral(TEST_PLUGIN_DIR));
        // The folder gets two plugins, and then things the loader must pass over: a text file, a
        // false library, a subfolder and a library that is no plugin.
        QVERIFY(QFile::copy(src.filePath("libBplug.so"), dir.filePath("libBplug.so")));
        QVERIFY(QFile::copy(src.filePath("libaplug.so"), dir.filePath("libaplug.so")));
        QFile text(dir.filePath("notes.txt"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a plugin");
        text.close();
        QFile fake(dir.filePath("libfake.so"));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        // The name ends in ".so", but 4096 equal bytes are no library, so a suffix alone must not
        // be enough.
        fake.write(QByteArray(4096, '\x7f'));
        fake.close();
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        // Sorted between the two plugins: a real library, but no Qt plugin.
        QVERIFY(QFile::copy(src.filePath("libnotplugin.so"), dir.filePath("libb-notplugin.so")));
        // Removed first, so that finding the variable later can only mean that the library's code
        // ran in this process.
        qunsetenv("OMBRIX_NOTPLUGIN_LOADED");

        QList<QObject *> list;
        // Entries that are no plugin do not make the call fail: it still returns true, with the
        // two real ones in the list.
        QVERIFY(loadPlugins(list, dir.path()));
        QCOMPARE(list.size(), 2);
        // Skipped without being loaded: its code never ran.
        QVERIFY(!qEnvironmentVariableIsSet("OMBRIX_NOTPLUGIN_LOADED"));
        // The order ignores case: by character code "B" would come before "a".
        QCOMPARE(list.at(0)->objectName(), QStringLiteral("aplug"));
        QCOMPARE(list.at(1)->objectName(), QStringLiteral("Bplug"));
        // A second call replaces the list.
        QVERIFY(loadPlugins(list, dir.path()));
        // Still 2; a call that appended would give 4.
        QCOMPARE(list.size(), 2);

        // A missing folder returns false and also empties the list, so the two plugins from the
        // previous call do not linger in it.
        QVERIFY(!loadPlugins(list, dir.filePath("missing")));
        QVERIFY(list.isEmpty());
        // Nothing beside this test's executable.
        QVERIFY(OmbrixApplicationV1::plugins().isEmpty());

        // The fixture does run code when something loads it.
        QLibrary plain(dir.filePath("libb-notplugin.so"));
        // Gives the earlier check its worth: it would pass just as well with a library that never
        // sets the variable.
        QVERIFY2(plain.load(), qPrintable(plain.errorString()));
        QVERIFY(qEnvironmentVariableIsSet("OMBRIX_NOTPLUGIN_LOADED"));
    }
};

int main(int argc, char **argv)
{
    // The child flags are handled before the shared application is built, so that each child can
    // set up and destroy its own.
    if (argc > 1 && QByteArray(argv[1]) == "--settings-end-child")
        return settingsEndChild(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--services-later-child")
        return servicesLaterChild(argc, argv);
    // Set before the application is built, as its language follows from the locale. Child
    // processes started by the tests inherit both this and the working folder.
    qputenv("LC_ALL", "en_US.UTF-8");
    // Translations are looked up in "./lang" under the working folder.
    QDir::setCurrent(QStringLiteral(OMBRIX_BINARY_DIR));
    OMBRIX_TEST_APPLICATION(app, argc, argv);
    TestApplication tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_ombrixapplicationv1.moc"
