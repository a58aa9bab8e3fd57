#ifndef OMBRIXFILEV1MESSAGES_H
#define OMBRIXFILEV1MESSAGES_H

#include <QString>

class QWidget;

namespace OmbrixFileV1Messages {

// Shows a failure box on the window the user works in (warningParent), deleted when
// closed, without waiting. Does nothing (but log) when the application has no widgets.
void show(const QString &title, const QString &text);

// The active window, else the visible top-level window listed last; null when none shows.
QWidget *warningParent();

} // namespace OmbrixFileV1Messages

#endif // OMBRIXFILEV1MESSAGES_H
