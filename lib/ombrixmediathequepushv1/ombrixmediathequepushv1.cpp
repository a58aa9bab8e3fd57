/*
 * Runs the general part of the upload form: choosing the target service, moving between pages,
 * emptying the fields, taking over a unit or a record, and editing the keyword list. The service
 * held in m_service decides the upload address, the identifier base, the unit extension and the
 * first page shown. Callers hand over a unit with obxSetFile or only its metadata with obxSetLOM,
 * and both then refresh the form from m_lom. The constructor needs the form and the client in
 * place before it sets the service, because that step uses both.
 */
#include "ombrixmediathequepushv1.h"

#include "maiaxmlrpcclient.h"
#include "ombrixapplicationv1.h"
#include "ombrixfilev1.h"
#include "ombrixmediathequepushv1ui.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "ombrixscolomfrv1.h"
#include "ombrixsearchkeywordslineedit.h"
#include "ombrixsitesettingsv1.h"

#include <QMenu>
#include <QShortcut>
#include <QStyle>

namespace {

// Deleter for the shared record: when the last reference goes, deletion waits for the event loop,
// so a reference dropped in the middle of one of the object's own signals does no harm.
void deleteLaterLom(OmbrixLOMV1 *lom)
{
    if (lom)
        lom->deleteLater();
}

// The same delayed deletion for the unit that the constructor creates.
void deleteLaterFile(OmbrixFileV1 *file)
{
    if (file)
        file->deleteLater();
}

// QUrl gives -1 when the address names no port, and the host is then returned alone; host
// "exemple" with port 8080 gives "exemple:8080". The scheme and the path are dropped.
QString hostOf(const QString &base)
{
    const QUrl url(base);
    return url.port() > 0 ? QStringLiteral("%1:%2").arg(url.host()).arg(url.port()) : url.host();
}

QString serviceBase(OmbrixMediathequePushV1::enumMediathequeOrData service)
{
    switch (service) {
    case OmbrixMediathequePushV1::obxData:
        return OmbrixSiteSettingsV1::dataBase();
    case OmbrixMediathequePushV1::obxFichiers:
        return OmbrixSiteSettingsV1::fichiersBase();
    default:
        return OmbrixSiteSettingsV1::mediathequeBase();
    }
}

} // namespace

void OmbrixMediathequePushV1::retranslateForm()
{
    // The hint is kept as an untranslated string and translated on each call, so it can follow
    // every change of language.
    ui->teSCOLOMFR1_4->setPlaceholderText(tr(m_descriptionHint));
    m_removeKeyword->setText(tr("&Supprimer de la selection"));
}

void OmbrixMediathequePushV1::changeEvent(QEvent *event)
{
    // A language change can arrive while the constructor is still running; m_removeKeyword is
    // still null until the keyword menu is made, and retranslateForm needs it.
    if (event->type() == QEvent::LanguageChange && m_removeKeyword) {
        // The generated texts are set first, so that those of retranslateForm have the last word.
        ui->retranslateUi(this);
        retranslateForm();
        relabelVocabularies();
    }
    QWidget::changeEvent(event);
}

OmbrixMediathequePushV1::OmbrixMediathequePushV1(QWidget *parent, QString service)
    : QWidget(parent),
      OmbrixMediathequeCommon(),
      ui(new Ui::OmbrixMediathequePushV1)
{
    // A static library's resources are not registered by themselves in Qt; this call does it.
    Q_INIT_RESOURCE(ombrixmediathequepushv1);
    ui->setupUi(this);
    ui->teSCOLOMFR1_4->clear();
    m_descriptionHint = QT_TR_NOOP("Description dans la langue du document");
    ui->teSCOLOMFR1_4->setPlaceholderText(tr(m_descriptionHint));
    m_documentMime = QStringLiteral("application/ombrix");
    // Starts with a new record, so the form has one to work with before obxSetFile or obxSetLOM
    // supplies another.
    m_lom = QSharedPointer<OmbrixLOMV1>(new OmbrixSCOLOMFrV1, deleteLaterLom);
    m_file = QSharedPointer<OmbrixFileV1>(new OmbrixFileV1(this), deleteLaterFile);
    m_file->setObjectName(QStringLiteral("depuis ombrixmediathequepush"));
    // Null when there is no application object; showEvent tests it before use.
    m_manager = manager();
    m_client = new MaiaXmlRpcClient(this);
    // Must follow the creation of the client, whose address it sets, and of the form, whose first
    // page it shows.
    obxSetServiceDistant(service);
    if (m_service == obxMediatheque)
        slotUpdateInterfaceFromLom();

    m_keywordMenu = new QMenu(ui->OmbrixMediathequePushlwMotsCles);
    QAction *remove = m_keywordMenu->addAction(style()->standardIcon(QStyle::SP_DialogResetButton), QString());
    m_removeKeyword = remove;
    remove->setIconVisibleInMenu(true);
    // Comes after m_removeKeyword is set, since it writes that action's text.
    retranslateForm();
    connect(remove, &QAction::triggered, this, &OmbrixMediathequePushV1::slotDeleteItemKeywords, Qt::UniqueConnection);
    connect(ui->OmbrixMediathequePushleMotCle, &OmbrixSearchKeywordsLineEdit::obxSignalKeywordsDownloaded, this,
            &OmbrixMediathequePushV1::slotKeywordsDownloaded, Qt::UniqueConnection);
    auto *deleteKey = new QShortcut(QKeySequence(Qt::Key_Delete), ui->OmbrixMediathequePushlwMotsCles);
    // Limits the Delete key to the moments when the keyword list itself has the focus, so it keeps
    // its usual meaning in the text fields.
    deleteKey->setContext(Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &OmbrixMediathequePushV1::slotDeleteItemKeywords,
            Qt::UniqueConnection);

    buildTaxonomyTree();
    m_lastPage = ui->widgetOmbrixMediathequePushPage1;
    // The signal's value is passed straight to the frame holding the Previous and Next buttons:
    // false locks both, true frees them.
    connect(this, &OmbrixMediathequePushV1::signalMediathequePushFileOver, ui->frmOmbrixMediathequePushPrecedentSuivant,
            &QWidget::setEnabled, Qt::UniqueConnection);
}

OmbrixMediathequePushV1::~OmbrixMediathequePushV1()
{
    // restoreWaitCursor must lower m_waitCursors on each call, or this loop would not end.
    while (m_waitCursors > 0)
        restoreWaitCursor();
    // Has to run while m_file is still held, because it also gives the unit its own file name
    // back.
    removePackedFile();
    // Frees only the structure of pointers. The widgets are children of this one and live until
    // the base destructor, so the keyword menu, itself a child of a list, can still be deleted
    // below.
    delete ui;
    m_lom.reset();
    m_file.reset();
    delete m_client;
    delete m_keywordMenu;
}

OmbrixNetworkAccessManagerV1 *OmbrixMediathequePushV1::manager() const
{
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    return app ? app->networkAccessManager() : nullptr;
}

// Gives null when the record is of another kind or when there is no record, so callers must test
// the result.
OmbrixSCOLOMFrV1 *OmbrixMediathequePushV1::scoLom() const
{
    return dynamic_cast<OmbrixSCOLOMFrV1 *>(m_lom.data());
}

void OmbrixMediathequePushV1::obxSetServiceDistant(QString name)
{
    obxSetServiceDistantEnum(obxServiceNamed(name));
}

QString OmbrixMediathequePushV1::obxUploadEndpoint(enumMediathequeOrData service)
{
    QString base = serviceBase(service);
    // All trailing slashes go, so a base written with none, one or several gives the same endpoint
    // with a single slash before the script name.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/Xupload.php");
}

QString OmbrixMediathequePushV1::obxIdentifierBase(enumMediathequeOrData service)
{
    // Only host and port come from the configured base. The scheme is fixed, so identifiers keep
    // the same form even when the server is reached over https.
    return QStringLiteral("http://") + hostOf(serviceBase(service)) + QStringLiteral("/URI/");
}

QString OmbrixMediathequePushV1::obxUnitExtension(enumMediathequeOrData service)
{
    switch (service) {
    case obxData:
        return QStringLiteral("obd");
    case obxFichiers:
        return QStringLiteral("obf");
    default:
        return QStringLiteral("obx");
    }
}

int OmbrixMediathequePushV1::obxStatusResult(const QString &status)
{
    // Only the first character counts: "201" gives 1, "404" and "500" give -1, while "302" or an
    // empty status gives 0.
    if (status.startsWith(QLatin1Char('2')))
        return 1;
    if (status.startsWith(QLatin1Char('4')) || status.startsWith(QLatin1Char('5')))
        return -1;
    return 0;
}

void OmbrixMediathequePushV1::obxSetServiceDistantEnum(enumMediathequeOrData service)
{
    // Stored first, because showFirstPage reads it to choose the page.
    m_service = service;
    m_client->setUrl(QUrl(obxUploadEndpoint(service)));
    showFirstPage();
}

// Moves by the given number of pages and then sets both buttons for the page reached. A step of 0
// stays in place and only refreshes the buttons, which showFirstPage uses.
void OmbrixMediathequePushV1::gestionBtnSuivantPrecedent(int mouvement)
{
    QStackedWidget *stack = ui->stackedWidgetOmbrixMediathequePush;
    const int target = stack->currentIndex() + mouvement;
    // A step beyond either end is ignored and leaves the buttons as they are: with four pages, +1
    // from index 3 gives 4, which is above 3.
    if (target < 0 || target > stack->count() - 1)
        return;
    stack->setCurrentIndex(target);
    ui->btnOmbrixMediathequePushPrecedent->setEnabled(stack->currentIndex() != 0);
    ui->btnOmbrixMediathequePushSuivant->setEnabled(stack->currentIndex() != stack->count() - 1);
}

void OmbrixMediathequePushV1::on_btnOmbrixMediathequePushPrecedent_clicked()
{
    gestionBtnSuivantPrecedent(-1);
}

void OmbrixMediathequePushV1::on_btnOmbrixMediathequePushSuivant_clicked()
{
    gestionBtnSuivantPrecedent(1);
}

void OmbrixMediathequePushV1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Checked at every showing, so a login is asked for again as long as the status is not 1.
    if (m_manager && m_manager->obxGetSSOAuthStatus() != 1)
        m_manager->obxSSOLogin();
    // Inside another widget the form's own close button is hidden, as it would close only this
    // part of the window.
    if (parentWidget())
        ui->btnOmbrixMediathequePushClose->hide();
}

void OmbrixMediathequePushV1::slotObxMediathequePushClean()
{
    ui->cbLOMLang->setCurrentIndex(0);
    ui->leLOMFR1_2->clear();
    ui->teSCOLOMFR1_4->clear();
    ui->OmbrixMediathequePushlwMotsCles->clear();
    ui->cbLOM1_10->setCurrentIndex(0);
    ui->lwLOM1_10->clear();
    ui->lwScoLOMFR2_3->clear();
    const QList<QPair<QComboBox *, QListWidget *>> vocabularies = {
        {ui->cbLOM5_2, ui->lwLOM5_2},   {ui->cbLOM5_6, ui->lwLOM5_6},   {ui->cbLOM5_12, ui->lwLOM5_12},
        {ui->cbLOM5_14, ui->lwLOM5_14}, {ui->cbLOM5_15, ui->lwLOM5_15}, {ui->cbLOM5_16, ui->lwLOM5_16}};
    // Each box returns to its first entry before its list is emptied: the change of index can run
    // the box's own slot, which works on the same list, and clearing last leaves the list empty
    // whatever that slot did.
    for (const auto &pair : vocabularies) {
        pair.first->setCurrentIndex(0);
        pair.second->clear();
    }
    ui->teLOM5_10->clear();
    ui->cbLOM6Licence->setCurrentIndex(0);
    ui->lwLOM9_1selection->clear();
    ui->teOmbrixMediathequePushLog->clear();
    // Leaving the classification page here must not store the emptied list: the record
    // may already be the next unit's, whose classification would be lost.
    if (m_lastPage == ui->widgetOmbrixMediathequePushPageLOM9)
        m_lastPage = nullptr;
    // Comes after m_lastPage is dealt with, since changing the page is what runs the page-change
    // slot.
    showFirstPage();
}

// Each opening starts where the service starts, with that page's buttons.
void OmbrixMediathequePushV1::showFirstPage()
{
    // The data service has a single page to show, so the navigation is hidden with it.
    if (m_service == obxData) {
        ui->stackedWidgetOmbrixMediathequePush->setCurrentWidget(ui->widgetOmbrixMediathequePushPage3);
        ui->frmOmbrixMediathequePushPrecedentSuivant->hide();
        return;
    }
    ui->stackedWidgetOmbrixMediathequePush->setCurrentWidget(ui->widgetOmbrixMediathequePushPage1);
    // Refreshes the Previous and Next buttons for the first page without moving.
    gestionBtnSuivantPrecedent(0);
}

// Takes a share in the unit and replaces the record with the unit's own; a null unit leaves no
// record either. The form is refreshed only after both are replaced, so it never mixes two units.
void OmbrixMediathequePushV1::obxSetFile(QSharedPointer<OmbrixFileV1> file)
{
    m_file = file;
    m_lom = m_file ? m_file->obxFileGetLOM() : QSharedPointer<OmbrixLOMV1>();
    slotUpdateInterfaceFromLom();
    ui->teOmbrixMediathequePushLog->clear();
    // Each new unit starts with an empty log and an upload button that can be pressed again.
    ui->btnOmbrixMediathequePushUpload->setEnabled(true);
}

// Replaces the record alone: m_file stays as it was.
void OmbrixMediathequePushV1::obxSetLOM(QSharedPointer<OmbrixLOMV1> lom)
{
    m_lom = lom;
    slotUpdateInterfaceFromLom();
}

void OmbrixMediathequePushV1::obxSetUpdateLomURI(QString uri)
{
    m_updateLomUri = uri;
    ui->btnOmbrixMediathequePushUpload->setEnabled(true);
}

// --- keywords ---

bool OmbrixMediathequePushV1::keywordPresent(const QString &text) const
{
    // The comparison is exact, so "Carte" and "carte" count as two keywords.
    const QListWidget *list = ui->OmbrixMediathequePushlwMotsCles;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text)
            return true;
    return false;
}

// The suggestions, the buttons and the Return key all add through here, which keeps duplicates out
// of the list. The newest keyword goes to the top.
void OmbrixMediathequePushV1::insertKeyword(const QString &text)
{
    if (!keywordPresent(text))
        ui->OmbrixMediathequePushlwMotsCles->insertItem(0, text);
}

void OmbrixMediathequePushV1::slotKeywordsDownloaded()
{
    QListWidget *list = ui->OmbrixMediathequePushlwSuggestions;
    // The answer to a new search replaces the earlier suggestions instead of adding to them.
    list->clear();
    const QStringList terms = ui->OmbrixMediathequePushleMotCle->obxGetKeywordsDownloaded();
    for (const QString &term : terms)
        list->insertItem(0, term);
    list->update();
}

void OmbrixMediathequePushV1::on_OmbrixMediathequePushlwSuggestions_itemDoubleClicked(QListWidgetItem *item)
{
    // A suggestion that is already a keyword stays where it is; otherwise it moves from one list
    // to the other.
    if (!item || keywordPresent(item->text()))
        return;
    insertKeyword(item->text());
    // Deleting the item also takes it out of its list widget. The pointer is dead afterwards, so
    // the text has to be read before this.
    delete item;
}

void OmbrixMediathequePushV1::on_OmbrixMediathequePushbtnAjoutMotCle_clicked()
{
    // Typed text comes before a selected suggestion; the suggestion is used only when the field is
    // empty.
    if (!ui->OmbrixMediathequePushleMotCleManuel->text().isEmpty()) {
        on_OmbrixMediathequePushbtnAjoutMotCle_2_clicked();
        return;
    }
    const QList<QListWidgetItem *> selected = ui->OmbrixMediathequePushlwSuggestions->selectedItems();
    // Goes through the double-click slot, so the suggestion leaves its list in the same way. Only
    // the first selected one is taken.
    if (!selected.isEmpty())
        on_OmbrixMediathequePushlwSuggestions_itemDoubleClicked(selected.first());
}

void OmbrixMediathequePushV1::on_OmbrixMediathequePushbtnAjoutMotCle_2_clicked()
{
    insertKeyword(ui->OmbrixMediathequePushleMotCleManuel->text());
    ui->OmbrixMediathequePushleMotCleManuel->clear();
}

void OmbrixMediathequePushV1::on_OmbrixMediathequePushleMotCleManuel_returnPressed()
{
    // Trimmed so that " carte " and "carte" count as the same keyword in the duplicate test.
    insertKeyword(ui->OmbrixMediathequePushleMotCleManuel->text().trimmed());
    ui->OmbrixMediathequePushleMotCleManuel->clear();
}

void OmbrixMediathequePushV1::on_OmbrixMediathequePushlwMotsCles_customContextMenuRequested(QPoint pos)
{
    // The menu opens only over a keyword, since its single action works on one.
    if (ui->OmbrixMediathequePushlwMotsCles->itemAt(pos))
        m_keywordMenu->popup(ui->OmbrixMediathequePushlwMotsCles->mapToGlobal(pos));
}

void OmbrixMediathequePushV1::slotDeleteItemKeywords()
{
    // Used by both the menu and the Delete key. Deleting the item removes it from the list, and
    // with no current item the pointer is null and nothing happens.
    delete ui->OmbrixMediathequePushlwMotsCles->currentItem();
}

// --- leaving ---

void OmbrixMediathequePushV1::on_btnOmbrixMediathequePushQuit_clicked()
{
    // Leaves it to the receiver to close or hide the window around this form, whereas the close
    // button below closes this widget itself.
    emit signalMediathequePushCloseOrHide();
}

void OmbrixMediathequePushV1::on_btnOmbrixMediathequePushClose_clicked()
{
    close();
}
