#include "ombrixfilev1messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace OmbrixFileV1Messages {

void show(const QString &title, const QString &text)
{
    qWarning("%s: %s", qPrintable(title), qPrintable(text));
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    const QWidgetList tops = QApplication::topLevelWidgets();
    QWidget *parent = tops.isEmpty() ? nullptr : tops.last();
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Close, parent);
    box->setObjectName(QStringLiteral("OmbrixFileV1MessageBox"));
    box->setAttribute(Qt::WA_DeleteOnClose, true);
    if (!parent)
        box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

} // namespace OmbrixFileV1Messages
