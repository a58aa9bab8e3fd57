#ifndef URLCATCHER_H
#define URLCATCHER_H

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QThread>
#include <QUrl>

// Stands for the desktop's URL handler (QDesktopServices::setUrlHandler(scheme, &catcher,
// "open")): keeps each URL it was asked to open, and the thread that asked.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QMutex mutex;
    QList<QUrl> urls;
    QList<QThread *> threads;
public slots:
    void open(const QUrl &url)
    {
        QMutexLocker lock(&mutex);
        urls << url;
        threads << QThread::currentThread();
    }
};

#endif // URLCATCHER_H
