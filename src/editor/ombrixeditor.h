#ifndef OMBRIXEDITOR_H
#define OMBRIXEDITOR_H

#include "exercisesettings.h"
#include "ombrixboxfilemanagerv1.h"
#include "ombrixeditorunit.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

#include <functional>

class DotlinePixmapItem;
class OmbrixFileV1;
class OmbrixInstructionV1;
class OmbrixMultiMediaV1;
class OmbrixWidgetAssistantEtapesV1;
class QFileDialog;
class QGraphicsScene;
class QListWidget;
class QPushButton;
class QTextEdit;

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

    // Opens an editing stay on the window's unit: the window hands its unit and its box
    // file manager, which opens and saves units for the editor.
    void obxEditorSetMainWindow(QWidget *mainWindow, const QSharedPointer<OmbrixFileV1> &unit,
                                OmbrixBoxFileManagerV1 *box);
    // Takes up a unit without a main window (also the first half of the above).
    void obxEditorSetUnit(const QSharedPointer<OmbrixFileV1> &unit);
    QSharedPointer<OmbrixFileV1> obxEditorGetFile() const { return m_unitFile; }
    QWidget *obxEditorGetMainWindow() const;
    // The unit's files without any widget.

    int writeTemporaryConfigFile();
    void loadUnit();
    // The converted copy in data/, or an empty string when the picture could not be
    // read or its copy not written.
    QString writeTemporaryImageFile(const QString &path, QString *why = nullptr);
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
    // The text of the report shown after the box file manager saved or failed, with the
    // reason of a failure when one is known (plain text).
    static QString saveReportText(int location, const QString &name, bool success, const QString &reason = QString());
    // An instruction as the pupil of an exercise type gets it: markup dropped, "%ordre%"
    // and "%pas%" replaced by the exercise's order and step.
    static QString pupilInstruction(const QString &plainText, int type, const ExerciseValues &values);
    // The text of the report shown once the upload wizard published or failed.
    static QString publishReportText(bool success);
    // Fills the unit's file list and metadata record for packing.
    void prepareExport();
    // The question asked before unsaved changes are left (the quit button, the window's
    // close): QMessageBox::Save, QMessageBox::Discard or QMessageBox::Cancel.
    int askToSaveChanges();
    // The question's "Enregistrer": the save page, then the save dialog once the unit is whole.
    void saveChanges();

signals:
    void signalObxEditorLeaveEditor();
    void signalObxEditorOpenUnit();
    void signalObxEditorSaveUnit();
    void signalObxEditorTrySettings(QSharedPointer<OmbrixFileV1> file);
    // a picture could not be added; the text is shown to the teacher
    void signalObxEditorPictureRefused(QString message);
    // the unit object was made anew or read again: what the window shows of it is stale
    void signalObxEditorUnitChanged();
    // conf/module.conf could not be written; the text is shown to the teacher
    void signalObxEditorWriteFailed(QString message);
    // the upload wizard's outcome, as told to the teacher
    void signalObxEditorPublished(bool success);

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
    void slotObxEditorOpenUnit(QSharedPointer<OmbrixFileV1> unit = QSharedPointer<OmbrixFileV1>());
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
    void retranslateShown();
    void retranslateData();
    void showExerciseTitle();
    static QList<QPair<QString, QString>> stepTitles();
    // help
    void installEventFilters();
    QString getStringAccueil() const;
    QString homeButtonHelp(const QString &name) const;
    QString exercisesWidgetHelp(const QString &toolBoxPage, const QString &name) const;
    QString saveButtonHelp(const QString &name) const;
    QString instructionPartHelp(const QString &name) const;
    QString exercisesPageHelp(int index) const;
    QString exercisesStepHelp() const;
    // A help pane shows what its composer writes, and is written again in a new language.
    void setHelp(QTextEdit *pane, std::function<QString()> compose, bool html = false);
    void writeHelp(QTextEdit *pane);
    QWidget *helpEventWindow() const;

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
    bool pictureFileInUse(const QString &path, const DotlinePixmapItem *except) const;
    void clearExercises();
    void releaseExercises();
    void adoptUnitFolder();
    void initNewProject();
    void buildAbstract();
    QPair<QString, QString> *instructionPair(ExerciseSettings *s, int type) const;
    void renumberInstructionSounds(int deleted);
    // What the form and the records say of the unit, for conf/module.conf.
    EditorUnitData unitData() const;
    // A message box over the window; its object name lets a test find it.
    void tellTeacher(const QString &title, const QString &message, const QString &objectName, bool wink = false);
    // Writes conf/module.conf before trying, saving or publishing; false, with the teacher
    // told, when it could not be written.
    bool writeBeforeLeavingPage();
    void markModified();
    // Marks the unit modified when value differs, then stores it.
    template<class T>
    void setTracked(T &field, const T &value);
    // Shows under the instruction box what the pupil will read, tokens filled in.
    void updateInstructionPreview();
    void fitPictureInView();

    Ui::OmbrixEditor *ui = nullptr;
    QSharedPointer<OmbrixFileV1> m_unitFile;
    QString m_workingFolder;
    OmbrixEditorUnit m_unit;
    QString m_unitTitle;
    int m_exerciceEnCours = -1;
    QPointer<QWidget> m_mainWindow;
    QPointer<OmbrixBoxFileManagerV1> m_box;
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
    struct HelpText
    {
        std::function<QString()> compose;
        bool html;
    };
    QHash<QTextEdit *, HelpText> m_helpTexts;
    // Each instruction box's text as an exercise's record last filled it.
    QHash<const OmbrixInstructionV1 *, QString> m_shownInstructions;
    // The default exercise title in the language it was given in: one left as it is follows a switch.
    QString m_defaultTitle = tr("Exercice N°%1");
    bool m_localDebug = true;
    QGraphicsScene *m_scene = nullptr;
};

#endif // OMBRIXEDITOR_H
