/*
 * Drives the splash screen through its loading time and its identity buttons, with a plain widget
 * in place of the main window. Tests that hand over a window call startLoading and then
 * setMainWindow, and wait for a QPointer to turn null, since the splash deletes itself once it has
 * given way. The fake window records the choice made, which tells a click or shortcut from loading
 * that simply ran out. Font fitting and name building are static functions and are tested without
 * a splash.
 */
#include <QtTest>
#include "testmain.h"
#include <QApplication>

#include "ombrixapplicationv1.h"
#include "ombrixflatboutonv1.h"
#include "ombrixidentitesv1.h"
#include "ombrixsplashscreenv1.h"

class FakeMainWindow : public QWidget
{
    Q_OBJECT
public:
    // true stands for signing on, false for staying anonymous. A list rather than a flag, so that
    // a slot called twice shows as two entries and no choice as an empty list.
    QList<bool> choices;
public slots:
    void slotSessionAuthenticated(bool enable) { choices << enable; }
};

class TestSplashScreen : public QObject
{
    Q_OBJECT
private slots:
    void withoutIdentityButtons()
    {
        FakeMainWindow main;
        QPointer<OmbrixSplashScreenV1> splash = new OmbrixSplashScreenV1(nullptr, false, Qt::WindowMaximized);
        splash->show();
        splash->startLoading(200);
        splash->setMainWindow(&main);
        // Handing over the window must not show it yet; that happens when loading ends.
        QVERIFY(!main.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(main.isVisible(), 20000);
        QVERIFY(main.windowState() & Qt::WindowMaximized);
        QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 20000);
        // Without identity buttons nobody is asked, so the window appears with no choice reported.
        QVERIFY(main.choices.isEmpty());
    }

    void choiceShowsMainWindow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("signOn");
        QTest::newRow("anonymous") << "btnAnonymous" << false;
        QTest::newRow("authenticated") << "btnAuthenticated" << true;
    }
    void choiceShowsMainWindow()
    {
        QFETCH(QString, button);
        QFETCH(bool, signOn);
        FakeMainWindow main;
        QPointer<OmbrixSplashScreenV1> splash = new OmbrixSplashScreenV1(nullptr, true, Qt::WindowMaximized);
        splash->show();
        splash->startLoading(200);
        splash->setMainWindow(&main);
        splash->setMainWindow(&main); // one connection only
        // The buttons do not have to exist as soon as loading starts, hence the wait until the one
        // of this row can be found.
        QTRY_VERIFY_WITH_TIMEOUT(splash->findChild<OmbrixFlatBoutonV1 *>(button), 20000);
        // The main window waits for the choice.
        QVERIFY(!main.isVisible());
        OmbrixFlatBoutonV1 *authenticated = splash->findChild<OmbrixFlatBoutonV1 *>("btnAuthenticated");
        QCOMPARE(authenticated->text(), QStringLiteral("Authentification"));
        QVERIFY(splash->findChild<OmbrixFlatBoutonV1 *>("btnAnonymous"));

        splash->findChild<OmbrixFlatBoutonV1 *>(button)->click();
        // Checked without waiting: the click itself has to show the window before it returns.
        QVERIFY(main.isVisible());
        QVERIFY(main.windowState() & Qt::WindowMaximized);
        // Exactly one entry, although setMainWindow was called twice; a second connection would
        // give two.
        QCOMPARE(main.choices, QList<bool>{signOn});
        QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 20000);
    }

    void identityEndsLoadingEarly()
    {
        FakeMainWindow main;
        QPointer<OmbrixSplashScreenV1> splash = new OmbrixSplashScreenV1(nullptr, false, Qt::WindowNoState);
        splash->show();
        // Far longer than the waits of this test, so that only the identity answer can be what
        // shows the window.
        splash->startLoading(600000);
        splash->setMainWindow(&main);
        QVariant empty = QVariantMap();
        // An empty map and no reply object: even an answer without an identity ends the loading.
        // The cast requires qApp to be an OmbrixApplicationV1, so this test cannot run under a
        // plain QTEST_MAIN.
        static_cast<OmbrixApplicationV1 *>(qApp)->identities()->slotSetFromNetworkReply(empty, nullptr);
        QVERIFY(main.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 20000);
    }

    // The identity text takes the largest size from 21 points down that fits; a text
    // too long even at the smallest size is shortened instead of looping for ever.
    void buttonFont_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shortened");
        QTest::newRow("short") << "Authentification" << false;
        QTest::newRow("long name") << "Marie-Josephine Bartholomew-Fitzgerald" << false;
        QTest::newRow("far too long") << QString(400, QLatin1Char('W')) << true;
    }
    void buttonFont()
    {
        QFETCH(QString, text);
        QFETCH(bool, shortened);
        // Starts one point above the largest allowed size, so a font handed back unchanged would
        // fail the check against 21.
        QFont start(QApplication::font().family(), 22, QFont::DemiBold);
        QString shown = text;
        const QFont font = OmbrixSplashScreenV1::fitButtonFont(start, &shown);
        QVERIFY(font.pointSize() <= 21);
        QVERIFY(font.pointSize() >= OmbrixSplashScreenV1::kMinimumPointSize);
        // The text may be one pixel wider than kButtonTextWidth and still fit; the check of the
        // next larger size below uses the same measure.
        QVERIFY(QFontMetrics(font).boundingRect(shown).width() - 1 <= OmbrixSplashScreenV1::kButtonTextWidth);
        QCOMPARE(shown != text, shortened);
        // Proves that the size is the largest possible: one point more must overflow. At 21 points
        // there is no larger size to try, and a shortened text is already at its limit.
        if (!shortened && font.pointSize() < 21) {
            QFont bigger = font;
            bigger.setPointSize(font.pointSize() + 1);
            QVERIFY(QFontMetrics(bigger).boundingRect(text).width() - 1 > OmbrixSplashScreenV1::kButtonTextWidth);
        }
    }

    void displayName_data()
    {
        QTest::addColumn<QString>("prenom");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both names") << "Marie"
                                    << "Curie"
                                    << "Marie Curie";
        QTest::newRow("first name only") << "Marie"
                                         << ""
                                         << "Marie";
        QTest::newRow("no first name: login to its @") << ""
                                                       << "Curie"
                                                       << "eleve";
        QTest::newRow("none") << ""
                              << ""
                              << "eleve";
    }
    void displayName()
    {
        QFETCH(QString, prenom);
        QFETCH(QString, nom);
        QFETCH(QString, expected);
        QCOMPARE(OmbrixSplashScreenV1::displayName(prenom, nom, QStringLiteral("eleve@skylane.ecole.lan")), expected);
        // A login without an @ is shown whole.
        QCOMPARE(OmbrixSplashScreenV1::displayName(QString(), QString(), QStringLiteral("sans-arobase")),
                 QStringLiteral("sans-arobase"));
    }

    // The shortcuts act like the buttons; "Anonyme" shares the identity button's font.
    void shortcutsAndPicture()
    {
        FakeMainWindow main;
        QPointer<OmbrixSplashScreenV1> splash = new OmbrixSplashScreenV1(nullptr, true, Qt::WindowMaximized);
        QCOMPARE(splash->size(), QSize(869, 530));
        splash->show();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        splash->startLoading(100);
        splash->setMainWindow(&main);
        QTRY_VERIFY_WITH_TIMEOUT(splash->findChild<OmbrixFlatBoutonV1 *>("btnAnonymous"), 20000);
        OmbrixFlatBoutonV1 *authenticated = splash->findChild<OmbrixFlatBoutonV1 *>("btnAuthenticated");
        OmbrixFlatBoutonV1 *anonymous = splash->findChild<OmbrixFlatBoutonV1 *>("btnAnonymous");
        // Both buttons end 14 pixels from the right edge (482 + 373 = 855 of 869), with 5 pixels
        // between them (210 + 60 = 270, then 275).
        QCOMPARE(authenticated->geometry(), QRect(482, 210, 373, 60));
        QCOMPARE(anonymous->geometry(), QRect(482, 275, 373, 60));
        QCOMPARE(anonymous->font(), authenticated->font());
        QCOMPARE(anonymous->iconeNormale(), QStringLiteral(":/button/anonymous"));
        // Shortcuts reach only the active window, so activation has to be complete before the keys
        // are sent.
        splash->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(splash));
        QTest::keyClick(splash, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(main.choices, QList<bool>{false});
        QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 20000);
    }

    void loadingMessageCounts()
    {
        OmbrixSplashScreenV1 *splash = new OmbrixSplashScreenV1(nullptr, true, Qt::WindowNoState);
        splash->show();
        // Longer than in the other tests, because the messages are polled: each percentage must
        // stay up long enough to be seen, and 25 must come before 50.
        splash->startLoading(4000);
        const QString counting = QObject::tr("Chargement en cours, merci de patienter ... %1%");
        QTRY_COMPARE_WITH_TIMEOUT(splash->message(), counting.arg(25), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(splash->message(), counting.arg(50), 20000);
        // The version text is joined from adjacent literals at compile time, so GROVANE_VERSION
        // has to be a string literal.
        QTRY_COMPARE_WITH_TIMEOUT(
            splash->message(),
            QObject::tr("Chargement terminé.") + QStringLiteral(" Version : " GROVANE_VERSION "~revno284"), 30000);
        splash->close();
    }
};

OMBRIX_APPLICATION_TEST_MAIN(TestSplashScreen)
#include "tst_ombrixsplashscreenv1.moc"
