#include "maiacodec.h"

#include "maiabase64text.h"
#include "maiaxmlreader.h"
#include "ombrixloggerv1.h"
#include "ombrixxmltext.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QPair>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

namespace Maia {

QString answerText(const QVariant &value, int maxLength)
{
    QString text;
    if (value.type() != QVariant::ByteArray) {
        text = value.toString();
    } else {
        QByteArray bytes = value.toByteArray();
        const int nul = bytes.indexOf('\0');
        if (nul >= 0)
            bytes.truncate(nul);
        // Four bytes at most per character: the cut is made before anything is decoded.
        if (maxLength >= 0 && bytes.size() > maxLength * 4)
            bytes.truncate(maxLength * 4);
        text = QString::fromUtf8(bytes);
    }
    if (maxLength < 0)
        return text;
    text.truncate(maxLength);
    for (QChar &c : text)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return text;
}

namespace {

bool isPairStart(const QChar *data, int i, int size)
{
    return data[i].isHighSurrogate() && i + 1 < size && data[i + 1].isLowSurrogate();
}

const QString dateTimeFormat = QStringLiteral("yyyyMMddThh:mm:ss");

// The writer has two outputs, the same characters either way: text (QString),
// or its UTF-8 bytes (QByteArray), so that a call's body is made without a
// text copy of it in between.
void put(QString *out, QLatin1String text)
{
    out->append(text);
}

void put(QByteArray *out, QLatin1String text)
{
    out->append(text.data(), text.size());
}

void putUnits(QString *out, const QChar *units, int size)
{
    out->append(units, size);
}

// UTF-8 of a run of UTF-16 units, measured first so that the buffer grows once.
void putUnits(QByteArray *out, const QChar *units, int size)
{
    int bytes = 0;
    for (int i = 0; i < size; ++i) {
        const ushort u = units[i].unicode();
        if (u < 0x80)
            bytes += 1;
        else if (u < 0x800)
            bytes += 2;
        else if (isPairStart(units, i, size))
            bytes += 4, ++i;
        else
            bytes += 3;
    }
    const int start = out->size();
    out->resize(start + bytes);
    uchar *at = reinterpret_cast<uchar *>(out->data()) + start;
    if (bytes == size) {
        for (int i = 0; i < size; ++i)
            at[i] = uchar(units[i].unicode());
        return;
    }
    for (int i = 0; i < size; ++i) {
        uint c = units[i].unicode();
        if (c < 0x80) {
            *at++ = uchar(c);
        } else if (c < 0x800) {
            *at++ = uchar(0xC0 | (c >> 6));
            *at++ = uchar(0x80 | (c & 0x3F));
        } else if (isPairStart(units, i, size)) {
            c = QChar::surrogateToUcs4(ushort(c), units[++i].unicode());
            *at++ = uchar(0xF0 | (c >> 18));
            *at++ = uchar(0x80 | ((c >> 12) & 0x3F));
            *at++ = uchar(0x80 | ((c >> 6) & 0x3F));
            *at++ = uchar(0x80 | (c & 0x3F));
        } else {
            if (QChar::isSurrogate(c)) // the escaper drops these; never a broken sequence
                c = QChar::ReplacementCharacter;
            *at++ = uchar(0xE0 | (c >> 12));
            *at++ = uchar(0x80 | ((c >> 6) & 0x3F));
            *at++ = uchar(0x80 | (c & 0x3F));
        }
    }
}

template <class Out>
void indent(int level, Out *out)
{
    static const QByteArray spaces(256, ' ');
    while (level > 0) {
        const int step = qMin(level, spaces.size());
        put(out, QLatin1String(spaces.constData(), step));
        level -= step;
    }
}

template <class Out>
void escapeInto(const QString &text, Out *out)
{
    const int size = text.size();
    const QChar *data = text.constData();
    int run = 0; // start of the characters not yet appended
    for (int i = 0; i < size; ++i) {
        const ushort u = data[i].unicode();
        if (u >= 0x20 && u < 0xD800 && u != '<' && u != '>' && u != '&')
            continue;
        if (u == '>' && !(i >= 2 && data[i - 1] == QLatin1Char(']') && data[i - 2] == QLatin1Char(']')))
            continue;
        if (isPairStart(data, i, size)) { // a pair of surrogates is kept whole
            ++i;
            continue;
        }
        if (u == 0x9 || u == 0xA || (u >= 0xE000 && obxXmlAllowedUnit(u)))
            continue;
        putUnits(out, data + run, i - run);
        run = i + 1;
        switch (u) {
        case '<':
            put(out, QLatin1String("&lt;"));
            break;
        case '&':
            put(out, QLatin1String("&amp;"));
            break;
        case '>':
            put(out, QLatin1String("&gt;"));
            break;
        case '\r':
            put(out, QLatin1String("&#xd;"));
            break;
        default:
            break; // a character XML does not allow: dropped
        }
    }
    putUnits(out, data + run, size - run);
}

// An element that holds only text is one line: these two frame it.
template <class Out>
void openLine(QLatin1String tag, int level, Out *out)
{
    indent(level, out);
    put(out, QLatin1String("<"));
    put(out, tag);
    put(out, QLatin1String(">"));
}

template <class Out>
void closeLine(QLatin1String tag, Out *out)
{
    put(out, QLatin1String("</"));
    put(out, tag);
    put(out, QLatin1String(">\n"));
}

template <class Out>
void appendTextElement(QLatin1String tag, const QString &text, int level, Out *out)
{
    openLine(tag, level, out);
    escapeInto(text, out);
    closeLine(tag, out);
}

// For texts that need no escaping (numbers, dates).
template <class Out>
void appendPlainElement(QLatin1String tag, QLatin1String text, int level, Out *out)
{
    openLine(tag, level, out);
    put(out, text);
    closeLine(tag, out);
}

// Digits written by hand: the general formatter is the slowest step of a document.
char *putDigits(char *at, int value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        at[i] = char('0' + value % 10);
        value /= 10;
    }
    return at + width;
}

template <class Out>
void appendDateTime(const QDateTime &when, int level, Out *out)
{
    const QDate date = when.date();
    const QTime time = when.time();
    if (!when.isValid() || date.year() < 1 || date.year() > 9999) {
        appendTextElement(QLatin1String("dateTime.iso8601"), when.toString(dateTimeFormat), level, out);
        return;
    }
    char text[17];
    char *at = putDigits(text, date.year(), 4);
    at = putDigits(at, date.month(), 2);
    at = putDigits(at, date.day(), 2);
    *at++ = 'T';
    at = putDigits(at, time.hour(), 2);
    *at++ = ':';
    at = putDigits(at, time.minute(), 2);
    *at++ = ':';
    putDigits(at, time.second(), 2);
    appendPlainElement(QLatin1String("dateTime.iso8601"), QLatin1String(text, 17), level, out);
}

// The shortest digits that read back to the same double, in plain notation,
// into `text` (64 bytes); 0 for what is left to Qt: very large values (Qt
// writes their shortest digits, then zeros), a negative zero, NaN, infinity.
int fastDoubleChars(double value, char *text)
{
    if (!std::isfinite(value) || !(std::fabs(value) < 1e15) || (value == 0 && std::signbit(value)))
        return 0;
    const std::to_chars_result written = std::to_chars(text, text + 64, value, std::chars_format::fixed);
    return written.ec == std::errc() ? int(written.ptr - text) : 0;
}

template <class Out>
void appendDouble(double value, int level, Out *out)
{
    char text[64];
    if (const int size = fastDoubleChars(value, text))
        appendPlainElement(QLatin1String("double"), QLatin1String(text, size), level, out);
    else
        appendTextElement(QLatin1String("double"), doubleText(value), level, out);
}

// Room left in an output for `more` characters: a document stays within what
// one QString or QByteArray holds.
template <class Out>
bool hasRoom(const Out *out, qint64 more)
{
    constexpr qint64 limit = (std::numeric_limits<int>::max() - 64 * 1024) / qint64(sizeof(*out->constData()));
    return more >= 0 && out->size() + more <= limit;
}

qint64 base64Size(qint64 bytes)
{
    return (bytes + 2) / 3 * 4;
}

void putBase64(QString *out, const char *data, int size)
{
    const QByteArray encoded = QByteArray::fromRawData(data, size).toBase64();
    out->append(QLatin1String(encoded.constData(), encoded.size()));
}

// Standard alphabet with padding, no line breaks, written in place.
void putBase64(QByteArray *out, const char *data, int size)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const int start = out->size();
    out->resize(start + int(base64Size(size)));
    char *at = out->data() + start;
    const uchar *in = reinterpret_cast<const uchar *>(data);
    const uchar *whole = in + size / 3 * 3;
    for (; in < whole; in += 3) {
        const uint group = uint(in[0]) << 16 | uint(in[1]) << 8 | in[2];
        at[0] = alphabet[group >> 18];
        at[1] = alphabet[(group >> 12) & 0x3F];
        at[2] = alphabet[(group >> 6) & 0x3F];
        at[3] = alphabet[group & 0x3F];
        at += 4;
    }
    const int left = size % 3;
    if (left > 0) {
        const uint group = uint(in[0]) << 16 | (left == 2 ? uint(in[1]) << 8 : 0u);
        at[0] = alphabet[group >> 18];
        at[1] = alphabet[(group >> 12) & 0x3F];
        at[2] = left == 2 ? alphabet[(group >> 6) & 0x3F] : '=';
        at[3] = '=';
    }
}

QString tooLarge(qint64 bytes)
{
    return QStringLiteral("a Base64 value of %1 bytes is too large for one document").arg(bytes);
}

template <class Out>
bool appendBase64Element(QLatin1String tag, const QByteArray &bytes, int level, Out *out, QString *errorText)
{
    if (!hasRoom(out, base64Size(bytes.size()) + level + 32)) {
        if (errorText)
            *errorText = tooLarge(bytes.size());
        return false;
    }
    openLine(tag, level, out);
    putBase64(out, bytes.constData(), bytes.size());
    closeLine(tag, out);
    return true;
}

// The file's bytes are read a chunk at a time and each chunk's Base64 goes
// straight to the output: neither the bytes nor their text are held whole.
template <class Out>
bool appendBase64File(const MaiaBase64Text &value, int level, Out *out, QString *errorText)
{
    QFile file(value.filePath());
    auto fail = [&](const QString &why) {
        if (errorText)
            *errorText = why;
        return false;
    };
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read the file %1: %2").arg(value.filePath(), file.errorString()));
    const qint64 expected = file.size();
    if (!hasRoom(out, base64Size(expected) + level + 32))
        return fail(tooLarge(expected));
    out->reserve(int(out->size() + base64Size(expected) + level + 32));
    openLine(QLatin1String("string"), level, out);
    QByteArray chunk(base64ChunkBytes, Qt::Uninitialized);
    qint64 total = 0;
    int held = 0; // bytes read but not yet written: fewer than 3 between reads
    for (;;) {
        const qint64 got = file.read(chunk.data() + held, chunk.size() - held);
        if (got < 0)
            return fail(QStringLiteral("cannot read the file %1: %2").arg(value.filePath(), file.errorString()));
        total += got;
        if (!hasRoom(out, base64Size(held + got) + level + 32))
            return fail(tooLarge(total));
        if (got == 0) {
            putBase64(out, chunk.constData(), held);
            break;
        }
        held += int(got);
        const int whole = held / 3 * 3;
        putBase64(out, chunk.constData(), whole);
        held -= whole;
        std::memmove(chunk.data(), chunk.constData() + whole, size_t(held));
    }
    closeLine(QLatin1String("string"), out);
    return true;
}

template <class Out>
bool writeValue(const QVariant &value, int level, Out *out, QString *errorText)
{
    indent(level, out);
    put(out, QLatin1String("<value>\n"));
    const int inner = level + 1;
    switch (value.userType()) {
    case QMetaType::Bool:
        appendPlainElement(QLatin1String("boolean"), QLatin1String(value.toBool() ? "1" : "0"), inner, out);
        break;
    case QMetaType::Int: {
        char text[16];
        const std::to_chars_result written = std::to_chars(text, text + sizeof text, value.toInt());
        appendPlainElement(QLatin1String("int"), QLatin1String(text, int(written.ptr - text)), inner, out);
        break;
    }
    case QMetaType::Double:
        appendDouble(value.toDouble(), inner, out);
        break;
    case QMetaType::QString:
        appendTextElement(QLatin1String("string"), value.toString(), inner, out);
        break;
    case QMetaType::QByteArray:
        if (!appendBase64Element(QLatin1String("base64"), value.toByteArray(), inner, out, errorText))
            return false;
        break;
    case QMetaType::QDateTime:
        appendDateTime(value.toDateTime(), inner, out);
        break;
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        indent(inner, out);
        if (map.isEmpty()) {
            put(out, QLatin1String("<struct/>\n"));
            break;
        }
        put(out, QLatin1String("<struct>\n"));
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            indent(inner + 1, out);
            put(out, QLatin1String("<member>\n"));
            appendTextElement(QLatin1String("name"), it.key(), inner + 2, out);
            if (!writeValue(it.value(), inner + 2, out, errorText))
                return false;
            indent(inner + 1, out);
            put(out, QLatin1String("</member>\n"));
        }
        indent(inner, out);
        put(out, QLatin1String("</struct>\n"));
        break;
    }
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        indent(inner, out);
        put(out, QLatin1String("<array>\n"));
        indent(inner + 1, out);
        if (list.isEmpty()) {
            put(out, QLatin1String("<data/>\n"));
        } else {
            put(out, QLatin1String("<data>\n"));
            for (const QVariant &item : list) {
                if (!writeValue(item, inner + 2, out, errorText))
                    return false;
            }
            indent(inner + 1, out);
            put(out, QLatin1String("</data>\n"));
        }
        indent(inner, out);
        put(out, QLatin1String("</array>\n"));
        break;
    }
    default: {
        if (value.userType() == qMetaTypeId<MaiaBase64Text>()) {
            if (!appendBase64File(value.value<MaiaBase64Text>(), inner, out, errorText))
                return false;
            break;
        }
        const QString typeName = value.isValid() ? QString::fromLatin1(value.typeName()) : QStringLiteral("invalid");
        OMBRIX_LOG_DEBUG << "Failed to marshal unknown variant type: " << typeName;
        if (errorText)
            *errorText = QStringLiteral("cannot encode a value of type %1").arg(typeName);
        return false;
    }
    }
    indent(level, out);
    put(out, QLatin1String("</value>\n"));
    return true;
}

} // namespace

QString doubleText(double value)
{
    // Plain decimal notation with the shortest digits that read back to the
    // same double: standard peers accept no exponent. The sign of a zero is
    // kept, as Python's peers write and read it.
    char text[64];
    if (const int size = fastDoubleChars(value, text))
        return QString::fromLatin1(text, size);
    if (value == 0 && std::signbit(value))
        return QStringLiteral("-0");
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString documentStart()
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
}

void appendEscaped(const QString &text, QString *out)
{
    escapeInto(text, out);
}

void appendEscaped(const QString &text, QByteArray *out)
{
    escapeInto(text, out);
}

bool appendValue(const QVariant &value, int level, QString *out, QString *errorText)
{
    return writeValue(value, level, out, errorText);
}

bool appendValue(const QVariant &value, int level, QByteArray *out, QString *errorText)
{
    return writeValue(value, level, out, errorText);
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

bool isAscii(const QByteArray &bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) < 0x80; });
}

// A tokenizer for the plain documents that services send, several times
// faster than QXmlStreamReader. It gives the same tokens as that reader for
// what it accepts (line ends made line feeds, comments and processing
// instructions as tokens of their own), and fails (Invalid) on anything else:
// attributes, names with a prefix or beyond ASCII, DTDs, carriage returns in
// CDATA, entities other than the predefined ones. The caller then reads the
// document again with QXmlStreamReader. It reads text (answers) or
// UTF-8 bytes (calls, which the caller has checked to be valid UTF-8), the
// latter without a whole copy as text: only the names and texts it hands out
// are decoded.
template <class Source>
class PlainScanner
{
    using Unit = std::conditional_t<std::is_same<Source, QString>::value, QChar, char>;
    static constexpr bool bytes = std::is_same<Unit, char>::value;

public:
    explicit PlainScanner(const Source &text)
        : source(&text),
          begin(text.constData()),
          at(text.constData()),
          end(text.constData() + text.size())
    {
    }

    QXmlStreamReader::TokenType readNext()
    {
        const QXmlStreamReader::TokenType type = scan();
        if (type == QXmlStreamReader::Invalid)
            at = end, failed = true;
        textReady = false;
        return type;
    }
    QStringRef qualifiedName() const
    {
        if constexpr (bytes)
            return QStringRef(&nameText);
        else
            return QStringRef(source, nameStart, nameSize);
    }
    QStringRef text() const
    {
        if (decoded)
            return QStringRef(&buffer);
        if constexpr (bytes) {
            if (!textReady) {
                decodeInto(begin + textStart, textSize, &textCache);
                textReady = true;
            }
            return QStringRef(&textCache);
        } else {
            return QStringRef(source, textStart, textSize);
        }
    }

private:
    static ushort code(const Unit *p)
    {
        if constexpr (bytes)
            return uchar(*p);
        else
            return p->unicode();
    }
    static bool isNameStart(ushort c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
    static bool isNameChar(ushort c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-'; }
    static bool isSpace(ushort c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    // UTF-8 bytes as text into a buffer kept from one token to the next.
    static void decodeInto(const char *data, int size, QString *out)
    {
        out->resize(size);
        QChar *to = out->data();
        for (int i = 0; i < size; ++i) {
            if (uchar(data[i]) >= 0x80) {
                *out = QString::fromUtf8(data, size);
                return;
            }
            to[i] = QLatin1Char(data[i]);
        }
    }
    static void appendUnits(QString *out, const Unit *data, int size)
    {
        if constexpr (bytes)
            out->append(QString::fromUtf8(data, size));
        else
            out->append(data, size);
    }

    bool startsWith(const char *literal) const
    {
        const Unit *p = at;
        for (; *literal; ++literal, ++p) {
            if (p == end || code(p) != ushort(uchar(*literal)))
                return false;
        }
        return true;
    }
    void skipSpaces()
    {
        while (at < end && isSpace(code(at)))
            ++at;
    }
    bool readName()
    {
        if (at == end || !isNameStart(code(at)))
            return false;
        nameStart = int(at - begin);
        while (at < end && isNameChar(code(at)))
            ++at;
        nameSize = int(at - begin) - nameStart;
        setNameText();
        return true;
    }
    // Names are ASCII here: widened into a buffer that keeps its room.
    void setNameText()
    {
        if constexpr (bytes) {
            nameText.resize(nameSize);
            QChar *to = nameText.data();
            for (int i = 0; i < nameSize; ++i)
                to[i] = QLatin1Char(begin[nameStart + i]);
        }
    }
    bool sameName(int start, int size) const
    {
        return size == nameSize && std::equal(begin + start, begin + start + size, begin + nameStart);
    }

    // <?xml version="1.0" [encoding="..."] [standalone="..."]?>, nothing more.
    bool readDeclaration()
    {
        at += 5;
        auto pseudoAttribute = [this](const char *name, QString *value) {
            const Unit *start = at;
            skipSpaces();
            if (at == start || !startsWith(name)) {
                at = start;
                return false;
            }
            at += int(qstrlen(name));
            skipSpaces();
            if (at == end || code(at) != '=')
                return false;
            ++at;
            skipSpaces();
            if (at == end || (code(at) != '"' && code(at) != '\''))
                return false;
            const ushort quote = code(at++);
            const Unit *valueStart = at;
            while (at < end && code(at) != quote && at - valueStart < 40)
                ++at;
            if (at == end || code(at) != quote)
                return false;
            value->resize(0);
            appendUnits(value, valueStart, int(at - valueStart));
            ++at;
            return true;
        };
        QString value;
        if (!pseudoAttribute("version", &value) || value != QLatin1String("1.0"))
            return false;
        if (pseudoAttribute("encoding", &value)) {
            const QString name = value.toLower();
            if (name != QLatin1String("utf-8") && name != QLatin1String("iso-8859-1"))
                return false;
        }
        if (pseudoAttribute("standalone", &value) && value != QLatin1String("yes") && value != QLatin1String("no"))
            return false;
        skipSpaces();
        if (!startsWith("?>"))
            return false;
        at += 2;
        return true;
    }

    static bool isXmlCodePoint(uint c) { return c <= 0xFFFF ? obxXmlAllowedUnit(ushort(c)) : c <= 0x10FFFF; }

    // The units of the character at `p` (UTF-16: 1, or 2 for a pair; UTF-8: 1 to 4),
    // or 0 for one that is not ours: forbidden by XML, or a carriage return, which
    // the stream reader turns into a line feed.
    static int characterUnits(const Unit *p, const Unit *end)
    {
        const ushort c = code(p);
        if constexpr (bytes) {
            if (c >= 0x20 && c < 0x80)
                return 1;
            if (c < 0x80)
                return c != '\r' && obxXmlAllowedUnit(c) ? 1 : 0;
            const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
            if (extra < 0 || end - p <= extra)
                return 0;
            uint codePoint = c & (0x3F >> extra);
            for (int i = 1; i <= extra; ++i) {
                if ((uchar(p[i]) & 0xC0) != 0x80)
                    return 0;
                codePoint = (codePoint << 6) | (uchar(p[i]) & 0x3F);
            }
            return isXmlCodePoint(codePoint) ? extra + 1 : 0;
        } else {
            if (c >= 0x20 && c < 0xD800)
                return 1;
            if (QChar::isHighSurrogate(c))
                return p + 1 < end && p[1].isLowSurrogate() ? 2 : 0;
            return c != '\r' && obxXmlAllowedUnit(c) ? 1 : 0;
        }
    }

    // One reference after its '&', into the buffer.
    bool readReference()
    {
        static const struct
        {
            const char *name;
            char value;
        } predefined[] = {{"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"quot;", '"'}, {"apos;", '\''}};
        for (const auto &entity : predefined) {
            if (startsWith(entity.name)) {
                buffer.append(QLatin1Char(entity.value));
                at += int(qstrlen(entity.name));
                return true;
            }
        }
        if (at == end || code(at) != '#')
            return false;
        ++at;
        const bool hex = at < end && code(at) == 'x';
        if (hex)
            ++at;
        uint value = 0;
        int digits = 0;
        for (; at < end && code(at) != ';'; ++at, ++digits) {
            const ushort c = code(at);
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return false;
            if (digits >= 8)
                return false;
            value = value * (hex ? 16 : 10) + uint(digit);
        }
        if (at == end || digits == 0 || !isXmlCodePoint(value))
            return false;
        ++at;
        if (value >= 0x10000) {
            buffer.append(QChar(QChar::highSurrogate(value)));
            buffer.append(QChar(QChar::lowSurrogate(value)));
        } else {
            buffer.append(QChar(ushort(value)));
        }
        return true;
    }

    // Text up to the next '<'; checked character by character.
    QXmlStreamReader::TokenType readText()
    {
        const Unit *start = at;
        const Unit *run = at; // start of the stretch not yet in the buffer
        decoded = false;
        bool blank = true;
        while (at < end) {
            const ushort c = code(at);
            if (c == '<')
                break;
            if (c == '&') {
                if (!decoded) {
                    buffer.resize(0);
                    decoded = true;
                }
                appendUnits(&buffer, run, int(at - run));
                ++at;
                if (!readReference())
                    return QXmlStreamReader::Invalid;
                run = at;
                blank = false;
                continue;
            }
            if (c == '\r') { // CR LF and a lone CR are both a line feed in XML
                if (!decoded) {
                    buffer.resize(0);
                    decoded = true;
                }
                appendUnits(&buffer, run, int(at - run));
                buffer.append(QLatin1Char('\n'));
                ++at;
                if (at < end && code(at) == '\n')
                    ++at;
                run = at;
                continue;
            }
            const int units = characterUnits(at, end);
            if (units == 0)
                return QXmlStreamReader::Invalid;
            if (units > 1) {
                at += units;
                blank = false;
                continue;
            }
            if (c == '>' && at - start >= 2 && code(at - 1) == ']' && code(at - 2) == ']')
                return QXmlStreamReader::Invalid; // "]]>" may not stand in text
            if (blank && !isSpace(c))
                blank = false;
            ++at;
        }
        if (!blank && open.isEmpty())
            return QXmlStreamReader::Invalid; // text outside the root element
        if (decoded)
            appendUnits(&buffer, run, int(at - run));
        textStart = int(start - begin);
        textSize = int(at - start);
        return QXmlStreamReader::Characters;
    }

    QXmlStreamReader::TokenType scan()
    {
        if (failed)
            return QXmlStreamReader::Invalid;
        if (!started) {
            started = true;
            if (startsWith("<?xml") && !readDeclaration())
                return QXmlStreamReader::Invalid;
            return QXmlStreamReader::StartDocument;
        }
        if (closeEmpty) {
            closeEmpty = false;
            return closeElement();
        }
        if (at == end) {
            if (!rootClosed)
                return QXmlStreamReader::Invalid;
            failed = true; // nothing after the end
            return QXmlStreamReader::EndDocument;
        }
        if (code(at) != '<')
            return readText();
        if (at + 1 == end)
            return QXmlStreamReader::Invalid;
        const ushort next = code(at + 1);
        if (next == '/') {
            at += 2;
            if (open.isEmpty() || !readName())
                return QXmlStreamReader::Invalid;
            const QPair<int, int> top = open.last();
            if (!sameName(top.first, top.second))
                return QXmlStreamReader::Invalid;
            skipSpaces();
            if (at == end || code(at) != '>')
                return QXmlStreamReader::Invalid;
            ++at;
            return closeElement();
        }
        if (next == '!' && startsWith("<!--"))
            return readComment();
        if (next == '?')
            return readProcessingInstruction();
        if (next == '!') {
            if (open.isEmpty() || !startsWith("<![CDATA["))
                return QXmlStreamReader::Invalid;
            at += 9;
            const Unit *start = at;
            while (true) {
                if (at + 2 >= end)
                    return QXmlStreamReader::Invalid;
                if (code(at) == ']' && code(at + 1) == ']' && code(at + 2) == '>')
                    break;
                const int units = characterUnits(at, end);
                if (units == 0)
                    return QXmlStreamReader::Invalid;
                at += units;
            }
            decoded = false;
            textStart = int(start - begin);
            textSize = int(at - start);
            at += 3;
            return QXmlStreamReader::Characters;
        }
        if (rootClosed)
            return QXmlStreamReader::Invalid;
        ++at;
        if (!readName())
            return QXmlStreamReader::Invalid;
        skipSpaces();
        if (at < end && code(at) == '/') {
            ++at;
            closeEmpty = true;
        }
        if (at == end || code(at) != '>')
            return QXmlStreamReader::Invalid; // attributes among others
        ++at;
        open.append(qMakePair(nameStart, nameSize));
        return QXmlStreamReader::StartElement;
    }

    // Characters of a comment or a processing instruction: any that XML allows,
    // carriage returns included (nothing of them is handed out).
    bool skipCharacter()
    {
        if (code(at) == '\r') {
            ++at;
            return true;
        }
        const int units = characterUnits(at, end);
        at += units;
        return units > 0;
    }

    // <!-- ... -->, with no "--" inside.
    QXmlStreamReader::TokenType readComment()
    {
        at += 4;
        while (true) {
            if (at + 1 >= end)
                return QXmlStreamReader::Invalid;
            if (code(at) == '-' && code(at + 1) == '-') {
                if (at + 2 >= end || code(at + 2) != '>')
                    return QXmlStreamReader::Invalid;
                at += 3;
                return QXmlStreamReader::Comment;
            }
            if (!skipCharacter())
                return QXmlStreamReader::Invalid;
        }
    }

    // <?target ...?>: a plain name that is not "xml" in any case, then nothing or a blank
    // and any text up to "?>".
    QXmlStreamReader::TokenType readProcessingInstruction()
    {
        at += 2;
        if (!readName() || nameSize == 0)
            return QXmlStreamReader::Invalid;
        if (nameSize == 3) {
            const Unit *n = begin + nameStart;
            if ((code(n) | 0x20) == 'x' && (code(n + 1) | 0x20) == 'm' && (code(n + 2) | 0x20) == 'l')
                return QXmlStreamReader::Invalid;
        }
        if (startsWith("?>")) {
            at += 2;
            return QXmlStreamReader::ProcessingInstruction;
        }
        if (at == end || !isSpace(code(at)))
            return QXmlStreamReader::Invalid;
        while (true) {
            if (at + 1 >= end)
                return QXmlStreamReader::Invalid;
            if (code(at) == '?' && code(at + 1) == '>') {
                at += 2;
                return QXmlStreamReader::ProcessingInstruction;
            }
            if (!skipCharacter())
                return QXmlStreamReader::Invalid;
        }
    }

    QXmlStreamReader::TokenType closeElement()
    {
        const QPair<int, int> top = open.takeLast();
        nameStart = top.first;
        nameSize = top.second;
        setNameText();
        if (open.isEmpty())
            rootClosed = true;
        return QXmlStreamReader::EndElement;
    }

    const Source *source;
    const Unit *begin;
    const Unit *at;
    const Unit *end;
    QVector<QPair<int, int>> open; // names of the open elements
    int nameStart = 0;
    int nameSize = 0;
    int textStart = 0;
    int textSize = 0;
    QString buffer;
    QString nameText;              // the current name, read from bytes
    mutable QString textCache;     // the current text, read from bytes
    mutable bool textReady = false;
    bool decoded = false;
    bool started = false;
    bool closeEmpty = false;
    bool rootClosed = false;
    bool failed = false;
};

template <class Reader>
class FastReader
{
public:
    template <class Input>
    explicit FastReader(const Input &input)
        : reader(input)
    {
    }

    // A call document: the root's first child is its methodName (text
    // only), then an optional params element of param elements.
    bool runCall(QString *method, QVariantList *args)
    {
        if (!nextContent() || token != QXmlStreamReader::StartElement)
            return false; // root
        if (!nextContent() || token != QXmlStreamReader::StartElement
            || reader.qualifiedName() != QLatin1String("methodName"))
            return false;
        if (!readText(false, method) || !nextContent())
            return false;
        if (token == QXmlStreamReader::StartElement) {
            if (reader.qualifiedName() != QLatin1String("params"))
                return false;
            while (nextContent()) {
                if (token == QXmlStreamReader::EndElement)
                    break;
                if (token != QXmlStreamReader::StartElement || !nextContent())
                    return false;
                QVariant value;
                if (token == QXmlStreamReader::StartElement) { // the param's first child
                    if (!readValueElement(&value) || !skipElement())
                        return false;
                } else if (token != QXmlStreamReader::EndElement) {
                    return false;
                }
                args->append(value);
            }
            if (token != QXmlStreamReader::EndElement)
                return false;
        } else if (token != QXmlStreamReader::EndElement) {
            return false;
        }
        while (next()) {
            if (token == QXmlStreamReader::EndDocument)
                return true;
        }
        return false;
    }

    FastParse run(QVariant *result)
    {
        if (!nextContent() || token != QXmlStreamReader::StartElement)
            return FastParse::Declined; // root
        if (!nextContent() || token != QXmlStreamReader::StartElement || !isAscii(reader.qualifiedName()))
            return FastParse::Declined;
        FastParse kind;
        if (isTag(reader.qualifiedName(), QLatin1String("params"))) {
            kind = FastParse::Response;
            if (!nextContent())
                return FastParse::Declined;
            if (token == QXmlStreamReader::StartElement) { // the first param, whatever its name
                if (!nextContent())
                    return FastParse::Declined;
                if (token == QXmlStreamReader::StartElement) {
                    if (!readValueElement(result) || !skipElement()) // rest of the param
                        return FastParse::Declined;
                } else if (token != QXmlStreamReader::EndElement) {
                    return FastParse::Declined;
                }
                if (!skipElement()) // further params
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
    // differently (entities, DTDs). Comments and processing instructions are
    // passed over: the DOM road keeps no node for them either, and a text
    // that one splits is read whole on both roads.
    bool next()
    {
        token = reader.readNext();
        while (token == QXmlStreamReader::Comment || token == QXmlStreamReader::ProcessingInstruction)
            token = reader.readNext();
        switch (token) {
        case QXmlStreamReader::StartElement:
            if (++depth > maximumDepth)
                return false;
            if (reader.qualifiedName() == QLatin1String("name"))
                ++nameElements;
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
            return false; // Invalid, Comment, DTD, EntityReference, ProcessingInstruction
        }
    }

    // Next token that is not blank text.
    bool nextContent()
    {
        while (next()) {
            if (token != QXmlStreamReader::Characters || !isBlankText(reader.text()))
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
                if (keepBlank || !isBlankText(chars))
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
        QString &text = scratch;
        text.resize(0);
        while (next()) {
            if (token == QXmlStreamReader::Characters) {
                text.append(reader.text());
                continue;
            }
            if (token == QXmlStreamReader::EndElement) {
                *result = QVariant(ownText(text));
                return true;
            }
            // An element: blank text before it is layout, other text is not ours.
            if (!isBlankText(QStringRef(&text)))
                return false;
            if (!readTyped(result))
                return false;
            return skipElement();
        }
        return false;
    }

    // A text that keeps no room of the buffer it was read into: sharing the
    // buffer would make the next value allocate a fresh one, held by this one.
    static QString ownText(const QString &text)
    {
        return text.isEmpty() ? QString() : QString(text.constData(), text.size());
    }

    bool readTyped(QVariant *result)
    {
        const QStringRef name = reader.qualifiedName();
        if (!isAscii(name))
            return false;
        // One buffer for every text read: its room is kept from one value to the next.
        QString &text = scratch;
        text.resize(0);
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
        if (token == QXmlStreamReader::EndElement) { // no data element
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
            return false; // more after the data element: leave it to the DOM road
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
            // A member holding exactly a name and then a value, or a value
            // alone with no name below it either: its key is then empty.
            if (!nextContent() || token != QXmlStreamReader::StartElement)
                return false;
            QString key;
            const bool named = reader.qualifiedName() == QLatin1String("name");
            if (named) {
                if (!readText(true, &key) || !nextContent() || token != QXmlStreamReader::StartElement)
                    return false;
            }
            if (reader.qualifiedName() != QLatin1String("value"))
                return false;
            const qint64 namesBefore = nameElements;
            QVariant item;
            if (!readValueElement(&item))
                return false;
            if (!named && nameElements != namesBefore)
                return false; // the key is the first name inside the value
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
    Reader reader;
    QString scratch;
    QXmlStreamReader::TokenType token = QXmlStreamReader::NoToken;
    int depth = 0;
    qint64 nameElements = 0; // elements named "name" met so far
};

} // namespace

FastParse fastParseResponse(const QString &text, QVariant *result, FastRoad *road)
{
    if (text.size() > maximumDocumentSize)
        return FastParse::Declined;
    QVariant value;
    QStringList unknownTypes;
    FastReader<PlainScanner<QString>> plain(text);
    FastParse kind = plain.run(&value);
    unknownTypes = plain.unknownTypes;
    if (road)
        *road = FastRoad::Plain;
    if (kind == FastParse::Declined) {
        if (road)
            *road = FastRoad::Stream;
        FastReader<QXmlStreamReader> reader(text);
        kind = reader.run(&value);
        unknownTypes = reader.unknownTypes;
    }
    if (kind != FastParse::Declined) {
        for (const QString &type : qAsConst(unknownTypes))
            OMBRIX_LOG_DEBUG << "Cannot demarshal unknown type " << type;
        *result = value;
    }
    return kind;
}

bool fastParseCall(const QByteArray &whole, QString *method, QVariantList *args, FastRoad *road)
{
    // The text road reads the bytes as UTF-8 up to a zero byte, whatever a
    // declaration or a byte order mark says: anything else is left to it. A
    // UTF-8 byte order mark is one it drops, so the readers start after it.
    const int mark = whole.startsWith("\xef\xbb\xbf") ? 3 : 0;
    const QByteArray body = QByteArray::fromRawData(whole.constData() + mark, whole.size() - mark);
    if (body.size() > maximumDocumentSize || !body.startsWith('<') || body.contains('\0'))
        return false;
    // Qt's reader would drop a character cut at the end, where the text road
    // reads a replacement character after the root element.
    if (!isValidUtf8(body))
        return false;
    // Past the start a mark is text to the DOM road and nothing to Qt's stream reader:
    // such a call is left to the DOM road, so that both roads never read it apart.
    if (body.contains("\xef\xbb\xbf"))
        return false;
    if (body.startsWith("<?xml")) {
        const QByteArray declaration = body.left(body.indexOf("?>")).toLower();
        const int at = declaration.indexOf("encoding");
        // Latin-1 over ASCII bytes (as PHP writes calls) reads the same as UTF-8.
        if (at >= 0 && !declaration.mid(at).contains("utf-8")
            && !(declaration.mid(at).contains("iso-8859-1") && isAscii(body)))
            return false;
    }
    QString name;
    QVariantList values;
    QStringList unknownTypes;
    // The same two readers as for answers, straight from the bytes, without a whole
    // copy as text: the plain scanner, then Qt's stream reader for what it leaves.
    FastReader<PlainScanner<QByteArray>> plain(body);
    if (road)
        *road = FastRoad::Plain;
    if (plain.runCall(&name, &values)) {
        unknownTypes = plain.unknownTypes;
    } else {
        if (road)
            *road = FastRoad::Stream;
        name.clear();
        values.clear();
        FastReader<QXmlStreamReader> reader(body);
        if (!reader.runCall(&name, &values))
            return false;
        unknownTypes = reader.unknownTypes;
    }
    for (const QString &type : qAsConst(unknownTypes))
        OMBRIX_LOG_DEBUG << "Cannot demarshal unknown type " << type;
    *method = name;
    *args = values;
    return true;
}

} // namespace Maia
