/*
 * Declares a QWidget that wraps a graphics view, its scene and a background picture sized by the
 * display ratio. Callers choose the picture with setObxImageFond and can reach the view through ui
 * and the background through obxItemFond; the private slot does all the resizing.
 */
#ifndef OMBRIXEXERCICEWIDGETAIREDETRAVAILV1_H
#define OMBRIXEXERCICEWIDGETAIREDETRAVAILV1_H

#include <QGraphicsView>
#include <QPixmap>
#include <QWidget>

class QGraphicsPixmapItem;
class QGraphicsScene;

class Ui_OmbrixExerciceWidgetAireDeTravailV1
{
public:
    QGraphicsView *gvPrincipale = nullptr;
    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

namespace Ui {
class OmbrixExerciceWidgetAireDeTravailV1 : public Ui_OmbrixExerciceWidgetAireDeTravailV1
{};
} // namespace Ui

// The large left part of an exercise screen: a view over a scene with a background picture.
class OmbrixExerciceWidgetAireDeTravailV1 : public QWidget
{
    Q_OBJECT
public:
    explicit OmbrixExerciceWidgetAireDeTravailV1(QWidget *parent = nullptr);
    ~OmbrixExerciceWidgetAireDeTravailV1() override;

    void setObxImageFond(const QString &path);
    void setObxImageFond(const QPixmap &picture);
    bool obxFermer();

    // The scene owns this item, and each resizing replaces its pixmap.
    QGraphicsPixmapItem *obxItemFond() const { return itemFond; }

    Ui::OmbrixExerciceWidgetAireDeTravailV1 *ui;

protected:
    void changeEvent(QEvent *e) override;

private slots:
    void setDimensionsWidget();

private:
    QGraphicsScene *scene;
    // The picture as given, before any scaling.
    QPixmap imageFond;
    QGraphicsPixmapItem *itemFond;
};

#endif
