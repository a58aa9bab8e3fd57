#include <QApplication>
#include "grovaneversion.h"

#include "grovanemainwindow.h"
#include "ombrixapplicationv1.h"
#include "ombrixsitesettingsv1.h"
#include "ombrixsplashscreenv1.h"
#include "ombrixssologinv1.h"

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    OmbrixApplicationV1 app(argc, argv, QStringLiteral("grovane-dotline"), QStringLiteral(GROVANE_VERSION),
                            OmbrixSiteSettingsV1::organisationDomain(), QStringLiteral("Nubrant"),
                            QStringLiteral("2.0"));
    // The language chosen at an earlier start, before the first text is shown.
    GrovaneMainWindow::obxApplySavedLanguage();
    app.setLongName(QObject::tr("Ombrix Grovane -- Dotline"));
    // A sign-on without credentials opens the sign-on form.
    OmbrixSSOLoginV1::obxRegisterAsSSOPopup();
    app.parseCommandLine();

    // The splash shows the main window once the user has chosen a session.
    OmbrixSplashScreenV1 *splash = new OmbrixSplashScreenV1(nullptr, true, Qt::WindowMaximized);
    splash->show();
    QCoreApplication::processEvents();
    splash->startLoading(4000);

    GrovaneMainWindow *mainWindow = new GrovaneMainWindow(nullptr);
    splash->setMainWindow(mainWindow);

    return QApplication::exec();
}
