/*
 * Builds the arrows and the scroll area and relays between them and the label frame, without
 * knowing itself which label is selected. A click on an arrow goes out as a signal asking for a
 * move, and the slots that show or enable an arrow match the frame's signals of the same names. A
 * press that reaches the widget clears the frame's selection.
 */
#include "ombrixlabelwidgetv1.h"

#include "ombrixflatboutonv1.h"
#include "ombrixlabelframev1.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QScroller>
#include <QSpacerItem>

// Kept as a function at file scope because Q_INIT_RESOURCE must not be used inside a namespace.
static void initLabelResources()
{
    Q_INIT_RESOURCE(ombrixlabelv1);
}

OmbrixLabelWidgetV1::OmbrixLabelWidgetV1(QWidget *parent)
    : QFrame(parent)
{
    initLabelResources();
    setFrameShape(QFrame::Box);
    m_grid = new QGridLayout(this);
    m_grid->setObjectName(QStringLiteral("gridLayout"));
    m_grid->setSpacing(6);
    m_grid->setContentsMargins(11, 11, 11, 11);

    // The object names are half of the click wiring: connectSlotsByName() joins btnGauche to
    // on_btnGauche_clicked(), so renaming one side alone breaks the link.
    m_btnGauche = makeArrow("btnGauche", QStringLiteral("left"));
    m_btnDroite = makeArrow("btnDroite", QStringLiteral("right"));
    m_btnHaut = makeArrow("btnHaut", QStringLiteral("up"));
    m_btnBas = makeArrow("btnBas", QStringLiteral("down"));

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("LabelsScrollArea"));
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setAlignment(Qt::AlignCenter);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    // Needs no parent: setWidget() takes ownership, and deletes this widget when another one is
    // set.
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setGeometry(0, 0, 328, 193);
    m_scrollArea->setWidget(contents);
    // Only touch scrolls by gesture; mouse moves are left to the labels for dragging.
    QScroller::grabGesture(m_scrollArea->viewport(), QScroller::TouchGesture);

    // The expanding spacers at both ends of row 0 and of column 4 hold the arrows together in the
    // middle, beside the scroll area, which fills rows 1 to 4 and columns 0 to 3.
    m_grid->addItem(new QSpacerItem(68, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    m_grid->addWidget(m_btnGauche, 0, 1);
    m_grid->addWidget(m_btnDroite, 0, 2);
    m_grid->addItem(new QSpacerItem(68, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    m_grid->addItem(new QSpacerItem(20, 78, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 4);
    m_grid->addWidget(m_scrollArea, 1, 0, 4, 4);
    m_grid->addWidget(m_btnHaut, 2, 4);
    m_grid->addWidget(m_btnBas, 3, 4);
    m_grid->addItem(new QSpacerItem(20, 71, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 4);

    // Finds only children that already exist and are named, so it stays last.
    QMetaObject::connectSlotsByName(this);
}

OmbrixFlatBoutonV1 *OmbrixLabelWidgetV1::makeArrow(const char *name, const QString &picture)
{
    auto *button = new OmbrixFlatBoutonV1(this);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(40, 40);
    // For "left" the four pictures are left, leftHover, leftPressed and leftDisabled.
    const QString base = QStringLiteral(":/ombrixlabelv1/buttons/") + picture;
    button->setIcones(base, base + QStringLiteral("Hover"), base + QStringLiteral("Pressed"),
                      base + QStringLiteral("Disabled"));
    return button;
}

void OmbrixLabelWidgetV1::on_btnHaut_clicked()
{
    emit moveSelectedLabelUp();
}

void OmbrixLabelWidgetV1::on_btnBas_clicked()
{
    emit moveSelectedLabelDown();
}

void OmbrixLabelWidgetV1::on_btnGauche_clicked()
{
    emit moveSelectedLabelLeft();
}

void OmbrixLabelWidgetV1::on_btnDroite_clicked()
{
    emit moveSelectedLabelRight();
}

void OmbrixLabelWidgetV1::btnDroiteSetVisible(bool visible)
{
    m_btnDroite->setVisible(visible);
}

void OmbrixLabelWidgetV1::btnGaucheSetVisible(bool visible)
{
    m_btnGauche->setVisible(visible);
}

void OmbrixLabelWidgetV1::btnHautSetVisible(bool visible)
{
    m_btnHaut->setVisible(visible);
}

void OmbrixLabelWidgetV1::btnBasSetVisible(bool visible)
{
    m_btnBas->setVisible(visible);
}

void OmbrixLabelWidgetV1::btnDroiteSetEnabled(bool enabled)
{
    m_btnDroite->setEnabled(enabled);
}

void OmbrixLabelWidgetV1::btnGaucheSetEnabled(bool enabled)
{
    m_btnGauche->setEnabled(enabled);
}

void OmbrixLabelWidgetV1::btnHautSetEnabled(bool enabled)
{
    m_btnHaut->setEnabled(enabled);
}

void OmbrixLabelWidgetV1::btnBasSetEnabled(bool enabled)
{
    m_btnBas->setEnabled(enabled);
}

void OmbrixLabelWidgetV1::mousePressEvent(QMouseEvent *event)
{
    // The search goes down through the scroll area; before a frame is put there it finds none and
    // nothing is deselected.
    if (auto *frame = findChild<OmbrixLabelFrameV1 *>())
        frame->deselectAll();
    QFrame::mousePressEvent(event);
}
