#ifndef OMBRIXEDITORUNIT_H
#define OMBRIXEDITORUNIT_H

#include <QColor>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QScopedPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QSettings;

// The settings of one exercise for the four exercise types. Instructions are
// (HTML text, sound path) pairs.
struct ExerciseValues
{
    QString title;
    int nbImagesToShow = 5;
    bool pointeCliqueShowNumbers = false;
    int suiteContinueStartValue = 1;
    bool suiteContinueAscendingOrder = true;
    int sautsStartValue = 1;
    int sautsStepValue = 2;
    int sautsNbMiddleValues = 0;
    bool sautsAscendingOrder = true;
    int devineStartValue = 1;
    int devineStepValue = 2;
    bool devineAscendingOrder = true;
    QPair<QString, QString> instructionDevine;
    QPair<QString, QString> instructionSauts;
    QPair<QString, QString> instructionPointeClique;
    QPair<QString, QString> instructionSuiteContinue;
};

// One picture of an exercise: its file in data/, its title and its dots, relative to
// the picture's size. An unreadable file keeps its dots but cannot be played.
struct EditorPicture
{
    QString path;
    QString title;
    QList<QPointF> points;
    bool readable = true;
};

struct EditorExercise : ExerciseValues
{
    QList<EditorPicture> pictures;
};

// Whether an exercise type is offered, and its one instruction for every exercise
// (empty when each exercise has its own).
struct EditorTypeSettings
{
    bool activated = false;
    QString sequence;
};

// Everything conf/module.conf holds about a unit.
struct EditorUnitData
{
    enum Type { PointeClique, SuiteContinue, Sauts, Devine, TypeCount };

    QString title;
    QString author;
    QString language;
    QString unitVersion = QStringLiteral("2.0");
    int level = 0; // "niveauDifficulte", from 0
    QColor normalColor = QColor(0, 0, 255);
    QColor selectedColor = QColor(255, 0, 0);
    QColor clickedColor = QColor(0, 255, 0);
    QColor firstColor = QColor(255, 0, 255);
    QColor lastColor = QColor(255, 255, 0);
    int radius = -1; // "rayonStickyLabels"; -1 when the file has none
    EditorTypeSettings types[TypeCount];
    QList<EditorExercise> exercises;
    // what the file named and the unit cannot hold: pictures outside data/
    QStringList leftOutPictures;
};

// The unit the editor works on, without any widget: its working folder, the reading
// and writing of conf/module.conf, the pictures of data/, the instruction sounds of
// data/instructions/ and the list of files to pack.
class OmbrixEditorUnit
{
    Q_DECLARE_TR_FUNCTIONS(OmbrixEditorUnit)
public:
    enum WriteResult { Complete = 0, ExerciseWithoutPicture = 1, PictureWithoutDot = 2, WriteFailed = 3 };

    static const int kPictureSide = 500;

    OmbrixEditorUnit();
    ~OmbrixEditorUnit();

    // Takes up a working folder: creates its data/ and opens its conf/module.conf.
    void setWorkingFolder(const QString &folder);
    QString workingFolder() const { return m_folder; }
    QString dataFolder() const;
    // The settings object on conf/module.conf; null before a folder is taken up.
    QSettings *config() const { return m_config.data(); }

    // Writes conf/module.conf. PNG pictures inside data/ become JPEG files first, and
    // the paths in unit follow them; progress(done, total) is told of each one.
    WriteResult write(EditorUnitData &unit, const std::function<void(int, int)> &progress = {});
    // The file name and reason of the last failed write.
    QString lastError() const { return m_lastError; }
    // Reads conf/module.conf back.
    EditorUnitData read() const;

    // Whether a picture name of the settings file names a file of data/ itself.
    static bool isPictureName(const QString &name);
    // A picture read near box (the longer side fits); null with a reason when the file
    // cannot be read, declares more pixels than the shared bound or is a cut JPEG.
    static QImage readScaled(const QString &path, const QSize &box, QString *why = nullptr);
    // The copy of a picture in data/ under a free name, flattened on white, as JPEG;
    // empty with a reason when it could not be read or written. inUse tells which
    // names the unit's pictures already hold.
    QString convertPicture(const QString &source, const std::function<bool(const QString &)> &inUse = {},
                           QString *why = nullptr) const;
    // Deletes a picture of data/ and its media library record; nothing else.
    bool removePicture(const QString &path) const;
    // Whether path is inside the working folder (not a link).
    bool contains(const QString &path) const;

    // The sound path a stored instruction sound name stands for; empty when refused.
    QString instructionSoundPath(const QString &stored) const;
    // An exercise of count went: its sounds are deleted and the later exercises' ones
    // take their new number. The result maps every moved file to its new path; false
    // in ok when a sound could not be deleted (nothing was moved then).
    QHash<QString, QString> renumberInstructionSounds(int deleted, int count, bool *ok = nullptr) const;

    // Every plain file of data/, data/instructions/ and conf/, for packing.
    QStringList exportFileList() const;

private:
    QString m_folder;
    QScopedPointer<QSettings> m_config;
    QString m_lastError;
};

#endif // OMBRIXEDITORUNIT_H
