/*
 * Drives the box file manager dialog as a user would: it finds widgets by object name, clicks
 * them, answers message boxes by emitting their signals, then checks spies, tables and the disk.
 * Listing, opening, saving, deleting and importing are done on real files, while the online places
 * are only tried without a sign-on. initTestCase redirects HOME and the current directory to
 * temporary folders and builds one reference unit, which put copies wherever a test wants a file.
 * The box folder depends on HOME and the application name, so both are set before the first dialog
 * is made.
 */
#include "../grovanemainwindow/unitpackage.h"
#include "ombrixboxfilemanagerv1.h"
#include "ombrixfilev1.h"
#include "ombrixflatboutonv1.h"
#include "ombrixmediathequegetv1.h"
#include "ombrixmessageboxv1.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QStackedWidget>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <QScopeGuard>

using Box = OmbrixBoxFileManagerV1;

// The local place on a private home folder and working directory.
class TestBoxFileManagerLocal : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    // Holds the reference unit and the data folder used for examples, kept apart from home so that
    // a file found in one cannot be mistaken for the other.
    QTemporaryDir work;
    // Owned by this class: created in initTestCase and deleted in cleanupTestCase. Its path() is
    // the packaged unit, whereas unitPath is the same unit saved again with a thumbnail.
    UnitPackage *unit = nullptr;
    QString boxFolder;
    QString unitPath;

    // Without garbage the target is a copy of the reference unit; otherwise it holds just the
    // given bytes, so an empty file cannot be made this way. The old target is removed first
    // because QFile::copy does not overwrite. A QVERIFY that fails here leaves only this method:
    // the test is marked as failed but the caller runs on.
    void put(const QString &folder, const QString &name, const QByteArray &garbage = QByteArray())
    {
        QDir().mkpath(folder);
        const QString target = folder + QLatin1Char('/') + name;
        QFile::remove(target);
        if (garbage.isEmpty()) {
            QVERIFY(QFile::copy(unitPath, target));
        } else {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(garbage);
        }
    }
    // Column 3 holds the file name. The result is -1 when no row has it, which the tests also use
    // to prove that a file is not listed.
    static int rowOf(QTableWidget *table, const QString &name)
    {
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 3) && table->item(row, 3)->text() == name)
                return row;
        return -1;
    }
    // Gives null when no box of that object name exists under the dialog, so it serves both to
    // fetch a question and to show that none was asked.
    static OmbrixMessageBoxV1 *box(QWidget *dialog, const QString &name)
    {
        return dialog->findChild<OmbrixMessageBoxV1 *>(name);
    }
    // Gathers the text of each label in the message boxes under the dialog. The tests then look
    // for a fragment and need not know which label carries it.
    static QStringList messageTexts(QWidget *dialog)
    {
        QStringList texts;
        for (OmbrixMessageBoxV1 *b : dialog->findChildren<OmbrixMessageBoxV1 *>())
            for (QLabel *l : b->findChildren<QLabel *>())
                texts << l->text();
        return texts;
    }
    // Deletes at once and not through deleteLater, so a question already answered cannot be found
    // again by the next search. The loop runs over a list returned by value, which the deletions
    // do not alter.
    static void closeBoxes(QWidget *dialog)
    {
        for (OmbrixMessageBoxV1 *b : dialog->findChildren<OmbrixMessageBoxV1 *>())
            delete b;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid() && work.isValid());
        // Qt takes the home folder from this variable on Unix, so the dialogs work in the
        // temporary folder and not in the real home of whoever runs the tests.
        qputenv("HOME", home.path().toLocal8Bit());
        QDir::setCurrent(work.path());
        QCoreApplication::setApplicationName(QStringLiteral("grovane-dotline"));
        // the program's units, as they would lie beside it
        Box::obxSetExampleFolders({work.path() + QStringLiteral("/data")});
        unit = new UnitPackage(UnitPackage::activate(true, true, true, true));
        QVERIFY2(unit->ok, qPrintable(unit->error));
        // The same unit saved by the unit file itself, so it carries a thumbnail.
        OmbrixFileV1 withThumbnail(nullptr);
        QVERIFY(withThumbnail.obxFileOpen(unit->path()));
        const QString base = withThumbnail.obxFileGetUnitDirectory()->absolutePath();
        QStringList files;
        // The file list may hold relative names, so these are completed with the unit's own
        // folder; absolute ones are kept as they are.
        for (const QString &relative : withThumbnail.obxFileGetFileList(false))
            files << (QFileInfo(relative).isAbsolute() ? relative : base + QLatin1Char('/') + relative);
        QVERIFY(withThumbnail.obxFileSetFileList(files, base, QStringLiteral("obx")));
        unitPath = work.path() + QStringLiteral("/source.obx");
        QVERIFY2(withThumbnail.obxFileSave(unitPath), qPrintable(withThumbnail.obxFileLastError()));
        // The last part equals the application name set above. If one is changed without the
        // other, put fills a folder that the dialog does not list.
        boxFolder = home.path() + QStringLiteral("/grovane/obxbox/grovane-dotline");
    }
    void cleanupTestCase() { delete unit; }
    // QtTest calls this before each test and each data row. The folders are removed but not made
    // again: put creates what it needs. The sibling folder filled by the import test lies outside
    // both and stays.
    void init()
    {
        QDir(boxFolder).removeRecursively();
        QDir(work.path() + QStringLiteral("/data")).removeRecursively();
    }

    // Back on "Local" after a box: the columns fit the local list, the place shown is the
    // one in bold, and the bar's labels are dark on its light grey.
    void localPlaceAfterABox()
    {
        Box dialog(nullptr, Box::obxOpen);
        dialog.resize(1024, 500);
        dialog.show();
        // Column widths and fonts are compared below, so the dialog has to be really on screen
        // before anything is measured.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The file is added after the dialog was built, so finding one row later also shows that
        // returning to the local place reads the folder again.
        put(boxFolder, QStringLiteral("une-histoire-bien-longue.obx"));
        QTableWidget *table = dialog.findChild<QTableWidget *>(QStringLiteral("twComplet"));
        auto *local = dialog.findChild<QAbstractButton *>(QStringLiteral("btnMonPC"));
        auto *box = dialog.findChild<QAbstractButton *>(QStringLiteral("btnBoxPerso"));
        QVERIFY(local->font().bold());
        box->click(); // not signed on: the sign-on page
        QVERIFY(box->isChecked());
        QVERIFY(box->font().bold() && !local->font().bold());
        // The narrow widths a box's list may leave.
        for (int c = 0; c < 4; ++c)
            table->setColumnWidth(c, 20);
        local->click();
        QVERIFY(local->font().bold() && !box->font().bold());
        QCOMPARE(table->rowCount(), 1);
        // Column 0 carries the icon and is left out. Each other column must be wider than its own
        // text, which the 20 pixels set above would not allow for this long name.
        for (int c = 1; c < 4; ++c)
            QVERIFY2(table->columnWidth(c) > table->fontMetrics().horizontalAdvance(table->item(0, c)->text()),
                     qPrintable(table->item(0, c)->text()));
        auto *bar = dialog.findChild<QWidget *>(QStringLiteral("frmCompletHaut"));
        // Lightness runs from 0 for black to 255 for white, so a value under 100 stands for a dark
        // label.
        for (auto *button : bar->findChildren<OmbrixFlatBoutonV1 *>())
            QVERIFY2(button->couleurTexteNormale().lightness() < 100, qPrintable(button->objectName()));
    }

    void listsBoxAndDataUnitsWithThumbnails()
    {
        Box dialog(nullptr, Box::obxOpen);
        // Nothing has been put in the box folder yet, so the constructor itself must have created
        // it along with its thumbnail folder.
        QVERIFY(QDir(boxFolder + QStringLiteral("/.thumbnails")).exists());
        put(boxFolder, QStringLiteral("histoire.obx"));
        put(boxFolder, QStringLiteral("notes.txt"), "not listed");
        put(work.path() + QStringLiteral("/data"), QStringLiteral("exemple.obx"));
        dialog.obxRefresh(Box::obxPC);
        QTableWidget *table = dialog.findChild<QTableWidget *>(QStringLiteral("twComplet"));
        QListWidget *icons = dialog.findChild<QListWidget *>(QStringLiteral("lwSimple"));
        // Two entries are expected out of three files: one unit from the box and one from the data
        // folder, with the text file left out. The table and the icon list must agree.
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(icons->count(), 2);
        const int row = rowOf(table, QStringLiteral("histoire.obx"));
        QVERIFY(row >= 0);
        // Column 0 carries the full path under ReferenceRole, while column 3 shows only the name.
        // Two folders feed the list, so the name alone would not tell where a unit lies.
        QCOMPARE(table->item(row, 0)->data(Box::ReferenceRole).toString(), boxFolder + QStringLiteral("/histoire.obx"));
        // The size is shown as a bare byte count, without unit or digit grouping.
        QCOMPARE(table->item(row, 1)->text(), QString::number(QFileInfo(unitPath).size()));
        // The data folder's unit gets its thumbnail in the box's thumbnail folder.
        QVERIFY(QFileInfo(boxFolder + QStringLiteral("/.thumbnails/histoire.png")).size() > 0);
        QVERIFY(QFileInfo(boxFolder + QStringLiteral("/.thumbnails/exemple.png")).size() > 0);
        QVERIFY(!table->item(row, 0)->data(Qt::DecorationRole).value<QIcon>().isNull());
    }

    // The program's units are found beside the program (and where it is installed), not in
    // the folder it was started from.
    void examplesAreFoundBesideTheProgram()
    {
        // From /opt/g/bin the data folder is its sibling and the installed examples lie under
        // share. Only the first two entries are compared, so further folders may follow them.
        QCOMPARE(Box::obxExampleFolders(QStringLiteral("/opt/g/bin")).mid(0, 2),
                 (QStringList{"/opt/g/data", "/opt/g/share/grovane-dotline/examples"}));
        // An empty list takes away the folder set in initTestCase, so that the search falls back
        // to the places beside the program.
        Box::obxSetExampleFolders({});
        // A failing check returns from the test early, so the setting is restored by a guard.
        // Otherwise the later tests would no longer list the units in the working folder's data.
        auto restore = qScopeGuard([this] { Box::obxSetExampleFolders({work.path() + QStringLiteral("/data")}); });
        const QString beside = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../data"));
        // The folder beside the test program may be a real one. It is removed whole only if this
        // test created it; if it was there before, only the added file goes.
        const bool made = !QFileInfo::exists(beside);
        auto tidy = qScopeGuard([&] {
            if (made)
                QDir(beside).removeRecursively();
            else
                QFile::remove(beside + QStringLiteral("/a-cote.obx"));
        });
        put(beside, QStringLiteral("a-cote.obx"));
        put(work.path() + QStringLiteral("/data"), QStringLiteral("ailleurs.obx"));
        // Confirms that the second file lies in a data folder under the current directory. A
        // search by relative path would find it there, so its absence from the table means
        // something.
        QCOMPARE(QDir::currentPath(), work.path());
        Box dialog(nullptr, Box::obxOpen);
        dialog.obxRefresh(Box::obxPC);
        QTableWidget *table = dialog.findChild<QTableWidget *>(QStringLiteral("twComplet"));
        QVERIFY(rowOf(table, QStringLiteral("a-cote.obx")) >= 0);
        QCOMPARE(rowOf(table, QStringLiteral("ailleurs.obx")), -1);
    }

    void opensSelectedUnit()
    {
        put(boxFolder, QStringLiteral("histoire.obx"));
        Box dialog(nullptr, Box::obxOpen);
        dialog.obxRefresh(Box::obxPC);
        QSignalSpy selected(&dialog, &Box::signalObxFileSelected);
        QTableWidget *table = dialog.findChild<QTableWidget *>(QStringLiteral("twComplet"));
        QPushButton *open = dialog.findChild<QPushButton *>(QStringLiteral("btnOuvrir"));
        // With no selection there is nothing to open, so the button has to stay disabled until a
        // row is chosen.
        QVERIFY(!open->isEnabled());
        table->selectRow(rowOf(table, QStringLiteral("histoire.obx")));
        QVERIFY(open->isEnabled());
        open->click();
        QCOMPARE(selected.count(), 1);
        // The full path is compared because the dialog's file object is what the program goes on
        // to use after the signal.
        QCOMPARE(dialog.obxGetFile()->obxFileGetFileName(), boxFolder + QStringLiteral("/histoire.obx"));
        QVERIFY(!dialog.obxGetFile()->obxFileGetFileList().isEmpty());
    }

    void damagedUnitIsRefusedAndKeepsTheOpenUnit()
    {
        put(boxFolder, QStringLiteral("histoire.obx"));
        // The bytes begin with a zip signature but no archive follows, so a check of the first
        // bytes alone would let the file through.
        put(boxFolder, QStringLiteral("casse.obx"), QByteArrayLiteral("PK\x03\x04 this is no zip at all"));
        Box dialog(nullptr, Box::obxOpen);
        dialog.obxRefresh(Box::obxPC);
        // A good unit is opened first, so there is something to lose. Its name and file list are
        // compared after the failed opening to show that the damaged file replaced neither.
        QVERIFY(dialog.ouvertureFichier(boxFolder + QStringLiteral("/histoire.obx")));
        const QStringList files = dialog.obxGetFile()->obxFileGetFileList();
        QSignalSpy selected(&dialog, &Box::signalObxFileSelected);
        QTableWidget *table = dialog.findChild<QTableWidget *>(QStringLiteral("twComplet"));
        // Boxes already open are removed, so the message naming casse.obx can only come from the
        // click that follows.
        closeBoxes(&dialog);
        table->selectRow(rowOf(table, QStringLiteral("casse.obx")));
        dialog.findChild<QPushButton *>(QStringLiteral("btnOuvrir"))->click();
        QCOMPARE(selected.count(), 0);
        QCOMPARE(dialog.obxGetFile()->obxFileGetFileName(), boxFolder + QStringLiteral("/histoire.obx"));
        QCOMPARE(dialog.obxGetFile()->obxFileGetFileList(), files);
        QVERIFY(messageTexts(&dialog).join(QLatin1Char(' ')).contains(QStringLiteral("casse.obx")));
    }

    // The question depends on the name after completion, not on what was typed: "histoire" becomes
    // histoire.obx, which exists, so it asks. "histoire.deux" and "notes.txt" have no unit suffix
    // and gain .obx, whereas " photo.obd " loses its blanks and keeps its own suffix.
    void saveAsksOnlyForAnExistingFinalName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("written");
        QTest::newRow("histoire") << "histoire" << true << "histoire.obx";
        QTest::newRow("histoire.deux") << "histoire.deux" << false << "histoire.deux.obx";
        QTest::newRow("notes beside notes.txt") << "notes" << false << "notes.obx";
        QTest::newRow("notes.txt") << "notes.txt" << false << "notes.txt.obx";
        QTest::newRow("histoire.obx typed") << "histoire.obx" << true << "histoire.obx";
        QTest::newRow("other unit suffix") << " photo.obd " << false << "photo.obd";
    }
    void saveAsksOnlyForAnExistingFinalName()
    {
        QFETCH(QString, typed);
        QFETCH(bool, asks);
        QFETCH(QString, written);
        put(boxFolder, QStringLiteral("histoire.obx"));
        put(boxFolder, QStringLiteral("notes.txt"), "a text file");
        // Remembered so that the rows which write under another name can show that histoire.obx
        // was left alone.
        const QDateTime before = QFileInfo(boxFolder + QStringLiteral("/histoire.obx")).lastModified();
        Box dialog(nullptr, Box::obxSave);
        QVERIFY(dialog.ouvertureFichier(unit->path()));
        dialog.obxRefresh(Box::obxPC);
        QSignalSpy saved(&dialog, &Box::signalObxFileSaved);
        dialog.obxSetSaveFileName(typed);
        dialog.findChild<QPushButton *>(QStringLiteral("btnNomFichierSauvegarder"))->click();
        OmbrixMessageBoxV1 *question = box(&dialog, QStringLiteral("replaceConfirmation"));
        QCOMPARE(question != nullptr, asks);
        if (asks) {
            // Nothing may be written while the question stands open; emitting the signal plays the
            // part of the OK button.
            QCOMPARE(saved.count(), 0);
            emit question->signalObxMessageBoxOK();
        }
        QCOMPARE(saved.count(), 1);
        // The signal carries the place, the final path and whether the save succeeded. The path is
        // compared with the completed name from the row.
        QCOMPARE(saved.at(0).at(0).value<Box::enumOmbrixBoxFileManagerSavingLocation>(), Box::obxPC);
        QCOMPARE(saved.at(0).at(1).toString(), boxFolder + QLatin1Char('/') + written);
        QVERIFY(saved.at(0).at(2).toBool());
        // Opening the result with a fresh file object shows that a usable unit was written and not
        // merely that a file of that name exists.
        OmbrixFileV1 check(nullptr);
        QVERIFY(check.obxFileOpen(boxFolder + QLatin1Char('/') + written));
        // "a text file" is 11 bytes long, so this size shows that notes.txt was not overwritten,
        // even in the rows that typed "notes" and "notes.txt".
        QCOMPARE(QFile(boxFolder + QStringLiteral("/notes.txt")).size(), qint64(11));
        if (!asks)
            QCOMPARE(QFileInfo(boxFolder + QStringLiteral("/histoire.obx")).lastModified(), before);

        // A second save under the same name now asks, and the flag does not linger.
        closeBoxes(&dialog);
        // The file now exists in each row, so the same click has to ask again. An OK given for the
        // first save must not count for this one, and the saved count stays at 1.
        dialog.findChild<QPushButton *>(QStringLiteral("btnNomFichierSauvegarder"))->click();
        QVERIFY(box(&dialog, QStringLiteral("replaceConfirmation")));
        QCOMPARE(saved.count(), 1);
    }

    void saveModeDoubleClickOffersToReplace()
    {
        put(boxFolder, QStringLiteral("histoire.obx"));
        Box dialog(nullptr, Box::obxSave);
        QVERIFY(dialog.ouvertureFichier(unitPath));
        dialog.obxRefresh(Box::obxPC);
        QSignalSpy saved(&dialog, &Box::signalObxFileSaved);
        QTableWidget *table = dialog.findChild<QTableWidget *>(QStringLiteral("twComplet"));
        // The signal is emitted on the item in the name column, as a double click there would do.
        // In save mode it must lead to the replace question and not open the unit.
        emit table->itemDoubleClicked(table->item(rowOf(table, QStringLiteral("histoire.obx")), 3));
        OmbrixMessageBoxV1 *question = box(&dialog, QStringLiteral("replaceConfirmation"));
        QVERIFY(question);
        QCOMPARE(saved.count(), 0);
        emit question->signalObxMessageBoxOK();
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.at(0).at(1).toString(), boxFolder + QStringLiteral("/histoire.obx"));
        QVERIFY(saved.at(0).at(2).toBool());
    }

    // Path separators of both kinds, a double dot even inside a name, a leading dot and a name of
    // blanks alone are refused. The first two would otherwise lead outside the box folder or into
    // a subfolder.
    void unsafeOrEmptySaveNamesAreRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("parent") << "../evasion";
        QTest::newRow("slash") << "sous/dossier";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("dots inside") << "a..b";
        QTest::newRow("hidden") << ".cache";
        QTest::newRow("empty") << "   ";
    }
    void unsafeOrEmptySaveNamesAreRefused()
    {
        QFETCH(QString, typed);
        Box dialog(nullptr, Box::obxSave);
        QVERIFY(dialog.ouvertureFichier(unit->path()));
        dialog.obxRefresh(Box::obxPC);
        QSignalSpy saved(&dialog, &Box::signalObxFileSaved);
        dialog.obxSetSaveFileName(typed);
        dialog.findChild<QPushButton *>(QStringLiteral("btnNomFichierSauvegarder"))->click();
        QCOMPARE(saved.count(), 0);
        // A refusal must not pass through the replace question, since answering that with OK would
        // start the save. The user gets a message instead.
        QVERIFY(!box(&dialog, QStringLiteral("replaceConfirmation")));
        QVERIFY(!messageTexts(&dialog).isEmpty());
        // The box folder and the top of the home folder are both looked at, so a unit written to
        // either one despite the refusal would show up.
        QCOMPARE(QDir(boxFolder).entryList(QDir::Files).size(), 0);
        QCOMPARE(QDir(home.path()).entryList({QStringLiteral("*.obx")}, QDir::Files).size(), 0);
    }

    // Files can be fetched from the media library but not saved to it, so the click gives a
    // message about the destination and no saved signal.
    void saveInMediathequePlaceIsRefused()
    {
        Box dialog(nullptr, Box::obxSave);
        dialog.obxRefresh(Box::obxMediatheque);
        QSignalSpy saved(&dialog, &Box::signalObxFileSaved);
        dialog.obxSetSaveFileName(QStringLiteral("histoire"));
        dialog.findChild<QPushButton *>(QStringLiteral("btnNomFichierSauvegarder"))->click();
        QCOMPARE(saved.count(), 0);
        QVERIFY(messageTexts(&dialog).join(QString()).contains(QStringLiteral("Erreur de destination")));
    }

    void deleteRemovesTheConfirmedFile()
    {
        put(boxFolder, QStringLiteral("a.obx"));
        put(boxFolder, QStringLiteral("b.obx"));
        Box dialog(nullptr, Box::obxOpen);
        dialog.obxRefresh(Box::obxPC);
        QTableWidget *table = dialog.findChild<QTableWidget *>(QStringLiteral("twComplet"));
        table->selectRow(rowOf(table, QStringLiteral("a.obx")));
        dialog.findChild<QPushButton *>(QStringLiteral("btnSupprimer"))->click();
        OmbrixMessageBoxV1 *question = box(&dialog, QStringLiteral("deleteConfirmation"));
        QVERIFY(question);
        // The selection moves before the answer: the file asked about is the one removed.
        table->selectRow(rowOf(table, QStringLiteral("b.obx")));
        emit question->signalObxMessageBoxOK();
        QVERIFY(!QFile::exists(boxFolder + QStringLiteral("/a.obx")));
        QVERIFY(QFile::exists(boxFolder + QStringLiteral("/b.obx")));
        // The list is read again after a successful deletion, so the remaining unit moves up to
        // row 0.
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(rowOf(table, QStringLiteral("b.obx")), 0);
    }

    void failedDeleteIsReported()
    {
        put(boxFolder, QStringLiteral("a.obx"));
        Box dialog(nullptr, Box::obxOpen);
        dialog.obxRefresh(Box::obxPC);
        QTableWidget *table = dialog.findChild<QTableWidget *>(QStringLiteral("twComplet"));
        table->selectRow(0);
        dialog.findChild<QPushButton *>(QStringLiteral("btnSupprimer"))->click();
        OmbrixMessageBoxV1 *question = box(&dialog, QStringLiteral("deleteConfirmation"));
        QVERIFY(question);
        // The file vanishes between the question and the answer, which makes the deletion fail
        // without relying on folder permissions, which may not bind every user.
        QVERIFY(QFile::remove(boxFolder + QStringLiteral("/a.obx")));
        emit question->signalObxMessageBoxOK();
        QVERIFY(messageTexts(&dialog).join(QString()).contains(QStringLiteral("n'a pas pu être supprimé")));
        // After a failure the row stays, although the file is gone from the disk.
        QCOMPARE(table->rowCount(), 1);
    }

    void importModeListsTheSiblingBoxOnly()
    {
        put(work.path() + QStringLiteral("/data"), QStringLiteral("exemple.obx"));
        put(home.path() + QStringLiteral("/grovane/obxbox/grovane-tavlox"), QStringLiteral("t.obx"));
        Box dialog(nullptr, Box::obxImport);
        dialog.obxRefresh(Box::obxPC);
        QTableWidget *table = dialog.findChild<QTableWidget *>(QStringLiteral("twComplet"));
        // In import mode the folder is the parent shared by several programs' boxes, one level
        // above the box used when opening or saving.
        QCOMPARE(dialog.obxGetLocalBoxFolder().path(), home.path() + QStringLiteral("/grovane/obxbox"));
        // No program has been chosen yet, so the list is empty. The unit in the data folder must
        // not appear either, as examples are not offered for import.
        QCOMPARE(table->rowCount(), 0);
        QComboBox *apps = dialog.findChild<QComboBox *>(QStringLiteral("cbChoixAppliImporter"));
        // The entry is looked up by its data, the folder name, and not by the text shown. Changing
        // the index is enough to fill the list.
        apps->setCurrentIndex(apps->findData(QStringLiteral("grovane-tavlox")));
        QCOMPARE(table->rowCount(), 1);
        // Importing is announced through a signal of its own, so the receiver can tell it from an
        // ordinary opening.
        QSignalSpy imported(&dialog, &Box::signalObxFileSelectedImport);
        table->selectRow(0);
        dialog.findChild<QPushButton *>(QStringLiteral("btnOuvrir"))->click();
        QCOMPARE(imported.count(), 1);
    }

    // Of the three codes only 1 means that a unit is now open in the dialog. For 0 and -1 an
    // announcement would make the program read a unit that was not loaded.
    void onlyAnOpenedDownloadIsAnnounced_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("announced");
        QTest::newRow("unit opened") << 1 << 1;
        QTest::newRow("handed to the desktop") << 0 << 0;
        QTest::newRow("not written") << -1 << 0;
    }
    void onlyAnOpenedDownloadIsAnnounced()
    {
        QFETCH(int, code);
        QFETCH(int, announced);
        Box dialog(nullptr, Box::obxOpen);
        QSignalSpy selected(&dialog, &Box::signalObxFileSelected);
        // The media library's signal is emitted directly, so the dialog's reaction is tested
        // without a network or a sign-on.
        emit dialog.obxGetMediatheque()->signalMediathequeFileDownloaded(dialog.obxGetFile(), code);
        QCOMPARE(selected.count(), announced);
    }

    void topBarPicturesAreThere()
    {
        Box dialog(nullptr, Box::obxOpen);
        for (OmbrixFlatBoutonV1 *button : dialog.findChildren<OmbrixFlatBoutonV1 *>()) {
            // Buttons whose picture is not from this dialog's own resources, or which have none,
            // are passed over. For the rest all four states are loaded, because a missing resource
            // gives a null pixmap and not an error.
            if (!button->iconeNormale().startsWith(QStringLiteral(":/ombrixboxfilemanagerv1/")))
                continue;
            for (const QString &picture :
                 {button->iconeNormale(), button->iconeSurvol(), button->iconePressed(), button->iconeDisabled()})
                QVERIFY2(!QPixmap(picture).isNull(), qPrintable(picture));
        }
        QVERIFY(!QPixmap(QStringLiteral(":/ombrixboxfilemanagerv1/loupe")).isNull());
    }

    // The full display's text ends in a blank and the simple one's does not. The label is compared
    // exactly, so this difference has to be kept.
    void infoLineNamesPlaceAndDisplay_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<bool>("simple");
        QTest::addColumn<QString>("info");
        QTest::newRow("local") << int(Box::obxPC) << false << "Disque Local | Affichage Complet ";
        QTest::newRow("local, simple") << int(Box::obxPC) << true << "Disque Local | Affichage Simple";
        QTest::newRow("personal box") << int(Box::obxBoxPerso) << false << "Box Personnelle | Affichage Complet ";
        QTest::newRow("shared, simple") << int(Box::obxBoxShare) << true << "Box Partagée | Affichage Simple";
        QTest::newRow("media library") << int(Box::obxMediatheque) << false << "Médiathèque | Affichage Complet ";
    }
    void infoLineNamesPlaceAndDisplay()
    {
        QFETCH(int, place);
        QFETCH(bool, simple);
        QFETCH(QString, info);
        Box dialog(nullptr, Box::obxOpen);
        // The slot is called by its name, so it need not be accessible from here. It runs before
        // the refresh, which must then keep the simple display when it writes the line.
        if (simple)
            QMetaObject::invokeMethod(&dialog, "on_btnChangeAffichage_clicked");
        dialog.obxRefresh(Box::enumOmbrixBoxFileManagerSavingLocation(place));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblInfo"))->text(), info);
    }

    void shopOnlyForTheSharedBoxAndSignOnTakesTheFocus()
    {
        Box dialog(nullptr, Box::obxOpen);
        // isVisible is false for a child of a hidden window, and keyboard focus needs an active
        // one, so the dialog has to be shown and active first.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QLabel *shop = dialog.findChild<QLabel *>(QStringLiteral("lblAchetezEspaceStockage"));
        QWidget *signOn = dialog.findChild<QWidget *>(QStringLiteral("widgetOmbrixSSOLogin"));
        QLineEdit *search = dialog.findChild<QLineEdit *>(QStringLiteral("leRecherche"));
        // The shared place comes first, so the shop label has to appear and then disappear again
        // when the place changes.
        const QList<QPair<Box::enumOmbrixBoxFileManagerSavingLocation, bool>> places{
            {Box::obxBoxShare, true}, {Box::obxPC, false}, {Box::obxBoxPerso, false}, {Box::obxMediatheque, false}};
        for (const auto &place : places) {
            // The focus is moved away before each place, otherwise a sign-on form that kept it
            // from the previous round would pass without having taken it.
            search->setFocus();
            dialog.obxRefresh(place.first);
            QCOMPARE(shop->isVisible(), place.second);
            // Not signed on: each online place waits for the sign-on, typed straight into its form.
            if (place.first != Box::obxPC)
                QTRY_VERIFY(signOn->isAncestorOf(QApplication::focusWidget()));
        }
    }

    // Without a sign-on the media library is the current location, yet the page shown is the
    // sign-on form. A number that is no known place is then ignored, and the location stays as it
    // was.
    void onlinePlaceNeedsSignOn()
    {
        Box dialog(nullptr, Box::obxOpen);
        dialog.obxRefresh(Box::obxMediatheque);
        QStackedWidget *pages = dialog.findChild<QStackedWidget *>(QStringLiteral("stackedWidgetOmbrixBoxFileManager"));
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("pageOmbrixBoxFileManagerSSOLogin"));
        dialog.obxRefresh(static_cast<Box::enumOmbrixBoxFileManagerSavingLocation>(7));
        QCOMPARE(dialog.obxGetLocation(), Box::obxMediatheque);
    }
};

// The dialogs are widgets, so a full QApplication is needed here. The moc file is included because
// the test class is defined in this source file.
QTEST_MAIN(TestBoxFileManagerLocal)
#include "tst_boxfilemanagerlocal.moc"
