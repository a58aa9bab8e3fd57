/*
 * Clicks on a picture item with synthetic mouse events and checks the chain of numbered dots and
 * arrows that results. Except for longChain, which needs no view, the tests work through a Stage,
 * whose scene coordinates equal viewport pixels. The chain is read back from two parallel lists:
 * edges().at(i) is the arrow that ends at stickyLabels().at(i), and entry 0 is null. Positions
 * come in two scales: pixels for clicks and pos(), fractions of the picture's width and height for
 * the calls that get or set the whole chain.
 */
#include "dotlinepixmapitem.h"
#include "ombrixedgev1.h"
#include "ombrixstickylabelv1.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QtTest>

// A picture item in a shown view, so that synthetic clicks reach it.
struct Stage
{
    Stage(int w = 400, int h = 300)
    {
        QPixmap pixmap(w, h);
        pixmap.fill(Qt::white);
        item = new DotlinePixmapItem();
        item->setPixmap(pixmap);
        scene.addItem(item);
        view.setScene(&scene);
        // Top left alignment, no scroll bars and no frame keep scene point (100, 100) at viewport
        // pixel (100, 100). The view is 20 pixels larger than the scene, so a centred scene would
        // be shifted.
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setFrameShape(QFrame::NoFrame);
        view.resize(w + 20, h + 20);
        view.setSceneRect(0, 0, w, h);
        view.show();
        // Mouse events are sent only after the window is exposed, when its geometry is settled.
        QTest::qWaitForWindowExposed(&view);
    }
    // An item takes itself out of its scene when deleted. This body runs before the members are
    // destroyed, so the scene no longer holds the item and does not delete it again.
    ~Stage() { delete item; }
    QPoint at(QPointF scenePos) const { return view.mapFromScene(scenePos); }
    void click(QPointF pos, Qt::MouseButton button)
    {
        QTest::mouseClick(view.viewport(), button, Qt::NoModifier, at(pos));
    }

    QGraphicsScene scene;
    QGraphicsView view;
    DotlinePixmapItem *item = nullptr;
};

class TestDotlinePixmapItem : public QObject
{
    Q_OBJECT
private slots:
    // A long chain costs its length: each dot hears of every change of its own (its
    // scene, its visibility) and finds its arrows without searching the chain.
    // (Taking a picture of 100,000 dots out of a scene still costs Qt's own index more.)
    void longChain()
    {
        const int count = 100000;
        QGraphicsScene scene;
        // as the editor's: one picture shown at a time needs no spatial index
        scene.setItemIndexMethod(QGraphicsScene::NoIndex);
        auto *item = new DotlinePixmapItem();
        QPixmap pixmap(500, 400);
        pixmap.fill(Qt::white);
        item->setPixmap(pixmap);
        QList<QPointF> dots;
        // Fills a grid of 500 columns by 200 rows in fractions of the picture: dot 501 is at
        // (0.002, 0.005) and the last one, 99999, at (0.998, 0.995).
        for (int i = 0; i < count; ++i)
            dots << QPointF((i % 500) / 500.0, (i / 500) / 200.0);
        item->obxDotlinePixmapItemSetStickyLabels(dots);
        scene.addItem(item);
        // Hiding and showing sends a visibility change through the dots. No time is asserted: a
        // search of the chain for each dot would show as a very long run.
        item->hide();
        item->show();
        QCOMPARE(item->stickyLabels().size(), count);
        QCOMPARE(item->obxDotlinePixmapItemGetStickyLabels().size(), count);
        OmbrixStickyLabelV1 *last = item->stickyLabels().last();
        last->setPos(10, 10);
        QCOMPARE(item->edges().last()->obxEdgeDest(), last);
        // the scene, gone first, takes the item with it
    }

    void clicksBuildTheChain()
    {
        Stage s;
        // QGraphicsItem::UserType is 65536, so this is UserType + 3. Code that uses
        // qgraphicsitem_cast depends on the number staying the same.
        QCOMPARE(s.item->type(), 65539);
        s.click(QPointF(100, 100), Qt::LeftButton);
        QCOMPARE(s.item->stickyLabels().size(), 1);
        QCOMPARE(s.item->edges().size(), 1);
        // The first dot has no predecessor, so its arrow is a null entry. It keeps both lists the
        // same length; code that walks edges() must expect it.
        QVERIFY(!s.item->edges().at(0));
        QCOMPARE(s.item->stickyLabels().at(0)->obxStickLabelGetText(), QStringLiteral("1"));
        QCOMPARE(s.item->stickyLabels().at(0)->pos(), QPointF(100, 100));

        s.click(QPointF(250, 150), Qt::LeftButton);
        QCOMPARE(s.item->stickyLabels().size(), 2);
        OmbrixEdgeV1 *edge = s.item->edges().at(1);
        QVERIFY(edge);
        QCOMPARE(edge->obxEdgeSource(), s.item->stickyLabels().at(0));
        QCOMPARE(edge->obxEdgeDest(), s.item->stickyLabels().at(1));
        // Arrows lie below the dots, so the end of a line neither covers a dot nor takes its
        // clicks.
        QVERIFY(edge->zValue() < s.item->stickyLabels().at(0)->zValue());

        // a click on a dot belongs to the dot: nothing added, nothing removed
        s.click(QPointF(100, 100), Qt::LeftButton);
        s.click(QPointF(100, 100), Qt::RightButton);
        QCOMPARE(s.item->stickyLabels().size(), 2);

        s.click(QPointF(300, 250), Qt::LeftButton);
        // A right click on a free place removes the last dot and its arrow, wherever the click
        // falls: here dot 3 at (300, 250) goes after a click at (50, 250). The next dot is
        // numbered 3 again and linked from dot 2.
        s.click(QPointF(50, 250), Qt::RightButton);
        QCOMPARE(s.item->stickyLabels().size(), 2);
        QCOMPARE(s.item->edges().size(), 2);
        s.click(QPointF(320, 60), Qt::LeftButton);
        QCOMPARE(s.item->stickyLabels().at(2)->obxStickLabelGetText(), QStringLiteral("3"));
        QCOMPARE(s.item->edges().at(2)->obxEdgeSource(), s.item->stickyLabels().at(1));
    }

    void rightClickOnEmptyAndMiddleButton()
    {
        Stage s;
        QSignalSpy press(s.item, &DotlinePixmapItem::obxGraphicsPixmapPressEvent);
        QSignalSpy release(s.item, &DotlinePixmapItem::obxGraphicsPixmapReleaseEvent);
        s.click(QPointF(100, 100), Qt::RightButton);
        QCOMPARE(s.item->stickyLabels().size(), 0);
        QCOMPARE(s.item->edges().size(), 0);
        s.click(QPointF(100, 100), Qt::MiddleButton);
        // The right and the middle click each give one press and one release, even though neither
        // changes the empty chain.
        QCOMPARE(press.size(), 2);
        QCOMPARE(release.size(), 2);
        QCOMPARE(s.item->stickyLabels().size(), 0);
        s.click(QPointF(100, 100), Qt::LeftButton);
        s.click(QPointF(200, 200), Qt::RightButton);
        QCOMPARE(s.item->stickyLabels().size(), 0);
        QCOMPARE(s.item->edges().size(), 0);
    }

    void dotLandsAtReleaseAndInsideMargin()
    {
        Stage s;
        QTest::mousePress(s.view.viewport(), Qt::LeftButton, Qt::NoModifier, s.at(QPointF(50, 50)));
        // The event is built by hand to carry the left button as held, with no button as its
        // cause, which is how Qt reports a move during a drag.
        QMouseEvent move(QEvent::MouseMove, s.at(QPointF(150, 120)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(s.view.viewport(), &move);
        QTest::mouseRelease(s.view.viewport(), Qt::LeftButton, Qt::NoModifier, s.at(QPointF(150, 120)));
        QCOMPARE(s.item->stickyLabels().size(), 1);
        QCOMPARE(s.item->stickyLabels().at(0)->pos(), QPointF(150, 120));

        // This point is 5 pixels from the right and top edges. The centre is moved inwards until
        // the whole dot fits: a radius of 20 would give (380, 20).
        s.click(QPointF(395, 5), Qt::LeftButton);
        const int r = s.item->stickyLabels().at(1)->obxStickLabelGetRadius();
        QCOMPARE(s.item->stickyLabels().at(1)->pos(), QPointF(400 - r, r));
    }

    void dragMovesDotAndKeepsNumbers()
    {
        Stage s;
        s.click(QPointF(50, 50), Qt::LeftButton);
        s.click(QPointF(150, 50), Qt::LeftButton);
        s.click(QPointF(250, 50), Qt::LeftButton);
        OmbrixStickyLabelV1 *second = s.item->stickyLabels().at(1);
        QTest::mousePress(s.view.viewport(), Qt::LeftButton, Qt::NoModifier, s.at(QPointF(150, 50)));
        QMouseEvent move(QEvent::MouseMove, s.at(QPointF(160, 200)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(s.view.viewport(), &move);
        QTest::mouseRelease(s.view.viewport(), Qt::LeftButton, Qt::NoModifier, s.at(QPointF(160, 200)));
        QCOMPARE(s.item->stickyLabels().size(), 3);
        // The same object has moved: a press on a dot followed by a drag neither adds a dot nor
        // renumbers the chain.
        QCOMPARE(second->pos(), QPointF(160, 200));
        QCOMPARE(second->obxStickLabelGetText(), QStringLiteral("2"));
        // the arrows read the moved dot
        QVERIFY(s.item->edges().at(1)->boundingRect().contains(QPointF(155, 150)));
    }

    void relativeChainRoundTrip()
    {
        Stage small(400, 300);
        small.click(QPointF(100, 75), Qt::LeftButton);
        small.click(QPointF(200, 150), Qt::LeftButton);
        // Pixels are divided by the picture's size: (100, 75) on 400 x 300 gives (0.25, 0.25). On
        // the 800 x 600 picture below, the same fraction lands at (200, 150).
        const QList<QPointF> rel = small.item->obxDotlinePixmapItemGetStickyLabels();
        QCOMPARE(rel, (QList<QPointF>{QPointF(0.25, 0.25), QPointF(0.5, 0.5)}));

        DotlinePixmapItem big;
        QPixmap pixmap(800, 600);
        pixmap.fill(Qt::gray);
        big.setPixmap(pixmap);
        big.obxDotlinePixmapItemSetStickyLabels(rel);
        QCOMPARE(big.stickyLabels().size(), 2);
        QCOMPARE(big.stickyLabels().at(0)->pos(), QPointF(200, 150));
        QCOMPARE(big.stickyLabels().at(1)->pos(), QPointF(400, 300));
        QVERIFY(big.edges().at(1));
        // appended after the dots already there
        big.obxDotlinePixmapItemSetStickyLabels({QPointF(0.1, 0.1)});
        // Numbering and linking go on from the existing chain, so the appended dot is 3 and its
        // arrow starts at dot 2.
        QCOMPARE(big.stickyLabels().at(2)->obxStickLabelGetText(), QStringLiteral("3"));
        QCOMPARE(big.edges().at(2)->obxEdgeSource(), big.stickyLabels().at(1));
        QCOMPARE(big.obxDotlinePixmapItemGetStickyLabels().size(), 3);

        // no picture to place them on: the relative dots are kept as they came
        DotlinePixmapItem empty;
        empty.obxDotlinePixmapItemSetStickyLabels(rel);
        QVERIFY(!empty.obxDotlinePixmapItemIsReadable());
        QCOMPARE(empty.obxDotlinePixmapItemGetStickyLabels(), rel);
    }

    // The item takes a diameter and returns it unchanged from radius(), while each dot holds half
    // of it, rounded down: 41 gives 20.
    void lookReachesDots_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("radius");
        QTest::newRow("60") << 60 << 30;
        QTest::newRow("41") << 41 << 20;
    }
    void lookReachesDots()
    {
        QFETCH(int, size);
        QFETCH(int, radius);
        Stage s;
        s.click(QPointF(100, 100), Qt::LeftButton);
        // Set after the first dot and before the second, so the look must reach dots already
        // placed as well as those added later.
        s.item->setRadius(size);
        s.item->setNormalColor(Qt::black);
        QCOMPARE(s.item->stickyLabels().at(0)->obxStickyLabelGetFillColor(), QColor(Qt::black));
        s.click(QPointF(300, 200), Qt::LeftButton);
        QCOMPARE(s.item->stickyLabels().at(1)->obxStickyLabelGetFillColor(), QColor(Qt::black));
        QCOMPARE(s.item->radius(), size);
        QCOMPARE(s.item->stickyLabels().at(0)->obxStickLabelGetRadius(), radius);
        QCOMPARE(s.item->stickyLabels().at(1)->obxStickLabelGetRadius(), radius);
    }
};

QTEST_MAIN(TestDotlinePixmapItem)
#include "tst_dotlinepixmapitem.moc"
