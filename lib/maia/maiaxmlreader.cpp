/*
 * Turns the text of an XML-RPC document into a DOM tree and converts the text values read from
 * such a tree. The tree is built in one pass over a stream reader, with a stack holding one entry
 * per element still open, so the size and depth limits stop a document before its excess nodes are
 * created. The helpers for strings, dates and log excerpts share no state with that pass and can
 * be called in any order.
 */
#include "maiaxmlreader.h"
#include "ombrixxmltext.h"

#include <QDomImplementation>
#include <QVector>
#include <QXmlStreamReader>

namespace Maia {

namespace {

// State of an element whose end tag has not been read yet. Whether blank text is data can only be
// decided once a child, other text or the end tag follows.
struct OpenElement
{
    QDomElement element;
    QString pendingBlank; // whitespace-only text not yet known to be content
    bool hasChildElement = false;
    bool keepsBlank = false;
};

// Elements whose whitespace-only text is data; elsewhere it is layout
// ("<data>\n</data>" is an empty array).
bool keepsBlankText(const QString &tag)
{
    // "string" and "value" match in any letter case, "name" only in lower case.
    return tag.compare(QLatin1String("string"), Qt::CaseInsensitive) == 0
        || tag.compare(QLatin1String("value"), Qt::CaseInsensitive) == 0 || tag == QLatin1String("name");
}

} // namespace

// `error` is written only on failure, and `doc` is then left empty, so a caller never sees half a
// tree.
bool readDocument(const QString &text, QDomDocument *doc, XmlReadError *error)
{
    *doc = QDomDocument();
    if (text.size() > maximumDocumentSize) {
        error->message = QStringLiteral("document larger than %1 bytes").arg(maximumDocumentSize);
        error->line = 0;
        error->overLimit = true;
        return false;
    }

    // Text from the parser holds only characters XML allows, but the DOM's
    // dropping policy would also remove every character beyond the BMP.
    const OmbrixXmlAcceptText acceptParsedText;
    // The reader also checks well-formedness: a mismatched end tag ends the loop as an error, so
    // an EndElement always finds its element on the stack.
    QXmlStreamReader reader(text);
    QVector<OpenElement> stack;
    stack.reserve(32);
    bool haveRoot = false;

    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // The stack holds the ancestors of the new element: with 256 open, the 257th level is
            // refused before its node is made.
            if (stack.size() >= maximumDepth) {
                error->message = QStringLiteral("elements nested deeper than %1 levels").arg(maximumDepth);
                error->line = int(reader.lineNumber());
                error->overLimit = true;
                *doc = QDomDocument();
                return false;
            }
            QDomElement element = doc->createElement(reader.qualifiedName().toString());
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &attribute : attributes)
                element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            if (stack.isEmpty()) {
                doc->appendChild(element);
                haveRoot = true;
            } else {
                OpenElement &parent = stack.last();
                // A child element shows that the blank before it was layout, so it is dropped.
                parent.pendingBlank.clear();
                parent.hasChildElement = true;
                parent.element.appendChild(element);
            }
            stack.append(OpenElement{element, QString(), false, keepsBlankText(element.tagName())});
            break;
        }
        case QXmlStreamReader::EndElement: {
            OpenElement &open = stack.last();
            if (!open.hasChildElement && !open.pendingBlank.isEmpty())
                open.element.appendChild(doc->createTextNode(open.pendingBlank));
            stack.removeLast();
            break;
        }
        case QXmlStreamReader::Characters: {
            if (stack.isEmpty())
                break; // whitespace around the root element
            OpenElement &open = stack.last();
            const QStringRef chars = reader.text();
            if (isBlankText(chars)) {
                // Blank text after a child is layout too and is not collected.
                if (open.keepsBlank && !open.hasChildElement)
                    open.pendingBlank += chars;
                break;
            }
            // The reader may deliver text in pieces, for example around CDATA. A held " " followed
            // by "a" becomes one node " a".
            QString content = open.pendingBlank + chars;
            open.pendingBlank.clear();
            open.element.appendChild(doc->createTextNode(content));
            break;
        }
        default:
            break; // declaration, DTD, comments, processing instructions
        }
    }

    if (reader.hasError() || !haveRoot) {
        error->message = reader.hasError() ? reader.errorString() : QStringLiteral("no root element");
        error->line = int(reader.lineNumber());
        error->overLimit = false;
        *doc = QDomDocument();
        return false;
    }
    return true;
}

bool isValidUtf8(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const auto *end = p + bytes.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra;
        uint codePoint;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            codePoint = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            codePoint = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            codePoint = c & 0x07;
        } else {
            return false; // continuation byte, overlong lead or out of range
        }
        // The lead byte and its `extra` followers must all be there: E2 with one byte after it
        // gives 2 <= 2 and fails.
        if (end - p <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            // Each follower adds six bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
            codePoint = (codePoint << 6) | (p[i] & 0x3F);
        }
        // The lead byte alone does not rule these out: E0 80 80 is an overlong zero, ED A0 80 is
        // the surrogate D800, and F4 90 80 80 is 0x110000.
        if ((extra == 2 && codePoint < 0x800) || (extra == 3 && codePoint < 0x10000) || codePoint > 0x10FFFF
            || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        p += extra + 1;
    }
    return true;
}

// Consumers decode string values as UTF-8. A peer that sends its UTF-8 text
// through a Latin-1 layer again delivers characters whose Latin-1 bytes are
// the real UTF-8; those bytes are handed over as they are. Any other text is
// handed over as its own UTF-8, so characters beyond Latin-1 survive.
QByteArray stringValueBytes(const QString &text)
{
    bool ascii = true;
    for (QChar c : text) {
        const ushort u = c.unicode();
        // One such character settles it, and Latin-1 could not hold it. Past the loop, toLatin1()
        // loses nothing.
        if (u > 0xFF)
            return text.toUtf8();
        if (u > 0x7F)
            ascii = false;
    }
    const QByteArray latin1 = text.toLatin1();
    // U+00C3 U+00A9 gives the valid bytes C3 A9, returned as they are. A lone U+00E9 gives E9,
    // which is not valid UTF-8, so it is encoded as C3 A9 below.
    if (ascii || isValidUtf8(latin1))
        return latin1;
    return text.toUtf8();
}

QDateTime parseDateTime(const QString &text)
{
    // The usual exact form is read by hand: the general parser is slow.
    static const char shape[] = "ddddddddTdd:dd:dd";
    if (text.size() == 17) {
        int digits[14];
        int n = 0;
        bool matches = true;
        for (int i = 0; i < 17 && matches; ++i) {
            const ushort c = text.at(i).unicode();
            const char expected = shape[i];
            if (expected == 'd') {
                matches = c >= '0' && c <= '9';
                // A non-digit stores a meaningless number here, but `matches` is then false and
                // the digits go unused.
                digits[n++] = c - '0';
            } else {
                matches = c == ushort(expected);
            }
        }
        if (matches) {
            // Positions count digits, not characters: "20240131T12:30:45" is stored as
            // 20240131123045, so number(8, 2) is the hour 12.
            auto number = [&digits](int from, int count) {
                int value = 0;
                for (int i = from; i < from + count; ++i)
                    value = value * 10 + digits[i];
                return value;
            };
            const QDate date(number(0, 4), number(4, 2), number(6, 2));
            const QTime time(number(8, 2), number(10, 2), number(12, 2));
            if (date.isValid() && time.isValid())
                return QDateTime(date, time);
            // The shape was right but the values are not, such as month 13, so the slow parser is
            // not tried.
            return QDateTime();
        }
    }
    return QDateTime::fromString(text, QStringLiteral("yyyyMMddThh:mm:ss"));
}

QString excerpt(const QString &text)
{
    // Cutting first keeps the replacements cheap on a large answer. The result has at most 83
    // characters, dots included.
    QString shown = text.left(80);
    shown.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    if (text.size() > 80)
        shown += QStringLiteral("...");
    return shown;
}

} // namespace Maia
