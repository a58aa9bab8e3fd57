/*
 * Unparents the player found at any depth before QWidget deletes the children, so it survives its
 * host.
 */
#include "ombrixmultimediawidgetcontainer.h"

#include "ombrixmultimediav1.h"

OmbrixMultiMediaWidgetContainer::OmbrixMultiMediaWidgetContainer(QWidget *parent)
    : QWidget(parent)
{
}

OmbrixMultiMediaWidgetContainer::~OmbrixMultiMediaWidgetContainer()
{
    if (auto *player = findChild<OmbrixMultiMediaV1 *>())
        player->setParent(nullptr);
}
