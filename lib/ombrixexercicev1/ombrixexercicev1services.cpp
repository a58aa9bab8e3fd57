#include "ombrixexercicev1services.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#ifdef OBX_EXO_HAVE_APPLICATION
#include <ombrixapplicationv1.h>
#endif
#ifdef OBX_EXO_HAVE_NAM
#include <ombrixnetworkaccessmanagerv1.h>
#endif
#ifdef OBX_EXO_HAVE_MESSAGEBOX
#include <ombrixmessageboxv1.h>
#endif

static void initExerciceResources()
{
    Q_INIT_RESOURCE(ombrixexercicev1);
}

namespace {
float g_fallbackRatio = 1.0f;
int g_fallbackSignOn = -1;
QString g_confPath;
}

QString OmbrixExerciceServicesV1::confPath()
{
    return g_confPath.isEmpty() ? QStringLiteral(":/ombrixexercicev1/conf/ombrixexercicev1.conf") : g_confPath;
}

void OmbrixExerciceServicesV1::setConfPath(const QString &path)
{
    g_confPath = path;
}

#ifdef OBX_EXO_HAVE_APPLICATION
static OmbrixApplicationV1 *ombrixApp()
{
    return qobject_cast<OmbrixApplicationV1 *>(QCoreApplication::instance());
}
#endif

float *OmbrixExerciceServicesV1::displayRatio()
{
#ifdef OBX_EXO_HAVE_APPLICATION
    if (OmbrixApplicationV1 *app = ombrixApp()) {
        if (float *r = app->displayRatio())
            return r;
    }
#endif
    return &g_fallbackRatio;
}

float OmbrixExerciceServicesV1::displayRatioValue()
{
    return *displayRatio();
}

int OmbrixExerciceServicesV1::signOnStatus()
{
#if defined(OBX_EXO_HAVE_APPLICATION) && defined(OBX_EXO_HAVE_NAM)
    if (OmbrixApplicationV1 *app = ombrixApp()) {
        if (app->networkAccessManager())
            return app->networkAccessManager()->obxGetSSOAuthStatus();
        return -1;
    }
#endif
    return g_fallbackSignOn;
}

void OmbrixExerciceServicesV1::setFallbackSignOnStatus(int status)
{
    g_fallbackSignOn = status;
}

QWidget *OmbrixExerciceServicesV1::showMessageBox(const QString &title, const QString &text,
                                                  QWidget *parent, bool wink)
{
#ifdef OBX_EXO_HAVE_MESSAGEBOX
    OmbrixMessageBoxV1 *box = new OmbrixMessageBoxV1(title, text, true, parent);
    box->setWink(wink);
    box->show();
    return box;
#else
    Q_UNUSED(wink)
    QMessageBox *box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Close, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::RichText);
    if (!parent)
        box->setWindowModality(Qt::ApplicationModal);
    box->show();
    return box;
#endif
}

void OmbrixExerciceServicesV1::initResources()
{
    initExerciceResources();
}
