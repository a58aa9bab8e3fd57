#include "ombrixmultimediasettingsv1.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Devices visited in ascending name order; of equal names the last listed wins.
QMap<QString, int> byName(const QStringList &names)
{
    // The names "b", "a", "b" give "a" at 1 and "b" at 2, since insert() replaces the earlier
    // position.
    QMap<QString, int> map;
    for (int i = 0; i < names.size(); ++i)
        map.insert(names.at(i), i);
    return map;
}

QList<QAudioDeviceInfo> usableDevices(QAudio::Mode mode)
{
    QList<QAudioDeviceInfo> devices = QAudioDeviceInfo::availableDevices(mode);
    devices.erase(std::remove_if(devices.begin(), devices.end(), [](const QAudioDeviceInfo &d) { return d.isNull(); }),
                  devices.end());
    return devices;
}

QSharedPointer<OmbrixMultiMediaSettingsV1> &standIn()
{
    // Created on first use and returned by reference, so that the caller can fill it and the
    // application's end can empty it.
    static QSharedPointer<OmbrixMultiMediaSettingsV1> settings;
    return settings;
}

// The owner's settings are not kept alive from here: they end with their owner.
QWeakPointer<OmbrixMultiMediaSettingsV1> &handedIn()
{
    static QWeakPointer<OmbrixMultiMediaSettingsV1> settings;
    return settings;
}

} // namespace

OmbrixMultiMediaSettingsV1::OmbrixMultiMediaSettingsV1(QObject *parent)
    : QObject(parent)
{
    // The -1 entry stands for no language; the reverse lookup does not count it as a match.
    m_languages.insert(-1, qMakePair(QStringLiteral("Unset"), QStringLiteral("Unset")));
    m_languages.insert(0, qMakePair(QStringLiteral("en"), QStringLiteral("eng")));
    // Keys 0 and 1 share one pair of codes, so a code cannot tell them apart on the way back.
    m_languages.insert(1, qMakePair(QStringLiteral("en"), QStringLiteral("eng")));
    m_languages.insert(2, qMakePair(QStringLiteral("de"), QStringLiteral("ger")));
    m_languages.insert(3, qMakePair(QStringLiteral("es"), QStringLiteral("spa")));
    m_languages.insert(4, qMakePair(QStringLiteral("fr"), QStringLiteral("fre")));
    m_languages.insert(5, qMakePair(QStringLiteral("it"), QStringLiteral("ita")));
}

void OmbrixMultiMediaSettingsV1::resolveDevices() const
{
    if (m_devicesResolved)
        return;
    // Once set, later calls return at once and the roles are not picked again, even if devices
    // have been plugged in since.
    m_devicesResolved = true;
    const QAudioDeviceInfo defaultOutput = QAudioDeviceInfo::defaultOutputDevice();
    const QAudioDeviceInfo defaultInput = QAudioDeviceInfo::defaultInputDevice();
    // The system may list a null device among the others (a machine without a
    // sound server does): it can never play, so it takes no role.
    const QList<QAudioDeviceInfo> outputs = usableDevices(QAudio::AudioOutput);
    const QList<QAudioDeviceInfo> inputs = usableDevices(QAudio::AudioInput);

    QStringList outputNames;
    for (const QAudioDeviceInfo &d : outputs)
        outputNames << d.deviceName();
    QStringList inputNames;
    for (const QAudioDeviceInfo &d : inputs)
        inputNames << d.deviceName();

    // The positions in the result index the two filtered lists above, so the names must be
    // collected in list order with none left out.
    const DeviceSelection sel = obxMultiMediaSettingsSelectDevices(defaultOutput.deviceName(), !defaultOutput.isNull(),
                                                                   outputNames, inputNames);
    // DefaultDevice gives the system's default, a valid position gives the listed device, and
    // anything else gives a null device.
    auto pick = [](int choice, const QList<QAudioDeviceInfo> &list, const QAudioDeviceInfo &def) {
        if (choice == DefaultDevice)
            return def;
        if (choice >= 0 && choice < list.size())
            return list.at(choice);
        return QAudioDeviceInfo();
    };
    m_currentOutputDevice = pick(sel.currentOutput, outputs, defaultOutput);
    m_headphoneDevice = pick(sel.headphone, outputs, defaultOutput);
    m_loudspeakerDevice = pick(sel.loudspeaker, outputs, defaultOutput);
    m_inputDevice = pick(sel.input, inputs, defaultInput);
}

OmbrixMultiMediaSettingsV1::DeviceSelection
OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsSelectDevices(const QString &defaultOutputName, bool hasDefaultOutput,
                                                               const QStringList &outputNames,
                                                               const QStringList &inputNames)
{
    // Take outputs "pci-analog" and "usb-headset" with the first as default. The default is
    // provisionally the loudspeaker; the USB search then sets the current output and headphone to
    // 1, and the pci search sets the loudspeaker to 0 and leaves the current output at 1.
    DeviceSelection sel;
    sel.input = DefaultDevice;

    // The default takes one role according to its name; the searches below may replace it with a
    // listed device.
    if (hasDefaultOutput) {
        if (defaultOutputName.contains(QLatin1String("usb"), Qt::CaseInsensitive))
            sel.headphone = DefaultDevice;
        else
            sel.loudspeaker = DefaultDevice;
    }

    // Going through the names in sorted order makes the choice among distinct matching names
    // independent of the order in which the system lists them.
    const QMap<QString, int> outputs = byName(outputNames);
    for (auto it = outputs.cbegin(); it != outputs.cend(); ++it) {
        if (it.key().contains(QLatin1String("USB"), Qt::CaseInsensitive)
            || it.key().contains(QLatin1String("Plantronics"), Qt::CaseSensitive)) {
            sel.currentOutput = it.value();
            sel.headphone = it.value();
            break;
        }
    }
    for (auto it = outputs.cbegin(); it != outputs.cend(); ++it) {
        if (it.key().contains(QLatin1String("pci"), Qt::CaseInsensitive)) {
            sel.loudspeaker = it.value();
            // Fills a gap only: an output found by the first search stays the current one.
            if (sel.currentOutput == NoDevice)
                sel.currentOutput = it.value();
            break;
        }
    }

    const QMap<QString, int> inputs = byName(inputNames);
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
        // Upper and lower case count here, unlike in the USB test for outputs; without a match the
        // input stays the system's default.
        if (it.key().contains(QLatin1String("USB"), Qt::CaseSensitive)
            || it.key().contains(QLatin1String("Plantronics"), Qt::CaseSensitive)) {
            sel.input = it.value();
            break;
        }
    }

    // Without a named match the sound still has to go somewhere: the system's
    // default output, else the first listed one.
    if (sel.currentOutput == NoDevice) {
        // Position 0 is the first device in the order given, not the first by name.
        if (hasDefaultOutput)
            sel.currentOutput = DefaultDevice;
        else if (!outputNames.isEmpty())
            sel.currentOutput = 0;
    }
    return sel;
}

QAudioDeviceInfo OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsFallbackOutputDevice()
{
    // The result is null when there is neither a default nor a usable listed output, so callers
    // have to check it.
    const QAudioDeviceInfo defaultOutput = QAudioDeviceInfo::defaultOutputDevice();
    if (!defaultOutput.isNull())
        return defaultOutput;
    const QList<QAudioDeviceInfo> outputs = usableDevices(QAudio::AudioOutput);
    return outputs.isEmpty() ? QAudioDeviceInfo() : outputs.first();
}

QSharedPointer<OmbrixMultiMediaSettingsV1> OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsShared()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return {};
    if (QSharedPointer<OmbrixMultiMediaSettingsV1> owned = handedIn().toStrongRef())
        return owned;
    QSharedPointer<OmbrixMultiMediaSettingsV1> &settings = standIn();
    // True again for a second application in the same process, because the end of the first
    // emptied the pointer.
    if (!settings) {
        settings = obxMultiMediaSettingsMakeShared();
        // Drop our share with the application so nothing outlives the event loop's owner.
        QObject::connect(app, &QObject::destroyed, [] { standIn().reset(); });
    }
    return settings;
}

QSharedPointer<OmbrixMultiMediaSettingsV1> OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsMakeShared()
{
    // No event loop runs once the application is gone, and its end drops what is still posted.
    return QSharedPointer<OmbrixMultiMediaSettingsV1>(new OmbrixMultiMediaSettingsV1, [](OmbrixMultiMediaSettingsV1 *s) {
        if (QCoreApplication::instance())
            s->deleteLater();
        else
            delete s;
    });
}

void OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsSetShared(
    const QSharedPointer<OmbrixMultiMediaSettingsV1> &settings)
{
    handedIn() = settings;
}

QString OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsGetIso6391(int language) const
{
    // An unknown key gives an empty string, while -1 gives "Unset" and 4 gives "fr".
    return m_languages.contains(language) ? m_languages.value(language).first : QString();
}

QString OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsGetIso6392(int language) const
{
    return m_languages.contains(language) ? m_languages.value(language).second : QString();
}

int OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsLangFromIso6391(const QString &code) const
{
    return langFromCode(code, true);
}

int OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsLangFromIso6392(const QString &code) const
{
    return langFromCode(code, false);
}

// Compares one column of the table, respecting case: "fre" gives 4 among the three-letter codes
// but -1 with twoLetter, where the entry reads "fr".
int OmbrixMultiMediaSettingsV1::langFromCode(const QString &code, bool twoLetter) const
{
    for (auto it = m_languages.cbegin(); it != m_languages.cend(); ++it) {
        const QString &entryCode = twoLetter ? it.value().first : it.value().second;
        if (entryCode != code)
            continue;
        // Several keys may share one pair of codes: the lowest key stands for them.
        const int key = m_languages.key(it.value());
        // "Unset" leads to key -1, is passed over, and ends in the same -1 as an unknown code.
        if (key != -1)
            return key;
    }
    return -1;
}
