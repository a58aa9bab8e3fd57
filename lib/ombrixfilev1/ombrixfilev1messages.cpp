#include "ombrixfilev1messages.h"

#include "ombrixloggerv1.h"

#include <QApplication>
#include <QWidget>

#include <ombrixmessageboxv1.h>

namespace OmbrixFileV1Messages {

QWidget *warningParent()
{
    // The window the user works in: a box on a hidden window would wait, unseen, until
    // that window shows, maybe minutes later and in another language.
    QWidget *active = QApplication::activeWindow();
    if (active && active->isVisible())
        return active;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (auto it = tops.crbegin(); it != tops.crend(); ++it) {
        QWidget *w = *it;
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && (type == Qt::Window || type == Qt::Dialog))
            return w;
    }
    return nullptr;
}

void show(const QString &title, const QString &text)
{
    OMBRIX_LOG_WARN << qUtf8Printable(title + QStringLiteral(": ") + text);
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    QWidget *parent = warningParent();
    auto *box = new OmbrixMessageBoxV1(title, text, true, parent);
    box->setMode(OmbrixMessageBoxV1::obxCloseButton);
    // Lets the box be told apart from others (tests close it).
    box->setProperty("ombrixFileV1Title", title);
    box->setProperty("ombrixFileV1Text", text);
    box->show();
    box->raise();
}

} // namespace OmbrixFileV1Messages
