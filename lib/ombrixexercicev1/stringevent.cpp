/*
 * Marks the event with StringEventType, which StringTransition checks before casting.
 */
#include "stringevent.h"

StringEvent::StringEvent(const QString &val)
    : QEvent(QEvent::Type(StringEventType)),
      value(val)
{
}

StringEvent::~StringEvent() = default;
