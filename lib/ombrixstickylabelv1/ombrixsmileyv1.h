#ifndef OMBRIXSMILEYV1_H
#define OMBRIXSMILEYV1_H

#include <QGraphicsPixmapItem>
#include <QObject>

// The evaluation face shown over a dot; its "opacity" property is what the dot's
// fade-out animates.
class OmbrixSmileyV1 : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
    Q_PROPERTY(double opacity READ obxOpacity WRITE setObxOpacity)

public:
    explicit OmbrixSmileyV1(QGraphicsItem *parent = nullptr);

    double obxOpacity() const;
    void setObxOpacity(double value);

public slots:
    void hide();
    void show();

private:
    double m_opacity = 1.0;
};

#endif
