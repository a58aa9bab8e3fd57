// Audio devices of a machine without a sound server (no PulseAudio started
// here): the system's default devices are null, and a nameless null device is
// listed among the plugin's named ones. Nothing may choose it.
#include "ombrixmultimediadevicechooserv1.h"
#include "ombrixmultimediasettingsv1.h"

#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

using Chooser = OmbrixMultiMediaDeviceChooserV1;
using Settings = OmbrixMultiMediaSettingsV1;
// Checks how the settings and the device chooser behave when the system has no default device.
// initTestCase() looks for that condition first and skips the whole class on a machine that does
// have a default output. The settings must then fall back to a real output, and the chooser must
// list only named devices, check none of them and stay open with a warning. Each chooser row
// compares the shared settings before and after, picks a device by hand and finally puts the old
// one back. The metatype declared here lets the table hold the chooser's enum in a column.
Q_DECLARE_METATYPE(Chooser::enumDeviceType)

class TestDevicesNoServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Done before the first device query, so that no server named in the environment is used.
        qunsetenv("PULSE_SERVER");
        if (!QAudioDeviceInfo::defaultOutputDevice().isNull())
            QSKIP("this machine has a default output device");
    }

    void settingsSendSoundToARealDevice()
    {
        // A separate settings object, not the shared one, so the result is what construction alone
        // chooses.
        Settings s;
        QVERIFY(!s.obxMultiMediaSettingsGetCurrentOutputDevice().isNull());
        QVERIFY(!s.obxMultiMediaSettingsGetCurrentOutputDevice().deviceName().isEmpty());
        QCOMPARE(s.obxMultiMediaSettingsGetCurrentOutputDevice(),
                 Settings::obxMultiMediaSettingsFallbackOutputDevice());
    }

    void chooserOffersNoNullDevice_data()
    {
        QTest::addColumn<Chooser::enumDeviceType>("type");
        QTest::addColumn<bool>("stayVisible");
        // Not asked to stay visible, the chooser would hide once a default was selected; with no
        // default it must remain open in this row too.
        QTest::newRow("output") << Chooser::obxDeviceOutput << false;
        QTest::newRow("output, stays visible") << Chooser::obxDeviceOutput << true;
        QTest::newRow("input") << Chooser::obxDeviceInput << false;
    }
    void chooserOffersNoNullDevice()
    {
        QFETCH(Chooser::enumDeviceType, type);
        QFETCH(bool, stayVisible);
        const bool output = type == Chooser::obxDeviceOutput;
        QSharedPointer<Settings> settings = Settings::obxMultiMediaSettingsShared();
        // Remembers the stored device, both to show that building the chooser changes nothing and
        // to restore it at the end.
        const QAudioDeviceInfo before = output ? settings->obxMultiMediaSettingsGetCurrentOutputDevice()
                                               : settings->obxMultiMediaSettingsGetInputDevice();
        QWidget window;
        auto *chooser = new Chooser(&window, type, stayVisible);
        window.show();
        QVERIFY(!chooser->obxDeviceChooserGetButtons().isEmpty());
        // A nameless device would appear as a button without text, and a device chosen on the
        // user's behalf as a checked one.
        for (QRadioButton *b : chooser->obxDeviceChooserGetButtons()) {
            QVERIFY(!b->text().isEmpty());
            QVERIFY(!b->isChecked());
        }
        // No default among the real devices: the warning stays and so does the box.
        const QString kind = output ? QStringLiteral("de sortie") : QStringLiteral("d'entrée");
        QCOMPARE(chooser->obxDeviceChooserGetWarningLabel()->text(),
                 QStringLiteral("Aucun périphérique %1 n'est encore choisi pour le son : cochez celui que vous "
                                "voulez utiliser.")
                     .arg(kind));
        QVERIFY(chooser->isVisible());
        const QAudioDeviceInfo after = output ? settings->obxMultiMediaSettingsGetCurrentOutputDevice()
                                              : settings->obxMultiMediaSettingsGetInputDevice();
        QCOMPARE(after, before);
        // Only the output has to be a real device here; the input is merely required to be
        // unchanged.
        if (output)
            QVERIFY(!after.isNull());

        // Choosing a listed device by hand still works.
        QSignalSpy checked(chooser, &Chooser::signalObxDeviceChooseRbChecked);
        QRadioButton *first = chooser->obxDeviceChooserGetButtons().first();
        first->setChecked(true);
        // One signal and not two, because no other button was checked and so none gets unchecked.
        QCOMPARE(checked.count(), 1);
        const QAudioDeviceInfo chosen = output ? settings->obxMultiMediaSettingsGetCurrentOutputDevice()
                                               : settings->obxMultiMediaSettingsGetInputDevice();
        QCOMPARE(chosen.deviceName(), first->property("deviceName").toString());
        QVERIFY(!chosen.isNull());
        // The settings are shared by the rows, so the earlier device is put back before the next
        // row reads it.
        if (output)
            settings->obxMultiMediaSettingsSetCurrentOutputDevice(before);
        else
            settings->obxMultiMediaSettingsSetInputDevice(before);
    }
};

QTEST_MAIN(TestDevicesNoServer)
#include "tst_devicesnoserver.moc"
