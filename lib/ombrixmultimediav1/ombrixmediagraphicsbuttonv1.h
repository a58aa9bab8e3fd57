/*
 * Declares a scene item that stands in for a button and keeps a link to the player it opens. Mouse
 * and hover handlers feed the signals and the choice of picture, while the private slot creates or
 * shows the player. The host widget is only referenced, never owned.
 */
#ifndef OMBRIXMEDIAGRAPHICSBUTTONV1_H
#define OMBRIXMEDIAGRAPHICSBUTTONV1_H

#include <QGraphicsObject>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QSize>

#include "ombrixmediamedias.h"

// The signal and the getter need only the name; receivers that use the player include its header.
class OmbrixMultiMediaV1;

// The media button as an item of a graphics scene: a normal and a hover picture; a
// left-button release opens a slides player inside the given host widget.
class OmbrixMediaGraphicsButtonV1 : public QGraphicsObject
{
    Q_OBJECT
public:
    OmbrixMediaGraphicsButtonV1(QGraphicsItem *parentItem, QWidget *playerHost, QList<OmbrixMediaMedias> medias,
                                int ttsLanguage, bool showText);
    ~OmbrixMediaGraphicsButtonV1() override;

    void setButtonSize(int width, int height);
    OmbrixMultiMediaV1 *player() const { return m_player.data(); }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void signalObxGraphicsButtonClicDroitReleased(QPoint ButtonCenterPosition);
    void signalObxGraphicsButtonClicGaucheReleased(QPoint ButtonCenterPosition);
    // Emitted at each opening, not just the first.
    void signalObxGraphicsButtonMultiMediaWidgetCreated(OmbrixMultiMediaV1 *multimediawidget);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private slots:
    void slotObxCreateMultiMedia();

private:
    QList<OmbrixMediaMedias> m_medias;
    int m_ttsLanguage;
    // Guarded, since a host that is deleted takes the player with it.
    QPointer<OmbrixMultiMediaV1> m_player;
    // True when the player was built without a host, in which case the destructor schedules its
    // deletion.
    bool m_playerIsOwnWindow = false;
    bool m_showText;
    QPointer<QWidget> m_playerHost;
    // Picks the picture in paint: true for the normal one, false while the mouse is over the item.
    bool m_notHovered = true;
    // Invalid until the constructor calls setButtonSize; boundingRect is derived from it.
    QSize m_size{-1, -1};
    QString m_normalPicturePath;
    QPixmap m_normalPicture;
    QString m_hoverPicturePath;
    QPixmap m_hoverPicture;
};

#endif // OMBRIXMEDIAGRAPHICSBUTTONV1_H
