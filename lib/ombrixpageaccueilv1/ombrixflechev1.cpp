/*
 * Shows one of two pictures at a scaled position and swaps them on hover. The ratio starts at 0,
 * which makes the target rectangle empty, so nothing is painted until setRatio() has been called.
 */
#include "ombrixflechev1.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

OmbrixFlecheV1::OmbrixFlecheV1(QPointF position, QString picturePath, QString hoverPicturePath, QGraphicsItem *parent)
    : QGraphicsObject(parent),
      m_position(position),
      m_currentPath(picturePath),
      m_normalPath(picturePath),
      m_hoverPath(hoverPicturePath),
      m_pixmap(picturePath)
{
}

OmbrixFlecheV1::~OmbrixFlecheV1() {}

void OmbrixFlecheV1::setRatio(float ratio)
{
    prepareGeometryChange();
    m_ratio = ratio;
}

void OmbrixFlecheV1::setPicture(QString path)
{
    m_currentPath = path;
    m_pixmap = QPixmap(path);
    update();
}

void OmbrixFlecheV1::setSurvol(bool hover)
{
    // The bounding rectangle follows the pixmap and the two pictures may differ in size, so the
    // scene is told before the swap.
    prepareGeometryChange();
    setPicture(hover ? m_hoverPath : m_normalPath);
}

QRect OmbrixFlecheV1::pictureRect() const
{
    return QRect(int(m_ratio * m_position.x()), int(m_ratio * m_position.y()), int(m_pixmap.width() * m_ratio),
                 int(m_pixmap.height() * m_ratio));
}

QRectF OmbrixFlecheV1::boundingRect() const
{
    const qreal r = m_ratio;
    // The 20 is in scene pixels and widens the left and top only: at ratio 1, a picture 30 wide at
    // x 100 spans 80 to 130.
    return QRectF(r * m_position.x() - 20, r * m_position.y() - 20, m_pixmap.width() * r + 20,
                  m_pixmap.height() * r + 20);
}

void OmbrixFlecheV1::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRect target = pictureRect();
    if (m_currentPath.isNull() || m_pixmap.isNull() || target.isEmpty())
        return;
    painter->drawPixmap(target.topLeft(),
                        m_pixmap.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void OmbrixFlecheV1::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    grabMouse();
    m_pressPosition = event->pos();
}

void OmbrixFlecheV1::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    ungrabMouse();
    // The release point in the scene less the grip point inside the item is where the item's
    // origin would land.
    if (flags() & QGraphicsItem::ItemIsMovable)
        emit posFlecheChanged(event->scenePos() - m_pressPosition);
}
