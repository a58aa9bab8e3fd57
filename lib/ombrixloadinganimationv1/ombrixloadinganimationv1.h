#ifndef OMBRIXLOADINGANIMATIONV1_H
#define OMBRIXLOADINGANIMATIONV1_H

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include "ombrixsingletonv1.h"

class QGraphicsColorizeEffect;
class QLabel;
class QMovie;
class QVBoxLayout;

// The process-wide waiting overlay: an animation and an optional message laid over
// a widget that waits for slow work; the covered widget is disabled and tinted.
// Reach it through instance(); it moves from one covered widget to the next.
class OmbrixLoadingAnimationV1 : public OmbrixSingleton::OmbrixSingletonV1<OmbrixLoadingAnimationV1>, public QWidget
{
public:
    OmbrixLoadingAnimationV1();
    ~OmbrixLoadingAnimationV1() override;

    void obxLoadingAnimationStart(QWidget *coveredWidget, const QString &message);
    void obxLoadingAnimationStop(QWidget *coveredWidget);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // For the tests and callers that need to see what is shown.
    QMovie *movie() const { return m_movie.data(); }
    QLabel *messageLabel() const { return m_messageLabel; }
    QGraphicsColorizeEffect *colorizeEffect() const { return m_colorizeEffect.data(); }
    QWidget *coveredWidget() const { return m_coveredWidget.data(); }

private:
    void setupOverlay(const QString &movieFileName, const QSize &size);
    void centerOverCoveredWidget();
    QGraphicsColorizeEffect *makeColorizeEffect();

    QPointer<QLabel> m_movieLabel;
    QPointer<QMovie> m_movie;
    // Guarded: a widget deletes its effect when it dies or gets another one.
    QPointer<QGraphicsColorizeEffect> m_colorizeEffect;
    QString m_message;
    QVBoxLayout *m_layout = nullptr;
    QLabel *m_messageLabel = nullptr;
    // Guarded: an earlier covered widget may be gone while the overlay lives on.
    QPointer<QWidget> m_coveredWidget;
};

#endif // OMBRIXLOADINGANIMATIONV1_H
