#ifndef OMBRIXSTATEMACHINEV1_H
#define OMBRIXSTATEMACHINEV1_H

#include "ombrixexercicev1.h"

#include <QAbstractTransition>
#include <QFinalState>
#include <QList>
#include <QState>
#include <QStateMachine>

class QCloseEvent;
class QResizeEvent;
class QShowEvent;
class OmbrixGraphicsTetesWidgetV1;

/* The exercise's state machine: sequence, exercise presentations, questions with their
 * verification and correction, exercise and sequence summaries. The graph is built once by
 * the constructor; the most derived exercise starts the machine. The state and remote-control
 * slots are connected by member pointers: the virtual ones reach the derived overrides, the
 * others stay this layer's even where a derived class declares a slot of the same name. */
class OmbrixStateMachineV1 : public OmbrixExerciceV1
{
    Q_OBJECT
public:
    explicit OmbrixStateMachineV1(QWidget *parent = nullptr);
    ~OmbrixStateMachineV1() override;

    void setObxNbExercices(int n) { m_nbExercices = n; }
    void setObxTexteAide(const QString &texte) { m_texteAide = texte; }

    QStateMachine *obxStateMachine() const { return sequenceMachine; }

    // Waits of the verification and correction displays and of the continue mode
    // (7000, 7000 and 3000 ms); tests shorten them.
    void setObxDelais(int verification, int correction, int continueDiffere);

    bool eventFilter(QObject *obj, QEvent *event) override;

signals:
    void signalinitQuestionFinished();
    void signalSequenceFinished();
    void signalInitExoFinished();
    void signalFinAfficheCorrection();

public slots:
    virtual int obxHookOne() = 0;
    virtual int obxHookTwo() = 0;

    virtual void slotSequenceEntered();
    virtual void slotPresenteSequenceEntered();
    virtual void slotPresenteSequenceExited();
    virtual void slotExercicesEntered();
    virtual void slotPresentationExerciceEntered();
    virtual void slotRealisationExerciceEntered();
    virtual void slotBilanExerciceEntered();
    virtual void slotBilanExerciceExited();
    virtual void slotBilanSequenceEntered();
    virtual void slotBilanSequenceExited();
    virtual void slotInitQuestionEntered();
    virtual void slotInitQuestionExited();
    virtual void slotQuestionEntered();
    virtual void slotQuestionExited();
    virtual void slotAfficheVerificationQuestionEntered();
    virtual void slotFinVerificationQuestionEntered();
    virtual void slotContinueQuestionEntered();
    virtual void slotFinQuestionEntered();
    virtual void slotQuitter();
    virtual void slotAide();
    virtual void slotAfficheCorrectionQuestionEntered();
    virtual void slotFinCorrectionQuestionEntered();

    void slotTestJouerSequenceEntered();
    void slotTestJouerExerciceEntered();
    void slotTestJouerBilanExerciceEntered();
    void slotFinExerciceEntered();
    void slotTermineSequenceEntered();
    void slotQuitterAccueil();
    void slotQuitterAnnuler();
    void slotSequenceExited();
    void slotExercicesExited();
    void slotPresentationExerciceExited();
    void slotRealisationExerciceExited();
    void slotFinExerciceExited();
    void slotFinQuestionExited();
    void slotTermineSequenceExited();
    void slotObxStateMachineSetAdjourned(bool trueFalse = false);

    void closeEvent(QCloseEvent *event);
    void showEvent(QShowEvent *event);
    void resizeEvent(QResizeEvent *event);

protected:
    // Posts a string event now, or after delayMs when it is above 0 (returns its id then).
    int obxPostStringEvent(const QString &text, int delayMs = 0);

    QStateMachine *sequenceMachine;

    QState *sequence;
    QState *testJouerPresentationSequence;
    QState *initSequence;
    QState *presentationSequence;
    QState *finInitSequence;
    QState *exercices;
    QState *testJouerPresentationExercice;
    QState *initExo;
    QState *presentationExercices;
    QState *finInitExo;
    QState *realisationExercice;
    QState *initQuestion;
    QState *Question;
    QState *continueQuestion;
    QState *afficheVerificationQuestion;
    QState *finVerificationQuestion;
    QState *afficheCorrectionQuestion;
    QState *finCorrectionQuestion;
    QFinalState *finQuestion;
    QState *testJouerBilanExercice;
    QState *bilanExercice;
    QState *finExercice;
    QFinalState *exitExercice;
    QState *bilanSequence;
    QFinalState *termineSequence;

    QList<QAbstractTransition *> m_transitions;

    int m_nbExercices;
    int m_numExercice;
    int m_nbVerifications;
    OmbrixGraphicsTetesWidgetV1 *m_tetes;
    int m_idEvenementDiffere;
    bool m_jouerPresentationSequence;
    bool m_jouerPresentationExercice;
    bool m_jouerBilanExercice;
    bool m_adjourned;
    QString m_texteAide;
    int m_modeContinue;
    bool m_continueDiffere;

    int m_delaiVerification;
    int m_delaiCorrection;
    int m_delaiContinue;

private:
    void buildMachine();
    void addStringTransition(QState *source, const char *text, QAbstractState *target);
    template <typename Sender, typename Signal>
    void addSignalTransition(QState *source, const Sender *sender, Signal signal, QAbstractState *target)
    {
        m_transitions.append(source->addTransition(sender, signal, target));
    }
};

#endif
