#include "vcard.h"

#include "vcardtext.h"

#include <QDebug>
#include <QFile>

namespace {

const char *const kBegin = "BEGIN:VCARD";
const char *const kEnd = "END:VCARD";

bool isAsciiSpace(ushort c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The text without ASCII white space at either end (a no-break space is text).
QString asciiTrimmed(const QString &text)
{
    int begin = 0;
    int end = text.size();
    while (begin < end && isAsciiSpace(text.at(begin).unicode()))
        ++begin;
    while (end > begin && isAsciiSpace(text.at(end - 1).unicode()))
        --end;
    return text.mid(begin, end - begin);
}

bool sameParams(const QList<vCardParam> &a, const QList<vCardParam> &b)
{
    return a == b;
}

bool holdsAll(const QList<vCardParam> &have, const QList<vCardParam> &wanted)
{
    for (const vCardParam &p : wanted)
        if (!have.contains(p))
            return false;
    return true;
}

// Walks a value list as the text it gives joined by ";", without building that text.
struct JoinedCursor
{
    const QStringList &list;
    int index = 0;
    int pos = 0;
    bool atEnd() const { return list.isEmpty() || (index == list.size() - 1 && pos >= list.at(index).size()); }
    QChar current() const { return pos < list.at(index).size() ? list.at(index).at(pos) : QLatin1Char(';'); }
    void advance()
    {
        if (pos < list.at(index).size()) {
            ++pos;
        } else {
            ++index;
            pos = 0;
        }
    }
};

// Whether the two lists joined by ";" give the same text: entity lists are compared card
// by card for every contribution read, so no joined copies are made.
bool sameJoinedValues(const QStringList &a, const QStringList &b)
{
    if (a == b)
        return true;
    JoinedCursor ca{a};
    JoinedCursor cb{b};
    while (!ca.atEnd() && !cb.atEnd()) {
        if (ca.current() != cb.current())
            return false;
        ca.advance();
        cb.advance();
    }
    return ca.atEnd() && cb.atEnd();
}

} // namespace

vCard::vCard() = default;

vCard::vCard(const vCard &other) = default;

vCard::vCard(const QList<vCardProperty> &properties)
    : m_properties(properties)
{
}

vCard::~vCard() = default;

vCard &vCard::operator=(const vCard &other) = default;

void vCard::addProperty(const vCardProperty &property)
{
    for (int i = 0; i < m_properties.size(); ++i) {
        const vCardProperty &p = m_properties.at(i);
        if (p.name() == property.name() && sameParams(p.params(), property.params())) {
            m_properties[i] = property;
            return;
        }
    }
    m_properties.append(property);
}

void vCard::addProperties(const QList<vCardProperty> &properties)
{
    for (const vCardProperty &p : properties)
        addProperty(p);
}

int vCard::indexOf(const QString &name, const QList<vCardParam> &params, bool strict) const
{
    for (int i = 0; i < m_properties.size(); ++i) {
        const vCardProperty &p = m_properties.at(i);
        if (p.name() != name)
            continue;
        if (strict ? sameParams(p.params(), params) : holdsAll(p.params(), params))
            return i;
    }
    return -1;
}

vCardProperty vCard::property(const QString &name, const QList<vCardParam> &params, bool strict) const
{
    const int i = indexOf(name, params, strict);
    return i < 0 ? vCardProperty() : m_properties.at(i);
}

bool vCard::contains(const QString &name, const QList<vCardParam> &params, bool strict) const
{
    return indexOf(name, params, strict) >= 0;
}

bool vCard::contains(const vCardProperty &property) const
{
    return m_properties.contains(property);
}

bool vCard::isValid() const
{
    if (m_properties.isEmpty())
        return false;
    for (const vCardProperty &p : m_properties)
        if (!p.isValid())
            return false;
    return true;
}

QString vCard::formattedName() const
{
    return asciiTrimmed(property(QStringLiteral("FN")).value());
}

bool vCard::operator==(const vCard &other) const
{
    // Names and values at every position: two people who merely share the shape of
    // their cards (FN then N) are different people.
    if (m_properties.size() != other.m_properties.size())
        return false;
    for (int i = 0; i < m_properties.size(); ++i) {
        const vCardProperty &a = m_properties.at(i);
        const vCardProperty &b = other.m_properties.at(i);
        if (a.m_name != b.m_name || !sameJoinedValues(a.m_values, b.m_values))
            return false;
    }
    return true;
}

QByteArray vCard::toByteArray(int version) const
{
    if (version != version21 && version != version30)
        return QByteArray();
    QByteArray text(kBegin);
    text += '\n';
    text += version == version21 ? "VERSION:2.1" : "VERSION:3.0";
    for (const vCardProperty &p : m_properties) {
        text += '\n';
        text += p.toByteArray(version);
    }
    text += '\n';
    text += kEnd;
    return text;
}

namespace {

// The line with ASCII white space removed at both ends and each inner run made one space;
// other spaces (a no-break space) are text. Most lines are already simple and are given
// back as they stand; the others are simplified into the buffer, whose storage is reused.
QStringRef simplifiedLine(const QStringRef &line, QString *buffer)
{
    const int n = line.size();
    bool simple = true;
    for (int i = 0; i < n && simple; ++i) {
        const ushort c = line.at(i).unicode();
        if (isAsciiSpace(c))
            simple = c == ' ' && i > 0 && i < n - 1 && !isAsciiSpace(line.at(i - 1).unicode());
    }
    if (simple)
        return line;

    buffer->resize(n);
    QChar *d = buffer->data();
    int length = 0;
    bool pendingSpace = false;
    for (const QChar c : line) {
        if (isAsciiSpace(c.unicode())) {
            pendingSpace = length > 0;
            continue;
        }
        if (pendingSpace)
            d[length++] = QLatin1Char(' ');
        pendingSpace = false;
        d[length++] = c;
    }
    buffer->resize(length);
    return QStringRef(buffer);
}

} // namespace

namespace {

// Follows the cards of one text line by line; the property lines are handed back to be read.
struct CardReader
{
    QList<vCard> cards;
    QList<vCardProperty> current;
    bool inBlock = false;
    QString buffer;

    // Whether the raw line is a property line of a card, given simplified in *line.
    bool takes(const QStringRef &raw, QStringRef *line)
    {
        *line = simplifiedLine(raw, &buffer);
        if (!inBlock) {
            if (*line == QLatin1String(kBegin)) {
                inBlock = true;
                current.clear();
            }
            return false;
        }
        if (*line == QLatin1String(kEnd)) {
            cards.append(vCard(current));
            inBlock = false;
            return false;
        }
        return *line != QLatin1String(kBegin);
    }

    QList<vCard> result()
    {
        if (cards.isEmpty())
            cards.append(vCard(current));
        return cards;
    }
};

} // namespace

QList<vCard> vCard::fromByteArray(const QByteArray &text)
{
    if (!vCardText::mayHoldFoldedLines(text))
        return readUnfolded(QString::fromUtf8(text));
    CardReader reader;
    QStringRef line;
    const QList<QByteArray> lines = vCardText::logicalLines(text);
    for (const QByteArray &bytes : lines) {
        const QString raw = QString::fromUtf8(bytes);
        // Every line read is kept: a card may hold several e-mails or telephones alike.
        vCardProperty property;
        if (reader.takes(QStringRef(&raw), &line) && vCardProperty::fromLine(line, &property))
            reader.current.append(property);
    }
    return reader.result();
}

QList<vCard> vCard::fromText(const QString &text)
{
    // Folded lines are joined on the encoded text, as a file holds them.
    if (vCardText::mayHoldFoldedLines(text))
        return fromByteArray(text.toUtf8());
    return readUnfolded(text);
}

QList<vCard> vCard::readUnfolded(const QString &text)
{
    CardReader reader;
    QStringRef line;
    const QVector<QStringRef> lines = text.splitRef(QLatin1Char('\n'));
    for (const QStringRef &raw : lines) {
        vCardProperty property;
        if (reader.takes(raw, &line) && vCardProperty::fromLine(line, &property))
            reader.current.append(property);
    }
    return reader.result();
}

bool vCard::saveToFile(const QString &filename) const
{
    QFile file(filename);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(toByteArray(version21));
    file.close();
    return true;
}

QList<vCard> vCard::fromFile(const QString &filename)
{
    QFile file(filename);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QList<vCard>();
    return fromByteArray(file.readAll());
}

QDebug operator<<(QDebug debug, const vCard &card)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << QString::fromUtf8(card.toByteArray(version21)).remove(QLatin1Char('\n'));
    return debug;
}
