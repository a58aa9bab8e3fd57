#ifndef GROVANESTRINGEVENT_H
#define GROVANESTRINGEVENT_H

#include <QEvent>
#include <QString>

// A named event of the main window's state machine ("launchExercise",
// "toObxBoxFileManager"); the machine deletes it once processed.
class GrovaneStringEvent : public QEvent
{
public:
    static const QEvent::Type kType = QEvent::Type(QEvent::User + 11);

    explicit GrovaneStringEvent(const QString &value)
        : QEvent(kType),
          value(value)
    {
    }

    const QString value;
};

#endif // GROVANESTRINGEVENT_H
