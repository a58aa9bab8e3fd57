/*
 * Looks up each named descendant of a widget and sets its text if it is a label or a button; a
 * missing name or another type logs a warning and the loop goes on.
 */
#include "ombrixchildtextsv1.h"

#include "ombrixloggerv1.h"

#include <QAbstractButton>
#include <QLabel>

void obxSetChildTexts(QWidget *root, std::initializer_list<std::pair<const char *, QString>> texts)
{
    for (const auto &text : texts) {
        QObject *child = root->findChild<QObject *>(QLatin1String(text.first));
        if (auto *label = qobject_cast<QLabel *>(child))
            label->setText(text.second);
        else if (auto *button = qobject_cast<QAbstractButton *>(child))
            button->setText(text.second);
        else
            OMBRIX_LOG_WARN << "no label or button to translate:" << text.first;
    }
}
