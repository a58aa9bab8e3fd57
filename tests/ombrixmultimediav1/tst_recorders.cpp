/*
 * Tests the sound and slides recorders, from pure calculations to real recordings on a private
 * sound server. Levels and input names are computed by static functions from hand-made buffers and
 * lists; later tests run the recorders and look at their signals and files. A recording goes to a
 * take file beside the output file and replaces the output only when it is complete, so several
 * tests check what is on disk during a recording, after it and after a failure. The server and the
 * temporary folder are shared, and the tests keep apart by using different file names.
 */
#include <QtTest>

#include <QAudioDecoder>

#include "ombrixrecordingtake.h"
#include "ombrixslidesrecorderv1.h"
#include "ombrixsoundrecorderv1.h"
#include "pulsefixture.h"

namespace {
// The rate is fixed, as the expected levels depend on the sample values and not on time. The
// defaults describe plain little-endian PCM, so a row names only what it departs from.
QAudioFormat fmt(QAudioFormat::SampleType type, int bits, int channels,
                 QAudioFormat::Endian order = QAudioFormat::LittleEndian, const QString &codec = "audio/pcm")
{
    QAudioFormat f;
    f.setSampleRate(8000);
    f.setChannelCount(channels);
    f.setSampleSize(bits);
    f.setSampleType(type);
    f.setByteOrder(order);
    f.setCodec(codec);
    return f;
}

// Copies the raw bytes of the samples, so the vector may be a temporary. Nothing checks T against
// the format: four qint16 values are 8 bytes, which make four mono frames or two stereo ones, and
// a row can label bytes with a format they do not have.
template <typename T>
QAudioBuffer bufferOf(const QVector<T> &samples, const QAudioFormat &f)
{
    return QAudioBuffer(
        QByteArray(reinterpret_cast<const char *>(samples.constData()), int(samples.size() * sizeof(T))), f);
}

// Milliseconds of sound in a file, as the platform decoder reads it.
qint64 decodedLength(const QString &file)
{
    QAudioDecoder decoder;
    decoder.setSourceFilename(file);
    qint64 bytes = 0;
    QAudioFormat format;
    // Buffers arrive through the event loop that qWait runs below. Their bytes are added up, and
    // the format of the last one is kept to turn the total into time.
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, [&] {
        const QAudioBuffer b = decoder.read();
        bytes += b.byteCount();
        format = b.format();
    });
    QSignalSpy finished(&decoder, &QAudioDecoder::finished);
    // error is both a getter and a signal in QAudioDecoder, so the overload has to be named.
    QSignalSpy failed(&decoder, QOverload<QAudioDecoder::Error>::of(&QAudioDecoder::error));
    decoder.start();
    QDeadlineTimer deadline(20000);
    // Ends at the first of success, error or 20 seconds; at the time limit, what was decoded so
    // far is still measured.
    while (finished.isEmpty() && failed.isEmpty() && !deadline.hasExpired())
        QTest::qWait(20);
    // The format stays invalid when no buffer came. -1 then fails any check for a minimum length.
    if (!failed.isEmpty() || !format.isValid())
        return -1;
    // durationForBytes gives microseconds: 16000 bytes of 16-bit mono at 8000 Hz are 1000000,
    // returned as 1000 ms.
    return format.durationForBytes(int(bytes)) / 1000;
}
} // namespace

class TestRecorders : public QObject
{
    Q_OBJECT
    PulseFixture m_pulse;
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_pulse.start()); }
    void cleanupTestCase() { m_pulse.stop(); }

    // The sound recorder gives one level for a whole buffer: the largest absolute sample of all
    // channels, divided by a full scale that depends on the sample type.
    void soundLevel_data()
    {
        QTest::addColumn<QAudioBuffer>("buffer");
        QTest::addColumn<qreal>("level");
        // The peak is negative and second in the list, so it is missed by code that forgets the
        // sign or, in stereo, reads only the first channel.
        const QVector<qint16> loud{0, -32768, 100, 5};
        QTest::newRow("mono full scale") << bufferOf(loud, fmt(QAudioFormat::SignedInt, 16, 1)) << 1.0;
        QTest::newRow("stereo full scale") << bufferOf(loud, fmt(QAudioFormat::SignedInt, 16, 2)) << 1.0;
        // 16384 / 32768 is exactly 0.5. Dividing by 32767 would give about 0.500015 and miss the
        // tolerance of 1e-6.
        QTest::newRow("half scale") << bufferOf(QVector<qint16>{16384, -100}, fmt(QAudioFormat::SignedInt, 16, 2))
                                    << 0.5;
        QTest::newRow("signed 8") << bufferOf(QVector<qint8>{-128, 3}, fmt(QAudioFormat::SignedInt, 8, 2)) << 1.0;
        // 1073741824 is half of 2147483648, the full scale for 32 bits.
        QTest::newRow("signed 32") << bufferOf(QVector<qint32>{1073741824, 0}, fmt(QAudioFormat::SignedInt, 32, 2))
                                   << 0.5;
        // Full scale for floats is slightly above 1, so 0.5 gives about 0.499985. The difference
        // from 0.5 is larger than the tolerance, so the divisor matters.
        QTest::newRow("float") << bufferOf(QVector<float>{-0.5f, 0.25f}, fmt(QAudioFormat::Float, 32, 2))
                               << 0.5 / 1.00003;
        // Unsigned samples are not measured at all: even the top value 255 gives 0.
        QTest::newRow("unsigned is silence")
            << bufferOf(QVector<quint8>{255, 0}, fmt(QAudioFormat::UnSignedInt, 8, 2)) << 0.0;
        // The same samples as above, labelled with the other byte order: a format that is not
        // handled gives silence, not a wrong level.
        QTest::newRow("big endian") << bufferOf(loud, fmt(QAudioFormat::SignedInt, 16, 2, QAudioFormat::BigEndian))
                                    << 0.0;
        QTest::newRow("not pcm") << bufferOf(
            loud, fmt(QAudioFormat::SignedInt, 16, 2, QAudioFormat::LittleEndian, "audio/x-raw"))
                                 << 0.0;
    }
    void soundLevel()
    {
        QFETCH(QAudioBuffer, buffer);
        QFETCH(qreal, level);
        QVERIFY(qAbs(OmbrixSoundRecorderV1::obxSoundRecorderLevel(buffer) - level) < 1e-6);
    }

    // The slides recorder gives a list with one level per channel and, unlike the sound recorder,
    // measures unsigned samples too.
    void slidesLevels_data()
    {
        QTest::addColumn<QAudioBuffer>("buffer");
        QTest::addColumn<QVector<qreal>>("levels");
        QTest::newRow("unsigned 8 top") << bufferOf(QVector<quint8>{255, 128}, fmt(QAudioFormat::UnSignedInt, 8, 1))
                                        << QVector<qreal>{1.0};
        // Samples alternate between channels: the first has 32767 and -16384, giving 1.0, the
        // second 0 and 100, giving about 0.00305. Full scale is 32767 here, not the 32768 of the
        // sound recorder.
        QTest::newRow("stereo per channel")
            << bufferOf(QVector<qint16>{32767, 0, -16384, 100}, fmt(QAudioFormat::SignedInt, 16, 2))
            << QVector<qreal>{1.0, 100.0 / 32767};
        // A format that is refused gives an empty list, which a caller has to expect before
        // reading a channel.
        QTest::newRow("big endian") << bufferOf(QVector<qint16>{1, 2},
                                                fmt(QAudioFormat::SignedInt, 16, 2, QAudioFormat::BigEndian))
                                    << QVector<qreal>{};
        QTest::newRow("not pcm") << bufferOf(
            QVector<qint16>{1, 2}, fmt(QAudioFormat::SignedInt, 16, 2, QAudioFormat::LittleEndian, "audio/x-raw"))
                                 << QVector<qreal>{};
        // Three bytes are one 24-bit mono frame. The format is accepted, so the channel is in the
        // list, but this sample size is not measured and its level stays 0.
        QTest::newRow("odd size stays zero")
            << bufferOf(QVector<qint8>{1, 2, 3}, fmt(QAudioFormat::SignedInt, 24, 1)) << QVector<qreal>{0.0};
    }
    void slidesLevels()
    {
        QFETCH(QAudioBuffer, buffer);
        QFETCH(QVector<qreal>, levels);
        const QVector<qreal> got = OmbrixSlidesRecorderV1::obxSlidesRecorderLevels(buffer);
        // The sizes are compared first, since a failure here returns before the loop could read
        // past the shorter list.
        QCOMPARE(got.size(), levels.size());
        for (int i = 0; i < got.size(); ++i)
            QVERIFY2(qAbs(got.at(i) - levels.at(i)) < 1e-6, qPrintable(QString::number(got.at(i))));
    }

    void inputNames_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("input");
        // Names in the form "service:device". The device part may itself contain a colon, as in
        // "alsa:hw:1,0".
        const QStringList gst{"default:", "pulseaudio:", "alsa:null", "alsa:default", "alsa:hw:1,0"};
        // The prefix is skipped for the comparison, but the whole entry is returned, because that
        // is the name found in the list.
        QTest::newRow("service prefix") << gst << "hw:1,0"
                                        << "alsa:hw:1,0";
        QTest::newRow("exact") << QStringList{"Mic USB", "x"} << "Mic USB"
                               << "Mic USB";
        QTest::newRow("unknown gives default") << gst << "test_out.monitor"
                                               << "";
        QTest::newRow("no device") << gst << ""
                                   << "";
        // "fault" is the end of "alsa:default", so a plain search for the ending would wrongly
        // accept it.
        QTest::newRow("no partial match") << gst << "fault"
                                          << "";
    }
    void inputNames()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, device);
        QTEST(OmbrixRecordingTake::matchInput(inputs, device), "input");
    }

    // Shows where the output path comes from: a default when none is given, the constructor, and
    // for slides also a later change of media.
    void outputFiles()
    {
        OmbrixSoundRecorderV1 byDefault{QString()};
        QCOMPARE(byDefault.obxMediaViewerGetOutputFile(), OmbrixSoundRecorderV1::obxDefaultOutputFile());
        QVERIFY(!byDefault.obxMediaViewerGetOutputFile().startsWith(QDir::tempPath() + "/essai"));
        QVERIFY(byDefault.obxMediaViewerGetAudioProbe());

        // None of these folders exists yet, so the check below passes only if the constructor
        // creates the whole path.
        const QString deep = m_dir.filePath("a/b/c/take.ogg");
        OmbrixSoundRecorderV1 named{deep};
        QVERIFY(QFileInfo(m_dir.filePath("a/b/c")).isDir());
        QCOMPARE(named.obxMediaViewerGetOutputFile(), deep);
        // The recorder's own player is set to the same file, so that it plays back what was
        // recorded.
        QCOMPARE(named.obxMediaViewerGetAudioPlayer()->fileName(), deep);

        OmbrixSlidesRecorderV1 slides(QString(), m_dir.filePath("first.ogg"), QString());
        QCOMPARE(slides.obxMediaViewerGetOutputFile(), m_dir.filePath("first.ogg"));
        // Changing the sound leaves the output file alone; setting the whole media, as done next,
        // moves it to the new sound path.
        slides.obxMediaViewerSetSound(m_dir.filePath("other.ogg"));
        QCOMPARE(slides.obxMediaViewerGetOutputFile(), m_dir.filePath("first.ogg"));
        slides.obxMediaViewerSetMedia(QString(), m_dir.filePath("media.ogg"), QString());
        QCOMPARE(slides.obxMediaViewerGetOutputFile(), m_dir.filePath("media.ogg"));
    }

    // Notes the recorder's state at the moment of each signal, which shows whether the signal
    // comes before or after the change. The numbers are those of QMediaRecorder: 0 stopped, 1
    // recording, 2 paused.
    void signalOrder()
    {
        OmbrixSlidesRecorderV1 r(QString(), m_dir.filePath("order.ogg"), QString());
        QStringList events;
        connect(&r, &OmbrixMediaViewerInterface::signalObxMediaViewerRecordingPaused,
                [&] { events << QStringLiteral("paused:%1").arg(r.obxSlidesRecorderRecorder()->state()); });
        connect(&r, &OmbrixMediaViewerInterface::signalObxMediaViewerRecordingResumed,
                [&] { events << QStringLiteral("resumed:%1").arg(r.obxSlidesRecorderRecorder()->state()); });
        connect(&r, &OmbrixMediaViewerInterface::signalObxMediaViewerRecordingStopped,
                [&] { events << QStringLiteral("stopped:%1").arg(r.obxSlidesRecorderRecorder()->state()); });
        r.slotObxMediaViewerStartRecording();
        // State changes may take effect later than the call, so each step waits for the one
        // before. Otherwise the next signal would be noted with an old state.
        QTRY_COMPARE_WITH_TIMEOUT(r.obxSlidesRecorderRecorder()->state(), QMediaRecorder::RecordingState, 10000);
        r.slotObxMediaViewerPauseRecording();
        QTRY_COMPARE_WITH_TIMEOUT(r.obxSlidesRecorderRecorder()->state(), QMediaRecorder::PausedState, 10000);
        r.slotObxMediaViewerResumeRecording();
        QTRY_COMPARE_WITH_TIMEOUT(r.obxSlidesRecorderRecorder()->state(), QMediaRecorder::RecordingState, 10000);
        // No wait follows: the stop signal must have been sent, with the recorder already stopped,
        // by the time this returns.
        r.slotObxMediaViewerStopRecording();
        // pause and resume speak before acting, stop after
        QCOMPARE(events, (QStringList{"paused:1", "resumed:2", "stopped:0"}));
    }

    // Both recorders go through the same steps behind their common interface; only the
    // construction differs.
    void recordsTheSineIntoOgg_data()
    {
        QTest::addColumn<bool>("slides");
        QTest::newRow("sound recorder") << false;
        QTest::newRow("slides recorder") << true;
    }
    void recordsTheSineIntoOgg()
    {
        QFETCH(bool, slides);
        // Separate names keep the second run from finding the file that the first one recorded.
        const QString out = m_dir.filePath(slides ? "slides.ogg" : "sound.ogg");
        {
            QFile old(out); // a previous take, replaced once the new one is complete
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old take");
        }
        QScopedPointer<OmbrixMediaViewerInterface> r;
        if (slides)
            r.reset(new OmbrixSlidesRecorderV1(QString(), out, QString()));
        else
            r.reset(new OmbrixSoundRecorderV1(out));
        QSignalSpy started(r.data(), &OmbrixMediaViewerInterface::signalObxMediaViewerRecordingStarted);
        QSignalSpy stopped(r.data(), &OmbrixMediaViewerInterface::signalObxMediaViewerRecordingStopped);
        QSignalSpy level(r.data(), &OmbrixMediaViewerInterface::signalObxMediaViewerLevel);
        r->slotObxMediaViewerStartRecording();
        QCOMPARE(started.count(), 1);
        // "old take" is 8 bytes long, so this size shows that the new sound is being written
        // elsewhere.
        QCOMPARE(QFileInfo(out).size(), qint64(8)); // still there while recording
        // Levels are computed from captured sound, so more than five of them show that sound is
        // arriving before the timed second begins.
        QTRY_VERIFY_WITH_TIMEOUT(level.count() > 5, 20000);
        QTest::qWait(1000);
        r->slotObxMediaViewerStopRecording();
        QCOMPARE(stopped.count(), 1);
        QVERIFY(QFileInfo(out).size() > 0);
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // An Ogg file starts with these four bytes, and the old text did not, so the take has
        // replaced it.
        QCOMPARE(f.read(4), QByteArray("OggS"));
        f.close();
        const qint64 ms = decodedLength(out);
        // About a second was recorded. 300 ms leaves room for a slow start and still rejects an
        // almost empty file, as well as the -1 of a failed decoding.
        QVERIFY2(ms > 300, qPrintable(QString::number(ms)));
        qreal peak = 0;
        for (const auto &args : level)
            peak = qMax(peak, args.at(0).toReal());
        // The lower limit rules out silence, the upper one a level that was not scaled to the
        // range up to 1.
        QVERIFY2(peak > 0.1 && peak <= 1.0, qPrintable(QString::number(peak)));
    }

    void stoppedRecorderLeavesNoTake()
    {
        // A recorder that stopped on an error (reported then) leaves part of a take
        // beside the output file, inside the unit being edited: it must not stay there.
        const QString out = m_dir.filePath("left/out.ogg");
        // QFile creates a file but not its folder, so the folder has to exist before the take is
        // opened.
        QDir().mkpath(m_dir.filePath("left"));
        QString take = OmbrixRecordingTake::takeFileFor(out);
        QFile part(take);
        QVERIFY(part.open(QIODevice::WriteOnly));
        part.write("OggS part");
        part.close();
        // A recorder that was not started is already stopped, the same state as after an error, so
        // no real failure is needed.
        QAudioRecorder recorder;
        QCOMPARE(recorder.state(), QMediaRecorder::StoppedState);
        // The take's name is passed by address because end() also clears it. The empty text
        // returned means that no new output file came out of it.
        QCOMPARE(OmbrixRecordingTake::end(&recorder, &take, out), QString());
        QVERIFY(take.isEmpty());
        // The path is worked out again, since the variable that held it has just been emptied.
        QVERIFY(!QFileInfo::exists(OmbrixRecordingTake::takeFileFor(out)));
        QVERIFY(!QFileInfo::exists(out));
    }

    void failedTakeKeepsThePreviousOne()
    {
        // The take for kept.ogg is .kept.take.ogg in the same folder. The blocking folder made
        // below must carry exactly that name: if the naming rule changes, the recording succeeds
        // and this test fails.
        const QString out = m_dir.filePath("keep/kept.ogg");
        QDir().mkpath(m_dir.filePath("keep"));
        QFile prev(out);
        QVERIFY(prev.open(QIODevice::WriteOnly));
        prev.write("previous take");
        prev.close();
        // a folder where the take would be written makes the take fail
        QVERIFY(QDir().mkpath(m_dir.filePath("keep/.kept.take.ogg")));

        OmbrixSoundRecorderV1 r(out);
        QSignalSpy errors(&r, &OmbrixSoundRecorderV1::signalObxMediaViewerRecordingError);
        r.slotObxMediaViewerStartRecording();
        // An error may be reported through the event loop, so it gets half a second before the
        // recording is stopped.
        QTest::qWait(500);
        r.slotObxMediaViewerStopRecording();
        QVERIFY(!errors.isEmpty());
        // Opens the same path again: neither starting, failing nor stopping may have touched the
        // earlier recording.
        QVERIFY(prev.open(QIODevice::ReadOnly));
        QCOMPARE(prev.readAll(), QByteArray("previous take"));
    }
};

QTEST_MAIN(TestRecorders)
#include "tst_recorders.moc"
