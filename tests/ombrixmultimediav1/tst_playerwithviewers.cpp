// The media player with its real viewers, on a private sound server: a list of
// pictures, texts and short sounds played through the control bar.
#include "ombrixaudiodecoderv1.h"
#include "ombrixcontrolaudiov1.h"
#include "ombrixflatboutonv1.h"
#include "ombrixmultimediasettingsv1.h"
#include "ombrixmultimediav1.h"
#include "pulsefixture.h"
#include "tonefiles.h"

#include <QImage>
#include <QSignalSpy>
#include <QState>
#include <QStateMachine>
#include <QTemporaryDir>
#include <QtTest>

// Plays whole lists with the real viewers and checks the order of the media, the end signal and
// the return to the start. The server and the sound files are made once and shared by all tests;
// each test builds its own player.
class TestPlayerWithViewers : public QObject
{
    Q_OBJECT
    PulseFixture m_pulse;
    QTemporaryDir m_dir;
    // Three media with sounds of 300 ms, the second one without text.
    QList<OmbrixMediaMedias> m_medias;
    // Sounds shorter than the sound server's prebuffer, as exercises play them.
    QList<OmbrixMediaMedias> m_shortMedias;

private slots:
    void initTestCase()
    {
        // Has to come first: the default output device read at the end of this function must be
        // the one of this private server.
        QVERIFY(m_pulse.start());
        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString pic = m_dir.filePath("picture.png");
        QVERIFY(picture.save(pic));
        for (int i = 1; i <= 3; ++i) {
            const QString sound = m_dir.filePath(QString("sound%1.wav").arg(i));
            QVERIFY(writeToneWav(sound, 300));
            // The missing text in the middle makes the player pass from a media with text to one
            // without, and back again.
            m_medias << OmbrixMediaMedias(pic, sound, i == 2 ? QString() : QString("texte %1").arg(i));
            const QString shortSound = m_dir.filePath(QString("short%1.wav").arg(i));
            // Gives sounds of 40, 80 and 120 ms.
            QVERIFY(writeToneWav(shortSound, 40 * i));
            m_shortMedias << OmbrixMediaMedias(pic, shortSound, QString("court %1").arg(i));
        }
        QSharedPointer<OmbrixMultiMediaSettingsV1> settings = OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsShared();
        settings->obxMultiMediaSettingsSetTTSLanguage(-1);
        // The test server's sink has no name the device rules pick; play on the default one.
        settings->obxMultiMediaSettingsSetCurrentOutputDevice(QAudioDeviceInfo::defaultOutputDevice());
    }
    void cleanupTestCase() { m_pulse.stop(); }

    // Crosses both viewer types with both sound lengths, four runs in all.
    void slidesPlayTheList_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("shortSounds");
        QTest::newRow("slides") << int(OmbrixMultiMediaV1::Diapos) << false;
        QTest::newRow("sound") << int(OmbrixMultiMediaV1::Sound) << false;
        QTest::newRow("slides, short sounds") << int(OmbrixMultiMediaV1::Diapos) << true;
        QTest::newRow("sound, short sounds") << int(OmbrixMultiMediaV1::Sound) << true;
    }

    void slidesPlayTheList()
    {
        QFETCH(int, type);
        QFETCH(bool, shortSounds);
        OmbrixMultiMediaV1 player{OmbrixMultiMediaV1::enumMediaViewerType(type)};
        player.show();
        player.obxMultiMediaSetMedias(shortSounds ? m_shortMedias : m_medias);
        // The click below counts on a player that has settled in its stopped state, which it
        // reaches through the event loop.
        QTRY_VERIFY(playerInState(&player, "stoppedState"));
        QSignalSpy changed(&player, &OmbrixMultiMediaV1::signalObxMultiMediaCurrentMediaChanged);
        QSignalSpy finished(&player, &OmbrixMultiMediaV1::signalObxMultiMediaFinished);
        OmbrixFlatBoutonV1 *play =
            player.obxMultiMediaGetControlAudio()->obxControlAudioGetButton(OmbrixControlAudioV1::BtnPlay);
        // Clicking a disabled Qt button does nothing, so without this check the failure would show
        // only as a 30 second timeout.
        QVERIFY(play->isEnabled());
        play->click();
        QVERIFY(finished.wait(30000));
        QList<int> values;
        for (const auto &args : changed)
            values << args.at(0).toInt();
        // The exact list is compared: a media skipped, repeated or out of order changes it.
        QCOMPARE(values, QList<int>({1, 2, 3}));
        QTRY_VERIFY(playerInState(&player, "stoppedState"));
        // After the last media the player goes back to the first one, index 0, ready to be played
        // again.
        QCOMPARE(player.obxMultiMediaGetCurrentIndex(), 0);
    }

    void speechReadsATextOnlyMedia()
    {
        OmbrixMultiMediaV1 player(OmbrixMultiMediaV1::Sound);
        // 4 is the key that the language settings give to "fr", the language of the text below.
        player.obxMultiMediaSetTTS(4);
        // With neither picture nor sound, speech is the only thing that can keep this media
        // playing.
        player.obxMultiMediaSetNewMedia(OmbrixMediaMedias(QString(), QString(), "Bonjour."));
        QTRY_VERIFY(playerInState(&player, "stoppedState"));
        QSignalSpy finished(&player, &OmbrixMultiMediaV1::signalObxMultiMediaFinished);
        player.obxMultiMediaGetControlAudio()->obxControlAudioGetButton(OmbrixControlAudioV1::BtnPlay)->click();
        // Seeing the playing state first shows that the speech did start. wait() below counts only
        // signals that arrive after it is called, so the speech must still be running at that
        // point.
        QTRY_VERIFY(playerInState(&player, "playingState"));
        QVERIFY(finished.wait(30000)); // the end of the speech ends the list
        QTRY_VERIFY(playerInState(&player, "stoppedState"));
        player.obxMultiMediaSetTTS(-1);
    }
};

QTEST_MAIN(TestPlayerWithViewers)
#include "tst_playerwithviewers.moc"
