/*
 * Checks a round label drawn as a graphics item: its size, colours, movement, mouse signals and
 * the face it shows for an evaluation. Each test makes its own dot through makeDot(), and the
 * colour test renders it offscreen and reads single pixels back. Text and font feed the radius,
 * which in turn sets the rectangles, the limits of a constrained drag and the size of the face. A
 * dot belongs to the test until it joins a scene or a parent item, which then deletes it, so tests
 * hold it in a unique_ptr or hand it over, but not both.
 */
#include <QFontMetrics>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include "ombrixsmileyv1.h"
#include "ombrixstickylabelv1.h"

// Lets a QVariant carry the enum, which QSignalSpy needs to store the first argument of the change
// signal.
Q_DECLARE_METATYPE(QGraphicsItem::GraphicsItemChange)

class TestStickyLabel : public QObject
{
    Q_OBJECT

private:
    // Red is the normal colour and blue the clicked one, as stateColours() shows. The caller owns
    // the returned dot.
    static OmbrixStickyLabelV1 *makeDot(int radius, const QString &text = QString(), const QFont &font = QFont())
    {
        return new OmbrixStickyLabelV1(radius, text, Qt::red, Qt::green, Qt::blue, font);
    }

    // The colour painted at offset (dx, dy) from the dot's centre.
    static QColor colourAt(OmbrixStickyLabelV1 *dot, int dx = 0, int dy = 0)
    {
        // The scene spans -50 to 50 and the image has 100 pixels, so one unit is one pixel and the
        // centre falls on pixel (50, 50). Offset (22, 22) is read at pixel (72, 72).
        QGraphicsScene scene(-50, -50, 100, 100);
        scene.addItem(dot);
        dot->setPos(0, 0);
        QImage image(100, 100, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 100, 100), QRectF(-50, -50, 100, 100));
        painter.end();
        // Hands the dot back to the caller; otherwise the local scene would delete it on return
        // and the next call would use a dead pointer.
        scene.removeItem(dot);
        return image.pixelColor(50 + dx, 50 + dy);
    }

private slots:
    void radiusFitsText()
    {
        QFont font;
        font.setPixelSize(30);
        const QString longText = QStringLiteral("123456789");
        // The radius must hold the text width plus 4. With a width of 150, for example, it becomes
        // (150 + 4) / 2 = 77, and rect() runs from -78 over 156 units, one unit beyond the disc on
        // every side. The check below makes sure that the text, not the base radius of 20,
        // decides.
        const int w = QFontMetrics(font).horizontalAdvance(longText);
        QVERIFY2(w + 4 > 40, "the text must be wider than the disc for this test");

        std::unique_ptr<OmbrixStickyLabelV1> blank(makeDot(20, QString(), font));
        QCOMPARE(blank->obxStickLabelGetRadius(), 20);

        std::unique_ptr<OmbrixStickyLabelV1> dot(makeDot(20, longText, font));
        QCOMPARE(dot->obxStickLabelGetRadius(), (w + 4) / 2);
        QCOMPARE(dot->rect(),
                 QRectF(-dot->obxStickLabelGetRadius() - 1, -dot->obxStickLabelGetRadius() - 1,
                        2 * dot->obxStickLabelGetRadius() + 2, 2 * dot->obxStickLabelGetRadius() + 2));

        // A short text starts again from the base radius.
        dot->obxStickLabelSetText(QStringLiteral("1"));
        QCOMPARE(dot->obxStickLabelGetRadius(), 20);
        QCOMPARE(dot->obxStickLabelGetText(), QStringLiteral("1"));
    }

    // A font change can only enlarge the disc, unlike a text change, which starts again from the
    // base radius.
    void fontNeverShrinks()
    {
        QFont small;
        small.setPixelSize(10);
        QFont big;
        big.setPixelSize(60);
        std::unique_ptr<OmbrixStickyLabelV1> dot(makeDot(10, QStringLiteral("88"), small));
        const int before = dot->obxStickLabelGetRadius();
        dot->obxStickLabelSetFont(big);
        const int grown = dot->obxStickLabelGetRadius();
        QVERIFY(grown > before);
        dot->obxStickLabelSetFont(small);
        QCOMPARE(dot->obxStickLabelGetRadius(), grown);
    }

    // The two setters treat a large value differently: a radius of 41 is ignored and leaves 20,
    // while a base radius of 80 is taken as 40 and moves the current radius along. The bounding
    // rectangle is then 2 * 40 + 1 = 81 wide.
    void radiusSetters()
    {
        std::unique_ptr<OmbrixStickyLabelV1> dot(makeDot(20));
        dot->obxStickLabelSetRadius(41);
        QCOMPARE(dot->obxStickLabelGetRadius(), 20);
        QCOMPARE(dot->obxStickLabelGetBaseRadius(), 20);
        dot->obxStickLabelSetBaseRadius(80);
        QCOMPARE(dot->obxStickLabelGetBaseRadius(), 40);
        QCOMPARE(dot->obxStickLabelGetRadius(), 40);
        QCOMPARE(dot->boundingRect(), QRectF(-40.5, -40.5, 81, 81));
    }

    // The text is white on dark fills and black on light ones, judged by weighted brightness: blue
    // gives 0.11 * 255 = 28.05, yellow (0.30 + 0.59) * 255 = 226.95. For a grey the brightness is
    // the grey value itself, so the two grey rows place the switch between 120 and 130. The last
    // row stores its colour as HSV and must get the same answer as the RGB yellow.
    void textColour_data()
    {
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("text");
        QTest::newRow("blue, L 28.05") << QColor(0, 0, 255) << QColor(Qt::white);
        QTest::newRow("yellow, L 226.95") << QColor(255, 255, 0) << QColor(Qt::black);
        QTest::newRow("grey 120") << QColor(120, 120, 120) << QColor(Qt::white);
        QTest::newRow("grey 130") << QColor(130, 130, 130) << QColor(Qt::black);
        QTest::newRow("hsv yellow") << QColor::fromHsv(60, 255, 255) << QColor(Qt::black);
    }
    void textColour()
    {
        QFETCH(QColor, fill);
        QFETCH(QColor, text);
        QCOMPARE(OmbrixStickyLabelV1::obxStickyLabelTextColor(fill), text);
    }

    // The dot goes in and out of a fresh scene at every colourAt() call, so the test keeps
    // ownership and deletes it at the end. The white pixel read last lies about 31 units from the
    // centre, beyond the radius of 20.
    void stateColours()
    {
        OmbrixStickyLabelV1 *dot = makeDot(20);
        QCOMPARE(colourAt(dot), QColor(Qt::red));
        // A colour of another state only shows when that state is entered.
        dot->obxStickyLabelSetSelectedColor(Qt::yellow);
        QCOMPARE(colourAt(dot), QColor(Qt::red));
        dot->obxStickyLabelSetSelected();
        QCOMPARE(colourAt(dot), QColor(Qt::yellow));
        dot->obxStickyLabelSetClicked();
        QCOMPARE(colourAt(dot), QColor(Qt::blue));
        dot->obxStickyLabelSetNormalColor(Qt::magenta);
        dot->obxStickyLabelSetNormal();
        QCOMPARE(colourAt(dot), QColor(Qt::magenta));
        // Outside the disc nothing is painted.
        QCOMPARE(colourAt(dot, 22, 22), QColor(Qt::white));
        delete dot;
    }

    // The centre has to stay one radius (10) inside the parent. In a 100 x 80 parent x runs from
    // 10 to 90 and y from 10 to 70, so (-5, 90) becomes (10, 70). A parent 15 wide leaves no valid
    // range, as the lower bound 10 exceeds the upper bound 15 - 10 = 5; the upper one wins.
    void constrainedDrag_data()
    {
        QTest::addColumn<QSizeF>("parentSize");
        QTest::addColumn<QPointF>("proposed");
        QTest::addColumn<QPointF>("expected");
        QTest::newRow("clamped") << QSizeF(100, 80) << QPointF(-5, 90) << QPointF(10, 70);
        QTest::newRow("inside") << QSizeF(100, 80) << QPointF(50, 40) << QPointF(50, 40);
        QTest::newRow("narrow parent") << QSizeF(15, 80) << QPointF(-3, 40) << QPointF(5, 40);
    }
    void constrainedDrag()
    {
        QFETCH(QSizeF, parentSize);
        QFETCH(QPointF, proposed);
        QFETCH(QPointF, expected);
        QGraphicsScene scene;
        auto *parent = new QGraphicsRectItem(QRectF(QPointF(0, 0), parentSize));
        // A pen would add half its width around the parent's bounding rectangle; without one it is
        // exactly parentSize.
        parent->setPen(Qt::NoPen);
        scene.addItem(parent);
        OmbrixStickyLabelV1 *dot = makeDot(10);
        dot->setParentItem(parent);
        // Moves made from code pass through the same limits as a drag with the mouse.
        dot->setPos(proposed);
        QCOMPARE(dot->pos(), expected);

        dot->obxStickLabelSetConstrained(false);
        dot->setPos(proposed);
        QCOMPARE(dot->pos(), proposed);
    }

    void changeSignalCarriesNewPosition()
    {
        QGraphicsScene scene;
        OmbrixStickyLabelV1 *dot = makeDot(10);
        scene.addItem(dot);
        // The spy looks up argument types by the name written in the signal, here without the
        // QGraphicsItem scope, so that short name has to be registered before the spy is made.
        qRegisterMetaType<QGraphicsItem::GraphicsItemChange>("GraphicsItemChange");
        QSignalSpy spy(dot, &OmbrixStickyLabelV1::obxStickyLabelChange);
        dot->setPos(30, 40);
        bool seen = false;
        // One setPos() can report several kinds of change; only the one sent after the move has to
        // carry the new position.
        for (const auto &args : spy) {
            if (args.at(0).value<QGraphicsItem::GraphicsItemChange>() == QGraphicsItem::ItemPositionHasChanged)
                seen = args.at(1).toPointF() == QPointF(30, 40);
        }
        QVERIFY(seen);
    }

    void pressEmitsBothSignals()
    {
        QGraphicsScene scene(0, 0, 200, 200);
        QGraphicsView view(&scene);
        // Larger than the 200 x 200 scene, so no scroll bars appear.
        view.setFixedSize(220, 220);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        OmbrixStickyLabelV1 *dot = makeDot(20);
        scene.addItem(dot);
        dot->setPos(100, 100);
        QSignalSpy pos(dot, qOverload<QPointF>(&OmbrixStickyLabelV1::obxStickyLabelPressed));
        QSignalSpy obj(dot, qOverload<QObject *>(&OmbrixStickyLabelV1::obxStickyLabelPressed));
        // The click lands 5 units right of the centre at (100, 100), so the signal must carry an x
        // near 5 in the dot's own coordinates. The tolerance further down covers rounding to whole
        // pixels.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.mapFromScene(QPointF(105, 100)));
        QCOMPARE(pos.count(), 1);
        QCOMPARE(obj.count(), 1);
        QCOMPARE(obj.at(0).at(0).value<QObject *>(), static_cast<QObject *>(dot));
        QVERIFY(qAbs(pos.at(0).at(0).toPointF().x() - 5) < 1.5);

        dot->obxStickLabelSetClickable(false);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.mapFromScene(QPointF(100, 100)));
        QCOMPARE(pos.count(), 1);
    }

    void evaluationFace()
    {
        std::unique_ptr<OmbrixStickyLabelV1> dot(makeDot(20));
        QVERIFY(!dot->obxStickLabelGetSmiley());
        dot->obxStickLabelRemoveEval(); // nothing to fade

        dot->obxStickLabelSetEval(obx::evalA);
        // The face item is created by the first evaluation, so callers must expect a null pointer
        // before that. It is a child of the dot and covers its bounding square: 2 * 20 + 1 = 41
        // units from -20.5.
        OmbrixSmileyV1 *face = dot->obxStickLabelGetSmiley();
        QVERIFY(face);
        QVERIFY(face->isVisible());
        QCOMPARE(face->parentItem(), static_cast<QGraphicsItem *>(dot.get()));
        QCOMPARE(face->pos(), QPointF(-20.5, -20.5));
        QCOMPARE(face->pixmap().size(), QSize(41, 41));
        const QImage happy = face->pixmap().toImage();

        dot->obxStickLabelSetEval(obx::evalD);
        QCOMPARE(dot->obxStickLabelGetSmiley(), face); // the same face item again
        QCOMPARE(dot->obxStickLabelGetEval(), obx::evalD);
        QVERIFY(face->pixmap().toImage() != happy);

        // A value outside A..Z shows nothing.
        dot->obxStickLabelSetEval(static_cast<obx::OBX_EVAL>(6));
        QVERIFY(face->pixmap().isNull());

        dot->obxStickLabelSetEval(obx::evalZ);
        dot->obxStickLabelRemoveEval();
        // Removal fades the face over time and hides it at the end, so the test waits instead of
        // checking at once.
        QTRY_VERIFY_WITH_TIMEOUT(!face->isVisible(), 5000);
        QCOMPARE(face->obxOpacity(), 0.0);

        // A new evaluation after a fade has to restore both visibility and full opacity, or the
        // reused face would stay transparent.
        dot->obxStickLabelSetEval(obx::evalB);
        QVERIFY(face->isVisible());
        QCOMPARE(face->obxOpacity(), 1.0);
    }

    void smileyOpacityProperty()
    {
        OmbrixSmileyV1 face;
        face.setProperty("opacity", 0.25);
        QCOMPARE(face.property("opacity").toDouble(), 0.25);
        QCOMPARE(face.opacity(), 0.25);
        // An opacity out of range is refused and the old value stays, whereas
        // QGraphicsItem::setOpacity() alone would clamp it to 1.0.
        face.setProperty("opacity", 1.5);
        QCOMPARE(face.property("opacity").toDouble(), 0.25);
        QCOMPARE(face.opacity(), 0.25);
    }
};

QTEST_MAIN(TestStickyLabel)
#include "tst_ombrixstickylabelv1.moc"
