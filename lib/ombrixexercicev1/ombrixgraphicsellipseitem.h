#ifndef OMBRIXGRAPHICSELLIPSEITEM_H
#define OMBRIXGRAPHICSELLIPSEITEM_H

#include <QGraphicsEllipseItem>

// A small disc carrying a number, drawn on the current evaluation head.
class OmbrixGraphicsEllipseItem : public QGraphicsEllipseItem
{
public:
    OmbrixGraphicsEllipseItem(int number, qreal x, qreal y, qreal diameter, QGraphicsItem *parent = nullptr);

    int number() const { return m_number; }
    int size() const { return m_size; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    // Where the number's baseline starts, and its point size, for a disc of this size.
    static QPointF textOrigin(int size);
    static int textPointSize(int size) { return size / 2; }

private:
    int m_number;
    int m_size;
};

#endif
