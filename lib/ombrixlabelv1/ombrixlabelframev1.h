#ifndef OMBRIXLABELFRAMEV1_H
#define OMBRIXLABELFRAMEV1_H

#include <QFont>
#include <QFrame>
#include <QMap>
#include <QStringList>

class QRandomGenerator;
class OmbrixLabelV1;

// Creates a row (or a column) of movable labels from a list of texts, lays them out by
// place, shuffles them and moves the selected one a place back or forward. Made as a
// child of an OmbrixLabelWidgetV1, whose arrows it drives, then put in its scroll area.
class OmbrixLabelFrameV1 : public QFrame
{
    Q_OBJECT
public:
    OmbrixLabelFrameV1(int orientation, QWidget *parent);

    void setLabels(QStringList texts, QString normalStyle, QString selectedStyle, QFont font);
    void shuffleLabels();
    // The same with a generator of the caller's (a seeded one gives a known order).
    void shuffleLabels(QRandomGenerator &generator);
    void setOrientation(int orientation);
    int orientation() const { return m_orientation; }
    void setLabelWidth(int width) { m_labelWidth = width; }
    void setSpacing(int spacing) { m_spacing = spacing; }
    void setOrigin(QPoint origin) { setOrigin(origin.x(), origin.y()); }
    void setOrigin(int x, int y);
    int selectedPlace() const { return m_selectedPlace; }
    QMap<int, OmbrixLabelV1 *> labelsByPlace() const;
    QMap<int, OmbrixLabelV1 *> labelsByOrder() const;
    void deselectAll();

signals:
    void btnDroiteSetVisible(bool visible);
    void btnGaucheSetVisible(bool visible);
    void btnHautSetVisible(bool visible);
    void btnBasSetVisible(bool visible);
    void btnDroiteSetEnabled(bool enabled);
    void btnGaucheSetEnabled(bool enabled);
    void btnHautSetEnabled(bool enabled);
    void btnBasSetEnabled(bool enabled);
    void OmbrixLabel_moved(OmbrixLabelV1 *etiq);

public slots:
    void moveSelectedOmbrixLabelUp();
    void moveSelectedOmbrixLabelDown();
    void moveSelectedOmbrixLabelLeft();
    void moveSelectedOmbrixLabelRight();
    void on_ombrixLabelSelected(int rang);
    void on_OmbrixLabel_moved(OmbrixLabelV1 *etiq);

protected:
    void childEvent(QChildEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool isVertical() const { return m_orientation == Qt::Vertical; }
    void layoutByPlace();
    void layoutByOrder();
    void layoutLabels(QList<OmbrixLabelV1 *> labels);
    void fitToLabels();
    void fitLabelHeights();
    void moveSelected(int step);
    bool swapPlaces(int first, int second);

    int m_orientation;
    int m_labelWidth = 0;
    int m_originX = 10;
    int m_originY = 10;
    int m_spacing = 10;
    int m_selectedPlace = -1;
    QMap<int, OmbrixLabelV1 *> m_places;
    // While setLabels builds the labels, a half-made row must not size the frame.
    bool m_building = false;
};

#endif // OMBRIXLABELFRAMEV1_H
