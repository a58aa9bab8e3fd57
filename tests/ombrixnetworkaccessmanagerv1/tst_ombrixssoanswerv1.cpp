/*
 * Checks the reading of XML-RPC answers into QVariants and the writing of a call without
 * parameters. One table pairs each value form with the variant it must give, wrapped in a complete
 * methodResponse; another lists documents that must be turned down. Reading reports through its
 * return value, with the result and an error text as outputs, and a refusal must leave the result
 * as it was. Everything works on byte arrays in memory, so no application object or event loop is
 * needed.
 */
#include <QtTest>

#include "ombrixssoanswerv1.h"

class TestSSOAnswer : public QObject
{
    Q_OBJECT
private slots:
    void values_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("string") << QByteArray("<string>Zoé &amp; co</string>") << QVariant(QStringLiteral("Zoé & co"));
        // A value without a type element is read as a string; the second item of the array row
        // relies on this too.
        QTest::newRow("bare text") << QByteArray("brut") << QVariant(QStringLiteral("brut"));
        QTest::newRow("int") << QByteArray("<int>42</int>") << QVariant(42);
        QTest::newRow("i4") << QByteArray("<i4>-7</i4>") << QVariant(-7);
        QTest::newRow("boolean") << QByteArray("<boolean>1</boolean>") << QVariant(true);
        // Base64 gives a QByteArray, not a string: aGk= becomes the two bytes "hi".
        QTest::newRow("base64") << QByteArray("<base64>aGk=</base64>") << QVariant(QByteArray("hi"));
        QTest::newRow("array") << QByteArray("<array><data><value><int>1</int></value><value>x</value></data></array>")
                               << QVariant(QVariantList{1, QStringLiteral("x")});
        QVariantMap m;
        m.insert(QStringLiteral("nom"), QStringLiteral("Durand"));
        QTest::newRow("struct") << QByteArray(
            "<struct><member><name>nom</name><value><string>Durand</string></value></member></struct>")
                                << QVariant(m);
    }
    void values()
    {
        QFETCH(QByteArray, value);
        QFETCH(QVariant, expected);
        const QByteArray doc = "<?xml version=\"1.0\"?><methodResponse><params><param><value>" + value
            + "</value></param></params></methodResponse>";
        QVariant got;
        QString error;
        QVERIFY2(OmbrixSSOAnswerV1::readMethodResponse(doc, &got, &error), qPrintable(error));
        QCOMPARE(got, expected);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not xml") << QByteArray("hello");
        // Well-formed, yet a fault carries no result and counts as a refusal.
        QTest::newRow("fault") << QByteArray(
            "<methodResponse><fault><value><struct></struct></value></fault></methodResponse>");
        QTest::newRow("truncated") << QByteArray("<methodResponse><params><param><value><struct>");
        QTest::newRow("bad int") << QByteArray(
            "<methodResponse><params><param><value><int>x</int></value></param></params></methodResponse>");
        QTest::newRow("unknown type") << QByteArray(
            "<methodResponse><params><param><value><blob/></value></param></params></methodResponse>");
        QTest::newRow("other root") << QByteArray("<methodCall/>");
        // 200000 levels of 20 bytes make about 4 MB, less than half the size of the next row. The
        // reader has to come back with an error instead of exhausting the stack.
        QByteArray deep = "<methodResponse><params><param><value>";
        for (int i = 0; i < 200000; ++i)
            deep += "<array><data><value>";
        QTest::newRow("deep nesting") << deep;
        QTest::newRow("oversized") << QByteArray(9 * 1024 * 1024, ' ');
    }
    void refused()
    {
        QFETCH(QByteArray, document);
        // A marker value: it shows that a refused document, even one that breaks off halfway,
        // never overwrites the caller's variant.
        QVariant got(QStringLiteral("unchanged"));
        QString error;
        QVERIFY(!OmbrixSSOAnswerV1::readMethodResponse(document, &got, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(got, QVariant(QStringLiteral("unchanged")));
    }

    void callDocument()
    {
        const QByteArray doc = OmbrixSSOAnswerV1::methodCall(QStringLiteral("ombrix.sso.login"));
        // Looks for the call inside the document, so that an XML declaration may stand before it.
        QVERIFY(doc.contains("<methodCall><methodName>ombrix.sso.login</methodName><params></params></methodCall>"));
    }
};

QTEST_APPLESS_MAIN(TestSSOAnswer)
#include "tst_ombrixssoanswerv1.moc"
