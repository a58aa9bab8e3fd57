/*
 * Checks how the multimedia settings pick devices, map language codes, start with their defaults
 * and share one instance. The device rules run on plain name lists through a static function, so
 * they need no sound hardware, while two later tests read the real devices and skip when no usable
 * output is listed. The program has two modes: with --app-end-child as first argument it builds
 * and destroys applications of its own and prints what became of the shared settings; otherwise it
 * runs the tests, the last of which starts the same program again in that mode.
 */
#include <QPointer>
#include <QProcess>
#include <cstdio>
#include <QtTest>

#include "ombrixmultimediasettingsv1.h"

using Settings = OmbrixMultiMediaSettingsV1;
Q_DECLARE_METATYPE(Settings::DeviceSelection)

// Run as a process of its own: whether the shared stand-in ends once nobody holds it, when
// that happens as the application ends and when a share held past the end is let go.
static int appEndChild(int argc, char **argv)
{
    // The share taken here is a temporary, gone at the end of the statement, so watching does not
    // itself keep the settings alive. The flag is written through a pointer when the object dies
    // and must therefore outlive it.
    auto watch = [](bool *ended) {
        QObject::connect(Settings::obxMultiMediaSettingsShared().data(), &QObject::destroyed, [ended] { *ended = true; });
    };
    // Declared outside the application's block because the write is expected while the application
    // is being destroyed.
    bool endedWithApp = false;
    {
        QCoreApplication app(argc, argv);
        // Nobody holds a share after this call, so the end of the application, at the closing
        // brace, is what must end the object.
        watch(&endedWithApp);
    }
    bool endedAfterApp = false;
    bool endedTooSoon = false;
    {
        // Declared outside the inner block so that it is released after the application has gone,
        // but while the two flags still exist.
        QSharedPointer<Settings> held;
        {
            QCoreApplication app(argc, argv);
            // Watching comes before holding: the object must survive between this call and the
            // next with no holder but the class itself. If it ended in between, the flag would
            // already be set and the second word printed would be "ended".
            watch(&endedAfterApp);
            held = Settings::obxMultiMediaSettingsShared();
        }
        // Copied after the application has ended and before the held share is let go, which tells
        // an object deleted too early from one that waited for its last holder.
        endedTooSoon = endedAfterApp;
    }
    // The first word is for the unheld object, the second for the held one just after its
    // application, the third for the same one after its release. The parent test compares the
    // whole line.
    std::printf("%s %s %s\n", endedWithApp ? "ended" : "kept", endedTooSoon ? "ended" : "kept",
                endedAfterApp ? "ended" : "kept");
    return 0;
}

class TestMultiMediaSettings : public QObject
{
    Q_OBJECT
private slots:
    // A row gives the names the system would report and the four roles expected from them. A role
    // is a position in the list as given, not in a sorted one.
    void selection_data()
    {
        QTest::addColumn<QString>("defaultOutput");
        QTest::addColumn<bool>("hasDefault");
        QTest::addColumn<QStringList>("outputs");
        QTest::addColumn<QStringList>("inputs");
        // expected roles: index into the list, -2 default device, -1 none
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("headphone");
        QTest::addColumn<int>("loudspeaker");
        QTest::addColumn<int>("input");

        // "usb" is found in output 2, which becomes headphone and current; "pci" in output 1 makes
        // it the loudspeaker; the input named "default" matches no rule, so the input stays the
        // default one, -2.
        QTest::newRow("default, pci and USB")
            << "default" << true << QStringList{"default", "alsa_output.pci-0000_00_1f.3", "alsa_output.usb-Logitech"}
            << QStringList{"default"} << 2 << 2 << 1 << -2;
        // Nothing matches: sound still goes to the default output.
        QTest::newRow("only an unnamed default")
            << "default" << true << QStringList{"default"} << QStringList{} << -2 << -1 << -2 << -2;
        // With neither a default nor a matching name, the first listed output is taken: position
        // 0, "zeta", although "alpha" sorts before it.
        QTest::newRow("no default, unnamed outputs")
            << QString() << false << QStringList{"zeta", "alpha"} << QStringList{} << 0 << -1 << -1 << -2;
        // The flag for a default concerns the output alone: the output roles fall to -1 here while
        // the input is still -2.
        QTest::newRow("no device at all")
            << QString() << false << QStringList{} << QStringList{} << -1 << -1 << -1 << -2;
        // Outputs match "usb" in any case. The default is found by name here, so it is given as
        // position 0 and not as -2, and being the headphone it does not serve as loudspeaker as
        // well, hence -1.
        QTest::newRow("usb default is headphone")
            << "Headset usb" << true << QStringList{"Headset usb"} << QStringList{} << 0 << 0 << -1 << -2;
        QTest::newRow("lower-case plantronics ignored")
            << "default" << true << QStringList{"plantronics blackwire"} << QStringList{} << -2 << -1 << -2 << -2;
        QTest::newRow("Plantronics exact case taken")
            << "default" << true << QStringList{"Plantronics blackwire"} << QStringList{} << 0 << 0 << -2 << -2;
        // "USB a" at position 1 sorts before "USB b" at position 0, so list order does not decide
        // between different names.
        QTest::newRow("two USB: first by name wins")
            << "default" << true << QStringList{"USB b", "USB a"} << QStringList{} << 1 << 1 << -2 << -2;
        // Positions 0 and 2 carry the same name, so sorting cannot separate them and the later
        // one, 2, is expected.
        QTest::newRow("same name: last listed wins")
            << "default" << true << QStringList{"USB x", "pci y", "USB x"} << QStringList{} << 2 << 2 << 1 << -2;
        // The input rule is stricter than the output one: "mic usb" at position 0 is passed over
        // and "Mic USB" at position 1 taken.
        QTest::newRow("input USB exact case")
            << "default" << true << QStringList{} << QStringList{"mic usb", "Mic USB"} << -2 << -1 << -2 << 1;
        QTest::newRow("input usb lower case ignored")
            << "default" << true << QStringList{} << QStringList{"mic usb"} << -2 << -1 << -2 << -2;
        QTest::newRow("input Plantronics")
            << "default" << true << QStringList{} << QStringList{"b", "Plantronics a"} << -2 << -1 << -2 << 1;
        // Without a headphone the pci output is preferred to the default for the current role, so
        // current is 0 and not -2.
        QTest::newRow("pci only becomes current")
            << "default" << true << QStringList{"PCI card"} << QStringList{} << 0 << -1 << 0 << -2;
    }
    void selection()
    {
        QFETCH(QString, defaultOutput);
        QFETCH(bool, hasDefault);
        QFETCH(QStringList, outputs);
        QFETCH(QStringList, inputs);
        const Settings::DeviceSelection s =
            Settings::obxMultiMediaSettingsSelectDevices(defaultOutput, hasDefault, outputs, inputs);
        QTEST(s.currentOutput, "current");
        QTEST(s.headphone, "headphone");
        QTEST(s.loudspeaker, "loudspeaker");
        QTEST(s.input, "input");
    }

    // Both code forms lead to one key: "en" and "eng" give 0, "fr" and "fre" give 4. A code that
    // is not found gives -1.
    void languages_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("twoLetter");
        QTest::addColumn<int>("key");
        QTest::newRow("en") << "en" << true << 0;
        QTest::newRow("eng") << "eng" << false << 0;
        QTest::newRow("fr") << "fr" << true << 4;
        QTest::newRow("fre") << "fre" << false << 4;
        QTest::newRow("ita") << "ita" << false << 5;
        // "Unset" is the text that belongs to key -1, so its result cannot be told from that of an
        // unknown code.
        QTest::newRow("Unset") << "Unset" << true << -1;
        QTest::newRow("EN") << "EN" << true << -1;
        QTest::newRow("empty") << "" << true << -1;
        // The two lookups do not accept each other's form: "fre" gives 4 as a three-letter code
        // and -1 here.
        QTest::newRow("three-letter as two") << "fre" << true << -1;
    }
    void languages()
    {
        QFETCH(QString, code);
        QFETCH(bool, twoLetter);
        Settings s;
        QTEST(twoLetter ? s.obxMultiMediaSettingsLangFromIso6391(code) : s.obxMultiMediaSettingsLangFromIso6392(code),
              "key");
    }

    void defaultsAndCodes()
    {
        Settings s;
        QCOMPARE(s.obxMultiMediaSettingsGetIso6391(7), QString());
        QCOMPARE(s.obxMultiMediaSettingsGetIso6392(5), QStringLiteral("ita"));
        // Key -1 reads back as a word, while key 7 above has an empty code, so a caller cannot
        // recognise "no language" by an empty string.
        QCOMPARE(s.obxMultiMediaSettingsGetIso6391(-1), QStringLiteral("Unset"));
        QCOMPARE(s.obxMultiMediaSettingsGetTTSLanguage(), -1);
        QVERIFY(s.obxMultiMediaSettingsGetShowText());
        QCOMPARE(s.obxMultiMediaSettingsGetPlayMode(), Settings::Automatic);
        QCOMPARE(s.obxMultiMediaSettingsGetVolume(), 1.0);
        QCOMPARE(s.obxMultiMediaSettingsGetSecondValue(), 50.0);
    }

    // This machine has no sound server: its default output is null and a null
    // device is listed among the plugin's named ones. The settings must still
    // send sound to a real device, and give no role to the null one.
    void devicesOfThisMachine()
    {
        const QList<QAudioDeviceInfo> outputs = QAudioDeviceInfo::availableDevices(QAudio::AudioOutput);
        const bool anyOutput =
            std::any_of(outputs.cbegin(), outputs.cend(), [](const QAudioDeviceInfo &d) { return !d.isNull(); });
        // Null devices do not count: a list holding nothing else is treated like an empty one.
        if (!anyOutput)
            QSKIP("no audio output at all");
        const QAudioDeviceInfo fallback = Settings::obxMultiMediaSettingsFallbackOutputDevice();
        QVERIFY(!fallback.isNull());
        const QAudioDeviceInfo systemDefault = QAudioDeviceInfo::defaultOutputDevice();
        // A real system default must be the fallback itself; without one, any device that is not
        // null is accepted.
        if (!systemDefault.isNull())
            QCOMPARE(fallback, systemDefault);

        Settings s;
        QVERIFY(!s.obxMultiMediaSettingsGetCurrentOutputDevice().isNull());
        // Repeats the name rules for outputs: "usb" and "pci" in any case, "Plantronics" as
        // written. It has to follow them if they change.
        const bool named = std::any_of(outputs.cbegin(), outputs.cend(), [](const QAudioDeviceInfo &d) {
            return d.deviceName().contains(QLatin1String("usb"), Qt::CaseInsensitive)
                || d.deviceName().contains(QLatin1String("Plantronics"))
                || d.deviceName().contains(QLatin1String("pci"), Qt::CaseInsensitive);
        });
        // The current output can be predicted only when no name matches a rule; otherwise the
        // rules may rightly prefer another device to the fallback.
        if (!named)
            QCOMPARE(s.obxMultiMediaSettingsGetCurrentOutputDevice(), fallback);
    }

    // The devices are looked up at their first use: a choice written before that
    // must not be replaced by the device rules afterwards.
    void choiceBeforeFirstReadIsKept()
    {
        const QList<QAudioDeviceInfo> outputs = QAudioDeviceInfo::availableDevices(QAudio::AudioOutput);
        if (std::none_of(outputs.cbegin(), outputs.cend(), [](const QAudioDeviceInfo &d) { return !d.isNull(); }))
            QSKIP("no audio output at all: the rules would choose nothing either");
        Settings s;
        // A null device is written on purpose: the rules would pick a real one, so reading null
        // back proves that the written choice was kept.
        s.obxMultiMediaSettingsSetCurrentOutputDevice(QAudioDeviceInfo());
        QVERIFY(s.obxMultiMediaSettingsGetCurrentOutputDevice().isNull());

        // The counter-check: untouched settings do find a real device, so the null above came from
        // the write and not from the machine.
        Settings fresh;
        QVERIFY(!fresh.obxMultiMediaSettingsGetCurrentOutputDevice().isNull());
    }

    void sharedInstanceSeesWrites()
    {
        auto a = Settings::obxMultiMediaSettingsShared();
        QVERIFY(a);
        // 4 differs from the initial -1, so the value read through the second share can only come
        // from this write.
        a->obxMultiMediaSettingsSetTTSLanguage(4);
        auto b = Settings::obxMultiMediaSettingsShared();
        QCOMPARE(b.data(), a.data());
        QCOMPARE(b->obxMultiMediaSettingsGetTTSLanguage(), 4);
    }

    // Settings handed in by their owner are the shared ones while the owner keeps them,
    // and are not kept alive from here once it lets them go.
    void handedInSettingsEndWithTheirOwner()
    {
        // Held through the whole test, so the comparison at the end is made with an object that is
        // certainly still alive.
        const auto standIn = Settings::obxMultiMediaSettingsShared();
        // A QPointer turns null when its object dies without keeping it alive, unlike a further
        // shared pointer.
        QPointer<Settings> watched;
        {
            QSharedPointer<Settings> owned(new Settings);
            watched = owned.data();
            Settings::obxMultiMediaSettingsSetShared(owned);
            QCOMPARE(Settings::obxMultiMediaSettingsShared().data(), owned.data());
        }
        // Passes only if the class took no lasting share of the settings handed in.
        QVERIFY(watched.isNull());
        QCOMPARE(Settings::obxMultiMediaSettingsShared().data(), standIn.data());
        // Hands in an empty pointer so that nothing from this test is left registered for later
        // ones.
        Settings::obxMultiMediaSettingsSetShared({});
    }

    // No event loop runs once the application is gone: a deletion posted then never happens.
    void standInEndsWithTheApplication()
    {
        // A separate process is needed because an application already runs here, and the check has
        // to see applications end.
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--app-end-child"});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        // ended with the application; kept while a share lives on past it, ended with that share
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), QStringLiteral("ended kept ended"));
    }
};

// The mode is decided before any application is built, because appEndChild creates its own and Qt
// allows one at a time. QTEST_MAIN would build one first.
int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--app-end-child")
        return appEndChild(argc, argv);
    QApplication app(argc, argv);
    TestMultiMediaSettings tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_multimediasettings.moc"
