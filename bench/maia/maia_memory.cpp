// Peak memory of our XML-RPC server around one call of just under 16 MiB (the body limit),
// for each shape of call that takes a road of its own through the decoder: ints as services
// write them, the same with a comment, a processing instruction or CR LF line ends, empty
// values, and many struct members. Each shape runs in a fresh child process (the peak only
// grows), the anchor being the size of the request itself: a figure is the rise of the peak
// divided by the request's size.
//   maia_memory [ROUNDS]   (3 by default; build in Release without sanitizers)
//   maia_memory one SHAPE  one measurement in this process (what the children run)
#include "../benchenv.h"
#include "maiaxmlrpcserver.h"
#include "rawhttp.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTextStream>
#include <QVariantMap>

#include <thread>

namespace {

class Served : public QObject
{
    Q_OBJECT

public slots:
    int size(QVariantList items) { return items.size(); }
    int members(QVariantMap map) { return map.size(); }
    QVariantMap echo(QVariantMap map) { return map; }
};

// "echo" is "members" answered with the whole struct: the answer's share of the peak.
const char *const shapes[] = {"ints", "comment", "pi", "cr", "empty", "members", "echo"};

// A call of one array (or struct) argument filled with `item(i)` up to the body limit.
QByteArray call(const QByteArray &shape, int *count)
{
    const bool members = shape == "members" || shape == "echo";
    const QByteArray eol = shape == "cr" ? "\r\n" : "\n";
    QByteArray body = "<?xml version='1.0'?>" + eol + "<methodCall>" + eol + "<methodName>"
        + (members ? shape : QByteArray("size")) + "</methodName>" + eol + "<params>" + eol + "<param>" + eol
        + (members ? "<value><struct>" : "<value><array><data>") + eol;
    if (shape == "comment")
        body += "<!-- a comment -->" + eol;
    if (shape == "pi")
        body += "<?note a processing instruction?>" + eol;
    const QByteArray tail = (members ? QByteArray("</struct></value>") : QByteArray("</data></array></value>")) + eol
        + "</param>" + eol + "</params>" + eol + "</methodCall>" + eol;
    const qint64 limit = 16 * 1024 * 1024 - tail.size();
    *count = 0;
    for (int i = 1000000;; ++i) {
        QByteArray item;
        if (members)
            item = "<member><name>k" + QByteArray::number(i) + "</name><value><int>1</int></value></member>";
        else if (shape == "empty")
            item = "<value/>";
        else
            item = "<value><int>" + QByteArray::number(i) + "</int></value>" + eol;
        if (body.size() + item.size() > limit)
            break;
        body += item;
        ++*count;
    }
    return body + tail;
}

int measureOne(const QByteArray &shape)
{
    QTextStream out(stdout);
    Served served;
    MaiaXmlRpcServer server(QHostAddress::LocalHost, 0);
    server.registerMethod(QStringLiteral("size"), &served, "size");
    server.registerMethod(QStringLiteral("members"), &served, "members");
    server.registerMethod(QStringLiteral("echo"), &served, "echo");
    int count = 0;
    const QByteArray body = call(shape, &count);
    const QByteArray request = "POST /RPC2 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/xml\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    const long before = benchPeakKiB();
    QByteArray answer;
    QEventLoop loop;
    std::thread client([&]() {
        answer = rawHttpExchange(server.listeningPort(), request);
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    loop.exec();
    client.join();
    const long after = benchPeakKiB();
    const bool right = shape == "echo" ? answer.count("<member>") == count
                                       : answer.contains("<int>" + QByteArray::number(count) + "</int>");
    out << (after - before) * 1024.0 / request.size() << ' ' << request.size() << ' ' << count << ' '
        << (right ? "ok" : "wrong") << '\n';
    return right ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    benchHermeticEnvironment();
    QCoreApplication app(argc, argv);
    if (argc > 2 && qstrcmp(argv[1], "one") == 0)
        return measureOne(argv[2]);
    const int rounds = qMax(1, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3);
    QTextStream out(stdout);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    out << "server memory: rise of the peak over one call, in times the request (anchor: the request's size);"
           " median of "
        << rounds << " fresh processes per shape, interleaved, [lowest, highest]\n";
    QMap<QByteArray, QVector<double>> figures;
    QMap<QByteArray, QString> what;
    for (int r = 0; r < rounds; ++r) {
        for (const char *shape : shapes) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("one"), QString::fromLatin1(shape)});
            child.waitForFinished(300000);
            const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
            if (fields.size() < 4 || fields[3] != "ok") {
                out << "  " << shape << ": the call failed\n";
                continue;
            }
            figures[shape] << fields[0].toDouble();
            what[shape] = QStringLiteral("%1 MB, %2 items").arg(fields[1].toDouble() / 1e6, 0, 'f', 1).arg(
                QString::fromLatin1(fields[2]));
        }
    }
    for (const char *shape : shapes) {
        QVector<double> runs = figures.value(shape);
        if (runs.isEmpty())
            continue;
        std::sort(runs.begin(), runs.end());
        out << qSetRealNumberPrecision(2) << "  " << shape << " (" << what[shape] << "): " << benchMedian(runs)
            << "x [" << runs.first() << ", " << runs.last() << "]\n";
    }
    return 0;
}

#include "maia_memory.moc"
