#ifndef OMBRIXEXERCICEV1SERVICES_H
#define OMBRIXEXERCICEV1SERVICES_H

#include <QString>

class QObject;
class QWidget;
class OmbrixPageAccueilV1;

/* What the exercise framework shares between its classes: its settings file and
 * resources, its message box, and the application values read through
 * OmbrixApplicationV1::obxApp(). Without an application object (a test, a tool)
 * those values are neutral: display ratio 1.0, not signed on. */
class OmbrixExerciceServicesV1
{
public:
    // The application-wide display ratio; a private 1.0 when there is no application object.
    static float *displayRatio();
    static float displayRatioValue();

    // Sign-on status: -1 not signed on, 0 credentials set or signed off, 1 signed on.
    static int signOnStatus();
    // Without an application object the status is this value (tests set it).
    static void setFallbackSignOnStatus(int status);

    // The framework's message box, deleted on close, shown at once.
    static QWidget *showMessageBox(const QString &title, const QString &text, QWidget *parent, bool wink = false);

    // The framework's INI settings (layout, thresholds); tests may point it at another file.
    static QString confPath();
    static void setConfPath(const QString &path);

    // The home page when `parent` is one (by class name, a page derived from it is not), else null:
    // widgets made on it follow its re-layouts.
    static OmbrixPageAccueilV1 *homePage(QObject *parent);

    // Makes sure the framework's resources are registered (static library).
    static void initResources();
};

#endif
