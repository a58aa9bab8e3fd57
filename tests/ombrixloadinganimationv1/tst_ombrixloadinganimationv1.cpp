/*
 * Checks the shared loading overlay that is laid over a widget while it is busy. A start makes the
 * overlay a child of the covered widget, disables and tints that widget and centres the overlay in
 * it; a stop hides the overlay and lifts the tint but leaves it as a child. The tests share one
 * instance and cover short-lived widgets, so most of them end with setParent(nullptr) to keep the
 * overlay from being deleted with the page.
 */
#include <QtTest>
#include <QApplication>
#include <QGraphicsColorizeEffect>
#include <QLabel>
#include <QMovie>

#include "ombrixloadinganimationv1.h"

class TestLoadingAnimation : public QObject
{
    Q_OBJECT
private:
    // Each half is rounded down before the subtraction, and the order matters: for widths of 300
    // and 83 this gives 150 - 41 = 109, where halving the difference would give 108.
    static QPoint centred(QWidget *covered, QWidget *overlay)
    {
        return QPoint(covered->width() / 2 - overlay->width() / 2, covered->height() / 2 - overlay->height() / 2);
    }

private slots:
    // Has to stay the first test, since QtTest runs the slots in the order of their declaration
    // and the later ones start the shared movie.
    void instanceIsSharedAndStartsHidden()
    {
        OmbrixLoadingAnimationV1 *a = OmbrixLoadingAnimationV1::instance();
        QCOMPARE(OmbrixLoadingAnimationV1::instance(), a);
        QVERIFY(!a->isVisible());
        QVERIFY(a->movie()->isValid());
        // The frame count and size describe the animation itself and change with it.
        QCOMPARE(a->movie()->frameCount(), 15);
        QCOMPARE(a->movie()->currentFrameNumber(), 0);
        QCOMPARE(a->movie()->currentPixmap().size(), QSize(83, 80));
    }

    void startCoversDisablesTintsAndCentres()
    {
        QWidget page;
        page.resize(600, 400);
        page.show();
        auto *a = OmbrixLoadingAnimationV1::instance();
        a->obxLoadingAnimationStart(&page, QStringLiteral("Recherche..."));
        QCOMPARE(a->parentWidget(), &page);
        QVERIFY(a->isVisible());
        QVERIFY(!page.isEnabled());
        QCOMPARE(page.graphicsEffect(), a->colorizeEffect());
        QVERIFY(a->colorizeEffect()->isEnabled());
        QCOMPARE(a->colorizeEffect()->color(), QColor("gray"));
        QCOMPARE(a->messageLabel()->text(), QStringLiteral("Recherche..."));
        QCOMPARE(a->movie()->state(), QMovie::Running);
        QCOMPARE(a->pos(), centred(&page, a));

        // A second start with no message keeps the first one and does not restart.
        QSignalSpy restarted(a->movie(), &QMovie::started);
        // The new size moves the centre, so the position checked below cannot be left over from
        // the first start.
        page.resize(300, 900);
        a->obxLoadingAnimationStart(&page, QString());
        QVERIFY(a->isVisible());
        QCOMPARE(a->messageLabel()->text(), QStringLiteral("Recherche..."));
        QCOMPARE(restarted.count(), 0);
        QCOMPARE(a->pos(), centred(&page, a));

        a->obxLoadingAnimationStop(&page);
        QVERIFY(page.isEnabled());
        QVERIFY(!a->isVisible());
        QCOMPARE(a->movie()->state(), QMovie::NotRunning);
        QVERIFY(!page.graphicsEffect()->isEnabled());
        // The stopped overlay is hidden but still a child of the page, as the tint is still its
        // effect, merely switched off. The next start uses both again.
        QCOMPARE(a->parentWidget(), &page);

        // Tinted again on the next start.
        a->obxLoadingAnimationStart(&page, QString());
        QVERIFY(page.graphicsEffect()->isEnabled());
        QVERIFY(a->isVisible());
        a->obxLoadingAnimationStop(&page);
        // A stop while nothing runs only re-enables and switches the tint off.
        page.setEnabled(false);
        // The page is disabled and tinted by hand, with the movie at rest, to show that a stop
        // does not depend on a start before it.
        page.graphicsEffect()->setEnabled(true);
        a->obxLoadingAnimationStop(&page);
        QVERIFY(page.isEnabled());
        QVERIFY(!page.graphicsEffect()->isEnabled());
        // The page is destroyed at the end of this function and would take the shared overlay with
        // it.
        a->setParent(nullptr);
    }

    void resizeKeepsItCentredInTheCurrentWidget()
    {
        QWidget first, second;
        first.resize(500, 500);
        second.resize(400, 300);
        first.show();
        second.show();
        auto *a = OmbrixLoadingAnimationV1::instance();
        a->obxLoadingAnimationStart(&first, QStringLiteral("un"));
        // There is no stop in between: starting on another widget is enough to move the overlay
        // and its tint there.
        a->obxLoadingAnimationStart(&second, QString());
        QCOMPARE(a->parentWidget(), &second);
        // The effect moved with the overlay.
        QCOMPARE(first.graphicsEffect(), nullptr);
        QCOMPARE(second.graphicsEffect(), a->colorizeEffect());

        second.resize(800, 700);
        // Lets pending resize events be delivered before the position is read.
        QApplication::processEvents();
        QCOMPARE(a->pos(), centred(&second, a));
        // Moved off centre on purpose. After the former widget is resized the overlay must be
        // centred again, and in second, not in first.
        a->move(1, 1);
        first.resize(200, 200);
        QApplication::processEvents();
        QCOMPARE(a->pos(), centred(&second, a));

        // Smaller than the overlay: negative coordinates, clipped by the widget.
        second.resize(20, 20);
        QApplication::processEvents();
        // With an overlay 100 wide, x would be 10 - 50 = -40. The position is not held at 0, so
        // the middle of the overlay stays in view.
        QVERIFY(a->pos().x() < 0 && a->pos().y() < 0);
        a->obxLoadingAnimationStop(&second);
        a->setParent(nullptr);
    }

    void aReplacedOrDestroyedTintIsMadeAgain()
    {
        auto *a = OmbrixLoadingAnimationV1::instance();
        QWidget page;
        page.resize(100, 100);
        a->obxLoadingAnimationStart(&page, QStringLiteral("x"));
        a->obxLoadingAnimationStop(&page);
        // The widget deletes the tint when it is given another effect.
        page.setGraphicsEffect(new QGraphicsColorizeEffect);
        // The accessor gives null once the tint is deleted, and the next start makes another one.
        QVERIFY(a->colorizeEffect() == nullptr);
        a->obxLoadingAnimationStart(&page, QString());
        QVERIFY(a->colorizeEffect());
        QCOMPARE(page.graphicsEffect(), a->colorizeEffect());
        a->obxLoadingAnimationStop(&page);
        a->setParent(nullptr);
    }

    void survivesTheCoveredWidgetsDestruction()
    {
        // On the heap, so that it can be destroyed while the overlay is still showing.
        auto *page = new QWidget;
        page->resize(300, 300);
        page->show();
        // A QPointer turns null when its object is deleted; a plain pointer could not be tested
        // afterwards.
        QPointer<OmbrixLoadingAnimationV1> old = OmbrixLoadingAnimationV1::instance();
        old->obxLoadingAnimationStart(page, QStringLiteral("attente"));
        delete page; // takes the overlay (its child) with it
        QVERIFY(old.isNull());

        // After such a deletion instance() makes a new overlay, so a pointer to the old one must
        // not be kept beyond the life of the covered widget.
        OmbrixLoadingAnimationV1 *fresh = OmbrixLoadingAnimationV1::instance();
        QVERIFY(fresh);
        QWidget other;
        other.resize(200, 100);
        other.show();
        fresh->obxLoadingAnimationStart(&other, QStringLiteral("encore"));
        QVERIFY(fresh->isVisible());
        QCOMPARE(fresh->parentWidget(), &other);
        QCOMPARE(fresh->messageLabel()->text(), QStringLiteral("encore"));
        fresh->obxLoadingAnimationStop(&other);
        fresh->setParent(nullptr);
    }
};

QTEST_MAIN(TestLoadingAnimation)
#include "tst_ombrixloadinganimationv1.moc"
