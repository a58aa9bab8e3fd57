#ifndef EXERCICESUITECONTINUE_H
#define EXERCICESUITECONTINUE_H

#include "abstractexercise.h"

// Continuous sequence: the dots carry consecutive numbers, clicked in their order.
class ExerciceSuiteContinue : public AbstractExercise
{
    Q_OBJECT

public:
    ExerciceSuiteContinue(QWidget *parent, const QString &unitDir);
    ~ExerciceSuiteContinue() override;

public slots:
    void slotSequenceEntered() override;
    void slotPresenteSequenceEntered() override;
    void slotPresentationExerciceEntered() override;
    void slotBilanExerciceEntered() override;
    void slotInitQuestionEntered() override;
};

#endif
