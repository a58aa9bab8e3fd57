#ifndef OMBRIXFLECHEV1_H
#define OMBRIXFLECHEV1_H

#include <QGraphicsObject>
#include <QPixmap>

// The small arrow pointing at a zone; brighter while the pointer is over the zone.
// Geometry in pixels of the home page's background, drawn times the display ratio.
class OmbrixFlecheV1 : public QGraphicsObject
{
    Q_OBJECT
public:
    OmbrixFlecheV1(QPointF position, QString picturePath, QString hoverPicturePath, QGraphicsItem *parent = nullptr);
    ~OmbrixFlecheV1() override;

    void setRatio(float ratio);
    void setPicture(QString path);
    void setSurvol(bool hover);
    QString picture() const { return m_currentPath; }
    float ratio() const { return m_ratio; }
    // Where the picture is drawn, in scene pixels.
    QRect pictureRect() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void posFlecheChanged(QPointF position);

public slots:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QPointF m_pressPosition;
    QPointF m_position;
    QString m_currentPath;
    QString m_normalPath;
    QString m_hoverPath;
    QPixmap m_pixmap;
    float m_ratio = 0.0f;
};

#endif // OMBRIXFLECHEV1_H
