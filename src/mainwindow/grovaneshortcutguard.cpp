/*
 * An application-wide event filter that works in two steps. A Shortcut event for one of the menu's
 * actions stores its key in m_key and passes on, so the action still triggers; releases of that
 * key are then swallowed. Qt asks the filter installed last first, which is why
 * obxGuardBeforeExercise must run after the exercise has installed its own.
 */
#include "grovaneshortcutguard.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

GrovaneShortcutGuard::GrovaneShortcutGuard(QMenu *menu, QObject *parent)
    : QObject(parent),
      m_menu(menu)
{
    QCoreApplication::instance()->installEventFilter(this);
}

GrovaneShortcutGuard::~GrovaneShortcutGuard()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void GrovaneShortcutGuard::obxGuardBeforeExercise()
{
    // Installing again moves the filter in front of those installed since.
    if (m_key != 0)
        QCoreApplication::instance()->installEventFilter(this);
}

bool GrovaneShortcutGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Shortcut) {
        auto *action = qobject_cast<QAction *>(watched);
        if (action && m_menu && m_menu->actions().contains(action)) {
            // Ctrl+4 is stored as plain Key_4, which is what the release reports; 0 means nothing
            // to consume.
            const QKeySequence keys = static_cast<QShortcutEvent *>(event)->key();
            // The last key of the sequence is the one still held when the entry triggers.
            m_key = keys.isEmpty() ? 0 : int(keys[keys.count() - 1] & ~Qt::KeyboardModifierMask);
        }
        return false;
    }
    if (event->type() == QEvent::KeyRelease && m_key != 0) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == m_key) {
            // Auto-repeat releases are swallowed too, but the key stays guarded until the real
            // one.
            if (!key->isAutoRepeat())
                m_key = 0;
            return true;
        }
    }
    return false;
}
