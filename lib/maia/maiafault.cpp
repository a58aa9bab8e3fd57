/*
 * Keeps a fault as a two-member map and writes it as a response document through the value writer
 * that ordinary answers use.
 */
#include "maiafault.h"

#include "maiacodec.h"

MaiaFault::MaiaFault(int faultCode, QString faultString, QObject *parent)
    : QObject(parent)
{
    fault[QStringLiteral("faultCode")] = faultCode;
    fault[QStringLiteral("faultString")] = faultString;
}

MaiaFault::MaiaFault(const MaiaFault &other)
    : QObject(other.parent()),
      fault(other.fault)
{
}

QString MaiaFault::toString() const
{
    QString doc = Maia::documentStart();
    doc += QLatin1String("<methodResponse>\n <fault>\n");
    // Level 2 puts the value below the fault element.
    Maia::appendValue(fault, 2, &doc, nullptr);
    doc += QLatin1String(" </fault>\n</methodResponse>\n");
    return doc;
}
