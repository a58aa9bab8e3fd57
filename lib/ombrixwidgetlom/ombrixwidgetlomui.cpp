/*
 * Builds the pieces that the metadata pages share: a group box style, a small button, the sign-on
 * line and a grid. The functions keep no state; they hand new objects to the caller, which places
 * them and sets the remaining texts.
 */
#include "ombrixwidgetlomui.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

const char *OmbrixWidgetLOMUi::obxGroupBoxStyle()
{
    // The literal has static storage, so the pointer stays valid. Pages convert it with
    // fromLatin1, so it must keep to Latin-1 characters.
    return "QGroupBox {\n border: 1px solid gray;\n border-radius: 5px;\n margin-top: 2ex;\n}\n"
           " QGroupBox::title {\n     subcontrol-origin: margin;\n     subcontrol-position: top center;\n"
           "     padding: 0 3px;\n}";
}

QPushButton *OmbrixWidgetLOMUi::obxPlusButton(const QString &objectName, QWidget *parent)
{
    auto *button = new QPushButton(QStringLiteral("+"), parent);
    button->setObjectName(objectName);
    button->setMaximumSize(30, 30);
    return button;
}

// Both output pointers are written unchecked and must point to real variables. The object name
// btnAuthenticate ties the button to a page's on_btnAuthenticate_clicked slot.
QFrame *OmbrixWidgetLOMUi::obxGateFrame(QWidget *parent, QLabel **label, QPushButton **button)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("frAuthenticate"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    auto *grid = new QGridLayout(frame);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(4);
    grid->setContentsMargins(0, 0, 0, 0);
    *label = new QLabel(frame);
    (*label)->setObjectName(QStringLiteral("lblAuthenticate"));
    (*label)->setWordWrap(false);
    *button = new QPushButton(frame);
    (*button)->setObjectName(QStringLiteral("btnAuthenticate"));
    grid->addWidget(*label, 0, 0);
    grid->addItem(new QSpacerItem(260, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    grid->addWidget(*button, 0, 2);
    return frame;
}

QGridLayout *OmbrixWidgetLOMUi::obxGrid(const QString &objectName)
{
    // Created without a parent: the caller must set it on a widget or add it to another layout,
    // which then owns it.
    auto *grid = new QGridLayout;
    grid->setObjectName(objectName);
    grid->setSpacing(4);
    grid->setContentsMargins(0, 0, 0, 0);
    return grid;
}
