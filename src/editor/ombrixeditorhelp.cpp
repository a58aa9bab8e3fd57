// The editor's contextual help: the texts of its three help panes, chosen by the
// page shown and the widget under the mouse.
#include "ombrixeditor.h"

#include "ombrixeditorform.h"
#include "ombrixinstructionv1.h"
#include "ombrixloggerv1.h"

#include <QEvent>
#include <QMainWindow>
#include <QTextEdit>

// Makes the editor the event filter of the widgets that have help, so their events come to
// eventFilter() before the widgets see them. It then connects the instruction boxes, whose inner
// parts report hovering through signals instead. The form must already be built, since its widgets
// are used at once.
void OmbrixEditor::installEventFilters()
{
    trace("installEventFilters");
    // The help is found later by object name, so the order of this list does not matter. A widget
    // may stand here without a text: gbSettingsStickyLabels is matched by none of the help
    // functions, and entering it leaves the pane as it was.
    const QList<QWidget *> watched{ui->btnCreateUnit,
                                   ui->btnModifyCurrentUnit,
                                   ui->btnModifyUnit,
                                   ui->ombrixInstructionDevine,
                                   ui->ombrixInstructionPointeClique,
                                   ui->ombrixInstructionSauts,
                                   ui->ombrixInstructionSuiteContinue,
                                   ui->btnAddExercise,
                                   ui->leExerciseTitle,
                                   ui->btnDeleteExercise,
                                   ui->sbNbImagesToShow,
                                   ui->lwExercisesTitle,
                                   ui->lbNumPicturesToShow,
                                   ui->btnAddPictures,
                                   ui->btnDeleteCurrentImage,
                                   ui->leImageTitle,
                                   ui->lwImagesExercice,
                                   ui->cbShowNumbers,
                                   ui->sbStartValue,
                                   ui->lbStartValue,
                                   ui->gbSuiteContinueOrder,
                                   ui->gbSautsOrder,
                                   ui->lbSautsStartValue,
                                   ui->sbSautsStartValue,
                                   ui->lbStep,
                                   ui->sbStep,
                                   ui->lbNbMiddleValues,
                                   ui->sbNbMiddleValues,
                                   ui->sbStickyLabelsRadius,
                                   ui->lbStickyLabelsRadius,
                                   ui->btnColorNatural,
                                   ui->btnColorSelected,
                                   ui->btnColorClicked,
                                   ui->btnFirstStikyLabelColor,
                                   ui->btnLastStickyLabelColor,
                                   ui->btnTestClicked,
                                   ui->btnTestEndColor,
                                   ui->btnTestNormal,
                                   ui->btnTestSelected,
                                   ui->btnTestStartColor,
                                   ui->gbSettingsStickyLabels,
                                   ui->btnTrySettings,
                                   ui->btnSaveUnit,
                                   ui->btnMediathequePush};
    for (QWidget *w : watched)
        w->installEventFilter(this);

    // A filter set on a box does not see the events of the box's children. Hovering over a button
    // or the text inside a box therefore arrives through these two signals, which bring the part's
    // object name.
    for (OmbrixInstructionV1 *box : {ui->ombrixInstructionDevine, ui->ombrixInstructionPointeClique,
                                     ui->ombrixInstructionSauts, ui->ombrixInstructionSuiteContinue}) {
        // UniqueConnection refuses a second identical connection, so calling this method again
        // cannot make the slot write the pane twice for one hover.
        connect(box, &OmbrixInstructionV1::signalObxInstructionObjectHovered, this,
                &OmbrixEditor::slotInstructionObjectHovered, Qt::UniqueConnection);
        connect(box, &OmbrixInstructionV1::signalObxInstructionObjectLeaved, this,
                &OmbrixEditor::slotInstructionObjectLeaved, Qt::UniqueConnection);
    }
}

// Builds the welcome text from separately translated pieces, with the markup outside tr(). The
// result is HTML and must go into a pane with html set to true. eventFilter() puts it before the
// help of a home button, so the welcome stays visible while a button is explained.
QString OmbrixEditor::getStringAccueil() const
{
    // The fourth step really ends with "</ul>": that is the stored text.
    return QStringLiteral("<center>") + tr("Bienvenue dans l'éditeur de projets de Dotline.")
        + QStringLiteral("</center>")
        + tr("Vous allez pouvoir créer ou modifier une série d'exercices en 4 étapes. Pour ce faire, il vous faudra "
             "entre cinq et dix minutes.")
        + QStringLiteral("<p>")
        + tr("1) Sélectionner les exercices à activer, et écrire ou modifier leur consigne par défaut.\n")
        + QStringLiteral("</p>") + QStringLiteral("<p>")
        + tr("2) Choisir les images servant de support à l'exercice, puis placer les puces.\n") + QStringLiteral("</p>")
        + QStringLiteral("<p>") + tr("3) Paramétrer les différents types d'exercices.\n") + QStringLiteral("</p>")
        + QStringLiteral("<p>") + tr("4) Ajouter d'autres exercices et recommencer pour chacun la procédure.\n")
        + QStringLiteral("</ul>") + QStringLiteral("<p>")
        + tr("Enfin, il faudra sauvegarder et éventuellement partager votre travail...") + QStringLiteral("</p>")
        + QStringLiteral("<center>") + tr("Bon travail !") + QStringLiteral("</center>");
}

// A null string: the widget has no help of its own on that page.
QString OmbrixEditor::homeButtonHelp(const QString &name) const
{
    if (name == QLatin1String("btnCreateUnit"))
        return tr("Ce bouton permet de créer un nouveau module à partir de zéro.");
    if (name == QLatin1String("btnModifyCurrentUnit"))
        return tr("Ce bouton permet de modifier le module en cours.");
    if (name == QLatin1String("btnModifyUnit"))
        return tr("Ce bouton permet de sélectionner un module, puis de le modifier.");
    // Null, not merely empty: eventFilter() tests isNull() and then keeps the text already shown.
    // An empty string that is not null would pass that test and rewrite the pane.
    return QString();
}

// Looks up the help in two steps: first the object name of the tool box page, then that of the
// widget. The same widget gives nothing under another page: btnAddExercise has a text with
// ExerciseTitle but yields a null string with setImages. The texts are plain, with \n as line
// break, so they must be shown with html false.
QString OmbrixEditor::exercisesWidgetHelp(const QString &toolBoxPage, const QString &name) const
{
    // Takes several names so that a label and its field can share one text, as lbStep and sbStep
    // do. The comparison is exact, so a widget renamed in the form must be renamed here too.
    const auto is = [&name](std::initializer_list<const char *> names) {
        for (const char *n : names)
            if (name == QLatin1String(n))
                return true;
        return false;
    };
    if (toolBoxPage == QLatin1String("ExerciseTitle")) {
        if (is({"btnAddExercise"}))
            return tr("Permet d'ajouter un exercice.\n")
                + tr("Un exercice est composé d'un certain nombre d'images, de préférence en nombre supérieur au "
                     "nombre d'images à présenter.\n")
                + tr("Penser à donner un nom à l'exercice.");
        if (is({"leExerciseTitle"}))
            return tr("Donner un titre à l'exercice améliore la présentation des bilans.\n")
                + tr("Le titre doit être significatif et de préférence assez court.");
        if (is({"btnDeleteExercise"}))
            return tr("Efface l'exercice sélectionné.\n") + tr("Attention, on ne peut revenir en arrière.");
        if (is({"sbNbImagesToShow", "lbNumPicturesToShow"}))
            return tr("Le nombre d'images à présenter détermine le nombre de questions qui seront soumises à "
                      "l'utilisateur.\n")
                + tr("Si le nombre d'images à présenter est inférieur ou égal au nombre d'images contenues dans "
                     "l'exercice, elles seront choisies au hazard. Dans le cas contraire, le nombre de questions "
                     "sera adapté au nombre d'images présentes dans l'exercice.");
        if (is({"lwExercisesTitle"}))
            return tr("Sélectionnez l'exercice sur lequel vous voulez travailler.\n");
        if (is({"ombrixInstructionPointeClique"}))
            return tr("Permet d'activer ou de désactiver l'exercice Pointe et Clique.\n")
                + tr("Dans cet exercice, il s'agit de cliquer sur la puce mise en couleur \"Sélectionnée\"");
        if (is({"ombrixInstructionSuiteContinue"}))
            return tr("Permet d'activer ou de désactiver l'exercice Suite Continue.\n")
                + tr("Dans cet exercice, il s'agit de cliquer sur la puce suivante dans l'ordre croissant ou "
                     "décroissant.\n")
                + tr("Le choix se fait à la page précédente.");
        if (is({"ombrixInstructionSauts"}))
            return tr("Permet d'activer ou de désactiver l'exercice Sauts.\n")
                + tr("Dans cet exercice, il s'agit de cliquer sur la puce suivante dans l'ordre croissant ou "
                     "décroissant, en avançant d'un pas donné.\n")
                + tr("Le choix se fait à la page précédente.");
        if (is({"ombrixInstructionDevine"}))
            return tr("Permet d'activer ou de désactiver l'exercice \"Devine le suivant\".\n")
                + tr("Dans cet exercice, il s'agit de saisir au clavier le nombre suivant dans l'ordre croissant ou "
                     "décroissant.\n")
                + tr("Le choix se fait à la page précédente.");
    } else if (toolBoxPage == QLatin1String("setImages")) {
        if (is({"btnAddPictures"}))
            return tr("Accès au sélecteur de fichiers.\n")
                + tr("Ajout d'images pour l'exercice courant depuis votre ordinateur ou depuis la médiathèque "
                     "d'Ombrix.");
        if (is({"btnDeleteCurrentImage"}))
            return tr("Pour supprimer l'image sélectionnée de la liste.\n")
                + tr("Attention, on ne peut revenir en arrière.");
        if (is({"leImageTitle"}))
            return tr("Le titre de l'image sera affiché à la fin de la question.\n")
                + tr("Il est récupéré automatiquement depuis la médiathèque, mais peut être modifié.");
        if (is({"lwImagesExercice"}))
            return tr("Un clic sur une image la sélectionne.\n")
                + tr("Vous pourrez ensuite lui ajouter des gommettes en cliquant à l'endroit désiré sur l'image.\n")
                + tr("Un clic droit sur l'image supprime la dernière gommette ajoutée.");
    } else if (toolBoxPage == QLatin1String("ExercisesSettings")) {
        if (is({"cbShowNumbers"}))
            return tr("Le numéro de la gommette sera affiché lors de la réalisation de l'exercice.\n Les numéro "
                      "affichés correspondront aux paramètres choisis dans l'exercice Suite continue.");
        if (is({"sbStartValue", "lbStartValue", "lbSautsStartValue", "sbSautsStartValue"}))
            return tr("La suite commencera à cette valeur.");
        if (is({"gbSuiteContinueOrder", "gbSautsOrder"}))
            return tr("Choisissez le sens de la suite : croissant ou décroissant.");
        if (is({"lbStep", "sbStep"}))
            return tr("Choisissez la valeur du pas de la suite : de 2 en 2, de 5 en 5...");
        if (is({"lbNbMiddleValues", "sbNbMiddleValues"}))
            return tr("Les valeurs intermédiaires seront affichées sur des gommettes qui ne devrontpas être "
                      "cliquées.\n")
                + tr("Ceci ajoute de la difficulté à l'exercice.");
    } else if (toolBoxPage == QLatin1String("gommettes")) {
        if (is({"sbStickyLabelsRadius", "lbStickyLabelsRadius"}))
            return tr("Choisissez la taille des gommettes.\n")
                + tr("Cette taille restera la même quelque soit la résolution de l'écran.");
        if (is({"btnColorNatural"}))
            return tr("Cliquez pour choisir la couleur de la gommette à l'état \"Normal\".\n");
        if (is({"btnColorSelected"}))
            return tr("Cliquez pour choisir la couleur de la gommette à l'état \"Sélectionné\".\n");
        if (is({"btnColorClicked"}))
            return tr("Cliquez pour choisir la couleur de la gommette à l'état \"Cliqué\".\n");
        if (is({"btnFirstStikyLabelColor"}))
            return tr("Cliquez pour choisir la couleur de la première gommette.\n");
        if (is({"btnLastStickyLabelColor"}))
            return tr("Cliquez pour choisir la couleur de la dernière gommette.\n");
        // One prefix covers the five watched test buttons, from btnTestNormal to btnTestEndColor.
        // It is tried after the exact names of this page, and a new button whose name starts with
        // btnTest would share the text once it is watched.
        if (name.startsWith(QLatin1String("btnTest")))
            return tr("Cliquez pour tester la couleur des gommettes.");
    }
    return QString();
}

// Works like homeButtonHelp(): an object name goes in, a translated text or a null string comes
// out. The caller shows it as plain text, unlike the HTML of the home page.
QString OmbrixEditor::saveButtonHelp(const QString &name) const
{
    if (name == QLatin1String("btnTrySettings"))
        return tr("Pour tester le module en cours d'édition.\n")
            + tr("Vous pourrez revenir à l'éditeur en cliquant sur le bouton \"Revenir à l'éditeur\" en bas à gauche "
                 "de la page d'accueil.");
    if (name == QLatin1String("btnSaveUnit"))
        return tr("Pour Sauvegarder le module en cours d'édition.\n")
            + tr("Vous pourrez choisir entre sauvegarder sur votre ordinateur ou votre Box personnelle ou de groupe.");
    if (name == QLatin1String("btnMediathequePush"))
        return tr("Pour Publier le module en cours d'édition sur la médiathèque d'Ombrix et ainsi le mettre à "
                  "disposition de tous.\n")
            + tr("Il faudra alors compléter les pages d'indexation qui faciliteront par la suite les recherches dans "
                 "la médiathèque.");
    return QString();
}

// Serves the parts inside an instruction box, whose names come from slotInstructionObjectHovered()
// and not from eventFilter(). The box itself is not known here, so the text is the same whichever
// of the four boxes was entered.
QString OmbrixEditor::instructionPartHelp(const QString &name) const
{
    if (name == QLatin1String("obxInstructionBtnShowControlAudio"))
        return tr("Cliquez sur ce bouton pour afficher les boutons permettant l'enregistrement et l'écoute de la "
                  "consigne.");
    if (name == QLatin1String("obxInstructionBtnDelete"))
        return tr("Cliquez sur ce bouton pour supprimer la consigne lue.");
    if (name == QLatin1String("obxInstructionBtnInitialize"))
        return tr("Cliquez sur ce bouton pour rétablir la consigne lue par défaut. Attention aux problèmes de "
                  "cohérence avec la consigne écrite.");
    if (name == QLatin1String("obxInstructionText"))
        return tr("Réécrivez la consigne si vous le souhaitez.");
    if (name == QLatin1String("obxInstructionFrmMultiMedia"))
        return tr("Utilisez les boutons Pause, Lecture, Stop et Enregistrement pour écouter ou enregistrer une "
                  "consigne.");
    return QString();
}

// None while the window is being destroyed: QWidget's destructor hides the editor's widgets
// when the window is no longer a main window, and it must not be handed their events as one.
QWidget *OmbrixEditor::helpEventWindow() const
{
    if (m_mainWindow.isNull())
        return nullptr;
    QWidget *top = window();
    // While a QMainWindow is torn down, its own part is gone before QWidget's destructor runs, so
    // qobject_cast fails on it and null is returned. An editor that is itself the top window
    // passes, since top is then this.
    if (top != this && !qobject_cast<QMainWindow *>(top))
        return nullptr;
    return m_mainWindow.data();
}

// Keeps the function that composes the text rather than the text, then writes the pane through
// writeHelp(). After a language switch retranslateShown() has the same function run again and gets
// the new language. The function outlives this call, so a lambda must capture its names and index
// by value; a captured reference would dangle. Each pane has one entry, so a new help replaces the
// former one.
void OmbrixEditor::setHelp(QTextEdit *pane, std::function<QString()> compose, bool html)
{
    m_helpTexts.insert(pane, HelpText{std::move(compose), html});
    writeHelp(pane);
}

void OmbrixEditor::writeHelp(QTextEdit *pane)
{
    const auto it = m_helpTexts.constFind(pane);
    if (it == m_helpTexts.constEnd())
        return;
    // The two ways are not interchangeable. setPlainText() keeps the line breaks of the page and
    // widget texts, which HTML would fold into spaces; the welcome text needs setHtml(), or its
    // tags would be shown as letters.
    if (it->html)
        pane->setHtml(it->compose());
    else
        pane->setPlainText(it->compose());
}

// The tabs and line breaks lay out the numbered list, so this text belongs in a pane written with
// html false.
QString OmbrixEditor::exercisesStepHelp() const
{
    return tr("Cette page permet de paramétrer tous les aspects des différents exercices.\n")
        + tr("\t1) le nombre, le titre et le nombre d'images à présenter pour chaque exercice.\n")
        + tr("\t2) les images et le placement des gommettes pour l'exercice en cours.\n")
        + tr("\t3) les paramètres de chaque type d'activité pour l'exercice en cours.\n")
        + tr("\t4) les paramètres des gommettes : taille et couleur (ces paramètres sont communs à tous les "
             "exercices).");
}

// Shows the general help of the tool box page just opened. It uses the same pane as the widget
// help, so entering a widget afterwards replaces it.
void OmbrixEditor::slotPageExercisesTabChanged(int index)
{
    if (m_localDebug)
        OMBRIX_LOG_DEBUG << " ++++++++ "
                         << "slotPageExercisesTabChanged"
                         << "index" << index;
    // The text is composed once here as a test and again inside the lambda for display. An index
    // without a page, such as the -1 that QToolBox reports when it has no current item, gives
    // null, and the pane keeps its text.
    if (!exercisesPageHelp(index).isNull())
        setHelp(ui->teAidePageEditorExercises, [this, index] { return exercisesPageHelp(index); });
}

// The help of a page of the exercises' tool box; none for another index.
QString OmbrixEditor::exercisesPageHelp(int index) const
{
    QString text;
    // The cases are positions in the tool box, while exercisesWidgetHelp() goes by page names.
    // Moving a page in the form means moving its case here too.
    switch (index) {
    case 0:
        text = tr("Un exercice est composé d'un ensemble d'images, en nombre suffisant (de préférence supérieur au "
                  "nombre d'images à présenter).\n")
            + tr("On indiquera le nombre d'images à présenter à l'utilisateur. Il est bien aussi de donner un nom "
                 "explicite à l'exercice : cela sera utile lors de l'affichage des bilans.\n")
            + tr("Pour chaque exercice, il faudra placer les gommettes de chaque image, et paramétrer les exercices.");
        break;
    case 1:
        text = tr("Dans la liste ci-dessus, on peut sélectionner l'image sur laquelle on va travailler.\n")
            + tr("Le titre de l'image sera affiché lorsque toutes les gommettes auront été cliquées. Il est récupéré "
                 "automatiquement si l'image vient de la médiathèque, mais peut être modifié manuellement.\n")
            + tr("Un clic sur l'image dépose une gommette, un clic droit sur l'image supprime la dernière gommette.");
        break;
    case 2:
        text = tr("Cette page vous permet de paramétrer l'exercice sélectionné.\n")
            + tr("Les exercices Sauts et Devine partagent les mêmes paramètres.");
        break;
    case 3:
        text = tr("On choisit ici la taille des gommettes ainsi que les couleurs des différents états.\n")
            + tr("Si une image est visible, un appui sur l'un des boutons \"Tester\", montre l'aspect des gommettes "
                 "pour l'état considéré.");
        break;
    default:
        break;
    }
    return text;
}

// Receives the name of the part under the mouse from one of the four boxes. The name is copied
// into the lambda, because the help may be composed again at a language switch, long after the
// hover.
void OmbrixEditor::slotInstructionObjectHovered(QString objectName)
{
    trace("slotInstructionObjectHovered");
    // a part without help of its own empties the pane
    setHelp(ui->teAidePageEditorExercises, [this, objectName] { return instructionPartHelp(objectName); });
}

void OmbrixEditor::slotInstructionObjectLeaved(QString)
{
    trace("slotInstructionObjectLeaved");
    // Unlike the Leave events in eventFilter(), leaving a part does change the pane: a general
    // hint takes the place of the part's help.
    setHelp(ui->teAidePageEditorExercises, [this] { return tr("Survolez les zones actives pour être guidé"); });
}

// Sorts the events by kind. Resizing the picture view refits the picture, enter and leave serve
// the help, and the rest are offered to the main window's own filter. On entering, the current
// page of swAssistant decides which pane is written and which function supplies the text. Entering
// sbStep with the ExercisesSettings page open looks up that pair of names, finds the text on the
// step and puts it into teAidePageEditorExercises. Returning true stops the event there, false
// lets the widget have it.
bool OmbrixEditor::eventFilter(QObject *obj, QEvent *event)
{
    const QEvent::Type type = event->type();
    // the picture view is watched for its size only
    if (obj == ui->gv_ImageEnCours) {
        if (type == QEvent::Resize)
            fitPictureInView();
        // False, so the view still carries out its own resize after the picture has been refitted.
        // Its other events skip both the help and the main window's filter.
        return false;
    }
    // Everything but enter and leave (keys, clicks, paints) goes on to the widget.
    if (type != QEvent::Enter && type != QEvent::Leave) {
        // Looked up anew for each such event, since the window can go away between two of them.
        // Without one, the event simply passes on to the widget.
        QWidget *mainWindow = helpEventWindow();
        return mainWindow ? mainWindow->eventFilter(obj, event) : false;
    }
    trace("eventFilter");

    // Leaving never changes a pane: the last text stays until another widget is entered.
    const bool enter = type == QEvent::Enter;
    const QString name = obj->objectName();
    QWidget *page = ui->swAssistant->currentWidget();
    if (page == ui->pageEditorHome) {
        // The help is asked for once just to see whether there is one. Without this test, a widget
        // that has none would replace the pane with the welcome text followed by an empty centred
        // line.
        if (enter && !homeButtonHelp(name).isNull())
            setHelp(
                ui->teAideAccueil,
                [this, name] {
                    return getStringAccueil() + QStringLiteral("<center>") + homeButtonHelp(name)
                        + QStringLiteral("</center>");
                },
                true);
        // Both enter and leave end here on this page, whether or not the pane changed; the widget
        // itself does not receive them.
        return true;
    }
    if (page == ui->pageEditorExercises) {
        // currentWidget() is null for a tool box without pages. The name is then left empty and
        // the test below skips the help.
        const QWidget *toolBoxPage = ui->tbExercise->currentWidget();
        const QString pageName = toolBoxPage ? toolBoxPage->objectName() : QString();
        // Page and widget are captured as strings, so a text composed again later is still about
        // the widget that was entered, and neither object is needed for it.
        if (enter && toolBoxPage && !exercisesWidgetHelp(pageName, name).isNull())
            setHelp(ui->teAidePageEditorExercises,
                    [this, pageName, name] { return exercisesWidgetHelp(pageName, name); });
        return true;
    }
    if (page == ui->pageEditorSave) {
        if (enter && !saveButtonHelp(name).isNull())
            setHelp(ui->teAideEditorSave, [this, name] { return saveButtonHelp(name); });
        return true;
    }
    // Outside these three pages there is no pane to write, and enter and leave go on to the
    // widget.
    return false;
}
