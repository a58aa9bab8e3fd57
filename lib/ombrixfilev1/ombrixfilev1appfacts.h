#ifndef OMBRIXFILEV1APPFACTS_H
#define OMBRIXFILEV1APPFACTS_H

#include <QString>

// What the unit file needs to know of the running application. Falls back to
// QCoreApplication's facts when the application object is not the framework's.
namespace OmbrixFileV1AppFacts {

bool isOmbrixApplication();
QString unitVersion();  // empty when the application is not the framework's
QString longName();
QString homePath();

} // namespace OmbrixFileV1AppFacts

#endif // OMBRIXFILEV1APPFACTS_H
