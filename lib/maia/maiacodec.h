#ifndef MAIACODEC_H
#define MAIACODEC_H

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>

// Direct text forms of the XML-RPC documents: the same text as the DOM
// writer gives (one space of indentation per level), without building a DOM.
namespace Maia {

// The <value> element of `value` at nesting `level`, appended to `out`:
// as text, or as its UTF-8 bytes (the same document either way). False, with
// `errorText` set, when a type inside cannot be written, a file behind a
// `MaiaBase64Text` cannot be read, or the document would grow too large.
bool appendValue(const QVariant &value, int level, QString *out, QString *errorText);
bool appendValue(const QVariant &value, int level, QByteArray *out, QString *errorText);

// Bytes of a file read at a time when its Base64 text is written (a multiple of 3).
constexpr int base64ChunkBytes = 3 * 64 * 1024;

// A string of an answer, which the reader gives as text or as its UTF-8 bytes; a NUL
// ends it (servers written in C pad their strings).
// With a maxLength of 0 or more, at most that many characters, cut before anything is decoded,
// control characters made blanks: for texts of a service that are logged or shown.
QString answerText(const QVariant &value, int maxLength = -1);

QString documentStart();
// The text of a double value.
QString doubleText(double value);
// Text as a text node holds it: characters XML does not allow dropped, markup escaped.
void appendEscaped(const QString &text, QString *out);
void appendEscaped(const QString &text, QByteArray *out);

// Reads a response document without a DOM when it has the usual shape.
// Declined for anything else (odd layout, comments, errors, limits); the
// caller then takes the DOM road, which defines the result.
enum class FastParse { Response, Fault, Declined };
// Which reader gave the result: our plain tokenizer, or Qt's stream reader
// for what the plain one leaves (attributes, prefixes, comments...).
enum class FastRoad { Plain, Stream };
FastParse fastParseResponse(const QString &text, QVariant *result, FastRoad *road = nullptr);

// Reads a call document (UTF-8 bytes) without a DOM when it has the usual
// shape, through the same two readers as answers; false for anything else,
// which the DOM road then defines.
bool fastParseCall(const QByteArray &body, QString *method, QVariantList *args, FastRoad *road = nullptr);

} // namespace Maia

#endif
