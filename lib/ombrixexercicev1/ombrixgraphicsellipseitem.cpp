/*
 * Draws a numbered disc: the base class paints the ellipse, then the number goes on top in a font
 * half the disc's size.
 */
#include "ombrixgraphicsellipseitem.h"

#include <QApplication>
#include <QPainter>

OmbrixGraphicsEllipseItem::OmbrixGraphicsEllipseItem(int number, qreal x, qreal y, qreal diameter,
                                                     QGraphicsItem *parent)
    : QGraphicsEllipseItem(x, y, diameter, diameter, parent),
      m_number(number),
      m_size(int(diameter))
{
}

QPointF OmbrixGraphicsEllipseItem::textOrigin(int size)
{
    const int p = textPointSize(size);
    // Size 33 gives point size 16 and a baseline start at (8, 23), both fractions cut.
    return QPointF(int((size - p) * 0.5), int((size - p) * 1.4));
}

void OmbrixGraphicsEllipseItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    QGraphicsEllipseItem::paint(painter, option, widget);
    QFont font = QApplication::font();
    const int p = textPointSize(m_size);
    // A size below 2 gives 0, which QFont rejects, so the application's size stays.
    if (p > 0)
        font.setPointSize(p);
    painter->setFont(font);
    painter->drawText(textOrigin(m_size), QString::number(m_number));
}
