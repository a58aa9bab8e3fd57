// The save page's actions without a main window: what is packed, what the metadata
// record gets, the save title, the report after saving, the level and title fields, and
// the publisher page going and coming back.
#include "../grovane/dotlinefixture.h"
#include "ombrixeditor.h"
#include "ombrixeditorform.h"
#include "ombrixfilev1.h"
#include "ombrixlomv1.h"
#include "ombrixmediathequepushv1.h"
#include "ombrixmessageboxv1.h"
#include "ombrixwidgetassistantetapesv1.h"
#include "vcard.h"

#include <QtTest>

#include <unistd.h>

namespace {

// Builds a real editor around a fresh unit, sets its fields, fires the slots behind its buttons,
// then reads back what the unit, its metadata record, module.conf, the signals and the report
// boxes hold. writeFile() and completeUnit() fill the working folder on disk, creating missing
// parent folders as they go. prepareExport() then carries folder and fields into the unit, so
// files and fields must be in place before it runs. Report boxes are top-level windows that could
// outlast the test that raised them, so cleanup() deletes those left. Rows for a data-driven test
// come from the slot of the same name ending in _data.
bool writeFile(const QString &path, const QByteArray &content = QByteArrayLiteral("x"))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

// The vocabulary maps a language code to the label shown in the combo box. A code it does not hold
// gives an empty string, which metadata() rules out before it searches the combo.
QString languageLabel(const QSharedPointer<OmbrixFileV1> &unit, const QString &code)
{
    return unit->obxFileGetLOM()->obxLOMgetLanguageVocabulary().value(code);
}

} // namespace

// Qt Test calls the private slots one by one. Tests that need an editor build their own Editor, so
// fields and folders set in one are not relied on by another.
class TestEditorExport : public QObject
{
    Q_OBJECT

    static OmbrixMessageBoxV1 *shownBox(const char *name)
    {
        // A report is a window of its own, not a child found through the editor, so it is searched
        // among the top-level widgets. The visibility test skips a box that is closed but not yet
        // deleted.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible())
                return qobject_cast<OmbrixMessageBoxV1 *>(w);
        return nullptr;
    }

    // Member order matters: ui is initialised from editor.form(), so it has to stay declared after
    // editor. The unit is declared first and so outlives the editor when the struct is destroyed.
    struct Editor
    {
        QSharedPointer<OmbrixFileV1> unit{new OmbrixFileV1()};
        OmbrixEditor editor;
        Ui::OmbrixEditor *ui = editor.form();
        Editor()
        {
            // The unit is handed over before the click, so the create action already finds it in
            // place.
            editor.obxEditorSetUnit(unit);
            ui->btnCreateUnit->click();
        }
        // Made absolute because saveTitle() compares it with paths in the unit's file list.
        QString folder() const { return QDir(editor.workingFolder()).absolutePath(); }
    };

private slots:
    // Qt Test runs this after each test function and each data row, failed ones included. Without
    // it, shownBox() could find a box left by an earlier row and pass on it. topLevelWidgets()
    // returns its own list, so deleting does not change the list being walked.
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<OmbrixMessageBoxV1 *>(w))
                delete w;
    }

    // Every plain file of data/, data/instructions/ and conf/, hidden ones too, in that
    // order; no other folder, no link.
    void fileList()
    {
        Editor e;
        const QString root = e.folder();
        QVERIFY(writeFile(root + "/data/chat.jpg"));
        QVERIFY(writeFile(root + "/data/.cache-note"));
        // A second folder under data/, next to instructions/, shows that the listing does not
        // simply descend into subfolders.
        QVERIFY(writeFile(root + "/data/autre/cache.jpg"));
        QVERIFY(writeFile(root + "/data/instructions/Sauts.ogg"));
        QVERIFY(writeFile(root + "/conf/module.conf"));
        QVERIFY(writeFile(root + "/ailleurs.txt"));
        QVERIFY(QFile::link(root + "/ailleurs.txt", root + "/conf/lien.conf"));
        // Both links point to a file that exists, so they would pass for plain files if they were
        // followed. Leaving them out therefore rests on their being links.
        QVERIFY(QFile::link(root + "/ailleurs.txt", root + "/data/lien.jpg"));
        e.editor.prepareExport();
        QStringList list;
        for (const QString &file : e.unit->obxFileGetFileList(true))
            list << QDir(root).relativeFilePath(file);
        // Contents are compared on a sorted copy; the original list is kept for the order checks
        // below. Sorting goes by character code, so conf/ comes before data/, and
        // "data/.cache-note" before "data/chat.jpg" because the dot sorts before letters.
        QStringList sorted = list;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted,
                 (QStringList{"conf/module.conf", "data/.cache-note", "data/chat.jpg", "data/instructions/Sauts.ogg"}));
        // the folders come in their order whatever the listing order inside them
        QVERIFY(list.indexOf("data/instructions/Sauts.ogg") > list.indexOf("data/chat.jpg"));
        QVERIFY(list.indexOf("data/instructions/Sauts.ogg") > list.indexOf("data/.cache-note"));
        // The conf folder is listed third and holds one plain file here, so the first entry of the
        // sorted copy is the last of the real list.
        QCOMPARE(list.last(), QStringLiteral("conf/module.conf"));
        QCOMPARE(e.unit->obxFileGetExtension(), QStringLiteral("obx"));

        // missing folders give nothing
        Editor bare;
        // Only data/ is removed, yet the list below is empty: a new unit has no module.conf at
        // this point, and prepareExport() does not list one. In saveTitle() the save action is
        // what puts it there.
        QDir(bare.folder() + "/data").removeRecursively();
        bare.editor.prepareExport();
        QVERIFY(bare.unit->obxFileGetFileList(true).isEmpty());
    }

    void metadata()
    {
        Editor e;
        QSharedPointer<OmbrixLOMV1> lom = e.unit->obxFileGetLOM();
        const QString english = languageLabel(e.unit, QStringLiteral("eng"));
        QVERIFY(!english.isEmpty());
        // findText() gives -1 when the label is missing, which would clear the choice; the checks
        // under the code "eng" would then fail.
        e.ui->cb_langueRessource->setCurrentIndex(e.ui->cb_langueRessource->findText(english));
        e.ui->leGeneralTitle->setText(QStringLiteral("Les animaux"));
        e.ui->te_description->setHtml(QStringLiteral("<b>Des</b> animaux"));
        e.ui->le_auteur->setText(QStringLiteral("Léa Martin"));
        e.editor.prepareExport();
        QCOMPARE(lom->obxLOMgetGeneralTitle(QStringLiteral("eng")), QStringLiteral("Les animaux"));
        // The description went in as HTML with a bold word and comes out as plain text.
        QCOMPARE(lom->obxLOMgetGeneralDescription(QStringLiteral("eng")), QStringList{QStringLiteral("Des animaux")});
        QCOMPARE(lom->obxLOMgetGeneralLanguages(), QStringList{QStringLiteral("eng")});
        // section() with -1 keeps what follows the last semicolon, so "x;no" gives "no". The check
        // does not depend on what stands before the value.
        QCOMPARE(lom->obxLOMgetRightsCost().section(QLatin1Char(';'), -1), QStringLiteral("no"));
        QCOMPARE(lom->obxLOMgetRightsCopyrightAndOtherRestrictions().section(QLatin1Char(';'), -1),
                 QStringLiteral("yes"));
        QCOMPARE(lom->obxLOMgetAnnotationDate(), QDate::currentDate());
        // The record is queried again at each call, so the same lambda can be used before and
        // after a further export. It looks up authors by role and today's date.
        const auto authors = [&] {
            QStringList names;
            for (const vCard &c :
                 lom->obxLOMgetLifeCycleContributionEntities(QStringLiteral("author"), QDate::currentDate()))
                names << c.formattedName();
            return names;
        };
        QCOMPARE(authors().count(QStringLiteral("Léa Martin")), 1);
        // The count is taken as found instead of assumed to be 1, so an entry already in the
        // record would not upset the comparisons below.
        const int count = authors().size();

        // again the same day, same author: one contribution; another author adds one
        e.editor.prepareExport();
        QCOMPARE(authors().size(), count);
        e.ui->le_auteur->setText(QStringLiteral("Paul Durand"));
        e.editor.prepareExport();
        // The earlier author is kept when the field changes: if the count was 1, it is 2 now.
        QCOMPARE(authors().size(), count + 1);
        QVERIFY(authors().contains(QStringLiteral("Paul Durand")));
    }

    // No author's name, no author; a label the vocabulary does not know gives no code.
    void emptyAuthorAndUnknownLanguage()
    {
        Editor e;
        QSharedPointer<OmbrixLOMV1> lom = e.unit->obxFileGetLOM();
        e.ui->le_auteur->clear();
        // With index -1 the combo has no current text, so the label lookup has nothing to match.
        e.ui->cb_langueRessource->setCurrentIndex(-1);
        e.ui->leGeneralTitle->setText(QStringLiteral("Sans langue"));
        const auto authors = [&] {
            return lom->obxLOMgetLifeCycleContributionEntities(QStringLiteral("author"), QDate::currentDate());
        };
        const QList<vCard> before = authors();
        e.editor.prepareExport();
        QCOMPARE(authors(), before);
        // Without a language code the title is not dropped; it is stored under the empty language.
        QCOMPARE(lom->obxLOMgetGeneralTitle(QString()), QStringLiteral("Sans langue"));
    }

    void saveTitle_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        // Blanks at the ends go and inner runs shrink to one, giving "Les Animaux"; lower case and
        // a hyphen for the blank then give "les-animaux".
        QTest::newRow("blanks around and between") << "  Les   Animaux \t"
                                                   << "les-animaux";
        // An empty title stays empty and does not hold back the save: the test expects one save
        // signal for this row too.
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("accents") << "Été à la mer"
                                 << "ete-a-la-mer";
    }
    // The unit's title text is the slug of the simplified title, given before the save
    // is asked for.
    void saveTitle()
    {
        QFETCH(QString, typed);
        QFETCH(QString, title);
        Editor e;
        e.ui->leGeneralTitle->setText(typed);
        QSignalSpy save(&e.editor, &OmbrixEditor::signalObxEditorSaveUnit);
        // The start value differs from any expected title. With an empty one, the "empty" row
        // would pass even if the lambda never ran.
        QString titleAtSignal = QStringLiteral("<none>");
        // The lambda runs while the signal is being emitted, so a title set only afterwards would
        // be missed here.
        connect(&e.editor, &OmbrixEditor::signalObxEditorSaveUnit, [&] { titleAtSignal = e.unit->obxFileGetTitle(); });
        // Called by name, the slot runs whatever state the button is in; click() on a disabled
        // button does nothing.
        QMetaObject::invokeMethod(&e.editor, "on_btnSaveUnit_clicked");
        QCOMPARE(save.count(), 1);
        QCOMPARE(titleAtSignal, title);
        // what the box will pack was prepared, module.conf written first
        QVERIFY(e.unit->obxFileGetFileList(true).contains(e.folder() + QStringLiteral("/conf/module.conf")));
    }

    void reportText_data()
    {
        // The place is a plain int so that rows can pass 9 and -1, numbers that stand for no known
        // place.
        QTest::addColumn<int>("location");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("text");
        const QString saved = QStringLiteral("Votre fichier a été enregistré dans ");
        // An absolute path is cut down to its last part, so the reader sees "les-animaux.obx" and
        // not the folders.
        QTest::newRow("computer, absolute path") << 0 << "/home/lea/grovane/obxbox/les-animaux.obx" << true
                                                 << saved + "votre ordinateur sous le nom : les-animaux.obx";
        QTest::newRow("personal box") << 1 << "les-animaux.obx" << true
                                      << saved + "votre obxBox personnelle sous le nom : les-animaux.obx";
        QTest::newRow("shared box, no name") << 2 << "" << true << saved + "une obxBox partagée";
        QTest::newRow("media library") << 3 << "a.obx" << true << saved + "Ombrix-Médiathèque sous le nom : a.obx";
        // The name is not empty, so the words introducing it stay, but nothing follows the last
        // slash. Compare the shared box row, where an empty name drops those words as well.
        QTest::newRow("name ending with /")
            << 0 << "/tmp/dossier/" << true << saved + "votre ordinateur sous le nom : ";
        QTest::newRow("unknown place") << 9 << "" << true << saved + "un endroit inconnu";
        // On failure neither place nor name shows up in the text, so a known and an unknown place
        // read the same.
        QTest::newRow("failed") << 1 << "les-animaux.obx" << false << "Votre fichier n'a pas pu être enregistré...";
        QTest::newRow("failed, unknown place") << -1 << "" << false << "Votre fichier n'a pas pu être enregistré...";
    }
    void reportText()
    {
        QFETCH(int, location);
        QFETCH(QString, name);
        QFETCH(bool, success);
        QFETCH(QString, text);
        QCOMPARE(OmbrixEditor::saveReportText(location, name, success), text);
    }

    // A failure names its reason, as plain text in the report's rich text; a success has none.
    void reportTextNamesTheReason_data()
    {
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("text");
        QTest::newRow("disk full") << false << "No space left on device"
                                   << "Votre fichier n'a pas pu être enregistré : No space left on device";
        // The reason is trimmed, then its markup characters are escaped: "<b>" becomes
        // "&lt;b&gt;". Otherwise the box would render part of the path as bold text.
        QTest::newRow("markup in a path") << false << " /tmp/<b>x</b>.obx : Permission denied "
                                          << "Votre fichier n'a pas pu être enregistré : "
                                             "/tmp/&lt;b&gt;x&lt;/b&gt;.obx : Permission denied";
        // Two blanks trim to nothing, which counts as no reason and brings back the ending with
        // dots.
        QTest::newRow("blank reason") << false << "  "
                                      << "Votre fichier n'a pas pu être enregistré...";
        // A reason passed along with a success is ignored.
        QTest::newRow("success") << true << "stale"
                                 << "Votre fichier a été enregistré dans votre ordinateur";
    }
    void reportTextNamesTheReason()
    {
        QFETCH(bool, success);
        QFETCH(QString, reason);
        QFETCH(QString, text);
        QCOMPARE(OmbrixEditor::saveReportText(0, QString(), success, reason), text);
    }

    // The box is shown without waiting; a success winks, a failure does not.
    void reportBox()
    {
        Editor e;
        for (bool success : {true, false}) {
            // invokeMethod() returns false when no slot matches the name and argument types, so
            // wrapping it in QVERIFY catches a renamed or retyped slot. The enum has to be spelled
            // as in the slot's signature.
            QVERIFY(QMetaObject::invokeMethod(
                &e.editor, "slotObxEditorFileBoxSaved",
                Q_ARG(OmbrixBoxFileManagerV1::enumOmbrixBoxFileManagerSavingLocation, OmbrixBoxFileManagerV1::obxPC),
                Q_ARG(QString, QStringLiteral("/x/les-animaux.obx")), Q_ARG(bool, success)));
            OmbrixMessageBoxV1 *box = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("obxEditorSaveReport") && w->isVisible())
                    box = qobject_cast<OmbrixMessageBoxV1 *>(w);
            // Getting here at all shows that the slot returned with the box still open; a box run
            // with exec() would have held up the call.
            QVERIFY(box);
            QCOMPARE(box->getTitle(), QStringLiteral("Enregistrement"));
            QCOMPARE(box->getWink(), success);
            QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));
            // close() hides the box at once while its deletion waits for the event loop. The
            // second round therefore skips it through isVisible() and finds the new box.
            box->close();
        }
    }

    // The level is written at once, 0 to 4; the title marks the editor modified.
    void levelAndTitleFields()
    {
        Editor e;
        e.ui->sbLevel->setValue(3);
        // setValue() does not raise editingFinished, so the test emits it as leaving the field
        // would.
        emit e.ui->sbLevel->editingFinished();
        QSettings conf(e.folder() + "/conf/module.conf", QSettings::IniFormat);
        // The spin box counts from 1 and the file from 0, so 3 is stored as 2. A missing key would
        // read as 0 and fail.
        QCOMPARE(conf.value(QStringLiteral("niveauDifficulte")).toInt(), 2);

        // Cleared first, so the mark checked below can only come from the title field.
        e.editor.setWindowModified(false);
        e.ui->leGeneralTitle->setText(QStringLiteral("Les animaux"));
        emit e.ui->leGeneralTitle->editingFinished();
        // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it as written,
        // and isWindowModified() tells whether it shows.
        QVERIFY(e.editor.windowTitle().endsWith(QStringLiteral("--Les animaux[*]")));
        QVERIFY(e.editor.isWindowModified());
    }

    // A unit of one exercise with one dotted picture, taken up by the editor.
    static void completeUnit(Editor &e)
    {
        // The fixture writes its unit in a folder of its own; the files are then copied into the
        // editor's working folder under the same relative paths.
        DotlineFixture fixture;
        fixture.write({FixtureExercise{
                          QStringLiteral("Un"), 1, {DotlineFixture::picture("a.png", "A", {{0.1, 0.1}, {0.5, 0.5}})}}},
                      {});
        QDir().mkpath(e.folder());
        QDirIterator it(fixture.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString target = e.folder() + QLatin1Char('/') + QDir(fixture.path()).relativeFilePath(file);
            QDir().mkpath(QFileInfo(target).absolutePath());
            // QFile::copy() does not replace an existing file, so the helper is meant for an
            // Editor just created.
            QFile::copy(file, target);
        }
        // Loading comes last because it takes up what the copy put in the folder.
        e.editor.loadUnit();
    }

    // Publishing hides the step bar and hands the wizard the prepared unit; closing the
    // wizard brings back the save page after a fresh write.
    void publisherGoesAndComesBack()
    {
        Editor e;
        // isVisible() is true only when the ancestors are shown too, so the visibility checks
        // below need the editor on screen.
        e.editor.show();
        completeUnit(e);
        e.editor.stepAssistant()->obxWidgetAssistantSetEtapeCourante(2);
        QCOMPARE(e.ui->swAssistant->currentWidget(), e.ui->pageEditorSave);
        // A condition for the next step: click() on a disabled button would leave the page
        // unchanged.
        QVERIFY(e.ui->btnMediathequePush->isEnabled());
        e.ui->leGeneralTitle->setText(QStringLiteral("Ma maison"));

        e.ui->btnMediathequePush->click();
        QCOMPARE(e.ui->swAssistant->currentWidget(), e.ui->pageEditorMediathequePush);
        QVERIFY(!e.editor.stepAssistant()->isVisible());
        QVERIFY(e.ui->obxMediathequePush->isVisible());
        QVERIFY(!e.ui->fr_btnSave->isVisible());
        // Shared pointers compare by address, so this holds for the very same unit, not for an
        // equal copy.
        QCOMPARE(e.ui->obxMediathequePush->obxGetFile(), e.unit);
        // No language was picked in this test, so the title under "fre" also shows what the combo
        // starts with.
        QCOMPARE(e.unit->obxFileGetLOM()->obxLOMgetGeneralTitle(QStringLiteral("fre")), QStringLiteral("Ma maison"));

        // meanwhile the only picture lost its file: the fresh write disables the actions
        QSettings(e.folder() + "/conf/module.conf", QSettings::IniFormat).remove(QStringLiteral("images"));
        // The accessor hands out const settings, hence the cast. The picture goes from memory as
        // well as from the file, so that the write on return cannot bring it back.
        const_cast<ExerciseSettings *>(e.editor.exercisesSettings().at(0))->pictures.clear();
        emit e.ui->obxMediathequePush->signalMediathequePushCloseOrHide();
        QCOMPARE(e.ui->swAssistant->currentWidget(), e.ui->pageEditorSave);
        QVERIFY(e.editor.stepAssistant()->isVisible());
        QVERIFY(!e.ui->btnMediathequePush->isEnabled());
        QVERIFY(!e.ui->btnSaveUnit->isEnabled());
        QVERIFY(!e.ui->btnTrySettings->isEnabled());
    }

    // A settings file that cannot be written is told, and stops trying, saving and
    // publishing, whatever the buttons showed.
    void writeFailureStops_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("try") << "on_btnTrySettings_clicked";
        QTest::newRow("save") << "on_btnSaveUnit_clicked";
        QTest::newRow("publish") << "on_btnMediathequePush_clicked";
    }
    void writeFailureStops()
    {
        QFETCH(QString, action);
        Editor e;
        completeUnit(e);
        e.editor.stepAssistant()->obxWidgetAssistantSetEtapeCourante(2);
        QVERIFY(e.ui->btnTrySettings->isEnabled());
        const QString conf = e.folder() + "/conf/module.conf";
        QVERIFY(QFile::remove(conf));
        // A folder now stands where the file was, so opening it for writing fails even for a user
        // whom file permissions would not stop. The file must go first, since mkpath() cannot
        // replace it.
        QVERIFY(QDir().mkpath(conf));

        QSignalSpy failed(&e.editor, &OmbrixEditor::signalObxEditorWriteFailed);
        QSignalSpy tried(&e.editor, &OmbrixEditor::signalObxEditorTrySettings);
        QSignalSpy saved(&e.editor, &OmbrixEditor::signalObxEditorSaveUnit);
        QVERIFY(QMetaObject::invokeMethod(&e.editor, qPrintable(action)));
        QCOMPARE(failed.count(), 1);
        QVERIFY(failed.first().first().toString().contains(QDir::toNativeSeparators(conf)));
        QVERIFY(shownBox("obxEditorWriteFailed"));
        QCOMPARE(tried.count(), 0);
        QCOMPARE(saved.count(), 0);
        // For the publish row this is the check that counts: the wizard page must not have opened.
        QCOMPARE(e.ui->swAssistant->currentWidget(), e.ui->pageEditorSave);

        // the save page, entered again, keeps the three actions off
        e.editor.slotObxEditorChangePageRequested(2);
        QVERIFY(!e.ui->btnTrySettings->isEnabled());
        QVERIFY(!e.ui->btnSaveUnit->isEnabled());
        QVERIFY(!e.ui->btnMediathequePush->isEnabled());
        // Entering the page tries to write again and fails again, which makes the second signal.
        QCOMPARE(failed.count(), 2);
    }

    // The wizard's outcome is told in words; only a success clears the modified mark.
    void publishReport_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("success");
        QTest::newRow("published") << 1 << true;
        QTest::newRow("refused") << 0 << false;
        QTest::newRow("fault") << -1 << false;
    }
    void publishReport()
    {
        QFETCH(int, code);
        QFETCH(bool, success);
        Editor e;
        // Set beforehand, so that a success has a mark to clear and a refusal has one to keep.
        e.editor.setWindowModified(true);
        QSignalSpy told(&e.editor, &OmbrixEditor::signalObxEditorPublished);
        emit e.ui->obxMediathequePush->signalMediathequePushFileUploaded(code);
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.first().first().toBool(), success);
        OmbrixMessageBoxV1 *box = shownBox("obxEditorPublishReport");
        QVERIFY(box);
        QCOMPARE(box->getTitle(), QStringLiteral("Publication"));
        QCOMPARE(box->getWink(), success);
        QCOMPARE(e.editor.isWindowModified(), !success);
        QVERIFY(OmbrixEditor::publishReportText(true) != OmbrixEditor::publishReportText(false));
        QCOMPARE(OmbrixEditor::publishReportText(false).contains(QStringLiteral("pas pu")), true);
    }

    // Trying works even on a unit without exercises: it passes on the editor's own unit, compared
    // by address, and leaves module.conf written.
    void tryHandsTheUnit()
    {
        Editor e;
        QSignalSpy tried(&e.editor, &OmbrixEditor::signalObxEditorTrySettings);
        QMetaObject::invokeMethod(&e.editor, "on_btnTrySettings_clicked");
        QCOMPARE(tried.count(), 1);
        QCOMPARE(tried.first().first().value<QSharedPointer<OmbrixFileV1>>(), e.unit);
        QVERIFY(QFileInfo::exists(e.folder() + "/conf/module.conf"));
    }
};

// The class with Q_OBJECT lives in a .cpp, so its moc output has to be included below, after the
// class is defined.
QTEST_MAIN(TestEditorExport)
#include "tst_editorexport.moc"
