// The media player's sequencing: play modes, navigation, speech and output settings.
#include "fakeviewer.h"
#include "ombrixaudiolevelwidgetv1.h"
#include "ombrixcontrolaudiov1.h"
#include "ombrixflatboutonv1.h"
#include "ombrixmultimediasettingsv1.h"
#include "ombrixmultimediav1.h"

#include <QFrame>
#include <QSignalSpy>
#include <QState>
#include <QStateMachine>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

using Player = OmbrixMultiMediaV1;
using Bar = OmbrixControlAudioV1;
using Settings = OmbrixMultiMediaSettingsV1;

// Drives the player with a fake viewer that records the calls it gets and the medias it is shown.
// A test ends a media by calling finish() on the fake instead of waiting for real sound. Progress
// is read from the active state of the state machine, from the player's own state value and from
// signal spies.
class TestMultiMediaPlayer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void emptyPlayerStartsStopped();
    void automaticPlaysAllThenStops();
    void manualWaitsAfterEachMedia();
    void autoStartPlaysOnce();
    void pauseResumesAndStopRestarts();
    void nextWhileStopped();
    void previousAndRequestedMedia();
    void outOfRangeRequestsAreIgnored();
    void speechLanguageIsShared();
    void speechFromIsoCode_data();
    void speechFromIsoCode();
    void speechMediaDoesNotChain();
    void toggleOutputIsShared();
    void slideDelayShowsSilentMediaForAWhile();
    void slideDelayStopsWithThePlayer();
    void recording();
    void currentText();
    void newViewerTypeHasOneMachine();

private:
    std::unique_ptr<Player> makePlayer(const QList<OmbrixMediaMedias> &medias);
    static bool inState(Player *p, const char *state);
    static void click(Bar *bar, Bar::enumControlButton b);
    QList<OmbrixMediaMedias> threeSounds() const;

    QTemporaryDir m_dir;
    // Sound paths by media index: entry 0 is s1.ogg, entry 2 is s3.ogg.
    QStringList m_sounds;
    // A member, so that it lasts through all the slots; fakeViewerOf() relies on it to find a fake
    // in the players they build.
    FakeViewerScope m_fakeViewers;
};

void TestMultiMediaPlayer::initTestCase()
{
    // The state travels as a signal argument. Without the registration a spy could not store it,
    // and recording() could not read it back.
    qRegisterMetaType<Player::enumPlayerState>();
    QVERIFY(m_dir.isValid());
    for (int i = 1; i <= 3; ++i) {
        const QString path = m_dir.filePath(QString("s%1.ogg").arg(i));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One byte is not playable sound. That is enough here, since the tests end a media through
        // the fake viewer.
        f.write("x");
        m_sounds << path;
    }
}

// Runs before each slot. The settings object is shared between players and some slots change it,
// so speech is switched off (-1), the mode is put back to automatic and the text is shown again.
// The output devices are not reset here; the slot that sets them has to look after them.
void TestMultiMediaPlayer::init()
{
    QSharedPointer<Settings> s = Settings::obxMultiMediaSettingsShared();
    s->obxMultiMediaSettingsSetTTSLanguage(-1);
    s->obxMultiMediaSettingsSetPlayMode(Settings::Automatic);
    s->obxMultiMediaSettingsSetShowText(true);
}

// Builds medias numbered from 1: index 0 has p1.png, s1.ogg and t1. The fake viewer lists such a
// media as picture, sound and text joined by bars.
QList<OmbrixMediaMedias> TestMultiMediaPlayer::threeSounds() const
{
    QList<OmbrixMediaMedias> list;
    for (int i = 0; i < 3; ++i)
        list << OmbrixMediaMedias(QString("p%1.png").arg(i + 1), m_sounds.at(i), QString("t%1").arg(i + 1));
    return list;
}

std::unique_ptr<Player> TestMultiMediaPlayer::makePlayer(const QList<OmbrixMediaMedias> &medias)
{
    auto player = std::make_unique<Player>(Player::Sound);
    player->obxMultiMediaSetMedias(medias);
    // QStateMachine::start() only takes effect in the event loop. Handling events here lets the
    // machine enter its first state, so callers can click or check the state at once.
    QCoreApplication::processEvents();
    return player;
}

// Finds the state by object name and asks whether it is active. The machine is fetched anew at
// each call, so this still works after the viewer type has changed. An unknown name gives false,
// just like an inactive state, so renaming a state in the player means renaming it in these tests.
bool TestMultiMediaPlayer::inState(Player *p, const char *state)
{
    QState *s = p->obxMultiMediaGetStateMachine()->findChild<QState *>(state);
    return s && p->obxMultiMediaGetStateMachine()->configuration().contains(s);
}

// click() does nothing on a disabled button, so this is checked first to fail with a clear
// message. The macro returns from this helper only; the calling slot carries on after the failure.
void TestMultiMediaPlayer::click(Bar *bar, Bar::enumControlButton b)
{
    OmbrixFlatBoutonV1 *button = bar->obxControlAudioGetButton(b);
    QVERIFY2(button->isEnabled(), qPrintable(QString("button %1 is disabled").arg(b)));
    button->click();
}

void TestMultiMediaPlayer::emptyPlayerStartsStopped()
{
    Player player(Player::Sound);
    // Attached after construction, yet it still sees the first stop, because the machine enters
    // its first state only once the event loop runs.
    QSignalSpy stopped(&player, &Player::signalObxMultiMediaStopped);
    QTRY_VERIFY(inState(&player, "stoppedState"));
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(stopped.at(0).at(0).toInt(), -1);
    Bar *bar = player.obxMultiMediaGetControlAudio();
    for (Bar::enumControlButton b :
         {Bar::BtnPlay, Bar::BtnPause, Bar::BtnStop, Bar::BtnRecord, Bar::BtnPrevious, Bar::BtnNext})
        QVERIFY(!bar->obxControlAudioGetButton(b)->isEnabled());
    QVERIFY(player.obxMultiMediaGetCurrentMedia().obxMediaMediaIsEmpty());
    QCOMPARE(player.objectName(), QString("MultiMediaWidget"));
    QCOMPARE(bar->objectName(), QString("wgOmbrixControlAudio"));
}

void TestMultiMediaPlayer::automaticPlaysAllThenStops()
{
    auto player = makePlayer(threeSounds());
    FakeViewer *viewer = fakeViewerOf(player.get());
    QVERIFY(viewer);
    QVERIFY(inState(player.get(), "stoppedState"));
    QSignalSpy started(player.get(), &Player::signalObxMultiMediaStarted);
    QSignalSpy changed(player.get(), &Player::signalObxMultiMediaCurrentMediaChanged);
    QSignalSpy finished(player.get(), &Player::signalObxMultiMediaFinished);
    QSignalSpy stopped(player.get(), &Player::signalObxMultiMediaStopped);

    click(player->obxMultiMediaGetControlAudio(), Bar::BtnPlay);
    QTRY_VERIFY(inState(player.get(), "playingState"));
    QCOMPARE(started.count(), 1);
    QCOMPARE(player->obxMultiMediaGetPlayerState(), Player::Playing);
    QCOMPARE(viewer->shown.last(), QString("p1.png|%1|t1").arg(m_sounds.at(0)));
    // Each finish() moves on by one media without help from the event loop: from p1 to p2, then
    // from p2 to p3.
    viewer->finish();
    viewer->finish();
    QCOMPARE(viewer->shown.last(), QString("p3.png|%1|t3").arg(m_sounds.at(2)));
    viewer->finish();
    QTRY_VERIFY(inState(player.get(), "stoppedState"));

    QList<int> values;
    for (const auto &args : changed)
        values << args.at(0).toInt();
    // This signal counts from 1, while the current index counts from 0. The return to the first
    // media after the end is not announced, or a fourth value would appear.
    QCOMPARE(values, QList<int>({1, 2, 3}));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(stopped.count(), 1);
    // The stop signal carries -1 here, not the current index, which is 0 on the next line.
    QCOMPARE(stopped.at(0).at(0).toInt(), -1);
    // The end of the list rewinds: the first media is current again and the viewer shows it, ready
    // for the next Play.
    QCOMPARE(player->obxMultiMediaGetCurrentIndex(), 0);
    QCOMPARE(viewer->shown.last(), QString("p1.png|%1|t1").arg(m_sounds.at(0)));
    QCOMPARE(player->obxMultiMediaGetPlayerState(), Player::Stopped);
}

void TestMultiMediaPlayer::manualWaitsAfterEachMedia()
{
    auto player = makePlayer(threeSounds());
    player->obxMultiMediaSetPlayMode(Settings::Manual);
    FakeViewer *viewer = fakeViewerOf(player.get());
    Bar *bar = player->obxMultiMediaGetControlAudio();
    QSignalSpy changed(player.get(), &Player::signalObxMultiMediaCurrentMediaChanged);

    click(bar, Bar::BtnPlay);
    QTRY_VERIFY(inState(player.get(), "playingState"));
    viewer->finish();
    QTRY_VERIFY(inState(player.get(), "waitingState"));
    // The player tells waiting from paused, but its bar shows Paused for both, which leaves Play
    // as the button to go on with.
    QCOMPARE(player->obxMultiMediaGetPlayerState(), Player::Waiting);
    QCOMPARE(bar->obxControlAudioGetState(), Bar::Paused);
    // Still the one signal from the first Play: in manual mode the end of a media does not select
    // the next.
    QCOMPARE(changed.count(), 1);

    // Play in the waiting state moves to the second media, announced as 2, instead of repeating
    // the first.
    click(bar, Bar::BtnPlay);
    QTRY_VERIFY(inState(player.get(), "playingState"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).toInt(), 2);
    viewer->finish();
    QTRY_VERIFY(inState(player.get(), "waitingState"));
    click(bar, Bar::BtnPlay);
    // The third media must have begun before finish() is called, otherwise the end would not be
    // that of the last one.
    QTRY_COMPARE(changed.count(), 3);
    viewer->finish(); // the last one ends the list
    QTRY_VERIFY(inState(player.get(), "stoppedState"));
}

void TestMultiMediaPlayer::autoStartPlaysOnce()
{
    Player player(threeSounds(), Player::Sound, -1, true, Settings::AutoStart);
    FakeViewer *viewer = fakeViewerOf(&player);
    QTRY_VERIFY(inState(&player, "playingState"));
    // AutoStart is used up by the first start and then reads as Automatic. That is why the player
    // stays stopped further down.
    QCOMPARE(player.obxMultiMediaGetPlayMode(), Settings::Automatic);
    QCOMPARE(player.obxMultiMediaGetPlayerState(), Player::Playing);
    QCOMPARE(player.obxMultiMediaGetCurrentIndex(), 0);
    QVERIFY(viewer->calls.contains("play"));
    QCOMPARE(viewer->shown.last(), QString("p1.png|%1|t1").arg(m_sounds.at(0)));
    // Back to stopped, it waits for Play like any automatic player.
    player.obxMultiMediaGetControlAudio()->obxControlAudioGetButton(Bar::BtnStop)->click();
    QTRY_VERIFY(inState(&player, "stoppedState"));
    // Gives the machine a chance to leave the stopped state by itself; the check is repeated to
    // show that it does not.
    QCoreApplication::processEvents();
    QVERIFY(inState(&player, "stoppedState"));
}

void TestMultiMediaPlayer::pauseResumesAndStopRestarts()
{
    auto player = makePlayer(threeSounds());
    FakeViewer *viewer = fakeViewerOf(player.get());
    Bar *bar = player->obxMultiMediaGetControlAudio();
    click(bar, Bar::BtnPlay);
    viewer->finish(); // now on the second media
    QCOMPARE(player->obxMultiMediaGetCurrentIndex(), 1);

    QSignalSpy resume(player.get(), &Player::signalObxResumeRequested);
    QSignalSpy paused(player.get(), &Player::signalObxMultiMediaCurrentMediaPaused);
    click(bar, Bar::BtnPause);
    QTRY_VERIFY(inState(player.get(), "pausedState"));
    QCOMPARE(paused.count(), 1);
    // The pause signal carries the index counted from 0: the second media gives 1 here, while the
    // change signal would give 2.
    QCOMPARE(paused.at(0).at(0).toInt(), 1);
    QCOMPARE(viewer->calls.last(), QString("pause"));
    // After a pause, Play takes the resume path: the viewer is told to resume, not to play, and
    // the index stays at 1.
    click(bar, Bar::BtnPlay);
    QTRY_VERIFY(inState(player.get(), "playingState"));
    QCOMPARE(resume.count(), 1);
    QCOMPARE(viewer->calls.last(), QString("resume"));
    QCOMPARE(player->obxMultiMediaGetCurrentIndex(), 1);

    // Stop, unlike pause, gives up the place in the list, so the following Play starts at index 0
    // and not at 1.
    click(bar, Bar::BtnStop);
    QTRY_VERIFY(inState(player.get(), "stoppedState"));
    click(bar, Bar::BtnPlay);
    QTRY_VERIFY(inState(player.get(), "playingState"));
    QCOMPARE(player->obxMultiMediaGetCurrentIndex(), 0);
}

void TestMultiMediaPlayer::nextWhileStopped()
{
    auto player = makePlayer(threeSounds());
    FakeViewer *viewer = fakeViewerOf(player.get());
    // Called directly instead of through the bar. From index 0 it plays index 1 at once, although
    // nothing was playing before.
    player->obxMultiMediaNext();
    QCOMPARE(player->obxMultiMediaGetCurrentIndex(), 1);
    QCOMPARE(player->obxMultiMediaGetPlayerState(), Player::Playing);
    QCOMPARE(viewer->calls.last(), QString("play"));
    // A later Play stops the viewer and starts again at the first media.
    emit player->obxMultiMediaGetControlAudio()->signalObxControlAudioPlayClicked();
    QTRY_VERIFY(inState(player.get(), "playingState"));
    QCOMPARE(player->obxMultiMediaGetCurrentIndex(), 0);
    // Looks through all the calls and not just the last, since the restart makes further calls
    // after the stop.
    QVERIFY(viewer->calls.contains("stop"));
}

void TestMultiMediaPlayer::previousAndRequestedMedia()
{
    auto player = makePlayer(threeSounds());
    FakeViewer *viewer = fakeViewerOf(player.get());
    Bar *bar = player->obxMultiMediaGetControlAudio();
    // Takes an index counted from 0. With three medias, 1 is the middle one, so there is a
    // neighbour on both sides and both buttons are enabled.
    player->obxMultiMediaPlayMedia(1);
    QCOMPARE(player->obxMultiMediaGetCurrentIndex(), 1);
    QVERIFY(bar->obxControlAudioGetButton(Bar::BtnPrevious)->isEnabled());
    QVERIFY(bar->obxControlAudioGetButton(Bar::BtnNext)->isEnabled());
    player->obxMultiMediaPrevious();
    QCOMPARE(player->obxMultiMediaGetCurrentIndex(), 0);
    QCOMPARE(viewer->shown.last(), QString("p1.png|%1|t1").arg(m_sounds.at(0)));
    QVERIFY(!bar->obxControlAudioGetButton(Bar::BtnPrevious)->isEnabled());
    QVERIFY(bar->obxControlAudioGetButton(Bar::BtnNext)->isEnabled());

    // The index would stay 0 even if the first media were shown a second time; only the number of
    // shown medias gives that away.
    const int shownBefore = viewer->shown.size();
    QSignalSpy changed(player.get(), &Player::signalObxMultiMediaCurrentMediaChanged);
    player->obxMultiMediaPrevious(); // nothing before the first media
    QCOMPARE(player->obxMultiMediaGetCurrentIndex(), 0);
    QCOMPARE(viewer->shown.size(), shownBefore);
    QCOMPARE(changed.count(), 0);

    // Index 2 is the last of three, so Next is switched off and Previous comes back.
    player->obxMultiMediaPlayMedia(2);
    QVERIFY(!bar->obxControlAudioGetButton(Bar::BtnNext)->isEnabled());
    QVERIFY(bar->obxControlAudioGetButton(Bar::BtnPrevious)->isEnabled());
}

void TestMultiMediaPlayer::outOfRangeRequestsAreIgnored()
{
    auto player = makePlayer(threeSounds());
    FakeViewer *viewer = fakeViewerOf(player.get());
    const int shownBefore = viewer->shown.size();
    // Valid indexes run from 0 to 2. 3 and -1 lie just outside, and none of these requests may
    // show anything or move the index.
    player->obxMultiMediaPlayMedia(3);
    player->obxMultiMediaPlayMedia(-1);
    player->obxMultiMediaShowMedia(7);
    QCOMPARE(viewer->shown.size(), shownBefore);
    QCOMPARE(player->obxMultiMediaGetCurrentIndex(), 0);
    player->obxMultiMediaPlayMedia(2);
    // Created after the move to the last media, so that the change caused by that move is not
    // counted.
    QSignalSpy changed(player.get(), &Player::signalObxMultiMediaCurrentMediaChanged);
    player->obxMultiMediaNext(); // past the last: nothing
    QCOMPARE(changed.count(), 0);

    // With no media the index is -1, so going back and setting the text have no entry to work on.
    // They must leave the index alone.
    Player empty(Player::Sound);
    QVERIFY(empty.obxMultiMediaGetCurrentMedia().obxMediaMediaIsEmpty());
    empty.obxMultiMediaPrevious();
    empty.obxMultiMediaSetCurrentText("rien");
    QCOMPARE(empty.obxMultiMediaGetCurrentIndex(), -1);
}

void TestMultiMediaPlayer::speechLanguageIsShared()
{
    {
        // The language set through one player is read back from another that is built afterwards,
        // which shows that it goes through the shared settings.
        Player first(Player::Sound);
        first.obxMultiMediaSetTTS(4);
        Player second(Player::Sound);
        QCOMPARE(second.obxMultiMediaGetTTS(), 4);
        second.obxMultiMediaSetTTS(-1);
        // -1 turns speech off, and the speed controls are hidden with it.
        QVERIFY(second.obxMultiMediaGetControlAudio()->obxControlAudioGetSpeedFrame()->isHidden());
    }
    // The fourth argument decides whether the text is shown. It goes into the shared settings,
    // which init() had set to true, so a player built later hides its text as well.
    Player editor(QList<OmbrixMediaMedias>(), Player::Full, -1, false, Settings::Automatic);
    QCOMPARE(Settings::obxMultiMediaSettingsShared()->obxMultiMediaSettingsGetShowText(), false);
    Player later(Player::Sound);
    QCOMPARE(fakeViewerOf(&later)->textVisible, false);
    // The full player records: recorder bar, level meter, Record shown.
    Bar *bar = editor.obxMultiMediaGetControlAudio();
    QCOMPARE(bar->obxControlAudioGetControlType(), Bar::RecorderType);
    QVERIFY(!bar->obxControlAudioGetLevelMeter()->isHidden());
    QVERIFY(!bar->obxControlAudioGetButton(Bar::BtnRecord)->isHidden());
}

void TestMultiMediaPlayer::speechFromIsoCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("language");
    QTest::newRow("fr") << "fr" << 4;
    QTest::newRow("en takes the lowest key") << "en" << 0;
    // Codes without a match give -1, which means no speech. The comparison is exact, so FR does
    // not find the entry for fr.
    QTest::newRow("unknown") << "xx" << -1;
    QTest::newRow("case matters") << "FR" << -1;
    QTest::newRow("unset") << "Unset" << -1;
}

void TestMultiMediaPlayer::speechFromIsoCode()
{
    QFETCH(QString, code);
    QFETCH(int, language);
    Player player(Player::Sound);
    // Starts from 2, a value that no row expects. Without it, the rows that expect -1 would pass
    // even if the slot did nothing, because init() already sets -1.
    player.obxMultiMediaSetTTS(2);
    player.slotObxMultimediaSetTTSfromIso6391(code);
    QCOMPARE(player.obxMultiMediaGetTTS(), language);
    QCOMPARE(Settings::obxMultiMediaSettingsShared()->obxMultiMediaSettingsGetTTSLanguage(), language);
    if (language == -1)
        QVERIFY(player.obxMultiMediaGetControlAudio()->obxControlAudioGetSpeedFrame()->isHidden());
}

void TestMultiMediaPlayer::speechMediaDoesNotChain()
{
    QList<OmbrixMediaMedias> medias;
    medias << OmbrixMediaMedias("a.png", QString(), "Bonjour") << OmbrixMediaMedias("b.png", QString(), "Salut");
    auto player = makePlayer(medias);
    QSignalSpy changed(player.get(), &Player::signalObxMultiMediaCurrentMediaChanged);
    player->obxMultiMediaPlayMedia(0);
    // Speech on: the end of one media does not start the next. (What the speech
    // engine says is its own business; here only the chaining counts.)
    player->obxMultiMediaSetTTS(4);
    // Called directly in place of the viewer's own signal for the end of a media. With speech on,
    // the count stays at the 1 that came from playing index 0.
    player->slotObxViewerPlayingMediaFinished();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(player->obxMultiMediaGetCurrentIndex(), 0);
    player->obxMultiMediaSetTTS(-1);
    // The same call with speech off again moves on to index 1 and raises the count to 2.
    player->slotObxViewerPlayingMediaFinished();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(player->obxMultiMediaGetCurrentIndex(), 1);
}

void TestMultiMediaPlayer::toggleOutputIsShared()
{
    QSharedPointer<Settings> s = Settings::obxMultiMediaSettingsShared();
    const QList<QAudioDeviceInfo> outputs = QAudioDeviceInfo::availableDevices(QAudio::AudioOutput);
    // May be a null device on a machine without any sound output.
    const QAudioDeviceInfo headphone = outputs.isEmpty() ? QAudioDeviceInfo() : outputs.first();
    s->obxMultiMediaSettingsSetHeadphoneDevice(headphone);
    // Left null on purpose, to reach the fallback when the output is switched to the loudspeaker.
    s->obxMultiMediaSettingsSetLoudspeakerDevice(QAudioDeviceInfo());
    s->obxMultiMediaSettingsSetCurrentOutputDevice(QAudioDeviceInfo());
    {
        Player player(Player::Sound);
        FakeViewer *viewer = fakeViewerOf(&player);
        emit player.obxMultiMediaGetControlAudio()->signalObxControlAudioToggleOutput(true);
        // One toggle has to reach three places: the shared settings, the player and its viewer.
        QCOMPARE(s->obxMultiMediaSettingsGetCurrentOutputDevice(), headphone);
        QCOMPARE(player.obxMultiMediaGetOutputDevice(), headphone);
        QCOMPARE(viewer->outputDevice, headphone);

        // No loudspeaker device: the sound goes to the system's output, not nowhere.
        emit player.obxMultiMediaGetControlAudio()->signalObxControlAudioToggleOutput(false);
        const QAudioDeviceInfo fallback = Settings::obxMultiMediaSettingsFallbackOutputDevice();
        QVERIFY(!fallback.isNull());
        QCOMPARE(s->obxMultiMediaSettingsGetCurrentOutputDevice(), fallback);
        QCOMPARE(player.obxMultiMediaGetOutputDevice(), fallback);
        QCOMPARE(viewer->outputDevice, fallback);
        emit player.obxMultiMediaGetControlAudio()->signalObxControlAudioToggleOutput(true);
        // Leaves the headphone selected in the shared settings, which is what the player built
        // below starts from.
        QCOMPARE(s->obxMultiMediaSettingsGetCurrentOutputDevice(), headphone);
    }
    Player later(Player::Sound);
    Bar *bar = later.obxMultiMediaGetControlAudio();
    // No one toggled this bar: the checked button and its icon come from the shared output device.
    QVERIFY(bar->obxControlAudioGetButton(Bar::BtnToggleOutput)->isChecked());
    QCOMPARE(bar->obxControlAudioGetButton(Bar::BtnToggleOutput)->property("IconeNormale").toString(),
             QString(":/controlaudio/casque"));
    // init() does not reset the devices, so the headphone is cleared here to keep it from the
    // slots that follow.
    s->obxMultiMediaSettingsSetHeadphoneDevice(QAudioDeviceInfo());
}

void TestMultiMediaPlayer::slideDelayShowsSilentMediaForAWhile()
{
    QList<OmbrixMediaMedias> medias;
    medias << OmbrixMediaMedias("a.png", QString(), "un") << OmbrixMediaMedias("b.png", QString(), "deux");
    auto player = makePlayer(medias);
    FakeViewer *viewer = fakeViewerOf(player.get());
    player->obxMultiMediaSetSlideDelay(1);
    QSignalSpy changed(player.get(), &Player::signalObxMultiMediaCurrentMediaChanged);
    // Drops the calls made while the player was being set up, so that a play found below can only
    // come from playing the media.
    viewer->calls.clear();
    player->obxMultiMediaPlayMedia(0);
    // A media without sound is only shown. The delay, not the viewer, decides when it is over.
    QVERIFY(!viewer->calls.contains("play"));
    // The change to the first media was already signalled inside the call above, so this wait can
    // only end with the step to the second.
    QVERIFY(changed.wait(10000)); // the second media follows on its own
    QCOMPARE(changed.last().at(0).toInt(), 2);
    QCOMPARE(player->obxMultiMediaGetCurrentIndex(), 1);
}

void TestMultiMediaPlayer::slideDelayStopsWithThePlayer()
{
    QList<OmbrixMediaMedias> medias;
    // Three medias, so that after Next has moved to index 1 there is still one step left for the
    // timer.
    medias << OmbrixMediaMedias("a.png", QString(), "un") << OmbrixMediaMedias("b.png", QString(), "deux")
           << OmbrixMediaMedias("c.png", QString(), "trois");
    auto player = makePlayer(medias);
    player->obxMultiMediaSetSlideDelay(1);
    Bar *bar = player->obxMultiMediaGetControlAudio();
    QSignalSpy changed(player.get(), &Player::signalObxMultiMediaCurrentMediaChanged);
    // The pending step of a silent media: nothing moves the show on once it is stopped.
    QTimer *slide = player->findChild<QTimer *>(QStringLiteral("slideTimer"));
    QVERIFY(slide);

    // Stopped during the pause of a silent media: the show goes no further.
    emit bar->signalObxControlAudioPlayClicked();
    QTRY_VERIFY(inState(player.get(), "playingState"));
    QCOMPARE(changed.count(), 1);
    QVERIFY(slide->isActive());
    emit bar->signalObxControlAudioStopClicked();
    QTRY_VERIFY(inState(player.get(), "stoppedState"));
    // Checks the timer itself, which shows at once that no step is pending, without having to sit
    // through the delay.
    QVERIFY(!slide->isActive());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(player->obxMultiMediaGetCurrentIndex(), 0);

    // Paused, it waits; resumed, it goes on.
    emit bar->signalObxControlAudioPlayClicked();
    QTRY_VERIFY(inState(player.get(), "playingState"));
    emit bar->signalObxControlAudioPauseClicked();
    QTRY_VERIFY(inState(player.get(), "pausedState"));
    QVERIFY(!slide->isActive());
    // Playing the first media was signalled too. Clearing the list leaves only what happens after
    // the resume.
    changed.clear();
    emit bar->signalObxControlAudioPlayClicked();
    QTRY_VERIFY(inState(player.get(), "playingState"));
    QVERIFY(changed.wait(5000));
    // The resumed show goes on to the second media, 2 when counted from 1, and does not start
    // over.
    QCOMPARE(changed.last().at(0).toInt(), 2);

    // Next during the pause moves on once, not twice.
    changed.clear();
    player->obxMultiMediaPlayMedia(0);
    // Called while the step of index 0 is still pending. That step must be dropped, or it would
    // add a second move to this one.
    player->obxMultiMediaNext();
    QCOMPARE(player->obxMultiMediaGetCurrentIndex(), 1);
    QVERIFY(changed.wait(5000));
    // The remaining step comes from the delay of index 1 and leads to index 2.
    QTRY_COMPARE(player->obxMultiMediaGetCurrentIndex(), 2);
    // The last media: no step is left to take.
    QVERIFY(!slide->isActive());
    QCOMPARE(player->obxMultiMediaGetCurrentIndex(), 2);
}

void TestMultiMediaPlayer::recording()
{
    Player player(QList<OmbrixMediaMedias>(), Player::Full, -1, true, Settings::Automatic);
    // A single media with a sound but no picture or text is enough to bring the player to the
    // stopped state with Record enabled.
    player.obxMultiMediaSetNewMedia(OmbrixMediaMedias(QString(), m_sounds.at(0), QString()));
    QTRY_VERIFY(inState(&player, "stoppedState"));
    FakeViewer *viewer = fakeViewerOf(&player);
    Bar *bar = player.obxMultiMediaGetControlAudio();
    QSignalSpy states(&player, &Player::signalObxMultiMediaStateChanged);
    click(bar, Bar::BtnRecord);
    QTRY_VERIFY(inState(&player, "recordingState"));
    QCOMPARE(viewer->calls.last(), QString("startRecording"));
    // The state arrives inside a QVariant, which needs the type registration done in
    // initTestCase().
    QCOMPARE(states.last().at(0).value<Player::enumPlayerState>(), Player::Recording);
    // Record is disabled while it runs, so Stop is the button that ends the recording.
    QVERIFY(!bar->obxControlAudioGetButton(Bar::BtnRecord)->isEnabled());
    click(bar, Bar::BtnStop);
    QTRY_VERIFY(inState(&player, "stoppedState"));
    // Searched in the whole list, because going back to the stopped state may bring further calls
    // to the viewer.
    QVERIFY(viewer->calls.contains("stopRecording"));
}

void TestMultiMediaPlayer::currentText()
{
    auto player = makePlayer(threeSounds());
    player->obxMultiMediaSetCurrentText("  un   nouveau\ttexte ");
    // Blanks at both ends are removed and each inner run of blanks or tabs becomes one space, so
    // three spaces and a tab both turn into one.
    QCOMPARE(player->obxMultiMediaGetCurrentMedia().obxMediaMediaGetText(), QString("un nouveau texte"));
    // Only the current media, index 0, takes the new text; the second one keeps its own.
    QCOMPARE(player->obxMultiMediaGetMedias().at(1).obxMediaMediaGetText(), QString("t2"));
}

void TestMultiMediaPlayer::newViewerTypeHasOneMachine()
{
    auto player = makePlayer(threeSounds());
    QStateMachine *old = player->obxMultiMediaGetStateMachine();
    // Changing the viewer type also gives the player a new state machine, and turns the bar into
    // the recorder one.
    player->obxMultiMediaSetViewerType(Player::Recorder);
    QVERIFY(player->obxMultiMediaGetStateMachine() != old);
    QCOMPARE(player->obxMultiMediaGetControlAudio()->obxControlAudioGetControlType(), Bar::RecorderType);
    player->obxMultiMediaSetMedias(threeSounds());
    QTRY_VERIFY(inState(player.get(), "stoppedState"));
    QSignalSpy started(player.get(), &Player::signalObxMultiMediaStarted);
    click(player->obxMultiMediaGetControlAudio(), Bar::BtnPlay);
    QTRY_VERIFY(inState(player.get(), "playingState"));
    // Lets a late second start signal arrive before counting. Two machines reacting to the one
    // click would give 2.
    QCoreApplication::processEvents();
    QCOMPARE(started.count(), 1); // the machine of the former viewer no longer reacts
    QCOMPARE(player->obxMultiMediaGetCurrentIndex(), 0);
}

QTEST_MAIN(TestMultiMediaPlayer)
#include "tst_multimediaplayer.moc"
