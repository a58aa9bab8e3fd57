/*
 * Builds a group box of radio buttons for the audio devices and puts the chosen one into effect.
 * obxDeviceChooserSetDeviceType() lists the system's devices, filters and describes them through
 * obxDeviceChooserChoosable(), rebuilds the buttons and checks the system default's button.
 * Checking a button, by code or by the user, runs slotObxDeviceChooserRbChecked(), which updates
 * the shared settings and the viewer and emits the signal. A button carries its device name in a
 * property, since its text is a translated description. The type, default name and warning are
 * stored so that retranslateForm() can write the texts again.
 */
#include "ombrixmultimediadevicechooserv1.h"

#include "ombrixmultimediasettingsv1.h"
#include "ombrixmultimediav1.h"

#include <QAudioDeviceInfo>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

OmbrixMultiMediaDeviceChooserV1::OmbrixMultiMediaDeviceChooserV1(QWidget *parent, enumDeviceType type, bool stayVisible)
    : QGroupBox(parent),
      m_form(new Form),
      m_type(type),
      m_stayVisible(stayVisible)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OmbrixMultiMediaDeviceChooserV1"));
    resize(609, 285);
    setStyleSheet(QStringLiteral("QGroupBox {\nborder: 2px solid red;\nfont-weight:bold;\ncolor:red;\n"
                                 "border-radius: 5px;\nmargin-top: 2ex;\n}\n\nQGroupBox::title {\n"
                                 "subcontrol-origin: margin;\npadding: 0 5px;\n}"));
    // Created with the group box as parent, the layout becomes the box's own.
    m_form->verticalLayout = new QVBoxLayout(this);
    m_form->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_form->lblWarning = new QLabel(this);
    m_form->lblWarning->setObjectName(QStringLiteral("obxDeviceChooserLblWarning"));
    m_form->lblWarning->setWordWrap(true);
    m_form->verticalLayout->addWidget(m_form->lblWarning);
    m_form->lblChoose = new QLabel(this);
    m_form->lblChoose->setObjectName(QStringLiteral("obxDeviceChooserLblChoose"));
    m_form->verticalLayout->addWidget(m_form->lblChoose);
    setWindowTitle(tr("GroupBox"));
    setTitle(tr("GroupBox"));
    m_form->lblWarning->setText(QString());
    QMetaObject::connectSlotsByName(this);

    // Runs last because it writes to both labels. A default device found here is checked at once,
    // so the shared settings may change during construction, when no player is set and nobody can
    // be connected to the signal yet.
    obxDeviceChooserSetDeviceType(type);
}

QList<QPair<QString, QString>> OmbrixMultiMediaDeviceChooserV1::obxDeviceChooserChoosable(const QStringList &names,
                                                                                          const QString &defaultName,
                                                                                          enumDeviceType type)
{
    // "card" and "device" of an ALSA name such as "plughw:CARD=PCH,DEV=0"
    const auto part = [](const QString &name, const QString &key) {
        // For "plughw:CARD=PCH,DEV=0" the fields are "CARD=PCH" and "DEV=0", so the key CARD gives
        // "PCH" and DEV gives "0". A name without a colon or without the key gives an empty
        // string.
        for (const QString &field : name.section(QLatin1Char(':'), 1).split(QLatin1Char(',')))
            if (field.startsWith(key + QLatin1Char('=')))
                return field.mid(key.size() + 1);
        return QString();
    };
    // Compared with the whole kind, not with its beginning: "hw" drops "hw:CARD=PCH,DEV=0" but
    // leaves "plughw:CARD=PCH,DEV=0".
    static const QStringList plumbing{
        QStringLiteral("null"),      QStringLiteral("lavrate"), QStringLiteral("samplerate"),
        QStringLiteral("speexrate"), QStringLiteral("speex"),   QStringLiteral("upmix"),
        QStringLiteral("vdownmix"),  QStringLiteral("jack"),    QStringLiteral("oss"),
        QStringLiteral("hw"),        QStringLiteral("dmix"),    QStringLiteral("dsnoop"),
        QStringLiteral("usbstream"), QStringLiteral("front"),   QStringLiteral("iec958"),
        QStringLiteral("spdif")};
    const bool input = type == obxDeviceInput;
    QList<QPair<QString, QString>> result;
    for (const QString &name : names) {
        // Skipping empty names also ensures that an empty defaultName, which stands for no
        // default, matches nothing below.
        if (name.isEmpty())
            continue;
        // The kind is what precedes the first colon, or the whole name when there is none.
        const QString kind = name.section(QLatin1Char(':'), 0, 0);
        // the system's own default stays, whatever it is
        if (name != defaultName
            && (plumbing.contains(kind) || kind.startsWith(QLatin1String("surround"))
                || (input && (name.endsWith(QLatin1String(".monitor")) || kind == QLatin1String("hdmi")))))
            continue;
        const QString card = part(name, QStringLiteral("CARD"));
        const QString device = part(name, QStringLiteral("DEV"));
        QString description;
        // The order of the tests matters: a default device named "pulse" is described as the
        // system's default, not as PulseAudio. A card entry without a CARD field falls through to
        // its raw name.
        if (name == defaultName || kind == QLatin1String("default"))
            description = tr("Périphérique par défaut du système");
        else if (kind == QLatin1String("pulse"))
            description = tr("Serveur de son PulseAudio");
        else if (kind == QLatin1String("pipewire"))
            description = tr("Serveur de son PipeWire");
        else if (kind == QLatin1String("sysdefault") && !card.isEmpty())
            description = tr("Carte son %1").arg(card);
        else if (kind == QLatin1String("plughw") && !card.isEmpty())
            description =
                tr("Carte son %1, périphérique %2").arg(card, device.isEmpty() ? QStringLiteral("0") : device);
        else if (kind == QLatin1String("hdmi") && !card.isEmpty())
            description = tr("Carte son %1, sortie HDMI %2").arg(card, device.isEmpty() ? QStringLiteral("0") : device);
        else
            description = name;
        const QPair<QString, QString> entry(name, description);
        // With "default" as the default, the names "pulse", "hw:CARD=PCH,DEV=0", "default" give
        // "default" then "pulse": the second is dropped and the last is moved to the front.
        if (name == defaultName)
            result.prepend(entry);
        else
            result.append(entry);
    }
    return result;
}

OmbrixMultiMediaDeviceChooserV1::~OmbrixMultiMediaDeviceChooserV1()
{
    // Frees only the struct of pointers; the layout and labels are children of this widget and Qt
    // deletes them with it.
    delete m_form;
}

QLabel *OmbrixMultiMediaDeviceChooserV1::obxDeviceChooserGetWarningLabel() const
{
    return m_form->lblWarning;
}

QLabel *OmbrixMultiMediaDeviceChooserV1::obxDeviceChooserGetChooseLabel() const
{
    return m_form->lblChoose;
}

void OmbrixMultiMediaDeviceChooserV1::retranslateForm()
{
    m_form->lblChoose->setText(tr("Vous pouvez choisir en cochant :"));
    setTitle(m_type == obxDeviceOutput ? tr("Choix du périphérique de sortie") : tr("Choix du périphérique d'entrée"));
    // Uses the current type's wording; with NoWarning the label keeps the text it has.
    showWarning(m_warning);
    // The devices' descriptions, read again for the names they stand for.
    QStringList names;
    for (const QRadioButton *button : qAsConst(m_buttons))
        names << button->property("deviceName").toString();
    // On a language change these names have already passed the filter with the same type and
    // default, so each finds its description again. When the type has just changed, the old
    // buttons are relabelled here only to be deleted by obxDeviceChooserSetDeviceType().
    const QList<QPair<QString, QString>> choosable = obxDeviceChooserChoosable(names, m_defaultName, m_type);
    for (QRadioButton *button : qAsConst(m_buttons))
        for (const auto &entry : choosable)
            if (entry.first == button->property("deviceName").toString())
                button->setText(entry.second);
}

void OmbrixMultiMediaDeviceChooserV1::showWarning(Warning warning)
{
    // Remembered so that retranslateForm() can repeat it. Only the text is written here; showing
    // or hiding the label is left to the caller.
    m_warning = warning;
    const QString kind = m_type == obxDeviceOutput ? tr("de sortie") : tr("d'entrée");
    switch (warning) {
    case NoWarning:
        break;
    case NoDevice:
        m_form->lblWarning->setText(tr("Aucun périphérique %1 n'a été détecté pour le son...").arg(kind));
        break;
    case NoneChosen:
        m_form->lblWarning->setText(
            tr("Aucun périphérique %1 n'est encore choisi pour le son : cochez celui que vous voulez "
               "utiliser.")
                .arg(kind));
        break;
    case DefaultChosen:
        m_form->lblWarning->setText(tr("Le périphérique %1 par défaut a été sélectionné pour le son.").arg(kind));
        break;
    }
}

void OmbrixMultiMediaDeviceChooserV1::changeEvent(QEvent *event)
{
    // The checks cover a language change that arrives before the labels exist; the base class
    // receives the event in either case.
    if (event->type() == QEvent::LanguageChange && m_form && m_form->lblChoose)
        retranslateForm();
    QGroupBox::changeEvent(event);
}

void OmbrixMultiMediaDeviceChooserV1::obxDeviceChooserSetDeviceType(enumDeviceType type)
{
    // Stored before retranslateForm(), whose title and warning depend on it.
    m_type = type;
    retranslateForm();
    QList<QAudioDeviceInfo> devices;
    QAudioDeviceInfo defaultDevice;
    if (type == obxDeviceOutput) {
        devices = QAudioDeviceInfo::availableDevices(QAudio::AudioOutput);
        defaultDevice = QAudioDeviceInfo::defaultOutputDevice();
    } else {
        devices = QAudioDeviceInfo::availableDevices(QAudio::AudioInput);
        defaultDevice = QAudioDeviceInfo::defaultInputDevice();
    }

    // A machine without a sound server lists a null device, nameless, that also
    // stands as the default: choosing it would leave the sound nowhere.
    devices.erase(std::remove_if(devices.begin(), devices.end(), [](const QAudioDeviceInfo &d) { return d.isNull(); }),
                  devices.end());

    // Deleting a button also takes it out of the layout. The list has to be cleared as well, or it
    // would keep dangling pointers.
    qDeleteAll(m_buttons);
    m_buttons.clear();

    if (devices.isEmpty()) {
        m_form->lblChoose->hide();
        showWarning(NoDevice);
    } else {
        showWarning(NoneChosen);
    }

    QStringList names;
    for (const QAudioDeviceInfo &device : devices)
        names << device.deviceName();
    // A null default becomes an empty name, which matches no entry, so no button is preselected.
    const QString defaultName = defaultDevice.isNull() ? QString() : defaultDevice.deviceName();
    m_defaultName = defaultName;
    const QList<QPair<QString, QString>> choosable = obxDeviceChooserChoosable(names, defaultName, type);
    // Devices can exist and still all be filtered out, for example when an input list holds only
    // monitors of outputs and none is the default; the user then has nothing to choose either.
    if (!devices.isEmpty() && choosable.isEmpty())
        showWarning(NoDevice);
    for (const auto &entry : choosable) {
        auto *button = new QRadioButton(entry.second, this);
        // The slot and retranslateForm() identify the device by this property, so it must hold the
        // unchanged system name.
        button->setProperty("deviceName", entry.first);
        button->setToolTip(entry.first);
        m_buttons.append(button);
        m_form->verticalLayout->addWidget(button);
        // Connected before the setChecked() below, so preselecting the default passes through the
        // slot and reaches the settings just as a click does.
        connect(button, &QRadioButton::toggled, this, &OmbrixMultiMediaDeviceChooserV1::slotObxDeviceChooserRbChecked,
                Qt::UniqueConnection);
        if (!defaultName.isEmpty() && entry.first == defaultName) {
            showWarning(DefaultChosen);
            button->setChecked(true);
            // With the default in use there is nothing left to ask: a box that must stay keeps its
            // buttons and loses its two labels, otherwise the whole box hides.
            if (m_stayVisible) {
                m_form->lblWarning->hide();
                m_form->lblChoose->hide();
            } else {
                hide();
            }
        }
    }
}

void OmbrixMultiMediaDeviceChooserV1::obxDeviceChooserSetMultiMedia(OmbrixMultiMediaV1 *player)
{
    // Only later choices reach this player's viewer; the one already made is not passed on. The
    // QPointer turns null if the player is destroyed.
    m_player = player;
}

void OmbrixMultiMediaDeviceChooserV1::obxDeviceChooserSetStayVisible(bool stayVisible)
{
    m_stayVisible = stayVisible;
    // The box may have hidden itself after a choice, so it is shown again whichever value is
    // given.
    show();
}

void OmbrixMultiMediaDeviceChooserV1::slotObxDeviceChooserRbChecked(bool isChecked)
{
    // sender() is null on a direct call; no device is then set and the signal carries an empty
    // name.
    auto *button = qobject_cast<QRadioButton *>(sender());
    const QString text = button ? button->property("deviceName").toString() : QString();
    // Moving the choice toggles two buttons. The one switched off arrives with false and changes
    // no device, but the signal is emitted for both.
    if (isChecked && button) {
        const bool output = m_type == obxDeviceOutput;
        // The button holds only a name, so the device object is looked up in a fresh list. If the
        // device has gone since, the settings and the viewer stay as they are and the signal is
        // still emitted.
        const QList<QAudioDeviceInfo> devices =
            QAudioDeviceInfo::availableDevices(output ? QAudio::AudioOutput : QAudio::AudioInput);
        QSharedPointer<OmbrixMultiMediaSettingsV1> settings = OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsShared();
        for (const QAudioDeviceInfo &device : devices) {
            if (device.isNull() || device.deviceName() != text)
                continue;
            // The settings are null without an application and the viewer is null without a
            // player, so each is checked and updated independently of the other.
            OmbrixMediaViewerInterface *viewer = m_player ? m_player->obxMultiMediaGetViewer() : nullptr;
            if (output) {
                if (settings)
                    settings->obxMultiMediaSettingsSetCurrentOutputDevice(device);
                if (viewer)
                    viewer->obxMediaViewerSetOutputDevice(device);
            } else {
                if (settings)
                    settings->obxMultiMediaSettingsSetInputDevice(device);
                if (viewer)
                    viewer->obxMediaViewerSetInputDevice(device);
            }
            break;
        }
    }
    emit signalObxDeviceChooseRbChecked(isChecked, text);
    if (!m_stayVisible)
        hide();
}
