/*
 * Runs the main window in a real Qt event loop and checks it from outside, through its actions,
 * signals, mouse and key events and the names of the active states of its state machine. Most
 * tests take a window from homeWindow(), some open a unit in it through the file dialog, then
 * trigger one road and wait with a time limit for the state it should lead to. Because state
 * changes arrive through the event loop, results are polled where they may come late and compared
 * directly where they must hold at once. The application object, its network manager, its language
 * and the settings are shared by the test functions, so those that change them put them back
 * before they end. The file's own main() sets up a private configuration folder before the
 * application starts.
 */
#include <QScreen>
#include <QtTest>
#include "testmain.h"
#include <QAction>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimeLine>

#include "activityfilter.h"
#include "ombrixexercicewidgetairedetravailv1.h"
#include "ombrixexercicewidgettelecommandev1.h"
#include "ombrixexercicewidgettelecommandev1form.h"
#include "exercicedevine.h"
#include "exercicepointeclique.h"
#include "exercicesauts.h"
#include "grovanemainwindow.h"
#include "grovanestringevent.h"
#include "ombrixapplicationv1.h"
#include "ombrixaproposv1.h"
#include "ombrixboxfilemanagerv1.h"
#include "ombrixbullev1.h"
#include "ombrixeditor.h"
#include "ombrixgraphicmenuv1.h"
#include "ombrixgraphicsteteswidgetv1.h"
#include "ombrixidentitesv1.h"
#include "ombrixmessageboxv1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "ombrixpageaccueilv1.h"
#include "ombrixsplashscreenv1.h"
#include "ombrixzonev1.h"
#include "standin.h"
#include "unitpackage.h"
#include "windowstate.h"

#include <QSettings>
#include <QStatusBar>

using Box = OmbrixBoxFileManagerV1;

// Each private slot is one test, and a slot named with _data supplies the rows for the slot of the
// same name. The static helpers return a bool, a null pointer or a text instead of using QVERIFY,
// because that macro leaves its function with a plain return and so fits only functions that
// return nothing.
class TestMainWindow : public QObject
{
    Q_OBJECT
    OmbrixApplicationV1 *app() { return static_cast<OmbrixApplicationV1 *>(qApp); }

    // The names of all states active now. A state machine's configuration holds nested states
    // together with their parents, in no fixed order, so callers look for a name in the list and
    // never compare the whole list.
    static QStringList states(GrovaneMainWindow *w)
    {
        QStringList names;
        for (QAbstractState *s : w->obxGVMWSMstateMachine()->configuration())
            names << s->objectName();
        return names;
    }
    static bool in(GrovaneMainWindow *w, const char *state) { return states(w).contains(QLatin1String(state)); }

    // Opens the unit through the open dialog, the only road of a unit into the window.
    static bool openUnit(GrovaneMainWindow *w, const QString &path)
    {
        // Three steps that must keep this order: the action starts the move to the dialog, the
        // dialog takes the path only once its state is active, and a file it accepts leads back
        // home. A path refused by ouvertureFichier() returns false at once, with the window still
        // in the dialog's state.
        w->form()->action_Ouvrir_un_module->trigger();
        if (!QTest::qWaitFor([&] { return in(w, "boxFileManagerState"); }, 10000))
            return false;
        if (!w->obxGVMWSMgetOmbrixBoxFileManager()->ouvertureFichier(path))
            return false;
        // Waiting for the home state matters: the unit's zones and menu entries are checked by
        // callers right after this returns.
        return QTest::qWaitFor([&] { return in(w, "homeState"); }, 10000);
    }

    // A shown window at the home state with the unit open; null on failure.
    static GrovaneMainWindow *shownWithUnit(const UnitPackage &unit)
    {
        // The scoped pointer deletes the window on each failing path. On success take() gives it
        // up, and the caller becomes the owner. A unit that could not be built also ends as null,
        // so a caller that checks the pointer need not check unit.ok as well.
        QScopedPointer<GrovaneMainWindow> w(homeWindow());
        if (!w || !unit.ok)
            return nullptr;
        w->show();
        return openUnit(w.data(), unit.path()) ? w.take() : nullptr;
    }

    // A new countdown length, taken at the user's next input (here a key release).
    static void restartCountdown(ActivityFilter *filter, int interval)
    {
        // The new interval alone does not restart a countdown that is running; the key release
        // below does. It is sent to a throwaway object, since a filter installed on the
        // application sees events for any object of the main thread. A release of Shift types
        // nothing and triggers no shortcut.
        filter->setInterval(interval);
        QObject anywhere;
        QKeyEvent key(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
        QCoreApplication::sendEvent(&anywhere, &key);
    }

    static QPoint zoneCentre(OmbrixPageAccueilV1 *page, int i)
    {
        // The result is in the coordinates of the page's viewport, so clicks must go to
        // page->viewport() and not to the page itself. Mapping from the scene keeps the point
        // right at whatever scale the page is shown.
        return page->mapFromScene(page->zones.at(i)->rect().center());
    }

    static bool exerciseIn(QObject *exercise, const char *state)
    {
        // The cast gives null for a null pointer as well as for an object of another class, so a
        // caller may pass the window's current exercise without checking it. In both cases the
        // answer is false, which lets a polling test go on waiting.
        auto *ex = qobject_cast<AbstractExercise *>(exercise);
        if (!ex)
            return false;
        for (QAbstractState *s : ex->obxStateMachine()->configuration())
            if (s->objectName() == QLatin1String(state))
                return true;
        return false;
    }

    // Empty when the home page lies whole in the area it has, and the exercise's parts
    // (if one runs) whole on the page; else what sticks out.
    static QString outside(GrovaneMainWindow *w)
    {
        // Each misfit adds one entry, and an empty list joins to an empty text. Tests compare with
        // QString(), so a failure prints the rectangles at fault, for example "page 0,0 1024x580
        // in 0,0 1024x560".
        QStringList out;
        OmbrixPageAccueilV1 *page = w->obxGVMWSMgetOmbrixPageAccueil();
        QWidget *home = w->form()->pageHome;
        auto rect = [](const QRect &r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        if (!home->rect().contains(page->geometry()))
            out << QStringLiteral("page ") + rect(page->geometry()) + QStringLiteral(" in ") + rect(home->rect());
        // The home area is mapped into the window's coordinates because the status bar's geometry
        // is given there; comparing the two rectangles unmapped would mix two origins. A hidden
        // bar keeps its last geometry, hence the test of its visibility first.
        const QRect area(home->mapTo(w, QPoint(0, 0)), home->size());
        if (w->statusBar()->isVisible() && area.intersects(w->statusBar()->geometry()))
            out << QStringLiteral("home area under the status bar");
        if (auto *ex = qobject_cast<AbstractExercise *>(w->obxGVMWcurrentExercise())) {
            // (The page may be a pixel shorter than the parts: its height is truncated.)
            for (QWidget *part : {static_cast<QWidget *>(ex->getObxWidgetAireDeTravail()),
                                  static_cast<QWidget *>(ex->getObxWidgetTelecommande())}) {
                // Mapped to the home area, the part can be checked against what the user can
                // really see, whichever widget it sits in.
                const QRect shown(part->mapTo(home, QPoint(0, 0)), part->size());
                // Height is checked against the home area only, while the left and right edges are
                // also checked against the page. This leaves room for the one pixel by which the
                // page may be shorter.
                if (!home->rect().contains(shown) || part->x() < 0 || part->x() + part->width() > page->width())
                    out << part->metaObject()->className() + QStringLiteral(" ") + rect(shown);
            }
            // The own view and the heads are graphics items, so their place is known in scene
            // coordinates. They are measured against a rectangle that starts at 0,0 and has the
            // size of the work area widget.
            const QRectF workArea(QPointF(0, 0), QSizeF(ex->getObxWidgetAireDeTravail()->size()));
            const QRectF view = ex->obxVue()->graphicsProxyWidget()->sceneBoundingRect();
            if (!workArea.contains(view))
                out << QStringLiteral("own view ") + rect(view.toRect());
            if (ex->obxTetes() && !workArea.contains(ex->obxTetes()->sceneBoundingRect()))
                out << QStringLiteral("heads ") + rect(ex->obxTetes()->sceneBoundingRect().toRect());
            // The question's picture is shown whole in the own view.
            if (ex->obxItemImage()) {
                // Mapping a scene rectangle to a view gives a polygon in whole pixels; its
                // bounding rectangle is what the picture covers on screen.
                const QRect shown = ex->obxVue()->mapFromScene(ex->obxItemImage()->sceneBoundingRect()).boundingRect();
                // One pixel of slack on each side takes up the rounding to whole pixels. A picture
                // scaled to fill the view exactly would otherwise be reported now and then.
                if (!ex->obxVue()->rect().adjusted(-1, -1, 1, 1).contains(shown))
                    out << QStringLiteral("picture ") + rect(shown);
            }
        }
        // The surrounding geometry is added only when something is already wrong, so that a good
        // layout still gives an empty text.
        if (!out.isEmpty())
            out << QStringLiteral("window ") + rect(w->geometry()) + QStringLiteral(", home ") + rect(home->geometry())
                    + QStringLiteral(", page ") + rect(page->geometry());
        return out.join(QStringLiteral("; "));
    }

private slots:
    // Qt Test runs this once before the other slots. The long name is the first part of each
    // window title, and the tests compare titles with this exact text, so it must be set before
    // any window is made.
    void initTestCase() { app()->setLongName(QStringLiteral("Ombrix Grovane -- Dotline")); }

    void startUpState()
    {
        // The help menu of the about page joins the menu bar; its entries show the page.
        {
            QScopedPointer<GrovaneMainWindow> w(homeWindow());
            QVERIFY(w);
            QMenu *help = w->findChild<QMenu *>(QStringLiteral("menuAide"));
            QVERIFY(help);
            QCOMPARE(w->form()->menuBar->actions().last(), help->menuAction());
            help->actions().first()->trigger();
            QCOMPARE(w->form()->sw_mainWindow->currentWidget(), w->form()->pageAbout);
            // The about page is a page of the stacked widget and not a state of its own: the state
            // machine stays at home while another page is shown. Checking the current page and
            // checking the state are therefore two different questions.
            QVERIFY(in(w.data(), "homeState"));
        }
        QScopedPointer<GrovaneMainWindow> w(homeWindow());
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Ombrix Grovane -- Dotline"));
        // This window has not been shown by the test, and its minimum is the full 1024 x 600. The
        // minimum that yields to a small screen is checked after show() in minimumFitsTheScreen().
        QCOMPARE(w->minimumSize(), QSize(1024, 600));
        QCOMPARE(w->form()->sw_mainWindow->currentWidget(), w->form()->pageHome);
        const QList<QAction *> entries = w->form()->menuExercices->actions();
        QCOMPARE(entries.size(), 4);
        const QStringList texts{"Pointe et clique", "Suite continue", "Sauts", "Devine le suivant"};
        // An entry's index is also its object name, the index of its zone and the number of the
        // exercise it starts, while its shortcut counts from one. Entry 2 is thus "Sauts", named
        // "2", with Ctrl+3.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(entries.at(i)->text(), texts.at(i));
            QCOMPARE(entries.at(i)->objectName(), QString::number(i));
            QCOMPARE(entries.at(i)->shortcut(), QKeySequence(QStringLiteral("Ctrl+%1").arg(i + 1)));
            QVERIFY(!entries.at(i)->isEnabled());
            QVERIFY(!w->obxGVMWSMgetOmbrixPageAccueil()->zones.at(i)->actif());
        }
        QVERIFY(!w->form()->menuExercices->isEnabled());
        // Without a unit the hint is due after 6 seconds of rest; with a unit open the same filter
        // waits 12 seconds, as launchAndReturn() checks.
        QCOMPARE(w->obxGVMWSMactivityFilter()->interval(), 6000);
        QVERIFY(w->obxGVMWSMhintBox()->isHidden());
        // As a child of the home page the hint box is placed in the page's coordinates and is
        // destroyed with the page.
        QVERIFY(w->obxGVMWSMhintBox()->parent() == w->obxGVMWSMgetOmbrixPageAccueil());
    }

    // Zone 2 and Ctrl+3 both start the jumps exercise; leaving it returns home.
    void launchAndReturn_data()
    {
        QTest::addColumn<bool>("byShortcut");
        QTest::newRow("zone 2") << false;
        QTest::newRow("Ctrl+3") << true;
    }
    void launchAndReturn()
    {
        QFETCH(bool, byShortcut);
        UnitPackage unit(UnitPackage::activate(true, true, true, true));
        QVERIFY2(unit.ok, qPrintable(unit.error));
        QScopedPointer<GrovaneMainWindow> w(homeWindow());
        QVERIFY(w);
        w->show();
        QVERIFY(openUnit(w.data(), unit.path()));
        // The window and the dialog must hold the same file object, not two copies of the unit, or
        // a change made through one would not be seen through the other.
        QCOMPARE(w->obxGVMWSMgetOmbrixFile(), w->obxGVMWSMgetOmbrixBoxFileManager()->obxGetFile());
        QVERIFY(w->form()->menuExercices->isEnabled());
        QCOMPARE(w->obxGVMWSMactivityFilter()->interval(), 12000);
        OmbrixPageAccueilV1 *page = w->obxGVMWSMgetOmbrixPageAccueil();
        QVERIFY(page->zones.at(2)->actif());

        if (byShortcut) {
            QAction *entry = w->form()->menuExercices->actions().at(2);
            QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+3")));
            entry->trigger();
        } else {
            // The click goes to the viewport because that is the widget of a graphics view that
            // receives mouse events.
            QTest::mouseClick(page->viewport(), Qt::LeftButton, Qt::NoModifier, zoneCentre(page, 2));
        }
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "exerciseState"), 10000);
        // A QPointer turns null when its object is destroyed. The end of the test relies on this
        // to see that the exercise is really gone, which a raw pointer could not tell.
        QPointer<QObject> exercise = w->obxGVMWcurrentExercise();
        QVERIFY(qobject_cast<ExerciceSauts *>(exercise));
        // With the page as its parent, the exercise cannot outlive the window;
        // closeDuringExercise() depends on the same link.
        QCOMPARE(exercise->parent(), page);
        QCOMPARE(w->obxGVMWSMcurrentExercise(), 2);
        QCOMPARE(w->windowTitle(), QStringLiteral("Ombrix Grovane -- Dotline -- Sauts -- unit.obx"));
        // A question keeps the one rule of the title.
        {
            auto *jumps = qobject_cast<AbstractExercise *>(exercise.data());
            QApplication::setActiveWindow(w.data());
            // click() does nothing on a disabled button, so the button has to be enabled first.
            // Without the wait the question would never start and the next wait would run out.
            QTRY_VERIFY_WITH_TIMEOUT(jumps->getObxWidgetTelecommande()->ui->btnSuivant->isEnabled(), 10000);
            jumps->getObxWidgetTelecommande()->ui->btnSuivant->click();
            QTRY_VERIFY_WITH_TIMEOUT(!jumps->obxPastilles().isEmpty(), 10000);
            QCOMPARE(w->windowTitle(), QStringLiteral("Ombrix Grovane -- Dotline -- Sauts -- unit.obx"));
        }
        QVERIFY(!page->graphicMenu->isVisible());
        QVERIFY(!w->form()->menuExercices->isEnabled());
        QVERIFY(!w->form()->action_Ouvrir_un_module->isEnabled());
        for (OmbrixZoneV1 *zone : page->zones)
            QVERIFY(!zone->actif());
        // No second exercise over the first.
        w->form()->menuExercices->actions().at(0)->trigger();
        // Anything the trigger may have queued gets its chance to run here; comparing at once
        // could pass before a second exercise had appeared.
        QCoreApplication::processEvents();
        QCOMPARE(w->obxGVMWcurrentExercise(), exercise.data());

        // Leaving through the remote control's quit popup brings the home page back,
        // ready again; the exercise object is gone.
        auto *running = qobject_cast<AbstractExercise *>(exercise.data());
        // The button that leads back to the main menu is clicked after btnQuitter, which opens its
        // popup. Both are reached through the remote control of the exercise, so this pointer must
        // not be used once the exercise is gone.
        QTRY_VERIFY_WITH_TIMEOUT(running->getObxWidgetTelecommande()->ui->btnQuitter->isVisible(), 10000);
        running->getObxWidgetTelecommande()->ui->btnQuitter->click();
        running->getObxWidgetTelecommande()->ui->btnQuitterRetourMenuPrincipal->click();
        // The destruction is awaited before the home state. After this line only the window and
        // the page may be used, since "running" points to a deleted object.
        QTRY_VERIFY_WITH_TIMEOUT(exercise.isNull(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        // -1 stands for no exercise, as 0 is a valid one ("Pointe et clique").
        QCOMPARE(w->obxGVMWSMcurrentExercise(), -1);
        QCOMPARE(w->windowTitle(), QStringLiteral("Ombrix Grovane -- Dotline -- unit.obx"));
        QVERIFY(page->graphicMenu->isVisible());
        for (OmbrixZoneV1 *zone : page->zones)
            QVERIFY(zone->actif());
        // A second launch, of another type, shows that the state machine can go round more than
        // once. The test then ends with that exercise running, and the window takes it along when
        // the scoped pointer deletes it.
        QTest::mouseClick(page->viewport(), Qt::LeftButton, Qt::NoModifier, zoneCentre(page, 0));
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "exerciseState"), 10000);
        QVERIFY(qobject_cast<ExercicePointeClique *>(w->obxGVMWcurrentExercise()));
    }

    // Ctrl+4 starts the guess exercise; its "4" is not taken as the pupil's first key.
    void shortcutKeyStaysWithTheWindow()
    {
        UnitPackage unit(UnitPackage::activate(true, true, true, true));
        QScopedPointer<GrovaneMainWindow> w(shownWithUnit(unit));
        QVERIFY(w);
        QApplication::setActiveWindow(w.data());
        // Shortcuts are matched only for the active window, so Ctrl+4 would be lost if the keys
        // were sent earlier.
        QVERIFY(QTest::qWaitForWindowActive(w.data()));
        // The keys are let go while the presentation is on screen, as a hand does.
        QTest::keyPress(w.data(), Qt::Key_Control);
        QTest::keyPress(w.data(), Qt::Key_4, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "exerciseState"), 10000);
        QObject *exercise = w->obxGVMWcurrentExercise();
        QVERIFY(qobject_cast<ExerciceDevine *>(exercise));
        QTRY_VERIFY_WITH_TIMEOUT(exerciseIn(exercise, "presentationExercices"), 10000);
        // The next button becomes enabled when the presentation accepts input. Letting the keys go
        // before that would prove nothing, as the exercise might ignore every key.
        QTRY_VERIFY_WITH_TIMEOUT(
            qobject_cast<AbstractExercise *>(exercise)->getObxWidgetTelecommande()->ui->btnSuivant->isEnabled(), 10000);
        QTest::keyRelease(w.data(), Qt::Key_4, Qt::ControlModifier);
        QTest::keyRelease(w.data(), Qt::Key_Control);
        // The check that follows expects nothing to happen, so there is no event to wait for. The
        // pause gives a wrongly taken key the time to move the exercise on.
        QTest::qWait(300);
        QVERIFY(exerciseIn(exercise, "presentationExercices"));
        // The next key is the pupil's: on the presentation it moves on.
        QTest::keyClick(w.data(), Qt::Key_4);
        QTRY_VERIFY_WITH_TIMEOUT(exerciseIn(exercise, "Question"), 10000);
    }

    // At 1024 x 600 the home page, and an exercise over it, stay whole in the window when a
    // sign-on brings the status bar and when it goes again.
    void wholeScreenAt1024x600()
    {
        UnitPackage unit(UnitPackage::activate(true, true, true, true));
        QScopedPointer<GrovaneMainWindow> w(shownWithUnit(unit));
        QVERIFY(w);
        // The window shows maximised; the test screen is smaller than 1024 x 600.
        w->setWindowState(Qt::WindowNoState);
        // The maximised state has to be dropped first, because a maximised window takes its size
        // from the screen and not from resize(). The size itself may arrive later through the
        // window system, so it is polled.
        w->resize(1024, 600);
        QTRY_COMPARE_WITH_TIMEOUT(w->size(), QSize(1024, 600), 10000);
        QCOMPARE(outside(w.data()), QString());
        // The page's height without a status bar is the yardstick for the rest of the test:
        // smaller while the bar shows, exactly this value again once it is gone.
        const int fullHeight = w->obxGVMWSMgetOmbrixPageAccueil()->height();

        OmbrixNetworkAccessManagerV1 *nam = app()->networkAccessManager();
        nam->obxSSOSetLoginPassword(qEnvironmentVariable("OMBRIX_STANDIN_USER"),
                                    qEnvironmentVariable("OMBRIX_STANDIN_PASSWORD"));
        // The spy is made before the login starts so that no status signal is missed. It serves
        // twice here, for the login and for the logout at the end.
        QSignalSpy status(nam, &OmbrixNetworkAccessManagerV1::ssoAuthStatus);
        nam->obxSSOLogin();
        // wait() returns true only for a signal that arrives while it runs, so it directly follows
        // the call that causes the signal.
        QVERIFY(status.wait(20000));
        QCOMPARE(nam->obxGetSSOAuthStatus(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(w->statusBar()->isVisible(), 10000);
        // The bar's appearance and the new layout of the page are separate steps, so the fit is
        // polled. An empty text alone could also come from a page that was never resized, hence
        // the comparison of heights after it.
        QTRY_COMPARE_WITH_TIMEOUT(outside(w.data()), QString(), 10000);
        QVERIFY(w->obxGVMWSMgetOmbrixPageAccueil()->height() < fullHeight);

        w->form()->menuExercices->actions().at(2)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "exerciseState"), 10000);
        QObject *exercise = w->obxGVMWcurrentExercise();
        QTRY_VERIFY_WITH_TIMEOUT(exerciseIn(exercise, "presentationExercices"), 10000);
        auto *running = qobject_cast<AbstractExercise *>(exercise);
        // The exercise is taken on to a question because only then can a picture be there for
        // outside() to measure.
        running->getObxWidgetTelecommande()->ui->btnSuivant->click();
        QTRY_VERIFY_WITH_TIMEOUT(exerciseIn(exercise, "Question"), 10000);
        QCOMPARE(outside(w.data()), QString());

        // The status bar goes while the question is on screen: everything is fitted again.
        w->statusBar()->hide();
        QTRY_COMPARE_WITH_TIMEOUT(w->obxGVMWSMgetOmbrixPageAccueil()->height(), fullHeight, 10000);
        QCOMPARE(outside(w.data()), QString());
        w->statusBar()->show();
        // Showing the bar again checks the other direction with the question still on screen: the
        // page must shrink, and the running exercise with it.
        QTRY_VERIFY_WITH_TIMEOUT(w->obxGVMWSMgetOmbrixPageAccueil()->height() < fullHeight, 10000);
        QCOMPARE(outside(w.data()), QString());

        // The network manager belongs to the application and outlives this window. Staying signed
        // on would put a name into the titles that later tests compare.
        nam->obxSSOLogout();
        QVERIFY(status.wait(20000));
    }

    // Off the home page no road starts an exercise, not even a shortcut whose entry is on.
    void launchOnlyFromHome_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("open dialog") << "boxFileManagerState";
        QTest::newRow("editor") << "editorState";
    }
    void launchOnlyFromHome()
    {
        QFETCH(QString, state);
        UnitPackage unit(UnitPackage::activate(true, true, true, true));
        QVERIFY2(unit.ok, qPrintable(unit.error));
        QScopedPointer<GrovaneMainWindow> w(homeWindow());
        QVERIFY(w);
        w->show();
        QVERIFY(openUnit(w.data(), unit.path()));
        if (state == QLatin1String("editorState"))
            w->form()->action_Editeur_de_modules->trigger();
        else
            w->form()->action_Ouvrir_un_module->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), qPrintable(state)), 10000);
        QAction *entry = w->form()->menuExercices->actions().at(2);
        // A disabled action ignores trigger(), and the test would then pass without trying
        // anything. The entry must be enabled so that the refusal comes from the state the window
        // is in.
        QVERIFY(entry->isEnabled());
        entry->trigger();
        emit w->obxGVMWSMgetOmbrixPageAccueil()->boutonPressed(2);
        // Both roads should lead nowhere, so there is no signal to wait for; 200 ms leave time for
        // a wrong transition to show.
        QTest::qWait(200);
        QVERIFY(in(w.data(), qPrintable(state)));
        QVERIFY(!w->obxGVMWcurrentExercise());
        QCOMPARE(w->obxGVMWSMcurrentExercise(), -1);
    }

    // Closing the window with an exercise running releases the exercise with it.
    void closeDuringExercise()
    {
        UnitPackage unit(UnitPackage::activate(true, false, false, false));
        QVERIFY(unit.ok);
        // A QPointer and not a scoped pointer, because the window is deleted as a result of
        // close(). A second owner would delete it again at the end of the test.
        QPointer<GrovaneMainWindow> w = homeWindow();
        QVERIFY(w);
        w->show();
        QVERIFY(openUnit(w, unit.path()));
        w->form()->menuExercices->actions().at(0)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(in(w, "exerciseState"), 10000);
        QPointer<QObject> exercise = w->obxGVMWcurrentExercise();
        QVERIFY(exercise);
        w->close();
        QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), 10000);
        // No wait is needed here: the exercise is a descendant of the window, and a QObject
        // destroys its children before its own destruction is complete.
        QVERIFY(exercise.isNull());
    }

    // Zones and Exercices entries follow the unit's exerciseActivated values.
    void activation_data()
    {
        // An invalid QVariant stands for a key that is left out of the unit, which is not the same
        // as an empty text stored under the key. Both must give an inactive zone, and the rows
        // cover them separately.
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QList<bool>>("expected");
        QTest::newRow("only point and click")
            << QVariantList{true, QVariant(), QVariant(), QVariant()} << QList<bool>{true, false, false, false};
        QTest::newRow("false in any case, 0")
            << QVariantList{"FALSE", "False", "0", "false"} << QList<bool>{false, false, false, false};
        QTest::newRow("yes, 1, true, TRUE")
            << QVariantList{"yes", "1", "true", "TRUE"} << QList<bool>{true, true, true, true};
        // Only an empty text, "0" and "false" in any case switch a type off. Another text such as
        // "x" switches it on, though it is no word for yes.
        QTest::newRow("empty texts") << QVariantList{"", "", "x", ""} << QList<bool>{false, false, true, false};
    }
    void activation()
    {
        QFETCH(QVariantList, values);
        QFETCH(QList<bool>, expected);
        QVariantMap keys;
        const QStringList groups{"pointeClique", "suiteContinue", "sauts", "devine"};
        for (int i = 0; i < 4; ++i) {
            // Leaving the key out is the point of the first row: inserting the invalid value would
            // write an entry after all. The order of the group names must match the order of the
            // zones.
            if (values.at(i).isValid())
                keys.insert(groups.at(i) + QStringLiteral("/exerciseActivated"), values.at(i));
        }
        UnitPackage unit(keys);
        QVERIFY(unit.ok);
        QScopedPointer<GrovaneMainWindow> w(homeWindow());
        QVERIFY(w);
        QVERIFY(openUnit(w.data(), unit.path()));
        OmbrixPageAccueilV1 *page = w->obxGVMWSMgetOmbrixPageAccueil();
        // The menu itself is enabled as soon as a unit is open, even in the rows where all four of
        // its entries are off.
        QVERIFY(w->form()->menuExercices->isEnabled());
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(page->zones.at(i)->actif(), expected.at(i));
            QCOMPARE(w->form()->menuExercices->actions().at(i)->isEnabled(), expected.at(i));
        }
        // An inactive type starts nothing, whatever the road.
        for (int i = 0; i < 4; ++i) {
            // Active types are skipped because triggering one would start an exercise, and the
            // check for the home state after the loop would fail for the wrong reason.
            if (expected.at(i))
                continue;
            emit page->boutonPressed(i);
            w->form()->menuExercices->actions().at(i)->trigger();
            QTest::mouseClick(page->viewport(), Qt::LeftButton, Qt::NoModifier, zoneCentre(page, i));
        }
        QCoreApplication::processEvents();
        QVERIFY(in(w.data(), "homeState"));
        QVERIFY(!w->obxGVMWcurrentExercise());
    }

    // A file that is no unit is refused by the dialog: the window keeps what it had.
    void brokenUnitFile()
    {
        UnitPackage unit(UnitPackage::activate(true, true, true, true));
        QVERIFY(unit.ok);
        QScopedPointer<GrovaneMainWindow> w(homeWindow());
        QVERIFY(w);
        QVERIFY(openUnit(w.data(), unit.path()));
        // Holding a shared pointer keeps the old file alive through the test, so its contents can
        // still be compared after the refusal.
        const QSharedPointer<OmbrixFileV1> before = w->obxGVMWSMgetOmbrixFile();
        const QStringList files = before->obxFileGetFileList(false);
        QTemporaryDir dir;
        QFile broken(dir.filePath(QStringLiteral("broken.obx")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // The text begins with the signature of a ZIP entry, so a check of the first bytes alone
        // would accept it. The refusal has to come from trying to read the archive.
        broken.write("PK\x03\x04 not a zip at all");
        broken.close();
        w->form()->action_Ouvrir_un_module->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "boxFileManagerState"), 10000);
        // The spy starts after the good unit was opened, so its count covers only the broken file.
        QSignalSpy selected(w->obxGVMWSMgetOmbrixBoxFileManager(), &Box::signalObxFileSelected);
        QVERIFY(!w->obxGVMWSMgetOmbrixBoxFileManager()->ouvertureFichier(broken.fileName()));
        QCoreApplication::processEvents();
        QCOMPARE(selected.count(), 0);
        QVERIFY(in(w.data(), "boxFileManagerState"));
        // This compares the pointers and proves that the file object was not replaced. The
        // comparison of the file lists that follows proves that the same object was not emptied or
        // refilled either.
        QCOMPARE(w->obxGVMWSMgetOmbrixFile(), before);
        QCOMPARE(before->obxFileGetFileList(false), files);
        QVERIFY(!w->obxGVMWSMgetOmbrixBoxFileManager()->findChild<QLabel *>("lblInfo")->text().isEmpty());
    }

    // A unit without files: a zone leads to the open dialog, never to an exercise.
    // A zone clicked with no unit open leads to the open dialog, whether the zone is
    // active (the page's settings) or not (as at start).
    void launchWithoutUnit_data()
    {
        QTest::addColumn<bool>("active");
        QTest::newRow("active zone") << true;
        QTest::newRow("inactive zone, as at start") << false;
    }
    void launchWithoutUnit()
    {
        QFETCH(bool, active);
        QScopedPointer<GrovaneMainWindow> w(homeWindow());
        QVERIFY(w);
        OmbrixPageAccueilV1 *page = w->obxGVMWSMgetOmbrixPageAccueil();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        // The argument works the other way round from the row's value: false leaves zone 1 active
        // here and true makes it inactive. The next line makes sure that the zone is in the state
        // the row asks for.
        page->updateZonesActivity(!active);
        QCOMPARE(page->zones.at(1)->actif(), active);
        QTest::mouseClick(page->viewport(), Qt::LeftButton, Qt::NoModifier, zoneCentre(page, 1));
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "boxFileManagerState"), 10000);
        QCOMPARE(w->form()->sw_mainWindow->currentWidget(), w->form()->pageBoxFileManager);
        // The menu bar is off while the dialog is open, so no menu action can start a second road
        // from there; it has to come back once the dialog is closed.
        QVERIFY(!w->form()->menuBar->isEnabled());
        QVERIFY(!w->obxGVMWcurrentExercise());
        QCOMPARE(w->obxGVMWSMcurrentExercise(), -1);
        w->obxGVMWSMgetOmbrixBoxFileManager()->findChild<QPushButton *>("btnFermer")->click();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        QVERIFY(w->form()->menuBar->isEnabled());
    }

    // home -> editor -> dialog -> back to the editor through the history -> home.
    void editorDialogHistory()
    {
        QScopedPointer<GrovaneMainWindow> w(homeWindow());
        QVERIFY(w);
        w->form()->action_Editeur_de_modules->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "editorState"), 10000);
        QCOMPARE(w->form()->sw_mainWindow->currentWidget(), w->form()->pageEditor);
        OmbrixEditor *editor = w->obxGVMWSMeditor();
        QVERIFY(editor);
        // The editor works on the window's own file object, so what is edited is what the
        // exercises will run.
        QCOMPARE(editor->obxEditorGetFile(), w->obxGVMWSMgetOmbrixFile());
        QVERIFY(!w->form()->menuBar->isEnabled());

        // The editor's signals are emitted from outside in place of clicks on its buttons; only
        // the window's answer to them is under test.
        emit editor->signalObxEditorSaveUnit();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "boxFileManagerState"), 10000);
        // The same dialog serves for opening and saving. The mode must follow the road taken to
        // it: save from the editor, open from the home page further down.
        QCOMPARE(w->obxGVMWSMgetOmbrixBoxFileManager()->obxGetOpenOrSaveEnum(), Box::obxSave);
        emit w->obxGVMWSMgetOmbrixBoxFileManager()->signalObxFileCloseOrHide();
        // Closing the dialog carries no target of its own. The state machine goes back to the
        // state it came from, which is the editor here and the home page in the last part.
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "editorState"), 10000);
        QCOMPARE(w->form()->sw_mainWindow->currentWidget(), w->form()->pageEditor);

        emit editor->signalObxEditorLeaveEditor();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        QCOMPARE(w->form()->sw_mainWindow->currentWidget(), w->form()->pageHome);
        QVERIFY(w->form()->menuBar->isEnabled());
        // The dialog closed from the home page comes back to the home page.
        emit w->obxGVMWSMgetOmbrixPageAccueil()->graphicMenu->btnBoxTriggered();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "boxFileManagerState"), 10000);
        QCOMPARE(w->obxGVMWSMgetOmbrixBoxFileManager()->obxGetOpenOrSaveEnum(), Box::obxOpen);
        emit w->obxGVMWSMgetOmbrixBoxFileManager()->signalObxFileCloseOrHide();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
    }

    // After the editor's "try" the home page shows the back-to-editor button and has
    // "Ouvrir" and "Éditer" off at once, through an exercise too, until the editor says
    // it was left; from then on the button goes and both come back, at once.
    void editorTryShowsAtOnce()
    {
        UnitPackage unit(UnitPackage::activate(true, false, false, false));
        QVERIFY(unit.ok);
        QScopedPointer<GrovaneMainWindow> w(homeWindow());
        QVERIFY(w);
        w->show();
        QVERIFY(openUnit(w.data(), unit.path()));
        // The button belongs to the home page and keeps its address through all the changes of
        // state below, so one pointer serves the whole test.
        QPushButton *back = w->obxGVMWSMgetOmbrixPageAccueil()->btnRevenirEditeur;
        w->form()->action_Editeur_de_modules->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "editorState"), 10000);
        OmbrixEditor *editor = w->obxGVMWSMeditor();
        emit editor->signalObxEditorTrySettings(w->obxGVMWSMgetOmbrixFile());
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        // Visibility and the two actions are checked directly, without polling: they have to be
        // right at the moment the home state is entered, not some time later.
        QVERIFY(back->isVisible());
        QVERIFY(!w->form()->action_Ouvrir_un_module->isEnabled());
        QVERIFY(!w->form()->action_Editeur_de_modules->isEnabled());

        w->form()->menuExercices->actions().at(0)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "exerciseState"), 10000);
        // Deleting the exercise is the shortest way to end it. The window takes the destruction of
        // the object as the end of the exercise and goes home.
        delete w->obxGVMWcurrentExercise();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        QVERIFY(back->isVisible());
        QVERIFY(!w->form()->action_Ouvrir_un_module->isEnabled());
        QVERIFY(!w->form()->action_Editeur_de_modules->isEnabled());

        // Back in the editor without handing the window over again, then left.
        back->click();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "editorState"), 10000);
        // The editor is the same object as before the trial, so what it holds is kept while the
        // user tries the exercises.
        QCOMPARE(w->obxGVMWSMeditor(), editor);
        emit editor->signalObxEditorLeaveEditor();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        QVERIFY(!back->isVisible());
        QVERIFY(w->form()->action_Ouvrir_un_module->isEnabled());
        QVERIFY(w->form()->action_Editeur_de_modules->isEnabled());
        // One more exercise after leaving the editor shows that the trial is really over: coming
        // home from it must not bring the button back or switch the actions off.
        w->form()->menuExercices->actions().at(0)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "exerciseState"), 10000);
        delete w->obxGVMWcurrentExercise();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        QVERIFY(!back->isVisible());
        QVERIFY(w->form()->action_Ouvrir_un_module->isEnabled());
    }

    void quitEndsInFinalState_data()
    {
        QTest::addColumn<bool>("graphicMenu");
        QTest::newRow("Quitter") << false;
        QTest::newRow("Sortie") << true;
    }
    void quitEndsInFinalState()
    {
        QFETCH(bool, graphicMenu);
        QPointer<GrovaneMainWindow> w = homeWindow();
        QVERIFY(w);
        w->show();
        // The spy has to exist before the quit is triggered, since the machine may finish at once.
        QSignalSpy finished(w->obxGVMWSMstateMachine(), &QStateMachine::finished);
        if (graphicMenu)
            emit w->obxGVMWSMgetOmbrixPageAccueil()->graphicMenu->btnQuitterTriggered();
        else
            w->form()->actionQuitter->trigger();
        // The count is looked at first because wait() reacts only to a new signal. If the machine
        // had already finished, waiting alone would run into the time limit.
        QVERIFY(finished.count() == 1 || finished.wait(10000));
        QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), 10000);
    }

    // The parts are joined with " -- " and empty ones drop out with their separator. A person who
    // is signed on comes last, as first name, space, family name, or as the login when both names
    // are empty.
    void title_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("signedOn");
        QTest::addColumn<QString>("prenom");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("expected");
        QTest::newRow("all parts") << "Pointe et clique"
                                   << "u.obx" << true << "G"
                                   << "F"
                                   << "L -- Pointe et clique -- u.obx -- G F";
        QTest::newRow("no names: login") << QString() << QString() << true << ""
                                         << ""
                                         << "L -- login@x";
        // With no first name the space between the names stays, which gives two spaces before "F"
        // in the expected text.
        QTest::newRow("family name only") << QString() << QString() << true << ""
                                          << "F"
                                          << "L --  F";
        // Names may be present without a sign-on. They must not appear in the title then, and
        // neither must the login.
        QTest::newRow("not signed on") << QString() << "u.obx" << false << "G"
                                       << "F"
                                       << "L -- u.obx";
    }
    void title()
    {
        QFETCH(QString, zone);
        QFETCH(QString, file);
        QFETCH(bool, signedOn);
        QFETCH(QString, prenom);
        QFETCH(QString, nom);
        QFETCH(QString, expected);
        QCOMPARE(GrovaneMainWindowStateMachineV1::composeTitle(QStringLiteral("L"), zone, file, signedOn, prenom, nom,
                                                               QStringLiteral("login@x")),
                 expected);
    }

    // The framed window fits the screen's free area: the minimum yields to a small screen,
    // its title bar and its panel, and stays 1024 x 600 where there is room.
    void minimumFitsTheScreen()
    {
        using W = GrovaneMainWindowStateMachineV1;
        // The margins are those of the window frame and are taken off the free area: 1280 x 800
        // leaves 1278 x 780, which is more than enough for 1024 x 600.
        QCOMPARE(W::fittedMinimumSize(QSize(1280, 800), QMargins(1, 19, 1, 1)), QSize(1024, 600));
        QCOMPARE(W::fittedMinimumSize(QSize(1024, 600), QMargins()), QSize(1024, 600));
        // A 19 px title bar and a 24 px panel on a netbook.
        QCOMPARE(W::fittedMinimumSize(QSize(1024, 576), QMargins(1, 19, 1, 1)), QSize(1022, 556));

        // The test screen is 800 x 600: smaller than the window's own minimum.
        QScopedPointer<GrovaneMainWindow> w(homeWindow());
        // 1024 - 1 - 1 = 1022 and 576 - 19 - 1 = 556 in the netbook case above. The rest of the
        // test checks the same rule on a real window.
        QVERIFY(w);
        w->show();
        const QRect free = w->screen()->availableGeometry();
        QTRY_VERIFY_WITH_TIMEOUT(w->isVisible(), 10000);
        QVERIFY2(w->minimumWidth() <= free.width() && w->minimumHeight() <= free.height(),
                 qPrintable(QStringLiteral("minimum %1 x %2 on %3 x %4")
                                .arg(w->minimumWidth())
                                .arg(w->minimumHeight())
                                .arg(free.width())
                                .arg(free.height())));
        // frameGeometry() includes the title bar and the borders, unlike geometry(). It is polled
        // because the window system sets the frame after the window is shown.
        QTRY_VERIFY_WITH_TIMEOUT(free.contains(w->frameGeometry()), 10000);
    }

    // Position and width follow the page's ratio, but the height does not shrink as fast: half of
    // 240 would be 120, and the box keeps 200 so that its text still fits.
    void hintGeometry()
    {
        QCOMPARE(GrovaneMainWindowStateMachineV1::hintGeometry(0.5f), QRect(400, 5, 365, 200));
        QCOMPARE(GrovaneMainWindowStateMachineV1::hintGeometry(1.0f), QRect(800, 10, 730, 240));
    }

    // Without a unit the hint marks all four zones; any mouse move ends it.
    void hintWithoutUnit()
    {
        QScopedPointer<GrovaneMainWindow> w(homeWindow());
        QVERIFY(w);
        w->show();
        ActivityFilter *filter = w->obxGVMWSMactivityFilter();
        // 100 ms replace the normal 6 seconds, so the hint comes up almost at once.
        restartCountdown(filter, 100);
        OmbrixMessageBoxV1 *box = w->obxGVMWSMhintBox();
        QTRY_VERIFY_WITH_TIMEOUT(box->isVisible(), 10000);
        OmbrixPageAccueilV1 *page = w->obxGVMWSMgetOmbrixPageAccueil();
        // The box keeps its place and its contents fit in it.
        const QRect hint = GrovaneMainWindowStateMachineV1::hintGeometry(page->ratio());
        QCOMPARE(box->geometry(), hint);
        auto *text = box->findChild<QLabel *>(QStringLiteral("lblTexte"));
        // heightForWidth() gives the height the wrapped text needs at the label's present width.
        // If it is more than the label has, the last lines would be cut off.
        QVERIFY(text->heightForWidth(text->width()) <= text->height());
        // Readable on this small screen, and clear of the page's title.
        QVERIFY2(text->font().pointSize() >= 10, qPrintable(QString::number(text->font().pointSize())));
        const float r = page->ratio();
        // The rectangle is the title's place at full size, scaled like the page. At a ratio of 0.5
        // it covers x from 45 to 394, and the hint starts at 400, so the two just miss each other.
        QVERIFY(!hint.intersects(QRect(int(90 * r), int(40 * r), int(700 * r), int(130 * r))));
        for (OmbrixZoneV1 *zone : page->zones) {
            QVERIFY(zone->bulle()->isVisible());
            QCOMPARE(zone->pen().style(), Qt::DashLine);
            QCOMPARE(zone->pen().color(), QColor(QStringLiteral("#dcdcdc")));
        }
        // Ten minutes keep the hint from starting again while its end is being checked.
        restartCountdown(filter, 600000);
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(page->viewport(), &move);
        // sendEvent() delivers the event before it returns, so the box and the bubbles must
        // already be hidden here and no wait is needed.
        QVERIFY(!box->isVisible());
        for (OmbrixZoneV1 *zone : page->zones) {
            QVERIFY(!zone->bulle()->isVisible());
            QCOMPARE(zone->pen().style(), Qt::NoPen);
        }
    }

    // With a unit: active zones only; the hint ends with its time line, and off the
    // home page or with "Mode Démo" unchecked it never starts.
    void hintWithUnit()
    {
        UnitPackage unit(UnitPackage::activate(false, true, false, false));
        QVERIFY(unit.ok);
        QScopedPointer<GrovaneMainWindow> w(homeWindow());
        QVERIFY(w);
        w->show();
        QVERIFY(openUnit(w.data(), unit.path()));
        OmbrixMessageBoxV1 *box = w->obxGVMWSMhintBox();
        QVERIFY(box->isHidden());
        // The hint's own time line is cut to 300 ms, so the test sees it run out by itself. That
        // is a different end from the mouse move in hintWithoutUnit().
        w->obxGVMWSMhintTimeLine()->setDuration(300);
        ActivityFilter *filter = w->obxGVMWSMactivityFilter();
        restartCountdown(filter, 100);
        // What the program does by itself meanwhile (Qt's network polling posts a call
        // every few seconds) is not the user's activity.
        QObject background;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &background, [&background] {
            QMetaObject::invokeMethod(
                &background, [] {}, Qt::QueuedConnection);
        });
        // A call every 10 ms is far more frequent than the countdown of 100 ms. If such events
        // counted as activity, the countdown would start over each time and the hint would never
        // appear.
        poll.start(10);
        QTRY_VERIFY_WITH_TIMEOUT(box->isVisible(), 10000);
        poll.stop();
        OmbrixPageAccueilV1 *page = w->obxGVMWSMgetOmbrixPageAccueil();
        for (OmbrixZoneV1 *zone : page->zones) {
            // Only type 1 is activated in this unit, so only its zone may have a bubble and a
            // dashed outline.
            QCOMPARE(zone->bulle()->isVisible(), zone->numero() == 1);
            QCOMPARE(zone->pen().style(), zone->numero() == 1 ? Qt::DashLine : Qt::NoPen);
        }
        // The long interval is set while the hint is showing, so that it cannot start a second
        // time after its time line ends.
        restartCountdown(filter, 600000);
        QTRY_VERIFY_WITH_TIMEOUT(!box->isVisible(), 10000);
        QCOMPARE(page->zones.at(1)->pen().style(), Qt::NoPen);

        w->form()->actionMode_D_mo->trigger(); // unchecked
        QVERIFY(!w->form()->actionMode_D_mo->isChecked());
        // This signal tells the window that the home page was pressed. With the mode off, or the
        // about page in front, it must not bring up the hint.
        emit page->signalObxPageAccueilMousePressed();
        QVERIFY(!box->isVisible());
        w->form()->actionMode_D_mo->trigger();
        emit w->obxGVMWSMgetOmbrixPageAccueil()->graphicMenu->btnAideTriggered();
        QCOMPARE(w->form()->sw_mainWindow->currentWidget(), w->form()->pageAbout);
        emit page->signalObxPageAccueilMousePressed();
        QVERIFY(!box->isVisible());
        QVERIFY(!w->form()->menuBar->isEnabled());
        w->form()->pageAbout->findChild<QPushButton *>("btnAproposClose")->click();
        QCOMPARE(w->form()->sw_mainWindow->currentWidget(), w->form()->pageHome);
        QVERIFY(w->form()->menuBar->isEnabled());
    }

    // "Mode Démo" switched off stays off when the home page comes back, and on again brings
    // the hint back.
    void demoModeOffSurvivesHome()
    {
        UnitPackage unit(UnitPackage::activate(false, true, false, false));
        QVERIFY(unit.ok);
        QScopedPointer<GrovaneMainWindow> w(homeWindow());
        QVERIFY(w);
        w->show();
        QVERIFY(openUnit(w.data(), unit.path()));
        OmbrixMessageBoxV1 *box = w->obxGVMWSMhintBox();
        OmbrixPageAccueilV1 *page = w->obxGVMWSMgetOmbrixPageAccueil();
        // The duration is shortened before any hint can start, so the one expected at the end does
        // not last long.
        w->obxGVMWSMhintTimeLine()->setDuration(300);
        QAction *demo = w->form()->actionMode_D_mo;
        demo->trigger();
        QVERIFY(!demo->isChecked());

        // A trip to the dialog and back enters the home state anew. That is where the hint's
        // countdown could be switched on again by mistake.
        w->form()->action_Ouvrir_un_module->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "boxFileManagerState"), 10000);
        emit w->obxGVMWSMgetOmbrixBoxFileManager()->signalObxFileCloseOrHide();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        ActivityFilter *filter = w->obxGVMWSMactivityFilter();
        restartCountdown(filter, 100);
        emit page->signalObxPageAccueilMousePressed();
        QVERIFY(!box->isVisible());
        // 600 ms are six times the countdown, time enough for a hint that should not come.
        QTest::qWait(600);
        QVERIFY(!box->isVisible());

        demo->trigger();
        QVERIFY(demo->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(box->isVisible(), 10000);
        // Sets the countdown back to a long interval, so the hint is not started again while the
        // window is taken down.
        restartCountdown(filter, 600000);
    }

    // Holding the right button on the window shows every zone's bubble.
    void rightButtonShowsBubbles()
    {
        QScopedPointer<GrovaneMainWindow> w(homeWindow());
        QVERIFY(w);
        w->show();
        OmbrixPageAccueilV1 *page = w->obxGVMWSMgetOmbrixPageAccueil();
        QTest::mousePress(w.data(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        // The bubbles depend on the button being held, so they are checked between the press and
        // the release. The unit plays no part: without one all zones are inactive and still show
        // theirs.
        for (OmbrixZoneV1 *zone : page->zones)
            QVERIFY(zone->bulle()->isVisible());
        QTest::mouseRelease(w.data(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        for (OmbrixZoneV1 *zone : page->zones)
            QVERIFY(!zone->bulle()->isVisible());
        // The left button is tried on the same point to show that the bubbles answer to the right
        // button only.
        QTest::mousePress(w.data(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(!page->zones.at(0)->bulle()->isVisible());
        QTest::mouseRelease(w.data(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }

    void languageSwitch()
    {
        // The program reads its translations from "lang" in the folder it starts from.
        const QString previous = QDir::currentPath();
        // The translations are found through a relative path, so the current folder decides
        // whether they load. It is changed before the window is made and put back at the end.
        QDir::setCurrent(QStringLiteral(OMBRIX_BINARY_DIR));
        QVERIFY(QFile::exists(QStringLiteral("lang/grovane-dotline_en.qm")));
        // As on an English system, where the application object installed English first.
        QTranslator systemEnglish;
        // This translator is installed outside the program's own language handling. It stays
        // active after the switch to French, which is the case the later checks are about.
        QVERIFY(systemEnglish.load(QStringLiteral("grovane-dotline_en"), QStringLiteral("lang")));
        QCoreApplication::installTranslator(&systemEnglish);
        QScopedPointer<GrovaneMainWindow> w(homeWindow());
        QVERIFY(w);
        QMenu *langs = w->form()->menuLangues;
        // The action is looked for directly under the menu first and in the whole window only if
        // it is not there.
        QAction *en = langs->findChild<QAction *>("en", Qt::FindDirectChildrenOnly);
        if (!en)
            en = w->findChild<QAction *>("en");
        QAction *fr = w->findChild<QAction *>("fr");
        QVERIFY(en && fr);
        const QString language = app()->language();
        en->trigger();
        QVERIFY(en->isChecked());
        QVERIFY(!fr->isChecked());
        // The title is composed again at once, not left at the form's placeholder.
        QCOMPARE(w->windowTitle(), QStringLiteral("Ombrix Grovane -- Dotline"));
        QCOMPARE(w->form()->menuFichier->title(), QStringLiteral("&File"));
        QCOMPARE(w->form()->actionQuitter->text(), QStringLiteral("&Quit"));
        OmbrixPageAccueilV1 *page = w->obxGVMWSMgetOmbrixPageAccueil();
        QCOMPARE(page->zones.at(3)->bulle()->text(), QStringLiteral("Guess the next"));
        // The texts in the graphic menu may change a little later than those of the menus, so they
        // are polled while the others are compared at once.
        QTRY_COMPARE_WITH_TIMEOUT(page->graphicMenu->findChild<QPushButton *>("obxGraphicMenuBtnQuit")->text(),
                                  QStringLiteral("Exit"), 10000);
        // The Exercices entries follow the zones they launch.
        QCOMPARE(w->form()->menuExercices->actions().at(3)->text(), QStringLiteral("Guess the next"));
        fr->trigger();
        QVERIFY(fr->isChecked());
        QVERIFY(!en->isChecked());
        // French is the language of the texts: it shows them whatever was loaded before.
        QCOMPARE(w->form()->menuFichier->title(), QStringLiteral("&Fichier"));
        QCOMPARE(w->obxGVMWSMgetOmbrixPageAccueil()->zones.at(3)->bulle()->text(), QStringLiteral("Devine le suivant"));
        QCOMPARE(w->form()->menuExercices->actions().at(3)->text(), QStringLiteral("Devine le suivant"));
        QTRY_COMPARE_WITH_TIMEOUT(page->graphicMenu->findChild<QPushButton *>("obxGraphicMenuBtnQuit")->text(),
                                  QStringLiteral("Sortie"), 10000);
        // The window goes first. Removing a translator sends a language change to the widgets that
        // still exist, and this window should not answer it.
        w.reset();
        QCoreApplication::removeTranslator(&systemEnglish);
        app()->setLanguage(language);
        // Choosing a language stores it in the settings. The key is removed so that the next
        // window starts with the default and not with the choice made here.
        QSettings().remove(QStringLiteral("interface/language"));
        QDir::setCurrent(previous);
    }

    // The open and save dialog is made the first time a road leads to it, not before the
    // window shows, and only once; its way back works from that first time on.
    void dialogMadeAtFirstUse_data()
    {
        QTest::addColumn<int>("road");
        QTest::newRow("open action") << 0;
        QTest::newRow("graphic menu") << 1;
        QTest::newRow("asked by name") << 2;
    }

    void dialogMadeAtFirstUse()
    {
        QFETCH(int, road);
        QScopedPointer<GrovaneMainWindow> w(homeWindow());
        QVERIFY(w);
        // The dialog is looked for among the window's children and not through the window's
        // getter, so the question itself does not depend on how the getter works.
        QVERIFY(!w->findChild<Box *>());
        // One lambda for the three roads, as each is used twice: the first time the dialog must be
        // made, the second time the same one must be found again. The state machine owns the event
        // posted to it and deletes it.
        auto open = [&] {
            if (road == 0)
                w->form()->action_Ouvrir_un_module->trigger();
            else if (road == 1)
                emit w->obxGVMWSMgetOmbrixPageAccueil()->graphicMenu->btnBoxTriggered();
            else
                w->obxGVMWSMstateMachine()->postEvent(new GrovaneStringEvent(QStringLiteral("toObxBoxFileManager")));
        };
        open();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "boxFileManagerState"), 10000);
        Box *box = w->findChild<Box *>();
        QVERIFY(box);
        QCOMPARE(w->form()->sw_mainWindow->currentWidget(), w->form()->pageBoxFileManager);
        // The test does not show the window, so isVisible() would not do. isVisibleTo() asks
        // whether the dialog would be seen if the window were shown.
        QVERIFY(box->isVisibleTo(w.data()));
        QCOMPARE(box->obxGetFile(), w->obxGVMWSMgetOmbrixFile());
        // The first closing is worth checking on its own: the connection for the way back must
        // exist from the moment the dialog is made.
        emit box->signalObxFileCloseOrHide();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        open();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "boxFileManagerState"), 10000);
        QCOMPARE(w->findChildren<Box *>().size(), 1);
        QCOMPARE(w->obxGVMWSMgetOmbrixBoxFileManager(), box);
    }

    // Made after a switch of language, the dialog comes up in that language.
    void dialogMadeAfterLanguageSwitch()
    {
        const QString previous = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(OMBRIX_BINARY_DIR));
        QScopedPointer<GrovaneMainWindow> w(homeWindow());
        QVERIFY(w);
        QAction *en = w->findChild<QAction *>("en");
        QAction *fr = w->findChild<QAction *>("fr");
        QVERIFY(en && fr);
        en->trigger();
        // The dialog must not exist yet when the language changes, or this would test the
        // translation of an existing dialog and not the making of a new one.
        QVERIFY(!w->findChild<Box *>());
        w->form()->action_Ouvrir_un_module->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "boxFileManagerState"), 10000);
        Box *box = w->findChild<Box *>();
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Ombrix file manager: Open mode"));
        // The application is shared with the tests that follow, and signOnFailureIsShown() looks
        // for a French message, so the language goes back before the window does.
        fr->trigger();
        w.reset();
        QDir::setCurrent(previous);
    }

    // A refused or failed sign-on is told in the window, in words, and cleared by a success.
    void signOnFailureIsShown()
    {
        OmbrixNetworkAccessManagerV1 *nam = app()->networkAccessManager();
        // The user is known and only the password is wrong, so the service answers with a refusal
        // and the message must name the password.
        nam->obxSSOSetLoginPassword(qEnvironmentVariable("OMBRIX_STANDIN_USER"), QStringLiteral("wrong"));
        QSignalSpy status(nam, &OmbrixNetworkAccessManagerV1::ssoAuthStatus);
        nam->obxSSOLogin();
        QVERIFY(status.wait(20000));
        // The window is made after the refusal, so it cannot have received the signal. It has to
        // ask for the present status when it is built and show the message then.
        QScopedPointer<GrovaneMainWindow> w(new GrovaneMainWindow(nullptr));
        QVERIFY(w->statusBar()->currentMessage().contains(QStringLiteral("mot de passe incorrect")));
        nam->obxSSOSetLoginPassword(qEnvironmentVariable("OMBRIX_STANDIN_USER"),
                                    qEnvironmentVariable("OMBRIX_STANDIN_PASSWORD"));
        nam->obxSSOLogin();
        QVERIFY(status.wait(20000));
        // This time the window is already there and must clear its message on the signal of
        // success.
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
        // The identity is filled in by the sign-on, so the first name can be read as soon as the
        // status signal has come.
        QCOMPARE(app()->identities()->obxGetPrenom(), QStringLiteral("Zoé"));
        QSignalSpy message(app()->identities(), &OmbrixIdentitesV1::signalMessageAvailable);
        // The update is sent with the identity just received, and the answer comes back as a
        // message. The family name in it shows that the data made the whole trip and not only the
        // request.
        app()->identities()->obxUpdateIdentite();
        QVERIFY(message.wait(20000));
        QCOMPARE(message.at(0).at(0).toString(), QStringLiteral("mis à jour : Durand"));
        nam->obxSSOLogout();
        QVERIFY(status.wait(20000));
        // Signing off empties the identity as well, so nothing of one user is left for the next.
        QCOMPARE(app()->identities()->obxGetPrenom(), QString());
    }

    // The start-up sequence of main: the splash shows the window, closing it ends the loop.
    void splashToMainWindowToEnd()
    {
        // Both the splash and the window delete themselves in this sequence, so QPointers watch
        // them without owning them.
        QPointer<OmbrixSplashScreenV1> splash = new OmbrixSplashScreenV1(nullptr, true, Qt::WindowMaximized);
        splash->show();
        QCoreApplication::processEvents();
        splash->startLoading(100);
        QPointer<GrovaneMainWindow> w = new GrovaneMainWindow(nullptr);
        // The splash must know the window before it ends, since it is the splash that shows it.
        // Until then the window stays hidden.
        splash->setMainWindow(w);
        bool checked = false;
        // The lambda runs as soon as exec() below starts the event loop. A failing QVERIFY leaves
        // only the lambda, so the flag is set after the last check and tested again outside.
        QTimer::singleShot(0, [&] {
            QVERIFY(splash->isVisible());
            QVERIFY(!w->isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(splash->findChild<QPushButton *>("btnAnonymous"), 20000);
            QVERIFY(splash->isVisible());
            QVERIFY(!w->isVisible());
            splash->findChild<QPushButton *>("btnAnonymous")->click();
            QVERIFY(w->isVisible());
            QVERIFY(w->windowState() & Qt::WindowMaximized);
            QVERIFY(!splash->isVisible());
            // The splash is already hidden here, but it is destroyed later by the event loop, so
            // this is polled.
            QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 20000);
            QTRY_VERIFY_WITH_TIMEOUT(in(w, "homeState"), 20000);
            checked = true;
            w->close();
        });
        QTimer::singleShot(60000, qApp, [] { QCoreApplication::exit(3); }); // safety net
        // The loop ends with 0 when the last window closes. If a check fails before w->close(),
        // the timer above ends it with 3 and the comparison reports it, so the test cannot hang.
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(checked);
        // Once the loop has ended, nothing delivers the deletion that close() put off. Sending
        // these events by hand lets the window be destroyed, so the next line can see it gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
    }
};

// The order matters: the environment is set before the application object exists, because settings
// take their folder from it. The temporary folder is declared before the test object and so is
// removed after it. The result is the number of failed tests, with 0 for success.
int main(int argc, char **argv)
{
    ombrixStandinReexec(argc, argv);
    // A private configuration: the language menu writes its choice there.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    OMBRIX_TEST_APPLICATION(app, argc, argv);
    TestMainWindow tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_grovanemainwindow.moc"
