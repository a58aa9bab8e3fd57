#include "maiafault.h"

#include "maiaobject.h"

#include <QDomDocument>

MaiaFault::MaiaFault(int faultCode, QString faultString, QObject *parent)
    : QObject(parent)
{
    fault[QStringLiteral("faultCode")] = faultCode;
    fault[QStringLiteral("faultString")] = faultString;
}

MaiaFault::MaiaFault(const MaiaFault &other)
    : QObject(other.parent())
    , fault(other.fault)
{
}

QString MaiaFault::toString() const
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement response = doc.createElement(QStringLiteral("methodResponse"));
    doc.appendChild(response);
    QDomElement faultElement = doc.createElement(QStringLiteral("fault"));
    response.appendChild(faultElement);
    faultElement.appendChild(MaiaObject::toXml(fault, doc));
    return doc.toString(1);
}
