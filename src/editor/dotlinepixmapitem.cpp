#include "dotlinepixmapitem.h"

#include "ombrixedgev1.h"
#include "ombrixstickylabelv1.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QtMath>

DotlinePixmapItem::DotlinePixmapItem(const QString &imagePath, QGraphicsItem *parent)
    : QObject(nullptr),
      QGraphicsPixmapItem(parent),
      m_imagePath(imagePath)
{
    // transparent pixels take clicks too: the teacher may put a dot anywhere on the picture
    setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
    if (!imagePath.isEmpty())
        setPixmap(QPixmap(imagePath));
}

DotlinePixmapItem::~DotlinePixmapItem()
{
    // the arrows forget their dots first, so that no dot is read once gone; then every
    // child goes from the front of the list, where Qt finds it at once
    for (OmbrixEdgeV1 *edge : qAsConst(m_edges))
        if (edge)
            edge->obxEdgeDetach();
    m_edges.clear();
    m_labelIndex.clear();
    qDeleteAll(childItems());
    delete m_icon;
}

void DotlinePixmapItem::setPixmap(const QPixmap &pixmap)
{
    QGraphicsPixmapItem::setPixmap(pixmap);
    delete m_icon;
    m_icon = new QIcon(pixmap);
}

void DotlinePixmapItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // kept accepted so that this item grabs the mouse and gets the release
    emit obxGraphicsPixmapPressEvent(event->pos());
}

void DotlinePixmapItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    emit obxGraphicsPixmapMoveEvent(event->pos());
}

void DotlinePixmapItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    emit obxGraphicsPixmapReleaseEvent(event->pos());
    if (event->button() == Qt::LeftButton)
        addStickyLabel(event->pos());
    else if (event->button() == Qt::RightButton)
        removeLastStickyLabel();
}

void DotlinePixmapItem::addStickyLabel(QPointF pos)
{
    auto *label = new OmbrixStickyLabelV1(m_stickyLabelRadius / 2, QString(), m_stickyLabelNormalColor,
                                          m_stickyLabelSelectedColor, m_stickyLabelClickedColor, QFont());
    label->setParentItem(this);
    label->setZValue(20);
    label->setFlag(QGraphicsItem::ItemIsMovable, true);
    label->setPos(pos);
    // connected only now, so that the set-up above reaches no slot
    // the dot is named by the connection: QObject::sender() walks every sender of this
    // item, which would make a long chain cost its length squared
    connect(label, &OmbrixStickyLabelV1::obxStickyLabelChange, this, [this, label] { stickyLabelMoved(label); });
    connect(this, &DotlinePixmapItem::obxGraphicsPixmapNormalColorChanged, label,
            &OmbrixStickyLabelV1::obxStickyLabelSetNormalColor);
    connect(this, &DotlinePixmapItem::obxGraphicsPixmapSelectedColorChanged, label,
            &OmbrixStickyLabelV1::obxStickyLabelSetSelectedColor);
    connect(this, &DotlinePixmapItem::obxGraphicsPixmapClickedColorChanged, label,
            &OmbrixStickyLabelV1::obxStickyLabelSetClickedColor);
    connect(this, &DotlinePixmapItem::obxGraphicsPixmapRadiusChanged, label,
            &OmbrixStickyLabelV1::obxStickLabelSetRadius);
    m_labelIndex.insert(label, m_stickyLabels.size());
    m_stickyLabels.append(label);
    label->obxStickLabelSetText(QString::number(m_stickyLabels.size()));
    if (m_stickyLabels.size() < 2) {
        m_edges.append(nullptr);
    } else {
        auto *edge = new OmbrixEdgeV1(m_stickyLabels.at(m_stickyLabels.size() - 2), label, 10.0, 2.0);
        edge->setParentItem(this);
        edge->setZValue(10);
        m_edges.append(edge);
    }
}

void DotlinePixmapItem::removeLastStickyLabel()
{
    if (!m_stickyLabels.isEmpty()) {
        OmbrixStickyLabelV1 *label = m_stickyLabels.takeLast();
        m_readPoints.remove(label);
        m_labelIndex.remove(label);
        disconnect(label, nullptr, this, nullptr);
        if (label->scene())
            label->scene()->removeItem(label);
        label->setParentItem(nullptr);
        label->deleteLater();
    }
    if (!m_edges.isEmpty()) {
        OmbrixEdgeV1 *edge = m_edges.takeLast();
        if (edge) {
            if (edge->scene())
                edge->scene()->removeItem(edge);
            delete edge;
        }
    }
}

void DotlinePixmapItem::stickyLabelMoved(const OmbrixStickyLabelV1 *label)
{
    // every dot reports each change of its own (the scene, the visibility): a search of
    // the whole chain for each would make a long chain cost its length squared
    const int k = m_labelIndex.value(label, -1);
    if (k < 0)
        return;
    if (k == 0) {
        if (m_edges.size() >= 2 && m_edges.at(1))
            m_edges.at(1)->update();
        return;
    }
    if (k < m_edges.size() && m_edges.at(k))
        m_edges.at(k)->update();
    if (k < m_edges.size() - 1 && m_edges.at(k + 1))
        m_edges.at(k + 1)->update();
}

QList<QPointF> DotlinePixmapItem::obxDotlinePixmapItemGetStickyLabels() const
{
    if (pixmap().isNull())
        return m_keptPoints;
    QList<QPointF> points;
    const qreal w = pixmap().width();
    const qreal h = pixmap().height();
    // an empty picture has no size to be relative to: its dots sit at the origin
    for (const OmbrixStickyLabelV1 *label : m_stickyLabels) {
        const QPointF p = label->pos();
        const auto read = m_readPoints.constFind(label);
        if (read != m_readPoints.constEnd() && read->first == p)
            points.append(read->second);
        else
            points.append(QPointF(w > 0 ? p.x() / w : 0.0, h > 0 ? p.y() / h : 0.0));
    }
    return points;
}

void DotlinePixmapItem::obxDotlinePixmapItemSetStickyLabels(const QList<QPointF> &points)
{
    if (pixmap().isNull()) {
        // nothing to place them on: keep them so that saving loses nothing
        m_keptPoints.append(points);
        return;
    }
    const qreal w = pixmap().width();
    const qreal h = pixmap().height();
    for (const QPointF &p : points) {
        addStickyLabel(QPointF(w * p.x(), h * p.y()));
        const OmbrixStickyLabelV1 *label = m_stickyLabels.last();
        m_readPoints.insert(label, qMakePair(label->pos(), p));
    }
}

void DotlinePixmapItem::setNormalColor(const QColor &color)
{
    m_stickyLabelNormalColor = color;
    emit obxGraphicsPixmapNormalColorChanged(color);
}

void DotlinePixmapItem::setSelectedColor(const QColor &color)
{
    m_stickyLabelSelectedColor = color;
    emit obxGraphicsPixmapSelectedColorChanged(color);
}

void DotlinePixmapItem::setClickedColor(const QColor &color)
{
    m_stickyLabelClickedColor = color;
    emit obxGraphicsPixmapClickedColorChanged(color);
}

void DotlinePixmapItem::setRadius(int radius)
{
    m_stickyLabelRadius = radius;
    emit obxGraphicsPixmapRadiusChanged(radius);
}
