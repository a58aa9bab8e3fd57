/*
 * Subclasses QGraphicsTextItem to replace its painting alone, so text, layout and editing behave
 * as in the Qt class.
 */
#ifndef OMBRIXGRAPHICSTEXTITEM_H
#define OMBRIXGRAPHICSTEXTITEM_H

#include <QGraphicsTextItem>

// A text item painted with antialiasing.
class OmbrixGraphicsTextItem : public QGraphicsTextItem
{
    Q_OBJECT
public:
    explicit OmbrixGraphicsTextItem(QGraphicsItem *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
};

#endif
