/*
 * Draws a haloed line between two labels, with a triangular head whose tip lies on the rim of the
 * destination disc. Painting asks obxEdgeHead first, and its empty polygon suppresses the line as
 * well as the head. That method and boundingRect both test the two label pointers, so a detached
 * arrow stays harmless in its scene.
 */
#include "ombrixedgev1.h"

#include <QPainter>
#include <QtMath>

#include "ombrixstickylabelv1.h"

namespace {
const double kPi = 3.14159265358979323846;
const double kThird = 1.0471975511965976; // pi / 3
} // namespace

OmbrixEdgeV1::OmbrixEdgeV1(OmbrixStickyLabelV1 *source, OmbrixStickyLabelV1 *dest, double arrowSize, double penWidth,
                           QGraphicsItem *parent)
    : QGraphicsItem(parent),
      source(source),
      dest(dest),
      arrowSize(arrowSize),
      penWidth(penWidth)
{
    setAcceptedMouseButtons(Qt::NoButton);
    prepareGeometryChange();
}

OmbrixStickyLabelV1 *OmbrixEdgeV1::obxEdgeSource() const
{
    return source;
}

OmbrixStickyLabelV1 *OmbrixEdgeV1::obxEdgeDest() const
{
    return dest;
}

void OmbrixEdgeV1::obxEdgeDetach()
{
    // Has to come before the pointers are cleared, while boundingRect still gives the old area
    // that the scene must repaint.
    prepareGeometryChange();
    source = nullptr;
    dest = nullptr;
}

QRectF OmbrixEdgeV1::boundingRect() const
{
    if (!source || !dest)
        return QRectF();
    // Room for the head and halo around the centre line: arrow size 10 and pen width 1 give (40 +
    // 1 + 3) * 0.5 = 22 on each side.
    const double extra = (4 * arrowSize + penWidth + 3) * 0.5;
    const QPointF s = source->pos();
    const QPointF d = dest->pos();
    // The size is negative when the destination lies left of or above the source, hence
    // normalized() before the margins are added.
    return QRectF(s, QSizeF(d.x() - s.x(), d.y() - s.y())).normalized().adjusted(-extra, -extra, extra, extra);
}

QPolygonF OmbrixEdgeV1::obxEdgeHead() const
{
    if (!source || !dest)
        return QPolygonF();
    const QPointF s = source->pos();
    const QPointF d = dest->pos();
    const double dx = d.x() - s.x();
    const double dy = d.y() - s.y();
    const double length = std::sqrt(dx * dx + dy * dy);
    // With non-negative radii this also catches coincident centres, so the divisions by length
    // below never see zero.
    if (source->obxStickLabelGetRadius() + dest->obxStickLabelGetRadius() >= length)
        return QPolygonF();
    // acos covers only 0 to pi, so the sign of dy picks the half turn; y grows downwards. A
    // destination straight below gives pi/2, turned into 3*pi/2.
    double angle = std::acos(dx / length);
    if (dy >= 0)
        angle = 2 * kPi - angle;
    const double r = dest->obxStickLabelGetRadius();
    // Steps back from the centre by the radius: from (0,0) to (100,0) with radius 10, the tip is
    // (90,0).
    const QPointF tip(d.x() - r * dx / length, d.y() - r * dy / length);
    // Both corners lie arrowSize from the tip, 30 degrees either side of the shaft. For an arrow
    // pointing straight down with size 10 they are about (-5,-8.7) and (5,-8.7) from the tip.
    const QPointF p1 = tip + QPointF(std::sin(angle - kThird) * arrowSize, std::cos(angle - kThird) * arrowSize);
    const QPointF p2 =
        tip + QPointF(std::sin(angle - kPi + kThird) * arrowSize, std::cos(angle - kPi + kThird) * arrowSize);
    return QPolygonF({tip, p1, p2});
}

void OmbrixEdgeV1::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QPolygonF head = obxEdgeHead();
    if (head.isEmpty())
        return;
    const QLineF line(source->pos(), dest->pos());
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QColor halo(255, 255, 255, 128);
    // Two units wider than the black line drawn over it, so a translucent rim one unit wide shows
    // on each side.
    painter->setPen(QPen(halo, penWidth + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawLine(line);
    painter->setPen(QPen(Qt::black, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawLine(line);
    painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));
    painter->setPen(QPen(halo, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPolygon(head, Qt::OddEvenFill);
}
