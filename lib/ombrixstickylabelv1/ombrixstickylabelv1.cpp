/*
 * Draws a disc with centred text whose item position is its centre, and passes mouse events on as
 * signals. Changing the text or font goes through fitToText(), which widens the disc where the
 * text needs it and resizes the ellipse through obxStickLabelSetRadius(). m_state (1 normal, 2
 * selected, 3 clicked) picks the fill, and the text colour is derived from that fill while
 * painting. The evaluation face and its fade animation are made by the first
 * obxStickLabelSetEval() and reused afterwards.
 */
#include "ombrixstickylabelv1.h"

#include <QDebug>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QtMath>

#include "ombrixsmileyv1.h"

// Resources in a static library have to be registered explicitly, or the linker may drop them and
// the face pictures would not load. The macro must be used outside any namespace, hence this
// global function.
static void initStickyLabelResources()
{
    Q_INIT_RESOURCE(ombrixstickylabelv1);
}

OmbrixStickyLabelV1::OmbrixStickyLabelV1(int radius, QString text, QColor normal, QColor selected, QColor clicked,
                                         QFont font, QGraphicsItem *parent)
    : QObject(nullptr),
      QGraphicsEllipseItem(parent),
      m_radius(radius),
      m_baseRadius(radius),
      m_text(text),
      m_normalColor(normal),
      m_selectedColor(selected),
      m_clickedColor(clicked),
      m_font(font)
{
    initStickyLabelResources();
    if (!m_text.isEmpty()) {
        // The text gets 4 units of spare width. With radius 10 and a text 30 wide, max(20, 34) / 2
        // gives 17; m_baseRadius keeps the 10 that was asked for.
        const int w = QFontMetrics(m_font).horizontalAdvance(m_text);
        m_radius = qMax(2 * m_radius, w + 4) / 2;
    }
    // One unit of margin all round leaves space for the antialiased edge: radius 17 gives a
    // rectangle from -18, 36 wide.
    setRect(-m_radius - 1, -m_radius - 1, 2 * m_radius + 2, 2 * m_radius + 2);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    // Without this flag Qt does not report position changes to itemChange(), and the constraint to
    // the parent would have no effect.
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    obxStickyLabelSetNormal();
}

OmbrixStickyLabelV1::~OmbrixStickyLabelV1()
{
    // The animation targets the face, a child item deleted by the item base.
    delete m_animation;
    m_animation = nullptr;
}

QPointF OmbrixStickyLabelV1::obxStickyLabelGetCenterPosition() const
{
    // The disc is drawn around the local origin, so the position in the parent is the centre
    // without any offset.
    return pos();
}

void OmbrixStickyLabelV1::obxStickyLabelSetCenterPosition(QPointF center)
{
    setPos(center);
}

int OmbrixStickyLabelV1::obxStickLabelGetRadius() const
{
    return m_radius;
}

int OmbrixStickyLabelV1::obxStickLabelGetBaseRadius() const
{
    return m_baseRadius;
}

// Takes a diameter but stores a radius, in whole units: 34 and 35 both give 17. Callers holding a
// radius pass twice its value.
void OmbrixStickyLabelV1::obxStickLabelSetRadius(int diameter)
{
    m_radius = diameter / 2;
    prepareGeometryChange();
    setRect(-m_radius - 1, -m_radius - 1, 2 * m_radius + 2, 2 * m_radius + 2);
    update();
}

// The base radius is the smallest size that later obxStickLabelSetText() calls start from.
void OmbrixStickyLabelV1::obxStickLabelSetBaseRadius(int diameter)
{
    m_baseRadius = diameter / 2;
    obxStickLabelSetRadius(2 * m_baseRadius);
}

QString OmbrixStickyLabelV1::obxStickLabelGetText() const
{
    return m_text;
}

// The result is not smaller than fromRadius, apart from the integer halving it shares with the
// constructor; the caller's choice of start decides whether the disc may shrink.
void OmbrixStickyLabelV1::fitToText(int fromRadius)
{
    const int w = QFontMetrics(m_font).horizontalAdvance(m_text);
    const int r = qMax(2 * fromRadius, w + 4) / 2;
    obxStickLabelSetRadius(2 * r);
}

void OmbrixStickyLabelV1::obxStickLabelSetText(QString text)
{
    m_text = text;
    // Starting from the base radius lets the disc shrink back when a long text is replaced by a
    // short one.
    fitToText(m_baseRadius);
}

QFont OmbrixStickyLabelV1::obxStickLabelGetFont() const
{
    return m_font;
}

void OmbrixStickyLabelV1::obxStickLabelSetFont(QFont font)
{
    m_font = font;
    prepareGeometryChange();
    // Starts from the current radius, so a font change can enlarge the disc but does not shrink
    // it.
    fitToText(m_radius);
}

void OmbrixStickyLabelV1::obxStickyLabelSetNormalColor(QColor color)
{
    m_normalColor = color;
    // A repaint is needed only when the changed colour is the one being shown; the other two
    // colour setters follow the same rule.
    if (m_state == 1)
        update();
}

void OmbrixStickyLabelV1::obxStickyLabelSetSelectedColor(QColor color)
{
    m_selectedColor = color;
    if (m_state == 2)
        update();
}

void OmbrixStickyLabelV1::obxStickyLabelSetClickedColor(QColor color)
{
    m_clickedColor = color;
    if (m_state == 3)
        update();
}

void OmbrixStickyLabelV1::obxStickyLabelSetNormal()
{
    m_state = 1;
    update();
}

void OmbrixStickyLabelV1::obxStickyLabelSetSelected()
{
    m_state = 2;
    update();
}

void OmbrixStickyLabelV1::obxStickyLabelSetClicked()
{
    m_state = 3;
    update();
}

int OmbrixStickyLabelV1::obxStickyLabelGetState() const
{
    return m_state;
}

QColor OmbrixStickyLabelV1::obxStickyLabelGetFillColor() const
{
    if (m_state == 2)
        return m_selectedColor;
    if (m_state == 3)
        return m_clickedColor;
    return m_normalColor;
}

void OmbrixStickyLabelV1::obxStickLabelSetConstrained(bool constrained)
{
    // The flag is read at the next position change; setting it does not move a label that is
    // already outside the limits.
    m_constrained = constrained;
}

void OmbrixStickyLabelV1::obxStickLabelSetClickable(bool clickable)
{
    if (clickable) {
        setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
        setAcceptTouchEvents(true);
    } else {
        // With no accepted buttons the label gets no mouse presses, so its pressed signals stop
        // and items beneath can receive the click.
        setAcceptedMouseButtons(Qt::NoButton);
        setAcceptTouchEvents(false);
    }
}

obx::OBX_EVAL OmbrixStickyLabelV1::obxStickLabelGetEval() const
{
    return m_eval;
}

OmbrixSmileyV1 *OmbrixStickyLabelV1::obxStickLabelGetSmiley() const
{
    return m_smiley;
}

QRectF OmbrixStickyLabelV1::boundingRect()
{
    // Centres the text in paint() and sets the face's size; radius 17 gives a square of 35.
    return QRectF(-m_radius - 0.5, -m_radius - 0.5, 2 * m_radius + 1, 2 * m_radius + 1);
}

QColor OmbrixStickyLabelV1::obxStickyLabelTextColor(const QColor &fill)
{
    const QColor rgb = fill.toRgb();
    // Weighted brightness from 0 to 255, green counting most: pure yellow gives about 227 and gets
    // black text, pure blue gives about 28 and gets white.
    const double l = 0.30 * rgb.red() + 0.59 * rgb.green() + 0.11 * rgb.blue();
    return l < 128.0 ? QColor(Qt::white) : QColor(Qt::black);
}

void OmbrixStickyLabelV1::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QColor fill = obxStickyLabelGetFillColor();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(fill, Qt::SolidPattern));
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->drawEllipse(QRect(-m_radius, -m_radius, 2 * m_radius, 2 * m_radius));
    painter->setPen(obxStickyLabelTextColor(fill));
    painter->setFont(m_font);
    painter->drawText(boundingRect(), Qt::AlignCenter, m_text);
}

void OmbrixStickyLabelV1::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Two overloads are emitted, one with the position in the label's own coordinates and one with
    // the label itself. The base handler runs afterwards, so a directly connected slot must not
    // delete the label.
    emit obxStickyLabelPressed(event->pos());
    emit obxStickyLabelPressed(static_cast<QObject *>(this));
    QGraphicsEllipseItem::mousePressEvent(event);
}

void OmbrixStickyLabelV1::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    emit obxStickyLabelReleased(event->pos());
    QGraphicsEllipseItem::mouseReleaseEvent(event);
}

void OmbrixStickyLabelV1::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    emit obxStickyLabelMoved(event->pos());
    QGraphicsEllipseItem::mouseMoveEvent(event);
    event->setAccepted(false);
}

QVariant OmbrixStickyLabelV1::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // This change is announced before the move, and the value returned is the position used.
    // Returning a corrected point therefore holds the disc inside its parent without a second
    // move.
    if (change == ItemPositionChange && scene() && m_constrained && parentItem()) {
        QPointF p = value.toPointF();
        const QRectF parentRect = parentItem()->boundingRect();
        const qreal w = parentRect.width();
        const qreal h = parentRect.height();
        // Limits for the centre, one radius in from the edges and measured from the parent's
        // origin. In a parent of 200 by 100 with radius 17, a move to (190, 5) becomes (183, 17).
        const QRectF allowed(m_radius, m_radius, w - 2 * m_radius, h - 2 * m_radius);
        if (!allowed.contains(p)) {
            p.setX(qMin(qMax(p.x(), qreal(m_radius)), w - m_radius));
            p.setY(qMin(qMax(p.y(), qreal(m_radius)), h - m_radius));
        }
        return p;
    }
    // Moves handled by the constraint have returned already and do not emit this. During a
    // position change pos() is still the old place; the new one is in value.
    emit obxStickyLabelChange(change, pos());
    return QGraphicsEllipseItem::itemChange(change, value);
}

void OmbrixStickyLabelV1::obxStickLabelSetEval(obx::OBX_EVAL eval)
{
    // The face is a child item, so it moves with the label and is deleted with it.
    if (!m_smiley) {
        m_smiley = new OmbrixSmileyV1(this);
        // The name must match the property declared by the face, since the animation finds it by
        // that string.
        m_animation = new QPropertyAnimation(m_smiley, "opacity");
        m_animation->setDuration(500);
        m_animation->setStartValue(1.0);
        m_animation->setEndValue(0.0);
        m_smiley->setPos(-m_radius - 0.5, -m_radius - 0.5);
    }
    m_eval = eval;
    QString path;
    switch (eval) {
    case obx::evalA:
        path = QStringLiteral(":/stickyLabel/A");
        break;
    case obx::evalB:
        path = QStringLiteral(":/stickyLabel/B");
        break;
    case obx::evalC:
        path = QStringLiteral(":/stickyLabel/C");
        break;
    case obx::evalD:
        path = QStringLiteral(":/stickyLabel/D");
        break;
    case obx::evalY:
        path = QStringLiteral(":/stickyLabel/Y");
        break;
    case obx::evalZ:
        path = QStringLiteral(":/stickyLabel/Z");
        break;
    // Any other value leaves the path empty, so the face is given an empty pixmap and shows
    // nothing.
    default:
        break;
    }
    QPixmap picture;
    if (!path.isEmpty())
        picture.load(path);
    const QSize box = boundingRect().size().toSize();
    if (!picture.isNull())
        picture = picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_smiley->setPixmap(picture);
    // An earlier fade leaves the face at opacity 0 and hidden; both have to be undone before it
    // can be seen again.
    m_smiley->setProperty("opacity", 1.0);
    m_smiley->setVisible(true);
}

void OmbrixStickyLabelV1::obxStickLabelRemoveEval()
{
    // Without an evaluation there is no face and no animation to start.
    if (!m_smiley)
        return;
    m_animation->start();
    // The animation is reused, so connecting at each removal would pile up calls to hide(). Hiding
    // waits for the end of the 500 ms fade, and the face stays available for the next evaluation.
    if (!m_fadeConnected) {
        connect(m_animation, &QPropertyAnimation::finished, m_smiley, &OmbrixSmileyV1::hide);
        m_fadeConnected = true;
    }
}
