#ifndef OMBRIXFUZZ_H
#define OMBRIXFUZZ_H

// Helpers shared by the fuzz targets.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtGlobal>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace OmbrixFuzz {

// Refusal messages of the readers would cost more than the reading itself; a fatal one still
// stops the run. OMBRIX_FUZZ_VERBOSE=1 keeps them all.
inline void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        fprintf(stderr, "fatal: %s\n", message.toLocal8Bit().constData());
        abort();
    }
}
inline const bool messagesQuiet =
    qEnvironmentVariableIsEmpty("OMBRIX_FUZZ_VERBOSE") && (qInstallMessageHandler(quietMessages), true);

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

// One application object for the whole run, for code that needs an event loop or codecs.
inline QCoreApplication *application()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    return app ? app : QCoreApplication::instance();
}

// A private folder of this process, removed at exit.
inline QString scratchDir()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ombrix-fuzz-XXXXXX"));
    return dir.path();
}

// The input as a file, rewritten for every run, for readers that take a path.
inline QString inputFile(const uint8_t *data, size_t size, const QString &name = QStringLiteral("input"))
{
    const QString path = scratchDir() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        abort();
    if (size && file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        abort();
    file.close();
    return path;
}

} // namespace OmbrixFuzz

#endif // OMBRIXFUZZ_H
