#include "ombrixfilev1messages.h"

#include "ombrixloggerv1.h"

#include <QApplication>
#include <QWidget>

#include <ombrixmessageboxv1.h>

namespace OmbrixFileV1Messages {

void show(const QString &title, const QString &text)
{
    OMBRIX_LOG_WARN << qUtf8Printable(title + QStringLiteral(": ") + text);
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    const QWidgetList tops = QApplication::topLevelWidgets();
    QWidget *parent = tops.isEmpty() ? nullptr : tops.last();
    auto *box = new OmbrixMessageBoxV1(title, text, true, parent);
    box->setMode(OmbrixMessageBoxV1::obxCloseButton);
    // Lets the box be told apart from others (tests close it).
    box->setProperty("ombrixFileV1Title", title);
    box->setProperty("ombrixFileV1Text", text);
    box->show();
}

} // namespace OmbrixFileV1Messages
