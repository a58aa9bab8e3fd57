/*
 * Shows and plays a list of medias with one viewer, a control bar, an optional text-to-speech
 * player and a state machine. Bar clicks and the class's own request signals move the machine, and
 * the slots run on entering a state command the viewer, the speech player, the slide timer and the
 * bar. Steps through the list go through playNextMedia, which raises m_currentIndex before it
 * plays, so callers leave the index one below the media they want. The form must exist before
 * initialise, which reads the shared settings, makes the viewer and starts a new machine. The bar
 * and the viewer can both be null and are tested before use.
 */
#include "ombrixmultimediav1.h"

#include "ombrixcontrolaudiov1.h"
#include "ombrixaudiolevelwidgetv1.h"
#include "ombrixloggerv1.h"

#include "ombrixpicottsv1.h"
#include "ombrixslidesrecorderv1.h"
#include "ombrixslidesviewerv1.h"
#include "ombrixanimatedgifviewerv1.h"
#include "ombrixvideoviewerv1.h"
#include "ombrixsoundplayerv1.h"
#include "ombrixsoundrecorderv1.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QState>
#include <QStateMachine>
#include <QStyleOption>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Holds the process-wide factory in a local static, built at the first call, so it can be set
// before other static objects are ready. It stays empty until obxMultiMediaSetViewerFactory fills
// it.
OmbrixMultiMediaV1::ViewerFactory &viewerFactory()
{
    static OmbrixMultiMediaV1::ViewerFactory factory;
    return factory;
}

} // namespace

// Affects viewers made from now on; a widget that already has its viewer keeps it until
// obxMultiMediaSetViewerType runs.
void OmbrixMultiMediaV1::obxMultiMediaSetViewerFactory(const ViewerFactory &factory)
{
    viewerFactory() = factory;
}

OmbrixMultiMediaV1::OmbrixMultiMediaV1(const QList<OmbrixMediaMedias> &medias, enumMediaViewerType type,
                                       int ttsLanguage, bool showText, enumPlayMode playMode, QWidget *parent)
    : QWidget(parent),
      m_form(std::make_unique<Form>()),
      m_medias(medias),
      m_viewerType(type)
{
    setupForm();
    // The text choice goes into the shared settings before initialise, because initialise reads
    // m_showText back from there. Widgets built later with the same settings see this choice too.
    m_showText = showText;
    QSharedPointer<OmbrixMultiMediaSettingsV1> settings = OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsShared();
    if (settings)
        settings->obxMultiMediaSettingsSetShowText(showText);
    initialise();
    // Language and play mode are set after initialise, which would otherwise overwrite them with
    // the shared values. The machine enters its first state only once the event loop runs, so an
    // AutoStart given here is still seen by slotObxStoppedStateEntered. The speech player for this
    // language is made by playNextMedia if none exists yet.
    m_ttsLanguage = ttsLanguage;
    m_playMode = playMode;
}

OmbrixMultiMediaV1::OmbrixMultiMediaV1(enumMediaViewerType type, QWidget *parent)
    : QWidget(parent),
      m_form(std::make_unique<Form>()),
      m_viewerType(type)
{
    setupForm();
    initialise();
}

OmbrixMultiMediaV1::OmbrixMultiMediaV1(QWidget *parent)
    : OmbrixMultiMediaV1(Full, parent)
{
}

OmbrixMultiMediaV1::~OmbrixMultiMediaV1()
{
    // The viewer is deleted by hand, ahead of the child clean-up in QWidget, so it goes while the
    // members of this class still exist.
    delete m_viewer;
    m_viewer = nullptr;
    // The machine, a child, goes with the widget; stopped first so that it no longer
    // reacts while the viewer and the bar go.
    if (m_machine)
        m_machine->stop();
    delete m_pico;
    m_pico = nullptr;
    // A bar that another widget adopted lives on with it; one left without any
    // parent (taken out of an instruction box) would be owned by nobody.
    if (m_form->controlAudio && !m_form->controlAudio->parent())
        delete m_form->controlAudio.data();
    m_settings.clear();
}

void OmbrixMultiMediaV1::setupForm()
{
    m_slideTimer = new QTimer(this);
    // Single shot: each timeout moves one media on, and playNextMedia starts the timer again if
    // the new media needs it.
    m_slideTimer->setSingleShot(true);
    m_slideTimer->setObjectName(QStringLiteral("slideTimer"));
    connect(m_slideTimer, &QTimer::timeout, this, &OmbrixMultiMediaV1::playNextMedia);

    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OmbrixMultiMediaV1"));
    resize(400, 300);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);

    m_form->verticalLayout = new QVBoxLayout(this);
    m_form->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_form->verticalLayout->setSpacing(0);
    m_form->verticalLayout->setContentsMargins(5, 5, 5, 2);

    m_form->horizontalLayout = new QHBoxLayout();
    m_form->horizontalLayout->setSpacing(0);
    m_form->vlGlobal = new QVBoxLayout();
    m_form->vlGlobal->setObjectName(QStringLiteral("vlGlobal"));
    m_form->vlGlobal->setSpacing(0);
    // The viewer area takes the style's left margin on both sides and below, and none above.
    const int defaultMargin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    m_form->vlGlobal->setContentsMargins(defaultMargin, 0, defaultMargin, defaultMargin);
    m_form->horizontalLayout->addLayout(m_form->vlGlobal);
    m_form->verticalLayout->addLayout(m_form->horizontalLayout);

    m_form->controlAudio = new OmbrixControlAudioV1(this, OmbrixControlAudioV1::PlayerType);
    m_form->controlAudio->setObjectName(QStringLiteral("wgOmbrixControlAudio"));
    m_form->verticalLayout->addWidget(m_form->controlAudio);
    // Item 0 is the row holding the viewer: it takes the spare height, while the bar below keeps
    // its own.
    m_form->verticalLayout->setStretch(0, 1);

    setWindowTitle(tr("Form"));
    // Links slots by object name, so the children must have their names by this point.
    QMetaObject::connectSlotsByName(this);
    setObjectName(QStringLiteral("MultiMediaWidget"));
}

OmbrixControlAudioV1 *OmbrixMultiMediaV1::obxMultiMediaGetControlAudio() const
{
    return m_form->controlAudio;
}

// Asks the installed factory first; a null answer falls through to the built-in viewers, so a
// factory may replace just some types. The result has no parent yet: initialise hands it over by
// putting it into the layout.
OmbrixMediaViewerInterface *OmbrixMultiMediaV1::makeViewer()
{
    if (viewerFactory()) {
        if (OmbrixMediaViewerInterface *viewer = viewerFactory()(m_viewerType))
            return viewer;
    }
    const QString none;
    switch (m_viewerType) {
    case Full:
        return new OmbrixSlidesRecorderV1(none, none, none);
    case Diapos:
        return new OmbrixSlidesViewerV1(none, none, none);
    case AnimatedGif:
        return new OmbrixAnimatedGifViewerV1(none, none, none);
    case Video:
        return new OmbrixVideoViewerV1(none, none, none);
    case Sound:
        return new OmbrixSoundPlayerV1(none, none, none);
    case Recorder:
        return new OmbrixSoundRecorderV1(none);
    }
    // Reached for a value outside the enum. The widget then works without a viewer, which is why
    // uses of m_viewer test for null.
    OMBRIX_LOG_WARN << "OmbrixMultiMediaV1: no viewer for type" << m_viewerType;
    return nullptr;
}

// Runs from the constructors and again from obxMultiMediaSetViewerType. The bar survives such a
// second run, so its connections are unique ones: without that, one click on Next would step
// twice. The viewer is new each time and can use plain connections.
void OmbrixMultiMediaV1::initialise()
{
    m_settings = OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsShared();
    if (m_settings) {
        m_playMode = m_settings->obxMultiMediaSettingsGetPlayMode();
        m_ttsLanguage = m_settings->obxMultiMediaSettingsGetTTSLanguage();
        m_showText = m_settings->obxMultiMediaSettingsGetShowText();
    }
    OmbrixControlAudioV1 *bar = m_form->controlAudio;
    // Also resets the speed on a later run, so a speed chosen on the bar does not outlive a change
    // of viewer type.
    obxMultiMediaSetPicoSpeed(80);
    connect(bar, &OmbrixControlAudioV1::signalObxControlAudioSpeedChanged, this,
            &OmbrixMultiMediaV1::obxMultiMediaSetPicoSpeed, Qt::UniqueConnection);

    if (m_settings) {
        // The first request for a device makes the settings look the devices up, so the first
        // widget built can pay that delay here.
        m_outputDevice = m_settings->obxMultiMediaSettingsGetCurrentOutputDevice();
        bar->obxControlAudioSetOutput(m_outputDevice == m_settings->obxMultiMediaSettingsGetHeadphoneDevice());
    } else {
        bar->obxControlAudioSetOutput(false);
    }

    m_viewer = makeViewer();
    if (m_viewerType == Full || m_viewerType == Recorder) {
        bar->obxControlAudioSetControlType(OmbrixControlAudioV1::RecorderType);
        bar->obxControlAudioGetLevelMeter()->setVisible(true);
        if (m_viewerType == Full)
            bar->obxControlAudioSetButtonsVisible(OmbrixControlAudioV1::BtnRecord, true);
    }

    if (m_viewer) {
        // Inserting into the layout makes this widget the viewer's parent.
        m_form->vlGlobal->insertWidget(0, m_viewer);
        connect(m_viewer, &OmbrixMediaViewerInterface::signalObxMediaStopped, this,
                &OmbrixMultiMediaV1::slotObxViewerPlayingMediaStoppedCurrentTime);
        connect(m_viewer, &OmbrixMediaViewerInterface::signalObxMediaPaused, this,
                &OmbrixMultiMediaV1::slotObxViewerPlayingMediaPausedCurrentTime);
        connect(m_viewer, &OmbrixMediaViewerInterface::signalObxMediaFinished, this,
                &OmbrixMultiMediaV1::slotObxViewerPlayingMediaFinished);
        connect(m_viewer, &OmbrixMediaViewerInterface::signalObxMediaDuration, this,
                &OmbrixMultiMediaV1::signalObxMediaDuration);
        connect(m_viewer, &OmbrixMediaViewerInterface::signalObxMediaPositionChanged, this,
                &OmbrixMultiMediaV1::signalObxMediaPosition);
    }
    connect(bar, &OmbrixControlAudioV1::signalObxControlAudioNextClicked, this,
            &OmbrixMultiMediaV1::slotObxNextMediaRequested, Qt::UniqueConnection);
    connect(bar, &OmbrixControlAudioV1::signalObxControlAudioPreviousClicked, this,
            &OmbrixMultiMediaV1::slotObxPreviousMediaRequested, Qt::UniqueConnection);
    connect(bar, &OmbrixControlAudioV1::signalObxControlAudioBtnHideClicked, this,
            &OmbrixMultiMediaV1::slotObxStopAndHideMultiMedia, Qt::UniqueConnection);
    connect(bar, &OmbrixControlAudioV1::signalObxControlAudioMagnifyingGlassClicked, this,
            &OmbrixMultiMediaV1::slotObxZoomRequested, Qt::UniqueConnection);
    connect(bar, &OmbrixControlAudioV1::signalObxControlAudioToggleOutput, this,
            &OmbrixMultiMediaV1::slotObxPlayerToggleOutput, Qt::UniqueConnection);
    if (m_viewer && (m_viewerType == Full || m_viewerType == Recorder))
        connect(m_viewer, &OmbrixMediaViewerInterface::signalObxMediaViewerLevel, this,
                &OmbrixMultiMediaV1::slotObxViewerLevel, Qt::UniqueConnection);

    // Must come after makeViewer, because the speech player may borrow the media player of the new
    // viewer.
    obxMultiMediaSetTTS(m_ttsLanguage);
    if (m_viewer)
        m_viewer->obxMediaViewerSetTextVisible(m_showText);

    // Comes last: the transitions and entry slots act on the bar, the viewer and the speech player
    // set up above.
    buildStateMachine();
    m_machine->start();
}

// The five working states are children of one initial state. Entering the machine first enters
// that parent, which shows media 0, and then the stopped state. A signal counts only if the active
// state has a transition for it: a play request while playing, for instance, changes nothing.
void OmbrixMultiMediaV1::buildStateMachine()
{
    if (m_machine) {
        // A new viewer gets a new machine; the old one must no longer react to the bar.
        m_machine->stop();
        // Deleted later, not at once, since the call may come from a slot that this very machine
        // is running.
        m_machine->deleteLater();
    }
    m_machine = new QStateMachine(this);
    m_initialState = new QState(m_machine);
    m_initialState->setObjectName(QStringLiteral("initialState"));
    m_stoppedState = new QState(m_initialState);
    m_stoppedState->setObjectName(QStringLiteral("stoppedState"));
    m_playingState = new QState(m_initialState);
    m_playingState->setObjectName(QStringLiteral("playingState"));
    m_pausedState = new QState(m_initialState);
    m_pausedState->setObjectName(QStringLiteral("pausedState"));
    m_waitingState = new QState(m_initialState);
    m_waitingState->setObjectName(QStringLiteral("waitingState"));
    m_recordingState = new QState(m_initialState);
    m_recordingState->setObjectName(QStringLiteral("recordingState"));
    m_initialState->setInitialState(m_stoppedState);
    m_machine->setInitialState(m_initialState);

    OmbrixControlAudioV1 *bar = m_form->controlAudio;
    m_stoppedState->addTransition(bar, &OmbrixControlAudioV1::signalObxControlAudioPlayClicked, m_playingState);
    m_stoppedState->addTransition(this, &OmbrixMultiMediaV1::signalObxPlayRequested, m_playingState);
    m_stoppedState->addTransition(bar, &OmbrixControlAudioV1::signalObxControlAudioRecordClicked, m_recordingState);
    m_playingState->addTransition(bar, &OmbrixControlAudioV1::signalObxControlAudioPauseClicked, m_pausedState);
    m_playingState->addTransition(bar, &OmbrixControlAudioV1::signalObxControlAudioStopClicked, m_stoppedState);
    m_playingState->addTransition(this, &OmbrixMultiMediaV1::signalObxWaitingRequested, m_waitingState);
    m_playingState->addTransition(this, &OmbrixMultiMediaV1::signalObxPauseRequested, m_pausedState);
    m_playingState->addTransition(this, &OmbrixMultiMediaV1::signalObxStopRequested, m_stoppedState);
    // The end of the list leads to the stopped state just as Stop does, so both share the clean-up
    // in slotObxStoppedStateEntered.
    m_playingState->addTransition(this, &OmbrixMultiMediaV1::signalObxMultiMediaFinished, m_stoppedState);
    m_pausedState->addTransition(bar, &OmbrixControlAudioV1::signalObxControlAudioPlayClicked, m_playingState);
    m_pausedState->addTransition(bar, &OmbrixControlAudioV1::signalObxControlAudioStopClicked, m_stoppedState);
    m_pausedState->addTransition(this, &OmbrixMultiMediaV1::signalObxPlayRequested, m_playingState);
    // The bar's Play is the one way out of waiting; slotObxPlayingStateEntered then goes on to the
    // next media instead of starting again.
    m_waitingState->addTransition(bar, &OmbrixControlAudioV1::signalObxControlAudioPlayClicked, m_playingState);
    m_recordingState->addTransition(bar, &OmbrixControlAudioV1::signalObxControlAudioStopClicked, m_stoppedState);

    connect(m_initialState, &QState::entered, this, &OmbrixMultiMediaV1::slotObxInitialStateEntered);
    connect(m_stoppedState, &QState::entered, this, &OmbrixMultiMediaV1::slotObxStoppedStateEntered);
    connect(m_playingState, &QState::entered, this, &OmbrixMultiMediaV1::slotObxPlayingStateEntered);
    connect(m_pausedState, &QState::entered, this, &OmbrixMultiMediaV1::slotObxPausedStateEntered);
    connect(m_waitingState, &QState::entered, this, &OmbrixMultiMediaV1::slotObxWaitingStateEntered);
    connect(m_recordingState, &QState::entered, this, &OmbrixMultiMediaV1::slotObxRecordingStateEntered);
    // Tied to leaving the state rather than to the Stop button. The exit slot runs before the
    // stopped state is entered, so the recording ends before the viewer is stopped and shown media
    // 0 again.
    connect(m_recordingState, &QState::exited, this, &OmbrixMultiMediaV1::slotObxRecordingStateExited);
}

// Stores the state and announces it. Some slots write m_playerState directly instead, because the
// announcement follows later in their own code or in the next state's slot.
void OmbrixMultiMediaV1::setPlayerState(enumPlayerState state)
{
    m_playerState = state;
    emit signalObxMultiMediaStateChanged(state);
}

// Expects a value of the bar's own enum, not of enumPlayerState; the cast does not check it.
void OmbrixMultiMediaV1::setBarState(int state)
{
    if (m_form->controlAudio)
        m_form->controlAudio->obxControlAudioSetState(OmbrixControlAudioV1::enumControlAudioState(state));
}

void OmbrixMultiMediaV1::obxMultiMediaSetControlAudioVisible(bool visible)
{
    if (m_form->controlAudio)
        m_form->controlAudio->setVisible(visible);
}

void OmbrixMultiMediaV1::obxMultiMediaSetButtonVisible(flagControlButtons buttons, bool visible)
{
    if (!m_form->controlAudio)
        return;
    m_form->controlAudio->obxControlAudioSetButtonsVisible(buttons, visible);
}

void OmbrixMultiMediaV1::obxMultiMediaSetButtonEnabled(flagControlButtons buttons, bool enabled)
{
    if (!m_form->controlAudio)
        return;
    m_form->controlAudio->obxControlAudioSetButtonsEnabled(buttons, enabled);
}

void OmbrixMultiMediaV1::obxMultiMediaSetTextPosition(OmbrixMediaViewerInterface::enumAlignment position)
{
    if (m_viewer)
        m_viewer->obxMediaViewerSetTextPosition(position);
}

// Changes the current viewer only. m_showText and the settings keep their value, so a viewer made
// later starts from those.
void OmbrixMultiMediaV1::obxMultiMediaSetTextVisible(bool visible)
{
    if (m_viewer)
        m_viewer->obxMediaViewerSetTextVisible(visible);
}

void OmbrixMultiMediaV1::obxMultiMediaSetLevelMeterVisible(bool visible)
{
    if (m_form->controlAudio)
        m_form->controlAudio->obxControlAudioGetLevelMeter()->setVisible(visible);
}

// Kept in this widget alone: the next initialise replaces it with the mode in the shared settings.
void OmbrixMultiMediaV1::obxMultiMediaSetPlayMode(enumPlayMode mode)
{
    m_playMode = mode;
}

QString OmbrixMultiMediaV1::obxMultiMediaGetText() const
{
    QTextEdit *edit = m_viewer ? m_viewer->obxMediaViewerGetTextEdit() : nullptr;
    return edit ? edit->toPlainText() : QString();
}

// Replaces the speech player by one for the given language and records the language in the shared
// settings; -1 turns speech off. The viewer must already exist if its media player is to be
// shared.
void OmbrixMultiMediaV1::obxMultiMediaSetTTS(int language)
{
    m_ttsLanguage = language;
    if (m_settings)
        m_settings->obxMultiMediaSettingsSetTTSLanguage(language);
    // The old player may be the sender of the signal being handled, so it is deleted later;
    // clearing the pointer stops its use here at once.
    if (m_pico)
        m_pico->deleteLater();
    m_pico = nullptr;
    OmbrixControlAudioV1 *bar = m_form->controlAudio;
    if (language == -1) {
        if (bar)
            bar->obxControlAudioGetSpeedFrame()->setVisible(false);
        return;
    }
    // Only these two viewer classes, or classes derived from them, lend their media player;
    // otherwise null is passed. The test compares class names as text, so renaming a class means
    // changing the string too.
    QMediaPlayer *shared = nullptr;
    if (m_viewer && (m_viewer->inherits("OmbrixSoundPlayerV1") || m_viewer->inherits("OmbrixSlidesViewerV1")))
        shared = m_viewer->obxMediaViewerGetMediaPlayer();
    m_pico = new OmbrixPicottsV1(language, this, shared);
    // The new object knows nothing of the speed chosen earlier, so it is handed over again.
    m_pico->obxPicoSetSpeed(m_picoSpeed);
    if (bar)
        bar->obxControlAudioGetSpeedFrame()->setVisible(bar->obxControlAudioIsSpeedVisible());
    // The end of speech and the end of a sound arrive in the same slot, so the choice of what
    // comes next is made in one place.
    connect(m_pico, &OmbrixPicottsV1::endOfPlay, this, &OmbrixMultiMediaV1::slotObxViewerPlayingMediaFinished,
            Qt::UniqueConnection);
    connect(this, &OmbrixMultiMediaV1::signalObxStopRequested, m_pico, &OmbrixPicottsV1::obxPicoStop,
            Qt::UniqueConnection);
    connect(this, &OmbrixMultiMediaV1::signalObxPauseRequested, m_pico, &OmbrixPicottsV1::obxPicoPause,
            Qt::UniqueConnection);
    connect(this, &OmbrixMultiMediaV1::signalObxResumeRequested, m_pico, &OmbrixPicottsV1::obxPicoResume,
            Qt::UniqueConnection);
}

// Remembers the speed even while speech is off; obxMultiMediaSetTTS passes it to the next player
// it makes.
void OmbrixMultiMediaV1::obxMultiMediaSetPicoSpeed(int picoSpeed)
{
    m_picoSpeed = picoSpeed;
    if (m_pico)
        m_pico->obxPicoSetSpeed(picoSpeed);
    if (m_form->controlAudio)
        m_form->controlAudio->obxControlAudioShowSpeed(picoSpeed);
}

void OmbrixMultiMediaV1::slotObxMultimediaSetTTSfromIso6391(QString codeIso)
{
    // Without settings there is no language table to look in, so the result is -1 and speech goes
    // off.
    const int language = m_settings ? m_settings->obxMultiMediaSettingsLangFromIso6391(codeIso) : -1;
    obxMultiMediaSetTTS(language);
}

// The medias stay, but language, play mode, text visibility and output device are read again from
// the settings. The old viewer is deleted at once, so do not call this from a slot reacting to one
// of its signals.
void OmbrixMultiMediaV1::obxMultiMediaSetViewerType(enumMediaViewerType type)
{
    m_viewerType = type;
    delete m_viewer;
    m_viewer = nullptr;
    initialise();
}

void OmbrixMultiMediaV1::obxMultiMediaSetMedias(const QList<OmbrixMediaMedias> &medias)
{
    // Lists that already share their data are equal, so the assignment is skipped. The first media
    // is shown in both cases, but not played.
    if (!m_medias.isSharedWith(medias))
        m_medias = medias;
    m_currentIndex = 0;
    obxMultiMediaShowMedia(0);
}

void OmbrixMultiMediaV1::obxMultiMediaSetNewMedia(const OmbrixMediaMedias &media)
{
    if (media.obxMediaMediaIsEmpty())
        obxMultiMediaSetMedias(QList<OmbrixMediaMedias>());
    obxMultiMediaSetMedias(QList<OmbrixMediaMedias>() << media);
}

OmbrixMediaMedias OmbrixMultiMediaV1::obxMultiMediaGetCurrentMedia() const
{
    // -1 means that nothing has been started yet or that the list has just ended; it is read as
    // the first media. An index outside the list gives an empty media.
    const int index = m_currentIndex == -1 ? 0 : m_currentIndex;
    if (index < 0 || index >= m_medias.size())
        return OmbrixMediaMedias();
    return m_medias.at(index);
}

void OmbrixMultiMediaV1::obxMultiMediaSetCurrentText(const QString &text)
{
    const int index = m_currentIndex == -1 ? 0 : m_currentIndex;
    if (index < 0 || index >= m_medias.size())
        return;
    // Both texts are compared with their white space reduced, so "a  b" and "a b" count as equal
    // and nothing is written. The reduced form is also what gets stored, so line breaks become
    // single spaces.
    const QString simplified = text.simplified();
    if (simplified == m_medias.at(index).obxMediaMediaGetText().simplified())
        return;
    // Writing through the index operator detaches the list if it is shared, so the caller's copy
    // keeps its old text.
    m_medias[index].obxMediaMediaSetText(simplified);
    if (m_viewer && m_viewer->obxMediaViewerGetTextEdit())
        m_viewer->obxMediaViewerGetTextEdit()->clearFocus();
}

// Shows a media without playing it and without moving m_currentIndex. An index outside the list
// leaves the viewer as it was; the bar is given its present state again either way.
void OmbrixMultiMediaV1::obxMultiMediaShowMedia(int index)
{
    if (index >= 0 && index < m_medias.size() && m_viewer) {
        const OmbrixMediaMedias &media = m_medias.at(index);
        m_viewer->obxMediaViewerSetMedia(media.obxMediaMediaGetPicture(), media.obxMediaMediaGetSound(),
                                         media.obxMediaMediaGetText());
    }
    if (m_form->controlAudio)
        m_form->controlAudio->obxControlAudioSetState(m_form->controlAudio->obxControlAudioGetState());
}

void OmbrixMultiMediaV1::obxMultiMediaNext()
{
    slotObxNextMediaRequested();
}
void OmbrixMultiMediaV1::obxMultiMediaPrevious()
{
    slotObxPreviousMediaRequested();
}
void OmbrixMultiMediaV1::obxMultiMediaPlayMedia(int index)
{
    slotObxMediaRequested(index);
}

// True when only the timer can move the player on: a delay is set, speech is off, and the current
// media has no sound and is not the last. With 3 medias and a delay of 5, a silent media at index
// 1 waits, while index 2 does not. With an empty list the last index is -1, so the answer is
// false.
bool OmbrixMultiMediaV1::waitsOnSlideDelay() const
{
    if (m_slideDelay < 1 || m_ttsLanguage != -1 || m_currentIndex < 0 || m_currentIndex >= m_medias.size() - 1)
        return false;
    return m_medias.at(m_currentIndex).obxMediaMediaGetSound().isEmpty();
}

// Moves one media on, then shows and plays it. Callers prepare the index: -1 plays media 0. Past
// the end it returns with nothing shown or played, and m_currentIndex is left equal to the count.
void OmbrixMultiMediaV1::playNextMedia()
{
    // Whatever moves the player on replaces a step still pending.
    m_slideTimer->stop();
    ++m_currentIndex;
    const int count = m_medias.size();
    if (m_currentIndex >= count)
        return;
    obxMultiMediaShowMedia(m_currentIndex);

    // A copy, not a reference, so the sound and text stay valid if something called below replaces
    // the list.
    const OmbrixMediaMedias media = m_medias.at(m_currentIndex);
    const bool hasSound = !media.obxMediaMediaGetSound().isEmpty();
    const bool speechOn = m_ttsLanguage != -1;
    // Speech stands in for a missing sound: a media with its own sound is not read out, nor is one
    // without text.
    if (!hasSound && speechOn && !media.obxMediaMediaGetText().isEmpty()) {
        // The language can be set without a player, as the first constructor does, so the player
        // is made here when needed. The language cannot be -1 at this point, so m_pico is not null
        // afterwards.
        if (!m_pico)
            obxMultiMediaSetTTS(m_ttsLanguage);
        m_pico->obxPicoStop();
        m_pico->obxPicoSetLanguage(m_ttsLanguage);
        m_pico->obxPicoPlay(media.obxMediaMediaGetText());
    }
    // The viewer is left unplayed only if the media has no sound, speech is off and a slide delay
    // is set. Such a media just stays on show, and the timer moves on from it unless it is the
    // last. The delay is in seconds: 5 gives 5000 ms.
    if (hasSound || speechOn || m_slideDelay < 1) {
        if (m_viewer)
            m_viewer->slotObxMediaViewerPlay();
        m_playerState = Playing;
    } else if (waitsOnSlideDelay()) {
        m_slideTimer->start(m_slideDelay * 1000);
    }
    // This signal counts from 1, so index 0 is sent as 1; the started, stopped and paused signals
    // carry the index counted from 0.
    emit signalObxMultiMediaCurrentMediaChanged(m_currentIndex + 1);

    if (OmbrixControlAudioV1 *bar = m_form->controlAudio) {
        bool previous = false;
        bool next = false;
        // With 3 medias, index 0 allows only Next, index 1 both and index 2 only Previous. A
        // single media allows neither.
        if (count > 1) {
            previous = m_currentIndex > 0;
            next = m_currentIndex < count - 1;
        }
        bar->obxControlAudioSetButtonsEnabled(OmbrixControlAudioV1::BtnPrevious, previous);
        bar->obxControlAudioSetButtonsEnabled(OmbrixControlAudioV1::BtnNext, next);
    }
}

void OmbrixMultiMediaV1::slotObxInitialStateEntered()
{
    obxMultiMediaShowMedia(0);
}

void OmbrixMultiMediaV1::slotObxStoppedStateEntered()
{
    m_slideTimer->stop();
    // Reaches the speech player. The stopped state has no transition for this signal, so the
    // machine does not loop.
    emit signalObxStopRequested();
    if (m_viewer)
        m_viewer->slotObxMediaViewerStop();
    setBarState(OmbrixControlAudioV1::Stopped);
    setPlayerState(Stopped);
    // Sent before the index is reset, so listeners learn where playing stopped; after a normal end
    // of the list the value is -1.
    emit signalObxMultiMediaStopped(m_currentIndex);
    // AutoStart works once: the mode drops to Automatic, or each later stop would start playing
    // again. The machine acts on the play request only after this slot returns, by which time the
    // index has been reset; slotObxPlayingStateEntered then finds Playing, stops the viewer and
    // starts from media 0.
    if (m_playMode == OmbrixMultiMediaSettingsV1::AutoStart) {
        setPlayerState(Playing);
        emit signalObxPlayRequested();
        if (m_viewer)
            m_viewer->slotObxMediaViewerPlay();
        m_playMode = OmbrixMultiMediaSettingsV1::Automatic;
    }
    m_currentIndex = 0;
    obxMultiMediaShowMedia(0);
    // Recording is offered only while speech is off.
    if (m_form->controlAudio)
        m_form->controlAudio->obxControlAudioSetButtonsEnabled(OmbrixControlAudioV1::BtnRecord, m_ttsLanguage == -1);
}

// m_playerState still tells what went before, and that decides how to play: from Stopped at the
// first media, from Paused where it was left, from Waiting at the next media.
void OmbrixMultiMediaV1::slotObxPlayingStateEntered()
{
    switch (m_playerState) {
    case Playing:
        if (m_playMode == OmbrixMultiMediaSettingsV1::AutoStart) {
            playNextMedia();
            break;
        }
        if (m_viewer)
            m_viewer->slotObxMediaViewerStop();
        m_playerState = Stopped;
        m_currentIndex = -1;
        playNextMedia();
        break;
    case Paused:
        emit signalObxResumeRequested();
        if (m_viewer)
            m_viewer->slotObxMediaViewerResume();
        m_playerState = Playing;
        // The pause stopped the timer without keeping the time left, so the slide gets its full
        // delay again: paused after 3 of 5 seconds, it stays 5 more.
        if (waitsOnSlideDelay())
            m_slideTimer->start(m_slideDelay * 1000);
        break;
    case Stopped:
        m_currentIndex = -1;
        playNextMedia();
        break;
    case Waiting:
        playNextMedia();
        break;
    case Recording:
        break;
    }
    // Sent after the switch, so the index is that of the media now being played.
    emit signalObxMultiMediaStarted(m_currentIndex);
    emit signalObxMultiMediaStateChanged(m_playerState);
    setBarState(OmbrixControlAudioV1::Playing);
    if (OmbrixControlAudioV1 *bar = m_form->controlAudio) {
        bar->obxControlAudioSetButtonsEnabled(OmbrixControlAudioV1::BtnPrevious, m_currentIndex > 0);
        bar->obxControlAudioSetButtonsEnabled(OmbrixControlAudioV1::BtnNext, m_currentIndex < m_medias.size() - 1);
    }
}

void OmbrixMultiMediaV1::slotObxPausedStateEntered()
{
    emit signalObxPauseRequested();
    // Otherwise a slide would still give way to the next one during the pause.
    m_slideTimer->stop();
    if (m_playerState != Paused) {
        if (m_viewer)
            m_viewer->slotObxMediaViewerPause();
        setPlayerState(Paused);
        emit signalObxMultiMediaCurrentMediaPaused(m_currentIndex);
        setBarState(OmbrixControlAudioV1::Paused);
    } else {
        if (m_viewer)
            m_viewer->slotObxMediaViewerResume();
        setPlayerState(Playing);
        emit signalObxPlayRequested();
    }
}

void OmbrixMultiMediaV1::slotObxWaitingStateEntered()
{
    // The bar is given its paused state while the machine waits for Play; listeners get the
    // distinct Waiting state.
    setBarState(OmbrixControlAudioV1::Paused);
    setPlayerState(Waiting);
}

void OmbrixMultiMediaV1::slotObxRecordingStateEntered()
{
    // A pending slide step or running speech must not go on into the recording, so both are
    // stopped first.
    m_slideTimer->stop();
    emit signalObxStopRequested();
    m_playerState = Recording;
    setBarState(OmbrixControlAudioV1::Recording);
    if (OmbrixControlAudioV1 *bar = m_form->controlAudio) {
        bar->obxControlAudioSetButtonsEnabled(OmbrixControlAudioV1::BtnRecord, false);
        bar->obxControlAudioSetButtonsEnabled(OmbrixControlAudioV1::BtnStop, true);
    }
    emit signalObxMultiMediaStateChanged(Recording);
    if (m_viewer)
        m_viewer->slotObxMediaViewerStartRecording();
}

void OmbrixMultiMediaV1::slotObxRecordingStateExited()
{
    if (m_viewer)
        m_viewer->slotObxMediaViewerStopRecording();
}

void OmbrixMultiMediaV1::slotObxViewerPlayingMediaFinished()
{
    // The end of the list is tested before the mode, so Manual also finishes after the last media
    // instead of waiting. With 3 medias index 2 finishes, and an empty list finishes at once
    // because its last index is -1.
    if (m_currentIndex >= m_medias.size() - 1) {
        setBarState(OmbrixControlAudioV1::Stopped);
        m_currentIndex = -1;
        // Set without a signal: the finished signal takes a playing machine to the stopped state,
        // whose slot announces Stopped.
        m_playerState = Stopped;
        emit signalObxMultiMediaFinished();
    } else if (m_playMode == OmbrixMultiMediaSettingsV1::Manual) {
        emit signalObxWaitingRequested();
    } else if (m_ttsLanguage == -1) {
        playNextMedia();
    }
}

void OmbrixMultiMediaV1::slotObxViewerPlayingMediaStoppedCurrentTime(qlonglong) {}
void OmbrixMultiMediaV1::slotObxViewerPlayingMediaPausedCurrentTime(qlonglong) {}

void OmbrixMultiMediaV1::slotObxViewerLevel(double level)
{
    if (m_form->controlAudio)
        m_form->controlAudio->obxControlAudioGetLevelMeter()->slotOmbrixAudioLevelWidgetSetLevel(level);
}

void OmbrixMultiMediaV1::slotObxPlayerToggleOutput(bool checked)
{
    if (m_settings) {
        QAudioDeviceInfo device = checked ? m_settings->obxMultiMediaSettingsGetHeadphoneDevice()
                                          : m_settings->obxMultiMediaSettingsGetLoudspeakerDevice();
        // A side with no device of its own must not leave the sound nowhere.
        if (device.isNull())
            device = OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsFallbackOutputDevice();
        // Written to the shared settings, so a widget set up later starts on the same output.
        // Without settings the viewer is just given the device already held.
        m_settings->obxMultiMediaSettingsSetCurrentOutputDevice(device);
        m_outputDevice = device;
    }
    if (m_viewer)
        m_viewer->obxMediaViewerSetOutputDevice(m_outputDevice);
}

void OmbrixMultiMediaV1::slotObxNextMediaRequested()
{
    playNextMedia();
}

void OmbrixMultiMediaV1::slotObxPreviousMediaRequested()
{
    // Nothing lies before the first media (or before no media at all).
    if (m_currentIndex < 1)
        return;
    // playNextMedia adds one, so going back one takes two off: from index 2 to 0, then up to 1.
    m_currentIndex -= 2;
    playNextMedia();
}

// Refuses an index outside the list, then sets the one before it: a request for media 0 leaves -1,
// which playNextMedia raises to 0.
void OmbrixMultiMediaV1::slotObxMediaRequested(int mediaToPlay)
{
    if (mediaToPlay < 0 || mediaToPlay >= m_medias.size())
        return;
    m_currentIndex = mediaToPlay - 1;
    playNextMedia();
}

void OmbrixMultiMediaV1::slotObxStopAndHideMultiMedia()
{
    emit signalObxStopRequested();
    hide();
    emit signalObxMultiMediaStoppedAndHidden();
}

void OmbrixMultiMediaV1::slotObxRecordingRequested()
{
    if (m_viewer)
        m_viewer->slotObxMediaViewerStartRecording();
}

void OmbrixMultiMediaV1::slotObxZoomRequested()
{
    emit signalObxMultimediaZoomRequested();
}

// A plain QWidget subclass does not draw a style sheet background or border by itself; drawing
// PE_Widget here makes them appear.
void OmbrixMultiMediaV1::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
