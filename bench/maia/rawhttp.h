#ifndef RAWHTTP_H
#define RAWHTTP_H

// One HTTP exchange over a fresh loopback connection with plain sockets, so that a client
// thread of a bench costs nothing of Qt's: the whole request sent, then everything the
// server answers until it closes (empty when the connection fails).
#include <QByteArray>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

inline QByteArray rawHttpExchange(quint16 port, const QByteArray &request)
{
    QByteArray answer;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return answer;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    for (qint64 sent = 0; ok && sent < request.size();) {
        const ssize_t n = ::send(fd, request.constData() + sent, size_t(request.size() - sent), MSG_NOSIGNAL);
        ok = n > 0;
        sent += n;
    }
    char buffer[65536];
    while (ok) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        answer.append(buffer, int(n));
    }
    ::close(fd);
    return answer;
}

#endif // RAWHTTP_H
