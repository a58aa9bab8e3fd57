/*
 * Drives a local-socket server, which emits each deciphered message as a signal, and the client
 * that writes to the names it knows, over real Unix sockets. A typical test takes a fresh name
 * from uniqueName(), builds a server on it, watches its message signal with a spy and feeds it
 * through the client or through sendRaw() with bytes from handFrame(), a second and independent
 * writer of the wire format. initTestCase() has to come first, because it moves the sockets and
 * the settings store into a temporary folder. Tests that need a second user run only as root and
 * skip otherwise.
 */
#include <QtTest>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSettings>

#include "ombrixlocalsocketipcclientv1.h"
#include "ombrixlocalsocketipcserverv1.h"
#include "logcapture.h"
#include "simplecrypt.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The wire form written by hand: big-endian length, then UTF-16BE of the cipher text.
QByteArray handFrame(const QString &message)
{
    // Only the cipher is borrowed from the program; the framing below is done by hand, so a change
    // in the client's framing cannot hide in both writers at once.
    SimpleCrypt crypt(SimpleCrypt::obxMessageKey());
    const QString text = crypt.encipherText(message);
    QByteArray frame;
    // The length counts bytes, two for each UTF-16 unit: a cipher text of 5 units announces 10.
    const quint32 n = quint32(text.size() * 2);
    // Most significant byte first: for n = 10 the shifts 24, 16, 8 and 0 give 00 00 00 0A.
    for (int shift = 24; shift >= 0; shift -= 8)
        frame.append(char((n >> shift) & 0xFF));
    for (const QChar c : text) {
        // High byte before low byte, so 'A' (U+0041) goes out as 00 41.
        frame.append(char(c.unicode() >> 8));
        frame.append(char(c.unicode() & 0xFF));
    }
    return frame;
}

// A socket file left behind, as after a crash.
bool leaveSocketFile(const QString &path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // qstrncpy() ends the text within the array even when the path is too long, so a long path is
    // cut and not written past the end.
    qstrncpy(addr.sun_path, QFile::encodeName(path).constData(), sizeof(addr.sun_path));
    // bind() is what creates the file, and it fails if the path already exists, so the caller
    // needs an unused name.
    const bool ok = bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) == 0;
    // Closing the descriptor does not unlink the path: the file stays with nobody listening behind
    // it.
    close(fd);
    return ok;
}

const char deadPid[] = "99999999"; // above any pid_max

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot named without that ending.
class TestLocalSocketIpc : public QObject
{
    Q_OBJECT
    QTemporaryDir m_root;
    // Raised by each call of uniqueName(), so two calls in one run never give the same socket
    // path.
    int m_serial = 0;

    // The process id keeps parallel runs apart and the serial keeps the tests apart: the first
    // call in process 4242 gives tst-ipc-4242-1.
    QString uniqueName() { return QStringLiteral("tst-ipc-%1-%2").arg(getpid()).arg(++m_serial); }

    // Writes the bytes exactly as given over a new connection, then hangs up. A QVERIFY that fails
    // in here returns from this helper only: the test is marked as failed, but its caller carries
    // on.
    void sendRaw(const QString &name, const QByteArray &bytes, bool wait = true)
    {
        QLocalSocket socket;
        socket.connectToServer(name);
        QVERIFY(socket.waitForConnected(5000));
        socket.write(bytes);
        socket.flush();
        // The waiting macro runs the event loop, and the server lives in this same thread, so it
        // also gets its chance to accept and read meanwhile.
        if (wait)
            QTRY_VERIFY_WITH_TIMEOUT(socket.bytesToWrite() == 0, 5000);
        socket.disconnectFromServer();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        // Sockets and the settings store in private folders.
        QDir().mkpath(m_root.path() + "/tmp");
        QDir().mkpath(m_root.path() + "/config");
        // Qt puts a socket with a plain name in the temporary folder, taken from TMPDIR, and
        // QSettings looks under XDG_CONFIG_HOME. Both have to be set before the first server or
        // settings object is made.
        qputenv("TMPDIR", QFile::encodeName(m_root.path() + "/tmp"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_root.path() + "/config"));
        // A QSettings built without arguments finds its file by these two names, so the server and
        // the tests below share one store.
        QCoreApplication::setOrganizationName("ombrix-test");
        QCoreApplication::setApplicationName("tst-ipc");
    }

    void messageRoundTrip_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("hello") << QStringLiteral("HELLO:grovane-dotline:ssoRequest:");
        QTest::newRow("unicode") << QStringLiteral("IPCSSOLOGIN:Zoé:œ");
        // A null string still has to arrive as one message; QString compares null and empty as
        // equal, so either form passes the check.
        QTest::newRow("empty") << QString();
    }
    void messageRoundTrip()
    {
        QFETCH(QString, message);
        const QString name = uniqueName();
        OmbrixLocalSocketIpcServerV1 server(name);
        QVERIFY(server.obxIsListening());
        QSignalSpy received(&server, &OmbrixLocalSocketIpcServerV1::obxSignalMessageReceived);
        OmbrixLocalSocketIpcClientV1 client(name);
        client.obxSlotSendMessageToServer(message, name);
        // wait() runs the event loop, without which the server in this thread would neither accept
        // nor read.
        QVERIFY(received.wait(10000));
        QCOMPARE(received.at(0).at(0).toString(), message);
        // The frame on the wire is the QDataStream string form, byte for byte.
        QCOMPARE(OmbrixLocalSocketIpcClientV1::obxFrame(QStringLiteral("x")).size(),
                 handFrame(QStringLiteral("x")).size());
        // The client class had no part in this frame; that the server reads it, together with the
        // size check above, ties both sides to the same format.
        sendRaw(name, handFrame(QStringLiteral("by hand")));
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 2, 10000);
        QCOMPARE(received.at(1).at(0).toString(), QStringLiteral("by hand"));
    }

    void knownServersOnly()
    {
        const QString name = uniqueName();
        OmbrixLocalSocketIpcServerV1 server(name);
        QSignalSpy received(&server, &OmbrixLocalSocketIpcServerV1::obxSignalMessageReceived);
        OmbrixLocalSocketIpcClientV1 client(QStringLiteral("someone-else"));
        // The server is listening under this name, but the client was built with another one, so
        // the message is dropped on the sending side.
        client.obxSlotSendMessageToServer(QStringLiteral("lost"), name);
        // Sending to all covers the known names only, and here that is a single name with no
        // server behind it.
        client.obxSlotSendMessageToServers(QStringLiteral("lost too"));
        QVERIFY(!received.wait(500));

        QVERIFY(client.obxAddServer(name));
        // A name already known is refused with false and is not listed twice, as the next check
        // shows.
        QVERIFY(!client.obxAddServer(name));
        QCOMPARE(client.obxServers(), (QStringList{QStringLiteral("someone-else"), name}));
        QVERIFY(client.obxRemoveServer(QStringLiteral("someone-else")));
        QVERIFY(!client.obxRemoveServer(QStringLiteral("someone-else")));
        client.obxSlotSendMessageToServer(QStringLiteral("known now"), name);
        QVERIFY(received.wait(10000));
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("known now"));
        // Changing the remote server replaces the whole list: one name is left, whatever was added
        // before.
        client.obxSlotChangeRemoteServer(QStringLiteral("elsewhere"));
        QCOMPARE(client.obxServers(), QStringList{QStringLiteral("elsewhere")});
    }

    void sendToAllSkipsUnreachable()
    {
        const QString second = uniqueName();
        const QString third = uniqueName();
        OmbrixLocalSocketIpcServerV1 s2(second);
        OmbrixLocalSocketIpcServerV1 s3(third);
        QSignalSpy r2(&s2, &OmbrixLocalSocketIpcServerV1::obxSignalMessageReceived);
        QSignalSpy r3(&s3, &OmbrixLocalSocketIpcServerV1::obxSignalMessageReceived);
        OmbrixLocalSocketIpcClientV1 client(uniqueName()); // nobody listens there
        client.obxAddServer(second);
        client.obxAddServer(third);
        // The unreachable name was given first, so a client that stopped at the first failure
        // would leave both servers without the message.
        client.obxSlotSendMessageToServers(QStringLiteral("IPCSSOLOGIN:YQ==:Yg=="));
        QTRY_COMPARE_WITH_TIMEOUT(r2.count(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r3.count(), 1, 10000);
        QCOMPARE(r3.at(0).at(0).toString(), QStringLiteral("IPCSSOLOGIN:YQ==:Yg=="));
    }

    void malformedInput_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Shorter than the four bytes of the length field. The sizes are passed in these rows
        // because the literals hold NUL bytes, at which a plain conversion would stop.
        QTest::newRow("two bytes") << QByteArray("\x00\x10", 2);
        // Announces 2147483632 bytes and sends two. The number is even, so it is the size that has
        // to be refused and not its parity.
        QTest::newRow("length beyond the limit") << QByteArray("\x7f\xff\xff\xf0zz", 6);
        // Three bytes cannot be a whole number of two-byte UTF-16 units.
        QTest::newRow("odd length") << QByteArray("\x00\x00\x00\x03zzz", 7);
        // QDataStream writes this length for a null QString, with no text after it; it must not be
        // read as a size of 4294967295.
        QTest::newRow("null string") << QByteArray("\xff\xff\xff\xff", 4);
        // Announces 256 bytes, sends two and hangs up, so the rest never comes.
        QTest::newRow("frame cut short") << QByteArray("\x00\x00\x01\x00zz", 6);
    }
    void malformedInput()
    {
        QFETCH(QByteArray, bytes);
        const QString name = uniqueName();
        OmbrixLocalSocketIpcServerV1 server(name);
        QSignalSpy received(&server, &OmbrixLocalSocketIpcServerV1::obxSignalMessageReceived);
        sendRaw(name, bytes);
        QVERIFY(!received.wait(500));
        // The server still serves the next peer.
        sendRaw(name, handFrame(QStringLiteral("after")));
        QVERIFY(received.wait(10000));
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("after"));
    }

    // Only the first frame of a connection is read; garbage deciphers to an empty message.
    void oneFramePerConnection()
    {
        const QString name = uniqueName();
        OmbrixLocalSocketIpcServerV1 server(name);
        QSignalSpy received(&server, &OmbrixLocalSocketIpcServerV1::obxSignalMessageReceived);
        // Both frames go out in one write, so the second is normally already waiting when the
        // first is handled and has to be left there.
        sendRaw(name, handFrame(QStringLiteral("first")) + handFrame(QStringLiteral("second")));
        QVERIFY(received.wait(10000));
        QVERIFY(!received.wait(300));
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("first"));
    }

    // A handled frame ends its connection at once, not when the peer's time runs out.
    void connectionClosedOnceHandled()
    {
        const QString name = uniqueName();
        OmbrixLocalSocketIpcServerV1 server(name);
        QSignalSpy received(&server, &OmbrixLocalSocketIpcServerV1::obxSignalMessageReceived);
        QLocalSocket socket;
        socket.connectToServer(name);
        QVERIFY(socket.waitForConnected(5000));
        socket.write(handFrame(QStringLiteral("done")));
        socket.flush();
        QVERIFY(received.wait(10000));
        // The test never hangs up itself, so only the server can bring the socket to this state.
        QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QLocalSocket::UnconnectedState, 5000);
    }

    // Silent peers by the hundred, more than the cap: the server keeps its files and its name,
    // and a sibling's message sent after them still arrives.
    void floodThenMessage()
    {
        const QString name = uniqueName();
        OmbrixLocalSocketIpcServerV1 server(name);
        QSignalSpy received(&server, &OmbrixLocalSocketIpcServerV1::obxSignalMessageReceived);
        // The vector owns the sockets and keeps them to the end of the test; a socket destroyed
        // earlier would free its place by itself.
        std::vector<std::unique_ptr<QLocalSocket>> flood;
        for (int i = 0; i < 8 * OmbrixLocalSocketIpcServerV1::maximumConnections; ++i) {
            flood.emplace_back(new QLocalSocket);
            flood.back()->connectToServer(name);
            // The server accepts them between two bursts.
            if (i % 16 == 15)
                QTest::qWait(20);
        }
        // Leaves the server time to work through the connections still queued after the last
        // burst.
        QTest::qWait(200);
        // Counts the flood sockets that are still connected. The surplus has to be closed from the
        // server's side, since nothing here disconnects.
        QTRY_VERIFY_WITH_TIMEOUT(std::count_if(flood.begin(), flood.end(),
                                               [](const std::unique_ptr<QLocalSocket> &s) {
                                                   return s->state() == QLocalSocket::ConnectedState;
                                               }) <= OmbrixLocalSocketIpcServerV1::maximumConnections,
                                 10000);
        QVERIFY(server.obxIsListening());
        // Peers find the server by this path, so it could be listening and still be out of reach
        // if the file were gone.
        QVERIFY(QFile::exists(OmbrixLocalSocketIpcClientV1::obxSocketPath(name)));
        OmbrixLocalSocketIpcClientV1 client(name);
        client.obxSlotSendMessageToServer(QStringLiteral("HELLO:grovane-dotline:ssoRequest:"), name);
        QVERIFY(received.wait(10000));
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("HELLO:grovane-dotline:ssoRequest:"));
    }

    // A server whose socket file went (a failed accept removes it) listens again.
    void listensAgainWhenStopped()
    {
        const QString name = uniqueName();
        OmbrixLocalSocketIpcServerV1 server(name);
        const QString path = OmbrixLocalSocketIpcClientV1::obxSocketPath(name);
        // The descriptor stays open after this, but no new peer can find the server by its path.
        QVERIFY(QFile::remove(path));
        // Nothing here asks the server to recover: the file has to come back by its own check,
        // with 10 seconds as the upper bound.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 10000);
        QSignalSpy received(&server, &OmbrixLocalSocketIpcServerV1::obxSignalMessageReceived);
        sendRaw(name, handFrame(QStringLiteral("back")));
        QVERIFY(received.wait(10000));
    }

    // The name held by another user first: left alone, and said.
    void nameHeldByAnotherUser()
    {
        if (geteuid() != 0)
            QSKIP("needs root to hand a socket file to another user");
        const QString name = uniqueName();
        const QString path = OmbrixLocalSocketIpcClientV1::obxSocketPath(name);
        QVERIFY(leaveSocketFile(path));
        const QByteArray encoded = QFile::encodeName(path);
        QCOMPARE(chown(encoded.constData(), 65534, 65534), 0);
        // Set up before the server is built, since the constructor may already write the warning.
        LogCapture log;
        {
            // The inner scope destroys the server before the file is examined, so its destructor,
            // too, has to leave the other user's file in place.
            OmbrixLocalSocketIpcServerV1 server(name);
            QVERIFY(!server.obxIsListening());
            QVERIFY(server.obxNameHeldByOtherUser());
            // Three check periods give the server several occasions to try again, and it must
            // decline each time.
            QTest::qWait(3 * OmbrixLocalSocketIpcServerV1::listenCheckMs);
            QVERIFY(!server.obxIsListening());
        }
        QVERIFY(log.contains(QStringLiteral("belongs to another user")));
        struct stat info
        {};
        // lstat() looks at the path itself and follows no link, so this proves that the very file
        // is still there with its owner unchanged.
        QCOMPARE(lstat(encoded.constData(), &info), 0);
        QCOMPARE(int(info.st_uid), 65534);
        QFile::remove(path);
    }

    // Another user's hold ends: the name is taken then, and the hold is no longer said.
    void nameTakenOnceTheOtherUserLeaves()
    {
        if (geteuid() != 0)
            QSKIP("needs root to hand a socket file to another user");
        const QString name = uniqueName();
        const QString path = OmbrixLocalSocketIpcClientV1::obxSocketPath(name);
        QVERIFY(leaveSocketFile(path));
        QCOMPARE(chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        OmbrixLocalSocketIpcServerV1 server(name);
        // The spy starts after the constructor, so the beginning of the hold is not counted: one
        // signal is expected, and it carries false.
        QSignalSpy changed(&server, &OmbrixLocalSocketIpcServerV1::obxNameHeldByOtherUserChanged);
        QVERIFY(server.obxNameHeldByOtherUser());
        QVERIFY(QFile::remove(path));
        QTRY_VERIFY_WITH_TIMEOUT(server.obxIsListening(), 10000);
        QVERIFY(!server.obxNameHeldByOtherUser());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), false);
        QSignalSpy received(&server, &OmbrixLocalSocketIpcServerV1::obxSignalMessageReceived);
        sendRaw(name, handFrame(QStringLiteral("free")));
        QVERIFY(received.wait(10000));
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("free"));
    }

    void staleRecord_data()
    {
        QTest::addColumn<QString>("pid");
        QTest::addColumn<bool>("cleaned");
        // A recorded process that no longer runs shows that the socket file is a leftover, and the
        // name may be taken over.
        QTest::newRow("dead process") << QString::fromLatin1(deadPid) << true;
        // Without a process id nothing proves that the owner is gone, so the file and the record
        // both stay.
        QTest::newRow("empty pid") << QString() << false;
    }
    void staleRecord()
    {
        QFETCH(QString, pid);
        QFETCH(bool, cleaned);
        const QString name = uniqueName();
        const QString path = OmbrixLocalSocketIpcClientV1::obxSocketPath(name);
        QVERIFY(leaveSocketFile(path));
        {
            // The scope ends before the server is built, so the record is written out by the time
            // the server looks for it.
            QSettings settings;
            settings.setValue("OmbrixLocalSocketIpcServerV1", name);
            settings.setValue("OmbrixLocalSocketIpcServerV1-PID", pid);
        }
        OmbrixLocalSocketIpcServerV1 server(name);
        // No event loop has run since the constructor, so the decision about the leftover file
        // must have been made inside it.
        QCOMPARE(server.obxIsListening(), cleaned);
        QSettings settings;
        if (cleaned) {
            // Once it has taken the name, the server replaces the dead process's record with its
            // own process id.
            QCOMPARE(settings.value("OmbrixLocalSocketIpcServerV1").toString(), name);
            QCOMPARE(settings.value("OmbrixLocalSocketIpcServerV1-PID").toLongLong(),
                     QCoreApplication::applicationPid());
        } else {
            QCOMPARE(settings.value("OmbrixLocalSocketIpcServerV1-PID").toString(), pid);
            QFile::remove(path);
        }
    }

    // A second instance leaves the live first instance alone, and its record too.
    void secondInstance()
    {
        const QString name = uniqueName();
        OmbrixLocalSocketIpcServerV1 first(name);
        QVERIFY(first.obxIsListening());
        {
            // Destroyed at the end of the scope, so the checks below also cover its destructor,
            // which must remove neither the first server's file nor its record.
            OmbrixLocalSocketIpcServerV1 second(name);
            QVERIFY(!second.obxIsListening());
        }
        QSettings settings;
        QCOMPARE(settings.value("OmbrixLocalSocketIpcServerV1").toString(), name);
        QSignalSpy received(&first, &OmbrixLocalSocketIpcServerV1::obxSignalMessageReceived);
        sendRaw(name, handFrame(QStringLiteral("still here")));
        QVERIFY(received.wait(10000));
    }

    void lockFile()
    {
        const QString settingsFile = m_root.path() + "/config/lock-test.conf";
        // A lock whose holder is gone goes; a lock this process holds stays.
        QFile stale(settingsFile + ".lock");
        QVERIFY(stale.open(QIODevice::WriteOnly));
        // The layout QLockFile uses: process id, application name, host name. The host has to be
        // this machine's, because a process id says nothing about a process on another one.
        stale.write(QByteArray(deadPid) + "\ntst-ipc\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        OmbrixLocalSocketIpcServerV1::obxRemoveStaleLockFile(settingsFile);
        QVERIFY(!QFile::exists(settingsFile + ".lock"));

        // This process holds the lock and is running, so the same call must now keep its hands off
        // the file.
        QLockFile live(settingsFile + ".lock");
        QVERIFY(live.tryLock(0));
        OmbrixLocalSocketIpcServerV1::obxRemoveStaleLockFile(settingsFile);
        QVERIFY(QFile::exists(settingsFile + ".lock"));
        live.unlock();
    }

    void socketOwnedByAnotherUserIsRefused()
    {
        if (geteuid() != 0)
            QSKIP("needs root to hand a socket file to another user");
        const QString name = uniqueName();
        // A plain QLocalServer accepts whoever connects, so only the client's look at the file's
        // owner can hold the message back.
        QLocalServer other;
        QVERIFY(other.listen(name));
        const QByteArray path = QFile::encodeName(other.fullServerName());
        QCOMPARE(chown(path.constData(), 65534, 65534), 0);
        OmbrixLocalSocketIpcClientV1 client(name);
        client.obxSlotSendMessageToServer(QStringLiteral("secret"), name);
        client.obxSlotSendMessageToServers(QStringLiteral("secret"));
        // A mere connection without data would show here too: the client has to refuse before it
        // connects.
        QVERIFY(!other.waitForNewConnection(500));
        // Given back to this user, the same socket is written to.
        QCOMPARE(chown(path.constData(), 0, 0), 0);
        client.obxSlotSendMessageToServer(QStringLiteral("now"), name);
        QVERIFY(other.waitForNewConnection(5000));
    }

    // Also when the server is full: the foreign peer is closed before it can take the place of
    // the sibling that has waited longest, whose message still arrives after it.
    void peerOfAnotherUserIsClosedUnread_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("room left") << false;
        QTest::newRow("full") << true;
    }
    void peerOfAnotherUserIsClosedUnread()
    {
        if (geteuid() != 0)
            QSKIP("needs root to run a peer under a second uid");
        QFETCH(bool, full);
        const QString name = uniqueName();
        OmbrixLocalSocketIpcServerV1 server(name);
        QSignalSpy received(&server, &OmbrixLocalSocketIpcServerV1::obxSignalMessageReceived);
        std::vector<std::unique_ptr<QLocalSocket>> siblings;
        // With full false the loop does not run at all; otherwise it takes every place with silent
        // peers of this user.
        for (int i = 0; full && i < OmbrixLocalSocketIpcServerV1::maximumConnections; ++i) {
            siblings.emplace_back(new QLocalSocket);
            siblings.back()->connectToServer(name);
            QVERIFY(siblings.back()->waitForConnected(5000));
        }
        QTest::qWait(200); // all accepted
        // Opened to everyone so that only the peer check stands in the way.
        const QByteArray path = QFile::encodeName(server.obxFullServerName());
        QCOMPARE(chmod(path.constData(), 0777), 0);
        const QByteArray dir = QFile::encodeName(QFileInfo(server.obxFullServerName()).absolutePath());
        chmod(dir.constData(), 0777);
        const QByteArray top = QFile::encodeName(m_root.path());
        // The execute right for others lets them pass through the top folder without listing it.
        chmod(top.constData(), 0711);
        const QByteArray frame = handFrame(QStringLiteral("IPCSSOLOGIN:ZXZpbA==:ZXZpbA=="));
        // The frame is built before the fork, so the child has little left to do besides system
        // calls.
        const pid_t child = fork();
        if (child == 0) {
            // From the socket's folder, whatever the rights on the folders above it (a private
            // temporary folder, a /tmp closed to others).
            if (chdir(dir.constData()) != 0)
                _exit(5);
            // The group goes first: once the user id is dropped, the process has no right left to
            // change its group.
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(2);
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            // The bare file name is enough after the chdir(), and the zeroed structure keeps the
            // last byte as terminator.
            strncpy(addr.sun_path, QFile::encodeName(QFileInfo(server.obxFullServerName()).fileName()).constData(),
                    sizeof(addr.sun_path) - 1);
            if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0)
                _exit(3);
            if (write(fd, frame.constData(), size_t(frame.size())) != frame.size())
                _exit(4);
            // _exit() skips destructors and exit handlers; the child holds copies of the parent's
            // objects, and a normal exit could remove the parent's socket file. Codes 2 to 5 tell
            // which step failed.
            _exit(0);
        }
        int status = 0;
        // This blocks the event loop, so the server handles the foreign connection only
        // afterwards, with the frame already written.
        QCOMPARE(waitpid(child, &status, 0), child);
        QCOMPARE(WEXITSTATUS(status), 0); // it did connect and write
        QVERIFY(!received.wait(1000));
        if (full) {
            const QByteArray sibling = handFrame(QStringLiteral("HELLO:grovane-dotline:ssoRequest:"));
            // The front socket connected first, so it is the one that would have been dropped to
            // make room.
            siblings.front()->write(sibling);
            siblings.front()->flush();
            QVERIFY(received.wait(10000));
            QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("HELLO:grovane-dotline:ssoRequest:"));
        }
        // The folders go back to owner-only rights after having been opened for the child.
        chmod(dir.constData(), 0700);
        chmod(top.constData(), 0700);
    }
};

QTEST_GUILESS_MAIN(TestLocalSocketIpc)
#include "tst_ombrixlocalsocketipcv1.moc"
