/*
 * Lays a movie and a message over a busy widget, which stays disabled and tinted until the stop
 * call. Starting makes the overlay a child of the covered widget, installs the tint and a resize
 * filter there, centres the overlay and runs the movie. Stopping ends the disabling and the tint
 * but leaves the overlay a child of that widget. The movie and the tint effect are reused from one
 * start to the next, and the effect is made anew if a covered widget has destroyed it.
 */
#include "ombrixloadinganimationv1.h"

#include <QEvent>
#include <QGraphicsColorizeEffect>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

static void initLoadingAnimationResources()
{
    Q_INIT_RESOURCE(ombrixloadinganimationv1);
}

OmbrixLoadingAnimationV1::OmbrixLoadingAnimationV1()
    : QWidget(nullptr, Qt::WindowFlags())
{
    initLoadingAnimationResources();
    setupOverlay(QStringLiteral(":/data/anim2"), QSize(-1, -1));
    setWindowFlags(Qt::FramelessWindowHint);
}

OmbrixLoadingAnimationV1::~OmbrixLoadingAnimationV1()
{
    // The movie has no Qt parent; the rest goes with the widget anyway.
    if (m_movie)
        m_movie->deleteLater();
    if (m_movieLabel)
        m_movieLabel->deleteLater();
    if (m_colorizeEffect)
        m_colorizeEffect->deleteLater();
    if (m_messageLabel)
        m_messageLabel->deleteLater();
}

void OmbrixLoadingAnimationV1::setupOverlay(const QString &movieFileName, const QSize &size)
{
    m_movie = new QMovie(movieFileName, QByteArray());
    makeColorizeEffect();
    if (size.width() < 1 || size.height() < 1) {
        // Holds the first frame, so the label knows its size before the first start.
        m_movie->jumpToNextFrame();
        m_movie->currentPixmap();
        m_movie->jumpToFrame(0);
    }
    m_movieLabel = new QLabel(this, Qt::FramelessWindowHint);
    m_movieLabel->setMovie(m_movie);
    m_movieLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_movieLabel->setAutoFillBackground(true);
    m_movieLabel->setAttribute(Qt::WA_TranslucentBackground, true);
    m_movieLabel->setBackgroundRole(QPalette::NoRole);

    m_messageLabel = new QLabel(this, Qt::FramelessWindowHint);
    m_messageLabel->setStyleSheet(QStringLiteral("font: bold 20px; color : black"));
    m_messageLabel->setBackgroundRole(QPalette::NoRole);
    m_messageLabel->setAlignment(Qt::AlignCenter);

    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(m_movieLabel);
    m_layout->addWidget(m_messageLabel);
    m_layout->setAlignment(Qt::AlignCenter);
    adjustSize();
    hide();
}

void OmbrixLoadingAnimationV1::obxLoadingAnimationStart(QWidget *coveredWidget, const QString &message)
{
    if (!coveredWidget)
        return;
    m_coveredWidget = coveredWidget;
    coveredWidget->installEventFilter(this);
    coveredWidget->setEnabled(false);
    // Qt takes the effect off the widget that had it before, and deletes any other effect the
    // covered widget already had.
    coveredWidget->setGraphicsEffect(m_colorizeEffect ? m_colorizeEffect.data() : makeColorizeEffect());
    m_colorizeEffect->setEnabled(true);
    coveredWidget->repaint();
    // setParent() hides the overlay, hence the show() below. The covered widget now owns it and
    // destroys it when it dies.
    setParent(coveredWidget, windowFlags());
    if (!message.isEmpty()) {
        m_message = message;
        m_messageLabel->setText(message);
        // Centring uses the width and height, so the new text must be fitted first.
        adjustSize();
    }
    centerOverCoveredWidget();
    if (m_movie && m_movie->state() != QMovie::Running)
        m_movie->start();
    show();
    update();
    // Paints at once instead of waiting for the event loop, which slow work in the caller may hold
    // up.
    repaint();
}

void OmbrixLoadingAnimationV1::obxLoadingAnimationStop(QWidget *coveredWidget)
{
    if (!coveredWidget)
        return;
    coveredWidget->setEnabled(true);
    if (m_movie && m_movie->state() == QMovie::Running) {
        m_movie->stop();
        hide();
    }
    // Disabled, not removed, so the next start can switch the same effect on again.
    if (QGraphicsEffect *effect = coveredWidget->graphicsEffect())
        effect->setEnabled(false);
}

bool OmbrixLoadingAnimationV1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        centerOverCoveredWidget();
    // The resize is only observed: the base call returns false, so the widget still handles it.
    return QWidget::eventFilter(watched, event);
}

QGraphicsColorizeEffect *OmbrixLoadingAnimationV1::makeColorizeEffect()
{
    m_colorizeEffect = new QGraphicsColorizeEffect(this);
    m_colorizeEffect->setColor(QColor(QStringLiteral("gray")));
    return m_colorizeEffect.data();
}

void OmbrixLoadingAnimationV1::centerOverCoveredWidget()
{
    if (!m_coveredWidget)
        return;
    // Integer halves: in a covered widget of 400 by 300, an overlay of 120 by 81 goes to 140, 110.
    // An overlay wider than the widget gets a negative x.
    move(m_coveredWidget->width() / 2 - width() / 2, m_coveredWidget->height() / 2 - height() / 2);
}
