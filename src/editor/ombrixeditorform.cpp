/*
 * Builds the module editor's widgets in one pass: a stacked widget with six pages above an empty
 * horizontal row. Small helpers create a widget, give it its object name and return it, and
 * setupUi stores the results in the members of Ui::OmbrixEditor while Qt's parent links take
 * ownership. Pages start without a parent and are adopted when they are added to the stack, in the
 * order that fixes their indexes. Starting states are set along the way or at the end, and the
 * slots are connected last, so none of these settings reaches a slot connected by name.
 */
#include "ombrixeditorform.h"

#include "ombrixeditor.h"
#include "ombrixinstructionv1.h"
#include "ombrixmediathequegetv1.h"
#include "ombrixmediathequepushv1.h"
#include "ombrixmultimediadevicechooserv1.h"
#include "ombrixtextev1.h"

namespace {

// The rule has no selector, so it colours the widget it is set on and also that widget's children,
// such as its scroll bars.
const char *const kHelpPane = "background-color: rgb(221, 215, 212);";

// Returns the pointer in its own type, so that creating, naming and storing a widget fit in one
// statement without a cast. The object name is what connectSlotsByName later matches against, so a
// name changed here silently detaches its slot.
template <typename T>
T *named(T *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// The range goes in before the value because a new QSpinBox accepts 0 to 99 and clamps whatever
// lies outside. The step governs the arrows and the wheel; a typed number between two steps is
// still accepted.
QSpinBox *spin(QWidget *parent, const char *name, int min, int max, int value, int step = 1)
{
    auto *s = named(new QSpinBox(parent), name);
    s->setRange(min, max);
    s->setSingleStep(step);
    s->setValue(value);
    return s;
}

// The button is created without a caption, and setupUi gives it none either, so it stays blank
// until other code sets the text.
QPushButton *button(QWidget *parent, const char *name)
{
    return named(new QPushButton(parent), name);
}

// Sets the background and nothing else about behaviour: a QTextEdit is editable by default, so a
// page that wants a read-only pane has to say so itself.
QTextEdit *helpPane(QWidget *parent, const char *name)
{
    auto *t = named(new QTextEdit(parent), name);
    t->setStyleSheet(QLatin1String(kHelpPane));
    return t;
}

// Makes the instruction box for one exercise type. The type travels as a property, cast to int so
// that the QVariant holds a plain number and whoever reads it back needs no registered enum type.
OmbrixInstructionV1 *instruction(QWidget *parent, const char *name, OmbrixEditor::enumExerciseType type)
{
    auto *box = named(new OmbrixInstructionV1(parent, nullptr), name);
    box->setProperty("ExerciseType", int(type));
    box->setProperty("DefaultInstructionDisabled", true);
    return box;
}

} // namespace

// The leading :: matters: inside this class the bare name OmbrixEditor means the Ui class, not the
// editor widget. Call it once, on a widget that has no layout yet, because Qt refuses to install a
// second layout and a second run would overwrite the pointers of the first.
void Ui::OmbrixEditor::setupUi(::OmbrixEditor *w)
{
    // A name that the caller has already given is kept.
    if (w->objectName().isEmpty())
        w->setObjectName(QStringLiteral("OmbrixEditor"));
    w->resize(1073, 922);
    // An explicit minimum takes the place of the one Qt would derive from the layout, so the
    // window can shrink to 940 by 450 even where a page would like more room. The pages then have
    // to cope through their own minimum heights and scrolling.
    w->setMinimumSize(940, 450);
    // Set on the editor itself, the style reaches the group boxes of the pages, nested ones
    // included. The title is drawn in the margin, so the 2ex top margin is what keeps it clear of
    // the border and the content.
    w->setStyleSheet(
        QStringLiteral("QGroupBox { border: 2px solid gray; border-radius: 5px; margin-top: 2ex; }"
                       "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top center; padding: 0 3px;"
                       " color: gray; font-weight: bold; }"));

    verticalLayout = new QVBoxLayout(w);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 10, 0, 0);
    swAssistant = named(new QStackedWidget(w), "swAssistant");
    swAssistant->setLineWidth(0);
    verticalLayout->addWidget(swAssistant);
    // Sits below the pages and is left empty here. It is a member, unlike the local layouts, so
    // that other code can put widgets in it.
    hBoxFilAriane = new QHBoxLayout();
    hBoxFilAriane->setObjectName(QStringLiteral("hBoxFilAriane"));
    hBoxFilAriane->setSpacing(0);
    verticalLayout->addLayout(hBoxFilAriane);

    // welcome
    pageEditorHome = named(new QWidget(), "pageEditorHome");
    {
        auto *v = new QVBoxLayout(pageEditorHome);
        v->setSpacing(3);
        v->setContentsMargins(3, 0, 3, 0);
        teAideAccueil = helpPane(pageEditorHome, "teAideAccueil");
        teAideAccueil->setReadOnly(true);
        // The pane is read-only, so an undo history would serve nobody.
        teAideAccueil->setUndoRedoEnabled(false);
        // it scrolls: the device box and the buttons below keep their room at 1024 x 600
        teAideAccueil->setMinimumHeight(80);
        // The stretch of 3 stands against the 1 of the button row: of 400 spare pixels about 300
        // go to the text and 100 to the row, as far as the size limits allow.
        v->addWidget(teAideAccueil, 3);
        widgetInputChooser = named(
            new OmbrixMultiMediaDeviceChooserV1(pageEditorHome, OmbrixMultiMediaDeviceChooserV1::obxDeviceInput, false),
            "widgetInputChooser");
        v->addWidget(widgetInputChooser);
        auto *row = new QHBoxLayout();
        // Equal expanding spacers at both ends of the row keep the three buttons centred at any
        // width.
        row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        btnCreateUnit = button(pageEditorHome, "btnCreateUnit");
        btnModifyCurrentUnit =
            button(pageEditorHome, "btnModifyCurrentUnit");
        btnModifyUnit = button(pageEditorHome, "btnModifyUnit");
        row->addWidget(btnCreateUnit);
        row->addWidget(btnModifyCurrentUnit);
        row->addWidget(btnModifyUnit);
        row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        v->addLayout(row, 1);
        v->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    }
    swAssistant->addWidget(pageEditorHome);

    // save
    pageEditorSave = named(new QWidget(), "pageEditorSave");
    {
        auto *v = new QVBoxLayout(pageEditorSave);
        v->setContentsMargins(3, 0, 3, 0);
        // A QTextBrowser is read-only from the start, so it needs no setReadOnly call. It is not a
        // product of helpPane, which makes plain QTextEdit objects, and therefore gets the shared
        // background by hand.
        tb_aideGenerale = named(new QTextBrowser(pageEditorSave), "tb_aideGenerale");
        tb_aideGenerale->setMinimumHeight(30);
        tb_aideGenerale->setMaximumHeight(150);
        tb_aideGenerale->setStyleSheet(QLatin1String(kHelpPane));
        v->addWidget(tb_aideGenerale);
        gbTitreProjet =
            named(new QGroupBox(pageEditorSave), "gbTitreProjet");
        auto *titleRow = new QHBoxLayout(gbTitreProjet);
        leGeneralTitle = named(new QLineEdit(gbTitreProjet), "leGeneralTitle");
        // The box gets no entries in setupUi, so the languages must be added by other code.
        cb_langueRessource = named(new QComboBox(gbTitreProjet), "cb_langueRessource");
        titleRow->addWidget(leGeneralTitle);
        titleRow->addWidget(cb_langueRessource);
        v->addWidget(gbTitreProjet);
        gb_descriptionProjet =
            named(new QGroupBox(pageEditorSave), "gb_descriptionProjet");
        auto *descRow = new QHBoxLayout(gb_descriptionProjet);
        te_description = named(new QTextEdit(gb_descriptionProjet), "te_description");
        te_description->setMaximumHeight(100);
        lb_level = named(new QLabel(gb_descriptionProjet), "lb_level");
        // Levels run from 1 to 5 and start at 1, so the box cannot deliver 0 as a sign for "not
        // set".
        sbLevel = spin(gb_descriptionProjet, "sbLevel", 1, 5, 1);
        descRow->addWidget(te_description);
        descRow->addWidget(lb_level);
        descRow->addWidget(sbLevel);
        v->addWidget(gb_descriptionProjet);
        gb_Auteur = named(new QGroupBox(pageEditorSave), "gb_Auteur");
        auto *authorRow = new QHBoxLayout(gb_Auteur);
        le_auteur = named(new QLineEdit(gb_Auteur), "le_auteur");
        authorRow->addWidget(le_auteur);
        v->addWidget(gb_Auteur);
        // A fixed gap of 8 pixels, unlike the expanding spacer further down, which takes up height
        // left over on the page.
        v->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed));
        teAideEditorSave = helpPane(pageEditorSave, "teAideEditorSave");
        v->addWidget(teAideEditorSave);
        v->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        auto *row = new QHBoxLayout();
        row->setSpacing(20);
        row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        btnShowAbstract = button(pageEditorSave, "btnShowAbstract");
        btnTrySettings = button(pageEditorSave, "btnTrySettings");
        btnTrySettings->setIcon(QIcon(QStringLiteral(":/icons/try")));
        btnSaveUnit = button(pageEditorSave, "btnSaveUnit");
        btnSaveUnit->setIcon(QIcon(QStringLiteral(":/icons/disk")));
        btnMediathequePush = button(pageEditorSave, "btnMediathequePush");
        btnMediathequePush->setIcon(QIcon(QStringLiteral(":/icons/mediathequeUp")));
        // The order in this list is the order of the buttons from left to right. btnShowAbstract
        // has no icon, so the icon size has no visible effect on it for now.
        for (QPushButton *b : {btnShowAbstract, btnTrySettings, btnSaveUnit, btnMediathequePush}) {
            b->setIconSize(QSize(24, 24));
            row->addWidget(b);
        }
        row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        v->addLayout(row);
    }
    swAssistant->addWidget(pageEditorSave);

    // exercises
    pageEditorExercises = named(new QWidget(), "pageEditorExercises");
    {
        // Grid plan: the tool box fills column 0 over rows 0 to 2; to its right come the help pane
        // in row 0, the two title labels in row 1, and the picture with the instructions in row 2.
        auto *grid = new QGridLayout(pageEditorExercises);
        tbExercise = named(new QToolBox(pageEditorExercises), "tbExercise");
        // The fixed width keeps the tool box from taking space from the picture, and the settings
        // groups below are capped at 280 to fit inside it.
        tbExercise->setFixedWidth(300);
        // One icon serves the four tool box sections; QIcon shares its data, so the copies cost
        // little.
        const QIcon tryIcon(QStringLiteral(":/icons/try"));

        // The sections are indexed in the order of the addItem calls: ExerciseTitle 0, setImages
        // 1, ExercisesSettings 2, gommettes 3. The setCurrentIndex call at the end relies on this
        // order.
        ExerciseTitle = named(new QWidget(), "ExerciseTitle");
        {
            auto *v = new QVBoxLayout(ExerciseTitle);
            // No tab order is set anywhere in this function, so the Tab key follows the order in
            // which the widgets are created. Moving a creation line can therefore change keyboard
            // navigation even when the layout stays the same.
            btnAddExercise = button(ExerciseTitle, "btnAddExercise");
            leExerciseTitle = named(new QLineEdit(ExerciseTitle), "leExerciseTitle");
            // Fixes the direction of this field, which would otherwise follow its parent or the
            // application in a right-to-left language.
            leExerciseTitle->setLayoutDirection(Qt::LeftToRight);
            auto *row = new QHBoxLayout();
            lbNumPicturesToShow = named(new QLabel(ExerciseTitle),
                                        "lbNumPicturesToShow");
            sbNbImagesToShow = spin(ExerciseTitle, "sbNbImagesToShow", 5, 20, 5);
            row->addWidget(lbNumPicturesToShow);
            row->addWidget(sbNbImagesToShow);
            btnDeleteExercise =
                button(ExerciseTitle, "btnDeleteExercise");
            // Starts disabled, while the list holds a single exercise; nothing in setupUi enables
            // it again.
            btnDeleteExercise->setEnabled(false);
            lwExercisesTitle = named(new QListWidget(ExerciseTitle), "lwExercisesTitle");
            // Rows keep the order in which they were inserted, so a row number can stand for an
            // exercise's position.
            lwExercisesTitle->setSortingEnabled(false);
            // The list starts with one row. Calling tr on the editor class looks the text up in
            // that class's translation context, and the degree sign requires this source to be
            // stored as UTF-8. The item holds the translated copy, so a later language change does
            // not touch it by itself.
            lwExercisesTitle->addItem(::OmbrixEditor::tr("Exercice N°1"));
            v->addWidget(btnAddExercise);
            v->addWidget(leExerciseTitle);
            v->addLayout(row);
            v->addWidget(btnDeleteExercise);
            v->addWidget(lwExercisesTitle);
        }
        tbExercise->addItem(ExerciseTitle, tryIcon, QString());

        setImages = named(new QWidget(), "setImages");
        {
            auto *v = new QVBoxLayout(setImages);
            btnAddPictures = button(setImages, "btnAddPictures");
            btnDeleteCurrentImage =
                button(setImages, "btnDeleteCurrentImage");
            // Disabled to match the start state, in which no picture is current.
            btnDeleteCurrentImage->setEnabled(false);
            leImageTitle = named(new QLineEdit(setImages), "leImageTitle");
            lwImagesExercice = named(new QListWidget(setImages), "lwImagesExercice");
            lwImagesExercice->setViewMode(QListView::IconMode);
            lwImagesExercice->setIconSize(QSize(64, 64));
            // A non-empty grid size gives each picture a cell of 64 by 64 whatever its own size.
            // Icon mode wraps, and in a tool box 300 wide four cells take 256 pixels while a fifth
            // would need 320, so a row holds at most four.
            lwImagesExercice->setGridSize(QSize(64, 64));
            lwImagesExercice->setSpacing(4);
            // Icon mode would otherwise let the user drag pictures to any spot. Static pins them,
            // so their place on screen keeps following the row order.
            lwImagesExercice->setMovement(QListView::Static);
            lwImagesExercice->setFlow(QListView::LeftToRight);
            lwImagesExercice->setLayoutMode(QListView::SinglePass);
            // Lets the view measure one item and reuse the result, which holds as long as the
            // items really have the same size.
            lwImagesExercice->setUniformItemSizes(true);
            lwImagesExercice->setWordWrap(true);
            // Tab now moves from picture to picture instead of leaving the list at once.
            lwImagesExercice->setTabKeyNavigation(true);
            v->addWidget(btnAddPictures);
            v->addWidget(btnDeleteCurrentImage);
            v->addWidget(leImageTitle);
            v->addWidget(lwImagesExercice);
        }
        tbExercise->addItem(setImages, tryIcon, QString());

        // There is a settings group for three exercise types; DevineSuivant, which has an
        // instruction box further down, has none here.
        ExercisesSettings = named(new QWidget(), "ExercisesSettings");
        {
            auto *v = new QVBoxLayout(ExercisesSettings);
            gb_pointeClique =
                named(new QGroupBox(ExercisesSettings), "gb_pointeClique");
            auto *pc = new QVBoxLayout(gb_pointeClique);
            cbShowNumbers =
                named(new QCheckBox(gb_pointeClique), "cbShowNumbers");
            // font() gives read access only, so a copy is changed and set back; this keeps the
            // family and the other attributes.
            QFont f9 = cbShowNumbers->font();
            f9.setPointSize(9);
            cbShowNumbers->setFont(f9);
            pc->addWidget(cbShowNumbers);

            gb_suiteContinue =
                named(new QGroupBox(ExercisesSettings), "gb_suiteContinue");
            // Qt hands fonts down from parent to child, so the 11 point bold font also reaches the
            // labels and fields inside this group. gb_sauts is not a child of it and keeps the
            // normal font.
            QFont f11 = gb_suiteContinue->font();
            f11.setPointSize(11);
            f11.setBold(true);
            gb_suiteContinue->setFont(f11);
            auto *sc = new QVBoxLayout(gb_suiteContinue);
            auto *startRow = new QHBoxLayout();
            lbStartValue = named(new QLabel(gb_suiteContinue), "lbStartValue");
            sbStartValue = spin(gb_suiteContinue, "sbStartValue", -100000, 100000, 1);
            startRow->addWidget(lbStartValue);
            startRow->addWidget(sbStartValue);
            sc->addLayout(startRow);
            // Radio buttons exclude each other among siblings with the same parent. This inner box
            // therefore makes its pair independent of the pair in gbSautsOrder, and both pairs can
            // have a button checked.
            gbSuiteContinueOrder =
                named(new QGroupBox(gb_suiteContinue), "gbSuiteContinueOrder");
            auto *so = new QHBoxLayout(gbSuiteContinueOrder);
            rbAscending = named(new QRadioButton(gbSuiteContinueOrder), "rbAscending");
            rbAscending->setChecked(true);
            rb_descending =
                named(new QRadioButton(gbSuiteContinueOrder), "rb_descending");
            so->addWidget(rbAscending);
            so->addWidget(rb_descending);
            sc->addWidget(gbSuiteContinueOrder);

            gb_sauts = named(new QGroupBox(ExercisesSettings), "gb_sauts");
            auto *sg = new QGridLayout(gb_sauts);
            lbSautsStartValue =
                named(new QLabel(gb_sauts), "lbSautsStartValue");
            sbSautsStartValue = spin(gb_sauts, "sbSautsStartValue", -100000, 100000, 1);
            lbStep = named(new QLabel(gb_sauts), "lbStep");
            // The range begins at 1, so neither zero nor a negative step can be entered; the order
            // has its own radio buttons below.
            sbStep = spin(gb_sauts, "sbStep", 1, 1000, 1);
            lbNbMiddleValues =
                named(new QLabel(gb_sauts), "lbNbMiddleValues");
            // Zero is allowed here, so code that uses the value must cope with no middle values at
            // all.
            sbNbMiddleValues = spin(gb_sauts, "sbNbMiddleValues", 0, 5, 1);
            gbSautsOrder = named(new QGroupBox(gb_sauts), "gbSautsOrder");
            auto *sao = new QHBoxLayout(gbSautsOrder);
            rbSautAscending = named(new QRadioButton(gbSautsOrder), "rbSautAscending");
            rbSautAscending->setChecked(true);
            rb_sautsDescending =
                named(new QRadioButton(gbSautsOrder), "rb_sautsDescending");
            sao->addWidget(rbSautAscending);
            sao->addWidget(rb_sautsDescending);
            sg->addWidget(lbSautsStartValue, 0, 0);
            sg->addWidget(sbSautsStartValue, 0, 1);
            sg->addWidget(lbStep, 1, 0);
            sg->addWidget(sbStep, 1, 1);
            sg->addWidget(lbNbMiddleValues, 2, 0);
            sg->addWidget(sbNbMiddleValues, 2, 1);
            sg->addWidget(gbSautsOrder, 3, 0, 1, 2);
            // Spare width goes six to one to the label column, which keeps the spin boxes narrow.
            sg->setColumnStretch(0, 6);
            sg->setColumnStretch(1, 1);
            for (QGroupBox *g : {gb_pointeClique, gb_suiteContinue, gb_sauts}) {
                g->setMaximumWidth(280);
                v->addWidget(g);
            }
            v->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        }
        tbExercise->addItem(ExercisesSettings, tryIcon, QString());

        gommettes = named(new QWidget(), "gommettes");
        {
            auto *v = new QVBoxLayout(gommettes);
            gbSettingsStickyLabels =
                named(new QGroupBox(gommettes),
                      "gbSettingsStickyLabels");
            auto *g = new QGridLayout(gbSettingsStickyLabels);
            g->setSpacing(3);
            g->setColumnStretch(1, 1);
            lbStickyLabelsRadius = named(new QLabel(gbSettingsStickyLabels),
                                         "lbStickyLabelsRadius");
            // The arrows go from 40 to 42, while a typed 41 is accepted because it lies within 20
            // to 100.
            sbStickyLabelsRadius = spin(gbSettingsStickyLabels, "sbStickyLabelsRadius", 20, 100, 40, 2);
            g->addWidget(lbStickyLabelsRadius, 0, 0);
            g->addWidget(sbStickyLabelsRadius, 0, 1);
            QWidget *p = gbSettingsStickyLabels;
            btnColorNatural = button(p, "btnColorNatural");
            btnColorSelected = button(p, "btnColorSelected");
            btnColorClicked = button(p, "btnColorClicked");
            btnFirstStikyLabelColor = button(p, "btnFirstStikyLabelColor");
            btnFirstStikyLabelColor->setCheckable(false);
            btnLastStickyLabelColor = button(p, "btnLastStickyLabelColor");
            btnTestNormal = button(p, "btnTestNormal");
            btnTestSelected = button(p, "btnTestSelected");
            btnTestClicked = button(p, "btnTestClicked");
            btnTestStartColor = button(p, "btnTestStartColor");
            btnTestEndColor = button(p, "btnTestEndColor");
            // The two lists run in parallel: the same index gives a colour button and the test
            // button beside it. An entry added to one needs its partner at the same place in the
            // other.
            const QList<QPushButton *> colours{btnColorNatural, btnColorSelected, btnColorClicked,
                                               btnFirstStikyLabelColor, btnLastStickyLabelColor};
            const QList<QPushButton *> tests{btnTestNormal, btnTestSelected, btnTestClicked, btnTestStartColor,
                                             btnTestEndColor};
            // Row 0 holds the radius, hence i + 1: for i = 3, btnFirstStikyLabelColor and
            // btnTestStartColor land in row 4. The 5 must match the length of both lists, since
            // at() does not tolerate an index past the end.
            for (int i = 0; i < 5; ++i) {
                tests.at(i)->setCheckable(true);
                // The test buttons share a parent, so auto-exclusion makes them act like radio
                // buttons: checking one releases the one before.
                tests.at(i)->setAutoExclusive(true);
                g->addWidget(colours.at(i), i + 1, 0);
                g->addWidget(tests.at(i), i + 1, 1);
            }
            // Has to follow the loop, because setChecked does nothing on a button that is not
            // checkable yet.
            btnTestNormal->setChecked(true);
            // padding-left comes after padding and overrides it, giving 10 pixels on the left and
            // 2 on the other sides. A later setStyleSheet on one of these buttons replaces the
            // whole text, alignment included.
            for (QPushButton *b : {btnColorNatural, btnColorSelected, btnColorClicked})
                b->setStyleSheet(QStringLiteral("text-align: left; padding: 2px; padding-left: 10px;"));
            v->addWidget(gbSettingsStickyLabels);
            v->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        }
        tbExercise->addItem(gommettes, tryIcon, QString());
        grid->addWidget(tbExercise, 0, 0, 3, 1);

        teAidePageEditorExercises = helpPane(pageEditorExercises, "teAidePageEditorExercises");
        teAidePageEditorExercises->setMinimumHeight(70);
        teAidePageEditorExercises->setMaximumHeight(120);
        // If the Andika family is not installed, Qt picks a substitute, so the text may take more
        // or less room.
        teAidePageEditorExercises->setFont(QFont(QStringLiteral("Andika"), 10));
        teAidePageEditorExercises->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        teAidePageEditorExercises->setReadOnly(true);
        teAidePageEditorExercises->setUndoRedoEnabled(false);
        grid->addWidget(teAidePageEditorExercises, 0, 1, 1, 3);
        lb_ExerciseTitle = named(new QLabel(pageEditorExercises), "lb_ExerciseTitle");
        lb_ImageTitle = named(new QLabel(pageEditorExercises), "lb_ImageTitle");
        grid->addWidget(lb_ExerciseTitle, 1, 1);
        grid->addWidget(lb_ImageTitle, 1, 2);

        auto *column = new QVBoxLayout();
        column->setSpacing(2);
        gv_ImageEnCours = named(new QGraphicsView(pageEditorExercises), "gv_ImageEnCours");
        // the right button removes dots: no context menu
        gv_ImageEnCours->setContextMenuPolicy(Qt::CustomContextMenu);
        gv_ImageEnCours->setFrameShape(QFrame::StyledPanel);
        gv_ImageEnCours->setFrameShadow(QFrame::Plain);
        // With both bars hidden, a scene larger than the view shows only in part and gives no hint
        // of the rest. The view has no scene yet; setupUi does not set one.
        gv_ImageEnCours->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        gv_ImageEnCours->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A scene smaller than the view sits in the top left corner instead of the centre, so its
        // origin does not shift when the view is resized.
        gv_ImageEnCours->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        gv_ImageEnCours->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                                        | QPainter::SmoothPixmapTransform | QPainter::HighQualityAntialiasing);
        column->addWidget(gv_ImageEnCours);

        frm_selectInstruction = named(new QFrame(pageEditorExercises), "frm_selectInstruction");
        frm_selectInstruction->setFrameShape(QFrame::NoFrame);
        frm_selectInstruction->setFrameShadow(QFrame::Raised);
        // always its whole height: squeezed, its title was drawn under the buttons
        frm_selectInstruction->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto *sel = new QGridLayout(frm_selectInstruction);
        lbl_consignes = named(new QLabel(frm_selectInstruction),
                              "lbl_consignes");
        lbl_consignes->setAlignment(Qt::AlignCenter);
        lbl_consignes->setTextInteractionFlags(Qt::NoTextInteraction);
        sel->addWidget(lbl_consignes, 0, 0, 1, 4);
        rbConsignePointeClique = named(new QRadioButton(frm_selectInstruction),
                                       "rbConsignePointeClique");
        // The four buttons share this frame as parent and so form one exclusive choice, which is
        // never empty at the start.
        rbConsignePointeClique->setChecked(true);
        rbConsignePointeClique->setMinimumWidth(40);
        rbConsigneSuiteContinue = named(new QRadioButton(frm_selectInstruction),
                                        "rbConsigneSuiteContinue");
        rbConsigneSauts =
            named(new QRadioButton(frm_selectInstruction), "rbConsigneSauts");
        rbConsigneDevine =
            named(new QRadioButton(frm_selectInstruction), "rbConsigneDevine");
        sel->addWidget(rbConsignePointeClique, 1, 0);
        sel->addWidget(rbConsigneSuiteContinue, 1, 1);
        sel->addWidget(rbConsigneSauts, 1, 2);
        sel->addWidget(rbConsigneDevine, 1, 3);
        column->addWidget(frm_selectInstruction);

        frm_instructions = named(new QFrame(pageEditorExercises), "frm_instructions");
        auto *ins = new QGridLayout(frm_instructions);
        // The object name, the member and the enum value must name the same exercise type in each
        // of these calls; nothing checks that they agree. setupUi hides none of the four boxes.
        ombrixInstructionDevine =
            instruction(frm_instructions, "ombrixInstructionDevine", ::OmbrixEditor::DevineSuivant);
        ombrixInstructionPointeClique =
            instruction(frm_instructions, "ombrixInstructionPointeClique", ::OmbrixEditor::PointeClique);
        ombrixInstructionSuiteContinue =
            instruction(frm_instructions, "ombrixInstructionSuiteContinue", ::OmbrixEditor::SuiteContinue);
        ombrixInstructionSauts = instruction(frm_instructions, "ombrixInstructionSauts", ::OmbrixEditor::Sauts);
        ins->addWidget(ombrixInstructionPointeClique, 0, 0);
        ins->addWidget(ombrixInstructionSuiteContinue, 1, 0);
        ins->addWidget(ombrixInstructionSauts, 2, 0);
        ins->addWidget(ombrixInstructionDevine, 4, 0);
        // the instruction as the pupil gets it, its tokens filled in
        lbl_instructionPreview = named(new QLabel(frm_instructions), "lbl_instructionPreview");
        // Plain text shows characters such as < as they are typed instead of reading them as
        // markup.
        lbl_instructionPreview->setTextFormat(Qt::PlainText);
        lbl_instructionPreview->setWordWrap(true);
        ins->addWidget(lbl_instructionPreview, 5, 0);
        ins->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 6, 0);
        column->addWidget(frm_instructions);
        grid->addLayout(column, 2, 1, 1, 3);
        // Row 2 takes the spare height, so enlarging the window enlarges the picture area and not
        // the help pane or the titles.
        grid->setRowStretch(2, 1);
        // Columns 1 and 2 share the width beside the tool box one to two: of 600 pixels, about 200
        // go to the exercise title and 400 to the picture title.
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(2, 2);
    }
    swAssistant->addWidget(pageEditorExercises);

    // picture selection
    pageEditorSelectPictures = named(new QWidget(), "pageEditorSelectPictures");
    {
        auto *row = new QHBoxLayout(pageEditorSelectPictures);
        auto *left = new QVBoxLayout();
        tw_loadPictures = named(new QTabWidget(pageEditorSelectPictures), "tw_loadPictures");
        tab_mediatheque = named(new QWidget(), "tab_mediatheque");
        auto *media = new QVBoxLayout(tab_mediatheque);
        obxMediathequeGet =
            named(new OmbrixMediathequeGetV1(tab_mediatheque, QStringLiteral("mediatheque")), "obxMediathequeGet");
        obxMediathequeGet->setMinimumWidth(800);
        media->addWidget(obxMediathequeGet);
        tw_loadPictures->addTab(tab_mediatheque, QIcon(QStringLiteral(":/icons/dataDown")), QString());
        tab_localSearch = named(new QWidget(), "tab_localSearch");
        // Left empty here and kept as a member, so that other code can add the local search
        // widgets to this tab.
        vl_tabLocalSearch = new QVBoxLayout(tab_localSearch);
        vl_tabLocalSearch->setObjectName(QStringLiteral("vl_tabLocalSearch"));
        tw_loadPictures->addTab(tab_localSearch, QIcon(QStringLiteral(":/icons/disk")), QString());
        btnleavePicturesChoice = button(pageEditorSelectPictures, "btnleavePicturesChoice");
        // This icon comes from a different resource prefix than the others, so the button also
        // depends on that resource being built in.
        btnleavePicturesChoice->setIcon(QIcon(QStringLiteral(":/ombrixssologinv1/ok")));
        left->addWidget(tw_loadPictures);
        left->addWidget(btnleavePicturesChoice);
        row->addLayout(left);
        lw_Images = named(new QListWidget(pageEditorSelectPictures), "lw_Images");
        lw_Images->setFixedWidth(150);
        lw_Images->setIconSize(QSize(150, 150));
        lw_Images->setDragEnabled(true);
        // The list accepts drops that come from itself and treats them as moves, so dragging
        // reorders the pictures and does not duplicate them.
        lw_Images->setDragDropMode(QAbstractItemView::InternalMove);
        lw_Images->setDefaultDropAction(Qt::IgnoreAction);
        lw_Images->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        row->addWidget(lw_Images);
    }
    swAssistant->addWidget(pageEditorSelectPictures);

    // publishing
    pageEditorMediathequePush = named(new QWidget(), "pageEditorMediathequePush");
    {
        auto *v = new QVBoxLayout(pageEditorMediathequePush);
        te_sauvegarde = helpPane(pageEditorMediathequePush, "te_sauvegarde");
        te_sauvegarde->setMinimumHeight(50);
        te_sauvegarde->setMaximumHeight(100);
        te_sauvegarde->setReadOnly(true);
        v->addWidget(te_sauvegarde);
        v->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
        obxMediathequePush =
            named(new ::OmbrixMediathequePushV1(pageEditorMediathequePush, QStringLiteral("mediatheque")),
                  "obxMediathequePush");
        v->addWidget(obxMediathequePush);
        // The frame gets a layout but no buttons. The layout is a local variable, so other code
        // reaches it through fr_btnSave->layout().
        fr_btnSave = named(new QFrame(pageEditorMediathequePush), "fr_btnSave");
        fr_btnSave->setFrameShape(QFrame::NoFrame);
        fr_btnSave->setFrameShadow(QFrame::Raised);
        auto *row = new QHBoxLayout(fr_btnSave);
        row->setSpacing(0);
        row->setContentsMargins(0, 0, 0, 0);
        v->addWidget(fr_btnSave);
        v->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    }
    swAssistant->addWidget(pageEditorMediathequePush);

    // abstract
    pageEditorAbstract = named(new QWidget(), "pageEditorAbstract");
    {
        auto *v = new QVBoxLayout(pageEditorAbstract);
        wg_text = named(new OmbrixTexteV1(pageEditorAbstract), "wg_text");
        v->addWidget(wg_text);
        auto *row = new QHBoxLayout();
        btnToExercisePage = button(pageEditorAbstract, "btnToExercisePage");
        row->addWidget(btnToExercisePage);
        // One spacer after the button, and none before it, pushes the button to the left edge.
        row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        v->addLayout(row);
    }
    swAssistant->addWidget(pageEditorAbstract);

    // The stack would otherwise show the home page, because the first page added becomes the
    // current one.
    swAssistant->setCurrentWidget(pageEditorExercises);
    cb_langueRessource->setCurrentIndex(-1);
    // Opens the setImages section, index 1 in the order of the addItem calls.
    tbExercise->setCurrentIndex(1);
    // QToolBox creates its own layout in its constructor, so layout() is not null here.
    tbExercise->layout()->setSpacing(4);
    // No picture is current at first, in line with the disabled delete button.
    lwImagesExercice->setCurrentRow(-1);
    tw_loadPictures->setCurrentIndex(0);
    // Must stay last. It searches the children of w by object name, so the pages must already be
    // adopted by the stack and named. Because it follows the setChecked, setValue and
    // setCurrentIndex calls above, those do not run editor slots connected here while members are
    // still null. Calling it again would connect the slots twice.
    QMetaObject::connectSlotsByName(w);
}
