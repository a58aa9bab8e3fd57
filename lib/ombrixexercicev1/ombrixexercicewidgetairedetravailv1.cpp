/*
 * Shows one borderless graphics view over a scene with a background picture at its bottom, and
 * keeps widget and view at the size of that picture times the display ratio. Both setObxImageFond
 * overloads store the unscaled picture and end in setDimensionsWidget, which the home page's
 * dimensionsChangees signal also runs. The constructor has to create the scene and its background
 * item before it sets the first picture, since both of those steps write to that item.
 */
#include "ombrixexercicewidgetairedetravailv1.h"
#include "ombrixexercicev1services.h"
#include "ombrixpageaccueilv1.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <cmath>

void Ui_OmbrixExerciceWidgetAireDeTravailV1::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("OmbrixExerciceWidgetAireDeTravailV1"));
    form->setEnabled(true);
    form->resize(885, 385);
    form->setFocusPolicy(Qt::StrongFocus);
    gvPrincipale = new QGraphicsView(form);
    gvPrincipale->setObjectName(QStringLiteral("gvPrincipale"));
    gvPrincipale->setGeometry(0, 0, 875, 611);
    gvPrincipale->setMinimumSize(99, 100);
    gvPrincipale->setFocusPolicy(Qt::StrongFocus);
    gvPrincipale->setAcceptDrops(true);
    gvPrincipale->setFrameShape(QFrame::NoFrame);
    gvPrincipale->setFrameShadow(QFrame::Raised);
    gvPrincipale->setLineWidth(0);
    gvPrincipale->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gvPrincipale->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gvPrincipale->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_OmbrixExerciceWidgetAireDeTravailV1::retranslateUi(QWidget *form)
{
    form->setWindowTitle(QCoreApplication::translate("OmbrixExerciceWidgetAireDeTravailV1", "Form"));
}

OmbrixExerciceWidgetAireDeTravailV1::OmbrixExerciceWidgetAireDeTravailV1(QWidget *parent)
    : QWidget(parent),
      ui(new Ui::OmbrixExerciceWidgetAireDeTravailV1),
      scene(nullptr),
      itemFond(nullptr)
{
    OmbrixExerciceServicesV1::initResources();
    setStyleSheet(QStringLiteral("background-color: transparent"));
    ui->setupUi(this);
    // Without a home page no signal drives the resizing, and the size changes only when a picture
    // is set.
    if (OmbrixPageAccueilV1 *page = OmbrixExerciceServicesV1::homePage(parent))
        connect(page, &OmbrixPageAccueilV1::dimensionsChangees, this, &OmbrixExerciceWidgetAireDeTravailV1::setDimensionsWidget,
                Qt::UniqueConnection);

    scene = new QGraphicsScene(ui->gvPrincipale);
    scene->setObjectName(QStringLiteral("gsPrincipale"));
    ui->gvPrincipale->setScene(scene);
    ui->gvPrincipale->setSceneRect(0, 0, ui->gvPrincipale->width(), ui->gvPrincipale->height());
    ui->gvPrincipale->setStyleSheet(QStringLiteral("background-color: transparent;"));

    itemFond = new QGraphicsPixmapItem();
    scene->addItem(itemFond);
    // Items start at a Z value of 0, so what is added later with that default lies in front of the
    // picture.
    itemFond->setZValue(-10);
    setObxImageFond(QStringLiteral(":/ombrixexercicev1/fonds/airedetravail"));
}

OmbrixExerciceWidgetAireDeTravailV1::~OmbrixExerciceWidgetAireDeTravailV1()
{
    // The scene goes first while its parent, the view, still exists. Deleting ui frees only the
    // pointers: the view itself is a child of this widget and goes with it.
    delete scene; // with every item the exercises left in it
    delete ui;
}

void OmbrixExerciceWidgetAireDeTravailV1::setObxImageFond(const QString &path)
{
    setObxImageFond(QPixmap(path));
}

void OmbrixExerciceWidgetAireDeTravailV1::setObxImageFond(const QPixmap &picture)
{
    // Kept unscaled, so that each change of ratio starts from the original and not from a scaled
    // copy.
    imageFond = picture;
    itemFond->setPixmap(imageFond);
    setDimensionsWidget();
}

bool OmbrixExerciceWidgetAireDeTravailV1::obxFermer()
{
    return close();
}

void OmbrixExerciceWidgetAireDeTravailV1::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void OmbrixExerciceWidgetAireDeTravailV1::setDimensionsWidget()
{
    const double r = double(OmbrixExerciceServicesV1::displayRatioValue());
    // Stays null, with a size of 0 by 0, when there is no picture. Otherwise sides round to the
    // nearest pixel: 333 at a ratio of 1.5 is 499.5, which becomes 500.
    QPixmap scaled;
    if (!imageFond.isNull())
        scaled = imageFond.scaled(int(std::floor(imageFond.width() * r + 0.5)),
                                  int(std::floor(imageFond.height() * r + 0.5)), Qt::KeepAspectRatio,
                                  Qt::SmoothTransformation);
    setFixedSize(scaled.size());
    itemFond->setPixmap(scaled);
    ui->gvPrincipale->setFixedSize(scaled.size());
}
