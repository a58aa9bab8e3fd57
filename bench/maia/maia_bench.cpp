// Encodes and decodes a response of about 1 MB (an array of 5,000 structs holding strings,
// ints, doubles and dates) with our codec and, on the same document, with Python's
// xmlrpc.client; prints the document's size, both rates and their ratio.
//   maia_bench [ROUNDS [STRUCTS [MEMBERS]]]
// Each struct holds MEMBERS (1 to 4) of the four kinds, taken in turn from one struct to the
// next so that every kind is as frequent as the others.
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

// Our documents are indented (one space per level): a struct of one member takes about
// 200 bytes, so 5,000 of them make about 1 MB.
constexpr int defaultStructs = 5000;
constexpr int defaultMembers = 1;

QVariant sampleValue(int structs, int members)
{
    QVariantList items;
    const QDateTime base(QDate(2026, 9, 1), QTime(8, 0, 0));
    for (int i = 0; i < structs; ++i) {
        QVariantMap item;
        for (int k = 0; k < members; ++k) {
            switch ((i + k) % 4) {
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
        }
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
    const int members = qBound(1, argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : defaultMembers, 4);
    QTextStream out(stdout);

    const QVariant value = sampleValue(structs, members);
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
    out.setRealNumberPrecision(2);
    out << "document: " << structs << " structs of " << members << (members == 1 ? " member, " : " members, ")
        << megabytes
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
