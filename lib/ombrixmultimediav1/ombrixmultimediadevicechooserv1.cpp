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

    obxDeviceChooserSetDeviceType(type);
}

OmbrixMultiMediaDeviceChooserV1::~OmbrixMultiMediaDeviceChooserV1()
{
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
}

void OmbrixMultiMediaDeviceChooserV1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_form && m_form->lblChoose)
        retranslateForm();
    QGroupBox::changeEvent(event);
}

void OmbrixMultiMediaDeviceChooserV1::obxDeviceChooserSetDeviceType(enumDeviceType type)
{
    m_type = type;
    retranslateForm();
    const QString warning = tr("Attention : aucun périphérique %1 n'a été automatiquement sélectionné pour le son.");
    QList<QAudioDeviceInfo> devices;
    QAudioDeviceInfo defaultDevice;
    QString kind;
    if (type == obxDeviceOutput) {
        devices = QAudioDeviceInfo::availableDevices(QAudio::AudioOutput);
        defaultDevice = QAudioDeviceInfo::defaultOutputDevice();
        kind = tr("de sortie");
    } else {
        devices = QAudioDeviceInfo::availableDevices(QAudio::AudioInput);
        defaultDevice = QAudioDeviceInfo::defaultInputDevice();
        kind = tr("d'entrée");
    }

    // A machine without a sound server lists a null device, nameless, that also
    // stands as the default: choosing it would leave the sound nowhere.
    devices.erase(std::remove_if(devices.begin(), devices.end(), [](const QAudioDeviceInfo &d) { return d.isNull(); }),
                  devices.end());

    qDeleteAll(m_buttons);
    m_buttons.clear();

    if (devices.isEmpty()) {
        m_form->lblChoose->hide();
        m_form->lblWarning->setText(tr("Aucun périphérique %1 n'a été détecté pour le son...").arg(kind));
    } else {
        m_form->lblWarning->setText(warning.arg(kind));
    }

    for (const QAudioDeviceInfo &device : devices) {
        auto *button = new QRadioButton(device.deviceName(), this);
        m_buttons.append(button);
        m_form->verticalLayout->addWidget(button);
        connect(button, &QRadioButton::toggled, this, &OmbrixMultiMediaDeviceChooserV1::slotObxDeviceChooserRbChecked,
                Qt::UniqueConnection);
        if (device == defaultDevice) {
            m_form->lblWarning->setText(tr("Le périphérique %1 par défaut été sélectionné pour le son.").arg(kind));
            button->setChecked(true);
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
    m_player = player;
}

void OmbrixMultiMediaDeviceChooserV1::obxDeviceChooserSetStayVisible(bool stayVisible)
{
    m_stayVisible = stayVisible;
    show();
}

void OmbrixMultiMediaDeviceChooserV1::slotObxDeviceChooserRbChecked(bool isChecked)
{
    auto *button = qobject_cast<QRadioButton *>(sender());
    const QString text = button ? button->text() : QString();
    if (isChecked && button) {
        const bool output = m_type == obxDeviceOutput;
        const QList<QAudioDeviceInfo> devices =
            QAudioDeviceInfo::availableDevices(output ? QAudio::AudioOutput : QAudio::AudioInput);
        QSharedPointer<OmbrixMultiMediaSettingsV1> settings = OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsShared();
        for (const QAudioDeviceInfo &device : devices) {
            if (device.isNull() || device.deviceName() != text)
                continue;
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
