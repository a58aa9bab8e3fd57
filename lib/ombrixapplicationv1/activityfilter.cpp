#include "activityfilter.h"

#include <QEvent>
#include <QTimer>

ActivityFilter::ActivityFilter(QObject *parent)
    : QObject(parent),
      m_timer(new QTimer(this))
{
    m_timer->start(m_interval);
    connect(m_timer, &QTimer::timeout, this, &ActivityFilter::timeout);
}

ActivityFilter::~ActivityFilter() {}

bool ActivityFilter::running() const
{
    return m_timer->isActive();
}

void ActivityFilter::setRunning(bool running)
{
    m_running = running;
    if (!running)
        m_timer->stop();
}

bool ActivityFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove)
        emit userActive();
    if (m_running && event->type() != QEvent::Timer)
        m_timer->start(m_interval);
    return QObject::eventFilter(watched, event);
}

void ActivityFilter::timeout()
{
    if (m_timer->isActive())
        emit userInactive();
}
