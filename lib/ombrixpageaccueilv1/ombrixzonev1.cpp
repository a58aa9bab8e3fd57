/*
 * Joins a rectangle that receives the pointer with a bubble and an arrow that respond to it. The
 * constructor creates both items before calling setActif() and setRatio(), which use them. From
 * then on hover events show the bubble and switch the arrow's picture, and a change of ratio is
 * passed on to both.
 */
#include "ombrixzonev1.h"

#include "ombrixbullev1.h"
#include "ombrixflechev1.h"

#include <QBrush>
#include <QCursor>
#include <QPen>

OmbrixZoneV1::OmbrixZoneV1(int numero, QRectF rect, float ratio, QString bubblePicturePath, QString bubbleText,
                           QFont font, QPoint bubblePosition, QPoint arrowPosition, QString type, int offsetV,
                           bool actif, QGraphicsItem *parent)
    : QObject(nullptr),
      QGraphicsRectItem(parent),
      m_numero(numero),
      m_rect(rect),
      m_bubblePicturePath(bubblePicturePath),
      m_bubbleText(bubbleText),
      m_bubblePosition(bubblePosition),
      m_arrowPosition(arrowPosition),
      m_font(font),
      m_offsetV(offsetV),
      m_actif(actif),
      m_arrowPicturePath(QStringLiteral(":/ombrixpageaccueilv1/images/") + type + QStringLiteral("fleche.png")),
      m_arrowHoverPicturePath(QStringLiteral(":/ombrixpageaccueilv1/images/") + type
                              + QStringLiteral("flecheHover.png"))
{
    m_bulle = new OmbrixBulleV1(QPointF(bubblePosition), bubblePicturePath, bubbleText, offsetV, font, 1.0f);
    m_fleche = new OmbrixFlecheV1(QPointF(arrowPosition.x() - 10, arrowPosition.y() - 10), m_arrowPicturePath,
                                  m_arrowHoverPicturePath);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setBrush(QBrush(Qt::transparent, Qt::SolidPattern));
    setBorder(false, Qt::black, 2, Qt::DashLine);
    m_fleche->show();
    m_bulle->hide();
    setActif(actif);
    setRatio(ratio);
}

OmbrixZoneV1::~OmbrixZoneV1()
{
    // An item leaves its scene when it is deleted, so the scene does not delete these two again.
    delete m_bulle;
    delete m_fleche;
}

void OmbrixZoneV1::setActif(bool actif)
{
    m_actif = actif;
    setAcceptHoverEvents(actif);
    setCursor(actif ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // No leave event reaches a zone that stopped taking hover events: undo the hover now,
    // or its bubble would stay over the exercise that the click started.
    if (!actif && isUnderMouse()) {
        m_bulle->hide();
        m_fleche->setSurvol(false);
    }
}

void OmbrixZoneV1::setBorder(bool visible, QColor colour, int width, Qt::PenStyle style)
{
    if (visible)
        setPen(QPen(QBrush(colour, Qt::SolidPattern), width, style, Qt::SquareCap, Qt::BevelJoin));
    else
        setPen(Qt::NoPen);
    update();
}

void OmbrixZoneV1::setRatio(float ratio)
{
    m_ratio = ratio;
    // Scaled from the configured rectangle, not the current one, so repeated fits do not add up: a
    // width of 200 becomes 100 at ratio 0.5 and 200 again at ratio 1.
    setRect(QRectF(m_rect.x() * ratio, m_rect.y() * ratio, m_rect.width() * ratio, m_rect.height() * ratio));
    m_bulle->setRatio(ratio);
    m_fleche->setRatio(ratio);
}

void OmbrixZoneV1::setAllVisible(bool visible)
{
    m_bulle->setVisible(visible);
    // The arrow only changes its picture here; its own visibility stays as it was.
    m_fleche->setSurvol(visible);
    setVisible(visible);
}

void OmbrixZoneV1::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    if (!m_actif)
        return;
    m_bulle->show();
    m_fleche->setSurvol(true);
}

void OmbrixZoneV1::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    // Has no activity test, unlike the enter handler, so a hover is undone whatever the zone's
    // state is by then.
    m_bulle->hide();
    m_fleche->setSurvol(false);
}
