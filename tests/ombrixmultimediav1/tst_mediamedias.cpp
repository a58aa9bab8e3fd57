/*
 * Checks a value type that holds a picture, a sound and a text: constructor order, debug output,
 * the emptiness test, equality and copying. The slots build their own objects and share no state,
 * so their order does not matter. The emptiness cases come from a table that Qt Test feeds to the
 * slot row by row.
 */
#include <QtTest>

#include "ombrixmediamedias.h"

class TestMediaMedias : public QObject
{
    Q_OBJECT
private slots:
    void constructorOrder()
    {
        const OmbrixMediaMedias m(QStringLiteral("P.png"), QStringLiteral("S.ogg"), QStringLiteral("T"));
        QCOMPARE(m.obxMediaMediaGetPicture(), QStringLiteral("P.png"));
        QCOMPARE(m.obxMediaMediaGetSound(), QStringLiteral("S.ogg"));
        QCOMPARE(m.obxMediaMediaGetText(), QStringLiteral("T"));

        // The expected text has no blank between the quoted parts, so the stream operator must
        // switch off QDebug's automatic spacing.
        QString out;
        QDebug(&out) << m;
        QCOMPARE(out, QStringLiteral("\"P.png\"\"S.ogg\"\"T\""));
    }

    void emptiness_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("empty");
        QTest::newRow("all empty") << QString() << QString() << QString() << true;
        QTest::newRow("text only") << QString() << QString() << QStringLiteral("bonjour") << false;
        QTest::newRow("sound only") << QString() << QStringLiteral("a.ogg") << QString() << false;
        QTest::newRow("picture only") << QStringLiteral("a.png") << QString() << QString() << false;
    }
    void emptiness()
    {
        QFETCH(QString, picture);
        QFETCH(QString, sound);
        QFETCH(QString, text);
        QFETCH(bool, empty);
        QCOMPARE(OmbrixMediaMedias(picture, sound, text).obxMediaMediaIsEmpty(), empty);
        QVERIFY(OmbrixMediaMedias().obxMediaMediaIsEmpty());
    }

    void equality()
    {
        const OmbrixMediaMedias a(QStringLiteral("p"), QStringLiteral("s1"), QStringLiteral("t"));
        // Differs from a in the sound alone, so equality has to look at that part too.
        OmbrixMediaMedias b(QStringLiteral("p"), QStringLiteral("s2"), QStringLiteral("t"));
        QVERIFY(!(a == b));
        OmbrixMediaMedias c = a;
        QVERIFY(c == a);
        // Changing the copy must leave a as it was.
        c.obxMediaMediaSetText(QStringLiteral("T"));
        QVERIFY(!(c == a)); // case-sensitive
        QCOMPARE(c.obxMediaMediaGetText(), QStringLiteral("T"));
        b = a;
        QVERIFY(b == a);
    }
};

QTEST_APPLESS_MAIN(TestMediaMedias)
#include "tst_mediamedias.moc"
