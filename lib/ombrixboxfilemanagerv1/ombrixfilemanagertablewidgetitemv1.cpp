/*
 * Sorts table cells by the shape of their text: dates are tried first, then whole numbers, then
 * plain text.
 */
#include "ombrixfilemanagertablewidgetitemv1.h"

#include <QDateTime>
#include <QRegExp>

bool OmbrixFileManagerTableWidgetItemV1::operator<(const QTableWidgetItem &other) const
{
    const QString mine = text();
    const QString theirs = other.text();
    // Local listings write "dd/MM/yyyy hh:mm", the services "yyyy-MM-dd hh:mm:ss".
    static const QRegExp localDate(QStringLiteral("../../.... ..:.."));
    static const QRegExp serviceDate(QStringLiteral("....-..-.. ..:..:.."));
    // The other cell's text alone picks the date format, and both texts are then parsed with it.
    if (localDate.indexIn(theirs) >= 0) {
        const QString format = QStringLiteral("dd'/'MM'/'yyyy hh':'mm");
        return QDateTime::fromString(mine, format) < QDateTime::fromString(theirs, format);
    }
    if (serviceDate.indexIn(theirs) >= 0) {
        const QString format = QStringLiteral("yyyy'-'MM'-'dd hh':'mm':'ss");
        return QDateTime::fromString(mine, format) < QDateTime::fromString(theirs, format);
    }
    bool isNumber = false;
    const int value = mine.toInt(&isNumber);
    // The round trip keeps "007" out of the numeric case. "9" sorts before "10" here, which text
    // order would reverse.
    if (isNumber && QString::number(value) == mine)
        return value < theirs.toInt();
    return QString::compare(mine, theirs, Qt::CaseInsensitive) < 0;
}
