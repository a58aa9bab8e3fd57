#ifndef EXERCISESETTINGS_H
#define EXERCISESETTINGS_H

#include "dotlinepixmapitem.h"

#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>

// The editor's record of one exercise: its pictures and the settings of the four
// exercise types. Instructions are (HTML text, sound path) pairs.
struct ExerciseSettings
{
    QList<QSharedPointer<DotlinePixmapItem>> pictures;
    QString title;
    int nbImagesToShow = 5;
    bool pointeCliqueShowNumbers = false;
    int suiteContinueStartValue = 1;
    bool suiteContinueAscendingOrder = true;
    int sautsStartValue = 1;
    int sautsStepValue = 2;
    int sautsNbMiddleValues = 0;
    bool sautsAscendingOrder = true;
    int devineStartValue = 1;
    int devineStepValue = 2;
    bool devineAscendingOrder = true;
    QPair<QString, QString> instructionDevine;
    QPair<QString, QString> instructionSauts;
    QPair<QString, QString> instructionPointeClique;
    QPair<QString, QString> instructionSuiteContinue;
};

#endif // EXERCISESETTINGS_H
