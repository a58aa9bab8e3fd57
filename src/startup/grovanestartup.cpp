#include "grovanestartup.h"

#include "grovaneversion.h"

#include "grovanemainwindow.h"
#include "ombrixapplicationv1.h"
#include "ombrixsitesettingsv1.h"
#include "ombrixsplashscreenv1.h"
#include "ombrixssologinv1.h"

#include <QApplication>

int grovaneRun(int argc, char **argv, const GrovaneStartupWatch &watch)
{
    // Nothing here draws with OpenGL (video included: it is painted in software), and under X
    // loading the GL integration (Mesa's software GL on a machine without a GPU) costs more
    // time and memory than the rest of the first window. A user's own choice stays.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    // The network access manager, the identity and the update check wait for the splash.
    OmbrixApplicationV1::setServicesStartLater(true);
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
    if (watch.splashMade)
        watch.splashMade(splash);
    splash->show();
    QCoreApplication::processEvents();
    app.startServices();
    splash->startLoading(4000);
    if (watch.loadingStarted)
        watch.loadingStarted();

    GrovaneMainWindow *mainWindow = new GrovaneMainWindow(nullptr);
    if (watch.windowMade)
        watch.windowMade(mainWindow);
    splash->setMainWindow(mainWindow);

    return QApplication::exec();
}
