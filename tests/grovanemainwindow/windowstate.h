#ifndef WINDOWSTATE_H
#define WINDOWSTATE_H

// The main window's state as the window tests read it.
#include <QAbstractState>
#include <QtTest>

#include "grovanemainwindow.h"

inline bool windowIn(GrovaneMainWindow *w, const char *state)
{
    for (QAbstractState *s : w->obxGVMWSMstateMachine()->configuration())
        if (s->objectName() == QLatin1String(state))
            return true;
    return false;
}

// A window at the home state, at a laptop size; null when it never gets there.
inline GrovaneMainWindow *homeWindow()
{
    auto *w = new GrovaneMainWindow(nullptr);
    w->resize(1280, 800);
    if (!QTest::qWaitFor([&] { return windowIn(w, "homeState"); }, 10000)) {
        delete w;
        return nullptr;
    }
    return w;
}

#endif // WINDOWSTATE_H
