/*
 * Drives the module editor inside a real main window and checks what the teacher sees after each
 * action. Most tests build a unit package, let editorOn() walk the window's state machine from
 * home through the file dialog into the editor, then work the editor's widgets and compare fields,
 * files and active states. State changes come through the event loop, so they are awaited with a
 * time limit, while the checks that follow are made at once. Questions appear inside the call that
 * causes them, so their answer is prepared beforehand. Identity, language, current folder and
 * sign-on belong to the whole process, and a test that changes them puts them back at its end.
 */
#include <QtTest>
#include "testmain.h"
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStackedWidget>
#include <QJsonArray>
#include <QJsonObject>
#include <QWindow>

#include "../common/answerquestion.h"
#include "grovanemainwindow.h"
#include "ombrixapplicationv1.h"
#include "ombrixboxfilemanagerv1.h"
#include "ombrixeditor.h"
#include "ombrixeditorform.h"
#include "ombrixfilev1.h"
#include "ombrixflatboutonv1.h"
#include "ombrixgraphicmenuv1.h"
#include "ombrixidentitesv1.h"
#include "ombrixinstructionv1.h"
#include "ombrixpageaccueilv1.h"
#include "ombrixwidgetassistantetapesv1.h"
#include "ombrixzonev1.h"
#include "standin.h"
#include "standincontrol.h"
#include "standinclient.h"
#include "ombrixmediathequepushv1ui.h"
#include "ombrixmediathequepushv1.h"
#include "unitpackage.h"

using Box = OmbrixBoxFileManagerV1;

// The editor's welcome page inside the real window: new unit, reload, open another.
class TestEditorUnit : public QObject
{
    Q_OBJECT
    OmbrixApplicationV1 *app() { return static_cast<OmbrixApplicationV1 *>(qApp); }

    // Looks through the machine's active states for one with this object name. The configuration
    // can hold several states at once, parents included, so a match means the state is active, not
    // that it is the sole one.
    static bool in(GrovaneMainWindow *w, const char *state)
    {
        for (QAbstractState *s : w->obxGVMWSMstateMachine()->configuration())
            if (s->objectName() == QLatin1String(state))
                return true;
        return false;
    }

    // A window with the test unit open, in the editor on its welcome page.
    static GrovaneMainWindow *editorOn(const UnitPackage &unit)
    {
        // The window has no parent, so it belongs to the caller, which gets null if a step failed.
        // The steps are chained through ok: after a failure the later waits are skipped by
        // short-circuit, so a broken start costs one 10 second wait and not four.
        auto *w = new GrovaneMainWindow(nullptr);
        w->resize(1280, 800);
        bool ok = QTest::qWaitFor([&] { return in(w, "homeState"); }, 10000);
        w->form()->action_Ouvrir_un_module->trigger();
        ok = ok && QTest::qWaitFor([&] { return in(w, "boxFileManagerState"); }, 10000);
        // The file goes straight to the file manager, with no clicking in its dialog. A false
        // return ends the chain here, before the wait for home.
        ok = ok && w->obxGVMWSMgetOmbrixBoxFileManager()->ouvertureFichier(unit.path());
        ok = ok && QTest::qWaitFor([&] { return in(w, "homeState"); }, 10000);
        if (ok)
            w->form()->action_Editeur_de_modules->trigger();
        // Being in editorState is not enough: the callers use the editor pointer right after this
        // returns, so the wait also requires it to be non-null.
        ok = ok && QTest::qWaitFor([&] { return in(w, "editorState") && w->obxGVMWSMeditor(); }, 10000);
        if (!ok) {
            // The caller receives null and has nothing to free, so the half-started window is
            // deleted here.
            delete w;
            return nullptr;
        }
        return w;
    }

    // What the window offers at a step: the way back to the editor, Open, the editor entry.
    static QString offers(GrovaneMainWindow *w)
    {
        // The words are added in a fixed order, back, open, edit, so that callers can compare one
        // string. With the button hidden and both actions enabled the result is "open,edit"; with
        // nothing offered it is empty.
        QStringList on;
        // isHidden() tells whether the button itself was hidden. isVisible() would also be false
        // while the window is not shown, as in the tests that never call show().
        if (!w->obxGVMWSMgetOmbrixPageAccueil()->btnRevenirEditeur->isHidden())
            on << QStringLiteral("back");
        if (w->form()->action_Ouvrir_un_module->isEnabled())
            on << QStringLiteral("open");
        if (w->form()->action_Editeur_de_modules->isEnabled())
            on << QStringLiteral("edit");
        return on.join(QLatin1Char(','));
    }

    // The text of the editor's save report on screen; empty while none shows.
    static QString reportText()
    {
        // Reading the report also closes it, so a second call finds nothing and the caller must
        // keep the text it got. The function returns right after the close, and so never goes on
        // through a widget list that may hold a deleted entry.
        for (QWidget *top : QApplication::allWidgets())
            if (top->objectName() == QLatin1String("obxEditorSaveReport") && !top->isHidden())
                if (auto *label = top->findChild<QLabel *>(QStringLiteral("lblTexte"))) {
                    // The text is copied before the close, because the label may go away with its
                    // window.
                    const QString text = label->text();
                    top->close();
                    return text;
                }
        return QString();
    }

    // The exercise titles in row order as the list widget shows them, so one comparison checks
    // their number, order and wording.
    static QStringList titles(OmbrixEditor *e)
    {
        QStringList t;
        for (int i = 0; i < e->form()->lwExercisesTitle->count(); ++i)
            t << e->form()->lwExercisesTitle->item(i)->text();
        return t;
    }

    // A failing check in here returns from this helper and marks the test as failed, but the
    // calling test still runs on to its next line.
    static void verifyOnExercises(OmbrixEditor *e)
    {
        OmbrixWidgetAssistantEtapesV1 *bar = e->stepAssistant();
        QCOMPARE(bar->currentStep(), 1);
        QCOMPARE(e->form()->swAssistant->currentWidget(), e->form()->pageEditorExercises);
        QVERIFY(bar->nextButton()->isEnabled());
        // From the exercises page the step bar gives no way back to the welcome page: neither the
        // previous button nor the button of step 0 may be enabled.
        QVERIFY(!bar->previousButton()->isEnabled());
        QVERIFY(!bar->stepButton(0)->isEnabled());
    }

private slots:
    void newUnit_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("author");
        // The expected author is given name, one space, family name. Signed out, both names are
        // empty and the space alone is left, hence " " in the second row.
        QTest::newRow("signed in") << QStringLiteral("Léa") << QStringLiteral("Martin") << QStringLiteral("Léa Martin");
        QTest::newRow("signed out") << QString() << QString() << QStringLiteral(" ");
    }
    // A new unit after working on another: the window's unit object becomes an empty
    // one in a new folder; the dot settings and save-page fields stay.
    void newUnit()
    {
        QFETCH(QString, given);
        QFETCH(QString, family);
        QFETCH(QString, author);
        app()->identities()->obxSetPrenom(given);
        app()->identities()->obxSetNom(family);
        UnitPackage unit(UnitPackage::activate(true, true, true, true));
        QVERIFY2(unit.ok, qPrintable(unit.error));
        // The scoped pointer deletes the window even when a failing check returns from the test
        // early.
        QScopedPointer<GrovaneMainWindow> w(editorOn(unit));
        QVERIFY(w);
        OmbrixEditor *e = w->obxGVMWSMeditor();
        Ui::OmbrixEditor *ui = e->form();
        ui->btnModifyCurrentUnit->click();
        QCOMPARE(titles(e), QStringList{QStringLiteral("La maison")});
        ui->btnAddExercise->click();
        QCOMPARE(ui->lwExercisesTitle->count(), 2);
        QVERIFY(ui->leGeneralTitle->text() == QLatin1String("Ma maison"));
        ui->te_description->setText(QStringLiteral("Une description"));
        // These edits are there to be undone: the new unit must come up with this box ticked again
        // and with the standard wording in the Devine box.
        ui->ombrixInstructionSauts->obxInstructionSetChecked(false);
        ui->ombrixInstructionDevine->obxInstructionSetText(QStringLiteral("autre chose"));
        // The flag is set by hand so that the later check on it proves that creating a unit clears
        // it.
        e->setWindowModified(true);

        // Holding the shared pointer keeps the file object alive through the click. Its address
        // cannot be reused meanwhile, so equal pointers afterwards really mean the same object.
        const QSharedPointer<OmbrixFileV1> before = w->obxGVMWSMgetOmbrixFile();
        const QString oldFolder = e->workingFolder();
        // Values that must survive are read before the click and not written as constants, so the
        // test holds whatever settings the editor started with.
        const QColor colour = e->normalColor();
        const int radius = ui->sbStickyLabelsRadius->value();
        const int level = ui->sbLevel->value();
        const int language = ui->cb_langueRessource->currentIndex();

        ui->btnCreateUnit->click();

        verifyOnExercises(e);
        QCOMPARE(titles(e), QStringList{QStringLiteral("Exercice N°1")});
        QCOMPARE(ui->lwExercisesTitle->currentRow(), 0);
        QCOMPARE(e->exercisesSettings().size(), 1);
        QCOMPARE(e->currentExercise(), 0);
        QVERIFY(e->currentPictures().isEmpty());
        QVERIFY(ui->leGeneralTitle->text().isEmpty());
        QCOMPARE(ui->leGeneralTitle->placeholderText(), QStringLiteral("Saisir le titre de la série d'exercices"));
        QCOMPARE(ui->leExerciseTitle->placeholderText(), QStringLiteral("Titre de cet exercice"));
        QCOMPARE(ui->leImageTitle->placeholderText(), QStringLiteral("Titre de cette image"));
        QCOMPARE(ui->le_auteur->text(), author);
        QVERIFY(!e->isWindowModified());

        // For each instruction box: the title it must show, then its standard text. %ordre% and
        // %pas% are expected literally, since the editor shows the placeholders and not values put
        // in their place.
        const QList<QPair<OmbrixInstructionV1 *, QStringList>> boxes{
            {ui->ombrixInstructionPointeClique, {"Exercice Pointe et clique activé", "Clique sur le rond rouge !"}},
            {ui->ombrixInstructionSuiteContinue,
             {"Exercice Suite continue activé", "Clique sur les gommettes dans l'ordre %ordre% !"}},
            {ui->ombrixInstructionSauts,
             {"Exercice Sauts activé", "Clique sur les gommettes en sautant de %pas% en %pas% dans l'ordre %ordre% !"}},
            {ui->ombrixInstructionDevine,
             {"Exercice Devine activé",
              "Écris la bonne valeur pour chaque gommette en sautant de %pas% en %pas% "
              "dans l'ordre %ordre% !"}}};
        for (const auto &b : boxes) {
            QVERIFY2(b.first->isChecked(), qPrintable(b.second.at(0)));
            QCOMPARE(b.first->title(), b.second.at(0));
            QCOMPARE(b.first->obxInstructionGetPlainText(), b.second.at(1));
        }
        // The Sauts box was unticked before the click, so its settings group has to be usable
        // again now that the box is ticked.
        QVERIFY(ui->gb_sauts->isEnabled());

        QCOMPARE(e->normalColor(), colour);
        QCOMPARE(ui->sbStickyLabelsRadius->value(), radius);
        QCOMPARE(ui->sbLevel->value(), level);
        QCOMPARE(ui->cb_langueRessource->currentIndex(), language);
        QCOMPARE(ui->te_description->toPlainText(), QStringLiteral("Une description"));

        // the very object the window holds is now the empty unit
        QCOMPARE(w->obxGVMWSMgetOmbrixFile(), before);
        QCOMPARE(e->obxEditorGetFile(), before);
        QVERIFY(before->obxFileGetTitle().isEmpty());
        QVERIFY(before->obxFileGetFileName().isEmpty());
        QVERIFY(e->workingFolder() != oldFolder);
        QCOMPARE(e->workingFolder(), before->obxFileGetUnitDirectory()->absolutePath());
        // Creating the unit prepares the data folder but no configuration: conf/module.conf may
        // exist only after writeTemporaryConfigFile() is called below.
        QVERIFY(QFileInfo(e->workingFolder() + QStringLiteral("/data")).isDir());
        QVERIFY(!QFileInfo::exists(e->workingFolder() + QStringLiteral("/conf/module.conf")));

        // what the new unit writes is its own, not the old one's
        QCOMPARE(e->writeTemporaryConfigFile(), 1);
        QSettings conf(e->workingFolder() + QStringLiteral("/conf/module.conf"), QSettings::IniFormat);
        // The old unit was titled "Ma maison"; an empty title here shows that it was not carried
        // into the new file.
        QCOMPARE(conf.value(QStringLiteral("titre")).toString(), QString());
        // The identity belongs to the application and would outlive this test, so the names are
        // cleared for the tests that follow.
        app()->identities()->obxResetIdentite();
    }

    // "Modifier le module en cours" shows what conf/module.conf holds, not unwritten edits.
    void reloadDropsUnwrittenEdits()
    {
        UnitPackage unit(UnitPackage::activate(true, false, true, false));
        QVERIFY2(unit.ok, qPrintable(unit.error));
        QScopedPointer<GrovaneMainWindow> w(editorOn(unit));
        QVERIFY(w);
        OmbrixEditor *e = w->obxGVMWSMeditor();
        Ui::OmbrixEditor *ui = e->form();
        QVERIFY(ui->btnModifyCurrentUnit->isEnabled());
        ui->btnModifyCurrentUnit->click();
        verifyOnExercises(e);
        QCOMPARE(titles(e), QStringList{QStringLiteral("La maison")});
        QCOMPARE(e->currentPictures().size(), 1);

        // Two edits of different kinds, a second exercise and another general title, so that both
        // the list and a plain field are seen to return to the file's content.
        ui->btnAddExercise->click();
        ui->leGeneralTitle->setText(QStringLiteral("Pas écrit"));
        QCOMPARE(ui->lwExercisesTitle->count(), 2);
        // back to the welcome page through the quit button, dropping the changes, then reload
        QString asked;
        // The answer has to be prepared first, because the next call does not return until its
        // question is answered. The question's text lands in asked, which stays empty if nothing
        // was asked.
        answerNextQuestion(QMessageBox::Discard, &asked);
        e->slotObxEditorLeaveOmbrixEditor();
        QVERIFY(!asked.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        // e and ui were taken before leaving and are used again after this, so the test also
        // relies on the window keeping the same editor object between visits.
        w->form()->action_Editeur_de_modules->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "editorState"), 10000);
        QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorHome);
        ui->btnModifyCurrentUnit->click();
        verifyOnExercises(e);
        QCOMPARE(titles(e), QStringList{QStringLiteral("La maison")});
        QCOMPARE(ui->leGeneralTitle->text(), QStringLiteral("Ma maison"));
        // The unit was built with its first flag set and its second cleared; the two boxes must
        // show these values after the reload.
        QVERIFY(ui->ombrixInstructionPointeClique->isChecked());
        QVERIFY(!ui->ombrixInstructionSuiteContinue->isChecked());
    }

    // Try and back, leave and come in again: at each step the window offers what its
    // state allows, at once.
    void tryAndBack()
    {
        UnitPackage unit(UnitPackage::activate(true, true, true, true));
        QVERIFY2(unit.ok, qPrintable(unit.error));
        QScopedPointer<GrovaneMainWindow> w(editorOn(unit));
        QVERIFY(w);
        OmbrixEditor *e = w->obxGVMWSMeditor();
        Ui::OmbrixEditor *ui = e->form();
        QCOMPARE(offers(w.data()), QString());
        ui->btnModifyCurrentUnit->click();
        // Step 2 is the save page, where the button for trying the unit is.
        e->stepAssistant()->obxWidgetAssistantSetEtapeCourante(2);
        QVERIFY(ui->btnTrySettings->isEnabled());

        // The second round shows that coming back leaves nothing behind that would change what the
        // next try offers.
        for (int round = 0; round < 2; ++round) {
            ui->btnTrySettings->click();
            QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
            // While a unit is being tried, the way back is the one offer: opening another unit or
            // entering the editor afresh would pass by the work in progress.
            QCOMPARE(offers(w.data()), QStringLiteral("back"));
            QVERIFY(w->form()->menuExercices->isEnabled());
            w->obxGVMWSMgetOmbrixPageAccueil()->btnRevenirEditeur->click();
            QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "editorState"), 10000);
            QCOMPARE(offers(w.data()), QString());
            // Coming back from a try lands on the page the teacher left, the save page, whereas
            // entering from the menu further down starts on the welcome page.
            QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorSave);
        }

        // No answer is prepared here: nothing was edited, so leaving must not ask.
        e->slotObxEditorLeaveOmbrixEditor();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        QCOMPARE(offers(w.data()), QStringLiteral("open,edit"));
        w->form()->action_Ouvrir_un_module->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "boxFileManagerState"), 10000);
        // Stands for closing the dialog without choosing a file. The dialog was opened from home,
        // so the window has to return there and offer the same things as before.
        emit w->obxGVMWSMgetOmbrixBoxFileManager()->signalObxFileCloseOrHide();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        QCOMPARE(offers(w.data()), QStringLiteral("open,edit"));

        w->form()->action_Editeur_de_modules->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "editorState"), 10000);
        QCOMPARE(offers(w.data()), QString());
        QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorHome);
        ui->btnModifyCurrentUnit->click();
        e->stepAssistant()->obxWidgetAssistantSetEtapeCourante(2);
        ui->btnTrySettings->click();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        QCOMPARE(offers(w.data()), QStringLiteral("back"));
    }

    // Leaving with changes asks; without, it does not.
    void leaveAsks_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("state");
        // The 0 is a filler: with nothing changed no question is expected and the answer is not
        // used.
        QTest::newRow("unchanged") << false << 0 << "homeState";
        QTest::newRow("changed, dropped") << true << int(QMessageBox::Discard) << "homeState";
        QTest::newRow("changed, stays") << true << int(QMessageBox::Cancel) << "editorState";
        QTest::newRow("changed, saved") << true << int(QMessageBox::Save) << "boxFileManagerState";
    }
    void leaveAsks()
    {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(QString, state);
        UnitPackage unit(UnitPackage::activate(true, true, true, true));
        QVERIFY2(unit.ok, qPrintable(unit.error));
        QScopedPointer<GrovaneMainWindow> w(editorOn(unit));
        QVERIFY(w);
        OmbrixEditor *e = w->obxGVMWSMeditor();
        Ui::OmbrixEditor *ui = e->form();
        ui->btnModifyCurrentUnit->click();
        QVERIFY(!e->isWindowModified());
        if (changed) {
            ui->leExerciseTitle->setText(QStringLiteral("Une autre maison"));
            // setText() does not emit editingFinished, which a line edit sends on Return or on
            // losing focus. It is emitted by hand so that the editor takes up the new title.
            emit ui->leExerciseTitle->editingFinished();
            QVERIFY(e->isWindowModified());
        }
        QString asked;
        if (changed)
            answerNextQuestion(QMessageBox::StandardButton(answer), &asked);
        e->slotObxEditorLeaveOmbrixEditor();
        // A question must have come up exactly when something was changed. The slot has returned
        // by now, so the text can be checked without waiting.
        QCOMPARE(asked.isEmpty(), !changed);
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), qPrintable(state)), 10000);
        if (state == QLatin1String("editorState")) {
            QCOMPARE(titles(e), QStringList{QStringLiteral("Une autre maison")});
            QVERIFY(e->isWindowModified());
        } else if (state == QLatin1String("boxFileManagerState")) {
            // Choosing to save leads to the file manager, which must be in save mode and not in
            // the open mode used to load the unit.
            QCOMPARE(w->obxGVMWSMgetOmbrixBoxFileManager()->obxGetOpenOrSaveEnum(), Box::obxSave);
            // what is saved is what the teacher made
            QSettings conf(e->workingFolder() + QStringLiteral("/conf/module.conf"), QSettings::IniFormat);
            QCOMPARE(conf.value(QStringLiteral("images/1/titreExercice")).toString(),
                     QStringLiteral("Une autre maison"));
        } else {
            // Reached by the unchanged and the dropped rows: leaving the editor empties its
            // exercise settings.
            QVERIFY(e->exercisesSettings().isEmpty());
        }
    }

    // Closing the window (the title bar, Alt+F4 and the session's end reach it as a close
    // from the window system; Quitter; the graphic menu's exit) with unsaved work asks the
    // editor's question, and "Rester" keeps the window and its machine going.
    void closingTheWindowAsks_data()
    {
        QTest::addColumn<int>("road"); // 0 window system, 1 Quitter, 2 graphic menu's exit
        QTest::addColumn<bool>("tried"); // on the home page, trying the unit
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("state"); // empty: the window closed
        QTest::newRow("unchanged") << 0 << false << false << 0 << "";
        QTest::newRow("changed, dropped") << 0 << false << true << int(QMessageBox::Discard) << "";
        QTest::newRow("changed, stays") << 0 << false << true << int(QMessageBox::Cancel) << "editorState";
        QTest::newRow("changed, saved") << 0 << false << true << int(QMessageBox::Save) << "boxFileManagerState";
        QTest::newRow("Quitter, stays") << 1 << false << true << int(QMessageBox::Cancel) << "editorState";
        QTest::newRow("Quitter, dropped") << 1 << false << true << int(QMessageBox::Discard) << "";
        QTest::newRow("trying, exit, stays") << 2 << true << true << int(QMessageBox::Cancel) << "homeState";
        QTest::newRow("trying, closed, saved") << 0 << true << true << int(QMessageBox::Save) << "boxFileManagerState";
        QTest::newRow("trying, unchanged, exit") << 2 << true << false << 0 << "";
    }
    void closingTheWindowAsks()
    {
        QFETCH(int, road);
        QFETCH(bool, tried);
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(QString, state);
        UnitPackage unit(UnitPackage::activate(true, true, true, true));
        QVERIFY2(unit.ok, qPrintable(unit.error));
        // The window goes away by itself once closed, so a scoped pointer would delete it a second
        // time. QPointer turns null at that moment, which is also how the test sees that the
        // window is gone.
        QPointer<GrovaneMainWindow> w(editorOn(unit));
        QVERIFY(w);
        w->show();
        // The native window has to exist before windowHandle() can be used below, so the window is
        // shown and waited for.
        QVERIFY(QTest::qWaitForWindowExposed(w.data()));
        OmbrixEditor *e = w->obxGVMWSMeditor();
        Ui::OmbrixEditor *ui = e->form();
        ui->btnModifyCurrentUnit->click();
        if (changed) {
            ui->leExerciseTitle->setText(QStringLiteral("Une autre maison"));
            emit ui->leExerciseTitle->editingFinished();
        }
        if (tried) {
            e->stepAssistant()->obxWidgetAssistantSetEtapeCourante(2);
            ui->btnTrySettings->click();
            QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        }
        // For the rows that try the unit this also checks that going to the home page keeps the
        // mark of unsaved changes.
        QCOMPARE(e->isWindowModified(), changed);
        QString asked;
        if (changed)
            answerNextQuestion(QMessageBox::StandardButton(answer), &asked);
        // Road 0 closes the QWindow, so the request arrives as one from the window system. The
        // other two go through the menu action and the graphic menu's signal, and all three must
        // lead to the same question.
        if (road == 0)
            w->windowHandle()->close();
        else if (road == 1)
            w->form()->actionQuitter->trigger();
        else
            emit w->obxGVMWSMgetOmbrixPageAccueil()->graphicMenu->btnQuitterTriggered();
        QCOMPARE(asked.isEmpty(), !changed);
        if (state.isEmpty()) {
            // Deletion may need the event loop to run, so the test waits for the pointer to clear
            // and does not check it straight away.
            QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), 10000);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), qPrintable(state)), 10000);
        QVERIFY(w->isVisible());
        // A window that stays visible over a stopped machine would no longer answer to any action,
        // so both are checked.
        QVERIFY(w->obxGVMWSMstateMachine()->isRunning());
        if (answer == QMessageBox::Cancel) {
            QVERIFY(e->isWindowModified());
            QCOMPARE(titles(e), QStringList{QStringLiteral("Une autre maison")});
        } else {
            QCOMPARE(w->obxGVMWSMgetOmbrixBoxFileManager()->obxGetOpenOrSaveEnum(), Box::obxSave);
        }
        // the work is still unsaved: a later close asks again
        asked.clear();
        // asked was emptied just before; otherwise the first question's text would still be there
        // and the check after the close would pass with no second question.
        answerNextQuestion(QMessageBox::Discard, &asked);
        w->close();
        QVERIFY(!asked.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), 10000);
    }

    // Two publications in one run from the editor, in each language: every opening of the
    // wizard starts on its first page with that page's buttons and the unit's metadata now.
    void publishingTwice_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("French") << "fr";
        QTest::newRow("English") << "en";
    }
    void publishingTwice()
    {
        QFETCH(QString, language);
        signOn();
        // The current folder and the language are those of the whole process. They are noted here
        // and put back at the end of the test.
        const QString previousDir = QDir::currentPath();
        const QString previous = app()->language();
        QDir::setCurrent(QStringLiteral(OMBRIX_BINARY_DIR));
        UnitPackage unit(UnitPackage::activate(true, true, true, true));
        QVERIFY2(unit.ok, qPrintable(unit.error));
        QScopedPointer<GrovaneMainWindow> w(editorOn(unit));
        QVERIFY(w);
        OmbrixEditor *e = w->obxGVMWSMeditor();
        Ui::OmbrixEditor *ui = e->form();
        ui->btnModifyCurrentUnit->click();
        // the language chosen in the Langues menu once the window is up, as a teacher does
        for (QAction *a : w->form()->menuLangues->actions())
            if (a->objectName() == language)
                a->trigger();
        // Lets the events posted by the language switch reach the widgets before the wizard is
        // used.
        QCoreApplication::processEvents();
        OmbrixMediathequePushV1 *wizard = ui->obxMediathequePush;
        Ui::OmbrixMediathequePushV1 *push = wizard->obxForm();
        QStackedWidget *pages = push->stackedWidgetOmbrixMediathequePush;
        // The spy lives through both rounds and adds up their signals, so the expected count
        // equals the round number: 1, then 2.
        QSignalSpy uploaded(wizard, &OmbrixMediathequePushV1::signalMediathequePushFileUploaded);
        for (int round = 1; round <= 2; ++round) {
            standinGet(QStringLiteral("__clear"));
            if (round == 2) {
                // the unit opened again after the switch: its record was read in that language
                ui->btnModifyUnit->click();
                QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "boxFileManagerState"), 10000);
                QVERIFY(w->obxGVMWSMgetOmbrixBoxFileManager()->ouvertureFichier(unit.path()));
                QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "editorState"), 10000);
            }
            e->stepAssistant()->obxWidgetAssistantSetEtapeCourante(2);
            // Title and description carry the round number. If the wizard kept the first round's
            // "Description n°1", the comparison in round 2 would fail.
            const QString description = QStringLiteral("Description n°%1").arg(round);
            ui->leGeneralTitle->setText(QStringLiteral("Titre n°%1").arg(round));
            ui->te_description->setPlainText(description);
            QVERIFY(ui->btnMediathequePush->isEnabled());
            ui->btnMediathequePush->click();
            QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorMediathequePush);
            // Round 1 ends on the last page, so in round 2 this shows that opening the wizard
            // takes it back to the start.
            QCOMPARE(pages->currentIndex(), 0);
            QVERIFY(!push->btnOmbrixMediathequePushPrecedent->isEnabled());
            QVERIFY(push->btnOmbrixMediathequePushSuivant->isEnabled());
            QCOMPARE(push->leLOMFR1_2->text(), QStringLiteral("Titre n°%1").arg(round));
            QCOMPARE(push->teSCOLOMFR1_4->toPlainText(), description);
            // One click fewer than there are pages: with 3 pages, say, page runs over 1 and 2, and
            // two clicks lead from index 0 to index 2.
            for (int page = 1; page < pages->count(); ++page)
                push->btnOmbrixMediathequePushSuivant->click();
            QCOMPARE(pages->currentIndex(), pages->count() - 1);
            push->btnOmbrixMediathequePushUpload->click();
            QTRY_COMPARE_WITH_TIMEOUT(uploaded.count(), round, 30000);
            // The signal's first argument is the result, and 1 is the value expected of a finished
            // upload.
            QCOMPARE(uploaded.last().first().toInt(), 1);
            QJsonObject sent;
            // Other calls may be recorded too, so the last obx.setFile entry is picked out. If
            // there is none, sent stays empty and the description check below fails.
            for (const QJsonValue &v : standinJson(QStringLiteral("__uploads")))
                if (v.toObject().value(QStringLiteral("method")).toString() == QLatin1String("obx.setFile"))
                    sent = v.toObject();
            QCOMPARE(sent.value(QStringLiteral("DOCUMENT_DESCRIPTIF")).toString(), description);
            push->btnOmbrixMediathequePushQuit->click();
            QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorSave);
            // The publication report is a window of its own, found by object name, and would stay
            // open into the next round or test.
            for (QWidget *box : QApplication::topLevelWidgets())
                if (box->objectName() == QLatin1String("obxEditorPublishReport"))
                    box->close();
        }
        e->setWindowModified(false);
        // The window goes first, so it does not see the language, folder and sign-on being put
        // back.
        w.reset();
        // The language menu's choice is stored under this key; left there, it could be applied at
        // a later start.
        QSettings().remove(QStringLiteral("interface/language"));
        app()->setLanguage(previous);
        QDir::setCurrent(previousDir);
        app()->networkAccessManager()->obxSSOLogout();
        // Signing out completes through the event loop. Waiting for the status to leave 1 keeps a
        // half-ended session out of the next test.
        QTRY_VERIFY_WITH_TIMEOUT(app()->networkAccessManager()->obxGetSSOAuthStatus() != 1, 20000);
    }

    // A save that fails tells the teacher why, in the report, and leaves the work unsaved.
    void failedSaveNamesTheReason()
    {
        UnitPackage unit(UnitPackage::activate(true, true, true, true));
        QVERIFY2(unit.ok, qPrintable(unit.error));
        QScopedPointer<GrovaneMainWindow> w(editorOn(unit));
        QVERIFY(w);
        OmbrixEditor *e = w->obxGVMWSMeditor();
        Ui::OmbrixEditor *ui = e->form();
        ui->btnModifyCurrentUnit->click();
        ui->leExerciseTitle->setText(QStringLiteral("Une autre maison"));
        emit ui->leExerciseTitle->editingFinished();
        e->stepAssistant()->obxWidgetAssistantSetEtapeCourante(2);
        ui->leGeneralTitle->setText(QStringLiteral("Bloque"));
        ui->btnSaveUnit->click();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "boxFileManagerState"), 10000);
        Box *box = w->obxGVMWSMgetOmbrixBoxFileManager();
        // a folder where the file should go: the system refuses the write
        const QString target = QDir::homePath() + QStringLiteral("/grovane/obxbox/")
            + QCoreApplication::applicationName() + QStringLiteral("/bloque.obx");
        // bloque.obx is made as a folder with another one inside it. Not being empty, it can be
        // neither overwritten as a file nor removed by a plain rmdir, so the save has to fail.
        QVERIFY(QDir().mkpath(target + QStringLiteral("/dedans")));
        // Removes the folder on every way out, a failing check included, so that it cannot block a
        // later save under that name.
        auto tidy = qScopeGuard([&] { QDir(target).removeRecursively(); });
        // The name is given without its ending, while the blocked path ends in bloque.obx: the
        // file manager adds the ending itself.
        box->obxSetSaveFileName(QStringLiteral("bloque"));
        QSignalSpy saved(box, &Box::signalObxFileSaved);
        box->findChild<QPushButton *>(QStringLiteral("btnNomFichierSauvegarder"))->click();
        // Something already exists at the target path, so a question about replacing it may come
        // up. Its OK signal is sent in place of a click; without the question the save simply goes
        // on.
        if (QWidget *question = box->findChild<QWidget *>(QStringLiteral("replaceConfirmation")))
            QMetaObject::invokeMethod(question, "signalObxMessageBoxOK");
        QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, 10000);
        // The third argument of the signal tells whether the file was written.
        QVERIFY(!saved.first().at(2).toBool());
        QVERIFY(!box->obxLastSaveError().isEmpty());
        QString report;
        // reportText() closes the report it reads, so the text is kept inside the condition;
        // asking again after the wait would give an empty string.
        QVERIFY(QTest::qWaitFor([&] { return !(report = reportText()).isEmpty(); }, 10000));
        QVERIFY2(report.startsWith(QStringLiteral("Votre fichier n'a pas pu être enregistré : ")), qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("bloque.obx")), qPrintable(report));
        // The failed save must leave the work marked as unsaved, so that leaving or closing would
        // still ask.
        QVERIFY(e->isWindowModified());
        e->setWindowModified(false);
    }

    // A new unit while a pupil's unit is open: the window no longer offers the old one.
    void newUnitReplacesThePupilsUnit()
    {
        UnitPackage unit(UnitPackage::activate(true, false, true, false));
        QVERIFY2(unit.ok, qPrintable(unit.error));
        QScopedPointer<GrovaneMainWindow> w(editorOn(unit));
        QVERIFY(w);
        // The file name is in the title beforehand, which gives the later checks for its absence
        // their meaning. The same goes for the active zone and the enabled menu entry below.
        QVERIFY(w->windowTitle().contains(QStringLiteral("unit.obx")));
        const QList<OmbrixZoneV1 *> zones = w->obxGVMWSMgetOmbrixPageAccueil()->zones;
        QVERIFY(zones.at(0)->actif());
        QVERIFY(w->form()->menuExercices->actions().at(0)->isEnabled());

        OmbrixEditor *e = w->obxGVMWSMeditor();
        e->form()->btnCreateUnit->click();
        // The title must change at the click, while the editor is still open, and must not get the
        // old name back on the way home.
        QVERIFY(!w->windowTitle().contains(QStringLiteral("unit.obx")));
        e->slotObxEditorLeaveOmbrixEditor();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        QVERIFY(!w->windowTitle().contains(QStringLiteral("unit.obx")));
        QVERIFY(!w->form()->menuExercices->isEnabled());
        // An action keeps its own enabled flag whatever the state of its menu, so the entries are
        // checked one by one as well.
        for (QAction *entry : w->form()->menuExercices->actions())
            QVERIFY(!entry->isEnabled());
        for (OmbrixZoneV1 *zone : zones)
            QVERIFY(!zone->actif());
    }

    // At the window's smallest size every step page fits: nothing needs more room than
    // the page has, so nothing is cut or drawn over another.
    void pagesFitTheSmallestWindow()
    {
        UnitPackage unit(UnitPackage::activate(true, true, true, true));
        QVERIFY2(unit.ok, qPrintable(unit.error));
        QScopedPointer<GrovaneMainWindow> w(editorOn(unit));
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.data()));
        // The smallest window: a 1024 x 600 netbook less a 19 px title bar and a 24 px panel.
        const QSize smallest = GrovaneMainWindowStateMachineV1::fittedMinimumSize(QSize(1024, 576), QMargins(1, 19, 1, 1));
        OmbrixEditor *e = w->obxGVMWSMeditor();
        Ui::OmbrixEditor *ui = e->form();
        ui->btnModifyCurrentUnit->click();
        // Step numbers beside the page each must bring up; the comparison in the loop makes sure
        // the page measured is the one meant.
        const QList<QPair<int, QWidget *>> steps{
            {0, ui->pageEditorHome}, {1, ui->pageEditorExercises}, {2, ui->pageEditorSave}};
        for (const auto &step : steps) {
            e->stepAssistant()->obxWidgetAssistantSetEtapeCourante(step.first);
            QCOMPARE(ui->swAssistant->currentWidget(), step.second);
            // Pending layout events are run first, so that the sizes read below belong to the page
            // now showing.
            QApplication::processEvents();
            // the pages' room in a window of that size (the test screen may be smaller)
            const QSize chrome = w->size() - ui->swAssistant->size();
            // What the window needs around the pages is taken off the smallest size, width and
            // height apart. For example, a 1280 x 800 window with 1200 x 700 for the pages has 80
            // x 100 around them; a smallest size of 1000 x 560 would then leave 920 x 460.
            const QSize room = smallest - chrome;
            // The least size at which the page's layout can still place its contents without
            // cutting them.
            const QSize needed = step.second->minimumSizeHint();
            QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                     qPrintable(QStringLiteral("%1 needs %2 x %3, has %4 x %5")
                                    .arg(step.second->objectName())
                                    .arg(needed.width())
                                    .arg(needed.height())
                                    .arg(room.width())
                                    .arg(room.height())));
        }
    }

    // "Modifier un module existant": leaving the dialog keeps the editor as it was;
    // opening a unit loads it with its first exercise selected.
    void openAnotherUnit()
    {
        UnitPackage first(UnitPackage::activate(true, true, true, true));
        QVERIFY2(first.ok, qPrintable(first.error));
        QScopedPointer<GrovaneMainWindow> w(editorOn(first));
        QVERIFY(w);
        OmbrixEditor *e = w->obxGVMWSMeditor();
        Ui::OmbrixEditor *ui = e->form();
        // A new unit with two exercises exists nowhere but in the editor, so finding both again
        // after the dialog proves that nothing was reloaded or reset.
        ui->btnCreateUnit->click();
        ui->btnAddExercise->click();
        const QStringList made = titles(e);
        QCOMPARE(made.size(), 2);
        const QString newFolder = e->workingFolder();

        Box *box = w->obxGVMWSMgetOmbrixBoxFileManager();
        // The file manager is put in save mode on purpose: the request to open a unit must switch
        // it to open mode by itself.
        box->obxSetOpenOrSaveEnum(Box::obxSave, QString());
        QSignalSpy asked(e, &OmbrixEditor::signalObxEditorOpenUnit);
        ui->btnModifyUnit->click();
        QCOMPARE(asked.count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "boxFileManagerState"), 10000);
        QCOMPARE(box->obxGetOpenOrSaveEnum(), Box::obxOpen);
        QCOMPARE(w->form()->sw_mainWindow->currentWidget(), w->form()->pageBoxFileManager);
        // The same close signal led to the home page in tryAndBack(). Here the dialog was opened
        // from the editor, so the editor must come back.
        emit box->signalObxFileCloseOrHide();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "editorState"), 10000);
        verifyOnExercises(e);
        QCOMPARE(titles(e), made);
        QCOMPARE(e->workingFolder(), newFolder);

        // Both packages hold an exercise called "La maison", so the title cannot tell them apart.
        // The flags can: the first had them all set, this one has the first and third cleared.
        UnitPackage second(UnitPackage::activate(false, true, false, true));
        QVERIFY2(second.ok, qPrintable(second.error));
        ui->btnModifyUnit->click();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "boxFileManagerState"), 10000);
        QVERIFY(box->ouvertureFichier(second.path()));
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "editorState"), 10000);
        verifyOnExercises(e);
        // The editor and the window must hold the same file object after the load, or one would
        // save a unit that the other does not show.
        QCOMPARE(e->obxEditorGetFile(), w->obxGVMWSMgetOmbrixFile());
        QCOMPARE(e->workingFolder(), w->obxGVMWSMgetOmbrixFile()->obxFileGetUnitDirectory()->absolutePath());
        QCOMPARE(titles(e), QStringList{QStringLiteral("La maison")});
        QCOMPARE(ui->lwExercisesTitle->currentRow(), 0);
        QCOMPARE(e->currentExercise(), 0);
        QCOMPARE(e->currentPictures().size(), 1);
        QVERIFY(!ui->ombrixInstructionPointeClique->isChecked());
        QVERIFY(ui->ombrixInstructionDevine->isChecked());
        QVERIFY(QFileInfo(e->workingFolder() + QStringLiteral("/data")).isDir());
    }
};

// The macro has to bring the program's main and an application of type OmbrixApplicationV1, since
// app() casts qApp to it without a check. The .moc include follows because the Q_OBJECT class is
// declared in this .cpp.
OMBRIX_STANDIN_APPLICATION_TEST_MAIN(TestEditorUnit)
#include "tst_editorunit.moc"
