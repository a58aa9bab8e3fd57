/*
 * Runs a MaiaXmlRpcServer on a free loopback port and talks to it over plain TCP sockets, so the
 * HTTP framing, the limits and the XML-RPC answers are checked as raw bytes. A test encodes a
 * call, wraps it in a POST, sends it through a recording peer, waits for the server to close the
 * connection and decodes what came back. The close marks the end of an answer, so a second call
 * needs a second peer. The last tests check the header classes alone, without a socket.
 */
#include "maiafault.h"
#include "maiaobject.h"
#include "maiaxmlrpcserver.h"
#include "qhttprequestheader.h"
#include "qhttpresponseheader.h"

#include "logcapture.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTimer>
#include <QTest>

// QTest::addColumn and QFETCH carry values by meta-type, so the list type used by allowList_data
// has to be known there.
Q_DECLARE_METATYPE(QList<QHostAddress>)

// Slots served by the test server.
class Served : public QObject
{
    Q_OBJECT

public slots:
    int add(int a, int b) { return a + b; }
    // Takes QByteArray because strings from a call reach a slot in that type; the same argument
    // sent to greet, which takes QString, ends in -32602.
    QByteArray upper(QByteArray text) { return text.toUpper(); }
    QString greet(QString name) { return QStringLiteral("hello ") + name; }
    // A MaiaFault returned inside a QVariant becomes a fault answer with its own code and text,
    // here 4 and "x", instead of a value.
    QVariant failing() { return QVariant::fromValue(MaiaFault(4, QStringLiteral("x"))); }
    // Changes its own copy of the map and returns it, so one call checks maps in both directions.
    QVariantMap describe(QVariantMap map)
    {
        map[QStringLiteral("seen")] = true;
        return map;
    }
    // Has no result to show that it ran, so it leaves a count.
    void nothing() { ++calls; }
    // The type matters, not the number: a qlonglong has no encoding here, so the slot runs but the
    // caller gets -32603.
    QVariant unencodable() { return QVariant(qint64(1)); }
    // The result tells which overload ran: 0 for the one without arguments, 1 for the one taking
    // an int.
    int arity() { return 0; }
    int arity(int) { return 1; }
    // The call in faults_data matches this signature exactly, so only the number of arguments can
    // be the cause of its -32602.
    int sum11(int a, int b, int c, int d, int e, int f, int g, int h, int i, int j, int k)
    {
        return a + b + c + d + e + f + g + h + i + j + k;
    }

public:
    // Starts at 0 for each test and each data row, because init makes a new Served.
    int calls = 0;
};

namespace {

// Encodes with the library's own client side. The result is already UTF-8, so its size() is the
// byte count that Content-Length needs.
QByteArray callBody(const QString &method, const QVariantList &args)
{
    MaiaObject object;
    return object.prepareCall(method, args).toUtf8();
}

// Writes two fields of its own besides Content-Length, as a header with a single field is refused.
// Anything passed in extraHeaders must end in "\r\n", or it runs into the Content-Length line.
QByteArray post(const QByteArray &body, const QByteArray &extraHeaders = QByteArray())
{
    return "POST /RPC2 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/xml\r\n" + extraHeaders
        + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// A plain TCP peer that records everything the server sends back.
class RawPeer
{
public:
    // The spy is built before the connection is opened, so even a refusal that closes it at once
    // is counted. The system completes the TCP handshake for a listening socket, so
    // waitForConnected can block here without the server's event loop running.
    explicit RawPeer(quint16 port)
        : closed(&socket, &QTcpSocket::disconnected)
    {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this]() { received += socket.readAll(); });
        socket.connectToHost(QHostAddress::LocalHost, port);
        connected = socket.waitForConnected(10000);
    }
    // flush() hands over what the system accepts right away; the rest of a large request leaves
    // while the test waits in an event loop.
    void send(const QByteArray &data)
    {
        socket.write(data);
        socket.flush();
    }
    // The count is looked at first because wait() reacts only to a new signal and would sit out
    // its 10 s if the close had already happened.
    bool waitClosed() { return closed.count() > 0 || closed.wait(10000); }
    // The XML part of the answer.
    QString body() const
    {
        // Without a blank line the header is incomplete and the result is a null string; otherwise
        // the 4 bytes of "\r\n\r\n" are skipped.
        const int end = received.indexOf("\r\n\r\n");
        return end < 0 ? QString() : QString::fromUtf8(received.mid(end + 4));
    }

    // Must stay declared before the spy: members are built in declaration order and the spy
    // attaches to this socket in its constructor.
    QTcpSocket socket;
    QSignalSpy closed;
    // Status line, header and body as they came, in one buffer; it stays empty if the server
    // closes without a word.
    QByteArray received;
    bool connected = false;
};

// Holds either a fault, with code and text, or a value. An answer with empty params leaves the
// value invalid and isFault false.
struct Answer
{
    bool isFault = false;
    int code = 0;
    QString text;
    QVariant value;
};

// Reads an XML answer with the client class by calling its parser directly, with no network reply
// behind it. The handlers fill a local variable by reference, so this relies on parseResponse
// emitting its signal before it returns.
Answer decode(const QString &body)
{
    Answer answer;
    auto *object = new MaiaObject;
    QObject::connect(object, &MaiaObject::aresponse, [&](QVariant &value, QNetworkReply *) { answer.value = value; });
    QObject::connect(object, &MaiaObject::fault, [&](int code, const QString &text, QNetworkReply *) {
        answer.isFault = true;
        answer.code = code;
        answer.text = text;
    });
    object->parseResponse(body, nullptr);
    return answer;
}

} // namespace

// QTest runs the private slots as tests and calls a slot once for each row of the one named like
// it with _data at the end.
class TestMaiaXmlRpcServer : public QObject
{
    Q_OBJECT

private slots:
    // Run before and after each test function and each data row, so limits and timeouts set in one
    // test never reach the next.
    void init();
    void cleanup();
    void answersACall();
    void faults_data();
    void faults();
    void largeCallsAreAnsweredAsSmallOnes_data();
    void largeCallsAreAnsweredAsSmallOnes();
    void voidSlotAnswersEmptyParams();
    void unregisteredMethodIsNotFound();
    void refusedRequestsGetNoAnswer_data();
    void refusedRequestsGetNoAnswer();
    void bareLineFeedHeaderNeverCompletes();
    void bodyLongerOrShorterThanItsLength();
    void oversizedRequestsAreTurnedAway_data();
    void postWithoutALengthIsRefusedAtOnce_data();
    void postWithoutALengthIsRefusedAtOnce();
    void oversizedRequestsAreTurnedAway();
    void refusedHeaderKeepsTheBodyLimit();
    void tricklingPeerIsCutAtTheDeadline_data();
    void tricklingPeerIsCutAtTheDeadline();
    void connectionsOverTheCapAreRefusedAtOnce();
    void bytesHeldAcrossConnectionsAreCapped();
    void allowList_data();
    void allowList();
    void listensOnLoopbackByDefault();
    void namedAddressWithAnyFreePort();
    void requestHeaderParsing_data();
    void requestHeaderParsing();
    void responseHeaderText();

private:
    // The request is answered with this status and its connection closed, well before any
    // time limit of the server.
    void expectRefusal(const QByteArray &request, const QByteArray &status);

    // Both are owned by the fixture: made in init, freed in cleanup.
    Served *served = nullptr;
    MaiaXmlRpcServer *server = nullptr;
};

// Port 0 lets the system choose a free port, so tests must ask listeningPort() for the real one.
void TestMaiaXmlRpcServer::init()
{
    served = new Served;
    server = new MaiaXmlRpcServer(QHostAddress::LocalHost, 0);
    QVERIFY(server->listeningPort() != 0);
    // Each name is used twice, as the method name seen by callers and as the name of the slot in
    // Served.
    for (const char *name :
         {"add", "upper", "greet", "failing", "describe", "nothing", "unencodable", "arity", "sum11"})
        server->registerMethod(QString::fromLatin1(name), served, name);
}

// The server goes first, as its registered methods refer to the Served object.
void TestMaiaXmlRpcServer::cleanup()
{
    delete server;
    delete served;
}

void TestMaiaXmlRpcServer::answersACall()
{
    RawPeer peer(server->listeningPort());
    QVERIFY(peer.connected);
    peer.send(post(callBody(QStringLiteral("add"), {2, 40})));
    QVERIFY(peer.waitClosed());

    const int end = peer.received.indexOf("\r\n\r\n");
    QVERIFY(end > 0);
    const QByteArray head = peer.received.left(end + 4);
    const QByteArray body = peer.received.mid(end + 4);
    // Compared byte by byte, so the order of the fields and the spelling "Ok" are fixed too.
    // Content-Length is computed from the bytes that really arrived.
    QCOMPARE(head,
             "HTTP/1.1 200 Ok\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size())
                 + "\r\nContent-Type: text/xml\r\nServer: MaiaXmlRpc/0.1\r\n\r\n");
    const Answer answer = decode(QString::fromUtf8(body));
    QVERIFY(!answer.isFault);
    QCOMPARE(answer.value, QVariant(42));
}

// The nested row holds 20000 levels of 20 opening and 23 closing bytes, about 860000 bytes in all.
// That is below the 1048576 bytes named in the row after it, so it tests depth and not size. In
// that later row the long XML comment supplies the size.
void TestMaiaXmlRpcServer::faults_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    QTest::newRow("not xml") << QByteArray("hello") << -32700 << "parse error: not well formed";
    QTest::newRow("no methodName") << QByteArray("<methodCall><params/></methodCall>") << -32600
                                   << "server error: invalid xml-rpc. not conforming to spec";
    QTest::newRow("unknown method") << callBody(QStringLiteral("nope"), {}) << -32601
                                    << "server error: requested method not found";
    QTest::newRow("string to a QString slot") << callBody(QStringLiteral("greet"), {QStringLiteral("bob")}) << -32602
                                              << "server error: invalid method parameters";
    // The count is right but 2.5 arrives as a double, which is not converted to the int that add
    // takes.
    QTest::newRow("wrong argument types")
        << callBody(QStringLiteral("add"), {1, 2.5}) << -32602 << "server error: invalid method parameters";
    QVariantList eleven;
    for (int i = 0; i < 11; ++i)
        eleven << i;
    QTest::newRow("eleven arguments") << callBody(QStringLiteral("sum11"), eleven) << -32602
                                      << "server error: invalid method parameters";
    // A nil argument must not reach the overload that takes none.
    QTest::newRow("nil argument") << QByteArray(
        "<methodCall><methodName>arity</methodName><params><param><value><nil/></value></param>"
        "</params></methodCall>") << -32602
                                  << "server error: invalid method parameters";
    // A call from the network is bounded like an answer before any DOM exists.
    QTest::newRow("deeply nested") << "<methodCall><methodName>add</methodName><params><param>"
            + QByteArray("<value><array><data>").repeated(20000) + QByteArray("</data></array></value>").repeated(20000)
            + "</param></params></methodCall>"
                                   << -32700 << "parse error: not well formed";
    // Text beside the int: only the DOM road reads that layout, and not at any size.
    QTest::newRow("unusual layout over 1 MiB")
        << "<methodCall><methodName>add</methodName><params><param><value>t<int>1</int></value></param>"
           "</params><!--" + QByteArray(1024 * 1024, 'x') + "--></methodCall>"
        << -32700 << "parse error: not well formed, or an unusual layout larger than 1048576 bytes";
    QTest::newRow("fault returned by the slot") << callBody(QStringLiteral("failing"), {}) << 4 << "x";
    // The text names the offending type, qlonglong being Qt's name for qint64.
    QTest::newRow("result that cannot be encoded")
        << callBody(QStringLiteral("unencodable"), {}) << -32603
        << "server error: cannot encode the result: cannot encode a value of type qlonglong";
}

void TestMaiaXmlRpcServer::faults()
{
    QFETCH(QByteArray, body);
    QFETCH(int, code);
    QFETCH(QString, text);
    RawPeer peer(server->listeningPort());
    peer.send(post(body));
    QVERIFY(peer.waitClosed());
    // An XML-RPC fault is still a successful HTTP exchange; the error shows only in the body.
    QVERIFY(peer.received.startsWith("HTTP/1.1 200 Ok\r\n"));
    const Answer answer = decode(peer.body());
    QVERIFY(answer.isFault);
    QCOMPARE(answer.code, code);
    QCOMPARE(answer.text, text);
}

// A byte order mark, or a Latin-1 declaration over ASCII bytes (as PHP writes calls), is no
// unusual layout: a call that holds one is answered at any size, as a small one is.
void TestMaiaXmlRpcServer::largeCallsAreAnsweredAsSmallOnes_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<int>("textSize");
    // 1048676 bytes for the text alone, so the whole call passes 1 MiB whichever start it has.
    const int large = 1024 * 1024 + 100;
    const QByteArray bom("\xef\xbb\xbf");
    const QByteArray latin1("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n");
    QTest::newRow("byte order mark, small") << bom << 10;
    QTest::newRow("byte order mark, over 1 MiB") << bom << large;
    QTest::newRow("byte order mark and declaration, over 1 MiB") << bom + "<?xml version=\"1.0\"?>\n" << large;
    QTest::newRow("Latin-1 declaration, small") << latin1 << 10;
    QTest::newRow("Latin-1 declaration, over 1 MiB") << latin1 << large;
}

void TestMaiaXmlRpcServer::largeCallsAreAnsweredAsSmallOnes()
{
    QFETCH(QByteArray, start);
    QFETCH(int, textSize);
    // Plain ASCII has the same bytes in Latin-1 and UTF-8, so the declared encoding cannot change
    // the expected result.
    const QByteArray text(textSize, 'a');
    // Written by hand because the bytes under test come before the root element, where callBody
    // offers no way to put them.
    const QByteArray body = start + "<methodCall><methodName>upper</methodName><params><param><value><string>" + text
        + "</string></value></param></params></methodCall>";
    RawPeer peer(server->listeningPort());
    peer.send(post(body));
    QVERIFY(peer.waitClosed());
    const Answer answer = decode(peer.body());
    QVERIFY2(!answer.isFault, qPrintable(answer.text));
    QCOMPARE(answer.value.toByteArray(), text.toUpper());
}

void TestMaiaXmlRpcServer::voidSlotAnswersEmptyParams()
{
    RawPeer peer(server->listeningPort());
    peer.send(post(callBody(QStringLiteral("nothing"), {})));
    QVERIFY(peer.waitClosed());
    // The connection is closed only after the call was handled, so the count can be read here; 1
    // also rules out a second run.
    QCOMPARE(served->calls, 1);
    const Answer answer = decode(peer.body());
    QVERIFY(!answer.isFault);
    QVERIFY(!answer.value.isValid());

    RawPeer other(server->listeningPort());
    QVariantMap map;
    // Has 5 characters but takes 7 bytes in UTF-8, so a length counted in characters or a wrong
    // decoding on the way would show.
    map[QStringLiteral("name")] = QStringLiteral("\u00e9l\u00e8ve");
    other.send(post(callBody(QStringLiteral("describe"), {map})));
    QVERIFY(other.waitClosed());
    const QVariantMap back = decode(other.body()).value.toMap();
    QCOMPARE(back.value(QStringLiteral("seen")), QVariant(true));
    // Strings come back from decode as UTF-8 bytes, hence the explicit conversion before
    // comparing.
    QCOMPARE(QString::fromUtf8(back.value(QStringLiteral("name")).toByteArray()), QStringLiteral("\u00e9l\u00e8ve"));
}

// The slot still exists in Served, so -32601 shows that the registration decides what can be
// called, not the object's slots.
void TestMaiaXmlRpcServer::unregisteredMethodIsNotFound()
{
    server->unregisterMethod(QStringLiteral("add"));
    RawPeer peer(server->listeningPort());
    peer.send(post(callBody(QStringLiteral("add"), {1, 2})));
    QVERIFY(peer.waitClosed());
    QCOMPARE(decode(peer.body()).code, -32601);
}

// The second column is the debug text the server logs for the refusal, the only sign of it from
// outside. The first row has a correct length and a full body, so its lack of a second field is
// what gets it refused.
void TestMaiaXmlRpcServer::refusedRequestsGetNoAnswer_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("reason");
    const QByteArray body = callBody(QStringLiteral("add"), {1, 2});
    QTest::newRow("only one field") << "POST / HTTP/1.1\r\nContent-Length: " + QByteArray::number(body.size())
            + "\r\n\r\n" + body << "Invalid Header";
    // Two fields and a known method make this a valid header, so it gets past the check the other
    // rows fail and is refused for not being a POST.
    QTest::newRow("GET without length") << QByteArray("GET / HTTP/1.1\r\nHost: x\r\nAccept: */*\r\n\r\n") << "No Post!";
    QTest::newRow("other method") << "PUT / HTTP/1.1\r\nHost: x\r\nContent-Length: " + QByteArray::number(body.size())
            + "\r\n\r\n" + body << "Invalid Header";
}

void TestMaiaXmlRpcServer::refusedRequestsGetNoAnswer()
{
    QFETCH(QByteArray, request);
    QFETCH(QString, reason);
    // The refused header stays, so whatever comes next on the connection is
    // taken as its body: the first and only answer proves the refusal was silent.
    // The server's debug lines tell when the request was read.
    LogCapture log(OmbrixLoggingV1::LevelDebug);
    RawPeer peer(server->listeningPort());
    peer.send(request);
    // The refusal must have happened before more is sent; otherwise both requests could reach the
    // server in one read.
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(reason), 10000);
    peer.send(post(callBody(QStringLiteral("add"), {1, 2})));
    QVERIFY(peer.waitClosed());
    QCOMPARE(peer.received.count("HTTP/1.1"), 1);
    const Answer answer = decode(peer.body());
    QVERIFY(answer.isFault);
    // What was taken as the body contains an HTTP request and not just XML, hence the parse error
    // instead of the sum 3.
    QCOMPARE(answer.code, -32700);
}

void TestMaiaXmlRpcServer::bareLineFeedHeaderNeverCompletes()
{
    // Far below the 10 s that waitClosed allows, so the close seen below comes from this timeout.
    server->setIdleTimeout(300);
    RawPeer peer(server->listeningPort());
    const QByteArray body = callBody(QStringLiteral("add"), {1, 2});
    peer.send("POST / HTTP/1.1\nHost: x\nContent-Length: " + QByteArray::number(body.size()) + "\n\n" + body);
    // Dropped for silence, never answered.
    QVERIFY(peer.waitClosed());
    // Unlike a missed deadline, which is answered with 408, an idle connection is closed without a
    // status.
    QVERIFY(peer.received.isEmpty());
}

// Content-Length says how much to wait for, not where to cut. With a length of 10 the whole call,
// sent in one piece, is still parsed and gives 42; with 20 bytes missing nothing is answered until
// they arrive.
void TestMaiaXmlRpcServer::bodyLongerOrShorterThanItsLength()
{
    const QByteArray body = callBody(QStringLiteral("add"), {20, 22});
    {
        RawPeer peer(server->listeningPort());
        peer.send("POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 10\r\n\r\n" + body);
        QVERIFY(peer.waitClosed());
        QCOMPARE(decode(peer.body()).value, QVariant(42));
    }
    {
        RawPeer peer(server->listeningPort());
        const QByteArray request = post(body);
        peer.send(request.left(request.size() - 20));
        // qWait keeps the event loop running, so the server does read the incomplete request
        // before the check that it stayed silent.
        QTest::qWait(100);
        QVERIFY(peer.received.isEmpty());
        peer.send(request.right(20));
        QVERIFY(peer.waitClosed());
        QCOMPARE(decode(peer.body()).value, QVariant(42));
    }
}

void TestMaiaXmlRpcServer::oversizedRequestsAreTurnedAway_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("status");
    // 9000 bytes in one line that never ends: the limit has to apply to a header still being
    // received, with no blank line to wait for.
    QTest::newRow("header over 8 KiB") << "POST / HTTP/1.1\r\nX-Pad: " + QByteArray(9000, 'a') << QByteArray("431");
    QTest::newRow("many header lines") << "POST / HTTP/1.1\r\n"
            + QByteArray("X-Pad: aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\r\n").repeated(200)
                                       << QByteArray("431");
    // No body is sent at all, so the refusal rests on the declared length alone.
    QTest::newRow("body over the limit") << QByteArray(
        "POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 999999999\r\n\r\n")
                                         << QByteArray("413");
}

void TestMaiaXmlRpcServer::oversizedRequestsAreTurnedAway()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, status);
    expectRefusal(request, status);
}

// No body can be read without its length: refused at once, not after the idle time.
void TestMaiaXmlRpcServer::postWithoutALengthIsRefusedAtOnce_data()
{
    QTest::addColumn<QByteArray>("request");
    const QByteArray body = callBody(QStringLiteral("add"), {1, 2});
    // Each row has two fields, as a single one would be an invalid header and refused without an
    // answer. The body is complete in each, so only its length is lacking.
    QTest::newRow("negative length") << "POST / HTTP/1.1\r\nHost: x\r\nContent-Length: -1\r\n\r\n" + body;
    QTest::newRow("no length") << "POST / HTTP/1.1\r\nHost: x\r\nAccept: */*\r\n\r\n" + body;
    // The field name is case-sensitive here, as it always was.
    QTest::newRow("lower-case content-length")
        << "POST / HTTP/1.1\r\nHost: x\r\ncontent-length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

void TestMaiaXmlRpcServer::postWithoutALengthIsRefusedAtOnce()
{
    QFETCH(QByteArray, request);
    expectRefusal(request, "400");
}

// A failed QVERIFY returns from this helper only, not from the test that called it, so callers
// keep the call as their last statement.
void TestMaiaXmlRpcServer::expectRefusal(const QByteArray &request, const QByteArray &status)
{
    RawPeer peer(server->listeningPort());
    peer.send(request);
    QVERIFY(peer.waitClosed());
    // The space after the status makes it match as a whole number and not as the start of a longer
    // one.
    QVERIFY2(peer.received.startsWith("HTTP/1.1 " + status + " "), peer.received.constData());
    QVERIFY(peer.received.contains("Connection: close\r\n"));
}

// A PUT is refused silently but its header is kept, and with it the declared 999999999 bytes. The
// next bytes on the connection must then bring 413 instead of a wait for a body of that size.
void TestMaiaXmlRpcServer::refusedHeaderKeepsTheBodyLimit()
{
    LogCapture log(OmbrixLoggingV1::LevelDebug);
    RawPeer peer(server->listeningPort());
    peer.send("PUT / HTTP/1.1\r\nHost: x\r\nContent-Length: 999999999\r\n\r\n");
    // Makes sure that the refusal and the following bytes are handled as two separate reads.
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("Invalid Header")), 10000);
    // What follows would be awaited as a body of that length.
    peer.send(QByteArray(4096, 'a'));
    QVERIFY(peer.waitClosed());
    QVERIFY2(peer.received.startsWith("HTTP/1.1 413 "), peer.received.constData());
}

void TestMaiaXmlRpcServer::tricklingPeerIsCutAtTheDeadline_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("trickled");
    const QByteArray body = callBody(QStringLiteral("add"), {1, 2});
    // 100 lines of 10 bytes and no blank line: at 50 ms a byte this would last 50 s, yet the 1000
    // bytes stay well under the header limit, so 431 cannot come first.
    QTest::newRow("header lines") << QByteArray("POST / HTTP/1.1\r\n") << QByteArray("X-Pad: a\r\n").repeated(100);
    QTest::newRow("body") << "POST / HTTP/1.1\r\nHost: x\r\nContent-Length: " + QByteArray::number(body.size())
            + "\r\n\r\n" << body;
}

void TestMaiaXmlRpcServer::tricklingPeerIsCutAtTheDeadline()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, trickled);
    // Each byte comes well within the idle timeout: only a deadline stops it.
    server->setDeadlines(1000, 1500);
    RawPeer peer(server->listeningPort());
    peer.send(head);
    QTimer drip;
    int sent = 0;
    // The timer goes on ticking after the server has hung up, so the state is checked before each
    // write.
    connect(&drip, &QTimer::timeout, [&]() {
        if (sent < trickled.size() && peer.socket.state() == QAbstractSocket::ConnectedState)
            peer.send(trickled.mid(sent++, 1));
    });
    drip.start(50);
    // At this pace the whole request would take over 10 s.
    QVERIFY(peer.closed.wait(9000) || peer.closed.count() > 0);
    QVERIFY2(peer.received.startsWith("HTTP/1.1 408 "), peer.received.constData());
    // The request was still incomplete at the close, so the 408 came from the deadline and not
    // from a request fully read.
    QVERIFY(sent < trickled.size());
}

void TestMaiaXmlRpcServer::connectionsOverTheCapAreRefusedAtOnce()
{
    server->setMaximumConnections(2);
    // On the heap so that it can be destroyed in mid-test, which closes its connection and frees
    // one of the two places.
    auto *first = new RawPeer(server->listeningPort());
    RawPeer second(server->listeningPort());
    QVERIFY(first->connected && second.connected);
    // Sends nothing: the 503 comes from connecting alone.
    RawPeer third(server->listeningPort());
    QVERIFY(third.waitClosed());
    QVERIFY2(third.received.startsWith("HTTP/1.1 503 "), third.received.constData());
    // A place freed is a place for a call again.
    delete first;
    // Opens a new peer each time it is tried. The server learns of the freed place only once its
    // event loop runs, so early tries may still get 503, which does not decode to 5.
    auto callIsAnswered = [this]() {
        RawPeer peer(server->listeningPort());
        peer.send(post(callBody(QStringLiteral("add"), {2, 3})));
        return peer.waitClosed() && decode(peer.body()).value == QVariant(5);
    };
    QTRY_VERIFY_WITH_TIMEOUT(callIsAnswered(), 10000);
}

void TestMaiaXmlRpcServer::bytesHeldAcrossConnectionsAreCapped()
{
    const QByteArray request = post(callBody(QStringLiteral("upper"), {QString(80000, QLatin1Char('a'))}));
    // For a request of R bytes the cap is 1.5 R. One peer holding R - 100 fits, while two would
    // hold 2R - 200, which is more than 1.5 R as R is over 80000.
    server->setMaximumHeldBytes(request.size() * 3 / 2);
    RawPeer first(server->listeningPort());
    first.send(request.left(request.size() - 100));
    // The first peer's bytes must be counted before the second sends, or it would be open which of
    // the two gets refused.
    QTRY_VERIFY_WITH_TIMEOUT(server->heldBytes() >= request.size() - 100, 10000);
    RawPeer second(server->listeningPort());
    second.send(request.left(request.size() - 100));
    QVERIFY(second.waitClosed());
    QVERIFY2(second.received.startsWith("HTTP/1.1 503 "), second.received.left(200).constData());
    // The first is still served.
    first.send(request.right(100));
    QVERIFY(first.waitClosed());
    QCOMPARE(decode(first.body()).value.toByteArray(), QByteArray(80000, 'A'));
    // Polled, since the peer may see the close a little before the server has given the bytes
    // back.
    QTRY_COMPARE_WITH_TIMEOUT(server->heldBytes(), qint64(0), 10000);
}

void TestMaiaXmlRpcServer::allowList_data()
{
    QTest::addColumn<QList<QHostAddress>>("allowed");
    QTest::addColumn<bool>("served");
    // An empty list means no restriction, not that everyone is shut out.
    QTest::newRow("empty list") << QList<QHostAddress>() << true;
    QTest::newRow("listed") << QList<QHostAddress>{QHostAddress(QStringLiteral("10.1.2.3")), QHostAddress::LocalHost}
                            << true;
    QTest::newRow("not listed") << QList<QHostAddress>{QHostAddress(QStringLiteral("10.1.2.3"))} << false;
}

void TestMaiaXmlRpcServer::allowList()
{
    QFETCH(QList<QHostAddress>, allowed);
    QFETCH(bool, served);
    // The list is given by pointer at construction, so this test needs a server of its own; the
    // list is declared earlier and outlives it.
    MaiaXmlRpcServer guarded(QHostAddress::LocalHost, 0, &allowed);
    // The fetched bool hides the member of the same name, hence this->.
    guarded.registerMethod(QStringLiteral("add"), this->served, "add");
    LogCapture log(OmbrixLoggingV1::LevelWarn);
    RawPeer peer(guarded.listeningPort());
    peer.send(post(callBody(QStringLiteral("add"), {1, 2})));
    QVERIFY(peer.waitClosed());
    // Checks both directions: the warning must appear for a rejected peer and must be absent for a
    // served one.
    QCOMPARE(log.contains(QStringLiteral("Rejected connection attempt from \"127.0.0.1\"")), !served);
    if (served) {
        QCOMPARE(decode(peer.body()).value, QVariant(3));
    } else {
        QVERIFY2(peer.received.startsWith("HTTP/1.1 403 "), peer.received.constData());
        QVERIFY(!peer.received.contains("methodResponse"));
    }
}

// Only a port is given, so the address is the server's own default, which must not expose it on
// other interfaces.
void TestMaiaXmlRpcServer::listensOnLoopbackByDefault()
{
    MaiaXmlRpcServer plain(quint16(0));
    QCOMPARE(plain.listeningAddress(), QHostAddress(QHostAddress::LocalHost));
    QVERIFY(plain.listeningPort() != 0);
}

void TestMaiaXmlRpcServer::namedAddressWithAnyFreePort()
{
    // Port 0 is any free port: two servers made alike both listen, each on its own.
    MaiaXmlRpcServer first(QHostAddress::LocalHost, 0);
    MaiaXmlRpcServer second(QHostAddress::LocalHost, 0);
    QVERIFY(first.listeningPort() != 0);
    QVERIFY(second.listeningPort() != 0);
    QVERIFY(first.listeningPort() != second.listeningPort());
    QCOMPARE(first.listeningAddress(), QHostAddress(QHostAddress::LocalHost));
    QCOMPARE(first.parent(), nullptr);
}

// A header counts as valid in these rows with an upper-case POST or GET and at least two different
// fields. Method and length are expected even from an invalid header, so callers must ask
// isValid() themselves.
void TestMaiaXmlRpcServer::requestHeaderParsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("method");
    QTest::addColumn<uint>("length");

    QTest::newRow("post") << "POST /x HTTP/1.1\r\nHost: a\r\nContent-Length: 12\r\n\r\n" << true << "POST" << 12u;
    QTest::newRow("value cut at a second colon") << "POST / HTTP/1.1\r\nHost: a\r\nContent-Length: 12:34\r\n\r\n"
                                                 << true << "POST" << 12u;
    // The second value replaces the first, giving 7, and the repeated name counts as one field, so
    // the header is invalid.
    QTest::newRow("repeated field keeps the last")
        << "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 7\r\n\r\n"
        << false << "POST" << 7u;
    // A length that does not parse reads as 0 and leaves the header valid, so 0 does not tell a
    // missing length from a bad one.
    QTest::newRow("length not a number") << "POST / HTTP/1.1\r\nHost: a\r\nContent-Length: ten\r\n\r\n"
                                         << true << "POST" << 0u;
    QTest::newRow("field names are case-sensitive") << "POST / HTTP/1.1\r\nHost: a\r\ncontent-length: 5\r\n\r\n"
                                                    << true << "POST" << 0u;
    QTest::newRow("lower-case method") << "post / HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\n\r\n"
                                       << false << "post" << 5u;
    // Only Host is left before the blank line, one field too few.
    QTest::newRow("fields after the blank line ignored") << "GET / HTTP/1.1\r\nHost: a\r\n\r\nContent-Length: 5\r\n"
                                                         << false << "GET" << 0u;
    // The bad line is dropped without spoiling the rest: Host and Accept still make two fields.
    QTest::newRow("line without colon skipped") << "GET / HTTP/1.1\r\nHost: a\r\nbogus\r\nAccept: b\r\n\r\n"
                                                << true << "GET" << 0u;
    QTest::newRow("empty") << "" << false << "" << 0u;
}

void TestMaiaXmlRpcServer::requestHeaderParsing()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, method);
    QFETCH(uint, length);
    const QHttpRequestHeader header(text);
    QCOMPARE(header.isValid(), valid);
    QCOMPARE(header.method(), method);
    QCOMPARE(header.contentLength(), length);
}

// Names differing in case are separate fields, and setting one again replaces its value: "b" goes
// from 1 to 3 while "B" keeps 2. Output is sorted by name and not by order of setting, with upper
// case first, so "B" precedes "b".
void TestMaiaXmlRpcServer::responseHeaderText()
{
    QHttpResponseHeader header(404, QStringLiteral("Not Found"));
    header.setValue(QStringLiteral("b"), QStringLiteral("1"));
    header.setValue(QStringLiteral("B"), QStringLiteral("2"));
    header.setValue(QStringLiteral("b"), QStringLiteral("3"));
    QCOMPARE(header.toString(), QStringLiteral("HTTP/1.1 404 Not Found\r\nB: 2\r\nb: 3\r\n\r\n"));
}

// Gives the tests a QCoreApplication, whose event loop the sockets and timers need, without
// requiring a display.
QTEST_GUILESS_MAIN(TestMaiaXmlRpcServer)
#include "tst_maiaxmlrpcserver.moc"
