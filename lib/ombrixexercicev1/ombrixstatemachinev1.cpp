/*
 * Drives an exercise through nested Qt states: presentations, a question loop with verification
 * and correction, then summaries. The constructor wires the graph to the remote control's buttons.
 * On entering a state, its slot updates the counters or posts a StringEvent, and the
 * StringTransition with the same text picks the next state. Timed displays post that event with a
 * delay, and the state that follows cancels it in case the user moved on first. Enter is turned
 * into button clicks by an application-wide event filter, so keyboard and mouse take the same
 * transitions.
 */
#include "ombrixstatemachinev1.h"
#include "ombrixexercicev1services.h"
#include "ombrixexercicewidgetairedetravailv1.h"
#include "ombrixexercicewidgetmessagev1.h"
#include "ombrixexercicewidgettelecommandev1.h"
#include "stringevent.h"
#include "stringtransition.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QSignalTransition>

// Relies on the base constructor having created m_telecommande and m_aireDeTravail, since the body
// and buildMachine use their widgets at once. The machine is built here but not started.
OmbrixStateMachineV1::OmbrixStateMachineV1(QWidget *parent)
    : OmbrixExerciceV1(parent),
      sequenceMachine(nullptr),
      m_nbExercices(1),
      m_numExercice(0),
      m_nbVerifications(0),
      m_tetes(nullptr),
      m_idEvenementDiffere(0),
      m_jouerPresentationSequence(true),
      m_jouerPresentationExercice(true),
      m_jouerBilanExercice(true),
      m_adjourned(false),
      m_modeContinue(0),
      m_continueDiffere(false),
      m_delaiVerification(7000),
      m_delaiCorrection(7000),
      m_delaiContinue(3000)
{
    // Filtering on the application object lets eventFilter see key releases whichever widget has
    // the focus. The destructor has to undo this.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);

    // These two counters are inherited, so they can't go in the initializer list above.
    m_numQuestion = 0;
    m_nbQuestionsPosees = 0;

    Ui::OmbrixExerciceWidgetTelecommandeV1 *t = m_telecommande->ui;
    t->framePopupQuitter->hide();
    t->btnCorriger->show();
    // Corriger is visible from the start but stays disabled until realisationExercice enables it.
    t->btnCorriger->setEnabled(false);
    t->btnRefaire->show();
    using T = OmbrixExerciceWidgetTelecommandeV1;
    connect(m_telecommande, &T::btnTelecommandeQuitterClicked, this, &OmbrixStateMachineV1::slotQuitter);
    connect(m_telecommande, &T::btnTelecommandeQuitterFermerClicked, this, &OmbrixStateMachineV1::slotQuitterAccueil);
    connect(m_telecommande, &T::btnTelecommandeQuitterAnnulerClicked, this, &OmbrixStateMachineV1::slotQuitterAnnuler);

    // A scene smaller than its view would otherwise be centred, Qt's default. This pins it to the
    // top left corner.
    m_aireDeTravail->ui->gvPrincipale->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    buildMachine();
}

// Teardown order matters: the filter goes first, because eventFilter uses both the remote control
// and the machine, and closing the widgets below may still cause events.
OmbrixStateMachineV1::~OmbrixStateMachineV1()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    m_message->obxFermer();
    m_telecommande->obxFermer();
    m_aireDeTravail->obxFermer();
    // The machine is also a QObject child of this object, but deleting it here removes it and its
    // states while this layer's members still exist.
    delete sequenceMachine;
    sequenceMachine = nullptr;
}

// The delays are read when a wait begins, so a change leaves a wait already running as it is. A
// value of 0 or less makes the matching event go out at once.
void OmbrixStateMachineV1::setObxDelais(int verification, int correction, int continueDiffere)
{
    m_delaiVerification = verification;
    m_delaiCorrection = correction;
    m_delaiContinue = continueDiffere;
}

// The source state takes ownership of the transition through addTransition; m_transitions only
// keeps a plain pointer to it. The text must match the posted one exactly, letter case included.
void OmbrixStateMachineV1::addStringTransition(QState *source, const char *text, QAbstractState *target)
{
    StringTransition *tr = new StringTransition(QString::fromLatin1(text));
    tr->setTargetState(target);
    source->addTransition(tr);
    m_transitions.append(tr);
}

// Creates the states, then the transitions, the initial states, the button properties and the slot
// connections. It must run once only, because a second run would replace the state pointers and
// connect the help signal again.
void OmbrixStateMachineV1::buildMachine()
{
    sequenceMachine = new QStateMachine(this);
    // Object names only label the states. Transitions and the tests in eventFilter work with the
    // pointers.
    auto state = [](QState *parent, const char *name) {
        QState *s = new QState(parent);
        s->setObjectName(QString::fromLatin1(name));
        return s;
    };
    // QFinalState doesn't derive from QState, hence the second helper. Entering a final child
    // makes its parent emit finished(), which is how the question loop and the exercise loop end.
    auto finalState = [](QState *parent, const char *name) {
        QFinalState *s = new QFinalState(parent);
        s->setObjectName(QString::fromLatin1(name));
        return s;
    };

    // The parent argument fixes the nesting as well as the ownership. While Question is active,
    // realisationExercice, exercices and sequence are active too, so a transition set on one of
    // those also applies inside it.
    sequence = state(sequenceMachine, "sequence");
    testJouerPresentationSequence = state(sequence, "testJouerPresentationSequence");
    initSequence = state(sequence, "initSequence");
    presentationSequence = state(sequence, "presentationSequence");
    finInitSequence = state(sequence, "finInitSequence");
    exercices = state(sequence, "exercices");
    testJouerPresentationExercice = state(exercices, "testJouerPresentationExercice");
    initExo = state(exercices, "initExo");
    presentationExercices = state(exercices, "presentationExercices");
    finInitExo = state(exercices, "finInitExo");
    realisationExercice = state(exercices, "realisationExercice");
    initQuestion = state(realisationExercice, "initQuestion");
    Question = state(realisationExercice, "Question");
    continueQuestion = state(realisationExercice, "continueQuestion");
    afficheVerificationQuestion = state(realisationExercice, "afficheVerificationQuestion");
    finVerificationQuestion = state(realisationExercice, "finVerificationQuestion");
    afficheCorrectionQuestion = state(realisationExercice, "afficheCorrectionQuestion");
    finCorrectionQuestion = state(realisationExercice, "finCorrectionQuestion");
    finQuestion = finalState(realisationExercice, "finQuestion");
    testJouerBilanExercice = state(exercices, "testJouerBilanExercice");
    bilanExercice = state(exercices, "bilanExercice");
    finExercice = state(exercices, "finExercice");
    exitExercice = finalState(exercices, "exitExercice");
    bilanSequence = state(sequence, "bilanSequence");
    termineSequence = new QFinalState(sequenceMachine);
    termineSequence->setObjectName(QStringLiteral("termineSequence"));

    Ui::OmbrixExerciceWidgetTelecommandeV1 *t = m_telecommande->ui;
    const auto clicked = &QAbstractButton::clicked;

    // Transitions.
    addStringTransition(testJouerPresentationSequence, "passePresentationSequence", finInitSequence);
    addStringTransition(testJouerPresentationSequence, "jouePresentationSequence", initSequence);
    // A state whose own entered() signal triggers its transition is a pass-through: its entry work
    // runs, then the machine moves on without waiting for input. finInitSequence, initExo and
    // finInitExo work the same way.
    addSignalTransition(initSequence, initSequence, &QState::entered, presentationSequence);
    addSignalTransition(presentationSequence, t->btnSuivant, clicked, finInitSequence);
    addSignalTransition(finInitSequence, finInitSequence, &QState::entered, exercices);
    // exercices finishes when exitExercice is entered, which happens after finExercice posts
    // "exercicesdone".
    addSignalTransition(exercices, exercices, &QState::finished, bilanSequence);
    addStringTransition(testJouerPresentationExercice, "passePresentationExercice", finInitExo);
    addStringTransition(testJouerPresentationExercice, "jouePresentationExercice", initExo);
    addSignalTransition(initExo, initExo, &QState::entered, presentationExercices);
    addSignalTransition(presentationExercices, t->btnSuivant, clicked, finInitExo);
    addSignalTransition(finInitExo, finInitExo, &QState::entered, realisationExercice);
    // finQuestion is the final child that makes realisationExercice finish once its last question
    // is over.
    addSignalTransition(realisationExercice, realisationExercice, &QState::finished, testJouerBilanExercice);
    // Qt tries the innermost active state's transitions first, so in Question and continueQuestion
    // a Verifier click goes to the verification below. This one applies only in a child state that
    // has no Verifier transition of its own.
    addSignalTransition(realisationExercice, t->btnVerifier, clicked, bilanExercice);
    // initQuestion waits for this signal, so an override of slotInitQuestionEntered must see that
    // it is emitted, or the machine won't go on to Question.
    addSignalTransition(initQuestion, this, &OmbrixStateMachineV1::signalinitQuestionFinished, Question);
    addSignalTransition(Question, t->btnVerifier, clicked, afficheVerificationQuestion);
    addSignalTransition(Question, t->btnCorriger, clicked, afficheCorrectionQuestion);
    // This class's slots don't post the two QuestionVerifie texts, "QuestionVerifieContinue" or
    // the redo texts. A derived class can, through obxPostStringEvent, to start a verification
    // without a click or to repeat a question.
    addStringTransition(Question, "QuestionVerifie", afficheVerificationQuestion);
    addStringTransition(Question, "QuestionVerifieEmpty", afficheVerificationQuestion);
    addSignalTransition(continueQuestion, t->btnVerifier, clicked, afficheVerificationQuestion);
    addSignalTransition(continueQuestion, t->btnCorriger, clicked, afficheCorrectionQuestion);
    addStringTransition(continueQuestion, "QuestionVerifieContinue", afficheVerificationQuestion);
    addStringTransition(afficheVerificationQuestion, "finAfficheVerification", finVerificationQuestion);
    addSignalTransition(afficheVerificationQuestion, t->btnSuivant, clicked, finVerificationQuestion);
    addSignalTransition(afficheVerificationQuestion, t->btnCorriger, clicked, afficheCorrectionQuestion);
    // Going through initQuestion counts a new question, whereas "Questionredo" and
    // "Questioncontinue" return to the same one and leave m_numQuestion unchanged.
    addStringTransition(finVerificationQuestion, "Questionsloop", initQuestion);
    addStringTransition(finVerificationQuestion, "Questionsdone", finQuestion);
    addStringTransition(finVerificationQuestion, "Questionredo", Question);
    addStringTransition(finVerificationQuestion, "Questioncontinue", continueQuestion);
    addStringTransition(afficheCorrectionQuestion, "finAfficheCorrection", finCorrectionQuestion);
    addSignalTransition(afficheCorrectionQuestion, t->btnSuivant, clicked, finCorrectionQuestion);
    addStringTransition(finCorrectionQuestion, "QuestionsLoopCorrect", initQuestion);
    addStringTransition(finCorrectionQuestion, "QuestionsDoneCorrect", finQuestion);
    addStringTransition(finCorrectionQuestion, "QuestionRedoCorrect", Question);
    addStringTransition(testJouerBilanExercice, "joueBilanExercice", bilanExercice);
    addStringTransition(testJouerBilanExercice, "passeBilanExercice", finExercice);
    addSignalTransition(bilanExercice, this, &OmbrixStateMachineV1::signalSequenceFinished, bilanSequence);
    // Refaire bypasses finExercice, so m_numExercice doesn't move and the same exercise is played
    // again from its presentation test.
    addSignalTransition(bilanExercice, t->btnRefaire, clicked, testJouerPresentationExercice);
    addSignalTransition(bilanExercice, t->btnSuivant, clicked, finExercice);
    addStringTransition(finExercice, "exercicesloop", testJouerPresentationExercice);
    addStringTransition(finExercice, "exercicesdone", exitExercice);

    // Initial states.
    sequenceMachine->setInitialState(sequence);
    // A state with children needs an initial child, otherwise entering it stops the machine with
    // an error. Starting the machine therefore leads through sequence to
    // testJouerPresentationSequence.
    sequence->setInitialState(testJouerPresentationSequence);
    exercices->setInitialState(testJouerPresentationExercice);
    realisationExercice->setInitialState(initQuestion);

    // What each state does to the remote control's buttons.
    const char *en = "enabled";
    const char *tx = "text";
    // No restore policy is set, so a value assigned on entry remains after the state is left,
    // until another state or a slot changes it. Each state must therefore set the buttons it
    // depends on.
    sequence->assignProperty(t->btnAide, en, false);
    sequence->assignProperty(t->btnCorriger, en, false);
    // Suivant is the way out of this state and a disabled button emits no click, so the
    // presentation lasts until something enables the button.
    presentationSequence->assignProperty(t->btnSuivant, en, false);
    presentationSequence->assignProperty(t->btnSuivant, tx, tr("Exercices"));
    presentationSequence->assignProperty(t->btnVerifier, en, false);
    presentationSequence->assignProperty(t->btnRefaire, en, false);
    presentationExercices->assignProperty(t->btnSuivant, tx, tr("Exercice"));
    presentationExercices->assignProperty(t->btnRefaire, en, false);
    presentationExercices->assignProperty(t->btnVerifier, en, false);
    presentationExercices->assignProperty(t->btnAide, en, false);
    presentationExercices->assignProperty(t->btnCorriger, en, false);
    // These apply when realisationExercice itself is entered. Moving between its child states
    // doesn't enter it again, so the children repeat what they need.
    realisationExercice->assignProperty(t->btnSuivant, en, false);
    realisationExercice->assignProperty(t->btnSuivant, tx, tr("Suite"));
    realisationExercice->assignProperty(t->btnVerifier, en, true);
    realisationExercice->assignProperty(t->btnRefaire, en, false);
    realisationExercice->assignProperty(t->btnAide, en, true);
    realisationExercice->assignProperty(t->btnCorriger, en, true);
    // The correction display disables Aide and Corriger. Looping back to initQuestion enables them
    // again for the next question.
    initQuestion->assignProperty(t->btnAide, en, true);
    initQuestion->assignProperty(t->btnCorriger, en, true);
    // Both answering states offer the same choice, verify or correct. Suivant is disabled so that
    // the question can't be skipped.
    for (QState *s : {Question, continueQuestion}) {
        s->assignProperty(t->btnVerifier, en, true);
        s->assignProperty(t->btnCorriger, en, true);
        s->assignProperty(t->btnSuivant, en, false);
        s->assignProperty(t->btnRefaire, en, false);
    }
    // Suivant lets the user cut the timed display short. Verifier is disabled so that a second
    // click can't reach the transition on realisationExercice and jump to the summary.
    afficheVerificationQuestion->assignProperty(t->btnSuivant, en, true);
    afficheVerificationQuestion->assignProperty(t->btnVerifier, en, false);
    afficheVerificationQuestion->assignProperty(t->btnCorriger, en, false);
    afficheVerificationQuestion->assignProperty(t->btnRefaire, en, false);
    finVerificationQuestion->assignProperty(t->btnSuivant, en, true);
    finVerificationQuestion->assignProperty(t->btnVerifier, en, false);
    finVerificationQuestion->assignProperty(t->btnCorriger, en, false);
    afficheCorrectionQuestion->assignProperty(t->btnSuivant, en, true);
    afficheCorrectionQuestion->assignProperty(t->btnVerifier, en, false);
    afficheCorrectionQuestion->assignProperty(t->btnCorriger, en, false);
    afficheCorrectionQuestion->assignProperty(t->btnAide, en, false);
    afficheCorrectionQuestion->assignProperty(t->btnRefaire, en, false);
    finCorrectionQuestion->assignProperty(t->btnSuivant, en, true);
    finCorrectionQuestion->assignProperty(t->btnVerifier, en, false);
    finCorrectionQuestion->assignProperty(t->btnCorriger, en, false);
    finCorrectionQuestion->assignProperty(t->btnRefaire, en, true);
    // Suivant and Refaire are the two button exits of bilanExercice, so both must be enabled here.
    bilanExercice->assignProperty(t->btnSuivant, en, true);
    bilanExercice->assignProperty(t->btnRefaire, en, true);
    bilanExercice->assignProperty(t->btnAide, en, false);
    bilanExercice->assignProperty(t->btnCorriger, en, false);
    bilanExercice->assignProperty(t->btnVerifier, en, false);
    bilanExercice->assignProperty(t->btnSuivant, tx, tr("Suite"));
    // bilanSequence has no outgoing transition. With these buttons off, what remains is to quit,
    // and eventFilter sends Enter there.
    bilanSequence->assignProperty(t->btnRefaire, en, false);
    bilanSequence->assignProperty(t->btnSuivant, en, false);

    // Member pointers: a virtual slot reaches the most derived override even though the
    // connection is made while this layer is being built; the others stay this layer's.
    using M = OmbrixStateMachineV1;
    const auto entered = &QState::entered;
    const auto exited = &QState::exited;
    connect(sequence, entered, this, &M::slotSequenceEntered);
    connect(sequence, exited, this, &M::slotSequenceExited);
    connect(testJouerPresentationSequence, entered, this, &M::slotTestJouerSequenceEntered);
    connect(presentationSequence, entered, this, &M::slotPresenteSequenceEntered);
    connect(presentationSequence, exited, this, &M::slotPresenteSequenceExited);
    connect(exercices, entered, this, &M::slotExercicesEntered);
    connect(exercices, exited, this, &M::slotExercicesExited);
    connect(testJouerPresentationExercice, entered, this, &M::slotTestJouerExerciceEntered);
    connect(presentationExercices, entered, this, &M::slotPresentationExerciceEntered);
    connect(presentationExercices, exited, this, &M::slotPresentationExerciceExited);
    connect(realisationExercice, entered, this, &M::slotRealisationExerciceEntered);
    connect(realisationExercice, exited, this, &M::slotRealisationExerciceExited);
    connect(initQuestion, entered, this, &M::slotInitQuestionEntered);
    connect(initQuestion, exited, this, &M::slotInitQuestionExited);
    connect(Question, entered, this, &M::slotQuestionEntered);
    connect(Question, exited, this, &M::slotQuestionExited);
    connect(continueQuestion, entered, this, &M::slotContinueQuestionEntered, Qt::UniqueConnection);
    connect(afficheVerificationQuestion, entered, this, &M::slotAfficheVerificationQuestionEntered);
    connect(finVerificationQuestion, entered, this, &M::slotFinVerificationQuestionEntered);
    connect(afficheCorrectionQuestion, entered, this, &M::slotAfficheCorrectionQuestionEntered);
    connect(finCorrectionQuestion, entered, this, &M::slotFinCorrectionQuestionEntered);
    connect(finQuestion, entered, this, &M::slotFinQuestionEntered);
    connect(finQuestion, exited, this, &M::slotFinQuestionExited);
    connect(testJouerBilanExercice, entered, this, &M::slotTestJouerBilanExerciceEntered);
    connect(bilanExercice, entered, this, &M::slotBilanExerciceEntered);
    connect(bilanExercice, exited, this, &M::slotBilanExerciceExited);
    connect(finExercice, entered, this, &M::slotFinExerciceEntered);
    connect(finExercice, exited, this, &M::slotFinExerciceExited);
    connect(bilanSequence, entered, this, &M::slotBilanSequenceEntered);
    connect(bilanSequence, exited, this, &M::slotBilanSequenceExited);
    connect(termineSequence, entered, this, &M::slotTermineSequenceEntered);
    connect(termineSequence, exited, this, &M::slotTermineSequenceExited);
    connect(m_telecommande, &OmbrixExerciceWidgetTelecommandeV1::btnTelecommandeAideClicked, this, &M::slotAide);
}

// The event must be allocated with new because the machine takes ownership. It is queued, so a
// slot can post from within a state's entry and have the event handled once that entry is
// complete. A text that matches no transition of the active states is dropped without effect. The
// result is an id for cancelDelayedEvent when delayed, else 0.
int OmbrixStateMachineV1::obxPostStringEvent(const QString &text, int delayMs)
{
    if (delayMs > 0)
        return sequenceMachine->postDelayedEvent(new StringEvent(text), delayMs);
    sequenceMachine->postEvent(new StringEvent(text));
    return 0;
}

void OmbrixStateMachineV1::slotSequenceEntered() {}
void OmbrixStateMachineV1::slotPresenteSequenceEntered() {}
void OmbrixStateMachineV1::slotPresenteSequenceExited() {}
void OmbrixStateMachineV1::slotExercicesEntered() {}
void OmbrixStateMachineV1::slotPresentationExerciceEntered() {}

// A parent is entered before its initial child, so the count is 0 when slotInitQuestionEntered
// first raises it to 1. m_nbQuestionsPosees isn't reset here: two exercises of 3 questions bring
// it to 6.
void OmbrixStateMachineV1::slotRealisationExerciceEntered()
{
    m_numQuestion = 0;
}

void OmbrixStateMachineV1::slotBilanExerciceEntered() {}
void OmbrixStateMachineV1::slotBilanExerciceExited() {}
void OmbrixStateMachineV1::slotBilanSequenceEntered() {}
void OmbrixStateMachineV1::slotBilanSequenceExited() {}

void OmbrixStateMachineV1::slotInitQuestionEntered()
{
    ++m_numQuestion;
    ++m_nbQuestionsPosees;
    // Emitting from inside the entry works because Qt registers a state's signal transitions
    // before it emits entered().
    emit signalinitQuestionFinished();
}

void OmbrixStateMachineV1::slotInitQuestionExited() {}
void OmbrixStateMachineV1::slotQuestionEntered() {}
void OmbrixStateMachineV1::slotQuestionExited() {}

void OmbrixStateMachineV1::slotAfficheVerificationQuestionEntered()
{
    ++m_nbVerifications;
    // In continue mode the verification isn't held on screen, so the end event is posted at once.
    // Otherwise its id is kept so that the next state can cancel it.
    if (m_modeContinue)
        obxPostStringEvent(QStringLiteral("finAfficheVerification"));
    else
        m_idEvenementDiffere = obxPostStringEvent(QStringLiteral("finAfficheVerification"), m_delaiVerification);
}

void OmbrixStateMachineV1::slotFinVerificationQuestionEntered()
{
    // If the user clicks Suivant after 2 of the 7 seconds, the delayed event is still pending.
    // Left alone, it would arrive 5 seconds later and could end the next question's verification
    // early.
    sequenceMachine->cancelDelayedEvent(m_idEvenementDiffere);
    // Continue mode returns to the same question and skips the end test below. The return comes
    // after m_delaiContinue when m_continueDiffere is set, otherwise at once.
    if (m_modeContinue) {
        obxPostStringEvent(QStringLiteral("Questioncontinue"), m_continueDiffere ? m_delaiContinue : 0);
        return;
    }
    // With 3 questions, numbers 1 and 2 loop and 3 ends the exercise. The test is for equality and
    // counting starts at 1, so the total must be at least 1.
    obxPostStringEvent(m_numQuestion == getObxNbTotalQuestions() ? QStringLiteral("Questionsdone")
                                                                 : QStringLiteral("Questionsloop"));
}

void OmbrixStateMachineV1::slotContinueQuestionEntered() {}
void OmbrixStateMachineV1::slotFinQuestionEntered() {}

// Opens the confirmation popup and blocks the quit button while it shows. slotQuitterAnnuler
// reverses both steps.
void OmbrixStateMachineV1::slotQuitter()
{
    m_telecommande->ui->framePopupQuitter->show();
    m_telecommande->ui->btnQuitter->setEnabled(false);
}

void OmbrixStateMachineV1::slotAide()
{
    OmbrixExerciceServicesV1::showMessageBox(tr("Un petit coup de pouce ?"), m_texteAide, nullptr, true);
}

// Unlike the verification, the correction ignores continue mode and waits m_delaiCorrection unless
// Suivant is clicked first.
void OmbrixStateMachineV1::slotAfficheCorrectionQuestionEntered()
{
    setObxTeteTelecommande(QStringLiteral("rien"));
    setObxEvaluation(obx::evalZ);
    m_idEvenementDiffere = obxPostStringEvent(QStringLiteral("finAfficheCorrection"), m_delaiCorrection);
}

void OmbrixStateMachineV1::slotFinCorrectionQuestionEntered()
{
    // Removes the pending end event after an early Suivant click, for the same reason as in
    // slotFinVerificationQuestionEntered.
    sequenceMachine->cancelDelayedEvent(m_idEvenementDiffere);
    obxPostStringEvent(m_numQuestion == getObxNbTotalQuestions() ? QStringLiteral("QuestionsDoneCorrect")
                                                                 : QStringLiteral("QuestionsLoopCorrect"));
}

// The presentation and summary tests share this pattern: the flag is read on entry and selects one
// of the two texts leading out of the state. A flag changed later counts only at the next entry.
void OmbrixStateMachineV1::slotTestJouerSequenceEntered()
{
    obxPostStringEvent(m_jouerPresentationSequence ? QStringLiteral("jouePresentationSequence")
                                                   : QStringLiteral("passePresentationSequence"));
}

void OmbrixStateMachineV1::slotTestJouerExerciceEntered()
{
    obxPostStringEvent(m_jouerPresentationExercice ? QStringLiteral("jouePresentationExercice")
                                                   : QStringLiteral("passePresentationExercice"));
}

void OmbrixStateMachineV1::slotTestJouerBilanExerciceEntered()
{
    obxPostStringEvent(m_jouerBilanExercice ? QStringLiteral("joueBilanExercice")
                                            : QStringLiteral("passeBilanExercice"));
}

// With m_nbExercices at 2, the first pass gives 1 and loops; the second gives 2, resets the index
// to 0 and ends. Because the test is for equality, the number of exercises must be at least 1.
void OmbrixStateMachineV1::slotFinExerciceEntered()
{
    ++m_numExercice;
    if (m_numExercice == m_nbExercices) {
        m_numExercice = 0;
        obxPostStringEvent(QStringLiteral("exercicesdone"));
    } else {
        obxPostStringEvent(QStringLiteral("exercicesloop"));
    }
}

// Runs inside a signal emitted by one of the machine's states, and the destructor deletes that
// machine. deleteLater postpones this until control is back in the event loop.
void OmbrixStateMachineV1::slotTermineSequenceEntered()
{
    deleteLater();
}

// Deferred as well, because the remote control that sent the signal is closed by the destructor.
void OmbrixStateMachineV1::slotQuitterAccueil()
{
    deleteLater();
}

void OmbrixStateMachineV1::slotQuitterAnnuler()
{
    m_telecommande->ui->framePopupQuitter->hide();
    m_telecommande->ui->btnQuitter->setEnabled(true);
}

void OmbrixStateMachineV1::slotSequenceExited() {}
void OmbrixStateMachineV1::slotExercicesExited() {}
void OmbrixStateMachineV1::slotPresentationExerciceExited() {}
void OmbrixStateMachineV1::slotRealisationExerciceExited() {}
void OmbrixStateMachineV1::slotFinExerciceExited() {}
void OmbrixStateMachineV1::slotFinQuestionExited() {}
void OmbrixStateMachineV1::slotTermineSequenceExited() {}

// While this is true, eventFilter leaves key releases to the normal handling and no button is
// clicked from the keyboard.
void OmbrixStateMachineV1::slotObxStateMachineSetAdjourned(bool trueFalse)
{
    m_adjourned = trueFalse;
}

// Closing is accepted directly, without the confirmation that slotQuitter shows.
void OmbrixStateMachineV1::closeEvent(QCloseEvent *event)
{
    if (event)
        event->accept();
}

void OmbrixStateMachineV1::showEvent(QShowEvent *) {}
void OmbrixStateMachineV1::resizeEvent(QResizeEvent *) {}

// Acts on release, not on press. Returning true ends the delivery, so one release of Enter gives
// one click and doesn't also reach the focused widget.
bool OmbrixStateMachineV1::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() != QEvent::KeyRelease || m_adjourned)
        return QObject::eventFilter(obj, event);
    QKeyEvent *key = static_cast<QKeyEvent *>(event);
    // Holding Enter down can produce auto-repeated releases, which must not click through several
    // states. Releases of keys other than Enter are consumed here too.
    if (key->isAutoRepeat() || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
        return true;

    Ui::OmbrixExerciceWidgetTelecommandeV1 *t = m_telecommande->ui;
    // The configuration holds the active leaf state and its ancestors, so testing for the exact
    // leaf tells which buttons make sense now.
    const QSet<QAbstractState *> conf = sequenceMachine->configuration();
    if (conf.contains(Question) || conf.contains(continueQuestion)) {
        // Ctrl+Enter asks for the correction and plain Enter for the verification. click() emits
        // the same clicked() signal as the mouse and does nothing on a disabled button.
        if (key->modifiers() & Qt::ControlModifier)
            t->btnCorriger->click();
        else
            t->btnVerifier->click();
    } else if (conf.contains(bilanSequence)) {
        // On the sequence summary, Enter first presses the quit button; once the popup is visible,
        // Enter presses its return button.
        if (t->framePopupQuitter->isVisible())
            t->btnQuitterRetourMenuPrincipal->click();
        else
            t->btnQuitter->click();
    } else {
        // In the remaining states Enter means Suivant, and it has no effect where that button is
        // disabled.
        t->btnSuivant->click();
    }
    return true;
}
