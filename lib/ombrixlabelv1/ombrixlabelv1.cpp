/*
 * Selects a label on a mouse press, drags it once the pointer has moved far enough, and reorders
 * the row while the drag is still going on. The dragged label waits inside mouseMoveEvent(), and
 * the labels it passes over run dragEnterEvent(), which trades places and positions with it one
 * neighbour at a time. When the drag ends, the dragged label moves to the last position it was
 * given and reports to its frame. acceptDrops() switches all this: both constructors leave it off,
 * and until it is turned on a label only emits clicked().
 */
#include "ombrixlabelv1.h"

#include "ombrixconstantsv1.h"
#include "ombrixlabelframev1.h"
#include "ombrixloggerv1.h"

#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

OmbrixLabelV1::OmbrixLabelV1(QWidget *parent)
    : QLabel(parent),
      m_selectedStyle(styleBackgroundPeach)
{
    setAcceptDrops(false);
}

OmbrixLabelV1::OmbrixLabelV1(QString text, int ordre, int place, QWidget *parent)
    : QLabel(parent),
      m_ordre(ordre),
      m_place(place),
      m_textMargin(10),
      m_mimeFormat(QStringLiteral("ombrixlabel/x-ombrix")),
      m_selectedStyle(styleBackgroundPeach)
{
    setObjectName(QStringLiteral("OmbrixLabel"));
    setText(text);
    setFrameShape(QFrame::Box);
    setCursor(Qt::PointingHandCursor);
    setAcceptDrops(false);
    setWordWrap(true);
    // Read once: a parent resized later does not change this limit.
    if (parent)
        setMaximumWidth(parent->width());
    // A label in a frame tells the frame when it is selected or moved.
    if (auto *frame = qobject_cast<OmbrixLabelFrameV1 *>(parent)) {
        connect(this, &OmbrixLabelV1::ombrixLabelSelected, frame, &OmbrixLabelFrameV1::on_ombrixLabelSelected,
                Qt::UniqueConnection);
        connect(this, &OmbrixLabelV1::OmbrixLabel_moved, frame, &OmbrixLabelFrameV1::on_OmbrixLabel_moved,
                Qt::UniqueConnection);
    }
}

QMimeData *OmbrixLabelV1::dragData() const
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out << m_mimeFormat << styleSheet();
    auto *mime = new QMimeData;
    mime->setText(text());
    mime->setData(m_mimeFormat, data);
    return mime;
}

void OmbrixLabelV1::mousePressEvent(QMouseEvent *event)
{
    if (!acceptDrops()) {
        QLabel::mousePressEvent(event);
        return;
    }
    m_dragStart = event->pos();
    if (QWidget *parent = parentWidget()) {
        // The labels go back to normal first, this one included, so the selected style has to be
        // set after the loop.
        for (OmbrixLabelV1 *label : parent->findChildren<OmbrixLabelV1 *>())
            label->setStyleSheet(label->normalStyle());
    }
    setStyleSheet(m_selectedStyle);
    emit ombrixLabelSelected(m_place);
    OMBRIX_LOG_TRACE << "label selected at place" << m_place;
}

void OmbrixLabelV1::mouseReleaseEvent(QMouseEvent *event)
{
    emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void OmbrixLabelV1::mouseMoveEvent(QMouseEvent *event)
{
    if (!acceptDrops() || !(event->buttons() & Qt::LeftButton)) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    // The Manhattan length adds both axes: with a start distance of 10, a move of 6 and 3 does
    // nothing, while 6 and 4 starts the drag.
    if ((event->pos() - m_dragStart).manhattanLength() < QApplication::startDragDistance())
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(dragData());
    drag->setHotSpot(event->pos());
    QPixmap picture(size());
    picture.fill(Qt::transparent);
    render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    drag->setPixmap(picture);
    hide();
    // exec() returns only when the drag is over. Meanwhile dragEnterEvent() of the siblings
    // rewrites m_place and m_lastPos of this label, so both must be read after it.
    drag->exec(Qt::CopyAction | Qt::MoveAction);
    move(m_lastPos);
    show();
    emit ombrixLabelSelected(m_place);
    OMBRIX_LOG_TRACE << "label dropped at place" << m_place;
    emit OmbrixLabel_moved(this);
    event->accept();
}

OmbrixLabelV1 *OmbrixLabelV1::siblingAtPlace(int place) const
{
    QWidget *parent = parentWidget();
    if (!parent)
        return nullptr;
    for (OmbrixLabelV1 *label : parent->findChildren<OmbrixLabelV1 *>(QString(), Qt::FindDirectChildrenOnly))
        if (label->intPlace() == place)
            return label;
    return nullptr;
}

bool OmbrixLabelV1::parentIsVertical() const
{
    auto *frame = qobject_cast<OmbrixLabelFrameV1 *>(parentWidget());
    return frame && frame->orientation() == Qt::Vertical;
}

void OmbrixLabelV1::dragEnterEvent(QDragEnterEvent *event)
{
    // No drop ever takes place: the labels make room while the drag passes over them.
    event->ignore();
    auto *dragged = qobject_cast<OmbrixLabelV1 *>(event->source());
    if (!event->mimeData()->hasFormat(m_mimeFormat) || !dragged || dragged == this
        || dragged->parentWidget() != parentWidget())
        return;
    const bool vertical = parentIsVertical();
    // With A B C D at places 0 to 3 and D dragged onto B, D trades with C, then with B, which
    // gives A D B C.
    if (dragged->intPlace() > m_place) {
        // This label comes first: the ones between shift one place towards the dragged one.
        OmbrixLabelV1 *previous = nullptr;
        while (previous != this) {
            previous = siblingAtPlace(dragged->intPlace() - 1);
            if (!previous)
                break;
            const QPoint slot = dragged->obxlabelLastPos();
            // Keeps the far edge: if the dragged label spans 180 to 240 and the previous one 120
            // to 170, the previous one goes to 190 and the dragged one gets 120, so the gap stays
            // 10.
            const QPoint to(slot.x() + dragged->width() - previous->width(),
                            vertical ? slot.y() + dragged->height() - previous->height() : slot.y());
            previous->move(to);
            const int place = previous->intPlace();
            previous->setIntPlace(dragged->intPlace());
            dragged->setIntPlace(place);
            // Needs the old position of the previous label, so it comes before that is
            // overwritten.
            dragged->setObxlabelLastPos(previous->obxlabelLastPos());
            previous->setObxlabelLastPos(to);
        }
    } else {
        OmbrixLabelV1 *next = nullptr;
        while (next != this) {
            next = siblingAtPlace(dragged->intPlace() + 1);
            if (!next)
                break;
            const QPoint nextSlot = next->obxlabelLastPos();
            next->move(dragged->obxlabelLastPos());
            const int place = next->intPlace();
            next->setIntPlace(dragged->intPlace());
            dragged->setIntPlace(place);
            // The mirror case: with the dragged label 60 wide at 10 and the next one 50 wide at
            // 80, the next one goes to 10 and the dragged one gets 80 + 50 - 60 = 70.
            dragged->setObxlabelLastPos(
                QPoint(nextSlot.x() + next->width() - dragged->width(),
                       vertical ? nextSlot.y() + next->height() - dragged->height() : nextSlot.y()));
            next->setObxlabelLastPos(next->pos());
        }
    }
}
