// Screenshots of the program's road for looking at the screen by eye:
//   xvfb-run -a -s "-screen 0 1280x800x24" ./homeshot /tmp/shot-1280 [en] [signedon]
// Writes <prefix>-splash.png, -open.png (the open dialog), -home.png (a unit open, bubbles shown), -hint.png (the
// "Mode Démo" hint), -help.png (the help page), -exercise.png (the jumps exercise's
// presentation over the home page), -question.png (its first question) and -signon.png (the
// sign-on form). "en" switches to English (run it from
// the build folder, which holds lang/); "signedon" gives the window the status bar a
// sign-on brings; "wm" leaves the window to the desktop's window manager; a path ending in ".obx" is opened in place of the test's own unit.
#include <QAction>
#include "testmain.h"
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStateMachine>
#include <QtTest>

#include "abstractexercise.h"
#include "grovanemainwindow.h"
#include "ombrixapplicationv1.h"
#include "ombrixaproposv1.h"
#include "ombrixboxfilemanagerv1.h"
#include "ombrixexercicewidgettelecommandev1.h"
#include "ombrixexercicewidgettelecommandev1form.h"
#include "ombrixgraphicmenuv1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "ombrixpageaccueilv1.h"
#include "ombrixsplashscreenv1.h"
#include "ombrixssologinv1.h"
#include "unitpackage.h"

static bool inState(GrovaneMainWindow *w, const char *name)
{
    for (QAbstractState *s : w->obxGVMWSMstateMachine()->configuration()) {
        if (s->objectName() == QLatin1String(name))
            return true;
    }
    return false;
}

static void shoot(const QString &file)
{
    QTest::qWait(600);
    QApplication::primaryScreen()->grabWindow(0).save(file, "PNG");
}

int main(int argc, char **argv)
{
    OMBRIX_TEST_APPLICATION(app, argc, argv);
    app.setLongName(QStringLiteral("Ombrix Grovane -- Dotline"));
    // As main does: the language chosen at an earlier start.
    GrovaneMainWindow::obxApplySavedLanguage();
    const QString prefix = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("home");
    const QStringList options = QCoreApplication::arguments().mid(2);

    UnitPackage unit(UnitPackage::activate(true, true, true, false));
    if (!unit.ok)
        return 1;

    OmbrixSplashScreenV1 *splash = new OmbrixSplashScreenV1(nullptr, true, Qt::WindowMaximized);
    splash->show();
    splash->startLoading(4000);
    GrovaneMainWindow *w = new GrovaneMainWindow(nullptr);
    splash->setMainWindow(w);
    if (!QTest::qWaitFor([&] { return splash->findChild<QPushButton *>("btnAnonymous") != nullptr; }, 20000))
        return 2;
    shoot(prefix + QStringLiteral("-splash.png"));
    splash->findChild<QPushButton *>("btnAnonymous")->click();
    // Under bare Xvfb no window manager maximises the window: it is given the screen
    // itself. With "wm" the desktop's window manager places and frames it.
    if (!options.contains(QStringLiteral("wm")))
        w->setGeometry(QApplication::primaryScreen()->geometry());
    if (options.contains(QStringLiteral("en")))
        w->findChild<QAction *>(QStringLiteral("en"))->trigger();
    if (options.contains(QStringLiteral("signedon")))
        emit app.networkAccessManager()->ssoAuthStatus(1);

    w->form()->action_Ouvrir_un_module->trigger();
    if (!QTest::qWaitFor([&] { return inState(w, "boxFileManagerState"); }, 10000))
        return 3;
    shoot(prefix + QStringLiteral("-open.png"));
    QString unitPath = unit.path();
    for (const QString &o : options) {
        if (o.endsWith(QLatin1String(".obx")))
            unitPath = o;
    }
    w->obxGVMWSMgetOmbrixBoxFileManager()->ouvertureFichier(unitPath);
    if (!QTest::qWaitFor([&] { return inState(w, "homeState"); }, 10000))
        return 4;
    w->obxGVMWSMgetOmbrixPageAccueil()->showBubbles(true, false);
    shoot(prefix + QStringLiteral("-home.png"));
    w->obxGVMWSMgetOmbrixPageAccueil()->showBubbles(false, false);
    emit w->obxGVMWSMgetOmbrixPageAccueil()->signalObxPageAccueilMousePressed();
    shoot(prefix + QStringLiteral("-hint.png"));

    // The help page.
    emit w->obxGVMWSMgetOmbrixPageAccueil()->graphicMenu->btnAideTriggered();
    shoot(prefix + QStringLiteral("-help.png"));
    emit w->form()->pageAbout->signalObxAproposBtnCloseClicked();

    w->form()->menuExercices->actions().at(2)->trigger();
    if (!QTest::qWaitFor([&] { return inState(w, "exerciseState"); }, 10000))
        return 5;
    QTest::qWait(1500);
    shoot(prefix + QStringLiteral("-exercise.png"));
    if (auto *exercise = qobject_cast<AbstractExercise *>(w->obxGVMWcurrentExercise())) {
        exercise->getObxWidgetTelecommande()->ui->btnSuivant->click();
        QTest::qWait(1500);
        shoot(prefix + QStringLiteral("-question.png"));
    }
    // The sign-on form, as the network access manager shows it without stored credentials.
    if (auto *exercise = w->obxGVMWcurrentExercise())
        delete exercise;
    QTest::qWaitFor([&] { return inState(w, "homeState"); }, 10000);
    auto *signOn = new OmbrixSSOLoginV1;
    signOn->showMaximized();
    shoot(prefix + QStringLiteral("-signon.png"));
    delete signOn;
    w->close();
    return 0;
}
