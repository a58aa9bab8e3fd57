/*
 * Shows a row of head pictures on a rounded panel and remembers the evaluation state of each.
 * initialiseTetes builds the row in the waiting state, setEtatTete swaps one head's picture, and
 * setTailleTetes repositions the row and replays the stored states at the new size. The item list
 * and the state list run in parallel, so they must be changed together.
 */
#include "ombrixgraphicsteteswidgetv1.h"
#include "ombrixgraphicsellipseitem.h"
#include "ombrixexercicev1services.h"

#include <QFile>
#include <QGraphicsPixmapItem>
#include <QPainter>
#include <cmath>

OmbrixGraphicsTetesWidgetV1::OmbrixGraphicsTetesWidgetV1(int nbTetes, int taille, QGraphicsWidget *parent)
    : QGraphicsWidget(parent),
      m_noms(new QMap<obx::OBX_EVAL, QString>),
      m_taille(taille, taille),
      m_gap(15),
      m_margin(15),
      m_pen(Qt::transparent),
      m_brush(Qt::transparent, Qt::SolidPattern),
      m_dernierIndex(-1),
      m_dernierEvaluation(true),
      m_dernierNumero(-1)
{
    OmbrixExerciceServicesV1::initResources();
    // These names are also the picture file names, looked up under :/evaluation/ or :/current/
    // depending on the mode.
    m_noms->insert(obx::evalA, QStringLiteral("tresbien"));
    m_noms->insert(obx::evalB, QStringLiteral("bien"));
    m_noms->insert(obx::evalC, QStringLiteral("moyen"));
    m_noms->insert(obx::evalD, QStringLiteral("mal"));
    m_noms->insert(obx::evalY, QStringLiteral("attente"));
    m_noms->insert(obx::evalZ, QStringLiteral("rien"));
    setAutoFillBackground(false);
    initialiseTetes(nbTetes);
}

OmbrixGraphicsTetesWidgetV1::~OmbrixGraphicsTetesWidgetV1()
{
    delete m_noms;
}

void OmbrixGraphicsTetesWidgetV1::initialiseTetes(int nbTetes)
{
    // The second argument is ignored by the overload: the heads become children of this widget.
    initialiseTetes(nbTetes, parentWidget());
}

void OmbrixGraphicsTetesWidgetV1::initialiseTetes(int nbTetes, QGraphicsWidget *parent)
{
    Q_UNUSED(parent)
    qDeleteAll(m_tetes);
    // The deletion above leaves dangling pointers in the list, so it must be emptied before new
    // heads are added.
    m_tetes.clear();
    m_etats.clear();

    const QPixmap attente =
        QPixmap(QStringLiteral(":/evaluation/attente")).scaled(m_taille, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    int x = m_gap;
    for (int i = 0; i < nbTetes; ++i) {
        QGraphicsPixmapItem *tete = new QGraphicsPixmapItem(this);
        tete->setPixmap(attente);
        tete->setPos(x, m_margin);
        x += m_taille.width() + m_gap;
        m_tetes.append(tete);
        m_etats.append(obx::evalY);
        // Grows the panel with each head: three heads of 50 with gaps and margins of 15 stand at x
        // 15, 80 and 145, in a panel of 210 by 80. With no heads the geometry is left as it was.
        setGeometry(
            QRectF(pos(), QSizeF(m_gap + (i + 1) * (m_taille.width() + m_gap), m_taille.height() + 2 * m_margin)));
    }
    m_dernierIndex = -1;
}

// Shows a head either as evaluated, at normal size without a disc, or as current, larger and
// optionally numbered. An index outside the row changes no head, but the mode, number and index
// are still remembered.
void OmbrixGraphicsTetesWidgetV1::setEtatTete(int index, obx::OBX_EVAL etat, bool evaluation, int numero)
{
    m_dernierEvaluation = evaluation;
    m_dernierNumero = numero;
    if (index >= 0 && index < m_tetes.count()) {
        QGraphicsPixmapItem *tete = m_tetes.at(index);
        const QString path =
            (evaluation ? QStringLiteral(":/evaluation/") : QStringLiteral(":/current/")) + m_noms->value(etat);
        // If the picture is missing the head keeps its old look, yet the new state is still
        // recorded below.
        if (QFile::exists(path)) {
            const QPixmap pic(path);
            if (evaluation) {
                tete->setPixmap(pic.scaled(m_taille, Qt::KeepAspectRatio, Qt::SmoothTransformation));
                qDeleteAll(tete->childItems());
            } else {
                // The current head is 20% larger: 50 becomes 60.
                const QSize grand(int(std::lround(m_taille.width() * 1.2)), int(std::lround(m_taille.height() * 1.2)));
                tete->setPixmap(pic.scaled(grand, Qt::KeepAspectRatio, Qt::SmoothTransformation));
                // A negative number leaves an existing disc in place; otherwise the old disc is
                // removed first so that they do not pile up.
                if (numero >= 0) {
                    qDeleteAll(tete->childItems());
                    // As a child of the head, the disc moves and is deleted with it. Its diameter
                    // is a whole third: 50 gives 16.
                    OmbrixGraphicsEllipseItem *disque =
                        new OmbrixGraphicsEllipseItem(numero, 0, 0, m_taille.width() / 3, tete);
                    disque->setPen(QPen(QColor(104, 33, 21), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
                    disque->setBrush(QBrush(QColor(253, 250, 241)));
                }
                // Moving back by a tenth, 5 for a size of 50, keeps the larger picture centred on
                // its place. Repeating the call for the same index must not move it again, or it
                // would drift.
                if (index != m_dernierIndex)
                    tete->moveBy(-0.1 * m_taille.width(), -0.1 * m_taille.height());
            }
        }
        m_etats[index] = etat;
    }
    m_dernierIndex = index;
}

void OmbrixGraphicsTetesWidgetV1::setTailleTetes(int taille)
{
    m_taille = QSize(taille, taille);
    int x = m_gap;
    for (int i = 0; i < m_tetes.count(); ++i) {
        // The place is reset before the state is replayed, because setEtatTete may shift the head
        // from where it stands.
        m_tetes.at(i)->setPos(x, m_margin);
        x += taille + m_gap;
        setEtatTete(i, m_etats.at(i), m_dernierEvaluation, m_dernierNumero);
    }
    setGeometry(QRectF(pos(), QSizeF(m_gap + m_tetes.count() * (taille + m_gap), taille + 2 * m_margin)));
    m_dernierIndex = -1;
}

// An index outside the row answers evalZ instead of failing.
obx::OBX_EVAL OmbrixGraphicsTetesWidgetV1::etatTete(int index) const
{
    return (index >= 0 && index < m_etats.count()) ? m_etats.at(index) : obx::evalZ;
}

int OmbrixGraphicsTetesWidgetV1::tailleTetes() const
{
    return m_taille.width();
}

QList<obx::OBX_EVAL> OmbrixGraphicsTetesWidgetV1::etatsTetes() const
{
    return m_etats;
}

void OmbrixGraphicsTetesWidgetV1::setPenBrush(const QPen &pen, const QBrush &brush)
{
    m_pen = pen;
    m_brush = brush;
    update();
}

void OmbrixGraphicsTetesWidgetV1::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(m_pen);
    painter->setBrush(m_brush);
    // The gap and margin double as corner radii. The rectangle starts at 0, 0 because painting
    // uses the item's own coordinates.
    painter->drawRoundedRect(QRectF(0, 0, geometry().width(), geometry().height()), m_gap, m_margin, Qt::AbsoluteSize);
}
