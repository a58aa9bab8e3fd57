/*
 * Draws a button in a graphics scene and opens a slides player when it is clicked with the left
 * button. The release handler emits a signal, which the constructor connects to the item's own
 * slot, so outside listeners and the item react to the same event. The slot builds the player
 * once, reuses it while it exists, and shows the host widget around it.
 */
#include "ombrixmediagraphicsbuttonv1.h"

#include "ombrixcontrolaudiov1.h"
#include "ombrixmediabuttonv1.h"
#include "ombrixmultimediav1.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

static void initMediaGraphicsButtonResources()
{
    // The same resource as the widget version of the button, which supplies the pictures for both.
    Q_INIT_RESOURCE(ombrixmediabuttonv1);
}

OmbrixMediaGraphicsButtonV1::OmbrixMediaGraphicsButtonV1(QGraphicsItem *parentItem, QWidget *playerHost,
                                                         QList<OmbrixMediaMedias> medias, int ttsLanguage,
                                                         bool showText)
    : QGraphicsObject(nullptr),
      m_medias(medias),
      m_ttsLanguage(ttsLanguage),
      m_showText(showText),
      m_playerHost(playerHost)
{
    initMediaGraphicsButtonResources();
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setFlags(QGraphicsItem::ItemSendsGeometryChanges | QGraphicsItem::ItemClipsToShape);
    setAcceptHoverEvents(true);
    m_normalPicturePath = QStringLiteral(":/controlaudio/more");
    m_hoverPicturePath = QStringLiteral(":/controlaudio/more_hover");
    // Has to follow the two paths, since it loads the pictures from them.
    setButtonSize(30, 30);
    connect(this, &OmbrixMediaGraphicsButtonV1::signalObxGraphicsButtonClicGaucheReleased, this,
            &OmbrixMediaGraphicsButtonV1::slotObxCreateMultiMedia, Qt::UniqueConnection);
    setParentItem(parentItem);
    // The host stays out of sight until the first left click shows it.
    if (playerHost)
        playerHost->hide();
}

OmbrixMediaGraphicsButtonV1::~OmbrixMediaGraphicsButtonV1()
{
    // A player made without host would outlive its button as a stray window.
    if (m_player && m_playerIsOwnWindow)
        m_player->deleteLater();
}

void OmbrixMediaGraphicsButtonV1::setButtonSize(int width, int height)
{
    m_size = QSize(width, height);
    // Scaled from the resource again each time; scaling the previous result up after scaling it
    // down would blur it.
    m_normalPicture = QPixmap(m_normalPicturePath).scaled(m_size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_hoverPicture = QPixmap(m_hoverPicturePath).scaled(m_size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    prepareGeometryChange();
    update(boundingRect());
}

QRectF OmbrixMediaGraphicsButtonV1::boundingRect() const
{
    return QRectF(0, 0, m_size.width(), m_size.height());
}

void OmbrixMediaGraphicsButtonV1::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    const QPixmap &picture = m_notHovered ? m_normalPicture : m_hoverPicture;
    painter->drawPixmap(boundingRect(), picture, QRectF(picture.rect()));
}

void OmbrixMediaGraphicsButtonV1::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    m_notHovered = false;
    QGraphicsObject::hoverEnterEvent(event);
}

void OmbrixMediaGraphicsButtonV1::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    m_notHovered = true;
    QGraphicsObject::hoverLeaveEvent(event);
}

void OmbrixMediaGraphicsButtonV1::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsObject::mousePressEvent(event);
    // Accepted, so that the release comes to this item.
    event->accept();
}

// Both signals carry the centre of the item in its own coordinates, not the mouse position. A size
// of 30 by 30 gives 15, 15; an odd size such as 25 gives 12.5, rounded to 13.
void OmbrixMediaGraphicsButtonV1::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF centre = boundingRect().center();
    const QPoint point(qRound(centre.x()), qRound(centre.y()));
    if (event->button() == Qt::LeftButton)
        emit signalObxGraphicsButtonClicGaucheReleased(point);
    else if (event->button() == Qt::RightButton)
        emit signalObxGraphicsButtonClicDroitReleased(point);
    QGraphicsObject::mouseReleaseEvent(event);
}

void OmbrixMediaGraphicsButtonV1::slotObxCreateMultiMedia()
{
    if (!m_player) {
        // A host that was deleted reads as null here, so the player becomes a window of its own
        // and the destructor has to remove it.
        m_playerIsOwnWindow = !m_playerHost;
        m_player = OmbrixMediaButtonV1::makeSlidesPlayer(m_medias, m_ttsLanguage, m_showText, m_playerHost);
        if (m_playerHost) {
            // The bar's hide button closes the whole host, not just the player in it. The
            // connection is made once per player, as this branch runs only at creation.
            connect(m_player->obxMultiMediaGetControlAudio(),
                    &OmbrixControlAudioV1::signalObxControlAudioBtnHideClicked, m_playerHost.data(), &QWidget::hide,
                    Qt::UniqueConnection);
            // Takes the size the host has at this moment; later clicks do not measure it again.
            m_player->setFixedSize(m_playerHost->size());
            m_player->move(0, 0);
        }
    }
    m_player->show();
    emit signalObxGraphicsButtonMultiMediaWidgetCreated(m_player);
    // A child is not visible while its parent is hidden, so showing the player alone would not be
    // enough. The host appears after the signal, which lets receivers adjust the player first.
    if (m_playerHost)
        m_playerHost->show();
}
