// Playback on a machine without a sound server: the output cannot open, and a
// sound that cannot be heard must still end, or a list never moves on and the
// control bar stays in its playing state.
#include "logcapture.h"
#include "ombrixaudiodecoderv1.h"
#include "ombrixaudioplayerv1.h"
#include "ombrixcontrolaudiov1.h"
#include "ombrixflatboutonv1.h"
#include "ombrixmultimediasettingsv1.h"
#include "ombrixmultimediav1.h"
#include "pulsefixture.h"
#include "tonefiles.h"

#include <QSignalSpy>
#include <QState>
#include <QStateMachine>
#include <QTemporaryDir>
#include <QtTest>

// Tests the audio player alone, then the whole media player through its Play button. The warnings
// counted in the log prove that the output really failed, so an end signal cannot come from a
// sound that played normally.
class TestPlaybackNoServer : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_sound;

private slots:
    void initTestCase()
    {
        // Point the sound clients at a server that does not exist.
        qputenv("PULSE_SERVER", QFile::encodeName("unix:" + m_dir.filePath("no-server")));
        // QSignalSpy can record the argument of stateChanged only if its type is known to the
        // meta-type system.
        qRegisterMetaType<QAudio::State>();
        QVERIFY(m_dir.isValid());
        m_sound = m_dir.filePath("tone.wav");
        QVERIFY(writeToneWav(m_sound, 300));
        OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsShared()->obxMultiMediaSettingsSetTTSLanguage(-1);
    }

    void playerEndsWhenTheOutputCannotOpen()
    {
        OmbrixAudioPlayerV1 player;
        QSignalSpy finished(&player, &OmbrixAudioPlayerV1::signalObxAudioPlayerMediaFinished);
        QSignalSpy states(&player, &OmbrixAudioPlayerV1::stateChanged);
        player.setFileName(m_sound);
        // Must exist before play() so that the first warning is counted.
        LogCapture log(OmbrixLoggingV1::LevelWarn);
        player.play();
        QVERIFY(finished.wait(20000));
        QCOMPARE(log.count(QStringLiteral("cannot play")), 1);
        // After a failure the output object is still there to be asked for its state and error.
        QVERIFY(player.output());
        QCOMPARE(player.output()->state(), QAudio::StoppedState);
        QVERIFY(player.output()->error() != QAudio::NoError);
        // Once only, and a new play fails and ends again.
        QTest::qWait(200);
        // The 200 ms pause gives a second end signal from the same play time to arrive; without it
        // a duplicate could go unseen.
        QCOMPARE(finished.count(), 1);
        player.play();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 20000);
        QCOMPARE(log.count(QStringLiteral("cannot play")), 2);
        // Whatever states were reported, none may be other than stopped. An empty list passes too,
        // as a failed opening need not report a change.
        for (const auto &args : states)
            QCOMPARE(args.at(0).value<QAudio::State>(), QAudio::StoppedState);
    }

    // The viewer type travels as an int, which needs no meta-type registration, and is cast back
    // in the test.
    void listLeavesPlaying_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        QTest::newRow("sound, one media") << int(OmbrixMultiMediaV1::Sound) << 1;
        QTest::newRow("sound, three media") << int(OmbrixMultiMediaV1::Sound) << 3;
        QTest::newRow("slides, three media") << int(OmbrixMultiMediaV1::Diapos) << 3;
    }
    void listLeavesPlaying()
    {
        QFETCH(int, type);
        QFETCH(int, count);
        OmbrixMultiMediaV1 player{OmbrixMultiMediaV1::enumMediaViewerType(type)};
        player.obxMultiMediaSetPlayMode(OmbrixMultiMediaSettingsV1::Automatic);
        QList<OmbrixMediaMedias> medias;
        for (int i = 0; i < count; ++i)
            medias << OmbrixMediaMedias(QString(), m_sound, QString());
        player.obxMultiMediaSetMedias(medias);
        player.show();
        // The player reaches its stopped state through the event loop, so the click has to wait
        // for it. The spies are made afterwards and see only what the click causes.
        QTRY_VERIFY(playerInState(&player, "stoppedState"));
        QSignalSpy changed(&player, &OmbrixMultiMediaV1::signalObxMultiMediaCurrentMediaChanged);
        QSignalSpy finished(&player, &OmbrixMultiMediaV1::signalObxMultiMediaFinished);
        LogCapture log(OmbrixLoggingV1::LevelWarn);
        OmbrixControlAudioV1 *bar = player.obxMultiMediaGetControlAudio();
        bar->obxControlAudioGetButton(OmbrixControlAudioV1::BtnPlay)->click();
        QVERIFY(finished.wait(30000));
        QTRY_VERIFY(playerInState(&player, "stoppedState"));
        QCOMPARE(finished.count(), 1);
        // One warning for each media: three media must give exactly three, so none was skipped or
        // tried twice.
        QCOMPARE(log.count(QStringLiteral("cannot play")), count);
        if (count == 3) {
            // Each silent media still hands over to the next one.
            QList<int> values;
            for (const auto &args : changed)
                values << args.at(0).toInt();
            QCOMPARE(values, QList<int>({1, 2, 3}));
        }
        // The control bar and the player keep states of their own, and both have to be back at
        // stopped.
        QCOMPARE(bar->obxControlAudioGetState(), OmbrixControlAudioV1::Stopped);
        QCOMPARE(player.obxMultiMediaGetPlayerState(), OmbrixMultiMediaV1::Stopped);
    }
};

QTEST_MAIN(TestPlaybackNoServer)
#include "tst_playbacknoserver.moc"
