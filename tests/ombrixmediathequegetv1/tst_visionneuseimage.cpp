#include "ombrixapplicationv1.h"
#include "grovaneversion.h"
#include "ombrixvisionneuseimagev1.h"
#include "standin.h"
#include "standinclient.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QJsonObject>
#include <QtTest>

// The picture viewer: zoom steps, best fit, closing on clicks, printing, loads by address.
class TestVisionneuseImage : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    QString picture(int w, int h)
    {
        // The size is part of the file name, so pictures of different sizes do not overwrite each
        // other within the shared folder. The .png ending selects the format in which QImage
        // saves.
        const QString path = dir.path() + QStringLiteral("/p%1x%2.png").arg(w).arg(h);
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save(path);
        return path;
    }
    static QUrl preview(const QString &name)
    {
        // "512/" is added straight to the prefix, which therefore has to end with a slash. In the
        // tests that load successfully, the size written in the name is the size of the picture
        // received.
        return QUrl(QString::fromLocal8Bit(qgetenv("OMBRIX_STANDIN_BASE")) + QStringLiteral("512/") + name);
    }

private slots:
    void zoomStepsStopAtTheirBounds_data()
    {
        QTest::addColumn<bool>("in");
        QTest::addColumn<double>("scale");
        // Five steps from a scale of 1: 1.25 to the fifth power is 3.0517578125 going in, and 0.8
        // to the fifth is 0.32768 going out.
        QTest::newRow("in") << true << 3.0517578125;
        QTest::newRow("out") << false << 0.32768;
    }
    void zoomStepsStopAtTheirBounds()
    {
        QFETCH(bool, in);
        QFETCH(double, scale);
        OmbrixVisionneuseImageV1 viewer(nullptr, false);
        viewer.obxLoadFile(picture(100, 80));
        QAction *step = in ? viewer.obxZoomInAction() : viewer.obxZoomOutAction();
        QAction *other = in ? viewer.obxZoomOutAction() : viewer.obxZoomInAction();
        // The action must be enabled before each of the five steps and disabled after the fifth,
        // so the bound is reached exactly there and not one step sooner or later.
        for (int i = 0; i < 5; ++i) {
            QVERIFY(step->isEnabled());
            step->trigger();
        }
        // The scale is the product of repeated multiplications, so it is compared with a
        // tolerance.
        QVERIFY(qFuzzyCompare(viewer.obxScale(), scale));
        QVERIFY(!step->isEnabled());
        QVERIFY(other->isEnabled());
        // Sides are rounded to the nearest pixel: zoomed in, 100 x 80 becomes 305 x 244, zoomed
        // out 33 x 26.
        QCOMPARE(viewer.obxPictureLabel()->size(), QSize(qFloor(100 * scale + 0.5), qFloor(80 * scale + 0.5)));
    }

    void bestFitKeepsTheAspect()
    {
        OmbrixVisionneuseImageV1 viewer(nullptr, false);
        viewer.obxLoadFile(picture(400, 800));
        // The starting window size matters for the figures below. Fitting 400 x 800 into 500 x 400
        // is limited by the height, 400 / 800 = 0.5, which gives 200 x 400, and the window then
        // shrinks to the picture.
        QCOMPARE(viewer.size(), QSize(500, 400));
        viewer.ajusterFenetreAuMieux();
        QCOMPARE(viewer.obxPictureLabel()->pixmap(Qt::ReturnByValue).size(), QSize(200, 400));
        QCOMPARE(viewer.size(), QSize(200, 400));
    }

    void unreadableFileKeepsThePicture()
    {
        OmbrixVisionneuseImageV1 viewer(nullptr, false);
        viewer.obxLoadFile(picture(40, 30));
        QFile junk(dir.path() + QStringLiteral("/junk.png"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a picture");
        junk.close();
        // The information box is modal: answer it as soon as it shows.
        QTimer::singleShot(0, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        viewer.obxLoadFile(junk.fileName());
        QCOMPARE(viewer.obxPictureLabel()->pixmap(Qt::ReturnByValue).size(), QSize(40, 30));
    }

    void mouseReleaseCloses_data()
    {
        QTest::addColumn<bool>("closeOnClick");
        QTest::addColumn<int>("autoClose");
        QTest::addColumn<bool>("closedAtOnce");
        QTest::addColumn<bool>("timerRunning");
        // With a delay of 0 a right click closes the window directly. With a delay it just starts
        // the timer, and with closing on click turned off it does neither, even though a delay is
        // set.
        QTest::newRow("media library use") << true << 0 << true << false;
        QTest::newRow("auto-close armed") << true << 200 << false << true;
        QTest::newRow("close on click off") << false << 200 << false << false;
    }
    void mouseReleaseCloses()
    {
        QFETCH(bool, closeOnClick);
        QFETCH(int, autoClose);
        QFETCH(bool, closedAtOnce);
        QFETCH(bool, timerRunning);
        OmbrixVisionneuseImageV1 viewer(nullptr, closeOnClick);
        viewer.obxSetAutoClose(autoClose);
        viewer.show();
        // The click is sent once the window is really on screen, so that the visibility check
        // below measures the click and not a window still opening.
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QTest::mouseClick(&viewer, Qt::RightButton);
        QCOMPARE(!viewer.isVisible(), closedAtOnce);
        QCOMPARE(viewer.obxAutoCloseTimer()->isActive(), timerRunning);
        if (timerRunning) {
            // Nothing else is clicked during this wait: the window has to be closed by the timer
            // alone.
            QTRY_VERIFY_WITH_TIMEOUT(!viewer.isVisible(), 10000);
            // A left release while the timer runs closes at once, then arms it again.
            viewer.show();
            // The right click arms the timer again, which is the state the left click needs.
            QTest::mouseClick(&viewer, Qt::RightButton);
            QTest::mouseClick(&viewer, Qt::LeftButton);
            QVERIFY(!viewer.isVisible());
            QVERIFY(viewer.obxAutoCloseTimer()->isActive());
        }
    }

    void printsToPdf()
    {
        OmbrixVisionneuseImageV1 viewer(nullptr, false);
        viewer.obxLoadFile(picture(300, 200));
        QPrinter printer(QPrinter::ScreenResolution);
        // Writing to a PDF file needs no printer on the machine.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.path() + QStringLiteral("/out.pdf"));
        viewer.obxPrintOn(&printer);
        // The file is read straight after the call, so obxPrintOn has to finish its painting
        // before it returns. The header and a minimum size are checked, not the look of the page.
        QFile pdf(printer.outputFileName());
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QVERIFY(pdf.size() > 500);
    }

    void loadsByAddress()
    {
        QWidget parent;
        parent.resize(800, 600);
        OmbrixVisionneuseImageV1 viewer(&parent, true);
        viewer.obxLoadUrl(preview(QStringLiteral("300x200-chat.jpg")));
        QTRY_VERIFY_WITH_TIMEOUT(viewer.obxPendingCount() == 0, 20000);
        QCOMPARE(viewer.obxPictureLabel()->pixmap(Qt::ReturnByValue).size(), QSize(300, 200));
        // The picture fits within the parent, so it keeps its size and the window is 4 pixels
        // larger in each direction.
        QCOMPARE(viewer.size(), QSize(304, 204));
    }

    void firstAnswerWins()
    {
        OmbrixVisionneuseImageV1 viewer(nullptr, true);
        viewer.obxLoadUrl(preview(QStringLiteral("slow-120x90.png")));
        viewer.obxLoadUrl(preview(QStringLiteral("60x40.png")));
        // The count reaches zero with the quick answer, so the slower load must be taken off it at
        // that moment and not when its own answer would come.
        QTRY_VERIFY_WITH_TIMEOUT(viewer.obxPendingCount() == 0, 20000);
        QCOMPARE(viewer.obxPictureLabel()->pixmap(Qt::ReturnByValue).size(), QSize(60, 40));
        // The slower load was dropped with the first answer: nothing can replace the picture.
        QCoreApplication::processEvents();
        QCOMPARE(viewer.obxPictureLabel()->pixmap(Qt::ReturnByValue).size(), QSize(60, 40));
    }

    void failedLoadsShowNothing_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::newRow("not a picture") << preview(QStringLiteral("notapicture.jpg"));
        QTest::newRow("refused connection") << QUrl(QStringLiteral("http://127.0.0.1:1/512/x.png"));
        QTest::newRow("redirection") << QUrl(QString::fromLocal8Bit(qgetenv("OMBRIX_STANDIN_BASE"))
                                             + QStringLiteral("redirect?to=http%3A%2F%2F127.0.0.1%3A1%2Fx.png"));
        // A byte every half second: ended by the limit counted from the sending.
        QTest::newRow("dripping picture") << QUrl(QString::fromLocal8Bit(qgetenv("OMBRIX_STANDIN_BASE"))
                                                  + QStringLiteral("~viewer-drip/512/300x200-chat.png"));
    }
    void failedLoadsShowNothing()
    {
        QFETCH(QUrl, url);
        // A short limit keeps the rows quick. The guard below removes the setting however the test
        // ends, since a failed check returns from the function at once.
        QSettings().setValue(QStringLiteral("mediatheque/timeout"), 1);
        auto restore = qScopeGuard([] { QSettings().remove(QStringLiteral("mediatheque/timeout")); });
        OmbrixVisionneuseImageV1 viewer(nullptr, true);
        // A picture is shown first so that the next check proves something: asking for an address
        // empties the label immediately, before any answer. A file that cannot be read leaves the
        // old picture in place instead.
        viewer.obxLoadFile(picture(50, 50));
        viewer.obxLoadUrl(url);
        QVERIFY(viewer.obxPictureLabel()->pixmap(Qt::ReturnByValue).isNull());
        QTRY_VERIFY_WITH_TIMEOUT(viewer.obxPendingCount() == 0, 20000);
        QVERIFY(viewer.obxPictureLabel()->pixmap(Qt::ReturnByValue).isNull());
    }

    // 400 MiB without a declared size, against a cap of 32 MiB: cut near the cap, since the
    // peer could not send much more than the kernel's buffers hold.
    void floodCutNearItsCap()
    {
        OmbrixVisionneuseImageV1 viewer(nullptr, true);
        // The number in the address is the amount offered, 400 x 1024 x 1024 = 419430400 bytes.
        viewer.obxLoadUrl(QUrl(qEnvironmentVariable("OMBRIX_STANDIN_BASE") + QStringLiteral("~cap/flood/419430400")));
        QTRY_VERIFY_WITH_TIMEOUT(viewer.obxPendingCount() == 0, 60000);
        QVERIFY(viewer.obxPictureLabel()->pixmap(Qt::ReturnByValue).isNull());
        bool seen = false;
        for (const QJsonValue &v : standinJson(QStringLiteral("__requests"))) {
            if (!v.toObject().value("path").toString().startsWith(QLatin1String("/~cap/")))
                continue;
            seen = true;
            const qint64 sent = qint64(v.toObject().value("sent").toDouble());
            // 96 MiB is three times the cap, leaving 64 MiB for data already in the buffers when
            // the viewer stops, yet far below the 400 MiB offered.
            QVERIFY2(sent < 96 * 1024 * 1024, qPrintable(QString::number(sent)));
        }
        // Without a matching record the loop would check nothing and the test would pass for no
        // reason.
        QVERIFY(seen);
    }
};

int main(int argc, char **argv)
{
    ombrixStandinReexec(argc, argv);
    OmbrixApplicationV1 app(argc, argv, QStringLiteral("grovane-dotline"), QStringLiteral(GROVANE_VERSION),
                            QStringLiteral("nubrant.example"), QStringLiteral("Nubrant"), QStringLiteral("2.0"));
    // Created after the application and destroyed before it, as the tests build widgets.
    TestVisionneuseImage tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_visionneuseimage.moc"
