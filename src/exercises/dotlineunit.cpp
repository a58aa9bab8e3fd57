/*
 * Reads the pictures and dots of a unit's settings file and turns the paths named there into
 * absolute ones that stay in the unit folder. readPictures() walks three nested settings arrays,
 * exercises, pictures and dots, and passes each picture's path through resolveInside() before
 * keeping the picture. Declared sizes are capped by the file's key count, which exerciseCount()
 * applies in the same way, so both agree on the number of exercises. drawOrder() is separate and
 * only picks indexes, through the shared qrand() sequence.
 */
#include "dotlineunit.h"

#include "dotlinerules.h"
#include "ombrixloggerv1.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QtGlobal>
#include <QtMath>

namespace {

bool isInside(const QString &root, const QString &path)
{
    // The added slash keeps a sibling out: "/u/unit2/a" starts with "/u/unit" but is not inside
    // it. The root itself does not count as inside.
    return path.startsWith(root + QLatin1Char('/'));
}

} // namespace

QString DotlineUnit::resolveInside(const QString &unitDir, const QString &relative, const QString &base,
                                   QString *reason)
{
    auto refuse = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return QString();
    };
    if (relative.isEmpty())
        return refuse(QStringLiteral("empty path"));
    if (QDir::isAbsolutePath(relative) || relative.startsWith(QLatin1Char('\\')))
        return refuse(QStringLiteral("absolute path"));

    const QString root = QDir::cleanPath(QDir(unitDir).absolutePath());
    const QString joined =
        QDir::cleanPath(root + QLatin1Char('/') + (base.isEmpty() ? QString() : base + QLatin1Char('/')) + relative);
    // cleanPath() has already folded the ".." parts, so this compares text only. With base "data",
    // "../conf/a.png" stays in the unit and passes, while "../../a.png" is refused.
    if (!isInside(root, joined))
        return refuse(QStringLiteral("path leaves the unit folder"));

    // A link (of the file or of a folder on the way) must not lead out of the unit, also
    // when the file itself is not there yet: the deepest part of the path that is on disk
    // (a broken link counts) tells where the rest would be.
    QString existing = joined;
    while (existing.size() > root.size()) {
        const QFileInfo part(existing);
        // exists() follows links and is false for a broken one, hence the second test.
        if (part.exists() || part.isSymLink())
            break;
        existing = part.path();
    }
    if (existing.size() > root.size()) {
        // Both sides are made canonical because the unit folder may itself be reached through a
        // link. A broken link has an empty canonical path and is refused.
        const QString realRoot = QFileInfo(root).canonicalFilePath();
        const QString realPath = QFileInfo(existing).canonicalFilePath();
        if (realRoot.isEmpty() || realPath.isEmpty() || !isInside(realRoot, realPath))
            return refuse(QStringLiteral("link out of the unit folder"));
    }
    if (reason)
        reason->clear();
    return joined;
}

namespace {

int boundedSize(int declared, int keys, const QString &array)
{
    if (declared <= keys)
        return declared;
    OMBRIX_LOG_WARN << qUtf8Printable(
        QStringLiteral("Taille de tableau %1 ramenee de %2 a %3").arg(array).arg(declared).arg(keys));
    return keys;
}

} // namespace

int DotlineUnit::exerciseCount(const QSettings &conf)
{
    // The size is read by its full key, so conf must have no group or array open; allKeys() too
    // counts only the keys of the current group.
    return boundedSize(conf.value(QStringLiteral("images/size")).toInt(), conf.allKeys().size(),
                       QStringLiteral("images"));
}

namespace {

// Consecutive pictures refused for one reason give one warning with their count: a
// broken unit can hold millions of them.
class RefusedRun
{
public:
    void add(int exercise, int picture, const QString &path, const QString &why)
    {
        // A run holds one exercise and one reason, so the first picture's path and number can
        // speak for all of it.
        if (m_count > 0 && (exercise != m_exercise || why != m_why))
            flush();
        if (m_count == 0) {
            m_exercise = exercise;
            m_first = picture;
            m_path = path;
            m_why = why;
        }
        ++m_count;
    }
    void flush()
    {
        if (m_count == 1)
            OMBRIX_LOG_WARN << qUtf8Printable(
                QStringLiteral("Image refusee (exercice %1, image %2) :").arg(m_exercise + 1).arg(m_first + 1))
                            << m_path << "-" << m_why;
        else if (m_count > 1)
            OMBRIX_LOG_WARN << qUtf8Printable(
                QStringLiteral("%1 images refusees (exercice %2, images %3 a %4), la premiere :")
                    .arg(m_count)
                    .arg(m_exercise + 1)
                    .arg(m_first + 1)
                    .arg(m_first + m_count))
                            << m_path << "-" << m_why;
        // Besides starting the next run, this makes a repeated flush() silent.
        m_count = 0;
    }

private:
    int m_count = 0;
    int m_exercise = 0;
    int m_first = 0;
    QString m_path;
    QString m_why;
};

} // namespace

QMap<int, QList<DotlinePicture>> DotlineUnit::readPictures(QSettings &conf, const QString &unitDir,
                                                           QStringList *refusedPaths)
{
    QMap<int, QList<DotlinePicture>> result;
    // Counted before any array is opened, since allKeys() would then list the keys of that array
    // only.
    const int keys = conf.allKeys().size();
    // Each size is brought down to the key count, and so are the pictures and the dots of
    // all exercises together: every real entry takes a key of the file, and without a
    // shared bound K exercises of K pictures would cost K * K reads.
    int picturesLeft = keys;
    int pointsLeft = keys;
    RefusedRun refused;
    // Counts what the shared bounds drop, not what boundedSize() trims, which has its own warning.
    // The sum over many arrays may outgrow an int.
    qint64 cut = 0;
    const int nbExercices = boundedSize(conf.beginReadArray(QStringLiteral("images")), keys, QStringLiteral("images"));
    for (int i = 0; i < nbExercices; ++i) {
        conf.setArrayIndex(i);
        QList<DotlinePicture> pictures;
        const int declaredPictures =
            boundedSize(conf.beginReadArray(QStringLiteral("pictures")), keys, QStringLiteral("pictures"));
        // With 10 keys and two exercises declaring 8 and 6 pictures, the second gets the 2 left
        // and 4 are added to cut.
        const int nbPictures = qMin(declaredPictures, picturesLeft);
        picturesLeft -= nbPictures;
        cut += declaredPictures - nbPictures;
        for (int j = 0; j < nbPictures; ++j) {
            conf.setArrayIndex(j);
            DotlinePicture picture;
            picture.path = conf.value(QStringLiteral("cheminImage")).toString();
            picture.title = conf.value(QStringLiteral("titreImage")).toString();
            const int declaredPoints =
                boundedSize(conf.beginReadArray(QStringLiteral("points")), keys, QStringLiteral("points"));
            const int nbPoints = qMin(declaredPoints, pointsLeft);
            pointsLeft -= nbPoints;
            cut += declaredPoints - nbPoints;
            for (int k = 0; k < nbPoints; ++k) {
                conf.setArrayIndex(k);
                double x = conf.value(QStringLiteral("pointx")).toDouble();
                double y = conf.value(QStringLiteral("pointy")).toDouble();
                // "nan" and "inf" read as numbers; such a dot could never be shown or clicked.
                if (!qIsFinite(x) || !qIsFinite(y)) {
                    OMBRIX_LOG_WARN << qUtf8Printable(
                        QStringLiteral("Position de gommette invalide (exercice %1, image %2, point %3)")
                            .arg(i + 1)
                            .arg(j + 1)
                            .arg(k + 1));
                    // The dot is kept with 0 for the bad coordinate, so the dots after it keep
                    // their place in the chain.
                    x = qIsFinite(x) ? x : 0.0;
                    y = qIsFinite(y) ? y : 0.0;
                }
                picture.points.append(QPointF(x, y));
            }
            // Closed before the path is judged, so that the continue below cannot leave the array
            // open; the next setArrayIndex() must act on the pictures.
            conf.endArray();
            QString why;
            if (resolveInside(unitDir, picture.path, QStringLiteral("data"), &why).isEmpty()) {
                refused.add(i, j, picture.path, why);
                if (refusedPaths)
                    refusedPaths->append(picture.path);
                continue;
            }
            // An accepted picture ends the run, which keeps the range in the warning free of gaps.
            refused.flush();
            // Refused pictures leave no hole, so an index in this list can be lower than the one
            // in the file.
            pictures.append(picture);
        }
        conf.endArray();
        // An exercise with no picture left still gets its key, with an empty list.
        result.insert(i, pictures);
    }
    refused.flush();
    conf.endArray();
    if (cut > 0)
        OMBRIX_LOG_WARN << qUtf8Printable(
            QStringLiteral("%1 images ou gommettes au-dela du nombre de cles du fichier (%2) laissees de cote")
                .arg(cut)
                .arg(keys));
    return result;
}

QList<int> DotlineUnit::drawOrder(int total, int n)
{
    QList<int> result;
    if (total < n) {
        OMBRIX_LOG_DEBUG << "Pas assez d'elements : nombre Total" << total << " Nombre d'index desire :" << n;
        return result;
    }
    QList<int> remaining;
    for (int i = 0; i < total; ++i)
        remaining.append(i);
    for (int k = 0; k < n; ++k) {
        // The draw is a position among the indexes left, and taking it out prevents repeats. From
        // 0 to 4, drawing position 2 twice gives 2, then 3.
        const int at = DotlineRules::tirage(remaining.size());
        result.append(remaining.takeAt(at));
    }
    return result;
}
