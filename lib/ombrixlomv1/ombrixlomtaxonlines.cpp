#include "ombrixlomtaxonlines.h"

#include <QHash>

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

void obxLOMmergeTaxonLines(QMap<QString, QStringList> &map, const QMap<QString, QStringList> &entry)
{
    // The lines the entry writes, in the order of its keys; a key or a text holding ";" or a
    // line break makes other lines, whose key can be one the map holds already.
    struct Line
    {
        QString from;
        QStringList parts;
    };
    QHash<QString, Line> last;
    for (auto it = entry.constBegin(); it != entry.constEnd(); ++it) {
        const QString text = it.key() + QLatin1Char(';') + it.value().join(QLatin1Char(';'));
        for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            QStringList parts = line.split(QLatin1Char(';'));
            const QString key = parts.takeFirst();
            last.insert(key, Line{it.key(), parts});
        }
        map.remove(it.key());
    }
    // Reading back, the last line of a key wins; the map's own line of a key sorts by that key.
    for (auto it = last.constBegin(); it != last.constEnd(); ++it) {
        if (map.contains(it.key()) && !(it.key() < it.value().from))
            continue;
        map.insert(it.key(), it.value().parts);
    }
}
