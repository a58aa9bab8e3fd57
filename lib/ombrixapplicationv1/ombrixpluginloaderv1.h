#ifndef OMBRIXPLUGINLOADERV1_H
#define OMBRIXPLUGINLOADERV1_H

#include <QList>
#include <QObject>
#include <QString>

// Loads the Qt plugins of a folder, in name order, into the list (replacing it).
// True when at least one plugin was loaded.
bool loadPlugins(QList<QObject *> &plugins, const QString &folder);

#endif // OMBRIXPLUGINLOADERV1_H
