// The editor's own texts in the language now chosen; the pieces made of other classes
// (instructions, metadata, upload) follow by themselves.
#include "ombrixeditor.h"
#include "ombrixeditorform.h"

#include "ombrixfilev1.h"
#include "ombrixinstructionv1.h"
#include "ombrixlomv1.h"
#include "ombrixmediathequegetv1.h"
#include "ombrixwidgetassistantetapesv1.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolBox>

// Gives one pair per step, the full title first and the short one second. Two of the steps have
// the same French source in both places; the second argument of tr() makes the short one a
// separate entry, so a translation can shorten it without touching the full title.
QList<QPair<QString, QString>> OmbrixEditor::stepTitles()
{
    return {{tr("Accueil"), tr("Accueil", "For short")},
            {tr("Créer les exercices"), tr("Exercices", "For short")},
            {tr("Sauvegarder"), tr("Sauvegarder", "For short")}};
}

// Every fixed text of the form has its one home here: the form is built without them,
// and this runs at construction and after each language switch.
void OmbrixEditor::retranslateForm()
{
    // The assistant and the file dialog are used without a test, so both must exist before this
    // runs.
    m_stepAssistant->setStepTitles(stepTitles());
    m_fileDialog->setWindowTitle(tr("Sélectionner une image"));
    m_fileDialog->setNameFilter(tr("Fichiers Images (*.png *.jpg *.JPG *.jpeg *.svg)"));
    ui->obxMediathequeGet->obxSetCustomBouton1Text(tr("Ajouter"));
    ui->btnCreateUnit->setText(tr("Créer un nouveau module"));
    ui->btnModifyCurrentUnit->setText(tr("Modifier le module en cours"));
    ui->btnModifyUnit->setText(tr("Modifier un module existant"));
    ui->tb_aideGenerale->setHtml(
        tr("<p>Dans cette étape, vous déterminerez les paramètres valables pour l'ensemble des exercices.</p>"
           "<p></p><p style=\"margin-left:20px\">Le titre du projet</p>"
           "<p style=\"margin-left:20px\">La description du projet et son niveau de difficulté</p>"
           "<p style=\"margin-left:20px\">L'auteur</p>"));
    ui->gbTitreProjet->setTitle(tr("Titre et langue du projet"));
    ui->gb_descriptionProjet->setTitle(tr("Description du projet"));
    ui->lb_level->setText(tr("Niveau de difficulté"));
    ui->gb_Auteur->setTitle(tr("Auteur"));
    ui->btnShowAbstract->setText(tr("Afficher un résumé"));
    // The & marks the letter that works with Alt as a shortcut and is not displayed; a translation
    // can choose its own letter.
    ui->btnTrySettings->setText(tr("Essa&yer"));
    ui->btnSaveUnit->setText(tr("&Enregistrer"));
    ui->btnMediathequePush->setText(tr("&Publier"));
    ui->btnAddExercise->setText(tr("Ajouter un autre exercice"));
    ui->lbNumPicturesToShow->setText(tr("Nombre d'images à présenter"));
    ui->btnDeleteExercise->setText(tr("Supprimer cet exercice"));
    // The position is asked from the page itself, so the title stays with its page wherever that
    // stands in the tool box, though the number in the text is fixed.
    ui->tbExercise->setItemText(ui->tbExercise->indexOf(ui->ExerciseTitle), tr("1) Gestion des exercices"));
    ui->btnAddPictures->setText(tr("Ajouter des images"));
    ui->btnDeleteCurrentImage->setText(tr("Supprimer cette image"));
    ui->tbExercise->setItemText(ui->tbExercise->indexOf(ui->setImages), tr("2 ) Gestion des Images"));
    ui->gb_pointeClique->setTitle(tr("Pointe et clique"));
    ui->cbShowNumbers->setText(tr("Montrer les nombres"));
    ui->gb_suiteContinue->setTitle(tr("Suite Continue"));
    ui->lbStartValue->setText(tr("Valeur de départ"));
    ui->gbSuiteContinueOrder->setTitle(tr("Ordre"));
    ui->rbAscending->setText(tr("Croissant"));
    // The trailing space is part of the key: tr() finds a translation by the exact source text, so
    // dropping the space here alone would lose the translation.
    ui->rb_descending->setText(tr("Décroissant "));
    ui->gb_sauts->setTitle(tr("Sauts et Devine"));
    ui->lbSautsStartValue->setText(tr("Valeur de départ"));
    ui->lbStep->setText(tr("Pas"));
    ui->lbNbMiddleValues->setText(tr("Nb de valeurs\nIntermédiaires"));
    ui->gbSautsOrder->setTitle(tr("Ordre"));
    ui->rbSautAscending->setText(tr("Croissant"));
    ui->rb_sautsDescending->setText(tr("Décroissant "));
    ui->tbExercise->setItemText(ui->tbExercise->indexOf(ui->ExercisesSettings), tr("3) Paramétrage des activités"));
    ui->gbSettingsStickyLabels->setTitle(tr("Taille et couleurs des gommettes"));
    ui->lbStickyLabelsRadius->setText(tr("Taille des gommettes"));
    ui->btnColorNatural->setText(tr("Normal"));
    ui->btnColorSelected->setText(tr("Sélectionné"));
    ui->btnColorClicked->setText(tr("Cliqué"));
    ui->btnFirstStikyLabelColor->setText(tr("Première gommette"));
    ui->btnLastStickyLabelColor->setText(tr("Dernière gommette"));
    ui->btnTestNormal->setText(tr("Tester"));
    ui->btnTestSelected->setText(tr("Tester"));
    ui->btnTestClicked->setText(tr("Tester"));
    ui->btnTestStartColor->setText(tr("Tester"));
    ui->btnTestEndColor->setText(tr("Tester"));
    ui->tbExercise->setItemText(ui->tbExercise->indexOf(ui->gommettes), tr("4) Paramétrage des gommettes"));
    ui->lbl_consignes->setText(tr("<b>Consignes à afficher pour</b>"));
    ui->rbConsignePointeClique->setText(tr("Pointe et clique"));
    ui->rbConsigneSuiteContinue->setText(tr("Suite continue"));
    ui->rbConsigneSauts->setText(tr("Sauts"));
    ui->rbConsigneDevine->setText(tr("Devine"));
    ui->tw_loadPictures->setTabText(ui->tw_loadPictures->indexOf(ui->tab_mediatheque), tr("Ombrix Data"));
    ui->tw_loadPictures->setTabText(ui->tw_loadPictures->indexOf(ui->tab_localSearch), tr("Disque local"));
    ui->btnleavePicturesChoice->setText(tr("J'ai fini de sélectionner des images"));
    ui->te_sauvegarde->setHtml(tr("Complétez les champs ci-dessous permettra une indexation conforme à la "
                                  "norme SCOLOMFr facilitant les recherches pertinentes."));
    ui->btnToExercisePage->setText(tr("Revenir"));
}

// The texts composed from what the editor shows: the help panes, the instruction boxes
// named after the state of their exercise, the exercise in progress, the picture's title
// and what the pupil will read.
void OmbrixEditor::retranslateShown()
{
    // writeHelp() reads the map without changing it, which this loop relies on; calling setHelp()
    // here would insert into the map being walked.
    for (auto it = m_helpTexts.constBegin(); it != m_helpTexts.constEnd(); ++it)
        writeHelp(it.key());
    // A language switch toggles nothing, so the handlers are called by hand with the state each
    // box already has.
    on_ombrixInstructionPointeClique_toggled(ui->ombrixInstructionPointeClique->isChecked());
    on_ombrixInstructionSuiteContinue_toggled(ui->ombrixInstructionSuiteContinue->isChecked());
    on_ombrixInstructionSauts_toggled(ui->ombrixInstructionSauts->isChecked());
    on_ombrixInstructionDevine_toggled(ui->ombrixInstructionDevine->isChecked());
    showExerciseTitle();
    if (!ui->lb_ImageTitle->text().isEmpty())
        on_leImageTitle_textChanged(ui->leImageTitle->text());
    updateInstructionPreview();
}

void OmbrixEditor::showExerciseTitle()
{
    // item() returns null for a row that does not exist, such as -1; the label then keeps its
    // text.
    if (const QListWidgetItem *row = ui->lwExercisesTitle->item(m_exerciceEnCours))
        ui->lb_ExerciseTitle->setText(tr("Exercice en cours : ") + row->text());
}

// What the editor filled in for the teacher: the language names offered, and the
// exercise titles still as the editor gave them. What the teacher typed stays.
void OmbrixEditor::retranslateData()
{
    // Without a unit file there is no metadata and so no list of languages to rename; the exercise
    // titles below are still handled.
    if (QSharedPointer<OmbrixLOMV1> lom = m_unitFile ? m_unitFile->obxFileGetLOM() : nullptr) {
        lom->obxLOMretranslateVocabularies();
        // In the order of their codes, whatever the language: the choice keeps its place.
        const QSignalBlocker blocker(ui->cb_langueRessource);
        // Read after the vocabularies have been retranslated, or the old names would come back.
        // The box's signals are blocked meanwhile, so its listeners are not told of a change when
        // only the wording differs.
        const QStringList names = lom->obxLOMgetLanguageVocabulary().values();
        for (int i = 0; i < ui->cb_langueRessource->count() && i < names.size(); ++i)
            ui->cb_langueRessource->setItemText(i, names.at(i));
    }
    // Still a pattern: %1 is replaced by the row index plus one, so row 0 becomes Exercice N°1 in
    // French.
    const QString defaultTitle = tr("Exercice N°%1");
    for (int i = 0; i < ui->lwExercisesTitle->count(); ++i) {
        QListWidgetItem *item = ui->lwExercisesTitle->item(i);
        // The title this row has in the former language if nobody changed it. At index 1, Exercice
        // N°2 matches and is renamed; a title such as Les animaux does not match and is skipped.
        const QString old = m_defaultTitle.arg(i + 1);
        if (item->text() != old)
            continue;
        item->setText(defaultTitle.arg(i + 1));
        // A title is held in the list, in the settings and, for the exercise in progress, in the
        // entry field. The last two are changed only where they still equal the old default.
        if (i < m_exercisesSettings.size() && m_exercisesSettings.at(i)->title == old)
            m_exercisesSettings.at(i)->title = item->text();
        if (i == m_exerciceEnCours && ui->leExerciseTitle->text() == old)
            ui->leExerciseTitle->setText(item->text());
    }
    // Set after the loop, which compares with the former pattern. Set earlier, the titles in the
    // old language would no longer be recognised as defaults and would stay as they are.
    m_defaultTitle = defaultTitle;
}

void OmbrixEditor::changeEvent(QEvent *event)
{
    // The event may come before the file dialog exists, when retranslateForm() could not run yet.
    if (event->type() == QEvent::LanguageChange && m_fileDialog) {
        retranslateForm();
        // The exercise in progress may bear a default title that the data part renames.
        retranslateData();
        retranslateShown();
    }
    QWidget::changeEvent(event);
}
