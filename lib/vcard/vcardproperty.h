/*
 * Declares a plain value type made of a name, a list of values and a list of parameters. Objects
 * come from the constructors, from the create functions for common properties, or from text; there
 * are no setters, so a change means making a new property. The const accessors return copies, and
 * toByteArray gives the written line for a chosen version.
 */
#ifndef VCARDPROPERTY_H
#define VCARDPROPERTY_H

#include "vcardparam.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

// One line of a card: a name, its ";"-separated values and its parameters.
class vCardProperty
{
public:
    // Leaves name and values empty, so the result is not valid until something is assigned to it;
    // fromByteArray fills such an object through fromLine.
    vCardProperty();
    vCardProperty(const QString &name, const QString &value, const QList<vCardParam> &params = QList<vCardParam>());
    vCardProperty(const QString &name, const QStringList &values,
                  const QList<vCardParam> &params = QList<vCardParam>());
    vCardProperty(const QString &name, const QString &value, const QString &params);
    vCardProperty(const QString &name, const QStringList &values, const QString &params);

    QString name() const { return m_name; }
    QStringList values() const { return m_values; }
    QList<vCardParam> params() const { return m_params; }
    // Joins the values with ";", so a value that contains a ";" itself can no longer be told from
    // two values; use values() where that matters.
    QString value() const;
    bool isValid() const;

    bool operator==(const vCardProperty &other) const;
    bool operator!=(const vCardProperty &other) const { return !(*this == other); }

    // Gives the line without a line break at its end, and an empty array for a version other than
    // the two known ones.
    QByteArray toByteArray(int version = version21) const;
    static QList<vCardProperty> fromByteArray(const QByteArray &text);

    static vCardProperty createName(const QString &givenName, const QString &familyName,
                                    const QString &additionalNames = QString(), const QString &prefixes = QString(),
                                    const QString &suffixes = QString(),
                                    const QList<vCardParam> &params = QList<vCardParam>());
    static vCardProperty createOrganization(const QString &name, const QStringList &units = QStringList(),
                                            const QList<vCardParam> &params = QList<vCardParam>());
    static vCardProperty createAddress(const QString &street, const QString &locality, const QString &region,
                                       const QString &postalCode, const QString &country,
                                       const QString &postOfficeBox = QString(),
                                       const QString &extendedAddress = QString(),
                                       const QList<vCardParam> &params = QList<vCardParam>());
    static vCardProperty createGeographicPosition(double latitude, double longitude,
                                                  const QList<vCardParam> &params = QList<vCardParam>());
    static vCardProperty createBirthday(const QDate &birthday, const QList<vCardParam> &params = QList<vCardParam>());
    static vCardProperty createBirthday(const QDateTime &birthday,
                                        const QList<vCardParam> &params = QList<vCardParam>());

private:
    // Lets vCard use the private fromLine and the fields directly.
    friend class vCard;
    // One property line; false for a line that holds no property (no ":", or VERSION).
    static bool fromLine(const QStringRef &line, vCardProperty *property);

    // Kept in the case it was given; upper-casing happens only when the line is written.
    QString m_name;
    // Quoted-printable values read from text are stored here already decoded, so they must not be
    // decoded again.
    QStringList m_values;
    // More than a label: a quoted-printable entry here makes toByteArray encode the values, and a
    // charset entry chooses the codec for it.
    QList<vCardParam> m_params;
};

#endif // VCARDPROPERTY_H
