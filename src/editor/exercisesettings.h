#ifndef EXERCISESETTINGS_H
#define EXERCISESETTINGS_H

#include "dotlinepixmapitem.h"
#include "ombrixeditorunit.h"

#include <QList>
#include <QSharedPointer>

// The editor's record of one exercise: its settings (ExerciseValues) and the picture
// items the teacher lays the dots on.
struct ExerciseSettings : ExerciseValues
{
    QList<QSharedPointer<DotlinePixmapItem>> pictures;
};

#endif // EXERCISESETTINGS_H
