#ifndef OMBRIXNETWORKTESTS_H
#define OMBRIXNETWORKTESTS_H

#include <QAbstractSocket>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTcpSocket>

class QTimer;

// Tells whether a TCP service can be reached: one attempt every 5 s, each
// given 4 s, until a connection is made or the test is stopped.
class OmbrixNetworkTests : public QObject
{
    Q_OBJECT
public:
    explicit OmbrixNetworkTests(QObject *parent = nullptr);
    ~OmbrixNetworkTests() override;

    static const int attemptTimeMs = 4000;
    static const int restartTimeMs = 5000;

signals:
    // 1: no connection in time; 2: the socket reported an error.
    void signalError(int errorCode, int elapsedTimeInMs);
    void signalOk(int elapsedTimeInMs);

public slots:
    void obxRunTest(QString domainTest, int portTest, int nbTests);
    void obxRunTest(QString domainTest, int portTest);
    void obxStopTest();

private slots:
    void slotRestartTest();
    void slotConnected();
    void slotError();
    void slotError(QAbstractSocket::SocketError socketError);

private:
    QTcpSocket m_socket;
    QElapsedTimer m_clock;
    QTimer *m_errorTimer;
    QTimer *m_restartTimer;
    int m_nbTests = 10;
    int m_port = 0;
    QString m_host;
};

#endif // OMBRIXNETWORKTESTS_H
