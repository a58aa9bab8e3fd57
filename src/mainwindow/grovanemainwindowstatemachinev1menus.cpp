// The main window's menus, language, title, sign-on slots, pages, window events
// and hint mode.
#include "grovanemainwindowstatemachinev1.h"

#include "activityfilter.h"
#include "ombrixapplicationv1.h"
#include "ombrixaproposv1.h"
#include "ombrixbullev1.h"
#include "ombrixeditor.h"
#include "ombrixfilev1.h"
#include "ombrixidentitesv1.h"
#include "ombrixloggerv1.h"
#include "ombrixmessageboxv1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "ombrixpageaccueilv1.h"
#include "ombrixzonev1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QWindow>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimeLine>

namespace {

// Each entry pairs a menu label with a language code; the code serves as the action's object name,
// as the saved setting and as the suffix of the translation file names. QT_TRANSLATE_NOOP only
// marks the label for extraction, so tr() must still be applied where it is shown.
const struct
{
    const char *text;
    const char *code;
} kLanguageEntries[] = {
    {QT_TRANSLATE_NOOP("GrovaneMainWindowStateMachineV1", "English"), "en"},
    {QT_TRANSLATE_NOOP("GrovaneMainWindowStateMachineV1", "Français"), "fr"},
};

const char kLanguageKey[] = "interface/language";

// Exact, case-sensitive match against the table: "fr" passes, "FR" and "fr_CA" do not.
bool isMenuLanguage(const QString &code)
{
    for (const auto &e : kLanguageEntries)
        if (code == QLatin1String(e.code))
            return true;
    return false;
}

} // namespace

QString GrovaneMainWindowStateMachineV1::obxSavedLanguage()
{
    const QString saved = QSettings().value(QLatin1String(kLanguageKey)).toString();
    return isMenuLanguage(saved) ? saved : QString();
}

// Without an application object or a valid saved code, the application's language stays as it is.
void GrovaneMainWindowStateMachineV1::obxApplySavedLanguage()
{
    const QString saved = obxSavedLanguage();
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    if (app && !saved.isEmpty())
        app->setLanguage(saved);
}

// Makes one checkable action per table entry. The object name carries the language code:
// slotObxGVMWSMchangeLang reads it back from the sender, and retranslateWindow uses it to find the
// label again.
void GrovaneMainWindowStateMachineV1::createLangMenu()
{
    trace("createLangMenu");
    // Nothing saved: the system's language, ticked when the menu has it; a system language
    // the menu does not offer ticks neither entry.
    QString language = obxSavedLanguage();
    // The system name has the form "fr_CA"; the part before the underscore, "fr", is what can be
    // compared with the table's codes.
    if (language.isEmpty())
        language = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
    for (const auto &e : kLanguageEntries) {
        QAction *a = new QAction(tr(e.text), this);
        a->setObjectName(QLatin1String(e.code));
        a->setCheckable(true);
        a->setChecked(a->objectName() == language);
        connect(a, &QAction::triggered, this, &GrovaneMainWindowStateMachineV1::slotObxGVMWSMchangeLang,
                Qt::UniqueConnection);
        ui->menuLangues->addAction(a);
    }
}

// The interface translator goes in first so that Qt's own, searched before it,
// still answers Qt's texts.
void GrovaneMainWindowStateMachineV1::loadTranslators(const QString &language)
{
    // Both are taken out before loading, so that a switch does not list them twice and the order
    // of installation below is made afresh.
    QCoreApplication::removeTranslator(&m_qtTranslator);
    QCoreApplication::removeTranslator(&m_appTranslator);
    // "fr" and "fr_CA" both count as the source language. This is set before installing because
    // GrovaneTranslator::isEmpty() depends on it, and Qt sends no LanguageChange for a translator
    // that says it is empty.
    m_appTranslator.setSourceLanguage(language.section(QLatin1Char('_'), 0, 0) == QLatin1String("fr"));
    if (!m_appTranslator.load(QCoreApplication::applicationName() + QLatin1Char('_') + language,
                              QStringLiteral("lang")))
        OMBRIX_LOG_DEBUG << "no interface translation for" << language;
    // Installed even when the load failed: for French the translator answers with the source texts
    // and needs no file.
    QCoreApplication::installTranslator(&m_appTranslator);
    if (!m_qtTranslator.load(QStringLiteral("qt_") + language, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        OMBRIX_LOG_DEBUG << "no Qt translation for" << language;
    QCoreApplication::installTranslator(&m_qtTranslator);
}

// Saves the choice, switches the application and the translators, then refreshes every text the
// window holds. Called without an action as sender, it falls back to "en" and leaves no entry
// ticked.
void GrovaneMainWindowStateMachineV1::slotObxGVMWSMchangeLang()
{
    trace("slotObxGVMWSMchangeLang");
    // The entries are independent checkable actions, so the single tick is kept by hand: all are
    // cleared, then the chosen one is set. This also restores the tick when the current language
    // is clicked again. setChecked() does not emit triggered(), so the slot is not re-entered.
    for (QAction *a : ui->menuLangues->actions())
        a->setChecked(false);
    QString language = QStringLiteral("en");
    if (QAction *from = qobject_cast<QAction *>(sender())) {
        language = from->objectName();
        from->setChecked(true);
    }
    QSettings().setValue(QLatin1String(kLanguageKey), language);
    // The application's language first: pages that pick their files by language
    // read it when the change reaches them.
    if (OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp())
        app->setLanguage(language);
    loadTranslators(language);
    // The same refresh as in changeEvent, done before the slot returns. The bubbles must come
    // before retranslateWindow, which copies their texts into the Exercices menu and the title.
    retranslateForm();
    m_pageAccueil->retranslateBubbles();
    retranslateWindow();
}

void GrovaneMainWindowStateMachineV1::changeEvent(QEvent *event)
{
    // The event can arrive before the home page exists, and the refresh needs that page.
    if (event->type() == QEvent::LanguageChange && m_pageAccueil) {
        retranslateForm();
        m_pageAccueil->retranslateBubbles();
        retranslateWindow();
    }
    QMainWindow::changeEvent(event);
}

void GrovaneMainWindowStateMachineV1::retranslateWindow()
{
    for (QAction *a : ui->menuLangues->actions()) {
        for (const auto &e : kLanguageEntries)
            if (a->objectName() == QLatin1String(e.code))
                a->setText(tr(e.text));
    }
    // An Exercices entry is tied to its zone by an object name that is the zone's index: "3" takes
    // the text of zone 3's bubble. Entries with another kind of name, or an index outside the
    // zones, keep their text.
    for (QAction *a : ui->menuExercices->actions()) {
        bool ok = false;
        const int zone = a->objectName().toInt(&ok);
        if (ok && zone >= 0 && zone < m_pageAccueil->zones.size())
            a->setText(m_pageAccueil->zones.at(zone)->bulle()->text());
    }
    if (m_hintBox && m_hintSource) {
        // Visibility is noted before showMessage and put back after it, so that a language switch
        // neither opens nor closes the hint.
        const bool shown = m_hintBox->isVisible();
        m_hintBox->showMessage(tr("On y va ?"), tr(m_hintSource), m_hintBox->getWink());
        m_hintBox->setVisible(shown);
    }
    slotObxGVMWSMsetTitle(m_nam ? m_nam->obxGetSSOAuthStatus() : -1);
}

QString GrovaneMainWindowStateMachineV1::composeTitle(const QString &longName, const QString &zoneText,
                                                      const QString &unitFileName, bool signedOn, const QString &prenom,
                                                      const QString &nom, const QString &login)
{
    // With every part present the result reads "Name -- Zone -- unit -- First Last"; the login
    // stands in only when both names are empty. The zone is tested for null, not for emptiness, so
    // an empty zone text still adds its separator, while a null one adds nothing.
    QString title = longName;
    if (!zoneText.isNull())
        title += QStringLiteral(" -- ") + zoneText;
    if (!unitFileName.isEmpty())
        title += QStringLiteral(" -- ") + unitFileName;
    if (signedOn) {
        title += QStringLiteral(" -- ");
        if (!prenom.isEmpty() || !nom.isEmpty())
            title += prenom + QLatin1Char(' ') + nom;
        else
            title += login;
    }
    return title;
}

// Gathers the parts for composeTitle from the running exercise, the open unit and the signed-on
// user. Only status 1 counts as signed on; with any other value the names stay empty and are left
// out.
void GrovaneMainWindowStateMachineV1::slotObxGVMWSMsetTitle(int authStatus)
{
    trace("slotObxGVMWSMsetTitle");
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    QString zone;
    if (m_exerciseNumber >= 0 && m_exerciseNumber < m_pageAccueil->zones.size())
        zone = m_pageAccueil->zones.at(m_exerciseNumber)->bulle()->text();
    // Null means "no exercise" to composeTitle, so a running exercise whose bubble has no text
    // passes an empty, non-null string.
    if (m_exerciseNumber >= 0 && zone.isNull())
        zone = QLatin1String("");
    const QString fileName = m_file ? QFileInfo(m_file->obxFileGetFileName()).fileName() : QString();
    QString prenom, nom, login;
    if (app && authStatus == 1) {
        prenom = app->identities()->obxGetPrenom();
        nom = app->identities()->obxGetNom();
        login = app->networkAccessManager()->obxGetSSOLogin();
    }
    setWindowTitle(composeTitle(app ? app->longName() : QCoreApplication::applicationName(), zone, fileName,
                                authStatus == 1, prenom, nom, login));
}

void GrovaneMainWindowStateMachineV1::slotObxGVMWSMSSOStatusChanged(int code)
{
    trace("slotObxGVMWSMSSOStatusChanged");
    slotObxGVMWSMsetTitle(code);
}

// Only -1 with a known reason is reported. A -1 without a reason, or any status other than 1,
// leaves the status bar as it was.
void GrovaneMainWindowStateMachineV1::slotSignOnOutcome(int authStatus)
{
    const QString why = m_nam ? m_nam->obxGetSSOLastError() : QString();
    if (authStatus == -1 && !why.isEmpty())
        statusBar()->showMessage(tr("Authentification impossible : %1 Vous travaillez en anonyme.").arg(why));
    else if (authStatus == 1)
        statusBar()->clearMessage();
}

void GrovaneMainWindowStateMachineV1::slotSessionAuthenticated(bool enable)
{
    // Only true has an effect here: false neither signs off nor changes the title.
    trace("slotSessionAuthenticated");
    if (!m_nam)
        return;
    // the title follows the sign-on through the connection the constructor made
    if (enable)
        m_nam->obxSSOLogin();
}

void GrovaneMainWindowStateMachineV1::on_actionQuitter_triggered()
{
    trace("on_actionQuitter_triggered");
    // Goes through closeEvent, so unsaved editor work is asked about here too.
    close();
}

void GrovaneMainWindowStateMachineV1::on_action_Journal_de_mes_activit_s_triggered()
{
    trace("on_action_Journal_de_mes_activit_s_triggered");
    if (OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp())
        app->identities()->obxGetMyLogsAsPDF();
}

void GrovaneMainWindowStateMachineV1::on_actionMode_D_mo_triggered(bool checked)
{
    trace("on_actionMode_D_mo_triggered");
    // Only stores the choice, which slotObxGVMWSMdemo reads before it starts a hint; unticking
    // does not hide a hint already on screen.
    m_hintFlag = checked;
}

void GrovaneMainWindowStateMachineV1::on_action_Authentification_triggered()
{
    trace("on_action_Authentification_triggered");
    if (!m_nam)
        return;
    m_nam->obxSSOLogout();
    m_nam->obxSSOLogin();
}

void GrovaneMainWindowStateMachineV1::slotObxGVMWshowAboutPage()
{
    trace("slotObxGVMWshowAboutPage");
    ui->sw_mainWindow->setCurrentWidget(ui->pageAbout);
}

void GrovaneMainWindowStateMachineV1::slotObxGVMWshowHomePage()
{
    trace("slotObxGVMWshowHomePage");
    ui->sw_mainWindow->setCurrentWidget(ui->pageHome);
}

void GrovaneMainWindowStateMachineV1::on_sw_mainWindow_currentChanged(int index)
{
    // The menu bar is usable on the home page alone. An index of -1, from an empty stack, gives a
    // null widget and so disables it.
    ui->menuBar->setEnabled(ui->sw_mainWindow->widget(index) == ui->pageHome);
}

// ------------------------------------------------------------------ hint mode

QRect GrovaneMainWindowStateMachineV1::hintGeometry(float ratio)
{
    // Between the page's title (up to x 800 of the 2048 x 1100 page) and the graphic menu
    // (from x 1530), and tall enough on a small screen for its text to stay readable.
    return QRect(int(800 * ratio), int(10 * ratio), int(730 * ratio), qMax(int(240 * ratio), kHintMinimumHeight));
}

// Starts a hint only when the mode is on, the home page is in front and no hint is already
// running. It shows the box, the bubbles and the zone borders, then starts the time line that
// slotObxGVMWSMendDemo checks.
void GrovaneMainWindowStateMachineV1::slotObxGVMWSMdemo()
{
    if (!m_hintFlag || ui->sw_mainWindow->currentWidget() != ui->pageHome
        || m_hintTimeLine->state() == QTimeLine::Running)
        return;
    trace("slotObxGVMWSMdemo");
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    // At ratio 1 the box is 730 x 240 at (800, 10). At 0.5 it is 365 x 200 at (400, 5), the height
    // of 120 being raised to the minimum.
    const float r = app ? *app->displayRatio() : 1.0f;
    m_hintBox->setFittedGeometry(hintGeometry(r));
    m_hintBox->show();
    const bool open = unitIsOpen();
    m_pageAccueil->showBubbles(true, !open);
    // With no unit open each zone is outlined; with one open, only the zones that are active.
    for (OmbrixZoneV1 *zone : qAsConst(m_pageAccueil->zones)) {
        if (!open || zone->actif())
            zone->setBorder(true, QColor(QStringLiteral("#dcdcdc")), 4, Qt::DashLine);
    }
    m_hintTimeLine->start();
}

void GrovaneMainWindowStateMachineV1::slotObxGVMWSMendDemo()
{
    // With a unit open, the activity filter can end a hint only while the time line runs. Other
    // senders and direct calls, where sender() is null, go on to the full reset below, as does the
    // filter when no unit is open.
    if (unitIsOpen() && sender() && sender()->objectName() == QLatin1String("demoActivityFilter")
        && m_hintTimeLine->state() != QTimeLine::Running)
        return;
    m_hintTimeLine->stop();
    m_hintBox->hide();
    m_pageAccueil->showBubbles(false, true);
    for (OmbrixZoneV1 *zone : qAsConst(m_pageAccueil->zones))
        zone->setBorder(false, Qt::black, 2, Qt::DashLine);
}

// ------------------------------------------------------------- window events

QSize GrovaneMainWindowStateMachineV1::fittedMinimumSize(const QSize &available, const QMargins &frame)
{
    // An available area of 1000 x 560 with margins 4, 38, 4, 4 leaves 992 x 518, which becomes the
    // minimum; a larger screen keeps 1024 x 600. The final bound keeps both sides at 1 or more,
    // even if the frame takes up all the room.
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    return QSize(kMinimumWidth, kMinimumHeight).boundedTo(room).expandedTo(QSize(1, 1));
}

// Recomputes the minimum from the current screen and frame. It runs at show, move, resize and
// whenever the watched screen's free area changes, so it must stay cheap to repeat.
void GrovaneMainWindowStateMachineV1::fitMinimumToScreen()
{
    // There is no window handle until the native window is created; the primary screen is used
    // until then.
    QScreen *screen = windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Keeps a single connection, to the screen the window is on. Without this test each move or
    // resize would add another one, since a lambda connection cannot be made unique.
    if (m_watchedScreen != screen) {
        if (m_watchedScreen)
            disconnect(m_watchedScreen, nullptr, this, nullptr);
        m_watchedScreen = screen;
        connect(screen, &QScreen::availableGeometryChanged, this, [this] { fitMinimumToScreen(); });
    }
    const QRect inner = geometry();
    const QRect outer = frameGeometry();
    // QRect's right() and bottom() lie one pixel inside the true edge, but both rectangles share
    // that offset, so the differences are the real frame widths.
    QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                   outer.bottom() - inner.bottom());
    // Before the window manager has framed the window its frame is unknown: leave room
    // for a title bar, or the first maximisation would push the bottom off the screen.
    if (!testAttribute(Qt::WA_Mapped) && frame.isNull()) {
        // With a title bar of 30 pixels the assumed frame is 4, 60, 4, 4.
        const int bar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
        frame = QMargins(4, 2 * bar, 4, 4);
    }
    setMinimumSize(fittedMinimumSize(screen->availableGeometry().size(), frame));
}

void GrovaneMainWindowStateMachineV1::showEvent(QShowEvent *event)
{
    // A window shown again has to be closed anew before the flag may be true.
    m_closeAccepted = false;
    // The minimum is fitted before maximising, so that the window is not held larger than the
    // screen's free area.
    fitMinimumToScreen();
    QMainWindow::showEvent(event);
    showMaximized();
}

void GrovaneMainWindowStateMachineV1::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    // A move can bring the window to another screen; before it is visible, showEvent takes care of
    // the minimum.
    if (isVisible())
        fitMinimumToScreen();
}

void GrovaneMainWindowStateMachineV1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (isVisible())
        fitMinimumToScreen();
    // Resizes can come while the window is still being built, before the page exists.
    if (m_pageAccueil)
        m_pageAccueil->setDimensionsWidget();
}

// However the window is closed (title bar, Alt+F4, Quitter, the end of the desktop
// session), unsaved work in the editor is not dropped without the teacher's word.
void GrovaneMainWindowStateMachineV1::closeEvent(QCloseEvent *event)
{
    trace("closeEvent");
    if (m_editor && m_editor->isWindowModified()) {
        switch (m_editor->askToSaveChanges()) {
        case QMessageBox::Discard:
            // Clearing the mark keeps the next close from asking about work already given up.
            m_editor->setWindowModified(false);
            break;
        case QMessageBox::Save:
            // Saving does not close the window: the event is refused and the work handed to
            // saveEditorWork, so m_closeAccepted is not set on this road.
            event->ignore();
            saveEditorWork();
            return;
        default:
            event->ignore();
            return;
        }
    }
    m_closeAccepted = true;
    event->accept();
}

void GrovaneMainWindowStateMachineV1::saveEditorWork()
{
    // from the home page of a trial, back into the editor first; in an exercise or
    // the save dialog the teacher is left where they are
    if (m_machine.configuration().contains(homeState) && m_editing)
        m_pageAccueil->btnRevenirEditeur->click();
    // The state is read again because the click above can have moved the machine into the editor.
    if (m_machine.configuration().contains(editorState))
        m_editor->saveChanges();
}

// The right button acts as the Space bar for the home page: press and release are sent as a
// matching pair, so holding the button equals holding the key. Other buttons do nothing here.
void GrovaneMainWindowStateMachineV1::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::RightButton)
        return;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QString(), false, 1);
    // sendEvent delivers before it returns, so the event can live on the stack; postEvent would
    // take ownership and need it on the heap.
    QCoreApplication::sendEvent(m_pageAccueil, &key);
}

void GrovaneMainWindowStateMachineV1::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::RightButton)
        return;
    QKeyEvent key(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QString(), false, 1);
    QCoreApplication::sendEvent(m_pageAccueil, &key);
}
