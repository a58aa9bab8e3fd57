/*
 * Provides a minimal runnable exercise and gives tests a view into its inherited state. A test
 * builds it, starts the state machine, posts text events to move it along and asks inState() where
 * it stands. The counters are handed out as copies, while the flags and the continue mode come as
 * references, so that a test can change them as well as read them.
 */
#ifndef TESTEXERCISE_H
#define TESTEXERCISE_H

#include <ombrixcommonstatesv1.h>
#include <ombrixexercicewidgetmessagev1.h>
#include <QAbstractState>
#include <QStateMachine>

// The smallest exercise built on the framework: the base behaviour of every layer.
class TestExercise : public OmbrixCommonStatesV1
{
    Q_OBJECT
public:
    explicit TestExercise(QWidget *parent = nullptr, int nbQuestions = 2, int nbExercices = 1)
        : OmbrixCommonStatesV1(parent)
    {
        setObxNbTotalQuestions(nbQuestions);
        setObxNbExercices(nbExercices);
    }
    // Shows its message panel in the presentations, as the exercises do.
    void slotPresenteSequenceEntered() override
    {
        // The base slot runs first, so the panel settings made here have the last word.
        OmbrixCommonStatesV1::slotPresenteSequenceEntered();
        ++presentations;
        getObxWidgetMessage()->setObxTitre(QStringLiteral("Sequence"));
        getObxWidgetMessage()->setObxTexteExerciceVisible(false);
        getObxWidgetMessage()->show();
    }
    // Reached only through the vtable, never by the machine's own connection.
    void slotPresentationExerciceExited() override { ++presentationExitedCalls; }

    int presentations = 0;
    int presentationExitedCalls = 0;

    int obxHookOne() override { return 0; }
    int obxHookTwo() override { return -1; }

    void start() { obxStateMachine()->start(); }
    void post(const QString &text) { obxPostStringEvent(text); }

    // The configuration holds every active state, parents of nested states included, so several
    // names can be true at once. Moves of the machine need the event loop, so callers usually poll
    // this with QTRY_VERIFY.
    bool inState(const char *name) const
    {
        const QSet<QAbstractState *> conf = obxStateMachine()->configuration();
        for (QAbstractState *s : conf)
            if (s->objectName() == QLatin1String(name))
                return true;
        return false;
    }
    int numQuestion() const { return m_numQuestion; }
    int numExercice() const { return m_numExercice; }
    int nbQuestionsPosees() const { return m_nbQuestionsPosees; }
    bool &jouerPresentationSequence() { return m_jouerPresentationSequence; }
    bool &jouerPresentationExercice() { return m_jouerPresentationExercice; }
    bool &jouerBilanExercice() { return m_jouerBilanExercice; }
    int &modeContinue() { return m_modeContinue; }
    bool &continueDiffere() { return m_continueDiffere; }
    int nbVerifications() const { return m_nbVerifications; }
};

#endif
