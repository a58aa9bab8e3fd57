#include <QtTest>
#include <QApplication>

#include "activityfilter.h"

class TestActivityFilter : public QObject
{
    Q_OBJECT
    static void sendEvent(ActivityFilter &f, QEvent::Type type)
    {
        QObject target;
        QEvent e(type);
        QVERIFY(!f.eventFilter(&target, &e)); // never swallowed
    }
    static QTimer *timerOf(ActivityFilter &f) { return f.findChild<QTimer *>(); }

private slots:
    void inactiveOncePerInterval()
    {
        ActivityFilter f;
        QCOMPARE(f.interval(), 3000);
        QVERIFY(f.running());
        f.setInterval(200);
        sendEvent(f, QEvent::KeyPress); // restart with the short interval
        QSignalSpy inactive(&f, &ActivityFilter::userInactive);
        QVERIFY(inactive.wait(10000));
        // The timer repeats: the idle user is told again.
        QVERIFY(inactive.wait(10000));
    }

    void eventsKeepTheUserActive()
    {
        ActivityFilter f;
        // A long interval against short pauses, so that a slow machine cannot fail it.
        f.setInterval(5000);
        sendEvent(f, QEvent::KeyPress);
        QSignalSpy inactive(&f, &ActivityFilter::userInactive);
        QSignalSpy active(&f, &ActivityFilter::userActive);
        for (int i = 0; i < 20; ++i) {
            QTest::qWait(100);
            sendEvent(f, QEvent::KeyPress);
        }
        QCOMPARE(inactive.count(), 0);
        QCOMPARE(active.count(), 0); // only mouse moves say "active"
        QVERIFY(inactive.wait(20000));
    }

    void timerEventsDoNotCount()
    {
        ActivityFilter f;
        f.setInterval(200);
        sendEvent(f, QEvent::KeyPress);
        QSignalSpy inactive(&f, &ActivityFilter::userInactive);
        for (int i = 0; i < 5; ++i)
            sendEvent(f, QEvent::Timer);
        QVERIFY(inactive.wait(10000));
    }

    void mouseMoveAlwaysActive()
    {
        ActivityFilter f;
        QSignalSpy active(&f, &ActivityFilter::userActive);
        sendEvent(f, QEvent::MouseMove);
        sendEvent(f, QEvent::MouseMove);
        f.setRunning(false);
        sendEvent(f, QEvent::MouseMove);
        QCOMPARE(active.count(), 3);
        // Switched off, even a mouse move does not restart the countdown.
        QVERIFY(!f.running());
    }

    void switchingOffAndOn()
    {
        ActivityFilter f;
        f.setInterval(150);
        sendEvent(f, QEvent::KeyPress);
        QSignalSpy inactive(&f, &ActivityFilter::userInactive);
        f.setRunning(false);
        QVERIFY(!f.running());
        sendEvent(f, QEvent::KeyPress);
        QVERIFY(!f.running());
        QTest::qWait(600);
        QCOMPARE(inactive.count(), 0);
        f.setRunning(true);
        QVERIFY(!f.running()); // until the next event that is not a timer event
        sendEvent(f, QEvent::Timer);
        QVERIFY(!f.running());
        sendEvent(f, QEvent::KeyPress);
        QVERIFY(f.running());
        QVERIFY(inactive.wait(10000));
    }

    void newIntervalOnNextRestart()
    {
        ActivityFilter f;
        QCOMPARE(timerOf(f)->interval(), 3000);
        f.setProperty("interval", 6000);
        QCOMPARE(f.property("interval").toInt(), 6000);
        QCOMPARE(timerOf(f)->interval(), 3000);
        sendEvent(f, QEvent::Paint);
        QCOMPARE(timerOf(f)->interval(), 6000);
    }

    void installedOnApplication()
    {
        ActivityFilter f;
        f.setInterval(10000);
        qApp->installEventFilter(&f);
        QSignalSpy active(&f, &ActivityFilter::userActive);
        QWidget w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseMove(&w, QPoint(5, 5));
        QTest::mouseMove(&w, QPoint(15, 15));
        QTRY_VERIFY(active.count() >= 1);
        qApp->removeEventFilter(&f);
    }
};

QTEST_MAIN(TestActivityFilter)
#include "tst_activityfilter.moc"
