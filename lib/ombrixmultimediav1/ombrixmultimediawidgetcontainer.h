#ifndef OMBRIXMULTIMEDIAWIDGETCONTAINER_H
#define OMBRIXMULTIMEDIAWIDGETCONTAINER_H

#include <QWidget>

// A plain widget that hosts a media player and lets the player outlive it: its
// destructor takes the player out before the other children go.
class OmbrixMultiMediaWidgetContainer : public QWidget
{
    Q_OBJECT
public:
    explicit OmbrixMultiMediaWidgetContainer(QWidget *parent = nullptr);
    ~OmbrixMultiMediaWidgetContainer() override;
};

#endif // OMBRIXMULTIMEDIAWIDGETCONTAINER_H
