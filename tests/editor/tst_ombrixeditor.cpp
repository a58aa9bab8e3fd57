/*
 * Drives the exercise editor through its own widgets and checks what ends up on screen, in the
 * in-memory settings and in the unit's working folder. Most tests build an EditorStage, which owns
 * a shown editor with a loaded unit, then click and type and read back widgets, ExerciseSettings
 * or conf/module.conf through readAll. Tests of an opened unit write that folder's files first,
 * because the editor reads them while loading. Source pictures are drawn into one temporary
 * directory shared by the run, so reusing a name overwrites the earlier file. Modal questions are
 * answered by arming answerNextQuestion before the click that raises them.
 */
#include "abstractexercise.h"
#include "dotlinepixmapitem.h"
#include "exercicedevine.h"
#include "exercicepointeclique.h"
#include "exercicesauts.h"
#include "exercicesuitecontinue.h"
#include "ombrixeditor.h"
#include "ombrixeditorform.h"
#include "ombrixexercicewidgettelecommandev1.h"
#include "ombrixexercicewidgettelecommandev1form.h"
#include "ombrixfilev1.h"
#include "ombrixinstructionv1.h"
#include "ombrixlomv1.h"
#include "ombrixmediathequegetv1.h"
#include "ombrixstickylabelv1.h"
#include "ombrixwidgetassistantetapesv1.h"

#include <QSignalSpy>
#include <QtTest>

#include "../common/answerquestion.h"
#include "../common/picturebombs.h"
#include <functional>

namespace {

// Upper bound in milliseconds for the waits on an exercise's state. A wait ends as soon as its
// condition holds, so the size costs time only on failure.
const int kWait = 10000;

// Draws a picture of the given size and returns its path. The data is PNG whatever the name says,
// so "chat.jpg" or a name without extension also holds PNG bytes.
QString makePicture(const QString &dir, const QString &name, int w, int h, bool transparent = false,
                    const QColor &ground = QColor(90, 160, 220))
{
    // RGB32 has no usable alpha, so the transparent variant needs ARGB32. A new QImage holds
    // uninitialised pixels, hence the fill before painting.
    QImage image(w, h, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(transparent ? QColor(0, 0, 0, 0) : ground);
    if (transparent) {
        // The painter lives in this block so that it has finished with the image before it is
        // saved. The red patch covers the top left: 50 x 50 pixels for a 200 x 200 picture.
        QPainter p(&image);
        p.fillRect(0, 0, w / 4, h / 4, Qt::red);
    }
    const QString path = dir + QLatin1Char('/') + name;
    // Callers pass subfolders that may not exist yet; mkpath creates the missing parents and
    // succeeds when the folder is already there.
    QDir().mkpath(QFileInfo(path).absolutePath());
    image.save(path, "PNG");
    return path;
}

// Flattens an INI file into full keys. QSettings numbers array entries from 1 in the file, so the
// first exercise's first picture is under "images/1/pictures/1/". The map is sorted by key, which
// lets two readings be compared directly.
QVariantMap readAll(const QString &file)
{
    QSettings conf(file, QSettings::IniFormat);
    QVariantMap map;
    for (const QString &key : conf.allKeys())
        map.insert(key, conf.value(key));
    return map;
}

// Searches all the active states, since a state machine can be in a parent state and its children
// at once. States are matched by objectName, so renaming one in an exercise breaks the callers.
bool inState(AbstractExercise *ex, const QString &name)
{
    for (QAbstractState *s : ex->obxStateMachine()->configuration())
        if (s->objectName() == name)
            return true;
    return false;
}

// An editor on a fresh unit, shown, on its first exercise with the picture view up.
struct EditorStage
{
    // Without an argument the stage gets a fresh unit; given one, it opens what that unit's folder
    // already holds. The window is shown before loading so that the view has a real size when
    // clicks are mapped onto it.
    explicit EditorStage(const QSharedPointer<OmbrixFileV1> &file = QSharedPointer<OmbrixFileV1>(new OmbrixFileV1()))
        : unit(file)
    {
        editor.resize(1200, 900);
        editor.show();
        // A constructor cannot return from the test function: a window never shown fails it here.
        QTest::qVerify(QTest::qWaitForWindowExposed(&editor), "qWaitForWindowExposed(&editor)", "", __FILE__, __LINE__);
        // The unit has to be in place before loadUnit, which fills the editor from it.
        editor.obxEditorSetUnit(unit);
        editor.loadUnit();
        // Clicks on a picture need the view visible, and some pages hide it, such as
        // ExerciseTitle, so the stage settles on a page that shows it.
        ui()->tbExercise->setCurrentWidget(ui()->setImages);
    }
    Ui::OmbrixEditor *ui() const { return editor.form(); }
    QString conf() const { return editor.workingFolder() + QStringLiteral("/conf/module.conf"); }
    // Builds a path in the unit's data folder, where the editor keeps its own converted copies of
    // the pictures.
    QString data(const QString &name) const { return editor.workingFolder() + QStringLiteral("/data/") + name; }
    // The current exercise must have a picture, since at() accepts only valid indexes. The
    // returned pointer is borrowed: it must not be used once the picture has been deleted.
    DotlinePixmapItem *shown() const { return editor.currentPictures().at(editor.currentPicture()).data(); }
    // Takes a position in the picture's own pixels and maps it to the scene, then to the viewport,
    // so zoom and scrolling don't matter. The last step rounds to whole pixels, which is why the
    // dot checks allow a small tolerance.
    void click(QPointF itemPos, Qt::MouseButton button = Qt::LeftButton)
    {
        QGraphicsView *view = ui()->gv_ImageEnCours;
        QTest::mouseClick(view->viewport(), button, Qt::NoModifier, view->mapFromScene(shown()->mapToScene(itemPos)));
    }
    // Goes through the picture page as a teacher would, but hands the paths straight to addPicture
    // instead of using the file dialog.
    void addPictures(const QStringList &paths)
    {
        ui()->btnAddPictures->click();
        // A failed QVERIFY returns from this helper only: the test is marked as failed, its body
        // goes on, and the picture page is still open.
        for (const QString &p : paths)
            QVERIFY(editor.addPicture(p));
        ui()->btnleavePicturesChoice->click();
    }

    // Declared before the editor, so it is initialised first and released last; the editor never
    // outlives the stage's hold on its unit.
    QSharedPointer<OmbrixFileV1> unit;
    OmbrixEditor editor;
};

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data supplies
// the rows for the slot of the same name, which then runs once per row.
class TestOmbrixEditor : public QObject
{
    Q_OBJECT
private:
    // made in initTestCase: listing the functions exits before any destructor runs
    QScopedPointer<QTemporaryDir> m_dir;
    // Looks the directory up at each call rather than storing its path, because m_dir is still
    // null when this member is initialised. path() may be called only after initTestCase.
    struct Sources
    {
        const TestOmbrixEditor *owner;
        QString path() const { return owner->m_dir->path(); }
    } m_sources{this};

private slots:
    // Runs once before the tests. If the directory cannot be made, the failure here stops the
    // others from running without a place for their pictures.
    void initTestCase()
    {
        m_dir.reset(new QTemporaryDir());
        QVERIFY(m_dir->isValid());
    }
    // No unit is set and nothing is loaded, so these values come from the form and the constructor
    // alone.
    void formStartsAsDrawn()
    {
        OmbrixEditor editor;
        Ui::OmbrixEditor *ui = editor.form();
        QVERIFY(!ui->btnDeleteExercise->isEnabled());
        QVERIFY(!ui->btnDeleteCurrentImage->isEnabled());
        QVERIFY(ui->rbConsignePointeClique->isChecked());
        QVERIFY(ui->rbAscending->isChecked() && ui->rbSautAscending->isChecked());
        QVERIFY(ui->btnTestNormal->isChecked());
        QCOMPARE(ui->sbNbImagesToShow->minimum(), 5);
        QCOMPARE(ui->sbNbImagesToShow->maximum(), 20);
        // The file holds half of this number, so a step of 2 moves the stored value by one: 41 is
        // written as 20 and comes back as 40.
        QCOMPARE(ui->sbStickyLabelsRadius->singleStep(), 2);
        QCOMPARE(ui->gv_ImageEnCours->contextMenuPolicy(), Qt::CustomContextMenu);
        QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorHome);
        QCOMPARE(editor.stepAssistant()->currentStep(), 0);
        // The box carries its exercise type as a property, and the number must match the enum
        // value.
        QCOMPARE(ui->ombrixInstructionSauts->property("ExerciseType").toInt(), int(OmbrixEditor::Sauts));
    }

    // The pictures the form names are shipped with it.
    void iconsLoad_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {":/icons/try", ":/icons/disk", ":/icons/mediathequeUp", ":/icons/dataDown",
                                 ":/icons/ok", ":/icons/warning", ":/icons/notok"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void iconsLoad()
    {
        QFETCH(QString, name);
        OmbrixEditor editor;
        // A QIcon built from a missing file does not report it, so the resource's existence is
        // checked separately.
        QVERIFY(QFile::exists(name));
        const QPixmap pixmap = QIcon(name).pixmap(32, 32);
        QVERIFY(!pixmap.isNull());
        // drawn, not empty
        const QImage image = pixmap.toImage();
        // The middle is computed from the image's real size, because on a high-density screen the
        // pixmap can be larger than 32 x 32.
        QVERIFY(image.pixelColor(image.width() / 2, image.height() / 2).alpha() > 0);
    }

    // Each button, tool-box page and tab carries its own picture.
    void iconsOnTheirWidgets_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QSize>("size"); // invalid: the style's own
        const QSize bar(24, 24);
        QTest::newRow("try button") << "button" << "btnTrySettings" << ":/icons/try" << bar;
        QTest::newRow("save button") << "button" << "btnSaveUnit" << ":/icons/disk" << bar;
        QTest::newRow("publish button") << "button" << "btnMediathequePush" << ":/icons/mediathequeUp" << bar;
        // This icon comes from another component's resources, under a different prefix than the
        // rest. The invalid size makes the test skip the iconSize comparison.
        QTest::newRow("end of the picture choice")
            << "button" << "btnleavePicturesChoice" << ":/ombrixssologinv1/ok" << QSize();
        // The name column is text, so the page's index is stored as a string and turned back into
        // a number by the test. The four pages share one picture.
        for (int page = 0; page < 4; ++page)
            QTest::newRow(qPrintable(QStringLiteral("exercises page %1").arg(page + 1)))
                << "page" << QString::number(page) << ":/icons/try" << QSize();
        QTest::newRow("media library tab") << "tab" << "tab_mediatheque" << ":/icons/dataDown" << QSize();
        QTest::newRow("local disk tab") << "tab" << "tab_localSearch" << ":/icons/disk" << QSize();
    }
    void iconsOnTheirWidgets()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, icon);
        QFETCH(QSize, size);
        OmbrixEditor editor;
        Ui::OmbrixEditor *ui = editor.form();
        QIcon carried;
        if (kind == QLatin1String("button")) {
            // The lookup is by object name, so the names in the table must follow any renaming in
            // the form. The check comes before the pointer is used.
            auto *button = editor.findChild<QAbstractButton *>(name);
            QVERIFY(button);
            carried = button->icon();
            if (size.isValid())
                QCOMPARE(button->iconSize(), size);
        } else if (kind == QLatin1String("page")) {
            QCOMPARE(ui->tbExercise->count(), 4);
            carried = ui->tbExercise->itemIcon(name.toInt());
        } else {
            // A page that is not in the tab widget gives -1, which the next check catches before
            // the index is used.
            const int tab = ui->tw_loadPictures->indexOf(editor.findChild<QWidget *>(name));
            QVERIFY(tab >= 0);
            carried = ui->tw_loadPictures->tabIcon(tab);
        }
        QVERIFY(!carried.isNull());
        // The same picture, drawn at one size from both.
        const QImage expected = QIcon(icon).pixmap(24, 24).toImage();
        QVERIFY(!expected.isNull());
        // QIcon has no equality operator, so both icons are drawn at the same size and their
        // pixels compared.
        QCOMPARE(carried.pixmap(24, 24).toImage(), expected);
    }

    // What the pupil reads: the tokens filled with the exercise's order and step.
    void pupilInstruction_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("read");
        const QString text = QStringLiteral("Saute de %pas% en %pas% dans l'ordre %ordre% !");
        // Each type fills only the tokens it has settings for: Sauts and Devine fill step and
        // order, SuiteContinue the order alone, and PointeClique returns the text unchanged.
        QTest::newRow("sauts") << int(OmbrixEditor::Sauts) << "Saute de 3 en 3 dans l'ordre décroissant !";
        QTest::newRow("devine") << int(OmbrixEditor::DevineSuivant) << "Saute de 4 en 4 dans l'ordre croissant !";
        QTest::newRow("suite") << int(OmbrixEditor::SuiteContinue) << "Saute de %pas% en %pas% dans l'ordre croissant !";
        QTest::newRow("pointe") << int(OmbrixEditor::PointeClique) << text;
    }
    void pupilInstruction()
    {
        QFETCH(int, type);
        QFETCH(QString, read);
        ExerciseValues values;
        // Sauts and Devine get different steps and opposite orders, so reading the wrong type's
        // settings would change the sentence.
        values.sautsStepValue = 3;
        values.sautsAscendingOrder = false;
        values.devineStepValue = 4;
        values.devineAscendingOrder = true;
        values.suiteContinueAscendingOrder = true;
        // The function is static and takes its values as an argument, so this half needs no
        // editor.
        QCOMPARE(OmbrixEditor::pupilInstruction(QStringLiteral("Saute de %pas% en %pas% dans l'ordre %ordre% !"), type,
                                                values),
                 read);

        // the box shown tells it under itself, and follows the exercise's settings
        EditorStage s;
        // The instruction boxes are visible on this page only after a type is chosen. This part
        // does not depend on the row and is repeated for each.
        s.ui()->tbExercise->setCurrentWidget(s.ui()->ExerciseTitle);
        s.ui()->rbConsigneSauts->click();
        s.ui()->ombrixInstructionSauts->obxInstructionSetText(QStringLiteral("De %pas% en %pas%, %ordre%"));
        // The settings change after the text was typed, so the preview must be computed again:
        // both %pas% become 5 and %ordre% becomes décroissant.
        s.ui()->sbStep->setValue(5);
        s.ui()->rb_sautsDescending->setChecked(true);
        QCOMPARE(s.ui()->lbl_instructionPreview->text(), QStringLiteral("L'élève lira : « De 5 en 5, décroissant »"));
        QVERIFY(s.ui()->lbl_instructionPreview->toolTip().contains(QStringLiteral("%pas%")));
    }

    void pictureConversion_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QSize>("converted");
        // The longer side becomes 500 and the other follows in proportion, up or down: 1000 x 500
        // is halved to 500 x 250, while 100 x 200 is multiplied by 2.5 to 250 x 500.
        QTest::newRow("wide") << "chat.png" << QSize(1000, 500) << "chat.jpg" << QSize(500, 250);
        QTest::newRow("small, enlarged") << "tall.png" << QSize(100, 200) << "tall.jpg" << QSize(250, 500);
        // The stored name keeps only what precedes the first dot, so "photo.vacances.2020.png"
        // becomes "photo.jpg".
        QTest::newRow("dots in name") << "photo.vacances.2020.png" << QSize(300, 300) << "photo.jpg" << QSize(500, 500);
        QTest::newRow("no dot") << "dessin" << QSize(50, 40) << "dessin.jpg" << QSize(500, 400);
        QTest::newRow("large photo") << "grande.png" << QSize(4000, 3000) << "grande.jpg" << QSize(500, 375);
    }
    void pictureConversion()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(QString, target);
        QFETCH(QSize, converted);
        EditorStage s;
        const QString source =
            makePicture(m_sources.path() + QStringLiteral("/conv"), file, size.width(), size.height());
        s.addPictures({source});
        QCOMPARE(s.editor.currentPictures().size(), 1);
        QCOMPARE(s.shown()->obxDotlinePixmapItemGetImagePath(), s.data(target));
        // QImageReader takes the size from the file itself, so this checks the picture written to
        // disk and not the pixmap in memory.
        QCOMPARE(QImageReader(s.data(target)).size(), converted);
        QVERIFY(QFile::exists(source)); // the teacher's file stays where it was
        // A new picture has no title, and the label then shows this text even though the picture
        // is the current one.
        QCOMPARE(s.ui()->lb_ImageTitle->text(), QStringLiteral("Aucune Image sélectionnée"));
        s.ui()->leImageTitle->setText(QStringLiteral("Un chat"));
        // setText does not emit editingFinished, and the editor takes the title over on that
        // signal, so the tests emit it by hand after filling a title field.
        emit s.ui()->leImageTitle->editingFinished();
        QCOMPARE(s.shown()->obxDotlinePixmapItemGetImageTitle(), QStringLiteral("Un chat"));
        QCOMPARE(s.ui()->lb_ImageTitle->text(), QStringLiteral("Titre de l'image : Un chat"));
    }

    // chat.png and chat.jpg both lead to data/chat.jpg, so the second gets the suffix -1. Their
    // opposite proportions, 500 x 250 and 250 x 500, prove that neither file replaced the other.
    void sameNamesStaySeparateAndAlphaTurnsWhite()
    {
        EditorStage s;
        const QString a = makePicture(m_sources.path() + QStringLiteral("/a"), QStringLiteral("chat.png"), 200, 100);
        const QString b = makePicture(m_sources.path() + QStringLiteral("/b"), QStringLiteral("chat.jpg"), 100, 200);
        const QString t = makePicture(m_sources.path(), QStringLiteral("clair.png"), 200, 200, true);
        s.addPictures({a, b, t});
        QCOMPARE(s.editor.currentPictures().at(0)->obxDotlinePixmapItemGetImagePath(), s.data("chat.jpg"));
        QCOMPARE(s.editor.currentPictures().at(1)->obxDotlinePixmapItemGetImagePath(), s.data("chat-1.jpg"));
        QCOMPARE(QImageReader(s.data("chat.jpg")).size(), QSize(500, 250));
        QCOMPARE(QImageReader(s.data("chat-1.jpg")).size(), QSize(250, 500));
        const QImage flat(s.data("clair.jpg"));
        // The 200 pixel picture is enlarged 2.5 times, so (400, 400) comes from (160, 160), well
        // outside the red patch. JPEG has no alpha, so transparency must be laid on white before
        // saving.
        QVERIFY(qGray(flat.pixel(400, 400)) > 240); // transparent ground: white, not black
        // The red patch now reaches 125 pixels, so (20, 20) lies inside it. The loose limits leave
        // room for JPEG's changes to the colours.
        QVERIFY(qRed(flat.pixel(20, 20)) > 200 && qGreen(flat.pixel(20, 20)) < 60);
    }

    void pictureFromTheMediaLibrary()
    {
        EditorStage s;
        OmbrixMediathequeGetV1 *browser = s.ui()->obxMediathequeGet;
        // The browser's own file object stands for the downloaded resource, filled here with a
        // title and a picture, so no server is needed.
        QSharedPointer<OmbrixFileV1> resource = browser->obxGetFile();
        QVERIFY(resource);
        resource->obxFileGetLOM()->obxLOMsetGeneralTitle(QStringLiteral("fre"), QStringLiteral("Le phare"));
        const QString folder = resource->obxFileGetUnitDirectory()->absolutePath();
        const QString file = makePicture(folder + QStringLiteral("/data"), QStringLiteral("phare.png"), 300, 200);
        resource->obxFileSetFileList({file}, folder, QStringLiteral("obx"));

        s.ui()->btnAddPictures->click();
        s.ui()->tw_loadPictures->setCurrentWidget(s.ui()->tab_mediatheque);
        QVERIFY(browser->isVisible());
        // The second argument is the download's result: 0 and -1 must add nothing, and only 1
        // brings the picture in.
        emit browser->signalMediathequeFileDownloaded(resource, 0);
        emit browser->signalMediathequeFileDownloaded(resource, -1);
        QVERIFY(s.editor.currentPictures().isEmpty());
        emit browser->signalMediathequeFileDownloaded(resource, 1);
        QCOMPARE(s.editor.currentPictures().size(), 1);
        // The title comes from the resource's record, unlike a picture from the disk, which starts
        // without one.
        QCOMPARE(s.editor.currentPictures().at(0)->obxDotlinePixmapItemGetImageTitle(), QStringLiteral("Le phare"));
        QCOMPARE(s.editor.currentPictures().at(0)->obxDotlinePixmapItemGetImagePath(), s.data("phare.jpg"));
        // The record is stored beside the picture under the same base name. The two must keep
        // matching names, because deleting the picture removes both.
        QVERIFY(QFile::exists(s.data("phare.xml")));
        // the same resource again: a free name, and its record beside it
        emit browser->signalMediathequeFileDownloaded(resource, 1);
        QCOMPARE(s.editor.currentPictures().at(1)->obxDotlinePixmapItemGetImagePath(), s.data("phare-1.jpg"));
        QVERIFY(QFile::exists(s.data("phare-1.xml")));
        // the browser's close button leaves the page like the button below it
        emit browser->signalObxMediathequeGetCloseOrHide();
        QCOMPARE(s.ui()->swAssistant->currentWidget(), s.ui()->pageEditorExercises);
        QCOMPARE(s.ui()->lb_ImageTitle->text(), QStringLiteral("Titre de l'image : Le phare"));
        // Both entries come from the same resource, but each has its own pair of files: deleting
        // the second must leave the first pair alone.
        s.ui()->lwImagesExercice->setCurrentRow(1);
        s.ui()->btnDeleteCurrentImage->click();
        QVERIFY(!QFile::exists(s.data("phare-1.xml")) && !QFile::exists(s.data("phare-1.jpg")));
        QVERIFY(QFile::exists(s.data("phare.xml")) && QFile::exists(s.data("phare.jpg")));
    }

    void unreadablePictureIsRefused()
    {
        EditorStage s;
        // The name ends in .png but the content is text, so the refusal has to come from reading
        // the file and not from its extension.
        const QString broken = m_sources.path() + QStringLiteral("/casse.png");
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("ceci n'est pas une image");
        f.close();
        // A spy records only what is emitted after it is made, so it comes before the two
        // attempts.
        QSignalSpy refused(&s.editor, &OmbrixEditor::signalObxEditorPictureRefused);
        s.ui()->btnAddPictures->click();
        QVERIFY(!s.editor.addPicture(broken));
        QVERIFY(!s.editor.addPicture(m_sources.path() + QStringLiteral("/absente.jpg")));
        QCOMPARE(refused.size(), 2);
        // The message names the refused file, so that a teacher adding several pictures knows
        // which one failed.
        QVERIFY(refused.at(0).at(0).toString().contains(QStringLiteral("casse.png")));
        QVERIFY(s.editor.currentPictures().isEmpty());
        // A refusal must leave no trace: no entry in the list and no half-made file in data/.
        QCOMPARE(s.ui()->lw_Images->count(), 0);
        QCOMPARE(QDir(s.data(QString())).entryList(QDir::Files).size(), 0);
    }

    void dotsAreLaidWithTheMouse()
    {
        EditorStage s;
        s.addPictures({makePicture(m_sources.path(), QStringLiteral("maison.png"), 400, 300)});
        QVERIFY(s.ui()->gv_ImageEnCours->isVisible());
        DotlinePixmapItem *item = s.shown();
        QVERIFY(item->isVisible());
        // This is the size of the converted picture, 500 x 375 for the 400 x 300 source. The
        // clicks are given as fractions of it, the form in which the dots are stored.
        const QSizeF size = item->pixmap().size();
        s.click(QPointF(size.width() * 0.25, size.height() * 0.5));
        s.click(QPointF(size.width() * 0.75, size.height() * 0.5));
        s.click(QPointF(size.width() * 0.5, size.height() * 0.2));
        QCOMPARE(item->stickyLabels().size(), 3);
        // The right click is far from all the dots, yet one goes: the last one laid. The checks at
        // the end find the first two still in their places.
        s.click(QPointF(10, 10), Qt::RightButton);
        QCOMPARE(item->stickyLabels().size(), 2);
        // drag dot 2 down
        QGraphicsView *view = s.ui()->gv_ImageEnCours;
        // Pressing on an existing dot takes hold of it instead of adding another, so the press
        // must land exactly where dot 2 is. The count stays at 2 after the release.
        const QPoint from = view->mapFromScene(item->mapToScene(item->stickyLabels().at(1)->pos()));
        const QPointF toItem(size.width() * 0.75, size.height() * 0.8);
        const QPoint to = view->mapFromScene(item->mapToScene(toItem));
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, from);
        // QTest::mouseMove has no way to say that a button is held, and without it the move would
        // not be a drag. The event is therefore built by hand, with the left button among the
        // pressed ones.
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, to);
        QCOMPARE(item->stickyLabels().size(), 2);
        const QList<QPointF> rel = item->obxDotlinePixmapItemGetStickyLabels();
        // 0.01 is 5 pixels of a 500 pixel side, enough for the rounding to whole viewport pixels.
        QVERIFY(qAbs(rel.at(0).x() - 0.25) < 0.01 && qAbs(rel.at(0).y() - 0.5) < 0.01);
        QVERIFY(qAbs(rel.at(1).x() - 0.75) < 0.01 && qAbs(rel.at(1).y() - 0.8) < 0.01);
    }

    void exerciseListAndSettings()
    {
        EditorStage s;
        Ui::OmbrixEditor *ui = s.ui();
        QCOMPARE(ui->lwExercisesTitle->count(), 1);
        ui->ombrixInstructionPointeClique->obxInstructionSetText(QStringLiteral("Clique sur les points"));
        // Sauts and Devine share their start, step and order widgets, so this 7 must reach both
        // types' settings, as checked below.
        ui->sbSautsStartValue->setValue(7);
        ui->btnAddExercise->click();
        QCOMPARE(ui->lwExercisesTitle->count(), 2);
        QCOMPARE(ui->lwExercisesTitle->currentRow(), 1);
        QCOMPARE(ui->lwExercisesTitle->item(1)->text(), QStringLiteral("Exercice N°2"));
        QVERIFY(ui->btnDeleteExercise->isEnabled());
        // These pointers belong to the editor and are used only before the deletions further down.
        ExerciseSettings *first = s.editor.exercisesSettings().at(0);
        ExerciseSettings *second = s.editor.exercisesSettings().at(1);
        QCOMPARE(first->sautsStartValue, 7);
        QCOMPARE(first->devineStartValue, 7);
        // The new exercise starts from the defaults: the 7 typed for the first one is not carried
        // over. The instruction text is the exception.
        QCOMPARE(second->sautsStartValue, 1);
        QCOMPARE(ui->sbNbImagesToShow->value(), 5);
        QCOMPARE(ui->sbStep->value(), 2);
        QCOMPARE(ui->sbNbMiddleValues->value(), 0);
        // the new exercise keeps a copy of the instruction shown before
        QVERIFY(second->instructionPointeClique.first.contains(QStringLiteral("Clique sur les points")));

        // The step goes to 4 first to make room for two middle values. With a step of 1 there is
        // no number between two jumps, so the maximum drops to 0 and the 2 is pulled down with it,
        // in the widget and in the settings.
        ui->sbStep->setValue(4);
        ui->sbNbMiddleValues->setValue(2);
        ui->sbStep->setValue(1);
        QCOMPARE(ui->sbNbMiddleValues->maximum(), 0);
        QCOMPARE(second->sautsNbMiddleValues, 0);
        QCOMPARE(second->devineStepValue, 1);
        ui->rb_sautsDescending->setChecked(true);
        QVERIFY(!second->sautsAscendingOrder && !second->devineAscendingOrder);
        // This pair of buttons belongs to SuiteContinue alone, unlike rb_sautsDescending, which
        // changes two types at once.
        ui->rb_descending->setChecked(true);
        QVERIFY(!second->suiteContinueAscendingOrder);
        ui->cbShowNumbers->setChecked(true);
        QVERIFY(second->pointeCliqueShowNumbers);
        ui->sbStartValue->setValue(-3);
        QCOMPARE(second->suiteContinueStartValue, -3);
        ui->sbNbImagesToShow->setValue(9);
        QCOMPARE(second->nbImagesToShow, 9);
        // Everything since the addition was typed with the second exercise current; the first must
        // still hold its old values.
        QVERIFY(first->pointeCliqueShowNumbers == false && first->nbImagesToShow == 5);

        ui->leExerciseTitle->setText(QStringLiteral("Les animaux"));
        emit ui->leExerciseTitle->editingFinished();
        QCOMPARE(ui->lwExercisesTitle->item(1)->text(), QStringLiteral("Les animaux"));
        QCOMPARE(ui->lb_ExerciseTitle->text(), QStringLiteral("Exercice en cours : Les animaux"));
        QCOMPARE(second->title, QStringLiteral("Les animaux"));

        // back to the first: its values come back into the widgets
        ui->lwExercisesTitle->setCurrentRow(0);
        QCOMPARE(ui->sbSautsStartValue->value(), 7);
        QVERIFY(!ui->cbShowNumbers->isChecked());

        // Sauts and Devine share one group
        ui->ombrixInstructionSauts->setChecked(true);
        // The shared group stays enabled while at least one of the two boxes is checked.
        // Unchecking Devine leaves it on because of Sauts; unchecking Sauts as well turns it off.
        ui->ombrixInstructionDevine->setChecked(true);
        ui->ombrixInstructionDevine->setChecked(false);
        QVERIFY(ui->gb_sauts->isEnabled());
        QCOMPARE(ui->ombrixInstructionDevine->title(), QStringLiteral("Exercice Devine désactivé"));
        ui->ombrixInstructionSauts->setChecked(false);
        QVERIFY(!ui->gb_sauts->isEnabled());

        ui->btnAddExercise->click();
        QCOMPARE(ui->lwExercisesTitle->count(), 3);
        // The question is modal and blocks inside click(), so its answer has to be armed
        // beforehand.
        answerNextQuestion(QMessageBox::Yes);
        ui->btnDeleteExercise->click();
        QCOMPARE(ui->lwExercisesTitle->count(), 2);
        // After a deletion the first exercise becomes the current one, not a neighbour of the one
        // removed.
        QCOMPARE(s.editor.currentExercise(), 0);
        QVERIFY(ui->btnDeleteExercise->isEnabled());
        answerNextQuestion(QMessageBox::Yes);
        ui->btnDeleteExercise->click();
        QCOMPARE(ui->lwExercisesTitle->count(), 1);
        QVERIFY(!ui->btnDeleteExercise->isEnabled());
        // click() does nothing on a disabled button, so no question appears, none is armed, and
        // the last exercise stays.
        ui->btnDeleteExercise->click();
        QCOMPARE(s.editor.exercisesSettings().size(), 1);

        ui->rbConsigneSauts->click();
        // The frame itself is hidden on the current tool-box page, so isVisible() would be false
        // for both boxes. isVisibleTo() tells only what would show once the frame does.
        QVERIFY(ui->ombrixInstructionSauts->isVisibleTo(ui->frm_instructions));
        QVERIFY(!ui->ombrixInstructionPointeClique->isVisibleTo(ui->frm_instructions));
    }

    // "Supprimer cet exercice" takes the exercise's pictures and dots for good: it asks first,
    // naming the exercise, and "Annuler" keeps everything.
    void deletingAnExerciseAsks()
    {
        EditorStage s;
        s.addPictures({makePicture(m_sources.path(), QStringLiteral("garde.png"), 200, 200)});
        s.click(QPointF(50, 50));
        s.ui()->leExerciseTitle->setText(QStringLiteral("Le chat"));
        emit s.ui()->leExerciseTitle->editingFinished();
        // The delete button is disabled for a single exercise, so a second one is added before
        // going back to the first.
        s.ui()->btnAddExercise->click();
        s.ui()->lwExercisesTitle->setCurrentRow(0);
        QCOMPARE(s.editor.currentExercise(), 0);

        QString asked;
        // The question's text is copied into asked, so the test can check that it names the
        // exercise.
        answerNextQuestion(QMessageBox::Cancel, &asked);
        s.ui()->btnDeleteExercise->click();
        QVERIFY2(asked.contains(QStringLiteral("« Le chat »")), qPrintable(asked));
        QCOMPARE(s.editor.exercisesSettings().size(), 2);
        QCOMPARE(s.ui()->lwExercisesTitle->item(0)->text(), QStringLiteral("Le chat"));
        // After Cancel the title, the picture and its dot must all still be there, not just the
        // number of exercises.
        QCOMPARE(s.editor.exercisesSettings().at(0)->pictures.size(), 1);
        QCOMPARE(s.editor.exercisesSettings().at(0)->pictures.at(0)->obxDotlinePixmapItemGetStickyLabels().size(), 1);

        // Cleared so that a text found later can only come from the second question.
        asked.clear();
        answerNextQuestion(QMessageBox::Yes, &asked);
        s.ui()->btnDeleteExercise->click();
        QVERIFY(!asked.isEmpty());
        QCOMPARE(s.editor.exercisesSettings().size(), 1);
        // The exercise left is the second one, which never had a picture; this shows that the
        // right one was removed.
        QVERIFY(s.editor.exercisesSettings().at(0)->pictures.isEmpty());
    }

    // The writer's result says what is missing: 0 for a complete unit, 1 for an exercise without
    // picture, 2 for a picture without dot. The file is written in all three cases.
    void writerResults()
    {
        EditorStage s;
        // one exercise, no picture
        QCOMPARE(s.editor.writeTemporaryConfigFile(), 1);
        QCOMPARE(readAll(s.conf()).value("images/1/pictures/size").toInt(), 0);
        s.addPictures({makePicture(m_sources.path(), QStringLiteral("vide.png"), 200, 200)});
        QCOMPARE(s.editor.writeTemporaryConfigFile(), 2);
        QCOMPARE(readAll(s.conf()).value("images/1/pictures/1/points/size").toInt(), 0);
        // a picture without dot, then an exercise without picture: the last one counts
        s.ui()->btnAddExercise->click();
        QCOMPARE(s.editor.writeTemporaryConfigFile(), 1);
        // the save step enables try, save and publish only for a complete unit
        s.editor.stepAssistant()->obxWidgetAssistantSetEtapeCourante(2);
        QVERIFY(!s.ui()->btnSaveUnit->isEnabled() && !s.ui()->btnTrySettings->isEnabled());
        // The exercise just added is the current one, so this removes the empty exercise and
        // leaves the picture without dot.
        answerNextQuestion(QMessageBox::Yes);
        s.ui()->btnDeleteExercise->click();
        // The picture view must be back on screen, with the picture current, before a click can
        // lay a dot on it.
        s.editor.stepAssistant()->obxWidgetAssistantSetEtapeCourante(1);
        s.ui()->tbExercise->setCurrentWidget(s.ui()->setImages);
        s.ui()->lwImagesExercice->setCurrentRow(0);
        s.click(QPointF(50, 50));
        s.editor.stepAssistant()->obxWidgetAssistantSetEtapeCourante(2);
        QVERIFY(s.ui()->btnSaveUnit->isEnabled() && s.ui()->btnTrySettings->isEnabled()
                && s.ui()->btnMediathequePush->isEnabled());
    }

    // The whole road: pictures and dots, the four types' settings, the file key by key,
    // read back into a fresh editor and written again, then played by the exercises.
    void settingsFileRoundTripAndPlay()
    {
        // Held outside both editor blocks, so the unit and its folder outlive the first editor and
        // can be opened by the second.
        QSharedPointer<OmbrixFileV1> unit(new OmbrixFileV1());
        {
            EditorStage s(unit);
            Ui::OmbrixEditor *ui = s.ui();
            s.addPictures({makePicture(m_sources.path(), QStringLiteral("maison.png"), 400, 300),
                           makePicture(m_sources.path(), QStringLiteral("arbre.png"), 300, 400)});
            // The two pictures have opposite proportions, 500 x 375 and 375 x 500, and get dots at
            // the same fractions: a mix-up of width and height would show in the file.
            for (int p = 0; p < 2; ++p) {
                ui->lwImagesExercice->setCurrentRow(p);
                const QSizeF size = s.shown()->pixmap().size();
                s.click(QPointF(size.width() * 0.2, size.height() * 0.25));
                s.click(QPointF(size.width() * 0.8, size.height() * 0.25));
                s.click(QPointF(size.width() * 0.5, size.height() * 0.75));
            }
            // The loop ended on the second row, so the title goes to arbre and not to maison.
            ui->leImageTitle->setText(QStringLiteral("Arbre"));
            emit ui->leImageTitle->editingFinished();
            ui->cbShowNumbers->setChecked(true);
            // This start value is SuiteContinue's. The one on the next line serves Sauts and
            // Devine, and the two differ so that the file's keys can be told apart.
            ui->sbStartValue->setValue(3);
            ui->sbSautsStartValue->setValue(2);
            ui->sbStep->setValue(5);
            ui->sbNbMiddleValues->setValue(1);
            ui->rb_sautsDescending->setChecked(true);
            for (OmbrixInstructionV1 *box : {ui->ombrixInstructionPointeClique, ui->ombrixInstructionSuiteContinue,
                                             ui->ombrixInstructionSauts, ui->ombrixInstructionDevine})
                box->setChecked(true);
            ui->ombrixInstructionSauts->obxInstructionSetText(QStringLiteral("Saute de %pas% en %pas%"));
            ui->le_auteur->setText(QStringLiteral("Mme Leroux"));
            ui->leGeneralTitle->setText(QStringLiteral("Ma maison"));
            emit ui->leGeneralTitle->editingFinished();
            ui->sbLevel->setValue(3);
            ui->sbStickyLabelsRadius->setValue(41);
            // No writer is called here: moving to the save step writes the file read below.
            s.editor.stepAssistant()->obxWidgetAssistantSetEtapeCourante(2);
            QVERIFY(ui->btnSaveUnit->isEnabled());
        }
        const QString folder = unit->obxFileGetUnitDirectory()->absolutePath();
        const QString confPath = folder + QStringLiteral("/conf/module.conf");
        const QVariantMap first = readAll(confPath);
        QCOMPARE(first.value("titre").toString(), QStringLiteral("Ma maison"));
        QCOMPARE(first.value("auteur").toString(), QStringLiteral("Mme Leroux"));
        // The level is stored counting from 0, so the 3 shown is written as 2. The radius below is
        // half of 41, rounded down to 20.
        QCOMPARE(first.value("niveauDifficulte").toInt(), 2);
        QCOMPARE(first.value("rayonStickyLabels").toInt(), 20);
        // The test never touches the colours, so these are the defaults, blue and yellow.
        QCOMPARE(first.value("couleurNormale").value<QColor>(), QColor(0, 0, 255));
        QCOMPARE(first.value("couleurFin").value<QColor>(), QColor(255, 255, 0));
        QCOMPARE(first.value("images/size").toInt(), 1);
        QCOMPARE(first.value("images/1/titreExercice").toString(), QStringLiteral("Exercice N°1"));
        QCOMPARE(first.value("images/1/nbImagesToShow").toInt(), 5);
        QCOMPARE(first.value("images/1/pictures/size").toInt(), 2);
        QCOMPARE(first.value("images/1/pictures/1/cheminImage").toString(), QStringLiteral("maison.jpg"));
        QCOMPARE(first.value("images/1/pictures/2/cheminImage").toString(), QStringLiteral("arbre.jpg"));
        QCOMPARE(first.value("images/1/pictures/2/titreImage").toString(), QStringLiteral("Arbre"));
        QCOMPARE(first.value("images/1/pictures/1/points/size").toInt(), 3);
        QVERIFY(qAbs(first.value("images/1/pictures/1/points/1/pointx").toDouble() - 0.2) < 0.01);
        QVERIFY(qAbs(first.value("images/1/pictures/2/points/3/pointy").toDouble() - 0.75) < 0.01);
        // Each type's group holds one entry per exercise. The activation flag is compared as text,
        // so the written form has to be the word true.
        for (const char *group : {"pointeClique", "suiteContinue", "sauts", "devine"}) {
            QCOMPARE(first.value(QLatin1String(group) + QStringLiteral("/size")).toInt(), 1);
            QCOMPARE(first.value(QLatin1String(group) + QStringLiteral("/exerciseActivated")).toString(),
                     QStringLiteral("true"));
            QCOMPARE(first.value(QLatin1String(group) + QStringLiteral("/consigneSequence")).toString(), QString());
        }
        QCOMPARE(first.value("pointeClique/1/PointeCliqueShowNumbers").toBool(), true);
        QCOMPARE(first.value("suiteContinue/1/SuiteContinueStartValue").toInt(), 3);
        QCOMPARE(first.value("suiteContinue/1/SuiteContinueAscendingOrder").toBool(), true);
        QCOMPARE(first.value("sauts/1/SautsStartValue").toInt(), 2);
        QCOMPARE(first.value("sauts/1/SautsStepValue").toInt(), 5);
        QCOMPARE(first.value("sauts/1/SautsNbMiddleValues").toInt(), 1);
        QCOMPARE(first.value("sauts/1/SautsAscendingOrder").toBool(), false);
        // The file keeps the token as typed; it is filled in only when the instruction is read, so
        // a later change of step still applies.
        QVERIFY(first.value("sauts/1/consigneExercice").toString().contains(QStringLiteral("%pas%")));
        // Devine was never set by itself: its start, step and order are the values typed for
        // Sauts.
        QCOMPARE(first.value("devine/1/DevineStartValue").toInt(), 2);
        QCOMPARE(first.value("devine/1/DevineStepValue").toInt(), 5);
        QCOMPARE(first.value("devine/1/DevineAscendingOrder").toBool(), false);
        // colours in Qt's own form in the text
        QFile text(confPath);
        QVERIFY(text.open(QIODevice::ReadOnly));
        QVERIFY(text.readAll().contains("couleurNormale=@Variant("));
        text.close();

        {
            EditorStage again(unit);
            QCOMPARE(again.editor.stepAssistant()->currentStep(), 1);
            QCOMPARE(again.editor.exercisesSettings().size(), 1);
            QCOMPARE(again.editor.exercisesSettings().at(0)->pictures.size(), 2);
            // The 41 typed earlier comes back as 40, because the stored half, 20, is doubled.
            QCOMPARE(again.ui()->sbStickyLabelsRadius->value(), 40);
            QCOMPARE(again.ui()->sbLevel->value(), 3);
            QVERIFY(again.ui()->ombrixInstructionDevine->isChecked());
            // This second write starts from what was read back; comparing the two files shows any
            // setting lost on the way.
            QCOMPARE(again.editor.writeTemporaryConfigFile(), 0);
        }
        const QVariantMap second = readAll(confPath);
        QCOMPARE(second.keys(), first.keys());
        for (const QString &key : first.keys()) {
            // Positions are floating-point numbers and may move in the last digits, so they get a
            // tiny margin. The search is case-sensitive: "/PointeCliqueShowNumbers" does not match
            // and is compared exactly.
            if (key.contains(QLatin1String("/point")))
                QVERIFY2(qAbs(first.value(key).toDouble() - second.value(key).toDouble()) < 1e-9, qPrintable(key));
            else
                QVERIFY2(first.value(key) == second.value(key), qPrintable(key));
        }

        // the exercises play the unit as written
        QWidget page;
        page.resize(2048, 1100);
        page.show();
        // The list holds functions and not exercises, so each one is built only when its turn
        // comes, on the same page and from the same folder.
        const QList<std::function<AbstractExercise *()>> types{[&] { return new ExercicePointeClique(&page, folder); },
                                                               [&] { return new ExerciceSuiteContinue(&page, folder); },
                                                               [&] { return new ExerciceSauts(&page, folder); },
                                                               [&] { return new ExerciceDevine(&page, folder); }};
        for (const auto &make : types) {
            // The exercise is destroyed at the end of each turn, before the next is built on the
            // page.
            std::unique_ptr<AbstractExercise> ex(make());
            ex->setObxDelaiAffichage(60);
            ex->setObxDelais(60, 60, 60);
            // The module name is the unit's title, which shows that the exercise read the file
            // written above.
            QCOMPARE(ex->obxModuleName(), QStringLiteral("Ma maison"));
            // The state machine advances only while events are processed. This macro keeps
            // processing them and tests again until the state is reached or the time is up.
            QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationExercices")), kWait);
        }
        // Built again with its own type, because the loop keeps only the base class and
        // obxPastilles is called on this one.
        std::unique_ptr<ExercicePointeClique> pc(new ExercicePointeClique(&page, folder));
        pc->setObxDelaiAffichage(60);
        pc->setObxDelais(60, 60, 60);
        QTRY_VERIFY_WITH_TIMEOUT(inState(pc.get(), QStringLiteral("presentationExercices")), kWait);
        pc->getObxWidgetTelecommande()->ui->btnSuivant->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(pc.get(), QStringLiteral("Question")), kWait);
        // One item for each of the three dots laid on a picture.
        QCOMPARE(pc->obxPastilles().size(), 3);
    }

    void stepsAndLeaving()
    {
        EditorStage s;
        Ui::OmbrixEditor *ui = s.ui();
        OmbrixWidgetAssistantEtapesV1 *bar = s.editor.stepAssistant();
        // loading ran the title field's handling
        QVERIFY(s.editor.windowTitle().endsWith(QStringLiteral("--[*]"))); // the loaded title is empty
        {
            // a unit never opened from or saved to a file cannot be "modified"
            OmbrixEditor fresh;
            // The unit is set but loadUnit is not called, so the window still has its first title
            // and the button must be off.
            fresh.obxEditorSetUnit(QSharedPointer<OmbrixFileV1>(new OmbrixFileV1()));
            QVERIFY(!fresh.form()->btnModifyCurrentUnit->isEnabled());
            QVERIFY(fresh.windowTitle().endsWith(QStringLiteral("Éditeur d'exercices[*]")));
        }
        QCOMPARE(bar->currentStep(), 1);
        QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorExercises);
        // Home cannot be reached from the bar while a unit is loaded. The button comes back after
        // leaving, as the end of this test checks.
        QVERIFY(!bar->stepButton(0)->isEnabled());
        QVERIFY(bar->nextButton()->isEnabled());
        ui->tbExercise->setCurrentWidget(ui->ExerciseTitle);
        QVERIFY(!ui->gv_ImageEnCours->isVisible() && ui->frm_instructions->isVisible());
        ui->tbExercise->setCurrentWidget(ui->gommettes);
        QVERIFY(ui->gv_ImageEnCours->isVisible() && !ui->frm_instructions->isVisible());

        // the picture page locks the step bar until it is left
        ui->btnAddPictures->click();
        QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorSelectPictures);
        QVERIFY(!bar->nextButton()->isEnabled() && !bar->stepButtonsClickable());
        ui->tw_loadPictures->setCurrentWidget(ui->tab_localSearch);
        QVERIFY(s.editor.fileDialog()->isVisible());
        // Rejecting a dialog hides it, and here it also leaves the picture page. The dialog is
        // embedded in its tab, so it must be made visible again or the tab would be empty next
        // time; the tab's page is hidden by now, hence isVisibleTo.
        s.editor.fileDialog()->reject();
        QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorExercises);
        QVERIFY(bar->nextButton()->isEnabled() && bar->stepButtonsClickable());
        QVERIFY(s.editor.fileDialog()->isVisibleTo(ui->tab_localSearch));

        // There is no page 7: the request must be ignored and the current page kept.
        s.editor.slotObxEditorChangePageRequested(7);
        QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorExercises);
        QTest::mouseClick(bar->nextButton(), Qt::LeftButton);
        QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorSave);
        QVERIFY(bar->previousButton()->isEnabled());

        // Leaving must tell the owner exactly once and drop the loaded exercises, so that nothing
        // of this unit shows when the next is opened.
        QSignalSpy left(&s.editor, &OmbrixEditor::signalObxEditorLeaveEditor);
        QTest::mouseClick(bar->quitButton(), Qt::LeftButton);
        QCOMPARE(left.size(), 1);
        QVERIFY(s.editor.exercisesSettings().isEmpty());
        QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorHome);
        QVERIFY(bar->stepButton(0)->isEnabled());
    }

    // The PNG stays in use when its JPEG cannot be made.
    void pngStaysWhenItsJpegFails()
    {
        QSharedPointer<OmbrixFileV1> unit(new OmbrixFileV1());
        const QString folder = unit->obxFileGetUnitDirectory()->absolutePath();
        // Placed straight in the unit's data folder, since a picture added through the editor
        // would already have become a JPEG.
        makePicture(folder + QStringLiteral("/data"), QStringLiteral("vieux.png"), 400, 300);
        {
            // The block ends the life of the QSettings object, which writes the file to disk
            // before the editor opens it.
            QDir().mkpath(folder + QStringLiteral("/conf"));
            QSettings conf(folder + QStringLiteral("/conf/module.conf"), QSettings::IniFormat);
            conf.setValue(QStringLiteral("images/size"), 1);
            conf.setValue(QStringLiteral("images/1/pictures/size"), 1);
            conf.setValue(QStringLiteral("images/1/pictures/1/cheminImage"), QStringLiteral("vieux.png"));
        }
        EditorStage s(unit);
        QCOMPARE(s.editor.currentPictures().size(), 1);
        // the file turns unreadable after it was opened
        QFile png(s.data("vieux.png"));
        // The picture was already loaded when the stage was built. Overwriting the file now makes
        // only the later conversion fail.
        QVERIFY(png.open(QIODevice::WriteOnly | QIODevice::Truncate));
        png.write("abime");
        png.close();
        s.editor.writeTemporaryConfigFile();
        // The old file, the name in the settings and the path held by the item must all still
        // agree on the PNG; changing just one of them would lose the picture.
        QVERIFY(QFile::exists(s.data("vieux.png")));
        QVERIFY(!QFile::exists(s.data("vieux.jpg")));
        QCOMPARE(readAll(s.conf()).value("images/1/pictures/1/cheminImage").toString(), QStringLiteral("vieux.png"));
        QCOMPARE(s.shown()->obxDotlinePixmapItemGetImagePath(), s.data("vieux.png"));
    }

    void pngOfAnOpenedUnitBecomesJpeg()
    {
        QSharedPointer<OmbrixFileV1> unit(new OmbrixFileV1());
        const QString folder = unit->obxFileGetUnitDirectory()->absolutePath();
        makePicture(folder + QStringLiteral("/data"), QStringLiteral("vieux.png"), 400, 300);
        {
            QDir().mkpath(folder + QStringLiteral("/conf"));
            QSettings conf(folder + QStringLiteral("/conf/module.conf"), QSettings::IniFormat);
            // Index 0 is written as 1 in the file, and each endArray adds the array's size. The
            // three arrays are nested, so they are closed in the opposite order: points, pictures,
            // images.
            conf.beginWriteArray(QStringLiteral("images"));
            conf.setArrayIndex(0);
            conf.setValue(QStringLiteral("titreExercice"), QStringLiteral("Ancien"));
            conf.beginWriteArray(QStringLiteral("pictures"));
            conf.setArrayIndex(0);
            conf.setValue(QStringLiteral("cheminImage"), QStringLiteral("vieux.png"));
            conf.beginWriteArray(QStringLiteral("points"));
            conf.setArrayIndex(0);
            conf.setValue(QStringLiteral("pointx"), 0.5);
            conf.setValue(QStringLiteral("pointy"), 0.5);
            conf.endArray();
            conf.endArray();
            conf.endArray();
        }
        EditorStage s(unit);
        // The writer turns the PNG into a JPEG before naming it in the file. One dot on the only
        // picture makes the unit complete, hence 0.
        QCOMPARE(s.editor.writeTemporaryConfigFile(), 0);
        const QVariantMap written = readAll(s.conf());
        QCOMPARE(written.value("images/1/pictures/1/cheminImage").toString(), QStringLiteral("vieux.jpg"));
        QVERIFY(QFile::exists(s.data("vieux.jpg")));
        QVERIFY(!QFile::exists(s.data("vieux.png")));
        // The item has to follow the new name, because the PNG it was loaded from is gone.
        QCOMPARE(s.shown()->obxDotlinePixmapItemGetImagePath(), s.data("vieux.jpg"));
    }

    // A crafted unit: paths that leave the unit are skipped, nothing outside is touched,
    // and a picture that cannot be read keeps its dots.
    void hostileUnitStaysInside()
    {
        QTemporaryDir outside;
        // This file lies outside the unit and must still be there, unchanged in name, at the end.
        const QString victim = makePicture(outside.path(), QStringLiteral("x.png"), 100, 100);
        QSharedPointer<OmbrixFileV1> unit(new OmbrixFileV1());
        const QString folder = unit->obxFileGetUnitDirectory()->absolutePath();
        QFile broken(folder + QStringLiteral("/data/casse.jpg"));
        QDir().mkpath(folder + QStringLiteral("/data"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("pas une image");
        broken.close();
        {
            QDir().mkpath(folder + QStringLiteral("/conf"));
            QSettings conf(folder + QStringLiteral("/conf/module.conf"), QSettings::IniFormat);
            conf.beginWriteArray(QStringLiteral("images"));
            conf.setArrayIndex(0);
            conf.beginWriteArray(QStringLiteral("pictures"));
            // One path climbs out of the folder, one is absolute, and one is a bare name whose
            // file is not an image. Only the third may stay in the exercise.
            const QStringList paths{QStringLiteral("../../x.png"), victim, QStringLiteral("casse.jpg")};
            for (int j = 0; j < paths.size(); ++j) {
                conf.setArrayIndex(j);
                conf.setValue(QStringLiteral("cheminImage"), paths.at(j));
                conf.beginWriteArray(QStringLiteral("points"));
                conf.setArrayIndex(0);
                conf.setValue(QStringLiteral("pointx"), 0.3);
                conf.setValue(QStringLiteral("pointy"), 0.6);
                conf.endArray();
            }
            conf.endArray();
            conf.endArray();
            conf.beginWriteArray(QStringLiteral("sauts"));
            conf.setArrayIndex(0);
            // Instruction sounds follow the same rule in the next three groups: an absolute path
            // and a climbing one are dropped, a bare name is kept.
            conf.setValue(QStringLiteral("sonConsigneExercice"), victim);
            conf.endArray();
            conf.beginWriteArray(QStringLiteral("suiteContinue"));
            conf.setArrayIndex(0);
            conf.setValue(QStringLiteral("sonConsigneExercice"), QStringLiteral("../../SuiteContinue0.ogg"));
            conf.endArray();
            conf.beginWriteArray(QStringLiteral("devine"));
            conf.setArrayIndex(0);
            conf.setValue(QStringLiteral("sonConsigneExercice"), QStringLiteral("DevineSuivant0.ogg"));
            conf.endArray();
        }
        EditorStage s(unit);
        const ExerciseSettings *e = s.editor.exercisesSettings().at(0);
        QCOMPARE(e->pictures.size(), 1);
        QCOMPARE(e->instructionSauts.second, QString());
        QCOMPARE(e->instructionSuiteContinue.second, QString());
        // The bare name is completed with the data/instructions folder. This test never creates
        // the sound file, so the path is kept without it.
        QCOMPARE(e->instructionDevine.second, folder + QStringLiteral("/data/instructions/DevineSuivant0.ogg"));
        QVERIFY(!e->pictures.at(0)->obxDotlinePixmapItemIsReadable());
        // the unreadable picture writes back its dots and the unit is incomplete
        QCOMPARE(s.editor.writeTemporaryConfigFile(), 2);
        const QVariantMap written = readAll(s.conf());
        QCOMPARE(written.value("images/1/pictures/size").toInt(), 1);
        QCOMPARE(written.value("images/1/pictures/1/cheminImage").toString(), QStringLiteral("casse.jpg"));
        // Compared exactly: with no pixmap to measure against, the position must be written back
        // as it was read.
        QCOMPARE(written.value("images/1/pictures/1/points/1/pointx").toDouble(), 0.3);
        // Deletes the one picture left in the unit; the file outside, named by two of the dropped
        // entries, must not go with it.
        s.ui()->btnDeleteCurrentImage->click();
        QVERIFY(QFile::exists(victim));
        QCOMPARE(QDir(outside.path()).entryList(QDir::Files), QStringList{QStringLiteral("x.png")});
    }

    // Picture names that are not bare names of data/ are left out, and the teacher is
    // told which; deleting what is left never reaches the unit's own settings file.
    void outsidePicturesAreNamed()
    {
        QSharedPointer<OmbrixFileV1> unit(new OmbrixFileV1());
        const QString folder = unit->obxFileGetUnitDirectory()->absolutePath();
        makePicture(folder + QStringLiteral("/data"), QStringLiteral("chat.png"), 120, 90);
        // The first name leads to the settings file. The last resolves to the data folder itself,
        // although it begins like a picture's name. Only chat.png is a bare name.
        const QStringList names{QStringLiteral("../conf/module.conf"), QStringLiteral("chat.png"),
                                QStringLiteral("a.png/..")};
        {
            QDir().mkpath(folder + QStringLiteral("/conf"));
            QSettings conf(folder + QStringLiteral("/conf/module.conf"), QSettings::IniFormat);
            conf.beginWriteArray(QStringLiteral("images"));
            conf.setArrayIndex(0);
            conf.beginWriteArray(QStringLiteral("pictures"));
            for (int j = 0; j < names.size(); ++j) {
                conf.setArrayIndex(j);
                conf.setValue(QStringLiteral("cheminImage"), names.at(j));
                conf.beginWriteArray(QStringLiteral("points"));
                conf.setArrayIndex(0);
                conf.setValue(QStringLiteral("pointx"), 0.3);
                conf.setValue(QStringLiteral("pointy"), 0.6);
                conf.endArray();
            }
            conf.endArray();
            conf.endArray();
        }
        // EditorStage loads in its constructor, too early for a spy, so the editor is built by
        // hand and the spy is connected between setting and loading the unit.
        OmbrixEditor editor;
        editor.obxEditorSetUnit(unit);
        QSignalSpy told(&editor, &OmbrixEditor::signalObxEditorPictureRefused);
        editor.loadUnit();
        // Both names come in a single message, so the teacher is told once and not once per
        // picture.
        QCOMPARE(told.count(), 1);
        const QString message = told.first().first().toString();
        QVERIFY2(message.contains(QStringLiteral("« ../conf/module.conf »")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("« a.png/.. »")), qPrintable(message));
        QVERIFY(!message.contains(QStringLiteral("« chat.png »")));
        QCOMPARE(editor.currentPictures().size(), 1);

        editor.form()->btnDeleteCurrentImage->click();
        QVERIFY(editor.currentPictures().isEmpty());
        // The one accepted picture is really removed from disk, while the settings file and the
        // data folder, which the other names pointed to, remain.
        QVERIFY(!QFile::exists(folder + QStringLiteral("/data/chat.png")));
        QVERIFY(QFile::exists(folder + QStringLiteral("/conf/module.conf")));
        QVERIFY(QFileInfo(folder + QStringLiteral("/data")).isDir());
    }

    // Pictures declaring more pixels than the shared bound are never decoded: added, they
    // are refused with the reason; in an opened unit they keep their dots, unreadable, and
    // the abstract shows no thumbnail of them.
    void pictureBombs()
    {
        QSharedPointer<OmbrixFileV1> unit(new OmbrixFileV1());
        const QString folder = unit->obxFileGetUnitDirectory()->absolutePath();
        QDir().mkpath(folder + QStringLiteral("/data"));
        {
            // The file is closed at the end of the block, so its bytes are on disk before the
            // editor opens the unit. It declares 400 million pixels.
            QFile bomb(folder + QStringLiteral("/data/bombe.png"));
            QVERIFY(bomb.open(QIODevice::WriteOnly));
            bomb.write(pngDeclaring(20000, 20000));
        }
        {
            QDir().mkpath(folder + QStringLiteral("/conf"));
            QSettings conf(folder + QStringLiteral("/conf/module.conf"), QSettings::IniFormat);
            conf.setValue(QStringLiteral("images/size"), 1);
            conf.setValue(QStringLiteral("images/1/pictures/size"), 1);
            conf.setValue(QStringLiteral("images/1/pictures/1/cheminImage"), QStringLiteral("bombe.png"));
            conf.setValue(QStringLiteral("images/1/pictures/1/points/size"), 1);
            conf.setValue(QStringLiteral("images/1/pictures/1/points/1/pointx"), 0.5);
            conf.setValue(QStringLiteral("images/1/pictures/1/points/1/pointy"), 0.5);
        }
        EditorStage s(unit);
        QCOMPARE(s.editor.currentPictures().size(), 1);
        QVERIFY(!s.shown()->obxDotlinePixmapItemIsReadable());
        // The dots are returned as they were stored, although there is no pixmap from which to
        // work out their positions.
        QCOMPARE(s.shown()->obxDotlinePixmapItemGetStickyLabels(), QList<QPointF>{QPointF(0.5, 0.5)});
        // Building the abstract goes through the unit's pictures, so it has to cope with one that
        // was not loaded.
        s.ui()->btnShowAbstract->click();
        QCOMPARE(s.ui()->swAssistant->currentWidget(), s.ui()->pageEditorAbstract);

        const QString gif = m_sources.path() + QStringLiteral("/bombe.gif");
        {
            QFile f(gif);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(gifDeclaring(16000, 16000));
        }
        // Made after the unit was loaded, so it counts only the refusal of the added picture.
        QSignalSpy refused(&s.editor, &OmbrixEditor::signalObxEditorPictureRefused);
        QVERIFY(!s.editor.addPicture(gif));
        QCOMPARE(refused.count(), 1);
        // The message gives the declared size, which tells the teacher why the picture was
        // refused.
        QVERIFY2(refused.first().first().toString().contains(QStringLiteral("16000 x 16000")),
                 qPrintable(refused.first().first().toString()));
    }

    void deletingKeepsSharedFiles()
    {
        EditorStage s;
        s.addPictures({makePicture(m_sources.path(), QStringLiteral("un.png"), 100, 100),
                       makePicture(m_sources.path(), QStringLiteral("deux.png"), 100, 100),
                       makePicture(m_sources.path(), QStringLiteral("trois.png"), 100, 100)});
        // An empty file is enough to stand for the picture's record. The temporary QFile is
        // destroyed at the end of the statement, which closes it.
        QFile(s.data("deux.xml")).open(QIODevice::WriteOnly);
        s.ui()->lwImagesExercice->setCurrentRow(1);
        s.ui()->btnDeleteCurrentImage->click();
        QCOMPARE(s.editor.currentPictures().size(), 2);
        // Deleting the middle picture makes the one before it current.
        QCOMPARE(s.editor.currentPicture(), 0);
        QVERIFY(!QFile::exists(s.data("deux.jpg")));
        QVERIFY(!QFile::exists(s.data("deux.xml")));

        // a second exercise using the same file: deleting it in one keeps the file
        QSharedPointer<DotlinePixmapItem> shared = s.editor.createImageItem(s.data("un.jpg"));
        s.ui()->btnAddExercise->click();
        // The settings are handed out as read-only, so the cast is what lets the test put the
        // shared picture into the second exercise.
        const_cast<ExerciseSettings *>(s.editor.exercisesSettings().at(1))->pictures.append(shared);
        // The list was changed without the editor knowing. Leaving the exercise and coming back
        // makes it load the added picture and select it.
        s.ui()->lwExercisesTitle->setCurrentRow(0);
        s.ui()->lwExercisesTitle->setCurrentRow(1);
        s.ui()->btnDeleteCurrentImage->click();
        // The first exercise still shows un.jpg, so only the second one's entry goes. That entry
        // was its only picture, so the delete button is disabled.
        QVERIFY(QFile::exists(s.data("un.jpg")));
        QVERIFY(!s.ui()->btnDeleteCurrentImage->isEnabled());
    }
};

// Creates the QApplication that the widgets need and runs the class. The moc file is included
// afterwards because a Q_OBJECT class defined in a source file needs its generated code in the
// same unit.
QTEST_MAIN(TestOmbrixEditor)
#include "tst_ombrixeditor.moc"
