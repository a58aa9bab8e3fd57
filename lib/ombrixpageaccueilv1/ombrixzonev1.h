/*
 * Ties a hoverable rectangle to a bubble and an arrow, passing ratio and hover state on to them,
 * while the getters give the page the zone's number, activity and items.
 */
#ifndef OMBRIXZONEV1_H
#define OMBRIXZONEV1_H

#include <QFont>
#include <QGraphicsRectItem>
#include <QObject>

class OmbrixBulleV1;
class OmbrixFlecheV1;

// One clickable zone of the home page: an invisible rectangle that takes the pointer,
// with its bubble and arrow (owned, added to the scene beside it by the page).
class OmbrixZoneV1 : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
public:
    OmbrixZoneV1(int numero, QRectF rect, float ratio, QString bubblePicturePath, QString bubbleText, QFont font,
                 QPoint bubblePosition, QPoint arrowPosition, QString type, int offsetV, bool actif,
                 QGraphicsItem *parent = nullptr);
    ~OmbrixZoneV1() override;

    // Also undoes a hover in progress when the zone becomes inactive.
    void setActif(bool actif);
    void setBorder(bool visible, QColor colour, int width, Qt::PenStyle style);
    void setRatio(float ratio);
    void setAllVisible(bool visible);

    int numero() const { return m_numero; }
    bool actif() const { return m_actif; }
    float ratio() const { return m_ratio; }
    // The rectangle at ratio 1; rect() gives the scaled one.
    QRectF configuredRect() const { return m_rect; }
    OmbrixBulleV1 *bulle() const { return m_bulle; }
    OmbrixFlecheV1 *fleche() const { return m_fleche; }

public slots:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    int m_numero;
    // Stays unscaled, as setRatio() derives the shown rectangle from it.
    QRectF m_rect;
    QString m_bubblePicturePath;
    QString m_bubbleText;
    QPoint m_bubblePosition;
    QPoint m_arrowPosition;
    QFont m_font;
    int m_offsetV;
    bool m_actif;
    float m_ratio = 1.0f;
    QString m_arrowPicturePath;
    QString m_arrowHoverPicturePath;
    // Bubble and arrow are created in the constructor and deleted in the destructor, so users of
    // bulle() and fleche() must not delete them.
    OmbrixBulleV1 *m_bulle;
    OmbrixFlecheV1 *m_fleche;
};

#endif // OMBRIXZONEV1_H
