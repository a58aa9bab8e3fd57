/*
 * Lays out a row or column of text labels that can be shuffled and moved one step at a time with
 * arrow buttons. Each label carries a place, which changes as it moves, and an order, which this
 * code leaves as created. A move changes the place numbers first, then repositions the labels,
 * then rebuilds m_places, the cached map keyed by place. Arrow states are sent out as signals,
 * which the constructor wires to the surrounding arrow widget.
 */
#include "ombrixlabelframev1.h"

#include "ombrixlabelv1.h"
#include "ombrixlabelwidgetv1.h"

#include <QChildEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QScrollArea>
#include <algorithm>

namespace {
// Works on its own copy of the list, and labels with equal keys keep their relative position.
QList<OmbrixLabelV1 *> sortedBy(QList<OmbrixLabelV1 *> labels, int (OmbrixLabelV1::*key)() const)
{
    std::stable_sort(labels.begin(), labels.end(),
                     [key](OmbrixLabelV1 *a, OmbrixLabelV1 *b) { return (a->*key)() < (b->*key)(); });
    return labels;
}
} // namespace

OmbrixLabelFrameV1::OmbrixLabelFrameV1(int orientation, QWidget *parent)
    : QFrame(parent),
      m_orientation(orientation)
{
    setFixedSize(200, 50);
    // The arrows are those of the arrow widget the frame sits in; elsewhere it has none.
    if (auto *arrows = qobject_cast<OmbrixLabelWidgetV1 *>(parent)) {
        using F = OmbrixLabelFrameV1;
        using W = OmbrixLabelWidgetV1;
        const auto unique = Qt::UniqueConnection;
        connect(arrows, &W::moveSelectedLabelUp, this, &F::moveSelectedOmbrixLabelUp, unique);
        connect(arrows, &W::moveSelectedLabelDown, this, &F::moveSelectedOmbrixLabelDown, unique);
        connect(arrows, &W::moveSelectedLabelLeft, this, &F::moveSelectedOmbrixLabelLeft, unique);
        connect(arrows, &W::moveSelectedLabelRight, this, &F::moveSelectedOmbrixLabelRight, unique);
        connect(this, &F::btnDroiteSetVisible, arrows, &W::btnDroiteSetVisible, unique);
        connect(this, &F::btnGaucheSetVisible, arrows, &W::btnGaucheSetVisible, unique);
        connect(this, &F::btnHautSetVisible, arrows, &W::btnHautSetVisible, unique);
        connect(this, &F::btnBasSetVisible, arrows, &W::btnBasSetVisible, unique);
        connect(this, &F::btnDroiteSetEnabled, arrows, &W::btnDroiteSetEnabled, unique);
        connect(this, &F::btnGaucheSetEnabled, arrows, &W::btnGaucheSetEnabled, unique);
        connect(this, &F::btnHautSetEnabled, arrows, &W::btnHautSetEnabled, unique);
        connect(this, &F::btnBasSetEnabled, arrows, &W::btnBasSetEnabled, unique);
    }
    // Moves announced by the labels are relayed through the frame's own signal, so this one
    // connection scrolls for them and for arrow moves alike.
    connect(this, &OmbrixLabelFrameV1::OmbrixLabel_moved, this, &OmbrixLabelFrameV1::on_OmbrixLabel_moved,
            Qt::UniqueConnection);
}

// Takes effect at the next layout; nothing moves yet.
void OmbrixLabelFrameV1::setOrigin(int x, int y)
{
    m_originX = x;
    m_originY = y;
}

void OmbrixLabelFrameV1::setOrientation(int orientation)
{
    m_orientation = orientation;
    layoutByPlace();
}

// Places are expected to be unique: of two labels sharing one, only the last found stays in the
// map.
QMap<int, OmbrixLabelV1 *> OmbrixLabelFrameV1::labelsByPlace() const
{
    QMap<int, OmbrixLabelV1 *> map;
    for (OmbrixLabelV1 *label : findChildren<OmbrixLabelV1 *>())
        map.insert(label->intPlace(), label);
    return map;
}

QMap<int, OmbrixLabelV1 *> OmbrixLabelFrameV1::labelsByOrder() const
{
    QMap<int, OmbrixLabelV1 *> map;
    for (OmbrixLabelV1 *label : findChildren<OmbrixLabelV1 *>())
        map.insert(label->intOrdre(), label);
    return map;
}

void OmbrixLabelFrameV1::setLabels(QStringList texts, QString normalStyle, QString selectedStyle, QFont font)
{
    qDeleteAll(findChildren<OmbrixLabelV1 *>());
    // The map still points at the labels just deleted, so it must be emptied before anything reads
    // it.
    m_places.clear();
    if (texts.isEmpty())
        return;
    // Keeps childEvent from resizing the frame around a half-filled m_places.
    m_building = true;
    for (int i = 0; i < texts.size(); ++i) {
        auto *label = new OmbrixLabelV1(texts.at(i), i, i, this);
        connect(label, &OmbrixLabelV1::OmbrixLabel_moved, this, &OmbrixLabelFrameV1::OmbrixLabel_moved,
                Qt::UniqueConnection);
        label->setObjectName(QStringLiteral("Etiquette ") + QString::number(i));
        label->setNormalStyle(normalStyle);
        label->setSelectedStyle(selectedStyle);
        label->setStyleSheet(normalStyle);
        label->setFrameShape(QFrame::NoFrame);
        label->setTextMargin(m_spacing);
        label->setAcceptDrops(true);
        label->setFont(font);
        // Sized to its text now: the layout below places the labels by their sizes.
        label->adjustSize();
        m_places.insert(i, label);
    }
    m_building = false;
    if (isVertical()) {
        emit btnDroiteSetVisible(false);
        emit btnGaucheSetVisible(false);
    } else {
        emit btnHautSetVisible(false);
        emit btnBasSetVisible(false);
    }
    deselectAll();
    // Heights come before the layout, since a column's positions add them up.
    fitLabelHeights();
    layoutByPlace();
    for (OmbrixLabelV1 *label : qAsConst(m_places))
        label->show();
    fitToLabels();
}

void OmbrixLabelFrameV1::shuffleLabels()
{
    shuffleLabels(*QRandomGenerator::global());
}

// Draws places without replacement, so each is given once. With three labels and draws 1, 0, 0,
// the list 0 1 2 yields place 1, then 0, then 2. The labels are walked by order, so an equally
// seeded generator repeats the result whatever the current arrangement.
void OmbrixLabelFrameV1::shuffleLabels(QRandomGenerator &generator)
{
    const QList<OmbrixLabelV1 *> byOrder = labelsByOrder().values();
    QList<int> places;
    for (int i = 0; i < byOrder.size(); ++i)
        places.append(i);
    for (OmbrixLabelV1 *label : byOrder)
        label->setIntPlace(places.takeAt(int(generator.bounded(quint32(places.size())))));
    // The map's keys are stale here, but the layout sorts by the labels' own places; the map is
    // rebuilt just after.
    layoutByPlace();
    m_places = labelsByPlace();
}

// Starts at the origin and advances by each label's size plus the spacing: with origin x 5,
// spacing 10 and widths 40 and 60, the labels of a row start at 5 and 55.
void OmbrixLabelFrameV1::layoutLabels(QList<OmbrixLabelV1 *> labels)
{
    QPoint cursor(m_originX, m_originY);
    for (OmbrixLabelV1 *label : labels) {
        label->move(cursor);
        label->setObxlabelLastPos(cursor);
        if (isVertical())
            cursor.ry() += label->height() + m_spacing;
        else
            cursor.rx() += label->width() + m_spacing;
    }
}

void OmbrixLabelFrameV1::layoutByPlace()
{
    layoutLabels(sortedBy(m_places.values(), &OmbrixLabelV1::intPlace));
}

// Moves the labels on screen only; their places stay, so layoutByPlace brings the arrangement
// back.
void OmbrixLabelFrameV1::layoutByOrder()
{
    layoutLabels(sortedBy(findChildren<OmbrixLabelV1 *>(), &OmbrixLabelV1::intOrdre));
}

void OmbrixLabelFrameV1::fitToLabels()
{
    int width = 0;
    int height = 0;
    if (isVertical()) {
        // With an origin y of 5, a spacing of 10 and two labels 20 high, the height is 5 + 30 + 30
        // = 65.
        height = m_originY;
        for (OmbrixLabelV1 *label : qAsConst(m_places)) {
            width = qMax(width, label->width());
            height += label->height() + m_spacing;
        }
        width += 2 * m_originX;
    } else {
        for (OmbrixLabelV1 *label : qAsConst(m_places)) {
            width += label->width() + m_spacing;
            height = qMax(height, label->height());
        }
        width += m_spacing;
        height += 2 * m_originY;
    }
    setFixedSize(width, height);
}

void OmbrixLabelFrameV1::fitLabelHeights()
{
    // Without a positive width the labels keep their natural size; this test also keeps the
    // division below from dividing by zero.
    if (m_labelWidth <= 0)
        return;
    const QFontMetrics metrics(font());
    for (OmbrixLabelV1 *label : qAsConst(m_places)) {
        label->setFixedWidth(m_labelWidth);
        // Whole division plus one: a text 250 pixels wide in a 100 pixel label gets 2 + 1 = 3
        // lines, and one of exactly 200 also gets 3.
        const int lines = metrics.horizontalAdvance(label->text()) / label->width() + 1;
        label->setFixedHeight(2 * label->textMargin() + metrics.height() * lines);
    }
}

void OmbrixLabelFrameV1::childEvent(QChildEvent *event)
{
    if (event->type() == QEvent::ChildPolished && event->child() && !m_building)
        fitToLabels();
    QFrame::childEvent(event);
}

void OmbrixLabelFrameV1::mousePressEvent(QMouseEvent *event)
{
    deselectAll();
    event->accept();
}

void OmbrixLabelFrameV1::deselectAll()
{
    for (OmbrixLabelV1 *label : findChildren<OmbrixLabelV1 *>())
        label->setStyleSheet(label->normalStyle());
    // -1 stands for no selection, and moveSelected then does nothing.
    m_selectedPlace = -1;
    emit btnHautSetEnabled(false);
    emit btnBasSetEnabled(false);
    emit btnGaucheSetEnabled(false);
    emit btnDroiteSetEnabled(false);
}

// Exchanges the numbers only; the caller must lay out the labels and rebuild m_places. Returns
// false, with nothing changed, for a place outside the range or one that no label holds.
bool OmbrixLabelFrameV1::swapPlaces(int first, int second)
{
    const QMap<int, OmbrixLabelV1 *> byPlace = labelsByPlace();
    if (qMin(first, second) < 0 || qMax(first, second) >= byPlace.size())
        return false;
    OmbrixLabelV1 *a = byPlace.value(first);
    OmbrixLabelV1 *b = byPlace.value(second);
    if (!a || !b)
        return false;
    a->setIntPlace(second);
    b->setIntPlace(first);
    return true;
}

// A positive step goes towards place 0: from place 2, step 1 leads to 1 and step -1 to 3. At
// either end swapPlaces refuses and the selection stays.
void OmbrixLabelFrameV1::moveSelected(int step)
{
    const int selected = m_selectedPlace;
    if (selected < 0 || !swapPlaces(selected, selected - step))
        return;
    layoutByPlace();
    m_selectedPlace = selected - step;
    // Rebuilt before the signal, which looks up the moved label under its new place.
    m_places = labelsByPlace();
    emit OmbrixLabel_moved(m_places.value(m_selectedPlace));
    on_ombrixLabelSelected(m_selectedPlace);
}

void OmbrixLabelFrameV1::moveSelectedOmbrixLabelUp()
{
    moveSelected(1);
}

void OmbrixLabelFrameV1::moveSelectedOmbrixLabelLeft()
{
    moveSelected(1);
}

void OmbrixLabelFrameV1::moveSelectedOmbrixLabelDown()
{
    moveSelected(-1);
}

void OmbrixLabelFrameV1::moveSelectedOmbrixLabelRight()
{
    moveSelected(-1);
}

// Takes a place, not an order. With three labels, place 0 disables up and left, and place 2
// disables down and right.
void OmbrixLabelFrameV1::on_ombrixLabelSelected(int rang)
{
    m_selectedPlace = rang;
    emit btnHautSetEnabled(rang != 0);
    emit btnGaucheSetEnabled(rang != 0);
    const int last = m_places.size() - 1;
    emit btnBasSetEnabled(rang != last);
    emit btnDroiteSetEnabled(rang != last);
}

void OmbrixLabelFrameV1::on_OmbrixLabel_moved(OmbrixLabelV1 *etiq)
{
    // A QScrollArea holds its widget inside a viewport, so the area is the parent's parent. In any
    // other setting nothing scrolls.
    QWidget *viewport = parentWidget();
    auto *area = viewport ? qobject_cast<QScrollArea *>(viewport->parentWidget()) : nullptr;
    if (area && etiq)
        area->ensureWidgetVisible(etiq, 80, 80);
}
