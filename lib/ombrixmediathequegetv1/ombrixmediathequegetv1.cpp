/*
 * Drives a widget that searches a remote media library over XML-RPC, shows the hits as a table and
 * as icons, and downloads or opens the chosen one. A request starts a wait, which the reply slot
 * or rpcFault ends through answerArrived. The service chosen in obxSetServiceDistantEnum decides
 * the address, the cache folders and the suffix of unit files. A hit's data travels in item roles,
 * set by ajouteItemList and read back through selectedData, so both views lead to the same
 * download code. The slots whose names start with "on_" are bound by object name at the end of
 * setupForm.
 */
#include "ombrixmediathequegetv1.h"

#include "maiafault.h"
#include "maiaxmlrpcclient.h"
#include "ombrixapplicationv1.h"
#include "ombrixchildtextsv1.h"
#include "ombrixfilev1.h"
#include "ombrixflatboutonv1.h"
// The loading animation's header reads guarded pointers to these two types inline.
#include <QGraphicsColorizeEffect>
#include <QMovie>
#include "ombrixloadinganimationv1.h"
#include "ombrixloggerv1.h"
#include "ombrixlomv1.h"
#include "ombrixscolomfrv1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "ombrixsitesettingsv1.h"
#include "ombrixvisionneuseimagev1.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

// Outside any namespace: the resource initialiser is a global function.
static void initMediathequeResources()
{
    // In a static library nothing else refers to the compiled resources, and the linker may leave
    // them out. This call keeps the icons under ":/ombrixmediathequegetv1/" loadable.
    Q_INIT_RESOURCE(ombrixmediathequegetv1);
}

namespace {

// Item roles under which a hit is stored on its first table cell and on its icon. hitData walks
// from RoleDocId to RoleTitle, so the values must stay contiguous and a new role has to go between
// these two, or it will not be copied.
enum Role {
    RoleDocId = Qt::UserRole + 1,
    RoleUri,
    RoleThumbnail,
    RoleContributor,
    RoleNote,
    RoleSummary,
    RoleKeywords,
    RoleMd5,
    RoleFileName,
    RoleMime,
    RoleLom,
    RoleIconName,
    RoleTitle
};

// The application name for which slotLanceRecherche and handleOpenFile take a different path.
const QString kQuendis = QStringLiteral("ombrix-quendis");

// Deleter for a shared OmbrixFileV1. Deletion is left to the event loop, so the last reference may
// be dropped while one of the object's own signals is still being delivered.
void releaseLater(OmbrixFileV1 *file)
{
    file->deleteLater();
}

// What a value of an answer holds, as the client delivers it.
QString text(const QVariantMap &map, const QString &key)
{
    // Byte arrays are read as Latin-1, one character per byte, which is enough for plain ASCII
    // fields; accented text goes through utf8 instead. A missing key gives an invalid variant and
    // so an empty string.
    const QVariant v = map.value(key);
    return v.type() == QVariant::ByteArray ? QString::fromLatin1(v.toByteArray()) : v.toString();
}

// Decodes a value as UTF-8 and cuts it at the first zero byte. A QByteArray carries its own
// length, so without the cut "abc" followed by two zero bytes would become a string of five
// characters.
QString utf8(const QVariantMap &map, const QString &key)
{
    QByteArray bytes = map.value(key).toByteArray();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}

QString homeFolder()
{
    // The pointer can be null, and the system's home folder is then used instead.
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    return app ? app->homePath() : QDir::homePath();
}

// The cache holds what the user downloaded: it is the user's alone.
void makePrivateFolder(const QDir &dir)
{
    // The folder has to exist before its permissions can be set. The execute bit is needed too:
    // without it the owner could not enter the directory.
    QDir().mkpath(dir.absolutePath());
    QFile::setPermissions(dir.absolutePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// In the order of the services.
const QStringList &unitSuffixes()
{
    // thumbnailPathOf indexes this list with the service's enum value, so a new service needs its
    // suffix at the matching position. handleOpenFile goes through the whole list, whatever the
    // current service.
    static const QStringList suffixes{QStringLiteral(".obx"), QStringLiteral(".obd"), QStringLiteral(".obf")};
    return suffixes;
}

QString serviceBase(OmbrixMediathequeGetV1::enumMediathequeOrData service)
{
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when a service is added. The media library leaves the switch and takes the return below it.
    switch (service) {
    case OmbrixMediathequeGetV1::obxData:
        return OmbrixSiteSettingsV1::dataBase();
    case OmbrixMediathequeGetV1::obxFichiers:
        return OmbrixSiteSettingsV1::fichiersBase();
    case OmbrixMediathequeGetV1::obxMediatheque:
        break;
    }
    return OmbrixSiteSettingsV1::mediathequeBase();
}

// The data of a hit, as its table row's first cell or its icon holds them.
template <class Item>
QMap<int, QVariant> hitData(const Item *item)
{
    // Thirteen entries are inserted even when a role was not set on the item, as with RoleIconName
    // on a table cell. An empty map from selectedData therefore means that nothing is selected,
    // not that the hit lacks data.
    QMap<int, QVariant> val;
    for (int role = RoleDocId; role <= RoleTitle; ++role)
        val.insert(role, item->data(role));
    return val;
}

// Joins the two with a single slash, provided the path starts with one: a base that ends in two
// slashes loses both before "/Xserver2.php" is appended.
QUrl endpoint(const QString &base, const QString &path)
{
    QString joined = base;
    while (joined.endsWith(QLatin1Char('/')))
        joined.chop(1);
    return QUrl(joined + path);
}

} // namespace

// The order matters: the form must exist before its widgets are adjusted, and the client before
// obxSetServiceDistant, which writes the service's address into it.
OmbrixMediathequeGetV1::OmbrixMediathequeGetV1(QWidget *parent, QString serviceName)
    : QWidget(parent)
{
    initMediathequeResources();
    // Lets the shared pointer travel as a signal argument through queued connections, which copy
    // their arguments by registered type.
    qRegisterMetaType<QSharedPointer<OmbrixFileV1>>();
    setupForm();
    m_client = new MaiaXmlRpcClient(this);
    if (OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp())
        m_nam = app->networkAccessManager();
    obxSetServiceDistant(serviceName);

    for (int column = 0; column < twMediathequeGetComplet->columnCount(); ++column)
        twMediathequeGetComplet->setColumnWidth(column, 100);
    if (width() < 800) {
        twMediathequeGetComplet->setColumnWidth(1, 0);
        twMediathequeGetComplet->setColumnWidth(2, 0);
    }

    OmbrixFileV1 *own = new OmbrixFileV1(this);
    own->setObjectName(QStringLiteral("depuis ombrixmediathequeget"));
    m_file = QSharedPointer<OmbrixFileV1>(own, releaseLater);
    // Holds the metadata of the selected hit until a cached or opened file supplies its own
    // record. The pointer is of the base type, so its virtual calls land in the ScoLOMFr
    // overrides.
    m_lom = QSharedPointer<OmbrixLOMV1>(new OmbrixSCOLOMFrV1(), &QObject::deleteLater);

    const QString home = homeFolder();
    // These arrays are indexed by the service's enum value, so the three services must cover 0 to
    // 2, as the loop below expects. The media library has one cache folder per application name;
    // the other two folders do not depend on the application.
    m_downloadFolders[obxMediatheque] =
        QDir(home + QStringLiteral("/grovane/.obxbox_cache/") + QCoreApplication::applicationName());
    m_downloadFolders[obxData] = QDir(home + QStringLiteral("/grovane/obdbox/"));
    m_downloadFolders[obxFichiers] = QDir(home + QStringLiteral("/grovane/obfbox/"));
    for (int i = 0; i < 3; ++i) {
        m_thumbnailFolders[i] = QDir(m_downloadFolders[i].absolutePath() + QStringLiteral("/.thumbnails"));
        // The thumbnail folder lies inside the download folder, so the outer one is created and
        // restricted first.
        makePrivateFolder(m_downloadFolders[i]);
        makePrivateFolder(m_thumbnailFolders[i]);
    }

    btnCustom1->hide();
    // setupForm left the results page in front. A new widget starts on the search hint, without
    // the thanks that follow a report.
    stackedWidget->setCurrentWidget(PageRecherche);
    frmMerciNouvelleRecherche->hide();

    m_viewer = new OmbrixVisionneuseImageV1(this, true);
    m_viewer->hide();
    m_viewer->obxSetAutoClose(0);
}

OmbrixMediathequeGetV1::~OmbrixMediathequeGetV1()
{
    delete m_viewer;
    if (m_cursorsSet > 0)
        QApplication::restoreOverrideCursor();
}

// Sets the texts again for the current language. Child widgets are found by object name, so each
// key in the list has to equal a name given in setupForm. The custom button is left out because
// its text belongs to the caller.
void OmbrixMediathequeGetV1::retranslateForm()
{
    setWindowTitle(tr("Form"));
    leRecherche->setPlaceholderText(tr("Saisissez ici votre recherche ..."));
    // The order is that of the columns, and of the cells built in ajouteItemList: a change in one
    // place needs the same change in the other.
    twMediathequeGetComplet->setHorizontalHeaderLabels(
        {tr("Titre"), tr("Type"), tr("Date"), tr("Taille"), tr("Note"), tr("Contributeur")});
    obxSetChildTexts(
        this,
        {
            {"btnRecherche", tr("&Rechercher")},
            {"lblMosClesDeVotreRecherche", tr("Mots clés actuels :")},
            {"lblHierarchie", tr("Autres mots clés :")},
            {"lblMerciNouvelleRecherche",
             tr("Merci pour votre participation, vous pouvez "
                "maintenant faire une nouvelle recherche.")},
            {"lblFaitesUneRecherche",
             tr("Entrez le mot que vous recherchez et appuyez sur "
                "entrée ou cliquez sur le bouton Rechercher.")},
            {"lblAucuneReponse",
             tr("Votre recherche n'a donné aucune réponse ... c'est gênant ! Voulez-vous compléter "
                "ce formulaire pour signaler à notre équipe qu'il faudrait rajouter des ressources "
                "dans ce domaine ?")},
            {"cbAvertirQuandDispo", tr("Avertissez-moi quand des ressources correspondantes seront disponibles")},
            {"lblAdresseMail", tr("Adresse mail :")},
            {"btnSignaler", tr("&Signaler")},
            {"lblVotreRecherche", tr("Votre recherche :")},
            {"lblCommentaires", tr("Commentaires (cadre d'utilisation, idées, remarques...)")},
            {"lblRessourceID", tr("Ref.")},
            {"btnTelecharger", tr("&Télécharger")},
        });
}

void OmbrixMediathequeGetV1::changeEvent(QEvent *event)
{
    // The test on leRecherche skips a language change that comes before setupForm has built the
    // widgets to translate.
    if (event->type() == QEvent::LanguageChange && leRecherche)
        retranslateForm();
    QWidget::changeEvent(event);
}

// Builds the search bar, the left column with its four pages, and the info panel. Object names
// carry weight here: connectSlotsByName uses them to bind slots, and retranslateForm to find
// labels. A renamed widget still compiles but loses its slot or its text at run time.
void OmbrixMediathequeGetV1::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OmbrixMediathequeGetV1"));
    resize(950, 509);
    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_9"));
    grid->setSpacing(2);
    grid->setContentsMargins(2, 2, 2, 2);
    auto named = [](QObject *o, const char *name) { o->setObjectName(QLatin1String(name)); };

    frmSearch = new QFrame(this);
    named(frmSearch, "frmSearch");
    frmSearch->setMaximumHeight(50);
    QHBoxLayout *bar = new QHBoxLayout(frmSearch);
    bar->setSpacing(4);
    bar->setContentsMargins(0, 0, 0, 0);
    leRecherche = new QLineEdit(frmSearch);
    named(leRecherche, "leRecherche");
    btnRecherche = new QPushButton(frmSearch);
    named(btnRecherche, "btnRecherche");
    QLabel *current = new QLabel(frmSearch);
    named(current, "lblMosClesDeVotreRecherche");
    current->setMaximumHeight(20);
    lwRechercheMotsCles = new QListWidget(frmSearch);
    named(lwRechercheMotsCles, "lwRechercheMotsCles");
    lwRechercheMotsCles->setMaximumHeight(20);
    lwRechercheMotsCles->setFlow(QListView::LeftToRight);
    lwRechercheMotsCles->setCursor(Qt::PointingHandCursor);
    lwRechercheMotsCles->setStyleSheet(QStringLiteral("background: #f5f5f5;"));
    lwRechercheMotsCles->setFrameShape(QFrame::NoFrame);
    lwRechercheMotsCles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lwRechercheMotsCles->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lwRechercheMotsCles->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The three tool buttons share a minimum size and differ in name and picture. The name also
    // ties each one to its slot, for example "tbClose" to on_tbClose_clicked.
    auto tool = [this](const char *name, const QString &picture) {
        QToolButton *b = new QToolButton(frmSearch);
        b->setObjectName(QLatin1String(name));
        b->setText(QStringLiteral("..."));
        b->setMinimumSize(32, 32);
        b->setIcon(QIcon(QStringLiteral(":/ombrixmediathequegetv1/") + picture));
        return b;
    };
    tbVueListe = tool("tbVueListe", QStringLiteral("vue-liste"));
    tbVueIcones = tool("tbVueIcones", QStringLiteral("vue-icones"));
    tbClose = tool("tbClose", QStringLiteral("supprimer"));
    tbClose->setIconSize(QSize(16, 16));
    tbVueListe->setCheckable(true);
    tbVueIcones->setCheckable(true);
    tbVueListe->setChecked(true);
    bar->addWidget(leRecherche);
    bar->addWidget(btnRecherche);
    bar->addWidget(current);
    bar->addWidget(lwRechercheMotsCles, 1);
    bar->addWidget(tbVueListe);
    bar->addWidget(tbVueIcones);
    bar->addWidget(tbClose);
    grid->addWidget(frmSearch, 0, 0, 1, 2);

    QWidget *left = new QWidget(this);
    named(left, "OmbrixMediathequeGetV1widgetGauche");
    QGridLayout *leftGrid = new QGridLayout(left);
    leftGrid->setContentsMargins(0, 0, 0, 0);
    frmRecherche = new QFrame(left);
    named(frmRecherche, "frmRecherche");
    QHBoxLayout *others = new QHBoxLayout(frmRecherche);
    others->setContentsMargins(0, 0, 0, 2);
    QLabel *otherLabel = new QLabel(frmRecherche);
    named(otherLabel, "lblHierarchie");
    otherLabel->setMaximumHeight(20);
    lwRechercheHierarchie = new QListWidget(frmRecherche);
    named(lwRechercheHierarchie, "lwRechercheHierarchie");
    lwRechercheHierarchie->setMaximumHeight(20);
    lwRechercheHierarchie->setFrameShape(QFrame::NoFrame);
    lwRechercheHierarchie->setFlow(QListView::LeftToRight);
    lwRechercheHierarchie->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lwRechercheHierarchie->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lwRechercheHierarchie->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list sorts itself by text, so the order in which readHits adds the words does not show.
    lwRechercheHierarchie->setSortingEnabled(true);
    others->addWidget(otherLabel);
    others->addWidget(lwRechercheHierarchie, 1);
    leftGrid->addWidget(frmRecherche, 0, 0);

    stackedWidget = new QStackedWidget(left);
    named(stackedWidget, "stackedWidget");
    PageRecherche = new QWidget;
    named(PageRecherche, "PageRecherche");
    QVBoxLayout *hint = new QVBoxLayout(PageRecherche);
    frmMerciNouvelleRecherche = new QFrame(PageRecherche);
    named(frmMerciNouvelleRecherche, "frmMerciNouvelleRecherche");
    QLabel *thanks = new QLabel(frmMerciNouvelleRecherche);
    named(thanks, "lblMerciNouvelleRecherche");
    thanks->setWordWrap(true);
    (new QVBoxLayout(frmMerciNouvelleRecherche))->addWidget(thanks);
    QLabel *doSearch = new QLabel(PageRecherche);
    named(doSearch, "lblFaitesUneRecherche");
    doSearch->setWordWrap(true);
    hint->addWidget(frmMerciNouvelleRecherche);
    hint->addWidget(doSearch);
    hint->addStretch();
    pageResultats = new QWidget;
    named(pageResultats, "pageResultats");
    // Six columns, of which column 0 alone carries the hit's roles. That is why the selection code
    // goes back to column 0 of the selected row.
    twMediathequeGetComplet = new QTableWidget(0, 6, pageResultats);
    named(twMediathequeGetComplet, "twMediathequeGetComplet");
    twMediathequeGetComplet->setContextMenuPolicy(Qt::CustomContextMenu);
    twMediathequeGetComplet->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    twMediathequeGetComplet->setEditTriggers(QAbstractItemView::NoEditTriggers);
    twMediathequeGetComplet->setAlternatingRowColors(true);
    twMediathequeGetComplet->setSelectionMode(QAbstractItemView::SingleSelection);
    // With one whole row selected at a time, any selected cell is enough to find the row of the
    // hit.
    twMediathequeGetComplet->setSelectionBehavior(QAbstractItemView::SelectRows);
    twMediathequeGetComplet->setShowGrid(false);
    twMediathequeGetComplet->setSortingEnabled(true);
    twMediathequeGetComplet->setWordWrap(false);
    twMediathequeGetComplet->horizontalHeader()->setCascadingSectionResizes(true);
    twMediathequeGetComplet->verticalHeader()->setCascadingSectionResizes(true);
    QVBoxLayout *tableLayout = new QVBoxLayout(pageResultats);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->addWidget(twMediathequeGetComplet);
    pageResultatsIcones = new QWidget;
    named(pageResultatsIcones, "pageResultatsIcones");
    lwMediathequeGetSimple = new QListWidget(pageResultatsIcones);
    named(lwMediathequeGetSimple, "lwMediathequeGetSimple");
    lwMediathequeGetSimple->setViewMode(QListView::IconMode);
    lwMediathequeGetSimple->setIconSize(QSize(128, 128));
    lwMediathequeGetSimple->setMovement(QListView::Free);
    lwMediathequeGetSimple->setFlow(QListView::LeftToRight);
    lwMediathequeGetSimple->setWrapping(true);
    lwMediathequeGetSimple->setResizeMode(QListView::Adjust);
    lwMediathequeGetSimple->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    lwMediathequeGetSimple->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QVBoxLayout *iconLayout = new QVBoxLayout(pageResultatsIcones);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    iconLayout->addWidget(lwMediathequeGetSimple);

    pageEchec = new QWidget;
    named(pageEchec, "pageEchec");
    QFrame *frmEchec = new QFrame(pageEchec);
    named(frmEchec, "frmEchec");
    QGridLayout *alert = new QGridLayout(frmEchec);
    alert->setSpacing(2);
    alert->setContentsMargins(4, 4, 4, 4);
    QLabel *none = new QLabel(frmEchec);
    named(none, "lblAucuneReponse");
    none->setWordWrap(true);
    leRechercheRappel = new QLineEdit(frmEchec);
    named(leRechercheRappel, "leRechercheRappel");
    // readHits fills this field with the keywords that found nothing, and on_btnSignaler_clicked
    // sends it. Disabled, it shows the user what will be reported without letting it be changed.
    leRechercheRappel->setEnabled(false);
    teCommentairesRappel = new QPlainTextEdit(frmEchec);
    named(teCommentairesRappel, "teCommentairesRappel");
    cbAvertirQuandDispo = new QCheckBox(frmEchec);
    named(cbAvertirQuandDispo, "cbAvertirQuandDispo");
    lblAdresseMail = new QLabel(frmEchec);
    named(lblAdresseMail, "lblAdresseMail");
    // The label and its field start disabled, in step with the unchecked box;
    // on_cbAvertirQuandDispo_toggled keeps the three together from then on.
    lblAdresseMail->setEnabled(false);
    leAdresseMailRappel = new QLineEdit(frmEchec);
    named(leAdresseMailRappel, "leAdresseMailRappel");
    leAdresseMailRappel->setEnabled(false);
    btnSignaler = new QPushButton(frmEchec);
    named(btnSignaler, "btnSignaler");
    alert->addWidget(none, 0, 0, 1, 2);
    QLabel *yourSearch = new QLabel(frmEchec);
    named(yourSearch, "lblVotreRecherche");
    alert->addWidget(yourSearch, 1, 0);
    alert->addWidget(leRechercheRappel, 1, 1);
    QLabel *comments = new QLabel(frmEchec);
    named(comments, "lblCommentaires");
    alert->addWidget(comments, 2, 0, 1, 2);
    alert->addWidget(teCommentairesRappel, 3, 1);
    alert->addWidget(cbAvertirQuandDispo, 4, 0, 1, 2);
    alert->addWidget(lblAdresseMail, 5, 0);
    alert->addWidget(leAdresseMailRappel, 5, 1);
    alert->addWidget(btnSignaler, 5, 2);
    (new QVBoxLayout(pageEchec))->addWidget(frmEchec);
    // The pages were created without a parent. Adding them hands them to the stack, which deletes
    // them along with itself.
    for (QWidget *page : {PageRecherche, pageResultats, pageResultatsIcones, pageEchec})
        stackedWidget->addWidget(page);
    leftGrid->addWidget(stackedWidget, 1, 0);
    lblMessage = new QLabel(left);
    named(lblMessage, "lblMessage");
    lblMessage->setWordWrap(true);
    lblMessage->setStyleSheet(QStringLiteral("color: #a00000;"));
    lblMessage->hide();
    leftGrid->addWidget(lblMessage, 2, 0);
    grid->addWidget(left, 1, 0);

    infoPanel = new QStackedWidget(this);
    named(infoPanel, "OmbrixMediathequeGetV1InfoPanel");
    infoPanel->setMaximumWidth(300);
    thumbnailPage = new QWidget;
    named(thumbnailPage, "OmbrixMediathequeGetV1ThumbnailPage");
    QGridLayout *details = new QGridLayout(thumbnailPage);
    details->setHorizontalSpacing(0);
    details->setContentsMargins(0, 0, 0, 0);
    QWidget *head = new QWidget(thumbnailPage);
    named(head, "widgetThumbnailEtTitre");
    head->setMaximumHeight(180);
    QGridLayout *headGrid = new QGridLayout(head);
    btnImage = new OmbrixFlatBoutonV1(head);
    named(btnImage, "btnImage");
    btnImage->setFixedSize(128, 128);
    btnImage->setCursor(Qt::PointingHandCursor);
    lblTitre = new QLabel(head);
    named(lblTitre, "OmbrixMediathequeGetV1lblTitre");
    lblTitre->setWordWrap(true);
    QLabel *ref = new QLabel(head);
    named(ref, "lblRessourceID");
    lblRessourceIDValue = new QLabel(head);
    named(lblRessourceIDValue, "lblRessourceIDValue");
    headGrid->addWidget(btnImage, 0, 0, 2, 1);
    headGrid->addWidget(lblTitre, 0, 1, 1, 3);
    headGrid->addWidget(ref, 1, 1);
    headGrid->addWidget(lblRessourceIDValue, 1, 2, 1, 2);
    details->addWidget(head, 1, 3);
    QWidget *texts = new QWidget(thumbnailPage);
    named(texts, "widgetResumeEtMotsCles");
    QVBoxLayout *textLayout = new QVBoxLayout(texts);
    teMotsCles = new QTextEdit(texts);
    named(teMotsCles, "OmbrixMediathequeGetV1teMotsCles");
    teResume = new QTextEdit(texts);
    named(teResume, "teResume");
    for (QTextEdit *edit : {teMotsCles, teResume}) {
        edit->setReadOnly(true);
        edit->setFont(QFont(QStringLiteral("Liberation Sans"), 12));
        edit->setStyleSheet(QStringLiteral("background: #f5f5f5;"));
        edit->setFrameShape(QFrame::NoFrame);
        edit->setUndoRedoEnabled(false);
        textLayout->addWidget(edit);
    }
    details->addWidget(texts, 2, 0, 1, 6);
    QHBoxLayout *buttons = new QHBoxLayout;
    btnTelecharger = new QPushButton(thumbnailPage);
    named(btnTelecharger, "btnTelecharger");
    // Its text is the caller's (obxSetCustomBouton1Text).
    btnCustom1 = new QPushButton(tr("Custom1"), thumbnailPage);
    named(btnCustom1, "btnCustom1");
    buttons->addWidget(btnTelecharger);
    buttons->addWidget(btnCustom1);
    details->addLayout(buttons, 3, 0, 1, 6);
    waitingPage = new QWidget;
    named(waitingPage, "OmbrixMediathequeGetV1WaitingPage");
    waitingWidget = new QWidget(waitingPage);
    named(waitingWidget, "OmbrixMediathequeGetV1WaitingWidget");
    (new QVBoxLayout(waitingPage))->addWidget(waitingWidget);
    infoPanel->addWidget(thumbnailPage);
    infoPanel->addWidget(waitingPage);
    infoPanel->setCurrentWidget(thumbnailPage);
    grid->addWidget(infoPanel, 1, 1);

    setTabOrder(leRecherche, btnRecherche);
    // Enter in the field goes through the button's click, so both ways of starting a search run
    // on_btnRecherche_clicked.
    connect(leRecherche, &QLineEdit::returnPressed, btnRecherche, &QPushButton::click);
    stackedWidget->setCurrentWidget(pageResultats);
    retranslateForm();
    // Has to come after the widgets are created and named, since it searches the existing
    // children: one added later would get no slot.
    QMetaObject::connectSlotsByName(this);
}

void OmbrixMediathequeGetV1::obxSetServiceDistant(QString name)
{
    obxSetServiceDistantEnum(obxServiceNamed(name));
}

void OmbrixMediathequeGetV1::obxSetServiceDistantEnum(enumMediathequeOrData service)
{
    // Besides the address, m_service selects the cache folders, the unit suffix and whether a
    // search carries appName. Hits already listed keep the thumbnail path they were given under
    // the earlier service.
    m_service = service;
    m_client->setUrl(endpoint(serviceBase(service), QStringLiteral("/Xserver2.php")));
}

// A null file is accepted: m_lom then keeps its earlier record, and communItemSelectionChange and
// handleOpenFile test m_file before using it.
void OmbrixMediathequeGetV1::obxSetFile(QSharedPointer<OmbrixFileV1> file)
{
    m_file = file;
    if (file)
        m_lom = file->obxFileGetLOM();
}

// The button starts hidden. A text shows it and an empty text hides it again, so the caller needs
// no separate call for that.
void OmbrixMediathequeGetV1::obxSetCustomBouton1Text(QString text)
{
    btnCustom1->setText(text);
    btnCustom1->setVisible(!text.isEmpty());
}

// Chains the custom button to the download button. The unique connection keeps a repeated call
// from adding a second link, which would start two downloads per click. click() does nothing on a
// disabled button, so after a failed search the chain rests until a hit is selected.
void OmbrixMediathequeGetV1::obxSetCustomBouton1Downloads(bool on)
{
    if (on)
        connect(btnCustom1, &QPushButton::clicked, btnTelecharger, &QPushButton::click, Qt::UniqueConnection);
    else
        disconnect(btnCustom1, &QPushButton::clicked, btnTelecharger, &QPushButton::click);
}

// Hides the button without disabling it: obxDownload and the custom button still start a download
// through its click(), which works on a hidden button.
void OmbrixMediathequeGetV1::obxHideDownloadButton()
{
    btnTelecharger->hide();
}

void OmbrixMediathequeGetV1::obxHideCloseButton(bool hide)
{
    tbClose->setVisible(!hide);
}

void OmbrixMediathequeGetV1::obxSetSearchFrameVisible(bool visible)
{
    frmSearch->setVisible(visible);
}

// Goes through click() so that the slot changes the page and the checked state of both buttons
// together.
void OmbrixMediathequeGetV1::obxSetView(enumMediathequeView view)
{
    if (view == obxMediathequeList)
        tbVueListe->click();
    else
        tbVueIcones->click();
}

// Takes effect at the next search, when slotLanceRecherche turns the flags into text; hits already
// shown are not filtered again.
void OmbrixMediathequeGetV1::obxSetSearchFileMimes(enumMediathequeSearchFileMimes families)
{
    m_families = families;
}

void OmbrixMediathequeGetV1::obxSetListView()
{
    on_tbVueListe_clicked();
}

void OmbrixMediathequeGetV1::obxSetIconeView()
{
    on_tbVueIcones_clicked();
}

QDir OmbrixMediathequeGetV1::obxDownloadFolder() const
{
    return m_downloadFolders[m_service];
}

QDir OmbrixMediathequeGetV1::obxThumbnailFolder() const
{
    return m_thumbnailFolders[m_service];
}

// Reduces a name to its last path component, for both kinds of slash, so that paths built from it
// stay inside the cache folder. "a/b\c.obx" gives "b\c.obx" after the first cut and "c.obx" after
// the second. A name that ends in a slash gives an empty string, which callers have to expect.
QString OmbrixMediathequeGetV1::obxBaseName(const QString &serverName)
{
    QString name = serverName.mid(serverName.lastIndexOf(QLatin1Char('/')) + 1);
    name = name.mid(name.lastIndexOf(QLatin1Char('\\')) + 1);
    // "." and ".." would name the folder itself or its parent.
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name;
}

// The limits are strict and the units are powers of 1024: 1024 gives " 1024 octets", while 1025
// gives " 1 Ko", as kilobytes are divided as integers. Larger units keep one decimal, so 1572864
// gives " 1.5 Mo". The leading space is part of the text.
QString OmbrixMediathequeGetV1::obxSizeText(quint32 size)
{
    const double s = size;
    if (size > 1073741824u)
        return QStringLiteral(" %1 Go").arg(s / 1073741824.0, 0, 'f', 1);
    if (size > 1048576u)
        return QStringLiteral(" %1 Mo").arg(s / 1048576.0, 0, 'f', 1);
    if (size > 1024u)
        return QStringLiteral(" %1 Ko").arg(size / 1024u);
    return QStringLiteral(" %1 octets").arg(size);
}

// A unit's thumbnail is a PNG of the same name: where the service's suffix is ".obd", "carte.obd"
// gives "carte.png" in the thumbnail folder. A name without that suffix keeps its own, so
// "photo.jpg" stays as it is.
QString OmbrixMediathequeGetV1::thumbnailPathOf(const QString &fileName) const
{
    QString name = obxBaseName(fileName);
    name.replace(unitSuffixes().at(m_service), QStringLiteral(".png"));
    return obxThumbnailFolder().absolutePath() + QLatin1Char('/') + name;
}

// Builds the address of the large preview. "a#1.obd" becomes "a#1.jpg" and then "a%231.jpg" behind
// "/512/". Left unencoded, the "#" would start a fragment and the server would be asked for "a"
// alone.
QUrl OmbrixMediathequeGetV1::obxPreviewUrl(const QString &fileName) const
{
    QString name = obxBaseName(fileName);
    name.replace(QStringLiteral(".obd"), QStringLiteral(".jpg"));
    const QString base = OmbrixSiteSettingsV1::pictureCacheBase();
    // One path segment, whatever the name holds.
    return QUrl(endpoint(base, QStringLiteral("/512/")).toString() + QString::fromLatin1(QUrl::toPercentEncoding(name)),
                QUrl::StrictMode);
}

// Comes after the request has been handed to the client. The counter goes up before processEvents,
// because a reply slot may run inside that call, and its answerArrived must find the cursor it has
// to take back. Members may have changed when this returns, so callers make it their last step.
void OmbrixMediathequeGetV1::waitForAnswer()
{
    ++m_cursorsSet;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
}

// Undoes one wait, whether the request succeeded or failed. Qt keeps override cursors on a stack,
// so each push needs its own pop; the counter keeps this widget from popping a cursor that it did
// not push.
void OmbrixMediathequeGetV1::answerArrived()
{
    OmbrixLoadingAnimationV1::instance()->obxLoadingAnimationStop(waitingWidget);
    infoPanel->setCurrentWidget(thumbnailPage);
    if (m_cursorsSet > 0) {
        --m_cursorsSet;
        QApplication::restoreOverrideCursor();
    }
}

// An empty message hides the label and emits nothing, which is how a new search removes the error
// of the one before.
void OmbrixMediathequeGetV1::showMessage(const QString &message)
{
    lblMessage->setText(message);
    lblMessage->setVisible(!message.isEmpty());
    if (!message.isEmpty())
        emit signalMediathequeMessage(message);
}

// Empties both views and the info panel. The keywords stay for a new search, which reads them
// right afterwards, and go for lists that do not come from keywords.
void OmbrixMediathequeGetV1::obxClearResults(bool keywordsToo)
{
    // Sorting has to be off while rows are filled. With it on, setting a cell in the sorted column
    // can move the row at once, and the next cell for the same row number would land in another
    // hit's row.
    twMediathequeGetComplet->setSortingEnabled(false);
    twMediathequeGetComplet->clearContents();
    twMediathequeGetComplet->setRowCount(0);
    lwMediathequeGetSimple->clear();
    teMotsCles->clear();
    teResume->clear();
    btnImage->setIconeNormale(QString());
    btnImage->update();
    lblRessourceIDValue->clear();
    lblTitre->clear();
    if (keywordsToo) {
        lwRechercheMotsCles->clear();
        lwRechercheHierarchie->clear();
    }
}

// Acts as if the user had typed the text and pressed the button, so the text is added to the
// keywords already listed instead of replacing them.
void OmbrixMediathequeGetV1::obxSearch(QString text)
{
    leRecherche->setText(text);
    on_btnRecherche_clicked();
}

void OmbrixMediathequeGetV1::on_btnRecherche_clicked()
{
    btnImage->setIconeNormale(QString());
    btnImage->update();
    QString typed = leRecherche->text().trimmed();
    // Blank input ends here, before the keyword list or the results are touched.
    if (typed.isEmpty())
        return;
    // A lone "*" becomes "%", which is then what the keyword list shows and what is sent.
    if (leRecherche->text() == QLatin1String("*"))
        typed = QStringLiteral("%");
    // The list owns the item from here on. Its icon is the sign for removal: a click on the
    // keyword deletes it and searches again.
    lwRechercheMotsCles->addItem(
        new QListWidgetItem(QIcon(QStringLiteral(":/ombrixmediathequegetv1/supprimer")), typed));
    leRecherche->clear();
    slotLanceRecherche();
}

void OmbrixMediathequeGetV1::on_leRecherche_editingFinished()
{
    // The signal comes on Enter and also when the field loses the focus; in both cases the focus
    // is sent to the search button.
    btnRecherche->setFocus(Qt::OtherFocusReason);
}

// Sends the listed keywords as one request: "chat" and "chien" travel as "chat;chien", with the
// condition AND. The views are emptied now and filled later by rpcGetSearchList, so they stay
// empty while the request is under way.
void OmbrixMediathequeGetV1::slotLanceRecherche()
{
    infoPanel->setCurrentWidget(waitingPage);
    OmbrixLoadingAnimationV1::instance()->obxLoadingAnimationStart(waitingWidget, QWidget::tr("Veuillez patienter..."));
    obxClearResults(false);
    showMessage(QString());
    QStringList keywords;
    for (int i = 0; i < lwRechercheMotsCles->count(); ++i)
        keywords << lwRechercheMotsCles->item(i)->text();
    const QString joined = keywords.join(QLatin1Char(';'));
    // Reached when the last keyword has been removed. The views are already cleared, and just the
    // waiting page has to be taken back. answerArrived would be wrong here: no cursor was pushed
    // for this search, and it could pop the one of another request.
    if (joined.isEmpty()) {
        infoPanel->setCurrentWidget(thumbnailPage);
        OmbrixLoadingAnimationV1::instance()->obxLoadingAnimationStop(waitingWidget);
        return;
    }
    QStringList families;
    const QList<QPair<enumMediathequeSearchFileMime, QString>> names{
        {obxMediathequeFileMimeAudio, QStringLiteral("audio")},
        {obxMediathequeFileMimeImage, QStringLiteral("image")},
        {obxMediathequeFileMimeText, QStringLiteral("text")},
        {obxMediathequeFileMimeVideo, QStringLiteral("video")}};
    // Audio and image set together give "audio|image"; no flag at all gives an empty string.
    for (const auto &n : names)
        if (m_families.testFlag(n.first))
            families << n.second;
    QVariantMap params;
    params.insert(QStringLiteral("recherche"), joined);
    params.insert(QStringLiteral("boolcond"), QStringLiteral("AND"));
    params.insert(QStringLiteral("LIST_MATIERES"), QString());
    params.insert(QStringLiteral("LIST_NIVEAUX"), QString());
    params.insert(QStringLiteral("document_mime"), families.join(QLatin1Char('|')));
    const QString appName = QCoreApplication::applicationName();
    // The data service is asked without an application name, and so is any service when the
    // application is the one named in kQuendis.
    if (m_service != obxData && appName != kQuendis)
        params.insert(QStringLiteral("appName"), appName);
    params.insert(QStringLiteral("unauteur"), QString());
    // The slots are given as SLOT strings, so their signatures are matched at run time. A renamed
    // slot or a changed parameter still compiles, but its answer no longer arrives.
    m_client->call(QStringLiteral("obx.getSearchList"), {params}, this,
                   SLOT(rpcGetSearchList(QVariant &, QNetworkReply *)), this, SLOT(rpcFault(int, QString)));
    waitForAnswer();
}

void OmbrixMediathequeGetV1::rpcGetSearchList(QVariant &v, QNetworkReply *)
{
    // Has to come before readHits, which may start the thumbnail request and push a cursor for it;
    // the other way round, that new cursor would be popped instead.
    answerArrived();
    readHits(v.toMap());
}

// Turns an answer into rows and icons. The hits sit under the keys "0", "1" and so on, beside
// named entries such as "status". Callers clear the views first, because icons are inserted here
// and old ones are not removed.
void OmbrixMediathequeGetV1::readHits(const QVariantMap &answer)
{
    // Any other status, a missing one included, leads to the page for reporting the search.
    // Keywords are recalled in the form " + chat + chien", and the report button, which goes off
    // after one use, is enabled again.
    if (text(answer, QStringLiteral("status")) != QLatin1String("200")) {
        stackedWidget->setCurrentWidget(pageEchec);
        QString recall;
        for (int i = 0; i < lwRechercheMotsCles->count(); ++i)
            recall += QStringLiteral(" + ") + lwRechercheMotsCles->item(i)->text();
        leRechercheRappel->setText(recall);
        btnTelecharger->setEnabled(false);
        btnSignaler->setEnabled(true);
        teCommentairesRappel->clear();
    } else {
        // Keeps the view the user has chosen; the table comes up when the hint or the failure page
        // was in front.
        if (stackedWidget->currentWidget() != pageResultats && stackedWidget->currentWidget() != pageResultatsIcones)
            stackedWidget->setCurrentWidget(pageResultats);
        QStringList missingIds;
        QStringList missingNames;
        // Numbers the rows apart from the entries, so a skipped entry leaves no gap: if entry 1
        // has no title, entry 2 becomes row 1. ajouteItemList relies on this, as it cuts the table
        // to the number it is given.
        int added = 0;
        // size() counts the named entries too, so the loop runs past the last hit. With "status",
        // "hierarchie" and two hits it tries keys "0" to "3"; the last two give empty maps, whose
        // empty title is skipped.
        for (int i = 0; i < answer.size(); ++i) {
            const QVariantMap hit = answer.value(QString::number(i)).toMap();
            const QString title = utf8(hit, QStringLiteral("docTitle"));
            if (title.trimmed().isEmpty())
                continue;
            const QString fileName = obxBaseName(text(hit, QStringLiteral("docFileName")));
            const QString thumbnail = thumbnailPathOf(fileName);
            const QString docId = text(hit, QStringLiteral("docId"));
            // A hit without a cached picture is listed at once with the placeholder icon, and its
            // picture is asked for after the loop.
            if (!QFileInfo::exists(thumbnail)) {
                missingIds << docId;
                missingNames << QFileInfo(thumbnail).fileName();
            }
            ajouteItemList(added, title, text(hit, QStringLiteral("docType")), text(hit, QStringLiteral("docDate")),
                           obxSizeText(hit.value(QStringLiteral("docSize")).toUInt()), docId,
                           text(hit, QStringLiteral("URI")), QFileInfo(thumbnail),
                           utf8(hit, QStringLiteral("docAuteur")), hit.value(QStringLiteral("docNote")).toInt(),
                           utf8(hit, QStringLiteral("docResume")), utf8(hit, QStringLiteral("docMotscles")),
                           utf8(hit, QStringLiteral("docMD5")), fileName, utf8(hit, QStringLiteral("docMime")),
                           QByteArray::fromBase64(hit.value(QStringLiteral("docLOM")).toByteArray()));
            ++added;
        }
        lwRechercheHierarchie->clear();
        QSet<QString> shown;
        // The words of the three entries are merged and each is shown once: "a;b" and "b;c" give
        // a, b and c.
        for (const QString &key : {QStringLiteral("hierarchie"), QStringLiteral("TA"), QStringLiteral("RS")}) {
            if (!answer.contains(key) || answer.value(key).isNull())
                continue;
            for (const QString &part : utf8(answer, key).split(QLatin1Char(';'))) {
                if (!shown.contains(part)) {
                    shown.insert(part);
                    lwRechercheHierarchie->addItem(new QListWidgetItem(QIcon(), part));
                }
            }
        }
        // One request covers the missing pictures of the whole list. Ids and file names go as two
        // comma-separated texts in the same order, so the two must be filled in step.
        if (!missingIds.isEmpty()) {
            QVariantMap ask;
            ask.insert(QStringLiteral("ids"), missingIds.join(QLatin1Char(',')));
            ask.insert(QStringLiteral("fileNames"), missingNames.join(QLatin1Char(',')));
            m_client->call(QStringLiteral("obx.getThumbnails"), {ask}, this,
                           SLOT(rpcGetThumbnails(QVariant &, QNetworkReply *)), this, SLOT(rpcFault(int, QString)));
            // This wait is counted by hand, without the processEvents of waitForAnswer, so no
            // click or other answer is handled while this method is still working on the views.
            // rpcGetThumbnails or rpcFault takes the cursor back.
            ++m_cursorsSet;
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
    }
    twMediathequeGetComplet->resizeColumnsToContents();
    twMediathequeGetComplet->resizeRowsToContents();
    twMediathequeGetComplet->horizontalHeader()->setStretchLastSection(true);
}

// Puts one hit into both views with the same roles. num must equal the number of rows so far:
// setRowCount would cut off rows from num onwards, and the icon is inserted at the same position.
void OmbrixMediathequeGetV1::ajouteItemList(int num, QString titre, QString type, QString date, QString size,
                                            QString docId, QString URI, QFileInfo absoluteFilePath,
                                            QString contributeur, int note, QString resume, QString motscles,
                                            QString md5, QString docFileName, QString docMimeType, QByteArray docLOM)
{
    const QList<QPair<int, QVariant>> roles{{RoleDocId, docId},
                                            {RoleUri, URI},
                                            {RoleThumbnail, absoluteFilePath.absoluteFilePath()},
                                            {RoleContributor, contributeur},
                                            {RoleNote, note},
                                            {RoleSummary, resume},
                                            {RoleKeywords, motscles},
                                            {RoleMd5, md5},
                                            {RoleFileName, docFileName},
                                            {RoleMime, docMimeType},
                                            {RoleLom, docLOM}};
    QTableWidgetItem *first = new QTableWidgetItem(titre);
    for (const auto &r : roles)
        first->setData(r.first, r.second);
    first->setData(RoleTitle, titre);
    QTableWidgetItem *rating = new QTableWidgetItem;
    // Stored as a number, not as text, so that a sorted table compares ratings by value: as
    // strings, "10" would come before "9".
    rating->setData(Qt::DisplayRole, note);
    const QList<QTableWidgetItem *> cells{
        first,  new QTableWidgetItem(type),        new QTableWidgetItem(date), new QTableWidgetItem(size),
        rating, new QTableWidgetItem(contributeur)};
    twMediathequeGetComplet->setRowCount(num);
    twMediathequeGetComplet->insertRow(num);
    for (int column = 0; column < cells.size(); ++column)
        twMediathequeGetComplet->setItem(num, column, cells.at(column));

    QListWidgetItem *icon = new QListWidgetItem;
    for (const auto &r : roles)
        icon->setData(r.first, r.second);
    // Rebuilds the picture's name with the suffix ".png": "carte.png" gives "carte" and then
    // "carte.png" again, while "a.b.png" loses just its last part. The name is kept in
    // RoleIconName, by which rpcGetThumbnails finds the icons to refresh.
    const QFileInfo iconFile(obxThumbnailFolder().absolutePath() + QLatin1Char('/')
                             + absoluteFilePath.completeBaseName() + QStringLiteral(".png"));
    icon->setData(RoleIconName, iconFile.fileName());
    icon->setData(RoleTitle, titre);
    lwMediathequeGetSimpleSetIcon(icon, iconFile);
    lwMediathequeGetSimple->insertItem(num, icon);
}

void OmbrixMediathequeGetV1::lwMediathequeGetSimpleSetIcon(QListWidgetItem *itemIcone, QFileInfo ficone)
{
    // A missing file and an unreadable one both end as a null image, and so as the placeholder
    // icon. readHits counts on this for pictures that are still to come.
    const QImage picture = ficone.exists()
        ? OmbrixFileV1::obxFileReadPicture(ficone.absoluteFilePath(), lwMediathequeGetSimple->iconSize())
        : QImage();
    itemIcone->setData(Qt::DecorationRole, picture.isNull() ? QIcon(QStringLiteral(":/ombrixfilev1/fond-vide"))
                                                            : QIcon(QPixmap::fromImage(picture)));
}

// Fills the info panel for a hit of either view and brings m_lom in line with it. The role map is
// a copy, so it does not depend on the item it came from.
void OmbrixMediathequeGetV1::communItemSelectionChange(QMap<int, QVariant> val)
{
    // The button's style decodes its picture whole: only one within the bound.
    const QString thumbnail = val.value(RoleThumbnail).toString();
    btnImage->setIconeNormale(QFileInfo::exists(thumbnail) && OmbrixFileV1::obxFilePictureFits(thumbnail) ? thumbnail
                                                                                                        : QString());
    btnImage->update();
    lblRessourceIDValue->setText(val.value(RoleDocId).toString());
    lblTitre->setText(val.value(RoleTitle).toString());
    // Both texts come from the server and go into an HTML document. Escaping makes a "<" in them
    // appear as a character instead of starting markup.
    teMotsCles->setHtml(tr("<h3><center>Mots Clés</center></h3>") + val.value(RoleKeywords).toString().toHtmlEscaped());
    teResume->setHtml(tr("<h3><center>Résumé</center></h3>") + val.value(RoleSummary).toString().toHtmlEscaped());
    const QString cached =
        obxDownloadFolder().absolutePath() + QLatin1Char('/') + obxBaseName(val.value(RoleFileName).toString());
    // A cached copy is preferred, and its own record is used. Otherwise the record sent with the
    // hit, already decoded from base64 in readHits, is loaded into the current m_lom. isFile also
    // rules out the folder itself, which the path names when the hit has no file name.
    if (QFileInfo(cached).isFile() && m_file) {
        m_file->obxFileSetFileName(cached);
        m_lom = m_file->obxFileGetLOM();
    } else if (m_lom) {
        m_lom->obxLOMimportFromByteArray(val.value(RoleLom).toByteArray());
    }
    // Kept for obxGetLOM, which falls back on it when nothing is selected.
    m_resourceId = val.value(RoleDocId).toString();
    btnTelecharger->setEnabled(true);
}

void OmbrixMediathequeGetV1::on_twMediathequeGetComplet_itemSelectionChanged()
{
    // Clearing the table can change the selection as well, so an empty list is normal here and
    // leaves the panel alone.
    const QList<QTableWidgetItem *> items = twMediathequeGetComplet->selectedItems();
    if (items.isEmpty())
        return;
    QTableWidgetItem *first = twMediathequeGetComplet->item(items.first()->row(), 0);
    if (first)
        communItemSelectionChange(hitData(first));
}

void OmbrixMediathequeGetV1::on_lwMediathequeGetSimple_itemSelectionChanged()
{
    const QList<QListWidgetItem *> items = lwMediathequeGetSimple->selectedItems();
    if (!items.isEmpty())
        communItemSelectionChange(hitData(items.first()));
}

void OmbrixMediathequeGetV1::on_cbAvertirQuandDispo_toggled(bool checked)
{
    leAdresseMailRappel->setEnabled(checked);
    lblAdresseMail->setEnabled(checked);
}

void OmbrixMediathequeGetV1::on_btnSignaler_clicked()
{
    // Disabled before sending, so a failed search is reported once; readHits enables it again at
    // the next one. Reports go to the data service alone.
    btnSignaler->setEnabled(false);
    if (m_service != obxData)
        return;
    QVariantMap alert;
    alert.insert(QStringLiteral("mot"), leRechercheRappel->text().trimmed());
    alert.insert(QStringLiteral("commentaires"), teCommentairesRappel->toPlainText().trimmed());
    alert.insert(QStringLiteral("email"), leAdresseMailRappel->text().trimmed());
    m_client->call(QStringLiteral("obx.sendAlertNoRessource"), {alert}, this,
                   SLOT(rpcSendAlertNoRessource(QVariant &, QNetworkReply *)), this, SLOT(rpcFault(int, QString)));
    waitForAnswer();
}

void OmbrixMediathequeGetV1::rpcSendAlertNoRessource(QVariant &, QNetworkReply *)
{
    answerArrived();
    stackedWidget->setCurrentWidget(PageRecherche);
    frmMerciNouvelleRecherche->show();
    // The frame is the timer's context object: if the widget is destroyed within the five seconds,
    // the call is dropped instead of reaching a deleted frame.
    QTimer::singleShot(5000, frmMerciNouvelleRecherche, &QWidget::hide);
}

// Common end of the failed requests. Nothing here tells which one failed, so the progress bar is
// switched off in any case, though a download is what turns it on.
void OmbrixMediathequeGetV1::rpcFault(int code, QString errorMessage)
{
    m_client->setProgressBar(false, false, nullptr);
    answerArrived();
    // The text comes from outside the program, so the log keeps no more than its first 200
    // characters.
    OMBRIX_LOG_WARN << "media library call failed:" << code << errorMessage.left(200);
    // A transport error is treated as a lost connection, and obxSSOLogin is called besides showing
    // the message. An answer that cannot be parsed has a text of its own, and any other code is
    // shown to the user as a refusal by the server.
    if (code == MaiaFault::TransportError) {
        if (m_nam)
            m_nam->obxSSOLogin();
        showMessage(tr("La médiathèque ne répond pas. Vérifiez votre connexion, puis recommencez."));
    } else if (code == MaiaFault::NotWellFormed || code == MaiaFault::NotXmlRpc) {
        showMessage(tr("La médiathèque a envoyé une réponse illisible. Recommencez plus tard."));
    } else {
        showMessage(tr("La médiathèque a refusé la demande (%1).").arg(code));
    }
}

void OmbrixMediathequeGetV1::on_btnCustom1_clicked()
{
    emit signalMediathequeCustomBouton1Clicked();
}

// The buttons are checkable, so a click on the one already checked unchecks it before this slot
// runs. Setting both states again keeps exactly one checked, the one of the page in front.
void OmbrixMediathequeGetV1::on_tbVueListe_clicked()
{
    tbVueListe->setChecked(true);
    tbVueIcones->setChecked(false);
    stackedWidget->setCurrentWidget(pageResultats);
}

void OmbrixMediathequeGetV1::on_tbVueIcones_clicked()
{
    tbVueIcones->setChecked(true);
    tbVueListe->setChecked(false);
    stackedWidget->setCurrentWidget(pageResultatsIcones);
}

void OmbrixMediathequeGetV1::on_lwRechercheMotsCles_itemClicked(QListWidgetItem *item)
{
    // Deleting the item also takes it out of the list, so the count below no longer includes it.
    // With no keyword left, the suggestions go too, and slotLanceRecherche stops after clearing
    // the results.
    delete item;
    if (lwRechercheMotsCles->count() == 0)
        lwRechercheHierarchie->clear();
    slotLanceRecherche();
}

void OmbrixMediathequeGetV1::on_lwRechercheHierarchie_itemClicked(QListWidgetItem *item)
{
    // Copied first, because the search started below may reach readHits, which clears this list
    // and deletes the item. The clicked word replaces the earlier keywords instead of joining
    // them.
    const QString word = item->text();
    lwRechercheMotsCles->clear();
    leRecherche->setText(word);
    on_btnRecherche_clicked();
}

void OmbrixMediathequeGetV1::on_tbClose_clicked()
{
    emit signalObxMediathequeGetCloseOrHide();
}

// Caches the pictures readHits asked for and refreshes the icons that wait for them. If another
// search has replaced the hits in the meantime, a picture is still cached and simply finds no
// icon.
void OmbrixMediathequeGetV1::rpcGetThumbnails(QVariant &v, QNetworkReply *)
{
    answerArrived();
    // The icons by the name of their picture, found in one pass over the hits.
    QHash<QString, QList<QListWidgetItem *>> icons;
    // Several hits can share one picture name, so each name leads to a list of icons and not to a
    // single one.
    for (int i = 0; i < lwMediathequeGetSimple->count(); ++i) {
        QListWidgetItem *item = lwMediathequeGetSimple->item(i);
        icons[item->data(RoleIconName).toString()] << item;
    }
    const QVariantMap answer = v.toMap();
    for (int i = 0; i < answer.size(); ++i) {
        const QVariantMap entry = answer.value(QString::number(i)).toMap();
        const QString name = obxBaseName(utf8(entry, QStringLiteral("docFileName")));
        if (name.isEmpty())
            continue;
        QByteArray bytes = QByteArray::fromBase64(entry.value(QStringLiteral("docThumbnail")).toByteArray());
        // The buffer works on the array itself and not on a copy, so the array has to outlive it
        // and stay unchanged while it is read.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // A small answer can declare a picture of gigabytes: such a one is neither kept nor shown.
        const QImage picture = OmbrixFileV1::obxFileReadPicture(&buffer, lwMediathequeGetSimple->iconSize());
        if (picture.isNull()) {
            OMBRIX_LOG_WARN << "thumbnail refused:" << name;
            continue;
        }
        // The bytes are cached as received, not as decoded, and after they have proved readable. A
        // refused picture leaves no file, so the next search that lists the hit asks for it again.
        const QString path = thumbnailPathOf(name);
        if (!OmbrixFileV1::obxFileWriteCache(path, bytes))
            continue;
        const QIcon icon{QPixmap::fromImage(picture)};
        // The key is the file name made by thumbnailPathOf, which has to match the RoleIconName
        // set in ajouteItemList.
        for (QListWidgetItem *item : icons.value(QFileInfo(path).fileName()))
            item->setData(Qt::DecorationRole, icon);
    }
}

// Reads the page in front, since each view has a selection of its own and the hidden one may point
// to another hit. The hint and failure pages give an empty map.
QMap<int, QVariant> OmbrixMediathequeGetV1::selectedData() const
{
    if (stackedWidget->currentWidget() == pageResultats) {
        const QList<QTableWidgetItem *> items = twMediathequeGetComplet->selectedItems();
        if (!items.isEmpty())
            if (QTableWidgetItem *first = twMediathequeGetComplet->item(items.first()->row(), 0))
                return hitData(first);
    } else if (stackedWidget->currentWidget() == pageResultatsIcones) {
        const QList<QListWidgetItem *> items = lwMediathequeGetSimple->selectedItems();
        if (!items.isEmpty())
            return hitData(items.first());
    }
    return {};
}

// Opens the cached copy when its MD5 equals the one sent with the hit, and asks the server
// otherwise. A file changed on the server has another sum, so it is fetched again and replaces the
// old copy.
void OmbrixMediathequeGetV1::on_btnTelecharger_clicked()
{
    const QMap<int, QVariant> val = selectedData();
    if (val.isEmpty())
        return;
    m_resourceId = val.value(RoleDocId).toString();
    const QString md5 = val.value(RoleMd5).toString();
    const QString name = obxBaseName(val.value(RoleFileName).toString());
    if (!name.isEmpty()) {
        const QString cached = obxDownloadFolder().absolutePath() + QLatin1Char('/') + name;
        if (QFileInfo(cached).isFile() && OmbrixFileV1::obxFileMD5(cached) == md5) {
            handleOpenFile(cached);
            return;
        }
    }
    // Switched off again in rpcGetFile or rpcFault, whichever ends the request.
    m_client->setProgressBar(true, false, nullptr);
    m_client->call(QStringLiteral("obx.getFile"), {m_resourceId}, this, SLOT(rpcGetFile(QVariant &, QNetworkReply *)),
                   this, SLOT(rpcFault(int, QString)));
    waitForAnswer();
}

void OmbrixMediathequeGetV1::on_lwMediathequeGetSimple_itemDoubleClicked(QListWidgetItem *)
{
    on_btnTelecharger_clicked();
}

void OmbrixMediathequeGetV1::on_twMediathequeGetComplet_itemDoubleClicked(QTableWidgetItem *)
{
    on_btnTelecharger_clicked();
}

// Saves the answer in the service's download folder, then goes on as for a cached copy. A failure
// to save emits the download signal with -1, so a listener learns that no file came.
void OmbrixMediathequeGetV1::rpcGetFile(QVariant &v, QNetworkReply *)
{
    answerArrived();
    m_client->setProgressBar(false, false, nullptr);
    const QVariantMap answer = v.toMap();
    QString name =
        answer.contains(QStringLiteral("name")) ? obxBaseName(text(answer, QStringLiteral("name"))) : QString();
    // Without a usable name the file is called after the resource: id 42 gives
    // "OmbrixMediathequeGetV1-42". If the id is empty as well, the bare prefix remains, and the
    // test below ends the download before anything is written.
    if (name.isEmpty())
        name = QStringLiteral("OmbrixMediathequeGetV1-") + obxBaseName(m_resourceId);
    if (name == QLatin1String("OmbrixMediathequeGetV1-")) {
        emit signalMediathequeFileDownloaded(m_file, -1);
        return;
    }
    const QString path = obxDownloadFolder().absolutePath() + QLatin1Char('/') + name;
    QFile file(path);
    // Truncating replaces an older copy of the same name, the usual case when the MD5 no longer
    // matched.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        showMessage(tr("Le fichier %1 ne peut pas être enregistré : %2").arg(name, file.errorString()));
        emit signalMediathequeFileDownloaded(m_file, -1);
        return;
    }
    const QByteArray content = QByteArray::fromBase64(answer.value(QStringLiteral("content")).toByteArray());
    const bool written = file.write(content) == content.size();
    file.close();
    if (!written) {
        // A part of a file is worth nothing and would pass for the whole next time.
        file.remove();
        showMessage(tr("Le fichier %1 ne peut pas être enregistré : %2").arg(name, file.errorString()));
        emit signalMediathequeFileDownloaded(m_file, -1);
        return;
    }
    handleOpenFile(path);
}

bool OmbrixMediathequeGetV1::obxDesktopMayOpen(const QString &path)
{
    // Documents only, never a program, a script or a desktop entry: what the content
    // says and what the name says (the desktop goes by the name) must both be documents.
    auto isDocument = [](const QMimeType &type) {
        // Checked before the prefixes below, because a listed type could pass them:
        // "image/svg+xml" also starts with "image/". inherits matches types derived from a listed
        // one too.
        for (const char *refused : {"application/x-executable", "application/x-sharedlib", "application/x-shellscript",
                                    "application/x-desktop", "text/html", "image/svg+xml"})
            if (type.inherits(QLatin1String(refused)))
                return false;
        const QString name = type.name();
        return name.startsWith(QLatin1String("image/")) || name.startsWith(QLatin1String("audio/"))
            || name.startsWith(QLatin1String("video/")) || name == QLatin1String("application/pdf");
    };
    const QMimeDatabase db;
    // Both lookups have to agree. A shell script named "photo.jpg" fails on its content, and a
    // picture named "photo.desktop" fails on its name. An unknown suffix gives
    // "application/octet-stream", which is refused as well.
    return isDocument(db.mimeTypeForFile(path, QMimeDatabase::MatchContent))
        && isDocument(db.mimeTypeForFile(path, QMimeDatabase::MatchExtension));
}

// Last step for a fresh download and for a cached copy. A unit is opened into m_file and announced
// with 1; another file goes to the desktop and is announced with 0. A refusal emits
// signalMediathequeMessage through showMessage and no download signal.
void OmbrixMediathequeGetV1::handleOpenFile(QString filename)
{
    // The suffix of any service counts, not just that of the current one, and the comparison is
    // case-sensitive.
    const bool isUnit = std::any_of(unitSuffixes().cbegin(), unitSuffixes().cend(),
                                    [&](const QString &s) { return filename.endsWith(s); });
    if (isUnit && QCoreApplication::applicationName() != kQuendis) {
        if (!m_file || !m_file->obxFileOpen(filename, QStringLiteral("zip"))) {
            const QString reason = m_file ? m_file->obxFileLastError() : QString();
            OMBRIX_LOG_WARN << "downloaded unit not opened:" << filename << reason;
            showMessage(tr("Le module %1 ne peut pas être ouvert : %2").arg(QFileInfo(filename).fileName(), reason));
            return;
        }
        // Fetched again so that m_lom belongs to the unit just opened and not to an earlier
        // selection.
        m_lom = m_file->obxFileGetLOM();
        emit signalMediathequeFileDownloaded(m_file, 1);
        return;
    }
    if (!obxDesktopMayOpen(filename)) {
        OMBRIX_LOG_WARN << "downloaded file not handed to the desktop:" << filename;
        showMessage(tr("Le fichier %1 n'est ni une image, ni un son, ni une vidéo, ni un document PDF : il n'est pas "
                       "ouvert.")
                        .arg(QFileInfo(filename).fileName()));
        return;
    }
    // fromLocalFile takes the path literally, so a "#" or "%" in the file name is not read as part
    // of a URL's syntax.
    QDesktopServices::openUrl(QUrl::fromLocalFile(filename));
    emit signalMediathequeFileDownloaded(m_file, 0);
}

void OmbrixMediathequeGetV1::on_btnImage_clicked()
{
    const QMap<int, QVariant> val = selectedData();
    m_viewer->obxLoadUrl(obxPreviewUrl(val.value(RoleFileName).toString()));
    m_viewer->show();
}

// With nothing selected, m_resourceId still names the last resource selected or downloaded, and
// the record of that one is asked for.
void OmbrixMediathequeGetV1::obxGetLOM()
{
    const QMap<int, QVariant> val = selectedData();
    if (!val.isEmpty())
        m_resourceId = val.value(RoleDocId).toString();
    m_client->call(QStringLiteral("obx.getLOM"), {m_resourceId}, this, SLOT(rpcGetLOM(QVariant &, QNetworkReply *)),
                   this, SLOT(rpcFault(int, QString)));
    waitForAnswer();
}

void OmbrixMediathequeGetV1::rpcGetLOM(QVariant &v, QNetworkReply *)
{
    answerArrived();
    // The import comes before the signal, so a listener finds the record already filled. The
    // signal is sent even when there is no record object.
    if (m_lom)
        m_lom->obxLOMimportFromByteArray(
            QByteArray::fromBase64(v.toMap().value(QStringLiteral("docLOM")).toByteArray()));
    emit signalMediathequeLomDownloaded();
}

void OmbrixMediathequeGetV1::obxCheckDoublon(QString value)
{
    m_client->call(QStringLiteral("obx.checkDoublon"), {value}, this,
                   SLOT(rpcCheckDoublon(QVariant &, QNetworkReply *)), this, SLOT(rpcFault(int, QString)));
    waitForAnswer();
}

void OmbrixMediathequeGetV1::rpcCheckDoublon(QVariant &v, QNetworkReply *)
{
    answerArrived();
    // "-1" stands for no match and passes silently; an id means that the resource is already
    // known.
    if (text(v.toMap(), QStringLiteral("docId")) != QLatin1String("-1"))
        QMessageBox::warning(this, tr("ombrix-data"),
                             tr("Attention il semblerait que cette ressource ait déjà été indexée !\nVérifiez à l'aide "
                                "de la recherche..."),
                             QMessageBox::Ok, QMessageBox::Ok);
}

void OmbrixMediathequeGetV1::obxGetValidationWaitingList()
{
    m_client->call(QStringLiteral("obx.getValidationWaitingList"), {}, this,
                   SLOT(rpcGetValidationWaitingList(QVariant &, QNetworkReply *)), this, SLOT(rpcFault(int, QString)));
    waitForAnswer();
}

void OmbrixMediathequeGetV1::rpcGetValidationWaitingList(QVariant &v, QNetworkReply *)
{
    answerArrived();
    // This list does not come from keywords, so they are cleared too. The clearing also turns
    // sorting off and removes the old icons, both of which readHits relies on.
    obxClearResults(true);
    readHits(v.toMap());
}

void OmbrixMediathequeGetV1::obxGetMyRessourcesToModifyList()
{
    QVariantMap who;
    // Without a network manager there is no login to send, and the request goes out with an empty
    // email.
    who.insert(QStringLiteral("email"), m_nam ? m_nam->obxGetSSOLogin() : QString());
    m_client->call(QStringLiteral("obx.getMyRessourcesToModifyList"), {who}, this,
                   SLOT(rpcGetMyRessourcesToModifyList(QVariant &, QNetworkReply *)), this,
                   SLOT(rpcFault(int, QString)));
    waitForAnswer();
}

void OmbrixMediathequeGetV1::rpcGetMyRessourcesToModifyList(QVariant &v, QNetworkReply *)
{
    answerArrived();
    obxClearResults(true);
    readHits(v.toMap());
}

// Ends the wait and uses nothing of the answer.
void OmbrixMediathequeGetV1::rpcVote(QVariant &, QNetworkReply *)
{
    answerArrived();
}

// Gives an empty string when nothing is selected, since looking up a role in an empty map yields
// an invalid variant.
QString OmbrixMediathequeGetV1::obxGetSelectedURI() const
{
    return selectedData().value(RoleUri).toString();
}

// Works on the table and does nothing while another page is in front.
void OmbrixMediathequeGetV1::obxRemoveSelectedItem()
{
    if (stackedWidget->currentWidget() != pageResultats)
        return;
    const QList<QTableWidgetItem *> items = twMediathequeGetComplet->selectedItems();
    if (!items.isEmpty())
        twMediathequeGetComplet->removeRow(items.first()->row());
}

// Routes a single click to the slots of the double click, which start the download. Unique
// connections make a repeated call harmless: a click still starts one download. Turning it off
// removes these links, while the double click, bound by name in setupForm, keeps working.
void OmbrixMediathequeGetV1::obxSetItemClickDownloads(bool on)
{
    if (on) {
        connect(lwMediathequeGetSimple, &QListWidget::itemClicked, this,
                &OmbrixMediathequeGetV1::on_lwMediathequeGetSimple_itemDoubleClicked, Qt::UniqueConnection);
        connect(twMediathequeGetComplet, &QTableWidget::itemClicked, this,
                &OmbrixMediathequeGetV1::on_twMediathequeGetComplet_itemDoubleClicked, Qt::UniqueConnection);
    } else {
        disconnect(lwMediathequeGetSimple, &QListWidget::itemClicked, this,
                   &OmbrixMediathequeGetV1::on_lwMediathequeGetSimple_itemDoubleClicked);
        disconnect(twMediathequeGetComplet, &QTableWidget::itemClicked, this,
                   &OmbrixMediathequeGetV1::on_twMediathequeGetComplet_itemDoubleClicked);
    }
}

void OmbrixMediathequeGetV1::obxSetRechercheFrameVisible(bool visible)
{
    frmRecherche->setVisible(visible);
}

void OmbrixMediathequeGetV1::obxHideInfoPanel(bool hide)
{
    infoPanel->setVisible(!hide);
}

// Takes the same path as the user's click, so it has no effect while the button is disabled, for
// example after a failed search.
void OmbrixMediathequeGetV1::obxDownload()
{
    btnTelecharger->click();
}

// The manager comes from the application and can report other replies as well, so the object name
// picks out the one meant here. After that reply the slot disconnects itself and hears of no
// further ones.
void OmbrixMediathequeGetV1::slotDownloadFinished(QNetworkReply *reply)
{
    if (reply && reply->objectName() == QLatin1String("OmbrixMediathequeGetDownload") && m_nam)
        disconnect(m_nam, &QNetworkAccessManager::finished, this, &OmbrixMediathequeGetV1::slotDownloadFinished);
}
