/*
 * Declares a card as a list of properties held in one member, with calls to add to it, search it
 * by name and parameters, and turn it into bytes or back into cards. Reading returns a list, since
 * one text can hold several cards. Writing takes a version number that defaults to 2.1.
 */
#ifndef VCARD_H
#define VCARD_H

#include "vcardproperty.h"

#include <QList>

// Enough to declare the stream operator below; code that calls it has to include QDebug itself.
class QDebug;

// A person or organisation card: an ordered list of properties, read from vCard 2.1/3.0
// text and written as such. A plain value type.
class vCard
{
public:
    vCard();
    vCard(const vCard &other);
    explicit vCard(const QList<vCardProperty> &properties);
    virtual ~vCard();
    vCard &operator=(const vCard &other);

    // Returned by value, so changing the result leaves the card alone; Qt's implicit sharing keeps
    // the copy cheap until one side is modified.
    QList<vCardProperty> properties() const { return m_properties; }
    int count() const { return m_properties.size(); }

    void addProperty(const vCardProperty &property);
    void addProperties(const QList<vCardProperty> &properties);

    vCardProperty property(const QString &name, const QList<vCardParam> &params = QList<vCardParam>(),
                           bool strict = false) const;
    bool contains(const QString &name, const QList<vCardParam> &params = QList<vCardParam>(),
                  bool strict = false) const;
    bool contains(const vCardProperty &property) const;

    bool isValid() const;
    QString formattedName() const;

    bool operator==(const vCard &other) const;
    bool operator!=(const vCard &other) const { return !(*this == other); }

    QByteArray toByteArray(int version = version21) const;
    static QList<vCard> fromByteArray(const QByteArray &text);
    // The same reading for text already decoded.
    static QList<vCard> fromText(const QString &text);

    bool saveToFile(const QString &filename) const;
    static QList<vCard> fromFile(const QString &filename);

private:
    int indexOf(const QString &name, const QList<vCardParam> &params, bool strict) const;
    static QList<vCard> readUnfolded(const QString &text);

    QList<vCardProperty> m_properties;
};

QDebug operator<<(QDebug debug, const vCard &card);

#endif // VCARD_H
