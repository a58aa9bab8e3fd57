/*
 * Drives the slides, sound, video and animated viewers through their common interface, checking
 * how text, pictures and layout answer the setters and how playback ends, stops and resumes.
 * Data-driven tests name a viewer by a short word, which a factory turns into an object the test
 * owns, so one test body serves several viewers. A sound server fixture is started before the
 * first test and stopped after the last one, since the playback tests wait for a real output to
 * become active. The tests share only that server, a temporary directory and one picture; each
 * builds its own viewers.
 */
#include <QtTest>

#include <QLabel>
#include <QPainter>
#include <QTextEdit>

#include "logcapture.h"
#include "ombrixanimatedgifviewerv1.h"
#include "ombrixslidesviewerv1.h"
#include "ombrixsoundplayerv1.h"
#include "ombrixvideoviewerv1.h"
#include "pulsefixture.h"
#include "tonefiles.h"
#include "ombrixaudiodecoderv1.h"

namespace {
// The least a viewer must supply; everything else comes from the interface.
class BareViewer : public OmbrixMediaViewerInterface
{
public:
    void obxMediaViewerSetPicture(const QString &) override {}
    void obxMediaViewerSetText(const QString &) override {}
    void obxMediaViewerSetSound(const QString &) override {}
    void obxMediaViewerSetMedia(const QString &, const QString &, const QString &) override {}
    void obxMediaViewerSetTextPosition(enumAlignment) override {}
    // There is no layout to hand out, so tests that touch the layout must use a viewer from
    // makeViewer instead.
    QBoxLayout *obxMediaViewerGetLayout() override { return nullptr; }
    void slotObxMediaViewerPlay() override {}
    void slotObxMediaViewerPause() override {}
    void slotObxMediaViewerStop() override {}
    void slotObxMediaViewerResume() override {}
};

// Returns the whole document as Qt writes it, so tests search it for a fragment rather than
// compare it in full.
QString htmlOf(QTextEdit *e)
{
    return e->toHtml();
}

// The caller owns the result. A word other than the three compared here, even a misspelt one,
// gives the animated viewer, so a new kind needs its own branch before the last return.
OmbrixMediaViewerInterface *makeViewer(const QString &kind)
{
    if (kind == QLatin1String("slides"))
        return new OmbrixSlidesViewerV1;
    if (kind == QLatin1String("sound"))
        return new OmbrixSoundPlayerV1(QString(), QString(), QString());
    if (kind == QLatin1String("video"))
        return new OmbrixVideoViewerV1(QString(), QString(), QString());
    return new OmbrixAnimatedGifViewerV1(QString(), QString(), QString());
}

// The text edit a viewer lays out, whether or not it hands it to the player.
QTextEdit *textEditOf(OmbrixMediaViewerInterface *v)
{
    // The search goes through all descendants. With no edit or more than one it gives null, so an
    // ambiguous layout shows up as a failure instead of a test quietly checking the wrong edit.
    const QList<QTextEdit *> edits = v->findChildren<QTextEdit *>();
    return edits.size() == 1 ? edits.first() : nullptr;
}
} // namespace

class TestViewers : public QObject
{
    Q_OBJECT
    PulseFixture m_pulse;
    // Holds the picture and the sound files, and is removed with its contents when the test object
    // is destroyed.
    QTemporaryDir m_dir;
    QString m_picture;

private slots:
    void initTestCase()
    {
        QVERIFY(m_pulse.start());
        // a wide picture: 200 x 100
        QImage img(200, 100, QImage::Format_RGB32);
        // The fill matters: a new QImage has uninitialised pixels. The 2 to 1 shape is what
        // slidesPictureScaling relies on when it expects a height of half the width.
        img.fill(Qt::blue);
        m_picture = m_dir.filePath("wide.png");
        QVERIFY(img.save(m_picture));
    }
    void cleanupTestCase() { m_pulse.stop(); }

    void interfaceDefaults()
    {
        // Starting, pausing, resuming and stopping a recording on a plain viewer must do nothing.
        // The spies are made before the calls because a spy sees only what is emitted after it.
        BareViewer v;
        QVERIFY(!v.obxMediaViewerGetTextEdit());
        QVERIFY(!v.obxMediaViewerGetAudioProbe());
        QVERIFY(!v.obxMediaViewerGetMediaPlayer());
        QCOMPARE(v.obxMediaViewerGetTextAlignment(), Qt::Alignment(Qt::AlignLeft));
        QCOMPARE(v.obxMediaViewerGetFontSize(), -1);
        QSignalSpy started(&v, &OmbrixMediaViewerInterface::signalObxMediaViewerRecordingStarted);
        QSignalSpy stopped(&v, &OmbrixMediaViewerInterface::signalObxMediaViewerRecordingStopped);
        QSignalSpy paused(&v, &OmbrixMediaViewerInterface::signalObxMediaViewerRecordingPaused);
        QSignalSpy resumed(&v, &OmbrixMediaViewerInterface::signalObxMediaViewerRecordingResumed);
        v.slotObxMediaViewerStartRecording();
        v.slotObxMediaViewerPauseRecording();
        v.slotObxMediaViewerResumeRecording();
        v.slotObxMediaViewerStopRecording();
        // Counts cannot be negative, so a sum of zero proves that none of the four signals was
        // emitted.
        QCOMPARE(started.count() + stopped.count() + paused.count() + resumed.count(), 0);

        OmbrixSoundPlayerV1 s{QString(), QString(), QString()};
        // The sound player does have a text edit, but this getter does not give it; tests reach it
        // with obxSoundPlayerTextEdit or textEditOf.
        QVERIFY(!s.obxMediaViewerGetTextEdit());
        QVERIFY(!s.obxMediaViewerGetMediaPlayer());
    }

    void destructorLineOnce()
    {
        // The capture must exist before the viewers are deleted. Two deletions must give exactly
        // two lines: a third would mean that a destructor logs the base class line again.
        LogCapture log(OmbrixLoggingV1::LevelDebug);
        delete new OmbrixSlidesViewerV1;
        delete new OmbrixSoundPlayerV1(QString(), QString(), QString());
        QCOMPARE(log.count(QStringLiteral("virtual OmbrixMediaViewerInterface::~OmbrixMediaViewerInterface()")), 2);
    }

    // The readBack column is what the getter must return after the setter, which differs from the
    // value set wherever the alignment falls back to left.
    void alignment_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("readBack");
        QTest::newRow("hcenter") << int(Qt::AlignHCenter) << "<div align=\"center\">" << int(Qt::AlignHCenter);
        QTest::newRow("right") << int(Qt::AlignRight) << "<div align=\"right\">" << int(Qt::AlignRight);
        // Qt::AlignCenter is AlignHCenter and AlignVCenter together, 0x84 against 0x04, so it is
        // not equal to AlignHCenter and is expected to end up as left.
        QTest::newRow("center combined is left")
            << int(Qt::AlignCenter) << "<div align=\"left\">" << int(Qt::AlignLeft);
        QTest::newRow("justify is left") << int(Qt::AlignJustify) << "<div align=\"left\">" << int(Qt::AlignLeft);
    }
    void alignment()
    {
        QFETCH(int, alignment);
        QFETCH(int, readBack);
        OmbrixSoundPlayerV1 s{QString(), QString(), QString()};
        // the sound player starts right-aligned, the slides viewer left-aligned
        QCOMPARE(s.obxMediaViewerGetTextAlignment(), Qt::Alignment(Qt::AlignRight));
        OmbrixSlidesViewerV1 v;
        QCOMPARE(v.obxMediaViewerGetTextAlignment(), Qt::Alignment(Qt::AlignLeft));
        v.obxMediaViewerSetTextAlignment(Qt::Alignment(alignment));
        s.obxMediaViewerSetTextAlignment(Qt::Alignment(alignment));
        QCOMPARE(int(v.obxMediaViewerGetTextAlignment()), readBack);
        QCOMPARE(int(s.obxMediaViewerGetTextAlignment()), readBack);
        v.obxMediaViewerSetText(QStringLiteral("salut"));
        QFETCH(QString, prefix);
        // Cuts the bare word out of the prefix: for the right row, dropping the 12 leading
        // characters leaves the word, a quote and a bracket, and chopping 2 leaves "right".
        const QString expectedAlign = prefix.mid(QStringLiteral("<div align=\"").size()).chopped(2);
        // Qt writes no align attribute for left-aligned paragraphs, so the left rows cannot be
        // checked in the HTML and rest on the getter checks above.
        QVERIFY2(htmlOf(v.obxMediaViewerGetTextEdit()).contains(QStringLiteral("align=\"%1\"").arg(expectedAlign))
                     || expectedAlign == QLatin1String("left"),
                 qPrintable(htmlOf(v.obxMediaViewerGetTextEdit())));
    }

    void slidesPictureScaling()
    {
        OmbrixSlidesViewerV1 v;
        v.obxMediaViewerSetTextVisible(false);
        v.resize(400, 400);
        v.show();
        // The label has its real size only once the window is laid out and shown, and the
        // comparisons below depend on that size.
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QLabel *label = v.obxSlidesViewerGetPictureLabel();
        // QLabel may report no picture either as a null pointer or as a null pixmap, so both are
        // accepted.
        QVERIFY(label->pixmap() == nullptr || label->pixmap()->isNull());

        v.obxMediaViewerSetPicture(m_picture);
        QVERIFY(label->pixmap() && !label->pixmap()->isNull());
        QCOMPARE(label->pixmap()->width(), label->width());
        // The picture must fill the label's width and keep its shape: a label 380 wide needs a
        // pixmap 190 high. The integer division rounds an odd width down.
        QCOMPARE(label->pixmap()->height(), label->width() / 2);

        v.resize(300, 600);
        // Retried because the new size may reach the label only after events are handled. The
        // height needs no retry, as it belongs to the same pixmap.
        QTRY_COMPARE(label->pixmap()->width(), label->width());
        QCOMPARE(label->pixmap()->height(), label->width() / 2);

        v.obxMediaViewerSetPicture(QString());
        QVERIFY(label->pixmap() == nullptr || label->pixmap()->isNull());
    }

    void slidesTextVisibility()
    {
        OmbrixSlidesViewerV1 v;
        // The viewer is never shown, so isVisible would be false throughout; isHidden tells
        // whether the edit itself was hidden.
        QTextEdit *edit = v.obxMediaViewerGetTextEdit();
        v.obxMediaViewerSetTextVisible(true);
        v.obxMediaViewerSetMedia(QString(), QString(), QString());
        QVERIFY(edit->isHidden()); // empty text hides whatever the flag
        v.obxMediaViewerSetMedia(QString(), QString(), QStringLiteral("Un chat"));
        QVERIFY(!edit->isHidden());
        QVERIFY(edit->toPlainText().contains(QStringLiteral("Un chat")));
        v.obxMediaViewerSetTextVisible(false);
        QVERIFY(edit->isHidden());
        // setting the text alone leaves visibility as it is
        v.obxMediaViewerSetText(QStringLiteral("Un chien"));
        QVERIFY(edit->isHidden());
        QVERIFY(edit->toPlainText().contains(QStringLiteral("Un chien")));
    }

    void soundPlayerSetSoundHidesText()
    {
        OmbrixSoundPlayerV1 s{QString(), QString(), QString()};
        QTextEdit *edit = s.obxSoundPlayerTextEdit();
        s.obxMediaViewerSetTextVisible(true);
        s.obxMediaViewerSetMedia(QString(), QString(), QStringLiteral("Bravo"));
        QVERIFY(!edit->isHidden());
        // The file does not exist and need not: nothing is played, only the hiding of the text and
        // the name given to the player are checked.
        s.obxMediaViewerSetSound(m_dir.filePath("x.wav"));
        QVERIFY(edit->isHidden());
        QCOMPARE(s.obxMediaViewerGetAudioPlayer()->fileName(), m_dir.filePath("x.wav"));
    }

    void textPosition_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("direction");
        // The text is the first item of the layout, so the direction alone decides its side:
        // TopToBottom puts it above the media and RightToLeft puts it on the right.
        for (const char *kind : {"slides", "video", "animated"}) {
            QTest::addRow("%s top", kind)
                << kind << int(OmbrixMediaViewerInterface::Top) << int(QBoxLayout::TopToBottom);
            QTest::addRow("%s right", kind)
                << kind << int(OmbrixMediaViewerInterface::Right) << int(QBoxLayout::RightToLeft);
            QTest::addRow("%s bottom", kind)
                << kind << int(OmbrixMediaViewerInterface::Bottom) << int(QBoxLayout::BottomToTop);
            QTest::addRow("%s left", kind)
                << kind << int(OmbrixMediaViewerInterface::Left) << int(QBoxLayout::LeftToRight);
        }
        // the sound player has no side for its text
        QTest::addRow("sound top") << "sound" << int(OmbrixMediaViewerInterface::Top) << int(QBoxLayout::BottomToTop);
    }
    void textPosition()
    {
        QFETCH(QString, kind);
        QFETCH(int, position);
        QScopedPointer<OmbrixMediaViewerInterface> v(makeViewer(kind));
        // away from the start direction first, so every row shows a change
        v->obxMediaViewerGetLayout()->setDirection(QBoxLayout::BottomToTop);
        v->obxMediaViewerSetTextPosition(OmbrixMediaViewerInterface::enumAlignment(position));
        // QTEST compares with the current row's column of that name, so direction needs no QFETCH.
        QTEST(int(v->obxMediaViewerGetLayout()->direction()), "direction");
        // The text edit must still be the first item, otherwise the direction checked above would
        // put it on another side.
        QCOMPARE(v->obxMediaViewerGetLayout()->itemAt(0)->widget(), textEditOf(v.data()));
    }

    void fontSize_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"slides", "sound", "video", "animated"})
            QTest::newRow(kind) << kind;
    }
    void fontSize()
    {
        QFETCH(QString, kind);
        QScopedPointer<OmbrixMediaViewerInterface> v(makeViewer(kind));
        // Found through the widget tree because the sound player's own getter returns null.
        QTextEdit *edit = textEditOf(v.data());
        QVERIFY(edit);
        // A viewer with a text edit reports that edit's size, not the -1 of the interface default.
        QCOMPARE(v->obxMediaViewerGetFontSize(), edit->font().pointSize());
        const QString family = edit->font().family();
        v->obxMediaViewerSetFontSize(23);
        QCOMPARE(edit->font().pointSize(), 23);
        QCOMPARE(edit->font().family(), family); // only the size changes
        QCOMPARE(v->obxMediaViewerGetFontSize(), 23);
    }

    void slidesPlaysToTheEndButStopIsSilent()
    {
        const QString wav = m_dir.filePath("slide.wav");
        QVERIFY(writeToneWav(wav, 250));
        // the output comes from the shared settings here
        OmbrixSlidesViewerV1 v(m_picture, wav, QStringLiteral("Un son"));
        // Both spies are in place before play, so a signal emitted early is still counted.
        QSignalSpy finished(&v, &OmbrixMediaViewerInterface::signalObxMediaFinished);
        QSignalSpy duration(&v, &OmbrixMediaViewerInterface::signalObxMediaDuration);
        v.slotObxMediaViewerPlay();
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.count(), 1);
        QVERIFY(duration.count() >= 1);

        const QString longWav = m_dir.filePath("slide-long.wav");
        QVERIFY(writeToneWav(longWav, 3000));
        // Drops the count from the first sound, so the zero expected at the end speaks of the
        // stopped one alone.
        finished.clear();
        v.obxMediaViewerSetSound(longWav);
        v.slotObxMediaViewerPlay();
        OmbrixAudioPlayerV1 *p = v.obxMediaViewerGetAudioPlayer();
        // Stop is called only once sound is really going out; stopping before that would not show
        // that cutting a sound short is silent.
        QTRY_VERIFY_WITH_TIMEOUT(p->output() && p->output()->state() == QAudio::ActiveState, 20000);
        v.slotObxMediaViewerStop();
        // Lets the event loop run, so that a finished signal queued by the stop would arrive
        // before the count is read.
        QTest::qWait(300);
        QCOMPARE(finished.count(), 0);
    }

    void resumeDiffersBetweenViewers()
    {
        const QString wav = m_dir.filePath("resume.wav");
        QVERIFY(writeToneWav(wav, 3000));

        OmbrixSlidesViewerV1 slides(QString(), wav, QString());
        slides.obxMediaViewerSetOutputDevice(QAudioDeviceInfo::defaultOutputDevice());
        slides.slotObxMediaViewerPlay();
        OmbrixAudioPlayerV1 *p = slides.obxMediaViewerGetAudioPlayer();
        QTRY_VERIFY_WITH_TIMEOUT(p->output() && p->output()->state() == QAudio::ActiveState, 20000);
        QPointer<QAudioOutput> out = p->output();
        slides.slotObxMediaViewerPause();
        slides.slotObxMediaViewerResume();
        // Resuming must keep the same output object, which shows that playback was not started
        // over.
        QCOMPARE(p->output(), out.data()); // continues on the same output

        OmbrixSoundPlayerV1 sound(QString(), wav, QString());
        sound.obxMediaViewerSetOutputDevice(QAudioDeviceInfo::defaultOutputDevice());
        sound.slotObxMediaViewerPlay();
        OmbrixAudioPlayerV1 *q = sound.obxMediaViewerGetAudioPlayer();
        QTRY_VERIFY_WITH_TIMEOUT(q->output() && q->output()->state() == QAudio::ActiveState, 20000);
        // A QPointer turns null when its object is destroyed. Comparing plain addresses could
        // mislead, as a new output might be placed where the old one was.
        QPointer<QAudioOutput> first = q->output();
        sound.slotObxMediaViewerPause();
        sound.slotObxMediaViewerResume();
        // starts again: the old output is dropped and the file decoded anew
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), 10000);
        // After the old output has gone, a new one must become active, which proves a restart and
        // not just a stop.
        QTRY_VERIFY_WITH_TIMEOUT(q->output() && q->output()->state() == QAudio::ActiveState, 20000);
        sound.slotObxMediaViewerStop();
        slides.slotObxMediaViewerStop();
    }
};

// The viewers are widgets, so this main has to create a full QApplication. The moc file is
// included because the test class is declared in a source file.
QTEST_MAIN(TestViewers)
#include "tst_viewers.moc"
