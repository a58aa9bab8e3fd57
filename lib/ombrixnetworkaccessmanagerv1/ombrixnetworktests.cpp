/*
 * Repeats a TCP connection attempt to one host and port until it succeeds or obxStopTest is
 * called. Each attempt starts m_clock, m_errorTimer, which ends it after attemptTimeMs, and
 * m_restartTimer, which begins the next one after restartTimeMs. A failure emits signalError and
 * leaves the restart timer running; a connection stops both timers and emits signalOk.
 */
#include "ombrixnetworktests.h"

#include <QTimer>

OmbrixNetworkTests::OmbrixNetworkTests(QObject *parent)
    : QObject(parent),
      m_errorTimer(new QTimer(this)),
      m_restartTimer(new QTimer(this))
{
}

OmbrixNetworkTests::~OmbrixNetworkTests()
{
    m_socket.abort();
}

void OmbrixNetworkTests::obxRunTest(QString domainTest, int portTest)
{
    obxRunTest(domainTest, portTest, 10);
}

void OmbrixNetworkTests::obxRunTest(QString domainTest, int portTest, int nbTests)
{
    // The count is kept but bounds nothing: the test runs until it connects or is stopped.
    m_nbTests = nbTests;
    m_port = portTest;
    m_host = domainTest;
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // A socket still open from an earlier call keeps its attempt; the new host and port then serve
    // from the next restart.
    if (!m_socket.isOpen())
        m_socket.connectToHost(m_host, quint16(m_port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    // Qt::UniqueConnection keeps a repeated call from connecting a slot twice and so reporting a
    // result twice.
    connect(&m_socket, &QAbstractSocket::errorOccurred, this,
            QOverload<QAbstractSocket::SocketError>::of(&OmbrixNetworkTests::slotError), Qt::UniqueConnection);
    connect(&m_socket, &QAbstractSocket::connected, this, &OmbrixNetworkTests::slotConnected, Qt::UniqueConnection);
    m_restartTimer->setInterval(restartTimeMs);
    connect(m_restartTimer, &QTimer::timeout, this, &OmbrixNetworkTests::slotRestartTest, Qt::UniqueConnection);
    m_restartTimer->start();
    m_errorTimer->setInterval(attemptTimeMs);
    connect(m_errorTimer, &QTimer::timeout, this, QOverload<>::of(&OmbrixNetworkTests::slotError),
            Qt::UniqueConnection);
    m_errorTimer->start();
    m_clock.start();
}

void OmbrixNetworkTests::slotRestartTest()
{
    m_errorTimer->stop();
    m_restartTimer->stop();
    m_socket.abort();
    m_socket.connectToHost(m_host, quint16(m_port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    m_restartTimer->start();
    m_errorTimer->start();
    m_clock.start();
}

void OmbrixNetworkTests::slotConnected()
{
    m_errorTimer->stop();
    m_socket.close();
    // Stopped before the signal, so that a receiver starting a new test from signalOk keeps its
    // freshly started timers.
    obxStopTest();
    emit signalOk(int(m_clock.elapsed()));
}

void OmbrixNetworkTests::slotError()
{
    m_errorTimer->stop();
    m_socket.abort();
    // Code 1 is an attempt that timed out; the other overload reports 2 for a socket error.
    emit signalError(1, int(m_clock.elapsed()));
}

void OmbrixNetworkTests::slotError(QAbstractSocket::SocketError socketError)
{
    Q_UNUSED(socketError)
    m_errorTimer->stop();
    m_socket.abort();
    emit signalError(2, int(m_clock.elapsed()));
}

void OmbrixNetworkTests::obxStopTest()
{
    m_errorTimer->stop();
    m_restartTimer->stop();
}
