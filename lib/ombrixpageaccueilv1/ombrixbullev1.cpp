/*
 * Draws a line of text over a picture stretched to fit it. Positions stay in unscaled background
 * pixels, and the geometry methods multiply by the ratio themselves instead of using an item
 * transform. For painting, scaledFont(), pictureRect() and textOrigin() supply the font, the
 * picture's rectangle and the baseline; the last two both start from left(), so text and picture
 * shift together.
 */
#include "ombrixbullev1.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

OmbrixBulleV1::OmbrixBulleV1(QPointF position, QString picturePath, QString text, int offsetV, QFont font, float ratio,
                             QGraphicsObject *parent)
    : QGraphicsObject(parent),
      m_position(position),
      m_text(text),
      m_offsetV(offsetV),
      m_picture(new QImage(picturePath)),
      m_picturePath(picturePath),
      m_font(font),
      m_ratio(ratio)
{
}

OmbrixBulleV1::~OmbrixBulleV1()
{
    delete m_picture;
}

void OmbrixBulleV1::setRatio(float ratio)
{
    m_ratio = ratio;
    prepareGeometryChange();
}

void OmbrixBulleV1::setPicture(QString path)
{
    prepareGeometryChange();
    *m_picture = QImage(path);
    m_picturePath = path;
}

void OmbrixBulleV1::setText(const QString &text)
{
    prepareGeometryChange();
    m_text = text;
}

void OmbrixBulleV1::setLayoutText(const QString &text)
{
    prepareGeometryChange();
    m_layoutText = text;
}

qreal OmbrixBulleV1::left() const
{
    if (m_layoutText.isEmpty())
        return m_position.x();
    const QFontMetricsF metrics(m_font);
    // If the layout text is 100 px wide and the text 140, grown is 40 and the edge moves 20 px
    // left; a shorter text leaves it where it was.
    const qreal grown = metrics.horizontalAdvance(m_text) - metrics.horizontalAdvance(m_layoutText);
    return grown > 0 ? m_position.x() - grown / 2 : m_position.x();
}

QFont OmbrixBulleV1::scaledFont() const
{
    QFont f = m_font;
    // A font sized in points reports a pixel size of -1, which fails the test below and keeps its
    // own size.
    const int s = int(f.pixelSize() * m_ratio);
    if (s > 0)
        f.setPixelSize(s);
    return f;
}

QPoint OmbrixBulleV1::textOrigin() const
{
    return QPoint(int(m_ratio * (left() + 20)), int(m_ratio * (m_position.y() + 50 + m_offsetV)));
}

QRect OmbrixBulleV1::pictureRect() const
{
    // Measured in the scaled font, since whole-pixel font sizes do not grow evenly with the ratio.
    // The 40 leaves room for the 20 that textOrigin() puts before the text.
    const qreal t = QFontMetricsF(scaledFont()).horizontalAdvance(m_text);
    return QRect(int(m_ratio * left()), int(m_ratio * m_position.y()), int(t + 40 * m_ratio),
                 int(m_picture->height() * m_ratio));
}

QRectF OmbrixBulleV1::boundingRect() const
{
    const qreal tw = QFontMetricsF(m_font).horizontalAdvance(m_text);
    const qreal r = m_ratio;
    return QRectF(r * left(), r * m_position.y(), r * (m_picture->width() + tw), m_picture->height() * r);
}

QPainterPath OmbrixBulleV1::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void OmbrixBulleV1::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QFont f = scaledFont();
    painter->setFont(f);
    const QRect target = pictureRect();
    if (!m_picture->isNull() && target.width() > 0 && target.height() > 0) {
        painter->drawImage(target.topLeft(),
                           m_picture->scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    painter->setPen(m_textColour);
    painter->drawText(textOrigin(), m_text);
}
