#include "ombrixfilev1messages.h"

#include <QApplication>
#include <QWidget>

#ifdef OMBRIXFILEV1_WITH_MESSAGEBOX
#include <ombrixmessageboxv1.h>
#else
#include <QMessageBox>
#endif

namespace OmbrixFileV1Messages {

void show(const QString &title, const QString &text)
{
    qWarning("%s: %s", qPrintable(title), qPrintable(text));
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    const QWidgetList tops = QApplication::topLevelWidgets();
    QWidget *parent = tops.isEmpty() ? nullptr : tops.last();
#ifdef OMBRIXFILEV1_WITH_MESSAGEBOX
    auto *box = new OmbrixMessageBoxV1(title, text, true, parent);
    box->setMode(OmbrixMessageBoxV1::obxCloseButton);
#else
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Close, parent);
    box->setAttribute(Qt::WA_DeleteOnClose, true);
    if (!parent)
        box->setWindowModality(Qt::ApplicationModal);
#endif
    // Lets the box be told apart from others (tests close it).
    box->setProperty("ombrixFileV1Title", title);
    box->setProperty("ombrixFileV1Text", text);
    box->show();
}

} // namespace OmbrixFileV1Messages
