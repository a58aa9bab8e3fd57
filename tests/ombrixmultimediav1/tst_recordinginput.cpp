#include <QtTest>

#include <QAudioDecoder>
#include <QAudioDeviceInfo>
#include <QAudioInput>

#include "ombrixmultimediasettingsv1.h"
#include "ombrixslidesrecorderv1.h"
#include "ombrixsoundrecorderv1.h"
#include "pulsefixture.h"

// The recorders take the input device chosen in the settings or the device
// chooser; on a PulseAudio system that is a source name, which the recording
// service does not list among its inputs.

namespace {
const char loudSource[] = "test_out.monitor";
const char quietSource[] = "test_quiet.monitor";

QAudioDeviceInfo inputNamed(const QString &name)
{
    const QList<QAudioDeviceInfo> inputs = QAudioDeviceInfo::availableDevices(QAudio::AudioInput);
    for (const QAudioDeviceInfo &device : inputs)
        if (device.deviceName() == name)
            return device;
    return QAudioDeviceInfo();
}

// The highest absolute sample of a decoded file, 0..1, or -1 when it holds under 100 ms.
qreal decodedPeak(const QString &file)
{
    QAudioDecoder decoder;
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleSize(16);
    format.setSampleType(QAudioFormat::SignedInt);
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setCodec(QStringLiteral("audio/pcm"));
    decoder.setAudioFormat(format);
    decoder.setSourceFilename(file);
    qint64 frames = 0;
    int peak = 0;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, [&] {
        const QAudioBuffer b = decoder.read();
        if (b.format() != format)
            return;
        const qint16 *s = b.constData<qint16>();
        for (int i = 0; i < b.sampleCount(); ++i)
            peak = qMax(peak, qAbs(int(s[i])));
        frames += b.frameCount();
    });
    QSignalSpy finished(&decoder, &QAudioDecoder::finished);
    QSignalSpy failed(&decoder, QOverload<QAudioDecoder::Error>::of(&QAudioDecoder::error));
    decoder.start();
    QDeadlineTimer deadline(20000);
    while (finished.isEmpty() && failed.isEmpty() && !deadline.hasExpired())
        QTest::qWait(20);
    if (!failed.isEmpty() || frames < 44100 / 10)
        return -1;
    return peak / 32768.0;
}
} // namespace

class TestRecordingInput : public QObject
{
    Q_OBJECT
    PulseFixture m_pulse;
    QTemporaryDir m_dir;
    QList<QAudioInput *> m_listeners;

    // A take of about 300 ms.
    void recordTake(OmbrixMediaViewerInterface *recorder)
    {
        QSignalSpy level(recorder, &OmbrixMediaViewerInterface::signalObxMediaViewerLevel);
        QSignalSpy errors(recorder, SIGNAL(signalObxMediaViewerRecordingError(QString))); // declared by each recorder
        const bool wasSet = qEnvironmentVariableIsSet("PULSE_SOURCE");
        const QByteArray before = qgetenv("PULSE_SOURCE");
        recorder->slotObxMediaViewerStartRecording();
        // the recording has its source: nothing else in the program sees the change
        QCOMPARE(qEnvironmentVariableIsSet("PULSE_SOURCE"), wasSet);
        QCOMPARE(qgetenv("PULSE_SOURCE"), before);
        QTRY_VERIFY_WITH_TIMEOUT(level.count() > 0, 20000);
        QTest::qWait(300);
        recorder->slotObxMediaViewerStopRecording();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.isEmpty() ? QString() : errors.first().at(0).toString()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_pulse.start(PulseFixture::WithQuietSink));
        qunsetenv("PULSE_SOURCE");
        QVERIFY(!inputNamed(loudSource).isNull());
        QVERIFY(!inputNamed(quietSource).isNull());
        // the loud source is the default one: recording the default cannot pass for the quiet choice
        QCOMPARE(QAudioDeviceInfo::defaultInputDevice().deviceName(), QString(loudSource));
        // A null sink renders in blocks of up to two seconds unless a stream asks for less:
        // a low-latency listener on each monitor makes every take start at once.
        for (const char *name : {loudSource, quietSource}) {
            const QAudioDeviceInfo device = inputNamed(name);
            auto *listener = new QAudioInput(device, device.preferredFormat(), this);
            m_listeners.append(listener);
            listener->setBufferSize(device.preferredFormat().bytesForDuration(20000));
            QIODevice *io = listener->start();
            QVERIFY(io);
            connect(io, &QIODevice::readyRead, io, [io] { io->readAll(); });
        }
    }
    void cleanupTestCase()
    {
        // The listeners' streams end before their server does: a stream left on a server
        // that went away is torn down by the audio plugin at exit, and can crash there.
        qDeleteAll(m_listeners);
        m_listeners.clear();
        m_pulse.stop();
    }
    void cleanup() { qunsetenv("PULSE_SOURCE"); }

    void recordsTheChosenInput_data()
    {
        QTest::addColumn<bool>("slides");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("loud");
        QTest::newRow("sound recorder, quiet") << false << quietSource << false;
        QTest::newRow("sound recorder, loud") << false << loudSource << true;
        QTest::newRow("slides recorder, quiet") << true << quietSource << false;
        QTest::newRow("slides recorder, loud") << true << loudSource << true;
    }
    void recordsTheChosenInput()
    {
        QFETCH(bool, slides);
        QFETCH(QString, source);
        QFETCH(bool, loud);
        const QAudioDeviceInfo device = inputNamed(source);
        const QString out = m_dir.filePath(QString::number(slides) + source + ".ogg");
        QScopedPointer<OmbrixMediaViewerInterface> r;
        if (slides) {
            // the slides recorder takes the settings' input when it is made
            OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsShared()->obxMultiMediaSettingsSetInputDevice(device);
            r.reset(new OmbrixSlidesRecorderV1(QString(), out, QString()));
        } else {
            r.reset(new OmbrixSoundRecorderV1(out));
            r->obxMediaViewerSetInputDevice(device);
        }
        recordTake(r.data());
        const qreal peak = decodedPeak(out);
        QVERIFY2(loud ? peak > 0.1 : (peak >= 0 && peak < 0.01), qPrintable(QString::number(peak)));
        QVERIFY(!qEnvironmentVariableIsSet("PULSE_SOURCE"));
    }

    void eachTakeFollowsTheInput()
    {
        OmbrixSoundRecorderV1 r(m_dir.filePath("switch.ogg"));
        // each take opens the input again: a change between takes is heard in the next one
        for (const bool loud : {false, true, false}) {
            r.obxMediaViewerSetInputDevice(inputNamed(loud ? loudSource : quietSource));
            recordTake(&r);
            const qreal peak = decodedPeak(r.obxMediaViewerGetOutputFile());
            QVERIFY2(loud ? peak > 0.1 : (peak >= 0 && peak < 0.01), qPrintable(QString::number(peak)));
        }
    }

    void resumedTakeKeepsTheInput_data()
    {
        QTest::addColumn<bool>("slides");
        QTest::newRow("sound recorder") << false;
        QTest::newRow("slides recorder") << true;
    }
    void resumedTakeKeepsTheInput()
    {
        QFETCH(bool, slides);
        const QString out = m_dir.filePath(slides ? "resumed-slides.ogg" : "resumed.ogg");
        QScopedPointer<OmbrixMediaViewerInterface> r;
        if (slides) {
            OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsShared()->obxMultiMediaSettingsSetInputDevice(
                inputNamed(quietSource));
            r.reset(new OmbrixSlidesRecorderV1(QString(), out, QString()));
        } else {
            r.reset(new OmbrixSoundRecorderV1(out));
            r->obxMediaViewerSetInputDevice(inputNamed(quietSource));
        }
        QSignalSpy level(r.data(), &OmbrixMediaViewerInterface::signalObxMediaViewerLevel);
        r->slotObxMediaViewerStartRecording();
        QTRY_VERIFY_WITH_TIMEOUT(level.count() > 5, 20000);
        r->slotObxMediaViewerPauseRecording();
        QTest::qWait(200);
        r->slotObxMediaViewerResumeRecording();
        level.clear();
        QTRY_VERIFY_WITH_TIMEOUT(level.count() > 5, 20000);
        QTest::qWait(300);
        r->slotObxMediaViewerStopRecording();
        const qreal peak = decodedPeak(out);
        QVERIFY2(peak >= 0 && peak < 0.01, qPrintable(QString::number(peak)));
    }

    void environmentIsPutBack()
    {
        // A PULSE_SOURCE of the user's own stays what it was around the take.
        qputenv("PULSE_SOURCE", quietSource);
        OmbrixSoundRecorderV1 r(m_dir.filePath("env.ogg"));
        r.obxMediaViewerSetInputDevice(inputNamed(loudSource));
        recordTake(&r);
        QCOMPARE(qgetenv("PULSE_SOURCE"), QByteArray(quietSource));
        const qreal peak = decodedPeak(r.obxMediaViewerGetOutputFile());
        QVERIFY2(peak > 0.1, qPrintable(QString::number(peak)));
    }
};

QTEST_MAIN(TestRecordingInput)
#include "tst_recordinginput.moc"
