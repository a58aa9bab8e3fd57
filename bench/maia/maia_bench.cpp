// XML-RPC bench, beside Python's standard library on the same machine:
//  - encode and decode of two response documents with our codec and with Python's
//    xmlrpc.client dumps/loads: the 1 MB document (5,000 structs of one member: a string, an
//    int, a double or a date in turn) and a 3.4 MB answer of mixed structs, arrays, strings and
//    doubles;
//  - calls per second served by our server and by Python's SimpleXMLRPCServer, one and eight
//    clients, for a small call and for a call holding an int array of about 16 MiB;
//  - the peak memory of this process around one 16 MiB call served;
//  Python is Debian's own, /usr/bin/python3, whatever the PATH holds.
//  - an answer of structs nested 80 deep whose members have no names.
//   maia_bench [ROUNDS]       (10 by default; build in Release)
//   maia_bench ROUNDS ours    our codec rows alone, for a profiler
#include "../benchenv.h"
#include "maiaobject.h"
#include "maiaxmlrpcserver.h"
#include "rawhttp.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryFile>
#include <QTextStream>
#include <QThread>

#include <sys/resource.h>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

QTextStream out(stdout);

QVariant oneMegabyteValue()
{
    QVariantList items;
    const QDateTime base(QDate(2026, 9, 1), QTime(8, 0, 0));
    for (int i = 0; i < 5000; ++i) {
        QVariantMap item;
        switch (i % 4) {
        case 0:
            item[QStringLiteral("titre")] = QStringLiteral("\u00e9l\u00e9phant %1").arg(i);
            break;
        case 1:
            item[QStringLiteral("id")] = i;
            break;
        case 2:
            item[QStringLiteral("x")] = i * 0.37 + 0.1;
            break;
        default:
            item[QStringLiteral("date")] = base.addSecs(i * 3600);
            break;
        }
        items.append(item);
    }
    return items;
}

// A search answer: each result a struct holding texts, a list of authors, a
// score, a list of measures and a nested struct.
QVariant mixedValue()
{
    QVariantList items;
    for (int i = 0; i < 1800; ++i) {
        QVariantMap item;
        item[QStringLiteral("titre")] = QStringLiteral("Les animaux de la for\u00eat, s\u00e9rie %1").arg(i);
        item[QStringLiteral("auteurs")] =
            QVariantList{QStringLiteral("Zo\u00e9 Durand"), QStringLiteral("L\u00e9o Martin")};
        item[QStringLiteral("note")] = i / 7.0;
        QVariantList measures;
        for (int k = 0; k < 5; ++k)
            measures.append(i * 0.25 + k / 3.0);
        item[QStringLiteral("mesures")] = measures;
        QVariantMap info;
        info[QStringLiteral("langue")] = QStringLiteral("fre");
        info[QStringLiteral("taille")] = 1024.5 * i;
        info[QStringLiteral("niveau")] = QStringLiteral("cycle %1").arg(i % 3 + 1);
        item[QStringLiteral("info")] = info;
        items.append(item);
    }
    return items;
}

bool oursAlone = false;

void codecRows(const char *label, const QVariant &value, int rounds)
{
    QString document = MaiaObject::prepareResponse(value);
    const double megabytes = document.toUtf8().size() / 1e6;
    const int items = value.toList().size();

    // The best round of each, as for Python: the machine is shared.
    QElapsedTimer timer;
    double ourEncode = 1e9;
    for (int i = 0; i < rounds; ++i) {
        timer.start();
        document = MaiaObject::prepareResponse(value);
        ourEncode = qMin(ourEncode, timer.nsecsElapsed() / 1e9);
    }

    int decoded = 0;
    double ourDecode = 1e9;
    for (int i = 0; i < rounds; ++i) {
        auto *object = new MaiaObject;
        QObject::connect(object, &MaiaObject::aresponse,
                         [&decoded](QVariant &v, QNetworkReply *) { decoded += v.toList().size(); });
        timer.start();
        object->parseResponse(document, nullptr);
        ourDecode = qMin(ourDecode, timer.nsecsElapsed() / 1e9);
    }
    if (decoded != items * rounds)
        out << "decoding lost items: " << decoded << "\n";

    if (oursAlone) {
        out << label << ": encode " << ourEncode * 1000 << " ms, decode " << ourDecode * 1000 << " ms\n";
        return;
    }
    QTemporaryFile file;
    if (!file.open())
        return;
    file.write(document.toUtf8());
    file.flush();
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(MAIA_BENCH_DIR "/python_codec.py"), file.fileName(), QString::number(rounds)});
    double pyDecode = 0;
    double pyEncode = 0;
    double pyMegabytes = 0;
    if (python.waitForFinished(300000) && python.exitCode() == 0) {
        const QList<QByteArray> parts = python.readAllStandardOutput().trimmed().split(' ');
        pyDecode = parts.value(0).toDouble();
        pyEncode = parts.value(1).toDouble();
        pyMegabytes = parts.value(2).toDouble() / 1e6;
    } else {
        out << "python3 failed: " << python.readAllStandardError() << "\n";
    }
    out << qSetRealNumberPrecision(2) << label << ": " << megabytes << " MB as we write it, " << pyMegabytes
        << " MB as python writes it\n";
    auto line = [&](const char *what, double ours, double theirs) {
        out << qSetRealNumberPrecision(1) << "  " << what << ": ours " << ours * 1000 << " ms, python " << theirs * 1000
            << " ms, ratio " << qSetRealNumberPrecision(2) << theirs / ours << " (ours / python speed)\n";
    };
    line("encode", ourEncode, pyEncode);
    line("decode", ourDecode, pyDecode);
    out.flush();
}

// The bench's served methods.
class Served : public QObject
{
    Q_OBJECT

public slots:
    int add(int a, int b) { return a + b; }
    int size(QVariantList items) { return items.size(); }
};

// One call over a fresh connection; true when the answer holds `expected`.
bool callOnce(quint16 port, const QByteArray &request, const QByteArray &expected)
{
    const QByteArray answer = rawHttpExchange(port, request);
    return answer.startsWith("HTTP/1.") && answer.contains(expected);
}

QByteArray httpPost(const QByteArray &body)
{
    return "POST /RPC2 HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: bench\r\nContent-Type: text/xml\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// `calls` calls spread over `clients` threads; the event loop of this thread
// keeps running (our server lives in it). Calls per second, or 0 on a failure.
double runClients(quint16 port, const QByteArray &request, const QByteArray &expected, int clients, int calls)
{
    std::atomic<int> next{0};
    std::atomic<int> failures{0};
    std::atomic<int> running{clients};
    QEventLoop loop;
    QElapsedTimer timer;
    timer.start();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&]() {
            while (next.fetch_add(1) < calls) {
                if (!callOnce(port, request, expected))
                    ++failures;
            }
            if (--running == 0)
                QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
        });
    }
    loop.exec();
    const double elapsed = timer.nsecsElapsed() / 1e9;
    for (std::thread &thread : threads)
        thread.join();
    if (failures > 0)
        out << "  (" << failures << " calls failed)\n";
    return failures > 0 ? 0 : calls / elapsed;
}

QByteArray largeCall(int *count)
{
    // Written as Python writes it, just under our body limit of 16 MiB.
    QByteArray body = "<?xml version='1.0'?>\n<methodCall>\n<methodName>size</methodName>\n<params>\n<param>\n"
                      "<value><array><data>\n";
    const QByteArray tail = "</data></array></value>\n</param>\n</params>\n</methodCall>\n";
    const qint64 limit = 16 * 1024 * 1024 - tail.size();
    *count = 0;
    for (int i = 1000000;; ++i) {
        const QByteArray item = "<value><int>" + QByteArray::number(i) + "</int></value>\n";
        if (body.size() + item.size() > limit)
            break;
        body += item;
        ++*count;
    }
    return body + tail;
}

void serverRows(int rounds)
{
    Served served;
    MaiaXmlRpcServer server(QHostAddress::LocalHost, 0);
    server.registerMethod(QStringLiteral("add"), &served, "add");
    server.registerMethod(QStringLiteral("size"), &served, "size");
    // Eight large calls at once hold 128 MiB, over the default budget.
    server.setMaximumHeldBytes(qint64(512) * 1024 * 1024);

    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(MAIA_BENCH_DIR "/python_server.py")});
    python.waitForReadyRead(20000);
    const quint16 pythonPort = python.readLine().trimmed().toUShort();

    const QByteArray small =
        httpPost("<?xml version='1.0'?>\n<methodCall>\n<methodName>add</methodName>\n<params>\n<param>\n"
                 "<value><int>20</int></value>\n</param>\n<param>\n<value><int>22</int></value>\n</param>\n</params>\n"
                 "</methodCall>\n");
    int count = 0;
    const QByteArray large = httpPost(largeCall(&count));
    const QByteArray largeExpected = "<int>" + QByteArray::number(count) + "</int>";

    out << "server: calls per second (a new connection per call), medians of five interleaved runs\n";
    struct Row
    {
        const char *what;
        const QByteArray *request;
        QByteArray expected;
        int clients;
        int calls;
    };
    const Row rows[] = {
        {"small call, 1 client", &small, "<int>42</int>", 1, 200 * rounds},
        {"small call, 8 clients", &small, "<int>42</int>", 8, 400 * rounds},
        {"16 MiB int array, 1 client", &large, largeExpected, 1, qMax(2, rounds / 2)},
        {"16 MiB int array, 8 clients", &large, largeExpected, 8, qMax(8, rounds)},
    };
    // Medians of five runs, ours and Python's in turn, so that the load of the machine
    // falls on both alike.
    const int repeats = 5;
    for (const Row &row : rows) {
        QVector<double> oursRuns, theirRuns;
        for (int r = 0; r < repeats; ++r) {
            oursRuns << runClients(server.listeningPort(), *row.request, row.expected, row.clients, row.calls);
            theirRuns << (pythonPort ? runClients(pythonPort, *row.request, row.expected, row.clients, row.calls) : 0);
        }
        const double ours = benchMedian(oursRuns);
        const double theirs = benchMedian(theirRuns);
        out << qSetRealNumberPrecision(1) << "  " << row.what << ": ours " << ours << "/s, python " << theirs
            << "/s, ratio " << qSetRealNumberPrecision(2) << (theirs > 0 ? ours / theirs : 0) << "\n";
        out.flush();
    }
    python.closeWriteChannel();
    python.waitForFinished(5000);
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Structs nested 80 deep, each level beside a wide array, with and without
// the members' names: without them, each member's name is looked for through
// everything below it.
void nestedRows()
{
    for (const bool withNames : {true, false}) {
        QString leaf = QStringLiteral("<member>") + (withNames ? QStringLiteral("<name>a</name>") : QString())
            + QStringLiteral("<value><array><data>");
        for (int i = 0; i < 6000; ++i)
            leaf += QStringLiteral("<value><int>%1</int></value>").arg(100000 + i);
        leaf += QStringLiteral("</data></array></value></member>");
        QString value;
        for (int i = 0; i < 80; ++i)
            value += QStringLiteral("<value><struct>") + leaf + QStringLiteral("<member>")
                + (withNames ? QStringLiteral("<name>b</name>") : QString());
        value += QStringLiteral("<value><int>0</int></value>");
        for (int i = 0; i < 80; ++i)
            value += QStringLiteral("</member></struct></value>");
        const QString document = QStringLiteral("<?xml version=\"1.0\"?><methodResponse><params><param>") + value
            + QStringLiteral("</param></params></methodResponse>");
        bool answered = false;
        auto *object = new MaiaObject;
        QObject::connect(object, &MaiaObject::aresponse, [&answered, withNames](QVariant &v, QNetworkReply *) {
            answered = v.toMap().size() == (withNames ? 2 : 1);
        });
        QElapsedTimer timer;
        timer.start();
        object->parseResponse(document, nullptr);
        out << qSetRealNumberPrecision(1) << "80 nested structs " << (withNames ? "with" : "without")
            << " member names, " << document.toUtf8().size() / 1e6 << " MB: decode " << timer.nsecsElapsed() / 1e6
            << " ms" << (answered ? "" : " (wrong value)") << "\n";
        out.flush();
    }
}

// Run first, in a process that has not grown yet.
void memoryRow()
{
    Served served;
    MaiaXmlRpcServer server(QHostAddress::LocalHost, 0);
    server.registerMethod(QStringLiteral("size"), &served, "size");
    int count = 0;
    const QByteArray large = httpPost(largeCall(&count));
    const long before = peakKilobytes();
    runClients(server.listeningPort(), large, "<int>" + QByteArray::number(count) + "</int>", 1, 1);
    const long after = peakKilobytes();
    out << qSetRealNumberPrecision(1) << "server memory: one call of " << large.size() / 1048576.0 << " MiB (" << count
        << " ints) raised the peak by " << (after - before) / 1024.0 << " MiB (" << qSetRealNumberPrecision(2)
        << (after - before) * 1024.0 / large.size() << "x the request)\n";
    out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    benchHermeticEnvironment();
    QCoreApplication app(argc, argv);
    const int rounds = qMax(1, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    oursAlone = argc > 2 && qstrcmp(argv[2], "ours") == 0;
    if (!oursAlone)
        memoryRow();
    codecRows("1 MB document (5,000 structs of one member)", oneMegabyteValue(), rounds);
    codecRows("mixed answer (1,800 structs of texts, arrays, doubles and a struct)", mixedValue(), rounds);
    nestedRows();
    if (!oursAlone)
        serverRows(rounds);
    return 0;
}

#include "maia_bench.moc"
