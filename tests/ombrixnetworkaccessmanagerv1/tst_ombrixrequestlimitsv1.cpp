// The deadlines and size caps of a request, on a plain network manager and a local
// server written here.
#include "ombrixrequestlimitsv1.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

namespace {

// Answers every request the same way: a declared or undeclared length, all at once or a
// byte at a time.
class LocalServer : public QTcpServer
{
public:
    // Sent as the Content-Length and as the body when dripMs is 0. A drip doesn't count against it
    // and goes on for as long as the socket lives.
    qint64 bodySize = 10;
    // When false the head has no Content-Length, so only the close of the connection marks the end
    // of the body.
    bool declareLength = true;
    int dripMs = 0; // 0: all at once

    LocalServer()
    {
        // One signal can stand for several waiting connections, hence the loop until null. The
        // socket is the context of the inner connection, which therefore ends with it.
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        });
    }

private:
    void answer(QTcpSocket *socket)
    {
        // The blank line ends the head of a request. The property keeps a later readyRead on the
        // same socket from sending a second answer.
        if (!socket->readAll().contains("\r\n\r\n") || socket->property("answered").toBool())
            return;
        socket->setProperty("answered", true);
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n";
        if (declareLength)
            head += "Content-Length: " + QByteArray::number(bodySize) + "\r\n";
        socket->write(head + "\r\n");
        if (dripMs == 0) {
            socket->write(QByteArray(int(bodySize), 'x'));
            // Closes only after the bytes already written have gone out, so the whole body reaches
            // the client.
            socket->disconnectFromHost();
            return;
        }
        // A child of the socket: the timer dies with it and can't write to a deleted one.
        auto *drip = new QTimer(socket);
        connect(drip, &QTimer::timeout, socket, [socket] { socket->write("x"); });
        drip->start(dripMs);
    }
};

} // namespace

class TestRequestLimits : public QObject
{
    Q_OBJECT
    QUrl address(const LocalServer &server) const
    {
        // listen() picks the port, so the server must be listening before this is called.
        return QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(server.serverPort()));
    }
    // Runs the reply to its end.
    static bool finish(QNetworkReply *reply)
    {
        // True means finished, whether in success or error; false means nothing came in 20 s. The
        // wait turns the event loop, which also runs LocalServer in this same thread.
        QSignalSpy done(reply, &QNetworkReply::finished);
        return reply->isFinished() || done.wait(20000);
    }

private slots:
    void deadlineOf_data()
    {
        QTest::addColumn<int>("named");
        QTest::addColumn<int>("transferTimeout");
        QTest::addColumn<int>("deadline");
        // A named deadline wins over the transfer timeout, even when both are set: 500 and 700
        // give 500.
        QTest::newRow("named") << 500 << 700 << 500;
        QTest::newRow("transfer timeout") << 0 << 700 << 700;
        QTest::newRow("neither") << 0 << 0 << int(OmbrixRequestLimitsV1::defaultDeadlineMs);
    }
    void deadlineOf()
    {
        QFETCH(int, named);
        QFETCH(int, transferTimeout);
        QFETCH(int, deadline);
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:9/")));
        // Zero in a row means that no deadline is named, so the call is left out.
        if (named)
            OmbrixRequestLimitsV1::obxSetDeadline(request, named);
        request.setTransferTimeout(transferTimeout);
        QCOMPARE(OmbrixRequestLimitsV1::obxDeadlineOf(request), deadline);
    }

    // A peer that drips a byte now and then is ended at the deadline all the same.
    void deadlineEndsADrippingAnswer()
    {
        LocalServer server;
        // At one byte every 50 ms this would take 5000 s, so neither the body's end nor the 20 s
        // of finish() comes before the 600 ms deadline.
        server.bodySize = 100000;
        server.dripMs = 50;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QNetworkAccessManager nam;
        QScopedPointer<QNetworkReply> reply(nam.get(QNetworkRequest(address(server))));
        OmbrixRequestLimitsV1::obxArmDeadline(reply.data(), 600);
        QVERIFY(finish(reply.data()));
        // A passed deadline and a passed size cap leave the same error; only the two marks below
        // tell them apart.
        QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        QVERIFY(OmbrixRequestLimitsV1::obxDeadlinePassed(reply.data()));
        QVERIFY(!OmbrixRequestLimitsV1::obxSizeLimitPassed(reply.data()));
    }

    void sizeCap_data()
    {
        QTest::addColumn<qint64>("bodySize");
        QTest::addColumn<bool>("declared");
        QTest::addColumn<bool>("cut");
        // 1 << 20 is 1048576 bytes against a cap of 1000. The undeclared twin can't be judged from
        // its headers, only from the bytes that arrive.
        QTest::newRow("declared, too large") << qint64(1 << 20) << true << true;
        QTest::newRow("undeclared, too large") << qint64(1 << 20) << false << true;
        // Exactly 1000 bytes must go through: the cap is inclusive.
        QTest::newRow("at the cap") << qint64(1000) << true << false;
    }
    void sizeCap()
    {
        QFETCH(qint64, bodySize);
        QFETCH(bool, declared);
        QFETCH(bool, cut);
        LocalServer server;
        server.bodySize = bodySize;
        server.declareLength = declared;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QNetworkAccessManager nam;
        QScopedPointer<QNetworkReply> reply(nam.get(QNetworkRequest(address(server))));
        OmbrixRequestLimitsV1::obxLimitSize(reply.data(), 1000);
        QVERIFY(finish(reply.data()));
        QCOMPARE(OmbrixRequestLimitsV1::obxSizeLimitPassed(reply.data()), cut);
        QCOMPARE(reply->error(), cut ? QNetworkReply::OperationCanceledError : QNetworkReply::NoError);
        // At most one byte over the cap may be waiting, even for the 1 MiB bodies.
        QVERIFY(reply->bytesAvailable() <= 1001);
        QVERIFY(!OmbrixRequestLimitsV1::obxDeadlinePassed(reply.data()));
    }

    void nullAndUnmarkedReplies()
    {
        QVERIFY(!OmbrixRequestLimitsV1::obxDeadlinePassed(nullptr));
        QVERIFY(!OmbrixRequestLimitsV1::obxSizeLimitPassed(nullptr));
        // Nothing to compare: the test is that a null reply is accepted without a crash.
        OmbrixRequestLimitsV1::obxLimitSize(nullptr, 10);
    }
};

QTEST_GUILESS_MAIN(TestRequestLimits)
#include "tst_ombrixrequestlimitsv1.moc"
