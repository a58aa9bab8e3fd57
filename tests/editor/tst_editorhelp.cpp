/*
 * Checks the help texts the editor shows as the mouse crosses its widgets. The editor's event
 * filter takes an enter event, looks up the widget for the current page and tool box page, and
 * writes the text in that page's pane; instruction boxes report their own children by signal
 * instead. Tests put a known marker in a pane, cause one crossing or switch, then read the pane
 * back, so the page must be shown before the marker is set. The last tests leave the bare filter
 * for a shown editor with real clicks, keys and pointer moves, then for an editor inside a main
 * window whose filter has a say on key presses.
 */
#include "grovanemainwindow.h"
#include "testmain.h"
#include "ombrixapplicationv1.h"
#include "ombrixeditor.h"
#include "ombrixeditorform.h"
#include "ombrixinstructionv1.h"
#include "standin.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Shown when the mouse leaves a part of an instruction box. Other widgets keep their text on
// leave.
const QString kLeave = QStringLiteral("Survolez les zones actives pour être guidé");
// Stands in a pane before an action. If it is still there afterwards, nothing was written, which
// an empty pane could not show, since some actions empty it.
const QString kMarker = QStringLiteral("texte précédent");

// The welcome text as the teacher reads it, from the stored HTML (fourth step closed by </ul>).
QString welcomeHtml()
{
    // The tests compare this only after rendered(), so tags and line breaks count just for what
    // QTextDocument makes of them.
    return QStringLiteral(
        "<center>Bienvenue dans l'éditeur de projets de Dotline.</center>"
        "Vous allez pouvoir créer ou modifier une série d'exercices en 4 étapes. Pour ce faire, il vous faudra entre "
        "cinq et dix minutes."
        "<p>1) Sélectionner les exercices à activer, et écrire ou modifier leur consigne par défaut.\n</p>"
        "<p>2) Choisir les images servant de support à l'exercice, puis placer les puces.\n</p>"
        "<p>3) Paramétrer les différents types d'exercices.\n</p>"
        "<p>4) Ajouter d'autres exercices et recommencer pour chacun la procédure.\n</ul>"
        "<p>Enfin, il faudra sauvegarder et éventuellement partager votre travail...</p>"
        "<center>Bon travail !</center>");
}

// Expected HTML goes through the same import as the text in a pane. Both sides then lose their
// tags and collapse blanks the same way, and plain text can be compared.
QString rendered(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

// Sends the event at once through the application, so filters installed on the widget see it
// before the widget does. True means that a filter stopped it or the widget handled it.
bool sendCrossing(QWidget *w, QEvent::Type type)
{
    QEvent event(type);
    return QCoreApplication::sendEvent(w, &event);
}

// What the editor's filter answers, asked the way Qt asks it.
bool filtered(OmbrixEditor &editor, QObject *watched, QEvent::Type type)
{
    // eventFilter() is public in QObject, so the call compiles whatever access the editor's
    // override has, and virtual dispatch still reaches the override. The widget itself does not
    // receive the event; the result is the filter's answer alone.
    QEvent event(type);
    return static_cast<QObject &>(editor).eventFilter(watched, &event);
}

// Searches the whole widget tree by object name and gives null when nothing matches, so callers
// check the result before they use it.
QWidget *named(OmbrixEditor &editor, const QString &name)
{
    return editor.findChild<QWidget *>(name);
}

// The pane the page shows its help in.
QTextEdit *paneOf(Ui::OmbrixEditor *ui, QWidget *page)
{
    if (page == ui->pageEditorHome)
        return ui->teAideAccueil;
    if (page == ui->pageEditorSave)
        return ui->teAideEditorSave;
    // Any page other than home and save falls back to the exercises pane; enterShowsHelp() calls
    // this with the exercises and save pages.
    return ui->teAidePageEditorExercises;
}

// Shows the page (and tool box page, when one is given) as the teacher would have it.
bool showPage(OmbrixEditor &editor, const QString &page, const QString &toolBoxPage)
{
    Ui::OmbrixEditor *ui = editor.form();
    QWidget *shown = named(editor, page);
    // Fails for an unknown name and also for a widget that exists but is not a page of the stack.
    if (!shown || ui->swAssistant->indexOf(shown) < 0)
        return false;
    ui->swAssistant->setCurrentWidget(shown);
    // Pages without a tool box pass an empty name and are done here.
    if (toolBoxPage.isEmpty())
        return true;
    ui->tbExercise->setCurrentWidget(named(editor, toolBoxPage));
    // Read back from the tool box, so a name that is none of its pages gives false instead of
    // leaving the test on the wrong page. The switch itself may write the page's text in the pane,
    // so callers set their marker after showPage().
    return ui->tbExercise->currentWidget()->objectName() == toolBoxPage;
}

// A window whose own filter says what it saw, and stops key presses when asked to.
class SpyWindow : public GrovaneMainWindow
{
public:
    // Key presses are recorded before the stop is considered, so a stopped one is still listed.
    // What is not stopped goes on to the window's normal filter, whose answer is returned
    // unchanged.
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            keyPresses << obj;
        if (stopKeys && event->type() == QEvent::KeyPress)
            return true;
        return GrovaneMainWindow::eventFilter(obj, event);
    }
    // Receivers are kept as bare pointers and only compared, so an entry may outlive its widget.
    QList<QObject *> keyPresses;
    bool stopKeys = false;
};

// configuration() holds the active states with their active parents, so a parent state is found
// while one of its children is current. A machine that is not running has none, which gives false.
bool inState(GrovaneMainWindowStateMachineV1 *w, const char *state)
{
    for (QAbstractState *s : w->obxGVMWSMstateMachine()->configuration())
        if (s->objectName() == QLatin1String(state))
            return true;
    return false;
}

} // namespace

// Each test builds its own editor or window, so texts left in a pane do not reach the next row.
class TestEditorHelp : public QObject
{
    Q_OBJECT
private slots:
    void welcomeTextAtStartAndOnStepZero()
    {
        OmbrixEditor editor;
        Ui::OmbrixEditor *ui = editor.form();
        QCOMPARE(ui->teAideAccueil->toPlainText(), rendered(welcomeHtml()));
        // The save pane starts empty; there is no opening text for it as there is for home.
        QCOMPARE(ui->teAideEditorSave->toPlainText(), QString());

        sendCrossing(ui->btnModifyUnit, QEvent::Enter);
        // Makes sure that the text really changed. Otherwise the last check would pass even if
        // coming back to step 0 restored nothing.
        QVERIFY(ui->teAideAccueil->toPlainText() != rendered(welcomeHtml()));
        editor.slotObxEditorChangePageRequested(1);
        editor.slotObxEditorChangePageRequested(0);
        QCOMPARE(ui->teAideAccueil->toPlainText(), rendered(welcomeHtml()));
    }

    // The texts are given without markup because the test compares them with the last block of the
    // pane as well as with the whole.
    void homeButtons_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("text");
        QTest::newRow("create") << "btnCreateUnit"
                                << "Ce bouton permet de créer un nouveau module à partir de zéro.";
        QTest::newRow("current") << "btnModifyCurrentUnit"
                                 << "Ce bouton permet de modifier le module en cours.";
        QTest::newRow("other") << "btnModifyUnit"
                               << "Ce bouton permet de sélectionner un module, puis de le modifier.";
    }
    // The welcome text with the button's text centred below it; leaving keeps it.
    void homeButtons()
    {
        QFETCH(QString, widget);
        QFETCH(QString, text);
        OmbrixEditor editor;
        Ui::OmbrixEditor *ui = editor.form();
        QWidget *button = named(editor, widget);
        QVERIFY(button);
        QVERIFY(filtered(editor, button, QEvent::Enter));
        const QString shown = ui->teAideAccueil->toPlainText();
        // The expected text is put together as HTML and rendered in one go, as the pane would do,
        // so the break before the centred line comes out the same on both sides.
        QCOMPARE(shown, rendered(welcomeHtml() + QStringLiteral("<center>") + text + QStringLiteral("</center>")));
        const QTextBlock last = ui->teAideAccueil->document()->lastBlock();
        QCOMPARE(last.text(), text);
        // Plain text does not show centring, so it is read from the block format. The mask drops
        // the vertical bits that an alignment value may also carry.
        QCOMPARE(last.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

        QVERIFY(filtered(editor, button, QEvent::Leave));
        QCOMPARE(ui->teAideAccueil->toPlainText(), shown);
    }

    // A row names the page, the tool box page, the widgets that share one text, and that text. The
    // comparison is exact: a final line break, as in the exercise list row, is part of what is
    // expected.
    void enterShowsHelp_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("toolBoxPage");
        QTest::addColumn<QStringList>("widgets");
        QTest::addColumn<QString>("text");
        const QString ex = QStringLiteral("pageEditorExercises");
        // Ending shared by three of the four instruction boxes; the row for
        // ombrixInstructionPointeClique has no such line.
        const QString again = QStringLiteral("Le choix se fait à la page précédente.");
        QTest::newRow("add exercise") << ex << "ExerciseTitle" << QStringList{"btnAddExercise"}
                                      << "Permet d'ajouter un exercice.\nUn exercice est composé d'un certain nombre "
                                         "d'images, de préférence en nombre supérieur au nombre d'images à "
                                         "présenter.\nPenser à donner un nom à l'exercice.";
        QTest::newRow("exercise title") << ex << "ExerciseTitle" << QStringList{"leExerciseTitle"}
                                        << "Donner un titre à l'exercice améliore la présentation des bilans.\nLe "
                                           "titre doit être significatif et de préférence assez court.";
        QTest::newRow("delete exercise") << ex << "ExerciseTitle" << QStringList{"btnDeleteExercise"}
                                         << "Efface l'exercice sélectionné.\nAttention, on ne peut revenir en arrière.";
        // The spin box and its label are both listed, because pointing at either should explain
        // the number.
        QTest::newRow("pictures to show")
            << ex << "ExerciseTitle" << QStringList{"sbNbImagesToShow", "lbNumPicturesToShow"}
            << "Le nombre d'images à présenter détermine le nombre de questions qui seront soumises à "
               "l'utilisateur.\nSi le nombre d'images à présenter est inférieur ou égal au nombre d'images contenues "
               "dans l'exercice, elles seront choisies au hazard. Dans le cas contraire, le nombre de questions sera "
               "adapté au nombre d'images présentes dans l'exercice.";
        QTest::newRow("exercise list") << ex << "ExerciseTitle" << QStringList{"lwExercisesTitle"}
                                       << "Sélectionnez l'exercice sur lequel vous voulez travailler.\n";
        QTest::newRow("box pointe") << ex << "ExerciseTitle" << QStringList{"ombrixInstructionPointeClique"}
                                    << "Permet d'activer ou de désactiver l'exercice Pointe et Clique.\nDans cet "
                                       "exercice, il s'agit de cliquer sur la puce mise en couleur \"Sélectionnée\"";
        // Here + binds tighter than <<, so the literals and the shared ending form one cell.
        // Another << in its place would add a fifth cell to a row of four columns.
        QTest::newRow("box suite") << ex << "ExerciseTitle" << QStringList{"ombrixInstructionSuiteContinue"}
                                   << "Permet d'activer ou de désactiver l'exercice Suite Continue.\nDans cet "
                                      "exercice, il s'agit de cliquer sur la puce suivante dans l'ordre croissant ou "
                                      "décroissant.\n"
                + again;
        QTest::newRow("box sauts") << ex << "ExerciseTitle" << QStringList{"ombrixInstructionSauts"}
                                   << "Permet d'activer ou de désactiver l'exercice Sauts.\nDans cet exercice, il "
                                      "s'agit de cliquer sur la puce suivante dans l'ordre croissant ou décroissant, "
                                      "en avançant d'un pas donné.\n"
                + again;
        QTest::newRow("box devine") << ex << "ExerciseTitle" << QStringList{"ombrixInstructionDevine"}
                                    << "Permet d'activer ou de désactiver l'exercice \"Devine le suivant\".\nDans cet "
                                       "exercice, il s'agit de saisir au clavier le nombre suivant dans l'ordre "
                                       "croissant ou décroissant.\n"
                + again;
        QTest::newRow("add pictures") << ex << "setImages" << QStringList{"btnAddPictures"}
                                      << "Accès au sélecteur de fichiers.\nAjout d'images pour l'exercice courant "
                                         "depuis votre ordinateur ou depuis la médiathèque d'Ombrix.";
        QTest::newRow("delete picture")
            << ex << "setImages" << QStringList{"btnDeleteCurrentImage"}
            << "Pour supprimer l'image sélectionnée de la liste.\nAttention, on ne peut revenir en arrière.";
        QTest::newRow("picture title") << ex << "setImages" << QStringList{"leImageTitle"}
                                       << "Le titre de l'image sera affiché à la fin de la question.\nIl est récupéré "
                                          "automatiquement depuis la médiathèque, mais peut être modifié.";
        QTest::newRow("picture list") << ex << "setImages" << QStringList{"lwImagesExercice"}
                                      << "Un clic sur une image la sélectionne.\nVous pourrez ensuite lui ajouter des "
                                         "gommettes en cliquant à l'endroit désiré sur l'image.\nUn clic droit sur "
                                         "l'image supprime la dernière gommette ajoutée.";
        QTest::newRow("show numbers") << ex << "ExercisesSettings" << QStringList{"cbShowNumbers"}
                                      << "Le numéro de la gommette sera affiché lors de la réalisation de "
                                         "l'exercice.\n Les numéro affichés correspondront aux paramètres choisis dans "
                                         "l'exercice Suite continue.";
        // Two exercises have a start value of their own, each with a label and a spin box, so four
        // widgets lead to one text.
        QTest::newRow("start values") << ex << "ExercisesSettings"
                                      << QStringList{"sbStartValue", "lbStartValue", "lbSautsStartValue",
                                                     "sbSautsStartValue"}
                                      << "La suite commencera à cette valeur.";
        QTest::newRow("orders") << ex << "ExercisesSettings" << QStringList{"gbSuiteContinueOrder", "gbSautsOrder"}
                                << "Choisissez le sens de la suite : croissant ou décroissant.";
        QTest::newRow("step") << ex << "ExercisesSettings" << QStringList{"lbStep", "sbStep"}
                              << "Choisissez la valeur du pas de la suite : de 2 en 2, de 5 en 5...";
        QTest::newRow("middle values") << ex << "ExercisesSettings"
                                       << QStringList{"lbNbMiddleValues", "sbNbMiddleValues"}
                                       << "Les valeurs intermédiaires seront affichées sur des gommettes qui ne "
                                          "devrontpas être cliquées.\nCeci ajoute de la difficulté à l'exercice.";
        QTest::newRow("radius") << ex << "gommettes" << QStringList{"sbStickyLabelsRadius", "lbStickyLabelsRadius"}
                                << "Choisissez la taille des gommettes.\nCette taille restera la même quelque soit la "
                                   "résolution de l'écran.";
        QTest::newRow("normal") << ex << "gommettes" << QStringList{"btnColorNatural"}
                                << "Cliquez pour choisir la couleur de la gommette à l'état \"Normal\".\n";
        QTest::newRow("selected") << ex << "gommettes" << QStringList{"btnColorSelected"}
                                  << "Cliquez pour choisir la couleur de la gommette à l'état \"Sélectionné\".\n";
        QTest::newRow("clicked") << ex << "gommettes" << QStringList{"btnColorClicked"}
                                 << "Cliquez pour choisir la couleur de la gommette à l'état \"Cliqué\".\n";
        QTest::newRow("first") << ex << "gommettes" << QStringList{"btnFirstStikyLabelColor"}
                               << "Cliquez pour choisir la couleur de la première gommette.\n";
        QTest::newRow("last") << ex << "gommettes" << QStringList{"btnLastStickyLabelColor"}
                              << "Cliquez pour choisir la couleur de la dernière gommette.\n";
        // Five buttons, one per state or end of the series, give the same help, so a single row
        // covers them.
        QTest::newRow("test buttons") << ex << "gommettes"
                                      << QStringList{"btnTestNormal", "btnTestSelected", "btnTestClicked",
                                                     "btnTestStartColor", "btnTestEndColor"}
                                      << "Cliquez pour tester la couleur des gommettes.";
        // The save page has no tool box, so its rows leave the second column empty and showPage()
        // returns early.
        const QString save = QStringLiteral("pageEditorSave");
        QTest::newRow("try") << save << "" << QStringList{"btnTrySettings"}
                             << "Pour tester le module en cours d'édition.\nVous pourrez revenir à l'éditeur en "
                                "cliquant sur le bouton \"Revenir à l'éditeur\" en bas à gauche de la page d'accueil.";
        QTest::newRow("save") << save << "" << QStringList{"btnSaveUnit"}
                              << "Pour Sauvegarder le module en cours d'édition.\nVous pourrez choisir entre "
                                 "sauvegarder sur votre ordinateur ou votre Box personnelle ou de groupe.";
        QTest::newRow("publish") << save << "" << QStringList{"btnMediathequePush"}
                                 << "Pour Publier le module en cours d'édition sur la médiathèque d'Ombrix et ainsi "
                                    "le mettre à disposition de tous.\nIl faudra alors compléter les pages "
                                    "d'indexation qui faciliteront par la suite les recherches dans la médiathèque.";
    }
    // Each widget's text in its page's pane; the event is stopped and leaving keeps the text.
    void enterShowsHelp()
    {
        QFETCH(QString, page);
        QFETCH(QString, toolBoxPage);
        QFETCH(QStringList, widgets);
        QFETCH(QString, text);
        OmbrixEditor editor;
        // Must come before any marker: changing the tool box page writes a text of its own in the
        // exercises pane.
        QVERIFY(showPage(editor, page, toolBoxPage));
        QTextEdit *pane = paneOf(editor.form(), named(editor, page));
        for (const QString &name : widgets) {
            // Set again for each widget. In the row for "lbStep" and "sbStep" the text is the
            // same, so without the reset the second would pass on what the first left.
            pane->setPlainText(kMarker);
            QWidget *w = named(editor, name);
            QVERIFY2(w, qPrintable(name));
            // The direct call tells whether the filter stops the event, which sendEvent() could
            // not, since a widget that handles the event also gives true. The name in the message
            // says which widget of the row failed.
            QVERIFY2(filtered(editor, w, QEvent::Enter), qPrintable(name));
            QCOMPARE(pane->toPlainText(), text);
            // The help is wiped before the leave event; a leave that wrote the same help again
            // would otherwise go unnoticed.
            pane->setPlainText(kMarker);
            QVERIFY(filtered(editor, w, QEvent::Leave));
            QCOMPARE(pane->toPlainText(), kMarker);
        }
    }

    // Pairs a widget with a page where it has no help, and says whether the filter still stops the
    // crossing there.
    void enterWithoutHelp_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("toolBoxPage");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<bool>("stopped");
        const QString ex = QStringLiteral("pageEditorExercises");
        // The group box is on the page being shown, but has no text of its own.
        QTest::newRow("sticky labels box") << ex << "gommettes"
                                           << "gbSettingsStickyLabels" << true;
        // The widget has help on the "gommettes" page, so this row shows that the lookup also
        // depends on the tool box page, not on the widget's name alone.
        QTest::newRow("other tool box page") << ex << "ExerciseTitle"
                                             << "btnTestNormal" << true;
        QTest::newRow("pictures on settings page") << ex << "ExercisesSettings"
                                                   << "lwImagesExercice" << true;
        QTest::newRow("home button on exercises") << ex << "setImages"
                                                  << "btnCreateUnit" << true;
        // On the home page the filter stops crossings of a widget that belongs to another page,
        // even though it has nothing to say about it.
        QTest::newRow("save button on home") << "pageEditorHome"
                                             << ""
                                             << "btnSaveUnit" << true;
        QTest::newRow("exercise widget on save") << "pageEditorSave"
                                                 << ""
                                                 << "btnAddExercise" << true;
        // From here on the pages are not among the three with a help pane; the filter answers
        // false and the event goes on to the widget.
        QTest::newRow("picture selection") << "pageEditorSelectPictures"
                                           << ""
                                           << "btnAddPictures" << false;
        QTest::newRow("publisher") << "pageEditorMediathequePush"
                                   << ""
                                   << "btnMediathequePush" << false;
        QTest::newRow("abstract") << "pageEditorAbstract"
                                  << ""
                                  << "btnTrySettings" << false;
    }
    // No row for the widget there: no pane changes; stopped only on the three step pages.
    void enterWithoutHelp()
    {
        QFETCH(QString, page);
        QFETCH(QString, toolBoxPage);
        QFETCH(QString, widget);
        QFETCH(bool, stopped);
        OmbrixEditor editor;
        QVERIFY(showPage(editor, page, toolBoxPage));
        Ui::OmbrixEditor *ui = editor.form();
        // All three panes get the marker, not just the one on show, so a text written in the wrong
        // pane is caught too.
        const QList<QTextEdit *> panes{ui->teAideAccueil, ui->teAidePageEditorExercises, ui->teAideEditorSave};
        for (QTextEdit *pane : panes)
            pane->setPlainText(kMarker);
        QWidget *w = named(editor, widget);
        QVERIFY(w);
        QCOMPARE(filtered(editor, w, QEvent::Enter), stopped);
        // Leave has to get the same answer as enter, so that a widget does not see one half of a
        // crossing without the other.
        QCOMPARE(filtered(editor, w, QEvent::Leave), stopped);
        for (QTextEdit *pane : panes)
            QCOMPARE(pane->toPlainText(), kMarker);
    }

    // Rows use the tool box index, from 0 to 3, because the switch itself and not a widget chooses
    // the text.
    void toolBoxPageText_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("exercises") << 0
                                   << "Un exercice est composé d'un ensemble d'images, en nombre suffisant (de "
                                      "préférence supérieur au nombre d'images à présenter).\nOn indiquera le nombre "
                                      "d'images à présenter à l'utilisateur. Il est bien aussi de donner un nom "
                                      "explicite à l'exercice : cela sera utile lors de l'affichage des bilans.\nPour "
                                      "chaque exercice, il faudra placer les gommettes de chaque image, et paramétrer "
                                      "les exercices.";
        QTest::newRow("pictures") << 1
                                  << "Dans la liste ci-dessus, on peut sélectionner l'image sur laquelle on va "
                                     "travailler.\nLe titre de l'image sera affiché lorsque toutes les gommettes "
                                     "auront été cliquées. Il est récupéré automatiquement si l'image vient de la "
                                     "médiathèque, mais peut être modifié manuellement.\nUn clic sur l'image dépose "
                                     "une gommette, un clic droit sur l'image supprime la dernière gommette.";
        QTest::newRow("settings") << 2
                                  << "Cette page vous permet de paramétrer l'exercice sélectionné.\nLes exercices "
                                     "Sauts et Devine partagent les mêmes paramètres.";
        QTest::newRow("dots") << 3
                              << "On choisit ici la taille des gommettes ainsi que les couleurs des différents "
                                 "états.\nSi une image est visible, un appui sur l'un des boutons \"Tester\", montre "
                                 "l'aspect des gommettes pour l'état considéré.";
    }
    // Switching the tool box puts the page's text in the pane, once per switch.
    void toolBoxPageText()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        OmbrixEditor editor;
        Ui::OmbrixEditor *ui = editor.form();
        // The tool box signals a change only when the index really changes, so the test first goes
        // elsewhere: for index 2 it moves to 0 and then to 2, and for index 0 it starts from 1.
        ui->tbExercise->setCurrentIndex(index == 0 ? 1 : 0);
        // Set between the two switches, so the text written by the first one cannot be taken for
        // that of the second.
        ui->teAidePageEditorExercises->setPlainText(kMarker);
        ui->tbExercise->setCurrentIndex(index);
        QCOMPARE(ui->teAidePageEditorExercises->toPlainText(), text);
    }

    void otherToolBoxIndexKeepsPane_data()
    {
        QTest::addColumn<int>("index");
        // A QToolBox reports -1 when it has no current page.
        QTest::newRow("none") << -1;
        // The pages run from 0 to 3, so 4 is the first index without a text.
        QTest::newRow("past the end") << 4;
    }
    void otherToolBoxIndexKeepsPane()
    {
        QFETCH(int, index);
        OmbrixEditor editor;
        Ui::OmbrixEditor *ui = editor.form();
        ui->teAidePageEditorExercises->setPlainText(kMarker);
        // The slot is called by name because the tool box would not report such an index itself.
        // QVERIFY fails if no slot has that name and an int argument.
        QVERIFY(QMetaObject::invokeMethod(&editor, "slotPageExercisesTabChanged", Q_ARG(int, index)));
        QCOMPARE(ui->teAidePageEditorExercises->toPlainText(), kMarker);
    }

    void instructionParts_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("child");
        QTest::addColumn<QString>("text");
        // Parts of a box by object name, with their help. The texts do not depend on which
        // exercise the box belongs to, so one list serves for the four boxes.
        const QList<QPair<QString, QString>> parts{
            {"obxInstructionText", "Réécrivez la consigne si vous le souhaitez."},
            {"obxInstructionBtnShowControlAudio",
             "Cliquez sur ce bouton pour afficher les boutons permettant "
             "l'enregistrement et l'écoute de la consigne."},
            {"obxInstructionBtnDelete", "Cliquez sur ce bouton pour supprimer la consigne lue."},
            {"obxInstructionBtnInitialize",
             "Cliquez sur ce bouton pour rétablir la consigne lue par défaut. "
             "Attention aux problèmes de cohérence avec la consigne écrite."}};
        // Four boxes by four parts make 16 rows. Box and part together form the row name, such as
        // "ombrixInstructionSauts obxInstructionText", which keeps the names distinct.
        for (const char *box : {"ombrixInstructionPointeClique", "ombrixInstructionSuiteContinue",
                                "ombrixInstructionSauts", "ombrixInstructionDevine"})
            for (const auto &part : parts)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(box, part.first)))
                    << box << part.first << part.second;
    }
    // The box reports its children's crossings; the editor shows the part's help, then the leave text.
    void instructionParts()
    {
        QFETCH(QString, box);
        QFETCH(QString, child);
        QFETCH(QString, text);
        OmbrixEditor editor;
        QVERIFY(showPage(editor, QStringLiteral("pageEditorExercises"), QStringLiteral("ExerciseTitle")));
        QTextEdit *pane = editor.form()->teAidePageEditorExercises;
        auto *instruction = editor.findChild<OmbrixInstructionV1 *>(box);
        QVERIFY(instruction);
        // Searched inside the box, not in the whole editor: the four boxes have children of the
        // same names, and a wider search could return the part of another box.
        QWidget *part = instruction->findChild<QWidget *>(child);
        QVERIFY(part);
        pane->setPlainText(kMarker);
        // The event is really sent this time, because it is the box that has to notice the
        // crossing and pass the name on. Calling the editor's filter alone would skip that path.
        sendCrossing(part, QEvent::Enter);
        QCOMPARE(pane->toPlainText(), text);
        sendCrossing(part, QEvent::Leave);
        // Parts of a box differ here from the widgets in enterShowsHelp(): leaving replaces the
        // text instead of keeping it.
        QCOMPARE(pane->toPlainText(), kLeave);
    }

    void instructionNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("player frame")
            << "obxInstructionFrmMultiMedia"
            << "Utilisez les boutons Pause, Lecture, Stop et Enregistrement pour écouter ou enregistrer une consigne.";
        // A name without help empties the pane, so the help of the part visited before does not
        // stay under the wrong one.
        QTest::newRow("unknown part") << "obxInstructionCbSingleInstruction"
                                      << "";
        // Differs from a known name only in its capitals, and must not match.
        QTest::newRow("other case") << "obxinstructiontext"
                                    << "";
        QTest::newRow("empty name") << ""
                                    << "";
    }
    // Names straight from a box's signal, for every box: exact match or an empty pane.
    void instructionNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        OmbrixEditor editor;
        Ui::OmbrixEditor *ui = editor.form();
        for (OmbrixInstructionV1 *box : {ui->ombrixInstructionPointeClique, ui->ombrixInstructionSuiteContinue,
                                         ui->ombrixInstructionSauts, ui->ombrixInstructionDevine}) {
            ui->teAidePageEditorExercises->setPlainText(kMarker);
            // Emitted by the test itself, so names that belong to no child, even an empty one, can
            // be tried.
            emit box->signalObxInstructionObjectHovered(name);
            QCOMPARE(ui->teAidePageEditorExercises->toPlainText(), text);
            emit box->signalObxInstructionObjectLeaved(name);
            // The leave text does not depend on the name: it follows the unknown and the empty one
            // too.
            QCOMPARE(ui->teAidePageEditorExercises->toPlainText(), kLeave);
        }
    }

    // Stopping enter and leave leaves the rest alone: clicks, keys and hover still reach the widgets.
    void otherEventsGoOn()
    {
        OmbrixEditor editor;
        editor.resize(1100, 900);
        editor.show();
        // Real clicks need a window that is on screen, so the test waits for it before it sends
        // any.
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        Ui::OmbrixEditor *ui = editor.form();
        QVERIFY(showPage(editor, QStringLiteral("pageEditorExercises"), QStringLiteral("gommettes")));

        QPushButton *test = ui->btnTestSelected;
        // Created before the click, since a spy counts only what is emitted after it is connected.
        QSignalSpy clicked(test, &QAbstractButton::clicked);
        QVERIFY(sendCrossing(test, QEvent::Enter));
        QTest::mouseClick(test, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        // The button is checkable, so a click that got through shows in its state as well as in
        // the signal.
        QVERIFY(test->isChecked());
        // The new position lies inside the button and the old one outside, as when the pointer has
        // just come in.
        QHoverEvent hover(QEvent::HoverEnter, QPointF(2, 2), QPointF(-1, -1));
        // The answer is asked of the filter directly, and the event is then sent for real; the
        // return value of sendEvent() would mix in what the button makes of it.
        QVERIFY(!filtered(editor, test, QEvent::HoverEnter));
        QCoreApplication::sendEvent(test, &hover);
        QVERIFY(sendCrossing(test, QEvent::Leave));

        QVERIFY(showPage(editor, QStringLiteral("pageEditorExercises"), QStringLiteral("ExerciseTitle")));
        QLineEdit *title = ui->leExerciseTitle;
        title->clear();
        // An enter event comes before the typing, to show that stopping it does not keep the keys
        // from the field.
        sendCrossing(title, QEvent::Enter);
        QTest::keyClicks(title, QStringLiteral("Chat"));
        QCOMPARE(title->text(), QStringLiteral("Chat"));

        // without a main window nothing but enter and leave is ever stopped
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::MouseButtonPress, QEvent::FocusIn, QEvent::Paint,
                                  QEvent::HoverEnter, QEvent::ToolTip})
            QVERIFY(!filtered(editor, title, type));
    }

    // A real pointer move: the pane follows the mouse, the widgets still know it is over them.
    void pointerMoves()
    {
        OmbrixEditor editor;
        editor.resize(1100, 900);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        Ui::OmbrixEditor *ui = editor.form();
        QVERIFY(showPage(editor, QStringLiteral("pageEditorSave"), QString()));
        // Without a position, mouseMove() goes to the middle of the widget.
        QTest::mouseMove(ui->btnSaveUnit);
        // The crossing arrives through the event loop some time after the move, so the check is
        // repeated until it holds or times out.
        QTRY_VERIFY(ui->teAideEditorSave->toPlainText().startsWith(QStringLiteral("Pour Sauvegarder")));
        // Qt sets this flag as it delivers the enter event, before the filters on the widget run,
        // so stopping the event in the editor's filter does not disturb it.
        QVERIFY(ui->btnSaveUnit->underMouse());
        QTest::mouseMove(ui->btnTrySettings);
        QTRY_VERIFY(ui->teAideEditorSave->toPlainText().startsWith(QStringLiteral("Pour tester")));
        QVERIFY(ui->btnTrySettings->underMouse());
        // The flag has to go as well: the leave event of the first button was stopped too.
        QVERIFY(!ui->btnSaveUnit->underMouse());
    }

    // Inside the window, key presses go through the window's own filter, whose answer counts.
    void windowFilterDecides()
    {
        // Held by a scoped pointer so that the test can destroy the window at a chosen moment, at
        // its very end.
        QScopedPointer<SpyWindow> w(new SpyWindow);
        w->resize(1280, 800);
        // The state machine reaches its home state only after the event loop has run, and the
        // action is triggered once it is there. The limit is 10000 ms, longer than the 5 seconds
        // QTRY_VERIFY waits by default.
        QTRY_VERIFY_WITH_TIMEOUT(inState(w.data(), "homeState"), 10000);
        w->form()->action_Editeur_de_modules->trigger();
        // The state and the editor pointer are both waited for, because the pointer is used right
        // after this.
        QTRY_VERIFY_WITH_TIMEOUT(inState(w.data(), "editorState") && w->obxGVMWSMeditor(), 10000);
        OmbrixEditor *e = w->obxGVMWSMeditor();
        // Knowing its main window is what sets this editor apart from those in the other tests,
        // which stand alone and let keys pass without asking anyone.
        QCOMPARE(e->obxEditorGetMainWindow(), w.data());
        Ui::OmbrixEditor *ui = e->form();
        ui->swAssistant->setCurrentWidget(ui->pageEditorExercises);
        QLineEdit *title = ui->leExerciseTitle;
        title->clear();

        QTest::keyClick(title, Qt::Key_A);
        QCOMPARE(title->text(), QStringLiteral("a"));
        // The window is handed the field that got the key as the watched object, not the editor
        // that passed the event on.
        QVERIFY(w->keyPresses.contains(title));

        w->stopKeys = true;
        QTest::keyClick(title, Qt::Key_B);
        // The press was stopped by the window, so "b" never reached the field and the text from
        // the first key is unchanged.
        QCOMPARE(title->text(), QStringLiteral("a"));
        // Turned off again so that later key presses follow the normal path.
        w->stopKeys = false;

        // enter is the editor's own: the window never sees it, the pane does
        ui->tbExercise->setCurrentWidget(ui->ExerciseTitle);
        // Still sent to the field while the editor belongs to a window, to show that the help
        // works as it does in an editor alone.
        sendCrossing(title, QEvent::Enter);
        QCOMPARE(ui->teAidePageEditorExercises->toPlainText(),
                 QStringLiteral("Donner un titre à l'exercice améliore la présentation des bilans.\nLe titre doit "
                                "être significatif et de préférence assez court."));

        // a shown window hides the editor's widgets while it is destroyed, when it is no
        // longer a main window: their hide events must not be handed to it as one
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.data()));
        // Children are deleted in the base class destructor, once the derived parts of the window
        // are gone, so a cast back to the main window type would no longer be valid. There is no
        // check after this line: the test passes if the destruction runs through.
        w.reset();
    }
};

// The macro supplies main() for the test class. The moc output follows it because the class with
// Q_OBJECT is defined in this .cpp and not in a header.
OMBRIX_STANDIN_APPLICATION_TEST_MAIN(TestEditorHelp)
#include "tst_editorhelp.moc"
