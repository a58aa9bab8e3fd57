#ifndef EXERCICEPOINTECLIQUE_H
#define EXERCICEPOINTECLIQUE_H

#include "abstractexercise.h"

// Point and click: the dot to click next is highlighted; numbers are optional.
class ExercicePointeClique : public AbstractExercise
{
    Q_OBJECT

public:
    ExercicePointeClique(QWidget *parent, const QString &unitDir);
    ~ExercicePointeClique() override;

public slots:
    void slotSequenceEntered() override;
    void slotPresenteSequenceEntered() override;
    void slotPresentationExerciceEntered() override;
    void slotBilanExerciceEntered() override;
    void slotInitQuestionEntered() override;
    void slotQuestionEntered() override;
};

#endif
