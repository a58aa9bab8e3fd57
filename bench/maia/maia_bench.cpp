// Encodes and decodes a response of about 1 MB (an array of structs with a string, an int,
// a double and a date each) with our codec and, on the same document, with Python's
// xmlrpc.client; prints the document's size, both rates and their ratio.
//   maia_bench [ROUNDS [STRUCTS]]
#include "maiaobject.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryFile>
#include <QTextStream>
#include <cstdio>

namespace {

// Our documents are indented (one space per level): 1,600 such structs make about 1 MB.
constexpr int defaultStructs = 1600;

QVariant sampleValue(int structs)
{
    QVariantList items;
    const QDateTime base(QDate(2026, 9, 1), QTime(8, 0, 0));
    for (int i = 0; i < structs; ++i) {
        QVariantMap item;
        item[QStringLiteral("id")] = i;
        item[QStringLiteral("titre")] = QStringLiteral("\u00e9l\u00e9phant %1").arg(i);
        item[QStringLiteral("x")] = i * 0.37 + 0.1;
        item[QStringLiteral("date")] = base.addSecs(i * 3600);
        items.append(item);
    }
    return items;
}

double seconds(const QElapsedTimer &timer, int rounds)
{
    return timer.nsecsElapsed() / 1e9 / rounds;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = qMax(1, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10);
    const int structs = qMax(1, argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : defaultStructs);
    QTextStream out(stdout);

    const QVariant value = sampleValue(structs);
    QString document = MaiaObject::prepareResponse(value);
    const double megabytes = document.toUtf8().size() / 1e6;

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        document = MaiaObject::prepareResponse(value);
    const double ourEncode = seconds(timer, rounds);

    int decoded = 0;
    timer.restart();
    for (int i = 0; i < rounds; ++i) {
        auto *object = new MaiaObject;
        QObject::connect(object, &MaiaObject::aresponse, [&decoded](QVariant &v, QNetworkReply *) {
            decoded += v.toList().size();
        });
        object->parseResponse(document, nullptr);
    }
    const double ourDecode = seconds(timer, rounds);
    if (decoded != structs * rounds) {
        out << "decoding lost items: " << decoded << "\n";
        return 1;
    }

    QTemporaryFile file;
    if (!file.open())
        return 1;
    file.write(document.toUtf8());
    file.flush();
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral(MAIA_BENCH_DIR "/python_codec.py"), file.fileName(),
                                             QString::number(rounds)});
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

    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(1);
    out.setRealNumberPrecision(2);
    out << "document: " << structs << " structs of 4 members, " << megabytes
        << " MB as we write it (indented); python writes the same values in " << pyMegabytes << " MB; "
        << rounds << " rounds; times per document\n";
    out.setRealNumberPrecision(1);
    auto line = [&](const char *what, double ours, double theirs) {
        out << what << ": ours " << ours * 1000 << " ms (" << megabytes / ours << " MB/s, " << structs / ours
            << " structs/s), python " << theirs * 1000 << " ms (" << megabytes / theirs << " MB/s, "
            << structs / theirs << " structs/s), ratio " << qSetRealNumberPrecision(2)
            << theirs / ours << qSetRealNumberPrecision(1) << " (ours / python speed)\n";
    };
    line("encode", ourEncode, pyEncode);
    line("decode", ourDecode, pyDecode);
    return 0;
}
