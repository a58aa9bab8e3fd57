/*
 * Builds a throwaway exercise unit on disk for the tests and the screenshot tool. The constructor
 * makes the folders, then write() fills conf/module.conf from the exercise structures and draws
 * the pictures they name; path() is what an exercise is given. The folder is removed with the
 * fixture, so the fixture must outlive the exercise that reads it. write() starts by clearing the
 * settings, so hand-made changes through confPath() have to come after it.
 */
#ifndef DOTLINEFIXTURE_H
#define DOTLINEFIXTURE_H

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariantMap>

// A unit folder written the way the editor writes it (QSettings, so arrays and colours
// take Qt's own form), with small pictures drawn here.
struct FixturePicture
{
    QString file; // relative to data/
    QString title;
    // Positions are fractions of the picture, not pixels: (0.5, 0.167) is about (200, 50) in the
    // 400 x 300 pictures drawn here.
    QList<QPointF> points;
    // When false the settings still name the picture but no file is made, as for a path that must
    // be refused.
    bool draw = true;
};

struct FixtureExercise
{
    QString title;
    // Written as it stands, without a check against pictures.size(), so a unit can ask for more
    // pictures than it has.
    int nbImagesToShow = 1;
    QList<FixturePicture> pictures;
};

class DotlineFixture
{
public:
    DotlineFixture()
    {
        QDir(dir.path()).mkpath(QStringLiteral("data/instructions"));
        QDir(dir.path()).mkpath(QStringLiteral("conf"));
    }

    QString path() const { return dir.path(); }
    QString confPath() const { return dir.path() + QStringLiteral("/conf/module.conf"); }

    static FixturePicture picture(const QString &file, const QString &title, const QList<QPointF> &points)
    {
        FixturePicture p;
        p.file = file;
        p.title = title;
        p.points = points;
        return p;
    }

    // A house-like outline on a coloured ground.
    void drawPicture(const QString &file, const QColor &ground)
    {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(ground);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::darkBlue, 6));
        p.setBrush(QColor(255, 230, 150));
        p.drawPolygon(
            QPolygonF({QPointF(100, 250), QPointF(100, 130), QPointF(200, 50), QPointF(300, 130), QPointF(300, 250)}));
        p.end();
        const QString full = dir.path() + QStringLiteral("/data/") + file;
        // The name may hold a subfolder, which image.save() would not create.
        QDir().mkpath(QFileInfo(full).absolutePath());
        image.save(full, "PNG");
    }

    // Writes conf/module.conf; extra holds further keys (group/key paths).
    void write(const QList<FixtureExercise> &exercises, const QVariantMap &extra = QVariantMap(), bool colours = true)
    {
        QSettings conf(confPath(), QSettings::IniFormat);
        // Without this a second write() would keep keys of the first.
        conf.clear();
        conf.setValue(QStringLiteral("titre"), QStringLiteral("Ma maison"));
        conf.setValue(QStringLiteral("niveauDifficulte"), 2);
        conf.setValue(QStringLiteral("rayonStickyLabels"), 20);
        if (colours) {
            conf.setValue(QStringLiteral("couleurNormale"), QColor(30, 136, 229));
            conf.setValue(QStringLiteral("couleurSelected"), QColor(255, 235, 59));
            conf.setValue(QStringLiteral("couleurClicked"), QColor(76, 175, 80));
            conf.setValue(QStringLiteral("couleurDebut"), QColor(233, 30, 99));
            conf.setValue(QStringLiteral("couleurFin"), QColor(156, 39, 176));
        }
        // Runs on across the exercises, so the three grounds alternate over the whole unit and the
        // fourth picture takes the first ground again.
        int colour = 0;
        const QList<QColor> grounds{QColor(200, 230, 255), QColor(220, 255, 210), QColor(255, 220, 220)};
        conf.beginWriteArray(QStringLiteral("images"));
        for (int i = 0; i < exercises.size(); ++i) {
            const FixtureExercise &e = exercises.at(i);
            // QSettings numbers array entries from 1, so index 0 gives images/1/titreExercice and,
            // nested, images/1/pictures/1/points/1/pointx. Tests that patch the file use these
            // numbers.
            conf.setArrayIndex(i);
            conf.setValue(QStringLiteral("titreExercice"), e.title);
            conf.setValue(QStringLiteral("nbImagesToShow"), e.nbImagesToShow);
            conf.beginWriteArray(QStringLiteral("pictures"));
            for (int j = 0; j < e.pictures.size(); ++j) {
                const FixturePicture &pic = e.pictures.at(j);
                conf.setArrayIndex(j);
                conf.setValue(QStringLiteral("cheminImage"), pic.file);
                conf.setValue(QStringLiteral("titreImage"), pic.title);
                conf.beginWriteArray(QStringLiteral("points"));
                for (int k = 0; k < pic.points.size(); ++k) {
                    conf.setArrayIndex(k);
                    conf.setValue(QStringLiteral("pointx"), pic.points.at(k).x());
                    conf.setValue(QStringLiteral("pointy"), pic.points.at(k).y());
                }
                // No size was given at the start of the array, so endArray() writes the highest
                // entry reached, or 0 for an empty list.
                conf.endArray();
                // A path with ".." or an absolute one is never drawn, whatever the draw flag, so
                // the fixture writes no picture outside its folder.
                if (pic.draw && !pic.file.contains(QLatin1String("..")) && !QDir::isAbsolutePath(pic.file))
                    drawPicture(pic.file, grounds.at(colour++ % grounds.size()));
            }
            conf.endArray();
        }
        conf.endArray();
        // Coming last and outside any array, extra takes full key paths and can replace a key set
        // above, such as rayonStickyLabels.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            conf.setValue(it.key(), it.value());
        conf.sync();
    }

    // The house outline of drawPicture as fractions of the picture.
    static QList<QPointF> houseDots(int n = 5)
    {
        // The corners of drawPicture divided by its size: 100 / 400 = 0.25 and 250 / 300 = 0.833.
        // Three dots give the left wall and the roof's top; n above 5 still gives five.
        const QList<QPointF> all{QPointF(0.25, 0.833), QPointF(0.25, 0.433), QPointF(0.5, 0.167), QPointF(0.75, 0.433),
                                 QPointF(0.75, 0.833)};
        return all.mid(0, n);
    }

    QTemporaryDir dir;
};

#endif
