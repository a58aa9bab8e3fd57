/*
 * Adds a timer to the message box that calls close() each time the given milliseconds have passed;
 * with zero or a negative value the timer is created but not started.
 */
#include "ombrixmessageboxpulsev1.h"

#include <QTimer>

OmbrixMessageBoxPulseV1::OmbrixMessageBoxPulseV1(const QString &title, const QString &text, bool deleteOnClose,
                                                 int milliseconds, QWidget *parent)
    : OmbrixMessageBoxV1(title, text, deleteOnClose, parent),
      m_pulseTimer(new QTimer(this))
{
    if (milliseconds > 0) {
        connect(m_pulseTimer, &QTimer::timeout, this, &QWidget::close);
        m_pulseTimer->start(milliseconds);
    }
}

OmbrixMessageBoxPulseV1::~OmbrixMessageBoxPulseV1()
{
    m_pulseTimer->deleteLater();
}
