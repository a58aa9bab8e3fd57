/*
 * Builds the group box for one taxon path and lets the user extend it with further taxons. The
 * constructor lays out a source field, a first taxon and a plus button; each click on the button
 * inserts another taxon group above it. The setters and single-value getters reach only the source
 * and the first taxon. Taxons added by clicks are reached through obxWTaxonGetLineEdits, which
 * joins the fixed fields with the rowWidgets list filled by the click slot.
 */
#include "ombrixwidgettaxon.h"

#include "ombrixwidgetlomui.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

OmbrixWidgetTaxon::OmbrixWidgetTaxon(QWidget *parent, int number)
    : QGroupBox(parent),
      m_number(number)
{
    // Must run first, because it sets the base title that is extended below. Number 2 gives "9.2
    // Chemin taxon - 2" and the object name WidgetTaxon2; number 1 keeps the plain title but is
    // still named WidgetTaxon1.
    setupUi();
    if (number > 1)
        setTitle(title() + QStringLiteral(" - ") + QString::number(number));
    setObjectName(QStringLiteral("WidgetTaxon") + QString::number(number));
}

OmbrixWidgetTaxon::~OmbrixWidgetTaxon() = default;

void OmbrixWidgetTaxon::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OmbrixWidgetTaxon"));
    resize(637, 328);
    setWindowTitle(tr("GroupBox"));
    setTitle(tr("9.2 Chemin taxon"));
    vlThis = new QVBoxLayout(this);
    vlThis->setObjectName(QStringLiteral("vlThis"));
    auto *sourceLine = new QHBoxLayout;
    lblSource = new QLabel(tr("9.2.1 Source"), this);
    lblSource->setObjectName(QStringLiteral("lblSource"));
    leSource = new QLineEdit(this);
    leSource->setObjectName(QStringLiteral("leSource"));
    sourceLine->addWidget(lblSource);
    sourceLine->addWidget(leSource);
    vlThis->addLayout(sourceLine);
    gbLOM9_2_2 = new QGroupBox(tr("9.2.2 Taxon"), this);
    gbLOM9_2_2->setObjectName(QStringLiteral("gbLOM9_2_2"));
    auto *gridLayout_3 = new QGridLayout(gbLOM9_2_2);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    lblId1 = new QLabel(tr("9.2.2.1 ID"), gbLOM9_2_2);
    lblId1->setObjectName(QStringLiteral("lblId1"));
    leId1 = new QLineEdit(gbLOM9_2_2);
    leId1->setObjectName(QStringLiteral("leId1"));
    lblEntry1 = new QLabel(tr("9.2.2.2 Entrée"), gbLOM9_2_2);
    lblEntry1->setObjectName(QStringLiteral("lblEntry1"));
    leEntry1 = new QLineEdit(gbLOM9_2_2);
    leEntry1->setObjectName(QStringLiteral("leEntry1"));
    gridLayout_3->addWidget(lblId1, 0, 0);
    gridLayout_3->addWidget(leId1, 0, 1);
    gridLayout_3->addWidget(lblEntry1, 1, 0);
    gridLayout_3->addWidget(leEntry1, 1, 1);
    vlThis->addWidget(gbLOM9_2_2);
    btnPlusLOM9_2_2 = OmbrixWidgetLOMUi::obxPlusButton(QStringLiteral("btnPlusLOM9_2_2"), this);
    vlThis->addWidget(btnPlusLOM9_2_2);
    // Comes last because it searches the existing children by object name: the plus button must
    // already be there for its clicked signal to reach on_btnPlusLOM9_2_2_clicked.
    QMetaObject::connectSlotsByName(this);
}

void OmbrixWidgetTaxon::on_btnPlusLOM9_2_2_clicked()
{
    // The count starts at 1 for the taxon built by setupUi, so the first click gives 2. In path 3
    // the suffix is then "3 - 2" and the identifier field is named "leId3 - 2".
    const int n = ++m_taxonCount;
    const QString suffix = QString::number(m_number) + QStringLiteral(" - ") + QString::number(n);
    auto *group = new QGroupBox(QStringLiteral("9.2.2 Taxon - ") + suffix);
    auto *grid = new QGridLayout(group);
    // Looked up in the QGroupBox translation context, unlike the tr() texts of setupUi, which use
    // this class's own.
    auto *idLabel = new QLabel(QCoreApplication::translate("QGroupBox", "9.2.2.1 ID - ") + suffix);
    idLabel->setObjectName(QStringLiteral("lblId") + suffix);
    grid->addWidget(idLabel, 0, 0);
    // Shown only after the grid has given it a parent; a parentless widget would open as a
    // separate window.
    idLabel->show();
    auto *id = new QLineEdit;
    id->setObjectName(QStringLiteral("leId") + suffix);
    grid->addWidget(id, 0, 1);
    rowWidgets.append(qMakePair(id->objectName(), static_cast<QWidget *>(id)));
    id->show();
    auto *entryLabel = new QLabel(QCoreApplication::translate("QGroupBox", "9.2.2.2 Entrée - ") + suffix);
    entryLabel->setObjectName(QStringLiteral("lblEntry") + suffix);
    grid->addWidget(entryLabel, 1, 0);
    entryLabel->show();
    auto *entry = new QLineEdit;
    entry->setObjectName(QStringLiteral("leEntry") + suffix);
    grid->addWidget(entry, 1, 1);
    rowWidgets.append(qMakePair(entry->objectName(), static_cast<QWidget *>(entry)));
    entry->show();
    // Taking the button out and adding it again after the group keeps it at the bottom;
    // removeWidget neither deletes it nor changes its parent.
    vlThis->removeWidget(btnPlusLOM9_2_2);
    vlThis->addWidget(group);
    vlThis->addWidget(btnPlusLOM9_2_2);
}

void OmbrixWidgetTaxon::obxWTaxonSetSource(QString source)
{
    leSource->setText(source);
}

void OmbrixWidgetTaxon::obxWTaxonSetId(QString id)
{
    leId1->setText(id);
}

void OmbrixWidgetTaxon::obxWTaxonSetEntry(QString entry)
{
    leEntry1->setText(entry);
}

QString OmbrixWidgetTaxon::obxWTaxonGetSource() const
{
    return leSource->text();
}

QString OmbrixWidgetTaxon::obxWTaxonGetId() const
{
    return leId1->text();
}

QString OmbrixWidgetTaxon::obxWTaxonGetEntry() const
{
    return leEntry1->text();
}

QList<QPair<QString, QWidget *>> OmbrixWidgetTaxon::obxWTaxonGetLineEdits() const
{
    QList<QPair<QString, QWidget *>> edits;
    edits << qMakePair(leSource->objectName(), static_cast<QWidget *>(leSource))
          << qMakePair(leId1->objectName(), static_cast<QWidget *>(leId1))
          << qMakePair(leEntry1->objectName(), static_cast<QWidget *>(leEntry1));
    // Clicks append identifier then entry, so this keeps taxon order. After one click in path 1
    // the tags are leSource, leId1, leEntry1, "leId1 - 2" and "leEntry1 - 2". The first three are
    // the same in every path, so a tag alone does not tell paths apart.
    edits << rowWidgets;
    return edits;
}
