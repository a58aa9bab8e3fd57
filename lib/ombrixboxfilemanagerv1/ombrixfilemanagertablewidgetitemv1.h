#ifndef OMBRIXFILEMANAGERTABLEWIDGETITEMV1_H
#define OMBRIXFILEMANAGERTABLEWIDGETITEMV1_H

#include <QTableWidgetItem>

// A cell of the file tables: dates sort as dates, sizes as numbers, the rest as text
// without regard to case.
class OmbrixFileManagerTableWidgetItemV1 : public QTableWidgetItem
{
public:
    OmbrixFileManagerTableWidgetItemV1() = default;
    explicit OmbrixFileManagerTableWidgetItemV1(const QString &text)
        : QTableWidgetItem(text)
    {
    }

    bool operator<(const QTableWidgetItem &other) const override;
};

#endif // OMBRIXFILEMANAGERTABLEWIDGETITEMV1_H
