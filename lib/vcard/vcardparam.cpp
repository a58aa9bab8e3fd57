/*
 * Converts the parameters of a property line between text and (group, value) pairs. Reading
 * shrinks white space, splits the text at ";" and sorts the items into groups by their prefix,
 * dropping the prefix from the value. Writing puts the prefix back according to the group and the
 * version, then upper-cases the result. The list form of toByteArray builds on the single form and
 * adds the 3.0 grouping.
 */
#include "vcardparam.h"

#include <QStringList>

namespace {

// Upper-cases a-z only, so that non-ASCII letters of a value stay as they are.
QByteArray asciiUpper(QByteArray bytes)
{
    for (int i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        // Bytes of a multi-byte UTF-8 character are all 0x80 or above, so they never fall in this
        // range and the encoding stays intact.
        if (c >= 'a' && c <= 'z')
            bytes[i] = char(c - 'a' + 'A');
    }
    return bytes;
}

bool isAsciiSpace(QChar c)
{
    const ushort u = c.unicode();
    return u == ' ' || u == '\t' || u == '\n' || u == '\r' || u == '\v' || u == '\f';
}

// As the card lines are simplified: only ASCII white space counts, so a no-break space in a
// parameter's value is kept as text.
QString asciiSimplified(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool pendingSpace = false;
    for (const QChar c : text) {
        if (isAsciiSpace(c)) {
            // Only remembered here and written before the next visible character: leading space
            // finds the output empty and trailing space is never flushed. "  a \t b " becomes "a
            // b".
            pendingSpace = !out.isEmpty();
            continue;
        }
        if (pendingSpace)
            out += QLatin1Char(' ');
        pendingSpace = false;
        out += c;
    }
    return out;
}

} // namespace

vCardParam::vCardParam()
    : m_group(otherParam)
{
}

vCardParam::vCardParam(const QString &value, vCardParamGroup group)
    : m_group(group),
      m_value(value)
{
}

bool vCardParam::isValid() const
{
    // The group plays no part: a parameter with an empty value is invalid even when it has a TYPE
    // or CHARSET group.
    return !m_value.isEmpty();
}

bool vCardParam::operator==(const vCardParam &other) const
{
    return m_group == other.m_group && m_value == other.m_value;
}

QByteArray vCardParam::toByteArray(int version) const
{
    if (version != version21 && version != version30)
        return QByteArray();
    QString text;
    switch (m_group) {
    case typeParam:
        // A type is a bare word in 2.1 and prefixed in 3.0: HOME against TYPE=HOME. The bare form
        // reads back through fromText as otherParam, so the group is not kept over a 2.1 round
        // trip.
        text = version == version30 ? QStringLiteral("%1=%2").arg(QStringLiteral("TYPE"), m_value) : m_value;
        break;
    case encodingParam:
        text = QStringLiteral("%1=%2").arg(QStringLiteral("ENCODING"), m_value);
        break;
    case charsetParam:
        text = QStringLiteral("%1=%2").arg(QStringLiteral("CHARSET"), m_value);
        break;
    case otherParam:
        text = m_value;
        break;
    }
    return asciiUpper(text.toUtf8());
}

QByteArray vCardParam::toByteArray(const QList<vCardParam> &params, int version)
{
    if (version != version21 && version != version30)
        return QByteArray();
    QList<QByteArray> items;
    if (version == version21) {
        for (const vCardParam &p : params)
            items << p.toByteArray(version21);
    } else {
        // 3.0 gathers the TYPE values into one TYPE=a,b item.
        QList<QByteArray> types, others, charsets, encodings;
        for (const vCardParam &p : params) {
            // The 2.1 form is asked for even when writing 3.0, because it leaves type values bare.
            // The prefix can then be put once before all of them: HOME and WORK give
            // TYPE=HOME,WORK.
            const QByteArray text = p.toByteArray(version21);
            switch (p.group()) {
            case typeParam:
                types << text;
                break;
            case charsetParam:
                charsets << text;
                break;
            case encodingParam:
                encodings << text;
                break;
            case otherParam:
                others << text;
                break;
            }
        }
        if (!types.isEmpty()) {
            QByteArray t("TYPE=");
            for (int i = 0; i < types.size(); ++i) {
                if (i)
                    t += ',';
                t += types.at(i);
            }
            items << t;
        }
        // The order is fixed by group: types, others, charsets, encodings. Only within a group
        // does the order of the list survive.
        items << others << charsets << encodings;
    }
    QByteArray result;
    for (int i = 0; i < items.size(); ++i) {
        if (i)
            result += ';';
        result += items.at(i);
    }
    return asciiUpper(result);
}

QList<vCardParam> vCardParam::fromByteArray(const QByteArray &text)
{
    return fromText(QString::fromUtf8(text));
}

QList<vCardParam> vCardParam::fromText(const QString &text)
{
    QList<vCardParam> params;
    const QString simplified = asciiSimplified(text);
    // Splitting an empty string gives one empty item, which would become an invalid parameter; no
    // text has to mean no parameters.
    if (simplified.isEmpty())
        return params;
    const QStringList items = simplified.split(QLatin1Char(';'));
    for (const QString &item : items) {
        if (item.startsWith(QLatin1String("TYPE"))) {
            // The 5 skips "TYPE=". One item can yield several parameters: TYPE=HOME,CELL adds HOME
            // and CELL, each in the type group.
            const QStringList types = item.mid(5).split(QLatin1Char(','));
            for (const QString &t : types)
                params << vCardParam(t, typeParam);
        } else if (item.startsWith(QLatin1String("ENCODING"))) {
            // The 9 is the length of "ENCODING=", as the 8 below is that of "CHARSET="; the value
            // is stored without its prefix because toByteArray adds it again.
            params << vCardParam(item.mid(9), encodingParam);
        } else if (item.startsWith(QLatin1String("CHARSET"))) {
            params << vCardParam(item.mid(8), charsetParam);
        } else {
            // Bare words keep their text here, including a bare QUOTED-PRINTABLE, which
            // vCardText::isQuotedPrintable looks for in this group too.
            params << vCardParam(item, otherParam);
        }
    }
    return params;
}
