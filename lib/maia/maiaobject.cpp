/*
 * Turns values into XML-RPC calls and answers, and reads answers back into values. Outgoing
 * documents are written directly as QString or QByteArray by one template for calls and one for
 * answers, while toXml builds DOM elements instead. An incoming answer goes to the fast reader
 * first and, if that declines, to parseDocument, which builds a DOM and walks it with
 * DomValueReader. Either way parseResponse emits one aresponse or fault signal and then deletes
 * the object, so an instance must come from new and serves a single answer.
 */
#include "maiaobject.h"

#include "maiacodec.h"
#include "maiafault.h"
#include "maiaxmlreader.h"
#include "ombrixloggerv1.h"
#include "ombrixxmltext.h"

#include <QDateTime>
#include <QDomImplementation>
#include <QHash>
#include <QLocale>
#include <QNetworkReply>
#include <QPointer>

namespace {

// Neither zone nor milliseconds are written: seven minutes past two in the afternoon on 5 March
// 2024 becomes 20240305T14:07:00.
const QString dateTimeFormat = QStringLiteral("yyyyMMddThh:mm:ss");

QDomElement textElement(QDomDocument &doc, const QString &tag, const QString &text)
{
    QDomElement element = doc.createElement(tag);
    element.appendChild(obxXmlTextNode(doc, text));
    return element;
}

// The element is built in a local and handed to *out only at the end, so a failure at any depth
// returns false through all the enclosing calls and leaves the caller's element as it was.
bool writeValue(const QVariant &value, QDomDocument &doc, QDomElement *out, QString *errorText)
{
    QDomElement element = doc.createElement(QStringLiteral("value"));
    // The match is on the exact type, without conversion: a qlonglong or a QStringList is refused,
    // although QVariant could turn it into an int or a list.
    switch (value.userType()) {
    case QMetaType::Bool:
        element.appendChild(
            textElement(doc, QStringLiteral("boolean"), value.toBool() ? QStringLiteral("1") : QStringLiteral("0")));
        break;
    case QMetaType::Int:
        element.appendChild(textElement(doc, QStringLiteral("int"), QString::number(value.toInt())));
        break;
    case QMetaType::Double:
        element.appendChild(textElement(doc, QStringLiteral("double"), Maia::doubleText(value.toDouble())));
        break;
    case QMetaType::QString:
        element.appendChild(textElement(doc, QStringLiteral("string"), value.toString()));
        break;
    case QMetaType::QByteArray:
        element.appendChild(
            textElement(doc, QStringLiteral("base64"), QString::fromLatin1(value.toByteArray().toBase64())));
        break;
    case QMetaType::QDateTime:
        element.appendChild(
            textElement(doc, QStringLiteral("dateTime.iso8601"), value.toDateTime().toString(dateTimeFormat)));
        break;
    case QMetaType::QVariantMap: {
        QDomElement structElement = doc.createElement(QStringLiteral("struct"));
        const QVariantMap map = value.toMap();
        // Members come out in key order, because QVariantMap is sorted, not in the order they were
        // inserted.
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            QDomElement member = doc.createElement(QStringLiteral("member"));
            member.appendChild(textElement(doc, QStringLiteral("name"), it.key()));
            QDomElement inner;
            if (!writeValue(it.value(), doc, &inner, errorText))
                return false;
            member.appendChild(inner);
            structElement.appendChild(member);
        }
        element.appendChild(structElement);
        break;
    }
    case QMetaType::QVariantList: {
        QDomElement arrayElement = doc.createElement(QStringLiteral("array"));
        QDomElement data = doc.createElement(QStringLiteral("data"));
        const QVariantList list = value.toList();
        for (const QVariant &item : list) {
            QDomElement inner;
            if (!writeValue(item, doc, &inner, errorText))
                return false;
            data.appendChild(inner);
        }
        arrayElement.appendChild(data);
        element.appendChild(arrayElement);
        break;
    }
    // An invalid QVariant ends here too, so one null inside a list or map makes the whole value
    // fail.
    default: {
        const QString typeName = value.isValid() ? QString::fromLatin1(value.typeName()) : QStringLiteral("invalid");
        OMBRIX_LOG_DEBUG << "Failed to marshal unknown variant type: " << typeName;
        if (errorText)
            *errorText = QStringLiteral("cannot encode a value of type %1").arg(typeName);
        return false;
    }
    }
    *out = element;
    return true;
}

// The DOM classes are handles on shared nodes: this is the node itself.
struct NodeIdentity : QDomNode
{
    // impl is protected in QDomNode. Named through a derived struct it still yields a pointer to a
    // member of QDomNode, which can be applied to any node, so no NodeIdentity object is needed.
    static const void *of(const QDomNode &node) { return node.*(&NodeIdentity::impl); }
};

} // namespace

namespace Maia {

// Reads one value element. A struct member's key and value are the first
// elements named "name" and "value" below it, in document order, wherever
// they are: each node's answer is kept, so a document whose members lack
// them is still read in one pass instead of once per level of nesting.
class DomValueReader
{
public:
    QVariant read(const QDomElement &element);
    // Counts the calls to read plus the child nodes the searches step over, as a measure of the
    // work done.
    qint64 visited = 0;

private:
    using Found = QHash<const void *, QDomElement>;
    QDomElement firstDescendant(const QDomNode &node, const QString &tag, Found *found);
    QString keyText(const QDomElement &name);

    // The tables are keyed by node alone, so each tag needs its own: in a shared one, a search for
    // "value" could get the "name" element stored for the same node.
    Found names;
    Found values;
    QHash<const void *, QString> keys;
};

// Searches depth first: a name nested inside the first child wins over one that is a direct second
// child. Each node on the way down stores its own answer, so a later search starting at any of
// them ends at once.
QDomElement DomValueReader::firstDescendant(const QDomNode &node, const QString &tag, Found *found)
{
    const void *id = NodeIdentity::of(node);
    const auto known = found->constFind(id);
    // A stored null element is an answer as well: it says that nothing below this node has the
    // tag, and spares a second walk.
    if (known != found->constEnd())
        return *known;
    QDomElement result;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        ++visited;
        if (!child.isElement())
            continue;
        QDomElement element = child.toElement();
        if (element.tagName() == tag) {
            result = element;
            break;
        }
        result = firstDescendant(element, tag, found);
        if (!result.isNull())
            break;
    }
    found->insert(id, result);
    return result;
}

QString DomValueReader::keyText(const QDomElement &name)
{
    // Members without a name all get the empty key, so in the map the last of them replaces the
    // others.
    if (name.isNull())
        return QString();
    // Members nested without names of their own may all share one.
    const void *id = NodeIdentity::of(name);
    auto known = keys.constFind(id);
    if (known == keys.constEnd())
        known = keys.insert(id, name.text());
    return *known;
}

QVariant DomValueReader::read(const QDomElement &element)
{
    ++visited;
    // A null element has an empty tag name, so a struct member without a value, or a list child
    // that is no element, gives an invalid QVariant here.
    if (element.tagName().toLower() != QLatin1String("value"))
        return QVariant();

    const QDomNode first = element.firstChild();
    // A value without a type element is a string in XML-RPC. Only the first child is looked at,
    // and an empty value gives an empty string.
    if (!first.isElement())
        return QVariant(element.text());

    const QDomElement typed = first.toElement();
    const QString type = typed.tagName().toLower();
    if (type == QLatin1String("string"))
        return QVariant(Maia::stringValueBytes(typed.text()));
    // Text that is no 32-bit number gives 0 without an error, as toInt does: "12" gives 12, "abc"
    // gives 0.
    if (type == QLatin1String("i4") || type == QLatin1String("int"))
        return QVariant(typed.text().toInt());
    if (type == QLatin1String("double"))
        return QVariant(typed.text().toDouble());
    if (type == QLatin1String("boolean")) {
        const QString text = typed.text();
        return QVariant(text.toLower() == QLatin1String("true") || text == QLatin1String("1"));
    }
    if (type == QLatin1String("base64"))
        return QVariant(QByteArray::fromBase64(typed.text().toLatin1()));
    if (type == QLatin1String("datetime") || type == QLatin1String("datetime.iso8601"))
        return QVariant(Maia::parseDateTime(typed.text()));
    if (type == QLatin1String("nil"))
        return QVariant();
    if (type == QLatin1String("array")) {
        QVariantList list;
        // The first child is taken as the data element whatever its name. If there is none, the
        // node is null, the loop does not run and the list stays empty.
        const QDomNode data = typed.firstChild();
        // Each child adds one entry, even one that is no value element, so later entries keep
        // their positions.
        for (QDomNode item = data.firstChild(); !item.isNull(); item = item.nextSibling())
            list.append(read(item.toElement()));
        return QVariant(list);
    }
    if (type == QLatin1String("struct")) {
        static const QString nameTag = QStringLiteral("name");
        static const QString valueTag = QStringLiteral("value");
        QVariantMap map;
        // The tag of a member is not checked. When a key occurs twice, insert replaces the earlier
        // value.
        for (QDomNode member = typed.firstChild(); !member.isNull(); member = member.nextSibling()) {
            const QString key = keyText(firstDescendant(member, nameTag, &names));
            map.insert(key, read(firstDescendant(member, valueTag, &values)));
        }
        return QVariant(map);
    }
    OMBRIX_LOG_DEBUG << "Cannot demarshal unknown type " << type;
    return QVariant();
}

// The reader lives for one call only, since its tables use node addresses, which mean nothing once
// the document is gone.
QVariant readDomValue(const QDomElement &element, qint64 *visitedNodes)
{
    DomValueReader reader;
    const QVariant value = reader.read(element);
    if (visitedNodes)
        *visitedNodes = reader.visited;
    return value;
}

} // namespace Maia

MaiaObject::MaiaObject(QObject *parent)
    : QObject(parent)
{
    // This setting is static in Qt: it holds for the DOM documents of the whole process, not just
    // for this object. It makes Qt drop characters that XML does not allow, where its default is
    // to accept them.
    QDomImplementation::setInvalidDataPolicy(QDomImplementation::DropInvalidChars);
}

namespace {

// An empty result means failure, since a finished document holds at least the XML declaration. The
// literals are plain ASCII, so the text and the UTF-8 bytes agree.
template <class Out>
Out writeCall(const QString &method, const QVariantList &args, QString *errorText)
{
    Out doc;
    doc += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<methodCall>\n <methodName>";
    Maia::appendEscaped(method, &doc);
    doc += "</methodName>\n";
    if (args.isEmpty()) {
        doc += " <params/>\n</methodCall>\n";
        return doc;
    }
    doc += " <params>\n";
    for (int i = 0; i < args.size(); ++i) {
        doc += "  <param>\n";
        // The reason is caught here first so that the error can name the argument, counted from 1:
        // a failure at i = 1 reads "argument 2 of", then the method and the reason. These two are
        // filled in together, so a percent sign in the method name is not taken for a placeholder.
        QString why;
        if (!Maia::appendValue(args.at(i), 3, &doc, &why)) {
            // An empty <param/> would shift every later argument on the server.
            if (errorText)
                *errorText = QStringLiteral("argument %1 of %2: %3").arg(i + 1).arg(method, why);
            return Out();
        }
        doc += "  </param>\n";
    }
    doc += " </params>\n</methodCall>\n";
    return doc;
}

} // namespace

QString MaiaObject::prepareCall(QString method, QVariantList args, QString *errorText)
{
    return writeCall<QString>(method, args, errorText);
}

QByteArray MaiaObject::prepareCallBody(const QString &method, const QVariantList &args, QString *errorText)
{
    return writeCall<QByteArray>(method, args, errorText);
}

namespace {

template <class Out>
Out writeResponse(const QVariant &value, QString *errorText)
{
    Out doc;
    doc += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // A method without a result answers with empty params, which parseDocument reads back as an
    // invalid QVariant and still reports through aresponse.
    if (!value.isValid() || value.userType() == QMetaType::Void) {
        doc += "<methodResponse>\n <params/>\n</methodResponse>\n";
        return doc;
    }
    doc += "<methodResponse>\n <params>\n  <param>\n";
    // The part written so far is dropped, so a caller gets a whole document or an empty one.
    if (!Maia::appendValue(value, 3, &doc, errorText))
        return Out();
    doc += "  </param>\n </params>\n</methodResponse>\n";
    return doc;
}

} // namespace

QString MaiaObject::prepareResponse(QVariant value, QString *errorText)
{
    return writeResponse<QString>(value, errorText);
}

QByteArray MaiaObject::prepareResponseBody(const QVariant &value, QString *errorText)
{
    return writeResponse<QByteArray>(value, errorText);
}

QDomElement MaiaObject::toXml(QVariant value)
{
    // Elements outlive the call, so they need an owner document that does too.
    static QDomDocument owner;
    // No errorText is passed on, so a type that cannot be written shows only as a null element.
    return toXml(value, owner);
}

QDomElement MaiaObject::toXml(const QVariant &value, QDomDocument &doc, QString *errorText)
{
    QDomElement element;
    if (!writeValue(value, doc, &element, errorText))
        return QDomElement();
    return element;
}

QVariant MaiaObject::fromXml(const QDomElement &element)
{
    return Maia::readDomValue(element, nullptr);
}

void MaiaObject::parseResponse(QString response, QNetworkReply *reply)
{
    // Taken before any signal goes out: if a directly called slot destroys this object, the
    // pointer turns null and the delete at the end is not done a second time.
    QPointer<MaiaObject> self(this);
    QVariant value;
    switch (Maia::fastParseResponse(response, &value)) {
    case Maia::FastParse::Response:
        emit aresponse(value, reply);
        break;
    case Maia::FastParse::Fault: {
        // A missing faultCode gives 0 and a missing faultString an empty text; toString takes the
        // text as a QString or as UTF-8 bytes.
        const QVariantMap map = value.toMap();
        emit fault(map.value(QStringLiteral("faultCode")).toInt(), map.value(QStringLiteral("faultString")).toString(),
                   reply);
        break;
    }
    // Nothing has been emitted at this point, so the receiver still gets one signal only.
    case Maia::FastParse::Declined:
        parseDocument(response, reply);
        break;
    }
    // A receiver may have destroyed our parent, and us with it.
    if (self)
        delete this;
}

// In each branch the emit is the last step, because a receiver may destroy this object while it
// runs and no member may be used after it.
void MaiaObject::parseDocument(const QString &response, QNetworkReply *reply)
{
    QDomDocument doc;
    Maia::XmlReadError error;
    if (!Maia::readDocument(response, &doc, &error)) {
        // The answer may hold personal data: its length and a few characters only.
        OMBRIX_LOG_DEBUG << "XML-RPC answer refused:" << error.message << "length" << response.size() << "from"
                         << (reply ? reply->url().toString(QUrl::RemoveUserInfo) : QString()) << "starting"
                         << Maia::excerpt(response);
        // Both cases carry the same fault code; only the text tells a document over the limits
        // from a broken one.
        const QString text = error.overLimit
            ? QStringLiteral("parse error: response refused at line %1: %2").arg(error.line).arg(error.message)
            : QStringLiteral("parse error: response not well formed at line %1: %2").arg(error.line).arg(error.message);
        emit fault(MaiaFault::NotWellFormed, text, reply);
        return;
    }
    // The root's own name is not checked; its first child decides. An empty root gives a null
    // element with an empty tag, which ends in NotXmlRpc.
    const QDomElement first = doc.documentElement().firstChild().toElement();
    const QString tag = first.tagName().toLower();
    if (tag == QLatin1String("params")) {
        // Only the first param is read, and its first child must be the value element, otherwise
        // the result is invalid.
        const QDomNode param = first.firstChild();
        QVariant value;
        if (!param.isNull())
            value = fromXml(param.firstChild().toElement());
        emit aresponse(value, reply);
    } else if (tag == QLatin1String("fault")) {
        // If the fault holds something other than a struct, toMap gives an empty map and the
        // signal carries code 0 with an empty text.
        const QVariantMap map = fromXml(first.firstChild().toElement()).toMap();
        emit fault(map.value(QStringLiteral("faultCode")).toInt(), map.value(QStringLiteral("faultString")).toString(),
                   reply);
    } else {
        emit fault(MaiaFault::NotXmlRpc, tr("parse error: invalid xml-rpc. not conforming to spec."), reply);
    }
}
