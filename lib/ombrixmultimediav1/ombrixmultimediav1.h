/*
 * Declares a widget that keeps a list of media, an index into that list and one viewer, along with
 * a QStateMachine and six QState pointers. Requests and notifications leave as signals, while
 * private slots stand ready for each state's entry. Most getters only hand back the stored member,
 * so they report the player as it is at that moment and change nothing. The layouts and the
 * control bar are grouped in the nested Form. Outside code can choose the viewer through a factory
 * shared by the whole class.
 */
#ifndef OMBRIXMULTIMEDIAV1_H
#define OMBRIXMULTIMEDIAV1_H

#include <QAudioDeviceInfo>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

#include <memory>
#include <functional>

#include "ombrixcontrolaudiov1.h"
#include "ombrixmediamedias.h"
#include "ombrixmediaviewerinterface.h"
#include "ombrixmultimediasettingsv1.h"

// Only pointers to these classes appear below, so a name is enough here; a source file that calls
// into them must include their headers itself. OmbrixControlAudioV1 needs its full header because
// its enumerators are read in this one.
class QHBoxLayout;
class QState;
class QStateMachine;
class QTimer;
class QVBoxLayout;
class OmbrixPicottsV1;

// The media player and recorder widget: a list of media shown one at a time in one
// viewer, a control bar under it, optional speech of the texts, all sequenced by a
// state machine.
class OmbrixMultiMediaV1 : public QWidget
{
    Q_OBJECT
public:
    // Five values stand beside six QState pointers: the initial state has no value of its own, and
    // m_playerState begins as Stopped.
    enum enumPlayerState { Playing = 0, Paused = 1, Stopped = 2, Waiting = 3, Recording = 4 };
    Q_ENUM(enumPlayerState)
    enum enumMediaViewerType { Full = 0, Diapos = 1, AnimatedGif = 2, Video = 3, Sound = 4, Recorder = 5 };
    Q_ENUM(enumMediaViewerType)
    // The control bar's buttons: its flags, under this class's names too.
    using enumControlButton = OmbrixControlAudioV1::enumControlButton;
    using flagControlButtons = OmbrixControlAudioV1::flagControlButtons;
    // An alias of the enum type does not bring its enumerators along, so each button needs its own
    // constant. Subclasses can then write the names unqualified, as OmbrixPicturePlayerV1 does
    // when it combines four of them.
    static constexpr enumControlButton BtnPlay = OmbrixControlAudioV1::BtnPlay;
    static constexpr enumControlButton BtnPause = OmbrixControlAudioV1::BtnPause;
    static constexpr enumControlButton BtnStop = OmbrixControlAudioV1::BtnStop;
    static constexpr enumControlButton BtnRecord = OmbrixControlAudioV1::BtnRecord;
    static constexpr enumControlButton BtnPrevious = OmbrixControlAudioV1::BtnPrevious;
    static constexpr enumControlButton BtnNext = OmbrixControlAudioV1::BtnNext;
    static constexpr enumControlButton BtnMagnifyingGlass = OmbrixControlAudioV1::BtnMagnifyingGlass;
    static constexpr enumControlButton BtnHide = OmbrixControlAudioV1::BtnHide;
    static constexpr enumControlButton BtnToggleOutput = OmbrixControlAudioV1::BtnToggleOutput;

    using enumPlayMode = OmbrixMultiMediaSettingsV1::enumPlayMode;

    // Builds the viewer for a type; lets tests put a viewer of their own in place
    // of the real ones. Returning null falls back to the real viewer.
    using ViewerFactory = std::function<OmbrixMediaViewerInterface *(enumMediaViewerType)>;
    // Being static, it needs no instance and can be called before the first player is constructed.
    static void obxMultiMediaSetViewerFactory(const ViewerFactory &factory);

    OmbrixMultiMediaV1(const QList<OmbrixMediaMedias> &medias, enumMediaViewerType type, int ttsLanguage, bool showText,
                       enumPlayMode playMode, QWidget *parent = nullptr);
    OmbrixMultiMediaV1(enumMediaViewerType type, QWidget *parent = nullptr);
    explicit OmbrixMultiMediaV1(QWidget *parent = nullptr);
    ~OmbrixMultiMediaV1() override;

    OmbrixControlAudioV1 *obxMultiMediaGetControlAudio() const;
    OmbrixMediaViewerInterface *obxMultiMediaGetViewer() const { return m_viewer; }
    void obxMultiMediaSetControlAudioVisible(bool visible);
    void obxMultiMediaSetButtonVisible(flagControlButtons buttons, bool visible);
    void obxMultiMediaSetButtonEnabled(flagControlButtons buttons, bool enabled);
    void obxMultiMediaSetTextPosition(OmbrixMediaViewerInterface::enumAlignment position);
    void obxMultiMediaSetTextVisible(bool visible);
    void obxMultiMediaSetLevelMeterVisible(bool visible);
    void obxMultiMediaSetPlayMode(enumPlayMode mode);
    enumPlayMode obxMultiMediaGetPlayMode() const { return m_playMode; }
    QString obxMultiMediaGetText() const;
    void obxMultiMediaSetTTS(int language);
    int obxMultiMediaGetTTS() const { return m_ttsLanguage; }
    OmbrixPicottsV1 *obxMultiMediaGetPico() const { return m_pico; }
    int obxMultiMediaGetPicoSpeed() const { return m_picoSpeed; }
    void obxMultiMediaSetViewerType(enumMediaViewerType type);
    enumMediaViewerType obxMultiMediaGetViewerType() const { return m_viewerType; }
    void obxMultiMediaSetMedias(const QList<OmbrixMediaMedias> &medias);
    // Returns a reference to the player's own list, not a copy: it shows later changes and must
    // not be used after the player is gone. Copy it to keep a snapshot.
    const QList<OmbrixMediaMedias> &obxMultiMediaGetMedias() const { return m_medias; }
    void obxMultiMediaSetNewMedia(const OmbrixMediaMedias &media);
    OmbrixMediaMedias obxMultiMediaGetCurrentMedia() const;
    int obxMultiMediaGetCurrentIndex() const { return m_currentIndex; }
    void obxMultiMediaSetCurrentText(const QString &text);
    enumPlayerState obxMultiMediaGetPlayerState() const { return m_playerState; }
    QStateMachine *obxMultiMediaGetStateMachine() const { return m_machine; }
    QAudioDeviceInfo obxMultiMediaGetOutputDevice() const { return m_outputDevice; }
    // Seconds a media without sound stays shown while speech is off (-1 = none).
    void obxMultiMediaSetSlideDelay(int seconds) { m_slideDelay = seconds; }
    // Neither this nor the setter touches m_slideTimer, so a new delay does not alter a step that
    // is already pending.
    int obxMultiMediaGetSlideDelay() const { return m_slideDelay; }
    void obxMultiMediaShowMedia(int index);
    void obxMultiMediaNext();
    void obxMultiMediaPrevious();
    void obxMultiMediaPlayMedia(int index);

public slots:
    void obxMultiMediaSetPicoSpeed(int picoSpeed);
    void slotObxMultimediaSetTTSfromIso6391(QString codeIso);
    // Also called directly by the widgets that embed a player, to reset a fresh one.
    void slotObxViewerPlayingMediaFinished();

signals:
    void signalObxMultiMediaStarted(int currentMedia);
    void signalObxMultiMediaCurrentMediaChanged(int currentMedia);
    void signalObxMultiMediaCurrentMediaPaused(int currentMedia);
    // The enum carries its class name because moc records the type as written, and string-based
    // connections or metatype lookups from outside need the full name to match.
    void signalObxMultiMediaStateChanged(OmbrixMultiMediaV1::enumPlayerState newState);
    void signalObxMultiMediaStopped(int currentMedia);
    void signalObxMultiMediaFinished();
    // The five requests carry no argument, so a receiver that needs the media asks
    // obxMultiMediaGetCurrentIndex().
    void signalObxPlayRequested();
    void signalObxPauseRequested();
    void signalObxResumeRequested();
    void signalObxStopRequested();
    void signalObxWaitingRequested();
    void signalObxMultiMediaStoppedAndHidden();
    void signalObxMultimediaZoomRequested();
    void signalObxMediaDuration(qlonglong duration);
    void signalObxMediaPosition(qlonglong position);

private slots:
    void playNextMedia();
    void slotObxInitialStateEntered();
    void slotObxPlayingStateEntered();
    void slotObxPausedStateEntered();
    void slotObxStoppedStateEntered();
    void slotObxWaitingStateEntered();
    void slotObxRecordingStateEntered();
    // Recording is the only state with an exit slot as well. QState emits exited() whichever
    // transition leaves it, so such a slot can cover every way out at once.
    void slotObxRecordingStateExited();
    void slotObxViewerPlayingMediaStoppedCurrentTime(qlonglong currentTime);
    void slotObxViewerPlayingMediaPausedCurrentTime(qlonglong currentTime);
    void slotObxViewerLevel(double level);
    void slotObxPlayerToggleOutput(bool checked);
    void slotObxNextMediaRequested();
    void slotObxPreviousMediaRequested();
    void slotObxMediaRequested(int mediaToPlay);
    void slotObxStopAndHideMultiMedia();
    void slotObxRecordingRequested();
    void slotObxZoomRequested();
    // Private here, yet Qt still reaches it through the virtual call from QWidget. A subclass that
    // overrides it cannot call this version.
    void paintEvent(QPaintEvent *event) override;

private:
    struct Form
    {
        QVBoxLayout *verticalLayout = nullptr;
        QHBoxLayout *horizontalLayout = nullptr;
        QVBoxLayout *vlGlobal = nullptr;
        // The QPointer turns null by itself if the bar is deleted elsewhere, for example by its
        // parent widget, so test it before use.
        QPointer<OmbrixControlAudioV1> controlAudio;
    };

    void setupForm();
    void initialise();
    void buildStateMachine();
    OmbrixMediaViewerInterface *makeViewer();
    void setPlayerState(enumPlayerState state);
    void setBarState(int state);
    bool waitsOnSlideDelay() const;

    // Freed together with the player, but this deletes the struct alone: the layouts in it are
    // plain pointers that Form does not delete.
    std::unique_ptr<Form> m_form;
    QStateMachine *m_machine = nullptr;
    QState *m_initialState = nullptr;
    QState *m_stoppedState = nullptr;
    QState *m_playingState = nullptr;
    QState *m_pausedState = nullptr;
    QState *m_waitingState = nullptr;
    QState *m_recordingState = nullptr;
    QList<OmbrixMediaMedias> m_medias;
    enumPlayerState m_playerState = Stopped;
    enumMediaViewerType m_viewerType = Full;
    enumPlayMode m_playMode = OmbrixMultiMediaSettingsV1::Automatic;
    // Null until a viewer has been made.
    OmbrixMediaViewerInterface *m_viewer = nullptr;
    OmbrixPicottsV1 *m_pico = nullptr;
    QAudioDeviceInfo m_outputDevice;
    int m_ttsLanguage = -1;
    QSharedPointer<OmbrixMultiMediaSettingsV1> m_settings;
    // Counts from 0; -1 means no position in the list, so check it before indexing m_medias.
    int m_currentIndex = -1;
    bool m_showText = true;
    int m_slideDelay = -1;
    int m_picoSpeed = 80;
    // The pending step of a silent media shown for the slide delay.
    QTimer *m_slideTimer = nullptr;
};

#endif // OMBRIXMULTIMEDIAV1_H
