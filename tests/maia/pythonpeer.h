/*
 * Starts a Python server as a child process and reads its port from the first line it prints; port
 * stays 0 when that fails, so a test checks it before it builds addresses with url().
 */
#ifndef PYTHONPEER_H
#define PYTHONPEER_H

#include <QProcess>
#include <QStringList>
#include <QTest>

// Python's own XML-RPC server (tests/maia/xmlrpc_peer.py), on a free port of
// 127.0.0.1, stopped with the object. It also stops by itself after a while.
class PythonPeer
{
public:
    explicit PythonPeer(const QStringList &extraArguments = QStringList())
    {
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(QStringLiteral("python3"),
                      QStringList{QStringLiteral(OMBRIX_TEST_SOURCE_DIR "/xmlrpc_peer.py"), QStringLiteral("serve"),
                                  QStringLiteral("--lifetime"), QStringLiteral("90")}
                          + extraArguments);
        if (!process.waitForStarted(20000))
            return;
        // Ends on a full line or when the process stops; an empty line or one that is no number
        // makes toUShort give 0.
        while (!process.canReadLine() && process.state() == QProcess::Running)
            process.waitForReadyRead(20000);
        port = process.readLine().trimmed().toUShort();
    }
    ~PythonPeer()
    {
        // The end of its input asks the peer to stop; the kill is for one still running after 3
        // seconds.
        process.closeWriteChannel();
        if (!process.waitForFinished(3000)) {
            process.kill();
            process.waitForFinished(3000);
        }
    }
    QString url(const QString &path = QStringLiteral("/")) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
    }

    QProcess process;
    quint16 port = 0;
};

#endif
