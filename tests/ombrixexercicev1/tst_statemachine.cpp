/*
 * Drives the exercise's state machine from the first presentation to the closing, by posted text
 * events, button clicks and keys, and checks its states, counters and buttons. The machine changes
 * state as the event loop runs, so a test waits for a state before it reads counters or clicks
 * again. A delay of 600000 ms in effect turns a timed step off, which leaves the trigger under
 * test as the one thing that can move the machine on. Each test builds its own machine or
 * exercise.
 */
#include "testexercise.h"

#include <ombrixexercicewidgetairedetravailv1.h>
#include <ombrixexercicewidgettelecommandev1.h>
#include <ombrixgraphicsteteswidgetv1.h>
#include <stringevent.h>
#include <stringtransition.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <ombrixmessageboxv1.h>

class TstStateMachine : public QObject
{
    Q_OBJECT
private slots:
    void stringTransitionMatchesExactText_data();
    void stringTransitionMatchesExactText();
    void wholeSequenceByEventsAndClicks();
    void quitPopupCancelKeepsExercise();
    void refaireReplaysSameExercise();
    void loopsOverExercicesAndSkipsPresentations();
    void verificationWaitEndsByItself();
    void suivantDuringVerificationCancelsItsWait();
    void questionVerifieIgnoredOutsideQuestion();
    void continueMode_data();
    void continueMode();
    void keyFilter();
};

namespace {
// Counts the key releases that reach an object.
class ReleaseCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyRelease)
            ++count;
        // Returning false lets the event go on to its receiver, so counting does not alter what is
        // being tested.
        return false;
    }
};
} // namespace

// The whole text is compared, case included: one trailing space or a small first letter is enough
// to leave the machine where it is.
void TstStateMachine::stringTransitionMatchesExactText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matches");
    QTest::newRow("same") << "Questionsloop" << true;
    QTest::newRow("other case") << "questionsloop" << false;
    QTest::newRow("longer") << "Questionsloop " << false;
    QTest::newRow("empty") << "" << false;
}

void TstStateMachine::stringTransitionMatchesExactText()
{
    QFETCH(QString, text);
    QFETCH(bool, matches);
    QStateMachine machine;
    QState *from = new QState(&machine);
    QState *to = new QState(&machine);
    StringTransition *transition = new StringTransition(QStringLiteral("Questionsloop"));
    transition->setTargetState(to);
    // The state takes ownership of the transition, which is therefore never deleted here.
    from->addTransition(transition);
    machine.setInitialState(from);
    machine.start();
    // QStateMachine refuses posted events while it is not running, so the entry into the first
    // state is awaited.
    QTRY_VERIFY(machine.configuration().contains(from));

    StringEvent *event = new StringEvent(text);
    // 1010 is QEvent::User + 10; the plain event posted below has the neighbouring type, User +
    // 11.
    QCOMPARE(int(event->type()), 1010);
    QCOMPARE(event->value, text);
    // The machine owns the event from here on and deletes it after processing, so its type and
    // value are read beforehand.
    machine.postEvent(event);
    // Another event type never matches.
    machine.postEvent(new QEvent(QEvent::Type(QEvent::User + 11)));
    // The rows without a match offer nothing to wait for, so both events simply get some time to
    // be processed.
    QTest::qWait(20);
    QCOMPARE(machine.configuration().contains(to), matches);
}

void TstStateMachine::wholeSequenceByEventsAndClicks()
{
    QWidget page; // the popup stands on the page, beside the disabled remote control
    // Two questions in one exercise. The exercise deletes itself when it is closed, so it lives on
    // the heap behind a QPointer that then turns null.
    QPointer<TestExercise> ex = new TestExercise(&page, 2, 1);
    // A failed check returns from the test early, and the guard then deletes the exercise before
    // the page goes. After a normal end the pointer is null and the delete does nothing.
    auto guard = qScopeGuard([&] { delete ex; });
    // The delays are, in order, those of the verification display, the correction display and the
    // deferred continuation, in milliseconds.
    ex->setObxDelais(600000, 50, 50); // the verification waits for a click, the correction times out
    auto *t = ex->getObxWidgetTelecommande()->ui;
    page.show();
    ex->start();

    QTRY_VERIFY(ex->inState("presentationSequence"));
    QCOMPARE(ex->presentations, 1); // the derived override was reached
    QVERIFY(ex->getObxWidgetMessage()->isVisible());
    QVERIFY(ex->getObxWidgetAireDeTravail()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The click goes to the window, not to the message widget, so it takes the normal route to
    // whatever lies under that point. The page is the top-level widget, so positions on it are
    // also window positions.
    QTest::mouseClick(page.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      ex->getObxWidgetMessage()->geometry().center());
    QVERIFY(!ex->getObxWidgetMessage()->isVisible()); // the first click hides it
    QVERIFY(t->btnSuivant->isEnabled()); // the common states allow leaving at once
    QCOMPARE(t->btnSuivant->text(), QStringLiteral("Exercices"));
    QVERIFY(ex->getObxWidgetTelecommande()->isVisible());

    t->btnSuivant->click();
    QTRY_VERIFY(ex->inState("presentationExercices"));
    QCOMPARE(t->btnSuivant->text(), QStringLiteral("Exercice"));

    t->btnSuivant->click();
    QTRY_VERIFY(ex->inState("Question"));
    QCOMPARE(ex->presentationExitedCalls, 0); // a non-virtual slot of the machine layer stays its own
    QCOMPARE(ex->numQuestion(), 1);
    QVERIFY(ex->obxTetes());
    QVERIFY(ex->obxTetes()->isVisible());
    // The heads count exercises, not questions: two questions in one exercise still make one head.
    QCOMPARE(ex->obxTetes()->etatsTetes().count(), 1);
    QCOMPARE(ex->getObxWidgetTelecommande()->obxTete(), QStringLiteral("attente"));
    QVERIFY(t->btnVerifier->isEnabled());
    QVERIFY(!t->btnSuivant->isEnabled());

    // Help is at hand during the questions.
    ex->setObxTexteAide(QStringLiteral("Compte de 2 en 2"));
    QVERIFY(t->btnAide->isEnabled());
    // The help box has no parent and can only be found among the top-level widgets. The count
    // taken before the click serves to wait for its arrival and later for its deletion.
    const int windowsBefore = QApplication::topLevelWidgets().count();
    t->btnAide->click();
    QTRY_COMPARE(QApplication::topLevelWidgets().count(), windowsBefore + 1);
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // The page is a visible top-level widget too, so the help text is what tells the box
        // apart.
        if (w->isVisible() && w->findChildren<QLabel *>().count()) {
            bool found = false;
            for (QLabel *l : w->findChildren<QLabel *>())
                found = found || l->text().contains(QStringLiteral("Compte de 2 en 2"));
            if (found) {
                // The framework's box, winking, without a parent, so modal for the application.
                auto *box = qobject_cast<OmbrixMessageBoxV1 *>(w);
                QVERIFY(box);
                QCOMPARE(box->getTitle(), QStringLiteral("Un petit coup de pouce ?"));
                QVERIFY(box->getWink());
                QVERIFY(!box->parentWidget());
                QCOMPARE(box->windowModality(), Qt::ApplicationModal);
                w->close(); // deleted on close
                break;
            }
        }
    }
    QTRY_COMPARE(QApplication::topLevelWidgets().count(), windowsBefore);

    // First question: the exercise says it was answered; the pupil moves on.
    ex->post(QStringLiteral("QuestionVerifie"));
    QTRY_VERIFY(ex->inState("afficheVerificationQuestion"));
    QVERIFY(t->btnSuivant->isEnabled());
    QVERIFY(!t->btnVerifier->isEnabled());
    // The verification delay is 600000 ms here, so only this click can lead on to the second
    // question.
    t->btnSuivant->click();
    QTRY_VERIFY(ex->inState("Question"));
    QCOMPARE(ex->numQuestion(), 2);
    QCOMPARE(ex->nbQuestionsPosees(), 2);

    // Second question: the pupil asks for the solution; the display ends by itself.
    t->btnCorriger->click();
    QTRY_VERIFY(ex->inState("afficheCorrectionQuestion"));
    // Asking for the solution gives no grade: the evaluation becomes evalZ and the head "rien".
    QCOMPARE(ex->getObxEvaluation(), obx::evalZ);
    QCOMPARE(ex->getObxWidgetTelecommande()->obxTete(), QStringLiteral("rien"));
    // The correction ends after its 50 ms and, this being the second of two questions, leads to
    // the exercise summary.
    QTRY_VERIFY(ex->inState("bilanExercice"));
    QVERIFY(t->btnSuivant->isEnabled());
    QVERIFY(t->btnRefaire->isEnabled());
    QCOMPARE(t->btnSuivant->text(), QStringLiteral("Suite"));

    t->btnSuivant->click();
    QTRY_VERIFY(ex->inState("bilanSequence"));
    QCOMPARE(ex->numExercice(), 0);
    QVERIFY(!ex->obxTetes()->isVisible());
    QVERIFY(!t->btnSuivant->isEnabled());

    // Leaving: the quit button shows the popup, its close button ends the exercise.
    QSignalSpy quit(ex->getObxWidgetTelecommande(), SIGNAL(btnTelecommandeQuitterClicked()));
    QSignalSpy fermer(ex->getObxWidgetTelecommande(), SIGNAL(btnTelecommandeQuitterFermerClicked()));
    QSignalSpy annuler(ex->getObxWidgetTelecommande(), SIGNAL(btnTelecommandeQuitterAnnulerClicked()));
    t->btnQuitter->click();
    QCOMPARE(quit.count(), 1);
    QVERIFY(!t->framePopupQuitter->isHidden());
    QVERIFY(!t->btnQuitter->isEnabled());
    t->btnQuitterRetourMenuPrincipal->click();
    QCOMPARE(fermer.count(), 1);
    QCOMPARE(annuler.count(), 0);
    QTRY_VERIFY(ex.isNull());
}

void TstStateMachine::quitPopupCancelKeepsExercise()
{
    QWidget page;
    QPointer<TestExercise> ex = new TestExercise(&page);
    auto guard = qScopeGuard([&] { delete ex; });
    auto *tc = ex->getObxWidgetTelecommande();
    ex->start();
    QTRY_VERIFY(ex->inState("presentationSequence"));
    page.show();

    tc->ui->btnQuitter->click();
    tc->ui->btnQuitter->click(); // disabled now: nothing more happens
    QVERIFY(tc->ui->framePopupQuitter->isVisible());
    // Qt disables children along with their parent, so the popup could not be used if it were a
    // child of the remote control.
    QVERIFY(!tc->isEnabled());
    QVERIFY(!ex->getObxWidgetAireDeTravail()->isEnabled());
    QVERIFY(tc->ui->framePopupQuitter->isEnabled()); // it stands beside the disabled control

    tc->ui->btnQuitterAnnuler->click();
    QVERIFY(tc->ui->framePopupQuitter->isHidden());
    QVERIFY(tc->isEnabled());
    QVERIFY(tc->ui->btnQuitter->isEnabled());
    QVERIFY(ex->getObxWidgetAireDeTravail()->isEnabled());
    // A deletion queued by mistake would only happen in the event loop, so the loop runs for a
    // moment before the check.
    QTest::qWait(20);
    QVERIFY(!ex.isNull());

    // The exercise's own close slot acts as the popup's close button.
    ex->slotObxFermerExercice();
    QTRY_VERIFY(ex.isNull());
    // The widgets went with it, the popup included.
    QVERIFY(page.findChildren<QFrame *>(QStringLiteral("framePopupQuitter")).isEmpty());
}

void TstStateMachine::refaireReplaysSameExercise()
{
    // One question in each of two exercises, so a single "Suivant" after the verification already
    // reaches the summary.
    TestExercise ex(nullptr, 1, 2);
    ex.setObxDelais(600000, 600000, 600000);
    auto *t = ex.getObxWidgetTelecommande()->ui;
    // These accessors return references. Set to false before start(), they make the machine skip
    // both presentations and go straight to "Question".
    ex.jouerPresentationSequence() = false;
    ex.jouerPresentationExercice() = false;
    ex.start();
    QTRY_VERIFY(ex.inState("Question"));
    ex.post(QStringLiteral("QuestionVerifie"));
    QTRY_VERIFY(ex.inState("afficheVerificationQuestion"));
    t->btnSuivant->click();
    QTRY_VERIFY(ex.inState("bilanExercice"));
    t->btnRefaire->click();
    QTRY_VERIFY(ex.inState("Question"));
    QCOMPARE(ex.numExercice(), 0);
    QCOMPARE(ex.numQuestion(), 1);
    // A replay numbers its questions from 1 again, but the count of questions asked runs on: one
    // in the first round and one now.
    QCOMPARE(ex.nbQuestionsPosees(), 2);

    // From an exercise summary the exercise may also end the sequence itself.
    t->btnVerifier->click();
    QTRY_VERIFY(ex.inState("afficheVerificationQuestion"));
    t->btnSuivant->click();
    QTRY_VERIFY(ex.inState("bilanExercice"));
    // The first of two exercises is at its summary here, so the signal cuts the sequence short
    // before the second one.
    emit ex.signalSequenceFinished();
    QTRY_VERIFY(ex.inState("bilanSequence"));
}

void TstStateMachine::loopsOverExercicesAndSkipsPresentations()
{
    TestExercise ex(nullptr, 1, 2);
    ex.setObxDelais(600000, 600000, 600000);
    auto *t = ex.getObxWidgetTelecommande()->ui;
    ex.jouerPresentationSequence() = false;
    ex.jouerPresentationExercice() = false;
    ex.jouerBilanExercice() = false;
    ex.start();
    // With one question per exercise and no summary, "Suivant" leads from the first verification
    // directly to the next exercise, and from the second to the end of the sequence.
    for (int i = 0; i < 2; ++i) {
        QTRY_VERIFY(ex.inState("Question"));
        QCOMPARE(ex.numExercice(), i);
        t->btnVerifier->click();
        QTRY_VERIFY(ex.inState("afficheVerificationQuestion"));
        t->btnSuivant->click();
    }
    QTRY_VERIFY(ex.inState("bilanSequence"));
    // The exercise number went through 0 and 1 and is back at 0 in the sequence summary, while the
    // row still has both heads.
    QCOMPARE(ex.numExercice(), 0);
    QCOMPARE(ex.obxTetes()->etatsTetes().count(), 2);
}

void TstStateMachine::verificationWaitEndsByItself()
{
    TestExercise ex(nullptr, 2, 1);
    // Only the verification delay is short, so the move to question 2 can come from that wait
    // alone.
    ex.setObxDelais(30, 600000, 600000);
    ex.jouerPresentationSequence() = false;
    ex.jouerPresentationExercice() = false;
    ex.start();
    QTRY_VERIFY(ex.inState("Question"));
    ex.post(QStringLiteral("QuestionVerifie"));
    // The number is awaited before the state: "Question" could still be true of the first
    // question, before the posted event is processed.
    QTRY_COMPARE(ex.numQuestion(), 2); // "finAfficheVerification" came after the wait
    QTRY_VERIFY(ex.inState("Question"));
}

void TstStateMachine::suivantDuringVerificationCancelsItsWait()
{
    // "Suivant" ends a verification display at once; that display's wait is cancelled, so it
    // cannot cut the next question's display short.
    TestExercise ex(nullptr, 2, 1);
    auto *t = ex.getObxWidgetTelecommande()->ui;
    // 300 ms leaves time to see the display and click, yet runs out well within the wait at the
    // end.
    ex.setObxDelais(300, 600000, 600000);
    ex.jouerPresentationSequence() = false;
    ex.jouerPresentationExercice() = false;
    ex.start();
    QTRY_VERIFY(ex.inState("Question"));
    ex.post(QStringLiteral("QuestionVerifie"));
    QTRY_VERIFY(ex.inState("afficheVerificationQuestion"));
    t->btnSuivant->click();
    QTRY_VERIFY(ex.inState("Question"));
    QCOMPARE(ex.numQuestion(), 2);

    // The first display has already started with 300 ms; only the second takes the long delay. A
    // change of state during the 1500 ms below could therefore come only from the first wait.
    ex.setObxDelais(600000, 600000, 600000);
    ex.post(QStringLiteral("QuestionVerifie"));
    QTRY_VERIFY(ex.inState("afficheVerificationQuestion"));
    QTest::qWait(1500); // well past the first display's 300 ms
    QVERIFY(ex.inState("afficheVerificationQuestion"));
}

void TstStateMachine::questionVerifieIgnoredOutsideQuestion()
{
    TestExercise ex(nullptr, 1, 1);
    ex.start();
    QTRY_VERIFY(ex.inState("presentationSequence"));
    ex.post(QStringLiteral("QuestionVerifie"));
    ex.post(QStringLiteral("QuestionVerifieContinue"));
    ex.post(QStringLiteral("unknown"));
    // Nothing should happen, so there is no state to wait for; the fixed time lets the three
    // events be processed.
    QTest::qWait(30);
    QVERIFY(ex.inState("presentationSequence"));
}

void TstStateMachine::continueMode_data()
{
    QTest::addColumn<bool>("differe");
    QTest::newRow("at once") << false;
    QTest::newRow("after a wait") << true;
}

void TstStateMachine::continueMode()
{
    QFETCH(bool, differe);
    TestExercise ex(nullptr, 1, 1);
    ex.setObxDelais(600000, 600000, 30);
    ex.jouerPresentationSequence() = false;
    ex.jouerPresentationExercice() = false;
    ex.modeContinue() = 1;
    // In the first row the continuation follows at once, in the second after the third delay, 30
    // ms. The verification delay is too long to play a part in either.
    ex.continueDiffere() = differe;
    ex.start();
    QTRY_VERIFY(ex.inState("Question"));
    ex.post(QStringLiteral("QuestionVerifie"));
    // No 7000 ms display: the verification hands over to the continuation.
    QTRY_VERIFY(ex.inState("continueQuestion"));
    // The continuation belongs to the same question: the verification is counted, but the question
    // number stays at 1.
    QCOMPARE(ex.nbVerifications(), 1);
    QCOMPARE(ex.numQuestion(), 1);
    ex.post(QStringLiteral("QuestionVerifie")); // only "Question" knows this one
    QTest::qWait(20);
    QVERIFY(ex.inState("continueQuestion"));
    ex.post(QStringLiteral("QuestionVerifieContinue"));
    // The machine is in "continueQuestion" both before and after this event, so only the count
    // shows that it went through another verification.
    QTRY_COMPARE(ex.nbVerifications(), 2);
    QTRY_VERIFY(ex.inState("continueQuestion"));
}

void TstStateMachine::keyFilter()
{
    QWidget page;
    TestExercise ex(&page, 2, 1);
    ex.setObxDelais(600000, 600000, 600000);
    ex.jouerPresentationExercice() = false;
    QLineEdit edit(&page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    ex.start();
    QTRY_VERIFY(ex.inState("presentationSequence"));

    // Any other key release is swallowed while the exercise exists, unless it is adjourned.
    ReleaseCounter counter;
    // Event filters on the application run before those of the receiving object, so a release that
    // the exercise swallows never gets to this counter.
    edit.installEventFilter(&counter);
    QTest::keyRelease(&edit, Qt::Key_A);
    QCOMPARE(counter.count, 0);
    ex.slotObxStateMachineSetAdjourned(true);
    QTest::keyRelease(&edit, Qt::Key_A);
    QCOMPARE(counter.count, 1);
    // Called without an argument, the slot ends the adjournment, and releases are swallowed again.
    ex.slotObxStateMachineSetAdjourned();
    QTest::keyRelease(&edit, Qt::Key_A);
    QCOMPARE(counter.count, 1);

    // Return clicks "Suivant" outside the questions, "Vérification" in a question, and
    // "Solution" with Control held.
    QTest::keyClick(&edit, Qt::Key_Return);
    // The exercise presentation is switched off, so one Return leads from the sequence
    // presentation directly to the first question.
    QTRY_VERIFY(ex.inState("Question"));
    QTest::keyClick(&edit, Qt::Key_Return);
    QTRY_VERIFY(ex.inState("afficheVerificationQuestion"));
    // Enter on the keypad counts as Return.
    QTest::keyClick(&edit, Qt::Key_Enter);
    // As in verificationWaitEndsByItself, the number is awaited first so that the check of
    // "Question" refers to the second question.
    QTRY_COMPARE(ex.numQuestion(), 2);
    QTRY_VERIFY(ex.inState("Question"));
    QTest::keyClick(&edit, Qt::Key_Return, Qt::ControlModifier);
    QTRY_VERIFY(ex.inState("afficheCorrectionQuestion"));
    // Return ends the correction ahead of its 600000 ms, and after the last question this leads to
    // the exercise summary.
    QTest::keyClick(&edit, Qt::Key_Return);
    QTRY_VERIFY(ex.inState("bilanExercice"));
    QTest::keyClick(&edit, Qt::Key_Return);
    QTRY_VERIFY(ex.inState("bilanSequence"));

    // In the sequence summary Return opens the quit popup, a second Return closes the exercise.
    QSignalSpy fermer(ex.getObxWidgetTelecommande(), SIGNAL(btnTelecommandeQuitterFermerClicked()));
    QTest::keyClick(&edit, Qt::Key_Return);
    QVERIFY(ex.getObxWidgetTelecommande()->ui->framePopupQuitter->isVisible());
    QTest::keyClick(&edit, Qt::Key_Return);
    // The signal count shows that the second Return acted as the popup's close button.
    QCOMPARE(fermer.count(), 1);
}

QTEST_MAIN(TstStateMachine)
#include "tst_statemachine.moc"
