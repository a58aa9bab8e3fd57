/*
 * Splits a request's header text once, in the constructor, into a method and a field map that the
 * other methods only read.
 */
#include "qhttprequestheader.h"

#include <QStringList>

QHttpRequestHeader::QHttpRequestHeader(QString text)
    : mText(text)
{
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::KeepEmptyParts);
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // The first blank line ends the header, so body text after it never becomes a field.
        if (line.trimmed().isEmpty())
            break;
        if (i == 0) {
            mMethod = line.split(QLatin1Char(' '), Qt::KeepEmptyParts).first();
            continue;
        }
        const QStringList parts = line.split(QLatin1Char(':'), Qt::KeepEmptyParts);
        if (parts.size() < 2)
            continue; // not a field line
        mFields.insert(parts.at(0), parts.at(1).trimmed());
    }
}

QHttpRequestHeader::~QHttpRequestHeader() = default;

bool QHttpRequestHeader::isValid() const
{
    // Repeated names share one map entry, so two distinct field names are needed.
    return !mText.isEmpty() && (mMethod == QLatin1String("GET") || mMethod == QLatin1String("POST"))
        && mFields.size() >= 2;
}

QString QHttpRequestHeader::method() const
{
    return mMethod;
}

unsigned int QHttpRequestHeader::contentLength() const
{
    bool ok = false;
    // A negative or too large number also fails the conversion and gives 0.
    const unsigned int length = mFields.value(QStringLiteral("Content-Length")).toUInt(&ok);
    return ok ? length : 0;
}
