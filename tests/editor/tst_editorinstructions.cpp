// The editor's side of the spoken instructions: which file the shared player plays and
// records for a box, where a finished recording is noted, and what deleting an exercise
// does to the numbered sounds.
#include "../common/answerquestion.h"
#include "../common/logcapture.h"
#include "../common/recordtake.h"
#include "../ombrixmultimediav1/pulsefixture.h"
#include "ombrixeditor.h"
#include "ombrixeditorform.h"
#include "ombrixfilev1.h"
#include "ombrixinstructionv1.h"
#include "ombrixmediaviewerinterface.h"
#include "ombrixmultimediav1.h"
#include "ombrixslidesrecorderv1.h"

#include <QtTest>

namespace {

QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<none>");
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

} // namespace

class TestEditorInstructions : public QObject
{
    Q_OBJECT
    PulseFixture m_pulse;

    // A new unit with `exercises` exercises, the given one current.
    static void makeUnit(OmbrixEditor &editor, int exercises, int current)
    {
        editor.obxEditorSetUnit(QSharedPointer<OmbrixFileV1>(new OmbrixFileV1()));
        Ui::OmbrixEditor *ui = editor.form();
        ui->btnCreateUnit->click();
        for (int i = 1; i < exercises; ++i)
            ui->btnAddExercise->click();
        ui->lwExercisesTitle->setCurrentRow(current);
    }

    static OmbrixInstructionV1 *box(OmbrixEditor &editor, const QString &name)
    {
        return editor.form()->frm_instructions->findChild<OmbrixInstructionV1 *>(name);
    }

    static QString instructions(const OmbrixEditor &editor)
    {
        return QDir(editor.workingFolder()).absolutePath() + QStringLiteral("/data/instructions/");
    }

    static QString playerSound(const OmbrixEditor &editor)
    {
        return editor.multiMedia()->obxMultiMediaGetCurrentMedia().obxMediaMediaGetSound();
    }

    static QString recordsInto(const OmbrixEditor &editor)
    {
        auto *recorder = dynamic_cast<OmbrixSlidesRecorderV1 *>(editor.multiMedia()->obxMultiMediaGetViewer());
        return recorder ? recorder->obxMediaViewerGetOutputFile() : QStringLiteral("<no recorder>");
    }

private slots:
    void initTestCase() { QVERIFY(m_pulse.start()); }
    void cleanupTestCase() { m_pulse.stop(); }

    void barShownPicksTheFile_data()
    {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<bool>("single");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("file");
        QTest::newRow("third exercise") << "ombrixInstructionPointeClique" << false << 2 << "PointeClique2.ogg";
        QTest::newRow("first exercise") << "ombrixInstructionSuiteContinue" << false << 0 << "SuiteContinue0.ogg";
        QTest::newRow("whole unit, any exercise") << "ombrixInstructionSauts" << true << 1 << "Sauts.ogg";
        QTest::newRow("guess the next") << "ombrixInstructionDevine" << false << 1 << "DevineSuivant1.ogg";
        QTest::newRow("guess the next, whole unit") << "ombrixInstructionDevine" << true << 2 << "DevineSuivant.ogg";
    }
    // Showing the bar gives the player (and its recorder) the file's absolute path;
    // hiding it keeps the bare name and leaves the player alone.
    void barShownPicksTheFile()
    {
        QFETCH(QString, boxName);
        QFETCH(bool, single);
        QFETCH(int, current);
        QFETCH(QString, file);
        OmbrixEditor editor;
        makeUnit(editor, 3, current);
        QCOMPARE(editor.currentExercise(), current);
        OmbrixInstructionV1 *b = box(editor, boxName);
        QVERIFY(b);
        b->obxInstructionSetSingleInstruction(single);

        b->on_obxInstructionBtnShowControlAudio_clicked();
        const QString path = instructions(editor) + file;
        QCOMPARE(editor.instructionSoundFile(), path);
        QCOMPARE(playerSound(editor), path);
        QCOMPARE(recordsInto(editor), path);
        QCOMPARE(b->obxInstructionGetSoundPath(), path);

        b->on_obxInstructionBtnShowControlAudio_clicked();
        QCOMPARE(editor.instructionSoundFile(), file);
        QCOMPARE(playerSound(editor), path);
    }

    // A sender of an unknown type gives an empty name; one without the property counts
    // as the first type.
    void typeOfTheSender()
    {
        OmbrixEditor editor;
        makeUnit(editor, 2, 1);
        OmbrixInstructionV1 *b = box(editor, QStringLiteral("ombrixInstructionSauts"));
        b->setProperty("ExerciseType", 3);
        b->on_obxInstructionBtnShowControlAudio_clicked();
        QCOMPARE(editor.instructionSoundFile(), QString());
        QCOMPARE(playerSound(editor), QString());
        b->on_obxInstructionBtnShowControlAudio_clicked();
        b->setProperty("ExerciseType", QVariant());
        b->on_obxInstructionBtnShowControlAudio_clicked();
        QCOMPARE(editor.instructionSoundFile(), instructions(editor) + QStringLiteral("PointeClique1.ogg"));
    }

    // A take from the test microphone lands in the exercise's own file, is noted in its
    // record, and the next show of the bar gives the same path back.
    void recordingIsNoted()
    {
        OmbrixEditor editor;
        makeUnit(editor, 2, 0);
        OmbrixInstructionV1 *b = box(editor, QStringLiteral("ombrixInstructionSuiteContinue"));
        b->on_obxInstructionBtnShowControlAudio_clicked();
        const QString path = instructions(editor) + QStringLiteral("SuiteContinue0.ogg");
        QVERIFY(recordTake(editor.multiMedia()->obxMultiMediaGetViewer()));
        QCOMPARE(readAll(path).left(4), QStringLiteral("OggS"));

        const ExerciseSettings *first = editor.exercisesSettings().at(0);
        QCOMPARE(first->instructionSuiteContinue.second, path);
        QVERIFY(first->instructionPointeClique.second.isEmpty());
        QVERIFY(editor.exercisesSettings().at(1)->instructionSuiteContinue.second.isEmpty());

        b->on_obxInstructionBtnShowControlAudio_clicked();
        b->on_obxInstructionBtnShowControlAudio_clicked();
        QCOMPARE(editor.instructionSoundFile(), path);
        QCOMPARE(playerSound(editor), path);
    }

    // The whole-unit file is noted in the current exercise's record too; a stop with no
    // file chosen is only logged.
    void recordingEndedWithoutAType()
    {
        OmbrixEditor editor;
        makeUnit(editor, 1, 0);
        OmbrixInstructionV1 *sauts = box(editor, QStringLiteral("ombrixInstructionSauts"));
        sauts->obxInstructionSetSingleInstruction(true);
        sauts->on_obxInstructionBtnShowControlAudio_clicked();
        OmbrixMediaViewerInterface *viewer = editor.multiMedia()->obxMultiMediaGetViewer();
        emit viewer->signalObxMediaViewerRecordingStopped();
        QCOMPARE(editor.exercisesSettings().at(0)->instructionSauts.second,
                 instructions(editor) + QStringLiteral("Sauts.ogg"));

        sauts->setProperty("ExerciseType", 5);
        sauts->on_obxInstructionBtnShowControlAudio_clicked(); // hidden: empty name
        sauts->on_obxInstructionBtnShowControlAudio_clicked();
        QCOMPARE(editor.instructionSoundFile(), QString());
        LogCapture log;
        emit viewer->signalObxMediaViewerRecordingStopped();
        QCOMPARE(log.count(QStringLiteral("Problème : impossible d'enregistrer la consigne")), 1);
        QCOMPARE(editor.exercisesSettings().at(0)->instructionSauts.second,
                 instructions(editor) + QStringLiteral("Sauts.ogg"));
    }

    // A word inside the folder's path does not decide the type: the file's name does.
    void folderNameDoesNotDecide()
    {
        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/PointeClique-XXXXXX"));
        OmbrixEditor editor;
        makeUnit(editor, 1, 0);
        OmbrixInstructionV1 *b = box(editor, QStringLiteral("ombrixInstructionSauts"));
        b->on_obxInstructionBtnShowControlAudio_clicked();
        // the same choice made inside a folder that holds another type's word
        const QString inside = dir.path() + QStringLiteral("/data/instructions/Sauts0.ogg");
        const_cast<ExerciseSettings *>(editor.exercisesSettings().at(0))->instructionSauts.second = inside;
        b->on_obxInstructionBtnShowControlAudio_clicked();
        b->on_obxInstructionBtnShowControlAudio_clicked();
        QCOMPARE(editor.instructionSoundFile(), inside);
        emit editor.multiMedia()->obxMultiMediaGetViewer()->signalObxMediaViewerRecordingStopped();
        const ExerciseSettings *s = editor.exercisesSettings().at(0);
        QCOMPARE(s->instructionSauts.second, inside);
        QVERIFY(s->instructionPointeClique.second.isEmpty());
    }

    // Deleting an exercise takes its sounds away and gives the later exercises' sounds
    // their new numbers, so that each exercise still plays its own.
    void deletingRenumbers()
    {
        OmbrixEditor editor;
        makeUnit(editor, 3, 0);
        const QString folder = instructions(editor);
        const QStringList files{"PointeClique0", "PointeClique1", "PointeClique2", "DevineSuivant1",
                                "Sauts2",        "Devine2",       "SuiteContinue"};
        for (const QString &f : files)
            QVERIFY(writeFile(folder + f + QStringLiteral(".ogg"), f.toUtf8()));
        auto *third = const_cast<ExerciseSettings *>(editor.exercisesSettings().at(2));
        third->instructionPointeClique.second = folder + QStringLiteral("PointeClique2.ogg");

        editor.form()->lwExercisesTitle->setCurrentRow(1);
        box(editor, QStringLiteral("ombrixInstructionPointeClique"))->on_obxInstructionBtnShowControlAudio_clicked();
        answerNextQuestion(QMessageBox::Yes);
        editor.form()->btnDeleteExercise->click();
        QCOMPARE(editor.exercisesSettings().size(), 2);
        QCOMPARE(editor.instructionSoundFile(), QString());

        QCOMPARE(readAll(folder + "PointeClique0.ogg"), QStringLiteral("PointeClique0"));
        QCOMPARE(readAll(folder + "PointeClique1.ogg"), QStringLiteral("PointeClique2"));
        QVERIFY(!QFileInfo::exists(folder + "PointeClique2.ogg"));
        QVERIFY(!QFileInfo::exists(folder + "DevineSuivant1.ogg"));
        QCOMPARE(readAll(folder + "Sauts1.ogg"), QStringLiteral("Sauts2"));
        QCOMPARE(readAll(folder + "Devine1.ogg"), QStringLiteral("Devine2"));
        QCOMPARE(readAll(folder + "SuiteContinue.ogg"), QStringLiteral("SuiteContinue"));
        QCOMPARE(editor.exercisesSettings().at(1)->instructionPointeClique.second,
                 folder + QStringLiteral("PointeClique1.ogg"));

        // the last exercise goes: nothing to renumber, its sounds go
        editor.form()->lwExercisesTitle->setCurrentRow(1);
        answerNextQuestion(QMessageBox::Yes);
        editor.form()->btnDeleteExercise->click();
        QCOMPARE(QDir(folder).entryList(QDir::Files), (QStringList{"PointeClique0.ogg", "SuiteContinue.ogg"}));
    }
};

QTEST_MAIN(TestEditorInstructions)
#include "tst_editorinstructions.moc"
