// An instruction box records its sound through the borrowed control bar and plays it
// back, with the editor's real recorder on a private sound server.
#include "../ombrixmultimediav1/pulsefixture.h"
#include "ombrixaudiolevelwidgetv1.h"
#include "ombrixcontrolaudiov1.h"
#include "ombrixflatboutonv1.h"
#include "ombrixinstructionv1.h"
#include "ombrixmultimediasettingsv1.h"
#include "ombrixmultimediav1.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QState>
#include <QStateMachine>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Finds the state by its object name in the player's state machine and asks whether it is in the
// active configuration. A name that matches no state gives false, so a misspelt one shows up as a
// timeout in QTRY_VERIFY, not as a crash.
bool inState(OmbrixMultiMediaV1 *p, const char *state)
{
    QState *s = p->obxMultiMediaGetStateMachine()->findChild<QState *>(state);
    return s && p->obxMultiMediaGetStateMachine()->configuration().contains(s);
}

} // namespace

class TestInstructionSound : public QObject
{
    Q_OBJECT
    PulseFixture m_pulse;
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // The server has to run before the default devices are asked for. If this check fails,
        // QtTest runs none of the test functions.
        QVERIFY(m_pulse.start());
        QSharedPointer<OmbrixMultiMediaSettingsV1> s = OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsShared();
        s->obxMultiMediaSettingsSetCurrentOutputDevice(QAudioDeviceInfo::defaultOutputDevice());
        s->obxMultiMediaSettingsSetInputDevice(QAudioDeviceInfo::defaultInputDevice());
        s->obxMultiMediaSettingsSetTTSLanguage(-1);
    }
    void cleanupTestCase() { m_pulse.stop(); }

    void recordThenPlay()
    {
        QWidget window;
        // The window owns the box through the parent link. The bar is borrowed from the player and
        // has to be deleted by hand at the end.
        auto *box = new OmbrixInstructionV1(&window, nullptr);
        OmbrixMultiMediaV1 player(QList<OmbrixMediaMedias>(), OmbrixMultiMediaV1::Full, -1, true,
                                  OmbrixMultiMediaSettingsV1::Automatic);
        box->obxInstructionSetMultiMedia(&player);
        const QString sound = m_dir.filePath("pointecliqueConsigneSequence.ogg");
        box->obxInstructionSetSoundPath(sound);
        window.show();
        // The state machine enters its states from the event loop, so nothing is clicked before
        // stoppedState is reached.
        QTRY_VERIFY(inState(&player, "stoppedState"));

        box->findChild<OmbrixFlatBoutonV1 *>("obxInstructionBtnShowControlAudio")->click();
        OmbrixControlAudioV1 *bar = player.obxMultiMediaGetControlAudio();
        // Showing the bar moves it under the box's frame, where it stays until the same button is
        // clicked again.
        QCOMPARE(bar->parentWidget(), box->findChild<QFrame *>("obxInstructionFrmMultiMedia"));
        OmbrixFlatBoutonV1 *record = bar->obxControlAudioGetButton(OmbrixControlAudioV1::BtnRecord);
        QVERIFY(record->isVisible() && record->isEnabled());
        QVERIFY(!bar->obxControlAudioGetButton(OmbrixControlAudioV1::BtnPlay)->isEnabled()); // nothing recorded yet

        // Both spies are in place before the click on Record, so no early signal is missed.
        QSignalSpy stopped(player.obxMultiMediaGetViewer(),
                           &OmbrixMediaViewerInterface::signalObxMediaViewerRecordingStopped);
        QSignalSpy level(player.obxMultiMediaGetViewer(), &OmbrixMediaViewerInterface::signalObxMediaViewerLevel);
        record->click();
        QTRY_VERIFY(inState(&player, "recordingState"));
        QTRY_VERIFY_WITH_TIMEOUT(level.count() > 5, 20000); // the sound really comes in
        QTest::qWait(1000);
        bar->obxControlAudioGetButton(OmbrixControlAudioV1::BtnStop)->click();
        QTRY_VERIFY(inState(&player, "stoppedState"));
        // The stopped state alone does not prove that the take is on disk, so the signal and a
        // non-empty file are waited for as well.
        QTRY_VERIFY_WITH_TIMEOUT(stopped.count() > 0, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(sound).size() > 0, 20000);
        QVERIFY(bar->obxControlAudioGetLevelMeter()->isVisibleTo(bar));

        // The editor reloads the sound once the take is written; Play is then offered.
        player.obxMultiMediaSetNewMedia(OmbrixMediaMedias(QString(), sound, QString()));
        OmbrixFlatBoutonV1 *play = bar->obxControlAudioGetButton(OmbrixControlAudioV1::BtnPlay);
        QVERIFY(play->isEnabled());
        QSignalSpy finished(&player, &OmbrixMultiMediaV1::signalObxMultiMediaFinished);
        play->click();
        // A sound server is there: no remark about the sound.
        QVERIFY(!box->findChild<QLabel *>("obxInstructionLblNoSound")->isVisible());
        // wait() counts only a signal that comes while it runs. The take lasts about a second or
        // more, so the end of playback is still ahead here.
        QVERIFY(finished.wait(30000));
        QTRY_VERIFY(inState(&player, "stoppedState"));

        // Back out of the box: the bar is the player's again.
        box->findChild<OmbrixFlatBoutonV1 *>("obxInstructionBtnShowControlAudio")->click();
        // With no parent left, no widget will delete the bar, hence the delete below.
        QVERIFY(!bar->parentWidget());
        delete bar;
    }
};

QTEST_MAIN(TestInstructionSound)
#include "tst_instructionsound.moc"
