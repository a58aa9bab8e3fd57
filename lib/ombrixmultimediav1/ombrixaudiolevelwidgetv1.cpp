#include "ombrixaudiolevelwidgetv1.h"

#include <QPainter>
#include <cmath>

OmbrixAudioLevelWidgetV1::OmbrixAudioLevelWidgetV1(QWidget *parent)
    : QWidget(parent),
      m_level(0.0),
      m_active(true),
      m_gradient(0, 0, 1, 0)
{
    m_gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    m_gradient.setColorAt(0, Qt::green);
    m_gradient.setColorAt(0.8, Qt::yellow);
    m_gradient.setColorAt(1, Qt::red);
}

void OmbrixAudioLevelWidgetV1::slotOmbrixAudioLevelWidgetSetLevel(double level)
{
    // NaN never compares equal, so it always counts as a change.
    if (level == m_level)
        return;
    m_level = m_active ? level : 0.0;
    update();
}

void OmbrixAudioLevelWidgetV1::slotOmbrixAudioLevelWidgetSetActivate(bool activate)
{
    m_active = activate;
    update();
}

void OmbrixAudioLevelWidgetV1::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QBrush(m_gradient));
    // A NaN or out-of-range level must not turn into an undefined integer conversion.
    double w = width() * m_level;
    int x;
    if (std::isnan(w) || w <= 0)
        x = 0;
    else if (w >= width())
        x = width();
    else
        x = static_cast<int>(w);
    painter.fillRect(QRect(x, 0, width(), height()), Qt::black);
}
