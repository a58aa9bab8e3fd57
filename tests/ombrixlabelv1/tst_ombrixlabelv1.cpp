/*
 * Checks the layout, shuffling, selection, arrow moves and dragging of text labels set in a row or
 * a column. Most tests build a Row, fill it through set() and read the labels back by place. Two
 * numbers must be kept apart: a label's place, which changes when it moves, and its order, which
 * stays the index of its text in the list given to setLabels. Input comes from QtTest or
 * sendMouse, and the results are read from orders(), positions, style sheets and the state of the
 * arrow buttons.
 */
#include <QtTest>
#include <QApplication>
#include <QMimeData>
#include <QRandomGenerator>
#include <QScrollArea>

#include "ombrixflatboutonv1.h"
#include "ombrixlabelframev1.h"
#include "ombrixlabelv1.h"
#include "ombrixlabelwidgetv1.h"

namespace {

// Given to each row by set(). It must also equal the default of a label made without a frame,
// which plainLabelOnlyReportsClicks compares with it.
const QString selectedStyle = QStringLiteral("background-color: #FFDAB9");

// The arrow widget with its frame in the scroll area, as callers put them together.
struct Row
{
    OmbrixLabelWidgetV1 widget;
    // Owned by the scroll area once the constructor has called setWidget, so it is not deleted
    // here.
    OmbrixLabelFrameV1 *frame;
    explicit Row(int orientation, int labelWidth = 0)
    {
        frame = new OmbrixLabelFrameV1(orientation, &widget);
        frame->setLabelWidth(labelWidth);
        widget.scrollArea()->setWidget(frame);
        widget.resize(700, 500);
        widget.move(100, 100);
    }
    void set(const QStringList &texts) { frame->setLabels(texts, QString(), selectedStyle, QFont()); }
    OmbrixFlatBoutonV1 *button(const char *name) { return widget.findChild<OmbrixFlatBoutonV1 *>(name); }
    // Looks the label up afresh on each call, so at(1) can be another label after a move. A place
    // out of range gives a null pointer.
    OmbrixLabelV1 *at(int place) { return frame->labelsByPlace().value(place); }
    // Former places, read in the new order of places.
    QList<int> orders()
    {
        QList<int> out;
        for (OmbrixLabelV1 *l : frame->labelsByPlace())
            out << l->intOrdre();
        return out;
    }
};

// Delivers the event straight to the widget and returns once it has been handled, wherever the
// real pointer is. This lets the drag test act on the target while a drag is running.
void sendMouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    // A move has no button of its own, only the ones held down, while a press or release names the
    // left button. For a release the caller passes NoButton as held, since the button is already
    // up.
    QMouseEvent event(type, pos, w->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

} // namespace

class TestLabels : public QObject
{
    Q_OBJECT
private slots:
    // Lets QSignalSpy store the label pointer carried by OmbrixLabel_moved, which
    // arrowsMoveTheSelectedLabel reads back.
    void initTestCase() { qRegisterMetaType<OmbrixLabelV1 *>(); }

    // Margins and gaps are all 10 pixels. With widths of 30, 40 and 50 the labels start at x = 10,
    // 50 and 100, and the frame is 30 + 40 + 50 + 40 = 160 wide: one gap before each label and one
    // after the last.
    void leftToRightLayout()
    {
        Row row(Qt::Horizontal);
        row.set({"un", "deux", "trois"});
        row.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row.widget));
        const int w0 = row.at(0)->width(), w1 = row.at(1)->width(), w2 = row.at(2)->width();
        QCOMPARE(row.at(0)->pos(), QPoint(10, 10));
        QCOMPARE(row.at(1)->pos(), QPoint(10 + w0 + 10, 10));
        QCOMPARE(row.at(2)->pos(), QPoint(10 + w0 + 10 + w1 + 10, 10));
        QCOMPARE(row.at(2)->obxlabelLastPos(), row.at(2)->pos());
        const int tallest = qMax(row.at(0)->height(), qMax(row.at(1)->height(), row.at(2)->height()));
        QCOMPARE(row.frame->size(), QSize(w0 + w1 + w2 + 40, tallest + 20));
        QVERIFY(row.button("btnHaut")->isHidden() && row.button("btnBas")->isHidden());
        QVERIFY(!row.button("btnGauche")->isHidden() && !row.button("btnDroite")->isHidden());
        // Nothing is selected yet, so the two arrows are shown but cannot be used.
        QVERIFY(!row.button("btnGauche")->isEnabled() && !row.button("btnDroite")->isEnabled());
        QCOMPARE(row.at(1)->objectName(), QStringLiteral("Etiquette 1"));
        QCOMPARE(row.at(1)->textMargin(), 10);
        QVERIFY(row.at(1)->acceptDrops());
        // setWidget puts the frame under the viewport, so the scroll area is its grandparent.
        QCOMPARE(row.frame->parentWidget()->parentWidget(), row.widget.scrollArea());
    }

    void verticalLayoutWrapsToTheLabelWidth()
    {
        Row row(Qt::Vertical, 100);
        const QString longText = QStringLiteral("une étiquette dont le texte est bien trop long pour une ligne");
        row.set({"court", longText});
        row.widget.show();
        const QFontMetrics metrics(row.frame->font());
        // The short text gets the full label width too, so the column keeps straight edges.
        QCOMPARE(row.at(0)->width(), 100);
        QCOMPARE(row.at(1)->width(), 100);
        // The line count comes from the width of the unwrapped text, by integer division plus one:
        // 250 pixels in a label of 100 give 250 / 100 + 1 = 3 lines. The 20 is the vertical
        // padding.
        QCOMPARE(row.at(1)->height(), 20 + metrics.height() * (metrics.horizontalAdvance(longText) / 100 + 1));
        QCOMPARE(row.at(1)->pos(), QPoint(10, 10 + row.at(0)->height() + 10));
        // In height, the 10 is the top margin and the 20 is the gap between the two labels plus
        // the bottom margin.
        QCOMPARE(row.frame->size(), QSize(100 + 20, 10 + row.at(0)->height() + row.at(1)->height() + 20));
        QVERIFY(row.button("btnGauche")->isHidden() && row.button("btnDroite")->isHidden());
        QVERIFY(!row.button("btnHaut")->isHidden());
    }

    void shuffleDealsEveryPlaceOnce_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<quint32>("seed");
        // With a single label there is only one possible deal, so this row checks that the shuffle
        // copes with having nothing to exchange.
        QTest::newRow("one label") << 1 << 7u;
        QTest::newRow("five labels") << 5 << 42u;
        QTest::newRow("eight labels") << 8 << 2024u;
    }

    void shuffleDealsEveryPlaceOnce()
    {
        QFETCH(int, count);
        QFETCH(quint32, seed);
        Row row(Qt::Horizontal);
        QStringList texts;
        for (int i = 0; i < count; ++i)
            texts << QString::number(i * 111);
        row.set(texts);
        QRandomGenerator generator(seed);
        row.frame->shuffleLabels(generator);
        QList<int> places;
        for (OmbrixLabelV1 *l : row.frame->labelsByOrder())
            places << l->intPlace();
        // Sorted, the places must read 0 to count - 1. A place dealt twice or left out breaks the
        // sequence: 0, 1, 1, 3, 4 fails for five labels.
        std::sort(places.begin(), places.end());
        QList<int> expected;
        for (int i = 0; i < count; ++i)
            expected << i;
        QCOMPARE(places, expected);
        // Reading by place is the new visual order.
        int x = -1;
        // The x values must rise strictly, which proves that the labels were really moved on
        // screen and not just renumbered.
        for (OmbrixLabelV1 *l : row.frame->labelsByPlace()) {
            QVERIFY(l->x() > x);
            x = l->x();
        }
        // The same seed deals the same places.
        QRandomGenerator again(seed);
        // Copied before the row is filled again, because orders() reads the labels as they stand.
        const QList<int> first = row.orders();
        // Filling the row again gives the second shuffle the same starting point as the first, so
        // the seed alone decides the result.
        row.set(texts);
        row.frame->shuffleLabels(again);
        QCOMPARE(row.orders(), first);
    }

    void selectionEnablesTheArrows()
    {
        Row row(Qt::Horizontal);
        row.set({"a", "b", "c"});
        row.widget.show();
        // The press is enough to select; no release is sent.
        QTest::mousePress(row.at(0), Qt::LeftButton);
        QCOMPARE(row.frame->selectedPlace(), 0);
        // The up and down buttons are hidden in a horizontal row, yet their enabled state follows
        // left and right: place 0 blocks left and up, the last place blocks right and down.
        QVERIFY(!row.button("btnGauche")->isEnabled() && !row.button("btnHaut")->isEnabled());
        QVERIFY(row.button("btnDroite")->isEnabled() && row.button("btnBas")->isEnabled());
        QCOMPARE(row.at(0)->styleSheet(), selectedStyle);
        QTest::mousePress(row.at(2), Qt::LeftButton);
        QVERIFY(!row.button("btnDroite")->isEnabled() && !row.button("btnBas")->isEnabled());
        QVERIFY(row.button("btnGauche")->isEnabled());
        QCOMPARE(row.at(0)->styleSheet(), QString());
        QCOMPARE(row.at(2)->styleSheet(), selectedStyle);

        // A press on the arrow widget's own surface clears the selection.
        QTest::mousePress(&row.widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QCOMPARE(row.frame->selectedPlace(), -1);
        QCOMPARE(row.at(2)->styleSheet(), QString());
        QVERIFY(!row.button("btnGauche")->isEnabled());
    }

    void arrowsMoveTheSelectedLabel()
    {
        Row row(Qt::Horizontal);
        row.set({"zéro", "un", "deux", "trois"});
        row.widget.show();
        QSignalSpy moved(row.frame, &OmbrixLabelFrameV1::OmbrixLabel_moved);
        // Nothing selected: nothing moves.
        QTest::mouseClick(row.button("btnGauche"), Qt::LeftButton);
        QCOMPARE(row.orders(), QList<int>({0, 1, 2, 3}));

        QTest::mousePress(row.at(2), Qt::LeftButton);
        QTest::mouseClick(row.button("btnGauche"), Qt::LeftButton);
        // The label at place 2 changes places with its left neighbour, so orders 0, 1, 2, 3 become
        // 0, 2, 1, 3. The selection and its style travel with the label.
        QCOMPARE(row.orders(), QList<int>({0, 2, 1, 3}));
        QCOMPARE(row.frame->selectedPlace(), 1);
        QCOMPARE(row.at(1)->styleSheet(), selectedStyle);
        QCOMPARE(row.at(1)->pos(), QPoint(10 + row.at(0)->width() + 10, 10));
        // Labels differ in width, so the neighbour's position has to be worked out again from the
        // moved label's width.
        QCOMPARE(row.at(2)->pos().x(), row.at(1)->x() + row.at(1)->width() + 10);
        // One step gives one signal. The count also shows that the earlier click with nothing
        // selected sent none.
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0).at(0).value<OmbrixLabelV1 *>(), row.at(1));

        // From here the frame is called directly. At place 0 the left button is disabled, so a
        // click could not reach the frame's own limit.
        row.frame->moveSelectedOmbrixLabelLeft();
        QCOMPARE(row.frame->selectedPlace(), 0);
        // Beyond the first place: nothing changes.
        row.frame->moveSelectedOmbrixLabelLeft();
        QCOMPARE(row.orders(), QList<int>({2, 0, 1, 3}));
        QCOMPARE(row.frame->selectedPlace(), 0);
        row.frame->moveSelectedOmbrixLabelRight();
        QCOMPARE(row.orders(), QList<int>({0, 2, 1, 3}));
    }

    void dragReordersThroughTheEnteredLabel_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("onto");
        QTest::addColumn<QList<int>>("orders");
        // A drag inserts and does not swap: the label takes the target's place and those between
        // shift by one. A swap of 3 and 0 would give 3, 1, 2, 0.
        QTest::newRow("last onto first") << 3 << 0 << QList<int>({3, 0, 1, 2});
        QTest::newRow("first onto last") << 0 << 3 << QList<int>({1, 2, 3, 0});
        QTest::newRow("second onto third") << 1 << 2 << QList<int>({0, 2, 1, 3});
    }

    void dragReordersThroughTheEnteredLabel()
    {
        QFETCH(int, from);
        QFETCH(int, onto);
        QFETCH(QList<int>, orders);
        // The offscreen platform ends every drag at once; tst_ombrixlabelv1_drag runs this on X.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("needs a platform that runs drags");
        Row row(Qt::Horizontal);
        row.set({"a", "bbbbbb", "cc", "ddddddddd"});
        row.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row.widget));
        OmbrixLabelV1 *dragged = row.at(from);
        OmbrixLabelV1 *target = row.at(onto);
        QSignalSpy selected(dragged, &OmbrixLabelV1::ombrixLabelSelected);
        // Runs inside the drag's own event loop: over the target, then let go.
        QTimer::singleShot(0, target, [target] {
            // The move with the button held brings the drag over the target, and the release then
            // ends it. Without the release the drag would have no end.
            sendMouse(target, QEvent::MouseMove, target->rect().center(), Qt::LeftButton);
            sendMouse(target, QEvent::MouseButtonRelease, target->rect().center(), Qt::NoButton);
        });
        QTest::mousePress(dragged, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        // Twice the start distance is well past the threshold that turns a press into a drag; with
        // a distance of 10, x goes from 3 to 23. The timer above must be set beforehand, because
        // this call returns only when the drag is over.
        sendMouse(dragged, QEvent::MouseMove, QPoint(3 + 2 * QApplication::startDragDistance(), 3), Qt::LeftButton);
        QCOMPARE(row.orders(), orders);
        QVERIFY(dragged->isVisible());
        QCOMPARE(dragged->pos(), dragged->obxlabelLastPos());
        // The last of the two signals carries the place where the label ended up, 0 when the last
        // label is dropped onto the first.
        QCOMPARE(selected.count(), 2);
        QCOMPARE(selected.last().at(0).toInt(), onto);
        // Laid out again, the row reads the same and the labels stand edge to edge.
        QList<int> xs;
        for (OmbrixLabelV1 *l : row.frame->labelsByPlace())
            xs << l->obxlabelLastPos().x();
        QCOMPARE(xs.first(), 10);
        for (int i = 1; i < xs.size(); ++i)
            QCOMPARE(xs.at(i), xs.at(i - 1) + row.at(i - 1)->width() + 10);
    }

    void aDragFromElsewhereIsIgnored()
    {
        Row row(Qt::Horizontal);
        row.set({"a", "b", "c"});
        QMimeData mime;
        // The caller owns what dragData() returns, hence the scoped pointer.
        const QScopedPointer<QMimeData> dragged(row.at(2)->dragData());
        mime.setData("ombrixlabel/x-ombrix", dragged->data("ombrixlabel/x-ombrix"));
        // The event has the right format, but no drag of this program is under way. The format
        // alone must not make a label accept it.
        QDragEnterEvent enter(QPoint(1, 1), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(row.at(0), &enter);
        QVERIFY(!enter.isAccepted());
        QCOMPARE(row.orders(), QList<int>({0, 1, 2}));

        // The drag data: the label's text, and its format name and style sheet.
        QScopedPointer<QMimeData> data(row.at(1)->dragData());
        QCOMPARE(data->text(), QStringLiteral("b"));
        // The stream holds the format name first and the style sheet second, and has to be read in
        // that order.
        QDataStream in(data->data("ombrixlabel/x-ombrix"));
        QString format, style;
        in >> format >> style;
        QCOMPARE(format, QStringLiteral("ombrixlabel/x-ombrix"));
        QCOMPARE(style, row.at(1)->styleSheet());
    }

    // A label made without a frame is a plain clickable text: pressing it neither selects nor
    // restyles it.
    void plainLabelOnlyReportsClicks()
    {
        QWidget parent;
        OmbrixLabelV1 label(&parent);
        QSignalSpy selected(&label, &OmbrixLabelV1::ombrixLabelSelected);
        QSignalSpy clicked(&label, &OmbrixLabelV1::clicked);
        QTest::mouseClick(&label, Qt::LeftButton);
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(selected.count(), 0);
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(label.styleSheet(), QString());
        QCOMPARE(label.selectedStyle(), selectedStyle);
    }

    void emptyListRemovesTheLabelsOnly()
    {
        Row row(Qt::Horizontal);
        row.set({"a", "b", "c"});
        QTest::mousePress(row.at(1), Qt::LeftButton);
        row.set({});
        QVERIFY(row.frame->labelsByPlace().isEmpty());
        // The selected place and the arrow states outlive the labels, so a place other than -1
        // does not prove that a label is there.
        QCOMPARE(row.frame->selectedPlace(), 1);
        QVERIFY(row.button("btnGauche")->isEnabled());
    }
};

QTEST_MAIN(TestLabels)
#include "tst_ombrixlabelv1.moc"
