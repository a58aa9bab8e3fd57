/*
 * Tests the type first, since the cast to GrovaneStringEvent holds only for kType.
 */
#include "grovanestringtransition.h"

#include "grovanestringevent.h"

bool GrovaneStringTransition::eventTest(QEvent *e)
{
    if (!e || e->type() != GrovaneStringEvent::kType)
        return false;
    return static_cast<GrovaneStringEvent *>(e)->value == m_value;
}
