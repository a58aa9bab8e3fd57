#include "maiaxmlrpcclient.h"
#include "answercollector.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "standin.h"

#include <QApplication>
#include <QNetworkReply>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

// Calls to peers that accept and then stall, served by the shared stand-in.
class TestMaiaXmlRpcTimeouts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void timeoutSetting_data();
    void timeoutSetting();
    void stalledPeerEndsAsAFault_data();
    void stalledPeerEndsAsAFault();
    void answeredCallIsNotCut();
    void slowAnswerThatKeepsMovingIsNotCut();

private:
    Receiver receiver;
};

void TestMaiaXmlRpcTimeouts::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // QSettings() without arguments finds its storage through these two names, so they must be set
    // before init() first touches the settings.
    QCoreApplication::setOrganizationName(QStringLiteral("maia-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_maiaxmlrpctimeouts"));
    OmbrixNetworkAccessManagerV1::setShared(new OmbrixNetworkAccessManagerV1(qApp));
}

void TestMaiaXmlRpcTimeouts::init()
{
    // Stored settings persist, and init() runs before each data row: without this, the value of
    // one row would still be there for a row that expects the default.
    QSettings().remove(QStringLiteral("xmlrpc/timeout"));
    receiver.values.clear();
    receiver.codes.clear();
    receiver.texts.clear();
}

void TestMaiaXmlRpcTimeouts::timeoutSetting_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<int>("msecs");
    // An invalid QVariant means that the key is not written at all.
    QTest::newRow("unset") << QVariant() << 60000;
    QTest::newRow("seconds") << QVariant(QStringLiteral("20")) << 20000;
    QTest::newRow("fraction") << QVariant(QStringLiteral("0.5")) << 500;
    // Zero, negative and unreadable values fall back to the default of 60 s; none of them means
    // "no limit".
    QTest::newRow("zero") << QVariant(QStringLiteral("0")) << 60000;
    QTest::newRow("negative") << QVariant(QStringLiteral("-3")) << 60000;
    QTest::newRow("not a number") << QVariant(QStringLiteral("soon")) << 60000;
    // Capped at one day, 86400000 ms. Uncapped, 31536000 s would be 31536000000 ms, far beyond
    // what a 32-bit int holds.
    QTest::newRow("a year") << QVariant(QStringLiteral("31536000")) << 24 * 3600 * 1000;
}

void TestMaiaXmlRpcTimeouts::timeoutSetting()
{
    QFETCH(QVariant, setting);
    QFETCH(int, msecs);
    if (setting.isValid())
        QSettings().setValue(QStringLiteral("xmlrpc/timeout"), setting);
    QCOMPARE(MaiaXmlRpcClient::timeoutMsecs(), msecs);
}

void TestMaiaXmlRpcTimeouts::stalledPeerEndsAsAFault_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("accepts and never answers") << "silent";
    QTest::newRow("header a byte at a time") << "trickle-header";
    QTest::newRow("body a byte at a time") << "trickle-body";
    // Kilobytes in every period, but the whole call ends at the limit counted from its sending.
    QTest::newRow("moving, past the limit in all") << "steady";
}

void TestMaiaXmlRpcTimeouts::stalledPeerEndsAsAFault()
{
    QFETCH(QString, kind);
    QSettings().setValue(QStringLiteral("xmlrpc/timeout"), QStringLiteral("1"));
    // The path is joined on without a separator, so the base address has to end in a slash.
    MaiaXmlRpcClient client(QUrl(QString::fromLocal8Bit(qgetenv("OMBRIX_STANDIN_BASE")) + "xmlrpc-stall/" + kind));
    client.call(QStringLiteral("m"), {1}, &receiver, SLOT(rpcAnswer(QVariant &, QNetworkReply *)), &receiver,
                SLOT(rpcFault(int, QString)));
    // Served to the end, the trickled answers would take over 20 s.
    QTRY_COMPARE_WITH_TIMEOUT(receiver.count(), 1, 15000);
    // The 404 test expects this same code, so only the text tells a timeout from another failure.
    QCOMPARE(receiver.codes.value(0), -32300);
    const QString text = receiver.texts.value(0);
    QVERIFY2(text.startsWith(QLatin1String("no answer within 1 s :: ")), qPrintable(text));
}

void TestMaiaXmlRpcTimeouts::answeredCallIsNotCut()
{
    // A prompt 404 is an answer, not a timeout.
    QSettings().setValue(QStringLiteral("xmlrpc/timeout"), QStringLiteral("1"));
    MaiaXmlRpcClient client(QUrl(QString::fromLocal8Bit(qgetenv("OMBRIX_STANDIN_BASE")) + "nothing-here"));
    client.call(QStringLiteral("m"), {}, &receiver, SLOT(rpcAnswer(QVariant &, QNetworkReply *)), &receiver,
                SLOT(rpcFault(int, QString)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.count(), 1, 15000);
    QCOMPARE(receiver.codes.value(0), -32300);
    // 203 is QNetworkReply::ContentNotFoundError, Qt's error for a 404.
    QVERIFY2(receiver.texts.value(0).endsWith(QLatin1String(" :: 203")), qPrintable(receiver.texts.value(0)));
}

void TestMaiaXmlRpcTimeouts::slowAnswerThatKeepsMovingIsNotCut()
{
    // Several seconds in all, within the limit.
    QSettings().setValue(QStringLiteral("xmlrpc/timeout"), QStringLiteral("12"));
    MaiaXmlRpcClient client(QUrl(QString::fromLocal8Bit(qgetenv("OMBRIX_STANDIN_BASE")) + "xmlrpc-stall/steady"));
    client.call(QStringLiteral("m"), {}, &receiver, SLOT(rpcAnswer(QVariant &, QNetworkReply *)), &receiver,
                SLOT(rpcFault(int, QString)));
    // The wait is longer than the 12 s limit, so a call cut by the limit still shows up as a
    // fault, with its text printed below.
    QTRY_COMPARE_WITH_TIMEOUT(receiver.count(), 1, 15000);
    QVERIFY2(receiver.codes.isEmpty(), qPrintable(receiver.texts.value(0)));
    // The full length proves that the body arrived whole. With no value received, value(0) gives
    // an empty array and the comparison fails.
    QCOMPARE(receiver.values.value(0).toByteArray(), QByteArray(24000, 'a'));
}

OMBRIX_STANDIN_MAIN(TestMaiaXmlRpcTimeouts)
#include "tst_maiaxmlrpctimeouts.moc"
