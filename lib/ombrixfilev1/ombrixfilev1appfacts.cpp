#include "ombrixfilev1appfacts.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>
#include <QVariant>

namespace {

// The application object may expose its facts as invokable accessors or as
// properties; ask for both without needing its header.
QString askApplication(const char *name)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || !app->inherits("OmbrixApplicationV1"))
        return QString();
    const QVariant property = app->property(name);
    if (property.isValid())
        return property.toString();
    QString answer;
    const QMetaObject *meta = app->metaObject();
    const QByteArray signature = QByteArray(name) + "()";
    if (meta->indexOfMethod(signature.constData()) >= 0)
        QMetaObject::invokeMethod(app, name, Qt::DirectConnection, Q_RETURN_ARG(QString, answer));
    return answer;
}

} // namespace

namespace OmbrixFileV1AppFacts {

bool isOmbrixApplication()
{
    QCoreApplication *app = QCoreApplication::instance();
    return app && app->inherits("OmbrixApplicationV1");
}

QString unitVersion()
{
    return askApplication("unitVersion");
}

QString longName()
{
    const QString name = askApplication("longName");
    return name.isEmpty() ? QCoreApplication::applicationName() : name;
}

QString homePath()
{
    const QString home = askApplication("homePath");
    return home.isEmpty() ? QDir::homePath() : home;
}

} // namespace OmbrixFileV1AppFacts
