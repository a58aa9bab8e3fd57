#ifndef ANSWERQUESTION_H
#define ANSWERQUESTION_H

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

// Answers the next modal question (a QMessageBox run with exec()) with the given
// button, once it is up; what it asked is kept in *text when given. Gives up after
// ten seconds.
inline void answerNextQuestion(QMessageBox::StandardButton answer, QString *text = nullptr)
{
    auto *poll = new QTimer();
    poll->setInterval(20);
    auto *left = new int(500);
    QObject::connect(poll, &QTimer::destroyed, [left] { delete left; });
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, text, left] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (--*left <= 0) {
            poll->stop();
            poll->deleteLater();
            return;
        }
        if (!box || !box->button(answer))
            return;
        if (text)
            *text = box->text();
        poll->stop();
        poll->deleteLater();
        box->button(answer)->click();
    });
    poll->start();
}

#endif // ANSWERQUESTION_H
