/*
 * Declares the class that gives the editor access to its widgets: one public pointer for each
 * widget that other code may need, and setupUi, which creates the objects and fills the pointers
 * in. The pointers are null before that call and refer to objects owned by the Qt widget tree
 * afterwards. The class has no destructor, so it frees nothing, and a pointer must not be used
 * once the editor widget or the page that holds it is gone.
 */
#ifndef OMBRIXEDITORFORM_H
#define OMBRIXEDITORFORM_H

#include <QtWidgets>

// Forward declarations are enough for pointer members and keep the heavier headers out of this
// one. They stand outside namespace Ui on purpose: declared inside it, they would name different
// classes.
class OmbrixEditor;
class OmbrixInstructionV1;
class OmbrixMediathequeGetV1;
class OmbrixMediathequePushV1;
class OmbrixMultiMediaDeviceChooserV1;
class OmbrixTexteV1;

namespace Ui {

// The widget tree of the module editor, built in code and without texts (the editor's
// retranslateForm gives them all); slots named on_<object>_<signal> are connected by
// name at the end of setupUi.
class OmbrixEditor
{
public:
    // Call it before reading any member. The parameter is the global editor widget, not this
    // class, hence the leading ::.
    void setupUi(::OmbrixEditor *widget);

    QVBoxLayout *verticalLayout = nullptr;
    // Holds the six pages. Switching by page pointer with setCurrentWidget keeps working if the
    // order of the pages changes; a numeric index does not.
    QStackedWidget *swAssistant = nullptr;
    // Empty after setupUi.
    QHBoxLayout *hBoxFilAriane = nullptr;

    // welcome
    QWidget *pageEditorHome = nullptr;
    QTextEdit *teAideAccueil = nullptr;
    OmbrixMultiMediaDeviceChooserV1 *widgetInputChooser = nullptr;
    QPushButton *btnCreateUnit = nullptr;
    QPushButton *btnModifyCurrentUnit = nullptr;
    QPushButton *btnModifyUnit = nullptr;

    // save
    QWidget *pageEditorSave = nullptr;
    QTextBrowser *tb_aideGenerale = nullptr;
    QGroupBox *gbTitreProjet = nullptr;
    QLineEdit *leGeneralTitle = nullptr;
    QComboBox *cb_langueRessource = nullptr;
    QGroupBox *gb_descriptionProjet = nullptr;
    QTextEdit *te_description = nullptr;
    QLabel *lb_level = nullptr;
    QSpinBox *sbLevel = nullptr;
    QGroupBox *gb_Auteur = nullptr;
    QLineEdit *le_auteur = nullptr;
    QTextEdit *teAideEditorSave = nullptr;
    QPushButton *btnShowAbstract = nullptr;
    QPushButton *btnTrySettings = nullptr;
    QPushButton *btnSaveUnit = nullptr;
    QPushButton *btnMediathequePush = nullptr;

    // exercises
    QWidget *pageEditorExercises = nullptr;
    // Its four sections are the widgets ExerciseTitle, setImages, ExercisesSettings and gommettes,
    // declared further down.
    QToolBox *tbExercise = nullptr;
    QTextEdit *teAidePageEditorExercises = nullptr;
    QLabel *lb_ExerciseTitle = nullptr;
    QLabel *lb_ImageTitle = nullptr;
    QGraphicsView *gv_ImageEnCours = nullptr;
    QFrame *frm_selectInstruction = nullptr;
    QLabel *lbl_consignes = nullptr;
    QLabel *lbl_instructionPreview = nullptr;
    QRadioButton *rbConsignePointeClique = nullptr;
    QRadioButton *rbConsigneSuiteContinue = nullptr;
    QRadioButton *rbConsigneSauts = nullptr;
    QRadioButton *rbConsigneDevine = nullptr;
    QFrame *frm_instructions = nullptr;
    // The four instruction boxes carry their exercise type in the ExerciseType property, so code
    // can tell them apart without comparing pointers.
    OmbrixInstructionV1 *ombrixInstructionPointeClique = nullptr;
    OmbrixInstructionV1 *ombrixInstructionSuiteContinue = nullptr;
    OmbrixInstructionV1 *ombrixInstructionSauts = nullptr;
    OmbrixInstructionV1 *ombrixInstructionDevine = nullptr;

    QWidget *ExerciseTitle = nullptr;
    QPushButton *btnAddExercise = nullptr;
    QLineEdit *leExerciseTitle = nullptr;
    QLabel *lbNumPicturesToShow = nullptr;
    // Ranges from 5 to 20 and starts at 5.
    QSpinBox *sbNbImagesToShow = nullptr;
    QPushButton *btnDeleteExercise = nullptr;
    QListWidget *lwExercisesTitle = nullptr;

    QWidget *setImages = nullptr;
    QPushButton *btnAddPictures = nullptr;
    QPushButton *btnDeleteCurrentImage = nullptr;
    QLineEdit *leImageTitle = nullptr;
    QListWidget *lwImagesExercice = nullptr;

    QWidget *ExercisesSettings = nullptr;
    QGroupBox *gb_pointeClique = nullptr;
    QCheckBox *cbShowNumbers = nullptr;
    QGroupBox *gb_suiteContinue = nullptr;
    QLabel *lbStartValue = nullptr;
    QSpinBox *sbStartValue = nullptr;
    QGroupBox *gbSuiteContinueOrder = nullptr;
    // Checked at the start, as is rbSautAscending; the two belong to separate pairs.
    QRadioButton *rbAscending = nullptr;
    QRadioButton *rb_descending = nullptr;
    QGroupBox *gb_sauts = nullptr;
    QLabel *lbSautsStartValue = nullptr;
    QSpinBox *sbSautsStartValue = nullptr;
    QLabel *lbStep = nullptr;
    QSpinBox *sbStep = nullptr;
    QLabel *lbNbMiddleValues = nullptr;
    QSpinBox *sbNbMiddleValues = nullptr;
    QGroupBox *gbSautsOrder = nullptr;
    QRadioButton *rbSautAscending = nullptr;
    QRadioButton *rb_sautsDescending = nullptr;

    QWidget *gommettes = nullptr;
    QGroupBox *gbSettingsStickyLabels = nullptr;
    QLabel *lbStickyLabelsRadius = nullptr;
    QSpinBox *sbStickyLabelsRadius = nullptr;
    // Each colour button is declared next to the test button that shares its row in the grid.
    QPushButton *btnColorNatural = nullptr;
    QPushButton *btnTestNormal = nullptr;
    QPushButton *btnColorSelected = nullptr;
    QPushButton *btnTestSelected = nullptr;
    QPushButton *btnColorClicked = nullptr;
    QPushButton *btnTestClicked = nullptr;
    // The spelling of this name is also the object name, so a correction must change both,
    // together with any slot named after it.
    QPushButton *btnFirstStikyLabelColor = nullptr;
    QPushButton *btnTestStartColor = nullptr;
    QPushButton *btnLastStickyLabelColor = nullptr;
    QPushButton *btnTestEndColor = nullptr;

    // picture selection
    QWidget *pageEditorSelectPictures = nullptr;
    QTabWidget *tw_loadPictures = nullptr;
    QWidget *tab_mediatheque = nullptr;
    OmbrixMediathequeGetV1 *obxMediathequeGet = nullptr;
    QWidget *tab_localSearch = nullptr;
    // An empty layout after setupUi, ready for widgets added by other code.
    QVBoxLayout *vl_tabLocalSearch = nullptr;
    QPushButton *btnleavePicturesChoice = nullptr;
    QListWidget *lw_Images = nullptr;

    // publishing
    QWidget *pageEditorMediathequePush = nullptr;
    QTextEdit *te_sauvegarde = nullptr;
    ::OmbrixMediathequePushV1 *obxMediathequePush = nullptr;
    QFrame *fr_btnSave = nullptr;

    // abstract
    QWidget *pageEditorAbstract = nullptr;
    OmbrixTexteV1 *wg_text = nullptr;
    QPushButton *btnToExercisePage = nullptr;
};

} // namespace Ui

#endif // OMBRIXEDITORFORM_H
