/*
 * Writes a parameterless XML-RPC call and turns the answer to one into a QVariant. The answer is
 * read in one forward pass: readResponse checks the envelope, then readValue and readTyped call
 * each other for nested arrays and structs, with nextChild moving between siblings. They share one
 * stream position, so a step must leave the reader on the end tag of what it read before the next
 * one starts. The caller's value is set only after the whole document was read without error.
 */
#include "ombrixssoanswerv1.h"

#include <QDateTime>
#include <QVariantList>
#include <QVariantMap>
#include <QXmlStreamReader>

namespace OmbrixSSOAnswerV1 {

// Bounds the mutual recursion of readValue and readTyped, and so the stack it uses. The outer
// value has depth 0 and an array item or member value adds one: depth 64 is still read, 65 is
// refused.
static const int maximumDepth = 64;
// Compared with the raw byte count before any parsing; exactly 8388608 bytes still pass.
static const int maximumSize = 8 * 1024 * 1024;

QByteArray methodCall(const QString &methodName)
{
    // Escaping keeps a < or & in the name from being read as markup.
    QString escaped = methodName.toHtmlEscaped();
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<methodCall><methodName>") + escaped.toUtf8()
        + QByteArrayLiteral("</methodName><params></params></methodCall>\n");
}

namespace {

class Reader
{
public:
    explicit Reader(const QByteArray &doc)
        : xml(doc)
    {
    }

    bool fail(const QString &message)
    {
        // The first message wins: the innermost cause stays while outer calls unwind. The constant
        // false lets callers write "return fail(...)".
        if (error.isEmpty())
            error = message;
        return false;
    }

    // Moves to the next start element inside the current one; false at its end.
    bool nextChild()
    {
        // False can mean the parent's end tag, stray text or a parser error, so callers test the
        // error state after their loops. The previous child must be fully read, or its end tag
        // would pass for the parent's.
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement())
                return true;
            if (xml.isEndElement())
                return false;
            if (xml.isCharacters() && !xml.isWhitespace())
                return fail(QStringLiteral("unexpected text"));
        }
        return false;
    }

    // The reader stands on <value>.
    bool readValue(QVariant *out, int depth)
    {
        if (depth > maximumDepth)
            return fail(QStringLiteral("value nested too deeply"));
        // A value without a type element is a string.
        QString text;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isCharacters()) {
                // The parser may deliver one text in several pieces, so they are joined.
                // Indentation before a type element lands here too, and is dropped when readTyped
                // sets the result.
                text += xml.text();
            } else if (xml.isEndElement()) {
                *out = text;
                return true;
            } else if (xml.isStartElement()) {
                if (!readTyped(out, depth))
                    return false;
                // Skip to </value>.
                if (nextChild())
                    return fail(QStringLiteral("two types in one value"));
                // nextChild also returns false on stray text or a parser error, so reaching
                // </value> has to be confirmed by both tests.
                return !xml.hasError() && error.isEmpty();
            }
        }
        return fail(QStringLiteral("unterminated value"));
    }

    bool readTyped(QVariant *out, int depth)
    {
        // This refers to the reader's own storage, so it has to be compared before a branch reads
        // further.
        const QStringRef name = xml.name();
        if (name == QLatin1String("string")) {
            *out = xml.readElementText();
        } else if (name == QLatin1String("int") || name == QLatin1String("i4")) {
            bool ok = false;
            const int v = xml.readElementText().trimmed().toInt(&ok);
            // Text that is no number and values outside int both end here: 2147483648 is refused,
            // not wrapped.
            if (!ok)
                return fail(QStringLiteral("bad integer"));
            *out = v;
        } else if (name == QLatin1String("boolean")) {
            const QString t = xml.readElementText().trimmed();
            if (t != QLatin1String("0") && t != QLatin1String("1"))
                return fail(QStringLiteral("bad boolean"));
            *out = (t == QLatin1String("1"));
        } else if (name == QLatin1String("double")) {
            bool ok = false;
            const double v = xml.readElementText().trimmed().toDouble(&ok);
            if (!ok)
                return fail(QStringLiteral("bad double"));
            *out = v;
        } else if (name == QLatin1String("base64")) {
            *out = QByteArray::fromBase64(xml.readElementText().toLatin1());
        } else if (name == QLatin1String("dateTime.iso8601")) {
            *out = QDateTime::fromString(xml.readElementText().trimmed(), QStringLiteral("yyyyMMddTHH:mm:ss"));
        } else if (name == QLatin1String("nil")) {
            xml.skipCurrentElement();
            *out = QVariant();
        } else if (name == QLatin1String("array")) {
            QVariantList list;
            // Even an empty array needs its data element. The loop below stops at </data>, and the
            // nextChild after it moves on to </array>.
            if (!nextChild() || xml.name() != QLatin1String("data"))
                return fail(QStringLiteral("array without data"));
            while (nextChild()) {
                if (xml.name() != QLatin1String("value"))
                    return fail(QStringLiteral("array item is not a value"));
                QVariant item;
                if (!readValue(&item, depth + 1))
                    return false;
                list.append(item);
            }
            // Stray text ends the loop just as </data> does; without this test a partial list
            // would go on as complete.
            if (!error.isEmpty())
                return false;
            if (nextChild())
                return fail(QStringLiteral("junk in array"));
            *out = list;
        } else if (name == QLatin1String("struct")) {
            QVariantMap map;
            while (nextChild()) {
                if (xml.name() != QLatin1String("member"))
                    return fail(QStringLiteral("struct item is not a member"));
                QString memberName;
                QVariant memberValue;
                // Name and value may come in either order. The flags tell a missing part from an
                // empty name or a nil value.
                bool hasName = false, hasValue = false;
                while (nextChild()) {
                    if (xml.name() == QLatin1String("name")) {
                        memberName = xml.readElementText();
                        hasName = true;
                    } else if (xml.name() == QLatin1String("value")) {
                        if (!readValue(&memberValue, depth + 1))
                            return false;
                        hasValue = true;
                    } else {
                        return fail(QStringLiteral("unknown element in member"));
                    }
                }
                if (!error.isEmpty())
                    return false;
                if (!hasName || !hasValue)
                    return fail(QStringLiteral("incomplete member"));
                // A repeated member name replaces the earlier value.
                map.insert(memberName, memberValue);
            }
            if (!error.isEmpty())
                return false;
            *out = map;
        } else {
            return fail(QStringLiteral("unknown type ") + name.toString());
        }
        // Catches parser errors the branches didn't see, such as a child element inside a string,
        // where readElementText returns but leaves the error set.
        return !xml.hasError() || fail(xml.errorString());
    }

    bool readResponse(QVariant *firstParam)
    {
        if (!nextChild() || xml.name() != QLatin1String("methodResponse"))
            return fail(QStringLiteral("not a methodResponse"));
        if (!nextChild())
            return fail(QStringLiteral("empty methodResponse"));
        // A fault is refused before its content is read, so its code and text don't reach the
        // caller.
        if (xml.name() == QLatin1String("fault"))
            return fail(QStringLiteral("fault answer"));
        if (xml.name() != QLatin1String("params"))
            return fail(QStringLiteral("methodResponse without params"));
        if (!nextChild() || xml.name() != QLatin1String("param"))
            return fail(QStringLiteral("methodResponse without param"));
        if (!nextChild() || xml.name() != QLatin1String("value"))
            return fail(QStringLiteral("param without value"));
        if (!readValue(firstParam, 0))
            return false;
        // Read to the end so that a truncated or broken document is refused.
        while (!xml.atEnd())
            xml.readNext();
        if (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            return fail(xml.errorString());
        // Both cases refuse the document; only a premature end gets this message of its own.
        if (xml.hasError())
            return fail(QStringLiteral("truncated document"));
        return true;
    }

    QXmlStreamReader xml;
    QString error;
};

} // namespace

bool readMethodResponse(const QByteArray &document, QVariant *firstParam, QString *errorMessage)
{
    QVariant result;
    QString message;
    bool ok = false;
    if (document.size() > maximumSize) {
        message = QStringLiteral("answer too large");
    } else {
        Reader reader(document);
        ok = reader.readResponse(&result);
        // The reader's own message can be empty when the parser failed between elements, as in a
        // document cut right after </int>; the parser's text then stands in.
        if (!ok)
            message = reader.error.isEmpty() ? reader.xml.errorString() : reader.error;
    }
    // On failure the caller's value stays untouched, while the message is written either way and
    // is empty on success.
    if (ok && firstParam)
        *firstParam = result;
    if (errorMessage)
        *errorMessage = message;
    return ok;
}

} // namespace OmbrixSSOAnswerV1
