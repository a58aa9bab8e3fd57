#ifndef OMBRIXLOMTAXONLINES_H
#define OMBRIXLOMTAXONLINES_H

#include <QMap>
#include <QString>
#include <QStringList>

// A language string: language code -> the texts in that language.
typedef QMap<QString, QStringList> LangString;

// Plain-text form of a key -> texts map, so that it can key a hash table: one line per key
// ("key;text1;text2"), lines joined by "\n". Nothing is escaped.
QString obxLOMwriteTaxonLines(const QMap<QString, QStringList> &map);
// Fills map from taxon lines; a later line with the same key replaces the earlier list.
void obxLOMparseTaxonLines(QMap<QString, QStringList> &map, const QString &text);

// Merges entry into map as writing both as taxon lines, map first, and reading the text back
// would (each key of entry replaces its own line), at the cost of entry alone. map must hold
// what reading taxon lines gives (no ";" or line break in keys or texts).
void obxLOMmergeTaxonLines(QMap<QString, QStringList> &map, const QMap<QString, QStringList> &entry);

// The same two conversions under the names the LOM record uses.
inline QString taxonMapToText(const LangString &map)
{
    return obxLOMwriteTaxonLines(map);
}
inline void taxonTextToMap(LangString &out, const QString &text)
{
    obxLOMparseTaxonLines(out, text);
}

#endif // OMBRIXLOMTAXONLINES_H
