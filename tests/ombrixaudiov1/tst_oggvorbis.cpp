/*
 * Exercises the WAV and Ogg Vorbis conversions in both directions on files built byte by byte in a
 * temporary folder. The free helpers assemble RIFF chunks, synthesise a 440 Hz tone, encode Ogg
 * straight through libvorbis and read lengths and tags back with vorbisfile, so these do not
 * depend on the converters under test. The encoding front works in two stages: processWavFile
 * judges the header, and encodeWavFile may follow once EncoderAvailable has been reported. The
 * tests share one folder for the whole run and reuse file names from row to row, so they rely on
 * each write replacing what was there.
 */
#include <QtTest>

#include <cmath>
#include <ctime>
#include <sstream>

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include "oggtowave.h"
#include "ombrixaudiofiles.h"
#include "oggvorbisfilereader.h"
#include "wavefilewriter.h"
#include "waveheaderreader.h"
#include "wavetoogg.h"
#include "craftedogg.h"

using OmbrixAudioV1::OggToWave;
using OmbrixAudioV1::WaveHeaderReader;
using OmbrixAudioV1::WaveToOgg;
// QSignalSpy records signal arguments as QVariants, and these declarations let value<>() take the
// enums back out. They stand at global scope because the macro specialises a Qt template.
Q_DECLARE_METATYPE(OmbrixAudioV1::WaveHeaderReader::Status)
Q_DECLARE_METATYPE(OmbrixAudioV1::WaveToOgg::Status)
Q_DECLARE_METATYPE(OmbrixAudioV1::OggToWave::OggToWave_Error)

namespace {
// RIFF stores numbers with the least significant byte first whatever the host does, so 44100
// (0xAC44) becomes the bytes 44 AC 00 00.
QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian<quint32>(v, b.data());
    return b;
}
QByteArray le16(quint16 v)
{
    QByteArray b(2, 0);
    qToLittleEndian<quint16>(v, b.data());
    return b;
}

// The size field holds the true length of the body; the pad byte that follows an odd body is not
// counted in it. A 3-byte body thus gives 8 + 3 + 1 = 12 bytes with a size field of 3. The id has
// to be four bytes long, as nothing pads or cuts it here.
QByteArray chunk(const QByteArray &id, const QByteArray &body)
{
    QByteArray c = id + le32(quint32(body.size())) + body;
    if (body.size() % 2)
        c += '\0';
    return c;
}
// The byte rate and the frame size are derived, so a row that changes one field stays consistent:
// 2 channels at 44100 Hz and 16 bits give 176400 bytes per second and 4 bytes per frame. The body
// is 16 bytes long; an extra of 0 or more appends a two-byte extension size and makes it 18.
QByteArray fmtBody(quint16 tag, quint16 channels, quint32 rate, quint16 bits, int extra = -1)
{
    QByteArray b = le16(tag) + le16(channels) + le32(rate) + le32(rate * channels * bits / 8)
        + le16(quint16(channels * bits / 8)) + le16(bits);
    if (extra >= 0)
        b += le16(quint16(extra));
    return b;
}
// The size counts the four bytes of the type and the chunks, but not the id or the size field
// itself, so it is the file length less 8. The id can be replaced to build a file that must be
// turned down.
QByteArray riff(const QByteArray &type, const QByteArray &chunks, const QByteArray &id = "RIFF")
{
    return id + le32(quint32(4 + chunks.size())) + type + chunks;
}
// Writes the same sample to each channel of a frame, interleaved, as signed 16-bit values that
// peak at 12000 and so cannot overflow. For 10 ms at 44100 Hz there are 441 frames, or 1764 bytes
// in stereo; a fraction of a frame is dropped by the integer division.
QByteArray tone(int rate, int channels, int ms)
{
    const int frames = rate * ms / 1000;
    QByteArray pcm(frames * channels * 2, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            qToLittleEndian<qint16>(qint16(12000 * std::sin(2 * M_PI * 440 * i / rate)),
                                    pcm.data() + (i * channels + c) * 2);
    return pcm;
}
// Opening with WriteOnly truncates, so a shorter file leaves no tail of a longer one written by an
// earlier row. The result is false when the open fails or fewer bytes are taken than were given.
bool save(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Any rate and channel count, for the decoding side only.
bool encodeOgg(const QString &path, int rate, int channels, int ms, const char *title)
{
    FILE *out = fopen(QFile::encodeName(path).constData(), "wb");
    if (!out)
        return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.3f) != 0)
        return false;
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", title);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // An Ogg stream needs a serial number to tell it from others in the same file; with a single
    // stream any fixed value will do.
    ogg_stream_init(&os, 7);
    ogg_packet h1, h2, h3;
    // The identification, comment and codebook packets must come first and in this order, or a
    // decoder cannot start.
    vorbis_analysis_headerout(&vd, &vc, &h1, &h2, &h3);
    ogg_stream_packetin(&os, &h1);
    ogg_stream_packetin(&os, &h2);
    ogg_stream_packetin(&os, &h3);
    ogg_page page;
    // Flushing forces out pages that are not yet full, so the headers end on a page boundary and
    // the audio starts on a fresh page, as Ogg Vorbis requires.
    while (ogg_stream_flush(&os, &page)) {
        fwrite(page.header, 1, size_t(page.header_len), out);
        fwrite(page.body, 1, size_t(page.body_len), out);
    }
    const int frames = rate * ms / 1000;
    // The whole signal is handed over in one buffer; the longest row, 10 s at 44100 Hz, asks for
    // 441000 frames. The encoder takes floats between -1 and 1 with one array per channel, hence
    // the channel as first index, unlike the interleaved layout in tone.
    float **buf = vorbis_analysis_buffer(&vd, frames);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            buf[c][i] = 0.3f * float(std::sin(2 * M_PI * 440 * i / rate));
    vorbis_analysis_wrote(&vd, frames);
    // A count of zero tells the encoder that the signal is over. Without it the final packet would
    // not be marked as the end of the stream and the loop below would not see eos.
    vorbis_analysis_wrote(&vd, 0);
    bool eos = false;
    // One block may yield no packet or several, since the bitrate manager sits in between, and one
    // packet need not complete a page. That is why both inner loops drain their source before the
    // next block is taken.
    while (!eos && vorbis_analysis_blockout(&vd, &vb) == 1) {
        vorbis_analysis(&vb, nullptr);
        vorbis_bitrate_addblock(&vb);
        ogg_packet p;
        while (vorbis_bitrate_flushpacket(&vd, &p)) {
            ogg_stream_packetin(&os, &p);
            while (ogg_stream_pageout(&os, &page)) {
                fwrite(page.header, 1, size_t(page.header_len), out);
                fwrite(page.body, 1, size_t(page.body_len), out);
                eos = eos || ogg_page_eos(&page);
            }
        }
    }
    // The order matters at the end: the block and the DSP state refer to vorbis_info, so it is
    // cleared last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // Closing writes out what is still buffered, so a failure at that point also makes the result
    // false.
    return fclose(out) == 0;
}

QString tagOf(const QString &ogg, const char *tag)
{
    OggVorbis_File vf;
    if (ov_fopen(QFile::encodeName(ogg).constData(), &vf) != 0)
        return QStringLiteral("<unreadable>");
    const char *v = vorbis_comment_query(ov_comment(&vf, -1), tag, 0);
    // The text is copied here because v points into memory that ov_clear releases.
    const QString value = v ? QString::fromLocal8Bit(v) : QStringLiteral("<none>");
    ov_clear(&vf);
    return value;
}
// Counts frames, not single samples: half a second at 44100 Hz is 22050 in stereo as in mono. The
// -1 passed to ov_pcm_total asks for the whole file, while a returned -1 means that it could not
// be opened.
qint64 framesOf(const QString &ogg)
{
    OggVorbis_File vf;
    if (ov_fopen(QFile::encodeName(ogg).constData(), &vf) != 0)
        return -1;
    const qint64 n = ov_pcm_total(&vf, -1);
    ov_clear(&vf);
    return n;
}
} // namespace

// makeWav and runEncoding stand before the private slots because QtTest runs each private slot as
// a test. A slot whose name ends in _data supplies the rows for the slot named without that
// ending.
class TestOggVorbis : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // A stereo 44100 Hz 16-bit WAV, optionally followed by a trailing chunk.
    QString makeWav(const QString &name, int ms, bool trailingChunk = false)
    {
        QByteArray chunks = chunk("fmt ", fmtBody(1, 2, 44100, 16)) + chunk("data", tone(44100, 2, ms));
        // The body contains NUL bytes, so its length is given: 4 for INFO, 4 for ISFT, 4 for the
        // inner size and 6 for the text make 18. Taken as a plain C string it would stop at the
        // first NUL.
        if (trailingChunk)
            chunks += chunk("LIST", QByteArray("INFOISFT\x06\0\0\0ombrix", 18));
        const QString path = m_dir.filePath(name);
        return save(path, riff("WAVE", chunks)) ? path : QString();
    }

    // Runs the front to its end; returns the statuses seen on the plain signal.
    QList<QPair<int, int>> runEncoding(WaveToOgg &front, const QString &in, const QString &out, QString *lastText,
                                       QList<float> *progress = nullptr)
    {
        QList<QPair<int, int>> seen;
        // Both connections are bound to ctx, so they end when this method returns. The lambda
        // writes to locals by reference and must not be called after that, even though front lives
        // on in the caller.
        QObject ctx;
        connect(&front, &WaveToOgg::signalWaveToOggStatus, &ctx,
                [&](WaveToOgg::Status s, WaveHeaderReader::Status h, const QString &text) {
                    seen << qMakePair(int(s), int(h));
                    *lastText = text;
                    // The start is queued, so encodeWavFile runs from the event loop once the
                    // emission that announced the encoder has returned, not from inside it.
                    if (s == WaveToOgg::EncoderAvailable)
                        QMetaObject::invokeMethod(&front, "encodeWavFile", Qt::QueuedConnection);
                });
        if (progress)
            connect(&front, &WaveToOgg::signalWaveToOggProcessPercent, &ctx, [progress](float p) { *progress << p; });
        front.processWavFile(in, out);
        // EncoderAvailable and ProcessStarted are the two statuses that promise another one; any
        // other ends the wait. qWait keeps the event loop turning, which the queued start needs.
        // After 30 s the loop gives up and the caller finds the last status reached.
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()
               && (seen.isEmpty() || seen.last().first == WaveToOgg::EncoderAvailable
                   || seen.last().first == WaveToOgg::ProcessStarted))
            QTest::qWait(20);
        QTest::qWait(50); // let the last percent reports arrive
        return seen;
    }

private slots:
    // Most rows start from the valid stereo file and spoil one thing, so the expected status
    // points at that one check.
    void headerWalk_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("header");
        const QByteArray data = chunk("data", tone(44100, 2, 10));
        QTest::newRow("pcm stereo 44100")
            << riff("WAVE", chunk("fmt ", fmtBody(1, 2, 44100, 16)) + data) << int(WaveHeaderReader::FileOK);
        // The size field claims 99999 bytes where four follow. The row expects FileOK, so an
        // overlong data size alone must not cause a refusal.
        QTest::newRow("data runs past the end")
            << riff("WAVE", chunk("fmt ", fmtBody(1, 2, 44100, 16)) + QByteArray("data") + le32(99999) + "abcd")
            << int(WaveHeaderReader::FileOK);
        QTest::newRow("mono") << riff("WAVE", chunk("fmt ", fmtBody(1, 1, 44100, 16)) + data)
                              << int(WaveHeaderReader::ChannelsNotSupported);
        QTest::newRow("22050") << riff("WAVE", chunk("fmt ", fmtBody(1, 2, 22050, 16)) + data)
                               << int(WaveHeaderReader::SampleRateNotSupported);
        QTest::newRow("8 bits") << riff("WAVE", chunk("fmt ", fmtBody(1, 2, 44100, 8)) + data)
                                << int(WaveHeaderReader::BytesPerSampleNotSupported);
        QTest::newRow("not RIFF") << riff("WAVE", data, "RIFX") << int(WaveHeaderReader::RiffHeader_ID);
        QTest::newRow("not WAVE") << riff("AVI ", data) << int(WaveHeaderReader::RiffHeader_Type);
        // The body has only the 16 basic bytes and no extension size, which is accepted with tag 1
        // but not with tag 3. The "extensible ok" row has the two extra bytes and passes.
        QTest::newRow("float size 16") << riff("WAVE", chunk("fmt ", fmtBody(3, 2, 44100, 16)) + data)
                                       << int(WaveHeaderReader::WaveFMTExtr_Size);
        QTest::newRow("extensible ok") << riff("WAVE", chunk("fmt ", fmtBody(0xFFFE, 2, 44100, 16, 0)) + data)
                                       << int(WaveHeaderReader::FileOK);
        QTest::newRow("fmt too small") << riff("WAVE", chunk("fmt ", QByteArray(12, '\1')) + data)
                                       << int(WaveHeaderReader::WaveFMT_Size);
        QTest::newRow("fmt last") << riff("WAVE", chunk("fmt ", fmtBody(1, 2, 44100, 16)))
                                  << int(WaveHeaderReader::FileError);
        QTest::newRow("short") << QByteArray("RIFF") << int(WaveHeaderReader::FileError);
        // Empty chunks before the format: up to the cap they are skipped, past it the walk
        // stops at once (a file of millions of them held the GUI thread for seconds).
        const QByteArray format = chunk("fmt ", fmtBody(1, 2, 44100, 16));
        const QByteArray junk = chunk("JUNK", QByteArray());
        // The format and data chunks count too: maxChunks - 2 empty chunks plus these two make
        // exactly maxChunks. The next row adds one more and must fail.
        QTest::newRow("chunks up to the cap")
            << riff("WAVE", junk.repeated(WaveHeaderReader::maxChunks - 2) + format + data)
            << int(WaveHeaderReader::FileOK);
        QTest::newRow("one chunk past the cap")
            << riff("WAVE", junk.repeated(WaveHeaderReader::maxChunks - 1) + format + data)
            << int(WaveHeaderReader::FileError);
        QTest::newRow("a million empty chunks")
            << riff("WAVE", junk.repeated(1000000) + format + data) << int(WaveHeaderReader::FileError);
        // 0xFFFFFFF0 is just under 4 GiB when unsigned and -16 when read as a signed 32-bit
        // number. Either reading has to end in FileError, with only 16 bytes of body present.
        QTest::newRow("fmt claims 4 GB") << riff("WAVE",
                                                 QByteArray("fmt ") + le32(0xFFFFFFF0u) + fmtBody(1, 2, 44100, 16))
                                         << int(WaveHeaderReader::FileError);
    }
    // The spies are read straight after processWavFile with no event loop in between, so this pins
    // that the header verdict is delivered before the call returns.
    void headerWalk()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, header);
        const QString in = m_dir.filePath("walk.wav");
        const QString out = m_dir.filePath("walk.ogg");
        QVERIFY(save(in, bytes));
        WaveToOgg front;
        QSignalSpy plain(&front, &WaveToOgg::signalWaveToOggStatus);
        QSignalSpy pub(&front, &WaveToOgg::signalWaveToOggStatusPub);
        QSignalSpy info(&front, &WaveToOgg::signalWaveToOggInformationsAvailable);
        // Two spies give counts but not which signal came first, so both signals also log into one
        // list. The plain signal has to precede the Pub one.
        QStringList order;
        connect(&front, &WaveToOgg::signalWaveToOggStatus, this, [&] { order << "plain"; });
        connect(&front, &WaveToOgg::signalWaveToOggStatusPub, this, [&] { order << "pub"; });
        front.processWavFile(in, out);
        QCOMPARE(plain.count(), 1);
        QCOMPARE(pub.count(), 1);
        QCOMPARE(order, (QStringList{"plain", "pub"}));
        QCOMPARE(plain.at(0).at(1).value<WaveHeaderReader::Status>(), WaveHeaderReader::Status(header));
        const auto expected =
            header == WaveHeaderReader::FileOK ? WaveToOgg::EncoderAvailable : WaveToOgg::EncoderNotAvailable;
        QCOMPARE(plain.at(0).at(0).value<WaveToOgg::Status>(), expected);
        QCOMPARE(info.count(), header == WaveHeaderReader::FileOK ? 1 : 0);
        // The fields are compared for one row only, because other accepted rows may differ:
        // "extensible ok", for example, has a format body of 18 bytes, not 16.
        if (header == WaveHeaderReader::FileOK && QTest::currentDataTag() == QByteArray("pcm stereo 44100")) {
            const auto i = info.at(0).at(0).value<WaveHeaderReader::WaveInformations>();
            QCOMPARE(i.firstChunkSize, 16);
            QCOMPARE(i.channelCount, 2);
            QCOMPARE(i.sampleRate, 44100);
            QCOMPARE(i.bitsPerSample, 16);
            QCOMPARE(i.blockAlign, 4);
        }
    }

    // chunksBefore includes the format chunk, so the data chunk is number chunksBefore + 1. With
    // maxChunks - 1 before it, it is the last chunk within the cap; with maxChunks before it, it
    // lies one too far.
    void dataChunkSearch_data()
    {
        QTest::addColumn<int>("chunksBefore");
        QTest::addColumn<bool>("found");
        QTest::newRow("format only") << 1 << true;
        QTest::newRow("up to the cap") << WaveHeaderReader::maxChunks - 1 << true;
        QTest::newRow("past the cap") << WaveHeaderReader::maxChunks << false;
        QTest::newRow("a million") << 1000000 << false;
    }
    void dataChunkSearch()
    {
        QFETCH(int, chunksBefore);
        QFETCH(bool, found);
        const QByteArray samples = tone(44100, 2, 10);
        const QByteArray bytes =
            riff("WAVE",
                 chunk("fmt ", fmtBody(1, 2, 44100, 16)) + chunk("JUNK", QByteArray()).repeated(chunksBefore - 1)
                     + chunk("data", samples));
        std::istringstream in(bytes.toStdString());
        qint64 offset = 0, size = 0;
        QCOMPARE(WaveHeaderReader::findDataChunk(in, bytes.size(), &offset, &size), found);
        if (found) {
            // The data chunk comes last and its 1764 bytes need no padding, so the samples start
            // at the file length less their own. With the format chunk alone that is 12 + 24 + 8 =
            // 44.
            QCOMPARE(offset, qint64(bytes.size() - samples.size()));
            QCOMPARE(size, qint64(samples.size()));
        }
    }

    // A missing input still gives exactly one status, with an empty text. The output file exists
    // afterwards all the same, so its presence says nothing about success.
    void missingInput()
    {
        const QString out = m_dir.filePath("created.ogg");
        WaveToOgg front;
        QSignalSpy plain(&front, &WaveToOgg::signalWaveToOggStatus);
        front.processWavFile(m_dir.filePath("absent.wav"), out);
        QCOMPARE(plain.count(), 1);
        QCOMPARE(plain.at(0).at(0).value<WaveToOgg::Status>(), WaveToOgg::FileToEncodeNotFound);
        QCOMPARE(plain.at(0).at(1).value<WaveHeaderReader::Status>(), WaveHeaderReader::FileError);
        QVERIFY(plain.at(0).at(2).toString().isEmpty());
        QVERIFY(QFileInfo::exists(out));
    }

    void encodeKeepsLengthAndTags_data()
    {
        QTest::addColumn<bool>("trailingChunk");
        QTest::newRow("data last") << false;
        QTest::newRow("chunk after data") << true;
    }
    void encodeKeepsLengthAndTags()
    {
        QFETCH(bool, trailingChunk);
        const QString in = makeWav("enc.wav", 500, trailingChunk);
        const QString out = m_dir.filePath("enc.ogg");
        QVERIFY(!in.isEmpty());
        WaveToOgg front;
        front.setTitle(QStringLiteral("Le chat"));
        front.setArtist(QStringLiteral("Classe"));
        QString text;
        QList<float> progress;
        const auto seen = runEncoding(front, in, out, &text, &progress);
        QCOMPARE(seen.last(), qMakePair(int(WaveToOgg::ProcessOK), int(WaveHeaderReader::FileOK)));
        QCOMPARE(text, out);
        // A successful encoding removes the WAV it read; unwritableOutputKeepsTheInput covers the
        // case where it has to stay.
        QVERIFY(!QFileInfo::exists(in));
        // exact frame count: neither the header nor a trailing chunk became sound
        QCOMPARE(framesOf(out), qint64(22050));
        // The test sets only a title and an artist, so the encoder and genre values come from the
        // encoding side.
        QCOMPARE(tagOf(out, "ENCODER"), QStringLiteral("OmbrixAudioV1::Vorbis"));
        QCOMPARE(tagOf(out, "GENRE"), QStringLiteral("Narrelis"));
        QCOMPARE(tagOf(out, "TITLE"), QStringLiteral("Le chat"));
        QCOMPARE(tagOf(out, "ISRC"), QString()); // empty values are written too
        // These are small whole numbers that a float holds exactly, so looking them up by equality
        // is dependable.
        QVERIFY(progress.contains(40.f) && progress.contains(50.f) && progress.contains(60.f));
        QCOMPARE(progress.last(), 100.f);
        // after 60 the share of the samples read so far, rising to 100
        const int at60 = progress.indexOf(60.f);
        // The entry after 60 is the first share of samples read and may well be lower than 60. The
        // comparison therefore starts with the second share against the first.
        for (int i = at60 + 2; i < progress.size(); ++i)
            QVERIFY(progress.at(i) >= progress.at(i - 1));

        // Tags, rate and duration are read before open is called, so the constructor alone has to
        // provide them.
        OggVorbisFileReader reader(out);
        QCOMPARE(reader.title(), QStringLiteral("Le chat"));
        QCOMPARE(reader.artist(), QStringLiteral("Classe"));
        QCOMPARE(reader.genre(), QStringLiteral("Narrelis"));
        QCOMPARE(reader.rate(), 44100L);
        QCOMPARE(reader.channels(), 2);
        QVERIFY(qAbs(reader.duration() - 0.5) < 0.001);
        QCOMPARE(reader.open(), 1);
        // The expected figure is 22050 frames times two, 44100, with no further factor for the two
        // channels.
        QCOMPARE(reader.pcmBytes(), 22050 * 2);
    }

    void oggToWaveKeepsRateAndChannels_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::newRow("stereo 44100") << 44100 << 2;
        QTest::newRow("mono 22050") << 22050 << 1;
        QTest::newRow("stereo 16000") << 16000 << 2;
        QTest::newRow("longer than one buffer step") << 44100 << 2; // 1.8 MB decoded
    }
    void oggToWaveKeepsRateAndChannels()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        const QString ogg = m_dir.filePath("in.ogg");
        const QString wav = m_dir.filePath("out.wav");
        // The length hangs on the row's name: this row encodes 10 s, the others 300 ms. Renaming
        // the row without changing this text would quietly shorten it.
        const bool longer = QTest::currentDataTag() == QByteArray("longer than one buffer step");
        QVERIFY(encodeOgg(ogg, rate, channels, longer ? 10000 : 300, "essai"));
        OggToWave converter;
        QSignalSpy errors(&converter, &OggToWave::signalOggtoWaveError);
        QVERIFY(converter.convert(ogg, wav));
        QCOMPARE(errors.count(), 0);
        QFile f(wav);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        // Offsets into a 44-byte WAV header: channels at 22, rate at 24, bits per sample at 34 and
        // the data size at 40, with the samples right after. The mono row at 22050 Hz has 6615
        // frames, so about 13230 bytes are expected there.
        QCOMPARE(qFromLittleEndian<quint16>(b.constData() + 22), quint16(channels));
        QCOMPARE(qFromLittleEndian<quint32>(b.constData() + 24), quint32(rate));
        QCOMPARE(qFromLittleEndian<quint16>(b.constData() + 34), quint16(16));
        const quint32 dataSize = qFromLittleEndian<quint32>(b.constData() + 40);
        QCOMPARE(qint64(dataSize), qint64(b.size() - 44));
        QCOMPARE(qint64(dataSize), framesOf(ogg) * channels * 2);
        // the same converter runs again
        QVERIFY(converter.convert(ogg, wav));
    }

    void oggToWaveStreamsInBoundedMemory()
    {
        // An hour of silence: 150 KB of Ogg, 57.6 MB of samples. They go to the file as they
        // are decoded; held whole, the peak of the process grew by their size and more.
        const QByteArray silence = craftedaudio::longSilence(8000, 1, 3600);
        QVERIFY(silence.size() > 0 && silence.size() < 1000000);
        const QString ogg = m_dir.filePath("hour.ogg");
        const QString wav = m_dir.filePath("hour.wav");
        QVERIFY(save(ogg, silence));
        const qint64 frames = framesOf(ogg);
        QVERIFY(frames >= 3600LL * 8000);

        // VmHWM is the highest resident size the process has reached, so unless it is reset an
        // earlier test could set the peak. Where the reset fails the file checks still run and
        // only the memory check is skipped.
        const bool peakReset = craftedaudio::resetPeakMemory();
        // Read after the Ogg bytes were built and its frames counted, so that memory already in
        // use belongs to the baseline.
        const qint64 before = craftedaudio::statusKb("VmRSS:");
        OggToWave converter;
        QVERIFY(converter.convert(ogg, wav));
        const qint64 peak = craftedaudio::statusKb("VmHWM:");
        QVERIFY(!QFileInfo::exists(wav + QStringLiteral(".part")));
        QFile f(wav);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.size(), 44 + frames * 2);
        QCOMPARE(qint64(qFromLittleEndian<quint32>(f.read(44).constData() + 40)), frames * 2);
        if (!peakReset)
            QSKIP("the peak memory of the process cannot be reset here");
        // 24 MB is less than half of the 57.6 MB of samples, so holding the decoded sound whole
        // would go over the limit while ordinary buffers stay below it.
        QVERIFY2(peak - before < 24 * 1024, qPrintable(QStringLiteral("peak grew by %1 KB").arg(peak - before)));
    }

    void unwritableOutputKeepsTheInput()
    {
        const QString in = makeWav("keep.wav", 100);
        QDir().mkpath(m_dir.filePath("gone"));
        const QString out = m_dir.filePath("gone/keep.ogg");
        WaveToOgg front;
        QSignalSpy plain(&front, &WaveToOgg::signalWaveToOggStatus);
        front.processWavFile(in, out);
        QCOMPARE(plain.last().at(0).value<WaveToOgg::Status>(), WaveToOgg::EncoderAvailable);
        // The folder exists while processWavFile looks at the output and is gone before encoding
        // starts, so the failure falls in the second stage.
        QVERIFY(QDir(m_dir.filePath("gone")).removeRecursively());
        front.encodeWavFile();
        QTRY_VERIFY_WITH_TIMEOUT(plain.count() >= 3, 20000);
        QCOMPARE(plain.last().at(0).value<WaveToOgg::Status>(), WaveToOgg::FileToWriteNotOpenable);
        QCOMPARE(plain.last().at(2).toString(), out);
        // A late ProcessOK or a late removal of the input would arrive after the error, so the
        // event loop gets a little more time before both are ruled out.
        QTest::qWait(100);
        QVERIFY(QFileInfo::exists(in));
        for (const auto &args : plain)
            QVERIFY(args.at(0).value<WaveToOgg::Status>() != WaveToOgg::ProcessOK);
    }

    // Separates two failures: a file that opens but holds no Vorbis stream, and a file that is not
    // there. The first must also raise the error signal exactly once.
    void oggToWaveErrors()
    {
        const QString bogus = m_dir.filePath("bogus.ogg");
        QVERIFY(save(bogus, QByteArray(5000, 'x')));
        OggToWave converter;
        QSignalSpy errors(&converter, &OggToWave::signalOggtoWaveError);
        QVERIFY(!converter.convert(bogus, m_dir.filePath("b.wav")));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.last().at(0).value<OggToWave::OggToWave_Error>(), OggToWave::Error_Open_Vorbis_CallBacks);
        QVERIFY(!converter.convert(m_dir.filePath("none.ogg"), m_dir.filePath("n.wav")));
        QCOMPARE(errors.last().at(0).value<OggToWave::OggToWave_Error>(), OggToWave::Error_Open_Infile);
    }

    void replaceFile_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("a new file") << "file" << true;
        QTest::newRow("rename fails: nothing to put in its place") << "missing" << false;
        QTest::newRow("rename fails: a folder in its place") << "folder" << false;
    }
    // The new sound goes over the old one in one step; a failed rename keeps the old one
    // (removed first, it was lost with it).
    void replaceFile()
    {
        QFETCH(QString, from);
        QFETCH(bool, replaced);
        const QString target = m_dir.filePath("replaced.wav");
        QVERIFY(save(target, "old sound"));
        const QString source = m_dir.filePath("replaced.wav.part");
        // The folder outlives the rows, so a source left by an earlier one, whether folder or
        // file, is cleared first. The value "missing" matches neither branch below and so leaves
        // no source at all.
        QDir(source).removeRecursively();
        QFile::remove(source);
        if (from == QLatin1String("file"))
            QVERIFY(save(source, "new sound"));
        else if (from == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(source));
        QCOMPARE(OmbrixAudioV1::replaceFile(source, target) == 0, replaced);
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray(replaced ? "new sound" : "old sound"));
    }

    // Pins the codes of open: -1 for a file that is absent and -2 for one that is not Vorbis,
    // against the 1 expected after a good encoding.
    void readerOnMissingFile()
    {
        OggVorbisFileReader reader(m_dir.filePath("missing.ogg"));
        QCOMPARE(reader.open(), -1);
        QVERIFY(reader.title().isEmpty());
        QCOMPARE(OggVorbisFileReader::supportedExtensions(), QStringList{"ogg"});
        const QString bogus = m_dir.filePath("bogus2.ogg");
        QVERIFY(save(bogus, QByteArray(100, 'y')));
        OggVorbisFileReader notOgg(bogus);
        QCOMPARE(notOgg.open(), -2);
    }
};

// No widget is used, so a QCoreApplication is enough, but its event loop is needed for the queued
// start and the waits. The moc file is included because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestOggVorbis)
#include "tst_oggvorbis.moc"
