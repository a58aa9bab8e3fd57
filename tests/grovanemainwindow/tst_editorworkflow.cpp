// A teacher's whole road in the real window: a unit made from nothing, its instruction
// recorded from the test microphone, tried, saved on the computer, published to the
// stand-in media library; then a pupil opens the saved unit and plays it.
#include <QtTest>
#include "testmain.h"
#include "unitcontents.h"
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

#include "../common/recordtake.h"
#include "../grovane/dotlinefixture.h"
#include "../ombrixmediathequepushv1/pushtesthelpers.h"
#include "../ombrixmultimediav1/pulsefixture.h"
#include "abstractexercise.h"
#include "dotlinepixmapitem.h"
#include "exercicepointeclique.h"
#include "grovanemainwindow.h"
#include "ombrixboxfilemanagerv1.h"
#include "ombrixeditor.h"
#include "ombrixeditorform.h"
#include "ombrixinstructionv1.h"
#include "ombrixmediathequepushv1.h"
#include "ombrixmediathequepushv1ui.h"
#include "ombrixmediaviewerinterface.h"
#include "ombrixmessageboxv1.h"
#include "ombrixmultimediav1.h"
#include "ombrixpageaccueilv1.h"
#include "ombrixwidgetassistantetapesv1.h"
#include "ombrixexercicewidgettelecommandev1.h"
#include "ombrixexercicewidgettelecommandev1form.h"

namespace {

// configuration() holds the active states at that moment, nested ones with their parents, so a
// match on a parent state counts too. A machine that isn't running has an empty configuration and
// gives false, which lets callers poll this from the first event on.
bool in(GrovaneMainWindow *w, const char *state)
{
    for (QAbstractState *s : w->obxGVMWSMstateMachine()->configuration())
        if (s->objectName() == QLatin1String(state))
            return true;
    return false;
}

// The exercise runs a machine of its own beside the window's: while the window sits in
// exerciseState, this one moves through the exercise's steps. The two helpers must not be swapped.
bool exerciseIn(AbstractExercise *ex, const char *state)
{
    for (QAbstractState *s : ex->obxStateMachine()->configuration())
        if (s->objectName() == QLatin1String(state))
            return true;
    return false;
}

} // namespace

// Everything is done in one slot: each numbered step works on the window, editor and files left by
// the step before, so steps cannot be reordered or run alone. A failed check returns from the slot
// at once, and the later steps are then not run.
class TestEditorWorkflow : public QObject
{
    Q_OBJECT
    PulseFixture m_pulse;
    // Owns the folder that chat.png is drawn into; the editor is given the picture by its path
    // there, so the fixture has to outlive the test slot.
    DotlineFixture m_pictures;

    // Runs the first exercise type as a pupil until its first exercise is presented;
    // gives the sound it plays, then leaves it.
    static QString playPointeClique(GrovaneMainWindow *w)
    {
        // Each failure is returned as a text in angle brackets, since QVERIFY expands to a bare
        // return and does not compile in a function that gives a value. The caller's QCOMPARE then
        // prints which stage was not reached.
        w->form()->menuExercices->actions().at(0)->trigger();
        if (!QTest::qWaitFor([&] { return in(w, "exerciseState"); }, 10000))
            return QStringLiteral("<not started>");
        // QPointer turns null when the exercise is destroyed, and the last wait relies on that.
        // The plain pointer taken from it below must not be used once the quit buttons have been
        // clicked.
        QPointer<QObject> exercise = w->obxGVMWcurrentExercise();
        auto *running = qobject_cast<ExercicePointeClique *>(exercise.data());
        if (!running)
            return QStringLiteral("<no exercise>");
        // The delays are shortened as soon as the exercise exists, before its presentation is
        // waited for, so that its pauses take up little of the time limits.
        running->setObxDelaiAffichage(60);
        running->setObxDelais(60, 60, 60);
        if (!QTest::qWaitFor([&] { return exerciseIn(running, "presentationExercices"); }, 20000))
            return QStringLiteral("<not presented>");
        running->getObxWidgetTelecommande()->ui->btnSuivant->click();
        // The sound is polled because it is still empty for a while after the click; reading it at
        // once could give an empty text.
        if (!QTest::qWaitFor([&] { return !running->obxSonConsigne().isEmpty(); }, 20000))
            return QStringLiteral("<no instruction sound>");
        // Both values are copied while the exercise still lives, as leaving destroys it. They come
        // back joined, for instance a path ending in PointeClique0.ogg followed by |5 for five
        // dots.
        const QString sound = running->obxSonConsigne();
        const int dots = running->obxPastilles().size();
        // click() works on an enabled button even when it is hidden, so without this wait the
        // helper could quit at a moment when a pupil has no button to press.
        if (!QTest::qWaitFor([&] { return running->getObxWidgetTelecommande()->ui->btnQuitter->isVisible(); }, 10000))
            return QStringLiteral("<no quit button>");
        running->getObxWidgetTelecommande()->ui->btnQuitter->click();
        running->getObxWidgetTelecommande()->ui->btnQuitterRetourMenuPrincipal->click();
        // Both conditions matter: the object may outlast the change of state, and a second call
        // must start from home without the former exercise.
        if (!QTest::qWaitFor([&] { return exercise.isNull() && in(w, "homeState"); }, 10000))
            return QStringLiteral("<not back home>");
        return sound + QStringLiteral("|") + QString::number(dots);
    }

private slots:
    void initTestCase()
    {
        // A failure in initTestCase makes QtTest skip the test slots, so a sound fixture that does
        // not start is reported here and not as a failed recording later.
        QVERIFY(m_pulse.start());
        m_pictures.drawPicture(QStringLiteral("chat.png"), Qt::yellow);
        signOn();
    }

    void fromNothingToAPupil()
    {
        standinGet(QStringLiteral("__clear"));
        QScopedPointer<GrovaneMainWindow> w(new GrovaneMainWindow(nullptr));
        w->resize(1280, 800);
        w->show();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        w->form()->action_Editeur_de_modules->trigger();
        // The state and the pointer are waited for together, because the editor is dereferenced on
        // the next lines.
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "editorState") && w->obxGVMWSMeditor(), 10000);
        OmbrixEditor *e = w->obxGVMWSMeditor();
        Ui::OmbrixEditor *ui = e->form();

        // 1. a new unit: one exercise, one picture with its dots
        ui->btnCreateUnit->click();
        QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorExercises);
        ui->leExerciseTitle->setText(QStringLiteral("Le chat"));
        // setText() does not emit editingFinished, which a line edit sends on Return or on losing
        // focus, so the signal is sent by hand to run what is connected to it.
        emit ui->leExerciseTitle->editingFinished();
        ui->btnAddPictures->click();
        QVERIFY(e->addPicture(m_pictures.path() + QStringLiteral("/data/chat.png")));
        ui->btnleavePicturesChoice->click();
        QCOMPARE(e->currentPictures().size(), 1);
        // houseDots() gives five labels; the same five are counted after each play and again when
        // the unit is reopened in step 7.
        e->currentPictures().first()->obxDotlinePixmapItemSetStickyLabels(DotlineFixture::houseDots());
        // With these three unticked, only the PointeClique instruction is left. That is why step 3
        // expects menu entry 0 enabled and entry 1 disabled, and why step 7 finds the Sauts box
        // still unticked.
        for (OmbrixInstructionV1 *box :
             {ui->ombrixInstructionSuiteContinue, ui->ombrixInstructionSauts, ui->ombrixInstructionDevine})
            box->obxInstructionSetChecked(false);

        // 2. the instruction spoken into the test microphone
        ui->ombrixInstructionPointeClique->on_obxInstructionBtnShowControlAudio_clicked();
        // The expected path is made absolute first, because it is compared as text with the paths
        // held by the editor, its settings and the exercise.
        const QString recorded =
            QDir(e->workingFolder()).absolutePath() + QStringLiteral("/data/instructions/PointeClique0.ogg");
        QCOMPARE(e->instructionSoundFile(), recorded);
        QVERIFY(recordTake(e->multiMedia()->obxMultiMediaGetViewer()));
        // The size check tells a real take from a file that was created but left nearly empty.
        QVERIFY(QFileInfo(recorded).size() > 100);
        // The second half of the pair is the sound's path, so the recording has reached the
        // exercise's settings before the unit is tried or saved.
        QCOMPARE(e->exercisesSettings().at(0)->instructionPointeClique.second, recorded);
        ui->ombrixInstructionPointeClique->on_obxInstructionBtnShowControlAudio_clicked();

        // 3. the save page: its fields, then trying as a pupil and coming back
        e->stepAssistant()->obxWidgetAssistantSetEtapeCourante(2);
        QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorSave);
        QVERIFY(ui->btnTrySettings->isEnabled());
        // The stray spaces follow the title through three forms. The field and the package
        // metadata keep them as typed, the proposed file name becomes les-animaux, and the
        // published title loses only the outer ones, giving "Les   animaux" with its three inner
        // spaces.
        ui->leGeneralTitle->setText(QStringLiteral("  Les   animaux "));
        emit ui->leGeneralTitle->editingFinished();
        ui->le_auteur->setText(QStringLiteral("Léa Martin"));
        ui->te_description->setPlainText(QStringLiteral("Un chat à relier"));
        ui->btnTrySettings->click();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        QVERIFY(w->form()->menuExercices->actions().at(0)->isEnabled());
        QVERIFY(!w->form()->menuExercices->actions().at(1)->isEnabled());
        // While trying, the sound is played from the editor's own working folder, so the path is
        // exactly the recorded one. Step 6 expects another folder for the same file.
        QCOMPARE(playPointeClique(w.data()), recorded + QStringLiteral("|5"));
        OmbrixPageAccueilV1 *home = w->obxGVMWSMgetOmbrixPageAccueil();
        QVERIFY(home->btnRevenirEditeur->isVisible());
        home->btnRevenirEditeur->click();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "editorState"), 10000);
        QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorSave);
        QCOMPARE(ui->leGeneralTitle->text(), QStringLiteral("  Les   animaux "));

        // 4. saved on the computer through the box, with its report
        ui->btnSaveUnit->click();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "boxFileManagerState"), 10000);
        OmbrixBoxFileManagerV1 *box = w->obxGVMWSMgetOmbrixBoxFileManager();
        QCOMPARE(box->obxGetOpenOrSaveEnum(), OmbrixBoxFileManagerV1::obxSave);
        QCOMPARE(box->obxGetSaveFileName(), QStringLiteral("les-animaux"));
        // The spy is set before the click, or a signal sent during the click would be missed.
        // Argument 1 is read as the path written and argument 2 as the success flag.
        QSignalSpy saved(box, &OmbrixBoxFileManagerV1::signalObxFileSaved);
        box->findChild<QPushButton *>(QStringLiteral("btnNomFichierSauvegarder"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, 20000);
        QVERIFY(saved.first().at(2).toBool());
        const QString savedPath = saved.first().at(1).toString();
        QVERIFY2(savedPath.endsWith(QStringLiteral("/les-animaux.obx")), qPrintable(savedPath));
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "editorState"), 10000);
        // The unit saved is the open one: the title names it.
        QVERIFY2(w->windowTitle().contains(QStringLiteral(" -- les-animaux.obx")), qPrintable(w->windowTitle()));
        OmbrixMessageBoxV1 *report = w->findChild<OmbrixMessageBoxV1 *>(QStringLiteral("obxEditorSaveReport"));
        QVERIFY(report);
        QVERIFY(report->getWink());
        QVERIFY(report->findChildren<QLabel *>().size() > 0);
        // The sentence may stand in any label of the report, so the results are combined over all
        // of them. The comparison is on the whole text: a change of wording, or another file name,
        // fails here.
        bool reportSaysIt = false;
        for (QLabel *l : report->findChildren<QLabel *>())
            reportSaysIt |= l->text()
                == QStringLiteral("Votre fichier a été enregistré dans votre ordinateur sous le "
                                  "nom : les-animaux.obx");
        QVERIFY(reportSaysIt);
        report->close();

        // the package opens and holds what the working folder holds
        const QString working = QDir(e->workingFolder()).absolutePath();
        {
            // A second OmbrixFileV1 unpacks the package apart from the window's own, and the block
            // ends its life before publishing starts.
            OmbrixFileV1 check;
            QVERIFY2(check.obxFileOpen(savedPath), qPrintable(check.obxFileLastError()));
            const QString unpacked = check.obxFileGetUnitDirectory()->absolutePath();
            QCOMPARE(settingsOf(unpacked + QStringLiteral("/conf/module.conf")),
                     settingsOf(working + QStringLiteral("/conf/module.conf")));
            QMap<QString, QByteArray> got = filesOf(unpacked);
            QMap<QString, QByteArray> had = filesOf(working);
            // Reserved names belong to the packing and not to the unit, so they are taken out of
            // both maps before comparing. The names are compared ahead of the contents, which
            // separates a missing file from a changed one.
            for (const QString &reserved : check.obxFileReservedNames()) {
                got.remove(reserved);
                had.remove(reserved);
            }
            QCOMPARE(got.keys(), had.keys());
            QVERIFY(got == had);
            // Equal maps would also come from a recording missing on both sides, so its presence
            // is checked by itself.
            QVERIFY(got.contains(QStringLiteral("data/instructions/PointeClique0.ogg")));
            QCOMPARE(check.obxFileGetLOM()->obxLOMgetGeneralTitle(QStringLiteral("fre")),
                     QStringLiteral("  Les   animaux "));
        }

        // 5. published to the stand-in media library; closing the wizard comes back
        ui->btnMediathequePush->click();
        QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorMediathequePush);
        QVERIFY(!e->stepAssistant()->isVisible());
        OmbrixMediathequePushV1 *wizard = ui->obxMediathequePush;
        QSignalSpy uploaded(wizard, &OmbrixMediathequePushV1::signalMediathequePushFileUploaded);
        QMetaObject::invokeMethod(wizard->obxForm()->btnOmbrixMediathequePushUpload, "click");
        // wait() counts only signals arriving after it has started, so this relies on the upload
        // ending in the event loop, after the click has returned.
        QVERIFY(uploaded.wait(30000));
        QCOMPARE(uploaded.first().first().toInt(), 1);
        QJsonObject sent;
        // The last obx.setFile call in the list wins. If there is none, the object stays empty and
        // the title comparison below fails.
        for (const QJsonValue &v : standinJson(QStringLiteral("__uploads")))
            if (v.toObject().value(QStringLiteral("method")).toString() == QLatin1String("obx.setFile"))
                sent = v.toObject();
        QCOMPARE(sent.value(QStringLiteral("DOCUMENT_TITRE")).toString(), QStringLiteral("Les   animaux"));
        QVERIFY(sent.value(QStringLiteral("DOCUMENT_FICHIER_CONTENT_size")).toInt() > 1000);
        // The signal is emitted in the wizard's place, which tests the editor's answer to it
        // without depending on a particular button.
        emit wizard->signalMediathequePushCloseOrHide();
        QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorSave);
        QVERIFY(e->stepAssistant()->isVisible());
        QVERIFY(ui->btnSaveUnit->isEnabled());

        // 6. a pupil opens the saved unit and hears the recorded instruction
        e->slotObxEditorLeaveOmbrixEditor();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        w->form()->action_Ouvrir_un_module->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "boxFileManagerState"), 10000);
        // This is the box fetched in step 4, still owned by the same window; the path goes
        // straight to it, without a selection in its list.
        QVERIFY(box->ouvertureFichier(savedPath));
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        const QString pupilFolder = w->obxGVMWSMgetOmbrixFile()->obxFileGetUnitDirectory()->absolutePath();
        // Different folders prove that the sound played next comes from the unpacked unit and not
        // from the teacher's leftover working files.
        QVERIFY(pupilFolder != working);
        QCOMPARE(playPointeClique(w.data()),
                 pupilFolder + QStringLiteral("/data/instructions/PointeClique0.ogg") + QStringLiteral("|5"));
        // the editor, left, did not take the pupil's unit up
        QVERIFY(e->exercisesSettings().isEmpty());

        // 7. the teacher comes back to the saved unit: it reads as it was made
        const QMap<QString, QVariant> savedConf = settingsOf(pupilFolder + QStringLiteral("/conf/module.conf"));
        w->form()->action_Editeur_de_modules->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "editorState"), 10000);
        QVERIFY(ui->btnModifyCurrentUnit->isEnabled());
        ui->btnModifyCurrentUnit->click();
        // The editor now works in the opened unit's own folder, so the configuration written below
        // replaces the file that savedConf was read from. That is why savedConf had to be read
        // earlier.
        QCOMPARE(e->workingFolder(), pupilFolder);
        QCOMPARE(ui->lwExercisesTitle->count(), 1);
        QCOMPARE(ui->lwExercisesTitle->item(0)->text(), QStringLiteral("Le chat"));
        QCOMPARE(e->currentPictures().size(), 1);
        QCOMPARE(e->currentPictures().first()->obxDotlinePixmapItemGetStickyLabels().size(), 5);
        QCOMPARE(ui->leGeneralTitle->text(), QStringLiteral("  Les   animaux "));
        QCOMPARE(ui->le_auteur->text(), QStringLiteral("Léa Martin"));
        QCOMPARE(ui->te_description->toPlainText(), QStringLiteral("Un chat à relier"));
        QVERIFY(ui->ombrixInstructionPointeClique->isChecked());
        QVERIFY(!ui->ombrixInstructionSauts->isChecked());
        // Writing again with nothing changed has to return 0 and leave the same keys and values,
        // which shows that loading a unit into the editor lost none of its settings.
        QCOMPARE(e->writeTemporaryConfigFile(), 0);
        QCOMPARE(settingsOf(pupilFolder + QStringLiteral("/conf/module.conf")), savedConf);
    }
};

int main(int argc, char **argv)
{
    ombrixStandinReexec(argc, argv);
    // A private home: the box saves on "the computer" there.
    QTemporaryDir home;
    // HOME is set before the application exists, so that nothing looks up the real home first. The
    // folder is declared before the application and is therefore removed after it is destroyed.
    qputenv("HOME", home.path().toLocal8Bit());
    OMBRIX_TEST_APPLICATION(app, argc, argv);
    TestEditorWorkflow tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_editorworkflow.moc"
