/*
 * Each call runs one keychain job to its end inside a nested event loop, so that the caller gets a
 * plain result from an asynchronous store. Read, write and remove differ only in the job they
 * build; runJob starts it, waits for it and turns its error into true or false.
 */
#include "ombrixcredentialstorev1.h"

#include "ombrixloggerv1.h"

#include <qt5keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

namespace {

const char serviceName[] = "ombrix";
// A locked or missing store must not hold the program for long.
const int storeTimeoutMs = 5000;

bool runJob(QKeychain::Job *job)
{
    // The job lives on the caller's stack and is read after it finishes, so it must not delete
    // itself.
    job->setAutoDelete(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&finished, &loop] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(storeTimeoutMs, &loop, &QEventLoop::quit);
    job->start();
    // A job may finish inside start(), when quit() has no effect yet; entering the loop then would
    // wait out the whole timeout.
    if (!finished)
        loop.exec();
    if (!finished) {
        OMBRIX_LOG_WARN << "credential store: no answer";
        return false;
    }
    const bool done = job->error() == QKeychain::NoError;
    // A missing entry is an ordinary answer: it gives false without a warning.
    if (!done && job->error() != QKeychain::EntryNotFound)
        OMBRIX_LOG_WARN << "credential store:" << job->errorString();
    return done;
}

} // namespace

QString OmbrixCredentialStoreV1::obxRead(const QString &key, bool *found)
{
    QKeychain::ReadPasswordJob job(QString::fromLatin1(serviceName));
    job.setKey(key);
    const bool ok = runJob(&job);
    if (found)
        *found = ok;
    return ok ? job.textData() : QString();
}

bool OmbrixCredentialStoreV1::obxWrite(const QString &key, const QString &secret)
{
    QKeychain::WritePasswordJob job(QString::fromLatin1(serviceName));
    job.setKey(key);
    job.setTextData(secret);
    return runJob(&job);
}

bool OmbrixCredentialStoreV1::obxRemove(const QString &key)
{
    QKeychain::DeletePasswordJob job(QString::fromLatin1(serviceName));
    job.setKey(key);
    return runJob(&job);
}
