#ifndef ACTIVITYFILTER_H
#define ACTIVITYFILTER_H

#include <QObject>

class QTimer;

// Application-wide event filter: userInactive() once per interval without the
// user's input (mouse, keys, wheel, touch, tablet), userActive() on every mouse move.
class ActivityFilter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int interval READ interval WRITE setInterval)
    Q_PROPERTY(bool running READ running WRITE setRunning)
public:
    explicit ActivityFilter(QObject *parent = nullptr);
    ~ActivityFilter() override;

    int interval() const { return m_interval; }
    void setInterval(int interval) { m_interval = interval; }
    // Whether the countdown is active, not the stored flag.
    bool running() const;
    void setRunning(bool running);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void userInactive();
    void userActive();

public slots:
    void timeout();

private:
    QTimer *m_timer;
    int m_interval = 3000;
    bool m_running = true;
};

#endif // ACTIVITYFILTER_H
