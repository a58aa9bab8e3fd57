/*
 * Paints a gradient over the whole widget, then blacks out the part to the right of the current
 * level.
 */
#ifndef OMBRIXAUDIOLEVELWIDGETV1_H
#define OMBRIXAUDIOLEVELWIDGETV1_H

#include <QLinearGradient>
#include <QWidget>

// Bar-graph meter of a recorder's input level (a fraction of full scale).
class OmbrixAudioLevelWidgetV1 : public QWidget
{
    Q_OBJECT
public:
    explicit OmbrixAudioLevelWidgetV1(QWidget *parent = nullptr);

    qreal obxAudioLevelWidgetGetLevel() const { return m_level; }
    bool obxAudioLevelWidgetIsActive() const { return m_active; }

public slots:
    void slotOmbrixAudioLevelWidgetSetLevel(double level);
    void slotOmbrixAudioLevelWidgetSetActivate(bool activate);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Share of the width left uncovered: 0.25 on 200 pixels starts the black at x = 50.
    qreal m_level;
    bool m_active;
    QLinearGradient m_gradient;
};

#endif // OMBRIXAUDIOLEVELWIDGETV1_H
