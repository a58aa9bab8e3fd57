/*
 * Switches antialiasing on in the painter before handing over to the stock text painting, which
 * then runs with that hint set.
 */
#include "ombrixgraphicstextitem.h"

#include <QPainter>

OmbrixGraphicsTextItem::OmbrixGraphicsTextItem(QGraphicsItem *parent)
    : QGraphicsTextItem(parent)
{
}

void OmbrixGraphicsTextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    QGraphicsTextItem::paint(painter, option, widget);
}
