/*
 * Gives the exercise classes one place to reach the application object, the settings path, the
 * message box and the home page. Values come from the application object when there is one, and
 * otherwise from the file-level fallbacks.
 */
#include "ombrixexercicev1services.h"

#include "ombrixapplicationv1.h"
#include "ombrixmessageboxv1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "ombrixpageaccueilv1.h"

#include <QWidget>

// Q_INIT_RESOURCE cannot be used inside a namespace, so this wrapper stands outside the unnamed
// one below.
static void initExerciceResources()
{
    Q_INIT_RESOURCE(ombrixexercicev1);
}

namespace {
float g_fallbackRatio = 1.0f;
int g_fallbackSignOn = -1;
// Empty means that the built-in resource path is used, so setConfPath with an empty string
// restores the default.
QString g_confPath;
} // namespace

QString OmbrixExerciceServicesV1::confPath()
{
    return g_confPath.isEmpty() ? QStringLiteral(":/ombrixexercicev1/conf/ombrixexercicev1.conf") : g_confPath;
}

void OmbrixExerciceServicesV1::setConfPath(const QString &path)
{
    g_confPath = path;
}

// Never returns null: the fallback also serves when the application has no ratio to give. That is
// why displayRatioValue can dereference the result unchecked.
float *OmbrixExerciceServicesV1::displayRatio()
{
    if (OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp()) {
        if (float *r = app->displayRatio())
            return r;
    }
    return &g_fallbackRatio;
}

float OmbrixExerciceServicesV1::displayRatioValue()
{
    return *displayRatio();
}

int OmbrixExerciceServicesV1::signOnStatus()
{
    if (OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp()) {
        if (app->networkAccessManager())
            return app->networkAccessManager()->obxGetSSOAuthStatus();
        // An application without a network manager counts as not signed on; the fallback status is
        // not consulted here.
        return -1;
    }
    return g_fallbackSignOn;
}

void OmbrixExerciceServicesV1::setFallbackSignOnStatus(int status)
{
    g_fallbackSignOn = status;
}

QWidget *OmbrixExerciceServicesV1::showMessageBox(const QString &title, const QString &text, QWidget *parent, bool wink)
{
    OmbrixMessageBoxV1 *box = new OmbrixMessageBoxV1(title, text, true, parent);
    box->setWink(wink);
    box->show();
    return box;
}

OmbrixPageAccueilV1 *OmbrixExerciceServicesV1::homePage(QObject *parent)
{
    // Comparing the meta-objects accepts the exact class only, where qobject_cast would also
    // accept derived pages. The match is what makes the static_cast below valid.
    if (!parent || parent->metaObject() != &OmbrixPageAccueilV1::staticMetaObject)
        return nullptr;
    return static_cast<OmbrixPageAccueilV1 *>(parent);
}

void OmbrixExerciceServicesV1::initResources()
{
    initExerciceResources();
}
