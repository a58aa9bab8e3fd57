/*
 * Declares the instruction box and the state it needs to restore its default content. Callers
 * supply a player, a text and sound paths through the setters, then follow the teacher's edits
 * through the signals. The on_..._... slots are bound by Qt from their names, so renaming one, or
 * the widget it refers to, breaks the link without a compile error.
 */
#ifndef OMBRIXINSTRUCTIONV1_H
#define OMBRIXINSTRUCTIONV1_H

#include <QGroupBox>
#include <QPointer>
#include <QString>

class QCheckBox;
class QLabel;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QTextEdit;
class OmbrixFlatBoutonV1;
class OmbrixMultiMediaV1;

// A checkable box in which a teacher edits one exercise type's instruction: a rich
// text and a recorded sound. It borrows the editor's shared player and lends the
// player's control bar its own frame.
class OmbrixInstructionV1 : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString Title READ title WRITE setTitle)
    Q_PROPERTY(bool DefaultInstructionDisabled READ obxInstructionIsDefaultInstructionDisabled WRITE
                   obxInstructionSetDefaultInstructionDisabled)
public:
    explicit OmbrixInstructionV1(QWidget *parent = nullptr, OmbrixMultiMediaV1 *player = nullptr);
    ~OmbrixInstructionV1() override;

    void obxInstructionSetMultiMedia(OmbrixMultiMediaV1 *player);
    void obxInstructionSetText(const QString &text);
    void obxInstructionShowText(const QString &text);
    void obxInstructionSetSoundPath(const QString &soundPath);
    QString obxInstructionGetSoundPath() const { return m_soundPath; }
    QString obxInstructionGetHtml() const;
    QString obxInstructionGetPlainText() const;
    void obxInstructionSetChecked(bool checked);
    void obxInstructionHideControlAudio();
    void obxInstructionSetSingleInstruction(bool single);
    bool obxInstructionIsSingleInstruction() const { return m_singleInstruction; }
    void obxInstructionShowSingleInstructionCheckBox();
    void obxInstructionSetDefaultInstructionDisabled(bool disabled);
    bool obxInstructionIsDefaultInstructionDisabled() const;
    void obxInstructionSetDefaultInstructionEnabled(bool enabled);
    bool obxInstructionIsDefaultInstructionEnabled() const;
    void obxInstructionSetDefaultInstruction(const QString &text, const QString &defaultSoundPath);
    // True only if the file was really copied. A null fileName lets the box choose the name.
    bool obxInstructionCopyDefaultInstruction(const QString &text, const QString &directory,
                                              const QString &defaultSoundPath, const QString &fileName);

    bool eventFilter(QObject *obj, QEvent *event) override;

signals:
    void signalObxInstructionShowControlAudio(bool shown);
    // Follows each press of the initialize button, whether or not a file was replaced.
    void signalObxInstructionInitializeSound();
    void signalObxInstructionObjectHovered(QString objectName);
    void signalObxInstructionObjectLeaved(QString objectName);
    void signalObxInstructionSomethingChanged();

public slots:
    void on_obxInstructionBtnShowControlAudio_clicked();
    void on_obxInstructionBtnDelete_clicked();
    void on_obxInstructionBtnInitialize_clicked();
    void on_OmbrixInstructionV1_toggled(bool trueFalse);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateForm();
    // Pointers to widgets owned by the Qt parent tree, gathered so that setupForm can fill them
    // one after another. They start null, which lets changeEvent detect a form still being built.
    struct Form
    {
        QGridLayout *gridLayout = nullptr;
        QTextEdit *text = nullptr;
        QFrame *frmButtons = nullptr;
        QHBoxLayout *frmButtonsLayout = nullptr;
        OmbrixFlatBoutonV1 *btnShowControlAudio = nullptr;
        OmbrixFlatBoutonV1 *btnDelete = nullptr;
        OmbrixFlatBoutonV1 *btnInitialize = nullptr;
        QFrame *frmMultiMedia = nullptr;
        QHBoxLayout *hlFrmMultimedia = nullptr;
        QCheckBox *cbSingleInstruction = nullptr;
        QLabel *lblNoSound = nullptr;
    };

    void setupForm();
    void deleteOwnSound();
    void loadSoundIntoPlayer(const QString &sound);
    // A play asked while the bar is in this box: without a sound output the text stays and
    // the box says that the sound cannot be heard.
    void checkSoundOutput();

    Form *m_form;
    bool m_singleInstruction;
    // What the initialize button puts back, not necessarily what the editor shows now.
    QString m_instructionText;
    // Only a source for copies; this file is neither changed nor deleted here.
    QString m_defaultSoundPath;
    // The box's own file, which the delete button removes and the initialize button replaces.
    // Empty until a path is given.
    QString m_soundPath;
    // Borrowed, and reset to null by QPointer when the player is destroyed, so it must be tested
    // before each use.
    QPointer<OmbrixMultiMediaV1> m_player;
};

#endif // OMBRIXINSTRUCTIONV1_H
