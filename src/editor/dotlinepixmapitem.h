#ifndef DOTLINEPIXMAPITEM_H
#define DOTLINEPIXMAPITEM_H

#include <QColor>
#include <QHash>
#include <QGraphicsPixmapItem>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointF>

class OmbrixStickyLabelV1;
class OmbrixEdgeV1;
class QGraphicsSceneMouseEvent;

// A picture of the editor on which the teacher lays the numbered dots: a left click
// appends a dot, a right click takes the last one away, a dot drags with its arrows.
// The chain is handed out as positions relative to the picture's size.
class DotlinePixmapItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
public:
    enum { Type = QGraphicsItem::UserType + 3 };

    explicit DotlinePixmapItem(const QString &imagePath = QString(), QGraphicsItem *parent = nullptr);
    ~DotlinePixmapItem() override;

    int type() const override { return Type; }

    void setPixmap(const QPixmap &pixmap);

    void obxDotlinePixmapItemSetImagePath(const QString &path) { m_imagePath = path; }
    QString obxDotlinePixmapItemGetImagePath() const { return m_imagePath; }
    void obxDotlinePixmapItemSetImageTitle(const QString &title) { m_imageTitle = title; }
    QString obxDotlinePixmapItemGetImageTitle() const { return m_imageTitle; }
    QIcon *obxDotlinePixmapItemGetIcon() const { return m_icon; }

    void addStickyLabel(QPointF pos);
    void removeLastStickyLabel();
    QList<QPointF> obxDotlinePixmapItemGetStickyLabels() const;
    void obxDotlinePixmapItemSetStickyLabels(const QList<QPointF> &points);

    // false for a picture file that could not be read: its dots are kept as loaded
    bool obxDotlinePixmapItemIsReadable() const { return !pixmap().isNull(); }
    const QList<OmbrixStickyLabelV1 *> &stickyLabels() const { return m_stickyLabels; }
    const QList<OmbrixEdgeV1 *> &edges() const { return m_edges; }
    int radius() const { return m_stickyLabelRadius; }

    void setNormalColor(const QColor &color);
    void setSelectedColor(const QColor &color);
    void setClickedColor(const QColor &color);
    void setRadius(int radius);

signals:
    void obxGraphicsPixmapPressEvent(QPointF clicPos);
    void obxGraphicsPixmapReleaseEvent(QPointF clicPos);
    void obxGraphicsPixmapMoveEvent(QPointF mousePos);
    void obxGraphicsPixmapNormalColorChanged(QColor color);
    void obxGraphicsPixmapSelectedColorChanged(QColor color);
    void obxGraphicsPixmapClickedColorChanged(QColor color);
    void obxGraphicsPixmapRadiusChanged(int radius);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void stickyLabelMoved(const OmbrixStickyLabelV1 *label);

    QString m_imagePath;
    QString m_imageTitle;
    QIcon *m_icon = nullptr;
    QList<OmbrixStickyLabelV1 *> m_stickyLabels;
    QHash<const QObject *, int> m_labelIndex; // each dot's place in m_stickyLabels
    QList<QPointF> m_keptPoints; // relative dots of an unreadable picture
    // Each dot as it was read (place on the picture, relative place): written back as read
    // while it stays there, so that a unit saved untouched keeps its figures.
    QHash<const QObject *, QPair<QPointF, QPointF>> m_readPoints;
    QList<OmbrixEdgeV1 *> m_edges; // entry 0 is null; entry i joins dot i-1 to dot i
    QColor m_stickyLabelNormalColor = QColor(0, 0, 255);
    QColor m_stickyLabelSelectedColor = QColor(255, 0, 0);
    QColor m_stickyLabelClickedColor = QColor(0, 255, 0);
    int m_stickyLabelRadius = 40;
};

#endif // DOTLINEPIXMAPITEM_H
