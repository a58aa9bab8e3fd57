/*
 * Reads the exercises of a unit from a QSettings file and draws random picks. The file holds three
 * nested arrays: images, their pictures, and the points of a picture. Sizes declared in it are
 * capped before they drive a loop, coordinates must be finite, and a picture is kept only if
 * resolveInside accepts its path. Problems are logged and skipped or replaced, so one bad entry
 * does not stop the reading.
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
    // The added slash keeps a sibling such as "/a/unit2" from passing as part of "/a/unit". The
    // root itself does not count as inside.
    return path.startsWith(root + QLatin1Char('/'));
}

} // namespace

// Returns the cleaned absolute path, or an empty string with the cause in reason, which may be
// null. With unit folder /u and base "data", "a.png" gives /u/data/a.png, while "../../x" cleans
// to /x and is refused. The file need not exist.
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
    // The backslash is tested separately because QDir treats it as an ordinary character on Unix.
    if (QDir::isAbsolutePath(relative) || relative.startsWith(QLatin1Char('\\')))
        return refuse(QStringLiteral("absolute path"));

    const QString root = QDir::cleanPath(QDir(unitDir).absolutePath());
    // Cleaning resolves ".." before the prefix test; without it "/u/data/../../x" would still
    // start with "/u/".
    const QString joined = QDir::cleanPath(root + QLatin1Char('/') + (base.isEmpty() ? QString() : base + QLatin1Char('/'))
                                           + relative);
    if (!isInside(root, joined))
        return refuse(QStringLiteral("path leaves the unit folder"));

    // A link (of the file or of a folder on the way) must not lead out of the unit.
    const QFileInfo info(joined);
    // exists() follows links and is false for a broken one, hence the second test. A broken link
    // has no canonical path and is refused below.
    if (info.exists() || info.isSymLink()) {
        // The root is resolved as well, since the unit folder may itself be reached through a link
        // and its real files would then not match the unresolved root.
        const QString realRoot = QFileInfo(root).canonicalFilePath();
        const QString realPath = info.canonicalFilePath();
        if (realRoot.isEmpty() || realPath.isEmpty() || !isInside(realRoot, realPath))
            return refuse(QStringLiteral("link out of the unit folder"));
    }
    if (reason)
        reason->clear();
    return joined;
}

namespace {

// Caps a declared size by the number of keys in the file, as an element with any content takes at
// least one key. A size of 1000000 with 40 keys becomes 40, which keeps the loops short. Zero or a
// negative size passes unchanged and runs no loop.
int boundedSize(int declared, int keys, const QString &array)
{
    if (declared <= keys)
        return declared;
    OMBRIX_LOG_WARN << qUtf8Printable(QStringLiteral("Taille de tableau %1 ramenee de %2 a %3").arg(array).arg(declared).arg(keys));
    return keys;
}

} // namespace

int DotlineUnit::exerciseCount(const QSettings &conf)
{
    // Reads the size key directly because beginReadArray is not const. A missing or non-numeric
    // size counts as 0. The cap matches the one in readPictures, provided no group is open on
    // conf.
    return boundedSize(conf.value(QStringLiteral("images/size")).toInt(), conf.allKeys().size(),
                       QStringLiteral("images"));
}

QMap<int, QList<DotlinePicture>> DotlineUnit::readPictures(QSettings &conf, const QString &unitDir)
{
    QMap<int, QList<DotlinePicture>> result;
    // Counted before any array is opened, since allKeys() covers just the current group. The same
    // total then serves as the cap at all three levels.
    const int keys = conf.allKeys().size();
    const int nbExercices = boundedSize(conf.beginReadArray(QStringLiteral("images")), keys, QStringLiteral("images"));
    for (int i = 0; i < nbExercices; ++i) {
        // The index must be set before the nested array is opened, as it becomes part of the key.
        // QSettings numbers entries from 1 in the file: i = 0 and j = 1 read
        // images/1/pictures/2/cheminImage.
        conf.setArrayIndex(i);
        QList<DotlinePicture> pictures;
        const int nbPictures = boundedSize(conf.beginReadArray(QStringLiteral("pictures")), keys, QStringLiteral("pictures"));
        for (int j = 0; j < nbPictures; ++j) {
            conf.setArrayIndex(j);
            DotlinePicture picture;
            picture.path = conf.value(QStringLiteral("cheminImage")).toString();
            picture.title = conf.value(QStringLiteral("titreImage")).toString();
            const int nbPoints = boundedSize(conf.beginReadArray(QStringLiteral("points")), keys, QStringLiteral("points"));
            for (int k = 0; k < nbPoints; ++k) {
                conf.setArrayIndex(k);
                double x = conf.value(QStringLiteral("pointx")).toDouble();
                double y = conf.value(QStringLiteral("pointy")).toDouble();
                // "nan" and "inf" read as numbers; such a dot could never be shown or clicked.
                if (!qIsFinite(x) || !qIsFinite(y)) {
                    OMBRIX_LOG_WARN << qUtf8Printable(QStringLiteral("Position de gommette invalide (exercice %1, image %2, point %3)")
                                                      .arg(i + 1).arg(j + 1).arg(k + 1));
                    // Only the bad coordinate becomes 0 and the point is still added, so the
                    // points after it keep their numbers.
                    x = qIsFinite(x) ? x : 0.0;
                    y = qIsFinite(y) ? y : 0.0;
                }
                picture.points.append(QPointF(x, y));
            }
            // Closed before the path check, so that the continue below leaves the array nesting
            // balanced.
            conf.endArray();
            QString why;
            // The resolved path serves only as a test; the picture keeps the relative path from
            // the file.
            if (resolveInside(unitDir, picture.path, QStringLiteral("data"), &why).isEmpty()) {
                OMBRIX_LOG_WARN << qUtf8Printable(QStringLiteral("Image refusee (exercice %1, image %2) :").arg(i + 1).arg(j + 1))
                                << picture.path << "-" << why;
                continue;
            }
            pictures.append(picture);
        }
        conf.endArray();
        // Inserted even when no picture was kept, so that the exercise numbers stay without gaps.
        result.insert(i, pictures);
    }
    conf.endArray();
    return result;
}

// Draws n different numbers from 0 to total - 1, in the order drawn. Asking for more than there
// are gives an empty list, not a shorter one.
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
        const int at = DotlineRules::tirage(remaining.size());
        // Taking the number out rules out repeats. With total 3, drawing position 1 takes 1 and
        // leaves 0 and 2; position 1 again then takes 2. The position must lie below the current
        // size, which shrinks each turn.
        result.append(remaining.takeAt(at));
    }
    return result;
}
