/*
 * Builds small unit packages for the upload tests, switches the program's language and supplies a
 * main function for a test class. makeUnit writes a source folder, packs it with one file object
 * and opens the result with a second, so a test receives a unit read back from disk. The main
 * macro gives up with 127 when ombrixStandinReexecNeeded says so, before any application object
 * exists; otherwise it creates the application first, as the test class needs it.
 */
#ifndef PUSHTESTHELPERS_H
#define PUSHTESTHELPERS_H

#include <ombrixapplicationv1.h>
#include "grovaneversion.h"
#include <ombrixfilev1.h>
#include <ombrixlomv1.h>
#include <ombrixnetworkaccessmanagerv1.h>
#include <standin.h>
#include <standinclient.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSharedPointer>
#include <QTemporaryDir>
#include <QtTest>

// A unit packed as <folder>/<name>.obx with a French title and `noiseBytes` of
// incompressible data (so the package is well over the smallest size that is sent), then opened.
inline QSharedPointer<OmbrixFileV1> makeUnit(const QTemporaryDir &dir, const QString &name, const QString &title,
                                             qint64 noiseBytes = 4096)
{
    // Each name has its own source folder. Calling again with the same name and folder writes over
    // the earlier files.
    const QString source = dir.filePath(QStringLiteral("source-") + name);
    QDir().mkpath(source + QStringLiteral("/conf"));
    QFile conf(source + QStringLiteral("/conf/module.conf"));
    conf.open(QIODevice::WriteOnly);
    conf.write("[general]\ntitre=test\n");
    conf.close();
    QFile blob(source + QStringLiteral("/bruit.bin"));
    blob.open(QIODevice::WriteOnly);
    // 256 x 1024 numbers of 4 bytes make a block of 1 MiB, so large units are written without
    // holding them whole in memory.
    QVector<quint32> chunk(256 * 1024);
    // The last block is cut to what remains: with 4096 bytes wanted, one pass writes 4096 and
    // leaves the counter negative, which ends the loop. With 0 the file is created empty.
    for (qint64 left = noiseBytes; left > 0; left -= chunk.size() * 4) {
        QRandomGenerator::global()->fillRange(chunk.data(), chunk.size());
        blob.write(reinterpret_cast<const char *>(chunk.constData()), qMin<qint64>(left, chunk.size() * 4));
    }
    // Both files are closed before packing, so that the packer finds their full content on disk.
    blob.close();
    OmbrixFileV1 packer;
    // The title has to be set before the export to be part of the package.
    packer.obxFileGetLOM()->obxLOMsetGeneralTitle(QStringLiteral("fre"), title);
    const QString package = dir.filePath(name + QStringLiteral(".obx"));
    if (!packer.obxFileExport(package, {conf.fileName(), blob.fileName()}, source, QStringLiteral("obx"), false))
        return {};
    // The object is released through deleteLater, so it survives until the event loop runs again
    // and events still under way can finish with it.
    QSharedPointer<OmbrixFileV1> unit(new OmbrixFileV1, [](OmbrixFileV1 *f) { f->deleteLater(); });
    // A failure to pack or to open gives a null pointer, which callers have to test before use.
    if (!unit->obxFileOpen(package))
        return {};
    return unit;
}

#ifdef OMBRIX_BINARY_DIR
// The program's language switch, reading its translations from the build (tests only).
inline void switchTo(const QString &language)
{
    // The translations are looked up from the current folder, so it is moved to the build for the
    // switch and put back right after, as it applies to the whole process.
    const QString here = QDir::currentPath();
    QDir::setCurrent(QStringLiteral(OMBRIX_BINARY_DIR));
    OmbrixApplicationV1::obxApp()->setLanguage(language);
    QDir::setCurrent(here);
    // Delivers the events queued by the switch, so that texts are up to date when the test reads
    // them.
    QCoreApplication::processEvents();
}
#endif

// These tests run inside the real application object, under the stand-in.
#define PUSH_TEST_MAIN(TestClass)                                                                                      \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        if (ombrixStandinReexecNeeded(argc, argv))                                                                     \
            return 127;                                                                                                \
        OmbrixApplicationV1 app(argc, argv, QStringLiteral("grovane-dotline"), QStringLiteral(GROVANE_VERSION),        \
                                QStringLiteral("push.example"), QStringLiteral("PushTests"), QStringLiteral("2.0"));   \
        TestClass tc;                                                                                                  \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

#endif // PUSHTESTHELPERS_H
