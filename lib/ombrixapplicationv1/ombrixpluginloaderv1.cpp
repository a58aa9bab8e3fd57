/*
 * Tries each file of a folder as a Qt plugin and collects the root objects of those that load; a
 * file that fails is logged and skipped.
 */
#include "ombrixpluginloaderv1.h"

#include "ombrixloggerv1.h"

#include <QDir>
#include <QJsonObject>
#include <QPluginLoader>

bool loadPlugins(QList<QObject *> &plugins, const QString &folder)
{
    QList<QObject *> loaded;
    const QDir dir(folder);
    const QStringList files = dir.entryList(QDir::Files);
    for (const QString &fileName : files) {
        const QString path = dir.absoluteFilePath(fileName);
        QPluginLoader loader(path);
        // Only files that carry Qt plugin metadata are loaded: nothing else runs code here.
        if (loader.metaData().isEmpty()) {
            OMBRIX_LOG_WARN << Q_FUNC_INFO << "not a Qt plugin, skipped:" << path;
            continue;
        }
        QObject *root = loader.instance();
        if (!root) {
            OMBRIX_LOG_WARN << Q_FUNC_INFO << "plugin not loaded:" << path << loader.errorString();
            continue;
        }
        loaded.append(root);
    }
    // Assigned only at the end: an empty or missing folder clears the caller's list and gives
    // false.
    plugins = loaded;
    return !plugins.isEmpty();
}
