/*
 * Tests the event type before casting to StringEvent, then compares the texts; taking the
 * transition does nothing more by itself.
 */
#include "stringtransition.h"
#include "stringevent.h"

StringTransition::StringTransition(const QString &value)
    : QAbstractTransition(),
      m_value(value)
{
}

bool StringTransition::eventTest(QEvent *e)
{
    if (!e || e->type() != QEvent::Type(StringEvent::StringEventType))
        return false;
    return static_cast<StringEvent *>(e)->value == m_value;
}

void StringTransition::onTransition(QEvent *) {}
