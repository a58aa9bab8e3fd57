/*
 * Lists a user's units from four places (local folder, personal box, shared box, media library)
 * and opens or saves them, or deletes local ones. A place button sets m_location, empties both
 * views, asks for a sign-on where needed and fills the table and icon list together; their entries
 * carry a path or remote name in ReferenceRole. Opening and saving work on the shared m_file and
 * report by signals. Box requests go through m_rpc and end later in the rpc slots, which read
 * m_location again. Replacing and deleting wait for the OK of a message box.
 */
#include "ombrixboxfilemanagerv1.h"

#include "maiabase64text.h"
#include "maiaxmlreader.h"
#include "maiacodec.h"
#include "maiafault.h"
#include "maiaxmlrpcclient.h"
#include "ombrixapplicationv1.h"
#include "ombrixchildtextsv1.h"
#include "ombrixconstantsv1.h"
#include "ombrixfilemanagertablewidgetitemv1.h"
#include "ombrixfilev1.h"
#include "ombrixflatboutonv1.h"
#include "ombrixloggerv1.h"
#include "ombrixmediathequegetv1.h"
#include "ombrixmessageboxv1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "ombrixssologinv1.h"

#include <QButtonGroup>
#include <QHash>
#include <QComboBox>
#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

// Outside any namespace: the resource initialiser is a global function.
static void initBoxFileManagerResources()
{
    // In a statically linked library the resources are registered only by such an explicit call;
    // without it the button pictures under ":/ombrixboxfilemanagerv1/" could not be found.
    Q_INIT_RESOURCE(ombrixboxfilemanagerv1);
}

// Deleter for the shared pointer. deleteLater() leaves the destruction to the event loop, so a
// unit released inside one of its own signal handlers is not destroyed while that handler still
// runs.
static void releaseLater(OmbrixFileV1 *file)
{
    file->deleteLater();
}

// Root of the unit, thumbnail and download folders. Without an OmbrixApplicationV1 object the home
// folder reported by Qt is used.
static QString homeFolder()
{
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    return app ? app->homePath() : QDir::homePath();
}

// Set by a caller that keeps the examples elsewhere (tests); empty: beside the program.
static QStringList &exampleFoldersOverride()
{
    // A function-local static is built at the first call, so it does not depend on the
    // initialisation order of other globals. All dialogs of the process share this list.
    static QStringList folders;
    return folders;
}

// Endings that obxFinalSaveName() accepts as they are; a name with another ending gets ".obx"
// added.
static const QStringList &unitSuffixes()
{
    static const QStringList suffixes{QStringLiteral(".obx"), QStringLiteral(".obd"), QStringLiteral(".obf")};
    return suffixes;
}

// Order matters here: setupForm() makes the widgets that the rest uses, m_mode is set before
// setLocalFolders() reads it, and the handlers are connected after the import list is filled. The
// dialog starts with empty views; a place is listed only when obxRefresh() or a place button asks
// for it.
OmbrixBoxFileManagerV1::OmbrixBoxFileManagerV1(QWidget *parent, enumOmbrixBoxFileManagerOpenOrSave mode)
    : QWidget(parent)
{
    initBoxFileManagerResources();
    // Both types travel in signals, and a queued connection can copy only argument types
    // registered with Qt's meta-type system.
    qRegisterMetaType<QSharedPointer<OmbrixFileV1>>();
    qRegisterMetaType<enumOmbrixBoxFileManagerSavingLocation>();
    setupForm();
    setObjectName(QStringLiteral("OmbrixBoxFileManagerV1"));
    m_location = obxPC;

    if (OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp()) {
        m_nam = app->networkAccessManager();
        connect(m_nam, &OmbrixNetworkAccessManagerV1::ssoAuthStatus, this,
                &OmbrixBoxFileManagerV1::slotSSOStatusChanged, Qt::UniqueConnection);
    }

    // This is the starting address only: slotSSOStatusChanged() points the same client at the
    // school server for a school account.
    m_rpc = new MaiaXmlRpcClient(QUrl(internetFilesEndpoint + QStringLiteral("index.php")), this);

    m_mode = mode;
    OmbrixFileV1 *own = new OmbrixFileV1(this);
    own->setObjectName(QStringLiteral("depuis ombrixboxfilemanager"));
    m_file = QSharedPointer<OmbrixFileV1>(own, releaseLater);

    const QString appName = QCoreApplication::applicationName();
    // Creating the deepest folder also creates the unit folder above it, so the first local
    // listing and the first save find it in place.
    QDir().mkpath(homeFolder() + QStringLiteral("/grovane/obxbox/") + appName + QStringLiteral("/.thumbnails"));
    setLocalFolders();

    // The media library must load into the same unit object as this dialog, or its downloads would
    // end up in a unit that nobody here announces.
    widgetMediathequeGet->obxSetFile(m_file);
    connect(widgetMediathequeGet, &OmbrixMediathequeGetV1::signalMediathequeFileDownloaded, this,
            [this](QSharedPointer<OmbrixFileV1> file, int code) {
                // Only an opened unit is one: a failed download or a file handed to the
                // desktop leaves the window's unit as it was.
                if (code == 1)
                    emit signalObxFileSelected(file);
            });

    cbChoixAppliImporter->hide();
    {
        const QSignalBlocker blocker(cbChoixAppliImporter);
        cbChoixAppliImporter->addItem(QString(), QString());
        const QList<QPair<QString, QString>> siblings{
            {tr("Narrelis"), QStringLiteral("grovane-narrel")}, {tr("VADREL"), QStringLiteral("grovane-vadrel")},
            {tr("Picvane"), QStringLiteral("grovane-picvane")}, {tr("Tavlox"), QStringLiteral("grovane-tavlox")},
            {tr("Dotline"), QStringLiteral("grovane-dotline")}, {tr("Clikmo"), QStringLiteral("grovane-clikmo")},
            {tr("Lexirun"), QStringLiteral("grovane-lexirun")}};
        for (const auto &sibling : siblings)
            cbChoixAppliImporter->addItem(sibling.first, sibling.second);
        // The folder name is stored as item data and moves with its label, so sorting by label
        // keeps the pairs together. The empty label sorts first and stays the "no choice" entry.
        cbChoixAppliImporter->model()->sort(0, Qt::AscendingOrder);
    }
    // A QWidget subclass inside a parent paints its style sheet background only when this
    // attribute is set.
    if (parent)
        setAttribute(Qt::WA_StyledBackground);

    connect(twComplet, &QTableWidget::itemSelectionChanged, this, &OmbrixBoxFileManagerV1::slotManageOpenButton);
    connect(lwSimple, &QListWidget::itemSelectionChanged, this, &OmbrixBoxFileManagerV1::slotManageOpenButton);
    btnOuvrir->setEnabled(false);
    btnSupprimer->setEnabled(false);
    widgetMediathequeGet->obxSetSearchFrameVisible(false);

    for (OmbrixFlatBoutonV1 *button : frmCompletHaut->findChildren<OmbrixFlatBoutonV1 *>()) {
        button->setTexteAlignement(Qt::AlignBottom);
        button->setObxFlatBoutonBackgroundAlignement(Qt::AlignHCenter | Qt::AlignTop);
    }
    // Must follow setupForm(), because it replaces the style sheet given to the button bar there.
    applySettingsFile();

    using Self = OmbrixBoxFileManagerV1;
    connect(twComplet, &QTableWidget::itemDoubleClicked, this, &Self::on_twComplet_itemDoubleClicked);
    connect(lwSimple, &QListWidget::itemDoubleClicked, this, &Self::on_lwSimple_itemDoubleClicked);
    connect(leRecherche, &QLineEdit::returnPressed, this, &Self::on_leRecherche_returnPressed);
    connect(cbChoixAppliImporter, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Self::on_cbChoixAppliImporter_currentIndexChanged);
    // The slots have the on_name_signal form but are connected by hand. Adding
    // QMetaObject::connectSlotsByName() as well would run such a slot twice for one click.
    const QList<QPair<QAbstractButton *, void (Self::*)()>> buttons = {
        {btnMonPC, &Self::on_btnMonPC_clicked},
        {btnMediatheque, &Self::on_btnMediatheque_clicked},
        {btnBoxPerso, &Self::on_btnBoxPerso_clicked},
        {btnBoxPartagee, &Self::on_btnBoxPartagee_clicked},
        {btnOuvrir, &Self::on_btnOuvrir_clicked},
        {btnSupprimer, &Self::on_btnSupprimer_clicked},
        {btnNomFichierSauvegarder, &Self::on_btnNomFichierSauvegarder_clicked},
        {btnFermer, &Self::on_btnFermer_clicked},
        {btnChangeAffichage, &Self::on_btnChangeAffichage_clicked},
        {btnRechercher, &Self::on_btnRechercher_clicked},
    };
    for (const auto &button : buttons)
        connect(button.first, &QAbstractButton::clicked, this, button.second);
    // Done last, since it shows and hides widgets and clears the views according to the mode.
    obxSetOpenOrSaveEnum(mode, QString());
}

// Each entry of m_waitReplies stands for one wait cursor pushed by startWaitCursor() whose answer
// has not come yet.
OmbrixBoxFileManagerV1::~OmbrixBoxFileManagerV1()
{
    // A cursor left on the stack would outlive the dialog.
    for (int i = 0; i < m_waitReplies.size(); ++i)
        QApplication::restoreOverrideCursor();
}

// The four states of a button's picture, from the base name of its resources.
static void setButtonPictures(OmbrixFlatBoutonV1 *button, const QString &picture)
{
    // The resource aliases follow one scheme: "box" needs box, boxHover, boxPressed and
    // boxDisabled.
    const QString base = QStringLiteral(":/ombrixboxfilemanagerv1/") + picture;
    button->setIconeNormale(base);
    button->setIconeSurvol(base + QStringLiteral("Hover"));
    button->setIconePressed(base + QStringLiteral("Pressed"));
    button->setIconeDisabled(base + QStringLiteral("Disabled"));
}

// Makes a button of the top bar, which must already exist as the parent. The text is left to
// retranslateForm(); a place button is checkable, an action button is not.
OmbrixFlatBoutonV1 *OmbrixBoxFileManagerV1::topButton(const char *name, const QString &picture, bool checkable)
{
    OmbrixFlatBoutonV1 *button = new OmbrixFlatBoutonV1(frmCompletHaut);
    button->setObjectName(QLatin1String(name));
    button->setMaximumSize(120, 110);
    // Dark greys: the bar is light grey, on which white could not be read.
    button->setCouleurTexteNormale(QColor(40, 40, 40));
    button->setCouleurTexteSurvol(QColor(0, 0, 0));
    button->setCouleurTextePressed(QColor(80, 80, 80));
    button->setCouleurTexteDisabled(QColor(130, 130, 130));
    button->setTextePaddingLeft(-5);
    button->setObxFlatBoutonFontSize(10);
    setButtonPictures(button, picture);
    button->setCheckable(checkable);
    button->setAutoExclusive(checkable);
    return button;
}

static QFrame *separator(const char *name, QWidget *parent)
{
    QFrame *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setMaximumWidth(3);
    frame->setStyleSheet(QStringLiteral("background-color:#e5e6e1;"));
    return frame;
}

// Builds the whole form in one outer grid, from the top: button bar, line naming the place and
// view, save row, stack of pages, footer. The object names matter beyond styling, as some labels
// are later reached only through them.
void OmbrixBoxFileManagerV1::setupForm()
{
    resize(1341, 561);
    setStyleSheet(QStringLiteral("background-color:#e5e6e1; "));
    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(1);
    grid->setContentsMargins(1, 1, 1, 1);

    frmCompletHaut = new QFrame(this);
    frmCompletHaut->setObjectName(QStringLiteral("frmCompletHaut"));
    frmCompletHaut->setMinimumSize(30, 90);
    frmCompletHaut->setStyleSheet(QStringLiteral("background-color:#cfcfcf;"));
    QGridLayout *top = new QGridLayout(frmCompletHaut);
    top->setObjectName(QStringLiteral("gridLayout_8"));
    // Room between the buttons, so that their labels never run into one another.
    top->setHorizontalSpacing(10);
    btnChangeAffichage = topButton("btnChangeAffichage", QStringLiteral("affichageComplet"), false);
    separationVH1 = separator("separationVH1", frmCompletHaut);
    btnMonPC = topButton("btnMonPC", QStringLiteral("disqueDur"), true);
    btnBoxPerso = topButton("btnBoxPerso", QStringLiteral("box"), true);
    btnBoxPartagee = topButton("btnBoxPartagee", QStringLiteral("boxes"), true);
    btnMediatheque = topButton("btnMediatheque", QStringLiteral("mediatheque"), true);
    QButtonGroup *places = new QButtonGroup(this);
    places->setExclusive(true);
    for (OmbrixFlatBoutonV1 *b : {btnMonPC, btnBoxPerso, btnBoxPartagee, btnMediatheque}) {
        places->addButton(b);
        // The place shown is the one in bold.
        connect(b, &QAbstractButton::toggled, b, [b](bool on) {
            QFont f = b->font();
            f.setBold(on);
            b->setFont(f);
        });
    }
    // Checked after the toggled handler is connected, so that the first place is already in bold.
    // No handler for the click exists yet, so nothing is listed.
    btnMonPC->setChecked(true);
    QFrame *separationVH2 = separator("separationVH2", frmCompletHaut);

    QFrame *frmRecherche = new QFrame(frmCompletHaut);
    frmRecherche->setObjectName(QStringLiteral("frmRecherche"));
    frmRecherche->setMaximumHeight(82);
    QGridLayout *search = new QGridLayout(frmRecherche);
    search->setObjectName(QStringLiteral("gl_recherche"));
    search->setVerticalSpacing(12);
    leRecherche = new QLineEdit(frmRecherche);
    leRecherche->setObjectName(QStringLiteral("leRecherche"));
    leRecherche->setStyleSheet(QStringLiteral("padding: 0 0 0 25px;\nbackground: url(:/ombrixboxfilemanagerv1/loupe) "
                                              "no-repeat left;\nheight: 25px;\nborder-radius: 5px;\nwidth: 220px;\n"));
    btnRechercher = topButton("btnRechercher", QStringLiteral("go"), false);
    // topButton() puts its buttons straight into the bar. This one belongs to the search frame,
    // and its 40 by 40 limit replaces the usual 120 by 110.
    btnRechercher->setParent(frmRecherche);
    btnRechercher->setMaximumSize(40, 40);
    cbChoixAppliImporter = new QComboBox(frmRecherche);
    cbChoixAppliImporter->setObjectName(QStringLiteral("cbChoixAppliImporter"));
    search->addWidget(leRecherche, 0, 0);
    search->addWidget(btnRechercher, 0, 1);
    search->addWidget(cbChoixAppliImporter, 2, 0, 1, 2);
    QFrame *separationVH3 = separator("separationVH3", frmCompletHaut);
    btnOuvrir = topButton("btnOuvrir", QStringLiteral("ouvrir"), false);
    btnSupprimer = topButton("btnSupprimer", QStringLiteral("supprimer"), false);
    btnFermer = topButton("btnFermer", QStringLiteral("quitter"), false);
    top->addWidget(btnChangeAffichage, 0, 0);
    top->addWidget(separationVH1, 0, 2);
    top->addWidget(btnMonPC, 0, 3);
    top->addWidget(btnBoxPerso, 0, 4);
    top->addWidget(btnBoxPartagee, 0, 5);
    top->addWidget(btnMediatheque, 0, 6);
    top->addWidget(separationVH2, 0, 8);
    top->addWidget(frmRecherche, 0, 10);
    top->addWidget(separationVH3, 0, 11);
    top->addWidget(btnOuvrir, 0, 13);
    top->addWidget(btnSupprimer, 0, 14);
    top->addWidget(btnFermer, 0, 15);
    grid->addWidget(frmCompletHaut, 0, 0);

    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setAlignment(Qt::AlignCenter);
    grid->addWidget(lblInfo, 1, 0);

    widgetFichierSauvegarder = new QWidget(this);
    widgetFichierSauvegarder->setObjectName(QStringLiteral("widgetFichierSauvegarder"));
    QHBoxLayout *save = new QHBoxLayout(widgetFichierSauvegarder);
    QLabel *lblNom = new QLabel(widgetFichierSauvegarder);
    lblNom->setObjectName(QStringLiteral("lblNomFichierSauvegarder"));
    leNomFichierSauvegarder = new QLineEdit(widgetFichierSauvegarder);
    leNomFichierSauvegarder->setObjectName(QStringLiteral("leNomFichierSauvegarder"));
    QLabel *lblGroupe = new QLabel(widgetFichierSauvegarder);
    lblGroupe->setObjectName(QStringLiteral("lblNomGroupeSauvegarder"));
    cbGroupeSauvegarder = new QComboBox(widgetFichierSauvegarder);
    cbGroupeSauvegarder->setObjectName(QStringLiteral("cbGroupeSauvegarder"));
    btnNomFichierSauvegarder = new QPushButton(widgetFichierSauvegarder);
    btnNomFichierSauvegarder->setObjectName(QStringLiteral("btnNomFichierSauvegarder"));
    save->addWidget(lblNom);
    save->addWidget(leNomFichierSauvegarder, 1);
    save->addWidget(lblGroupe);
    save->addWidget(cbGroupeSauvegarder);
    save->addWidget(btnNomFichierSauvegarder);
    grid->addWidget(widgetFichierSauvegarder, 2, 0);

    stackedWidgetOmbrixBoxFileManager = new QStackedWidget(this);
    stackedWidgetOmbrixBoxFileManager->setObjectName(QStringLiteral("stackedWidgetOmbrixBoxFileManager"));
    pageComplet = new QWidget;
    pageComplet->setObjectName(QStringLiteral("pageComplet"));
    twComplet = new QTableWidget(pageComplet);
    twComplet->setObjectName(QStringLiteral("twComplet"));
    // Columns are picture, size, date, file name and group. The box listing sends its fields in
    // this same order, so rpcOmbrixBoxFileList() can copy field n into column n.
    twComplet->setColumnCount(5);
    twComplet->verticalHeader()->setVisible(false);
    twComplet->setShowGrid(false);
    twComplet->setCornerButtonEnabled(false);
    twComplet->setWordWrap(false);
    twComplet->setEditTriggers(QAbstractItemView::NoEditTriggers);
    twComplet->setAlternatingRowColors(true);
    twComplet->setSelectionMode(QAbstractItemView::SingleSelection);
    twComplet->setSelectionBehavior(QAbstractItemView::SelectRows);
    twComplet->setIconSize(QSize(48, 48));
    twComplet->setSortingEnabled(true);
    twComplet->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    twComplet->setStyleSheet(QStringLiteral("QTableWidget {\n  border-radius: 0px;\n  border-style: solid;\n  "
                                            "border-color: #fff;\n  background: #fff;\n  padding: 0px;\n}"));
    (new QVBoxLayout(pageComplet))->addWidget(twComplet);
    pageSimple = new QWidget;
    pageSimple->setObjectName(QStringLiteral("pageSimple"));
    lwSimple = new QListWidget(pageSimple);
    lwSimple->setObjectName(QStringLiteral("lwSimple"));
    lwSimple->setViewMode(QListView::IconMode);
    lwSimple->setIconSize(QSize(96, 96));
    lwSimple->setMovement(QListView::Free);
    lwSimple->setUniformItemSizes(true);
    lwSimple->setSortingEnabled(true);
    lwSimple->setTextElideMode(Qt::ElideNone);
    lwSimple->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lwSimple->setDragDropMode(QAbstractItemView::DragDrop);
    lwSimple->setDropIndicatorShown(false);
    lwSimple->setStyleSheet(QStringLiteral("QListWidget {\n  border-radius: 15px;\n  border-style: solid;\n  "
                                           "border-color: #fff;\n  background: #fff;\n  padding: 10px;\n}"));
    (new QVBoxLayout(pageSimple))->addWidget(lwSimple);
    pageMediatheque = new QWidget;
    pageMediatheque->setObjectName(QStringLiteral("pageMediatheque"));
    widgetMediathequeGet = new OmbrixMediathequeGetV1(pageMediatheque, QStringLiteral("mediatheque"));
    widgetMediathequeGet->setObjectName(QStringLiteral("widgetMediathequeGet"));
    (new QVBoxLayout(pageMediatheque))->addWidget(widgetMediathequeGet);
    pageOmbrixBoxFileManagerSSOLogin = new QWidget;
    pageOmbrixBoxFileManagerSSOLogin->setObjectName(QStringLiteral("pageOmbrixBoxFileManagerSSOLogin"));
    QVBoxLayout *signOn = new QVBoxLayout(pageOmbrixBoxFileManagerSSOLogin);
    widgetOmbrixSSOLogin = new OmbrixSSOLoginV1(pageOmbrixBoxFileManagerSSOLogin);
    widgetOmbrixSSOLogin->setObjectName(QStringLiteral("widgetOmbrixSSOLogin"));
    widgetOmbrixSSOLogin->obxSSOLoginSetCloseButtonVisible(false);
    signOn->addWidget(widgetOmbrixSSOLogin);
    signOn->addStretch();
    // The pages were made without a parent; addWidget() hands them over to the stack. The rest of
    // the code compares pages by pointer, but index 0 below relies on pageComplet being first.
    for (QWidget *page : {pageComplet, pageSimple, pageMediatheque, pageOmbrixBoxFileManagerSSOLogin})
        stackedWidgetOmbrixBoxFileManager->addWidget(page);
    stackedWidgetOmbrixBoxFileManager->setCurrentIndex(0);
    grid->addWidget(stackedWidgetOmbrixBoxFileManager, 3, 0);

    QFrame *frFooter = new QFrame(this);
    frFooter->setObjectName(QStringLiteral("frFooter"));
    lblAchetezEspaceStockage = new QLabel(frFooter);
    lblAchetezEspaceStockage->setObjectName(QStringLiteral("lblAchetezEspaceStockage"));
    lblAchetezEspaceStockage->setWordWrap(true);
    lblAchetezEspaceStockage->setAlignment(Qt::AlignCenter);
    lblAchetezEspaceStockage->setOpenExternalLinks(true);
    (new QVBoxLayout(frFooter))->addWidget(lblAchetezEspaceStockage);
    grid->addWidget(frFooter, 4, 0);
    retranslateForm();
}

// Sets the form's visible texts in one place, so that the same call serves the first build and a
// later change of language. It needs the widgets of setupForm(), which therefore calls it last.
void OmbrixBoxFileManagerV1::retranslateForm()
{
    setWindowTitle(modeTitle());
    const struct
    {
        QAbstractButton *button;
        QString text;
    } buttons[] = {
        {btnChangeAffichage, tr("Affichage")},
        {btnMonPC, tr("Local")},
        {btnBoxPerso, tr("Box")},
        {btnBoxPartagee, tr("Partage")},
        {btnMediatheque, tr("Médiathèque")},
        {btnOuvrir, tr("Ouvrir")},
        {btnSupprimer, tr("Supprimer")},
        {btnFermer, tr("Fermer")},
        {btnNomFichierSauvegarder, tr("&Sauvegarder")},
    };
    for (const auto &b : buttons)
        b.button->setText(b.text);
    // These two labels have no member of their own; they are addressed by the object names given
    // in setupForm(), so both places must be changed together.
    obxSetChildTexts(widgetFichierSauvegarder, {{"lblNomFichierSauvegarder", tr("Nom du fichier à sauvegarder :")},
                                                {"lblNomGroupeSauvegarder", tr("Groupe :")}});
    twComplet->setHorizontalHeaderLabels(
        {QString(), tr("Taille"), tr("Date"), tr("Nom du fichier ou du dossier"), tr("Groupe")});
    // The link takes its domain from QCoreApplication::organizationDomain(), which has to be set
    // before the dialog is built.
    lblAchetezEspaceStockage->setText(
        tr("<span style=\"font-size:16pt; font-weight:600;\">Rendez-vous sur la <a "
           "href=\"https://boutique.%1/boutique/fr/16-espace-de-stockage\">boutique en ligne</a> pour acheter "
           "votre espace de stockage.</span>")
            .arg(QCoreApplication::organizationDomain()));
}

// The dialog's title for its mode (the form's own for an import).
QString OmbrixBoxFileManagerV1::modeTitle() const
{
    if (m_mode == obxOpen)
        return tr("Gestionnaire de fichiers Ombrix : Mode Ouverture");
    if (m_mode == obxSave)
        return tr("Gestionnaire de fichiers Ombrix : Mode Sauvegarde");
    return tr("Gestionnaire de fichiers OmbrixBox");
}

// The test on lblInfo skips a language change that arrives before the form is built. updateInfo()
// is called as well because retranslateForm() does not touch the line that names the place.
void OmbrixBoxFileManagerV1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && lblInfo) {
        retranslateForm();
        updateInfo();
    }
    QWidget::changeEvent(event);
}

// Lets a settings file restyle the button bar. The path is relative to the working directory, not
// to the program. Without the file the bar keeps its style; with the file but no
// "buttons-background" value it gets the green default.
void OmbrixBoxFileManagerV1::applySettingsFile()
{
    const QString path = QStringLiteral("./data/ombrixfilev1/ombrixboxfilemanagerv1.conf");
    if (!QFileInfo(path).isFile())
        return;
    const QString value = QSettings(path, QSettings::IniFormat).value(QStringLiteral("buttons-background")).toString();
    const QString declaration =
        value.isEmpty() ? QStringLiteral("background-color:#79ac2b;") : value + QLatin1Char(';');
    // The value is a full declaration without its semicolon: "background-color:red" becomes
    // "QFrame{background-color:red;}". The selector also reaches the frames inside the bar that
    // have no style of their own.
    frmCompletHaut->setStyleSheet(QStringLiteral("QFrame{%1}").arg(declaration));
}

// Replaces the unit here and in the media library widget together, so that both keep loading into
// the same object. With a null pointer ouvertureFichier() refuses to open.
void OmbrixBoxFileManagerV1::obxSetFile(QSharedPointer<OmbrixFileV1> file)
{
    m_file = file;
    widgetMediathequeGet->obxSetFile(file);
}

void OmbrixBoxFileManagerV1::obxSetSaveFileName(QString name)
{
    leNomFichierSauvegarder->setText(name);
}

QString OmbrixBoxFileManagerV1::obxGetSaveFileName() const
{
    return leNomFichierSauvegarder->text();
}

void OmbrixBoxFileManagerV1::obxHideMediathequeCloseButton(bool hide)
{
    widgetMediathequeGet->obxHideCloseButton(hide);
}

// Switches the mode and empties the views without filling them again; call obxRefresh()
// afterwards. The import application counts only in import mode, where setLocalFolders() uses it
// as the folder name.
void OmbrixBoxFileManagerV1::obxSetOpenOrSaveEnum(enumOmbrixBoxFileManagerOpenOrSave mode, QString importApplication)
{
    m_mode = mode;
    m_importApplication = importApplication;
    cbChoixAppliImporter->setVisible(mode == obxImport);
    nettoyageComplet();
}

// Only records the choice. The page changes at the next obxShowDisplayPage(), which the local and
// box listings call when they end.
void OmbrixBoxFileManagerV1::obxSetDisplaySimpleOrCompleteEnum(enumOmbrixBoxFileManagerDisplaySimpleOrComplete display)
{
    m_display = display;
}

// Runs the same slot as a click on the place's button, so it also clears the views and may lead to
// the sign-on page instead of a listing.
void OmbrixBoxFileManagerV1::obxRefresh(enumOmbrixBoxFileManagerSavingLocation location)
{
    switch (location) {
    case obxPC:
        on_btnMonPC_clicked();
        break;
    case obxBoxPerso:
        on_btnBoxPerso_clicked();
        break;
    case obxBoxShare:
        on_btnBoxPartagee_clicked();
        break;
    case obxMediatheque:
        on_btnMediatheque_clicked();
        break;
    }
    // For a box the answer has not arrived yet and the table is still empty here;
    // rpcOmbrixBoxFileList() fits the columns again once the rows exist.
    twComplet->resizeColumnsToContents();
    twComplet->resizeRowsToContents();
    twComplet->horizontalHeader()->setStretchLastSection(true);
}

// Common start of each listing: empties both views and the group list, then shows the widgets that
// suit the mode. In import mode neither branch applies, so the widgets and the title stay as they
// were. Anything that must remain visible or filled has to be set after this call.
void OmbrixBoxFileManagerV1::nettoyageComplet()
{
    twComplet->clearContents();
    twComplet->setRowCount(0);
    lwSimple->clear();
    lblAchetezEspaceStockage->hide();
    cbGroupeSauvegarder->clear();
    // Widgets that make sense only when opening. The media library button is among them because a
    // unit cannot be saved there.
    const QList<QWidget *> openOnly{btnChangeAffichage, separationVH1, leRecherche,   btnRechercher,
                                    btnOuvrir,          btnSupprimer,  btnMediatheque};
    if (m_mode == obxOpen) {
        widgetFichierSauvegarder->hide();
        for (QWidget *w : openOnly)
            w->show();
        setWindowTitle(modeTitle());
    } else if (m_mode == obxSave) {
        widgetFichierSauvegarder->show();
        for (QWidget *w : openOnly)
            w->hide();
        setWindowTitle(modeTitle());
    }
    updateInfo();
}

void OmbrixBoxFileManagerV1::updateInfo()
{
    QString place;
    switch (m_location) {
    case obxPC:
        place = tr("Disque Local | ");
        break;
    case obxBoxPerso:
        place = tr("Box Personnelle | ");
        break;
    case obxBoxShare:
        place = tr("Box Partagée | ");
        break;
    case obxMediatheque:
        place = tr("Médiathèque | ");
        break;
    }
    lblInfo->setText(place + (m_display == obxDisplaySimple ? tr("Affichage Simple") : tr("Affichage Complet ")));
}

// Sets the page outright, even when the sign-on or media library page is showing;
// on_btnChangeAffichage_clicked() therefore tests for those two before calling it.
void OmbrixBoxFileManagerV1::obxShowDisplayPage()
{
    stackedWidgetOmbrixBoxFileManager->setCurrentWidget(m_display == obxDisplaySimple ? pageSimple : pageComplet);
}

// Works out the folders afresh from the mode and the chosen application, and is called before each
// listing because both can change. Importing from "grovane-picvane" gives
// <home>/grovane/obxbox/grovane-picvane, with its pictures in .thumbnails below it.
void OmbrixBoxFileManagerV1::setLocalFolders()
{
    const QString name = m_mode == obxImport ? m_importApplication : QCoreApplication::applicationName();
    m_localFolder = QDir(homeFolder() + QStringLiteral("/grovane/obxbox/") + name);
    m_thumbnailFolder = QDir(m_localFolder.path() + QStringLiteral("/.thumbnails"));
}

// Adds the units of one folder to both views. The index is the next free row and is carried from
// folder to folder, so the caller starts it at 0 on empty views. Sorting must be off in both:
// otherwise a row could move after its first cell is set, and the remaining cells would land in
// another file's row.
void OmbrixBoxFileManagerV1::listLocalFolder(const QDir &folder, int *index)
{
    const QFileInfoList entries =
        folder.entryInfoList(m_nameFilters, QDir::Files, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QFileInfo &entry : entries) {
        // Pictures go into the current thumbnail folder whichever folder is being listed. Only the
        // last extension is replaced: "cours.v2.obx" looks for "cours.v2.png". The picture is
        // extracted from the unit only when that file does not exist.
        const QString thumbnail =
            m_thumbnailFolder.absolutePath() + QLatin1Char('/') + entry.completeBaseName() + QStringLiteral(".png");
        if (!QFileInfo::exists(thumbnail))
            OmbrixFileV1::obxFileExtractThumbnail(entry.absoluteFilePath(), thumbnail);
        const QIcon icon{QPixmap::fromImage(OmbrixFileV1::obxFileReadPicture(thumbnail, obxThumbnailSize()))};
        const QString path = entry.absoluteFilePath();

        QListWidgetItem *iconItem = new QListWidgetItem;
        iconItem->setData(Qt::DecorationRole, icon);
        iconItem->setData(ReferenceRole, path);
        lwSimple->insertItem(*index, iconItem);

        twComplet->insertRow(*index);
        // Four texts for five columns: a local file has no group, so its last column gets no cell
        // and its GroupRole reads as an empty string.
        const QStringList texts{QString(), QString::number(entry.size()),
                                entry.lastModified().toString(QStringLiteral("dd/MM/yyyy hh:mm")), entry.fileName()};
        for (int column = 0; column < texts.size(); ++column) {
            OmbrixFileManagerTableWidgetItemV1 *cell = new OmbrixFileManagerTableWidgetItemV1(texts.at(column));
            if (column == 0)
                cell->setData(Qt::DecorationRole, icon);
            // Set on each cell of the row, so whichever selected or double-clicked cell is looked
            // at leads to the file.
            cell->setData(ReferenceRole, path);
            twComplet->setItem(*index, column, cell);
        }
        ++*index;
    }
}

// Builds candidate folders by text alone; they need not exist, and the caller checks them. For a
// program in /opt/b/src the first is /opt/b/data, and for one in /usr/bin the second is
// /usr/share/<program>/examples.
QStringList OmbrixBoxFileManagerV1::obxExampleFolders(const QString &programFolder)
{
    const QString name = QCoreApplication::applicationName();
    // the build tree (<build>/src/<program>, <build>/data), then an installed program's share folder
    QStringList folders{
        QDir::cleanPath(programFolder + QStringLiteral("/../data")),
        QDir::cleanPath(programFolder + QStringLiteral("/../share/") + name + QStringLiteral("/examples"))};
    for (const QString &shared : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir::cleanPath(shared + QLatin1Char('/') + name + QStringLiteral("/examples"));
    // The installed share folder usually turns up again among the standard locations.
    folders.removeDuplicates();
    return folders;
}

// Applies to all dialogs of the process from their next local listing. An empty list brings back
// the folders found beside the program.
void OmbrixBoxFileManagerV1::obxSetExampleFolders(const QStringList &folders)
{
    exampleFoldersOverride() = folders;
}

// Lists the local place without any sign-on, which makes it the place to fall back on after a
// failed sign-on or a sign-off. It is also called to refresh the list after a save.
void OmbrixBoxFileManagerV1::on_btnMonPC_clicked()
{
    m_location = obxPC;
    btnMonPC->setChecked(true);
    nettoyageComplet();
    // Off while rows are inserted by number; turning it back on below sorts the finished lists at
    // once.
    twComplet->setSortingEnabled(false);
    lwSimple->setSortingEnabled(false);
    // Only a default: filters already set are kept.
    if (m_nameFilters.isEmpty())
        m_nameFilters << QStringLiteral("*.obx");
    setLocalFolders();
    int index = 0;
    // The program's own units come first, so a new user's list is never empty: found beside
    // the program, wherever it was started from; each folder once, the user's own box apart.
    QStringList listed{m_localFolder.canonicalPath()};
    // The examples belong to this program, so an import shows the sibling application's folder and
    // nothing else.
    if (m_mode != obxImport) {
        const QStringList folders = exampleFoldersOverride().isEmpty()
            ? obxExampleFolders(QCoreApplication::applicationDirPath())
            : exampleFoldersOverride();
        for (const QString &folder : folders) {
            // canonicalPath() resolves links and "..", so one folder reached by two routes is
            // recognised, and it returns an empty string for a folder that does not exist. The
            // user's own folder is in the list from the start and is therefore left to the call
            // after the loop.
            const QString canonical = QDir(folder).canonicalPath();
            if (canonical.isEmpty() || listed.contains(canonical))
                continue;
            listed << canonical;
            listLocalFolder(QDir(canonical), &index);
        }
    }
    listLocalFolder(m_localFolder, &index);
    twComplet->setSortingEnabled(true);
    lwSimple->setSortingEnabled(true);
    // The columns fit this list, not the widths an online box left.
    twComplet->resizeColumnsToContents();
    twComplet->resizeRowsToContents();
    twComplet->horizontalHeader()->setStretchLastSection(true);
    obxShowDisplayPage();
    // Brings the open and delete buttons in line with the new list, in which nothing has been
    // selected yet.
    slotManageOpenButton();
}

// Returns true only when the user is signed on (status 1). Otherwise it shows the sign-on page and
// registers the caller's slot to run after a successful sign-on, so the caller must return at once
// and let the slot start again. The slot is given as SLOT() text, with the signature Qt expects.
bool OmbrixBoxFileManagerV1::requireSignOn(const char *retrySlot)
{
    if (m_nam && m_nam->obxGetSSOAuthStatus() == 1)
        return true;
    stackedWidgetOmbrixBoxFileManager->setCurrentWidget(pageOmbrixBoxFileManagerSSOLogin);
    widgetOmbrixSSOLogin->obxSSOLoginSetFocus();
    if (m_nam) {
        m_nam->obxSSOSetLoginSuccessSlot(this, retrySlot);
        m_nam->obxSSOSetLoginFailureSlot(this, SLOT(ifAuthenticateFailed()));
    }
    return false;
}

// Passes itself as the retry slot: after the sign-on it runs again from the top and gets through
// the test. The library fills its own page, so the table and the icon list stay empty.
void OmbrixBoxFileManagerV1::on_btnMediatheque_clicked()
{
    m_location = obxMediatheque;
    btnMediatheque->setChecked(true);
    nettoyageComplet();
    if (!requireSignOn(SLOT(on_btnMediatheque_clicked())))
        return;
    stackedWidgetOmbrixBoxFileManager->setCurrentWidget(pageMediatheque);
    widgetMediathequeGet->obxClearResults(true);
    widgetMediathequeGet->obxSearch(QStringLiteral("*"));
}

// m_location is set before the request goes out, because the answer slot reads it to know which
// box it is listing.
void OmbrixBoxFileManagerV1::on_btnBoxPerso_clicked()
{
    m_location = obxBoxPerso;
    btnBoxPerso->setChecked(true);
    nettoyageComplet();
    if (!requireSignOn(SLOT(on_btnBoxPerso_clicked())))
        return;
    requestListing("ombrix.files.getList");
}

void OmbrixBoxFileManagerV1::on_btnBoxPartagee_clicked()
{
    m_location = obxBoxShare;
    btnBoxPartagee->setChecked(true);
    nettoyageComplet();
    // nettoyageComplet() has just hidden this label, so it can be shown only after that call.
    lblAchetezEspaceStockage->show();
    if (!requireSignOn(SLOT(on_btnBoxPartagee_clicked())))
        return;
    requestListing("ombrix.files.getSharedList");
}

// Goes back to the local list, which also replaces the sign-on page and resets m_location; the
// dialog is then not left on a place it cannot show.
void OmbrixBoxFileManagerV1::ifAuthenticateFailed()
{
    showMessage(tr("Restriction"), tr("Cet espace n'est disponible qu'en étant authentifié..."));
    on_btnMonPC_clicked();
}

// Status 1 means signed on. For other codes the sign-on page is exempt, since not being signed on
// is the normal state while the user is still filling it in.
void OmbrixBoxFileManagerV1::slotSSOStatusChanged(int code)
{
    // A school account keeps its files on the school server from now on.
    if (code == 1 && m_nam && m_nam->obxGetSSOLogin().contains(QLatin1Char('@') + schoolServerHost, Qt::CaseSensitive))
        m_rpc->setUrl(QUrl(schoolServerFilesEndpoint + QStringLiteral("index.php")));
    // Leaving a signed-on place after a sign-off: the local place is always open.
    if (code != 1 && m_location != obxPC
        && stackedWidgetOmbrixBoxFileManager->currentWidget() != pageOmbrixBoxFileManagerSSOLogin)
        on_btnMonPC_clicked();
}

// The box is shown without waiting for an answer, so the code after a call runs while the message
// is still on screen.
void OmbrixBoxFileManagerV1::showMessage(const QString &title, const QString &text, QWidget *parent)
{
    OmbrixMessageBoxV1 *box = new OmbrixMessageBoxV1(title, text, true, parent ? parent : this);
    box->setMode(OmbrixMessageBoxV1::obxCloseButton);
    box->show();
}

// Returns the path or remote name of the selected entry in the view on show, and its group if
// asked. An empty result means that nothing is selected, and callers then do nothing. For a
// selected table row the first cell is enough, as the cells of a row share the same reference.
QString OmbrixBoxFileManagerV1::selectedReference(QString *group) const
{
    QVariant reference;
    QVariant groupName;
    if (stackedWidgetOmbrixBoxFileManager->currentWidget() == pageSimple) {
        const QList<QListWidgetItem *> items = lwSimple->selectedItems();
        if (!items.isEmpty()) {
            reference = items.first()->data(ReferenceRole);
            groupName = items.first()->data(GroupRole);
        }
    } else {
        const QList<QTableWidgetItem *> items = twComplet->selectedItems();
        if (!items.isEmpty()) {
            reference = items.first()->data(ReferenceRole);
            groupName = items.first()->data(GroupRole);
        }
    }
    if (group)
        *group = groupName.toString();
    return reference.toString();
}

// Looks at both views, including the hidden one; this works because
// on_btnChangeAffichage_clicked() clears both selections when the view changes.
void OmbrixBoxFileManagerV1::slotManageOpenButton()
{
    const bool any = !twComplet->selectedItems().isEmpty() || !lwSimple->selectedItems().isEmpty();
    btnOuvrir->setEnabled(any);
    btnSupprimer->setEnabled(any);
}

void OmbrixBoxFileManagerV1::on_btnOuvrir_clicked()
{
    QString group;
    const QString reference = selectedReference(&group);
    if (!reference.isEmpty())
        ouvertureFichier(reference, group);
}

void OmbrixBoxFileManagerV1::activateListed(const QString &reference, const QString &group)
{
    // A double click opens, or in save mode offers to save over that file.
    if (m_mode == obxSave)
        demandeConfirmationSauvegardeFichier(reference);
    else
        ouvertureFichier(reference, group);
}

void OmbrixBoxFileManagerV1::on_twComplet_itemDoubleClicked(QTableWidgetItem *item)
{
    if (item)
        activateListed(item->data(ReferenceRole).toString(), item->data(GroupRole).toString());
}

void OmbrixBoxFileManagerV1::on_lwSimple_itemDoubleClicked(QListWidgetItem *item)
{
    if (item)
        activateListed(item->data(ReferenceRole).toString(), item->data(GroupRole).toString());
}

// For a box, true means only that the request was started: the unit arrives later in
// rpcOmbrixBoxGetFile(), or the error in rpcFault(). For a local file, the result tells whether
// the unit has been opened and announced.
bool OmbrixBoxFileManagerV1::ouvertureFichier(QString filename, QString groupe, bool progressBarVisible)
{
    if (!m_file)
        return false;
    if (m_location == obxBoxPerso || m_location == obxBoxShare) {
        m_rpc->setProgressBar(progressBarVisible, false, nullptr);
        QVariantMap params;
        params.insert(QStringLiteral("appname"), QCoreApplication::applicationName());
        params.insert(QStringLiteral("filename"), filename);
        params.insert(QStringLiteral("groupe"), groupe);
        // The call's reply is also the key of the wait cursor; both answer slots hand it to
        // endWaitCursor().
        startWaitCursor(m_rpc->call(QStringLiteral("ombrix.files.getFile"), {params}, this,
                                    SLOT(rpcOmbrixBoxGetFile(QVariant &, QNetworkReply *)), this,
                                    SLOT(rpcFault(int, QString, QNetworkReply *))));
        return true;
    }
    if (m_location != obxPC) {
        showMessage(tr("Erreur"), tr("Ce module ne peut pas être ouvert depuis cet espace."));
        return false;
    }
    return openAndAnnounce(filename);
}

// Common last step for local and downloaded units. The file is loaded into the existing m_file,
// and the listeners get that shared pointer: through signalObxFileSelectedImport in import mode,
// through signalObxFileSelected otherwise, never both.
bool OmbrixBoxFileManagerV1::openAndAnnounce(const QString &path)
{
    // A unit that does not open is never announced: the previous one stays in place.
    if (!m_file->obxFileOpen(path, QStringLiteral("zip"))) {
        OMBRIX_LOG_WARN << "unit not opened:" << path << m_file->obxFileLastError();
        // Name and error are escaped so that a "<" in them is shown rather than read as markup.
        // arg() with two arguments fills both marks in one pass, so a "%2" inside a file name is
        // left alone.
        showMessage(tr("Module illisible"),
                    tr("Ce module ne peut pas être ouvert :\n%1\n\n%2")
                        .arg(Maia::excerpt(QFileInfo(path).fileName()).toHtmlEscaped(),
                             m_file->obxFileLastError().toHtmlEscaped()));
        return false;
    }
    if (m_mode == obxImport)
        emit signalObxFileSelectedImport(m_file);
    else
        emit signalObxFileSelected(m_file);
    return true;
}

// Turns a typed name into the file name really written, or an empty string if it is refused. "
// cours " gives "cours.obx", "cours.v2" gives "cours.v2.obx", "cours.OBD" is kept, and "../cours"
// or ".cours" is refused. Saving, comparing and confirming all use this result, so they speak of
// the same file.
QString OmbrixBoxFileManagerV1::obxFinalSaveName(const QString &typedName)
{
    const QString name = typedName.trimmed();
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\')) || name.contains(QStringLiteral("..")) || name.contains(QChar(0)))
        return QString();
    for (const QString &suffix : unitSuffixes())
        if (name.endsWith(suffix, Qt::CaseInsensitive))
            return name;
    return name + QStringLiteral(".obx");
}

// Entry point of each save, whether from the button, after a confirmed replacement or after a
// sign-on. It tells the user about an empty or refused name, because the two save slots return
// silently for one.
void OmbrixBoxFileManagerV1::on_btnNomFichierSauvegarder_clicked()
{
    const QString name = leNomFichierSauvegarder->text().trimmed();
    if (name.isEmpty()) {
        showMessage(tr("Erreur"), tr("Vous n'avez pas donné de nom au fichier !"));
        return;
    }
    if (obxFinalSaveName(name).isEmpty()) {
        // Drops a confirmation given for an earlier name, so that it cannot carry over to a later
        // save.
        m_replaceConfirmedName.clear();
        showMessage(tr("Erreur"),
                    tr("Le nom « %1 » n'est pas un nom de fichier valable : il ne doit contenir ni "
                       "« / », ni « \\ », ni « .. », ni commencer par un point.")
                        .arg(name));
        return;
    }
    switch (m_location) {
    case obxPC:
        slotObxBoxFileManagerSaveOnPC();
        break;
    case obxBoxPerso:
    case obxBoxShare:
        slotObxBoxFileManagerSaveOnBox(m_location);
        break;
    case obxMediatheque:
        showMessage(tr("Erreur"), tr("Erreur de destination de sauvegarde !"));
        break;
    }
}

// Must run before obxFileSave(). An empty extension is the sign that no packing list has been set;
// a unit that has one is left as it is, and a null m_file is skipped.
void OmbrixBoxFileManagerV1::preparePacking()
{
    if (m_file && m_file->obxFileGetExtension().isEmpty()) {
        // A unit opened from a package has no packing list yet: pack its working folder.
        const QString base = m_file->obxFileGetUnitDirectory()->absolutePath();
        QStringList files;
        // The list needs full paths: with the base /tmp/u, "img/a.png" becomes "/tmp/u/img/a.png",
        // while a path that is already absolute is kept.
        for (const QString &relative : m_file->obxFileGetFileList(false))
            files << (QFileInfo(relative).isAbsolute() ? relative : base + QLatin1Char('/') + relative);
        m_file->obxFileSetFileList(files, base, QStringLiteral("obx"));
    }
}

// Writes the unit into this program's own folder. If the file exists and its replacement has not
// been confirmed, it only asks and returns; the OK of that box starts the save again. An attempt
// that goes on to write ends with signalObxFileSaved, for success and failure alike.
void OmbrixBoxFileManagerV1::slotObxBoxFileManagerSaveOnPC()
{
    // Built from the application's name and not taken from m_localFolder, which in import mode
    // points to another program's folder.
    const QDir folder(homeFolder() + QStringLiteral("/grovane/obxbox/") + QCoreApplication::applicationName());
    const QString finalName = obxFinalSaveName(leNomFichierSauvegarder->text());
    if (finalName.isEmpty())
        return;
    // Compare what will really be written, so only an existing file of that name asks.
    const QString target = folder.absolutePath() + QLatin1Char('/') + finalName;
    // A confirmation is used once. Typing "cours" when cours.obx exists asks first; the OK stores
    // "cours.obx", this pass finds it equal and goes on, and the next save of that name asks
    // again.
    const bool confirmed = finalName == m_replaceConfirmedName;
    m_replaceConfirmedName.clear();
    if (QFileInfo::exists(target) && !confirmed) {
        demandeConfirmationSauvegardeFichier(finalName);
        return;
    }
    m_lastSaveError.clear();
    const bool folderMade = QDir().mkpath(folder.absolutePath());
    preparePacking();
    // The tests run from left to right, so m_file is used only when it is not null. The error
    // branches below follow the same order and report the first step that failed.
    const bool saved = folderMade && m_file && m_file->obxFileSave(target);
    if (!saved) {
        if (!folderMade)
            m_lastSaveError =
                tr("le dossier %1 n'a pas pu être créé.").arg(QDir::toNativeSeparators(folder.absolutePath()));
        else if (!m_file)
            m_lastSaveError = tr("il n'y a pas de module à enregistrer.");
        else
            m_lastSaveError = m_file->obxFileLastError();
        OMBRIX_LOG_WARN << "unit not saved:" << target << m_lastSaveError;
    }
    // Sent after m_lastSaveError is filled, so a listener can already read the reason. After a
    // success the path is the one held by the unit; after a failure it is the intended target.
    emit signalObxFileSaved(obxPC, QFileInfo(saved ? m_file->obxFileGetFileName() : target).absoluteFilePath(), saved);
    // Lists the folder again so that the new file appears; a hidden dialog, or one showing another
    // place, is left alone.
    if (m_location == obxPC && isVisible())
        on_btnMonPC_clicked();
}

// Saves a local copy of the unit first and then uploads that file. A name already listed in the
// box asks for confirmation, as in a local save. Once the upload has started, the result comes
// through rpcFileUpload() or rpcFaultFileUpload().
void OmbrixBoxFileManagerV1::slotObxBoxFileManagerSaveOnBox(enumOmbrixBoxFileManagerSavingLocation location)
{
    const QString finalName = obxFinalSaveName(leNomFichierSauvegarder->text());
    if (finalName.isEmpty() || !m_file)
        return;
    const QString name = leNomFichierSauvegarder->text().trimmed();
    // A confirmation covers the one file it named: any other listed name still asks.
    const bool confirmed = finalName == m_replaceConfirmedName;
    m_replaceConfirmedName.clear();
    // Only the file that would really be written asks ("un" is not "un.v2.obx").
    for (int row = 0; row < twComplet->rowCount() && !confirmed; ++row) {
        // In a box the reference is the bare file name, not a path, so it can be compared directly
        // with the final name. Column 1 will do, since the listing fills the five columns of each
        // row.
        const QTableWidgetItem *cell = twComplet->item(row, 1);
        const QString listed = cell ? cell->data(ReferenceRole).toString() : QString();
        if (!listed.isEmpty() && listed == finalName) {
            demandeConfirmationSauvegardeFichier(listed);
            return;
        }
    }
    // The copy sent stays in the user's own folder, out of the shared temporary one.
    const QString target = obxDownloadFolder().absoluteFilePath(finalName);
    preparePacking();
    m_lastSaveError.clear();
    if (!m_file->obxFileSave(target)) {
        m_lastSaveError = m_file->obxFileLastError();
        OMBRIX_LOG_WARN << "unit not written for upload:" << target << m_lastSaveError;
        emit signalObxFileSaved(obxPC, QFileInfo(target).absoluteFilePath(), false);
        return;
    }
    // The personal box has no groups, so its group is sent empty whatever the list shows.
    const QString group = location == obxBoxShare ? cbGroupeSauvegarder->currentText().trimmed() : QString();
    // Kept before the upload starts, because slotUploadFile() may turn to the sign-on page
    // instead. The name is stored as typed; the retry completes it again.
    m_retryName = name;
    m_retryGroup = group;
    slotUploadFile(QFileInfo(m_file->obxFileGetFileName()).absoluteFilePath(), group, QStringLiteral("same"));
}

// Runs after a sign-on that interrupted an upload. It restores the name and the group and then
// repeats the whole save, including the check for an existing file.
void OmbrixBoxFileManagerV1::retrySaveAfterSignOn()
{
    // The name field may have been emptied meanwhile: the save goes on with what was typed.
    if (!m_retryName.isEmpty())
        leNomFichierSauvegarder->setText(m_retryName);
    // nettoyageComplet() may have emptied the group list meanwhile, and setCurrentText() on a list
    // that cannot be edited selects only an entry that exists, so a missing group is added first.
    if (!m_retryGroup.isEmpty()) {
        if (cbGroupeSauvegarder->findText(m_retryGroup) < 0)
            cbGroupeSauvegarder->addItem(m_retryGroup);
        cbGroupeSauvegarder->setCurrentText(m_retryGroup);
    }
    on_btnNomFichierSauvegarder_clicked();
}

// Sends one local file to the box. Without a sign-on nothing is sent and no signal is emitted: the
// sign-on page appears and retrySaveAfterSignOn() takes over. The destination name "same" keeps
// the file's own name.
void OmbrixBoxFileManagerV1::slotUploadFile(QString fileName, QString groupe, QString destName)
{
    if (!m_nam || m_nam->obxGetSSOAuthStatus() != 1) {
        stackedWidgetOmbrixBoxFileManager->setCurrentWidget(pageOmbrixBoxFileManagerSSOLogin);
        if (m_nam)
            m_nam->obxSSOSetLoginSuccessSlot(this, SLOT(retrySaveAfterSignOn()));
        return;
    }
    // Opened only as a test; the temporary QFile closes it again at the end of the condition. The
    // call below receives a path instead of the contents, so an unreadable file has to be caught
    // here to be reported clearly.
    if (!QFile(fileName).open(QIODevice::ReadOnly)) {
        reportUploadFailure(
            QStringLiteral("unit not readable: ") + fileName,
            tr("le module à envoyer n'a pas pu être relu (%1).").arg(QDir::toNativeSeparators(fileName)));
        return;
    }
    QVariantMap params;
    params.insert(QStringLiteral("appname"), QCoreApplication::applicationName());
    params.insert(QStringLiteral("fichier_nom"),
                  destName == QLatin1String("same") ? QFileInfo(fileName).fileName() : destName);
    params.insert(QStringLiteral("groupe_nom"), groupe);
    params.insert(QStringLiteral("fichier_md5"), OmbrixFileV1::obxFileMD5(fileName));
    // The unit's Base64 text is written into the call's body straight from the file.
    params.insert(QStringLiteral("fichier_content"), QVariant::fromValue(MaiaBase64Text(fileName)));
    // Both answer slots turn the progress bar off again, so a new way out of the upload must do so
    // too.
    m_rpc->setProgressBar(true, true, nullptr);
    m_rpc->call(QStringLiteral("ombrix.files.setFile"), {params}, this,
                SLOT(rpcFileUpload(QVariant &, QNetworkReply *)), this,
                SLOT(rpcFaultFileUpload(int, QString, QNetworkReply *)));
}

// Decides whether an upload counts as saved. Only then are the retry values forgotten and the save
// announced, with the box as location and the bare file name.
void OmbrixBoxFileManagerV1::rpcFileUpload(QVariant &answer, QNetworkReply *)
{
    m_rpc->setProgressBar(false, false, nullptr);
    const QString saved = m_file ? QFileInfo(m_file->obxFileGetFileName()).fileName() : QString();
    // Only a service that says so has stored the unit: an empty or odd answer has not.
    const QString status = Maia::answerText(answer.toMap().value(QStringLiteral("status"))).trimmed();
    // Two forms of answer are understood: a plain boolean, or a map whose status is "200" once
    // trimmed. An empty map gives an empty status and so counts as not stored.
    const bool stored = answer.type() == QVariant::Bool ? answer.toBool() : status == QLatin1String("200");
    if (!stored) {
        reportUploadFailure(QStringLiteral("box upload not confirmed, status: ") + Maia::excerpt(status),
                            tr("le service de stockage n'a pas confirmé l'enregistrement (réponse « %1 »).")
                                .arg(Maia::excerpt(status)));
        return;
    }
    m_retryName.clear();
    m_retryGroup.clear();
    m_lastSaveError.clear();
    emit signalObxFileSaved(m_location, saved, true);
}

// Common end of a failed upload: the technical reason goes to the log, the readable one to
// m_lastSaveError before the signal is sent. Listeners get obxPC and the path of the local copy
// here, whichever box was aimed at.
void OmbrixBoxFileManagerV1::reportUploadFailure(const QString &why, const QString &reason)
{
    OMBRIX_LOG_WARN << why;
    m_lastSaveError = reason;
    // The listeners tell the user (the editor's save report).
    emit signalObxFileSaved(obxPC, m_file ? QFileInfo(m_file->obxFileGetFileName()).absoluteFilePath() : QString(),
                            false);
}

// A transport error brings up the sign-on page and says that the service was not reached; another
// code is reported as a refusal with its number. Qt normalises "const QString &" to "QString",
// which is why the SLOT() text used for the call matches this signature.
void OmbrixBoxFileManagerV1::rpcFaultFileUpload(int code, const QString &errorMessage, QNetworkReply *)
{
    m_rpc->setProgressBar(false, false, nullptr);
    OMBRIX_LOG_DEBUG << "box upload fault" << code << errorMessage.left(200);
    if (code == MaiaFault::TransportError)
        stackedWidgetOmbrixBoxFileManager->setCurrentWidget(pageOmbrixBoxFileManagerSSOLogin);
    reportUploadFailure(QStringLiteral("box upload failed"),
                        code == MaiaFault::TransportError
                            ? tr("le service de stockage n'a pas pu être joint.")
                            : tr("le service de stockage a refusé l'envoi (erreur %1).").arg(code));
}

// These names start the file names of cached thumbnails, so changing one means that pictures
// already on disk are no longer found.
QMap<OmbrixBoxFileManagerV1::enumOmbrixBoxFileManagerSavingLocation, QString>
OmbrixBoxFileManagerV1::obxBoxFileManagerLocationNames()
{
    return {{obxPC, QStringLiteral("personnel-pc")},
            {obxBoxPerso, QStringLiteral("obxbox-personnelle")},
            {obxBoxShare, QStringLiteral("obxbox-partagee")},
            {obxMediatheque, QStringLiteral("obx-mediatheque")}};
}

// Folder for units on their way to or from a box. It is created when needed, so callers can use
// the result directly, but a failure is not reported here.
QDir OmbrixBoxFileManagerV1::obxDownloadFolder()
{
    const QString path = homeFolder() + QStringLiteral("/grovane/.obxbox_cache/") + QCoreApplication::applicationName()
        + QStringLiteral("/obxbox");
    QDir().mkpath(path);
    // Only the owner may enter. The rights are set at each call, so a folder that already existed
    // with wider ones is narrowed too; the execute right is what allows files inside a folder to
    // be reached.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QDir(path);
}

// Gives the picture's file name for a unit of a place: "cours.obx" in the personal box becomes
// "obxbox-personnelle-cours.png". An empty result means that there is no usable name, and callers
// then neither look for nor write a picture.
QString OmbrixBoxFileManagerV1::obxThumbnailCacheName(enumOmbrixBoxFileManagerSavingLocation location,
                                                      const QString &name)
{
    QString cache = obxBoxFileManagerLocationNames().value(location) + QLatin1Char('-') + name;
    cache.replace(QStringLiteral(".obx"), QStringLiteral(".png"));
    // Names come from the service: only the last component may reach the thumbnail folder.
    cache = QFileInfo(cache).fileName();
    if (cache == QLatin1String(".") || cache == QLatin1String(".."))
        return QString();
    return cache;
}

// Pushes one wait cursor and remembers the reply it belongs to. A null reply pushes nothing, as no
// answer would come to remove the cursor.
void OmbrixBoxFileManagerV1::startWaitCursor(QNetworkReply *reply)
{
    if (!reply)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_waitReplies.insert(reply);
}

// Removes a cursor only for a reply that pushed one. rpcFault() also serves listing requests,
// which have no wait cursor, and without this test it would take away the cursor of another
// request.
void OmbrixBoxFileManagerV1::endWaitCursor(QNetworkReply *reply)
{
    if (m_waitReplies.remove(reply))
        QApplication::restoreOverrideCursor();
}

// Starts a listing of the current box and returns; the rows are added when rpcOmbrixBoxFileList()
// receives the answer.
void OmbrixBoxFileManagerV1::requestListing(const char *method)
{
    QVariantMap params;
    params.insert(QStringLiteral("appname"), QCoreApplication::applicationName());
    m_rpc->setProgressBar(false, false, nullptr);
    m_rpc->call(QString::fromLatin1(method), {params}, this, SLOT(rpcOmbrixBoxFileList(QVariant &, QNetworkReply *)),
                this, SLOT(rpcFault(int, QString, QNetworkReply *)));
}

// Fills both views from the box's text listing, collects the groups for the save row, and asks in
// a single call for the pictures missing from the cache. The views were emptied when the place was
// chosen, so rows are counted from 0.
void OmbrixBoxFileManagerV1::rpcOmbrixBoxFileList(QVariant &answer, QNetworkReply *)
{
    // The user may have moved on to the local place or the media library before the answer came;
    // its rows must not be added there.
    if (m_location != obxBoxPerso && m_location != obxBoxShare)
        return;
    twComplet->setSortingEnabled(false);
    lwSimple->setSortingEnabled(false);
    setLocalFolders();
    // One entry per line, with fields separated by ";". "x;1200;d;cours.obx;maths" is the file
    // cours.obx in the group maths, while a line starting with the field "g" only declares the
    // group in its fifth field.
    const QString listing = Maia::answerText(answer.toMap().value(QStringLiteral("Listing")));
    QStringList groups;
    QStringList missingFiles;
    QStringList missingEntries;
    int row = 0;
    const QString thumbFolder = m_thumbnailFolder.absolutePath() + QLatin1Char('/');
    for (const QString &line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // Lines of three or four fields are read as if the missing fields were empty.
        if (fields.size() < 3)
            continue;
        // value() returns an empty string for a missing field, where at() would go out of bounds
        // on a line of three or four fields.
        const QString fifth = fields.value(4);
        const QString group = fifth.trimmed();
        if (fields.first() == QLatin1String("g")) {
            if (!group.isEmpty() && !groups.contains(group))
                groups << group;
            continue;
        }
        const QString fileName = fields.value(3);
        if (!group.isEmpty() && !groups.contains(group))
            groups << group;
        const QString cacheName = listedThumbnailName(fileName, group);
        const QString thumbnail = cacheName.isEmpty() ? QString() : thumbFolder + cacheName;
        QIcon icon;
        const bool cached = !thumbnail.isEmpty() && QFileInfo::exists(thumbnail);
        if (cached)
            icon = QIcon(QPixmap::fromImage(OmbrixFileV1::obxFileReadPicture(thumbnail, obxThumbnailSize())));
        // A line of three fields names no file: there is no picture to ask for.
        if (!cached && !fileName.isEmpty()) {
            // The personal box asks by file name alone, the shared box by name and group, as in
            // "cours.obx:maths". The group goes back as the service wrote it, not trimmed.
            if (m_location == obxBoxPerso)
                missingFiles << fileName;
            else
                missingEntries << fileName + QLatin1Char(':') + fifth;
        }

        twComplet->insertRow(row);
        QListWidgetItem *iconItem = new QListWidgetItem;
        if (!icon.isNull())
            iconItem->setData(Qt::DecorationRole, icon);
        iconItem->setData(ReferenceRole, fileName);
        iconItem->setData(GroupRole, group);
        for (int column = 0; column < 5; ++column) {
            auto *cell = new OmbrixFileManagerTableWidgetItemV1(fields.value(column));
            if (column == 0 && !icon.isNull())
                cell->setData(Qt::DecorationRole, icon);
            cell->setData(ReferenceRole, fileName);
            cell->setData(GroupRole, group);
            twComplet->setItem(row, column, cell);
        }
        lwSimple->insertItem(row, iconItem);
        ++row;
    }
    cbGroupeSauvegarder->addItems(groups);
    if (!missingFiles.isEmpty() || !missingEntries.isEmpty()) {
        // Both lists are sent, but only the one for the current place is filled. The pictures
        // arrive in rpcGetThumbnails(), after the rows are already on screen.
        QVariantMap params;
        params.insert(QStringLiteral("appname"), QCoreApplication::applicationName());
        params.insert(QStringLiteral("filelist"), missingFiles.join(QLatin1Char(';')));
        params.insert(QStringLiteral("fileGrouplist"), missingEntries.join(QLatin1Char(';')));
        startWaitCursor(m_rpc->call(QStringLiteral("ombrix.files.getThumbnails"), {params}, this,
                                    SLOT(rpcGetThumbnails(QVariant &, QNetworkReply *)), this,
                                    SLOT(rpcFault(int, QString, QNetworkReply *))));
    }
    twComplet->resizeColumnsToContents();
    twComplet->setSortingEnabled(true);
    lwSimple->setSortingEnabled(true);
    updateInfo();
    obxShowDisplayPage();
}

// Cache name for a listed file. In the shared box the group comes first, so two groups can hold
// files of the same name: "cours.obx" in maths gives "obxbox-partagee-maths-cours.png".
QString OmbrixBoxFileManagerV1::listedThumbnailName(const QString &fileName, const QString &group) const
{
    return obxThumbnailCacheName(m_location, m_location == obxBoxShare ? group + QLatin1Char('-') + fileName : fileName);
}

// Puts the requested pictures into the cache folder and onto the rows already shown. A picture is
// used only if its name belongs to a listed file, it can be decoded and its cache file can be
// written; otherwise it is passed over and the rest go on.
void OmbrixBoxFileManagerV1::rpcGetThumbnails(QVariant &answer, QNetworkReply *reply)
{
    endWaitCursor(reply);
    setLocalFolders();
    const QVariantMap map = answer.toMap();
    if (Maia::answerText(map.value(QStringLiteral("status"))) != QLatin1String("200"))
        return;
    // The listed files by the cache name of their thumbnail, found in one pass: a listing
    // of thousands of files must not be scanned again for each picture.
    struct Listed
    {
        // Items are kept by pointer and not by row number, because sorting is on again and a
        // changed cell may move its row.
        QList<QListWidgetItem *> icons;
        QList<QTableWidgetItem *> cells;
    };
    QHash<QString, Listed> listed;
    for (int i = 0; i < lwSimple->count(); ++i) {
        QListWidgetItem *item = lwSimple->item(i);
        const QString name =
            listedThumbnailName(item->data(ReferenceRole).toString(), item->data(GroupRole).toString());
        if (!name.isEmpty())
            listed[name].icons << item;
    }
    for (int r = 0; r < twComplet->rowCount(); ++r) {
        QTableWidgetItem *cell = twComplet->item(r, 0);
        if (!cell)
            continue;
        const QString name =
            listedThumbnailName(cell->data(ReferenceRole).toString(), cell->data(GroupRole).toString());
        if (!name.isEmpty())
            listed[name].cells << cell;
    }
    const QString folder = m_thumbnailFolder.absolutePath() + QLatin1Char('/');
    for (const QVariant &element : map.value(QStringLiteral("tabThumb")).toList()) {
        const QVariantMap thumb = element.toMap();
        const QString name = QString(Maia::answerText(thumb.value(QStringLiteral("name"))))
                                 .replace(QStringLiteral(".obx"), QStringLiteral(".png"));
        // Must come out equal to listedThumbnailName() for the match below, so in the shared box
        // the service's name has to start with the group, as in "maths-cours.obx".
        const QString cacheName = obxThumbnailCacheName(m_location, name);
        // Only pictures of files listed now are kept, each once.
        const auto found = listed.find(cacheName);
        if (cacheName.isEmpty() || found == listed.end())
            continue;
        // The buffer reads from this array without copying it, so the array has to outlive it. The
        // picture is decoded before anything is written, which keeps unreadable data out of the
        // cache.
        QByteArray bytes = QByteArray::fromBase64(Maia::answerText(thumb.value(QStringLiteral("thumb"))).toLatin1());
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const QImage picture = OmbrixFileV1::obxFileReadPicture(&buffer, obxThumbnailSize());
        if (picture.isNull()) {
            OMBRIX_LOG_WARN << "thumbnail refused:" << cacheName;
            continue;
        }
        if (!OmbrixFileV1::obxFileWriteCache(folder + cacheName, bytes))
            continue;
        const QIcon icon{QPixmap::fromImage(picture)};
        for (QListWidgetItem *item : found->icons)
            item->setData(Qt::DecorationRole, icon);
        for (QTableWidgetItem *cell : found->cells)
            cell->setData(Qt::DecorationRole, icon);
        // Removed last, because the iterator is still needed above. A second picture of the same
        // name in the answer is then ignored.
        listed.erase(found);
    }
}

// Receives a file asked for by ouvertureFichier(), writes it to the download folder and either
// opens it as a unit or hands it to the desktop. The wait cursor and the progress bar are ended
// first, so that the early returns do not leave them on.
void OmbrixBoxFileManagerV1::rpcOmbrixBoxGetFile(QVariant &answer, QNetworkReply *reply)
{
    endWaitCursor(reply);
    m_rpc->setProgressBar(false, false, nullptr);
    const QVariantMap map = answer.toMap();
    if (Maia::answerText(map.value(QStringLiteral("status"))) != QLatin1String("200")) {
        // Sent even when the dialog is hidden, whereas the message box appears only in a visible
        // one. A null reply has no error of its own, so a general code stands in for it.
        emit signalObxBoxFileManagerDownloadError(reply ? reply->error() : QNetworkReply::UnknownServerError);
        if (isVisible())
            showMessage(tr("Erreur"), tr("Erreur de téléchargement du fichier !"),
                        stackedWidgetOmbrixBoxFileManager->currentWidget());
        return;
    }
    // The name comes from the service: only its last component is used.
    QString name = map.contains(QStringLiteral("fichier_name"))
        ? QFileInfo(Maia::answerText(map.value(QStringLiteral("fichier_name")))).fileName()
        : QString();
    // Without a usable name the time of day serves as one: at 14:25:30.123 the file becomes
    // OmbrixBoxFileManagerV1-142530123.obx and is then opened as a unit.
    if (name.isEmpty() || name == QLatin1String("..") || name == QLatin1String("."))
        name = QStringLiteral("OmbrixBoxFileManagerV1-") + QTime::currentTime().toString(QStringLiteral("hhmmsszzz"))
            + QStringLiteral(".obx");
    const QDir folder = obxDownloadFolder();
    const QString path = folder.absoluteFilePath(name);
    const QByteArray content =
        QByteArray::fromBase64(Maia::answerText(map.value(QStringLiteral("fichier_content"))).toLatin1());
    // Written whole or not at all. A save file writes through a link: one found under that
    // name is removed first, so that it is the link that gets replaced, never its target.
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    QSaveFile file(path);
    // The tests run in order and stop at the first failure, so commit(), which moves the finished
    // file into place, is reached only after the complete content was written.
    if (!folder.exists() || !file.open(QIODevice::WriteOnly) || file.write(content) != content.size()
        || !file.commit()) {
        OMBRIX_LOG_WARN << "downloaded file not written:" << Maia::excerpt(name) << file.errorString();
        file.cancelWriting();
        showMessage(tr("Erreur"), tr("Le fichier %1 n'a pas pu être enregistré : %2")
                                      .arg(Maia::excerpt(name).toHtmlEscaped(), file.errorString().toHtmlEscaped()));
        return;
    }
    if (path.endsWith(QStringLiteral(".obx"))) {
        openAndAnnounce(path);
        return;
    }
    // Documents only: a script or a desktop entry from a shared box is never run.
    if (!OmbrixMediathequeGetV1::obxDesktopMayOpen(path)) {
        OMBRIX_LOG_WARN << "downloaded file not handed to the desktop:" << path;
        showMessage(tr("Erreur"), tr("Le fichier %1 n'est ni une image, ni un son, ni une vidéo, ni un document PDF : "
                                     "il n'est pas ouvert.")
                                      .arg(Maia::excerpt(name).toHtmlEscaped()));
        return;
    }
    // m_file is not involved for a document, so no selection signal is sent.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// Shared error slot for listing, opening and thumbnails. A transport error brings up the sign-on
// page; other errors are only logged, with the text cut to 200 characters.
void OmbrixBoxFileManagerV1::rpcFault(int code, const QString &errorMessage, QNetworkReply *reply)
{
    endWaitCursor(reply);
    m_rpc->setProgressBar(false, false, nullptr);
    OMBRIX_LOG_DEBUG << "file storage fault" << code << errorMessage.left(200);
    if (code == MaiaFault::TransportError)
        stackedWidgetOmbrixBoxFileManager->setCurrentWidget(pageOmbrixBoxFileManagerSSOLogin);
}

// Asks before a file is replaced and returns at once; the answer comes later through the box's
// signals. It accepts a full path, a remote name or a final name, since only the last component is
// used.
void OmbrixBoxFileManagerV1::demandeConfirmationSauvegardeFichier(QString filename)
{
    const QFileInfo info(filename);
    OmbrixMessageBoxV1 *box = new OmbrixMessageBoxV1(
        tr("Confirmation"),
        tr("Êtes-vous certain de vouloir remplacer le fichier %1 ?").arg(info.fileName().toHtmlEscaped()), true,
        stackedWidgetOmbrixBoxFileManager->currentWidget());
    box->setObjectName(QStringLiteral("replaceConfirmation"));
    // The box remembers which file it asked about: its OK saves under that name.
    box->setWhatsThis(info.fileName());
    box->setMode(OmbrixMessageBoxV1::obxAcceptCancelButton);
    connect(box, &OmbrixMessageBoxV1::signalObxMessageBoxCancel, box, &QWidget::close, Qt::UniqueConnection);
    connect(box, &OmbrixMessageBoxV1::signalObxMessageBoxOK, this,
            &OmbrixBoxFileManagerV1::slotObxBoxFileManagerConfirmSave, Qt::UniqueConnection);
    box->show();
}

// Runs on the OK of the replace question. sender() is the box that asked, so a direct call,
// without a signal, does nothing. The save then starts again from the top, with the name now
// confirmed.
void OmbrixBoxFileManagerV1::slotObxBoxFileManagerConfirmSave()
{
    const OmbrixMessageBoxV1 *box = qobject_cast<OmbrixMessageBoxV1 *>(sender());
    if (!box || box->whatsThis().isEmpty())
        return;
    leNomFichierSauvegarder->setText(box->whatsThis());
    // Stored in its final form, because that is what both save slots compare it with.
    m_replaceConfirmedName = obxFinalSaveName(box->whatsThis());
    on_btnNomFichierSauvegarder_clicked();
}

// Only asks; slotDeleteFile() removes the file after the OK. In the local place the selected
// reference is a full path, and a file that has vanished meanwhile is passed over silently.
void OmbrixBoxFileManagerV1::on_btnSupprimer_clicked()
{
    if (m_location != obxPC) {
        showMessage(tr("Problème"), tr("Suppression impossible dans les répertoires distants"), pageComplet);
        return;
    }
    const QString path = selectedReference();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    // The file removed is the one named in the question, whatever is selected later.
    m_pendingDelete = path;
    OmbrixMessageBoxV1 *box = new OmbrixMessageBoxV1(tr("Supprimer un fichier"),
                                                     tr("Êtes-vous sûr de vouloir supprimer ce fichier ?")
                                                         + QStringLiteral("\n") + QFileInfo(path).fileName(),
                                                     true, pageComplet);
    box->setObjectName(QStringLiteral("deleteConfirmation"));
    box->setMode(OmbrixMessageBoxV1::obxAcceptCancelButton);
    connect(box, &OmbrixMessageBoxV1::signalObxMessageBoxCancel, box, &QWidget::close, Qt::UniqueConnection);
    connect(box, &OmbrixMessageBoxV1::signalObxMessageBoxOK, this, &OmbrixBoxFileManagerV1::slotDeleteFile,
            Qt::UniqueConnection);
    box->show();
}

void OmbrixBoxFileManagerV1::slotDeleteFile()
{
    const QString path = m_pendingDelete;
    // Cleared before the attempt, so a second OK finds nothing to delete.
    m_pendingDelete.clear();
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.remove()) {
        OMBRIX_LOG_WARN << "unit not deleted:" << path << file.errorString();
        showMessage(
            tr("Problème"),
            tr("Le fichier %1 n'a pas pu être supprimé :\n%2").arg(QFileInfo(path).fileName(), file.errorString()));
        return;
    }
    // Walks from the last row to the first, because removing a row moves up those below it and a
    // forward loop would skip one.
    for (int row = twComplet->rowCount() - 1; row >= 0; --row) {
        QTableWidgetItem *cell = twComplet->item(row, 1);
        if (cell && cell->data(ReferenceRole).toString() == path)
            twComplet->removeRow(row);
    }
    // takeItem() gives the item to the caller, who has to delete it; the count goes backwards for
    // the same reason as above.
    for (int i = lwSimple->count() - 1; i >= 0; --i)
        if (lwSimple->item(i)->data(ReferenceRole).toString() == path)
            delete lwSimple->takeItem(i);
}

// Takes the folder name stored with the chosen label and lists the current place again, where
// setLocalFolders() picks it up in import mode. The empty entry gives an empty name, so the common
// obxbox folder itself is listed.
void OmbrixBoxFileManagerV1::on_cbChoixAppliImporter_currentIndexChanged(int index)
{
    m_importApplication = cbChoixAppliImporter->itemData(index, Qt::UserRole).toString();
    obxRefresh(m_location);
}

void OmbrixBoxFileManagerV1::on_btnChangeAffichage_clicked()
{
    m_display = m_display == obxDisplayComplete ? obxDisplaySimple : obxDisplayComplete;
    setButtonPictures(btnChangeAffichage, m_display == obxDisplayComplete ? QStringLiteral("affichageComplet")
                                                                         : QStringLiteral("affichageSimple"));
    // The media library switches its own view, and the sign-on page is left in place; in that case
    // the new choice takes effect at the next listing.
    if (stackedWidgetOmbrixBoxFileManager->currentWidget() == pageMediatheque)
        m_display == obxDisplaySimple ? widgetMediathequeGet->obxSetIconeView()
                                      : widgetMediathequeGet->obxSetListView();
    else if (stackedWidgetOmbrixBoxFileManager->currentWidget() != pageOmbrixBoxFileManagerSSOLogin)
        obxShowDisplayPage();
    // Both selections are cleared, as slotManageOpenButton() also counts the view that is now
    // hidden and would otherwise keep the buttons enabled for an entry nobody can see.
    twComplet->clearSelection();
    lwSimple->clearSelection();
    btnOuvrir->setEnabled(false);
    btnSupprimer->setEnabled(false);
    updateInfo();
}

void OmbrixBoxFileManagerV1::on_leRecherche_returnPressed()
{
    on_btnRechercher_clicked();
}

void OmbrixBoxFileManagerV1::on_btnRechercher_clicked()
{
    widgetMediathequeGet->obxClearResults(true);
    widgetMediathequeGet->obxSearch(leRecherche->text());
    leRecherche->clear();
}

// The dialog does not close itself; whoever holds it decides on this signal whether to close or
// hide it.
void OmbrixBoxFileManagerV1::on_btnFermer_clicked()
{
    emit signalObxFileCloseOrHide();
}

// The base class handles the event first; each time the dialog is shown the keyboard focus then
// goes to the search field.
void OmbrixBoxFileManagerV1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    leRecherche->setFocus(Qt::OtherFocusReason);
}
