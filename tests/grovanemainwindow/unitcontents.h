#ifndef UNITCONTENTS_H
#define UNITCONTENTS_H

// What a unit's folder holds, for comparing a unit before and after a road.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSettings>
#include <QVariant>

// Every key of a settings file with its value.
inline QMap<QString, QVariant> settingsOf(const QString &file)
{
    QSettings conf(file, QSettings::IniFormat);
    QMap<QString, QVariant> all;
    for (const QString &key : conf.allKeys())
        all.insert(key, conf.value(key));
    return all;
}

// Relative name -> bytes of every file under a folder.
inline QMap<QString, QByteArray> filesOf(const QString &folder)
{
    QMap<QString, QByteArray> all;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            all.insert(QDir(folder).relativeFilePath(f.fileName()), f.readAll());
    }
    return all;
}

#endif // UNITCONTENTS_H
