#ifndef LOGCAPTURE_H
#define LOGCAPTURE_H

// Keeps the lines the logger writes while a LogCapture lives, with the logger at the given
// level, so that a test can check what the code logged. Needs ombrixloggerv1 in the
// test's LIBS. One capture at a time; a test that releases the logger loses it.

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStringList>

#include "ombrixloggerv1.h"

class LogCapture
{
public:
    explicit LogCapture(OmbrixLoggingV1::OmbrixLogLevelV1 level = OmbrixLoggingV1::LevelTrace)
        : m_previous(OmbrixLoggingV1::OmbrixLoggerV1::instance().currentLevel())
    {
        Sink &s = sink();
        QMutexLocker lock(&s.mutex);
        s.lines.clear();
        s.active = true;
        lock.unlock();
        OmbrixLoggingV1::OmbrixLoggerV1::instance().setCurrentLevel(level);
    }
    ~LogCapture()
    {
        OmbrixLoggingV1::OmbrixLoggerV1::flush();
        OmbrixLoggingV1::OmbrixLoggerV1::instance().setCurrentLevel(m_previous);
        Sink &s = sink();
        QMutexLocker lock(&s.mutex);
        s.active = false;
        s.lines.clear();
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    // Every line written so far (the logger writes on its own thread: this waits for it).
    QStringList lines() const
    {
        OmbrixLoggingV1::OmbrixLoggerV1::flush();
        Sink &s = sink();
        QMutexLocker lock(&s.mutex);
        return s.lines;
    }
    int count(const QRegularExpression &pattern) const { return lines().filter(pattern).size(); }
    int count(const QString &text) const { return lines().filter(text).size(); }
    bool contains(const QRegularExpression &pattern) const { return count(pattern) > 0; }
    bool contains(const QString &text) const { return count(text) > 0; }

private:
    struct Sink : OmbrixLoggingV1::OmbrixLogDestinationV1
    {
        void write(const QString &message, OmbrixLoggingV1::OmbrixLogLevelV1) override
        {
            QMutexLocker lock(&mutex);
            if (active)
                lines << message;
        }
        bool isValid() override { return true; }
        QMutex mutex;
        QStringList lines;
        bool active = false;
    };
    // One destination for the process: the logger cannot drop one once added.
    static Sink &sink()
    {
        static Sink *s = [] {
            auto *created = new Sink;
            OmbrixLoggingV1::OmbrixLoggerV1::instance().addDestination(
                OmbrixLoggingV1::DestinationPtrV1(created, [](OmbrixLoggingV1::OmbrixLogDestinationV1 *) {}));
            return created;
        }();
        return *s;
    }

    OmbrixLoggingV1::OmbrixLogLevelV1 m_previous;
};

#endif // LOGCAPTURE_H
