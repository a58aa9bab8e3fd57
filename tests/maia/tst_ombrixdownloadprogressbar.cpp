// The transfer window's texts, its size headers, its cancel button and the file name
// of a Content-Disposition value.
#include "ombrixdownloadprogressbar.h"
#include "standin.h"

#include <QApplication>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestOmbrixDownloadProgressBar : public QObject
{
    Q_OBJECT

private slots:
    void downloadText_data()
    {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<QString>("text");
        // 2048000 bytes in 2000 ms are 1024 per ms, so 1024000 per second or 1000 Ko/s. The other
        // 2048000 bytes need 2 s, and the text shows one second more.
        QTest::newRow("seconds") << qint64(2048000) << qint64(4096000) << qint64(2000)
                                 << "Temps restant : 3 secondes -- 2000 Ko sur 4000 Ko (1000 Ko/s)";
        // Sizes are cut, not rounded: 5000 / 1024 gives 4 and 20000 / 1024 gives 19. At 1 byte per
        // ms the missing 15000 bytes take 15 s, shown as 16.
        QTest::newRow("slow rate in bytes") << qint64(5000) << qint64(20000) << qint64(5000)
                                            << "Temps restant : 16 secondes -- 4 Ko sur 19 Ko (1000 o/s)";
        // 150000000 bytes are left at 1000 per ms, which is 150 s, shown as 2 whole minutes.
        QTest::newRow("minutes") << qint64(1000000) << qint64(151000000) << qint64(1000)
                                 << "Temps restant : 2 minutes -- 976 Ko sur 147460 Ko (976 Ko/s)";
        // The rate is a whole number of bytes per ms: 500 / 1000 gives 0, hence 0 o/s.
        QTest::newRow("below a byte per ms")
            << qint64(500) << qint64(0) << qint64(1000) << "Téléchargement en cours : 0 o/s";
        QTest::newRow("no size known") << qint64(4096000) << qint64(0) << qint64(2000)
                                       << "Téléchargement en cours : 2000 Ko/s";
        // With no time elapsed there is no rate to divide by, so the known size is left out as
        // well.
        QTest::newRow("no time elapsed") << qint64(1000) << qint64(2000) << qint64(0)
                                         << "Téléchargement en cours : 0 o/s";
        // Nothing is left to fetch, yet the added second still shows. Below 1024 bytes the sizes
        // stay in "o".
        QTest::newRow("small total") << qint64(1000) << qint64(1000) << qint64(1)
                                     << "Temps restant : 1 secondes -- 1000 o sur 1000 o (976 Ko/s)";
    }
    void downloadText()
    {
        QFETCH(qint64, received);
        QFETCH(qint64, expected);
        QFETCH(qint64, elapsed);
        QFETCH(QString, text);
        QCOMPARE(OmbrixDownloadProgressBar::obxDownloadText(received, expected, elapsed), text);
    }

    void uploadText_data()
    {
        QTest::addColumn<qint64>("sent");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<QString>("text");
        // Unlike the download text, no second is added: 2097152 bytes at 1024 per ms take 2048 ms,
        // shown as 2.
        QTest::newRow("seconds") << qint64(1048576) << qint64(3145728) << qint64(1024)
                                 << "Temps restant : 2 secondes -- 1024 Ko sur 3072 Ko (1000 Ko/s)";
        // The rate is not cut to whole bytes per ms here: 1048576 bytes in one second give 1024
        // Ko/s, where 1048 per ms would give 1023. The remaining 199 s show as 3 minutes.
        QTest::newRow("minutes") << qint64(1048576) << qint64(200 * 1048576) << qint64(1000)
                                 << "Temps restant : 3 minutes -- 1024 Ko sur 204800 Ko (1024 Ko/s)";
        QTest::newRow("no total") << qint64(1000) << qint64(0) << qint64(1000) << "Téléchargement en cours : 1000 o/s";
    }
    void uploadText()
    {
        QFETCH(qint64, sent);
        QFETCH(qint64, total);
        QFETCH(qint64, elapsed);
        QFETCH(QString, text);
        QCOMPARE(OmbrixDownloadProgressBar::obxUploadText(sent, total, elapsed), text);
    }

    void sizeHeaders_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("maximum");
        QTest::newRow("Content-length") << "progress/3000" << 3000;
        // The maximum comes from Content-length2 although only 3000 bytes arrive, so the bar ends
        // at half.
        QTest::newRow("Content-length2 wins") << "progress2/3000" << 6000;
    }
    void sizeHeaders()
    {
        QFETCH(QString, path);
        QFETCH(int, maximum);
        QNetworkAccessManager manager;
        QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(qEnvironmentVariable("OMBRIX_STANDIN_BASE") + path)));
        OmbrixDownloadProgressBar bar(reply);
        auto *progress = bar.findChild<QProgressBar *>("OmbrixDownloadProgressBarProgressBar");
        // No event loop has run since the request, so this is the state before any header. A
        // QProgressBar with minimum and maximum both 0 shows a busy indicator.
        QCOMPARE(progress->maximum(), 0);
        QCOMPARE(bar.windowTitle(), QStringLiteral("Téléchargement en cours ..."));
        QVERIFY(bar.findChild<QLabel *>("OmbrixDownloadProgressBarLblTexte")->text().isEmpty());
        QSignalSpy done(reply, &QNetworkReply::finished);
        QVERIFY(done.wait(10000));
        QCOMPARE(progress->maximum(), maximum);
        QCOMPARE(progress->value(), 3000);
        QVERIFY(!bar.findChild<QLabel *>("OmbrixDownloadProgressBarLblTexte")->text().isEmpty());
        delete reply;
    }

    void cancelAbortsAndCloses()
    {
        QNetworkAccessManager manager;
        QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(qEnvironmentVariable("OMBRIX_STANDIN_BASE") + "slow")));
        OmbrixDownloadProgressBar bar(reply);
        bar.show();
        QSignalSpy done(reply, &QNetworkReply::finished);
        bar.findChild<QPushButton *>("OmbrixDownloadProgressBarBtnCancel")->click();
        // The click may end the reply before it returns; wait() counts only signals emitted after
        // it starts, hence the look at the count first.
        QVERIFY(done.count() == 1 || done.wait(10000));
        QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        QVERIFY(!bar.isVisible());
        delete reply;
    }

    void fileName_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("name");
        // The parameter name matches in any case and with blanks around "="; the quotes go and %20
        // becomes a blank.
        QTest::newRow("quoted, upper case, escaped")
            << QByteArray("attachment; FileName = \"mon%20journal.pdf\" ") << QByteArray("mon journal.pdf");
        QTest::newRow("plain") << QByteArray("attachment;filename=logs.pdf") << QByteArray("logs.pdf");
        QTest::newRow("extended only") << QByteArray("attachment; filename*=UTF-8''a.pdf") << QByteArray();
        QTest::newRow("none") << QByteArray("inline") << QByteArray();
    }
    void fileName()
    {
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, name);
        OmbrixDownloadProgressBar bar(nullptr);
        const QByteArray got = bar.obxFileNameFromContentDisposition(header);
        QCOMPARE(got, name);
        // QCOMPARE takes a null and an empty QByteArray as equal, so the null result for "no name"
        // needs its own check.
        QCOMPARE(got.isNull(), name.isNull());
    }
};

OMBRIX_STANDIN_MAIN(TestOmbrixDownloadProgressBar)
#include "tst_ombrixdownloadprogressbar.moc"
