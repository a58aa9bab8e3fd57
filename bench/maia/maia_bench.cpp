// XML-RPC bench; its anchor is Debian's Python (/usr/bin/python3, whatever the PATH holds)
// on the same machine in the same run:
//  - encode and decode of two response documents with our codec and with Python's
//    xmlrpc.client dumps/loads: the 1 MB document (5,000 structs of one member: a string, an
//    int, a double or a date in turn) and a 3.4 MB answer of mixed structs, arrays, strings and
//    doubles; the rounds interleaved, ours and Python's (a child that times one round per
//    command) in turn;
//  - calls per second served by our server and by Python's SimpleXMLRPCServer, one and eight
//    clients, for a small call and for a call holding an int array of about 16 MiB; the
//    clients are a process of their own (this program again, with --clients), the same for
//    both servers, and the runs are interleaved;
//  - the peak memory of each server around one 16 MiB call served: ours in this process,
//    Python's from its /proc status;
//  - an answer of structs nested 80 deep whose members have no names.
// Every figure is printed as the median and the spread (lowest - highest) of the rounds.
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

#include <sys/resource.h>

#include <algorithm>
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

// Python's codec in a child that times one round per command.
class PythonCodec
{
public:
    bool start(const QString &file)
    {
        m_process.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(MAIA_BENCH_DIR "/python_codec.py"), file});
        if (!m_process.waitForStarted(20000) || !readLine(&m_ownBytes))
            return false;
        return true;
    }
    // Seconds of one round of `command`, or -1.
    double round(const char *command)
    {
        m_process.write(QByteArray(command) + '\n');
        double seconds = -1;
        return readLine(&seconds) ? seconds : -1;
    }
    double ownBytes() const { return m_ownBytes; }
    QByteArray errors() { return m_process.readAllStandardError(); }
    ~PythonCodec()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }

private:
    bool readLine(double *value)
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(300000))
                return false;
        }
        bool ok = false;
        *value = m_process.readLine().trimmed().toDouble(&ok);
        return ok;
    }
    QProcess m_process;
    double m_ownBytes = 0;
};

void codecRows(const char *label, const QVariant &value, int rounds)
{
    QString document = MaiaObject::prepareResponse(value);
    const double megabytes = document.toUtf8().size() / 1e6;
    const int items = value.toList().size();

    QTemporaryFile file;
    PythonCodec python;
    bool withPython = !oursAlone;
    if (withPython) {
        withPython = file.open() && file.write(document.toUtf8()) > 0 && file.flush() && python.start(file.fileName());
        if (!withPython)
            out << "/usr/bin/python3 failed: " << python.errors() << "\n";
    }

    QElapsedTimer timer;
    int decoded = 0;
    BenchSeries ourEncode, ourDecode, pyEncode, pyDecode;
    auto oursOnce = [&] {
        timer.start();
        document = MaiaObject::prepareResponse(value);
        ourEncode.values << timer.nsecsElapsed() / 1e9;
        auto *object = new MaiaObject;
        QObject::connect(object, &MaiaObject::aresponse,
                         [&decoded](QVariant &v, QNetworkReply *) { decoded += v.toList().size(); });
        timer.start();
        object->parseResponse(document, nullptr);
        ourDecode.values << timer.nsecsElapsed() / 1e9;
    };
    auto pythonOnce = [&] {
        pyEncode.values << python.round("encode");
        pyDecode.values << python.round("decode");
    };
    // Ours and Python's in turn, the order turning each round.
    for (int i = 0; i < rounds; ++i) {
        if (withPython && i % 2 == 1)
            pythonOnce();
        oursOnce();
        if (withPython && i % 2 == 0)
            pythonOnce();
    }
    if (decoded != items * rounds)
        out << "decoding lost items: " << decoded << "\n";

    if (!withPython) {
        out << label << ": encode " << ourEncode.text(2, 1000) << " ms, decode " << ourDecode.text(2, 1000)
            << " ms\n";
        out.flush();
        return;
    }
    out << qSetRealNumberPrecision(2) << label << ": " << megabytes << " MB as we write it, "
        << python.ownBytes() / 1e6 << " MB as python writes it\n";
    auto line = [&](const char *what, const BenchSeries &ours, const BenchSeries &theirs) {
        out << "  " << what << ": ours " << ours.text(2, 1000) << " ms, python " << theirs.text(1, 1000)
            << " ms, python / ours " << benchRatios(theirs, ours).text(2, 1) << "x\n";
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

// The client process (maia_bench --clients PORT CLIENTS CALLS REQUEST-FILE EXPECTED): `calls`
// calls spread over `clients` threads. Prints the calls per second, 0 on a failure.
int clientsMain(char **argv)
{
    const quint16 port = quint16(QByteArray(argv[2]).toUInt());
    const int clients = QByteArray(argv[3]).toInt();
    const int calls = QByteArray(argv[4]).toInt();
    QFile file(QString::fromLocal8Bit(argv[5]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray request = file.readAll();
    const QByteArray expected(argv[6]);
    std::atomic<int> next{0};
    std::atomic<int> failures{0};
    QElapsedTimer timer;
    timer.start();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&]() {
            while (next.fetch_add(1) < calls) {
                if (!callOnce(port, request, expected))
                    ++failures;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    const double elapsed = timer.nsecsElapsed() / 1e9;
    if (failures > 0)
        std::fprintf(stderr, "  (%d calls failed)\n", int(failures));
    std::printf("%.3f\n", failures > 0 ? 0.0 : calls / elapsed);
    return 0;
}

// Runs the client process against `port`; the event loop of this thread keeps running
// meanwhile (our server lives in it). Calls per second, or 0 on a failure.
double runClients(quint16 port, const QString &requestFile, const QByteArray &expected, int clients, int calls)
{
    QProcess client;
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop loop;
    QObject::connect(&client, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, &QEventLoop::quit);
    QObject::connect(&client, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    client.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--clients"), QString::number(port), QString::number(clients), QString::number(calls),
                  requestFile, QString::fromLatin1(expected)});
    loop.exec();
    if (client.state() != QProcess::NotRunning) {
        client.kill();
        client.waitForFinished(5000);
    }
    return client.readAllStandardOutput().trimmed().toDouble();
}

// A request kept in a file for the client process.
struct RequestFile
{
    explicit RequestFile(const QByteArray &request)
    {
        if (file.open()) {
            file.write(request);
            file.flush();
        }
    }
    QString name() const { return file.fileName(); }
    QTemporaryFile file;
};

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

// Python's SimpleXMLRPCServer with the bench's methods; its port, 0 when it does not start.
quint16 startPythonServer(QProcess *python)
{
    python->start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(MAIA_BENCH_DIR "/python_server.py")});
    if (!python->waitForStarted(20000))
        return 0;
    while (!python->canReadLine()) {
        if (!python->waitForReadyRead(20000))
            return 0;
    }
    return python->readLine().trimmed().toUShort();
}

void stopPythonServer(QProcess *python)
{
    python->closeWriteChannel();
    if (!python->waitForFinished(5000))
        python->kill();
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
    const quint16 pythonPort = startPythonServer(&python);

    const RequestFile small(
        httpPost("<?xml version='1.0'?>\n<methodCall>\n<methodName>add</methodName>\n<params>\n<param>\n"
                 "<value><int>20</int></value>\n</param>\n<param>\n<value><int>22</int></value>\n</param>\n</params>\n"
                 "</methodCall>\n"));
    int count = 0;
    const RequestFile large(httpPost(largeCall(&count)));
    const QByteArray largeExpected = "<int>" + QByteArray::number(count) + "</int>";

    out << "server: calls per second (a new connection per call, the clients a process of their own), five "
           "interleaved runs\n";
    struct Row
    {
        const char *what;
        const RequestFile *request;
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
    // Ours and Python's in turn, the order turning each run, so that the load of the machine
    // falls on both alike.
    const int repeats = 5;
    for (const Row &row : rows) {
        BenchSeries ours, theirs;
        for (int r = 0; r < repeats; ++r) {
            auto pythonOnce = [&] {
                theirs.values << (pythonPort ? runClients(pythonPort, row.request->name(), row.expected, row.clients,
                                                          row.calls)
                                             : 0);
            };
            if (r % 2 == 1)
                pythonOnce();
            ours.values << runClients(server.listeningPort(), row.request->name(), row.expected, row.clients, row.calls);
            if (r % 2 == 0)
                pythonOnce();
        }
        out << "  " << row.what << ": ours " << ours.text(1, 1) << "/s, python " << theirs.text(1, 1)
            << "/s, ours / python " << benchRatios(ours, theirs).text(2, 1) << "x\n";
        out.flush();
    }
    stopPythonServer(&python);
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Structs nested 80 deep, each level beside a wide array, with and without the members'
// names: without them, each member's name is looked for through everything below it. The
// answer with names is the anchor of the one without; the two in turn.
QString nestedDocument(bool withNames)
{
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
    return QStringLiteral("<?xml version=\"1.0\"?><methodResponse><params><param>") + value
        + QStringLiteral("</param></params></methodResponse>");
}

void nestedRows(int rounds)
{
    const QString named = nestedDocument(true);
    const QString unnamed = nestedDocument(false);
    bool wrong = false;
    auto decode = [&wrong](const QString &document, int members) {
        auto *object = new MaiaObject;
        QObject::connect(object, &MaiaObject::aresponse, [&wrong, members](QVariant &v, QNetworkReply *) {
            wrong = wrong || v.toMap().size() != members;
        });
        object->parseResponse(document, nullptr);
    };
    const QVector<BenchSeries> ms =
        benchInterleaved(qMin(rounds, 5), {[&] { decode(named, 2); }, [&] { decode(unnamed, 1); }});
    out << qSetRealNumberPrecision(1) << "80 nested structs, " << named.toUtf8().size() / 1e6
        << " MB: decode with member names " << ms.at(0).text(1) << " ms, without " << ms.at(1).text(1)
        << " ms, without / with " << benchRatios(ms.at(1), ms.at(0)).text(2) << "x" << (wrong ? " (wrong value)" : "")
        << "\n";
    out.flush();
}

// A size field of a process's /proc status, in KiB ("VmHWM:" its peak).
long statusKiB(qint64 pid, const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Run first, in a process that has not grown yet: how much one 16 MiB call raises the peak
// of the server that serves it, ours (this process) and Python's (its own).
void memoryRow()
{
    Served served;
    MaiaXmlRpcServer server(QHostAddress::LocalHost, 0);
    server.registerMethod(QStringLiteral("size"), &served, "size");
    int count = 0;
    const QByteArray body = httpPost(largeCall(&count));
    const RequestFile large(body);
    const QByteArray expected = "<int>" + QByteArray::number(count) + "</int>";
    const long before = peakKilobytes();
    runClients(server.listeningPort(), large.name(), expected, 1, 1);
    const long after = peakKilobytes();

    QProcess python;
    long pyBefore = -1, pyAfter = -1;
    if (const quint16 port = startPythonServer(&python)) {
        pyBefore = statusKiB(python.processId(), "VmHWM:");
        runClients(port, large.name(), expected, 1, 1);
        pyAfter = statusKiB(python.processId(), "VmHWM:");
    }
    stopPythonServer(&python);
    out << qSetRealNumberPrecision(1) << "server memory: one call of " << body.size() / 1048576.0 << " MiB (" << count
        << " ints) raised the peak of ours by " << (after - before) / 1024.0 << " MiB (" << qSetRealNumberPrecision(2)
        << (after - before) * 1024.0 / body.size() << "x the request)";
    if (pyBefore >= 0 && pyAfter >= 0)
        out << qSetRealNumberPrecision(1) << ", of /usr/bin/python3's by " << (pyAfter - pyBefore) / 1024.0 << " MiB ("
            << qSetRealNumberPrecision(2) << (pyAfter - pyBefore) * 1024.0 / body.size() << "x)";
    out << "\n";
    out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 7 && qstrcmp(argv[1], "--clients") == 0)
        return clientsMain(argv);
    benchHermeticEnvironment();
    QCoreApplication app(argc, argv);
    const int rounds = qMax(1, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    oursAlone = argc > 2 && qstrcmp(argv[2], "ours") == 0;
    if (!oursAlone)
        memoryRow();
    codecRows("1 MB document (5,000 structs of one member)", oneMegabyteValue(), rounds);
    codecRows("mixed answer (1,800 structs of texts, arrays, doubles and a struct)", mixedValue(), rounds);
    nestedRows(rounds);
    if (!oursAlone)
        serverRows(rounds);
    return 0;
}

#include "maia_bench.moc"
