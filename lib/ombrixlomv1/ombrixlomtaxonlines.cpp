#include "ombrixlomtaxonlines.h"

QString obxLOMwriteTaxonLines(const QMap<QString, QStringList> &map)
{
    QString text;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it != map.constBegin())
            text += QLatin1Char('\n');
        text += it.key();
        text += QLatin1Char(';');
        text += it.value().join(QLatin1Char(';'));
    }
    return text;
}

void obxLOMparseTaxonLines(QMap<QString, QStringList> &map, const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        QStringList parts = line.split(QLatin1Char(';'));
        const QString key = parts.takeFirst();
        map.insert(key, parts);
    }
}
