#ifndef VCARDPARAM_H
#define VCARDPARAM_H

#include <QByteArray>
#include <QList>
#include <QString>

// Text versions a card can be written in; any other number writes nothing.
enum vCardVersion { version21 = 0, version30 = 1 };

enum vCardParamGroup { typeParam = 0, encodingParam = 1, charsetParam = 2, otherParam = 3 };

// One parameter of a property line (TYPE=HOME, ENCODING=..., CHARSET=... or a bare word).
class vCardParam
{
public:
    vCardParam();
    vCardParam(const QString &value, vCardParamGroup group = otherParam);

    vCardParamGroup group() const { return m_group; }
    QString value() const { return m_value; }
    bool isValid() const;

    bool operator==(const vCardParam &other) const;
    bool operator!=(const vCardParam &other) const { return !(*this == other); }

    QByteArray toByteArray(int version = version21) const;
    static QByteArray toByteArray(const QList<vCardParam> &params, int version = version21);
    static QList<vCardParam> fromByteArray(const QByteArray &text);
    static QList<vCardParam> fromText(const QString &text);

private:
    vCardParamGroup m_group;
    QString m_value;
};

#endif // VCARDPARAM_H
