#ifndef STRINGEVENT_H
#define STRINGEVENT_H

#include <QEvent>
#include <QString>

// An event of the exercise state machine carrying one text; see StringTransition.
class StringEvent : public QEvent
{
public:
    enum { StringEventType = QEvent::User + 10 }; // 1010; 1011 belongs to the main window

    explicit StringEvent(const QString &val);
    virtual ~StringEvent();

    const QString value;
};

#endif
