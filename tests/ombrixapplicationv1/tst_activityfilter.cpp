/*
 * Checks ActivityFilter, an event filter that restarts a repeating timer on user input, reports
 * userInactive when the timer runs out and userActive on mouse moves. Most tests hand events
 * straight to eventFilter(), which needs no window; two install the filter on the application to
 * see real event traffic. A new interval is only stored until the next restart, so tests that
 * shorten it send a key press before they start to wait.
 */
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
        // QVERIFY returns only from this helper, so after a failure here the calling test still
        // runs on.
        QVERIFY(!f.eventFilter(&target, &e)); // never swallowed
    }
    // Works because the timer is a child object of the filter; findChild() would give null
    // otherwise.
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
        // Once the key presses stop, the 5 s interval runs out by itself.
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
        // The third move came after setRunning(false): the signal is sent whether or not the
        // countdown is switched on.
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
        // While switched off, user input must not start the timer again.
        sendEvent(f, QEvent::KeyPress);
        QVERIFY(!f.running());
        // Four times the interval of 150 ms, long enough for a countdown still running to show
        // itself.
        QTest::qWait(600);
        QCOMPARE(inactive.count(), 0);
        // Switching on only allows a restart; it does not start the timer itself.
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
        // Set by name, which also proves that the interval is a writable Qt property. The timer
        // keeps its 3000 ms until an event restarts it.
        f.setProperty("interval", 6000);
        QCOMPARE(f.property("interval").toInt(), 6000);
        QCOMPARE(timerOf(f)->interval(), 3000);
        sendEvent(f, QEvent::KeyPress);
        QCOMPARE(timerOf(f)->interval(), 6000);
    }

    // A restart takes the interval stored now: the timer's own interval tells
    // whether an event restarted the countdown, without timing anything.
    void whatCountsAsTheUser_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("counts");
        QTest::newRow("key press") << int(QEvent::KeyPress) << true;
        QTest::newRow("key release") << int(QEvent::KeyRelease) << true;
        QTest::newRow("mouse press") << int(QEvent::MouseButtonPress) << true;
        QTest::newRow("mouse move") << int(QEvent::MouseMove) << true;
        QTest::newRow("wheel") << int(QEvent::Wheel) << true;
        QTest::newRow("touch") << int(QEvent::TouchBegin) << true;
        // Qt delivers queued slot calls as MetaCall events, so they come from the program and not
        // from the user.
        QTest::newRow("posted call") << int(QEvent::MetaCall) << false;
        QTest::newRow("paint") << int(QEvent::Paint) << false;
        QTest::newRow("update request") << int(QEvent::UpdateRequest) << false;
        QTest::newRow("layout request") << int(QEvent::LayoutRequest) << false;
        QTest::newRow("socket activity") << int(QEvent::SockAct) << false;
        QTest::newRow("deferred delete") << int(QEvent::DeferredDelete) << false;
        QTest::newRow("timer") << int(QEvent::Timer) << false;
        QTest::newRow("child added") << int(QEvent::ChildAdded) << false;
    }
    void whatCountsAsTheUser()
    {
        QFETCH(int, type);
        QFETCH(bool, counts);
        ActivityFilter f;
        // Any value other than the initial 3000 would do, as the test reads the interval and never
        // waits for it.
        f.setInterval(100000);
        sendEvent(f, QEvent::Type(type));
        QCOMPARE(timerOf(f)->interval(), counts ? 100000 : 3000);
    }

    // The program's own background work (a poll posting a call now and then,
    // as Qt's network configuration watcher does) leaves the countdown to end.
    void postedBackgroundCallsLeaveTheUserInactive()
    {
        ActivityFilter f;
        // On the application object the filter sees the events of every object in the main thread,
        // including the posted ones below.
        qApp->installEventFilter(&f);
        f.setInterval(300);
        sendEvent(f, QEvent::KeyPress);
        QObject receiver;
        int calls = 0;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &receiver, [&] {
            // A queued call reaches the receiver as a MetaCall event; the line after it posts a
            // plain User event, so both kinds pass the filter.
            QMetaObject::invokeMethod(
                &receiver, [&calls] { ++calls; }, Qt::QueuedConnection);
            QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        });
        // About 15 rounds fall into one interval of 300 ms. If either kind of event counted as the
        // user, the countdown would never reach its end.
        poll.start(20);
        QSignalSpy inactive(&f, &ActivityFilter::userInactive);
        QVERIFY(inactive.wait(10000));
        // Without this the test could pass with no background call having run at all.
        QVERIFY(calls > 0);
        // The filter was declared first and is destroyed last, so it is taken out before the other
        // objects go.
        qApp->removeEventFilter(&f);
    }

    void installedOnApplication()
    {
        ActivityFilter f;
        f.setInterval(10000);
        qApp->installEventFilter(&f);
        QSignalSpy active(&f, &ActivityFilter::userActive);
        QWidget w;
        w.show();
        // The window has to be on screen before simulated mouse moves are sent to it.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseMove(&w, QPoint(5, 5));
        // A second, different position makes sure that the pointer really moves, wherever it was
        // before. One signal is enough below, as the number of moves delivered may vary.
        QTest::mouseMove(&w, QPoint(15, 15));
        QTRY_VERIFY(active.count() >= 1);
        qApp->removeEventFilter(&f);
    }
};

QTEST_MAIN(TestActivityFilter)
#include "tst_activityfilter.moc"
