#ifndef OMBRIXLABELV1_H
#define OMBRIXLABELV1_H

#include <QLabel>
#include <QPoint>
#include <QString>

class QMimeData;

// A text label that can be selected with the mouse and dragged onto another label of
// its row to reorder them. Its order is its index in the list it was made from, its
// place the index at which it is shown. A label made with the first constructor only
// shows a picture or a text and reports clicks.
class OmbrixLabelV1 : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(int intOrdre READ intOrdre WRITE setIntOrdre)
    Q_PROPERTY(int intPlace READ intPlace WRITE setIntPlace)
    Q_PROPERTY(QPoint obxlabelLastPos READ obxlabelLastPos WRITE setObxlabelLastPos)

public:
    explicit OmbrixLabelV1(QWidget *parent = nullptr);
    OmbrixLabelV1(QString text, int ordre, int place, QWidget *parent);

    int intOrdre() const { return m_ordre; }
    void setIntOrdre(int ordre) { m_ordre = ordre; }
    int intPlace() const { return m_place; }
    void setIntPlace(int place) { m_place = place; }
    QPoint obxlabelLastPos() const { return m_lastPos; }
    void setObxlabelLastPos(const QPoint &pos) { m_lastPos = pos; }

    int textMargin() const { return m_textMargin; }
    void setTextMargin(int margin) { m_textMargin = margin; }
    QString mimeFormat() const { return m_mimeFormat; }
    QString normalStyle() const { return m_normalStyle; }
    void setNormalStyle(const QString &style) { m_normalStyle = style; }
    QString selectedStyle() const { return m_selectedStyle; }
    void setSelectedStyle(const QString &style) { m_selectedStyle = style; }
    // The drag data of this label: its text, and its format holding the format name
    // and its style sheet.
    QMimeData *dragData() const;

signals:
    void ombrixLabelSelected(int rang);
    void OmbrixLabel_moved(OmbrixLabelV1 *etiq);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;

private:
    // The label of the same parent that stands at a place, or null.
    OmbrixLabelV1 *siblingAtPlace(int place) const;
    bool parentIsVertical() const;

    int m_ordre = 0;
    int m_place = 0;
    QPoint m_lastPos;
    QPoint m_dragStart;
    int m_textMargin = 0;
    QString m_mimeFormat;
    QString m_normalStyle;
    QString m_selectedStyle;
};

#endif // OMBRIXLABELV1_H
