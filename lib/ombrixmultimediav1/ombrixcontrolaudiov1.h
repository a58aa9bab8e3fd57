/*
 * Declares a control bar that is driven from two sides. Its owner calls the setters to give it a
 * state, a type or a mask of buttons, while the user's clicks leave it as signals. Both meet in
 * the stored state and type, which together with the player's media decide what can be pressed.
 * The widgets sit in a private struct, reachable from outside only through a few getters.
 */
#ifndef OMBRIXCONTROLAUDIOV1_H
#define OMBRIXCONTROLAUDIOV1_H

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QSpacerItem>
#include <QWidget>

// Pointers need no more than these names here; code that uses the returned buttons or meter must
// include their headers.
class OmbrixMultiMediaV1;
class OmbrixFlatBoutonV1;
class OmbrixAudioLevelWidgetV1;

// The row of buttons under a media player. It only emits signals; the player
// decides what they do. Which buttons are enabled follows a small state of its own.
class OmbrixControlAudioV1 : public QWidget
{
    Q_OBJECT
public:
    // Decides whether a recording can be paused and when Play returns after a pause.
    enum enumControlType { PlayerType = 0, RecorderType = 1 };
    Q_ENUM(enumControlType)
    enum enumControlAudioState { Playing = 0, Stopped = 1, Paused = 2, Recording = 3 };
    Q_ENUM(enumControlAudioState)
    enum enumControlOutput { HeadPhones = 0, LoudSpeakers = 1 };
    Q_ENUM(enumControlOutput)
    enum enumControlButton {
        // Each value is one bit, so buttons combine into a mask: Play and Stop together are 1 + 4
        // = 5. A new button takes the next free power of two.
        BtnPlay = 1,
        BtnPause = 2,
        BtnStop = 4,
        BtnRecord = 8,
        BtnPrevious = 16,
        BtnNext = 32,
        BtnMagnifyingGlass = 64,
        // From here on the bits lie outside the mask 127 of obxControlAudioSetEnabled, so the bar
        // can be disabled and still be hidden.
        BtnHide = 128,
        BtnToggleOutput = 256
    };
    Q_ENUM(enumControlButton)
    Q_DECLARE_FLAGS(flagControlButtons, enumControlButton)
    Q_FLAG(flagControlButtons)

    OmbrixControlAudioV1(OmbrixMultiMediaV1 *player, enumControlType type);
    ~OmbrixControlAudioV1() override;

    void obxControlAudioSetButtonsVisible(flagControlButtons buttons, bool visible);
    // Passing true does not guarantee enabled buttons: Play, Record and the output button have
    // conditions of their own.
    void obxControlAudioSetButtonsEnabled(flagControlButtons buttons, bool enabled);
    void obxControlAudioSetEnabled(bool enabled);
    void obxControlAudioSetState(enumControlAudioState state);
    // The last state asked for, even if empty media kept the buttons disabled.
    enumControlAudioState obxControlAudioGetState() const { return m_state; }
    void obxControlAudioSetControlType(enumControlType type);
    enumControlType obxControlAudioGetControlType() const { return m_type; }
    void obxControlAudioSetOutput(bool headPhones);
    void obxControlAudioSetSpeedVisible(bool visible);
    bool obxControlAudioIsSpeedVisible() const { return m_speedVisible; }
    void obxControlAudioShowSpeed(int speed);
    QFrame *obxControlAudioGetSpeedFrame() const;
    OmbrixAudioLevelWidgetV1 *obxControlAudioGetLevelMeter() const;
    // Returns whether the direction differed from the one in use.
    bool obxControlAudioSetDirection(QBoxLayout::Direction direction);

    // The button behind one flag (null for a combination or an unknown flag).
    OmbrixFlatBoutonV1 *obxControlAudioGetButton(enumControlButton button) const;

signals:
    void signalObxControlAudioPlayClicked();
    void signalObxControlAudioPauseClicked();
    void signalObxControlAudioStopClicked();
    void signalObxControlAudioNextClicked();
    void signalObxControlAudioPreviousClicked();
    void signalObxControlAudioBtnHideClicked();
    void signalObxControlAudioRecordClicked();
    void signalObxControlAudioMagnifyingGlassClicked();
    // Also emitted when obxControlAudioSetOutput changes the checked state, so a receiver that
    // calls it back with the same value causes no loop.
    void signalObxControlAudioToggleOutput(bool headPhones);
    // Comes from the plus and minus buttons, with the new value and not the step.
    void signalObxControlAudioSpeedChanged(int speed);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    // These names are part of the wiring: each must match on_, the object name given in setupForm,
    // and the signal.
    void on_btnOmbrixControlAudioPrevious_clicked();
    void on_btnOmbrixControlAudioPause_clicked();
    void on_btnOmbrixControlAudioPlay_clicked();
    void on_btnOmbrixControlAudioStop_clicked();
    void on_btnOmbrixControlAudioNext_clicked();
    void on_btnOmbrixControlAudioHide_clicked();
    void on_btnOmbrixControlAudioRecord_clicked();
    void on_btnOmbrixControlAudioMagnifyingGlass_clicked();
    void on_btnOmbrixControlAudioToggleOutput_toggled(bool checked);
    void on_btnOmbrixControlAudioIncreaseSpeed_clicked();
    void on_btnOmbrixControlAudioDecreaseSpeed_clicked();

private:
    // Plain pointers, null until setupForm fills them. The struct owns none of the widgets.
    struct Form
    {
        QHBoxLayout *horizontalLayout = nullptr;
        QSpacerItem *spacerLeft = nullptr;
        OmbrixFlatBoutonV1 *btnMagnifyingGlass = nullptr;
        OmbrixFlatBoutonV1 *btnPrevious = nullptr;
        OmbrixFlatBoutonV1 *btnPause = nullptr;
        OmbrixFlatBoutonV1 *btnPlay = nullptr;
        OmbrixFlatBoutonV1 *btnStop = nullptr;
        OmbrixFlatBoutonV1 *btnNext = nullptr;
        OmbrixFlatBoutonV1 *btnRecord = nullptr;
        OmbrixAudioLevelWidgetV1 *levelMeter = nullptr;
        OmbrixFlatBoutonV1 *btnToggleOutput = nullptr;
        QFrame *frmSpeed = nullptr;
        QHBoxLayout *frmSpeedLayout = nullptr;
        QLabel *lblVitesse = nullptr;
        OmbrixFlatBoutonV1 *btnIncreaseSpeed = nullptr;
        // Holds the current speed as text; stepSpeed parses it, so nothing but the number belongs
        // here.
        QLabel *lblDisplay = nullptr;
        OmbrixFlatBoutonV1 *btnDecreaseSpeed = nullptr;
        OmbrixFlatBoutonV1 *btnHide = nullptr;
        QSpacerItem *spacerRight = nullptr;
    };

    void setupForm();
    void retranslateForm();
    void setButtonEnabled(enumControlButton button, bool enabled);
    bool currentMediaHasSound() const;
    bool currentMediaSoundExists() const;
    bool currentMediaIsEmpty() const;
    bool speechOn() const;
    bool headPhoneDeviceAvailable() const;
    void setMeterActive(bool active);
    void setOutputIcons(bool headPhones);
    void stepSpeed(int delta);

    // Owned by the bar and deleted in its destructor.
    Form *m_form;
    // Another widget may adopt the bar and outlive the player.
    QPointer<OmbrixMultiMediaV1> m_player;
    enumControlType m_type;
    enumControlAudioState m_state;
    // Must match the direction of both layouts, since obxControlAudioSetDirection skips them when
    // the value is equal.
    QBoxLayout::Direction m_direction;
    bool m_speedVisible;
};

// Lets two button values joined with | give a flagControlButtons instead of a plain int. It has to
// stand outside the class.
Q_DECLARE_OPERATORS_FOR_FLAGS(OmbrixControlAudioV1::flagControlButtons)

#endif // OMBRIXCONTROLAUDIOV1_H
