#ifndef OMBRIXEDITOR_H
#define OMBRIXEDITOR_H

#include "exercisesettings.h"
#include "ombrixboxfilemanagerv1.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

class DotlinePixmapItem;
class GrovaneMainWindowStateMachineV1;
class OmbrixFileV1;
class OmbrixInstructionV1;
class OmbrixMultiMediaV1;
class OmbrixWidgetAssistantEtapesV1;
class QFileDialog;
class QGraphicsScene;
class QListWidget;
class QPushButton;
class QSettings;

namespace Ui {
class OmbrixEditor;
}

// The module editor: a teacher makes or changes a unit in three steps (welcome,
// exercises, save). Its work lives in the unit's working folder: pictures in data/,
// settings in conf/module.conf, which the exercises read to play the unit.
class OmbrixEditor : public QWidget
{
    Q_OBJECT
public:
    enum enumExerciseType { PointeClique = 0, SuiteContinue = 2, Sauts = 4, DevineSuivant = 8 };
    Q_ENUM(enumExerciseType)

    explicit OmbrixEditor(QWidget *parent = nullptr);
    ~OmbrixEditor() override;

    void obxEditorSetMainWindow(GrovaneMainWindowStateMachineV1 *mainWindow);
    // Takes up a unit without a main window (also the first half of the above).
    void obxEditorSetUnit(const QSharedPointer<OmbrixFileV1> &unit);
    QSharedPointer<OmbrixFileV1> obxEditorGetFile() const { return m_unitFile; }
    GrovaneMainWindowStateMachineV1 *obxEditorGetMainWindow() const;

    int writeTemporaryConfigFile();
    void loadUnit();
    // The converted copy in data/, or an empty string when the picture could not be
    // read or its copy not written.
    QString writeTemporaryImageFile(const QString &path);
    QSharedPointer<DotlinePixmapItem> createImageItem(const QString &path);
    bool addPicture(const QString &path);

    Ui::OmbrixEditor *form() const { return ui; }
    OmbrixWidgetAssistantEtapesV1 *stepAssistant() const { return m_stepAssistant; }
    QFileDialog *fileDialog() const { return m_fileDialog; }
    const QList<ExerciseSettings *> &exercisesSettings() const { return m_exercisesSettings; }
    int currentExercise() const { return m_exerciceEnCours; }
    const QList<QSharedPointer<DotlinePixmapItem>> &currentPictures() const { return m_currentPicturesList; }
    int currentPicture() const { return m_currentPicture; }
    QString workingFolder() const { return m_workingFolder; }
    QColor normalColor() const { return m_normalColor; }
    // The exercise count line of the abstract.
    static QString abstractExerciseCount(int n);
    QString instructionSoundFile() const { return m_instructionSoundFile; }
    OmbrixMultiMediaV1 *multiMedia() const { return m_multiMedia; }
    // The sound word of a type in its file names; empty for an unknown type.
    static QString soundWord(int type);
    // The text of the report shown after the box file manager saved or failed.
    static QString saveReportText(int location, const QString &name, bool success);
    // Fills the unit's file list and metadata record for packing.
    void prepareExport();

signals:
    void signalObxEditorLeaveEditor();
    void signalObxEditorOpenUnit();
    void signalObxEditorSaveUnit();
    void signalObxEditorTrySettings(QSharedPointer<OmbrixFileV1> file);
    // a picture could not be added; the text is shown to the teacher
    void signalObxEditorPictureRefused(QString message);

public slots:
    void slotObxEditorChangePageRequested(int pageDemandee);
    void slotObxEditorLeaveOmbrixEditor();
    void on_btnToExercisePage_clicked();
    void on_tbExercise_currentChanged(int index);

private slots:
    // exercises
    void on_leExerciseTitle_editingFinished();
    void on_sbNbImagesToShow_valueChanged(int value);
    void on_cbShowNumbers_toggled(bool checked);
    void on_ombrixInstructionSuiteContinue_toggled(bool checked);
    void on_rbAscending_toggled(bool checked);
    void on_ombrixInstructionSauts_toggled(bool checked);
    void on_ombrixInstructionPointeClique_toggled(bool checked);
    void on_rbSautAscending_toggled(bool checked);
    void on_btnAddExercise_clicked();
    void on_btnDeleteExercise_clicked();
    void on_lwExercisesTitle_currentRowChanged(int row);
    void on_sbSautsStartValue_valueChanged(int value);
    void on_sbStep_valueChanged(int value);
    void on_sbNbMiddleValues_valueChanged(int value);
    void on_sbStartValue_valueChanged(int value);
    void on_ombrixInstructionDevine_toggled(bool checked);
    void on_rbConsignePointeClique_clicked();
    void on_rbConsigneSuiteContinue_clicked();
    void on_rbConsigneSauts_clicked();
    void on_rbConsigneDevine_clicked();

    // pictures
    void slotObxEditorAddMediathequePicture(QSharedPointer<OmbrixFileV1> obxFile, int success);
    void slotObxEditorFileDialogAcceptClicked();
    void slotObxEditorFileDialogFileSelected(const QString &file);
    void slotObxEditorFileDialogRejectClicked();
    void on_btnAddPictures_clicked();
    void on_btnleavePicturesChoice_clicked();
    void slotObxEditorShowCurrentImage(int row);
    void on_btnDeleteCurrentImage_clicked();
    void on_leImageTitle_editingFinished();
    void on_leImageTitle_textChanged(const QString &text);
    void on_btnColorNatural_clicked();
    void on_btnColorSelected_clicked();
    void on_btnColorClicked_clicked();
    void on_sbStickyLabelsRadius_valueChanged(int value);
    void on_btnTestNormal_clicked();
    void on_btnTestSelected_clicked();
    void on_btnTestClicked_clicked();
    void on_btnFirstStikyLabelColor_clicked();
    void on_btnLastStickyLabelColor_clicked();
    void on_btnTestStartColor_clicked();
    void on_btnTestEndColor_clicked();

    // unit
    void on_btnCreateUnit_clicked();
    void on_btnModifyCurrentUnit_clicked();
    void on_btnModifyUnit_clicked();
    void slotObxEditorOpenUnit();
    void on_leGeneralTitle_editingFinished();
    void on_btnShowAbstract_clicked();

    // instructions
    void slotInstructionControlAudioShown(bool trueFalse);
    void slotRecordingStopped();

    // export, try, save and publish
    void on_btnTrySettings_clicked();
    void on_btnSaveUnit_clicked();
    void on_btnMediathequePush_clicked();
    void slotObxEditorFileBoxSaved(OmbrixBoxFileManagerV1::enumOmbrixBoxFileManagerSavingLocation location, QString nom,
                                   bool success);
    void slotObxEditorFileUploaded(int code);
    void slotObxEditorMediathequePushClosed();
    void on_sbLevel_editingFinished();
    void slotObxEditorIsSaved();

    // help
    void slotPageExercisesTabChanged(int index);
    void slotInstructionObjectHovered(QString objectName);
    void slotInstructionObjectLeaved(QString objectName);
    bool eventFilter(QObject *obj, QEvent *event) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    // The texts that follow a language switch (ombrixeditorretranslate.cpp).
    void retranslateForm();
    static QList<QPair<QString, QString>> stepTitles();
    // help
    void installEventFilters();
    QString getStringAccueil() const;
    QString homeButtonHelp(const QString &name) const;
    QString exercisesWidgetHelp(const QString &toolBoxPage, const QString &name) const;
    QString saveButtonHelp(const QString &name) const;
    QString instructionPartHelp(const QString &name) const;
    GrovaneMainWindowStateMachineV1 *helpEventWindow() const;

    void trace(const char *name) const;
    void setSettingsForExercise(int index);
    void saveCurrentExerciseInstructions();
    void updateListWidgetPictures(QListWidget *list);
    void hideCurrentPicture();
    void setActivationTitle(OmbrixInstructionV1 *box, bool checked, const QString &on, const QString &off);
    void updateSautsGroup();
    void showInstructionBox(OmbrixInstructionV1 *shown);
    void chooseColor(QColor &color, QPushButton *button, const QString &title);
    void applyNormalColor(const QColor &color);
    void setColorIcon(QPushButton *button, const QColor &color);
    void setStepBarLocked(bool locked);
    QString freeImageTarget(const QString &name) const;
    bool insideWorkingFolder(const QString &path) const;
    bool pictureFileInUse(const QString &path, const DotlinePixmapItem *except) const;
    QString instructionSoundPath(const QString &stored) const;
    void clearExercises();
    void releaseExercises();
    void adoptUnitFolder();
    void initNewProject();
    void buildAbstract();
    QPair<QString, QString> *instructionPair(ExerciseSettings *s, int type) const;
    void renumberInstructionSounds(int deleted);

    Ui::OmbrixEditor *ui = nullptr;
    QSharedPointer<OmbrixFileV1> m_unitFile;
    QString m_workingFolder;
    QSettings *m_moduleConfig = nullptr;
    QString m_unitTitle;
    int m_exerciceEnCours = -1;
    QPointer<GrovaneMainWindowStateMachineV1> m_mainWindow;
    QFileDialog *m_fileDialog = nullptr;
    QString m_lastPicturePath;
    OmbrixWidgetAssistantEtapesV1 *m_stepAssistant = nullptr;
    QList<QSharedPointer<DotlinePixmapItem>> m_currentPicturesList;
    int m_currentPicture = -1;
    QList<ExerciseSettings *> m_exercisesSettings;
    QColor m_normalColor = QColor(0, 0, 255);
    QColor m_selectedColor = QColor(255, 0, 0);
    QColor m_clickedColor = QColor(0, 255, 0);
    QColor m_firstColor = QColor(255, 0, 255);
    QColor m_lastColor = QColor(255, 255, 0);
    OmbrixMultiMediaV1 *m_multiMedia = nullptr;
    QString m_instructionSoundFile;
    bool m_localDebug = true;
    QGraphicsScene *m_scene = nullptr;
};

#endif // OMBRIXEDITOR_H
