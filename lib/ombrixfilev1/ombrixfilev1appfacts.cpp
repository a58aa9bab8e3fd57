/*
 * Answers questions about the running application through a single lookup, application(). When
 * that gives null, the functions fall back to an empty version or to Qt's own name and home
 * folder.
 */
#include "ombrixfilev1appfacts.h"

#include <QCoreApplication>
#include <QDir>

#ifdef OMBRIXFILEV1_WITH_APPLICATION
#include <ombrixapplicationv1.h>
#endif

namespace {

#ifdef OMBRIXFILEV1_WITH_APPLICATION
OmbrixApplicationV1 *application()
{
    // The cast gives null both when no application object exists yet and when it is of another
    // class.
    return qobject_cast<OmbrixApplicationV1 *>(QCoreApplication::instance());
}
#else
// Built without the application module: the running application is never the framework's.
QCoreApplication *application()
{
    return nullptr;
}
#endif

} // namespace

namespace OmbrixFileV1AppFacts {

bool isOmbrixApplication()
{
    return application() != nullptr;
}

QString unitVersion()
{
#ifdef OMBRIXFILEV1_WITH_APPLICATION
    if (OmbrixApplicationV1 *app = application())
        return app->unitVersion();
#endif
    return QString();
}

QString longName()
{
#ifdef OMBRIXFILEV1_WITH_APPLICATION
    if (OmbrixApplicationV1 *app = application())
        return app->longName();
#endif
    return QCoreApplication::applicationName();
}

QString homePath()
{
#ifdef OMBRIXFILEV1_WITH_APPLICATION
    if (OmbrixApplicationV1 *app = application()) {
        // A framework application may have no home path set; the user's home folder then serves.
        if (!app->homePath().isEmpty())
            return app->homePath();
    }
#endif
    return QDir::homePath();
}

} // namespace OmbrixFileV1AppFacts
