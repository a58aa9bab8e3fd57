#ifndef GROVANEMAINWINDOWSTATEMACHINEV1_H
#define GROVANEMAINWINDOWSTATEMACHINEV1_H

#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QSharedPointer>
#include <QStateMachine>
#include <QTranslator>

#include "grovanetranslator.h"

class QAction;
class QFinalState;
class QGridLayout;
class QHistoryState;
class QMenu;
class QMenuBar;
class QStackedWidget;
class QState;
class QTimeLine;
class QVBoxLayout;
class ActivityFilter;
class OmbrixAproposV1;
class OmbrixBoxFileManagerV1;
class OmbrixEditor;
class OmbrixFileV1;
class OmbrixMessageBoxV1;
class OmbrixNetworkAccessManagerV1;
class OmbrixPageAccueilV1;

// The application's shell: one state machine moves the user between the home page,
// a running exercise, the module editor and the open/save dialog; the window owns
// the open unit, the pages, the menus and the hint mode.
class GrovaneMainWindowStateMachineV1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit GrovaneMainWindowStateMachineV1(QWidget *parent = nullptr);
    ~GrovaneMainWindowStateMachineV1() override;

    QSharedPointer<OmbrixFileV1> obxGVMWSMgetOmbrixFile() const { return m_file; }
    void obxGVMWSMsetOmbrixFile(QSharedPointer<OmbrixFileV1> file) { m_file = file; }
    OmbrixBoxFileManagerV1 *obxGVMWSMgetOmbrixBoxFileManager() const;
    OmbrixPageAccueilV1 *obxGVMWSMgetOmbrixPageAccueil() const { return m_pageAccueil; }

    // Read access for the program's tests.
    QStateMachine *obxGVMWSMstateMachine() { return &m_machine; }
    int obxGVMWSMcurrentExercise() const { return m_exerciseNumber; }
    OmbrixMessageBoxV1 *obxGVMWSMhintBox() const { return m_hintBox; }
    QTimeLine *obxGVMWSMhintTimeLine() const { return m_hintTimeLine; }
    ActivityFilter *obxGVMWSMactivityFilter() const { return m_activityFilter; }
    bool obxGVMWSMhintAllowed() const { return m_hintFlag; }
    OmbrixEditor *obxGVMWSMeditor() const { return m_editor; }

    // The generated form's widgets.
    struct Form
    {
        QAction *action_Ouvrir_un_module = nullptr;
        QAction *action_Editeur_de_modules = nullptr;
        QAction *actionQuitter = nullptr;
        QAction *actionMode_D_mo = nullptr;
        QAction *action_Journal_de_mes_activit_s = nullptr;
        QAction *action_Authentification = nullptr;
        QWidget *centralWidget = nullptr;
        QGridLayout *gridLayout = nullptr;
        QStackedWidget *sw_mainWindow = nullptr;
        QWidget *pageHome = nullptr;
        QVBoxLayout *verticalLayout = nullptr;
        QWidget *pageEditor = nullptr;
        QVBoxLayout *verticalLayout_2 = nullptr;
        QWidget *pageBoxFileManager = nullptr;
        QVBoxLayout *verticalLayout_3 = nullptr;
        OmbrixBoxFileManagerV1 *obxBoxFileManager = nullptr;
        OmbrixAproposV1 *pageAbout = nullptr;
        QMenuBar *menuBar = nullptr;
        QMenu *menuFichier = nullptr;
        QMenu *menuExercices = nullptr;
        QMenu *menuLangues = nullptr;
        QMenu *menuOptions = nullptr;
        QMenu *menuUtilisateurs = nullptr;
    };
    const Form *form() const { return ui; }

    // The hint box's place on the home page for a display ratio.
    static QRect hintGeometry(float ratio);
    // The title parts: long name, zone text, unit file name, user.
    static QString composeTitle(const QString &longName, const QString &zoneText, const QString &unitFileName,
                                bool signedOn, const QString &prenom, const QString &nom, const QString &login);

    static const int kHintDuration = 6000;
    static constexpr int kHintMinimumHeight = 200;
    static const int kMinimumWidth = 1024;
    static const int kMinimumHeight = 600;
    // The window's minimum: 1024 x 600, or less where the screen's free area less the
    // window frame is smaller, so that a framed, maximised window is never cut.
    static QSize fittedMinimumSize(const QSize &available, const QMargins &frame);

    // The language chosen in the language menu and kept in the program's settings
    // ("en" or "fr"; empty when none was chosen or the setting holds something else).
    static QString obxSavedLanguage();
    // Makes the saved language the application's, before any window is shown.
    static void obxApplySavedLanguage();

signals:
    void signalObxGVMWSMexerciseClosed();

public slots:
    void slotSessionAuthenticated(bool enable);

protected slots:
    virtual void slotObxGVMWSMlaunchExercise(int number = 0);
    virtual void slotObxGVMWSMbackFromExercise();
    virtual void slotObxGVMWSMdemo();
    virtual void slotObxGVMWSMendDemo();
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    virtual void slotObxGVMWSMinitialStateEntered();
    virtual void slotObxGVMWSMinitialStateExited();
    virtual void slotObxGVMWSMglobalStateEntered();
    virtual void slotObxGVMWSMglobalStateExited();
    virtual void slotObxGVMWSMhomeStateEntered();
    virtual void slotObxGVMWSMhomeStateExited();
    virtual void slotObxGVMWSMexerciseStateEntered();
    virtual void slotObxGVMWSMexerciseStateExited();
    virtual void slotObxGVMWSMeditorStateEntered();
    virtual void slotObxGVMWSMeditorStateExited();
    virtual void slotObxGVMWSMboxFileManagerStateEntered();
    virtual void slotObxGVMWSMboxFileManagerStateExited();
    virtual void slotObxGVMWSMfinalStateEntered();
    virtual void slotObxGVMWSMfinalStateExited();

private slots:
    void slotObxGVMWSMchangeLang();
    void slotObxGVMWSMsetBoxFileManagerOnSaveMode();
    void slotObxGVMWSMsetBoxFileManagerOnOpenMode();
    void slotObxGVMWSMopenUnit();
    void slotObxGVMWSMsetTitle(int authStatus);
    void slotObxGVMWSMSSOStatusChanged(int code);
    void on_actionQuitter_triggered();
    void on_action_Journal_de_mes_activit_s_triggered();
    void on_actionMode_D_mo_triggered(bool checked);
    void on_action_Authentification_triggered();
    void slotObxGVMWSMeditorLeft();
    // The editor made the unit anew: title, menus and zones follow it.
    void slotObxGVMWSMunitChanged();
    void slotObxGVMWshowHomePage();
    void slotObxGVMWshowAboutPage();
    void closeEvent(QCloseEvent *event) override;
    void on_sw_mainWindow_currentChanged(int index);
    // A click on a zone that cannot be used now.
    void slotObxGVMWSMinactiveZonePressed(int number);
    // A failed sign-on is told in the status bar, in words; a success clears it.
    void slotSignOnOutcome(int authStatus);

protected:
    virtual void createLangMenu();
    void createStateMachine();
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void fitMinimumToScreen();
    void trace(const char *slot);
    // True when the unit's packaged file has a name.
    bool unitIsOpen() const;
    void loadTranslators(const QString &language);
    void changeEvent(QEvent *event) override;

    QSharedPointer<OmbrixFileV1> m_file;
    int m_exerciseNumber = -1;
    QStateMachine m_machine;
    Form *ui;
    QState *initialState = nullptr;
    QState *globalState = nullptr;
    QState *homeState = nullptr;
    QState *exerciseState = nullptr;
    QState *editorState = nullptr;
    QFinalState *finalState = nullptr;
    QState *boxFileManagerState = nullptr;
    QHistoryState *historyState = nullptr;
    bool m_trace = true;
    QTranslator m_qtTranslator;
    GrovaneTranslator m_appTranslator;
    QTimeLine *m_hintTimeLine = nullptr;
    ActivityFilter *m_activityFilter = nullptr;
    OmbrixPageAccueilV1 *m_pageAccueil = nullptr;
    bool m_hintFlag = false;
    OmbrixMessageBoxV1 *m_hintBox = nullptr;
    // The untranslated hint, so that the hint box follows a language switch.
    const char *m_hintSource = nullptr;
    OmbrixNetworkAccessManagerV1 *m_nam = nullptr;
    OmbrixEditor *m_editor = nullptr;
    bool m_editing = false;
    // The last close was accepted: only then may a quit road end the machine.
    bool m_closeAccepted = false;
    QPointer<QScreen> m_watchedScreen;

private:
    void setupForm();
    void retranslateForm();
    // Every text of the window that the form does not hold: language entries,
    // Exercices entries, hint box, title.
    void retranslateWindow();
    OmbrixBoxFileManagerV1 *boxFileManager();
    // "Enregistrer" asked at closing: the editor's save road, from where the teacher is.
    void saveEditorWork();
};

#endif // GROVANEMAINWINDOWSTATEMACHINEV1_H
