#include <QtTest>
#include <QPushButton>

#include "grovanemainwindow.h"
#include "ombrixapplicationv1.h"
#include "ombrixidentitesv1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "ombrixsplashscreenv1.h"
#include "standin.h"

#include <QStatusBar>

class TestMainWindow : public QObject
{
    Q_OBJECT
    OmbrixApplicationV1 *app() { return static_cast<OmbrixApplicationV1 *>(qApp); }

private slots:
    void titleAndSize()
    {
        app()->setLongName(QStringLiteral("Ombrix Grovane -- Dotline"));
        GrovaneMainWindow *w = new GrovaneMainWindow(nullptr);
        QCOMPARE(w->windowTitle(), QStringLiteral("Ombrix Grovane -- Dotline"));
        QCOMPARE(w->minimumSize(), QSize(1024, 600));
        delete w;
    }

    // A refused or failed sign-on is told in the window, in words, and cleared by a success.
    void signOnFailureIsShown()
    {
        OmbrixNetworkAccessManagerV1 *nam = app()->networkAccessManager();
        nam->obxSSOSetLoginPassword(qEnvironmentVariable("OMBRIX_STANDIN_USER"), QStringLiteral("wrong"));
        QSignalSpy status(nam, &OmbrixNetworkAccessManagerV1::ssoAuthStatus);
        nam->obxSSOLogin();
        QVERIFY(status.wait(20000));
        QScopedPointer<GrovaneMainWindow> w(new GrovaneMainWindow(nullptr));
        QVERIFY(w->statusBar()->currentMessage().contains(QStringLiteral("mot de passe incorrect")));
        nam->obxSSOSetLoginPassword(qEnvironmentVariable("OMBRIX_STANDIN_USER"),
                                    qEnvironmentVariable("OMBRIX_STANDIN_PASSWORD"));
        nam->obxSSOLogin();
        QVERIFY(status.wait(20000));
        QCOMPARE(w->statusBar()->currentMessage(), QString());
        nam->obxSSOLogout();
        QVERIFY(status.wait(20000));
    }

    // The application's identity reaches the account service through the application's manager.
    void identityUpdateReachesTheService()
    {
        OmbrixNetworkAccessManagerV1 *nam = app()->networkAccessManager();
        nam->obxSSOSetLoginPassword(qEnvironmentVariable("OMBRIX_STANDIN_USER"),
                                    qEnvironmentVariable("OMBRIX_STANDIN_PASSWORD"));
        QSignalSpy status(nam, &OmbrixNetworkAccessManagerV1::ssoAuthStatus);
        nam->obxSSOLogin();
        QVERIFY(status.wait(20000));
        QCOMPARE(app()->identities()->obxGetPrenom(), QStringLiteral("Zoé"));
        QSignalSpy message(app()->identities(), &OmbrixIdentitesV1::signalMessageAvailable);
        app()->identities()->obxUpdateIdentite();
        QVERIFY(message.wait(20000));
        QCOMPARE(message.at(0).at(0).toString(), QStringLiteral("mis à jour : Durand"));
        nam->obxSSOLogout();
        QVERIFY(status.wait(20000));
        QCOMPARE(app()->identities()->obxGetPrenom(), QString());
    }

    // The start-up sequence of main: the splash shows the window, closing it ends the loop.
    void splashToMainWindowToEnd()
    {
        QPointer<OmbrixSplashScreenV1> splash = new OmbrixSplashScreenV1(nullptr, true, Qt::WindowMaximized);
        splash->show();
        QCoreApplication::processEvents();
        splash->startLoading(100);
        QPointer<GrovaneMainWindow> w = new GrovaneMainWindow(nullptr);
        splash->setMainWindow(w);
        bool checked = false;
        QTimer::singleShot(0, [&] {
            QVERIFY(splash->isVisible());
            QVERIFY(!w->isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(splash->findChild<QPushButton *>("btnAnonymous"), 20000);
            // The buttons wait for the pupil: the main window is not shown yet.
            QVERIFY(splash->isVisible());
            QVERIFY(!w->isVisible());
            splash->findChild<QPushButton *>("btnAnonymous")->click();
            QVERIFY(w->isVisible());
            QVERIFY(w->windowState() & Qt::WindowMaximized);
            QVERIFY(!splash->isVisible());
            // The splash goes away by itself; then closing the window ends the loop.
            QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 20000);
            checked = true;
            w->close();
        });
        QTimer::singleShot(60000, qApp, [] { QCoreApplication::exit(3); }); // safety net
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(checked);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
    }
};

int main(int argc, char **argv)
{
    ombrixStandinReexec(argc, argv);
    OmbrixApplicationV1 app(argc, argv, QStringLiteral("grovane-dotline"), QStringLiteral("1.1.4"),
                            QStringLiteral("nubrant.example"), QStringLiteral("Nubrant"), QStringLiteral("2.0"));
    TestMainWindow tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_grovanemainwindow.moc"
