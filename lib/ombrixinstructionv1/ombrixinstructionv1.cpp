/*
 * Builds and drives a checkable box holding an instruction's text and the path of its sound file.
 * The sound is played by a player shared with other boxes, whose control bar is moved into this
 * box's frame on demand and let go again, so code touching the bar first has to ask where it
 * currently sits. Two sound paths are kept apart: the default one is only read, while the box's
 * own file is copied over, replaced or deleted. Button presses reach their slots through Qt's name
 * matching, which ties the object names set in setupForm to the slot names.
 */
#include "ombrixinstructionv1.h"

#include "ombrixcontrolaudiov1.h"
#include "ombrixflatboutonv1.h"
#include "ombrixmediamedias.h"
#include "ombrixmessageboxv1.h"
#include "ombrixmultimediasettingsv1.h"
#include "ombrixmultimediav1.h"

#include <QAudioDeviceInfo>
#include <QAudioOutput>
#include <QBuffer>

#include <ombrixaudiofiles.h>

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextEdit>
#include <QUuid>

// Q_INIT_RESOURCE declares a function of its own and cannot be used inside a namespace, so this
// helper stays outside the anonymous one below.
static void initInstructionResources()
{
    Q_INIT_RESOURCE(ombrixinstructionv1);
}

namespace {

// The name is more than a label: connectSlotsByName uses it to find the clicked slot, and
// eventFilter reports it when the mouse enters or leaves. The picture is a stem from which four
// resource paths are made, for example "delete", "deleteHover", "deletePressed" and
// "deleteDisabled".
OmbrixFlatBoutonV1 *makeButton(QWidget *parent, const char *name, const QString &picture)
{
    auto *button = new OmbrixFlatBoutonV1(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(48, 48);
    button->setProperty("flat", true);
    button->setProperty("text", QString());
    const QString base = QStringLiteral(":/ombrixinstructionv1/buttons/") + picture;
    button->setProperty("IconeNormale", base);
    button->setProperty("IconeSurvol", base + QStringLiteral("Hover"));
    button->setProperty("IconePressed", base + QStringLiteral("Pressed"));
    button->setProperty("IconeDisabled", base + QStringLiteral("Disabled"));
    return button;
}

} // namespace

// The form must exist before the event filters are installed on its widgets. A player passed here
// is stored, but the sound and delete buttons stay disabled until obxInstructionSetMultiMedia is
// called.
OmbrixInstructionV1::OmbrixInstructionV1(QWidget *parent, OmbrixMultiMediaV1 *player)
    : QGroupBox(parent),
      m_form(new Form),
      m_singleInstruction(false),
      m_player(player)
{
    initInstructionResources();
    setupForm();
    for (QObject *watched : {static_cast<QObject *>(m_form->btnShowControlAudio),
                             static_cast<QObject *>(m_form->btnInitialize), static_cast<QObject *>(m_form->btnDelete),
                             static_cast<QObject *>(m_form->frmMultiMedia), static_cast<QObject *>(m_form->text)})
        watched->installEventFilter(this);
    m_form->btnShowControlAudio->setEnabled(false);
    m_form->btnDelete->setEnabled(false);
    m_form->btnInitialize->setEnabled(false);
    m_form->cbSingleInstruction->hide();
    // Text set by code also raises textChanged, so listeners hear of those changes as well as of
    // the teacher's typing.
    connect(m_form->text, &QTextEdit::textChanged, this, &OmbrixInstructionV1::signalObxInstructionSomethingChanged,
            Qt::UniqueConnection);
}

OmbrixInstructionV1::~OmbrixInstructionV1()
{
    // Frees only the struct of pointers; the widgets are children of this box and Qt deletes them
    // with it.
    delete m_form;
}

void OmbrixInstructionV1::setupForm()
{
    // connectSlotsByName also matches the box itself, so on_OmbrixInstructionV1_toggled is bound
    // only if the box has this name when setupForm ends. Renaming it afterwards keeps the
    // connection.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OmbrixInstructionV1"));
    resize(843, 159);
    // Done before the slots are connected: a toggled signal raised here must not reach a slot that
    // uses widgets not created yet.
    setCheckable(true);
    setChecked(true);

    m_form->gridLayout = new QGridLayout(this);
    m_form->gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_form->text = new QTextEdit(this);
    m_form->text->setObjectName(QStringLiteral("obxInstructionText"));
    m_form->gridLayout->addWidget(m_form->text, 0, 0, 2, 1);

    m_form->frmButtons = new QFrame(this);
    m_form->frmButtons->setObjectName(QStringLiteral("obxInstructionFrmButtons"));
    m_form->frmButtonsLayout = new QHBoxLayout(m_form->frmButtons);
    // Tight rows: the box keeps its buttons and bar whole in a netbook's short window.
    m_form->frmButtonsLayout->setContentsMargins(2, 2, 2, 2);
    m_form->btnShowControlAudio =
        makeButton(m_form->frmButtons, "obxInstructionBtnShowControlAudio", QStringLiteral("micro"));
    m_form->btnDelete = makeButton(m_form->frmButtons, "obxInstructionBtnDelete", QStringLiteral("delete"));
    m_form->btnInitialize = makeButton(m_form->frmButtons, "obxInstructionBtnInitialize", QStringLiteral("initialize"));
    m_form->frmButtonsLayout->addWidget(m_form->btnShowControlAudio);
    m_form->frmButtonsLayout->addWidget(m_form->btnDelete);
    m_form->frmButtonsLayout->addWidget(m_form->btnInitialize);
    m_form->gridLayout->addWidget(m_form->frmButtons, 0, 1);

    m_form->frmMultiMedia = new QFrame(this);
    m_form->frmMultiMedia->setObjectName(QStringLiteral("obxInstructionFrmMultiMedia"));
    m_form->frmMultiMedia->setFixedWidth(300);
    m_form->frmMultiMedia->setFrameShape(QFrame::NoFrame);
    m_form->frmMultiMedia->setFrameShadow(QFrame::Raised);
    m_form->hlFrmMultimedia = new QHBoxLayout(m_form->frmMultiMedia);
    m_form->hlFrmMultimedia->setObjectName(QStringLiteral("obxInstructionHlFrmMultimedia"));
    m_form->hlFrmMultimedia->setContentsMargins(0, 0, 0, 0);
    m_form->gridLayout->addWidget(m_form->frmMultiMedia, 1, 1);

    m_form->cbSingleInstruction = new QCheckBox(this);
    m_form->cbSingleInstruction->setObjectName(QStringLiteral("obxInstructionCbSingleInstruction"));
    m_form->gridLayout->addWidget(m_form->cbSingleInstruction, 2, 0, 1, 2);

    m_form->lblNoSound = new QLabel(this);
    m_form->lblNoSound->setObjectName(QStringLiteral("obxInstructionLblNoSound"));
    m_form->lblNoSound->setWordWrap(true);
    m_form->lblNoSound->setStyleSheet(QStringLiteral("color: #b00020;"));
    m_form->lblNoSound->hide();
    m_form->gridLayout->addWidget(m_form->lblNoSound, 3, 0, 1, 2);

    setWindowTitle(tr("GroupBox"));
    setTitle(tr("Titre consigne"));
    retranslateForm();
    // Has to come last, since it only finds children that already exist and have their names.
    QMetaObject::connectSlotsByName(this);
}

// The title is the caller's; the box's own words follow the language.
void OmbrixInstructionV1::retranslateForm()
{
    m_form->cbSingleInstruction->setText(tr("Consigne unique en début de séquence"));
    // The label is created after the check box that changeEvent tests for, so it needs its own
    // check.
    if (m_form->lblNoSound)
        m_form->lblNoSound->setText(tr("Le son ne peut pas être joué : aucune sortie audio n'est disponible."));
}

// Runs on each play request from the bar. The connection outlives the bar's stay in this box, so a
// bar now held elsewhere is ignored here.
void OmbrixInstructionV1::checkSoundOutput()
{
    OmbrixControlAudioV1 *bar = m_player ? m_player->obxMultiMediaGetControlAudio() : nullptr;
    if (!bar || bar->parentWidget() != m_form->frmMultiMedia)
        return;
    QSharedPointer<OmbrixMultiMediaSettingsV1> settings = OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsShared();
    // The output chosen in the settings comes first, then the system default; if both are null,
    // the sound counts as unplayable without a probe.
    QAudioDeviceInfo device = settings ? settings->obxMultiMediaSettingsGetCurrentOutputDevice() : QAudioDeviceInfo();
    if (device.isNull())
        device = QAudioDeviceInfo::defaultOutputDevice();
    bool playable = !device.isNull();
    if (playable) {
        // Opening the output is the one sure test: with no sound server it fails at once.
        QAudioFormat format = device.preferredFormat();
        QAudioOutput probe(device, format);
        QBuffer silence;
        silence.setData(QByteArray(64, 0));
        silence.open(QIODevice::ReadOnly);
        probe.start(&silence);
        playable = probe.error() == QAudio::NoError && probe.state() != QAudio::StoppedState;
        // Stopped explicitly because silence, declared after probe, is destroyed before it and
        // must not be read any more.
        probe.stop();
    }
    m_form->lblNoSound->setVisible(!playable);
    m_form->text->show();
}

void OmbrixInstructionV1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_form && m_form->cbSingleInstruction)
        retranslateForm();
    QGroupBox::changeEvent(event);
}

// The slots test m_player again, because enabling the buttons does not depend on the player being
// non-null.
void OmbrixInstructionV1::obxInstructionSetMultiMedia(OmbrixMultiMediaV1 *player)
{
    m_player = player;
    m_form->btnShowControlAudio->setEnabled(true);
    m_form->btnDelete->setEnabled(true);
}

// Also becomes the text that the initialize button restores, unlike obxInstructionShowText, which
// changes only what is displayed.
void OmbrixInstructionV1::obxInstructionSetText(const QString &text)
{
    m_instructionText = text;
    m_form->text->setText(text);
}

void OmbrixInstructionV1::obxInstructionShowText(const QString &text)
{
    m_form->text->setText(text);
    // setText already raises this signal through textChanged, so listeners can receive it twice
    // for one call.
    emit signalObxInstructionSomethingChanged();
}

// Only records the path. The player gets the file later, when the bar is shown in this box or the
// initialize button is pressed.
void OmbrixInstructionV1::obxInstructionSetSoundPath(const QString &soundPath)
{
    m_soundPath = soundPath;
}

QString OmbrixInstructionV1::obxInstructionGetHtml() const
{
    return m_form->text->toHtml();
}

QString OmbrixInstructionV1::obxInstructionGetPlainText() const
{
    return m_form->text->toPlainText();
}

void OmbrixInstructionV1::obxInstructionSetChecked(bool checked)
{
    setChecked(checked);
    // Sent even if the state was already the requested one, whereas the toggled slot runs only on
    // a real change.
    emit signalObxInstructionSomethingChanged();
}

// Hides the shared bar wherever it is, even when another box holds it.
void OmbrixInstructionV1::obxInstructionHideControlAudio()
{
    if (m_player && m_player->obxMultiMediaGetControlAudio())
        m_player->obxMultiMediaGetControlAudio()->hide();
}

void OmbrixInstructionV1::obxInstructionSetSingleInstruction(bool single)
{
    m_singleInstruction = single;
    m_form->cbSingleInstruction->setChecked(single);
}

void OmbrixInstructionV1::obxInstructionShowSingleInstructionCheckBox()
{
    m_form->cbSingleInstruction->show();
}

void OmbrixInstructionV1::obxInstructionSetDefaultInstructionDisabled(bool disabled)
{
    m_form->btnInitialize->setDisabled(disabled);
}

bool OmbrixInstructionV1::obxInstructionIsDefaultInstructionDisabled() const
{
    // isEnabled() also depends on the parents: Qt disables the children of an unchecked group box,
    // so this returns true while the box is unchecked, whatever was set on the button.
    return !m_form->btnInitialize->isEnabled();
}

void OmbrixInstructionV1::obxInstructionSetDefaultInstructionEnabled(bool enabled)
{
    obxInstructionSetDefaultInstructionDisabled(!enabled);
}

bool OmbrixInstructionV1::obxInstructionIsDefaultInstructionEnabled() const
{
    return !obxInstructionIsDefaultInstructionDisabled();
}

void OmbrixInstructionV1::loadSoundIntoPlayer(const QString &sound)
{
    if (m_player)
        m_player->obxMultiMediaSetNewMedia(OmbrixMediaMedias(QString(), sound, QString()));
}

// Touches no file and leaves m_soundPath alone. The default sound goes straight to the player, and
// only if the file exists.
void OmbrixInstructionV1::obxInstructionSetDefaultInstruction(const QString &text, const QString &defaultSoundPath)
{
    m_instructionText = text;
    m_defaultSoundPath = defaultSoundPath;
    m_form->text->setText(text);
    if (m_player && QFile::exists(defaultSoundPath))
        loadSoundIntoPlayer(defaultSoundPath);
}

// The text and default path are taken over even when the method then returns false for want of a
// player or a directory; m_soundPath keeps its old value in that case.
bool OmbrixInstructionV1::obxInstructionCopyDefaultInstruction(const QString &text, const QString &directory,
                                                               const QString &defaultSoundPath, const QString &fileName)
{
    QString dir = directory;
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    m_instructionText = text;
    m_defaultSoundPath = defaultSoundPath;
    m_form->text->setText(text);
    if (!m_player || !QDir(dir).exists())
        return false;

    QString target;
    // A null name, not merely an empty one, asks for a name built from the box's own:
    // "obxInstructionPuzzle" gives "puzzleConsigneSequence.ogg".
    if (fileName.isNull())
        target = dir + objectName().remove(QStringLiteral("obxInstruction")).toLower()
            + QStringLiteral("ConsigneSequence.ogg");
    else
        target = dir + fileName;
    // QFile::copy never overwrites, so an existing target gives false and is kept. The path is
    // recorded and the button enabled either way, which lets the initialize button try again.
    const bool copied = QFile::copy(defaultSoundPath, target);
    m_soundPath = target;
    m_form->btnInitialize->setEnabled(true);
    return copied;
}

// Works as a switch: a bar already in this frame is released, and a bar anywhere else, including
// another box, is taken over.
void OmbrixInstructionV1::on_obxInstructionBtnShowControlAudio_clicked()
{
    if (!m_player) {
        repaint();
        return;
    }
    m_player->obxMultiMediaSetTTS(-1);
    OmbrixControlAudioV1 *bar = m_player->obxMultiMediaGetControlAudio();
    if (bar) {
        if (bar->parentWidget() == m_form->frmMultiMedia) {
            m_form->hlFrmMultimedia->removeWidget(bar);
            // A bar left as a child would be deleted along with this box, although the player
            // still uses it.
            bar->setParent(nullptr);
            bar->hide();
            m_form->lblNoSound->hide();
            emit signalObxInstructionShowControlAudio(false);
        } else {
            bar->setParent(m_form->frmMultiMedia);
            // The connection is not undone when the bar leaves, so a unique one keeps repeated
            // openings from running the check several times per play.
            connect(bar, &OmbrixControlAudioV1::signalObxControlAudioPlayClicked, this,
                    &OmbrixInstructionV1::checkSoundOutput, Qt::UniqueConnection);
            loadSoundIntoPlayer(m_soundPath);
            m_form->hlFrmMultimedia->addWidget(bar);
            // Qt hides a widget when its parent changes, so it has to be shown again.
            bar->show();
            m_form->frmMultiMedia->show();
            emit signalObxInstructionShowControlAudio(true);
        }
    }
    repaint();
}

// Called once the teacher has confirmed. m_soundPath is kept, so the initialize button can later
// put the default sound back at the same place.
void OmbrixInstructionV1::deleteOwnSound()
{
    // Only this box's own sound: the shared player may hold another box's file.
    if (!m_soundPath.isEmpty())
        QFile::remove(m_soundPath);
    if (m_player && m_player->obxMultiMediaGetControlAudio()) {
        OmbrixControlAudioV1 *bar = m_player->obxMultiMediaGetControlAudio();
        bar->obxControlAudioSetState(bar->obxControlAudioGetState());
    }
    emit signalObxInstructionSomethingChanged();
}

// The question does not block: this slot returns at once and the deletion happens only if the
// message box later sends its OK signal.
void OmbrixInstructionV1::on_obxInstructionBtnDelete_clicked()
{
    auto *box = new OmbrixMessageBoxV1(tr("Supprimer le son"),
                                       tr("Voulez-vous vraiment supprimer le son de cette consigne ?"), true, window());
    box->setObjectName(QStringLiteral("obxInstructionConfirmDelete"));
    box->setMode(OmbrixMessageBoxV1::obxAcceptCancelButton);
    connect(box, &OmbrixMessageBoxV1::signalObxMessageBoxOK, this, &OmbrixInstructionV1::deleteOwnSound);
    box->show();
}

// Puts back the default sound and text. The text, the reload and both signals follow even when no
// file could be copied, so the signals do not prove that the sound was replaced.
void OmbrixInstructionV1::on_obxInstructionBtnInitialize_clicked()
{
    if (m_player && !m_soundPath.isEmpty() && QFile::exists(m_defaultSoundPath)) {
        // Copy beside the target first: a failed copy must not cost the teacher's sound.
        const QString temporary =
            m_soundPath + QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".tmp");
        // The temporary name adds 32 hexadecimal digits, as in "a.ogg.<digits>.tmp", so it does
        // not clash with leftovers, and it stays in the target's folder.
        if (QFile::copy(m_defaultSoundPath, temporary)) {
            // Renamed over the teacher's sound: a failed rename leaves it as it was.
            if (OmbrixAudioV1::replaceFile(temporary, m_soundPath) != 0)
                QFile::remove(temporary);
            else
                m_form->btnInitialize->setEnabled(true);
        }
    }
    m_form->text->setText(m_instructionText);
    // Reloaded after the replacement, so that the player is given the path once the new file is in
    // place.
    if (m_player)
        loadSoundIntoPlayer(m_soundPath);
    emit signalObxInstructionInitializeSound();
    emit signalObxInstructionSomethingChanged();
}

void OmbrixInstructionV1::on_OmbrixInstructionV1_toggled(bool trueFalse)
{
    m_form->text->setVisible(trueFalse);
    if (trueFalse) {
        m_form->cbSingleInstruction->setVisible(m_singleInstruction);
        m_form->frmButtons->show();
    } else {
        m_form->cbSingleInstruction->hide();
        m_form->frmButtons->hide();
        // Only a bar this box holds: the shared bar may be in another box or in the editor.
        OmbrixControlAudioV1 *bar = m_player ? m_player->obxMultiMediaGetControlAudio() : nullptr;
        // Losing its parent also hides the bar. The next press on the sound button finds it
        // outside this frame and takes it back.
        if (bar && bar->parentWidget() == m_form->frmMultiMedia)
            bar->setParent(nullptr);
    }
}

// Turns mouse entry and exit on the watched widgets into signals carrying their object names.
// Returning true stops these events there, so the widgets themselves do not receive them.
bool OmbrixInstructionV1::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() == QEvent::Enter) {
        bool report = true;
        // The frame is reported only while the player's bar is visible; an exit is reported
        // without that condition.
        if (obj == m_form->frmMultiMedia)
            report = m_player && m_player->obxMultiMediaGetControlAudio()
                && m_player->obxMultiMediaGetControlAudio()->isVisible();
        if (report)
            emit signalObxInstructionObjectHovered(obj->objectName());
        return true;
    }
    if (event->type() == QEvent::Leave) {
        emit signalObxInstructionObjectLeaved(obj->objectName());
        return true;
    }
    return QGroupBox::eventFilter(obj, event);
}
