// A message box reads its text aloud through its control bar, then closes on Return.
#include "../ombrixmultimediav1/pulsefixture.h"
#include "ombrixcontrolaudiov1.h"
#include "ombrixflatboutonv1.h"
#include "ombrixmessageboxv1.h"
#include "ombrixmultimediasettingsv1.h"
#include "ombrixmultimediav1.h"
#include "ombrixpicottsv1.h"

#include <QKeyEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QStateMachine>
#include <QtTest>

// Checks one spoken message box from click to close, with sound going to a private PulseAudio
// server. The server starts and its default output becomes the current device before a box exists.
// The test then clicks play once the player is ready, waits for the reading to finish and sends a
// Return key release, which must give one OK signal and destroy the box.
class TestMessageBoxSpeech : public QObject
{
    Q_OBJECT
    PulseFixture m_pulse;

private slots:
    void initTestCase()
    {
        QVERIFY(m_pulse.start());
        // Must follow the server start, because the default output is looked up on the server that
        // PULSE_SERVER names by then.
        OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsShared()->obxMultiMediaSettingsSetCurrentOutputDevice(
            QAudioDeviceInfo::defaultOutputDevice());
    }
    void cleanupTestCase() { m_pulse.stop(); }

    void speaksThenClosesOnReturn()
    {
        QWidget window;
        window.resize(800, 600);
        QPointer<OmbrixMessageBoxV1> box = new OmbrixMessageBoxV1("Consigne", "Relie les points.", true, &window);
        box->setMode(OmbrixMessageBoxV1::obxOKButton);
        box->addMultiMedia();
        window.show();
        box->show();
        OmbrixMultiMediaV1 *player = box->getMultiMedia();
        QSignalSpy finished(player, &OmbrixMultiMediaV1::signalObxMultiMediaFinished);
        QSignalSpy ok(box.data(), &OmbrixMessageBoxV1::signalObxMessageBoxOK);
        OmbrixFlatBoutonV1 *play =
            player->obxMultiMediaGetControlAudio()->obxControlAudioGetButton(OmbrixControlAudioV1::BtnPlay);
        QTRY_VERIFY(play->isEnabled());
        // The player's state machine starts with the event loop.
        QTRY_VERIFY(player->obxMultiMediaGetStateMachine()->isRunning());
        // A click counts only once a state is active to react to it, so a running machine with an
        // empty configuration is not enough.
        QTRY_VERIFY(!player->obxMultiMediaGetStateMachine()->configuration().isEmpty());
        play->click();
        QCOMPARE(player->obxMultiMediaGetPlayerState(), OmbrixMultiMediaV1::Playing);
        OmbrixPicottsV1 *pico = player->obxMultiMediaGetPico();
        QVERIFY(pico);
        QSignalSpy spoken(pico, &OmbrixPicottsV1::endOfPlay);
        QVERIFY(finished.wait(30000));
        QCOMPARE(spoken.count(), 1); // the list ended because the text was read to its end

        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        // sendEvent delivers at once, so the OK count can be read on the next line; the box's
        // destruction may need the event loop, hence the retry below.
        QApplication::sendEvent(&window, &release);
        QCOMPARE(ok.count(), 1);
        QTRY_VERIFY(box.isNull());
    }
};

QTEST_MAIN(TestMessageBoxSpeech)
#include "tst_messageboxspeech.moc"
