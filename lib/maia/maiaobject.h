#ifndef MAIAOBJECT_H
#define MAIAOBJECT_H

#include <QDomDocument>
#include <QDomElement>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

class QNetworkReply;

// One XML-RPC call in flight: writes the call document and parses the answer,
// then announces the result or a fault and deletes itself.
class MaiaObject : public QObject
{
    Q_OBJECT

public:
    explicit MaiaObject(QObject *parent = nullptr);

    // The call document. When an argument (or a value inside it) has a type
    // that XML-RPC cannot carry, the result is empty and `errorText` says which.
    QString prepareCall(QString method, QVariantList args, QString *errorText = nullptr);
    // The same document as its UTF-8 bytes, written straight into one buffer:
    // the body the client posts (no text copy of a large value in between).
    QByteArray prepareCallBody(const QString &method, const QVariantList &args, QString *errorText = nullptr);

    // A success response document; an invalid value gives an empty params element.
    // Empty, with `errorText` set, when the value cannot be written.
    static QString prepareResponse(QVariant value, QString *errorText = nullptr);
    // The same document as its UTF-8 bytes, written without a text copy in between.
    static QByteArray prepareResponseBody(const QVariant &value, QString *errorText = nullptr);

    // The value element for `value`; a null element when its type, or the type
    // of a value inside it, is not converted.
    static QDomElement toXml(QVariant value);
    static QDomElement toXml(const QVariant &value, QDomDocument &doc, QString *errorText = nullptr);

    static QVariant fromXml(const QDomElement &element);

signals:
    void aresponse(QVariant &, QNetworkReply *reply);
    void call(QString, QVariantList);
    void fault(int, QString, QNetworkReply *reply);

public slots:
    // Emits exactly one of aresponse or fault, then deletes this object.
    void parseResponse(QString response, QNetworkReply *reply);

private:
    void parseDocument(const QString &response, QNetworkReply *reply);
};

namespace Maia {
// The value of a value element (MaiaObject::fromXml); `visitedNodes`, when
// given, receives how many nodes the reading went through.
QVariant readDomValue(const QDomElement &element, qint64 *visitedNodes);
} // namespace Maia

#endif
