/*
 * Plays real files through the video viewer and the animated picture viewer and checks what they
 * report. The set-up starts the fixture and writes the tones and pictures into a temporary
 * directory, which the slots then only read. Each slot builds its own viewer, attaches its signal
 * spies before the action they count, and waits on the event loop where playback has to advance.
 */
#include <QtTest>

#include <QLabel>
#include <QTextEdit>

#include "ombrixanimatedgifviewerv1.h"
#include "ombrixaudiodecoderv1.h"
#include "ombrixvideoviewerv1.h"
#include "pulsefixture.h"
#include "tonefiles.h"

// A sound file stands in for the video: the media player plays it the same way
// and reaches the end of media.
class TestMovingViewers : public QObject
{
    Q_OBJECT
    PulseFixture m_pulse;
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_pulse.start());
        QVERIFY(writeToneWav(m_dir.filePath("clip.wav"), 300));
        QVERIFY(writeToneWav(m_dir.filePath("long.wav"), 5000));
        // Twice as wide as high, so that scaling to a square cannot be mistaken for keeping the
        // proportions.
        QImage img(64, 32, QImage::Format_RGB32);
        img.fill(Qt::red);
        QVERIFY(img.save(m_dir.filePath("a.png")));
        img.fill(Qt::green);
        QVERIFY(img.save(m_dir.filePath("b.png")));
    }
    void cleanupTestCase() { m_pulse.stop(); }

    void videoSetterStopsFirst()
    {
        OmbrixVideoViewerV1 v{QString(), QString(), QString()};
        QSignalSpy stopped(&v, &OmbrixMediaViewerInterface::signalObxMediaStopped);
        v.obxMediaViewerSetPicture(m_dir.filePath("clip.wav"));
        QCOMPARE(stopped.count(), 1);
        v.obxMediaViewerSetSound(QString());
        QCOMPARE(stopped.count(), 2);
        // Setting all three parts at once counts as a single stop: the total goes from 2 to 3.
        v.obxMediaViewerSetMedia(m_dir.filePath("clip.wav"), QString(), QStringLiteral("Un film"));
        QCOMPARE(stopped.count(), 3);
        v.slotObxMediaViewerStop();
    }

    void videoTextFollowsMedia()
    {
        OmbrixVideoViewerV1 v{QString(), QString(), QString()};
        v.obxMediaViewerSetMedia(m_dir.filePath("clip.wav"), QString(), QStringLiteral("Un film"));
        // isHidden() is used because the viewer is never shown here; isVisible() would be false in
        // both cases.
        QVERIFY(!v.obxVideoViewerTextEdit()->isHidden());
        v.obxMediaViewerSetMedia(m_dir.filePath("clip.wav"), QString(), QString());
        QVERIFY(v.obxVideoViewerTextEdit()->isHidden());
        v.slotObxMediaViewerStop();
    }

    void videoPlaysToTheEndWithoutTouchingAnEmptySound()
    {
        OmbrixVideoViewerV1 v{QString(), QString(), QString()};
        QSignalSpy finished(&v, &OmbrixMediaViewerInterface::signalObxMediaFinished);
        v.obxMediaViewerSetPicture(m_dir.filePath("clip.wav"));
        v.show(); // showing starts the video
        QTRY_COMPARE_WITH_TIMEOUT(v.obxVideoViewerPlayer()->state(), QMediaPlayer::PlayingState, 10000);
        QVERIFY(finished.wait(20000));
        // Goes through every control after the end of the video. With no separate sound set, none
        // of them may give the audio player an output or a file name.
        v.slotObxMediaViewerPlay();
        v.slotObxMediaViewerPause();
        v.slotObxMediaViewerResume();
        v.slotObxMediaViewerStop();
        QVERIFY(!v.obxMediaViewerGetAudioPlayer()->output());
        QVERIFY(v.obxMediaViewerGetAudioPlayer()->fileName().isEmpty());
    }

    void videoPauseAndStopReportPositions()
    {
        OmbrixVideoViewerV1 v{QString(), QString(), QString()};
        v.obxMediaViewerSetPicture(m_dir.filePath("long.wav"));
        // The spies come after the setter, which emits a stop of its own that would make the count
        // 2 below.
        QSignalSpy paused(&v, &OmbrixMediaViewerInterface::signalObxMediaPaused);
        QSignalSpy stopped(&v, &OmbrixMediaViewerInterface::signalObxMediaStopped);
        v.slotObxMediaViewerPlay();
        // Positions are in milliseconds. Waiting until playback is past 200 ensures that the pause
        // has a position above zero to report.
        QTRY_VERIFY_WITH_TIMEOUT(v.obxVideoViewerPlayer()->position() > 200, 15000);
        v.slotObxMediaViewerPause();
        QCOMPARE(paused.count(), 1);
        QVERIFY(paused.at(0).at(0).toLongLong() > 0);
        v.slotObxMediaViewerStop();
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(stopped.at(0).at(0).toLongLong(), v.obxVideoViewerPlayer()->position());
    }

    void animationSquareAndLateReload()
    {
        OmbrixAnimatedGifViewerV1 v(m_dir.filePath("a.png"), QString(), QString());
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        v.obxAnimatedGifViewerLabel()->setFixedSize(300, 200);
        v.resize(400, 400);
        // The side of the square is the label's shorter side: 300 by 200 gives 200 by 200.
        QTRY_COMPARE(v.obxAnimatedGifViewerMovie()->scaledSize(), QSize(200, 200));
        QCOMPARE(v.obxAnimatedGifViewerMovie()->fileName(), m_dir.filePath("a.png"));

        v.obxMediaViewerSetPicture(m_dir.filePath("b.png"));
        // The setter alone does not touch the movie; the new file is loaded at the next resize.
        QCOMPARE(v.obxAnimatedGifViewerMovie()->fileName(), m_dir.filePath("a.png"));
        // The size must differ from the 400 by 400 above, or Qt would send no resize event and the
        // reload would not happen.
        v.resize(420, 420);
        QTRY_COMPARE(v.obxAnimatedGifViewerMovie()->fileName(), m_dir.filePath("b.png"));
        QCOMPARE(v.obxAnimatedGifViewerLabel()->movie(), v.obxAnimatedGifViewerMovie());
    }

    void animationEndsWithItsSound()
    {
        OmbrixAnimatedGifViewerV1 v(m_dir.filePath("a.png"), QString(), QString());
        v.obxMediaViewerSetOutputDevice(QAudioDeviceInfo::defaultOutputDevice());
        QSignalSpy finished(&v, &OmbrixMediaViewerInterface::signalObxMediaFinished);
        v.obxMediaViewerSetMedia(m_dir.filePath("a.png"), m_dir.filePath("clip.wav"), QStringLiteral("Un chat"));
        QVERIFY(!v.obxAnimatedGifViewerTextEdit()->isHidden());
        v.slotObxMediaViewerPlay();
        QVERIFY(finished.wait(20000));
        // Picture and sound together report one end, not one each.
        QCOMPARE(finished.count(), 1);
    }
};

QTEST_MAIN(TestMovingViewers)
#include "tst_movingviewers.moc"
