#ifndef OMBRIXFILEV1MESSAGES_H
#define OMBRIXFILEV1MESSAGES_H

#include <QString>

namespace OmbrixFileV1Messages {

// Shows a failure box on the last top-level widget, deleted when closed, without waiting.
// Does nothing (but log) when the application has no widgets.
void show(const QString &title, const QString &text);

} // namespace OmbrixFileV1Messages

#endif // OMBRIXFILEV1MESSAGES_H
