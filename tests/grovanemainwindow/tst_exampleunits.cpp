#include <QtTest>
#include "testmain.h"
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>

#include "abstractexercise.h"
#include "grovanemainwindow.h"
#include "ombrixapplicationv1.h"
#include "ombrixboxfilemanagerv1.h"
#include "ombrixexercicewidgettelecommandev1.h"
#include "ombrixexercicewidgettelecommandev1form.h"
#include "ombrixexercicewidgetmessagev1.h"
#include "ombrixfilev1.h"
#include "ombrixmediamedias.h"
#include "ombrixmultimediav1.h"
#include "standin.h"

// The example units built with the program, opened from the dialog's list the way a
// pupil does on a first start, and every exercise type played and left.
class TestExampleUnits : public QObject
{
    Q_OBJECT
    QTemporaryDir work;

    static bool in(GrovaneMainWindow *w, const char *state)
    {
        for (QAbstractState *s : w->obxGVMWSMstateMachine()->configuration())
            if (s->objectName() == QLatin1String(state))
                return true;
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(work.isValid());
        QDir().mkpath(work.path() + QStringLiteral("/data"));
        const QDir built(QStringLiteral(OMBRIX_EXAMPLE_UNITS_DIR));
        const QStringList units = built.entryList({QStringLiteral("*.obx")}, QDir::Files);
        QVERIFY(units.size() >= 2);
        for (const QString &u : units)
            QVERIFY(QFile::copy(built.filePath(u), work.path() + QStringLiteral("/data/") + u));
        QDir::setCurrent(work.path());
    }

    void playsEveryTypeOfEachExample_data()
    {
        QTest::addColumn<QString>("unit");
        for (const QString &u : QDir(QStringLiteral(OMBRIX_EXAMPLE_UNITS_DIR)).entryList({QStringLiteral("*.obx")}))
            QTest::newRow(qPrintable(u)) << u;
    }
    void playsEveryTypeOfEachExample()
    {
        QFETCH(QString, unit);
        QScopedPointer<GrovaneMainWindow> w(new GrovaneMainWindow(nullptr));
        w->resize(1280, 800);
        w->show();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        w->form()->action_Ouvrir_un_module->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "boxFileManagerState"), 10000);
        OmbrixBoxFileManagerV1 *box = w->obxGVMWSMgetOmbrixBoxFileManager();
        QTableWidget *table = box->findChild<QTableWidget *>(QStringLiteral("twComplet"));
        int row = -1;
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 3)->text() == unit)
                row = r;
        QVERIFY2(row >= 0, "the example is listed");
        table->selectRow(row);
        box->findChild<QPushButton *>(QStringLiteral("btnOuvrir"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        QCOMPARE(QFileInfo(w->obxGVMWSMgetOmbrixFile()->obxFileGetFileName()).fileName(), unit);

        for (int type = 0; type < 4; ++type) {
            QAction *entry = w->form()->menuExercices->actions().at(type);
            QVERIFY2(entry->isEnabled(), qPrintable(QStringLiteral("type %1 activated").arg(type)));
            entry->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "exerciseState"), 10000);
            QPointer<QObject> exercise = w->obxGVMWcurrentExercise();
            auto *running = qobject_cast<AbstractExercise *>(exercise.data());
            QVERIFY(running);
            // The presentation tells what to do, order and step written in, and the speech
            // engine reads it (the examples carry no recording).
            QTRY_VERIFY_WITH_TIMEOUT(!running->obxQuestionPosee().isEmpty(), 10000);
            const QString instruction = running->obxQuestionPosee();
            QVERIFY2(!instruction.contains(QLatin1Char('%')), qPrintable(instruction));
            OmbrixMultiMediaV1 *player = running->getObxWidgetMessage()->obxMultimedia();
            QCOMPARE(player->obxMultiMediaGetCurrentMedia().obxMediaMediaGetText(), instruction);
            QVERIFY(player->obxMultiMediaGetTTS() != -1);
            QTRY_VERIFY_WITH_TIMEOUT(running->getObxWidgetTelecommande()->ui->btnQuitter->isVisible(), 10000);
            running->getObxWidgetTelecommande()->ui->btnQuitter->click();
            running->getObxWidgetTelecommande()->ui->btnQuitterRetourMenuPrincipal->click();
            QTRY_VERIFY_WITH_TIMEOUT(exercise.isNull(), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(in(w.data(), "homeState"), 10000);
        }
    }

    // Each example has an instruction for each type and a thumbnail of its picture.
    void instructionsAndThumbnail_data() { playsEveryTypeOfEachExample_data(); }
    void instructionsAndThumbnail()
    {
        QFETCH(QString, unit);
        const QString path = QStringLiteral(OMBRIX_EXAMPLE_UNITS_DIR "/") + unit;
        OmbrixFileV1 file;
        QVERIFY(file.obxFileOpen(path));
        QSettings conf(file.obxFileGetUnitDirectory()->filePath(QStringLiteral("conf/module.conf")),
                       QSettings::IniFormat);
        for (const char *type : {"pointeClique", "suiteContinue", "sauts", "devine"})
            QVERIFY2(!conf.value(QLatin1String(type) + QStringLiteral("/1/consigneExercice")).toString().isEmpty(),
                     type);

        const QString thumbnail = work.filePath(unit + QStringLiteral(".png"));
        OmbrixFileV1::obxFileExtractThumbnail(path, thumbnail);
        const QImage picture(thumbnail);
        QVERIFY(!picture.isNull());
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); y += 4)
            for (int x = 0; x < picture.width(); x += 4)
                colours.insert(picture.pixel(x, y));
        QVERIFY2(colours.size() > 8, qPrintable(QString::number(colours.size())));
        QVERIFY(picture.convertToFormat(QImage::Format_ARGB32)
                != QImage(QStringLiteral(":/ombrixfilev1/fond-vide")).convertToFormat(QImage::Format_ARGB32));
    }
};

int main(int argc, char **argv)
{
    ombrixStandinReexec(argc, argv);
    // A private home: the dialog creates its local box there.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    OMBRIX_TEST_APPLICATION(app, argc, argv);
    TestExampleUnits tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_exampleunits.moc"
