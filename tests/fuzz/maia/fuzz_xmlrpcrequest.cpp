// An HTTP request to the XML-RPC server: its header as the server reads it, and its body
// through the direct call reader and the DOM road, which must agree; the call written again
// from what was read is the same document on the byte and the text writer.

#include "maiacodec.h"
#include "maiaobject.h"
#include "maiaxmlreader.h"
#include "ombrixfuzz.h"
#include "qhttprequestheader.h"
#include "xmlrpcfuzzvalues.h"

#include <QDomDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    (void)OmbrixFuzz::messagesQuiet;
    const QByteArray bytes = OmbrixFuzz::bytes(data, size);
    const int end = bytes.indexOf("\r\n\r\n");
    if (end < 0)
        return 0; // the server waits for the end of the header
    const QByteArray head = bytes.left(end + 4);
    const QHttpRequestHeader header(QString::fromUtf8(head.constData()));
    (void)header.isValid();
    (void)header.contentLength();

    const QByteArray body = bytes.mid(end + 4);
    QString method;
    QVariantList args;
    const bool direct = Maia::fastParseCall(body, &method, &args);

    // The server's DOM road for the same body.
    QDomDocument doc;
    Maia::XmlReadError error;
    const int nul = body.indexOf('\0');
    if (!Maia::readDocument(QString::fromUtf8(body.constData(), nul < 0 ? body.size() : nul), &doc, &error)) {
        if (direct)
            abort(); // read directly, refused by the DOM road
        return 0;
    }
    const QDomElement root = doc.documentElement();
    const QDomElement methodName = root.firstChildElement(QStringLiteral("methodName"));
    if (methodName.isNull()) {
        if (direct)
            abort();
        return 0;
    }
    if (!direct)
        return 0;
    if (method != methodName.text())
        abort();
    QVariantList domArgs;
    const QDomElement params = root.firstChildElement(QStringLiteral("params"));
    for (QDomNode param = params.firstChild(); !param.isNull(); param = param.nextSibling())
        domArgs.append(MaiaObject::fromXml(param.firstChild().toElement()));
    if (!sameXmlRpcValue(QVariant(args), QVariant(domArgs)))
        abort();
    // Written again, the call's body is its text in UTF-8, to the byte.
    MaiaObject writer;
    if (writer.prepareCallBody(method, args) != writer.prepareCall(method, args).toUtf8())
        abort();
    return 0;
}
