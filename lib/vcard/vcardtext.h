#ifndef VCARDTEXT_H
#define VCARDTEXT_H

#include "vcardparam.h"

#include <QList>

class QTextCodec;

// Helpers of the card reader and writer: joining folded lines and the quoted-printable
// values that 2.1 writers send.
namespace vCardText {

// The text's lines, each folded line joined again to the property line it continues.
// A continuation is indented deeper than that property line (so a card that is indented as
// a whole, as inside an XML element, is not joined) and does not start with a standard
// property name, or follows a quoted-printable line ending with "=". In a 3.0 block the line break and one white space character are removed;
// in 2.1 (and before any VERSION line) the white space is kept.
QList<QByteArray> logicalLines(const QByteArray &text);

// Whether any line of the text could be joined to the one before: false for most texts
// (an indented line or a quoted-printable value is needed), which are then read line by line.
bool mayHoldFoldedLines(const QByteArray &text);
bool mayHoldFoldedLines(const QString &text);

// Whether the parameters declare a quoted-printable value (ENCODING=QUOTED-PRINTABLE, or
// the bare 2.1 word), in any case.
bool isQuotedPrintable(const QList<vCardParam> &params);

// The codec of the parameters' charset; null when none or unknown.
QTextCodec *charsetCodec(const QList<vCardParam> &params);
// The decoded value, its bytes read in the codec (UTF-8 when null): a property of many
// values looks its codec up once.
QString decodeQuotedPrintable(const QString &value, QTextCodec *codec);
QByteArray encodeQuotedPrintable(const QString &value, const QList<vCardParam> &params);

} // namespace vCardText

#endif // VCARDTEXT_H
