// The audio device chooser against a private sound server with one sink and its monitor.
#include "fakeviewer.h"
#include "ombrixmultimediadevicechooserv1.h"
#include "ombrixmultimediasettingsv1.h"
#include "ombrixmultimediav1.h"
#include "pulsefixture.h"

#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using Chooser = OmbrixMultiMediaDeviceChooserV1;
using Settings = OmbrixMultiMediaSettingsV1;

class TestDeviceChooser : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void inputChooserStaysVisible();
    void chooserHidesItselfAfterTheDefault();
    void choosingAnOutput();
    void staleButtonChangesNothing();

private:
    PulseFixture m_pulse;
    FakeViewerScope m_fakeViewers;
};

void TestDeviceChooser::initTestCase()
{
    QVERIFY(m_pulse.start());
    QTRY_VERIFY_WITH_TIMEOUT(!QAudioDeviceInfo::availableDevices(QAudio::AudioInput).isEmpty(), 20000);
    QVERIFY(!QAudioDeviceInfo::availableDevices(QAudio::AudioOutput).isEmpty());
}

void TestDeviceChooser::inputChooserStaysVisible()
{
    QWidget window;
    auto *chooser = new Chooser(&window, Chooser::obxDeviceInput, true);
    window.show();
    QSignalSpy checked(chooser, &Chooser::signalObxDeviceChooseRbChecked);
    QSharedPointer<Settings> settings = Settings::obxMultiMediaSettingsShared();
    settings->obxMultiMediaSettingsSetInputDevice(QAudioDeviceInfo());
    chooser->obxDeviceChooserSetDeviceType(Chooser::obxDeviceInput); // rebuilds the buttons

    const QAudioDeviceInfo def = QAudioDeviceInfo::defaultInputDevice();
    QCOMPARE(chooser->obxDeviceChooserGetButtons().size(),
             QAudioDeviceInfo::availableDevices(QAudio::AudioInput).size());
    QRadioButton *defButton = nullptr;
    for (QRadioButton *b : chooser->obxDeviceChooserGetButtons())
        if (b->text() == def.deviceName())
            defButton = b;
    QVERIFY(defButton);
    QVERIFY(defButton->isChecked());
    QVERIFY(chooser->obxDeviceChooserGetWarningLabel()->isHidden());
    QVERIFY(chooser->obxDeviceChooserGetChooseLabel()->isHidden());
    QVERIFY(chooser->isVisible());
    QCOMPARE(settings->obxMultiMediaSettingsGetInputDevice().deviceName(), def.deviceName());
    QCOMPARE(checked.count(), 1);
    QCOMPARE(checked.at(0).at(0).toBool(), true);
    QCOMPARE(checked.at(0).at(1).toString(), def.deviceName());
    QCOMPARE(chooser->title(), QString("Choix du périphérique d'entrée"));
}

void TestDeviceChooser::chooserHidesItselfAfterTheDefault()
{
    QWidget window;
    window.show();
    auto *chooser = new Chooser(&window, Chooser::obxDeviceOutput, false);
    QVERIFY(chooser->isHidden());
    QCOMPARE(chooser->obxDeviceChooserGetWarningLabel()->text(),
             QString("Le périphérique de sortie par défaut été sélectionné pour le son."));
    chooser->obxDeviceChooserSetStayVisible(true);
    QVERIFY(chooser->isVisible());
}

void TestDeviceChooser::choosingAnOutput()
{
    QWidget window;
    auto *chooser = new Chooser(&window, Chooser::obxDeviceOutput, true);
    OmbrixMultiMediaV1 player(OmbrixMultiMediaV1::Sound);
    chooser->obxDeviceChooserSetMultiMedia(&player);
    window.show();
    QRadioButton *other = nullptr;
    for (QRadioButton *b : chooser->obxDeviceChooserGetButtons())
        if (!b->isChecked())
            other = b;
    if (!other)
        QSKIP("the sound server offers a single output");
    QSignalSpy checked(chooser, &Chooser::signalObxDeviceChooseRbChecked);
    other->click();
    QCOMPARE(Settings::obxMultiMediaSettingsShared()->obxMultiMediaSettingsGetCurrentOutputDevice().deviceName(),
             other->text());
    FakeViewer *viewer = fakeViewerOf(&player);
    QCOMPARE(viewer->outputDevice.deviceName(), other->text());
    // The button left emits too, with false.
    QCOMPARE(checked.count(), 2);
    bool sawTrue = false;
    for (const auto &args : checked)
        sawTrue = sawTrue || (args.at(0).toBool() && args.at(1).toString() == other->text());
    QVERIFY(sawTrue);
}

void TestDeviceChooser::staleButtonChangesNothing()
{
    QWidget window;
    auto *chooser = new Chooser(&window, Chooser::obxDeviceInput, true);
    OmbrixMultiMediaV1 player(OmbrixMultiMediaV1::Recorder);
    chooser->obxDeviceChooserSetMultiMedia(&player);
    window.show();
    QRadioButton *b = chooser->obxDeviceChooserGetButtons().value(0);
    QVERIFY(b);
    b->setChecked(false);
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setText("plus là");
    QSharedPointer<Settings> settings = Settings::obxMultiMediaSettingsShared();
    const QString before = settings->obxMultiMediaSettingsGetInputDevice().deviceName();
    const int calls = fakeViewerOf(&player)->inputCalls;
    QSignalSpy checked(chooser, &Chooser::signalObxDeviceChooseRbChecked);
    b->setChecked(true);
    QCOMPARE(checked.count(), 1);
    QCOMPARE(checked.at(0).at(1).toString(), QString("plus là"));
    QCOMPARE(settings->obxMultiMediaSettingsGetInputDevice().deviceName(), before);
    QCOMPARE(fakeViewerOf(&player)->inputCalls, calls);
}

QTEST_MAIN(TestDeviceChooser)
#include "tst_devicechooser.moc"
