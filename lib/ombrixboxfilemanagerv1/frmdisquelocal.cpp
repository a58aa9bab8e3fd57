/*
 * Filters a list of file paths by a typed pattern and shows each match as its desktop thumbnail.
 * setFileList() only stores the paths; the list is rebuilt when the search button is clicked.
 */
#include "frmdisquelocal.h"

#include "ombrixapplicationv1.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegExp>

frmDisqueLocal::frmDisqueLocal(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("frmDisqueLocal"));
    resize(700, 579);
    setWindowTitle(tr("Form"));
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    leRecherche = new QLineEdit(this);
    leRecherche->setObjectName(QStringLiteral("leRecherche"));
    btnRecherche = new QPushButton(tr("&Rechercher"), this);
    btnRecherche->setObjectName(QStringLiteral("btnRecherche"));
    lwSimple = new QListWidget(this);
    lwSimple->setObjectName(QStringLiteral("lwSimple"));
    lwSimple->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lwSimple->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    lwSimple->setMovement(QListView::Free);
    lwSimple->setFlow(QListView::LeftToRight);
    lwSimple->setWrapping(true);
    lwSimple->setResizeMode(QListView::Adjust);
    lwSimple->setViewMode(QListView::IconMode);
    lwSimple->setUniformItemSizes(false);
    lwSimple->setDragEnabled(true);
    lwSimple->setIconSize(QSize(120, 120));
    lwSimple->setSpacing(10);
    gridLayout->addWidget(leRecherche, 0, 0);
    gridLayout->addWidget(btnRecherche, 0, 1);
    gridLayout->addWidget(lwSimple, 1, 0, 1, 2);
    // Wires on_btnRecherche_clicked() by matching the object names set above, so renaming
    // btnRecherche or moving this call before the names would leave the button dead.
    QMetaObject::connectSlotsByName(this);
}

frmDisqueLocal::~frmDisqueLocal() = default;

void frmDisqueLocal::setFileList(QStringList files)
{
    m_files = files;
}

QString frmDisqueLocal::desktopThumbnailPath(const QString &home, const QString &absolutePath)
{
    const QByteArray uri = QByteArrayLiteral("file://") + absolutePath.toLatin1();
    return home + QStringLiteral("/.thumbnails/normal/")
        + QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex()) + QStringLiteral(".png");
}

void frmDisqueLocal::on_btnRecherche_clicked()
{
    lwSimple->clear();
    // The typed text is used as a regular expression and tested against the whole path, so folder
    // names match too. An empty field matches every file.
    const QRegExp pattern(QStringLiteral(".*") + leRecherche->text().trimmed() + QStringLiteral(".*"),
                          Qt::CaseInsensitive, QRegExp::RegExp);
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    const QString home = app ? app->homePath() : QDir::homePath();
    // At one point the name stays in the item but takes almost no room beside the picture.
    QFont font(QStringLiteral("andika"));
    font.setPointSize(1);
    for (const QString &path : m_files) {
        if (pattern.indexIn(path) < 0)
            continue;
        const QFileInfo info(path);
        QListWidgetItem *item = new QListWidgetItem(info.fileName());
        item->setData(Qt::FontRole, font);
        item->setIcon(QIcon(QPixmap(desktopThumbnailPath(home, info.absoluteFilePath()))));
        // Inserting at the top reverses the order: matches a, b, c are shown as c, b, a.
        lwSimple->insertItem(0, item);
    }
}
