/*
 * Declares the row of heads as a graphics widget with one picture item and one stored state per
 * head. Callers change a head by index and read states back; the last call's mode and number are
 * kept so that a resize can redraw the row.
 */
#ifndef OMBRIXGRAPHICSTETESWIDGETV1_H
#define OMBRIXGRAPHICSTETESWIDGETV1_H

#include "ombrixexercicecommonv1.h"

#include <QBrush>
#include <QGraphicsWidget>
#include <QList>
#include <QMap>
#include <QPen>

class QGraphicsPixmapItem;

// The row of evaluation heads, one per exercise of the sequence.
class OmbrixGraphicsTetesWidgetV1 : public QGraphicsWidget
{
    Q_OBJECT
public:
    OmbrixGraphicsTetesWidgetV1(int nbTetes, int taille, QGraphicsWidget *parent = nullptr);
    ~OmbrixGraphicsTetesWidgetV1() override;

    void initialiseTetes(int nbTetes);
    void initialiseTetes(int nbTetes, QGraphicsWidget *parent);
    void setEtatTete(int index, obx::OBX_EVAL etat, bool evaluation = true, int numero = -1);
    void setTailleTetes(int taille);
    obx::OBX_EVAL etatTete(int index) const;
    int tailleTetes() const;
    QList<obx::OBX_EVAL> etatsTetes() const;
    void setPenBrush(const QPen &pen, const QBrush &brush);

    // The picture items of the heads, in order (for the exercises and tests).
    QList<QGraphicsPixmapItem *> tetes() const { return m_tetes; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

private:
    // Owned by this widget and deleted in its destructor.
    QMap<obx::OBX_EVAL, QString> *m_noms;
    // Same length and order as m_tetes.
    QList<obx::OBX_EVAL> m_etats;
    QSize m_taille;
    int m_gap;
    int m_margin;
    // The items are children of this widget; callers of tetes() must not delete them.
    QList<QGraphicsPixmapItem *> m_tetes;
    QPen m_pen;
    QBrush m_brush;
    // Index given in the last setEtatTete call, or -1 after the row is rebuilt or resized.
    int m_dernierIndex;
    bool m_dernierEvaluation;
    int m_dernierNumero;
};

#endif
