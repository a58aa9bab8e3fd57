/*
 * Drives a menu strip that unfolds and folds in numbered steps, and checks its buttons, geometry,
 * font size and signals. The constructor runs step 0, the event loop carries the count up to 11,
 * and folding brings it back to 0, so the cases poll step() and animating() with long time limits
 * rather than expect a fixed duration. The display ratio belongs to the application and outlives a
 * case, which is why each case sets it before it builds a menu.
 */
#include <QtTest>
#include "testmain.h"
#include <QLabel>

#include "ombrixapplicationv1.h"
#include "ombrixflatboutonv1.h"
#include "ombrixgraphicmenuv1.h"

class TestGraphicMenu : public QObject
{
    Q_OBJECT
    OmbrixApplicationV1 *app() { return static_cast<OmbrixApplicationV1 *>(qApp); }
    void setRatio(float r) { app()->setDisplayRatio(&r); }

    // Finds a button by its exact object name; the result is null when the menu has no such child.
    static OmbrixFlatBoutonV1 *button(OmbrixGraphicMenuV1 *m, const char *name)
    {
        return m->findChild<OmbrixFlatBoutonV1 *>(QLatin1String(name));
    }

    // A menu shown on a parent, fully unfolded.
    struct Shown
    {
        // The parent owns the menu and deletes it when this struct goes out of scope.
        QWidget parent;
        OmbrixGraphicMenuV1 *menu;
        Shown()
            : menu(nullptr)
        {
            // Sized before the menu is built, since the menu's expected position is worked out
            // from this width.
            parent.resize(1200, 700);
            menu = new OmbrixGraphicMenuV1(&parent);
            parent.show();
        }
    };

private slots:
    void unfoldsAfterConstruction()
    {
        setRatio(1.0f);
        Shown s;
        QSignalSpy folded(s.menu, &OmbrixGraphicMenuV1::btnFermerTriggered);
        QCOMPARE(s.menu->step(), 1); // step 0 ran in the constructor
        // isHidden() tells that the button itself was hidden; isVisible() would also be false
        // because of a hidden parent.
        QVERIFY(button(s.menu, "obxGraphicMenuBtnBox")->isHidden());
        // Both conditions are needed: the count can reach 11 while the animation is still running.
        // The close button is then awaited by itself, as it may appear later still.
        QTRY_VERIFY_WITH_TIMEOUT(s.menu->step() == 11 && !s.menu->animating(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(button(s.menu, "obxGraphicMenuBtnClose")->isVisible(), 20000);
        for (const char *name :
             {"obxGraphicMenuBtnBox", "obxGraphicMenuBtnReport", "obxGraphicMenuBtnHelp", "obxGraphicMenuBtnQuit"})
            QVERIFY2(button(s.menu, name)->isVisible(), name);
        QVERIFY(!button(s.menu, "obxGraphicMenuBtnOpenMenu")->isVisible());
        QVERIFY(!button(s.menu, "obxGraphicMenuBtnOpenFile")->isVisible());
        QVERIFY(!button(s.menu, "obxGraphicMenuBtnSettings")->isVisible());
        QVERIFY(!button(s.menu, "obxGraphicMenuBtnReport")->isEnabled());
        QCOMPARE(button(s.menu, "obxGraphicMenuBtnBox")->texteAlignement(), Qt::Alignment(Qt::AlignBottom));
        QCOMPARE(button(s.menu, "obxGraphicMenuBtnBox")->couleurTexteNormale(), QColor(QStringLiteral("#363636")));
        QCOMPARE(folded.count(), 0);
    }

    // At ratio 1 the strip is 482 x 224 and ranks 0 to 6 sit side by side.
    void layoutAtRatioOne()
    {
        setRatio(1.0f);
        Shown s;
        QTRY_VERIFY_WITH_TIMEOUT(s.menu->step() == 11 && !s.menu->animating(), 20000);
        QCOMPARE(s.menu->size(), QSize(482, 224));
        // The strip sits against the right edge of the parent: 1200 - 482 = 718.
        QCOMPARE(s.menu->pos(), QPoint(1200 - 482, 0));
        // Each x is the sum of the widths before it: 23, 54, 109, 83, 88, 79 and 46 add up to the
        // full 482.
        const QList<QPair<const char *, int>> xs{{"obxGraphicMenuLblLeft", 0},   {"obxGraphicMenuBtnClose", 23},
                                                 {"obxGraphicMenuBtnBox", 77},   {"obxGraphicMenuBtnReport", 186},
                                                 {"obxGraphicMenuBtnHelp", 269}, {"obxGraphicMenuBtnQuit", 357},
                                                 {"obxGraphicMenuLblRight", 436}};
        for (const auto &x : xs)
            QCOMPARE(s.menu->findChild<QWidget *>(QLatin1String(x.first))->x(), x.second);
        QWidget *open = button(s.menu, "obxGraphicMenuBtnOpenMenu");
        // The open-menu button covers the quit button's place: x 357, and 436 - 357 = 79 wide.
        QCOMPARE(open->geometry(), QRect(357, 0, 79, 180));
    }

    // From 18 pixels at ratio 1, 0.9375 gives 16.875, rounded to 17. Ratio 0.5 would give 9 but
    // must give 11, so the text does not shrink in plain proportion.
    void font_data()
    {
        QTest::addColumn<float>("ratio");
        QTest::addColumn<int>("pixels");
        QTest::newRow("0.5") << 0.5f << 11;
        QTest::newRow("0.9375") << 0.9375f << 17;
        QTest::newRow("1") << 1.0f << 18;
    }
    void font()
    {
        QFETCH(float, ratio);
        QFETCH(int, pixels);
        setRatio(ratio);
        QWidget parent;
        // Declared after its parent, so it is destroyed first and leaves the parent's child list
        // before the parent deletes its children.
        OmbrixGraphicMenuV1 menu(&parent);
        menu.setDimensionsWidget();
        QCOMPARE(menu.font().pixelSize(), pixels);
        setRatio(1.0f);
    }

    // Folding plays the steps back to 0, ends on the open-menu button; it unfolds again
    // from there, replaying step 0 first.
    void foldAndUnfold()
    {
        setRatio(1.0f);
        Shown s;
        QTRY_VERIFY_WITH_TIMEOUT(s.menu->step() == 11 && !s.menu->animating(), 20000);
        QSignalSpy folded(s.menu, &OmbrixGraphicMenuV1::btnFermerTriggered);
        button(s.menu, "obxGraphicMenuBtnClose")->click();
        QVERIFY(button(s.menu, "obxGraphicMenuBtnClose")->isHidden());
        // The first folding step runs inside click(), so the count has already gone from 11 to 10
        // here.
        QCOMPARE(s.menu->step(), 10);
        QTRY_VERIFY_WITH_TIMEOUT(button(s.menu, "obxGraphicMenuBtnBox")->isHidden(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(folded.count(), 1, 20000);
        QCOMPARE(s.menu->step(), 0);
        QVERIFY(!s.menu->animating());
        QVERIFY(button(s.menu, "obxGraphicMenuBtnOpenMenu")->isVisible());
        for (const char *name : {"obxGraphicMenuBtnReport", "obxGraphicMenuBtnHelp", "obxGraphicMenuBtnQuit"})
            QVERIFY2(button(s.menu, name)->isHidden(), name);

        button(s.menu, "obxGraphicMenuBtnOpenMenu")->click();
        // Replaying step 0 emits btnFermerTriggered again before click() returns, so receivers get
        // this signal on reopening too.
        QCOMPARE(folded.count(), 2);
        QCOMPARE(s.menu->step(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(s.menu->step() == 11 && !s.menu->animating(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(button(s.menu, "obxGraphicMenuBtnClose")->isVisible(), 20000);
        QVERIFY(!button(s.menu, "obxGraphicMenuBtnOpenMenu")->isVisible());
    }

    // A fold asked for half way through the unfolding replaces it: one chain of steps.
    void foldDuringUnfold()
    {
        setRatio(1.0f);
        Shown s;
        // At least 6, not exactly 6, because polling can miss a single step.
        QTRY_VERIFY_WITH_TIMEOUT(s.menu->step() >= 6, 20000);
        QSignalSpy folded(s.menu, &OmbrixGraphicMenuV1::btnFermerTriggered);
        // Called by name because the close button may not be showing yet at this point; plierMenu
        // must therefore stay invokable through the meta-object.
        QMetaObject::invokeMethod(s.menu, "plierMenu");
        QTRY_COMPARE_WITH_TIMEOUT(folded.count(), 1, 20000);
        // Three more intervals give a leftover unfolding step time to run; it would move the count
        // away from 0 or emit the signal again.
        QTest::qWait(3 * OmbrixGraphicMenuV1::kStepInterval);
        QCOMPARE(s.menu->step(), 0);
        QVERIFY(!s.menu->animating());
        QCOMPARE(folded.count(), 1);
    }

    void buttonsEmit()
    {
        setRatio(1.0f);
        QWidget parent;
        OmbrixGraphicMenuV1 menu(&parent);
        QSignalSpy box(&menu, &OmbrixGraphicMenuV1::btnBoxTriggered);
        QSignalSpy quit(&menu, &OmbrixGraphicMenuV1::btnQuitterTriggered);
        QSignalSpy help(&menu, &OmbrixGraphicMenuV1::btnAideTriggered);
        // click() works on buttons that are not visible as long as they are enabled, so there is
        // no need to show or unfold the menu. The report button is left out, being disabled after
        // construction.
        button(&menu, "obxGraphicMenuBtnBox")->click();
        button(&menu, "obxGraphicMenuBtnQuit")->click();
        button(&menu, "obxGraphicMenuBtnHelp")->click();
        QCOMPARE(box.count(), 1);
        QCOMPARE(quit.count(), 1);
        QCOMPARE(help.count(), 1);
    }
};

OMBRIX_APPLICATION_TEST_MAIN(TestGraphicMenu)
#include "tst_ombrixgraphicmenuv1.moc"
