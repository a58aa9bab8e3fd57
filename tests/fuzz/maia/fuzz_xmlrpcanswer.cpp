// An XML-RPC answer as a server sends it: what the direct readers give must be what the DOM
// road gives, and a document the DOM road refuses must be refused by them too.

#include "maiacodec.h"
#include "maiaobject.h"
#include "maiaxmlreader.h"
#include "ombrixfuzz.h"
#include "xmlrpcfuzzvalues.h"

#include <QDomDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    (void)OmbrixFuzz::messagesQuiet;
    const QByteArray bytes = OmbrixFuzz::bytes(data, size);
    // As the client decodes an answer: UTF-8 up to a zero byte.
    const int nul = bytes.indexOf('\0');
    const QString text = QString::fromUtf8(bytes.constData(), nul < 0 ? bytes.size() : nul);

    QVariant fast;
    const Maia::FastParse kind = Maia::fastParseResponse(text, &fast);

    QDomDocument doc;
    Maia::XmlReadError error;
    if (!Maia::readDocument(text, &doc, &error)) {
        if (kind != Maia::FastParse::Declined)
            abort(); // read directly, refused by the DOM road
        return 0;
    }
    if (kind == Maia::FastParse::Declined)
        return 0;
    const QDomElement first = doc.documentElement().firstChild().toElement();
    const QString tag = first.tagName().toLower();
    QVariant dom;
    if (tag == QLatin1String("params")) {
        if (kind != Maia::FastParse::Response)
            abort();
        const QDomNode param = first.firstChild();
        if (!param.isNull())
            dom = MaiaObject::fromXml(param.firstChild().toElement());
    } else if (tag == QLatin1String("fault")) {
        if (kind != Maia::FastParse::Fault)
            abort();
        dom = MaiaObject::fromXml(first.firstChild().toElement());
    } else {
        abort(); // neither: the direct readers must leave it to the DOM road
    }
    if (!sameXmlRpcValue(fast, dom))
        abort();
    return 0;
}
