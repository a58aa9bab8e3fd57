/*
 * Collects a status and fields, then joins them into header text with CRLF line ends.
 */
#include "qhttpresponseheader.h"

QHttpResponseHeader::QHttpResponseHeader(int statusCode, QString reasonPhrase)
    : mStatusCode(statusCode),
      mReasonPhrase(reasonPhrase)
{
}

QHttpResponseHeader::~QHttpResponseHeader() = default;

void QHttpResponseHeader::setValue(QString name, QString value)
{
    // A second call with the same name replaces the earlier value.
    mFields.insert(name, value);
}

QString QHttpResponseHeader::toString() const
{
    QString text = QStringLiteral("HTTP/1.1 %1 %2\r\n").arg(mStatusCode).arg(mReasonPhrase);
    for (auto it = mFields.constBegin(); it != mFields.constEnd(); ++it)
        text += it.key() + QStringLiteral(": ") + it.value() + QStringLiteral("\r\n");
    // Without fields, 200 and "OK" give "HTTP/1.1 200 OK\r\n\r\n".
    text += QStringLiteral("\r\n");
    return text;
}
