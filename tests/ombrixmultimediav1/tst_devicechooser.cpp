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

// Runs the device chooser against a sound server that initTestCase() starts, then checks its radio
// buttons, the shared settings and the device that reaches a player's viewer. A chooser builds its
// buttons from the system's device list; checking one emits a signal and, if the name is still
// known, stores the device and passes it to the attached player. The settings are shared, so a
// device chosen in one test is still stored in the next. The choosable() table works on plain
// lists of names and needs no device.
class TestDeviceChooser : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void inputChooserStaysVisible();
    void chooserHidesItselfAfterTheDefault();
    void choosingAnOutput();
    void staleButtonChangesNothing();
    // Only what a person can choose, under words a person reads, the default first.
    void choosable_data();
    void choosable();

private:
    // Kept as a member so that the fixture lasts as long as the tests that use its devices.
    PulseFixture m_pulse;
    FakeViewerScope m_fakeViewers;
};

void TestDeviceChooser::initTestCase()
{
    QVERIFY(m_pulse.start());
    // Polls for up to 20 seconds, since the devices may be listed only some time after the server
    // has started.
    QTRY_VERIFY_WITH_TIMEOUT(!QAudioDeviceInfo::availableDevices(QAudio::AudioInput).isEmpty(), 20000);
    QVERIFY(!QAudioDeviceInfo::availableDevices(QAudio::AudioOutput).isEmpty());
}

void TestDeviceChooser::inputChooserStaysVisible()
{
    QWidget window;
    // The window is the parent and deletes the chooser, hence no delete here.
    auto *chooser = new Chooser(&window, Chooser::obxDeviceInput, true);
    window.show();
    QSignalSpy checked(chooser, &Chooser::signalObxDeviceChooseRbChecked);
    QSharedPointer<Settings> settings = Settings::obxMultiMediaSettingsShared();
    // Clears the stored input device so that finding the default there later proves the rebuild
    // put it back. The spy already exists at this point and therefore catches the signal sent
    // during the rebuild.
    settings->obxMultiMediaSettingsSetInputDevice(QAudioDeviceInfo());
    chooser->obxDeviceChooserSetDeviceType(Chooser::obxDeviceInput); // rebuilds the buttons

    const QAudioDeviceInfo def = QAudioDeviceInfo::defaultInputDevice();
    QStringList names;
    for (const QAudioDeviceInfo &d : QAudioDeviceInfo::availableDevices(QAudio::AudioInput))
        names << d.deviceName();
    // The expected number comes from the filtered list, not from the raw one, because some listed
    // devices, such as monitors, get no button.
    QCOMPARE(chooser->obxDeviceChooserGetButtons().size(),
             Chooser::obxDeviceChooserChoosable(names, def.deviceName(), Chooser::obxDeviceInput).size());
    QRadioButton *defButton = nullptr;
    // Buttons are matched by their "deviceName" property; their text is a label for people and
    // does not hold the device's name.
    for (QRadioButton *b : chooser->obxDeviceChooserGetButtons())
        if (b->property("deviceName").toString() == def.deviceName())
            defButton = b;
    QVERIFY(defButton);
    // the default comes first, under words a person reads
    QCOMPARE(chooser->obxDeviceChooserGetButtons().first(), defButton);
    QCOMPARE(defButton->text(), QString("Périphérique par défaut du système"));
    QVERIFY(defButton->isChecked());
    QVERIFY(chooser->obxDeviceChooserGetWarningLabel()->isHidden());
    QVERIFY(chooser->obxDeviceChooserGetChooseLabel()->isHidden());
    QVERIFY(chooser->isVisible());
    QCOMPARE(settings->obxMultiMediaSettingsGetInputDevice().deviceName(), def.deviceName());
    // Rebuilding checks the default button exactly once, with true and its name.
    QCOMPARE(checked.count(), 1);
    QCOMPARE(checked.at(0).at(0).toBool(), true);
    QCOMPARE(checked.at(0).at(1).toString(), def.deviceName());
    QCOMPARE(chooser->title(), QString("Choix du périphérique d'entrée"));
}

void TestDeviceChooser::chooserHidesItselfAfterTheDefault()
{
    QWidget window;
    // The window is shown first, so a hidden chooser means that it hid itself and not that its
    // window is closed.
    window.show();
    auto *chooser = new Chooser(&window, Chooser::obxDeviceOutput, false);
    QVERIFY(chooser->isHidden());
    QCOMPARE(chooser->obxDeviceChooserGetWarningLabel()->text(),
             QString("Le périphérique de sortie par défaut a été sélectionné pour le son."));
    // Asking it to stay visible also brings back a chooser that has already hidden itself.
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
    // Choosing needs a button that is not already checked; with a single output there is none, and
    // the test is skipped instead of failing.
    if (!other)
        QSKIP("the sound server offers a single output");
    QSignalSpy checked(chooser, &Chooser::signalObxDeviceChooseRbChecked);
    other->click();
    const QString otherName = other->property("deviceName").toString();
    QCOMPARE(Settings::obxMultiMediaSettingsShared()->obxMultiMediaSettingsGetCurrentOutputDevice().deviceName(),
             otherName);
    // The choice must arrive twice: in the shared settings and, through the attached player, in
    // its viewer.
    FakeViewer *viewer = fakeViewerOf(&player);
    QCOMPARE(viewer->outputDevice.deviceName(), otherName);
    // The button left emits too, with false.
    QCOMPARE(checked.count(), 2);
    // Two signals are expected, one for the button left and one for the button chosen. The loop
    // looks for the chosen one wherever it stands, so the test does not depend on their order.
    bool sawTrue = false;
    for (const auto &args : checked)
        sawTrue = sawTrue || (args.at(0).toBool() && args.at(1).toString() == otherName);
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
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
    // lifted first and the second setChecked(false) takes effect. Without it, setChecked(true)
    // below could change nothing and emit nothing.
    b->setAutoExclusive(false);
    b->setChecked(false);
    // Gives the button a name that matches no device, as if the device had vanished after the
    // buttons were built.
    b->setProperty("deviceName", "plus là");
    QSharedPointer<Settings> settings = Settings::obxMultiMediaSettingsShared();
    const QString before = settings->obxMultiMediaSettingsGetInputDevice().deviceName();
    const int calls = fakeViewerOf(&player)->inputCalls;
    QSignalSpy checked(chooser, &Chooser::signalObxDeviceChooseRbChecked);
    b->setChecked(true);
    // The signal still goes out with the old name, but neither the stored device nor the viewer's
    // count of input calls moves.
    QCOMPARE(checked.count(), 1);
    QCOMPARE(checked.at(0).at(1).toString(), QString("plus là"));
    QCOMPARE(settings->obxMultiMediaSettingsGetInputDevice().deviceName(), before);
    QCOMPARE(fakeViewerOf(&player)->inputCalls, calls);
}

void TestDeviceChooser::choosable_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("defaultName");
    QTest::addColumn<bool>("input");
    QTest::addColumn<QStringList>("shown");
    // ALSA lists plugins and several routes to one card. Of these 17 names, "default", "pulse",
    // "sysdefault" and "plughw" are kept for both directions, and "hdmi" for outputs only.
    const QStringList alsa{"null",
                           "lavrate",
                           "samplerate",
                           "speexrate",
                           "pulse",
                           "upmix",
                           "vdownmix",
                           "default",
                           "sysdefault:CARD=PCH",
                           "front:CARD=PCH,DEV=0",
                           "surround51:CARD=PCH,DEV=0",
                           "dmix:CARD=PCH,DEV=0",
                           "dsnoop:CARD=PCH,DEV=0",
                           "hw:CARD=PCH,DEV=0",
                           "plughw:CARD=PCH,DEV=0",
                           "hdmi:CARD=PCH,DEV=0",
                           "usbstream:CARD=PCH"};
    // Each expected entry is "name|label". The label is built from the name: CARD=PCH gives "Carte
    // son PCH", and DEV=0 in a plughw name adds ", périphérique 0".
    QTest::newRow("alsa input") << alsa << "default" << true
                                << QStringList{"default|Périphérique par défaut du système",
                                               "pulse|Serveur de son PulseAudio", "sysdefault:CARD=PCH|Carte son PCH",
                                               "plughw:CARD=PCH,DEV=0|Carte son PCH, périphérique 0"};
    QTest::newRow("alsa output") << alsa << "default" << false
                                 << QStringList{"default|Périphérique par défaut du système",
                                                "pulse|Serveur de son PulseAudio", "sysdefault:CARD=PCH|Carte son PCH",
                                                "plughw:CARD=PCH,DEV=0|Carte son PCH, périphérique 0",
                                                "hdmi:CARD=PCH,DEV=0|Carte son PCH, sortie HDMI 0"};
    // "casque" is last in the list but comes first in the result as the default, and the monitor
    // is dropped.
    QTest::newRow("sound server, default last")
        << QStringList{"test_out.monitor", "micro", "casque"} << "casque" << true
        << QStringList{"casque|Périphérique par défaut du système", "micro|micro"};
    // A monitor is kept only when it is the default: "test_out.monitor" moves to the front while
    // "autre.monitor" disappears.
    QTest::newRow("a monitor as the default")
        << QStringList{"micro", "test_out.monitor", "autre.monitor"} << "test_out.monitor" << true
        << QStringList{"test_out.monitor|Périphérique par défaut du système", "micro|micro"};
    // An empty name is dropped like the plugins, and an empty result is valid.
    QTest::newRow("nothing to choose") << QStringList{"null", "lavrate", ""} << QString() << true << QStringList();
}

void TestDeviceChooser::choosable()
{
    QFETCH(QStringList, names);
    QFETCH(QString, defaultName);
    QFETCH(bool, input);
    QFETCH(QStringList, shown);
    QStringList got;
    // Name and label are joined into one string, so a single comparison covers both of them and
    // the order of the entries.
    for (const auto &entry : Chooser::obxDeviceChooserChoosable(
             names, defaultName, input ? Chooser::obxDeviceInput : Chooser::obxDeviceOutput))
        got << entry.first + QLatin1Char('|') + entry.second;
    QCOMPARE(got, shown);
}

QTEST_MAIN(TestDeviceChooser)
#include "tst_devicechooser.moc"
