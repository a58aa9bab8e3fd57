// Times the dot-to-dot reader of "conf/module.conf" on an editor-like unit and on crafted
// ones whose declared sizes multiply (K exercises of K pictures, K pictures of K dots).

#include "dotlineunit.h"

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

void row(const char *name, const std::function<void(QSettings &)> &fill)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("conf"));
    const QString path = dir.path() + QStringLiteral("/conf/module.conf");
    {
        QSettings conf(path, QSettings::IniFormat);
        fill(conf);
    }
    QSettings conf(path, QSettings::IniFormat);
    const int keys = conf.allKeys().size();
    QElapsedTimer timer;
    timer.start();
    const auto pictures = DotlineUnit::readPictures(conf, dir.path());
    const qint64 ms = timer.elapsed();
    int read = 0;
    for (const auto &exercise : pictures)
        read += exercise.size();
    std::printf("%-34s %8.1f KB %7d keys %7d pictures kept %9lld ms\n", name, QFileInfo(path).size() / 1024.0, keys,
                read, static_cast<long long>(ms));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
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
