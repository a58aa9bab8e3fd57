#include <QtTest>

#include "ombrixapplicationv1.h"
#include "ombrixflatboutonv1.h"
#include "ombrixidentitesv1.h"
#include "ombrixsplashscreenv1.h"

class FakeMainWindow : public QWidget
{
    Q_OBJECT
public:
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
        QVERIFY(!main.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(main.isVisible(), 20000);
        QVERIFY(main.windowState() & Qt::WindowMaximized);
        QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 20000);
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
        QTRY_VERIFY_WITH_TIMEOUT(splash->findChild<OmbrixFlatBoutonV1 *>(button), 20000);
        // The main window waits for the choice.
        QVERIFY(!main.isVisible());
        OmbrixFlatBoutonV1 *authenticated = splash->findChild<OmbrixFlatBoutonV1 *>("btnAuthenticated");
        QCOMPARE(authenticated->text(), QStringLiteral("Authentification"));
        QVERIFY(splash->findChild<OmbrixFlatBoutonV1 *>("btnAnonymous"));

        splash->findChild<OmbrixFlatBoutonV1 *>(button)->click();
        QVERIFY(main.isVisible());
        QVERIFY(main.windowState() & Qt::WindowMaximized);
        QCOMPARE(main.choices, QList<bool>{signOn});
        QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 20000);
    }

    void identityEndsLoadingEarly()
    {
        FakeMainWindow main;
        QPointer<OmbrixSplashScreenV1> splash = new OmbrixSplashScreenV1(nullptr, false, Qt::WindowNoState);
        splash->show();
        splash->startLoading(600000);
        splash->setMainWindow(&main);
        QVariant empty = QVariantMap();
        static_cast<OmbrixApplicationV1 *>(qApp)->identities()->slotSetFromNetworkReply(empty, nullptr);
        QVERIFY(main.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 20000);
    }

    void loadingMessageCounts()
    {
        OmbrixSplashScreenV1 *splash = new OmbrixSplashScreenV1(nullptr, true, Qt::WindowNoState);
        splash->show();
        splash->startLoading(4000);
        const QString counting = QObject::tr("Chargement en cours, merci de patienter ... %1%");
        QTRY_COMPARE_WITH_TIMEOUT(splash->message(), counting.arg(25), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(splash->message(), counting.arg(50), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(splash->message(),
                                  QObject::tr("Chargement terminé.") + QStringLiteral(" Version : 1.1.4~revno284"),
                                  30000);
        splash->close();
    }
};

int main(int argc, char **argv)
{
    OmbrixApplicationV1 app(argc, argv, QStringLiteral("grovane-dotline"), QStringLiteral("1.1.4"),
                            QStringLiteral("nubrant.example"), QStringLiteral("Nubrant"), QStringLiteral("2.0"));
    TestSplashScreen tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_ombrixsplashscreenv1.moc"
