#ifndef MAIAFAULT_H
#define MAIAFAULT_H

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariantMap>

// An XML-RPC fault (code and text). It can travel inside a QVariant so that a
// served method may answer with a fault instead of a value.
class MaiaFault : public QObject
{
    Q_OBJECT

public:
    MaiaFault(int faultCode = 0, QString faultString = QString(), QObject *parent = nullptr);
    // The copy keeps the source's Qt parent.
    MaiaFault(const MaiaFault &other);

    QString toString() const;

    // The codes this side gives; any other code is the server's own.
    static constexpr int TransportError = -32300; // network or HTTP error, timeout
    static constexpr int NotWellFormed = -32700; // not XML, or over the size and depth limits
    static constexpr int NotXmlRpc = -32600; // XML, but no XML-RPC call or answer
    static constexpr int MethodNotFound = -32601;
    static constexpr int InvalidParameters = -32602; // includes an argument XML-RPC cannot carry
    static constexpr int InternalError = -32603; // a result that cannot be encoded

private:
    QVariantMap fault;
};

Q_DECLARE_METATYPE(MaiaFault)

#endif
