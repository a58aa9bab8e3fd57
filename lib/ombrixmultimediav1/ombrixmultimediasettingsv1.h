#ifndef OMBRIXMULTIMEDIASETTINGSV1_H
#define OMBRIXMULTIMEDIASETTINGSV1_H

#include <QAudioDeviceInfo>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

// Audio choices shared by every player, control bar and viewer of the application.
// Nothing is saved: each run starts again from the device rules.
class OmbrixMultiMediaSettingsV1 : public QObject
{
    Q_OBJECT
public:
    enum enumPlayMode { Automatic = 0, Manual = 1, AutoStart = 2 };
    Q_ENUM(enumPlayMode)

    // Result of the device rules over device names. Each role is an index into
    // the listed devices, DefaultDevice for the system's default one, or NoDevice.
    enum { NoDevice = -1, DefaultDevice = -2 };
    struct DeviceSelection
    {
        int currentOutput = NoDevice;
        int headphone = NoDevice;
        int loudspeaker = NoDevice;
        int input = DefaultDevice;
    };

    explicit OmbrixMultiMediaSettingsV1(QObject *parent = nullptr);

    // The device rules as a pure function, so they can be checked without hardware.
    // hasDefaultOutput is false when the system reports no default output device.
    static DeviceSelection obxMultiMediaSettingsSelectDevices(const QString &defaultOutputName, bool hasDefaultOutput,
                                                              const QStringList &outputNames,
                                                              const QStringList &inputNames);

    // Where sound goes when no named device applies: the system's default output,
    // else the first listed output that is not null; null only without any output.
    static QAudioDeviceInfo obxMultiMediaSettingsFallbackOutputDevice();

    // The settings handed in by their owner (the application object); a process-wide
    // stand-in when none is (tests, tools). Null only without a QCoreApplication.
    static QSharedPointer<OmbrixMultiMediaSettingsV1> obxMultiMediaSettingsShared();
    // Held weakly: the owner keeps them alive, and a null pointer hands them back.
    static void obxMultiMediaSettingsSetShared(const QSharedPointer<OmbrixMultiMediaSettingsV1> &settings);
    // New settings to be shared: the last share let go deletes them late while the application
    // runs (a slot of theirs may be on the stack), at once when it is gone.
    static QSharedPointer<OmbrixMultiMediaSettingsV1> obxMultiMediaSettingsMakeShared();

    QAudioDeviceInfo obxMultiMediaSettingsGetCurrentOutputDevice() const
    {
        resolveDevices();
        return m_currentOutputDevice;
    }
    void obxMultiMediaSettingsSetCurrentOutputDevice(const QAudioDeviceInfo &device)
    {
        resolveDevices();
        m_currentOutputDevice = device;
    }
    QAudioDeviceInfo obxMultiMediaSettingsGetHeadphoneDevice() const
    {
        resolveDevices();
        return m_headphoneDevice;
    }
    void obxMultiMediaSettingsSetHeadphoneDevice(const QAudioDeviceInfo &device)
    {
        resolveDevices();
        m_headphoneDevice = device;
    }
    QAudioDeviceInfo obxMultiMediaSettingsGetLoudspeakerDevice() const
    {
        resolveDevices();
        return m_loudspeakerDevice;
    }
    void obxMultiMediaSettingsSetLoudspeakerDevice(const QAudioDeviceInfo &device)
    {
        resolveDevices();
        m_loudspeakerDevice = device;
    }
    QAudioDeviceInfo obxMultiMediaSettingsGetInputDevice() const
    {
        resolveDevices();
        return m_inputDevice;
    }
    void obxMultiMediaSettingsSetInputDevice(const QAudioDeviceInfo &device)
    {
        resolveDevices();
        m_inputDevice = device;
    }

    int obxMultiMediaSettingsGetTTSLanguage() const { return m_ttsLanguage; }
    void obxMultiMediaSettingsSetTTSLanguage(int language) { m_ttsLanguage = language; }
    bool obxMultiMediaSettingsGetShowText() const { return m_showText; }
    void obxMultiMediaSettingsSetShowText(bool show) { m_showText = show; }
    enumPlayMode obxMultiMediaSettingsGetPlayMode() const { return m_playMode; }
    void obxMultiMediaSettingsSetPlayMode(enumPlayMode mode) { m_playMode = mode; }
    qreal obxMultiMediaSettingsGetVolume() const { return m_volume; }
    void obxMultiMediaSettingsSetVolume(qreal volume) { m_volume = volume; }
    qreal obxMultiMediaSettingsGetSecondValue() const { return m_secondValue; }
    void obxMultiMediaSettingsSetSecondValue(qreal value) { m_secondValue = value; }
    const QMap<int, QPair<QString, QString>> &obxMultiMediaSettingsGetLanguages() const { return m_languages; }
    void obxMultiMediaSettingsSetLanguages(const QMap<int, QPair<QString, QString>> &languages)
    {
        m_languages = languages;
    }

    QString obxMultiMediaSettingsGetIso6391(int language) const;
    QString obxMultiMediaSettingsGetIso6392(int language) const;
    int obxMultiMediaSettingsLangFromIso6391(const QString &code) const;
    int obxMultiMediaSettingsLangFromIso6392(const QString &code) const;

private:
    int langFromCode(const QString &code, bool twoLetter) const;
    // Asking the system for its devices loads the audio plugins and reaches the sound
    // server (about 50 ms): done at the first use of a device, not at start-up.
    void resolveDevices() const;

    mutable bool m_devicesResolved = false;
    mutable QAudioDeviceInfo m_currentOutputDevice;
    mutable QAudioDeviceInfo m_headphoneDevice;
    mutable QAudioDeviceInfo m_loudspeakerDevice;
    mutable QAudioDeviceInfo m_inputDevice;
    int m_ttsLanguage = -1;
    bool m_showText = true;
    enumPlayMode m_playMode = Automatic;
    qreal m_volume = 1.0;
    qreal m_secondValue = 50.0;
    QMap<int, QPair<QString, QString>> m_languages;
};

#endif
