#ifndef OMBRIXSTICKYLABELV1_H
#define OMBRIXSTICKYLABELV1_H

#include <QColor>
#include <QFont>
#include <QGraphicsEllipseItem>
#include <QObject>
#include <QPointF>

#include "ombrixevaluationv1.h"

class OmbrixSmileyV1;
class QPropertyAnimation;

// A numbered dot: a disc in its normal, selected or clicked colour with its text
// centred on it. The disc grows to fit the text; it can show an evaluation face.
class OmbrixStickyLabelV1 : public QObject, public QGraphicsEllipseItem
{
    Q_OBJECT

public:
    OmbrixStickyLabelV1(int radius, QString text, QColor normal, QColor selected, QColor clicked, QFont font,
                        QGraphicsItem *parent = nullptr);
    ~OmbrixStickyLabelV1() override;

    QPointF obxStickyLabelGetCenterPosition() const;
    void obxStickyLabelSetCenterPosition(QPointF center);

    int obxStickLabelGetRadius() const;
    int obxStickLabelGetBaseRadius() const;
    void obxStickLabelSetBaseRadius(int diameter);

    QString obxStickLabelGetText() const;
    void obxStickLabelSetText(QString text);

    QFont obxStickLabelGetFont() const;
    void obxStickLabelSetFont(QFont font);

    void obxStickyLabelSetNormal();
    void obxStickyLabelSetSelected();
    void obxStickyLabelSetClicked();
    // 1 normal, 2 selected, 3 clicked.
    int obxStickyLabelGetState() const;
    QColor obxStickyLabelGetFillColor() const;

    void obxStickLabelSetConstrained(bool constrained);
    void obxStickLabelSetClickable(bool clickable);

    obx::OBX_EVAL obxStickLabelGetEval() const;
    OmbrixSmileyV1 *obxStickLabelGetSmiley() const;

    // The text box. Deliberately not const: the item's own bounding rectangle
    // (the ellipse's) stays what the scene uses.
    QRectF boundingRect();

    // Black text on light fills, white on dark ones.
    static QColor obxStickyLabelTextColor(const QColor &fill);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

public slots:
    void obxStickLabelSetRadius(int diameter);
    void obxStickyLabelSetNormalColor(QColor color);
    void obxStickyLabelSetSelectedColor(QColor color);
    void obxStickyLabelSetClickedColor(QColor color);
    void obxStickLabelSetEval(obx::OBX_EVAL eval);
    void obxStickLabelRemoveEval();

signals:
    void obxStickyLabelPressed(QPointF centerPos);
    void obxStickyLabelPressed(QObject *label);
    void obxStickyLabelReleased(QPointF centerPos);
    void obxStickyLabelMoved(QPointF centerPos);
    void obxStickyLabelChange(GraphicsItemChange change, QPointF centerPos);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private slots:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void fitToText(int fromRadius);

    bool m_debug = false;
    int m_radius;
    int m_baseRadius;
    QString m_text;
    QColor m_normalColor;
    QColor m_selectedColor;
    QColor m_clickedColor;
    int m_state = 1;
    OmbrixSmileyV1 *m_smiley = nullptr;
    QPropertyAnimation *m_animation = nullptr;
    bool m_fadeConnected = false;
    obx::OBX_EVAL m_eval = obx::evalA;
    QFont m_font;
    bool m_constrained = true;
};

#endif
