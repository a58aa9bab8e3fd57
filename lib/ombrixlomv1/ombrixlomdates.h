#ifndef OMBRIXLOMDATES_H
#define OMBRIXLOMDATES_H

#include <QDate>
#include <QString>

// Reads "yyyy-MM-dd" exactly. QDate::fromString with a format goes through the time zone
// (a stat of /etc/localtime per call), which dominated reading a record's contributions.
inline QDate obxLOMparseIsoDate(const QString &text)
{
    if (text.size() != 10 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-'))
        return QDate();
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8};
    const int lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        for (int i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            const QChar c = text.at(i);
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return QDate();
            parts[p] = parts[p] * 10 + (c.unicode() - '0');
        }
    }
    return QDate(parts[0], parts[1], parts[2]);
}

#endif // OMBRIXLOMDATES_H
