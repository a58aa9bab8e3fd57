/*
 * Checks the geometry and the painting of an arrow that joins two discs. dot() makes a disc
 * centred on a point, and an edge built on two of them is asked for its head polygon, its bounding
 * rectangle or its pixels. The edge works from pointers to the discs, so it sees them move after
 * it was built. Apart from the rendering test, the discs are declared before the edge and so
 * outlive it.
 */
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "ombrixedgev1.h"
#include "ombrixstickylabelv1.h"

class TestEdge : public QObject
{
    Q_OBJECT

private:
    // The disc comes back with neither parent nor scene, so the caller owns it and has to delete
    // it.
    static OmbrixStickyLabelV1 *dot(QPointF at, int radius = 20)
    {
        auto *d = new OmbrixStickyLabelV1(radius, QString(), Qt::red, Qt::green, Qt::blue, QFont());
        d->setPos(at);
        return d;
    }

private slots:
    void head_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QPointF>("tip");
        QTest::addColumn<QPointF>("corner1");
        QTest::addColumn<QPointF>("corner2");
        // The tip stops at the rim of the target disc: 100 - 20 = 80. With a head size of 10, the
        // corners lie 10 x cos 30° = 8.66 further back, at 71.34, and 10 x sin 30° = 5 to each
        // side.
        QTest::newRow("rightwards") << QPointF(0, 0) << QPointF(100, 0) << QPointF(80, 0) << QPointF(71.34, 5)
                                    << QPointF(71.34, -5);
        // The same head turned by a quarter. The y axis points down, so the first corner moves to
        // the negative x side.
        QTest::newRow("downwards") << QPointF(0, 0) << QPointF(0, 100) << QPointF(0, 80) << QPointF(-5, 71.34)
                                   << QPointF(5, 71.34);
    }
    void head()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(QPointF, tip);
        QFETCH(QPointF, corner1);
        QFETCH(QPointF, corner2);
        std::unique_ptr<OmbrixStickyLabelV1> a(dot(from)), b(dot(to));
        OmbrixEdgeV1 edge(a.get(), b.get(), 10, 2);
        const QPolygonF head = edge.obxEdgeHead();
        QCOMPARE(head.size(), 3);
        const QList<QPointF> expected{tip, corner1, corner2};
        for (int i = 0; i < 3; ++i) {
            // The expected corners are rounded to two decimals (71.3397 is written 71.34), hence
            // the tolerance of 0.01.
            QVERIFY2(qAbs(head.at(i).x() - expected.at(i).x()) < 0.01
                         && qAbs(head.at(i).y() - expected.at(i).y()) < 0.01,
                     qPrintable(QStringLiteral("point %1 is (%2, %3)").arg(i).arg(head.at(i).x()).arg(head.at(i).y())));
        }
    }

    void touchingDiscsGetNoArrow_data()
    {
        QTest::addColumn<qreal>("distance");
        QTest::addColumn<bool>("drawn");
        // Two radii of 20 meet at a distance of 40. Up to there nothing is left to draw, and at 41
        // a gap of 1 remains.
        QTest::newRow("same place") << qreal(0) << false;
        QTest::newRow("touching") << qreal(40) << false;
        QTest::newRow("apart") << qreal(41) << true;
    }
    void touchingDiscsGetNoArrow()
    {
        QFETCH(qreal, distance);
        QFETCH(bool, drawn);
        QGraphicsScene scene(-100, -100, 300, 200);
        OmbrixStickyLabelV1 *a = dot(QPointF(0, 0));
        OmbrixStickyLabelV1 *b = dot(QPointF(distance, 0));
        // addItem gives the edge to the scene, while the discs stay outside it and are deleted by
        // hand below. The scene deletes the edge after that, so the edge's destructor must not
        // reach for its discs.
        auto *edge = new OmbrixEdgeV1(a, b, 10, 2);
        scene.addItem(edge); // the arrow alone, so any dark pixel is the arrow's
        QCOMPARE(!edge->obxEdgeHead().isEmpty(), drawn);
        QImage image(300, 200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The scene rectangle and the image are both 300 by 200, so one scene unit is one pixel
        // and the scene origin falls on pixel (100, 100).
        scene.render(&painter);
        painter.end();
        bool dark = false;
        // The scan stops at the first pixel with a grey value under 100; the white background has
        // 255.
        for (int y = 0; y < image.height() && !dark; ++y)
            for (int x = 0; x < image.width() && !dark; ++x)
                dark = qGray(image.pixel(x, y)) < 100;
        QCOMPARE(dark, drawn);
        delete a;
        delete b;
    }

    void boundingRect()
    {
        std::unique_ptr<OmbrixStickyLabelV1> a(dot(QPointF(10, 10))), b(dot(QPointF(110, 60)));
        OmbrixEdgeV1 forward(a.get(), b.get(), 10, 2);
        OmbrixEdgeV1 backward(b.get(), a.get(), 10, 2);
        // The centres span x 10 to 110 and y 10 to 60. Grown by 22.5 on each side, that starts at
        // 10 - 22.5 = -12.5 and measures 100 + 45 = 145 by 50 + 45 = 95.
        QCOMPARE(forward.boundingRect(), QRectF(-12.5, -12.5, 145, 95));
        // Swapping the ends must not produce a negative width or height.
        QCOMPARE(backward.boundingRect(), forward.boundingRect());
        // An edge without one of its discs has an empty rectangle and an empty head rather than
        // reading through the null pointer.
        OmbrixEdgeV1 dangling(nullptr, b.get(), 10, 2);
        QCOMPARE(dangling.boundingRect(), QRectF());
        QVERIFY(dangling.obxEdgeHead().isEmpty());
        // Accepting no button lets clicks pass through the arrow to the items under it.
        QCOMPARE(forward.acceptedMouseButtons(), Qt::NoButton);
    }

    void followsMovedDots()
    {
        std::unique_ptr<OmbrixStickyLabelV1> a(dot(QPointF(0, 0))), b(dot(QPointF(100, 0)));
        OmbrixEdgeV1 edge(a.get(), b.get(), 10, 2);
        // Only the disc is moved and the edge is not told by the test, so the head must follow the
        // current positions: straight down, the tip is at 100 - 20 = 80.
        b->setPos(0, 100);
        QCOMPARE(edge.obxEdgeHead().first(), QPointF(0, 80));
    }
};

QTEST_MAIN(TestEdge)
#include "tst_ombrixedgev1.moc"
