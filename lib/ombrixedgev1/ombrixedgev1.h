#ifndef OMBRIXEDGEV1_H
#define OMBRIXEDGEV1_H

#include <QGraphicsItem>
#include <QPolygonF>

class OmbrixStickyLabelV1;

// Arrow from the centre of one dot to the edge of the next. It keeps no geometry:
// both dots are read each time, so they must share the arrow's coordinate system.
class OmbrixEdgeV1 : public QGraphicsItem
{
public:
    OmbrixEdgeV1(OmbrixStickyLabelV1 *source, OmbrixStickyLabelV1 *dest, double arrowSize, double penWidth,
                 QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    OmbrixStickyLabelV1 *obxEdgeSource() const;
    OmbrixStickyLabelV1 *obxEdgeDest() const;
    // Forgets both dots (they are going): the arrow then has no extent and draws nothing.
    void obxEdgeDetach();
    // Tip and two corners of the head; empty when the discs touch (nothing drawn).
    QPolygonF obxEdgeHead() const;

private:
    bool m_debug = false;
    OmbrixStickyLabelV1 *source;
    OmbrixStickyLabelV1 *dest;
    double arrowSize;
    double penWidth;
};

#endif
