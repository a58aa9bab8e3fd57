// Writes the program's example units into the folder given as argument: each one a
// picture drawn here, its dots along the outline, all four exercise types switched on.
#include "ombrixfilev1.h"
#include "ombrixlomv1.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QtMath>

#include <cstdio>

namespace {

// One unit to build: a single exercise with a single picture. The dots serve twice, as the polygon
// painted by drawPicture and as the points stored by writeUnit, so an outline changed here moves
// the drawing and the dots together.
struct Example
{
    // Its base name also names the picture, so "exemple-maison.obx" packs "exemple-maison.jpg".
    // Two examples with the same name would replace each other in the output folder.
    QString file; // unit file name
    QString title; // unit title
    QString picture; // picture title
    QColor ground;
    QColor fill;
    QList<QPointF> dots; // fractions of the picture, in joining order
};

// Builds the ten corners of a five-pointed star, even ones on the outer radius and odd ones on the
// inner, so that joining them in order draws the outline.
QList<QPointF> star()
{
    QList<QPointF> points;
    for (int i = 0; i < 10; ++i) {
        // The y axis points down, so starting at -90 degrees puts the first tip at the top; each
        // step turns 36 degrees. For i = 0 the dot is at (0.5, 0.52 - 0.42), that is (0.5, 0.10).
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double r = (i % 2 == 0) ? 0.42 : 0.18;
        // The factor 0.75 makes up for the 800 x 600 picture: the outer radius spans 0.42 * 0.75 *
        // 800 = 252 pixels across and 0.42 * 600 = 252 pixels down. Without it the star would be
        // stretched sideways.
        points << QPointF(0.5 + r * qCos(angle) * 0.75, 0.52 + r * qSin(angle));
    }
    return points;
}

QList<Example> examples()
{
    return {
        {QStringLiteral("exemple-maison.obx"),
         QStringLiteral("La maison"),
         QStringLiteral("Une maison"),
         QColor(200, 230, 255),
         QColor(255, 230, 150),
         {QPointF(0.20, 0.85), QPointF(0.20, 0.55), QPointF(0.12, 0.55), QPointF(0.35, 0.35), QPointF(0.50, 0.15),
          QPointF(0.65, 0.35), QPointF(0.88, 0.55), QPointF(0.80, 0.55), QPointF(0.80, 0.85), QPointF(0.60, 0.85),
          QPointF(0.60, 0.65), QPointF(0.45, 0.65), QPointF(0.45, 0.85)}},
        {QStringLiteral("exemple-etoile.obx"), QStringLiteral("L'étoile"), QStringLiteral("Une étoile"),
         QColor(30, 40, 90), QColor(255, 220, 60), star()},
        {QStringLiteral("exemple-poisson.obx"),
         QStringLiteral("Le poisson"),
         QStringLiteral("Un poisson"),
         QColor(190, 235, 235),
         QColor(255, 160, 90),
         {QPointF(0.15, 0.50), QPointF(0.28, 0.32), QPointF(0.45, 0.24), QPointF(0.62, 0.30), QPointF(0.74, 0.44),
          QPointF(0.90, 0.28), QPointF(0.86, 0.50), QPointF(0.90, 0.72), QPointF(0.74, 0.56), QPointF(0.62, 0.70),
          QPointF(0.45, 0.76), QPointF(0.28, 0.68)}},
    };
}

// Scales the fractions to pixels, paints the closed outline and returns false when the file cannot
// be saved.
bool drawPicture(const Example &e, const QString &path)
{
    const QSize size(800, 600);
    QImage image(size, QImage::Format_RGB32);
    image.fill(e.ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF outline;
    for (const QPointF &d : e.dots)
        outline << QPointF(d.x() * size.width(), d.y() * size.height());
    p.setPen(QPen(QColor(40, 40, 120), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(e.fill);
    p.drawPolygon(outline);
    // The painter lets go of the image before it is saved.
    p.end();
    // A JPEG, as the editor keeps its pictures: opened and saved there, it stays as it is.
    return image.save(path, "JPG", 90);
}

// Lays the unit out in a temporary folder (picture, then configuration), then packs it into one
// file. The first step that fails ends it with false.
bool writeUnit(const Example &e, const QString &outFolder)
{
    // Deletes the folder and its contents on every way out, so the packing must be finished before
    // the function returns.
    QTemporaryDir work;
    if (!work.isValid())
        return false;
    const QDir dir(work.path());
    dir.mkpath(QStringLiteral("data"));
    dir.mkpath(QStringLiteral("conf"));
    const QString pictureName = QFileInfo(e.file).completeBaseName() + QStringLiteral(".jpg");
    if (!drawPicture(e, dir.filePath(QStringLiteral("data/") + pictureName)))
        return false;

    {
        // The inner block ends the life of the settings object before the folder is listed and
        // packed.
        QSettings conf(dir.filePath(QStringLiteral("conf/module.conf")), QSettings::IniFormat);
        // Laid out as the editor writes it, so that the editor finds and keeps what it holds.
        conf.setValue(QStringLiteral("titre"), e.title);
        conf.setValue(QStringLiteral("auteur"), QString());
        conf.setValue(QStringLiteral("langage"), QStringLiteral("Français"));
        conf.setValue(QStringLiteral("unitVersion"), QStringLiteral("2.0"));
        conf.setValue(QStringLiteral("niveauDifficulte"), 1);
        conf.setValue(QStringLiteral("rayonStickyLabels"), 22);
        conf.setValue(QStringLiteral("couleurNormale"), QColor(30, 136, 229));
        // The point-and-click instruction speaks of the red dot: the next dot is red.
        conf.setValue(QStringLiteral("couleurSelected"), QColor(229, 57, 53));
        conf.setValue(QStringLiteral("couleurClicked"), QColor(76, 175, 80));
        conf.setValue(QStringLiteral("couleurDebut"), QColor(233, 30, 99));
        conf.setValue(QStringLiteral("couleurFin"), QColor(156, 39, 176));
        // Array indexes start at 0 in the calls but at 1 in the keys: the first dot lands in
        // images/1/pictures/1/points/1/pointx.
        conf.beginWriteArray(QStringLiteral("images"));
        conf.setArrayIndex(0);
        conf.setValue(QStringLiteral("titreExercice"), e.title);
        // The editor's least (it shows 5 to 20); with one picture the pupil still gets one question.
        conf.setValue(QStringLiteral("nbImagesToShow"), 5);
        conf.beginWriteArray(QStringLiteral("pictures"));
        conf.setArrayIndex(0);
        conf.setValue(QStringLiteral("cheminImage"), pictureName);
        conf.setValue(QStringLiteral("titreImage"), e.picture);
        conf.beginWriteArray(QStringLiteral("points"));
        for (int k = 0; k < e.dots.size(); ++k) {
            conf.setArrayIndex(k);
            conf.setValue(QStringLiteral("pointx"), e.dots.at(k).x());
            conf.setValue(QStringLiteral("pointy"), e.dots.at(k).y());
        }
        // Closes points, pictures and images, innermost first. No size was given at the start, so
        // each endArray stores the highest index written as the array's size.
        conf.endArray();
        conf.endArray();
        conf.endArray();
        // The editor's default instructions; the exercises put the order and the step in.
        const struct
        {
            const char *group;
            QString instruction;
            QList<QPair<const char *, QVariant>> values;
        } types[] = {
            {"pointeClique", QStringLiteral("Clique sur le rond rouge !"), {{"PointeCliqueShowNumbers", true}}},
            {"suiteContinue",
             QStringLiteral("Clique sur les gommettes dans l'ordre %ordre% !"),
             {{"SuiteContinueStartValue", 1}, {"SuiteContinueAscendingOrder", true}}},
            {"sauts",
             QStringLiteral("Clique sur les gommettes en sautant de %pas% en %pas% dans l'ordre %ordre% !"),
             {{"SautsStartValue", 2},
              {"SautsStepValue", 2},
              {"SautsAscendingOrder", true},
              {"SautsNbMiddleValues", 1}}},
            {"devine",
             QStringLiteral("Écris la bonne valeur pour chaque gommette en sautant de %pas% en %pas% dans "
                            "l'ordre %ordre% !"),
             {{"DevineStartValue", 1}, {"DevineStepValue", 1}, {"DevineAscendingOrder", true}}},
        };
        for (const auto &t : types) {
            // Until setArrayIndex is called, values go beside the entries:
            // "sauts/exerciseActivated" holds for the whole type, whereas
            // "sauts/1/consigneExercice" belongs to the first exercise.
            conf.beginWriteArray(QLatin1String(t.group));
            conf.setValue(QStringLiteral("exerciseActivated"), true);
            conf.setValue(QStringLiteral("consigneSequence"), QString());
            conf.setArrayIndex(0);
            conf.setValue(QStringLiteral("consigneExercice"), t.instruction);
            for (const auto &v : t.values)
                conf.setValue(QLatin1String(v.first), v.second);
            conf.endArray();
        }
        // Writes the file now, so that a failure shows in status(); left to the destructor, it
        // would go unnoticed and an incomplete unit would be packed.
        conf.sync();
        if (conf.status() != QSettings::NoError)
            return false;
    }

    OmbrixFileV1 unit(nullptr);
    unit.obxFileGetLOM()->obxLOMsetGeneralTitle(QStringLiteral("fre"), e.title);
    // The thumbnail is made from the first file packed: the picture goes first, as the
    // editor lists its "data" folder first.
    QStringList files;
    // Relative names are completed with the working folder, so that the list holds full paths in
    // one form.
    for (const QString &f : OmbrixFileV1::obxFileListFiles(10, work.path()))
        files << (QFileInfo(f).isAbsolute() ? f : work.path() + QLatin1Char('/') + f);
    // removeAll compares plain strings, so the picture's path is made absolute like the listed
    // ones before it is taken out and put back in front.
    const QString picture = QFileInfo(dir.filePath(QStringLiteral("data/") + pictureName)).absoluteFilePath();
    files.removeAll(picture);
    files.prepend(picture);
    const QString target = outFolder + QLatin1Char('/') + e.file;
    // Clears away the result of an earlier run; that there may be none is no error.
    QFile::remove(target);
    if (!unit.obxFileExport(target, files, work.path(), QStringLiteral("obx"), true)) {
        std::fprintf(stderr, "exampleunits: %s: %s\n", qPrintable(target), qPrintable(unit.obxFileLastError()));
        return false;
    }
    return true;
}

} // namespace

// Exit code 0 means all units were written, 1 that one failed (the following ones are not tried),
// 2 a wrong number of arguments.
int main(int argc, char **argv)
{
    // Must come before the QApplication, which picks its platform when constructed. The offscreen
    // one lets the pictures be painted without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("grovane-dotline"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: exampleunits <folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // Also creates missing parent folders and accepts a folder that already exists.
    QDir().mkpath(out);
    for (const Example &e : examples())
        if (!writeUnit(e, out))
            return 1;
    return 0;
}
