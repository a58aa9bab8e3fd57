#ifndef OMBRIXBULLEV1_H
#define OMBRIXBULLEV1_H

#include <QColor>
#include <QFont>
#include <QGraphicsObject>

class QImage;

// A zone's speech bubble: its picture stretched behind the zone's name. Geometry in
// pixels of the home page's background, drawn times the display ratio.
class OmbrixBulleV1 : public QGraphicsObject
{
    Q_OBJECT
public:
    OmbrixBulleV1(QPointF position, QString picturePath, QString text, int offsetV, QFont font, float ratio,
                  QGraphicsObject *parent = nullptr);
    ~OmbrixBulleV1() override;

    void setRatio(float ratio);
    void setPicture(QString path);
    QString text() const { return m_text; }
    void setText(const QString &text);
    // The text the bubble's place was drawn for (the shipped one): a longer text, a
    // translation, grows the bubble by as much on each side instead of only to the right,
    // so that it stays over its zone. Empty: the text itself.
    void setLayoutText(const QString &text);
    float ratio() const { return m_ratio; }
    QFont font() const { return m_font; }

    // The font the text is drawn in at the current ratio.
    QFont scaledFont() const;
    // Where the text's baseline starts, in scene pixels.
    QPoint textOrigin() const;
    // The rectangle the picture is stretched to, in scene pixels.
    QRect pictureRect() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    // Where the bubble's left edge lies, in reference pixels.
    qreal left() const;

    QPointF m_position;
    QString m_layoutText;
    QString m_text;
    int m_offsetV;
    QImage *m_picture;
    QString m_picturePath;
    QFont m_font;
    float m_ratio;
    QColor m_textColour = Qt::black;
};

#endif // OMBRIXBULLEV1_H
