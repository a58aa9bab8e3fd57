#include "activityfilter.h"

#include <QEvent>
#include <QTimer>

namespace {

// Only what a person does counts: repaints, layouts, posted calls, timers and
// socket events come from the program itself (Qt's network polling posts a call
// every few seconds, which would keep an idle user "active" for ever).
bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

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
    if (m_running && isUserInput(event->type()))
        m_timer->start(m_interval);
    return QObject::eventFilter(watched, event);
}

void ActivityFilter::timeout()
{
    if (m_timer->isActive())
        emit userInactive();
}
