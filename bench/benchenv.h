#ifndef BENCHENV_H
#define BENCHENV_H

// What every bench and the processes it starts share: no proxy discovery, every service
// at a closed port of 127.0.0.1, and, when a folder is given, a private home and
// configuration, so that a figure never waits on the network or on the user's own files.
#include "standin.h"
#include "benchseries.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QString>

inline void benchHermeticEnvironment(const QString &home = QString())
{
    ombrixHermeticEnvironment();
    // The school server is looked up by name: here it is this machine, with no name lookup.
    qputenv("OMBRIX_SCHOOL_SERVER_HOST", "127.0.0.1");
    if (!home.isEmpty()) {
        for (const char *sub : {"/.config", "/.cache", "/.local/share", "/runtime"})
            QDir().mkpath(home + QLatin1String(sub));
        QFile::setPermissions(home + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home + QStringLiteral("/.cache")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home + QStringLiteral("/runtime")));
    }
}

// Peak resident set of this process in KiB, from /proc.
inline long benchPeakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Shared libraries mapped into this process.
inline int benchLibraryCount()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    QSet<QByteArray> names;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash >= 0 && line.contains(".so"))
            names.insert(line.mid(slash));
    }
    return names.size();
}

#endif // BENCHENV_H
