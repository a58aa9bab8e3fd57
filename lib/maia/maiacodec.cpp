#include "maiacodec.h"

#include "maiaxmlreader.h"
#include "ombrixloggerv1.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <QXmlStreamReader>

namespace Maia {

namespace {

const QString dateTimeFormat = QStringLiteral("yyyyMMddThh:mm:ss");

void indent(int level, QString *out)
{
    out->append(QString(level, QLatin1Char(' ')));
}

void appendTextElement(const char *tag, const QString &text, int level, QString *out)
{
    indent(level, out);
    out->append(QLatin1Char('<')).append(QLatin1String(tag)).append(QLatin1Char('>'));
    appendEscaped(text, out);
    out->append(QLatin1String("</")).append(QLatin1String(tag)).append(QLatin1String(">\n"));
}

bool isXmlChar(uint c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
            || (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

QString documentStart()
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
}

void appendEscaped(const QString &text, QString *out)
{
    const int size = text.size();
    const QChar *data = text.constData();
    for (int i = 0; i < size; ++i) {
        const QChar c = data[i];
        const ushort u = c.unicode();
        if (u >= 0x20 && u < 0xD800 && u != '<' && u != '>' && u != '&') {
            out->append(c);
            continue;
        }
        switch (u) {
        case '<':
            out->append(QLatin1String("&lt;"));
            continue;
        case '&':
            out->append(QLatin1String("&amp;"));
            continue;
        case '>':
            if (i >= 2 && data[i - 1] == QLatin1Char(']') && data[i - 2] == QLatin1Char(']'))
                out->append(QLatin1String("&gt;"));
            else
                out->append(c);
            continue;
        case '\r':
            out->append(QLatin1String("&#xd;"));
            continue;
        default:
            break;
        }
        // Pairs of surrogates are kept whole; a lone one is not a character.
        if (c.isHighSurrogate() && i + 1 < size && data[i + 1].isLowSurrogate()) {
            out->append(c).append(data[i + 1]);
            ++i;
            continue;
        }
        if (isXmlChar(u))
            out->append(c);
    }
}

QString xmlAllowedText(const QString &text)
{
    const int size = text.size();
    const QChar *data = text.constData();
    int i = 0;
    while (i < size && data[i].unicode() >= 0x20 && data[i].unicode() < 0xD800)
        ++i;
    if (i == size)
        return text;
    QString kept = text.left(i);
    for (; i < size; ++i) {
        const QChar c = data[i];
        if (c.isHighSurrogate() && i + 1 < size && data[i + 1].isLowSurrogate()) {
            kept.append(c).append(data[i + 1]);
            ++i;
        } else if (isXmlChar(c.unicode())) {
            kept.append(c);
        }
    }
    return kept;
}

bool appendValue(const QVariant &value, int level, QString *out, QString *errorText)
{
    indent(level, out);
    out->append(QLatin1String("<value>\n"));
    const int inner = level + 1;
    switch (value.userType()) {
    case QMetaType::Bool:
        appendTextElement("boolean", value.toBool() ? QStringLiteral("1") : QStringLiteral("0"), inner, out);
        break;
    case QMetaType::Int:
        appendTextElement("int", QString::number(value.toInt()), inner, out);
        break;
    case QMetaType::Double:
        // Plain decimal notation with the shortest digits that read back to the
        // same double: standard peers accept no exponent.
        appendTextElement("double", QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest), inner,
                          out);
        break;
    case QMetaType::QString:
        appendTextElement("string", value.toString(), inner, out);
        break;
    case QMetaType::QByteArray:
        appendTextElement("base64", QString::fromLatin1(value.toByteArray().toBase64()), inner, out);
        break;
    case QMetaType::QDateTime:
        appendTextElement("dateTime.iso8601", value.toDateTime().toString(dateTimeFormat), inner, out);
        break;
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        indent(inner, out);
        if (map.isEmpty()) {
            out->append(QLatin1String("<struct/>\n"));
            break;
        }
        out->append(QLatin1String("<struct>\n"));
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            indent(inner + 1, out);
            out->append(QLatin1String("<member>\n"));
            appendTextElement("name", it.key(), inner + 2, out);
            if (!appendValue(it.value(), inner + 2, out, errorText))
                return false;
            indent(inner + 1, out);
            out->append(QLatin1String("</member>\n"));
        }
        indent(inner, out);
        out->append(QLatin1String("</struct>\n"));
        break;
    }
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        indent(inner, out);
        out->append(QLatin1String("<array>\n"));
        indent(inner + 1, out);
        if (list.isEmpty()) {
            out->append(QLatin1String("<data/>\n"));
        } else {
            out->append(QLatin1String("<data>\n"));
            for (const QVariant &item : list) {
                if (!appendValue(item, inner + 2, out, errorText))
                    return false;
            }
            indent(inner + 1, out);
            out->append(QLatin1String("</data>\n"));
        }
        indent(inner, out);
        out->append(QLatin1String("</array>\n"));
        break;
    }
    default: {
        const QString typeName = value.isValid() ? QString::fromLatin1(value.typeName()) : QStringLiteral("invalid");
        OMBRIX_LOG_DEBUG << "Failed to marshal unknown variant type: " << typeName;
        if (errorText)
            *errorText = QStringLiteral("cannot encode a value of type %1").arg(typeName);
        return false;
    }
    }
    indent(level, out);
    out->append(QLatin1String("</value>\n"));
    return true;
}

namespace {

// Case-insensitive match of an ASCII tag; a tag with other characters never
// matches, so the DOM road decides about it. Names are taken with their
// prefix, as the DOM road keeps them ("r:value" is not a value).
bool isTag(const QStringRef &name, QLatin1String tag)
{
    if (name.size() != tag.size())
        return false;
    for (int i = 0; i < name.size(); ++i) {
        ushort c = name.at(i).unicode();
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
        if (c != uchar(tag.at(i).toLatin1()))
            return false;
    }
    return true;
}

bool isAscii(const QStringRef &name)
{
    for (QChar c : name) {
        if (c.unicode() > 0x7F)
            return false;
    }
    return true;
}

bool isBlank(const QStringRef &text)
{
    for (QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            return false;
    }
    return true;
}

class FastReader
{
public:
    explicit FastReader(const QString &text)
        : reader(text)
    {
    }

    FastParse run(QVariant *result)
    {
        if (!nextContent() || token != QXmlStreamReader::StartElement)
            return FastParse::Declined;  // root
        if (!nextContent() || token != QXmlStreamReader::StartElement || !isAscii(reader.qualifiedName()))
            return FastParse::Declined;
        FastParse kind;
        if (isTag(reader.qualifiedName(), QLatin1String("params"))) {
            kind = FastParse::Response;
            if (!nextContent())
                return FastParse::Declined;
            if (token == QXmlStreamReader::StartElement) {  // the first param, whatever its name
                if (!nextContent())
                    return FastParse::Declined;
                if (token == QXmlStreamReader::StartElement) {
                    if (!readValueElement(result) || !skipElement())  // rest of the param
                        return FastParse::Declined;
                } else if (token != QXmlStreamReader::EndElement) {
                    return FastParse::Declined;
                }
                if (!skipElement())  // further params
                    return FastParse::Declined;
            } else if (token != QXmlStreamReader::EndElement) {
                return FastParse::Declined;
            }
        } else if (isTag(reader.qualifiedName(), QLatin1String("fault"))) {
            kind = FastParse::Fault;
            if (!nextContent())
                return FastParse::Declined;
            if (token == QXmlStreamReader::StartElement) {
                if (!readValueElement(result) || !skipElement())
                    return FastParse::Declined;
            } else if (token != QXmlStreamReader::EndElement) {
                return FastParse::Declined;
            }
        } else {
            return FastParse::Declined;
        }
        // The rest of the document must still be well formed and within limits.
        while (next()) {
            if (token == QXmlStreamReader::EndDocument)
                return kind;
        }
        return FastParse::Declined;
    }

private:
    // Next token; false on errors, limits and anything the DOM road keeps
    // differently (comments, entities, DTDs, processing instructions).
    bool next()
    {
        token = reader.readNext();
        switch (token) {
        case QXmlStreamReader::StartElement:
            if (++depth > maximumDepth)
                return false;
            return true;
        case QXmlStreamReader::EndElement:
            --depth;
            return true;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EndDocument:
            return true;
        case QXmlStreamReader::StartDocument:
            return next();
        default:
            return false;  // Invalid, Comment, DTD, EntityReference, ProcessingInstruction
        }
    }

    // Next token that is not blank text.
    bool nextContent()
    {
        while (next()) {
            if (token != QXmlStreamReader::Characters || !isBlank(reader.text()))
                return true;
        }
        return false;
    }

    // Skips what is left of the current element: from just after its start
    // tag, or after one of its children, to its end tag.
    bool skipElement()
    {
        int level = 0;
        while (next()) {
            if (token == QXmlStreamReader::StartElement)
                ++level;
            else if (token == QXmlStreamReader::EndElement && level-- == 0)
                return true;
        }
        return false;
    }

    // Text content up to the end of the current element; false when it holds an element.
    bool readText(bool keepBlank, QString *text)
    {
        while (next()) {
            if (token == QXmlStreamReader::Characters) {
                const QStringRef chars = reader.text();
                if (keepBlank || !isBlank(chars))
                    text->append(chars);
            } else if (token == QXmlStreamReader::EndElement) {
                return true;
            } else {
                return false;
            }
        }
        return false;
    }

    // At the start of an element read as a value; ends on its end element.
    bool readValueElement(QVariant *result)
    {
        if (!isAscii(reader.qualifiedName()))
            return false;
        if (!isTag(reader.qualifiedName(), QLatin1String("value"))) {
            *result = QVariant();
            return skipElement();
        }
        QString text;
        while (next()) {
            if (token == QXmlStreamReader::Characters) {
                text.append(reader.text());
                continue;
            }
            if (token == QXmlStreamReader::EndElement) {
                *result = QVariant(text);
                return true;
            }
            // An element: blank text before it is layout, other text is not ours.
            if (!isBlank(QStringRef(&text)))
                return false;
            if (!readTyped(result))
                return false;
            return skipElement();
        }
        return false;
    }

    bool readTyped(QVariant *result)
    {
        const QStringRef name = reader.qualifiedName();
        if (!isAscii(name))
            return false;
        QString text;
        if (isTag(name, QLatin1String("string"))) {
            if (!readText(true, &text))
                return false;
            *result = QVariant(stringValueBytes(text));
        } else if (isTag(name, QLatin1String("i4")) || isTag(name, QLatin1String("int"))) {
            if (!readText(false, &text))
                return false;
            *result = QVariant(text.toInt());
        } else if (isTag(name, QLatin1String("double"))) {
            if (!readText(false, &text))
                return false;
            *result = QVariant(text.toDouble());
        } else if (isTag(name, QLatin1String("boolean"))) {
            if (!readText(false, &text))
                return false;
            *result = QVariant(text.toLower() == QLatin1String("true") || text == QLatin1String("1"));
        } else if (isTag(name, QLatin1String("base64"))) {
            if (!readText(false, &text))
                return false;
            *result = QVariant(QByteArray::fromBase64(text.toLatin1()));
        } else if (isTag(name, QLatin1String("datetime")) || isTag(name, QLatin1String("datetime.iso8601"))) {
            if (!readText(false, &text))
                return false;
            *result = QVariant(Maia::parseDateTime(text));
        } else if (isTag(name, QLatin1String("nil"))) {
            *result = QVariant();
            return skipElement();
        } else if (isTag(name, QLatin1String("array"))) {
            return readArray(result);
        } else if (isTag(name, QLatin1String("struct"))) {
            return readStruct(result);
        } else {
            unknownTypes.append(name.toString().toLower());
            *result = QVariant();
            return skipElement();
        }
        return true;
    }

    bool readArray(QVariant *result)
    {
        QVariantList list;
        if (!nextContent())
            return false;
        if (token == QXmlStreamReader::EndElement) {  // no data element
            *result = list;
            return true;
        }
        if (token != QXmlStreamReader::StartElement)
            return false;
        // The DOM road keeps blank text in these, and blank text among the
        // children of this one would be an item: leave it to that road.
        const QStringRef dataName = reader.qualifiedName();
        if (isTag(dataName, QLatin1String("value")) || isTag(dataName, QLatin1String("string"))
            || dataName == QLatin1String("name"))
            return false;
        // The children of the first child, whatever its name.
        while (nextContent()) {
            if (token == QXmlStreamReader::EndElement)
                break;
            if (token != QXmlStreamReader::StartElement)
                return false;
            QVariant item;
            if (!readValueElement(&item))
                return false;
            list.append(item);
        }
        if (token != QXmlStreamReader::EndElement || !nextContent())
            return false;
        if (token != QXmlStreamReader::EndElement)
            return false;  // more after the data element: leave it to the DOM road
        *result = list;
        return true;
    }

    bool readStruct(QVariant *result)
    {
        QVariantMap map;
        while (nextContent()) {
            if (token == QXmlStreamReader::EndElement) {
                *result = map;
                return true;
            }
            if (token != QXmlStreamReader::StartElement)
                return false;
            // A member holding exactly a name and then a value.
            if (!nextContent() || token != QXmlStreamReader::StartElement || reader.qualifiedName() != QLatin1String("name"))
                return false;
            QString key;
            if (!readText(true, &key))
                return false;
            if (!nextContent() || token != QXmlStreamReader::StartElement
                || reader.qualifiedName() != QLatin1String("value"))
                return false;
            QVariant item;
            if (!readValueElement(&item))
                return false;
            if (!nextContent() || token != QXmlStreamReader::EndElement)
                return false;
            map.insert(key, item);
        }
        return false;
    }

public:
    // Logged only when this road gives the result: a declined document is
    // read again by the DOM road, which logs them itself.
    QStringList unknownTypes;

private:
    QXmlStreamReader reader;
    QXmlStreamReader::TokenType token = QXmlStreamReader::NoToken;
    int depth = 0;
};

} // namespace

FastParse fastParseResponse(const QString &text, QVariant *result)
{
    if (text.size() > maximumDocumentSize)
        return FastParse::Declined;
    QVariant value;
    FastReader reader(text);
    const FastParse kind = reader.run(&value);
    if (kind != FastParse::Declined) {
        for (const QString &type : qAsConst(reader.unknownTypes))
            OMBRIX_LOG_DEBUG << "Cannot demarshal unknown type " << type;
        *result = value;
    }
    return kind;
}

} // namespace Maia
