/*
 * Tests the home page, a graphics view with four zones that each have an arrow and a bubble, by
 * fitting it into parents of several sizes and sending it mouse, key and hover events. The drawing
 * is laid out for 2048 x 1100: the page keeps that aspect inside its parent, and the resulting
 * ratio scales the zones and what belongs to them. The fit also writes this ratio to the
 * application object, which the tests share. A zone's active state decides whether it reports
 * clicks and shows its bubble under the pointer.
 */
#include <QtTest>
#include "testmain.h"
#include <QGraphicsScene>
#include <QPushButton>
#include <QTranslator>

#include "ombrixapplicationv1.h"
#include "ombrixbullev1.h"
#include "ombrixflechev1.h"
#include "ombrixgraphicmenuv1.h"
#include "ombrixpageaccueilv1.h"
#include "ombrixzonev1.h"

class TestPageAccueil : public QObject
{
    Q_OBJECT
    OmbrixApplicationV1 *app() { return static_cast<OmbrixApplicationV1 *>(qApp); }

    // Gives the middle of zone i in viewport coordinates, as the mouse events below need. rect()
    // is already scaled, so call this again after any new fit instead of keeping the point.
    static QPoint centre(OmbrixPageAccueilV1 *page, int i)
    {
        return page->mapFromScene(page->zones.at(i)->rect().center());
    }

private slots:
    void shippedZones()
    {
        QWidget parent;
        parent.resize(2048, 1100);
        // Declared after its parent, the page is destroyed first and leaves the parent's list of
        // children. In the other order the parent would delete an object that lives on the stack.
        OmbrixPageAccueilV1 page(&parent);
        QCOMPARE(page.zones.size(), 4);
        const QStringList texts{"Pointe et clique", "Suite continue", "Sauts", "Devine le suivant"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(page.zones.at(i)->numero(), i);
            QCOMPARE(page.zones.at(i)->bulle()->text(), texts.at(i));
            QVERIFY(page.zones.at(i)->actif());
            QVERIFY(!page.zones.at(i)->bulle()->isVisible());
            // 38 is the size at ratio 1; itemGeometry() expects 19 from scaledFont() at ratio 0.5.
            QCOMPARE(page.zones.at(i)->bulle()->font().pixelSize(), 38);
        }
        QCOMPARE(page.zones.at(2)->configuredRect(), QRectF(288, 846, 300, 200));
        QCOMPARE(parent.styleSheet(), QStringLiteral("background-color:rgb(31,44,78);margin: 0; border-width: 0"));
        // isHidden() reads the button's own state. The parent is not shown here, so isVisible()
        // would be false for any child and prove nothing.
        QVERIFY(page.btnRevenirEditeur->isHidden());
        QCOMPARE(page.btnRevenirEditeur->text(), QStringLiteral("Revenir à l'éditeur"));
    }

    // The fit into the parent: page size and place, display ratio, zone 0's rectangle.
    void fit_data()
    {
        QTest::addColumn<QSize>("parentSize");
        QTest::addColumn<QRect>("page");
        QTest::addColumn<float>("ratio");
        // 1920 / 1080 is narrower than 2048 / 1100, so the width is filled: 1920 * 1100 / 2048 =
        // 1031.25 gives 1031 high, (1080 - 1031) / 2 gives 24 from the top, and 1920 / 2048 =
        // 0.9375.
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QRect(0, 24, 1920, 1031) << 0.9375f;
        QTest::newRow("1280x800") << QSize(1280, 800) << QRect(0, 56, 1280, 687) << 0.625f;
        QTest::newRow("1024x600") << QSize(1024, 600) << QRect(0, 25, 1024, 549) << 0.5f;
        QTest::newRow("1024x768") << QSize(1024, 768) << QRect(0, 109, 1024, 549) << 0.5f;
        // The one parent wider than the page's aspect, so the height is filled: 600 * 2048 / 1100
        // gives 1117 wide, centred at (1280 - 1117) / 2 = 81, and the ratio comes from the
        // heights.
        QTest::newRow("1280x600") << QSize(1280, 600) << QRect(81, 0, 1117, 600) << float(600.0 / 1100.0);
        // The single-precision aspect is a hair above 2048 / 1100: the width branch, 1099 high.
        QTest::newRow("2048x1100") << QSize(2048, 1100) << QRect(0, 0, 2048, 1099) << 1.0f;
    }
    void fit()
    {
        QFETCH(QSize, parentSize);
        QFETCH(QRect, page);
        QFETCH(float, ratio);
        QWidget parent;
        parent.resize(parentSize);
        OmbrixPageAccueilV1 home(&parent);
        QSignalSpy changed(&home, &OmbrixPageAccueilV1::dimensionsChangees);
        // Resets the shared ratio after the constructor, so that, except in the row where the
        // ratio is 1, the check below passes only if setDimensionsWidget() writes it.
        float one = 1.0f;
        app()->setDisplayRatio(&one);
        home.setDimensionsWidget();
        QCOMPARE(home.geometry(), page);
        QCOMPARE(home.ratio(), ratio);
        QCOMPARE(*app()->displayRatio(), ratio);
        QCOMPARE(changed.count(), 1);
        // The scene is as large as the page in pixels: the items are scaled themselves, not the
        // view.
        QCOMPARE(home.sceneRect(), QRectF(0, 0, page.width(), page.height()));
        const double d = ratio;
        // Zone 0 is laid out at (100, 263), 300 x 287. At ratio 0.5 this gives (50, 131.5), 150 x
        // 143.5, the rectangle used in itemGeometry().
        const QRectF r(100 * d, 263 * d, 300 * d, 287 * d);
        QCOMPARE(home.zones.at(0)->rect(), r);
        QCOMPARE(home.btnRevenirEditeur->pos().y(), page.height() - home.btnRevenirEditeur->height());
        QCOMPARE(home.graphicMenu->x() + home.graphicMenu->width(), page.width());
    }

    // The background is decoded for the page as shown: fits made while it is hidden
    // (an exercise over it) must not leave the picture of an older size behind.
    void backgroundAtTheShownSize()
    {
        QWidget parent;
        parent.resize(1280, 800);
        OmbrixPageAccueilV1 *page = new OmbrixPageAccueilV1(&parent);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QCOMPARE(page->backgroundBrush().texture().size(), QSize(1280, 687));

        // The two fits differ in size, 1280 x 687 then 1024 x 549, so a picture left from the
        // first shows up in its dimensions.
        page->hide();
        parent.resize(1024, 600);
        page->setDimensionsWidget();
        page->show();
        QCOMPARE(page->size(), QSize(1024, 549));
        QCOMPARE(page->backgroundBrush().texture().size(), QSize(1024, 549));
    }

    // Zone 0 at ratio 0.5, its arrow and bubble; zone 2's text baseline at ratio 1.
    void itemGeometry()
    {
        QWidget parent;
        parent.resize(1024, 768);
        OmbrixPageAccueilV1 page(&parent);
        OmbrixZoneV1 *zone = page.zones.at(0);
        QCOMPARE(zone->rect(), QRectF(50, 131.5, 150, 143.5));
        // The bounding rectangle reaches 20 further left and up than the picture and ends at the
        // same right and bottom edges: 113 - 20 = 93, and 93 + 49 = 113 + 29.
        QCOMPARE(zone->fleche()->pictureRect(), QRect(113, 173, 29, 29));
        QCOMPARE(zone->fleche()->boundingRect(), QRectF(93, 153, 49, 49));
        OmbrixBulleV1 *bulle = zone->bulle();
        QCOMPARE(bulle->scaledFont().pixelSize(), 19);
        // The text width depends on the installed font, so it is measured with the bubble's own
        // font instead of being written as a number. One pixel is left for rounding.
        const int t = int(QFontMetricsF(bulle->scaledFont()).horizontalAdvance(bulle->text()));
        QVERIFY(qAbs(bulle->pictureRect().width() - (t + 20)) <= 1);
        QCOMPARE(bulle->pictureRect().height(), 37);
        OmbrixZoneV1 *sauts = page.zones.at(2);
        // A zone can be rescaled without its page. At ratio 1 its coordinates are those of the
        // 2048 x 1100 layout, although the page was fitted at 0.5.
        sauts->setRatio(1.0f);
        QCOMPARE(sauts->bulle()->textOrigin(), QPoint(427, 1040));
    }

    // In every language each bubble stays off the other zones; a longer translation grows
    // its bubble around the place drawn for the shipped text.
    void bubblesOffOtherZones_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("French") << QString();
        QTest::newRow("English") << QStringLiteral("en");
    }
    void bubblesOffOtherZones()
    {
        QFETCH(QString, language);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral("grovane-dotline_") + language,
                                    QStringLiteral(OMBRIX_BINARY_DIR) + QStringLiteral("/lang")));
            QCoreApplication::installTranslator(&translator);
        }
        QWidget parent;
        parent.resize(2048, 1100);
        OmbrixPageAccueilV1 page(&parent);
        // The order matters: page is built with the translator installed and shipped after its
        // removal, so translated and shipped bubbles can be compared side by side. In the French
        // row nothing was installed and the call has no effect.
        QCoreApplication::removeTranslator(&translator);
        QWidget shippedParent;
        shippedParent.resize(2048, 1100);
        OmbrixPageAccueilV1 shipped(&shippedParent);
        for (int i = 0; i < page.zones.size(); ++i) {
            OmbrixBulleV1 *bulle = page.zones.at(i)->bulle();
            // Proves that the translation is in use; otherwise the English row could pass on
            // French texts.
            if (!language.isEmpty() && i == 1)
                QCOMPARE(bulle->text(), QStringLiteral("Continuous sequence"));
            // A bubble may cover its own zone, so j == i is let through.
            for (int j = 0; j < page.zones.size(); ++j)
                QVERIFY2(j == i || !bulle->pictureRect().intersects(page.zones.at(j)->rect().toRect()),
                         qPrintable(QStringLiteral("bubble %1 over zone %2").arg(i).arg(j)));
            const QRect drawn = shipped.zones.at(i)->bulle()->pictureRect();
            // A wider bubble keeps the centre of the shipped one, within a pixel because an odd
            // difference cannot be split evenly. One that is no wider keeps its left edge.
            if (bulle->pictureRect().width() > drawn.width())
                QVERIFY(qAbs(bulle->pictureRect().center().x() - drawn.center().x()) <= 1);
            else
                QCOMPARE(bulle->pictureRect().left(), drawn.left());
        }
    }

    // Clicks and pointer: an active zone reports itself, an inactive one nothing.
    void clicks()
    {
        QWidget parent;
        parent.resize(1280, 800);
        parent.show();
        OmbrixPageAccueilV1 *page = new OmbrixPageAccueilV1(&parent);
        // A child made after its parent was shown stays hidden until it is shown itself. In
        // hoverUnderThePointer() parent.show() comes later and shows the page too.
        page->show();
        // boutonPressed has two overloads, so the signature is spelled out to pick one; a single
        // press must send both.
        QSignalSpy pressed(page, SIGNAL(boutonPressed(int)));
        QSignalSpy named(page, SIGNAL(boutonPressed(int, QString)));
        QSignalSpy empty(page, &OmbrixPageAccueilV1::signalObxPageAccueilMousePressed);
        QTest::mouseClick(page->viewport(), Qt::LeftButton, Qt::NoModifier, centre(page, 3));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.at(0).at(0).toInt(), 3);
        QCOMPARE(named.at(0).at(1).toString(), QStringLiteral("Devine le suivant"));
        QCOMPARE(empty.count(), 0);

        page->zones.at(3)->setActif(false);
        QTest::mouseClick(page->viewport(), Qt::LeftButton, Qt::NoModifier, centre(page, 3));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(page->zones.at(3)->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!page->zones.at(3)->acceptHoverEvents());
        // The argument runs opposite to setActif(): false makes the zones active again, true makes
        // them inactive.
        page->updateZonesActivity(false);
        QVERIFY(page->zones.at(3)->actif());

        // A right press on an empty part: every bubble, and the hint request.
        QTest::mousePress(page->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(700, 20));
        QCOMPARE(empty.count(), 1);
        for (OmbrixZoneV1 *zone : page->zones)
            QVERIFY(zone->bulle()->isVisible());
        // The bubbles last only while the button is held, as with the space key in
        // bubblesAndSpace().
        QTest::mouseRelease(page->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(700, 20));
        for (OmbrixZoneV1 *zone : page->zones)
            QVERIFY(!zone->bulle()->isVisible());
    }

    // Pointing at an active zone shows its bubble; the zone made inactive under the
    // pointer (an exercise starting) takes its bubble away at once.
    void hoverUnderThePointer()
    {
        QWidget parent;
        parent.resize(1280, 800);
        OmbrixPageAccueilV1 *page = new OmbrixPageAccueilV1(&parent);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        OmbrixZoneV1 *zone = page->zones.at(2);
        QTest::mouseMove(page->viewport(), centre(page, 2));
        // The hover reaches the zone through the event loop, hence the retries. The checks after
        // updateZonesActivity() have none, because the bubble must be gone when that call returns.
        QTRY_VERIFY_WITH_TIMEOUT(zone->bulle()->isVisible(), 10000);
        QVERIFY(zone->isUnderMouse());
        page->updateZonesActivity(true);
        QVERIFY(!zone->bulle()->isVisible());
        QCOMPARE(zone->fleche()->picture(), QStringLiteral(":/ombrixpageaccueilv1/images/Bfleche.png"));
    }

    // showBubbles(true, false) reaches only active zones, whereas the space key shows every
    // bubble, including those of the three zones still inactive here.
    void bubblesAndSpace()
    {
        QWidget parent;
        parent.resize(1280, 800);
        OmbrixPageAccueilV1 page(&parent);
        page.updateZonesActivity(true);
        page.showBubbles(true, false);
        for (OmbrixZoneV1 *zone : page.zones)
            QVERIFY(!zone->bulle()->isVisible());
        page.zones.at(1)->setActif(true);
        page.showBubbles(true, false);
        for (OmbrixZoneV1 *zone : page.zones)
            QCOMPARE(zone->bulle()->isVisible(), zone->numero() == 1);

        // Key events are sent straight to the page, so the test needs neither focus nor a visible
        // window.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        QCoreApplication::sendEvent(&page, &press);
        for (OmbrixZoneV1 *zone : page.zones)
            QVERIFY(zone->bulle()->isVisible());
        // The last argument marks an auto-repeat. A held key can produce such releases, and hiding
        // on them would make the bubbles flicker; only the real release below hides them.
        QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(&page, &repeat);
        QVERIFY(page.zones.at(0)->bulle()->isVisible());
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
        QCoreApplication::sendEvent(&page, &release);
        for (OmbrixZoneV1 *zone : page.zones)
            QVERIFY(!zone->bulle()->isVisible());
    }

    // Hover shows the bubble and the bright arrow; leaving always hides it, and a zone
    // made inactive under the pointer drops its hover at once.
    void hover()
    {
        QGraphicsScene scene;
        // The "H" argument becomes the start of the arrow's picture name: Hfleche.png, or
        // HflecheHover.png while hovered.
        OmbrixZoneV1 *zone = new OmbrixZoneV1(0, QRectF(0, 0, 100, 100), 1.0f, QString(), QStringLiteral("Z"), QFont(),
                                              QPoint(0, 0), QPoint(10, 10), QStringLiteral("H"), 0, true);
        scene.addItem(zone);
        // The handlers are called directly with a null event, so they must not read it.
        zone->hoverEnterEvent(nullptr);
        QVERIFY(zone->bulle()->isVisible());
        QCOMPARE(zone->fleche()->picture(), QStringLiteral(":/ombrixpageaccueilv1/images/HflecheHover.png"));
        zone->setActif(false);
        zone->hoverLeaveEvent(nullptr);
        QVERIFY(!zone->bulle()->isVisible());
        QCOMPARE(zone->fleche()->picture(), QStringLiteral(":/ombrixpageaccueilv1/images/Hfleche.png"));
        zone->hoverEnterEvent(nullptr);
        QVERIFY(!zone->bulle()->isVisible());
        zone->setBorder(true, Qt::red, 4, Qt::DashLine);
        QCOMPARE(zone->pen().width(), 4);
        // With false the pen is switched off, whatever colour, width and style are passed.
        zone->setBorder(false, Qt::black, 2, Qt::DashLine);
        QCOMPARE(zone->pen().style(), Qt::NoPen);
        QCOMPARE(zone->acceptedMouseButtons(), Qt::LeftButton);
    }
};

// app() casts qApp without a check, so the tests rely on this main to create an
// OmbrixApplicationV1; QTEST_MAIN would not.
OMBRIX_APPLICATION_TEST_MAIN(TestPageAccueil)
#include "tst_ombrixpageaccueilv1.moc"
