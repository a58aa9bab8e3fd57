// Times the dot-to-dot reader of "conf/module.conf" on an editor-like unit and on crafted
// ones whose declared sizes multiply (K exercises of K pictures, K pictures of K dots).
// Anchor: Qt's QSettings reading every value of the same file, the floor of any reader of
// it. The reader and the anchor run in turn, the order turning each round; prints the
// medians and spreads (lowest - highest) and the ratio of the reader to the anchor.
//   bench_moduleconf [ROUNDS=5]

#include "dotlineunit.h"
#include "../benchseries.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

int rounds = 5;

void row(const char *name, const std::function<void(QSettings &)> &fill)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("conf"));
    const QString path = dir.path() + QStringLiteral("/conf/module.conf");
    {
        QSettings conf(path, QSettings::IniFormat);
        fill(conf);
    }
    int keys = 0;
    int read = 0;
    const QVector<BenchSeries> ms = benchInterleaved(rounds, {[&] {
                                                                  QSettings conf(path, QSettings::IniFormat);
                                                                  const QStringList all = conf.allKeys();
                                                                  keys = all.size();
                                                                  for (const QString &key : all)
                                                                      conf.value(key);
                                                              },
                                                              [&] {
                                                                  QSettings conf(path, QSettings::IniFormat);
                                                                  read = 0;
                                                                  for (const auto &exercise :
                                                                       DotlineUnit::readPictures(conf, dir.path()))
                                                                      read += exercise.size();
                                                              }});
    std::printf("%-34s %8.1f KB %7d keys %6d pictures kept: reader %s ms, QSettings %s ms, reader / QSettings %sx\n",
                name, QFileInfo(path).size() / 1024.0, keys, read, qPrintable(ms.at(1).text(1)),
                qPrintable(ms.at(0).text(1)), qPrintable(benchRatios(ms.at(1), ms.at(0)).text(2)));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 5;
    std::printf("%d interleaved rounds; median (lowest - highest)\n", rounds);
    // The crafted rows refuse thousands of pictures; their warnings are not the figure.
    qInstallMessageHandler(quiet);
    constexpr int k = 3000;
    row("editor-like: 20 x 10 pictures x 20", [](QSettings &conf) {
        conf.beginWriteArray(QStringLiteral("images"));
        for (int i = 0; i < 20; ++i) {
            conf.setArrayIndex(i);
            conf.beginWriteArray(QStringLiteral("pictures"));
            for (int j = 0; j < 10; ++j) {
                conf.setArrayIndex(j);
                conf.setValue(QStringLiteral("cheminImage"), QStringLiteral("p%1.png").arg(j));
                conf.beginWriteArray(QStringLiteral("points"));
                for (int p = 0; p < 20; ++p) {
                    conf.setArrayIndex(p);
                    conf.setValue(QStringLiteral("pointx"), p / 20.0);
                    conf.setValue(QStringLiteral("pointy"), p / 20.0);
                }
                conf.endArray();
            }
            conf.endArray();
        }
        conf.endArray();
    });
    row("3,000 exercises of 3,000 pictures", [](QSettings &conf) {
        conf.setValue(QStringLiteral("images/size"), k);
        for (int i = 1; i <= k; ++i)
            conf.setValue(QStringLiteral("images/%1/pictures/size").arg(i), k);
    });
    row("3,000 pictures of 3,000 dots", [](QSettings &conf) {
        conf.setValue(QStringLiteral("images/size"), 1);
        conf.setValue(QStringLiteral("images/1/pictures/size"), k);
        for (int j = 1; j <= k; ++j) {
            conf.setValue(QStringLiteral("images/1/pictures/%1/cheminImage").arg(j), QStringLiteral("p.png"));
            conf.setValue(QStringLiteral("images/1/pictures/%1/points/size").arg(j), k);
        }
    });
    return 0;
}
