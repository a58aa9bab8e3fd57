// Speech that cannot be heard must still end: the player that asked for it waits for the
// end of the utterance before it moves on or leaves its playing state.
#include <QTemporaryDir>
#include <QtTest>

#include "logcapture.h"
#include "ombrixpicottsv1.h"

class TestPicottsFailures : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // No sound server here: the output cannot open.
        qputenv("PULSE_SERVER", QFile::encodeName("unix:" + m_dir.filePath("no-server")));
    }

    void endsWhenNothingCanBeSynthesised()
    {
        // The temporary "folder" is a plain file, so the utterance has no file to go to
        // (even for root, who may write anywhere else).
        const QString notAFolder = m_dir.filePath("plain-file");
        QFile plain(notAFolder);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QByteArray oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(notAFolder));
        OmbrixPicottsV1 tts(OmbrixPicottsV1::fr);
        QSignalSpy begin(&tts, &OmbrixPicottsV1::beginOfPlay);
        QSignalSpy end(&tts, &OmbrixPicottsV1::endOfPlay);
        LogCapture log(OmbrixLoggingV1::LevelWarn);
        tts.obxPicoPlay(QStringLiteral("Bonjour"));
        qputenv("TMPDIR", oldTmp);
        QVERIFY(log.contains(QStringLiteral("cannot speak")));
        // Later, not inside the call: the end may start the next media.
        QCOMPARE(end.count(), 0);
        QVERIFY(end.wait(5000));
        QTest::qWait(100);
        QCOMPARE(end.count(), 1);
        QCOMPARE(begin.count(), 0);
        QVERIFY(tts.obxPicoCurrentFile().isEmpty());
    }

    void endsWhenTheOutputCannotOpen()
    {
        OmbrixPicottsV1 tts(OmbrixPicottsV1::fr);
        QSignalSpy end(&tts, &OmbrixPicottsV1::endOfPlay);
        tts.obxPicoPlay(QStringLiteral("Bonjour les enfants."));
        QVERIFY(!tts.obxPicoCurrentFile().isEmpty());
        QVERIFY(end.wait(30000));
        QTest::qWait(200);
        QCOMPARE(end.count(), 1);
        QVERIFY(tts.obxPicoCurrentFile().isEmpty());
    }
};

QTEST_MAIN(TestPicottsFailures)
#include "tst_picottsfailures.moc"
