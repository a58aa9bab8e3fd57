#include "ombrixboxfilemanagerv1.h"

#include "ombrixfilev1.h"
#include "ombrixloggerv1.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

static void releaseLater(OmbrixFileV1 *file)
{
    file->deleteLater();
}

OmbrixBoxFileManagerV1::OmbrixBoxFileManagerV1(QWidget *parent, enumOmbrixBoxFileManagerOpenOrSave mode)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OmbrixBoxFileManagerV1"));
    setWindowTitle(tr("Gestionnaire de fichiers OmbrixBox"));
    OmbrixFileV1 *own = new OmbrixFileV1(this);
    own->setObjectName(QStringLiteral("depuis ombrixboxfilemanager"));
    m_file = QSharedPointer<OmbrixFileV1>(own, releaseLater);

    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setAlignment(Qt::AlignCenter);
    btnOuvrir = new QPushButton(tr("Ouvrir"), this);
    btnOuvrir->setObjectName(QStringLiteral("btnOuvrir"));
    btnFermer = new QPushButton(tr("Fermer"), this);
    btnFermer->setObjectName(QStringLiteral("btnFermer"));
    QHBoxLayout *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOuvrir);
    buttons->addWidget(btnFermer);
    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(lblInfo, 1);
    obxSetOpenOrSaveEnum(mode);
    if (parent)
        setAttribute(Qt::WA_StyledBackground);
    QMetaObject::connectSlotsByName(this);
}

OmbrixBoxFileManagerV1::~OmbrixBoxFileManagerV1()
{
}

void OmbrixBoxFileManagerV1::obxSetFile(QSharedPointer<OmbrixFileV1> file)
{
    m_file = file;
}

void OmbrixBoxFileManagerV1::obxSetSaveFileName(QString name)
{
    m_saveFileName = name;
}

void OmbrixBoxFileManagerV1::obxHideMediathequeCloseButton(bool hide)
{
    m_hideMediathequeClose = hide;
}

void OmbrixBoxFileManagerV1::obxSetOpenOrSaveEnum(enumOmbrixBoxFileManagerOpenOrSave mode, QString importApplication)
{
    m_mode = mode;
    m_importApplication = importApplication;
    btnOuvrir->setEnabled(mode != obxSave);
}

void OmbrixBoxFileManagerV1::obxRefresh(enumOmbrixBoxFileManagerSavingLocation location)
{
    m_location = location;
    lblInfo->setText(m_mode == obxSave ? tr("Sauvegarde sur cet ordinateur") : tr("Ouverture depuis cet ordinateur"));
}

bool OmbrixBoxFileManagerV1::ouvertureFichier(QString filename, QString, bool)
{
    if (!m_file)
        return false;
    if (!m_file->obxFileOpen(filename)) {
        OMBRIX_LOG_WARN << "unit not opened:" << filename << m_file->obxFileLastError();
        lblInfo->setText(tr("Ce module ne peut pas être ouvert : %1").arg(m_file->obxFileLastError()));
        return false;
    }
    if (m_mode == obxImport)
        emit signalObxFileSelectedImport(m_file);
    else
        emit signalObxFileSelected(m_file);
    return true;
}

void OmbrixBoxFileManagerV1::on_btnOuvrir_clicked()
{
    const QString name = QFileDialog::getOpenFileName(this, tr("Ouvrir un module"), QDir::homePath(),
                                                      tr("Modules (*.obx)"));
    if (!name.isEmpty())
        ouvertureFichier(name);
}

void OmbrixBoxFileManagerV1::on_btnFermer_clicked()
{
    emit signalObxFileCloseOrHide();
}
