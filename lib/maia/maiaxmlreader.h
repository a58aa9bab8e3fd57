#ifndef MAIAXMLREADER_H
#define MAIAXMLREADER_H

#include <QDateTime>
#include <QDomDocument>
#include <QString>
#include <QVariant>

namespace Maia {

// Limits for documents that come from the network: a DOM of a deeply nested
// document costs quadratic time and can overflow the stack, so both are
// checked by a stream reader before any node exists.
constexpr int maximumDepth = 256;
constexpr qint64 maximumDocumentSize = 128 * 1024 * 1024;

// Text of spaces, tabs and line ends only: layout between elements.
inline bool isBlankText(const QStringRef &text)
{
    for (QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            return false;
    }
    return true;
}

struct XmlReadError
{
    QString message;
    int line = 0;
    bool overLimit = false; // well formed as far as read, but beyond the limits
};

// Builds `doc` from `text`. Whitespace-only text is dropped, except inside a
// value, string or name element that holds no child element, so
// "<string> </string>" keeps its blank. Comments and processing instructions
// are not kept.
bool readDocument(const QString &text, QDomDocument *doc, XmlReadError *error);

// The decoded bytes of an XML-RPC string value (see the .cpp for the rule).
QByteArray stringValueBytes(const QString &text);

bool isValidUtf8(const QByteArray &bytes);

// A date-time in the form "yyyyMMddThh:mm:ss" (local time); invalid otherwise.
QDateTime parseDateTime(const QString &text);

// A short, single-line excerpt of an answer for debug lines.
QString excerpt(const QString &text);

} // namespace Maia

#endif
