/*
 * Starts exercises from the home page and switches their four types on or off as the open unit's
 * conf/module.conf says. On each entry to homeState the switches are read and set on the menu
 * entries and on the zones, which share one index. A launch checks both again, posts the event
 * that moves the machine to exerciseState and builds the exercise. The exercise's exit signal goes
 * to the base window, which brings the machine back home.
 */
#include "grovanemainwindow.h"

#include "activityfilter.h"
#include "exercicedevine.h"
#include "exercicepointeclique.h"
#include "exercicesauts.h"
#include "exercicesuitecontinue.h"
#include "grovaneshortcutguard.h"
#include "grovanestringevent.h"
#include "ombrixfilev1.h"
#include "ombrixloggerv1.h"
#include "ombrixmessageboxv1.h"
#include "ombrixpageaccueilv1.h"
#include "ombrixzonev1.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QSettings>

GrovaneMainWindow::GrovaneMainWindow(QWidget *parent)
    : GrovaneMainWindowStateMachineV1(parent)
{
    OMBRIX_LOG_TRACE << Q_FUNC_INFO;
    setAttribute(Qt::WA_QuitOnClose);
    setAttribute(Qt::WA_DeleteOnClose);
    m_shortcutGuard = new GrovaneShortcutGuard(ui->menuExercices, this);
}

GrovaneMainWindow::~GrovaneMainWindow()
{
    OMBRIX_LOG_TRACE << Q_FUNC_INFO;
    // A running exercise goes with the home page, after this window's parts: its
    // last signal must not come back to them.
    if (m_exercise)
        m_exercise->disconnect(this);
}

// Number 2 gives "sauts/exerciseActivated"; a number outside 0 to 3 gives a null string. The
// groups must stay in the order of the zones and of the cases in the launch.
QString GrovaneMainWindow::activationKey(int number)
{
    static const char *const groups[] = {"pointeClique", "suiteContinue", "sauts", "devine"};
    if (number < 0 || number > 3)
        return QString();
    return QLatin1String(groups[number]) + QStringLiteral("/exerciseActivated");
}

bool GrovaneMainWindow::activationValue(const QVariant &value)
{
    if (value.userType() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString();
    // Other text counts as on, so "no" gives true.
    return !(text.isEmpty() || text == QLatin1String("0")
             || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

void GrovaneMainWindow::slotObxGVMWSMlaunchExercise(int number)
{
    OMBRIX_LOG_TRACE << Q_FUNC_INFO << number;
    // With no files to play the machine is sent to the open dialog. That transition belongs to
    // homeState, so in another state the event changes nothing.
    if (m_file->obxFileGetFileList(false).isEmpty()) {
        m_machine.postEvent(new GrovaneStringEvent(QStringLiteral("toObxBoxFileManager")));
        GrovaneMainWindowStateMachineV1::slotObxGVMWSMlaunchExercise(number);
        return;
    }
    int chosen = number;
    // A menu entry's triggered(false) arrives as number 0, so its object name decides: the entry
    // named "2" starts exercise 2. A sender without a name leaves the number as it came; a name
    // that is no number gives 0.
    if (sender() && !sender()->objectName().isEmpty()) {
        bool ok = false;
        chosen = sender()->objectName().toInt(&ok, 10);
        if (!ok)
            chosen = 0;
    }
    // Only from the home page, and only a type the unit activates: a shortcut or a
    // click that reaches here otherwise starts nothing.
    const bool home = m_machine.configuration().contains(homeState);
    const bool offered =
        chosen >= 0 && chosen < m_pageAccueil->zones.size() && m_pageAccueil->zones.at(chosen)->actif();
    QAction *entry =
        chosen >= 0 && chosen < ui->menuExercices->actions().size() ? ui->menuExercices->actions().at(chosen) : nullptr;
    if (!home || !offered || !entry || !entry->isEnabled()) {
        OMBRIX_LOG_DEBUG << "exercise" << chosen << "not offered now";
        return;
    }

    // The machine takes over the event and handles it later from its queue, so the exercise below
    // is built while homeState is still active.
    m_machine.postEvent(new GrovaneStringEvent(QStringLiteral("launchExercise")));
    m_pageAccueil->updateZonesActivity(true);
    m_exerciseNumber = chosen;
    OmbrixPageAccueilV1 *page = obxGVMWSMgetOmbrixPageAccueil();
    const QString folder = obxGVMWSMgetOmbrixFile()->obxFileGetUnitDirectory()->absolutePath();
    AbstractExercise *exercise = nullptr;
    switch (chosen) {
    case 0:
        exercise = new ExercicePointeClique(page, folder);
        break;
    case 1:
        exercise = new ExerciceSuiteContinue(page, folder);
        break;
    case 2:
        exercise = new ExerciceSauts(page, folder);
        break;
    case 3:
        exercise = new ExerciceDevine(page, folder);
        break;
    default:
        break;
    }
    if (exercise) {
        m_shortcutGuard->obxGuardBeforeExercise();
        m_exercise = exercise;
        // The inherited slot resets m_exerciseNumber and emits the signal that takes exerciseState
        // back to homeState.
        connect(exercise, &AbstractExercise::exerciseExited, this, &GrovaneMainWindow::slotObxGVMWSMbackFromExercise);
    }
    GrovaneMainWindowStateMachineV1::slotObxGVMWSMlaunchExercise(chosen);
}

void GrovaneMainWindow::slotObxGVMWSMhomeStateEntered()
{
    OMBRIX_LOG_TRACE << Q_FUNC_INFO;
    if (!m_file->obxFileGetFileList(false).isEmpty()) {
        const QList<QAction *> entries = ui->menuExercices->actions();
        const QList<OmbrixZoneV1 *> zones = m_pageAccueil->zones;
        QSettings conf(QDir(m_file->obxFileGetUnitDirectory()->path()).path() + QStringLiteral("/conf/module.conf"),
                       QSettings::IniFormat);
        for (int i = 0; i < 4; ++i) {
            // A missing key reads as false: a type the unit does not mention stays off.
            const bool on = activationValue(conf.value(activationKey(i), false));
            if (i < entries.size())
                entries.at(i)->setEnabled(on);
            if (i < zones.size())
                zones.at(i)->setActif(on);
        }
        // This class has no meta-object of its own: its texts are the base window's.
        m_hintSource = QT_TRANSLATE_NOOP("GrovaneMainWindowStateMachineV1",
                                         "Clique sur la flèche d'une des zones actives pour lancer un exercice."
                                         "<br/>Tu peux voir les zones actives en appuyant sur la barre d'espace.");
        // The translate call must name the context given to QT_TRANSLATE_NOOP, or the translation
        // is not found. The box gets its new text now and is hidden again at once.
        m_hintBox->showMessage(m_hintBox->getTitle(),
                               QCoreApplication::translate("GrovaneMainWindowStateMachineV1", m_hintSource),
                               m_hintBox->getWink());
        m_hintBox->hide();
        // Twice the 6000 of the base constructor, which holds until a unit with files is open.
        m_activityFilter->setInterval(12000);
    }
    GrovaneMainWindowStateMachineV1::slotObxGVMWSMhomeStateEntered();
}
