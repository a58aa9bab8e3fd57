// The editor's unit without any widget: conf/module.conf written and read back, the
// pictures of data/ (names, conversion, bounds), instruction sounds renumbered and the
// files listed for packing.
#include "../common/picturebombs.h"
#include "ombrixeditorunit.h"
#include "ombrixfilev1.h"

#include <QImageWriter>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Creates the missing parent folders first, since opening a file for writing never makes them.
// True means the whole content was taken, so a test can wrap the call in QVERIFY.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

// Paints 20 upright stripes with gaps between them. At w = 120 a stripe starts every 6 pixels and
// is 120 / 40 + 1 = 4 wide; the + 1 keeps stripes visible in images narrower than 40. Hues run
// from 0 to 342, inside the range fromHsv takes. With an alpha format the gaps stay transparent,
// with the default RGB32 they have no alpha to keep.
QImage drawn(int w, int h, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(w, h, format);
    image.fill(Qt::transparent);
    QPainter p(&image);
    for (int i = 0; i < 20; ++i)
        p.fillRect(i * w / 20, 0, w / 40 + 1, h, QColor::fromHsv(i * 18, 200, 220));
    return image;
}

// A valid unit of two exercises with one picture each. The folder must end with a slash, as names
// are appended directly. No picture file is made here: a test that needs chat0.jpg or chat1.jpg on
// disk creates it itself.
EditorUnitData sampleUnit(const QString &data)
{
    EditorUnitData unit;
    unit.title = QStringLiteral("Les animaux");
    unit.author = QStringLiteral("Anne Martin");
    unit.language = QStringLiteral("français");
    unit.level = 2;
    unit.normalColor = QColor(10, 20, 30);
    unit.radius = 21;
    // Only two types are switched on, so reading back can also check that another one, Devine,
    // stays off.
    unit.types[EditorUnitData::PointeClique].activated = true;
    unit.types[EditorUnitData::Sauts].activated = true;
    unit.types[EditorUnitData::Sauts].sequence = QStringLiteral("<p>Saute de %pas% en %pas%</p>");
    // The two exercises differ in every value taken from i: 3 pictures to show and ascending for
    // the first, 4 and not ascending for the second. Values swapped or shared between exercises
    // would therefore show up.
    for (int i = 0; i < 2; ++i) {
        EditorExercise e;
        e.title = QStringLiteral("Exercice %1").arg(i + 1);
        e.nbImagesToShow = 3 + i;
        e.sautsStepValue = 5;
        e.suiteContinueAscendingOrder = i == 0;
        e.instructionPointeClique.first = QStringLiteral("Clique %1").arg(i);
        EditorPicture p;
        p.path = data + QStringLiteral("chat%1.jpg").arg(i);
        p.title = QStringLiteral("Chat %1").arg(i);
        // Coordinates are fractions that binary holds exactly, so they can be compared after a
        // trip through text.
        p.points = {QPointF(0.25, 0.5), QPointF(0.75, 0.125)};
        e.pictures << p;
        unit.exercises << e;
    }
    return unit;
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data exists. Every test builds its own Folder, so none depends on files or settings left by
// another.
class TestOmbrixEditorUnit : public QObject
{
    Q_OBJECT

    struct Folder
    {
        // Declared before the unit, so the temporary folder exists when the constructor hands over
        // its path and is removed only after the unit is gone.
        QTemporaryDir dir;
        OmbrixEditorUnit unit;
        Folder() { unit.setWorkingFolder(dir.path()); }
        QString data() const { return unit.dataFolder(); }
        QString conf() const { return dir.path() + QStringLiteral("/conf/module.conf"); }
        // Saving does not create folders, so a name with a sub folder needs that folder made
        // beforehand. QVERIFY returns from the function it stands in, which is why this helper
        // returns void.
        void picture(const QString &name) const { QVERIFY(drawn(120, 90).save(data() + name)); }
    };

private slots:
    void writtenUnitReadsBack()
    {
        Folder f;
        f.picture("chat0.jpg");
        f.picture("chat1.jpg");
        EditorUnitData unit = sampleUnit(f.data());
        QCOMPARE(f.unit.write(unit), OmbrixEditorUnit::Complete);

        // the keys the exercises read
        QSettings conf(f.conf(), QSettings::IniFormat);
        // QSettings arrays count from 1 and keep their length under "size":
        // exercises[1].pictures[0] is images/2/pictures/1, and the second dot of the first
        // exercise is points/2.
        QCOMPARE(conf.value("images/size").toInt(), 2);
        QCOMPARE(conf.value("images/2/pictures/1/cheminImage").toString(), QStringLiteral("chat1.jpg"));
        QCOMPARE(conf.value("images/1/pictures/1/points/2/pointy").toDouble(), 0.125);
        QCOMPARE(conf.value("sauts/exerciseActivated").toBool(), true);
        QCOMPARE(conf.value("sauts/2/SautsStepValue").toInt(), 5);
        QCOMPARE(conf.value("rayonStickyLabels").toInt(), 21);

        const EditorUnitData back = f.unit.read();
        QCOMPARE(back.title, unit.title);
        QCOMPARE(back.author, unit.author);
        QCOMPARE(back.level, 2);
        QCOMPARE(back.normalColor, QColor(10, 20, 30));
        QCOMPARE(back.radius, 21);
        QVERIFY(back.types[EditorUnitData::PointeClique].activated);
        QVERIFY(!back.types[EditorUnitData::Devine].activated);
        QCOMPARE(back.types[EditorUnitData::Sauts].sequence, unit.types[EditorUnitData::Sauts].sequence);
        QCOMPARE(back.exercises.size(), 2);
        QCOMPARE(back.exercises.at(1).title, QStringLiteral("Exercice 2"));
        QCOMPARE(back.exercises.at(1).nbImagesToShow, 4);
        QCOMPARE(back.exercises.at(1).suiteContinueAscendingOrder, false);
        QCOMPARE(back.exercises.at(0).instructionPointeClique.first, QStringLiteral("Clique 0"));
        QCOMPARE(back.exercises.at(1).pictures.size(), 1);
        // Compared in canonical form because the temporary folder may be reached through a link.
        // That form is empty for a missing file, so the comparison means something only because
        // both pictures were saved above.
        QCOMPARE(QFileInfo(back.exercises.at(1).pictures.at(0).path).canonicalFilePath(),
                 QFileInfo(f.data() + "chat1.jpg").canonicalFilePath());
        QCOMPARE(back.exercises.at(1).pictures.at(0).points, (QList<QPointF>{{0.25, 0.5}, {0.75, 0.125}}));
        QVERIFY(back.leftOutPictures.isEmpty());
    }

    void writeResult_data()
    {
        // Fault 0 leaves the sample as it is; 1 to 3 each damage the second exercise only, so the
        // check has to look past a good first one. Row 3 still has its dots but shares the result
        // of a picture without any.
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("expected");
        QTest::newRow("complete") << 0 << int(OmbrixEditorUnit::Complete);
        QTest::newRow("exercise without picture") << 1 << int(OmbrixEditorUnit::ExerciseWithoutPicture);
        QTest::newRow("picture without dot") << 2 << int(OmbrixEditorUnit::PictureWithoutDot);
        QTest::newRow("unreadable picture") << 3 << int(OmbrixEditorUnit::PictureWithoutDot);
    }
    void writeResult()
    {
        QFETCH(int, fault);
        QFETCH(int, expected);
        Folder f;
        EditorUnitData unit = sampleUnit(f.data());
        if (fault == 1)
            unit.exercises[1].pictures.clear();
        else if (fault == 2)
            unit.exercises[1].pictures[0].points.clear();
        else if (fault == 3)
            unit.exercises[1].pictures[0].readable = false;
        // No picture file exists in this test, yet the untouched sample must still give Complete:
        // the result depends on what the unit holds, not on the files. Even an incomplete unit is
        // written, as the next check reads it back.
        QCOMPARE(int(f.unit.write(unit)), expected);
        // an unreadable picture keeps its dots
        QCOMPARE(f.unit.read().exercises.at(1).pictures.size(), fault == 1 ? 0 : 1);
    }

    // A settings file that cannot be written is a failure, never "complete"; once the
    // cause is gone the next write goes through.
    void unwritableSettings()
    {
        Folder f;
        EditorUnitData unit = sampleUnit(f.data());
        // A folder is put where the file should go. This blocks the write even for a user whom
        // file permissions would not stop.
        QVERIFY(QDir().mkpath(f.conf()));
        QCOMPARE(f.unit.write(unit), OmbrixEditorUnit::WriteFailed);
        QCOMPARE(f.unit.lastError(), f.conf());
        QVERIFY(QDir(f.conf()).removeRecursively());
        QCOMPARE(f.unit.write(unit), OmbrixEditorUnit::Complete);
        QCOMPARE(f.unit.read().title, QStringLiteral("Les animaux"));
    }

    // A PNG becomes a JPEG once, for every exercise naming it; its file goes.
    void pngBecomesJpeg()
    {
        Folder f;
        QVERIFY(drawn(100, 80, QImage::Format_ARGB32).save(f.data() + "ciel.png"));
        EditorUnitData unit = sampleUnit(f.data());
        // Both exercises name the same file, so a second conversion would find its source already
        // deleted.
        unit.exercises[0].pictures[0].path = f.data() + "ciel.png";
        unit.exercises[1].pictures[0].path = f.data() + "ciel.png";
        QList<int> seen;
        // The unit is changed in place: its paths follow the file from ciel.png to ciel.jpg. The
        // callback's first argument counts from 1, not from 0.
        f.unit.write(unit, [&seen](int done, int) { seen << done; });
        QCOMPARE(unit.exercises.at(0).pictures.at(0).path, f.data() + "ciel.jpg");
        QCOMPARE(unit.exercises.at(1).pictures.at(0).path, f.data() + "ciel.jpg");
        QVERIFY(!QFile::exists(f.data() + "ciel.png"));
        QVERIFY(!QImage(f.data() + "ciel.jpg").isNull());
        QCOMPARE(seen.first(), 1);
        QCOMPARE(QSettings(f.conf(), QSettings::IniFormat).value("images/2/pictures/1/cheminImage").toString(),
                 QStringLiteral("ciel.jpg"));
    }

    // Picture names are bare names of data/: anything else is left out, named for the
    // teacher, and never deleted through.
    void pictureNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("kept");
        QTest::newRow("bare") << "chat0.jpg" << true;
        // Read from data/, this leads to the settings file itself, and "a.png/.." below leads back
        // to data/ although it starts like a picture name.
        QTest::newRow("settings file") << "../conf/module.conf" << false;
        QTest::newRow("folder itself") << "a.png/.." << false;
        QTest::newRow("sub folder") << "autre/chat0.jpg" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("outside") << "../../ailleurs.jpg" << false;
        QTest::newRow("backslash") << "..\\conf\\module.conf" << false;
        QTest::newRow("dot dot") << ".." << false;
    }
    void pictureNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, kept);
        Folder f;
        f.picture("chat0.jpg");
        QVERIFY(QDir().mkpath(f.data() + "autre"));
        // A real picture waits in the sub folder, so that row is refused for its name and not
        // because the file is missing.
        f.picture("autre/chat0.jpg");
        EditorUnitData unit = sampleUnit(f.data());
        QCOMPARE(f.unit.write(unit), OmbrixEditorUnit::Complete);
        QSettings conf(f.conf(), QSettings::IniFormat);
        // The name is put straight into the settings, as a hand-edited file would have it, after a
        // valid write has set up everything else. The sync puts it on disk before the unit reads.
        conf.setValue("images/1/pictures/1/cheminImage", name);
        conf.sync();

        const EditorUnitData back = f.unit.read();
        QCOMPARE(back.exercises.at(0).pictures.size(), kept ? 1 : 0);
        // A refused name is reported exactly as stored, not as a resolved path.
        QCOMPARE(back.leftOutPictures, kept ? QStringList() : QStringList{name});
        QCOMPARE(OmbrixEditorUnit::isPictureName(name), kept);

        // deleting through the name touches nothing outside data/
        f.unit.removePicture(f.data() + name);
        // Appended to data/, "../conf/module.conf" is this very file, and ".." is the folder
        // holding both conf/ and data/.
        QVERIFY(QFile::exists(f.conf()));
        QVERIFY(QFileInfo(f.data()).isDir());
    }

    // The declared size decides before decoding; a cut JPEG is refused, not shown grey.
    void pictureBounds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("gif 16000 x 16000") << "bombe.gif" << gifDeclaring(16000, 16000) << false;
        // The two sizes of a GIF disagree here: a tiny frame must not get a huge screen accepted.
        QTest::newRow("gif screen 16000 x 16000, frame 1 x 1")
            << "ecran.gif" << gifDeclaring(16000, 16000, 1, 1) << false;
        QTest::newRow("png 20000 x 20000") << "bombe.png" << pngDeclaring(20000, 20000) << false;
        QByteArray jpeg;
        {
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "JPG");
            QVERIFY(writer.write(drawn(300, 200)));
        }
        QTest::newRow("jpeg whole") << "photo.jpg" << jpeg << true;
        // Half the bytes of a 300 x 200 JPEG: its size is well within bounds, so only the missing
        // data can have it refused.
        QTest::newRow("jpeg cut") << "coupee.jpg" << jpeg.left(jpeg.size() / 2) << false;
        QTest::newRow("not a picture") << "texte.png" << QByteArray("bonjour") << false;
    }
    void pictureBounds()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, accepted);
        QTemporaryDir outside;
        const QString source = outside.path() + QLatin1Char('/') + name;
        QVERIFY(writeFile(source, content));

        QString why;
        const QImage image = OmbrixEditorUnit::readScaled(source, QSize(64, 64), &why);
        // The image and the reason exclude each other: a picture comes with an empty reason, a
        // null image with a filled one.
        QCOMPARE(!image.isNull(), accepted);
        QCOMPARE(why.isEmpty(), accepted);
        // 300 x 200 fitted into 64 x 64 keeps its shape: the width becomes 64 and the height 64 *
        // 200 / 300 = 42.67, cut to 42.
        if (accepted)
            QCOMPARE(image.size(), QSize(64, 42));

        Folder f;
        const QString copy = f.unit.convertPicture(source, {}, &why);
        QCOMPARE(!copy.isEmpty(), accepted);
        // The copy is enlarged as well as reduced: 300 x 200 grows to 500 wide and 500 * 200 / 300
        // = 333 high. A refused source must leave no file behind in data/.
        if (accepted)
            QCOMPARE(QImage(copy).size(), QSize(500, 333));
        else
            QVERIFY(QDir(f.data()).entryList(QDir::Files).isEmpty());
    }

    // A second "chat" never takes the first one's file.
    void convertedNamesAreFree()
    {
        Folder f;
        QTemporaryDir outside;
        QVERIFY(drawn(50, 50).save(outside.path() + "/chat.png"));
        const QString first = f.unit.convertPicture(outside.path() + "/chat.png");
        const QString second = f.unit.convertPicture(outside.path() + "/chat.png");
        // The function reports names that are taken although no file has them yet. chat.jpg and
        // chat-1.jpg exist on disk and chat-2.jpg is claimed here, so the search goes on to
        // chat-3.jpg.
        const QString third = f.unit.convertPicture(outside.path() + "/chat.png",
                                                    [&](const QString &p) { return p.endsWith("chat-2.jpg"); });
        QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("chat.jpg"));
        QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("chat-1.jpg"));
        QCOMPARE(QFileInfo(third).fileName(), QStringLiteral("chat-3.jpg"));
    }

    void renumberSounds()
    {
        Folder f;
        const QString folder = f.dir.path() + "/data/instructions/";
        // Each file holds its own first name as content, which later tells a moved file from one
        // merely created under the new name.
        for (const char *name :
             {"PointeClique0.ogg", "PointeClique1.ogg", "Sauts2.ogg", "DevineSuivant1.ogg", "Devine3.ogg"})
            QVERIFY(writeFile(folder + name, name));
        bool ok = false;
        // Number 1 goes: PointeClique1 and DevineSuivant1 are deleted, Sauts2 becomes Sauts1,
        // Devine3 becomes Devine2, and number 0 stays.
        const QHash<QString, QString> moved = f.unit.renumberInstructionSounds(1, 4, &ok);
        QVERIFY(ok);
        QStringList left = QDir(folder).entryList(QDir::Files, QDir::Name);
        QCOMPARE(left, (QStringList{"Devine2.ogg", "PointeClique0.ogg", "Sauts1.ogg"}));
        QCOMPARE(moved.value(folder + "Sauts2.ogg"), folder + "Sauts1.ogg");
        // The hash maps old paths to new ones for the two moved files only; deleted sounds have no
        // entry.
        QCOMPARE(moved.size(), 2);
        QFile sauts(folder + "Sauts1.ogg");
        QVERIFY(sauts.open(QIODevice::ReadOnly));
        QCOMPARE(sauts.readAll(), QByteArray("Sauts2.ogg"));
    }

    void soundNames_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("kept");
        // None of these files exists: a name is judged by its form alone. The number may be
        // absent, but "Autre1.ogg" shows that a bare name also needs a known word in front.
        QTest::newRow("recorded") << "Sauts3.ogg" << true;
        QTest::newRow("single") << "DevineSuivant.ogg" << true;
        QTest::newRow("climbing") << "../../conf/module.conf" << false;
        QTest::newRow("absolute") << "/tmp/Sauts1.ogg" << false;
        QTest::newRow("other word") << "Autre1.ogg" << false;
    }
    void soundNames()
    {
        QFETCH(QString, stored);
        QFETCH(bool, kept);
        Folder f;
        const QString path = f.unit.instructionSoundPath(stored);
        QCOMPARE(path.isEmpty(), !kept);
        if (kept)
            QCOMPARE(path, f.dir.path() + "/data/instructions/" + stored);
    }

    void exportList()
    {
        Folder f;
        QVERIFY(writeFile(f.data() + "chat.jpg", "x"));
        QVERIFY(writeFile(f.data() + "instructions/Sauts.ogg", "x"));
        QVERIFY(writeFile(f.data() + "autre/cache.jpg", "x"));
        QVERIFY(writeFile(f.conf(), "x"));
        // The link sits among the pictures and points to a file that is listed itself, yet the
        // link must stay out, as must the file in the sub folder "autre".
        QVERIFY(QFile::link(f.conf(), f.data() + "lien.jpg"));
        QStringList list;
        for (const QString &file : f.unit.exportFileList())
            list << QDir(f.dir.path()).relativeFilePath(file);
        // Sorted so that the test does not depend on the order in which folders are walked.
        list.sort();
        QCOMPARE(list, (QStringList{"conf/module.conf", "data/chat.jpg", "data/instructions/Sauts.ogg"}));
    }

    // Many dots cost their number, written and read.
    void manyDots()
    {
        Folder f;
        f.picture("chat0.jpg");
        f.picture("chat1.jpg");
        EditorUnitData unit = sampleUnit(f.data());
        QList<QPointF> dots;
        // Fills a grid of 1000 columns by 100 rows without repeats, all inside 0 to 1: i = 12345
        // gives (0.345, 0.12).
        for (int i = 0; i < 100000; ++i)
            dots << QPointF((i % 1000) / 1000.0, (i / 1000) / 100.0);
        unit.exercises[0].pictures[0].points = dots;
        QCOMPARE(f.unit.write(unit), OmbrixEditorUnit::Complete);
        QCOMPARE(f.unit.read().exercises.at(0).pictures.at(0).points.size(), 100000);
    }
};

// Starts without a GUI application, so no display is needed. Filling rectangles on a QImage works
// that way; drawing text in a test picture would not.
QTEST_GUILESS_MAIN(TestOmbrixEditorUnit)
#include "tst_ombrixeditorunit.moc"
