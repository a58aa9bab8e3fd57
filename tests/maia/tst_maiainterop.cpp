// Our client and server against Python's standard XML-RPC module.
#include "maiabase64text.h"
#include "grovaneversion.h"
#include "maiacodec.h"
#include "maiafault.h"
#include "maiaxmlrpcclient.h"
#include "maiaxmlrpcserver.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "pythonpeer.h"
#include "answercollector.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// Strings arrive as UTF-8 bytes: turn them back into text, at every level.
QVariant asText(const QVariant &value)
{
    // Recurses through lists and maps and rebuilds them with text in place of bytes. Map keys are
    // already QString and stay as they are; numbers, booleans and dates fall through to the
    // default. Real binary data would be turned into text too, so callers must not pass a Base64
    // value through here.
    switch (value.userType()) {
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    case QMetaType::QVariantList: {
        QVariantList list;
        for (const QVariant &item : value.toList())
            list.append(asText(item));
        return list;
    }
    case QMetaType::QVariantMap: {
        QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            it.value() = asText(it.value());
        return map;
    }
    default:
        return value;
    }
}

} // namespace

// Echo methods for Python's client. A slot receives XML-RPC strings as bytes,
// so each echo says what it sends back.
class Echo : public QObject
{
    Q_OBJECT

public slots:
    // These overloads share the one registered name "echo", so the type of the argument has to
    // pick the slot. Binary data has a name of its own, as it arrives as a QByteArray just like a
    // string and could not be told apart by type.
    int echo(int value) { return value; }
    bool echo(bool value) { return value; }
    double echo(double value) { return value; }
    QString echo(QByteArray text) { return QString::fromUtf8(text); }
    QDateTime echo(QDateTime value) { return value; }
    QVariant echo(QVariantList list) { return asText(list); }
    QVariant echo(QVariantMap map) { return asText(map); }
    QByteArray echoBinary(QByteArray bytes) { return bytes; }
    // The fault travels as an ordinary return value inside a QVariant, and Python has to see it as
    // an XML-RPC fault.
    QVariant fail(int code, QByteArray text) { return QVariant::fromValue(MaiaFault(code, QString::fromUtf8(text))); }
};

// Runs both directions: callPython() sends our client's calls to the one PythonPeer that all those
// tests share, while pythonAgainstOurServer() starts its own Python process as the client of a
// server living in this process.
class TestMaiaInterop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void ourClientAgainstPython_data();
    void ourClientAgainstPython();
    void faultsFromPython();
    void negativeZeroKeepsItsSign();
    void fileBase64TextReachesPython();
    void pathIsKept();
    void twoClientsShareTheManager();
    void pythonAgainstOurServer();

private:
    // With no faultCode a fault is taken as unexpected and logged. Tests that want a fault pass
    // both pointers, which are overwritten on every call.
    QVariant callPython(const QString &method, const QVariantList &args, int *faultCode = nullptr,
                        QString *faultText = nullptr);
    // Created in initTestCase() and deleted in cleanupTestCase(), so it has no parent. Its tests
    // need the port read at start.
    PythonPeer *peer = nullptr;
};

void TestMaiaInterop::initTestCase()
{
    // The name and version set here come back in the user agent that pathIsKept() compares, so the
    // two places have to change together. The shared manager is installed before the first client
    // is made, and the application owns it.
    QCoreApplication::setApplicationName(QStringLiteral("grovane-dotline"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GROVANE_VERSION));
    OmbrixNetworkAccessManagerV1::setShared(new OmbrixNetworkAccessManagerV1(QCoreApplication::instance()));
    peer = new PythonPeer;
    // Port 0 means that Python did not start or printed no port. Its error channel then usually
    // tells why, so it becomes the failure message.
    QVERIFY2(peer->port != 0, peer->process.readAllStandardError().constData());
}

void TestMaiaInterop::cleanupTestCase()
{
    delete peer;
}

QVariant TestMaiaInterop::callPython(const QString &method, const QVariantList &args, int *faultCode,
                                     QString *faultText)
{
    // Client and receiver live for this one call, so the first entry of each list can belong to no
    // other call. On a timeout the test is marked as failed, but the function still returns an
    // invalid value, and the caller's next comparison then runs on that.
    MaiaXmlRpcClient client(QUrl(peer->url(QStringLiteral("/index.php"))));
    Receiver receiver;
    client.call(method, args, &receiver, SLOT(rpcAnswer(QVariant &, QNetworkReply *)), &receiver,
                SLOT(rpcFault(int, QString)));
    // With no answer the caller would read an empty value and no fault.
    if (!QTest::qWaitFor([&receiver] { return receiver.count() > 0; }, 15000))
        QTest::qFail("no answer from the Python peer", __FILE__, __LINE__);
    // value(0) on an empty list gives 0 and an empty text, so a call that succeeds clears what an
    // earlier fault left in the caller's variables.
    if (faultCode)
        *faultCode = receiver.codes.value(0);
    if (faultText)
        *faultText = receiver.texts.value(0);
    if (!faultCode && !receiver.codes.isEmpty())
        qWarning() << "fault" << receiver.codes.value(0) << receiver.texts.value(0);
    return receiver.values.value(0);
}

void TestMaiaInterop::ourClientAgainstPython_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("pythonType");

    const QDateTime when(QDate(2026, 12, 18), QTime(8, 30, 5));
    // The two ends of the 32-bit range. The lower one is written as a subtraction because
    // 2147483648 does not fit an int, so its negated literal would have a wider type than int.
    QTest::newRow("int") << QVariant(2147483647) << "int";
    QTest::newRow("negative int") << QVariant(-2147483647 - 1) << "int";
    QTest::newRow("true") << QVariant(true) << "bool";
    QTest::newRow("false") << QVariant(false) << "bool";
    QTest::newRow("double") << QVariant(0.1) << "float";
    QTest::newRow("double third") << QVariant(1.0 / 3.0) << "float";
    QTest::newRow("double large") << QVariant(1e300) << "float";
    QTest::newRow("double tiny") << QVariant(-2.5e-300) << "float";
    QTest::newRow("ascii string") << QVariant(QStringLiteral("hello")) << "str";
    QTest::newRow("empty string") << QVariant(QString("")) << "str";
    QTest::newRow("blank string") << QVariant(QStringLiteral("  \t ")) << "str";
    QTest::newRow("latin-1 string") << QVariant(QStringLiteral("d\u00e9j\u00e0 \u00e9t\u00e9 \u00ff")) << "str";
    QTest::newRow("oe ligature") << QVariant(QStringLiteral("c\u0153ur")) << "str";
    QTest::newRow("euro") << QVariant(QStringLiteral("5 \u20ac")) << "str";
    QTest::newRow("beyond the BMP") << QVariant(QStringLiteral("smile \U0001F600")) << "str";
    QTest::newRow("markup characters") << QVariant(QStringLiteral("a < b & c > d ]]>")) << "str";
    // Every byte value once, including zero and sequences that are not UTF-8. As 256 is 85 × 3 +
    // 1, the Base64 text also ends in padding.
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    QTest::newRow("base64") << QVariant(bytes) << "Binary";
    QTest::newRow("datetime") << QVariant(when) << "DateTime";
    QTest::newRow("empty array") << QVariant(QVariantList()) << "list";
    QTest::newRow("array") << QVariant(QVariantList{1, QStringLiteral("two"), 3.5, QVariantList{true, QVariantList()}})
                           << "list";
    QVariantMap nested;
    nested[QStringLiteral("list")] = QVariantList{1, 2};
    nested[QStringLiteral("when")] = when;
    QVariantMap map;
    map[QStringLiteral("name")] = QStringLiteral("\u00e9l\u00e8ve \u0153 \u20ac");
    map[QStringLiteral("age")] = 8;
    map[QStringLiteral("nested")] = nested;
    QTest::newRow("struct") << QVariant(map) << "dict";
}

void TestMaiaInterop::ourClientAgainstPython()
{
    QFETCH(QVariant, value);
    QFETCH(QString, pythonType);
    // Asks Python first what type it sees. An echo alone would also succeed if a value went out
    // and came back under the same wrong type.
    QCOMPARE(QString::fromUtf8(callPython(QStringLiteral("typeName"), {value}).toByteArray()), pythonType);
    // Base64 and strings both arrive as bytes: only strings are text.
    const QVariant raw = callPython(QStringLiteral("echo"), {value});
    const QVariant back = value.userType() == QMetaType::QByteArray ? raw : asText(raw);
    // QVariant's comparison may convert between types, so 1 and true could pass as equal. The
    // types are therefore compared before the values.
    QCOMPARE(back.userType(), value.userType());
    QCOMPARE(back, value);
}

void TestMaiaInterop::negativeZeroKeepsItsSign()
{
    // Python judges the sign here, as 0.0 and -0.0 are equal to each other and an echoed value
    // compared with == would prove nothing. The second call shows that a positive zero does not
    // gain a sign.
    QCOMPARE(callPython(QStringLiteral("isNegativeZero"), {-0.0}), QVariant(true));
    QCOMPARE(callPython(QStringLiteral("isNegativeZero"), {0.0}), QVariant(false));
    // Python writes it back as "-0.0".
    const QVariant back = callPython(QStringLiteral("echo"), {-0.0});
    QCOMPARE(back.userType(), int(QMetaType::Double));
    QVERIFY(back.toDouble() == 0 && std::signbit(back.toDouble()));
}

// The text of a file written in chunks is one Python string among its neighbours.
void TestMaiaInterop::fileBase64TextReachesPython()
{
    QTemporaryDir dir;
    // Three full chunks and one byte more, so the text crosses several chunk edges and ends in a
    // short chunk that needs padding.
    QByteArray bytes(3 * Maia::base64ChunkBytes + 1, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(QRandomGenerator::global()->bounded(256));
    QFile file(dir.filePath(QStringLiteral("package.obx")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QVariantMap map;
    map[QStringLiteral("A")] = QStringLiteral("a < b & \u00e9");
    // The value names the file, and the text is made from its content when the call is written. A
    // QVariantMap is sorted by key, so B is written between two texts that need escaping, and a
    // chunk that spoiled its surroundings would show in A or C.
    map[QStringLiteral("B")] = QVariant::fromValue(MaiaBase64Text(file.fileName()));
    map[QStringLiteral("C")] = QStringLiteral("]]>");
    QCOMPARE(QString::fromUtf8(callPython(QStringLiteral("typeName"), {map}).toByteArray()), QStringLiteral("dict"));
    const QVariantMap back = callPython(QStringLiteral("echo"), {map}).toMap();
    QCOMPARE(QString::fromUtf8(back.value(QStringLiteral("A")).toByteArray()), map.value(QStringLiteral("A")).toString());
    // The file goes out as a string, not as a base64 element, so what comes back is the Base64
    // text itself, not the decoded bytes.
    QVERIFY(back.value(QStringLiteral("B")).toByteArray() == bytes.toBase64());
    QCOMPARE(back.value(QStringLiteral("C")).toByteArray(), QByteArray("]]>"));
}

void TestMaiaInterop::faultsFromPython()
{
    int code = 0;
    QString text;
    // The return value is not used: on a fault it is invalid, and the result lies in code and
    // text.
    callPython(QStringLiteral("fail"), {42, QStringLiteral("\u00e9chec \u0153 \u20ac")}, &code, &text);
    QCOMPARE(code, 42);
    QCOMPARE(text, QStringLiteral("\u00e9chec \u0153 \u20ac"));

    callPython(QStringLiteral("noSuchMethod"), {}, &code, &text);
    // Python's dispatcher reports an exception raised inside it, such as the one for an unknown
    // method, as fault 1 with the exception's text.
    QCOMPARE(code, 1);
    QVERIFY2(text.contains(QLatin1String("is not supported")), qPrintable(text));
}

void TestMaiaInterop::pathIsKept()
{
    const QVariantMap info = callPython(QStringLiteral("requestInfo"), {}).toMap();
    // The peer tells what it saw of the HTTP request, so these are the path and headers as they
    // were really sent. callPython() uses /index.php for its address.
    QCOMPARE(QString::fromUtf8(info.value(QStringLiteral("path")).toByteArray()), QStringLiteral("/index.php"));
    QCOMPARE(QString::fromUtf8(info.value(QStringLiteral("userAgent")).toByteArray()),
             QStringLiteral("grovane-dotline/" GROVANE_VERSION " libmaia/0.2nubrant1"));
    QCOMPARE(QString::fromUtf8(info.value(QStringLiteral("contentType")).toByteArray()), QStringLiteral("text/xml"));
}

void TestMaiaInterop::twoClientsShareTheManager()
{
    // Two endpoints of the same peer, calls interleaved: each answer goes to
    // the client that sent it, and to the slots of that very call.
    MaiaXmlRpcClient files(QUrl(peer->url(QStringLiteral("/index.php"))));
    MaiaXmlRpcClient library(QUrl(peer->url(QStringLiteral("/Xserver2.php"))));
    Receiver filesReceiver;
    Receiver libraryReceiver;
    // Twelve calls are under way before the event loop runs again, and the fault makes a seventh
    // for library. The payloads differ by type, strings for files and ints for library, so an
    // answer given to the wrong client is noticed.
    for (int i = 0; i < 6; ++i) {
        files.call(QStringLiteral("echo"), {QStringLiteral("files %1").arg(i)}, &filesReceiver,
                   SLOT(rpcAnswer(QVariant &, QNetworkReply *)), &filesReceiver, SLOT(rpcFault(int, QString)));
        library.call(QStringLiteral("echo"), {i}, &libraryReceiver, SLOT(rpcAnswer(QVariant &, QNetworkReply *)),
                     &libraryReceiver, SLOT(rpcFault(int, QString)));
    }
    library.call(QStringLiteral("fail"), {9, QStringLiteral("library")}, &libraryReceiver,
                 SLOT(rpcAnswer(QVariant &, QNetworkReply *)), &libraryReceiver, SLOT(rpcFault(int, QString)));
    QTRY_VERIFY_WITH_TIMEOUT(filesReceiver.count() == 6 && libraryReceiver.count() == 7, 30000);
    // The counts are read again after a short wait: an answer delivered twice would bring them
    // above 6 and 7.
    QTest::qWait(100);
    QCOMPARE(filesReceiver.count(), 6);
    QCOMPARE(libraryReceiver.count(), 7);
    QVERIFY(filesReceiver.codes.isEmpty());
    QStringList texts;
    for (const QVariant &value : qAsConst(filesReceiver.values))
        texts.append(QString::fromUtf8(value.toByteArray()));
    // Answers may arrive in any order, so both lists are sorted before they are compared.
    texts.sort();
    QCOMPARE(texts, (QStringList{"files 0", "files 1", "files 2", "files 3", "files 4", "files 5"}));
    QList<int> numbers;
    for (const QVariant &value : qAsConst(libraryReceiver.values)) {
        QCOMPARE(value.userType(), int(QMetaType::Int));
        numbers.append(value.toInt());
    }
    std::sort(numbers.begin(), numbers.end());
    QCOMPARE(numbers, (QList<int>{0, 1, 2, 3, 4, 5}));
    QCOMPARE(libraryReceiver.codes, QList<int>{9});
    QCOMPARE(libraryReceiver.texts, QStringList{QStringLiteral("library")});
}

void TestMaiaInterop::pythonAgainstOurServer()
{
    Echo echo;
    // Port 0 lets the system pick a free port, which listeningPort() then gives to the Python
    // command line.
    MaiaXmlRpcServer server(QHostAddress::LocalHost, 0);
    server.registerMethod(QStringLiteral("echo"), &echo, "echo");
    server.registerMethod(QStringLiteral("echoBinary"), &echo, "echoBinary");
    server.registerMethod(QStringLiteral("fail"), &echo, "fail");

    qRegisterMetaType<QProcess::ExitStatus>();
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    QSignalSpy finished(&python, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    python.start(QStringLiteral("python3"),
                 {QStringLiteral(OMBRIX_TEST_SOURCE_DIR "/xmlrpc_peer.py"), QStringLiteral("call"),
                  QStringLiteral("http://127.0.0.1:%1/RPC2").arg(server.listeningPort())});
    QVERIFY(python.waitForStarted(20000));
    // The server answers from this thread's event loop, and the spy's wait keeps that loop
    // running. A blocking waitForFinished() would leave Python's requests unanswered until both
    // sides gave up.
    const bool done = finished.wait(45000);
    if (!done)
        python.kill();
    // Read before the checks, so that Python's own report, with its errors merged in, is the
    // message of whichever check fails.
    const QByteArray output = python.readAll();
    QVERIFY2(done, output.constData());
    QVERIFY2(python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0, output.constData());
}

QTEST_GUILESS_MAIN(TestMaiaInterop)
#include "tst_maiainterop.moc"
