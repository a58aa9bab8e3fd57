/*
 * Declares the state handlers as overrides of the base machine's slots. A subclass that replaces
 * one should call this version too, or it loses both the display work and the base handling behind
 * it.
 */
#ifndef OMBRIXCOMMONSTATESV1_H
#define OMBRIXCOMMONSTATESV1_H

#include "ombrixstatemachinev1.h"

// What every framework exercise does in its states: widgets shown, the heads row, the quit popup.
class OmbrixCommonStatesV1 : public OmbrixStateMachineV1
{
    Q_OBJECT
public:
    explicit OmbrixCommonStatesV1(QWidget *parent = nullptr);
    ~OmbrixCommonStatesV1() override;

    // Null until slotSequenceEntered has built the row, so check it before use.
    OmbrixGraphicsTetesWidgetV1 *obxTetes() const { return m_tetes; }

public slots:
    void slotSequenceEntered() override;
    void slotPresenteSequenceEntered() override;
    void slotPresenteSequenceExited() override;
    void slotPresentationExerciceEntered() override;
    void slotRealisationExerciceEntered() override;
    void slotBilanExerciceEntered() override;
    void slotBilanExerciceExited() override;
    void slotBilanSequenceEntered() override;
    void slotBilanSequenceExited() override;
    void slotInitQuestionEntered() override;
    void slotQuestionEntered() override;
    void slotQuestionExited() override;
    void slotQuitter() override;

    virtual void slotPresentationExerciceExited();
    // Called when the heads are created and on entry to the exercise and its summary; an override
    // replaces the head sizing unless it calls this one.
    virtual void setDimensionsWidgets();

    void resizeEvent(QResizeEvent *event);
    void showEvent(QShowEvent *event);

private:
    QString m_texte;
};

#endif
