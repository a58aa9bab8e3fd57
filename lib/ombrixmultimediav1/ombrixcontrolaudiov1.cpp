/*
 * Builds a bar of audio buttons and keeps their enabled state in step with what the player is
 * doing. Clicks go out as signals; the answer comes back through obxControlAudioSetState, which
 * stores the state and sets the buttons from it, from the player's current media and from whether
 * speech is on. The mask methods change visibility or enabling for chosen buttons, with extra
 * conditions for some of them. The speed has no field of its own: the text of the display label
 * holds it, and the plus and minus buttons read it back from there.
 */
#include "ombrixcontrolaudiov1.h"

#include "ombrixaudiolevelwidgetv1.h"
#include "ombrixmultimediav1.h"
#include "ombrixflatboutonv1.h"
#include "ombrixmediamedias.h"
#include "ombrixmultimediasettingsv1.h"

#include <QEvent>
#include <QFile>
#include <QVariant>

// Q_INIT_RESOURCE has to be expanded outside any namespace, hence a static function here and not a
// member of the anonymous namespace below.
static void initControlAudioResources()
{
    Q_INIT_RESOURCE(ombrixcontrolaudiov1);
}

namespace {

// The object name is more than a label: connectSlotsByName uses it to find the matching
// on_..._clicked slot. Pictures derive from one base name, so "play" gives ":/controlaudio/play",
// "play_hover" for both hover and pressed, and "play_gris" when disabled. Pass withDisabled as
// false for a button that gets no disabled picture, as the two speed buttons do.
OmbrixFlatBoutonV1 *makeButton(QWidget *parent, const QString &name, const QString &picture, bool withDisabled = true)
{
    auto *button = new OmbrixFlatBoutonV1(parent);
    button->setObjectName(name);
    button->setFixedSize(48, 48);
    button->setText(QString());
    const QString base = QStringLiteral(":/controlaudio/") + picture;
    button->setProperty("IconeNormale", base);
    button->setProperty("IconeSurvol", base + QStringLiteral("_hover"));
    button->setProperty("IconePressed", base + QStringLiteral("_hover"));
    if (withDisabled)
        button->setProperty("IconeDisabled", base + QStringLiteral("_gris"));
    return button;
}

} // namespace

OmbrixControlAudioV1::OmbrixControlAudioV1(OmbrixMultiMediaV1 *player, enumControlType type)
    : QWidget(nullptr),
      m_form(new Form),
      m_player(player),
      m_type(type),
      m_state(Stopped),
      m_direction(QBoxLayout::LeftToRight),
      m_speedVisible(false)
{
    // Registers the pictures before setupForm builds buttons that refer to them by resource path.
    initControlAudioResources();
    setObjectName(QStringLiteral("OmbrixControlAudioV1"));
    setupForm();

    m_form->btnHide->setEnabled(true);
    m_form->btnRecord->setVisible(false);
    // Passing false also means the player is not asked for its media here, because the sound check
    // in obxControlAudioSetButtonsEnabled is skipped once the wanted value is false. The hide and
    // output buttons are outside this call's mask, so they are set separately.
    obxControlAudioSetEnabled(false);
    m_form->levelMeter->setVisible(false);
    if (!headPhoneDeviceAvailable())
        m_form->btnToggleOutput->setEnabled(false);
    obxControlAudioSetSpeedVisible(false);
}

OmbrixControlAudioV1::~OmbrixControlAudioV1()
{
    // Frees only the struct of pointers. The widgets and layouts it points to belong to the Qt
    // parent, and the spacers to their layout.
    delete m_form;
}

// Runs once, from the constructor. The order of the addWidget and addItem calls is the order on
// screen, and the names must be in place before the slots are connected at the end.
void OmbrixControlAudioV1::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OmbrixControlAudioV1"));
    // The height fits one row: 48 for a button plus the layout margins of 1 above and 1 below
    // makes 50.
    resize(707, 50);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);
    setStyleSheet(QString());

    Form *f = m_form;
    f->horizontalLayout = new QHBoxLayout(this);
    f->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    f->horizontalLayout->setSpacing(1);
    f->horizontalLayout->setContentsMargins(1, 1, 1, 1);

    // With its twin at the other end, this expanding spacer takes up the spare width, which keeps
    // the buttons in the middle.
    f->spacerLeft = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    f->horizontalLayout->addItem(f->spacerLeft);

    f->btnMagnifyingGlass =
        makeButton(this, QStringLiteral("btnOmbrixControlAudioMagnifyingGlass"), QStringLiteral("magnif"));
    f->btnPrevious = makeButton(this, QStringLiteral("btnOmbrixControlAudioPrevious"), QStringLiteral("previous"));
    f->btnPause = makeButton(this, QStringLiteral("btnOmbrixControlAudioPause"), QStringLiteral("pause"));
    f->btnPlay = makeButton(this, QStringLiteral("btnOmbrixControlAudioPlay"), QStringLiteral("play"));
    f->btnStop = makeButton(this, QStringLiteral("btnOmbrixControlAudioStop"), QStringLiteral("stop"));
    f->btnNext = makeButton(this, QStringLiteral("btnOmbrixControlAudioNext"), QStringLiteral("next"));
    f->btnRecord = makeButton(this, QStringLiteral("btnOmbrixControlAudioRecord"), QStringLiteral("rec"));
    for (QWidget *w :
         {static_cast<QWidget *>(f->btnMagnifyingGlass), static_cast<QWidget *>(f->btnPrevious),
          static_cast<QWidget *>(f->btnPause), static_cast<QWidget *>(f->btnPlay), static_cast<QWidget *>(f->btnStop),
          static_cast<QWidget *>(f->btnNext), static_cast<QWidget *>(f->btnRecord)})
        f->horizontalLayout->addWidget(w);

    f->levelMeter = new OmbrixAudioLevelWidgetV1(this);
    f->levelMeter->setObjectName(QStringLiteral("wgOmbrixControlAudioLevelMeter"));
    f->levelMeter->setMinimumSize(40, 20);
    f->levelMeter->setSizeIncrement(40, 20);
    f->horizontalLayout->addWidget(f->levelMeter);

    f->btnToggleOutput = makeButton(this, QStringLiteral("btnOmbrixControlAudioToggleOutput"), QStringLiteral("hp"));
    f->btnToggleOutput->setCheckable(true);
    f->btnToggleOutput->setChecked(false);
    f->horizontalLayout->addWidget(f->btnToggleOutput);

    f->frmSpeed = new QFrame(this);
    f->frmSpeed->setObjectName(QStringLiteral("frmSpeed"));
    f->frmSpeed->setFrameShape(QFrame::NoFrame);
    f->frmSpeed->setFrameShadow(QFrame::Raised);
    f->frmSpeed->setStyleSheet(QString());
    f->frmSpeedLayout = new QHBoxLayout(f->frmSpeed);
    f->frmSpeedLayout->setObjectName(QStringLiteral("frmSpeedLayout"));
    f->frmSpeedLayout->setSpacing(6);
    f->frmSpeedLayout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    f->frmSpeedLayout->setContentsMargins(0, 0, 0, 0);
    f->lblVitesse = new QLabel(f->frmSpeed);
    f->lblVitesse->setObjectName(QStringLiteral("lblOmbrixControlAudioVitesseLabel"));
    f->frmSpeedLayout->addWidget(f->lblVitesse);
    f->btnIncreaseSpeed =
        makeButton(f->frmSpeed, QStringLiteral("btnOmbrixControlAudioIncreaseSpeed"), QStringLiteral("plus"), false);
    f->frmSpeedLayout->addWidget(f->btnIncreaseSpeed);
    f->lblDisplay = new QLabel(f->frmSpeed);
    f->lblDisplay->setObjectName(QStringLiteral("lblOmbrixControlAudioDisplay"));
    f->lblDisplay->setMinimumSize(40, 40);
    f->lblDisplay->setMaximumSize(48, 48);
    f->lblDisplay->setAutoFillBackground(true);
    f->lblDisplay->setAlignment(Qt::AlignCenter);
    f->lblDisplay->setTextInteractionFlags(Qt::NoTextInteraction);
    // This is the starting value for stepSpeed, not just decoration: the first press on plus reads
    // 100 here and writes 110.
    f->lblDisplay->setText(QStringLiteral("100"));
    f->frmSpeedLayout->addWidget(f->lblDisplay);
    f->btnDecreaseSpeed =
        makeButton(f->frmSpeed, QStringLiteral("btnOmbrixControlAudioDecreaseSpeed"), QStringLiteral("minus"), false);
    f->frmSpeedLayout->addWidget(f->btnDecreaseSpeed);
    f->horizontalLayout->addWidget(f->frmSpeed);

    f->btnHide = makeButton(this, QStringLiteral("btnOmbrixControlAudioHide"), QStringLiteral("hide"));
    f->btnHide->setCheckable(false);
    f->horizontalLayout->addWidget(f->btnHide);

    f->spacerRight = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    f->horizontalLayout->addItem(f->spacerRight);

    retranslateForm();
    // Connects by name, searching children at every depth, so the buttons inside frmSpeed are
    // found too. It must come after all buttons exist and are named. Renaming a button or its slot
    // on one side only still compiles, but the click no longer arrives.
    QMetaObject::connectSlotsByName(this);
}

// Called at the end of setupForm and again on a language change; a translated text set elsewhere
// would keep the old language.
void OmbrixControlAudioV1::retranslateForm()
{
    setWindowTitle(tr("Form"));
    m_form->lblVitesse->setText(tr("Vitesse"));
}

void OmbrixControlAudioV1::changeEvent(QEvent *event)
{
    // The speed shown is the player's, not a text: only the label follows the language.
    if (event->type() == QEvent::LanguageChange && m_form && m_form->lblVitesse)
        retranslateForm();
    // The base class gets the event in both cases, since it handles other changes such as style
    // and font.
    QWidget::changeEvent(event);
}

OmbrixFlatBoutonV1 *OmbrixControlAudioV1::obxControlAudioGetButton(enumControlButton button) const
{
    // There is no default case, so a compiler can warn when a new flag is added to the enum but
    // not here.
    switch (button) {
    case BtnPlay:
        return m_form->btnPlay;
    case BtnPause:
        return m_form->btnPause;
    case BtnStop:
        return m_form->btnStop;
    case BtnRecord:
        return m_form->btnRecord;
    case BtnPrevious:
        return m_form->btnPrevious;
    case BtnNext:
        return m_form->btnNext;
    case BtnMagnifyingGlass:
        return m_form->btnMagnifyingGlass;
    case BtnHide:
        return m_form->btnHide;
    case BtnToggleOutput:
        return m_form->btnToggleOutput;
    }
    return nullptr;
}

// The mask methods walk this table, so a button missing from it would ignore its flag. Each entry
// is a single flag known to obxControlAudioGetButton, which is why the loops can use the result
// without a null check.
static const OmbrixControlAudioV1::enumControlButton allButtons[] = {OmbrixControlAudioV1::BtnPlay,
                                                                     OmbrixControlAudioV1::BtnPause,
                                                                     OmbrixControlAudioV1::BtnStop,
                                                                     OmbrixControlAudioV1::BtnRecord,
                                                                     OmbrixControlAudioV1::BtnPrevious,
                                                                     OmbrixControlAudioV1::BtnNext,
                                                                     OmbrixControlAudioV1::BtnMagnifyingGlass,
                                                                     OmbrixControlAudioV1::BtnHide,
                                                                     OmbrixControlAudioV1::BtnToggleOutput};

// Buttons outside the mask keep their visibility. For example BtnPrevious | BtnNext is 16 + 32 =
// 48 and touches just those two.
void OmbrixControlAudioV1::obxControlAudioSetButtonsVisible(flagControlButtons buttons, bool visible)
{
    for (enumControlButton b : allButtons) {
        if (buttons.testFlag(b))
            obxControlAudioGetButton(b)->setVisible(visible);
    }
}

// Enabling is a request, disabling is final. Play and Record also need a sound path in the current
// media, and the output button needs a headphone device; if the condition fails, the button is
// disabled and not merely left alone. With the mask 1 + 256 = 257, no sound path and a headphone
// device present, Play ends disabled and the output button enabled.
void OmbrixControlAudioV1::obxControlAudioSetButtonsEnabled(flagControlButtons buttons, bool enabled)
{
    for (enumControlButton b : allButtons) {
        if (!buttons.testFlag(b))
            continue;
        bool on = enabled;
        if (b == BtnPlay || b == BtnRecord)
            on = on && currentMediaHasSound();
        else if (b == BtnToggleOutput)
            on = on && headPhoneDeviceAvailable();
        obxControlAudioGetButton(b)->setEnabled(on);
    }
}

void OmbrixControlAudioV1::obxControlAudioSetEnabled(bool enabled)
{
    // 127 is 1 + 2 + 4 + 8 + 16 + 32 + 64, that is Play up to the magnifying glass. Hide (128) and
    // the output button (256) are left as they are.
    obxControlAudioSetButtonsEnabled(flagControlButtons(127), enabled);
    // The mask has just enabled buttons that may not fit the state, such as Pause while stopped.
    // Replaying the stored state corrects them; the magnifying glass, which the state does not
    // govern, stays enabled.
    if (enabled)
        obxControlAudioSetState(m_state);
}

// Sets the button without the sound and headphone conditions of the mask method. Needs exactly one
// known flag, because the result of the lookup is used without a null check.
void OmbrixControlAudioV1::setButtonEnabled(enumControlButton button, bool enabled)
{
    obxControlAudioGetButton(button)->setEnabled(enabled);
}

void OmbrixControlAudioV1::setMeterActive(bool active)
{
    m_form->levelMeter->slotOmbrixAudioLevelWidgetSetActivate(active);
}

// Updates the buttons and the meter only; it emits no signal and starts or stops nothing in the
// player. Buttons a state does not mention keep what they had, so the result can depend on the
// state before.
void OmbrixControlAudioV1::obxControlAudioSetState(enumControlAudioState state)
{
    // Stored before the early return for empty media, so that a later
    // obxControlAudioSetEnabled(true) can replay it once there is media.
    m_state = state;
    // Speech can always be played; it has no media to check and no recording state.
    const bool speech = speechOn();

    // A missing player counts as empty media and ends here too. The hide, output and magnifying
    // glass buttons are not touched.
    if (!speech && currentMediaIsEmpty()) {
        for (enumControlButton b : {BtnPause, BtnNext, BtnPlay, BtnPrevious, BtnStop, BtnRecord})
            setButtonEnabled(b, false);
        setMeterActive(false);
        return;
    }

    switch (state) {
    case Playing:
        // Previous and Next are not set in this state, so they stay as the player or an earlier
        // state left them.
        setButtonEnabled(BtnPause, true);
        setButtonEnabled(BtnStop, true);
        setButtonEnabled(BtnPlay, false);
        setButtonEnabled(BtnRecord, false);
        setMeterActive(true);
        break;
    case Stopped:
        setButtonEnabled(BtnPause, false);
        setButtonEnabled(BtnStop, false);
        // Stricter than the mask method: the sound file must exist on disk, not just have a path.
        // A recorder with a path but no file yet therefore gets Record without Play.
        setButtonEnabled(BtnPlay, speech || currentMediaSoundExists());
        setButtonEnabled(BtnNext, false);
        setButtonEnabled(BtnPrevious, false);
        setButtonEnabled(BtnRecord, true);
        setMeterActive(false);
        break;
    // The meter is left as it was, unlike in the other states.
    case Paused:
        setButtonEnabled(BtnPause, false);
        setButtonEnabled(BtnStop, true);
        // For a recorder, Play depends on whether Record is disabled at this moment. Coming from
        // Playing or Recording, both of which disable Record, Play is enabled; coming from
        // Stopped, which enables Record, it is not. Setting Record in this case before this line
        // would change the outcome.
        setButtonEnabled(BtnPlay, speech || m_type != RecorderType || !m_form->btnRecord->isEnabled());
        break;
    case Recording:
        // The state is already stored, but with speech on the buttons and the meter stay
        // unchanged.
        if (speech)
            break;
        // Only a recorder can pause a recording; with the player type, Stop is the way out.
        setButtonEnabled(BtnPause, m_type == RecorderType);
        setButtonEnabled(BtnStop, true);
        setButtonEnabled(BtnPlay, false);
        setButtonEnabled(BtnNext, false);
        setButtonEnabled(BtnPrevious, false);
        setButtonEnabled(BtnRecord, false);
        setMeterActive(true);
        break;
    }
}

// The type is read only for Paused and Recording. Going to Stopped discards button settings that
// were worked out for the former type.
void OmbrixControlAudioV1::obxControlAudioSetControlType(enumControlType type)
{
    m_type = type;
    obxControlAudioSetState(Stopped);
}

void OmbrixControlAudioV1::setOutputIcons(bool headPhones)
{
    const QString base = headPhones ? QStringLiteral(":/controlaudio/casque") : QStringLiteral(":/controlaudio/hp");
    m_form->btnToggleOutput->setIcones(base, base + QStringLiteral("_hover"), base + QStringLiteral("_hover"),
                                       base + QStringLiteral("_gris"));
}

void OmbrixControlAudioV1::obxControlAudioSetOutput(bool headPhones)
{
    // When this changes the checked state, the toggled slot runs and
    // signalObxControlAudioToggleOutput is emitted, just as for a click.
    m_form->btnToggleOutput->setChecked(headPhones);
    // Needed when the state did not change: toggled is not emitted then, and the icons would not
    // be refreshed.
    setOutputIcons(headPhones);
}

void OmbrixControlAudioV1::obxControlAudioSetSpeedVisible(bool visible)
{
    // Keeps the wish apart from the widget, since a frame reports itself as not visible while the
    // bar around it is hidden.
    m_speedVisible = visible;
    m_form->frmSpeed->setVisible(visible);
}

// Emits no signalObxControlAudioSpeedChanged, so a player can report its speed without getting it
// back as a request. The next plus or minus press counts from this number.
void OmbrixControlAudioV1::obxControlAudioShowSpeed(int speed)
{
    m_form->lblDisplay->setText(QString::number(speed));
}

QFrame *OmbrixControlAudioV1::obxControlAudioGetSpeedFrame() const
{
    return m_form->frmSpeed;
}

OmbrixAudioLevelWidgetV1 *OmbrixControlAudioV1::obxControlAudioGetLevelMeter() const
{
    return m_form->levelMeter;
}

// Returns true only for a real change. Asking twice for TopToBottom on a new bar gives true, then
// false.
bool OmbrixControlAudioV1::obxControlAudioSetDirection(QBoxLayout::Direction direction)
{
    bool changed = false;
    if (direction != m_direction) {
        // Both layouts turn together, so that the speed buttons line up with the rest of the bar.
        m_form->frmSpeedLayout->setDirection(direction);
        m_form->horizontalLayout->setDirection(direction);
        m_direction = direction;
        changed = true;
    }
    // Done even without a change of direction, so a repeated call still refits the player to its
    // contents.
    if (m_player)
        m_player->adjustSize();
    return changed;
}

// Looks at the path only; the file may be missing. See currentMediaSoundExists for the check on
// disk.
bool OmbrixControlAudioV1::currentMediaHasSound() const
{
    return m_player && !m_player->obxMultiMediaGetCurrentMedia().obxMediaMediaGetSound().isEmpty();
}

bool OmbrixControlAudioV1::currentMediaSoundExists() const
{
    if (!m_player)
        return false;
    const QString sound = m_player->obxMultiMediaGetCurrentMedia().obxMediaMediaGetSound();
    return !sound.isEmpty() && QFile::exists(sound);
}

bool OmbrixControlAudioV1::currentMediaIsEmpty() const
{
    return !m_player || m_player->obxMultiMediaGetCurrentMedia().obxMediaMediaIsEmpty();
}

// -1 is the value for no speech; any other value counts as speech on. Without a player there is
// none.
bool OmbrixControlAudioV1::speechOn() const
{
    return m_player && m_player->obxMultiMediaGetTTS() != -1;
}

// False both when there are no shared settings and when they hold a null device.
bool OmbrixControlAudioV1::headPhoneDeviceAvailable() const
{
    QSharedPointer<OmbrixMultiMediaSettingsV1> settings = OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsShared();
    return settings && !settings->obxMultiMediaSettingsGetHeadphoneDevice().isNull();
}

// This slot and the ones below are connected by name. They only pass the click on and leave
// m_state alone, so the buttons change when obxControlAudioSetState is called.
void OmbrixControlAudioV1::on_btnOmbrixControlAudioPrevious_clicked()
{
    emit signalObxControlAudioPreviousClicked();
}
void OmbrixControlAudioV1::on_btnOmbrixControlAudioPause_clicked()
{
    emit signalObxControlAudioPauseClicked();
}
void OmbrixControlAudioV1::on_btnOmbrixControlAudioPlay_clicked()
{
    emit signalObxControlAudioPlayClicked();
}
void OmbrixControlAudioV1::on_btnOmbrixControlAudioStop_clicked()
{
    emit signalObxControlAudioStopClicked();
}
void OmbrixControlAudioV1::on_btnOmbrixControlAudioNext_clicked()
{
    emit signalObxControlAudioNextClicked();
}
void OmbrixControlAudioV1::on_btnOmbrixControlAudioHide_clicked()
{
    emit signalObxControlAudioBtnHideClicked();
}
void OmbrixControlAudioV1::on_btnOmbrixControlAudioRecord_clicked()
{
    emit signalObxControlAudioRecordClicked();
}
void OmbrixControlAudioV1::on_btnOmbrixControlAudioMagnifyingGlass_clicked()
{
    emit signalObxControlAudioMagnifyingGlassClicked();
}

// Bound to toggled and not clicked, so that a change made by obxControlAudioSetOutput arrives here
// as well.
void OmbrixControlAudioV1::on_btnOmbrixControlAudioToggleOutput_toggled(bool checked)
{
    setOutputIcons(checked);
    emit signalObxControlAudioToggleOutput(checked);
}

void OmbrixControlAudioV1::stepSpeed(int delta)
{
    bool ok = false;
    int value = m_form->lblDisplay->text().toInt(&ok, 10);
    // A text that is not a number counts as 0, so plus then gives 10 and minus gives -10.
    if (!ok)
        value = 0;
    value += delta;
    // Written before the signal, so that a receiver calling obxControlAudioShowSpeed with another
    // value has the last word.
    m_form->lblDisplay->setText(QString::number(value));
    emit signalObxControlAudioSpeedChanged(value);
}

void OmbrixControlAudioV1::on_btnOmbrixControlAudioIncreaseSpeed_clicked()
{
    stepSpeed(10);
}
void OmbrixControlAudioV1::on_btnOmbrixControlAudioDecreaseSpeed_clicked()
{
    stepSpeed(-10);
}
