#include "vcardtext.h"

#include <QTextCodec>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

int indentOf(const QByteArray &line)
{
    int n = 0;
    while (n < line.size() && isBlank(line.at(n)))
        ++n;
    return n;
}

// The line without white space at either end.
QByteArray trimmedLine(const QByteArray &line)
{
    int begin = 0;
    int end = line.size();
    while (begin < end && isAsciiSpace(line.at(begin)))
        ++begin;
    while (end > begin && isAsciiSpace(line.at(end - 1)))
        --end;
    return line.mid(begin, end - begin);
}

// Whether the line, white space aside, ends with "=": only its end is looked at.
bool endsWithSoftBreak(const QByteArray &line)
{
    int end = line.size();
    while (end > 0 && isAsciiSpace(line.at(end - 1)))
        --end;
    return end > 0 && line.at(end - 1) == '=';
}

void trimInPlace(QByteArray *line)
{
    int end = line->size();
    while (end > 0 && isAsciiSpace(line->at(end - 1)))
        --end;
    line->truncate(end);
    int begin = 0;
    while (begin < end && isAsciiSpace(line->at(begin)))
        ++begin;
    if (begin > 0)
        line->remove(0, begin);
}

bool isFrameLine(const QByteArray &trimmed)
{
    return trimmed == "BEGIN:VCARD" || trimmed == "END:VCARD";
}

// Whether an indented line reads as a property of its own rather than the rest of a folded
// value: it starts with a standard property name (or an X- name) and its ":" or ";".
bool startsWithPropertyName(const QByteArray &trimmed)
{
    static const char *const names[] = {
        "ADR",         "AGENT", "BDAY",   "CATEGORIES", "CLASS", "EMAIL", "FN",    "GEO",    "KEY",     "LABEL", "LOGO",
        "MAILER",      "N",     "NAME",   "NICKNAME",   "NOTE",  "ORG",   "PHOTO", "PRODID", "PROFILE", "REV",   "ROLE",
        "SORT-STRING", "SOUND", "SOURCE", "TEL",        "TITLE", "TZ",    "UID",   "URL",    "VERSION"};
    int end = 0;
    while (end < trimmed.size() && trimmed.at(end) != ':' && trimmed.at(end) != ';')
        ++end;
    if (end == trimmed.size() || end == 0)
        return false;
    const QByteArray head = trimmed.left(end);
    if (head.startsWith("X-"))
        return true;
    for (const char *name : names)
        if (head == name)
            return true;
    return false;
}

bool headIsQuotedPrintable(const QByteArray &trimmed, int colon)
{
    const QList<QByteArray> pieces = trimmed.left(colon).split(';');
    for (int i = 1; i < pieces.size(); ++i) {
        QByteArray piece = pieces.at(i).trimmed().toUpper();
        if (piece.startsWith("ENCODING="))
            piece = piece.mid(9).trimmed();
        if (piece == "QUOTED-PRINTABLE")
            return true;
    }
    return false;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

namespace vCardText {

QList<QByteArray> logicalLines(const QByteArray &text)
{
    QList<QByteArray> result;
    const QList<QByteArray> lines = text.split('\n');
    // The property line being built: its indent, whether it ends in a quoted-printable soft break.
    bool open = false;
    int openIndent = 0;
    bool openQuotedPrintable = false;
    bool version30 = false;

    for (const QByteArray &line : lines) {
        const QByteArray trimmed = trimmedLine(line);
        if (open && !isFrameLine(trimmed)) {
            QByteArray &last = result.last();
            const int indent = indentOf(line);
            if (openQuotedPrintable && endsWithSoftBreak(last)) {
                // "=" at the end of a quoted-printable line joins the next one as it stands.
                // Trimmed in place: the joined line grows with every soft break.
                trimInPlace(&last);
                last.chop(1);
                last += line.mid(qMin(indent, openIndent));
                continue;
            }
            if (indent > openIndent && !trimmed.isEmpty() && !startsWithPropertyName(trimmed)) {
                if (last.endsWith('\r'))
                    last.chop(1);
                last += line.mid(version30 ? openIndent + 1 : openIndent);
                continue;
            }
        }

        result.append(line);
        open = false;
        if (trimmed == "BEGIN:VCARD") {
            version30 = false;
            continue;
        }
        const int colon = trimmed.indexOf(':');
        if (colon < 0 || isFrameLine(trimmed))
            continue;
        open = true;
        openIndent = indentOf(line);
        openQuotedPrintable = headIsQuotedPrintable(trimmed, colon);
        if (trimmed.startsWith("VERSION:"))
            version30 = !trimmed.mid(8).trimmed().startsWith("2.");
    }
    return result;
}

namespace {

// Bytes or UTF-16 units alike: the marks looked for are all ASCII, and no unit of a
// non-ASCII character can stand for one of them.
template <typename Unit>
bool mayHoldFoldedUnits(const Unit *d, int n)
{
    static const char word[] = "QUOTED-PRINTABLE";
    const int wordLength = int(sizeof(word)) - 1;
    for (int i = 0; i < n; ++i) {
        const Unit c = d[i];
        if (c == '\n' && i + 1 < n && (d[i + 1] == ' ' || d[i + 1] == '\t'))
            return true;
        if ((c == 'Q' || c == 'q') && n - i >= wordLength) {
            int k = 1;
            while (k < wordLength && (d[i + k] & ~0x20) == (word[k] & ~0x20))
                ++k;
            if (k == wordLength)
                return true;
        }
    }
    return false;
}

} // namespace

bool mayHoldFoldedLines(const QByteArray &text)
{
    return mayHoldFoldedUnits(text.constData(), text.size());
}

bool mayHoldFoldedLines(const QString &text)
{
    return mayHoldFoldedUnits(reinterpret_cast<const ushort *>(text.constData()), text.size());
}

bool isQuotedPrintable(const QList<vCardParam> &params)
{
    for (const vCardParam &p : params) {
        if ((p.group() == encodingParam || p.group() == otherParam)
            && p.value().trimmed().compare(QLatin1String("QUOTED-PRINTABLE"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QTextCodec *charsetCodec(const QList<vCardParam> &params)
{
    for (const vCardParam &p : params) {
        if (p.group() == charsetParam) {
            if (QTextCodec *codec = QTextCodec::codecForName(p.value().trimmed().toLatin1()))
                return codec;
        }
    }
    return nullptr;
}

QString decodeQuotedPrintable(const QString &value, QTextCodec *codec)
{
    const QByteArray in = value.toUtf8();
    QByteArray out;
    out.reserve(in.size());
    for (int i = 0; i < in.size(); ++i) {
        const char c = in.at(i);
        if (c == '=' && i + 2 < in.size() && hexDigit(in.at(i + 1)) >= 0 && hexDigit(in.at(i + 2)) >= 0) {
            out += char(hexDigit(in.at(i + 1)) * 16 + hexDigit(in.at(i + 2)));
            i += 2;
        } else if (c == '=' && i == in.size() - 1) {
            // A soft break left at the very end.
        } else {
            out += c;
        }
    }
    return codec ? codec->toUnicode(out) : QString::fromUtf8(out);
}

QByteArray encodeQuotedPrintable(const QString &value, const QList<vCardParam> &params)
{
    QTextCodec *codec = charsetCodec(params);
    const QByteArray in = codec ? codec->fromUnicode(value) : value.toUtf8();
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    out.reserve(in.size() * 3);
    for (int i = 0; i < in.size(); ++i) {
        const uchar c = uchar(in.at(i));
        // ";" separates values, and the reader trims white space and shrinks its runs: a
        // space stands plain only alone and inside the value.
        const bool loneSpace = c == ' ' && i > 0 && i < in.size() - 1 && in.at(i - 1) != ' ' && in.at(i + 1) != ' ';
        const bool plain = (c >= 33 && c <= 126 && c != '=' && c != ';') || loneSpace;
        if (plain) {
            out += char(c);
        } else {
            out += '=';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

} // namespace vCardText
