/*
 * Follows a sound from WAV writing and Ogg encoding through decoding to playback on a private
 * PulseAudio server. Tones of known length are written with WaveFileWriter, turned into a WAV
 * image by OmbrixAudioDecoderV1 and played by OmbrixAudioPlayerV1, while signal spies record what
 * each stage reports. Expected sizes come from the tone's arithmetic: at 44100 Hz, stereo, 16
 * bits, a frame is 4 bytes and a second is 176400 bytes. The server has to run before an audio
 * class is used, so it starts in initTestCase, and the tests share one temporary folder.
 */
#include <QtTest>

#include "ombrixaudiodecoderv1.h"
#include "ombrixaudioplayerv1.h"
#include "pulsefixture.h"
#include "wavefilewriter.h"
#include "wavetoogg.h"

namespace {
// Changes only rate and channel count, so the sample type, size and codec stay those of the
// decoder. makeTone produces signed 16-bit little-endian samples, so its data fits only as long as
// the decoder's format keeps that layout.
QAudioFormat pcmFormat(int rate, int channels)
{
    QAudioFormat f = OmbrixAudioDecoderV1::obxDecodedFormat();
    f.setSampleRate(rate);
    f.setChannelCount(channels);
    return f;
}

// Reads a RIFF header field, which is little-endian on any host: bytes 10 B1 02 00 give 176400.
// There is no bounds check, so the caller must have at least four bytes from the offset on.
quint32 le32(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 le16(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

// Stops at the first step that fails, and close counts as one of them. A length of 0 ms gives an
// empty tone and thus a WAV with no samples; 200 ms of mono at 22050 Hz gives 4410 frames, or 8820
// bytes.
bool writeWav(const QString &path, int rate, int channels, int ms)
{
    WaveFileWriter w;
    if (!w.open(path, pcmFormat(rate, channels)))
        return false;
    const QByteArray pcm = makeTone(rate, channels, ms);
    return w.writeData(pcm.constData(), pcm.size()) && w.close();
}
} // namespace

class TestAudioPlayer : public QObject
{
    Q_OBJECT
    PulseFixture m_pulse;
    // Deleted with its contents when the test object goes. The tests share it, so each needs file
    // names of its own, and nothing.wav must never be created because a test relies on its
    // absence.
    QTemporaryDir m_dir;

private slots:
    // When a check fails here, Qt Test skips the test functions, so none of them runs without a
    // folder or a sound server.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(m_pulse.start(), "private PulseAudio server did not start");
    }
    void cleanupTestCase() { m_pulse.stop(); }

    void headerOfOneSecondImage()
    {
        const QString stray = OmbrixAudioDecoderV1::obxDecodedFileName();
        // Clears a file left by an earlier run, which would otherwise make the last check of this
        // test fail.
        QFile::remove(stray);
        WaveFileWriter w;
        w.setWriteToFile(false);
        QVERIFY(w.open(stray, OmbrixAudioDecoderV1::obxDecodedFormat()));
        const QByteArray pcm = makeTone(44100, 2, 1000);
        QVERIFY(w.writeData(pcm.constData(), pcm.size()));
        QVERIFY(w.close());
        // The device is fetched after close, so in memory mode the buffer has to outlive the
        // closing of the writer.
        QPointer<QIODevice> dev = w.device();
        QVERIFY(dev);
        const QByteArray image = qobject_cast<QBuffer *>(dev.data())->data();
        QCOMPARE(image.size(), 44 + 176400);
        QCOMPARE(image.left(4), QByteArray("RIFF"));
        // The RIFF size leaves out its own first 8 bytes: 44 + 176400 - 8 = 176436. The fields
        // below follow from the format too: 44100 frames of 4 bytes give 176400 bytes per second.
        QCOMPARE(le32(image, 4), 176436u);
        QCOMPARE(image.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(le32(image, 16), 16u);
        QCOMPARE(le16(image, 20), quint16(1));
        QCOMPARE(le16(image, 22), quint16(2));
        QCOMPARE(le32(image, 24), 44100u);
        QCOMPARE(le32(image, 28), 176400u);
        QCOMPARE(le16(image, 32), quint16(4));
        QCOMPARE(le16(image, 34), quint16(16));
        QCOMPARE(image.mid(36, 4), QByteArray("data"));
        QCOMPARE(le32(image, 40), 176400u);
        QCOMPARE(image.mid(44), pcm);
        // memory mode leaves nothing on disk
        QVERIFY(!QFileInfo::exists(stray));
    }

    void writerRefusesWhatItCannotWrite()
    {
        WaveFileWriter w;
        QAudioFormat f = OmbrixAudioDecoderV1::obxDecodedFormat();
        f.setSampleType(QAudioFormat::UnSignedInt);
        QVERIFY(!w.open(m_dir.filePath("u.wav"), f));
        f = OmbrixAudioDecoderV1::obxDecodedFormat();
        f.setCodec("audio/x-raw");
        QVERIFY(!w.open(m_dir.filePath("c.wav"), f));
        // Both opens above were refused, so there is nothing to close and close must report
        // failure.
        QVERIFY(!w.close());
        QVERIFY(w.open(m_dir.filePath("ok.wav"), OmbrixAudioDecoderV1::obxDecodedFormat()));
        // A writer holds one file at a time: a second open is refused and the first file stays
        // usable, as the checks below show.
        QVERIFY(!w.open(m_dir.filePath("again.wav"), OmbrixAudioDecoderV1::obxDecodedFormat()));
        // a buffer of another format is not mixed in
        const QByteArray mono = makeTone(22050, 1, 10);
        QVERIFY(!w.write(QAudioBuffer(mono, pcmFormat(22050, 1))));
        QVERIFY(w.close());
        // Just the 44-byte header: the refused buffer left no bytes behind.
        QCOMPARE(QFileInfo(m_dir.filePath("ok.wav")).size(), 44);
    }

    void decodeWavToMemory()
    {
        const QString wav = m_dir.filePath("tone.wav");
        QVERIFY(writeWav(wav, 44100, 2, 300));
        OmbrixAudioDecoderV1 decoder;
        decoder.setOutputTarget(0);
        decoder.setSourceFilename(wav);
        QSignalSpy done(&decoder, &OmbrixAudioDecoderV1::done);
        decoder.start();
        // wait counts only signals that arrive while it runs, so done has to be emitted after
        // start has returned. The same holds for the other waits on done and finished in these
        // tests.
        QVERIFY(done.wait(20000));
        const auto dev = done.at(0).at(0).value<QPointer<QIODevice>>();
        QVERIFY(dev);
        const QByteArray image = qobject_cast<QBuffer *>(dev.data())->data();
        QCOMPARE(image.left(4), QByteArray("RIFF"));
        QCOMPARE(qint64(le32(image, 40)), qint64(image.size() - 44));
        // 300 ms at 44100 Hz is 13230 frames of 4 bytes, so 52920 bytes; a WAV already in the
        // decoded format must lose or gain none.
        QCOMPARE(image.size() - 44, 13230 * 4);
        QVERIFY(qAbs(done.at(0).at(1).toLongLong() - 300) <= 30);

        // file mode writes into the user's private runtime folder, not the shared /tmp
        OmbrixAudioDecoderV1 toFile;
        toFile.setOutputTarget(2);
        toFile.setSourceFilename(wav);
        QSignalSpy fileDone(&toFile, &OmbrixAudioDecoderV1::done);
        toFile.start();
        QVERIFY(fileDone.wait(20000));
        const QString out = toFile.outputFileName();
        QVERIFY(out.startsWith(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)));
        // Qt may place the runtime folder under the temporary folder when XDG_RUNTIME_DIR is
        // unset, so only the /out prefix is ruled out, not the whole temporary folder.
        QVERIFY(!out.startsWith(QDir::tempPath() + "/out"));
        QCOMPARE(QFileInfo(out).size(), qint64(image.size()));
    }

    void decodeOggToMemory()
    {
        const QString wav = m_dir.filePath("forogg.wav");
        const QString ogg = m_dir.filePath("tone.ogg");
        QVERIFY(writeWav(wav, 44100, 2, 300));
        OmbrixAudioV1::WaveToOgg encoder;
        QSignalSpy status(&encoder, &OmbrixAudioV1::WaveToOgg::signalWaveToOggStatus);
        encoder.processWavFile(wav, ogg);
        // processWavFile reports one status before it returns. Encoding starts only with
        // encodeWavFile, whose later statuses arrive through the event loop, so the test polls for
        // at least three in total before reading the last.
        QCOMPARE(status.count(), 1);
        encoder.encodeWavFile();
        QTRY_VERIFY_WITH_TIMEOUT(status.count() >= 3, 20000);
        QCOMPARE(status.last().at(0).value<OmbrixAudioV1::WaveToOgg::Status>(), OmbrixAudioV1::WaveToOgg::ProcessOK);

        OmbrixAudioDecoderV1 decoder;
        decoder.setOutputTarget(0);
        decoder.setSourceFilename(ogg);
        QSignalSpy done(&decoder, &OmbrixAudioDecoderV1::done);
        decoder.start();
        QVERIFY(done.wait(20000));
        const auto dev = done.at(0).at(0).value<QPointer<QIODevice>>();
        QVERIFY(dev);
        const QByteArray image = qobject_cast<QBuffer *>(dev.data())->data();
        QCOMPARE(le32(image, 24), 44100u);
        QCOMPARE(le16(image, 22), quint16(2));
        // Encoding may shift the length, so up to 1024 frames of difference are allowed, about 23
        // ms at 44100 Hz. The samples themselves are not compared.
        QVERIFY2(qAbs(image.size() - 44 - 13230 * 4) <= 1024 * 4, qPrintable(QString::number(image.size())));
    }

    void missingFileEmitsNothing()
    {
        OmbrixAudioDecoderV1 decoder;
        decoder.setSourceFilename(m_dir.filePath("nothing.wav"));
        QSignalSpy done(&decoder, &OmbrixAudioDecoderV1::done);
        decoder.start();
        QVERIFY(!done.wait(500));

        OmbrixAudioPlayerV1 player;
        QSignalSpy state(&player, &OmbrixAudioPlayerV1::stateChanged);
        QSignalSpy duration(&player, &OmbrixAudioPlayerV1::durationChanged);
        player.setFileName(m_dir.filePath("nothing.wav"));
        player.play();
        QTest::qWait(500);
        // Counts cannot be negative, so a sum of 0 proves that neither signal came.
        QCOMPARE(state.count() + duration.count(), 0);
    }

    void playToTheEnd()
    {
        const QString wav = m_dir.filePath("short.wav");
        QVERIFY(writeWav(wav, 44100, 2, 250));
        OmbrixAudioPlayerV1 player(QAudioDeviceInfo::defaultOutputDevice());
        QVERIFY(!player.device().isNull());
        QSignalSpy state(&player, &OmbrixAudioPlayerV1::stateChanged);
        QSignalSpy duration(&player, &OmbrixAudioPlayerV1::durationChanged);
        QSignalSpy finished(&player, &OmbrixAudioPlayerV1::signalObxAudioPlayerMediaFinished);
        player.setFileName(wav);
        player.play();
        QVERIFY(finished.wait(20000));
        QVERIFY(duration.count() >= 1);
        QVERIFY(qAbs(duration.at(0).at(0).toLongLong() - 250) <= 30);
        // The first state must be active and the last idle: a sound that runs out ends in
        // IdleState, while an explicit stop ends in StoppedState, as pauseResumeStopAndReplay
        // checks.
        QCOMPARE(state.first().at(0).value<QAudio::State>(), QAudio::ActiveState);
        QCOMPARE(state.last().at(0).value<QAudio::State>(), QAudio::IdleState);
    }

    // Short sounds of exercises and message boxes must end too, whatever the
    // output's buffer and period sizes; an empty data chunk ends at once.
    void shortSoundsEnd_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("ms");
        QTest::newRow("empty") << 44100 << 2 << 0;
        QTest::newRow("5 ms, shorter than the skipped lead") << 44100 << 2 << 5;
        QTest::newRow("50 ms") << 44100 << 2 << 50;
        QTest::newRow("100 ms") << 44100 << 2 << 100;
        QTest::newRow("200 ms") << 44100 << 2 << 200;
        QTest::newRow("200 ms mono 22050") << 22050 << 1 << 200;
        QTest::newRow("250 ms") << 44100 << 2 << 250;
        QTest::newRow("1100 ms") << 44100 << 2 << 1100;
    }
    void shortSoundsEnd()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(int, ms);
        const QString wav = m_dir.filePath(QStringLiteral("short-%1-%2-%3.wav").arg(rate).arg(channels).arg(ms));
        QVERIFY(writeWav(wav, rate, channels, ms));
        OmbrixAudioPlayerV1 player(QAudioDeviceInfo::defaultOutputDevice());
        QSignalSpy state(&player, &OmbrixAudioPlayerV1::stateChanged);
        QSignalSpy finished(&player, &OmbrixAudioPlayerV1::signalObxAudioPlayerMediaFinished);
        player.setFileName(wav);
        player.play();
        QVERIFY2(finished.wait(20000), qPrintable(QStringLiteral("%1 state changes").arg(state.count())));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(state.last().at(0).value<QAudio::State>(), QAudio::IdleState);
        // Leaves time for a late second finished signal, which would make a caller move on twice
        // for one sound.
        QTest::qWait(300);
        QCOMPARE(finished.count(), 1);
    }

    // Images handed straight to the output: too short to hold a sample, ending
    // in a partial frame, or read from a file rather than from memory.
    void imagesOfAnyLengthEnd_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("extraBytes");
        QTest::addColumn<bool>("fromFile");
        QTest::newRow("header only") << 0 << 0 << false;
        // 353 bytes are 88 whole stereo frames and one stray byte, so the data ends inside a
        // sample.
        QTest::newRow("one byte past the lead") << 0 << 353 << false;
        QTest::newRow("200 ms and half a frame") << 200 << 2 << false;
        QTest::newRow("200 ms from a file") << 200 << 0 << true;
        QTest::newRow("header only, from a file") << 0 << 0 << true;
    }
    void imagesOfAnyLengthEnd()
    {
        QFETCH(int, ms);
        QFETCH(int, extraBytes);
        QFETCH(bool, fromFile);
        // The header is all zeros, so the player cannot take a format or length from it. Buffer
        // and file are declared before the player and so are destroyed after it, which keeps the
        // device alive as long as the player may read it.
        QByteArray image(44, '\0');
        image += makeTone(44100, 2, ms);
        image += QByteArray(extraBytes, '\x11');
        QBuffer buffer;
        QFile file(m_dir.filePath(QStringLiteral("image-%1-%2.raw").arg(ms).arg(extraBytes)));
        QIODevice *device = &buffer;
        if (fromFile) {
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(image), qint64(image.size()));
            // Closing flushes the image to disk and hands the device over unopened, like the
            // buffer; the player opens it itself.
            file.close();
            device = &file;
        } else {
            buffer.setData(image);
        }
        OmbrixAudioPlayerV1 player(QAudioDeviceInfo::defaultOutputDevice());
        QSignalSpy finished(&player, &OmbrixAudioPlayerV1::signalObxAudioPlayerMediaFinished);
        player.play(QPointer<QIODevice>(device), ms);
        QVERIFY(player.output());
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.count(), 1);
    }

    void pauseResumeStopAndReplay()
    {
        const QString wav = m_dir.filePath("long.wav");
        QVERIFY(writeWav(wav, 44100, 2, 3000));
        OmbrixAudioPlayerV1 player(QAudioDeviceInfo::defaultOutputDevice());
        QSignalSpy state(&player, &OmbrixAudioPlayerV1::stateChanged);
        QSignalSpy errors(&player, &OmbrixAudioPlayerV1::error);
        QSignalSpy finished(&player, &OmbrixAudioPlayerV1::signalObxAudioPlayerMediaFinished);
        QSignalSpy duration(&player, &OmbrixAudioPlayerV1::durationChanged);
        QSignalSpy position(&player, &OmbrixAudioPlayerV1::positionChanged);
        player.setFileName(wav);
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(player.output() && player.output()->state() == QAudio::ActiveState, 20000);
        // A guarded pointer, so that it turns null when the second play destroys this output.
        QPointer<QAudioOutput> first = player.output();
        // the total once at start, then the played time on the position signal
        QVERIFY(position.wait(5000));
        QCOMPARE(duration.count(), 1);
        QVERIFY(qAbs(duration.at(0).at(0).toLongLong() - 3000) <= 30);
        QVERIFY(position.last().at(0).toLongLong() > 0);
        QVERIFY(position.last().at(0).toLongLong() < 3000);

        // Clearing before each command makes entry 0 the first state that the command caused. The
        // error spy is not cleared, so its count of 1 covers everything since the first play.
        state.clear();
        player.pause();
        QTRY_VERIFY_WITH_TIMEOUT(!state.isEmpty(), 10000);
        QCOMPARE(state.at(0).at(0).value<QAudio::State>(), QAudio::SuspendedState);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).value<QAudio::Error>(), QAudio::NoError);

        state.clear();
        player.resume();
        QTRY_VERIFY_WITH_TIMEOUT(!state.isEmpty(), 10000);
        QCOMPARE(state.at(0).at(0).value<QAudio::State>(), QAudio::ActiveState);

        // a second play drops the running output and decodes again
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(player.output() && player.output()->state() == QAudio::ActiveState, 20000);

        state.clear();
        player.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!state.isEmpty(), 10000);
        QCOMPARE(state.last().at(0).value<QAudio::State>(), QAudio::StoppedState);
        QTest::qWait(200);
        // Neither the replaced playback nor the stopped one may count as finished; that signal is
        // kept for a sound that ran to its end.
        QCOMPARE(finished.count(), 0);
    }

    void playbackSkipsHeaderAndLeadingBytes()
    {
        QBuffer buffer;
        QByteArray image(44, '\0');
        image += makeTone(44100, 2, 100);
        buffer.setData(image);
        OmbrixAudioPlayerV1 player(QAudioDeviceInfo::defaultOutputDevice());
        player.play(QPointer<QIODevice>(&buffer), 100);
        QVERIFY(buffer.isOpen());
        // Read straight after play, with no wait, so the device must be opened and placed before
        // the call returns. Offset 352 is 44 header bytes plus 308 bytes of sound, or 77 whole
        // frames; an offset off the 4-byte grid would swap channels or split samples.
        QCOMPARE(buffer.pos(), qint64(352)); // past the header, on a frame boundary
        player.stop();
    }

    // Checks the stored values only: nothing is played, and a.wav is not created here. Setting the
    // same name twice must leave it in place, and a new volume must replace the old one.
    void unchangedSettersAreNoOps()
    {
        OmbrixAudioPlayerV1 player;
        player.setFileName(QStringLiteral("a.wav"));
        player.setFileName(QStringLiteral("a.wav"));
        QCOMPARE(player.fileName(), QStringLiteral("a.wav"));
        player.setVolume(1.0);
        QCOMPARE(player.volume(), 1.0);
        player.setVolume(0.5);
        QCOMPARE(player.volume(), 0.5);
    }
};

QTEST_MAIN(TestAudioPlayer)
#include "tst_audioplayer.moc"
