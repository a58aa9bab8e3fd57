/*
 * Keeps a unit on disk as one folder: settings in conf/module.conf, pictures in data/, recorded
 * instructions in data/instructions/. setWorkingFolder() comes first, since it opens the settings
 * that read() and write() share. read() turns them into an EditorUnitData, leaving out picture and
 * sound names that lack the accepted form. write() stores such a unit again and converts its PNG
 * pictures to JPEG on the way, changing the paths in the unit it was given. The other methods
 * check, delete and renumber the files that go with the exercises, and list those to export.
 */
#include "ombrixeditorunit.h"

#include "dotlineunit.h"
#include "ombrixfilev1.h"
#include "ombrixloggerv1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSettings>

namespace {

// Indexed by the exercise type, so the order must be that of the enum: t picks a name here and a
// case in the switches of read() and write(). These are also the group names in module.conf, and a
// changed name would no longer find what existing units hold.
const char *const kTypeGroups[EditorUnitData::TypeCount] = {"pointeClique", "suiteContinue", "sauts", "devine"};
// Keys of an instruction common to a whole type. read() falls back on it for an exercise that has
// none of its own; write() stores one per exercise.
const char *const kTypeDefaultKeys[EditorUnitData::TypeCount] = {"consignePointeClique", "consigneSuiteContinue",
                                                                 "consigneSauts", "consigneDevine"};

// JPEG has no alpha: transparent parts would turn black.
QImage flattenOnWhite(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter p(&flat);
    p.drawImage(0, 0, image);
    p.end();
    return flat;
}

// The JPEG decoder fills a cut file with grey and calls it a success: a whole file
// ends with its end-of-image marker, only a camera's short trailer may follow it.
bool jpegComplete(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Of a file of 10000 bytes, those from 5904 on are read; one of 4096 bytes or fewer is read
    // whole. The marker may stand anywhere in that part, which leaves room for the trailer.
    const qint64 tail = 4096;
    if (f.size() > tail)
        f.seek(f.size() - tail);
    return f.read(tail).contains(QByteArrayLiteral("\xFF\xD9"));
}

// Resolves links and .. so that two spellings of one folder compare equal. A folder that does not
// exist gives an empty string, so two missing folders would compare equal as well; contains() and
// removePicture() test for that.
QString canonicalFolder(const QString &path)
{
    return QDir(path).canonicalPath();
}

} // namespace

OmbrixEditorUnit::OmbrixEditorUnit() = default;

OmbrixEditorUnit::~OmbrixEditorUnit() = default;

// Must be called before read() or write(). It creates data/ if a folder is given and opens the
// settings afresh, so m_config no longer refers to the former unit.
void OmbrixEditorUnit::setWorkingFolder(const QString &folder)
{
    m_folder = folder;
    if (!m_folder.isEmpty())
        QDir().mkpath(dataFolder());
    m_config.reset(new QSettings(m_folder + QStringLiteral("/conf/module.conf"), QSettings::IniFormat));
}

// Ends with a slash: callers append a bare file name, and write() can take this prefix off again.
QString OmbrixEditorUnit::dataFolder() const
{
    return m_folder + QStringLiteral("/data/");
}

// Accepts a bare file name and nothing that leads to another folder: chat.jpg passes,
// ../conf/module.conf does not. The backslash is refused as well because it separates folders on
// Windows.
bool OmbrixEditorUnit::isPictureName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// Tells whether the file's folder is the unit's or lies below it. That folder must exist, the file
// itself need not. Links in the folder part are resolved, and a path that is itself a link is
// refused, since its target could be elsewhere.
bool OmbrixEditorUnit::contains(const QString &path) const
{
    if (m_folder.isEmpty() || path.isEmpty())
        return false;
    const QString root = canonicalFolder(m_folder);
    const QFileInfo info(path);
    const QString dir = canonicalFolder(info.absolutePath());
    if (root.isEmpty() || dir.isEmpty() || info.isSymLink())
        return false;
    // The slash matters: with /u/chat as root, /u/chats/data would otherwise count as being
    // inside.
    return dir == root || dir.startsWith(root + QLatin1Char('/'));
}

// Decodes a picture to fit the box, keeping its proportions, or returns a null image and puts the
// reason in why if the caller gave one. The checks run from cheap to costly: the declared size,
// then the end of a JPEG file, then the pixels themselves.
QImage OmbrixEditorUnit::readScaled(const QString &path, const QSize &box, QString *why)
{
    const auto refuse = [why](const QString &reason) {
        if (why)
            *why = reason;
        return QImage();
    };
    QImageReader reader(path);
    // Applies the orientation a camera stored in the file, so a picture taken upright does not
    // come out lying on its side.
    reader.setAutoTransform(true);
    const QSize full = OmbrixFileV1::obxFilePictureDeclaredSize(reader);
    // the declared size decides before anything is decoded: a few bytes can declare gigabytes
    if (!full.isValid() || full.isEmpty()) {
        OMBRIX_LOG_WARN << "image illisible" << path << reader.errorString();
        return refuse(tr("elle est illisible."));
    }
    if (!OmbrixFileV1::obxFilePictureSizeFits(full)) {
        OMBRIX_LOG_WARN << "image trop grande" << path << full;
        return refuse(tr("elle est trop grande (%1 x %2 points).").arg(full.width()).arg(full.height()));
    }
    if (reader.format() == "jpeg" && !jpegComplete(path)) {
        OMBRIX_LOG_WARN << "image JPEG incomplete" << path;
        return refuse(tr("le fichier est incomplet."));
    }
    // In a box of 1000 by 1000, a picture of 4000 by 3000 gives 1000 by 750, and so does one of
    // 400 by 300: small pictures are enlarged. Only a reduction is asked of the reader; enlarging
    // waits for the smooth scaling after the read.
    const QSize wanted = full.scaled(box, Qt::KeepAspectRatio);
    if (wanted.width() < full.width())
        reader.setScaledSize(wanted);
    QImage image = reader.read();
    if (image.isNull()) {
        OMBRIX_LOG_WARN << "image illisible" << path << reader.errorString();
        return refuse(tr("elle est illisible."));
    }
    if (image.size() != wanted)
        image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

// Makes a JPEG copy of source in data/ and returns its path, or a null string if it could not. The
// source is left as it is; write() deletes it once the copy has been read back. inUse reports
// names the unit already refers to, which may not exist on disk.
QString OmbrixEditorUnit::convertPicture(const QString &source, const std::function<bool(const QString &)> &inUse,
                                         QString *why) const
{
    if (m_folder.isEmpty())
        return QString();
    const QImage image = readScaled(source, QSize(kPictureSide, kPictureSide), why);
    if (image.isNull())
        return QString();
    // Cut at the first dot, not the last: chat.v2.png becomes chat. A name that starts with a dot,
    // such as .png, leaves nothing and is replaced by image.
    QString name = QFileInfo(source).fileName();
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name = name.left(dot);
    if (name.isEmpty())
        name = QStringLiteral("image");
    const QString data = dataFolder();
    QDir().mkpath(data);
    // If chat.jpg is taken, the loop below tries chat-1.jpg, chat-2.jpg and so on until a name is
    // free both on disk and for inUse.
    QString target = data + name + QStringLiteral(".jpg");
    // a second "chat" must not overwrite the first one's picture
    for (int n = 1; QFileInfo::exists(target) || (inUse && inUse(target)); ++n)
        target = data + name + QLatin1Char('-') + QString::number(n) + QStringLiteral(".jpg");
    QImageWriter writer(target, "JPG");
    writer.setQuality(60);
    if (!writer.write(flattenOnWhite(image))) {
        OMBRIX_LOG_WARN << "ecriture impossible" << target << writer.errorString();
        // A failed write can leave part of a file behind, which would then occupy the name.
        QFile::remove(target);
        if (why)
            *why = tr("elle n'a pas pu être enregistrée.");
        return QString();
    }
    return target;
}

// Deletes a picture of data/ and the .xml file with the same base name, so chat.xml goes with
// chat.jpg. The result speaks for the picture alone: a missing or undeletable .xml does not change
// it.
bool OmbrixEditorUnit::removePicture(const QString &path) const
{
    const QFileInfo info(path);
    // only a file of data/ itself: a name that climbed out could be the unit's own settings
    if (info.isSymLink() || canonicalFolder(info.absolutePath()) != canonicalFolder(dataFolder())
        || canonicalFolder(dataFolder()).isEmpty() || !info.isFile())
        return false;
    const bool removed = QFile::remove(info.absoluteFilePath());
    const QFileInfo xml(info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".xml"));
    if (xml.isFile() && !xml.isSymLink())
        QFile::remove(xml.absoluteFilePath());
    return removed;
}

// Stores the unit in module.conf and converts its own PNG pictures as it goes, which is why unit
// is not const. ExerciseWithoutPicture and PictureWithoutDot do not stop the writing, and the last
// one met is returned. WriteFailed takes their place if the settings could not be saved.
OmbrixEditorUnit::WriteResult OmbrixEditorUnit::write(EditorUnitData &unit,
                                                      const std::function<void(int, int)> &progress)
{
    m_lastError.clear();
    if (!m_config)
        return Complete;
    // a settings object keeps a failed state for good: each write starts from the file
    m_config.reset(new QSettings(m_config->fileName(), QSettings::IniFormat));
    WriteResult result = Complete;
    const QString data = dataFolder();
    QSettings &conf = *m_config;
    conf.setValue(QStringLiteral("titre"), unit.title);
    conf.setValue(QStringLiteral("auteur"), unit.author);
    conf.setValue(QStringLiteral("langage"), unit.language);
    conf.setValue(QStringLiteral("unitVersion"), unit.unitVersion);
    conf.setValue(QStringLiteral("niveauDifficulte"), unit.level);
    conf.setValue(QStringLiteral("couleurNormale"), unit.normalColor);
    conf.setValue(QStringLiteral("couleurSelected"), unit.selectedColor);
    conf.setValue(QStringLiteral("couleurClicked"), unit.clickedColor);
    conf.setValue(QStringLiteral("couleurDebut"), unit.firstColor);
    conf.setValue(QStringLiteral("couleurFin"), unit.lastColor);
    conf.setValue(QStringLiteral("rayonStickyLabels"), unit.radius);
    // setValue() overwrites but does not clear. When a unit goes from three exercises to two, the
    // entries of the third would stay in the file without this.
    for (const char *group : {"images", "pointeClique", "suiteContinue", "sauts", "devine"})
        conf.remove(QLatin1String(group));

    const auto isPng = [](const QString &path) { return path.contains(QLatin1String(".png")); };
    // An upper bound for the progress: it goes by name alone, while the loop below converts just
    // the readable pictures inside the unit, and a PNG used twice is converted once.
    int pending = 0;
    for (const EditorExercise &e : qAsConst(unit.exercises))
        for (const EditorPicture &p : e.pictures)
            pending += isPng(p.path) ? 1 : 0;
    int converted = 0;

    for (int i = 0; i < unit.exercises.size(); ++i) {
        EditorExercise &s = unit.exercises[i];
        if (s.pictures.isEmpty())
            result = ExerciseWithoutPicture;
        // The array is opened and closed once per exercise. As no size is given, QSettings notes
        // the highest index used at each endArray(), so the last exercise leaves the right count.
        // Index 0 is written as 1: the first picture of the first exercise is at
        // images/1/pictures/1/cheminImage.
        conf.beginWriteArray(QStringLiteral("images"));
        conf.setArrayIndex(i);
        conf.setValue(QStringLiteral("titreExercice"), s.title);
        conf.setValue(QStringLiteral("nbImagesToShow"), s.nbImagesToShow);
        conf.beginWriteArray(QStringLiteral("pictures"));
        for (int j = 0; j < s.pictures.size(); ++j) {
            EditorPicture &picture = s.pictures[j];
            // A PNG outside the unit's folder is left as it is, because converting ends with
            // deleting the original.
            if (isPng(picture.path) && contains(picture.path) && picture.readable) {
                const QString png = picture.path;
                // Lets convertPicture() avoid a name that a picture of the unit already bears,
                // even if its file is absent from the disk.
                const auto taken = [&unit](const QString &path) {
                    for (const EditorExercise &e : qAsConst(unit.exercises))
                        for (const EditorPicture &p : e.pictures)
                            if (QFileInfo(p.path).absoluteFilePath() == QFileInfo(path).absoluteFilePath())
                                return true;
                    return false;
                };
                const QString jpeg = convertPicture(png, taken);
                // the PNG goes only once its JPEG reads back; until then it stays in use
                if (!jpeg.isEmpty() && !QImageReader(jpeg).read().isNull()) {
                    // Several pictures may use the same PNG. Each of them is turned to the JPEG
                    // before the PNG is deleted, or the others would point to a file that no
                    // longer exists.
                    for (EditorExercise &other : unit.exercises)
                        for (EditorPicture &same : other.pictures)
                            if (same.path == png)
                                same.path = jpeg;
                    QFile::remove(png);
                } else if (!jpeg.isEmpty()) {
                    QFile::remove(jpeg);
                }
                // Counts attempts, so a failed conversion also moves the progress on.
                if (progress)
                    progress(++converted, pending);
            }
            // A file in data/ is stored by its bare name, the form read() accepts:
            // /u/data/chat.jpg becomes chat.jpg. Comparing canonical folders makes this work for
            // another spelling of the same folder too.
            const QFileInfo file(picture.path);
            const QString name = canonicalFolder(file.absolutePath()) == canonicalFolder(data)
                ? file.fileName()
                : QString(picture.path).remove(data);
            conf.setArrayIndex(j);
            conf.setValue(QStringLiteral("cheminImage"), name);
            conf.setValue(QStringLiteral("titreImage"), picture.title);
            conf.beginWriteArray(QStringLiteral("points"));
            for (int k = 0; k < picture.points.size(); ++k) {
                conf.setArrayIndex(k);
                conf.setValue(QStringLiteral("pointx"), picture.points.at(k).x());
                conf.setValue(QStringLiteral("pointy"), picture.points.at(k).y());
            }
            conf.endArray();
            if (picture.points.isEmpty() || !picture.readable)
                result = PictureWithoutDot;
        }
        conf.endArray();
        conf.endArray();

        for (int t = 0; t < EditorUnitData::TypeCount; ++t) {
            const QString group = QLatin1String(kTypeGroups[t]);
            conf.beginWriteArray(group);
            // before the index: the type's own keys, outside the exercises' entries
            conf.setValue(QStringLiteral("exerciseActivated"), unit.types[t].activated);
            conf.setValue(QStringLiteral("consigneSequence"), unit.types[t].sequence);
            conf.setArrayIndex(i);
            switch (t) {
            case EditorUnitData::PointeClique:
                conf.setValue(QStringLiteral("PointeCliqueShowNumbers"), s.pointeCliqueShowNumbers);
                conf.setValue(QStringLiteral("consigneExercice"), s.instructionPointeClique.first);
                break;
            case EditorUnitData::SuiteContinue:
                conf.setValue(QStringLiteral("SuiteContinueStartValue"), s.suiteContinueStartValue);
                conf.setValue(QStringLiteral("SuiteContinueAscendingOrder"), s.suiteContinueAscendingOrder);
                conf.setValue(QStringLiteral("consigneExercice"), s.instructionSuiteContinue.first);
                break;
            case EditorUnitData::Sauts:
                conf.setValue(QStringLiteral("SautsStartValue"), s.sautsStartValue);
                conf.setValue(QStringLiteral("SautsStepValue"), s.sautsStepValue);
                conf.setValue(QStringLiteral("SautsNbMiddleValues"), s.sautsNbMiddleValues);
                conf.setValue(QStringLiteral("SautsAscendingOrder"), s.sautsAscendingOrder);
                conf.setValue(QStringLiteral("consigneExercice"), s.instructionSauts.first);
                break;
            default:
                conf.setValue(QStringLiteral("DevineStartValue"), s.devineStartValue);
                conf.setValue(QStringLiteral("DevineStepValue"), s.devineStepValue);
                conf.setValue(QStringLiteral("DevineAscendingOrder"), s.devineAscendingOrder);
                conf.setValue(QStringLiteral("consigneExercice"), s.instructionDevine.first);
                break;
            }
            conf.endArray();
        }
    }
    // Without sync() the values might still be waiting in memory, and status() could not tell
    // whether the file was written.
    conf.sync();
    if (conf.status() != QSettings::NoError) {
        m_lastError = conf.fileName();
        OMBRIX_LOG_ERROR << "conf/module.conf non ecrit" << conf.fileName();
        return WriteFailed;
    }
    return result;
}

// Turns the name stored in the settings into a path in data/instructions/, or gives a null string.
// Sauts3.ogg is accepted; ../Sauts3.ogg or another extension is refused and logged, cut to 200
// characters. Whether the file exists is not checked.
QString OmbrixEditorUnit::instructionSoundPath(const QString &stored) const
{
    if (stored.isEmpty())
        return QString();
    // only the bare names the editor gives its recordings, kept in data/instructions/
    static const QRegularExpression form(
        QStringLiteral("^(PointeClique|SuiteContinue|Sauts|DevineSuivant|Devine)[0-9]*\\.ogg$"));
    if (!form.match(stored).hasMatch()) {
        OMBRIX_LOG_WARN << "son de consigne refuse" << stored.left(200);
        return QString();
    }
    return m_folder + QStringLiteral("/data/instructions/") + stored;
}

// Rebuilds the unit from module.conf: first the general values, then the exercises with their
// pictures, then the settings of each type, which are filled into the exercises already in the
// list. Without open settings it returns a unit with default values.
EditorUnitData OmbrixEditorUnit::read() const
{
    EditorUnitData unit;
    if (!m_config)
        return unit;
    QSettings &conf = *m_config;
    unit.title = conf.value(QStringLiteral("titre")).toString();
    unit.author = conf.value(QStringLiteral("auteur")).toString();
    unit.language = conf.value(QStringLiteral("langage")).toString();
    unit.level = conf.value(QStringLiteral("niveauDifficulte"), 0).toInt();
    // an absent or broken colour keeps the default: an invalid one would be written
    // back and paint the pupils' dots black
    const auto colour = [&conf](const char *key, const QColor &fallback) {
        const QColor c = conf.value(QLatin1String(key)).value<QColor>();
        return c.isValid() ? c : fallback;
    };
    unit.normalColor = colour("couleurNormale", unit.normalColor);
    unit.selectedColor = colour("couleurSelected", unit.selectedColor);
    unit.clickedColor = colour("couleurClicked", unit.clickedColor);
    unit.firstColor = colour("couleurDebut", unit.firstColor);
    unit.lastColor = colour("couleurFin", unit.lastColor);
    // -1 says that no radius is stored; a plain toInt() on an absent key would give 0 instead.
    unit.radius = conf.contains(QStringLiteral("rayonStickyLabels"))
        ? conf.value(QStringLiteral("rayonStickyLabels")).toInt()
        : -1;

    const int n = DotlineUnit::exerciseCount(conf);
    // read as the exercises read them: sizes bounded by the file
    QStringList refused;
    // Called before the images array is opened, because QSettings looks up keys relative to the
    // group that is open. The names refused here and those refused in the loop below end up
    // together in leftOutPictures.
    const QMap<int, QList<DotlinePicture>> pictures = DotlineUnit::readPictures(conf, m_folder, &refused);
    unit.leftOutPictures = refused;
    conf.beginReadArray(QStringLiteral("images"));
    for (int i = 0; i < n; ++i) {
        conf.setArrayIndex(i);
        EditorExercise s;
        s.title = conf.value(QStringLiteral("titreExercice")).toString();
        s.nbImagesToShow = conf.value(QStringLiteral("nbImagesToShow")).toInt();
        for (const DotlinePicture &read : pictures.value(i)) {
            // a picture is a file of data/ itself, nothing that climbs out and back
            if (!isPictureName(read.path)) {
                OMBRIX_LOG_WARN << "image refusee" << read.path.left(200);
                unit.leftOutPictures << read.path;
                continue;
            }
            EditorPicture picture;
            picture.path = DotlineUnit::resolveInside(m_folder, read.path);
            picture.title = read.title;
            picture.points = read.points;
            s.pictures.append(picture);
        }
        unit.exercises.append(s);
    }
    conf.endArray();

    for (int t = 0; t < EditorUnitData::TypeCount; ++t) {
        const QString group = QLatin1String(kTypeGroups[t]);
        // The same name is opened in two ways: as a group for the keys of the type itself, such as
        // sauts/exerciseActivated, then as an array for the entries of the exercises, such as
        // sauts/1/SautsStepValue.
        conf.beginGroup(group);
        const QString defaultInstruction = conf.value(QLatin1String(kTypeDefaultKeys[t])).toString();
        unit.types[t].activated = conf.value(QStringLiteral("exerciseActivated"), false).toBool();
        unit.types[t].sequence = conf.value(QStringLiteral("consigneSequence")).toString();
        conf.endGroup();
        conf.beginReadArray(group);
        for (int i = 0; i < unit.exercises.size(); ++i) {
            conf.setArrayIndex(i);
            EditorExercise &s = unit.exercises[i];
            // The type's instruction is used only if the exercise's key is absent; one stored as
            // empty stays empty. The sound passes through instructionSoundPath(), so a refused
            // name leaves the exercise without a recording.
            const QPair<QString, QString> instruction(
                conf.value(QStringLiteral("consigneExercice"), defaultInstruction).toString(),
                instructionSoundPath(conf.value(QStringLiteral("sonConsigneExercice")).toString()));
            switch (t) {
            case EditorUnitData::PointeClique:
                s.pointeCliqueShowNumbers = conf.value(QStringLiteral("PointeCliqueShowNumbers")).toBool();
                s.instructionPointeClique = instruction;
                break;
            case EditorUnitData::SuiteContinue:
                s.suiteContinueStartValue = conf.value(QStringLiteral("SuiteContinueStartValue")).toInt();
                s.suiteContinueAscendingOrder = conf.value(QStringLiteral("SuiteContinueAscendingOrder")).toBool();
                s.instructionSuiteContinue = instruction;
                break;
            case EditorUnitData::Sauts:
                s.sautsStartValue = conf.value(QStringLiteral("SautsStartValue")).toInt();
                s.sautsStepValue = conf.value(QStringLiteral("SautsStepValue")).toInt();
                s.sautsNbMiddleValues = conf.value(QStringLiteral("SautsNbMiddleValues")).toInt();
                s.sautsAscendingOrder = conf.value(QStringLiteral("SautsAscendingOrder")).toBool();
                s.instructionSauts = instruction;
                break;
            default:
                s.devineStartValue = conf.value(QStringLiteral("DevineStartValue")).toInt();
                s.devineStepValue = conf.value(QStringLiteral("DevineStepValue")).toInt();
                s.devineAscendingOrder = conf.value(QStringLiteral("DevineAscendingOrder")).toBool();
                s.instructionDevine = instruction;
                break;
            }
        }
        conf.endArray();
    }
    return unit;
}

// Closes the gap in the sound files when an exercise is deleted. deleted is its index and count
// the number of exercises before the deletion. With deleted 1 and count 4, Sauts1.ogg is removed,
// Sauts2.ogg becomes Sauts1.ogg and Sauts3.ogg becomes Sauts2.ogg. The map gives the new path for
// each old one, so that stored paths can follow.
QHash<QString, QString> OmbrixEditorUnit::renumberInstructionSounds(int deleted, int count, bool *ok) const
{
    QHash<QString, QString> moved;
    if (ok)
        *ok = true;
    if (m_folder.isEmpty())
        return moved;
    const QString folder = QDir(m_folder).absolutePath() + QStringLiteral("/data/instructions/");
    const auto fileOf = [&folder](const QString &word, int i) {
        return folder + word + QString::number(i) + QStringLiteral(".ogg");
    };
    for (const QString &word : {QStringLiteral("PointeClique"), QStringLiteral("SuiteContinue"),
                                QStringLiteral("Sauts"), QStringLiteral("DevineSuivant"), QStringLiteral("Devine")}) {
        const QString gone = fileOf(word, deleted);
        if (QFileInfo(gone).isFile() && !QFile::remove(gone)) {
            // a sound that stays would be played for the next exercise: keep every number
            OMBRIX_LOG_WARN << "son de consigne non supprime" << gone;
            if (ok)
                *ok = false;
            return moved;
        }
        // Goes upwards, so that each file moves into the number just freed below it.
        for (int i = deleted + 1; i < count; ++i) {
            const QString from = fileOf(word, i);
            const QString to = fileOf(word, i - 1);
            // An exercise need not have a recording. If the rename before this one failed, its
            // file still holds the number, and this one stays where it is instead of taking its
            // place.
            if (!QFileInfo(from).isFile() || QFileInfo::exists(to))
                continue;
            if (!QFile::rename(from, to)) {
                OMBRIX_LOG_WARN << "son de consigne non renomme" << from;
                continue;
            }
            moved.insert(from, to);
        }
    }
    return moved;
}

// Lists by full path the files standing directly in the three folders. entryList() does not
// descend, so data/instructions/ is named besides data/. Hidden files are included, links and
// subfolders are not, and a folder that does not exist adds nothing.
QStringList OmbrixEditorUnit::exportFileList() const
{
    const QString root = QDir(m_folder).absolutePath();
    QStringList files;
    for (const char *folder : {"/data/", "/data/instructions/", "/conf/"}) {
        const QString path = root + QLatin1String(folder);
        const QStringList entries = QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
        for (const QString &entry : entries)
            files << path + entry;
    }
    return files;
}
