#ifndef OMBRIXMIMETYPES_H
#define OMBRIXMIMETYPES_H

#include <QHash>
#include <QString>
#include <QStringList>

// A fixed suffix to MIME type table (suffixes without their dot). Used to pick the
// JPEG pictures of a unit; the unit's own manifest has its own short mapping.
QHash<QString, QString> mimeTypesTable();

// The type of a suffix, lower-cased first; "inconnu" when the table does not hold it.
QString mimeTypeForSuffix(const QString &suffix);

// The table's types, one entry per suffix, in the table's iteration order.
QStringList mimeTypesList();

#endif // OMBRIXMIMETYPES_H
