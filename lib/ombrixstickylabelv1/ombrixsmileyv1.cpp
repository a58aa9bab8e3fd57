/*
 * Lets a pixmap item's opacity be animated as a property: values outside 0 to 1 are dropped, and
 * the last accepted one is applied.
 */
#include "ombrixsmileyv1.h"

OmbrixSmileyV1::OmbrixSmileyV1(QGraphicsItem *parent)
    : QObject(nullptr),
      QGraphicsPixmapItem(parent)
{
}

double OmbrixSmileyV1::obxOpacity() const
{
    return m_opacity;
}

void OmbrixSmileyV1::setObxOpacity(double value)
{
    if (value >= 0.0 && value <= 1.0)
        m_opacity = value;
    setOpacity(m_opacity);
}

void OmbrixSmileyV1::hide()
{
    QGraphicsPixmapItem::hide();
}

void OmbrixSmileyV1::show()
{
    QGraphicsPixmapItem::show();
}
