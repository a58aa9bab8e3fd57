/*
 * Exercises the XML-RPC client over real local sockets and checks both the bytes it sends and the
 * answer or fault that reaches the caller's slots. A typical test starts a peer in its own thread,
 * points a client at it, issues a call with a Receiver as target, then spins the event loop until
 * that Receiver has counted one delivery. Most peers are scripted HTTP servers that record
 * requests and reply with chosen bytes at once or on demand. The tests share one network access
 * manager, installed before the first of them, so proxy or credentials set on it outlast the test
 * that sets them. Progress windows are looked up across the whole application, so each test has to
 * end with none left.
 */
#include "maiaobject.h"
#include "grovaneversion.h"
#include "maiaxmlrpcclient.h"
#include "maiaxmlrpcserver.h"
#include "ombrixdownloadprogressbar.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "pythonpeer.h"
#include "rpcreceiver.h"

#include "logcapture.h"

#include <QApplication>
#include <QLabel>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

// An HTTP peer that answers every request with the same bytes, or keeps the
// connections waiting until the test answers them.
class CannedServer : public QObject
{
    Q_OBJECT

public:
    // Port 0 lets the system pick a free port, which url() then reads back, so several peers can
    // exist at once.
    explicit CannedServer(const QByteArray &answer = QByteArray())
        : answer(answer)
    {
        server.listen(QHostAddress::LocalHost, 0);
        // One newConnection signal may stand for several pending connections, hence the loop.
        // readRequest() is also called directly because bytes that came in before the readyRead
        // connection was made may not be signalled again.
        connect(&server, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { readRequest(socket); });
                readRequest(socket);
            }
        });
    }
    QUrl url(const QString &path = QStringLiteral("/RPC2")) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path));
    }
    // The index counts complete requests in order of arrival, from 0, and must be below
    // waiting.size(). The socket stays in the list after its answer, so later indexes do not
    // shift. disconnectFromHost() closes only once the pending bytes are written.
    void answerRequest(int index, const QByteArray &bytes)
    {
        QTcpSocket *socket = waiting.at(index);
        socket->write(bytes);
        socket->disconnectFromHost();
    }
    // The length is taken from the body, so a body of "nope" is announced as Content-Length: 4.
    // "Connection: close" matches answerRequest(), which ends the connection after one answer.
    static QByteArray http(const QByteArray &body, const QByteArray &status = "200 OK",
                           const QByteArray &type = "text/xml")
    {
        return "HTTP/1.1 " + status + "\r\nContent-Type: " + type
            + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

    QByteArray answer;
    // Looked at when a request is complete, so it has to be set before the event loop delivers
    // one. While true, answer is ignored and the test must call answerRequest() itself.
    bool holdAnswers = false;
    // Raw head and body of each complete request. It grows together with waiting, so the same
    // index in both lists means the same request.
    QList<QByteArray> requests;
    // The sockets belong to the QTcpServer that accepted them; these pointers do not own them.
    QList<QTcpSocket *> waiting;

private:
    // Runs each time bytes arrive and returns early until a whole request is there, since TCP may
    // split it anywhere. What has been read so far is kept per socket in buffers.
    void readRequest(QTcpSocket *socket)
    {
        QByteArray &buffer = buffers[socket];
        buffer += socket->readAll();
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // Header names are case-insensitive, so the search runs on a lower-case copy while the
        // recorded request keeps its original case.
        const QByteArray head = buffer.left(end).toLower();
        const int at = head.indexOf("content-length:");
        // 15 is the length of "content-length:". A request without that header counts as having an
        // empty body.
        const int length = at < 0 ? 0 : head.mid(at + 15, head.indexOf("\r\n", at) - at - 15).trimmed().toInt();
        // The 4 is the blank line "\r\n\r\n": with the head ending at 100 and a body of 20, 124
        // bytes are needed. A socket already in waiting is skipped, so a connection yields one
        // request at most and later bytes do not trigger a second answer.
        if (buffer.size() < end + 4 + length || waiting.contains(socket))
            return;
        requests.append(buffer);
        // Must come before the answer below, which finds its socket as the last entry of this
        // list.
        waiting.append(socket);
        if (!holdAnswers)
            answerRequest(waiting.size() - 1, answer);
    }

    QTcpServer server;
    QHash<QTcpSocket *, QByteArray> buffers;
};

// Target object for the MaiaXmlRpcServer test, which registers add() by name; it has to be a slot
// so that it can be found through the meta object.
class Served : public QObject
{
    Q_OBJECT

public slots:
    int add(int a, int b) { return a + b; }
};

namespace {

// The value is inserted without escaping, so callers pass a complete <value> element, or
// deliberately broken markup such as the unclosed nesting in answers_data().
QByteArray response(const QByteArray &value)
{
    return "<?xml version=\"1.0\"?><methodResponse><params><param>" + value + "</param></params></methodResponse>";
}

// topLevelWidgets() lists hidden windows too, so a window counts here until it is destroyed, not
// merely closed from view.
QList<OmbrixDownloadProgressBar *> progressWindows()
{
    QList<OmbrixDownloadProgressBar *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<OmbrixDownloadProgressBar *>(widget))
            windows.append(window);
    }
    return windows;
}

} // namespace

// QTest runs the private slots in the order they are declared: initTestCase() once at the start,
// cleanup() after each test and each data row. A slot ending in _data supplies the rows for the
// test of the same name.
class TestMaiaXmlRpcClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void headersAndBody();
    void userAgentPrefix();
    void answers_data();
    void answers();
    void answerOverTheSizeLimitWhileStreaming();
    void compressedAnswerOverTheSizeLimit();
    void compressedAnswersAreRefused_data();
    void compressedAnswersAreRefused();
    void unreachableHost();
    void unknownContentErrorIsTheErrorStringAlone();
    void invalidUrlKeepsTheEndpoint();
    void unconvertibleArgumentIsNotSent();
    void clientsOnlyHandleTheirOwnReplies();
    void answerSlotMayDeleteTheClient();
    void progressWindowFollowsItsReply();
    void progressWindowCancelAbortsTheCall();
    void noProgressWindowWhenDisabled();
    void progressWindowGoesWithItsClient();
    void contentDispositionFileName_data();
    void contentDispositionFileName();
    void signedOnCallsAreAuthenticated_data();
    void signedOnCallsAreAuthenticated();

private:
    // Owned by the application object, so it outlives each single test.
    OmbrixNetworkAccessManagerV1 *manager = nullptr;
};

void TestMaiaXmlRpcClient::initTestCase()
{
    // As the application object does: calls that ask for a progress window get one.
    OmbrixDownloadProgressBar::obxRegisterWithMaia();
    // The User-Agent checks expect exactly this name and version, so both are set before the first
    // client is used.
    QCoreApplication::setApplicationName(QStringLiteral("grovane-dotline"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GROVANE_VERSION));
    manager = new OmbrixNetworkAccessManagerV1(qApp);
    OmbrixNetworkAccessManagerV1::setShared(manager);
}

// Windows may be destroyed a little after the reply they belong to, so this spins the event loop
// for up to 10 seconds. One left over would spoil the window counts of the next test.
void TestMaiaXmlRpcClient::cleanup()
{
    QTRY_VERIFY_WITH_TIMEOUT(progressWindows().isEmpty(), 10000);
}

void TestMaiaXmlRpcClient::headersAndBody()
{
    CannedServer peer(CannedServer::http(response("<value><int>1</int></value>")));
    MaiaXmlRpcClient client(peer.url(QStringLiteral("/index.php")));
    Receiver receiver;
    client.call(QStringLiteral("ombrix.files.getList"), {QStringLiteral("a")}, &receiver,
                SLOT(rpcAnswer(QVariant &, QNetworkReply *)), &receiver, SLOT(rpcFault(int, QString)));
    // The peer runs in this same thread, so the wait must keep the event loop turning; a blocking
    // wait would keep the request from being served. count() covers faults as well as answers, so
    // a failed call ends the wait too.
    QTRY_COMPARE_WITH_TIMEOUT(receiver.count(), 1, 15000);
    // value(0) yields a default value when the list is empty, so a call that faulted fails the
    // comparison here instead of reading out of range.
    QCOMPARE(receiver.values.value(0), QVariant(1));

    const QByteArray request = peer.requests.value(0);
    QVERIFY2(request.startsWith("POST /index.php HTTP/1.1\r\n"), request.constData());
    // The value starts with a blank, after the one that follows the colon.
    QVERIFY2(request.contains("\r\nUser-Agent:  grovane-dotline/" GROVANE_VERSION " libmaia/0.2nubrant1\r\n"),
             request.constData());
    QVERIFY(request.contains("\r\nContent-Type: text/xml\r\n"));
    // No credentials have been given to the manager yet; the test that sets them runs last.
    QVERIFY(!request.contains("Authorization"));
    QVERIFY(request.contains("<methodName>ombrix.files.getList</methodName>"));
}

// With a prefix the header value begins with it, so a single blank follows the colon, unlike the
// two seen in headersAndBody() where the prefix is empty.
void TestMaiaXmlRpcClient::userAgentPrefix()
{
    CannedServer peer(CannedServer::http(response("<value>x</value>")));
    MaiaXmlRpcClient client(peer.url(), QStringLiteral("Tester"));
    Receiver receiver;
    client.call(QStringLiteral("m"), {}, &receiver, SLOT(rpcAnswer(QVariant &, QNetworkReply *)), &receiver,
                SLOT(rpcFault(int, QString)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.count(), 1, 15000);
    QVERIFY(peer.requests.value(0).contains("\r\nUser-Agent: Tester grovane-dotline/" GROVANE_VERSION
                                            " libmaia/0.2nubrant1\r\n"));
}

void TestMaiaXmlRpcClient::answers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("code"); // 0: an answer is expected
    QTest::addColumn<QString>("inText");

    // 20000 rounds of three tags open 60000 elements that are never closed. The expected text is
    // about nesting, so the depth check has to stop the parser before it meets the mismatched end
    // tags.
    QByteArray deep;
    for (int i = 0; i < 20000; ++i)
        deep += "<value><array><data>";
    QTest::newRow("value") << CannedServer::http(response("<value><string>ok</string></value>")) << 0 << "ok";
    QTest::newRow("not xml") << CannedServer::http("Fatal error: something", "200 OK", "text/html") << -32700
                             << "parse error: response not well formed at line 1";
    QTest::newRow("empty body") << CannedServer::http("") << -32700 << "not well formed";
    // Well-formed XML with the wrong root element, so the code differs from the parse failures
    // above: -32600 and not -32700.
    QTest::newRow("not a methodResponse") << CannedServer::http("<html><body>maintenance</body></html>") << -32600
                                          << "parse error: invalid xml-rpc. not conforming to spec.";
    // The first 60 characters end just after "<value>" with the "<" of "<string>", so the document
    // breaks off inside a tag.
    QTest::newRow("truncated") << CannedServer::http(response("<value><string>ok</string></value>").left(60)) << -32700
                               << "not well formed";
    QTest::newRow("deeply nested") << CannedServer::http(response(deep)) << -32700 << "nested deeper";
    // Five bytes of body follow an announced 999999999 and then the connection closes. The refusal
    // must come from the announced length, otherwise the early close would be reported as a
    // network error.
    QTest::newRow("declared larger than the limit")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 999999999\r\n\r\n<?xml") << -32700
        << "larger than";
    // A fault sent by the server reaches the slot with its own code and text, here 3 and a
    // non-ASCII string, rather than one of the negative codes.
    QTest::newRow("server fault") << CannedServer::http(
        "<methodResponse><fault><value><struct><member><name>faultCode</name>"
        "<value><int>3</int></value></member><member><name>faultString</name>"
        "<value><string>refus\xc3\xa9</string></value></member></struct></value>"
        "</fault></methodResponse>")
                                  << 3 << QString::fromUtf8("refus\xc3\xa9");
    // The number after "::" is the QNetworkReply error: 203 is ContentNotFoundError and, in the
    // next row, 401 is InternalServerError. That next row carries a valid answer in its body, yet
    // the HTTP status decides.
    QTest::newRow("HTTP 404") << CannedServer::http("nope", "404 Not Found") << -32300 << " :: 203";
    QTest::newRow("HTTP 500 with a fault body")
        << CannedServer::http(response("<value>x</value>"), "500 Internal Server Error") << -32300 << " :: 401";
    // The bytes e9 and e8 are Latin-1 and invalid as UTF-8 here, so the row passes only if the
    // encoding named in the XML declaration is honoured.
    QTest::newRow("ISO-8859-1 answer") << CannedServer::http(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><methodResponse><params><param>"
        "<value><string>\xe9l\xe8ve</string></value></param></params></methodResponse>")
                                       << 0 << QString::fromUtf8("\xc3\xa9l\xc3\xa8ve");
}

void TestMaiaXmlRpcClient::answers()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, code);
    QFETCH(QString, inText);
    CannedServer peer(answer);
    MaiaXmlRpcClient client(peer.url());
    Receiver receiver;
    client.call(QStringLiteral("m"), {}, &receiver, SLOT(rpcAnswer(QVariant &, QNetworkReply *)), &receiver,
                SLOT(rpcFault(int, QString)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.count(), 1, 15000);
    if (code == 0) {
        QCOMPARE(receiver.codes.size(), 0);
        // Going through toByteArray() and UTF-8 makes the comparison hold whether the string
        // arrives as a QString or as UTF-8 bytes.
        QCOMPARE(QString::fromUtf8(receiver.values.value(0).toByteArray()), inText);
    } else {
        QCOMPARE(receiver.codes.value(0), code);
        // Codes must match exactly, but only a part of the text is compared, as the full message
        // can carry details such as a position.
        QVERIFY2(receiver.texts.value(0).contains(inText), qPrintable(receiver.texts.value(0)));
    }
}

void TestMaiaXmlRpcClient::answerOverTheSizeLimitWhileStreaming()
{
    // No length announced: the limit is applied to what arrives.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    // 1 MiB of blanks, which are legal between the XML declaration and the root element, so the
    // parser has no reason of its own to complain.
    const QByteArray chunk(1 << 20, ' ');
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n<?xml version=\"1.0\"?>";
    connect(&server, &QTcpServer::newConnection, this, [&]() {
        QTcpSocket *socket = server.nextPendingConnection();
        // The lambda below is copied into two connections; the shared counter makes all copies
        // count the same chunks.
        auto sent = std::make_shared<int>(0);
        auto more = [socket, sent, &chunk]() {
            // Holds back while more than 4 MiB are unsent, so memory stays bounded, and stops
            // after 201 chunks. bytesWritten calls this again as the backlog drains.
            if (socket->bytesToWrite() > 4 * chunk.size() || *sent > 200)
                return;
            socket->write(chunk);
            ++*sent;
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        // The request is discarded unread and the flow starts. The peer does not close the
        // connection, so without a limit in the client the reply would never finish and the wait
        // below would time out.
        connect(socket, &QTcpSocket::readyRead, socket, [socket, head, more]() {
            socket->readAll();
            socket->write(head);
            more();
        });
    });
    MaiaXmlRpcClient client(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort())));
    Receiver receiver;
    client.call(QStringLiteral("m"), {}, &receiver, SLOT(rpcAnswer(QVariant &, QNetworkReply *)), &receiver,
                SLOT(rpcFault(int, QString)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.count(), 1, 40000);
    QCOMPARE(receiver.codes.value(0), -32700);
    QVERIFY(receiver.texts.value(0).contains(QLatin1String("larger than")));
}

void TestMaiaXmlRpcClient::compressedAnswerOverTheSizeLimit()
{
    // A small compressed body that inflates beyond the limit.
    QByteArray inflated = "<?xml version=\"1.0\"?><methodResponse><params><param><value><string>";
    // 146800640 bytes of one letter, which compress to a tiny fraction of that, so the announced
    // length cannot trigger the size check.
    inflated += QByteArray(140 * 1024 * 1024, 'a');
    inflated += "</string></value></param></params></methodResponse>";
    // qCompress() puts a four-byte length before the zlib data; HTTP "deflate" expects the zlib
    // data without it.
    const QByteArray deflated = qCompress(inflated, 9).mid(4); // the zlib stream alone
    inflated.clear();
    CannedServer peer("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Encoding: deflate\r\nContent-Length: "
                      + QByteArray::number(deflated.size()) + "\r\nConnection: close\r\n\r\n" + deflated);
    MaiaXmlRpcClient client(peer.url());
    Receiver receiver;
    client.call(QStringLiteral("m"), {}, &receiver, SLOT(rpcAnswer(QVariant &, QNetworkReply *)), &receiver,
                SLOT(rpcFault(int, QString)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.count(), 1, 40000);
    QCOMPARE(receiver.codes.value(0), -32700);
    // Refused from its header, before a byte of it is inflated.
    QVERIFY2(receiver.texts.value(0).contains(QLatin1String("content encoding \"deflate\"")),
             qPrintable(receiver.texts.value(0)));
}

// Encodings are matched without regard to case, and an unfamiliar one is refused like gzip.
// "identity" means no encoding, so that answer has to get through.
void TestMaiaXmlRpcClient::compressedAnswersAreRefused_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<int>("code");
    QTest::newRow("gzip") << QByteArray("gzip") << -32700;
    QTest::newRow("upper case") << QByteArray("GZip") << -32700;
    QTest::newRow("unknown") << QByteArray("br") << -32700;
    QTest::newRow("identity") << QByteArray("identity") << 0;
}

void TestMaiaXmlRpcClient::compressedAnswersAreRefused()
{
    QFETCH(QByteArray, encoding);
    QFETCH(int, code);
    // The body is plain XML in each row, whatever the header claims, so a refusal can only come
    // from the header.
    const QByteArray body = response("<value><int>7</int></value>");
    CannedServer peer("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Encoding: " + encoding
                      + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n"
                      + body);
    MaiaXmlRpcClient client(peer.url());
    Receiver receiver;
    client.call(QStringLiteral("m"), {}, &receiver, SLOT(rpcAnswer(QVariant &, QNetworkReply *)), &receiver,
                SLOT(rpcFault(int, QString)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.count(), 1, 15000);
    // No compression is asked for.
    QVERIFY2(peer.requests.value(0).contains("\r\nAccept-Encoding: identity\r\n"), peer.requests.value(0).constData());
    if (code == 0) {
        QCOMPARE(receiver.values.value(0), QVariant(7));
    } else {
        QCOMPARE(receiver.codes.value(0), code);
        QVERIFY2(receiver.texts.value(0).contains(QLatin1String("content encoding")),
                 qPrintable(receiver.texts.value(0)));
    }
}

void TestMaiaXmlRpcClient::unreachableHost()
{
    // Listening and closing again yields a port number that nobody is expected to be listening on,
    // so the connection is refused.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    MaiaXmlRpcClient client(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
    Receiver receiver;
    client.call(QStringLiteral("m"), {1}, &receiver, SLOT(rpcAnswer(QVariant &, QNetworkReply *)), &receiver,
                SLOT(rpcFault(int, QString)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.count(), 1, 15000);
    QCOMPARE(receiver.codes.value(0), -32300);
    // 1 is QNetworkReply::ConnectionRefusedError, appended to the error text after "::".
    QVERIFY2(receiver.texts.value(0).endsWith(QLatin1String(" :: 1")), qPrintable(receiver.texts.value(0)));
}

void TestMaiaXmlRpcClient::unknownContentErrorIsTheErrorStringAlone()
{
    // A 4xx status without a network error of its own.
    CannedServer peer(CannedServer::http("no", "422 Unprocessable Entity"));
    MaiaXmlRpcClient client(peer.url());
    Receiver receiver;
    client.call(QStringLiteral("m"), {}, &receiver, SLOT(rpcAnswer(QVariant &, QNetworkReply *)), &receiver,
                SLOT(rpcFaultWithReply(int, QString, QNetworkReply *)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.count(), 1, 15000);
    QCOMPARE(receiver.codes.value(0), -32300);
    // Without this check two empty strings would compare equal below and the test would pass with
    // no error text at all.
    QVERIFY(!receiver.replyErrors.value(0).isEmpty());
    // For this status the text has no " :: number" suffix, unlike the 404 and 500 rows of
    // answers_data().
    QCOMPARE(receiver.texts.value(0), receiver.replyErrors.value(0));
}

void TestMaiaXmlRpcClient::invalidUrlKeepsTheEndpoint()
{
    CannedServer peer(CannedServer::http(response("<value><int>5</int></value>")));
    MaiaXmlRpcClient client(peer.url(QStringLiteral("/kept")));
    // The IPv6 bracket is never closed, so QUrl treats this as invalid. setUrl() must ignore it,
    // and the call below still goes to /kept.
    client.setUrl(QUrl(QStringLiteral("http://[::1")));
    Receiver receiver;
    client.call(QStringLiteral("m"), {}, &receiver, SLOT(rpcAnswer(QVariant &, QNetworkReply *)), &receiver,
                SLOT(rpcFault(int, QString)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.count(), 1, 15000);
    QCOMPARE(receiver.values.value(0), QVariant(5));
    QVERIFY(peer.requests.value(0).startsWith("POST /kept "));
}

void TestMaiaXmlRpcClient::unconvertibleArgumentIsNotSent()
{
    CannedServer peer(CannedServer::http(response("<value><int>5</int></value>")));
    MaiaXmlRpcClient client(peer.url());
    Receiver receiver;
    // Has to exist before the call, since the message is logged while the arguments are being
    // converted.
    LogCapture log(OmbrixLoggingV1::LevelDebug);
    // The qint64 is the value that cannot be converted. It is the second of three, and the fault
    // text counts from one, hence "argument 2" below. With nothing sent there is no reply object,
    // so null is returned.
    QNetworkReply *reply =
        client.call(QStringLiteral("m"), {1, QVariant(qint64(7)), QStringLiteral("x")}, &receiver,
                    SLOT(rpcAnswer(QVariant &, QNetworkReply *)), &receiver, SLOT(rpcFault(int, QString)));
    QVERIFY(log.contains(QStringLiteral("Failed to marshal unknown variant type")));
    QVERIFY(!reply);
    QCOMPARE(receiver.count(), 0); // never from inside call()
    QTRY_COMPARE_WITH_TIMEOUT(receiver.count(), 1, 15000);
    QCOMPARE(receiver.codes.value(0), -32602);
    QVERIFY2(receiver.texts.value(0).contains(QLatin1String("argument 2")), qPrintable(receiver.texts.value(0)));
    // Nothing is sent later either.
    QTest::qWait(250);
    QVERIFY(peer.requests.isEmpty());
}

// Both clients work through the shared manager with calls interleaved. The second argument marks
// the owner: sums 0 to 4 belong to the first client, 100 to 104 to the second, and 1000 to the
// plain request.
void TestMaiaXmlRpcClient::clientsOnlyHandleTheirOwnReplies()
{
    Served served;
    MaiaXmlRpcServer server(QHostAddress::LocalHost, 0);
    server.registerMethod(QStringLiteral("add"), &served, "add");
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/").arg(server.listeningPort()));
    MaiaXmlRpcClient first(url);
    MaiaXmlRpcClient second(url);
    Receiver firstReceiver;
    Receiver secondReceiver;
    for (int i = 0; i < 5; ++i) {
        first.call(QStringLiteral("add"), {i, 0}, &firstReceiver, SLOT(rpcAnswer(QVariant &, QNetworkReply *)),
                   &firstReceiver, SLOT(rpcFault(int, QString)));
        second.call(QStringLiteral("add"), {i, 100}, &secondReceiver, SLOT(rpcAnswer(QVariant &, QNetworkReply *)),
                    &secondReceiver, SLOT(rpcFault(int, QString)));
    }
    // A request made on the manager itself belongs to nobody but its sender.
    CannedServer plain(CannedServer::http(response("<value><int>1000</int></value>")));
    // A QPointer turns null if someone else deletes the reply, which is how the check at the end
    // notices a client that disposed of a reply it did not create.
    QPointer<QNetworkReply> own = manager->post(QNetworkRequest(plain.url()), QByteArray("x"));
    // Created before the event loop runs again, so the finished signal cannot be missed.
    QSignalSpy ownFinished(own.data(), &QNetworkReply::finished);

    QTRY_VERIFY_WITH_TIMEOUT(firstReceiver.count() == 5 && secondReceiver.count() == 5 && ownFinished.count() == 1,
                             20000);
    // And no answer arrives twice or at the wrong client afterwards.
    QTest::qWait(250);
    QCOMPARE(firstReceiver.count(), 5);
    QCOMPARE(secondReceiver.count(), 5);
    for (const QVariant &value : qAsConst(firstReceiver.values))
        QVERIFY(value.toInt() < 100);
    for (const QVariant &value : qAsConst(secondReceiver.values))
        QVERIFY(value.toInt() >= 100);
    QVERIFY(!firstReceiver.replies.contains(own.data()));
    QVERIFY(!own.isNull());
    // A reply posted directly on the manager is left to its sender to delete.
    delete own.data();
}

void TestMaiaXmlRpcClient::answerSlotMayDeleteTheClient()
{
    CannedServer peer(CannedServer::http(response("<value><int>5</int></value>")));
    QPointer<MaiaXmlRpcClient> client = new MaiaXmlRpcClient(peer.url());
    Receiver receiver;
    client->call(QStringLiteral("m"), {}, &receiver, SLOT(rpcAnswer(QVariant &, QNetworkReply *)), &receiver,
                 SLOT(rpcFault(int, QString)));
    const QList<MaiaObject *> objects = client->findChildren<MaiaObject *>();
    // One call gives the client one MaiaObject among its children, so first() below is the object
    // that will deliver this answer.
    QCOMPARE(objects.size(), 1);
    // A one-shot client destroyed from inside the delivery of its answer.
    QObject context;
    // Connected after call(), so the Receiver's slot runs first and has counted the answer by the
    // time the client goes. The deletion also takes the emitting MaiaObject with it, as a child of
    // the client, so nothing may touch either object after the signal.
    connect(objects.first(), &MaiaObject::aresponse, &context,
            [client](QVariant &, QNetworkReply *) { delete client.data(); });
    QTRY_VERIFY_WITH_TIMEOUT(client.isNull(), 15000);
    QCOMPARE(receiver.count(), 1);
}

void TestMaiaXmlRpcClient::progressWindowFollowsItsReply()
{
    CannedServer peer;
    peer.holdAnswers = true;
    MaiaXmlRpcClient client(peer.url());
    client.setProgressBar(true, true, nullptr);
    Receiver receiver;
    client.call(QStringLiteral("first"), {}, &receiver, SLOT(rpcAnswer(QVariant &, QNetworkReply *)), &receiver,
                SLOT(rpcFault(int, QString)));
    // No event loop has run yet: the window is created inside call() itself.
    QCOMPARE(progressWindows().size(), 1);
    // Turns null when the window is destroyed, which tells its end apart from simply being hidden.
    QPointer<OmbrixDownloadProgressBar> firstWindow = progressWindows().first();
    QVERIFY(firstWindow->isVisible());
    QVERIFY(firstWindow->isModal());
    client.call(QStringLiteral("second"), {}, &receiver, SLOT(rpcAnswer(QVariant &, QNetworkReply *)), &receiver,
                SLOT(rpcFault(int, QString)));
    QCOMPARE(progressWindows().size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(peer.waiting.size(), 2, 15000);

    // The earlier call ends first: its own window closes, the other stays.
    const int firstIndex = peer.requests.at(0).contains("<methodName>first<") ? 0 : 1;
    peer.answerRequest(firstIndex, CannedServer::http(response("<value><int>1</int></value>")));
    QTRY_VERIFY_WITH_TIMEOUT(firstWindow.isNull(), 15000);
    QCOMPARE(progressWindows().size(), 1);
    QVERIFY(progressWindows().first()->isVisible());
    peer.answerRequest(1 - firstIndex, CannedServer::http(response("<value><int>2</int></value>")));
    QTRY_VERIFY_WITH_TIMEOUT(progressWindows().isEmpty(), 15000);
    QCOMPARE(receiver.values.size(), 2);
}

void TestMaiaXmlRpcClient::progressWindowCancelAbortsTheCall()
{
    CannedServer peer;
    peer.holdAnswers = true;
    MaiaXmlRpcClient client(peer.url());
    client.setProgressBar(true, false, nullptr);
    Receiver receiver;
    client.call(QStringLiteral("slow"), {}, &receiver, SLOT(rpcAnswer(QVariant &, QNetworkReply *)), &receiver,
                SLOT(rpcFault(int, QString)));
    // Cancelling only once the peer has the request makes sure that a call in progress is aborted,
    // not one still waiting to be sent.
    QTRY_COMPARE_WITH_TIMEOUT(peer.waiting.size(), 1, 15000);
    QCOMPARE(progressWindows().size(), 1);
    auto *picture = progressWindows().first()->findChild<QLabel *>(QStringLiteral("OmbrixDownloadProgressBarLblImage"));
    // A null pixmap would mean that the label exists but its image was not loaded.
    QVERIFY(picture && !picture->pixmap(Qt::ReturnByValue).isNull());
    auto *cancel = progressWindows().first()->findChild<QPushButton *>();
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("&Annuler"));
    cancel->click();
    QTRY_COMPARE_WITH_TIMEOUT(receiver.count(), 1, 15000);
    QCOMPARE(receiver.codes.value(0), -32300);
    // 5 is QNetworkReply::OperationCanceledError. A cancelled call still reports to its caller, as
    // a fault.
    QVERIFY2(receiver.texts.value(0).endsWith(QLatin1String(" :: 5")), qPrintable(receiver.texts.value(0)));
}

void TestMaiaXmlRpcClient::noProgressWindowWhenDisabled()
{
    CannedServer peer(CannedServer::http(response("<value><int>1</int></value>")));
    MaiaXmlRpcClient client(peer.url());
    client.setProgressBar(true, false, nullptr);
    // The later setting replaces the earlier one, so no window may appear.
    client.setProgressBar(false, false, nullptr);
    Receiver receiver;
    client.call(QStringLiteral("m"), {}, &receiver, SLOT(rpcAnswer(QVariant &, QNetworkReply *)), &receiver,
                SLOT(rpcFault(int, QString)));
    // Can be checked straight after call(), because an enabled window would already exist at this
    // point.
    QVERIFY(progressWindows().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(receiver.count(), 1, 15000);
}

void TestMaiaXmlRpcClient::progressWindowGoesWithItsClient()
{
    CannedServer peer;
    peer.holdAnswers = true;
    auto *client = new MaiaXmlRpcClient(peer.url());
    client->setProgressBar(true, false, nullptr);
    Receiver receiver;
    client->call(QStringLiteral("slow"), {}, &receiver, SLOT(rpcAnswer(QVariant &, QNetworkReply *)), &receiver,
                 SLOT(rpcFault(int, QString)));
    QTRY_COMPARE_WITH_TIMEOUT(peer.waiting.size(), 1, 15000);
    QCOMPARE(progressWindows().size(), 1);
    // A modal window left behind would block the whole program.
    delete client;
    QTRY_VERIFY_WITH_TIMEOUT(progressWindows().isEmpty(), 15000);
    // A late answer to a call whose client is gone; the short wait gives it time to arrive, and
    // the Receiver must not hear of it.
    peer.answerRequest(0, CannedServer::http(response("<value><int>1</int></value>")));
    QTest::qWait(100);
    QCOMPARE(receiver.count(), 0);
}

// The parameter name is matched in any case, blanks around the "=" and at the end are dropped,
// quotes are removed and %20 becomes a blank. A header without the parameter gives an empty name.
void TestMaiaXmlRpcClient::contentDispositionFileName_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("quoted") << QByteArray("attachment; filename=\"unit\u00e9.obx\"") << QByteArray("unit\u00e9.obx");
    QTest::newRow("any case, percent-encoded")
        << QByteArray("attachment; FileName = my%20unit.obx ") << QByteArray("my unit.obx");
    QTest::newRow("none") << QByteArray("inline") << QByteArray();
    QTest::newRow("other parameter first") << QByteArray("attachment; size=3; filename=a.pdf") << QByteArray("a.pdf");
}

void TestMaiaXmlRpcClient::contentDispositionFileName()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, name);
    // Parsing needs no reply or client, so a window that is never shown is enough.
    OmbrixDownloadProgressBar window(nullptr);
    QCOMPARE(window.obxFileNameFromContentDisposition(header), name);
}

void TestMaiaXmlRpcClient::signedOnCallsAreAuthenticated_data()
{
    QTest::addColumn<bool>("keepAlive");
    QTest::newRow("one request per connection") << false;
    // The HTTP layer remembers on an open connection what answered its last challenge.
    QTest::newRow("connections kept open") << true;
}

// Follows one manager through three states: credentials set but not signed on, signed on, and
// credentials set again. Each state is checked with new clients against a path that demands
// authentication, and the last two also against one that does not.
void TestMaiaXmlRpcClient::signedOnCallsAreAuthenticated()
{
    QFETCH(bool, keepAlive);
    const QString login = QStringLiteral("eleve@school.test");
    const QString password = QStringLiteral("s3cret:pass");
    QStringList options{QStringLiteral("--user"), login, QStringLiteral("--password"), password};
    if (keepAlive)
        options.append(QStringLiteral("--keep-alive"));
    PythonPeer peer(options);
    QVERIFY(peer.port != 0);
    // The sign-on endpoint is a fixed name (see CMakeLists.txt); the peer
    // stands in for it as the manager's proxy.
    manager->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), peer.port));
    // The .test domain is reserved and does not resolve publicly, so these URLs are reachable only
    // through the proxy set above.
    const QUrl privateUrl(QStringLiteral("http://peer.test/private/index.php"));
    const QUrl publicUrl(QStringLiteral("http://peer.test/index.php"));

    manager->obxSSOSetLoginPassword(login, password);
    // Setting the credentials does not sign on by itself: the status stays 0 and the private call
    // below must fail.
    QCOMPARE(manager->obxGetSSOAuthStatus(), 0);
    {
        MaiaXmlRpcClient client(privateUrl);
        Receiver receiver;
        client.call(QStringLiteral("requestInfo"), {}, &receiver, SLOT(rpcAnswer(QVariant &, QNetworkReply *)),
                    &receiver, SLOT(rpcFault(int, QString)));
        QTRY_COMPARE_WITH_TIMEOUT(receiver.count(), 1, 15000);
        QCOMPARE(receiver.codes.value(0), -32300);
    }

    // Created before the login starts. wait() needs the signal to be emitted while it waits, so
    // the login has to report through the event loop.
    QSignalSpy status(manager, &OmbrixNetworkAccessManagerV1::ssoAuthStatus);
    manager->obxSSOLogin();
    QVERIFY(status.wait(15000));
    QCOMPARE(status.first().first().toInt(), 1);

    // The private path comes first, so its challenge has been answered before the public one is
    // requested.
    for (const QUrl &url : {privateUrl, publicUrl}) {
        MaiaXmlRpcClient client(url);
        Receiver receiver;
        client.call(QStringLiteral("requestInfo"), {}, &receiver, SLOT(rpcAnswer(QVariant &, QNetworkReply *)),
                    &receiver, SLOT(rpcFault(int, QString)));
        QTRY_COMPARE_WITH_TIMEOUT(receiver.count(), 1, 15000);
        QVERIFY2(receiver.codes.isEmpty(), qPrintable(receiver.texts.value(0)));
        const QVariantMap info = receiver.values.value(0).toMap();
        const QString path = QString::fromUtf8(info.value(QStringLiteral("path")).toByteArray());
        QCOMPARE(path, url.toString());
        QVERIFY(!path.contains(QLatin1String("s3cret")) && !path.contains(QLatin1String("eleve")));
        if (url == privateUrl)
            QCOMPARE(QString::fromUtf8(info.value(QStringLiteral("authorizedUser")).toByteArray()), login);
    }

    // No longer signed on (new credentials set, status 0): the credentials
    // that the HTTP layer remembers are not offered either. The public path
    // goes first, before a refused challenge can make it forget them.
    manager->obxSSOSetLoginPassword(login, password);
    QCOMPARE(manager->obxGetSSOAuthStatus(), 0);
    for (const QUrl &url : {publicUrl, privateUrl}) {
        MaiaXmlRpcClient client(url);
        Receiver receiver;
        client.call(QStringLiteral("requestInfo"), {}, &receiver, SLOT(rpcAnswer(QVariant &, QNetworkReply *)),
                    &receiver, SLOT(rpcFault(int, QString)));
        QTRY_COMPARE_WITH_TIMEOUT(receiver.count(), 1, 15000);
        if (url == privateUrl) {
            QCOMPARE(receiver.codes.value(0), -32300);
        } else {
            QVERIFY2(receiver.codes.isEmpty(), qPrintable(receiver.texts.value(0)));
            const QVariantMap info = receiver.values.value(0).toMap();
            // An empty user shows that the peer received no credentials with this call.
            QCOMPARE(info.value(QStringLiteral("authorizedUser")).toByteArray(), QByteArray());
        }
    }
    // Other tests and the next data row use the same manager, so the proxy must not stay behind.
    manager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

// The progress windows are widgets, so the QApplication that this macro creates in a Widgets build
// is needed. The .moc include supplies the meta objects for the Q_OBJECT classes declared in a
// .cpp file.
QTEST_MAIN(TestMaiaXmlRpcClient)
#include "tst_maiaxmlrpcclient.moc"
