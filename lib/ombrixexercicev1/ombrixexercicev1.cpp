/*
 * Builds an exercise from its three panels, the work area, the remote control and the message
 * panel, and keeps them in step with the exercise's data. A level change is stored by the common
 * base, then shown on the remote control. An error count is turned into a percentage, compared
 * with configured thresholds, and ends as both a stored grade and a face on the remote control.
 */
#include "ombrixexercicev1.h"
#include "ombrixexercicev1services.h"
#include "ombrixexercicewidgetairedetravailv1.h"
#include "ombrixexercicewidgetmessagev1.h"
#include "ombrixexercicewidgettelecommandev1.h"

#include <QDateTime>
#include <QGraphicsView>
#include <QSettings>
#include <QtGlobal>

OmbrixExerciceV1::OmbrixExerciceV1(QWidget *parent)
    : QObject(parent),
      OmbrixExerciceCommonV1(this)
{
    // Comes first because the default settings file is itself a resource, and the panels are built
    // after this.
    OmbrixExerciceServicesV1::initResources();
    // One seed per exercise object; the draws of the exercises all come from qrand().
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qsrand(uint(QDateTime::currentMSecsSinceEpoch() & 0xFFFF));
    QT_WARNING_POP

    setObjectName(QStringLiteral("OmbrixExerciceV1"));
    // A dynamic property, readable by name from any QObject pointer without knowing this class.
    setProperty("OmbrixType", QStringLiteral("OmbrixExerciceV1"));
    m_theme = QStringLiteral("chiffres");

    m_aireDeTravail = new OmbrixExerciceWidgetAireDeTravailV1(parent);
    m_telecommande = new OmbrixExerciceWidgetTelecommandeV1(parent);
    m_message = new OmbrixExerciceWidgetMessageV1(parent);
    m_langue = QStringLiteral("fre");

    // A child hidden explicitly stays hidden when its parent is shown, so the panels appear only
    // when something shows them.
    m_aireDeTravail->hide();
    m_telecommande->hide();
    m_message->hide();
    m_aireDeTravail->ui->gvPrincipale->setCacheMode(QGraphicsView::CacheBackground);
    m_aireDeTravail->ui->gvPrincipale->setOptimizationFlag(QGraphicsView::DontAdjustForAntialiasing, true);
}

// The panels are deleted here although they were created with the caller's widget as parent. The
// common base is destroyed afterwards and deals with the log sender.
OmbrixExerciceV1::~OmbrixExerciceV1()
{
    delete m_message;
    delete m_aireDeTravail;
    delete m_telecommande;
}

QString OmbrixExerciceV1::obxConfPath()
{
    return OmbrixExerciceServicesV1::confPath();
}

// Needs the remote control to exist, so it can only be called once the constructor has created it.
void OmbrixExerciceV1::setObxLevel(const QString &level)
{
    OmbrixExerciceCommonV1::setObxLevel(level);
    m_telecommande->setObxNiveau(level);
}

void OmbrixExerciceV1::setObxNbTotalQuestions(int n)
{
    OmbrixExerciceCommonV1::setObxNbTotalQuestions(n);
}

void OmbrixExerciceV1::setObxThemeTeteTelecommande()
{
    // qFatal ends the program, so this must not be called, not even from an override.
    qFatal("FATAL: DEPRECATED OmbrixExerciceV1::setObxThemeTeteTelecommande");
}

void OmbrixExerciceV1::setObxTeteTelecommande(const QString &state)
{
    static const QStringList accepted = {QStringLiteral("tresbien"), QStringLiteral("rien"), QStringLiteral("moyen"),
                                         QStringLiteral("mal"),      QStringLiteral("bien"), QStringLiteral("attente")};
    // The comparison is exact: an unknown state, or a known one with extra spaces or capitals,
    // leaves the current face unchanged.
    if (state.trimmed().isEmpty() || !accepted.contains(state))
        return;
    m_telecommande->setObxTete(state);
}

// Returns the percentage of errors, not of successes. With the default thresholds, 2 errors out of
// 10 give 20, which is above 10 but within 30: the face becomes "bien", the grade evalB, and 20 is
// returned. A total of 0 returns -1 and changes neither face nor grade.
double OmbrixExerciceV1::setObxEvaluationFromErrors(int errors, int total)
{
    if (total == 0)
        return -1;
    // The thresholds are read again at each call, and the defaults apply only to keys absent from
    // the file.
    QSettings conf(obxConfPath(), QSettings::IniFormat);
    conf.beginGroup(QStringLiteral("seuils"));
    const int seuilTresBien = conf.value(QStringLiteral("seuilTresBien"), 10).toInt();
    const int seuilBien = conf.value(QStringLiteral("seuilBien"), 30).toInt();
    const int seuilMoyen = conf.value(QStringLiteral("seuilMoyen"), 60).toInt();
    conf.endGroup();

    const double p = double(errors) / double(total) * 100.0;
    obx::OBX_EVAL eval;
    // Bounds are inclusive, so exactly 10 percent still earns the best grade by default. The tests
    // run from best to worst and expect the thresholds in ascending order.
    if (p <= seuilTresBien) {
        setObxTeteTelecommande(QStringLiteral("tresbien"));
        eval = obx::evalA;
    } else if (p <= seuilBien) {
        setObxTeteTelecommande(QStringLiteral("bien"));
        eval = obx::evalB;
    } else if (p <= seuilMoyen) {
        setObxTeteTelecommande(QStringLiteral("moyen"));
        eval = obx::evalC;
    } else {
        setObxTeteTelecommande(QStringLiteral("mal"));
        eval = obx::evalD;
    }
    setObxEvaluation(eval);
    return p;
}

void OmbrixExerciceV1::setObxTheme(const QString &theme)
{
    m_theme = theme;
}

void OmbrixExerciceV1::obxExerciceAbsent(const QString &typeName, QWidget *parent)
{
    OmbrixExerciceServicesV1::showMessageBox(tr("Exercice absent du module"),
                                             tr("Ce module ne contient aucun exercice de type <i>%1</i>").arg(typeName),
                                             parent);
}

void OmbrixExerciceV1::slotObxFermerExercice()
{
    // Goes through the quit button's own handler, so closing from code follows the same path as a
    // click.
    m_telecommande->on_btnQuitterRetourMenuPrincipal_clicked();
}
