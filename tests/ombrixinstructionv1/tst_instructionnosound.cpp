// With no sound server, listening to an instruction leaves the box as it was and says
// that the sound cannot be played.
#include "../ombrixaudiov1/craftedogg.h"
#include "ombrixcontrolaudiov1.h"
#include "ombrixflatboutonv1.h"
#include "ombrixinstructionv1.h"
#include "ombrixmultimediasettingsv1.h"
#include "ombrixmultimediav1.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

class TestInstructionNoSound : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void listenWithoutSoundServer()
    {
        // No server: the test's environment points the sound client at nothing.
        QWidget window;
        window.resize(900, 300);
        auto *box = new OmbrixInstructionV1(&window, nullptr);
        box->setGeometry(0, 0, 900, 250);
        OmbrixMultiMediaV1 player(QList<OmbrixMediaMedias>(), OmbrixMultiMediaV1::Full, -1, true,
                                  OmbrixMultiMediaSettingsV1::Automatic);
        box->obxInstructionSetMultiMedia(&player);
        const QString sound = m_dir.filePath("sautsConsigne.ogg");
        QFile f(sound);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(craftedaudio::tone(16000, 1, 1500));
        f.close();
        box->obxInstructionSetSoundPath(sound);
        box->findChild<QTextEdit *>("obxInstructionText")->setPlainText(QStringLiteral("Clique sur les gommettes"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        box->findChild<OmbrixFlatBoutonV1 *>("obxInstructionBtnShowControlAudio")->click();
        OmbrixControlAudioV1 *bar = player.obxMultiMediaGetControlAudio();
        OmbrixFlatBoutonV1 *play = bar->obxControlAudioGetButton(OmbrixControlAudioV1::BtnPlay);
        QTRY_VERIFY(play->isEnabled());
        play->click();
        QTest::qWait(1000);
        // The text and the bar stay; the box says why nothing is heard.
        QVERIFY(box->isVisible());
        QVERIFY(box->findChild<QTextEdit *>("obxInstructionText")->isVisible());
        QCOMPARE(box->findChild<QTextEdit *>("obxInstructionText")->toPlainText(),
                 QStringLiteral("Clique sur les gommettes"));
        QVERIFY(bar->isVisible());
        auto *told = box->findChild<QLabel *>("obxInstructionLblNoSound");
        QVERIFY(told && told->isVisible());
        QVERIFY(told->text().contains(QStringLiteral("son")));
        // The bar leaves the box: so does the remark.
        box->findChild<OmbrixFlatBoutonV1 *>("obxInstructionBtnShowControlAudio")->click();
        QVERIFY(!told->isVisible());
        delete bar;
    }
};

QTEST_MAIN(TestInstructionNoSound)
#include "tst_instructionnosound.moc"
