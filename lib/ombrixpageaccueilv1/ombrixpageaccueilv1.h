#ifndef OMBRIXPAGEACCUEILV1_H
#define OMBRIXPAGEACCUEILV1_H

#include <QGraphicsView>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

class QGraphicsScene;
class QPushButton;
class QSettings;
class OmbrixGraphicMenuV1;
class OmbrixZoneV1;

// The pupil's home page: one background picture with a clickable zone per exercise
// type, the graphic menu over it. It fits itself into its parent and sets the
// application's display ratio (on-screen size over the background's pixel size).
class OmbrixPageAccueilV1 : public QGraphicsView
{
    Q_OBJECT
public:
    explicit OmbrixPageAccueilV1(QWidget *parent);
    OmbrixPageAccueilV1(int first, QWidget *parent, int second);
    ~OmbrixPageAccueilV1() override;

    void updateZonesActivity(bool allInactive);
    void showBubbles(bool visible, bool all);
    void retranslateBubbles();
    int secondValue() const { return m_second; }
    float ratio() const { return m_ratio; }

    bool eventFilter(QObject *watched, QEvent *event) override;

    QList<OmbrixZoneV1 *> zones;
    OmbrixGraphicMenuV1 *graphicMenu = nullptr;
    QPushButton *btnRevenirEditeur = nullptr;

public slots:
    void setDimensionsWidget();

signals:
    void boutonPressed(int numero, QString nom);
    void boutonPressed(int numero);
    void dimensionsChangees();
    void signalObxPageAccueilMousePressed();
    // A left click on a zone that is not active now.
    void inactiveZonePressed(int numero);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void build();
    void updateBackground(const QSize &size);
    QPixmap scaledBackground(const QSize &size) const;

    QGraphicsScene *m_scene = nullptr;
    QSettings *m_settings = nullptr;
    int m_first = 0;
    QString m_backgroundPath;
    QSize m_backgroundSize; // size of the picture in the background brush
    int m_backgroundWidth = -1;
    int m_backgroundHeight = -1;
    float m_backgroundAspect = 0.0f;
    float m_ratio = 0.0f;
    OmbrixZoneV1 *m_zone = nullptr;
    int m_second = 0;
};

#endif // OMBRIXPAGEACCUEILV1_H
