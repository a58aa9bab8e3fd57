#ifndef DOTLINEUNIT_H
#define DOTLINEUNIT_H

#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QStringList>

class QSettings;

// One picture of an exercise as conf/module.conf lists it.
struct DotlinePicture
{
    QString path; // as written, relative to the unit's "data/" folder
    QString title;
    QList<QPointF> points;
};

// Reads what the dot-to-dot exercises need of an unpacked unit folder. Every path
// taken from the unit is resolved inside the unit folder; one that leaves it is refused.
class DotlineUnit
{
public:
    // The file inside unitDir named by relative (relative to unitDir + "/" + base);
    // empty when the path is absolute, climbs out of the unit folder or is a link that
    // points outside it. reason tells why when it is refused.
    static QString resolveInside(const QString &unitDir, const QString &relative,
                                 const QString &base = QStringLiteral("data"), QString *reason = nullptr);

    // Pictures of every exercise of the "images" array, keyed by exercise index.
    // A picture whose path is refused is left out, with a warning in the log; its path
    // is added to refused when given.
    static QMap<int, QList<DotlinePicture>> readPictures(QSettings &conf, const QString &unitDir,
                                                         QStringList *refused = nullptr);

    // The number of exercises of the "images" array. A declared size can be any number,
    // while each entry takes keys of the file: a size beyond the file's key count is
    // brought down to it, so a broken unit cannot keep a question set-up busy for ever.
    static int exerciseCount(const QSettings &conf);

    // n distinct picture indexes out of 0..total-1 in random order (qrand()); empty when
    // total < n.
    static QList<int> drawOrder(int total, int n);
};

#endif
