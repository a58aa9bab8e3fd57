/*
 * Builds properties from values or from text lines and writes them back as lines. Reading goes
 * from vCardText::logicalLines, which joins folded lines, to fromLine, which cuts a line into
 * name, parameters and values and decodes quoted-printable values. Writing runs the other way and
 * encodes those values again when the parameters still declare it. Values are thus held decoded in
 * memory, and the parameters decide their form on the line. The create functions put their
 * arguments into the value order that the property name calls for.
 */
#include "vcardproperty.h"

#include "vcardtext.h"

namespace {

const char *const kBegin = "BEGIN:VCARD";
const char *const kEnd = "END:VCARD";

QString asciiUpper(QString text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            text[i] = QChar(c.unicode() - 'a' + 'A');
    }
    return text;
}

// The names most cards carry, shared instead of made anew for every line read.
QString propertyName(const QStringRef &name)
{
    static const QString common[] = {QStringLiteral("N"),     QStringLiteral("FN"),  QStringLiteral("EMAIL"),
                                     QStringLiteral("ORG"),   QStringLiteral("TEL"), QStringLiteral("ADR"),
                                     QStringLiteral("TITLE"), QStringLiteral("URL"), QStringLiteral("NOTE")};
    for (const QString &known : common)
        if (name == known)
            return known;
    // The comparison above is case-sensitive, so a name such as "tel" ends here and keeps its own
    // case until toByteArray upper-cases it.
    return name.toString();
}

} // namespace

vCardProperty::vCardProperty() = default;

// The text is split at ";" and empty pieces are kept: "a;;b" gives three values, and an empty text
// gives one empty value rather than none.
vCardProperty::vCardProperty(const QString &name, const QString &value, const QList<vCardParam> &params)
    : m_name(name),
      m_values(value.split(QLatin1Char(';'))),
      m_params(params)
{
}

// The list is stored as it stands. An item is not split, so a ";" inside it stays part of that one
// value.
vCardProperty::vCardProperty(const QString &name, const QStringList &values, const QList<vCardParam> &params)
    : m_name(name),
      m_values(values),
      m_params(params)
{
}

vCardProperty::vCardProperty(const QString &name, const QString &value, const QString &params)
    : m_name(name),
      m_values(value.split(QLatin1Char(';'))),
      m_params(vCardParam::fromByteArray(params.toUtf8()))
{
}

vCardProperty::vCardProperty(const QString &name, const QStringList &values, const QString &params)
    : m_name(name),
      m_values(values),
      m_params(vCardParam::fromByteArray(params.toUtf8()))
{
}

QString vCardProperty::value() const
{
    return m_values.join(QLatin1Char(';'));
}

bool vCardProperty::isValid() const
{
    if (m_name.isEmpty() || m_values.isEmpty())
        return false;
    // Having no parameters is fine, but a single one with an empty value makes the whole property
    // invalid.
    for (const vCardParam &p : m_params)
        if (!p.isValid())
            return false;
    return true;
}

bool vCardProperty::operator==(const vCardProperty &other) const
{
    // Parameters are left out of the comparison: a TEL with HOME equals a TEL with WORK when the
    // values match. Names compare case-sensitively.
    return m_name == other.m_name && m_values == other.m_values;
}

QByteArray vCardProperty::toByteArray(int version) const
{
    if (version != version21 && version != version30)
        return QByteArray();
    QByteArray line = asciiUpper(m_name).toUtf8();
    const QByteArray params = vCardParam::toByteArray(m_params, version);
    // The ";" is added only when parameters follow, so a property without any is written as "TEL:"
    // and not "TEL;:".
    if (!params.isEmpty())
        line += ';' + params;
    line += ':';
    if (vCardText::isQuotedPrintable(m_params)) {
        // Values read from quoted-printable text are held decoded: encoded again so that the
        // line still says what its parameters declare.
        for (int i = 0; i < m_values.size(); ++i) {
            // This separator stays plain while the encoder turns a ";" inside a value into =3B, so
            // a reader can still tell the two apart.
            if (i)
                line += ';';
            line += vCardText::encodeQuotedPrintable(m_values.at(i), m_params);
        }
    } else {
        line += value().toUtf8();
    }
    return line;
}

bool vCardProperty::fromLine(const QStringRef &line, vCardProperty *property)
{
    // The first colon ends the name and parameters; later ones belong to the value, so "NOTE:a:b"
    // has the value "a:b".
    const int colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    // Searched only left of the colon, since a ";" after it separates values. In "N:A;B" nothing
    // is found, so the line has no parameters and two values.
    const int firstSemicolon = line.left(colon).indexOf(QLatin1Char(';'));
    const bool hasParams = firstSemicolon >= 0;
    const QStringRef name = line.left(hasParams ? firstSemicolon : colon);
    // The version belongs to the text and not to the card's data. Returning here leaves the
    // caller's property untouched.
    if (name == QLatin1String("VERSION"))
        return false;
    property->m_name = propertyName(name);
    property->m_values.clear();
    const QStringRef valueText = line.mid(colon + 1);
    property->m_values.reserve(valueText.count(QLatin1Char(';')) + 1);
    int start = 0;
    for (;;) {
        const int semicolon = valueText.indexOf(QLatin1Char(';'), start);
        // A length of -1 takes the rest of the text. Appending before the end test means that an
        // empty value still gives one entry, as the splitting constructors do.
        property->m_values.append(valueText.mid(start, semicolon < 0 ? -1 : semicolon - start).toString());
        if (semicolon < 0)
            break;
        start = semicolon + 1;
    }
    property->m_params = hasParams
        ? vCardParam::fromText(line.mid(firstSemicolon + 1, colon - firstSemicolon - 1).toString())
        : QList<vCardParam>();
    // Decoding has to come after the split: an =3B turned into ";" any earlier would cut its value
    // in two.
    if (vCardText::isQuotedPrintable(property->m_params)) {
        QTextCodec *codec = vCardText::charsetCodec(property->m_params);
        for (QString &value : property->m_values)
            value = vCardText::decodeQuotedPrintable(value, codec);
    }
    return true;
}

QList<vCardProperty> vCardProperty::fromByteArray(const QByteArray &text)
{
    QList<vCardProperty> result;
    const QList<QByteArray> lines = vCardText::logicalLines(text);
    for (const QByteArray &bytes : lines) {
        const QString line = QString::fromUtf8(bytes);
        // Reading stops at the first frame line and what was gathered before it is returned, so a
        // text that opens with such a line gives an empty list.
        if (line == QLatin1String(kBegin) || line == QLatin1String(kEnd))
            break;
        vCardProperty property;
        // The reference points into the local line, which outlives the call; fromLine copies what
        // it keeps.
        if (fromLine(QStringRef(&line), &property))
            result << property;
    }
    return result;
}

vCardProperty vCardProperty::createName(const QString &givenName, const QString &familyName,
                                        const QString &additionalNames, const QString &prefixes,
                                        const QString &suffixes, const QList<vCardParam> &params)
{
    // The family name is stored first although the given name is the first argument. Unset parts
    // stay as empty values, so the positions of the others hold.
    return vCardProperty(QStringLiteral("N"),
                         QStringList() << familyName << givenName << additionalNames << prefixes << suffixes, params);
}

vCardProperty vCardProperty::createOrganization(const QString &name, const QStringList &units,
                                                const QList<vCardParam> &params)
{
    return vCardProperty(QStringLiteral("ORG"), QStringList() << name << units, params);
}

vCardProperty vCardProperty::createAddress(const QString &street, const QString &locality, const QString &region,
                                           const QString &postalCode, const QString &country,
                                           const QString &postOfficeBox, const QString &extendedAddress,
                                           const QList<vCardParam> &params)
{
    // The stored order differs from the arguments: post office box and extended address come
    // first. All seven values are present even when empty, because a reader tells them apart by
    // position.
    return vCardProperty(QStringLiteral("ADR"),
                         QStringList() << postOfficeBox << extendedAddress << street << locality << region << postalCode
                                       << country,
                         params);
}

// Six significant digits are kept, not six decimals: 123.456789 is stored as "123.457". Very small
// values take exponent form, 0.00001 becoming "1e-05".
vCardProperty vCardProperty::createGeographicPosition(double latitude, double longitude,
                                                      const QList<vCardParam> &params)
{
    // QString::number is locale-independent: "." and no group separators.
    return vCardProperty(QStringLiteral("GEO"),
                         QStringList() << QString::number(latitude, 'g', 6) << QString::number(longitude, 'g', 6),
                         params);
}

// An invalid date formats to an empty string, which is still stored as one value.
vCardProperty vCardProperty::createBirthday(const QDate &birthday, const QList<vCardParam> &params)
{
    return vCardProperty(QStringLiteral("BDAY"), QStringList() << birthday.toString(QStringLiteral("yyyy-MM-dd")),
                         params);
}

vCardProperty vCardProperty::createBirthday(const QDateTime &birthday, const QList<vCardParam> &params)
{
    return vCardProperty(QStringLiteral("BDAY"),
                         QStringList() << birthday.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")), params);
}
