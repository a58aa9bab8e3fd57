#ifndef OMBRIXSSOANSWERV1_H
#define OMBRIXSSOANSWERV1_H

#include <QByteArray>
#include <QString>
#include <QVariant>

// The small XML-RPC documents of the sign-on exchange.
namespace OmbrixSSOAnswerV1 {

// A methodCall document for a method without parameters.
QByteArray methodCall(const QString &methodName);

// Reads the first parameter of a methodResponse. Bounded in size and depth;
// a fault, a malformed or an oversized document gives false and a message.
bool readMethodResponse(const QByteArray &document, QVariant *firstParam, QString *errorMessage = nullptr);

} // namespace OmbrixSSOAnswerV1

#endif // OMBRIXSSOANSWERV1_H
