/*
 * Runs the editor's wizard, in which a teacher builds or changes a unit of dot exercises and then
 * tries, saves or publishes it. A unit is read from the working folder into one ExerciseSettings
 * record per exercise, and m_exerciceEnCours says which record the widgets currently stand for.
 * Most settings go to that record as soon as a widget changes, whereas instruction texts are
 * copied back by saveCurrentExerciseInstructions before the exercise changes or the file is
 * written. m_currentPicturesList holds the same shared picture items as the current record, so
 * both lists have to change together. Going out, the records are gathered by unitData, written by
 * writeTemporaryConfigFile, listed by prepareExport and handed over through signals.
 */
#include "ombrixeditor.h"

#include "dotlinepixmapitem.h"
#include "dotlinerules.h"
#include "dotlineunit.h"
#include "ombrixapplicationv1.h"
#include "ombrixboxfilemanagerv1.h"
#include "ombrixaudiolevelwidgetv1.h"
#include "ombrixcontrolaudiov1.h"
#include "ombrixmediaviewerinterface.h"
#include "ombrixeditorform.h"
#include "ombrixfilev1.h"
#include "ombrixflatboutonv1.h"
#include "ombrixidentitesv1.h"
#include "ombrixinstructionv1.h"
#include "ombrixloggerv1.h"
#include "ombrixlomv1.h"
#include "ombrixmediathequegetv1.h"
#include "ombrixmediathequepushv1.h"
#include "ombrixmessageboxv1.h"
#include "ombrixmultimediadevicechooserv1.h"
#include "ombrixmultimediav1.h"
#include "ombrixtextev1.h"
#include "ombrixwidgetassistantetapesv1.h"
#include "vcard.h"

#include <QColorDialog>
#include <functional>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QMessageBox>
#include <QPainter>
#include <QProgressDialog>
#include <QSettings>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {

// Both the width and the height given to a picture when the view has no usable size; see
// createImageItem.
const int kPictureSide = OmbrixEditorUnit::kPictureSide;

// Loads an icon from the compiled resources and fits it in a square of the given side without
// distorting it. An unknown name gives a null image, not an error.
QImage statusPicture(const char *name, int side)
{
    return QImage(QLatin1String(name)).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// Builds the form first, because every later step uses its widgets, then embeds the file dialog,
// the media library panes, the graphics scene and the shared audio widget. setupUi also connects
// the on_... slots by name, so those can already run during the rest of this constructor. They
// look their record up with value(), which yields null while no exercise exists.
OmbrixEditor::OmbrixEditor(QWidget *parent)
    : QWidget(parent),
      ui(new Ui::OmbrixEditor)
{
    trace("OmbrixEditor");
    // The status pictures live in this static library: name them so the linker keeps them.
    Q_INIT_RESOURCE(editor);
    ui->setupUi(this);
    // The file dialog created below opens in this folder: the application's home path when there
    // is an application object, the user's home otherwise.
    if (OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp())
        m_lastPicturePath = app->homePath();
    else
        m_lastPicturePath = QDir::homePath();

    m_stepAssistant = new OmbrixWidgetAssistantEtapesV1(stepTitles(), 12, 16, 20, nullptr);
    m_stepAssistant->setFontSizes(12, 16, 20);
    m_stepAssistant->setStepButtonsClickable(false);
    ui->hBoxFilAriane->addWidget(m_stepAssistant);
    connect(m_stepAssistant, &OmbrixWidgetAssistantEtapesV1::signalEtapeHasChanged, this,
            &OmbrixEditor::slotObxEditorChangePageRequested);
    connect(m_stepAssistant, &OmbrixWidgetAssistantEtapesV1::signalQuitterRequested, this,
            &OmbrixEditor::slotObxEditorLeaveOmbrixEditor);

    // The dialog is used as an ordinary widget inside a tab. That needs Qt's own dialog, since a
    // native one cannot be embedded, and the Qt::Widget flag, without which it would open as a
    // separate window.
    m_fileDialog = new QFileDialog(this, QString(), m_lastPicturePath);
    m_fileDialog->setOption(QFileDialog::DontUseNativeDialog, true);
    m_fileDialog->setWindowFlags(Qt::Widget);
    m_fileDialog->setFileMode(QFileDialog::ExistingFile);
    ui->vl_tabLocalSearch->addWidget(m_fileDialog);
    connect(m_fileDialog, &QFileDialog::accepted, this, &OmbrixEditor::slotObxEditorFileDialogAcceptClicked);
    connect(m_fileDialog, &QFileDialog::fileSelected, this, &OmbrixEditor::slotObxEditorFileDialogFileSelected);
    connect(m_fileDialog, &QFileDialog::rejected, this, &OmbrixEditor::slotObxEditorFileDialogRejectClicked);
    m_fileDialog->show();

    OmbrixMediathequeGetV1 *browser = ui->obxMediathequeGet;
    browser->show();
    browser->obxSetServiceDistant(QStringLiteral("data"));
    browser->obxHideDownloadButton();
    browser->obxSetCustomBouton1Downloads(true);
    browser->obxSetView(OmbrixMediathequeGetV1::obxMediathequeThumbnails);
    browser->obxSetSearchFileMimes(OmbrixMediathequeGetV1::obxMediathequeFileMimeImage);
    connect(browser, &OmbrixMediathequeGetV1::signalMediathequeFileDownloaded, this,
            &OmbrixEditor::slotObxEditorAddMediathequePicture);
    connect(browser, &OmbrixMediathequeGetV1::signalObxMediathequeGetCloseOrHide, this,
            &OmbrixEditor::on_btnleavePicturesChoice_clicked);

    OmbrixMediathequePushV1 *publisher = ui->obxMediathequePush;
    publisher->hide();
    publisher->obxSetServiceDistant(QStringLiteral("mediatheque"));
    // Qt::UniqueConnection works here because the slot is a member function; a lambda, such as the
    // one connected to the instruction boxes further down, cannot be connected that way.
    connect(publisher, &OmbrixMediathequePushV1::signalMediathequePushFileUploaded, this,
            &OmbrixEditor::slotObxEditorFileUploaded, Qt::UniqueConnection);
    connect(publisher, &OmbrixMediathequePushV1::signalMediathequePushCloseOrHide, this,
            &OmbrixEditor::slotObxEditorMediathequePushClosed, Qt::UniqueConnection);

    // Created without a parent, so the destructor has to delete it by hand after taking the
    // picture items out.
    m_scene = new QGraphicsScene();
    // one picture is shown at a time: a spatial index of thousands of dots would only
    // cost its building and its upkeep
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    ui->gv_ImageEnCours->setScene(m_scene);
    ui->gv_ImageEnCours->setSceneRect(0, 0, ui->gv_ImageEnCours->width(), ui->gv_ImageEnCours->height());
    ui->gv_ImageEnCours->setRenderHint(QPainter::Antialiasing, true);
    ui->gv_ImageEnCours->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    ui->gv_ImageEnCours->setCacheMode(QGraphicsView::CacheBackground);
    ui->gv_ImageEnCours->installEventFilter(this);

    // The row number is used directly as an index into m_currentPicturesList, which is why
    // updateListWidgetPictures adds its entries in the order of that list.
    connect(ui->lwImagesExercice, &QListWidget::currentRowChanged, this, &OmbrixEditor::slotObxEditorShowCurrentImage,
            Qt::UniqueConnection);

    setColorIcon(ui->btnColorNatural, m_normalColor);
    setColorIcon(ui->btnColorSelected, m_selectedColor);
    setColorIcon(ui->btnColorClicked, m_clickedColor);
    setColorIcon(ui->btnFirstStikyLabelColor, m_firstColor);
    setColorIcon(ui->btnLastStickyLabelColor, m_lastColor);

    retranslateForm();

    // QToolBox reports only a change of page, so on_tbExercise_currentChanged may not run when the
    // title page is already current. The view is therefore hidden explicitly on the next line.
    ui->tbExercise->setCurrentWidget(ui->ExerciseTitle);
    ui->gv_ImageEnCours->hide();
    setHelp(ui->teAideAccueil, [this] { return getStringAccueil(); }, true);
    connect(ui->tbExercise, &QToolBox::currentChanged, this, &OmbrixEditor::slotPageExercisesTabChanged,
            Qt::UniqueConnection);

    // One audio widget serves the four instruction boxes. It is given no parent here and the
    // destructor deletes it.
    m_multiMedia = new OmbrixMultiMediaV1(QList<OmbrixMediaMedias>(), OmbrixMultiMediaV1::Full, -1, true,
                                          OmbrixMultiMediaSettingsV1::Automatic, nullptr);
    ui->widgetInputChooser->obxDeviceChooserSetMultiMedia(m_multiMedia);
    if (OmbrixControlAudioV1 *bar = m_multiMedia->obxMultiMediaGetControlAudio()) {
        // The group of buttons is hidden before the record button is shown. In the opposite order
        // the mask could hide the record button again.
        bar->obxControlAudioSetButtonsVisible(OmbrixControlAudioV1::flagControlButtons(240), false);
        bar->obxControlAudioSetButtonsVisible(OmbrixControlAudioV1::BtnRecord, true);
        m_multiMedia->obxMultiMediaSetLevelMeterVisible(true);
        bar->obxControlAudioSetEnabled(false);
        if (OmbrixMediaViewerInterface *viewer = m_multiMedia->obxMultiMediaGetViewer()) {
            connect(viewer, &OmbrixMediaViewerInterface::signalObxMediaViewerRecordingStopped, this,
                    &OmbrixEditor::slotRecordingStopped, Qt::UniqueConnection);
            if (OmbrixAudioLevelWidgetV1 *meter = bar->obxControlAudioGetLevelMeter())
                connect(viewer, &OmbrixMediaViewerInterface::signalObxMediaViewerLevel, meter,
                        &OmbrixAudioLevelWidgetV1::slotOmbrixAudioLevelWidgetSetLevel, Qt::UniqueConnection);
        }
    }

    const QList<QPair<OmbrixInstructionV1 *, QString>> boxes{
        {ui->ombrixInstructionPointeClique, tr("Exercice Pointe et Clique")},
        {ui->ombrixInstructionSuiteContinue, tr("Exercice Suite Continue")},
        {ui->ombrixInstructionSauts, tr("Exercice Sauts")},
        {ui->ombrixInstructionDevine, tr("Exercice Devine")}};
    // Just one box is visible at a time, and it starts with the Pointe et clique one.
    // updateInstructionPreview finds the box to preview by this visibility, so two visible boxes
    // would make it take the later one of its own list.
    for (const auto &box : boxes) {
        box.first->setVisible(box.first == ui->ombrixInstructionPointeClique);
        box.first->obxInstructionSetMultiMedia(m_multiMedia);
        box.first->setTitle(box.second);
        box.first->obxInstructionShowSingleInstructionCheckBox();
        connect(box.first, &OmbrixInstructionV1::signalObxInstructionShowControlAudio, this,
                &OmbrixEditor::slotInstructionControlAudioShown, Qt::UniqueConnection);
        // Any edit of a text marks the unit as modified and refreshes the pupil's preview. Code
        // that fills a box from a record has to block the box's signals, as setSettingsForExercise
        // does, or merely showing an exercise would count as an edit.
        connect(box.first, &OmbrixInstructionV1::signalObxInstructionSomethingChanged, this, [this] {
            markModified();
            updateInstructionPreview();
        });
    }
    // the records are updated first: the form connected its own slots by name
    connect(ui->rbAscending, &QRadioButton::toggled, this, &OmbrixEditor::updateInstructionPreview);
    connect(ui->rbSautAscending, &QRadioButton::toggled, this, &OmbrixEditor::updateInstructionPreview);
    connect(ui->sbStep, QOverload<int>::of(&QSpinBox::valueChanged), this, &OmbrixEditor::updateInstructionPreview);
    installEventFilters();
    ui->swAssistant->setCurrentWidget(ui->pageEditorHome);
}

// Clearing the records does not destroy the items at once, because the deleter set in
// createImageItem calls deleteLater. They are still in the scene at that point and would be
// deleted with it. Taking out the items without a parent is enough, as dots and arrows are
// children of their picture and leave with it.
OmbrixEditor::~OmbrixEditor()
{
    trace("~OmbrixEditor");
    clearExercises();
    // the items belong to their shared pointers: take them out before the scene goes
    for (QGraphicsItem *item : m_scene->items())
        if (!item->parentItem())
            m_scene->removeItem(item);
    // Deleting ui frees only the structure of pointers. The widgets are children of this editor
    // and go with the QWidget base class, after this body has run.
    delete m_scene;
    delete ui;
    delete m_multiMedia;
}

// Logs the name of a called method, but only while m_localDebug is set.
void OmbrixEditor::trace(const char *name) const
{
    if (m_localDebug)
        OMBRIX_LOG_DEBUG << " ++++++++ " << name;
}

// Drops both holders of the picture items, the current list and the records. The items are then
// destroyed later by the event loop, and a QGraphicsItem leaves its scene when it is destroyed.
// m_exerciceEnCours keeps its number, which is harmless for the slots that use value(), since an
// index beyond the empty list gives null.
void OmbrixEditor::clearExercises()
{
    m_currentPicturesList.clear();
    qDeleteAll(m_exercisesSettings);
    m_exercisesSettings.clear();
}

// Also takes the pictures out of the scene: their items go with their records.
void OmbrixEditor::releaseExercises()
{
    // The items leave the scene here and not when they are destroyed, since their destruction is
    // deferred. Otherwise the old pictures would remain in the scene while a new unit is being
    // loaded into it.
    for (const ExerciseSettings *s : qAsConst(m_exercisesSettings))
        for (const auto &item : s->pictures)
            if (item->scene())
                item->scene()->removeItem(item.data());
    clearExercises();
    // With -1, value() finds no record, so widget signals that arrive before another exercise is
    // chosen change nothing.
    m_exerciceEnCours = -1;
}

// The unit's folder becomes the working folder, with its data/ and its conf/module.conf.
void OmbrixEditor::adoptUnitFolder()
{
    // Without a unit file the previous working folder stays in force and is simply given to m_unit
    // again.
    if (m_unitFile)
        m_workingFolder = m_unitFile->obxFileGetUnitDirectory()->absolutePath();
    m_unit.setWorkingFolder(m_workingFolder);
}

// Takes over the unit shared with the window and shows its language and name. A null unit is
// stored too, and the method then stops before touching the working folder or the form. The
// exercises are not read here; loadUnit does that when the teacher asks for it.
void OmbrixEditor::obxEditorSetUnit(const QSharedPointer<OmbrixFileV1> &unit)
{
    trace("obxEditorSetUnit");
    m_unitFile = unit;
    if (!m_unitFile)
        return;
    adoptUnitFolder();

    QSharedPointer<OmbrixLOMV1> lom = m_unitFile->obxFileGetLOM();
    if (lom) {
        // The record may have been read before a language switch.
        lom->obxLOMretranslateVocabularies();
        const QMap<QString, QString> vocabulary = lom->obxLOMgetLanguageVocabulary();
        // Filled once only, since a second call for another unit would otherwise append the same
        // languages again.
        if (ui->cb_langueRessource->count() == 0)
            ui->cb_langueRessource->addItems(vocabulary.values());
        // Only the first language of the record is shown. A code that the vocabulary does not know
        // gives an empty label, and the box is then left with no selection (-1).
        const QStringList languages = lom->obxLOMgetGeneralLanguages();
        const QString label = vocabulary.value(languages.value(0));
        ui->cb_langueRessource->setCurrentIndex(label.isEmpty() ? -1 : ui->cb_langueRessource->findText(label));
    }
    const QString fileName = QFileInfo(m_unitFile->obxFileGetFileName()).fileName();
    // A unit without a file name has nothing to be reopened, so the button that modifies the
    // current unit stays off.
    ui->btnModifyCurrentUnit->setEnabled(!fileName.isEmpty());
    QString longName;
    if (OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp())
        longName = app->longName();
    // Qt puts the modified mark in place of the [*] in a window title, so every title set by the
    // editor has to keep it for setWindowModified to show.
    setWindowTitle(longName + QStringLiteral("--") + tr("Éditeur d'exercices") + fileName + QStringLiteral("[*]"));
}

// Ties the editor to its window and to the file box through which units are opened and saved.
// slotObxEditorLeaveOmbrixEditor removes the connection for chosen files, so this method has to be
// called again for a new editing stay. Qt::UniqueConnection keeps the connection for saved files,
// which is still there, from doubling.
void OmbrixEditor::obxEditorSetMainWindow(QWidget *mainWindow, const QSharedPointer<OmbrixFileV1> &unit,
                                          OmbrixBoxFileManagerV1 *box)
{
    trace("obxEditorSetMainWindow");
    m_mainWindow = mainWindow;
    m_box = box;
    obxEditorSetUnit(unit);
    // the window's own slot was connected when it was built, so it adopts the chosen
    // unit before this one reads it back
    if (box) {
        connect(box, &OmbrixBoxFileManagerV1::signalObxFileSelected, this, &OmbrixEditor::slotObxEditorOpenUnit,
                Qt::UniqueConnection);
        connect(box, &OmbrixBoxFileManagerV1::signalObxFileSaved, this, &OmbrixEditor::slotObxEditorFileBoxSaved,
                Qt::UniqueConnection);
    }
}

QWidget *OmbrixEditor::obxEditorGetMainWindow() const
{
    return m_mainWindow.data();
}

// ---- steps ----

void OmbrixEditor::slotObxEditorChangePageRequested(int pageDemandee)
{
    trace("slotObxEditorChangePageRequested");
    // Steps are numbered 0 for home, 1 for the exercises and 2 for saving. Any other number leaves
    // the page as it is.
    switch (pageDemandee) {
    case 0:
        ui->swAssistant->setCurrentWidget(ui->pageEditorHome);
        m_stepAssistant->setNextEnabled(false);
        m_stepAssistant->setStepButtonsClickable(false);
        setHelp(ui->teAideAccueil, [this] { return getStringAccueil(); }, true);
        break;
    case 1:
        ui->swAssistant->setCurrentWidget(ui->pageEditorExercises);
        m_stepAssistant->setPreviousEnabled(false);
        m_stepAssistant->setNextEnabled(true);
        m_stepAssistant->setStepButtonsClickable(true);
        // Disabled after the call that makes the step buttons clickable, so the home step ends up
        // off whatever that call did. During an editing stay the way out is the quit signal, which
        // asks about unsaved changes.
        if (OmbrixFlatBoutonV1 *home = m_stepAssistant->stepButton(0))
            home->setEnabled(false);
        setHelp(ui->teAidePageEditorExercises, [this] { return exercisesStepHelp(); });
        break;
    case 2: {
        ui->swAssistant->setCurrentWidget(ui->pageEditorSave);
        // The instruction boxes are copied to their record only on such occasions, so this has to
        // come before the file is written, or the last typed texts would not be in it.
        saveCurrentExerciseInstructions();
        // Zero means that the unit was written and is complete. Any other result, an incomplete
        // unit or a failed write, turns off saving, publishing and trying. saveChanges relies on
        // the state of the save button set here.
        const bool complete = writeTemporaryConfigFile() == 0;
        ui->btnSaveUnit->setEnabled(complete);
        ui->btnMediathequePush->setEnabled(complete);
        ui->btnTrySettings->setEnabled(complete);
        ui->leGeneralTitle->setFocus();
        m_stepAssistant->setPreviousEnabled(true);
        m_stepAssistant->setStepButtonsClickable(true);
        break;
    }
    default:
        break;
    }
}

void OmbrixEditor::on_btnToExercisePage_clicked()
{
    trace("on_btnToExercisePage_clicked");
    ui->swAssistant->setCurrentWidget(ui->pageEditorSave);
}

void OmbrixEditor::on_tbExercise_currentChanged(int index)
{
    trace("on_tbExercise_currentChanged");
    // The title page is recognised by its object name and not by its index, so pages can be moved
    // in the form. An index of -1 gives no page and counts as a picture page.
    QWidget *page = ui->tbExercise->widget(index);
    const bool titles = page && page->objectName() == QLatin1String("ExerciseTitle");
    ui->gv_ImageEnCours->setVisible(!titles);
    ui->lb_ImageTitle->setVisible(!titles);
    ui->frm_selectInstruction->setVisible(titles);
    ui->frm_instructions->setVisible(titles);
    // Has to follow setVisible, because fitPictureInView does nothing while the view is hidden.
    if (!titles)
        fitPictureInView();
}

// Asks modally and returns Save, Discard or Cancel. Closing the question in some other way counts
// as Cancel, so the teacher stays in the editor and loses nothing.
int OmbrixEditor::askToSaveChanges()
{
    QMessageBox question(QMessageBox::Question, tr("Quitter l'éditeur"),
                         tr("Le module a été modifié. Voulez-vous l'enregistrer avant de quitter l'éditeur ?"),
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    question.setObjectName(QStringLiteral("obxEditorLeaveQuestion"));
    question.button(QMessageBox::Save)->setText(tr("Enregistrer"));
    question.button(QMessageBox::Discard)->setText(tr("Quitter sans enregistrer"));
    question.button(QMessageBox::Cancel)->setText(tr("Rester dans l'éditeur"));
    question.setDefaultButton(QMessageBox::Cancel);
    const int answer = question.exec();
    return answer == QMessageBox::Save || answer == QMessageBox::Discard ? answer : int(QMessageBox::Cancel);
}

void OmbrixEditor::saveChanges()
{
    // the editing stay goes on: the teacher comes back here from the save dialog,
    // or finds on the save page what the unit still lacks
    m_stepAssistant->obxWidgetAssistantSetEtapeCourante(2);
    // The button was enabled or disabled when the save page wrote the unit. If it is off, the
    // teacher stays on that page and no save dialog opens.
    if (ui->btnSaveUnit->isEnabled())
        on_btnSaveUnit_clicked();
}

// Ends the editing stay. Choosing to save does not leave: the method returns after starting the
// save, and the teacher quits again once the unit is stored. Only an unmodified unit or a
// deliberate discard reaches the clean-up below.
void OmbrixEditor::slotObxEditorLeaveOmbrixEditor()
{
    trace("slotObxEditorLeaveOmbrixEditor");
    if (isWindowModified()) {
        switch (askToSaveChanges()) {
        case QMessageBox::Save:
            saveChanges();
            return;
        case QMessageBox::Discard:
            break;
        default:
            return;
        }
    }
    // outside an editing stay a unit opened in the window is the pupils', not the editor's
    if (m_box)
        disconnect(m_box, &OmbrixBoxFileManagerV1::signalObxFileSelected, this, &OmbrixEditor::slotObxEditorOpenUnit);
    // Cleared before the signal and the clean-up, so that discarded changes do not raise the
    // question again at the next departure.
    setWindowModified(false);
    emit signalObxEditorLeaveEditor();
    clearExercises();
    m_stepAssistant->obxWidgetAssistantSetEtapeCourante(0);
    if (OmbrixFlatBoutonV1 *home = m_stepAssistant->stepButton(0))
        home->setEnabled(true);
}

// The step is changed first, then initNewProject builds the empty unit and its first exercise and
// clears the modified flag at the end.
void OmbrixEditor::on_btnCreateUnit_clicked()
{
    trace("on_btnCreateUnit_clicked");
    m_stepAssistant->obxWidgetAssistantSetEtapeCourante(1);
    m_stepAssistant->setNextEnabled(true);
    initNewProject();
}

void OmbrixEditor::on_btnModifyCurrentUnit_clicked()
{
    trace("on_btnModifyCurrentUnit_clicked");
    m_stepAssistant->obxWidgetAssistantSetEtapeCourante(1);
    loadUnit();
}

// Only asks for a unit to be opened. The chosen one comes back from the file box through
// slotObxEditorOpenUnit, which does the loading.
void OmbrixEditor::on_btnModifyUnit_clicked()
{
    trace("on_btnModifyUnit_clicked");
    m_stepAssistant->obxWidgetAssistantSetEtapeCourante(1);
    emit signalObxEditorOpenUnit();
}

void OmbrixEditor::slotObxEditorOpenUnit(QSharedPointer<OmbrixFileV1> unit)
{
    trace("slotObxEditorOpenUnit");
    // A null unit keeps the one already held, so loadUnit then reads that one again.
    if (unit)
        m_unitFile = unit;
    m_stepAssistant->obxWidgetAssistantSetEtapeCourante(1);
    // The unit's folder (and its data/) becomes the working folder there.
    loadUnit();
    if (ui->lwExercisesTitle->count() > 0)
        ui->lwExercisesTitle->setCurrentRow(0);
}

// Empties the unit and the form, then creates one exercise with the default instructions. The old
// records have to go before the list is cleared and the first exercise added, because
// on_btnAddExercise_clicked numbers the new exercise by the rows in the list: with none, it gets
// index 0 and the title number 1.
void OmbrixEditor::initNewProject()
{
    trace("initNewProject");
    if (m_unitFile)
        m_unitFile->obxFileInit();
    releaseExercises();
    m_currentPicture = 0;
    {
        // Clearing the list would otherwise call on_lwExercisesTitle_currentRowChanged with row -1
        // in the middle of the reset.
        const QSignalBlocker blocker(ui->lwExercisesTitle);
        ui->lwExercisesTitle->clear();
    }
    if (OmbrixFlatBoutonV1 *home = m_stepAssistant->stepButton(0))
        home->setEnabled(false);
    on_btnAddExercise_clicked();

    adoptUnitFolder();

    // Emptied together with the field. on_leGeneralTitle_editingFinished compares the two, and an
    // old title kept here would make an untouched empty field look like a change.
    m_unitTitle.clear();
    ui->leGeneralTitle->clear();
    ui->leGeneralTitle->setPlaceholderText(tr("Saisir le titre de la série d'exercices"));
    ui->leExerciseTitle->setPlaceholderText(tr("Titre de cet exercice"));
    ui->leImageTitle->setPlaceholderText(tr("Titre de cette image"));

    QString given, family;
    if (OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp())
        if (OmbrixIdentitesV1 *who = app->identities()) {
            given = who->obxGetPrenom();
            family = who->obxGetNom();
        }
    // Without an application or an identity both names are empty, and the author field then holds
    // a single space.
    ui->le_auteur->setText(given + QLatin1Char(' ') + family);
    emit signalObxEditorUnitChanged();

    // The texts keep the tokens %ordre% and %pas%. They are replaced only for display, by
    // pupilInstruction, so that one text stays right when the teacher changes the order or the
    // step.
    const struct
    {
        OmbrixInstructionV1 *box;
        QString title;
        QString text;
    } defaults[] = {
        {ui->ombrixInstructionPointeClique, tr("Exercice Pointe et clique activé"), tr("Clique sur le rond rouge !")},
        {ui->ombrixInstructionSuiteContinue, tr("Exercice Suite continue activé"),
         tr("Clique sur les gommettes dans l'ordre %ordre% !")},
        {ui->ombrixInstructionSauts, tr("Exercice Sauts activé"),
         tr("Clique sur les gommettes en sautant de %pas% en %pas% dans l'ordre %ordre% !")},
        {ui->ombrixInstructionDevine, tr("Exercice Devine activé"),
         tr("Écris la bonne valeur pour chaque gommette en sautant de %pas% en %pas% dans l'ordre %ordre% !")}};
    for (const auto &d : defaults) {
        d.box->obxInstructionSetChecked(true);
        // The title is set here as well, because the toggled slots that normally write it do not
        // run for a box that was already checked.
        d.box->setTitle(d.title);
        d.box->obxInstructionSetText(d.text);
    }
    // Comes after the steps above, since adding the exercise calls markModified and filling the
    // boxes can do so too. A new unit must not ask to be saved before the teacher has done
    // something.
    setWindowModified(false);
    updateInstructionPreview();
}

// The only place that copies the title field to m_unitTitle, from which unitData writes the file.
// setText does not emit editingFinished, which is why loadUnit calls this slot itself.
void OmbrixEditor::on_leGeneralTitle_editingFinished()
{
    trace("on_leGeneralTitle_editingFinished");
    // leaving the field unchanged is no change
    const bool changed = m_unitTitle != ui->leGeneralTitle->text();
    m_unitTitle = ui->leGeneralTitle->text();
    QString longName;
    if (OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp())
        longName = app->longName();
    setWindowTitle(longName + QStringLiteral("--") + m_unitTitle + QStringLiteral("[*]"));
    if (changed)
        markModified();
}

// ---- exercise settings ----

void OmbrixEditor::setSettingsForExercise(int index)
{
    trace("setSettingsForExercise");
    // Shows a record in the widgets. The caller must already have made this exercise the current
    // one, because the radio buttons below are not blocked: their slots write to the record of
    // m_exerciceEnCours. When both are the same exercise they write back the value just read, and
    // nothing is marked as modified.
    ExerciseSettings *s = m_exercisesSettings.value(index);
    if (!s)
        return;
    // The title goes the other way, from the field to the record. The callers therefore put the
    // right title in the field before calling this method.
    s->title = ui->leExerciseTitle->text();
    auto loadBox = [this](OmbrixInstructionV1 *box, const QPair<QString, QString> &instruction) {
        // A box in single instruction mode holds one text for the whole unit, so moving to another
        // exercise must not replace it.
        if (box->obxInstructionIsSingleInstruction())
            return;
        const QSignalBlocker blocker(box);
        box->obxInstructionSetText(instruction.first);
        box->obxInstructionSetSoundPath(instruction.second);
        // Remembers the text as the box gives it back after rendering, which can differ from what
        // was put in. saveCurrentExerciseInstructions compares with this to know whether the
        // teacher really changed it.
        m_shownInstructions.insert(box, box->obxInstructionGetHtml());
    };
    // Blocked so that showing a value does not run the slot that would store it again.
    auto setSpin = [](QSpinBox *box, int value) {
        const QSignalBlocker blocker(box);
        box->setValue(value);
    };
    setSpin(ui->sbNbImagesToShow, s->nbImagesToShow);
    loadBox(ui->ombrixInstructionPointeClique, s->instructionPointeClique);
    {
        const QSignalBlocker blocker(ui->cbShowNumbers);
        ui->cbShowNumbers->setChecked(s->pointeCliqueShowNumbers);
    }
    loadBox(ui->ombrixInstructionSuiteContinue, s->instructionSuiteContinue);
    setSpin(ui->sbStartValue, s->suiteContinueStartValue);
    if (s->suiteContinueAscendingOrder)
        ui->rbAscending->setChecked(true);
    else
        ui->rb_descending->setChecked(true);
    loadBox(ui->ombrixInstructionSauts, s->instructionSauts);
    setSpin(ui->sbSautsStartValue, s->sautsStartValue);
    setSpin(ui->sbStep, s->sautsStepValue);
    ui->sbNbMiddleValues->setMinimum(0);
    ui->sbNbMiddleValues->setMaximum(ui->sbStep->value() - 1);
    setSpin(ui->sbNbMiddleValues, s->sautsNbMiddleValues);
    if (s->sautsAscendingOrder)
        ui->rbSautAscending->setChecked(true);
    else
        ui->rb_sautsDescending->setChecked(true);
    loadBox(ui->ombrixInstructionDevine, s->instructionDevine);
    // The field may already be empty, and clear() alone would then emit nothing. Setting a space
    // first makes sure that textChanged fires with an empty text, which puts the label for no
    // selected picture back.
    ui->leImageTitle->setText(QStringLiteral(" "));
    ui->leImageTitle->clear();
}

// Copies the texts and sounds of the four boxes to the current record. It has to run before
// m_exerciceEnCours moves on, because the boxes still show the exercise being left. With no
// current record it does nothing, and boxes in single instruction mode are skipped since unitData
// reads those directly.
void OmbrixEditor::saveCurrentExerciseInstructions()
{
    trace("saveCurrentExerciseInstructions");
    ExerciseSettings *s = m_exercisesSettings.value(m_exerciceEnCours);
    if (!s)
        return;
    auto store = [this](OmbrixInstructionV1 *box, QPair<QString, QString> &instruction) {
        if (box->obxInstructionIsSingleInstruction())
            return;
        const QString html = box->obxInstructionGetHtml();
        // a text shown and left as it was stays as the unit gave it (plain or marked up)
        if (html != m_shownInstructions.value(box))
            instruction.first = html;
        // The sound path has no rendered form that could differ, so it is stored each time without
        // a comparison.
        instruction.second = box->obxInstructionGetSoundPath();
    };
    store(ui->ombrixInstructionPointeClique, s->instructionPointeClique);
    store(ui->ombrixInstructionSuiteContinue, s->instructionSuiteContinue);
    store(ui->ombrixInstructionSauts, s->instructionSauts);
    store(ui->ombrixInstructionDevine, s->instructionDevine);
}

// Stores a value and marks the unit as modified only when it differs from the old one. Thanks to
// this, a signal caused by showing a record, which carries the value already stored, leaves the
// unit unmodified.
template<class T>
void OmbrixEditor::setTracked(T &field, const T &value)
{
    if (field != value)
        markModified();
    field = value;
}

// This slot and those after it for the other settings write straight to the record of the current
// exercise. With no exercise, value() gives null and the change is ignored.
void OmbrixEditor::on_sbNbImagesToShow_valueChanged(int value)
{
    trace("on_sbNbImagesToShow_valueChanged");
    if (ExerciseSettings *s = m_exercisesSettings.value(m_exerciceEnCours)) {
        setTracked(s->nbImagesToShow, value);
    }
}

void OmbrixEditor::on_cbShowNumbers_toggled(bool checked)
{
    trace("on_cbShowNumbers_toggled");
    if (ExerciseSettings *s = m_exercisesSettings.value(m_exerciceEnCours)) {
        setTracked(s->pointeCliqueShowNumbers, checked);
    }
}

void OmbrixEditor::on_sbStartValue_valueChanged(int value)
{
    trace("on_sbStartValue_valueChanged");
    if (ExerciseSettings *s = m_exercisesSettings.value(m_exerciceEnCours)) {
        setTracked(s->suiteContinueStartValue, value);
    }
}

void OmbrixEditor::on_rbAscending_toggled(bool checked)
{
    trace("on_rbAscending_toggled");
    if (ExerciseSettings *s = m_exercisesSettings.value(m_exerciceEnCours)) {
        setTracked(s->suiteContinueAscendingOrder, checked);
    }
}

// Sauts and Devine share one set of widgets. The start value is stored for both, and likewise the
// step and the order in the slots below, so the two exercises follow the same series.
void OmbrixEditor::on_sbSautsStartValue_valueChanged(int value)
{
    trace("on_sbSautsStartValue_valueChanged");
    if (ExerciseSettings *s = m_exercisesSettings.value(m_exerciceEnCours)) {
        setTracked(s->sautsStartValue, value);
        s->devineStartValue = value;
    }
}

void OmbrixEditor::on_sbStep_valueChanged(int value)
{
    trace("on_sbStep_valueChanged");
    if (ExerciseSettings *s = m_exercisesSettings.value(m_exerciceEnCours)) {
        setTracked(s->sautsStepValue, value);
        s->devineStepValue = value;
    }
    // At most step - 1 values fit between two jumps: a step of 5 allows 4. Lowering the step to 3
    // brings the maximum to 2, and a spin box holding 4 is cut to 2 by Qt, which reaches the
    // record through on_sbNbMiddleValues_valueChanged.
    ui->sbNbMiddleValues->setMaximum(ui->sbStep->value() - 1);
}

void OmbrixEditor::on_sbNbMiddleValues_valueChanged(int value)
{
    trace("on_sbNbMiddleValues_valueChanged");
    if (ExerciseSettings *s = m_exercisesSettings.value(m_exerciceEnCours)) {
        setTracked(s->sautsNbMiddleValues, value);
    }
}

void OmbrixEditor::on_rbSautAscending_toggled(bool checked)
{
    trace("on_rbSautAscending_toggled");
    if (ExerciseSettings *s = m_exercisesSettings.value(m_exerciceEnCours)) {
        setTracked(s->sautsAscendingOrder, checked);
        s->devineAscendingOrder = checked;
    }
}

// Leaves one exercise and shows another. What belongs to the old one, its texts and its visible
// picture, is dealt with first, while m_exerciceEnCours and m_currentPicturesList still refer to
// it. This is done even for row -1, which then stops before a new exercise is chosen.
void OmbrixEditor::on_lwExercisesTitle_currentRowChanged(int row)
{
    trace("on_lwExercisesTitle_currentRowChanged");
    saveCurrentExerciseInstructions();
    // With no file name, slotRecordingStopped recognises no exercise type and stores nothing, so a
    // recording that ends after the change cannot land in the wrong record.
    m_instructionSoundFile.clear();
    for (OmbrixInstructionV1 *box : ui->frm_instructions->findChildren<OmbrixInstructionV1 *>())
        box->obxInstructionHideControlAudio();
    hideCurrentPicture();
    if (row < 0 || row >= m_exercisesSettings.size())
        return;
    // The field has to hold the new title before setSettingsForExercise runs, since that method
    // copies the field to the record.
    ui->leExerciseTitle->setText(ui->lwExercisesTitle->item(row)->text());
    m_exerciceEnCours = row;
    showExerciseTitle();
    setSettingsForExercise(row);
    // Copies the list but shares the items. Pictures added or removed later have to be changed in
    // both lists, as addPicture and on_btnDeleteCurrentImage_clicked do.
    m_currentPicturesList = m_exercisesSettings.at(row)->pictures;
    updateListWidgetPictures(ui->lwImagesExercice);
    updateInstructionPreview();
}

void OmbrixEditor::on_btnAddExercise_clicked()
{
    trace("on_btnAddExercise_clicked");
    hideCurrentPicture();
    if (m_exerciceEnCours >= 0 && m_exerciceEnCours < m_exercisesSettings.size())
        saveCurrentExerciseInstructions();
    // The new exercise goes to the end, so its index is the present number of rows. With two
    // exercises the index is 2 and the title number 3.
    const int index = ui->lwExercisesTitle->count();
    m_exerciceEnCours = index;
    m_currentPicturesList.clear();
    ui->lwImagesExercice->clear();
    ui->btnDeleteCurrentImage->setEnabled(false);
    ui->leImageTitle->clear();
    const QString title = tr("Exercice N°%1").arg(index + 1);
    ui->leExerciseTitle->setText(title);
    ui->lwExercisesTitle->addItem(title);
    // The record has to exist before the row is selected below, because the selection slot reads
    // it by its row number.
    while (m_exercisesSettings.size() < ui->lwExercisesTitle->count())
        m_exercisesSettings.append(new ExerciseSettings());
    ui->lwExercisesTitle->setCurrentRow(index);
    setSettingsForExercise(index);
    ui->btnDeleteExercise->setEnabled(ui->lwExercisesTitle->count() >= 1);
    markModified();
}

// Deletes the current exercise after a question and then shows the first one. The last remaining
// exercise cannot be deleted, so the code below can count on row 0. The selection slot is blocked
// throughout, as it would store the boxes of the deleted exercise in another record, and its work
// is done here step by step.
void OmbrixEditor::on_btnDeleteExercise_clicked()
{
    trace("on_btnDeleteExercise_clicked");
    if (ui->lwExercisesTitle->count() <= 1 || m_exerciceEnCours < 0 || m_exerciceEnCours >= m_exercisesSettings.size())
        return;
    // pictures, dots and recorded instructions go with it, for good
    QMessageBox question(QMessageBox::Question, tr("Supprimer cet exercice"),
                         tr("Supprimer l'exercice « %1 » avec ses images, leurs gommettes et ses consignes "
                            "enregistrées ? On ne pourra pas revenir en arrière.")
                             .arg(ui->lwExercisesTitle->item(m_exerciceEnCours)->text()),
                         QMessageBox::Yes | QMessageBox::Cancel, this);
    question.setObjectName(QStringLiteral("obxEditorDeleteExerciseQuestion"));
    question.button(QMessageBox::Yes)->setText(tr("Supprimer"));
    question.button(QMessageBox::Cancel)->setText(tr("Annuler"));
    question.setDefaultButton(QMessageBox::Cancel);
    if (question.exec() != QMessageBox::Yes)
        return;
    for (const auto &item : qAsConst(m_currentPicturesList))
        item->hide();
    m_currentPicturesList.clear();
    // Has to come before the record is taken out, since it passes the number of exercises
    // including the deleted one. Of three exercises, deleting index 1 makes the sounds of index 2
    // take number 1.
    renumberInstructionSounds(m_exerciceEnCours);
    {
        // Taking the current row out makes the list choose another one and report it, which would
        // run the selection slot while rows and records do not match.
        const QSignalBlocker blocker(ui->lwExercisesTitle);
        delete ui->lwExercisesTitle->takeItem(m_exerciceEnCours);
    }
    // From here the record belongs to this method. Its pictures leave the scene before it is
    // deleted, as the items themselves are destroyed only later by the event loop.
    ExerciseSettings *gone = m_exercisesSettings.takeAt(m_exerciceEnCours);
    for (const auto &item : qAsConst(gone->pictures))
        if (item->scene())
            item->scene()->removeItem(item.data());
    delete gone;
    m_currentPicture = 0;
    // the boxes still show the deleted exercise: they are stored nowhere
    m_exerciceEnCours = -1;
    {
        const QSignalBlocker blocker(ui->lwExercisesTitle);
        ui->lwExercisesTitle->setCurrentRow(0);
    }
    // Field, current index, settings, pictures: this order matters, because setSettingsForExercise
    // reads the title from the field and its radio buttons write to the current record.
    ui->leExerciseTitle->setText(ui->lwExercisesTitle->item(0)->text());
    m_exerciceEnCours = 0;
    showExerciseTitle();
    setSettingsForExercise(0);
    m_currentPicturesList = m_exercisesSettings.at(0)->pictures;
    updateListWidgetPictures(ui->lwImagesExercice);
    ui->btnDeleteExercise->setEnabled(m_exercisesSettings.size() >= 2);
    markModified();
}

void OmbrixEditor::on_leExerciseTitle_editingFinished()
{
    trace("on_leExerciseTitle_editingFinished");
    // The list returns null for an index without a row, including -1, so the slot is harmless
    // while no exercise is chosen.
    QListWidgetItem *row = ui->lwExercisesTitle->item(m_exerciceEnCours);
    if (!row)
        return;
    // editingFinished also comes when the field merely loses the focus, so only a different text
    // counts as a change.
    if (row->text() != ui->leExerciseTitle->text())
        markModified();
    row->setText(ui->leExerciseTitle->text());
    showExerciseTitle();
    if (ExerciseSettings *s = m_exercisesSettings.value(m_exerciceEnCours))
        s->title = ui->leExerciseTitle->text();
}

void OmbrixEditor::setActivationTitle(OmbrixInstructionV1 *box, bool checked, const QString &on, const QString &off)
{
    box->setTitle(checked ? on : off);
}

// The jump settings serve two exercise types. They are disabled only when both are switched off.
void OmbrixEditor::updateSautsGroup()
{
    ui->gb_sauts->setEnabled(ui->ombrixInstructionSauts->isChecked() || ui->ombrixInstructionDevine->isChecked());
}

// This slot and the three like it change only the title of the box. Whether a type is active is
// read from the box itself when unitData gathers the unit.
void OmbrixEditor::on_ombrixInstructionPointeClique_toggled(bool checked)
{
    trace("on_ombrixInstructionPointeClique_toggled");
    setActivationTitle(ui->ombrixInstructionPointeClique, checked, tr("Exercice Pointe et clique activé"),
                       tr("Exercice Pointe et clique désactivé"));
}

void OmbrixEditor::on_ombrixInstructionSuiteContinue_toggled(bool checked)
{
    trace("on_ombrixInstructionSuiteContinue_toggled");
    setActivationTitle(ui->ombrixInstructionSuiteContinue, checked, tr("Exercice Suite continue activé"),
                       tr("Exercice Suite continue désactivé"));
}

void OmbrixEditor::on_ombrixInstructionSauts_toggled(bool checked)
{
    trace("on_ombrixInstructionSauts_toggled");
    setActivationTitle(ui->ombrixInstructionSauts, checked, tr("Exercice Sauts activé"),
                       tr("Exercice Sauts désactivé"));
    updateSautsGroup();
}

void OmbrixEditor::on_ombrixInstructionDevine_toggled(bool checked)
{
    trace("on_ombrixInstructionDevine_toggled");
    setActivationTitle(ui->ombrixInstructionDevine, checked, tr("Exercice Devine activé"),
                       tr("Exercice Devine désactivé"));
    updateSautsGroup();
}

// Shows one of the four boxes and hides the others, then refreshes the preview, which depends on
// that choice.
void OmbrixEditor::showInstructionBox(OmbrixInstructionV1 *shown)
{
    for (OmbrixInstructionV1 *box : {ui->ombrixInstructionPointeClique, ui->ombrixInstructionSuiteContinue,
                                     ui->ombrixInstructionSauts, ui->ombrixInstructionDevine})
        box->setVisible(box == shown);
    updateInstructionPreview();
}

// Gives the text as the pupil will read it. With an ascending order and a step of 3, "de %pas% en
// %pas% dans l'ordre %ordre%" becomes "de 3 en 3 dans l'ordre croissant". Suite continue has no
// step, so its %pas% is left alone, and a Pointe et clique text is returned unchanged.
QString OmbrixEditor::pupilInstruction(const QString &plainText, int type, const ExerciseValues &values)
{
    switch (type) {
    case SuiteContinue:
        return DotlineRules::replaceOrder(plainText, values.suiteContinueAscendingOrder);
    case Sauts:
        return DotlineRules::replaceStep(DotlineRules::replaceOrder(plainText, values.sautsAscendingOrder),
                                         values.sautsStepValue);
    case DevineSuivant:
        return DotlineRules::replaceStep(DotlineRules::replaceOrder(plainText, values.devineAscendingOrder),
                                         values.devineStepValue);
    default:
        return plainText;
    }
}

void OmbrixEditor::updateInstructionPreview()
{
    OmbrixInstructionV1 *shown = nullptr;
    for (OmbrixInstructionV1 *box : {ui->ombrixInstructionPointeClique, ui->ombrixInstructionSuiteContinue,
                                     ui->ombrixInstructionSauts, ui->ombrixInstructionDevine})
        if (!box->isHidden())
            shown = box;
    const ExerciseSettings *s = m_exercisesSettings.value(m_exerciceEnCours);
    if (!shown || !s) {
        ui->lbl_instructionPreview->clear();
        return;
    }
    const QString text =
        pupilInstruction(shown->obxInstructionGetPlainText().simplified(), shown->property("ExerciseType").toInt(), *s);
    ui->lbl_instructionPreview->setText(tr("L'élève lira : « %1 »").arg(text));
    // the page has no room for more at 1024 x 600: what the tokens become is a tooltip
    ui->lbl_instructionPreview->setToolTip(
        tr("(%ordre% devient « croissant » ou « décroissant » selon l'ordre choisi, %pas% la valeur du saut.)"));
}

void OmbrixEditor::on_rbConsignePointeClique_clicked()
{
    trace("on_rbConsignePointeClique_clicked");
    showInstructionBox(ui->ombrixInstructionPointeClique);
}

void OmbrixEditor::on_rbConsigneSuiteContinue_clicked()
{
    trace("on_rbConsigneSuiteContinue_clicked");
    showInstructionBox(ui->ombrixInstructionSuiteContinue);
}

void OmbrixEditor::on_rbConsigneSauts_clicked()
{
    trace("on_rbConsigneSauts_clicked");
    showInstructionBox(ui->ombrixInstructionSauts);
}

void OmbrixEditor::on_rbConsigneDevine_clicked()
{
    trace("on_rbConsigneDevine_clicked");
    showInstructionBox(ui->ombrixInstructionDevine);
}

// ---- pictures ----

QString OmbrixEditor::writeTemporaryImageFile(const QString &path, QString *why)
{
    trace("writeTemporaryImageFile");
    // The callback lets the conversion ask whether a target file already belongs to a picture of
    // the unit. It passes no exception, so every picture of every exercise counts. An empty result
    // means failure, with the reason in why.
    return m_unit.convertPicture(
        path, [this](const QString &target) { return pictureFileInUse(target, nullptr); }, why);
}

// Makes a picture item that is not yet in a scene. The shared pointer destroys it through
// deleteLater, so dropping the last reference only schedules the destruction, and an item whose
// signal is still being handled survives until the event loop runs.
QSharedPointer<DotlinePixmapItem> OmbrixEditor::createImageItem(const QString &path)
{
    trace("createImageItem");
    QSharedPointer<DotlinePixmapItem> item(new DotlinePixmapItem(QString(), nullptr),
                                           [](DotlinePixmapItem *p) { p->deleteLater(); });
    // a hidden view (pictures are added from the selection page) has no real size
    // yet: the picture then keeps the size the unit stores
    QSize box = ui->gv_ImageEnCours->isVisible() ? ui->gv_ImageEnCours->size() : QSize();
    if (box.isEmpty())
        box = QSize(kPictureSide, kPictureSide);
    // decoded at the size shown, and never beyond the shared pixel bound
    const QImage image = OmbrixEditorUnit::readScaled(path, box);
    if (!image.isNull()) {
        item->setPixmap(QPixmap::fromImage(image));
    } else {
        // An unreadable file still gives an item, with a null pixmap. Dots set on it are then kept
        // in relative form and given back unchanged when the unit is written. The call also
        // creates the icon, which an item built with an empty path does not have yet.
        item->setPixmap(QPixmap());
    }
    item->obxDotlinePixmapItemSetImagePath(path);
    return item;
}

// Converts a picture into the unit and adds it to the current exercise. It returns false without a
// word when there is no exercise or no path, and with a message when the picture cannot be used.
bool OmbrixEditor::addPicture(const QString &path)
{
    trace("addPicture");
    ExerciseSettings *s = m_exercisesSettings.value(m_exerciceEnCours);
    if (!s || path.isEmpty())
        return false;
    m_lastPicturePath = QFileInfo(path).absoluteFilePath();
    QString why;
    const QString converted = writeTemporaryImageFile(path, &why);
    QSharedPointer<DotlinePixmapItem> item = converted.isEmpty() ? nullptr : createImageItem(converted);
    // Covers two failures: the conversion gave no file, or it gave one that cannot be read back.
    if (!item || !item->obxDotlinePixmapItemIsReadable()) {
        QString message =
            tr("L'image « %1 » n'a pas pu être ajoutée : elle est illisible ou n'a pas pu être enregistrée.")
                .arg(QFileInfo(path).fileName());
        if (!why.isEmpty())
            message += QLatin1Char('\n') + tr("Raison : %1").arg(why);
        emit signalObxEditorPictureRefused(message);
        auto *box = new OmbrixMessageBoxV1(tr("Image refusée"), message, true, this);
        box->show();
        // A converted file that cannot be shown would stay in the unit's folder without any
        // picture referring to it, so it is removed.
        if (!converted.isEmpty())
            QFile::remove(converted);
        return false;
    }
    m_currentPicturesList.append(item);
    s->pictures.append(item);
    // a picture from the media library carries the resource's French title
    QString title;
    // The library pane being visible is what tells that the picture comes from there. A picture
    // from the computer starts with an empty title.
    if (ui->obxMediathequeGet->isVisible()) {
        if (QSharedPointer<OmbrixFileV1> resource = ui->obxMediathequeGet->obxGetFile())
            if (QSharedPointer<OmbrixLOMV1> lom = resource->obxFileGetLOM())
                title = lom->obxLOMgetGeneralTitle(QStringLiteral("fre"));
    }
    item->obxDotlinePixmapItemSetImageTitle(title);
    auto *entry = new QListWidgetItem();
    entry->setData(Qt::DecorationRole, *item->obxDotlinePixmapItemGetIcon());
    ui->lw_Images->addItem(entry);
    // The item goes in hidden. It appears once its row is selected in the exercise's own list,
    // through slotObxEditorShowCurrentImage.
    m_scene->addItem(item.data());
    item->setPos(0, 0);
    item->hide();
    // A mouse release on the picture adds a dot or takes the last one away, so it counts as a
    // change of the unit.
    connect(item.data(), &DotlinePixmapItem::obxGraphicsPixmapReleaseEvent, this, &OmbrixEditor::markModified);
    markModified();
    return true;
}

void OmbrixEditor::slotObxEditorAddMediathequePicture(QSharedPointer<OmbrixFileV1> obxFile, int success)
{
    trace("slotObxEditorAddMediathequePicture");
    // Only a success code of 1 together with a file is accepted; anything else ends here without a
    // message to the teacher.
    if (success != 1 || !obxFile) {
        if (m_localDebug)
            OMBRIX_LOG_DEBUG << "Probleme d'import de l'image";
        return;
    }
    // Only the first file of the downloaded resource is used as the picture.
    const QFileInfo info = obxFile->obxFileGetFileInfo(0);
    if (info.filePath().isEmpty()) {
        OMBRIX_LOG_WARN << "ressource telechargee sans fichier";
        return;
    }
    if (!addPicture(info.absoluteFilePath()))
        return;
    // the record takes the stem the picture got in data/ ("phare-1" for a second
    // "phare"), so that the two files stay a pair and are deleted together
    const QString stem = QFileInfo(m_currentPicturesList.last()->obxDotlinePixmapItemGetImagePath()).completeBaseName();
    if (m_unitFile)
        m_unitFile->obxFileAddMediathequeResource(ui->obxMediathequeGet->obxGetLOMRecord(), stem);
}

void OmbrixEditor::slotObxEditorFileDialogFileSelected(const QString &file)
{
    trace("slotObxEditorFileDialogFileSelected");
    if (!file.isEmpty())
        addPicture(file);
}

void OmbrixEditor::slotObxEditorFileDialogAcceptClicked()
{
    trace("slotObxEditorFileDialogAcceptClicked");
    // A QFileDialog hides itself once a choice is accepted. This one is part of a page and has to
    // be shown again to serve for the next picture; the choice itself arrives through
    // fileSelected.
    m_fileDialog->show();
}

void OmbrixEditor::slotObxEditorFileDialogRejectClicked()
{
    trace("slotObxEditorFileDialogRejectClicked");
    // Shown again for the same reason as after an accepted choice, and then the selection page is
    // left.
    m_fileDialog->show();
    on_btnleavePicturesChoice_clicked();
}

void OmbrixEditor::setStepBarLocked(bool locked)
{
    m_stepAssistant->setPreviousEnabled(!locked);
    m_stepAssistant->setNextEnabled(!locked);
    m_stepAssistant->setStepButtonsClickable(!locked);
}

void OmbrixEditor::on_btnAddPictures_clicked()
{
    trace("on_btnAddPictures_clicked");
    // Has to come before the list below is filled, because updateListWidgetPictures resets
    // m_currentPicture to 0 and the visible picture could no longer be found by its index.
    hideCurrentPicture();
    setStepBarLocked(true);
    // The selection page starts with the pictures the exercise already has, and addPicture appends
    // the new ones after them.
    updateListWidgetPictures(ui->lw_Images);
    ui->swAssistant->setCurrentWidget(ui->pageEditorSelectPictures);
}

void OmbrixEditor::on_btnleavePicturesChoice_clicked()
{
    trace("on_btnleavePicturesChoice_clicked");
    ui->swAssistant->setCurrentWidget(ui->pageEditorExercises);
    updateListWidgetPictures(ui->lwImagesExercice);
    if (!m_currentPicturesList.isEmpty()) {
        m_currentPicture = 0;
        ui->btnDeleteCurrentImage->setEnabled(true);
        ui->leImageTitle->setEnabled(true);
        ui->lwImagesExercice->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    }
    setStepBarLocked(false);
}

// m_currentPicture is an index into m_currentPicturesList, so this has to be called before either
// of them changes. An index outside the list is ignored.
void OmbrixEditor::hideCurrentPicture()
{
    if (m_currentPicture >= 0 && m_currentPicture < m_currentPicturesList.size())
        m_currentPicturesList.at(m_currentPicture)->hide();
}

// Rebuilds a list with one icon per picture, in the order of m_currentPicturesList, and selects
// the first. Clearing the exercise's list reports row -1, which slotObxEditorShowCurrentImage
// ignores; selecting row 0 then makes that slot show the picture. The picture shown before must
// already be hidden or out of the scene.
void OmbrixEditor::updateListWidgetPictures(QListWidget *list)
{
    trace("updateListWidgetPictures");
    list->clear();
    m_currentPicture = 0;
    for (const auto &item : qAsConst(m_currentPicturesList)) {
        auto *entry = new QListWidgetItem();
        if (QIcon *icon = item->obxDotlinePixmapItemGetIcon())
            entry->setData(Qt::DecorationRole, *icon);
        list->addItem(entry);
    }
    list->setCurrentRow(m_currentPicture);
}

void OmbrixEditor::slotObxEditorShowCurrentImage(int row)
{
    trace("slotObxEditorShowCurrentImage");
    if (row < 0 || row >= m_currentPicturesList.size())
        return;
    // Hides the old picture while m_currentPicture still points to it. The new one is shown before
    // the view is fitted, because fitPictureInView measures visible items only.
    hideCurrentPicture();
    const QSharedPointer<DotlinePixmapItem> item = m_currentPicturesList.at(row);
    item->show();
    fitPictureInView();
    ui->leImageTitle->setText(item->obxDotlinePixmapItemGetImageTitle());
    m_currentPicture = row;
    ui->btnDeleteCurrentImage->setEnabled(!m_currentPicturesList.isEmpty());
    ui->leImageTitle->setEnabled(!m_currentPicturesList.isEmpty());
}

// A picture made while the view was hidden keeps the size the unit stores: on a small
// screen the view shows it smaller, so that every dot can be reached. Never larger.
void OmbrixEditor::fitPictureInView()
{
    QGraphicsView *view = ui->gv_ImageEnCours;
    // the view's own rectangle: on its resize event the viewport is not resized yet
    const QSize room = view->contentsRect().size();
    // a view not laid out yet has no size to go by: its resize comes back here
    if (!view->isVisible() || room.width() < 50 || room.height() < 50)
        return;
    // Starting from 1 and taking minimums means that a picture is only ever reduced. A 600 by 600
    // picture in a room of 480 by 360 gives min(0.8, 0.6) = 0.6, so the whole picture fits. The
    // item's sizes are real numbers, so the division is not an integer one.
    qreal scale = 1.0;
    for (const auto &item : qAsConst(m_currentPicturesList))
        if (item->isVisible() && !item->boundingRect().isEmpty() && !room.isEmpty())
            scale = qMin(scale, qMin(room.width() / item->boundingRect().width(),
                                     room.height() / item->boundingRect().height()));
    view->setTransform(QTransform::fromScale(scale, scale));
}

void OmbrixEditor::on_leImageTitle_editingFinished()
{
    trace("on_leImageTitle_editingFinished");
    if (m_currentPicture >= 0 && m_currentPicture < m_currentPicturesList.size()) {
        DotlinePixmapItem *item = m_currentPicturesList.at(m_currentPicture).data();
        if (item->obxDotlinePixmapItemGetImageTitle() != ui->leImageTitle->text())
            markModified();
        item->obxDotlinePixmapItemSetImageTitle(ui->leImageTitle->text());
    }
}

// textChanged also fires when the code itself sets the field, so the label above the picture
// follows a change of selection as well as typing.
void OmbrixEditor::on_leImageTitle_textChanged(const QString &text)
{
    trace("on_leImageTitle_textChanged");
    ui->lb_ImageTitle->setText(text.isEmpty() ? tr("Aucune Image sélectionnée") : tr("Titre de l'image : ") + text);
}

// Looks through the pictures of every exercise, leaving out the item given in except. Paths are
// compared as absolute text, so a relative and an absolute form of one path match, but links are
// not resolved.
bool OmbrixEditor::pictureFileInUse(const QString &path, const DotlinePixmapItem *except) const
{
    const QString wanted = QFileInfo(path).absoluteFilePath();
    for (const ExerciseSettings *s : m_exercisesSettings)
        for (const auto &item : s->pictures)
            if (item.data() != except
                && QFileInfo(item->obxDotlinePixmapItemGetImagePath()).absoluteFilePath() == wanted)
                return true;
    return false;
}

void OmbrixEditor::on_btnDeleteCurrentImage_clicked()
{
    trace("on_btnDeleteCurrentImage_clicked");
    const int i = m_currentPicture;
    if (m_currentPicturesList.isEmpty() || i < 0 || i >= m_currentPicturesList.size())
        return;
    // A copy of the shared pointer, not a reference: it keeps the item alive while both lists
    // below drop it.
    const QSharedPointer<DotlinePixmapItem> item = m_currentPicturesList.at(i);
    const QString path = item->obxDotlinePixmapItemGetImagePath();
    if (item->scene() == m_scene)
        m_scene->removeItem(item.data());
    // Removed from the record as well as from the current list. Left in the record, the picture
    // would be written with the unit and come back the next time the exercise is chosen.
    if (ExerciseSettings *s = m_exercisesSettings.value(m_exerciceEnCours))
        s->pictures.removeAll(item);
    m_currentPicturesList.removeAt(i);
    if (m_currentPicturesList.isEmpty()) {
        ui->btnDeleteCurrentImage->setEnabled(false);
        ui->leImageTitle->setEnabled(false);
    }
    // another exercise may use the same file; and nothing outside data/ is touched
    if (!pictureFileInUse(path, item.data()))
        m_unit.removePicture(path);
    markModified();
    // Rebuilds the list and so selects the first remaining picture, if there is one.
    updateListWidgetPictures(ui->lwImagesExercice);
}

// Applies to the pictures of the current exercise only. Each item stores the value for its next
// dots and passes it on to those it already has.
void OmbrixEditor::on_sbStickyLabelsRadius_valueChanged(int value)
{
    trace("on_sbStickyLabelsRadius_valueChanged");
    for (const auto &item : qAsConst(m_currentPicturesList))
        item->setRadius(value);
}

void OmbrixEditor::setColorIcon(QPushButton *button, const QColor &color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    button->setIcon(QIcon(pixmap));
}

// Repaints the dots of the current exercise. The colours written to the unit come from the
// editor's own colour members, so this affects only what the teacher sees.
void OmbrixEditor::applyNormalColor(const QColor &color)
{
    for (const auto &item : qAsConst(m_currentPicturesList))
        item->setNormalColor(color);
}

// The colour is passed by reference, so the caller's member itself is updated. A cancelled dialog
// returns an invalid colour, and then nothing changes. The new colour is shown on the dots at
// once, whichever of the five it is.
void OmbrixEditor::chooseColor(QColor &color, QPushButton *button, const QString &title)
{
    const QColor chosen = QColorDialog::getColor(color, nullptr, title, QColorDialog::ShowAlphaChannel);
    if (!chosen.isValid())
        return;
    color = chosen;
    setColorIcon(button, chosen);
    applyNormalColor(chosen);
}

void OmbrixEditor::on_btnColorNatural_clicked()
{
    trace("on_btnColorNatural_clicked");
    chooseColor(m_normalColor, ui->btnColorNatural, tr("Sélection de la couleur Normale"));
}

void OmbrixEditor::on_btnColorSelected_clicked()
{
    trace("on_btnColorSelected_clicked");
    chooseColor(m_selectedColor, ui->btnColorSelected, tr("Sélection de la couleur Sélection"));
}

void OmbrixEditor::on_btnColorClicked_clicked()
{
    trace("on_btnColorClicked_clicked");
    chooseColor(m_clickedColor, ui->btnColorClicked, tr("Sélection de la couleur Cliqué"));
}

void OmbrixEditor::on_btnFirstStikyLabelColor_clicked()
{
    trace("on_btnFirstStikyLabelColor_clicked");
    chooseColor(m_firstColor, ui->btnFirstStikyLabelColor, tr("Sélection de la couleur de la Première Gommette"));
}

void OmbrixEditor::on_btnLastStickyLabelColor_clicked()
{
    trace("on_btnLastStickyLabelColor_clicked");
    chooseColor(m_lastColor, ui->btnLastStickyLabelColor, tr("Sélection de la couleur de la Dernière Gommette"));
}

// This and the next four slots paint the dots with one of the five colours to try it out, leaving
// the stored colours as they are.
void OmbrixEditor::on_btnTestNormal_clicked()
{
    trace("on_btnTestNormal_clicked");
    applyNormalColor(m_normalColor);
}

void OmbrixEditor::on_btnTestSelected_clicked()
{
    trace("on_btnTestSelected_clicked");
    applyNormalColor(m_selectedColor);
}

void OmbrixEditor::on_btnTestClicked_clicked()
{
    trace("on_btnTestClicked_clicked");
    applyNormalColor(m_clickedColor);
}

void OmbrixEditor::on_btnTestStartColor_clicked()
{
    trace("on_btnTestStartColor_clicked");
    applyNormalColor(m_firstColor);
}

void OmbrixEditor::on_btnTestEndColor_clicked()
{
    trace("on_btnTestEndColor_clicked");
    applyNormalColor(m_lastColor);
}

// ---- conf/module.conf ----

EditorUnitData OmbrixEditor::unitData() const
{
    // Takes a snapshot of the whole unit from the form and the records. Instruction texts come
    // from the records, so saveCurrentExerciseInstructions has to run first for the latest edits
    // to be in it.
    EditorUnitData unit;
    unit.title = m_unitTitle;
    unit.author = ui->le_auteur->text();
    unit.language = ui->cb_langueRessource->currentText();
    if (OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp())
        unit.unitVersion = app->unitVersion();
    // The form counts levels from 1 and the unit from 0: level 3 on screen is stored as 2.
    // loadUnit adds the 1 back.
    unit.level = ui->sbLevel->value() - 1;
    unit.normalColor = m_normalColor;
    unit.selectedColor = m_selectedColor;
    unit.clickedColor = m_clickedColor;
    unit.firstColor = m_firstColor;
    unit.lastColor = m_lastColor;
    // The unit stores half of what the spin box shows, 20 for 40, and loadUnit doubles it again.
    // The division is an integer one, so 41 is stored as 20 and comes back as 40.
    unit.radius = ui->sbStickyLabelsRadius->value() / 2;
    // The place in this array is the type's index in EditorUnitData. loadUnit uses the same order,
    // and changing one without the other would give an instruction to the wrong type.
    const OmbrixInstructionV1 *boxes[EditorUnitData::TypeCount] = {
        ui->ombrixInstructionPointeClique, ui->ombrixInstructionSuiteContinue, ui->ombrixInstructionSauts,
        ui->ombrixInstructionDevine};
    for (int t = 0; t < EditorUnitData::TypeCount; ++t) {
        unit.types[t].activated = boxes[t]->isChecked();
        // Filled only in single instruction mode. loadUnit takes a text here as the sign of that
        // mode, so an empty one means that each exercise has its own instruction.
        if (boxes[t]->obxInstructionIsSingleInstruction())
            unit.types[t].sequence = boxes[t]->obxInstructionGetHtml();
    }
    for (const ExerciseSettings *s : m_exercisesSettings) {
        EditorExercise exercise;
        // Copies just the ExerciseValues part of the record. The pictures are converted one by one
        // below, because the record holds graphics items and the unit holds plain data.
        static_cast<ExerciseValues &>(exercise) = *s;
        for (const auto &item : s->pictures) {
            EditorPicture picture;
            picture.path = item->obxDotlinePixmapItemGetImagePath();
            picture.title = item->obxDotlinePixmapItemGetImageTitle();
            picture.points = item->obxDotlinePixmapItemGetStickyLabels();
            picture.readable = item->obxDotlinePixmapItemIsReadable();
            exercise.pictures.append(picture);
        }
        unit.exercises.append(exercise);
    }
    return unit;
}

// Writes the records to the unit's configuration and returns the result as a number, where 0
// stands for a complete unit. Without a configuration nothing is written and 0 is returned as
// well. A failed write is reported to the teacher here, so callers need only stop.
int OmbrixEditor::writeTemporaryConfigFile()
{
    trace("writeTemporaryConfigFile");
    if (!m_unit.config())
        return 0;
    // Not const, because write can change the pictures' paths while converting them, and those new
    // paths are needed below.
    EditorUnitData unit = unitData();

    // PNG pictures of an opened unit become JPEG files; the conversion can take a while
    int pending = 0;
    for (const EditorExercise &e : qAsConst(unit.exercises))
        for (const EditorPicture &p : e.pictures)
            pending += p.path.contains(QLatin1String(".png")) ? 1 : 0;
    QScopedPointer<QProgressDialog> progress;
    // The dialog appears only for two or more conversions in a visible editor. Its empty button
    // text means that it has no cancel button, and the scoped pointer removes it when the method
    // ends.
    if (pending > 1 && isVisible()) {
        progress.reset(new QProgressDialog(tr("Conversion des images..."), QString(), 0, pending, this));
        progress->setWindowModality(Qt::WindowModal);
        progress->setMinimumDuration(0);
    }
    const OmbrixEditorUnit::WriteResult result = m_unit.write(unit, [&progress](int done, int) {
        if (progress)
            progress->setValue(done);
    });

    // the items follow their pictures' new files
    for (int i = 0; i < m_exercisesSettings.size() && i < unit.exercises.size(); ++i) {
        // Items and written pictures are matched by position, so this relies on exercises and
        // pictures keeping their order between unitData and here. Without the new paths, the items
        // would still name the files from before the conversion.
        const QList<QSharedPointer<DotlinePixmapItem>> &items = m_exercisesSettings.at(i)->pictures;
        const QList<EditorPicture> &written = unit.exercises.at(i).pictures;
        for (int j = 0; j < items.size() && j < written.size(); ++j)
            items.at(j)->obxDotlinePixmapItemSetImagePath(written.at(j).path);
    }
    if (result == OmbrixEditorUnit::WriteFailed) {
        const QString message = tr("Les réglages du module n'ont pas pu être écrits dans « %1 ». Vérifiez que le "
                                   "disque n'est pas plein et que le dossier est accessible en écriture.")
                                    .arg(QDir::toNativeSeparators(m_unit.lastError()));
        emit signalObxEditorWriteFailed(message);
        tellTeacher(tr("Enregistrement impossible"), message, QStringLiteral("obxEditorWriteFailed"));
    }
    return result;
}

// Stores the boxes, then writes. Only a failed write holds the teacher back; a unit that is merely
// incomplete still gives true.
bool OmbrixEditor::writeBeforeLeavingPage()
{
    saveCurrentExerciseInstructions();
    return writeTemporaryConfigFile() != OmbrixEditorUnit::WriteFailed;
}

// Shows a message without waiting for an answer, so the caller goes on at once.
void OmbrixEditor::tellTeacher(const QString &title, const QString &message, const QString &objectName, bool wink)
{
    auto *box = new OmbrixMessageBoxV1(title, message, true, m_mainWindow.data());
    box->setObjectName(objectName);
    if (wink)
        box->setWink(true);
    box->show();
}

// Sets the flag that shows the mark in the window title and makes slotObxEditorLeaveOmbrixEditor
// ask before leaving.
void OmbrixEditor::markModified()
{
    setWindowModified(true);
}

// Replaces everything in the editor by the unit on disk. From releaseExercises until the first
// exercise is chosen near the end, m_exerciceEnCours is -1, so the widget signals set off by
// filling the form reach no record. Without a unit file the method stops with an empty list on the
// home step.
void OmbrixEditor::loadUnit()
{
    trace("loadUnit");
    m_stepAssistant->obxWidgetAssistantSetEtapeCourante(0);
    ui->btnModifyCurrentUnit->setEnabled(true);
    releaseExercises();
    {
        const QSignalBlocker blocker(ui->lwExercisesTitle);
        ui->lwExercisesTitle->clear();
    }
    if (!m_unitFile)
        return;
    adoptUnitFolder();
    // Reads from the folder set just before, so the two lines cannot change places.
    const EditorUnitData unit = m_unit.read();

    ui->leGeneralTitle->setText(unit.title);
    // Called by hand because setText does not emit editingFinished; it stores the title and
    // updates the window's. The modified mark it may set is cleared at the end.
    on_leGeneralTitle_editingFinished();
    ui->le_auteur->setText(unit.author);
    ui->sbLevel->setValue(unit.level + 1);
    if (QSharedPointer<OmbrixLOMV1> lom = m_unitFile->obxFileGetLOM())
        ui->te_description->setText(lom->obxLOMgetGeneralDescription(QStringLiteral("fre")).value(0));

    m_normalColor = unit.normalColor;
    m_selectedColor = unit.selectedColor;
    m_clickedColor = unit.clickedColor;
    m_firstColor = unit.firstColor;
    m_lastColor = unit.lastColor;
    setColorIcon(ui->btnColorNatural, m_normalColor);
    setColorIcon(ui->btnColorSelected, m_selectedColor);
    setColorIcon(ui->btnColorClicked, m_clickedColor);
    setColorIcon(ui->btnFirstStikyLabelColor, m_firstColor);
    setColorIcon(ui->btnLastStickyLabelColor, m_lastColor);
    // A negative radius stands for none given, and the spin box then takes its smallest value.
    if (unit.radius >= 0)
        ui->sbStickyLabelsRadius->setValue(unit.radius * 2);
    else
        ui->sbStickyLabelsRadius->setValue(ui->sbStickyLabelsRadius->minimum());

    m_currentPicturesList.clear();
    m_currentPicture = 0;
    for (const EditorExercise &read : unit.exercises) {
        auto *s = new ExerciseSettings();
        // Copies the settings and leaves the picture list empty, to be filled with items below.
        static_cast<ExerciseValues &>(*s) = read;
        m_exercisesSettings.append(s);
        ui->leExerciseTitle->setText(s->title);
        {
            const QSignalBlocker blocker(ui->lwExercisesTitle);
            ui->lwExercisesTitle->addItem(s->title);
        }
        for (const EditorPicture &picture : read.pictures) {
            QSharedPointer<DotlinePixmapItem> item = createImageItem(picture.path);
            item->obxDotlinePixmapItemSetImageTitle(picture.title);
            // The pixmap has to be there already, because relative positions are multiplied by its
            // size: on a 400 by 300 picture, (0.5, 0.5) puts a dot at (200, 150). For an
            // unreadable picture the item keeps the relative points instead.
            item->obxDotlinePixmapItemSetStickyLabels(picture.points);
            m_scene->addItem(item.data());
            item->hide();
            item->setPos(0, 0);
            connect(item.data(), &DotlinePixmapItem::obxGraphicsPixmapReleaseEvent, this, &OmbrixEditor::markModified);
            s->pictures.append(item);
        }
    }

    // a unit without exercise still gets one to work on
    if (m_exercisesSettings.isEmpty()) {
        auto *s = new ExerciseSettings();
        s->title = tr("Exercice N°%1").arg(1);
        m_exercisesSettings.append(s);
        const QSignalBlocker blocker(ui->lwExercisesTitle);
        ui->lwExercisesTitle->addItem(s->title);
    }

    OmbrixInstructionV1 *const boxes[EditorUnitData::TypeCount] = {
        ui->ombrixInstructionPointeClique, ui->ombrixInstructionSuiteContinue, ui->ombrixInstructionSauts,
        ui->ombrixInstructionDevine};
    for (int t = 0; t < EditorUnitData::TypeCount; ++t) {
        boxes[t]->obxInstructionSetChecked(unit.types[t].activated);
        const QString &sequence = unit.types[t].sequence;
        // Set in both directions, so a box left in single instruction mode by the previous unit
        // returns to one text per exercise.
        boxes[t]->obxInstructionSetSingleInstruction(!sequence.isEmpty());
        if (!sequence.isEmpty())
            boxes[t]->obxInstructionSetText(sequence);
    }

    {
        // Blocked, because the selection slot would first store the boxes, which do not yet show
        // this exercise. The lines below do the rest of its work.
        const QSignalBlocker blocker(ui->lwExercisesTitle);
        ui->lwExercisesTitle->setCurrentRow(0);
    }
    {
        const QSignalBlocker blocker(ui->leExerciseTitle);
        ui->leExerciseTitle->setText(ui->lwExercisesTitle->item(0)->text());
    }
    // Has to be set before setSettingsForExercise, whose radio buttons write to the record of the
    // current exercise.
    m_exerciceEnCours = 0;
    m_currentPicturesList = m_exercisesSettings.at(0)->pictures;
    setSettingsForExercise(0);
    updateListWidgetPictures(ui->lwImagesExercice);
    ui->lwImagesExercice->setCurrentRow(0);
    ui->btnDeleteExercise->setEnabled(m_exercisesSettings.size() >= 2);
    m_stepAssistant->obxWidgetAssistantSetEtapeCourante(1);
    // what was just read is what is on disk
    setWindowModified(false);

    if (!unit.leftOutPictures.isEmpty()) {
        // The message stays readable however many pictures were left out: at most 10 names, each
        // cut to 120 characters. With 13 pictures, 10 are named and the last line tells of 3
        // others.
        const int shown = 10;
        QStringList names;
        for (const QString &name : unit.leftOutPictures.mid(0, shown))
            names << QStringLiteral("« %1 »").arg(name.left(120));
        QString message = tr("Ces images du module ne sont pas des fichiers de son dossier « data » et ont été "
                             "laissées de côté ; elles ne seront pas enregistrées avec le module :")
            + QLatin1Char('\n') + names.join(QLatin1Char('\n'));
        if (unit.leftOutPictures.size() > shown)
            message += QLatin1Char('\n') + tr("et %n autre(s).", nullptr, unit.leftOutPictures.size() - shown);
        emit signalObxEditorPictureRefused(message);
        tellTeacher(tr("Images laissées de côté"), message, QStringLiteral("obxEditorPicturesLeftOut"));
    }
}

// ---- abstract ----

void OmbrixEditor::on_btnShowAbstract_clicked()
{
    trace("on_btnShowAbstract_clicked");
    buildAbstract();
    ui->swAssistant->setCurrentWidget(ui->pageEditorAbstract);
}

QString OmbrixEditor::abstractExerciseCount(int n)
{
    // the singular keeps its number: a unit without exercise must not read as one
    if (n >= 2)
        return tr("Nombre d'exercices : %1 exercices.").arg(n);
    return tr(" Nombre d'exercices : %1 exercice.").arg(n);
}

// Built from conf/module.conf as just written, so that it shows what the pupils will get.
void OmbrixEditor::buildAbstract()
{
    trace("buildAbstract");
    // Written first, so the abstract reads the present state. Titles, pictures and dot counts then
    // come from the file, while instructions, description and most exercise settings come from the
    // form and the records.
    writeTemporaryConfigFile();
    QTextDocument *doc = ui->wg_text->obxTexteGetDocument();
    doc->clear();
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::Start);
    const QTextBlockFormat normal = cursor.blockFormat();
    QTextBlockFormat band = normal;
    band.setBackground(QBrush(Qt::lightGray, Qt::SolidPattern));
    QTextCharFormat large;
    large.setFontPointSize(18);
    QTextCharFormat label;
    label.setFontItalic(true);
    label.setFontPointSize(10);
    QTextCharFormat plain;
    plain.setFontItalic(false);
    plain.setFontPointSize(10);
    // Splits off a new block, steps back, lets fill write in the block before it and then moves on
    // to the new one. Stepping back puts the cursor at the start of that block, so callers end
    // their previous text with a line break to have an empty block there.
    const auto ownParagraph = [&cursor](const std::function<void()> &fill) {
        cursor.insertBlock();
        cursor.movePosition(QTextCursor::PreviousBlock);
        fill();
        cursor.movePosition(QTextCursor::NextBlock);
    };
    const auto yesNo = [this](bool v) { return v ? tr("oui") : tr("non"); };
    const auto order = [this](bool ascending) { return ascending ? tr("croissant") : tr("décroissant"); };

    // The document is already emptied at this point, so without a configuration the abstract is
    // blank and shows no earlier unit.
    if (!m_unit.config())
        return;
    QSettings &conf = *m_unit.config();
    conf.sync();

    ui->wg_text->obxTexteSetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    cursor.insertText(tr("Titre du module : "), plain);
    cursor.insertText(conf.value(QStringLiteral("titre")).toString() + QLatin1Char('\n'), large);
    ui->wg_text->obxTexteSetAlignment(Qt::AlignLeft);
    // the title line stays centred whatever the text widget's own cursor did
    {
        QTextBlockFormat centred = normal;
        centred.setAlignment(Qt::AlignHCenter);
        QTextCursor first(doc->firstBlock());
        first.setBlockFormat(centred);
        QTextBlockFormat left = normal;
        left.setAlignment(Qt::AlignLeft);
        cursor.setBlockFormat(left);
    }
    cursor.insertText(tr("Auteur : "), label);
    cursor.insertText(conf.value(QStringLiteral("auteur")).toString() + QLatin1Char('\n'), plain);
    cursor.insertText(tr("Description : "), label);
    cursor.insertText(ui->te_description->toPlainText() + QLatin1Char('\t'), plain);
    cursor.insertText(tr("Niveau de difficulté : "), label);
    cursor.insertText(QString::number(ui->sbLevel->value()) + QLatin1Char('\n'), plain);

    const QList<QPair<OmbrixInstructionV1 *, QString>> instructions{
        {ui->ombrixInstructionPointeClique, tr("Consigne Pointe et clique")},
        {ui->ombrixInstructionSuiteContinue, tr("Consigne Suite continue")},
        {ui->ombrixInstructionSauts, tr("Consigne Sauts")},
        {ui->ombrixInstructionDevine, tr("Consigne Devine")}};
    for (const auto &i : instructions) {
        cursor.insertText(i.second + QLatin1Char('\n'), label);
        ownParagraph([&] { cursor.insertText(i.first->obxInstructionGetPlainText(), plain); });
    }
    cursor.insertText(tr("Remarque : Les %ordre% et %pas% seront remplacés automatiquement par la bonne valeur "
                         "dans l'exercice")
                          + QLatin1Char('\n'),
                      label);

    // declared sizes are brought down to what the file can hold, as when a unit is read
    const int keyBound = conf.allKeys().size();
    const auto bounded = [keyBound](int size) { return qBound(0, size, keyBound); };
    const int n = DotlineUnit::exerciseCount(conf);
    cursor.insertText(abstractExerciseCount(n) + QLatin1Char('\t'), plain);

    qint64 pictures = 0;
    qint64 dots = 0;
    // A first pass that only counts, because the totals are printed above the details of the
    // exercises. Every array opened has to be closed again before the next index is set, or the
    // keys would be looked up at the wrong depth.
    conf.beginReadArray(QStringLiteral("images"));
    for (int j = 0; j < n; ++j) {
        conf.setArrayIndex(j);
        const int c = bounded(conf.beginReadArray(QStringLiteral("pictures")));
        pictures += c;
        for (int r = 0; r < c; ++r) {
            conf.setArrayIndex(r);
            // Opening the array already returns its size, so it is closed at once without reading
            // a point.
            dots += bounded(conf.beginReadArray(QStringLiteral("points")));
            conf.endArray();
        }
        conf.endArray();
    }
    conf.endArray();
    cursor.insertText(tr("Nombre d'images %1.").arg(pictures) + QLatin1Char('\t'), plain);
    cursor.insertText(tr("Nombre total de points : %1.").arg(dots) + QLatin1Char('\n'), plain);

    const ExerciseSettings defaults;
    conf.beginReadArray(QStringLiteral("images"));
    for (int j = 0; j < n; ++j) {
        conf.setArrayIndex(j);
        const ExerciseSettings *s = m_exercisesSettings.value(j, nullptr);
        // The file may list more exercises than there are records. Default settings then stand in,
        // and the loop can go on with a valid pointer.
        if (!s)
            s = &defaults;
        cursor.insertText(QLatin1Char('\n') + tr("Exercice N°%1").arg(j + 1) + QLatin1Char('\t'), plain);
        // The grey band covers only the title's block. The line break in the title text starts a
        // new block with the same format, which is put back to normal right after.
        cursor.setBlockFormat(band);
        cursor.insertText(conf.value(QStringLiteral("titreExercice")).toString() + QLatin1Char('\n'), large);
        cursor.setBlockFormat(normal);

        // Read before the pictures array is opened, since the key belongs to the exercise and
        // would not be found inside the array.
        const QString shown = conf.value(QStringLiteral("nbImagesToShow")).toString();
        const int c = bounded(conf.beginReadArray(QStringLiteral("pictures")));
        cursor.insertText(tr("Nombre d'images dans l'exercice : %1").arg(c) + QLatin1Char(' '), plain);
        // No picture at all is an error, and fewer than the number to show is a warning: 3
        // pictures with 5 to show gets the warning icon. With enough of them there is no icon.
        if (c == 0)
            cursor.insertImage(statusPicture(":/icons/notok", 32));
        else if (c < shown.toInt())
            cursor.insertImage(statusPicture(":/icons/warning", 32));
        cursor.insertText(QLatin1Char('\t') + tr("Images à montrer : %1").arg(shown) + QLatin1Char('\n'), plain);

        cursor.insertText(tr("Exercice Pointe et clique") + QLatin1Char('\n'), label);
        ownParagraph([&] {
            cursor.insertText(tr("Montrer les numéros : "), plain);
            cursor.insertText(yesNo(s->pointeCliqueShowNumbers), plain);
        });
        cursor.insertText(tr("Exercice Suite continue") + QLatin1Char('\n'), label);
        ownParagraph([&] {
            cursor.insertText(tr("Valeur de départ : "), plain);
            cursor.insertText(QString::number(s->suiteContinueStartValue) + QLatin1Char('\t'), plain);
            cursor.insertText(tr("Ordre : "), plain);
            cursor.insertText(order(s->suiteContinueAscendingOrder));
        });
        cursor.insertText(tr("Exercice Sauts et Devine") + QLatin1Char('\n'), label);
        ownParagraph([&] {
            cursor.insertText(tr("Valeur de départ : "), plain);
            cursor.insertText(QString::number(s->sautsStartValue) + QLatin1Char('\t'), plain);
            cursor.insertText(tr("Ordre : "), plain);
            cursor.insertText(order(s->sautsAscendingOrder) + QLatin1Char('\n'), plain);
            cursor.insertText(tr("Valeur du saut : "), plain);
            cursor.insertText(QString::number(s->sautsStepValue) + QLatin1Char('\t'), plain);
            cursor.insertText(tr("Nombre de valeurs intermédiaires : "), plain);
            cursor.insertText(QString::number(s->sautsNbMiddleValues), plain);
        });

        if (c > 0) {
            QTextTable *table = cursor.insertTable(c, 4);
            for (int r = 0; r < c; ++r) {
                conf.setArrayIndex(r);
                // Opened only for its size and closed before the next reads, because the path and
                // title belong to the picture and not to its points.
                const int m = bounded(conf.beginReadArray(QStringLiteral("points")));
                conf.endArray();
                const QString name = conf.value(QStringLiteral("cheminImage")).toString();
                // The name comes from the file, so it is used only if it passes as a picture name
                // and is then resolved within the working folder. Otherwise the cell stays without
                // a thumbnail.
                const QString file = OmbrixEditorUnit::isPictureName(name)
                    ? DotlineUnit::resolveInside(m_workingFolder, name)
                    : QString();
                const QImage thumb = file.isEmpty() ? QImage() : OmbrixEditorUnit::readScaled(file, QSize(64, 64));
                if (!thumb.isNull())
                    table->cellAt(r, 0).firstCursorPosition().insertImage(thumb);
                table->cellAt(r, 1).firstCursorPosition().insertText(
                    conf.value(QStringLiteral("titreImage")).toString(), plain);
                table->cellAt(r, 2).firstCursorPosition().insertText(tr("Points sur l'image : %1").arg(m), plain);
                // 5 to 20 dots get the good mark and no dot the bad one. 1 to 4, or 21 and more,
                // get the warning.
                const char *status = m == 0 ? ":/icons/notok" : (m >= 5 && m <= 20 ? ":/icons/ok" : ":/icons/warning");
                table->cellAt(r, 3).firstCursorPosition().insertImage(statusPicture(status, 64));
            }
            // The cursor is still outside the cells just filled, so it is sent to the last cell
            // and one block further, which is behind the table. The next exercise would otherwise
            // be written in the wrong place.
            cursor = table->lastCursorPosition();
            cursor.movePosition(QTextCursor::NextBlock);
        }
        conf.endArray();
    }
    conf.endArray();
}

// ---- instructions ----

QString OmbrixEditor::soundWord(int type)
{
    // These words build the names of the sound files and also serve slotRecordingStopped to find
    // the type from a name. None of the four contains another, so the order in which they are
    // tried does not matter. An unknown type gives an empty word.
    switch (type) {
    case PointeClique:
        return QStringLiteral("PointeClique");
    case SuiteContinue:
        return QStringLiteral("SuiteContinue");
    case Sauts:
        return QStringLiteral("Sauts");
    case DevineSuivant:
        // the exercise looks for this word first, then for "Devine"
        return QStringLiteral("DevineSuivant");
    default:
        return QString();
    }
}

// Returns a pointer into the record itself, so writing through it changes the exercise. It is
// valid as long as the record lives, and null without a record or for an unknown type.
QPair<QString, QString> *OmbrixEditor::instructionPair(ExerciseSettings *s, int type) const
{
    if (!s)
        return nullptr;
    switch (type) {
    case PointeClique:
        return &s->instructionPointeClique;
    case SuiteContinue:
        return &s->instructionSuiteContinue;
    case Sauts:
        return &s->instructionSauts;
    case DevineSuivant:
        return &s->instructionDevine;
    default:
        return nullptr;
    }
}

// Prepares the shared audio widget for the box whose bar was opened or closed. The box is known
// only through sender(), so a direct call does nothing.
void OmbrixEditor::slotInstructionControlAudioShown(bool trueFalse)
{
    trace("slotInstructionControlAudioShown");
    auto *box = qobject_cast<OmbrixInstructionV1 *>(sender());
    if (!box)
        return;
    m_instructionSoundFile.clear();
    const int type = box->property("ExerciseType").toInt();
    const QString word = soundWord(type);
    QString name;
    if (!word.isEmpty()) {
        // The name is chosen in this order: one file for the whole unit in single instruction
        // mode, such as Sauts.ogg; the file the record already notes; else a name with the
        // exercise's index, so Sauts2.ogg for the third exercise.
        const QPair<QString, QString> *pair = instructionPair(m_exercisesSettings.value(m_exerciceEnCours), type);
        if (box->obxInstructionIsSingleInstruction())
            name = word + QStringLiteral(".ogg");
        else if (pair && !pair->second.isEmpty())
            name = pair->second;
        else if (m_exerciceEnCours >= 0)
            name = word + QString::number(m_exerciceEnCours) + QStringLiteral(".ogg");
        // no current exercise: no file to play or record into
    }
    // Set for a closing bar too, so a recording that stops at that moment still finds its type
    // from the file name.
    m_instructionSoundFile = name;
    if (!trueFalse)
        return;
    QString path = name;
    // A bare name is taken as a file of the unit's instructions folder; an absolute path is used
    // as it is. The folder is created below, so that a first recording has a place to go.
    if (!path.isEmpty() && !QFileInfo(path).isAbsolute())
        path = QDir(m_workingFolder).absolutePath() + QStringLiteral("/data/instructions/") + path;
    if (!path.isEmpty())
        QDir().mkpath(QFileInfo(path).absolutePath());
    m_instructionSoundFile = path;
    // the box's delete button then removes the file the bar plays and records
    box->obxInstructionSetSoundPath(path);
    if (OmbrixMediaViewerInterface *viewer = m_multiMedia->obxMultiMediaGetViewer())
        viewer->obxMediaViewerSetSound(path);
    m_multiMedia->obxMultiMediaSetNewMedia(OmbrixMediaMedias(QString(), path, QString()));
}

// Notes the finished recording in the current exercise's record. The type is found from the word
// in the file's name, and a name without such a word, or no current exercise, leaves the records
// alone.
void OmbrixEditor::slotRecordingStopped()
{
    trace("slotRecordingStopped");
    // the file name only: a folder that happens to hold one of the words must not decide
    const QString file = QFileInfo(m_instructionSoundFile).fileName();
    int type = -1;
    for (int t : {PointeClique, SuiteContinue, Sauts, DevineSuivant})
        if (file.contains(soundWord(t))) {
            type = t;
            break;
        }
    QPair<QString, QString> *pair = instructionPair(m_exercisesSettings.value(m_exerciceEnCours), type);
    if (type < 0 || !pair) {
        OMBRIX_LOG_DEBUG << "Problème : impossible d'enregistrer la consigne";
        return;
    }
    pair->second = m_instructionSoundFile;
}

// The exercises find a sound by its exercise's number: when an exercise goes, its sounds
// go with it and those of the later exercises take the number of their exercise.
void OmbrixEditor::renumberInstructionSounds(int deleted)
{
    // The target file is forgotten and the bars are closed before files change their number, so no
    // bar goes on with an old name.
    m_instructionSoundFile.clear();
    for (OmbrixInstructionV1 *box : {ui->ombrixInstructionPointeClique, ui->ombrixInstructionSuiteContinue,
                                     ui->ombrixInstructionSauts, ui->ombrixInstructionDevine})
        box->obxInstructionHideControlAudio();
    // Gives a table from old to new paths, used below to correct the records. The count still
    // includes the exercise being deleted.
    const QHash<QString, QString> moved = m_unit.renumberInstructionSounds(deleted, m_exercisesSettings.size());
    // a record noting an old file follows it
    for (ExerciseSettings *s : qAsConst(m_exercisesSettings))
        for (QPair<QString, QString> *pair :
             {&s->instructionPointeClique, &s->instructionSuiteContinue, &s->instructionSauts, &s->instructionDevine})
            if (moved.contains(pair->second))
                pair->second = moved.value(pair->second);
}

// ---- export, try, save and publish ----

void OmbrixEditor::prepareExport()
{
    // Puts the form's data in the unit's description record and gives the unit its list of files.
    // It has to follow a successful write, since the list should reflect the folder after pictures
    // have been converted.
    trace("prepareExport");
    const QString root = QDir(m_workingFolder).absolutePath();
    const QStringList files = m_unit.exportFileList();
    if (m_localDebug)
        OMBRIX_LOG_TRACE << "Liste des fichiers" << files.size();
    if (!m_unitFile)
        return;

    if (QSharedPointer<OmbrixLOMV1> lom = m_unitFile->obxFileGetLOM()) {
        const QMap<QString, QString> vocabulary = lom->obxLOMgetLanguageVocabulary();
        const QString label = ui->cb_langueRessource->currentText();
        QString code;
        // The box shows labels, while the record wants language codes, so the vocabulary is
        // searched backwards. With no language chosen the code stays empty.
        for (auto it = vocabulary.constBegin(); it != vocabulary.constEnd(); ++it)
            if (it.value() == label) {
                code = it.key();
                break;
            }
        lom->obxLOMsetGeneralTitle(code, ui->leGeneralTitle->text());
        lom->obxLOMsetGeneralDescription(code, ui->te_description->toPlainText());
        const QString author = ui->le_auteur->text();
        vCard card;
        card.addProperty(vCardProperty::createName(author, QString()));
        card.addProperty(vCardProperty(QStringLiteral("FN"), author));
        card.addProperty(vCardProperty(QStringLiteral("NOTE"), QString()));
        card.addProperty(vCardProperty::createOrganization(QString()));
        card.addProperty(vCardProperty(QStringLiteral("URL"), QString()));
        lom->obxLOMaddLifeCycleContribution(QStringLiteral("author"), card, QDate::currentDate());
        lom->obxLOMsetRightsCost(QStringLiteral("no"));
        lom->obxLOMsetRightsCopyrightAndOtherRestrictions(QStringLiteral("yes"));
        lom->obxLOMsetAnnotationDate(QDate::currentDate());
        lom->obxLOMsetGeneralLanguage(code);
    }
    m_unitFile->obxFileSetFileList(files, root, QStringLiteral("obx"));
}

// Trying, saving and publishing share one order: store and write, stop if that failed, prepare the
// export, then hand the unit over.
void OmbrixEditor::on_btnTrySettings_clicked()
{
    trace("on_btnTrySettings_clicked");
    if (!writeBeforeLeavingPage())
        return;
    prepareExport();
    emit signalObxEditorTrySettings(m_unitFile);
}

// The file title is a slug of the unit's title. The actual saving is done by whoever receives the
// signal, and its outcome comes back through slotObxEditorFileBoxSaved.
void OmbrixEditor::on_btnSaveUnit_clicked()
{
    trace("on_btnSaveUnit_clicked");
    if (!writeBeforeLeavingPage())
        return;
    prepareExport();
    if (m_unitFile)
        m_unitFile->obxFileSetTitle(OmbrixApplicationV1::slugify(ui->leGeneralTitle->text().simplified()));
    emit signalObxEditorSaveUnit();
}

// Builds the sentence shown after a save. A failure gives the reason when there is one, escaped so
// that characters such as < appear as text. On success only the last part of the name is shown:
// serie/nombres.obx gives nombres.obx.
QString OmbrixEditor::saveReportText(int location, const QString &name, bool success, const QString &reason)
{
    if (!success && reason.trimmed().isEmpty())
        return tr("Votre fichier n'a pas pu être enregistré...");
    if (!success)
        return tr("Votre fichier n'a pas pu être enregistré : %1").arg(reason.trimmed().toHtmlEscaped());
    QString where;
    switch (location) {
    case OmbrixBoxFileManagerV1::obxPC:
        where = tr("votre ordinateur");
        break;
    case OmbrixBoxFileManagerV1::obxBoxPerso:
        where = tr("votre obxBox personnelle");
        break;
    case OmbrixBoxFileManagerV1::obxBoxShare:
        where = tr("une obxBox partagée");
        break;
    case OmbrixBoxFileManagerV1::obxMediatheque:
        where = tr("Ombrix-Médiathèque");
        break;
    default:
        where = tr("un endroit inconnu");
        break;
    }
    QString text = tr("Votre fichier a été enregistré dans ") + where;
    if (!name.isEmpty())
        text += tr(" sous le nom : ") + name.split(QLatin1Char('/')).last();
    return text;
}

void OmbrixEditor::slotObxEditorFileBoxSaved(OmbrixBoxFileManagerV1::enumOmbrixBoxFileManagerSavingLocation location,
                                             QString nom, bool success)
{
    trace("slotObxEditorFileBoxSaved");
    // A failed save keeps the modified flag, so leaving the editor will still ask.
    if (success)
        setWindowModified(false);
    // the reason is the box's, which just told this outcome
    auto *box = qobject_cast<OmbrixBoxFileManagerV1 *>(sender());
    // sender() is null when the slot is called directly; the box given to obxEditorSetMainWindow
    // is used then.
    if (!box)
        box = m_box.data();
    const QString reason = !success && box ? box->obxLastSaveError() : QString();
    tellTeacher(tr("Enregistrement"), saveReportText(location, nom, success, reason),
                QStringLiteral("obxEditorSaveReport"), success);
}

void OmbrixEditor::on_btnMediathequePush_clicked()
{
    trace("on_btnMediathequePush_clicked");
    if (!writeBeforeLeavingPage())
        return;
    prepareExport();
    ui->swAssistant->setCurrentWidget(ui->pageEditorMediathequePush);
    // The step bar disappears during the publication, so the teacher cannot change page meanwhile.
    // slotObxEditorMediathequePushClosed brings it back.
    m_stepAssistant->hide();
    ui->obxMediathequePush->show();
    ui->obxMediathequePush->obxSetFile(m_unitFile);
    ui->fr_btnSave->hide();
}

// Only code 1 is a success. As with saving, that alone clears the modified flag.
void OmbrixEditor::slotObxEditorFileUploaded(int code)
{
    trace("slotObxEditorFileUploaded");
    if (m_localDebug)
        OMBRIX_LOG_TRACE << (code == 1 ? "     Fichier uploadé" : "     Erreur d'upload");
    const bool success = code == 1;
    if (success)
        setWindowModified(false);
    emit signalObxEditorPublished(success);
    tellTeacher(tr("Publication"), publishReportText(success), QStringLiteral("obxEditorPublishReport"), success);
}

void OmbrixEditor::slotObxEditorMediathequePushClosed()
{
    trace("slotObxEditorMediathequePushClosed");
    m_stepAssistant->show();
    // Called directly to return to the save page. This writes the unit again and sets the state of
    // its buttons afresh.
    slotObxEditorChangePageRequested(2);
}

// Writes the level to the configuration at once, counted from 0 as in unitData.
void OmbrixEditor::on_sbLevel_editingFinished()
{
    trace("on_sbLevel_editingFinished");
    QSettings *conf = m_unit.config();
    if (!conf)
        return;
    conf->setValue(QStringLiteral("niveauDifficulte"), ui->sbLevel->value() - 1);
    // sync forces the write, so that the status read next tells whether it really reached the
    // disk.
    conf->sync();
    if (conf->status() != QSettings::NoError)
        OMBRIX_LOG_ERROR << "conf/module.conf non ecrit" << conf->fileName();
    markModified();
}

void OmbrixEditor::slotObxEditorIsSaved()
{
    trace("slotObxEditorIsSaved");
}

QString OmbrixEditor::publishReportText(bool success)
{
    if (success)
        return tr("Votre module a été publié dans Ombrix-Médiathèque.");
    return tr("Votre module n'a pas pu être publié dans Ombrix-Médiathèque : il n'a pas été enregistré en ligne.");
}
