/*
 * Checks each built example unit in three ways: played through the real window, saved unchanged
 * from the editor, and opened as a package for its instructions and thumbnail. One list of .obx
 * file names, made by playsEveryTypeOfEachExample_data, gives the rows for all three tests.
 * initTestCase must come first, since it registers the folders the file dialog lists examples from
 * and makes the temporary folder current. The two window tests each build a fresh
 * GrovaneMainWindow per row and follow it by the names of its active states, waiting for a state
 * before using the widgets that go with it.
 */
#include <QtTest>
#include "testmain.h"
#include "unitcontents.h"
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QDirIterator>
#include <QListWidget>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>

#include "abstractexercise.h"
#include "grovanemainwindow.h"
#include "ombrixapplicationv1.h"
#include "ombrixboxfilemanagerv1.h"
#include "ombrixexercicewidgettelecommandev1.h"
#include "ombrixexercicewidgettelecommandev1form.h"
#include "ombrixexercicewidgetmessagev1.h"
#include "ombrixfilev1.h"
#include "ombrixwidgetassistantetapesv1.h"
#include "ombrixeditorform.h"
#include "ombrixeditor.h"
#include "ombrixmediamedias.h"
#include "ombrixmultimediav1.h"
#include "standin.h"

namespace {

// Every file of a unit's folder but the packing's own.
QMap<QString, QByteArray> unitFilesOf(OmbrixFileV1 &unit)
{
    // The unit must be open, as its folder is read here. The result is a map from file name to
    // content held in memory, so two units can be compared by key and then by value.
    QMap<QString, QByteArray> all = filesOf(unit.obxFileGetUnitDirectory()->absolutePath());
    for (const QString &reserved : unit.obxFileReservedNames())
        all.remove(reserved);
    return all;
}

} // namespace

// The example units built with the program, opened from the dialog's list the way a
// pupil does on a first start, and every exercise type played and left.
class TestExampleUnits : public QObject
{
    Q_OBJECT
    QTemporaryDir work;

    // Looks through the active states, parents of nested ones included, and gives false while the
    // machine has not started.
    static bool in(GrovaneMainWindow *w, const char *state)
    {
        for (QAbstractState *s : w->obxGVMWSMstateMachine()->configuration())
            if (s->objectName() == QLatin1String(state))
                return true;
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(work.isValid());
        const QDir built(QStringLiteral(OMBRIX_EXAMPLE_UNITS_DIR));
        // The test rows are made from this same listing, so an empty folder is caught here and
        // does not pass as a run with nothing to test.
        QVERIFY(built.entryList({QStringLiteral("*.obx")}, QDir::Files).size() >= 2);
        // Found as the program started from <build>/src finds them, from any working folder.
        OmbrixBoxFileManagerV1::obxSetExampleFolders(
            OmbrixBoxFileManagerV1::obxExampleFolders(QStringLiteral(OMBRIX_BINARY_DIR "/src")));
        // The rows and unit paths are built from OMBRIX_EXAMPLE_UNITS_DIR after this change of
        // folder, so that definition has to be an absolute path.
        QDir::setCurrent(work.path());
    }

    void playsEveryTypeOfEachExample_data()
    {
        QTest::addColumn<QString>("unit");
        // The file name is also the row's tag, so one example can be run alone by giving QtTest
        // the slot name, a colon and that name.
        for (const QString &u : QDir(QStringLiteral(OMBRIX_EXAMPLE_UNITS_DIR)).entryList({QStringLiteral("*.obx")}))
            QTest::newRow(qPrintable(u)) << u;
    }
    void playsEveryTypeOfEachExample()
    {
        QFETCH(QString, unit);
        QScopedPointer<GrovaneMainWindow> w(new GrovaneMainWindow(nullptr));
        w->resize(1280, 800);
        w->show();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        w->form()->action_Ouvrir_un_module->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "boxFileManagerState"), 10000);
        OmbrixBoxFileManagerV1 *box = w->obxGVMWSMgetOmbrixBoxFileManager();
        QTableWidget *table = box->findChild<QTableWidget *>(QStringLiteral("twComplet"));
        // Column 3 is matched against the file name, and -1 stays when no line fits. The check
        // after the loop must come before selectRow(), which needs a real row.
        int row = -1;
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 3)->text() == unit)
                row = r;
        QVERIFY2(row >= 0, "the example is listed");
        table->selectRow(row);
        box->findChild<QPushButton *>(QStringLiteral("btnOuvrir"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        // The home state is the same before and after opening, so the file name is what proves
        // that this example was opened. The folder is stripped because the row holds the bare
        // name.
        QCOMPARE(QFileInfo(w->obxGVMWSMgetOmbrixFile()->obxFileGetFileName()).fileName(), unit);

        // The first four menu entries are the exercise types. Each turn begins and ends in
        // homeState, so an exercise that does not close stops the test before the next type is
        // started.
        for (int type = 0; type < 4; ++type) {
            QAction *entry = w->form()->menuExercices->actions().at(type);
            QVERIFY2(entry->isEnabled(), qPrintable(QStringLiteral("type %1 activated").arg(type)));
            entry->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "exerciseState"), 10000);
            // Guards the exercise's lifetime: it becomes null on destruction, which is awaited at
            // the end of the turn. The cast goes to the common base class, so the same steps serve
            // the four types.
            QPointer<QObject> exercise = w->obxGVMWcurrentExercise();
            auto *running = qobject_cast<AbstractExercise *>(exercise.data());
            QVERIFY(running);
            // The presentation tells what to do, order and step written in, and the speech
            // engine reads it (the examples carry no recording).
            QTRY_VERIFY_WITH_TIMEOUT(!running->obxQuestionPosee().isEmpty(), 10000);
            const QString instruction = running->obxQuestionPosee();
            // A percent sign left in the text means that a placeholder such as %1 was not replaced
            // by its value.
            QVERIFY2(!instruction.contains(QLatin1Char('%')), qPrintable(instruction));
            OmbrixMultiMediaV1 *player = running->getObxWidgetMessage()->obxMultimedia();
            // The player's current text has to equal the question exactly, so what is spoken
            // cannot differ from what is asked.
            QCOMPARE(player->obxMultiMediaGetCurrentMedia().obxMediaMediaGetText(), instruction);
            QVERIFY(player->obxMultiMediaGetTTS() != -1);
            QTRY_VERIFY_WITH_TIMEOUT(running->getObxWidgetTelecommande()->ui->btnQuitter->isVisible(), 10000);
            running->getObxWidgetTelecommande()->ui->btnQuitter->click();
            running->getObxWidgetTelecommande()->ui->btnQuitterRetourMenuPrincipal->click();
            QTRY_VERIFY_WITH_TIMEOUT(exercise.isNull(), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        }
    }

    // Opened in the editor and saved untouched, an example comes back as it was: the editor
    // shows what it holds and writes nothing the teacher did not change.
    void savedUntouchedInTheEditor_data() { playsEveryTypeOfEachExample_data(); }
    void savedUntouchedInTheEditor()
    {
        QFETCH(QString, unit);
        const QString path = QStringLiteral(OMBRIX_EXAMPLE_UNITS_DIR "/") + unit;
        QScopedPointer<GrovaneMainWindow> w(new GrovaneMainWindow(nullptr));
        w->resize(1280, 800);
        // The window is not shown in this test. Its state machine needs only the event loop, but a
        // check on isVisible() added here would fail.
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        w->form()->action_Ouvrir_un_module->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "boxFileManagerState"), 10000);
        OmbrixBoxFileManagerV1 *box = w->obxGVMWSMgetOmbrixBoxFileManager();
        QVERIFY(box->ouvertureFichier(path));
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        w->form()->action_Editeur_de_modules->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "editorState") && w->obxGVMWSMeditor(), 10000);
        OmbrixEditor *e = w->obxGVMWSMeditor();
        Ui::OmbrixEditor *ui = e->form();
        ui->btnModifyCurrentUnit->click();
        // what the editor shows is what the unit holds
        const ExerciseSettings *first = e->exercisesSettings().value(0);
        // value(0) gives a null pointer when there are no exercises, so an empty unit fails here
        // and not in the comparison that dereferences it.
        QVERIFY(first);
        QCOMPARE(ui->sbNbImagesToShow->value(), first->nbImagesToShow);
        // through every exercise and the save page, as a teacher looking does
        for (int row = 0; row < ui->lwExercisesTitle->count(); ++row)
            ui->lwExercisesTitle->setCurrentRow(row);
        e->stepAssistant()->obxWidgetAssistantSetEtapeCourante(2);
        // Going through the rows fills the editor's widgets again and again, and such filling must
        // not count as a change. This is checked before saving, while the flag still tells what
        // browsing did.
        QVERIFY(!e->isWindowModified());
        QVERIFY(ui->btnSaveUnit->isEnabled());
        ui->btnSaveUnit->click();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "boxFileManagerState"), 10000);
        QSignalSpy saved(box, &OmbrixBoxFileManagerV1::signalObxFileSaved);
        // The prefix keeps the copy's name apart from the example's: a unit x.obx is saved as
        // copie-x.obx, and the shipped file remains available for comparison.
        box->obxSetSaveFileName(QStringLiteral("copie-") + unit);
        box->findChild<QPushButton *>(QStringLiteral("btnNomFichierSauvegarder"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, 10000);
        QVERIFY(saved.first().at(2).toBool());

        // Both packages stay open to the end of the test, since the settings and files compared
        // below are read from their unpacked folders.
        OmbrixFileV1 before;
        QVERIFY(before.obxFileOpen(path));
        OmbrixFileV1 after;
        QVERIFY(after.obxFileOpen(saved.first().at(1).toString()));
        const QMap<QString, QVariant> written =
            settingsOf(after.obxFileGetUnitDirectory()->filePath(QStringLiteral("conf/module.conf")));
        const QMap<QString, QVariant> shipped =
            settingsOf(before.obxFileGetUnitDirectory()->filePath(QStringLiteral("conf/module.conf")));
        QStringList changed;
        // The union of both key lists is walked, so a key added or dropped by the editor is found
        // as well: the side without it gives an invalid value, which differs from a stored one.
        // Each difference is noted as key=old -> new, with values cut to 40 characters.
        for (const QString &key : (written.keys() + shipped.keys()).toSet())
            if (written.value(key) != shipped.value(key))
                changed << key + QLatin1Char('=') + shipped.value(key).toString().left(40) + QStringLiteral(" -> ")
                        + written.value(key).toString().left(40);
        // A set has no fixed order, so sorting keeps the failure message the same from run to run.
        changed.sort();
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("; "))));
        const QMap<QString, QByteArray> had = unitFilesOf(before);
        const QMap<QString, QByteArray> got = unitFilesOf(after);
        // Once the names are known to match, the contents are compared one by one, and the message
        // of a failure is the name of the file that differs.
        QCOMPARE(got.keys(), had.keys());
        for (const QString &name : had.keys())
            QVERIFY2(got.value(name) == had.value(name), qPrintable(name));
        e->setWindowModified(false);
    }

    // Each example has an instruction for each type and a thumbnail of its picture.
    void instructionsAndThumbnail_data() { playsEveryTypeOfEachExample_data(); }
    void instructionsAndThumbnail()
    {
        QFETCH(QString, unit);
        const QString path = QStringLiteral(OMBRIX_EXAMPLE_UNITS_DIR "/") + unit;
        OmbrixFileV1 file;
        QVERIFY(file.obxFileOpen(path));
        QSettings conf(file.obxFileGetUnitDirectory()->filePath(QStringLiteral("conf/module.conf")),
                       QSettings::IniFormat);
        // The keys are built from the type, for instance pointeClique/1/consigneExercice. A
        // missing key reads as an empty text and fails like an empty instruction, with the type as
        // the message.
        for (const char *type : {"pointeClique", "suiteContinue", "sauts", "devine"})
            QVERIFY2(!conf.value(QLatin1String(type) + QStringLiteral("/1/consigneExercice")).toString().isEmpty(),
                     type);

        // The thumbnail is taken from the package by its path, independently of the unit opened
        // above. If no readable image is written, the picture is null and the next check fails.
        const QString thumbnail = work.filePath(unit + QStringLiteral(".png"));
        OmbrixFileV1::obxFileExtractThumbnail(path, thumbnail);
        const QImage picture(thumbnail);
        QVERIFY(!picture.isNull());
        QSet<QRgb> colours;
        // One pixel in four is sampled both ways, a sixteenth of the image: 200 by 100 pixels
        // would give 50 by 25, or 1250 samples. Finding more than 8 colours rules out a plain or
        // nearly plain image.
        for (int y = 0; y < picture.height(); y += 4)
            for (int x = 0; x < picture.width(); x += 4)
                colours.insert(picture.pixel(x, y));
        QVERIFY2(colours.size() > 8, qPrintable(QString::number(colours.size())));
        // QImage treats images of different formats as unequal even when they look alike, so both
        // are converted to ARGB32 first. Otherwise the empty background itself could pass for a
        // real thumbnail.
        QVERIFY(picture.convertToFormat(QImage::Format_ARGB32)
                != QImage(QStringLiteral(":/ombrixfilev1/fond-vide")).convertToFormat(QImage::Format_ARGB32));
    }
};

int main(int argc, char **argv)
{
    ombrixStandinReexec(argc, argv);
    // A private home: the dialog creates its local box there.
    QTemporaryDir home;
    // The variable has to be set before the application and its windows are created, and the
    // folder outlives them because it is declared first.
    qputenv("HOME", home.path().toLocal8Bit());
    OMBRIX_TEST_APPLICATION(app, argc, argv);
    TestExampleUnits tc;
    // qExec() returns the number of failed tests, so the process ends with 0 only when none
    // failed.
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_exampleunits.moc"
