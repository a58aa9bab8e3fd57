#ifndef OMBRIXCONSTANTSV1_H
#define OMBRIXCONSTANTSV1_H

#include <QString>

#include "ombrixsitesettingsv1.h"

// Shared service addresses and colour style sheets. Each including module keeps
// its own copy; the hosts come from the site settings, the rest is fixed.
// Every endpoint ends with "/" so that readers append a script name.
static const QString schoolServerHost = OmbrixSiteSettingsV1::schoolServerHost();
static const QString schoolServerXmlEndpoint = OmbrixSiteSettingsV1::schoolServerXmlEndpoint();
static const QString schoolServerFilesEndpoint = OmbrixSiteSettingsV1::schoolServerFilesEndpoint();
static const QString internetXmlEndpoint = OmbrixSiteSettingsV1::internetXmlEndpoint();
static const QString internetFilesEndpoint = OmbrixSiteSettingsV1::internetFilesEndpoint();
static const QString styleBackgroundGreen = QStringLiteral("background-color: #00ff00");
static const QString styleBackgroundRed = QStringLiteral("background-color: #ff0000");
static const QString styleBackgroundPeach = QStringLiteral("background-color: #FFDAB9");
static const QString styleBackgroundCoral = QStringLiteral("background-color: #FF7F50");
static const QString styleBackgroundGray = QStringLiteral("background-color: #CCCCCC");
static const QString styleBackgroundWhite = QStringLiteral("background-color: #FFFFFF");

#endif // OMBRIXCONSTANTSV1_H
