#ifndef OMBRIXLOGGERV1_H
#define OMBRIXLOGGERV1_H

#include <QDebug>
#include <QString>

#include "ombrixloggerv1dest.h"

namespace OmbrixLoggingV1 {

enum OmbrixLogLevelV1 : int { LevelTrace = 0, LevelDebug, LevelInfo, LevelWarn, LevelError, LevelFatal, LevelOff };

const char *LevelToText(const OmbrixLogLevelV1 &theLevel);

class OmbrixLoggerV1Private;

// Process-wide logger: statements are formatted on the caller's thread and
// written by the single worker of Qt's global thread pool.
class OmbrixLoggerV1
{
public:
    static OmbrixLoggerV1 &instance();
    // Waits for every queued line, then deletes the logger.
    static void releaseInstance();
    // Blocks until every line queued so far has reached the destinations.
    static void flush();

    static OmbrixLogLevelV1 levelOfLine(const QString &line, bool *ok = nullptr);

    void addDestination(DestinationPtrV1 destination);
    void setCurrentLevel(const OmbrixLogLevelV1 &newLevel);
    OmbrixLogLevelV1 currentLevel() const;

    class Helper
    {
    public:
        explicit Helper(OmbrixLogLevelV1 logLevel);
        ~Helper();
        QDebug &stream() { return qtDebug; }

    private:
        void finishLine();

        OmbrixLogLevelV1 level;
        QString buffer;
        QDebug qtDebug;
    };

private:
    OmbrixLoggerV1();
    OmbrixLoggerV1(const OmbrixLoggerV1 &) = delete;
    OmbrixLoggerV1 &operator=(const OmbrixLoggerV1 &) = delete;
    ~OmbrixLoggerV1();

    void queueLine(const QString &line, OmbrixLogLevelV1 level);
    void write(const QString &line, OmbrixLogLevelV1 level);

    OmbrixLoggerV1Private *d;

    friend class OmbrixLogWriterRunnableV1;
};

// Turns a whole "stream << ..." chain into void, so that it can stand as the second
// branch of the conditional in OMBRIX_LOG_LEVEL ("&" binds after "<<").
struct OmbrixLogVoidifyV1
{
    void operator&(const QDebug &) const {}
};

} // namespace OmbrixLoggingV1

// One expression, so it nests in an unbraced if/else like any statement. The level test
// comes first: when it fails, nothing after the macro is evaluated.
#define OMBRIX_LOG_LEVEL(theLevel)                                                                                     \
    (OmbrixLoggingV1::OmbrixLoggerV1::instance().currentLevel() > (theLevel)) ? (void)0                                \
                                                                              : OmbrixLoggingV1::OmbrixLogVoidifyV1()  \
            & OmbrixLoggingV1::OmbrixLoggerV1::Helper(theLevel).stream() << __FILE__ << '@' << __LINE__

#define OMBRIX_LOG_TRACE OMBRIX_LOG_LEVEL(OmbrixLoggingV1::LevelTrace)
#define OMBRIX_LOG_DEBUG OMBRIX_LOG_LEVEL(OmbrixLoggingV1::LevelDebug)
#define OMBRIX_LOG_INFO OMBRIX_LOG_LEVEL(OmbrixLoggingV1::LevelInfo)
#define OMBRIX_LOG_WARN OMBRIX_LOG_LEVEL(OmbrixLoggingV1::LevelWarn)
#define OMBRIX_LOG_ERROR OMBRIX_LOG_LEVEL(OmbrixLoggingV1::LevelError)
#define OMBRIX_LOG_FATAL OMBRIX_LOG_LEVEL(OmbrixLoggingV1::LevelFatal)

#endif // OMBRIXLOGGERV1_H
