#ifndef EXERCICESAUTS_H
#define EXERCICESAUTS_H

#include "abstractexercise.h"

class QSignalMapper;

// Jumps: the dots are numbered by a step, with distractor dots between them that must
// not be clicked.
class ExerciceSauts : public AbstractExercise
{
    Q_OBJECT

public:
    ExerciceSauts(QWidget *parent, const QString &unitDir);
    ~ExerciceSauts() override;

public:
    using AbstractExercise::slotPastilleClicked;

public slots:
    void slotSequenceEntered() override;
    void slotPresenteSequenceEntered() override;
    void slotPresentationExerciceEntered() override;
    void slotBilanExerciceEntered() override;
    void slotInitQuestionEntered() override;
    void slotPastilleClicked(QObject *obj);
    bool verifieClic(QString pastilleClicked) override;
    void slotAfficheVerificationQuestionEntered() override;
    void slotAfficheCorrectionQuestionEntered() override;

private:
    void placeIntrus(int j, int n, const QFont &police);
    // The whole disc of that radius around the centre lies on the picture.
    bool dansLImage(const QPointF &centre, double rayon) const;

    QSignalMapper *m_mapperIntrus;
};

#endif
