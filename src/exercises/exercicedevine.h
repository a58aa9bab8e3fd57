/*
 * Declares the typing variant of the dot exercises, which overrides the base class's state
 * handlers and adds a keypad, a hint arrow and one slot shared by pad and keyboard keys.
 */
#ifndef EXERCICEDEVINE_H
#define EXERCICEDEVINE_H

#include "abstractexercise.h"

class QGraphicsProxyWidget;
class OmbrixEdgeV1;
class OmbrixNumericLinearPadv1;

// Guess the next: only the first value is written; the pupil types the value of the
// next dot on the keypad or the keyboard.
class ExerciceDevine : public AbstractExercise
{
    Q_OBJECT

public:
    ExerciceDevine(QWidget *parent, const QString &unitDir);
    ~ExerciceDevine() override;

    OmbrixNumericLinearPadv1 *obxClavier() const { return m_clavier; }
    OmbrixEdgeV1 *obxFlecheIndice() const { return m_flecheIndice; }

public:
    using AbstractExercise::setDimensionsWidgets;

public slots:
    void slotSequenceEntered() override;
    void slotPresenteSequenceEntered() override;
    void slotPresentationExerciceEntered() override;
    void slotBilanExerciceEntered() override;
    void slotInitQuestionEntered() override;
    void slotQuestionEntered() override;
    void slotAfficheVerificationQuestionEntered() override;
    void slotAfficheCorrectionQuestionEntered() override;
    void slotPastilleClicked(QString objectName) override;
    void slotNumericPadKeyPressed(QString key);
    bool verifieClic(QString index) override;
    void setDimensionsWidgets(float ratio) override;
    void clearScene() override;

    void showNextStickyLabel();
    void restoreStickyLabel();

private:
    // Null when m_numPastille lies outside m_pastilles, so the result must be tested.
    OmbrixStickyLabelV1 *pastilleDevinee() const;

    OmbrixNumericLinearPadv1 *m_clavier;
    // Owned by the scene, as is the pad inside it.
    QGraphicsProxyWidget *m_proxyClavier;
    // Null while no hint is shown; restoreStickyLabel deletes the arrow, and clearScene just
    // forgets it.
    OmbrixEdgeV1 *m_flecheIndice;
};

#endif
