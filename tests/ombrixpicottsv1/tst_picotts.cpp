/*
 * Checks how a text is cut into tagged pieces for the speech engine, how language codes become
 * numbers, and what playing a text writes and signals. The first tests need no sound. The later
 * ones synthesise French, read the WAV file as soon as obxPicoPlay() returns, then let the event
 * loop bring the signals. The sound fixture is started once before all tests and stopped after
 * them.
 */
#include <QtTest>

#include "../ombrixmultimediav1/pulsefixture.h"
#include "ombrixpicottsv1.h"

namespace {
// WAV header numbers are stored low byte first, whatever the host's order. Nothing checks the
// length: b must hold at least at + 4 bytes.
quint32 le32(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 le16(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}
} // namespace

class TestPicotts : public QObject
{
    Q_OBJECT
    PulseFixture m_pulse;

private slots:
    void initTestCase() { QVERIFY(m_pulse.start()); }
    void cleanupTestCase() { m_pulse.stop(); }

    void pieces()
    {
        // The cut falls on each full stop, which is dropped, and the next piece keeps its leading
        // space. What follows the last stop counts as a piece even when empty, hence three here
        // and one for a text without a stop.
        const QList<QByteArray> p = OmbrixPicottsV1::obxPicoPieces(QStringLiteral("Bonjour. Au revoir."), 80);
        QCOMPARE(p.size(), 3);
        const QByteArray open("<pitch level=\"100\"><speed level=\"80\">");
        const QByteArray close("</speed></pitch>");
        // The closing zero byte counts in the piece's size, so the expected value has to add it
        // explicitly.
        QCOMPARE(p.at(0), open + "Bonjour" + close + QByteArray(1, '\0'));
        QCOMPARE(p.at(1), open + " Au revoir" + close + QByteArray(1, '\0'));
        QCOMPARE(p.at(2), open + close + QByteArray(1, '\0'));
        QCOMPARE(OmbrixPicottsV1::obxPicoPieces(QStringLiteral("Sans point"), 100).size(), 1);
        // The two bytes are é in UTF-8.
        QCOMPARE(OmbrixPicottsV1::obxPicoPieces(QStringLiteral("é"), 100).at(0).count("\xc3\xa9"), 1);
    }

    void longPieceFitsTheEngine()
    {
        const QString words = QStringLiteral("mot ").repeated(20000); // 80000 bytes, no full stop
        const QList<QByteArray> p = OmbrixPicottsV1::obxPicoPieces(words, 100);
        // 80000 bytes cannot fit in two pieces of at most 32767, so even without a full stop there
        // must be three or more.
        QVERIFY(p.size() >= 3);
        const QByteArray open("<pitch level=\"100\"><speed level=\"100\">");
        const int tail = int(strlen("</speed></pitch>")) + 1;
        QByteArray joined;
        for (const QByteArray &piece : p) {
            QVERIFY(piece.size() <= 32767);
            QVERIFY(piece.startsWith(open));
            // Strips the tags and the zero byte from each piece. The rest, joined, must equal the
            // input, so a cut may neither lose nor repeat a byte.
            joined += piece.mid(open.size(), piece.size() - open.size() - tail);
        }
        QCOMPARE(joined, words.toUtf8());
    }

    void codes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("fromCode");
        QTest::addColumn<int>("afterSetLang"); // starting from 2
        QTest::newRow("fr") << "fr" << 4 << 4;
        // 0 is a real language, so failure has to be tested as -1, not as zero.
        QTest::newRow("us") << "us" << 0 << 0;
        QTest::newRow("it") << "it" << 5 << 5;
        // A code that gives -1 leaves the current language alone: from 2, "fr" moves to 4 but "FR"
        // stays at 2, since case counts.
        QTest::newRow("None") << "None" << -1 << 2;
        QTest::newRow("Unset") << "Unset" << -1 << 2;
        QTest::newRow("unknown") << "xx" << -1 << 2;
        QTest::newRow("case") << "FR" << -1 << 2;
    }
    void codes()
    {
        QFETCH(QString, code);
        QTEST(OmbrixPicottsV1::obxPicoLangFromCode(code), "fromCode");
        OmbrixPicottsV1 tts(2);
        tts.slotObxPicoSetLang(code);
        QTEST(tts.obxPicoGetLanguage(), "afterSetLang");
    }

    void noLanguageEndsAtOnce()
    {
        OmbrixPicottsV1 tts(-1);
        QSignalSpy end(&tts, &OmbrixPicottsV1::endOfPlay);
        tts.obxPicoPlay(QStringLiteral("Bonjour"));
        // There is no wait: the signal must come before obxPicoPlay() returns, so whoever waits
        // for the end is released even when nothing can be spoken.
        QCOMPARE(end.count(), 1);
        QVERIFY(tts.obxPicoCurrentFile().isEmpty());
    }

    void speaksFrench()
    {
        OmbrixPicottsV1 tts(OmbrixPicottsV1::fr);
        tts.obxPicoSetSpeed(80);
        QSignalSpy begin(&tts, &OmbrixPicottsV1::beginOfPlay);
        QSignalSpy end(&tts, &OmbrixPicottsV1::endOfPlay);
        tts.obxPicoPlay(QStringLiteral("Bonjour les enfants. À toi de jouer."));
        // The name is read now because it is cleared once playing ends.
        const QString file = tts.obxPicoCurrentFile();
        QVERIFY(!file.isEmpty());
        QVERIFY(QFileInfo(file).fileName().startsWith(QStringLiteral("gv-")));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray wav = f.readAll();
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        QCOMPARE(le16(wav, 22), quint16(1)); // mono
        QCOMPARE(le32(wav, 24), 16000u); // 16 kHz
        QCOMPARE(le16(wav, 34), quint16(16));
        // 44 bytes of header, then 16000 samples a second of 2 bytes each: 16000 bytes are half a
        // second.
        QVERIFY2(wav.size() > 44 + 16000, qPrintable(QString::number(wav.size()))); // over half a second of speech
        QVERIFY(begin.wait(20000) || begin.count() == 1);
        QVERIFY(end.wait(30000));
        QCOMPARE(end.count(), 1);
        QVERIFY(tts.obxPicoCurrentFile().isEmpty());
        QVERIFY(QFileInfo::exists(file)); // kept until the object goes
    }

    void stopIsSilentAndFilesGoWithTheObject()
    {
        QStringList files;
        {
            OmbrixPicottsV1 tts(OmbrixPicottsV1::fr);
            QSignalSpy end(&tts, &OmbrixPicottsV1::endOfPlay);
            tts.obxPicoPlay(QStringLiteral("Un"));
            files << tts.obxPicoCurrentFile();
            // The second text replaces the first while it plays, under a new file name, and the
            // first file must remain.
            tts.obxPicoPlay(QStringLiteral("Deux"));
            files << tts.obxPicoCurrentFile();
            QVERIFY(files.at(0) != files.at(1));
            QVERIFY(QFileInfo::exists(files.at(0)) && QFileInfo::exists(files.at(1)));
            tts.obxPicoStop();
            // Leaves time for a late signal: neither the replaced text nor the stopped one may
            // report an end.
            QTest::qWait(500);
            QCOMPARE(end.count(), 0);
        }
        // The inner block has destroyed the object, which must take both files with it.
        QVERIFY(!QFileInfo::exists(files.at(0)));
        QVERIFY(!QFileInfo::exists(files.at(1)));
    }
};

QTEST_MAIN(TestPicotts)
#include "tst_picotts.moc"
