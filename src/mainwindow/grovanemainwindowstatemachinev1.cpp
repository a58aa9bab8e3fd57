/*
 * Builds the main window by hand and moves it between its pages with a QStateMachine. Widget
 * signals and posted string events drive the transitions; the states' entered and exited signals
 * call virtual slots that show the right page and set which actions work. Home, exercise and
 * editor are children of globalState, while the open and save dialog lies outside it and returns
 * through a history state. The unit, m_file, is shared with the dialog and the editor, and
 * m_editing marks an editing session. The form, file and home page must exist before the machine,
 * whose transitions point at them.
 */
#include "grovanemainwindowstatemachinev1.h"

#include "activityfilter.h"
#include "grovanestringevent.h"
#include "grovanestringtransition.h"
#include "ombrixapplicationv1.h"
#include "ombrixaproposv1.h"
#include "ombrixboxfilemanagerv1.h"
#include "ombrixbullev1.h"
#include "ombrixeditor.h"
#include "ombrixfilev1.h"
#include "ombrixgraphicmenuv1.h"
#include "ombrixidentitesv1.h"
#include "ombrixloggerv1.h"
#include "ombrixmessageboxv1.h"
#include "ombrixlocalsocketipcserverv1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "ombrixpageaccueilv1.h"
#include "ombrixzonev1.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFinalState>
#include <QGridLayout>
#include <QHistoryState>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalTransition>
#include <QStackedWidget>
#include <QStatusBar>
#include <QState>
#include <QTimeLine>
#include <QVBoxLayout>

namespace {

// Deleter of the shared file. The object dies from the event loop, so code of its own that is
// still running when the last pointer goes can finish.
void releaseLater(OmbrixFileV1 *file)
{
    file->deleteLater();
}

// A quit road ends the machine only once the window has really closed: "Rester"
// at the editor's save question keeps both going.
class ClosedWindowTransition : public QSignalTransition
{
public:
    // Only the signal's type is deduced from the arguments; the sender is converted to the class
    // that declares the signal, so a pointer to a derived class is accepted too.
    template <typename Signal>
    ClosedWindowTransition(const typename QtPrivate::FunctionPointer<Signal>::Object *sender, Signal signal,
                           const bool *closed, QAbstractState *target)
        : QSignalTransition(sender, signal),
          m_closed(closed)
    {
        setTargetState(target);
    }

protected:
    // The flag is read when the signal reaches the machine, not when the transition is built.
    // While it is false the signal is ignored and the machine stays where it is.
    bool eventTest(QEvent *event) override { return QSignalTransition::eventTest(event) && *m_closed; }

private:
    // Points at the window's m_closeAccepted, which must outlive the transition.
    const bool *m_closed;
};

// The configuration is a set with no fixed order; sorting makes the log lines comparable. On the
// home page the result is "globalState,homeState".
QString activeStates(const QStateMachine &machine)
{
    QStringList names;
    for (QAbstractState *s : machine.configuration())
        names << s->objectName();
    names.sort();
    return names.join(QLatin1Char(','));
}

} // namespace

GrovaneMainWindowStateMachineV1::GrovaneMainWindowStateMachineV1(QWidget *parent)
    : QMainWindow(parent),
      ui(new Form)
{
    trace("GrovaneMainWindowStateMachineV1");
    setupForm();
    setMinimumSize(1024, 600);
    createLangMenu();

    m_file = QSharedPointer<OmbrixFileV1>(new OmbrixFileV1(this), releaseLater);

    // Without an OmbrixApplicationV1 the sign-on wiring is skipped. Code that needs the status
    // tests m_nam and passes -1 when it is null.
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    if (app) {
        m_nam = app->networkAccessManager();
        connect(m_nam, &OmbrixNetworkAccessManagerV1::ssoAuthStatus, this,
                &GrovaneMainWindowStateMachineV1::slotObxGVMWSMSSOStatusChanged, Qt::UniqueConnection);
        // Also one tried from the command line, before this window existed.
        connect(m_nam, &OmbrixNetworkAccessManagerV1::ssoAuthStatus, this,
                &GrovaneMainWindowStateMachineV1::slotSignOnOutcome, Qt::UniqueConnection);
        slotSignOnOutcome(m_nam->obxGetSSOAuthStatus());
        // Said only while it lasts: the server takes the name once the other user leaves it.
        if (OmbrixLocalSocketIpcServerV1 *sharing = m_nam->obxIpcServer()) {
            auto sayHeld = [this](bool held) {
                const QString text = tr("Un autre utilisateur occupe le nom de partage de la connexion : la "
                                        "connexion n'est pas partagée avec les autres applications.");
                // The message is taken away only if it is still the one shown, so that a later
                // message from elsewhere stays.
                if (held)
                    statusBar()->showMessage(text);
                else if (statusBar()->currentMessage() == text)
                    statusBar()->clearMessage();
            };
            connect(sharing, &OmbrixLocalSocketIpcServerV1::obxNameHeldByOtherUserChanged, this, sayHeld);
            // The name may have been held before the connection was made, and that change would
            // not be signalled again.
            if (sharing->obxNameHeldByOtherUser())
                sayHeld(true);
        }
    }

    m_activityFilter = new ActivityFilter(app ? static_cast<QObject *>(app) : QCoreApplication::instance());
    m_activityFilter->setObjectName(QStringLiteral("demoActivityFilter"));
    m_activityFilter->setInterval(6000);
    // Installed on the application object, so it also sees the events of dialogs and other
    // windows, not just those of this one.
    QCoreApplication::instance()->installEventFilter(m_activityFilter);
    connect(m_activityFilter, &ActivityFilter::userInactive, this, &GrovaneMainWindowStateMachineV1::slotObxGVMWSMdemo,
            Qt::UniqueConnection);
    connect(m_activityFilter, &ActivityFilter::userActive, this, &GrovaneMainWindowStateMachineV1::slotObxGVMWSMendDemo,
            Qt::UniqueConnection);
    // The saved language goes before the system's, whose name looks like "fr_FR". The translators
    // are loaded before the hint box is made, since tr() below looks its text up at once.
    const QString saved = obxSavedLanguage();
    loadTranslators(saved.isEmpty() ? QLocale::system().name() : saved);

    m_pageAccueil = new OmbrixPageAccueilV1(ui->pageHome);
    connect(m_pageAccueil, qOverload<int>(&OmbrixPageAccueilV1::boutonPressed), this,
            &GrovaneMainWindowStateMachineV1::slotObxGVMWSMlaunchExercise, Qt::UniqueConnection);
    connect(m_pageAccueil, &OmbrixPageAccueilV1::signalObxPageAccueilMousePressed, this,
            &GrovaneMainWindowStateMachineV1::slotObxGVMWSMdemo, Qt::UniqueConnection);
    connect(m_pageAccueil, &OmbrixPageAccueilV1::inactiveZonePressed, this,
            &GrovaneMainWindowStateMachineV1::slotObxGVMWSMinactiveZonePressed, Qt::UniqueConnection);

    // Kept in the source language, since QT_TR_NOOP only marks it for translation;
    // tr(m_hintSource) looks it up when the text is needed.
    m_hintSource = QT_TR_NOOP("Choisis un module en cliquant sur le bouton <b>Ouverture</b> du parchemin, les zones "
                              "de lancement des exercices disponibles deviendront alors actives.");
    m_hintBox = new OmbrixMessageBoxV1(tr("On y va ?"), tr(m_hintSource), false, m_pageAccueil);
    m_hintBox->setMode(OmbrixMessageBoxV1::obxNoButton);
    m_hintBox->setWink(true);
    m_hintBox->hide();
    // The hint ends by whichever comes first, this time line or the user's next activity: both
    // call slotObxGVMWSMendDemo.
    m_hintTimeLine = new QTimeLine(kHintDuration, this);
    connect(m_hintTimeLine, &QTimeLine::finished, this, &GrovaneMainWindowStateMachineV1::slotObxGVMWSMendDemo,
            Qt::UniqueConnection);

    slotObxGVMWSMsetTitle(m_nam ? m_nam->obxGetSSOAuthStatus() : -1);
    m_pageAccueil->setDimensionsWidget();

    // This slot, here and for the menu action below, only puts the dialog in open mode. The page
    // changes through homeState's transitions on the same signals, which are added later in
    // createStateMachine and so run after the mode is set.
    connect(m_pageAccueil->graphicMenu, &OmbrixGraphicMenuV1::btnBoxTriggered, this,
            &GrovaneMainWindowStateMachineV1::slotObxGVMWSMsetBoxFileManagerOnOpenMode, Qt::UniqueConnection);
    connect(m_pageAccueil->graphicMenu, &OmbrixGraphicMenuV1::btnAideTriggered, this,
            &GrovaneMainWindowStateMachineV1::slotObxGVMWshowAboutPage, Qt::UniqueConnection);
    connect(ui->action_Ouvrir_un_module, &QAction::triggered, this,
            &GrovaneMainWindowStateMachineV1::slotObxGVMWSMsetBoxFileManagerOnOpenMode, Qt::UniqueConnection);

    // Any tab asked of the about page shows the about page.
    ui->pageAbout->obxAproposInstallHelpMenu(this);
    // A signal connected to a signal: it is emitted again as the graphic menu's help button, which
    // is wired above to slotObxGVMWshowAboutPage.
    connect(ui->pageAbout, &OmbrixAproposV1::signalObxAproposSetindex, m_pageAccueil->graphicMenu,
            &OmbrixGraphicMenuV1::btnAideTriggered, Qt::UniqueConnection);
    connect(ui->pageAbout, &OmbrixAproposV1::signalObxAproposBtnCloseClicked, this,
            &GrovaneMainWindowStateMachineV1::slotObxGVMWshowHomePage, Qt::UniqueConnection);

    createStateMachine();
    // This only queues the start. The first state is entered from the event loop, once the derived
    // constructor has finished, so the virtual state slots reach the derived window and find its
    // members set.
    m_machine.start();
}

GrovaneMainWindowStateMachineV1::~GrovaneMainWindowStateMachineV1()
{
    trace("~GrovaneMainWindowStateMachineV1");
    // The widgets made in setupForm have the window as their ancestor, so Qt deletes them with it
    // and not here.
    delete ui;
}

void GrovaneMainWindowStateMachineV1::trace(const char *slot)
{
    if (m_trace)
        OMBRIX_LOG_DEBUG << "------------" << slot << "------------";
}

OmbrixBoxFileManagerV1 *GrovaneMainWindowStateMachineV1::obxGVMWSMgetOmbrixBoxFileManager() const
{
    // The getter is const for its callers, yet the first call may build the dialog, hence the
    // cast.
    return const_cast<GrovaneMainWindowStateMachineV1 *>(this)->boxFileManager();
}

// The open and save dialog, with its sign-on form and media library browser, is made the
// first time it is needed rather than before the window shows.
OmbrixBoxFileManagerV1 *GrovaneMainWindowStateMachineV1::boxFileManager()
{
    if (ui->obxBoxFileManager)
        return ui->obxBoxFileManager;
    OmbrixBoxFileManagerV1 *box = new OmbrixBoxFileManagerV1(ui->pageBoxFileManager, OmbrixBoxFileManagerV1::obxOpen);
    ui->obxBoxFileManager = box;
    box->setObjectName(QStringLiteral("obxBoxFileManager"));
    ui->verticalLayout_3->addWidget(box);
    box->obxSetFile(m_file);
    box->obxHideMediathequeCloseButton(true);
    // Connected before the transition on the same signal: slots run in the order of connection, so
    // m_file is already the new unit when the machine goes back and homeState reads it.
    connect(box, &OmbrixBoxFileManagerV1::signalObxFileSelected, this,
            &GrovaneMainWindowStateMachineV1::slotObxGVMWSMopenUnit);
    // historyState leads back to the child of globalState that was active last: a dialog called
    // from editorState returns to editorState, one called from homeState to homeState.
    boxFileManagerState->addTransition(box, &OmbrixBoxFileManagerV1::signalObxFileSelected, historyState);
    boxFileManagerState->addTransition(box, &OmbrixBoxFileManagerV1::signalObxFileCloseOrHide, historyState);
    boxFileManagerState->addTransition(box, &OmbrixBoxFileManagerV1::signalObxFileSaved, historyState);
    // A unit saved under a new name is the open one: the title names it.
    connect(box, &OmbrixBoxFileManagerV1::signalObxFileSaved, this,
            [this] { slotObxGVMWSMsetTitle(m_nam ? m_nam->obxGetSSOAuthStatus() : -1); });
    return box;
}

void GrovaneMainWindowStateMachineV1::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("GrovaneMainWindowStateMachineV1"));
    resize(1024, 600);
    setMinimumSize(1024, 600);
    QFont f(QStringLiteral("Andika Basic"));
    f.setPointSize(12);
    setFont(f);

    auto action = [this](const char *name) {
        QAction *a = new QAction(this);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    ui->action_Ouvrir_un_module = action("action_Ouvrir_un_module");
    ui->action_Editeur_de_modules = action("action_Editeur_de_modules");
    ui->actionQuitter = action("actionQuitter");
    ui->actionMode_D_mo = action("actionMode_D_mo");
    ui->actionMode_D_mo->setCheckable(true);
    ui->actionMode_D_mo->setChecked(true);
    ui->action_Journal_de_mes_activit_s = action("action_Journal_de_mes_activit_s");
    ui->action_Authentification = action("action_Authentification");

    ui->centralWidget = new QWidget(this);
    ui->centralWidget->setObjectName(QStringLiteral("centralWidget"));
    ui->gridLayout = new QGridLayout(ui->centralWidget);
    ui->gridLayout->setObjectName(QStringLiteral("gridLayout"));
    ui->gridLayout->setSpacing(0);
    ui->gridLayout->setContentsMargins(0, 0, 0, 0);
    ui->sw_mainWindow = new QStackedWidget(ui->centralWidget);
    ui->sw_mainWindow->setObjectName(QStringLiteral("sw_mainWindow"));

    // Made without a parent: the stacked widget takes ownership in addWidget. The order of these
    // calls gives the indexes: home 0, editor 1, dialog 2, about 3.
    ui->pageHome = new QWidget();
    ui->pageHome->setObjectName(QStringLiteral("pageHome"));
    ui->verticalLayout = new QVBoxLayout(ui->pageHome);
    ui->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    ui->verticalLayout->setSpacing(6);
    ui->verticalLayout->setContentsMargins(11, 11, 11, 11);
    ui->sw_mainWindow->addWidget(ui->pageHome);

    ui->pageEditor = new QWidget();
    ui->pageEditor->setObjectName(QStringLiteral("pageEditor"));
    ui->verticalLayout_2 = new QVBoxLayout(ui->pageEditor);
    ui->verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    ui->verticalLayout_2->setSpacing(0);
    ui->verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    ui->sw_mainWindow->addWidget(ui->pageEditor);

    // Stays empty until boxFileManager() adds the dialog to its layout, just as the editor page
    // waits for the first entry to editorState.
    ui->pageBoxFileManager = new QWidget();
    ui->pageBoxFileManager->setObjectName(QStringLiteral("pageBoxFileManager"));
    ui->verticalLayout_3 = new QVBoxLayout(ui->pageBoxFileManager);
    ui->verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    ui->verticalLayout_3->setSpacing(6);
    ui->verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    ui->sw_mainWindow->addWidget(ui->pageBoxFileManager);

    ui->pageAbout = new OmbrixAproposV1(nullptr);
    ui->pageAbout->setObjectName(QStringLiteral("pageAbout"));
    ui->sw_mainWindow->addWidget(ui->pageAbout);

    ui->gridLayout->addWidget(ui->sw_mainWindow, 1, 0);
    setCentralWidget(ui->centralWidget);

    ui->menuBar = new QMenuBar(this);
    ui->menuBar->setObjectName(QStringLiteral("menuBar"));
    auto menu = [this](const char *name) {
        QMenu *m = new QMenu(ui->menuBar);
        m->setObjectName(QLatin1String(name));
        return m;
    };
    ui->menuFichier = menu("menuFichier");
    ui->menuExercices = menu("menuExercices");
    ui->menuLangues = menu("menuLangues");
    ui->menuOptions = menu("menuOptions");
    ui->menuUtilisateurs = menu("menuUtilisateurs");
    setMenuBar(ui->menuBar);
    for (QMenu *m : {ui->menuFichier, ui->menuExercices, ui->menuLangues, ui->menuOptions, ui->menuUtilisateurs})
        ui->menuBar->addAction(m->menuAction());
    ui->menuFichier->addAction(ui->action_Ouvrir_un_module);
    ui->menuFichier->addSeparator();
    ui->menuFichier->addAction(ui->action_Editeur_de_modules);
    ui->menuFichier->addSeparator();
    ui->menuFichier->addAction(ui->actionQuitter);
    ui->menuOptions->addAction(ui->actionMode_D_mo);
    ui->menuUtilisateurs->addAction(ui->action_Journal_de_mes_activit_s);
    ui->menuUtilisateurs->addAction(ui->action_Authentification);

    retranslateForm();
    // Index 2 is the dialog's page, still empty at this point. The entry slot of homeState puts
    // the home page in its place once the machine runs.
    ui->sw_mainWindow->setCurrentIndex(2);
    // Matches slots to objects by name, in the form on_actionQuitter_triggered. It looks through
    // the objects that exist now, so it has to follow the naming above, and the dialog and the
    // editor, made later, need explicit connections.
    QMetaObject::connectSlotsByName(this);
}

// Sets nothing but texts, titles and shortcuts, so it can be called again after a change of
// language without making a widget twice. Shortcuts go through tr(), so a translation can change
// the keys.
void GrovaneMainWindowStateMachineV1::retranslateForm()
{
    setWindowTitle(tr("GrovaneMainWindow"));
    ui->action_Ouvrir_un_module->setText(tr("&Ouvrir un module..."));
    ui->action_Ouvrir_un_module->setShortcut(QKeySequence(tr("Ctrl+O")));
    ui->action_Editeur_de_modules->setText(tr("&Éditer un module..."));
    ui->action_Editeur_de_modules->setShortcut(QKeySequence(tr("Ctrl+E")));
    ui->actionQuitter->setText(tr("&Quitter"));
    ui->actionQuitter->setShortcut(QKeySequence(tr("Ctrl+Q")));
    ui->actionMode_D_mo->setText(tr("Mode &Démo"));
    ui->actionMode_D_mo->setShortcut(QKeySequence(tr("Ctrl+D")));
    ui->action_Journal_de_mes_activit_s->setText(tr("&Journal de mes activités"));
    ui->action_Journal_de_mes_activit_s->setShortcut(QKeySequence(tr("Ctrl+J")));
    ui->action_Authentification->setText(tr("&Authentification"));
    ui->menuFichier->setTitle(tr("&Fichier"));
    ui->menuExercices->setTitle(tr("&Exercices"));
    ui->menuLangues->setTitle(tr("&Langues"));
    ui->menuOptions->setTitle(tr("&Options"));
    ui->menuUtilisateurs->setTitle(tr("&Utilisateur"));
}

void GrovaneMainWindowStateMachineV1::createStateMachine()
{
    auto state = [](const char *name, QState *parent) {
        QState *s = new QState(parent);
        s->setObjectName(QLatin1String(name));
        return s;
    };
    // addState hands the top-level states to the machine, which owns them from then on; the
    // children of globalState go with their parent.
    initialState = state("initialState", nullptr);
    globalState = state("globalState", nullptr);
    homeState = state("homeState", globalState);
    exerciseState = state("exerciseState", globalState);
    editorState = state("editorState", globalState);
    // Records the active child whenever globalState is left. homeState is the answer when nothing
    // has been recorded yet.
    historyState = new QHistoryState(QHistoryState::DeepHistory, globalState);
    historyState->setObjectName(QStringLiteral("historyState"));
    historyState->setDefaultState(homeState);
    boxFileManagerState = state("boxFileManagerState", nullptr);
    finalState = new QFinalState();
    finalState->setObjectName(QStringLiteral("finalState"));

    m_machine.addState(initialState);
    m_machine.setInitialState(initialState);
    m_machine.addState(globalState);
    m_machine.addState(boxFileManagerState);
    m_machine.addState(finalState);
    globalState->setInitialState(homeState);

    OmbrixGraphicMenuV1 *menu = m_pageAccueil->graphicMenu;
    // initialState leaves on its own entered signal: it serves just for the one-time work of its
    // entry slot.
    initialState->addTransition(initialState, &QState::entered, globalState);
    // each quit road closes the window first (Quitter by its slot), which may ask
    connect(menu, &OmbrixGraphicMenuV1::btnQuitterTriggered, this, &QWidget::close, Qt::UniqueConnection);
    // The slots that close the window are connected to these signals before the transitions are,
    // so they run first and m_closeAccepted is up to date when it is tested.
    globalState->addTransition(
        new ClosedWindowTransition(ui->actionQuitter, &QAction::triggered, &m_closeAccepted, finalState));
    globalState->addTransition(
        new ClosedWindowTransition(menu, &OmbrixGraphicMenuV1::btnQuitterTriggered, &m_closeAccepted, finalState));
    // The ways to the editor, to the dialog and into an exercise start from homeState, so these
    // triggers move nothing during an exercise.
    homeState->addTransition(ui->action_Editeur_de_modules, &QAction::triggered, editorState);
    homeState->addTransition(menu, &OmbrixGraphicMenuV1::btnBoxTriggered, boxFileManagerState);
    homeState->addTransition(
        new ClosedWindowTransition(menu, &OmbrixGraphicMenuV1::btnQuitterTriggered, &m_closeAccepted, finalState));
    homeState->addTransition(ui->action_Ouvrir_un_module, &QAction::triggered, boxFileManagerState);
    homeState->addTransition(m_pageAccueil->btnRevenirEditeur, &QAbstractButton::clicked, editorState);
    exerciseState->addTransition(this, &GrovaneMainWindowStateMachineV1::signalObxGVMWSMexerciseClosed, homeState);
    // These two react to an event posted by name, not to a signal, so code can first decide
    // whether the move is right: the derived launch slot posts "launchExercise" only after its
    // checks. An event posted while homeState is not active is dropped.
    GrovaneStringTransition *launch = new GrovaneStringTransition(QStringLiteral("launchExercise"));
    launch->setTargetState(exerciseState);
    homeState->addTransition(launch);
    GrovaneStringTransition *toBox = new GrovaneStringTransition(QStringLiteral("toObxBoxFileManager"));
    toBox->setTargetState(boxFileManagerState);
    homeState->addTransition(toBox);

    // Member pointers to virtual slots: a derived window that replaces one of them is the one called.
    using W = GrovaneMainWindowStateMachineV1;
    // historyState has no row, since the machine passes through it to the recorded state and never
    // stays in it. Another state needs its own row here, or its slots are not called.
    const struct
    {
        QAbstractState *state;
        void (W::*entered)();
        void (W::*exited)();
    } handlers[] = {
        {initialState, &W::slotObxGVMWSMinitialStateEntered, &W::slotObxGVMWSMinitialStateExited},
        {globalState, &W::slotObxGVMWSMglobalStateEntered, &W::slotObxGVMWSMglobalStateExited},
        {homeState, &W::slotObxGVMWSMhomeStateEntered, &W::slotObxGVMWSMhomeStateExited},
        {exerciseState, &W::slotObxGVMWSMexerciseStateEntered, &W::slotObxGVMWSMexerciseStateExited},
        {editorState, &W::slotObxGVMWSMeditorStateEntered, &W::slotObxGVMWSMeditorStateExited},
        {boxFileManagerState, &W::slotObxGVMWSMboxFileManagerStateEntered, &W::slotObxGVMWSMboxFileManagerStateExited},
        {finalState, &W::slotObxGVMWSMfinalStateEntered, &W::slotObxGVMWSMfinalStateExited},
    };
    for (const auto &s : handlers) {
        connect(s.state, &QAbstractState::entered, this, s.entered, Qt::UniqueConnection);
        connect(s.state, &QAbstractState::exited, this, s.exited, Qt::UniqueConnection);
    }

    // The machine applies these values when a state is entered, before that state's entry slot
    // runs. Under Qt's default policy they stay in force after the state is left; homeState and
    // its entry slot are what undo them.
    homeState->assignProperty(ui->menuExercices, "enabled", true);
    homeState->assignProperty(menu, "visible", true);
    editorState->assignProperty(ui->menuExercices, "enabled", false);
    editorState->assignProperty(ui->action_Editeur_de_modules, "enabled", false);
    editorState->assignProperty(ui->action_Ouvrir_un_module, "enabled", false);
    editorState->assignProperty(m_pageAccueil->btnRevenirEditeur, "visible", false);
    exerciseState->assignProperty(ui->action_Editeur_de_modules, "enabled", false);
    exerciseState->assignProperty(ui->action_Ouvrir_un_module, "enabled", false);
    exerciseState->assignProperty(menu, "visible", false);
    exerciseState->assignProperty(m_pageAccueil->btnRevenirEditeur, "visible", false);
    exerciseState->assignProperty(ui->menuExercices, "enabled", false);
}

bool GrovaneMainWindowStateMachineV1::unitIsOpen() const
{
    // An empty path and one that ends in a slash both have no file name: "/tmp/unit/" gives false,
    // "/tmp/unit/a.x" true. A null m_file gives false as well.
    return m_file && !QFileInfo(m_file->obxFileGetFileName()).fileName().isEmpty();
}

// ------------------------------------------------------------------ states

void GrovaneMainWindowStateMachineV1::slotObxGVMWSMinitialStateEntered()
{
    trace("slotObxGVMWSMinitialStateEntered");
    OMBRIX_LOG_DEBUG << activeStates(m_machine);
    m_hintFlag = true;
    const QList<OmbrixZoneV1 *> zones = m_pageAccueil->zones;
    // One entry for each zone, in the same order, so an entry and its zone share an index: zone 0
    // gives the entry named "0" with Ctrl+1. No transition leads back to initialState, so the
    // entries are made once.
    for (int i = 0; i < zones.size(); ++i) {
        QAction *a = new QAction(zones.at(i)->bulle()->text(), this);
        a->setObjectName(QString::number(i));
        a->setShortcut(QKeySequence(QStringLiteral("Ctrl+%1").arg(i + 1)));
        // Off until homeState is entered with a unit whose settings activate this type.
        a->setEnabled(false);
        // triggered(false) gives 0: the slot reads the number from the action's object name.
        connect(a, &QAction::triggered, this, &GrovaneMainWindowStateMachineV1::slotObxGVMWSMlaunchExercise,
                Qt::UniqueConnection);
        ui->menuExercices->addAction(a);
    }
    m_pageAccueil->updateZonesActivity(true);
}

void GrovaneMainWindowStateMachineV1::slotObxGVMWSMinitialStateExited()
{
    trace("slotObxGVMWSMinitialStateExited");
    OMBRIX_LOG_DEBUG << activeStates(m_machine);
}

void GrovaneMainWindowStateMachineV1::slotObxGVMWSMglobalStateEntered()
{
    trace("slotObxGVMWSMglobalStateEntered");
    OMBRIX_LOG_DEBUG << activeStates(m_machine);
}

void GrovaneMainWindowStateMachineV1::slotObxGVMWSMglobalStateExited()
{
    trace("slotObxGVMWSMglobalStateExited");
}

void GrovaneMainWindowStateMachineV1::slotObxGVMWSMhomeStateEntered()
{
    trace("slotObxGVMWSMhomeStateEntered");
    OMBRIX_LOG_DEBUG << activeStates(m_machine);
    ui->sw_mainWindow->setCurrentWidget(ui->pageHome);
    // set now: a property assigned to the state here would only show at its next entry
    m_pageAccueil->btnRevenirEditeur->setVisible(m_editing);
    // m_editing stays true while settings are tried out from the editor. The way back is then the
    // button, and neither another unit nor a second editing session can be started from here.
    ui->action_Editeur_de_modules->setEnabled(!m_editing);
    ui->action_Ouvrir_un_module->setEnabled(!m_editing);
    const bool files = m_file && !m_file->obxFileGetFileList(false).isEmpty();
    // The state's stored value was applied before this slot ran, so it is brought up to date for
    // the next entry, and the menu is set directly for this one.
    homeState->assignProperty(ui->menuExercices, "enabled", files);
    ui->menuExercices->setEnabled(files);
    // Hints follow the demo entry of the menu, and only on the home page: the exit slot clears the
    // flag.
    m_hintFlag = ui->actionMode_D_mo->isChecked();
}

void GrovaneMainWindowStateMachineV1::slotObxGVMWSMhomeStateExited()
{
    trace("slotObxGVMWSMhomeStateExited");
    m_hintFlag = false;
}

void GrovaneMainWindowStateMachineV1::slotObxGVMWSMexerciseStateEntered()
{
    trace("slotObxGVMWSMexerciseStateEntered");
    OMBRIX_LOG_DEBUG << activeStates(m_machine);
}

void GrovaneMainWindowStateMachineV1::slotObxGVMWSMexerciseStateExited()
{
    trace("slotObxGVMWSMexerciseStateExited");
}

void GrovaneMainWindowStateMachineV1::slotObxGVMWSMeditorStateEntered()
{
    trace("slotObxGVMWSMeditorStateEntered");
    OMBRIX_LOG_DEBUG << activeStates(m_machine);
    // The editor is made at the first entry and kept; its connections and transitions are thus
    // added once, to a machine that is already running.
    if (!m_editor) {
        m_editor = new OmbrixEditor(nullptr);
        ui->verticalLayout_2->addWidget(m_editor);
        connect(m_editor, &OmbrixEditor::signalObxEditorSaveUnit, this,
                &GrovaneMainWindowStateMachineV1::slotObxGVMWSMsetBoxFileManagerOnSaveMode, Qt::UniqueConnection);
        connect(m_editor, &OmbrixEditor::signalObxEditorOpenUnit, this,
                &GrovaneMainWindowStateMachineV1::slotObxGVMWSMsetBoxFileManagerOnOpenMode, Qt::UniqueConnection);
        // Comes before the transition on the same signal, so m_editing is already false when
        // homeState is entered and the button back to the editor stays hidden.
        connect(m_editor, &OmbrixEditor::signalObxEditorLeaveEditor, this,
                &GrovaneMainWindowStateMachineV1::slotObxGVMWSMeditorLeft, Qt::UniqueConnection);
        connect(m_editor, &OmbrixEditor::signalObxEditorUnitChanged, this,
                &GrovaneMainWindowStateMachineV1::slotObxGVMWSMunitChanged, Qt::UniqueConnection);
        editorState->addTransition(m_editor, &OmbrixEditor::signalObxEditorLeaveEditor, homeState);
        editorState->addTransition(m_editor, &OmbrixEditor::signalObxEditorOpenUnit, boxFileManagerState);
        editorState->addTransition(m_editor, &OmbrixEditor::signalObxEditorSaveUnit, boxFileManagerState);
        // Goes home as leaving does, but without clearing m_editing, which is how homeState tells
        // a trial from the end of editing.
        editorState->addTransition(m_editor, &OmbrixEditor::signalObxEditorTrySettings, homeState);
    }
    ui->sw_mainWindow->setCurrentWidget(ui->pageEditor);
    // The hand-over happens once in an editing session. Coming back from the dialog or from a
    // trial finds m_editing true, so the editor is not set up again over the work in progress.
    if (!m_editing)
        m_editor->obxEditorSetMainWindow(this, m_file, boxFileManager());
    m_editing = true;
}

void GrovaneMainWindowStateMachineV1::slotObxGVMWSMeditorStateExited()
{
    trace("slotObxGVMWSMeditorStateExited");
}

void GrovaneMainWindowStateMachineV1::slotObxGVMWSMboxFileManagerStateEntered()
{
    trace("slotObxGVMWSMboxFileManagerStateEntered");
    OMBRIX_LOG_DEBUG << activeStates(m_machine);
    OmbrixBoxFileManagerV1 *box = boxFileManager();
    box->setVisible(true);
    box->obxRefresh(OmbrixBoxFileManagerV1::obxPC);
    // Set again at each entry, so the name proposed for saving follows the unit's present title.
    if (box->obxGetFile())
        box->obxSetSaveFileName(box->obxGetFile()->obxFileGetTitle());
    ui->sw_mainWindow->setCurrentWidget(ui->pageBoxFileManager);
}

void GrovaneMainWindowStateMachineV1::slotObxGVMWSMboxFileManagerStateExited()
{
    trace("slotObxGVMWSMboxFileManagerStateExited");
}

void GrovaneMainWindowStateMachineV1::slotObxGVMWSMfinalStateEntered()
{
    trace("slotObxGVMWSMfinalStateEntered");
    // The transitions to finalState are all of the ClosedWindowTransition kind, so the window has
    // accepted its closing before this call.
    close();
}

void GrovaneMainWindowStateMachineV1::slotObxGVMWSMfinalStateExited()
{
    trace("slotObxGVMWSMfinalStateExited");
}

// ------------------------------------------------------- exercise and unit

void GrovaneMainWindowStateMachineV1::slotObxGVMWSMlaunchExercise(int)
{
    trace("slotObxGVMWSMlaunchExercise");
    // The base starts no exercise: the derived window does that and calls here to have the title
    // set again.
    slotObxGVMWSMsetTitle(m_nam ? m_nam->obxGetSSOAuthStatus() : -1);
}

void GrovaneMainWindowStateMachineV1::slotObxGVMWSMinactiveZonePressed(int number)
{
    trace("slotObxGVMWSMinactiveZonePressed");
    if (!m_machine.configuration().contains(homeState))
        return;
    // With nothing to play the launch takes the pupil to the open dialog; with a unit
    // open, the hint shows which zones can be used.
    if (!m_file || m_file->obxFileGetFileList(false).isEmpty())
        m_machine.postEvent(new GrovaneStringEvent(QStringLiteral("toObxBoxFileManager")));
    else
        slotObxGVMWSMdemo();
    Q_UNUSED(number);
}

void GrovaneMainWindowStateMachineV1::slotObxGVMWSMbackFromExercise()
{
    trace("slotObxGVMWSMbackFromExercise");
    // Zones and number are reset before the signal, which takes exerciseState to homeState. The
    // home entry slot then sets the zones by the unit's switches, and those values must come last.
    m_pageAccueil->updateZonesActivity(false);
    m_exerciseNumber = -1;
    emit signalObxGVMWSMexerciseClosed();
    slotObxGVMWSMsetTitle(m_nam ? m_nam->obxGetSSOAuthStatus() : -1);
}

void GrovaneMainWindowStateMachineV1::slotObxGVMWSMopenUnit()
{
    trace("slotObxGVMWSMopenUnit");
    boxFileManager()->obxSetOpenOrSaveEnum(OmbrixBoxFileManagerV1::obxOpen, QString());
    // From here on the window works on the file the dialog holds. A former file is released when
    // no other shared pointer holds it.
    m_file = boxFileManager()->obxGetFile();
    m_pageAccueil->updateZonesActivity(false);
    slotObxGVMWSMsetTitle(m_nam ? m_nam->obxGetSSOAuthStatus() : -1);
}

void GrovaneMainWindowStateMachineV1::slotObxGVMWSMsetBoxFileManagerOnOpenMode()
{
    trace("slotObxGVMWSMsetBoxFileManagerOnOpenMode");
    boxFileManager()->obxSetOpenOrSaveEnum(OmbrixBoxFileManagerV1::obxOpen, QString());
}

void GrovaneMainWindowStateMachineV1::slotObxGVMWSMsetBoxFileManagerOnSaveMode()
{
    trace("slotObxGVMWSMsetBoxFileManagerOnSaveMode");
    // The request comes from the editor, so no exercise is current. The page change is made by
    // editorState's transition on the same signal.
    m_exerciseNumber = -1;
    boxFileManager()->obxSetOpenOrSaveEnum(OmbrixBoxFileManagerV1::obxSave, QString());
}

void GrovaneMainWindowStateMachineV1::slotObxGVMWSMeditorLeft()
{
    trace("slotObxGVMWSMeditorLeft");
    // Ends the editing session: the next entry to editorState hands the unit to the editor anew.
    m_editing = false;
}

void GrovaneMainWindowStateMachineV1::slotObxGVMWSMunitChanged()
{
    trace("slotObxGVMWSMunitChanged");
    // the unit made anew has nothing to play yet: nothing may offer the one it replaced
    if (!m_file || m_file->obxFileGetFileList(false).isEmpty()) {
        m_pageAccueil->updateZonesActivity(true);
        // The derived home entry slot leaves the entries alone when the unit has no files, so
        // without this loop they would keep the switches of the former unit.
        for (QAction *entry : ui->menuExercices->actions())
            entry->setEnabled(false);
        ui->menuExercices->setEnabled(false);
    }
    slotObxGVMWSMsetTitle(m_nam ? m_nam->obxGetSSOAuthStatus() : -1);
}
