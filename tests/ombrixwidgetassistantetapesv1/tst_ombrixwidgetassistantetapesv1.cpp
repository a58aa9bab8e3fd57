/*
 * Checks a step bar through its public calls, its signals and simulated clicks. Each slot builds
 * its own bars, so no state passes from one test to another. The tests share one picture of the
 * labels: the current step is bold at the largest size, its neighbours take the middle size, and
 * steps further off take the smallest size with the second string of their pair. The arrows do two
 * things, a request signal and a move of the bar itself, and the tests count these apart.
 */
#include "ombrixflatboutonv1.h"
#include "ombrixwidgetassistantetapesv1.h"

#include <QSignalSpy>
#include <QtTest>

using Steps = QList<QPair<QString, QString>>;

class TestStepBar : public QObject
{
    Q_OBJECT
private:
    // Only the middle pair has two different strings, so in this set it alone can show which of
    // the two a button displays. A test that needs to see this for another step changes the pair
    // first.
    static Steps editorSteps()
    {
        return {{QStringLiteral("Accueil"), QStringLiteral("Accueil")},
                {QStringLiteral("Créer les exercices"), QStringLiteral("Exercices")},
                {QStringLiteral("Sauvegarder"), QStringLiteral("Sauvegarder")}};
    }

private slots:
    void startsOnFirstStep()
    {
        OmbrixWidgetAssistantEtapesV1 bar(editorSteps(), 12, 16, 20);
        QCOMPARE(bar.currentStep(), 0);
        QVERIFY(!bar.previousButton()->isEnabled());
        // The next arrow starts closed although two steps follow: the owner has to open it with
        // setNextEnabled().
        QVERIFY(!bar.nextButton()->isEnabled());
        // The arrow mark follows every step but the last, so with three steps buttons 0 and 1
        // carry it and button 2 does not.
        QCOMPARE(bar.stepButton(0)->text(), QStringLiteral("Accueil ->"));
        QCOMPARE(bar.stepButton(0)->font().pixelSize(), 20);
        QVERIFY(bar.stepButton(0)->font().bold());
        // A neighbour of the current step still shows the first string; the second one,
        // "Exercices", would appear only at a distance of two or more.
        QCOMPARE(bar.stepButton(1)->text(), QStringLiteral("Créer les exercices ->"));
        QCOMPARE(bar.stepButton(1)->font().pixelSize(), 16);
        QCOMPARE(bar.stepButton(2)->text(), QStringLiteral("Sauvegarder"));
        QCOMPARE(bar.stepButton(2)->font().pixelSize(), 12);
        // Indexes just outside 0..2 give a null pointer, so a caller can probe without checking
        // the range first.
        QVERIFY(!bar.stepButton(-1));
        QVERIFY(!bar.stepButton(3));
        QCOMPARE(bar.stepButtons().size(), 3);
    }

    void lastStepMarksAndClosesNext()
    {
        Steps steps = editorSteps();
        // Makes the two strings of step 0 differ, so that the short form can be recognised once
        // the current step is two places away.
        steps[0].second = QStringLiteral("Acc");
        OmbrixWidgetAssistantEtapesV1 bar(steps, 12, 16, 20);
        // Opened before the move, so the check at the end shows that reaching the last step leaves
        // the previous arrow open.
        bar.setPreviousEnabled(true);
        // Created after the constructor, so the spy counts the move alone.
        QSignalSpy changed(&bar, &OmbrixWidgetAssistantEtapesV1::signalEtapeHasChanged);
        bar.obxWidgetAssistantSetEtapeCourante(2);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 2);
        QCOMPARE(bar.stepButton(0)->text(), QStringLiteral("Acc ->"));
        // Distance from step 2 decides the size: step 0 is two away and gets 12, step 1 is one
        // away and gets 16.
        QCOMPARE(bar.stepButton(0)->font().pixelSize(), 12);
        QCOMPARE(bar.stepButton(1)->text(), QStringLiteral("Créer les exercices ->"));
        QCOMPARE(bar.stepButton(1)->font().pixelSize(), 16);
        QCOMPARE(bar.stepButton(2)->text(), QStringLiteral("Sauvegarder"));
        QVERIFY(bar.stepButton(2)->font().bold());
        QVERIFY(!bar.nextButton()->isEnabled());
        QVERIFY(bar.previousButton()->isEnabled());
    }

    void singleAndNoStep()
    {
        // A single step is first and last at once: it is shown as current, with its first string,
        // and has no arrow mark.
        OmbrixWidgetAssistantEtapesV1 one({{QStringLiteral("Seule"), QStringLiteral("S")}}, 12, 16, 20);
        QCOMPARE(one.stepButton(0)->text(), QStringLiteral("Seule"));
        QVERIFY(one.stepButton(0)->font().bold());

        OmbrixWidgetAssistantEtapesV1 none;
        QSignalSpy changed(&none, &OmbrixWidgetAssistantEtapesV1::signalEtapeHasChanged);
        none.setSteps({});
        // Even an empty list is announced, with 0 as the step, so a listener must not take the
        // number as proof that a step 0 exists.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 0);
        QVERIFY(!none.nextButton()->isEnabled());
        QVERIFY(!none.previousButton()->isEnabled());
    }

    void arrowsAndEnds()
    {
        OmbrixWidgetAssistantEtapesV1 bar(editorSteps(), 12, 16, 20);
        QSignalSpy next(&bar, &OmbrixWidgetAssistantEtapesV1::signalEtapeSuivanteRequested);
        QSignalSpy back(&bar, &OmbrixWidgetAssistantEtapesV1::signalEtapePrecedenteRequested);
        QSignalSpy changed(&bar, &OmbrixWidgetAssistantEtapesV1::signalEtapeHasChanged);
        // A disabled button ignores clicks, so the arrow has to be opened before the click below
        // can count.
        bar.setNextEnabled(true);
        QTest::mouseClick(bar.nextButton(), Qt::LeftButton);
        QCOMPARE(next.size(), 1);
        // The click both sends the request and moves the bar; the owner does not have to move it
        // in reply.
        QCOMPARE(bar.currentStep(), 1);
        bar.setPreviousEnabled(true);
        QTest::mouseClick(bar.previousButton(), Qt::LeftButton);
        QCOMPARE(back.size(), 1);
        QCOMPARE(bar.currentStep(), 0);
        // back at step 0, opened by the owner: the request only
        bar.setPreviousEnabled(true);
        // The moves 0 to 1 and back to 0 have already been reported, so the spy is emptied to
        // leave only what the next click causes.
        changed.clear();
        QTest::mouseClick(bar.previousButton(), Qt::LeftButton);
        // This spy was not emptied: one request from the move back to 0, one from the click at the
        // end of the range.
        QCOMPARE(back.size(), 2);
        QCOMPARE(changed.size(), 0);
        // next at the last step likewise
        bar.obxWidgetAssistantSetEtapeCourante(2);
        bar.setNextEnabled(true);
        // The jump to step 2 emits the signal too, hence the clearing after it and not before.
        changed.clear();
        QTest::mouseClick(bar.nextButton(), Qt::LeftButton);
        QCOMPARE(next.size(), 2);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(bar.currentStep(), 2);
    }

    void stepButtonsClickable()
    {
        OmbrixWidgetAssistantEtapesV1 bar(editorSteps(), 12, 16, 20);
        QSignalSpy changed(&bar, &OmbrixWidgetAssistantEtapesV1::signalEtapeHasChanged);
        QTest::mouseClick(bar.stepButton(0), Qt::LeftButton); // the current one
        QCOMPARE(changed.size(), 0);
        // The same button is clicked with the flag off and then on, so the flag is the only thing
        // that can explain the difference.
        bar.setStepButtonsClickable(false);
        QTest::mouseClick(bar.stepButton(2), Qt::LeftButton);
        QCOMPARE(changed.size(), 0);
        bar.setStepButtonsClickable(true);
        QTest::mouseClick(bar.stepButton(2), Qt::LeftButton);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(bar.currentStep(), 2);
        changed.clear();
        bar.setFontSizes(10, 14, 18);
        // New font sizes repeat the signal with the unchanged step, so a listener can receive the
        // same step twice in a row.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 2);
        QCOMPARE(bar.stepButton(2)->font().pixelSize(), 18);
    }

    void quitAndReplaceSteps()
    {
        OmbrixWidgetAssistantEtapesV1 bar(editorSteps(), 12, 16, 20);
        QSignalSpy quit(&bar, &OmbrixWidgetAssistantEtapesV1::signalQuitterRequested);
        bar.obxWidgetAssistantSetEtapeCourante(1);
        QTest::mouseClick(bar.quitButton(), Qt::LeftButton);
        QCOMPARE(quit.size(), 1);
        // Quitting is only a request: the bar stays on its step and leaves the decision to the
        // owner.
        QCOMPARE(bar.currentStep(), 1);

        // A QPointer turns null when its object is destroyed, which makes it possible to watch the
        // old button without touching freed memory.
        QPointer<OmbrixFlatBoutonV1> old = bar.stepButton(0);
        bar.setSteps({{QStringLiteral("Un"), QStringLiteral("1")}, {QStringLiteral("Deux"), QStringLiteral("2")}});
        QCOMPARE(bar.currentStep(), 0);
        // QTRY_VERIFY keeps the event loop running while it waits, so the check also holds when
        // the old buttons are deleted later and not inside setSteps().
        QTRY_VERIFY(old.isNull());
        QCOMPARE(bar.stepButton(1)->text(), QStringLiteral("Deux"));
        // Connected after setSteps(), which emits the signal itself. The single count below then
        // shows that a replacement button is wired, and wired once.
        QSignalSpy changed(&bar, &OmbrixWidgetAssistantEtapesV1::signalEtapeHasChanged);
        QTest::mouseClick(bar.stepButton(1), Qt::LeftButton);
        QCOMPARE(changed.size(), 1);
    }
};

QTEST_MAIN(TestStepBar)
#include "tst_ombrixwidgetassistantetapesv1.moc"
