/*
 * Turns a log statement into one line and hands it to a single pool thread, which passes it to the
 * destinations. A Helper collects the streamed text and, when destroyed at the end of the
 * statement, builds the line and queues it; the runnable then calls write() on the worker. flush()
 * and releaseInstance() wait for the whole global pool, other tasks in it included.
 */
#include "ombrixloggerv1.h"

#include <QDateTime>
#include <QMutex>
#include <QMutexLocker>
#include <QRunnable>
#include <QThreadPool>
#include <QVector>

#include <atomic>

namespace OmbrixLoggingV1 {

static const char fmtDateTime[] = "yyyy-MM-ddThh:mm:ss.zzz";

// True on the pool's worker while it writes: a flush from there must not wait for itself.
static thread_local bool tlsInsideWriter = false;

static std::atomic<OmbrixLoggerV1 *> sInstance{nullptr};
static QBasicMutex sInstanceMutex;

// levelOfLine() recognises these same tags, so the two must change together.
const char *LevelToText(const OmbrixLogLevelV1 &theLevel)
{
    switch (theLevel) {
    case LevelTrace:
        return "[T]";
    case LevelDebug:
        return "[D]";
    case LevelInfo:
        return "[I]";
    case LevelWarn:
        return "[W]";
    case LevelError:
        return "[E]";
    case LevelFatal:
        return "[F]";
    case LevelOff:
        return "";
    }
    Q_ASSERT(!"bad log level");
    return "";
}

class OmbrixLogWriterRunnableV1 : public QRunnable
{
public:
    OmbrixLogWriterRunnableV1(const QString &message, OmbrixLogLevelV1 level)
        : mMessage(message),
          mLevel(level)
    {
    }
    void run() override
    {
        tlsInsideWriter = true;
        OmbrixLoggerV1::instance().write(mMessage, mLevel);
        tlsInsideWriter = false;
    }
    ~OmbrixLogWriterRunnableV1() override {}

private:
    QString mMessage;
    OmbrixLogLevelV1 mLevel;
};

class OmbrixLoggerV1Private
{
public:
    OmbrixLoggerV1Private()
        : level(LevelInfo)
    {
        destList.reserve(2);
    }

    QMutex logMutex;
    OmbrixLogLevelV1 level;
    QVector<DestinationPtrV1> destList;
};

OmbrixLoggerV1::OmbrixLoggerV1()
    : d(new OmbrixLoggerV1Private)
{
    // One thread keeps the lines in the order they were queued. The setting holds for everything
    // that uses the global pool, so a long task elsewhere delays the log.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
}

OmbrixLoggerV1::~OmbrixLoggerV1()
{
    delete d;
    d = nullptr;
}

OmbrixLoggerV1 &OmbrixLoggerV1::instance()
{
    // Fast path without the lock once the logger exists.
    OmbrixLoggerV1 *logger = sInstance.load();
    if (logger)
        return *logger;
    QMutexLocker locker(&sInstanceMutex);
    // Another thread may have made the logger between the first check and the lock.
    if (!sInstance.load())
        sInstance.store(new OmbrixLoggerV1);
    return *sInstance.load();
}

void OmbrixLoggerV1::releaseInstance()
{
    QMutexLocker locker(&sInstanceMutex);
    if (!sInstance.load())
        return;
    // Wait first, clear the pointer after: a queued line calls instance(), which would block on
    // the mutex held here if the pointer were already null.
    QThreadPool::globalInstance()->waitForDone(-1);
    delete sInstance.exchange(nullptr);
}

void OmbrixLoggerV1::flush()
{
    if (!sInstance.load() || tlsInsideWriter)
        return;
    QThreadPool::globalInstance()->waitForDone(-1);
}

OmbrixLogLevelV1 OmbrixLoggerV1::levelOfLine(const QString &line, bool *ok)
{
    if (ok)
        *ok = true;
    if (line.startsWith(QLatin1String("[T]")))
        return LevelTrace;
    if (line.startsWith(QLatin1String("[D]")))
        return LevelDebug;
    if (line.startsWith(QLatin1String("[I]")))
        return LevelInfo;
    if (line.startsWith(QLatin1String("[W]")))
        return LevelWarn;
    if (line.startsWith(QLatin1String("[E]")))
        return LevelError;
    if (line.startsWith(QLatin1String("[F]")))
        return LevelFatal;
    // The tag must be at the very start, so even a leading space ends here, with LevelOff and ok
    // set to false.
    if (ok)
        *ok = false;
    return LevelOff;
}

void OmbrixLoggerV1::addDestination(DestinationPtrV1 destination)
{
    Q_ASSERT(destination.data());
    QMutexLocker lock(&d->logMutex);
    d->destList.push_back(destination);
}

void OmbrixLoggerV1::setCurrentLevel(const OmbrixLogLevelV1 &newLevel)
{
    // The macros skip a statement when this exceeds its level: with LevelWarn (3), info (2) is
    // dropped and warn (3) kept, and LevelOff (6) drops even fatal (5). Lines already queued are
    // still written.
    d->level = newLevel;
}

OmbrixLogLevelV1 OmbrixLoggerV1::currentLevel() const
{
    return d->level;
}

void OmbrixLoggerV1::queueLine(const QString &line, OmbrixLogLevelV1 level)
{
    QThreadPool::globalInstance()->start(new OmbrixLogWriterRunnableV1(line, level), 0);
}

void OmbrixLoggerV1::write(const QString &line, OmbrixLogLevelV1 level)
{
    // Held while the destinations write, so a destination must not call addDestination() from its
    // write(): the mutex is not recursive.
    QMutexLocker lock(&d->logMutex);
    for (const DestinationPtrV1 &dest : qAsConst(d->destList))
        dest->write(line, level);
}

// buffer is declared before qtDebug, which writes into it, so it is built first and destroyed
// last.
OmbrixLoggerV1::Helper::Helper(OmbrixLogLevelV1 logLevel)
    : level(logLevel),
      qtDebug(&buffer)
{
}

OmbrixLoggerV1::Helper::~Helper()
{
    try {
        finishLine();
    } catch (...) {
        Q_ASSERT(!"exception in logger helper destructor");
    }
}

// The time is taken here, on the thread that logs, so it is that of the statement and not of the
// write.
void OmbrixLoggerV1::Helper::finishLine()
{
    // The text goes in last so that a "%" sequence in it is left alone.
    const QString completeMessage = QStringLiteral("%1 %2 %3")
                                        .arg(QLatin1String(LevelToText(level)))
                                        .arg(QDateTime::currentDateTime().toString(QLatin1String(fmtDateTime)))
                                        .arg(buffer);
    OmbrixLoggerV1::instance().queueLine(completeMessage, level);
}

} // namespace OmbrixLoggingV1
