#include "maiaxmlrpcserverconnection.h"

#include "maiacodec.h"
#include "maiafault.h"
#include "maiaobject.h"
#include "maiaxmlreader.h"
#include "ombrixloggerv1.h"
#include "qhttprequestheader.h"
#include "qhttpresponseheader.h"

#include <QDomDocument>
#include <QHostAddress>
#include <QMetaMethod>
#include <QTcpSocket>

MaiaXmlRpcServerConnection::MaiaXmlRpcServerConnection(QTcpSocket *connection, QObject *parent)
    : QObject(parent),
      clientConnection(connection)
{
    connect(clientConnection, &QTcpSocket::readyRead, this, &MaiaXmlRpcServerConnection::readFromSocket);
    connect(clientConnection, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    idleTimer.setSingleShot(true);
    idleTimer.setInterval(30000);
    connect(&idleTimer, &QTimer::timeout, this, [this]() {
        if (clientConnection)
            clientConnection->abort();
        deleteLater();
    });
    idleTimer.start();
    age.start();
    deadlineTimer.setSingleShot(true);
    connect(&deadlineTimer, &QTimer::timeout, this, &MaiaXmlRpcServerConnection::deadlinePassed);
    setDeadlines(10000, 60000);
}

MaiaXmlRpcServerConnection::~MaiaXmlRpcServerConnection()
{
    if (budget)
        budget->held -= held;
    if (clientConnection)
        clientConnection->deleteLater();
    delete header;
}

void MaiaXmlRpcServerConnection::setIdleTimeout(int msecs)
{
    idleTimer.start(msecs);
}

void MaiaXmlRpcServerConnection::setDeadlines(int headerMsecs, int requestMsecs)
{
    requestDeadline = requestMsecs;
    if (answered)
        return;
    const int limit = header ? requestMsecs : qMin(headerMsecs, requestMsecs);
    deadlineTimer.start(int(qMax<qint64>(0, limit - age.elapsed())));
}

void MaiaXmlRpcServerConnection::setBudget(const std::shared_ptr<Budget> &shared)
{
    if (budget)
        budget->held -= held;
    held = 0;
    budget = shared;
}

bool MaiaXmlRpcServerConnection::account()
{
    if (!budget || !clientConnection)
        return true;
    const qint64 now = clientConnection->bytesAvailable() + requestBody.size() + headerString.size();
    budget->held += now - held;
    held = now;
    return budget->held <= budget->limit;
}

void MaiaXmlRpcServerConnection::deadlinePassed()
{
    if (!clientConnection || answered) {
        // An answer or a refusal that the peer does not take in time.
        if (clientConnection)
            clientConnection->abort();
        deleteLater();
        return;
    }
    OMBRIX_LOG_DEBUG << "XML-RPC request not complete in time from" << clientConnection->peerAddress().toString();
    refuse(408, QStringLiteral("Request Timeout"));
}

void MaiaXmlRpcServerConnection::readFromSocket()
{
    if (!clientConnection || answered)
        return;
    idleTimer.start();
    if (!account()) {
        OMBRIX_LOG_WARN << "XML-RPC server: pending requests hold over" << budget->limit << "bytes; refusing one from"
                        << clientConnection->peerAddress().toString();
        refuse(503, QStringLiteral("Service Unavailable"));
        return;
    }

    if (!header) {
        bool complete = false;
        while (clientConnection->canReadLine()) {
            const QByteArray line = clientConnection->readLine();
            const QString text = QString::fromUtf8(line.constData());
            headerString += text;
            if (text == QLatin1String("\r\n")) {
                complete = true;
                break;
            }
            if (headerString.size() > maximumHeaderSize)
                break;
        }
        // Without this a peer could fill memory with one endless header line.
        if (headerString.size() + clientConnection->bytesAvailable() > maximumHeaderSize && !complete) {
            refuse(431, QStringLiteral("Request Header Fields Too Large"));
            return;
        }
        if (!complete)
            return;

        header = new QHttpRequestHeader(headerString);
        setDeadlines(0, requestDeadline);
        if (!header->isValid()) {
            OMBRIX_LOG_DEBUG << "Invalid Header";
            return;
        }
        if (header->method() != QLatin1String("POST")) {
            OMBRIX_LOG_DEBUG << "No Post!";
            return;
        }
        if (header->contentLength() == 0) {
            // Missing, negative or not a number: no body can be read, so say so at once.
            OMBRIX_LOG_DEBUG << "No Content Length";
            refuse(400, QStringLiteral("Bad Request"));
            return;
        }
        if (header->contentLength() > maximumBodySize) {
            refuse(413, QStringLiteral("Payload Too Large"));
            return;
        }
    }

    // A refused header stays and its length applies to whatever comes next:
    // the same limit as for a POST, or a peer could fill memory while we wait.
    if (header->contentLength() > maximumBodySize) {
        refuse(413, QStringLiteral("Payload Too Large"));
        return;
    }
    // Taken out of the socket as it arrives, so that the body is held once, not in the
    // socket's buffer and again in a copy.
    requestBody += clientConnection->readAll();
    if (requestBody.size() >= qint64(header->contentLength())) {
        QByteArray body;
        body.swap(requestBody);
        handleBody(std::move(body));
    }
}

void MaiaXmlRpcServerConnection::handleCall(QString call)
{
    QDomDocument doc;
    Maia::XmlReadError error;
    if (!Maia::readDocument(call, &doc, &error)) {
        writeFault(MaiaFault::NotWellFormed, QStringLiteral("parse error: not well formed"));
        return;
    }

    const QDomElement root = doc.documentElement();
    const QDomElement methodName = root.firstChildElement(QStringLiteral("methodName"));
    const QDomElement params = root.firstChildElement(QStringLiteral("params"));
    if (methodName.isNull()) {
        writeFault(MaiaFault::NotXmlRpc, QStringLiteral("server error: invalid xml-rpc. not conforming to spec"));
        return;
    }

    QVariantList args;
    for (QDomNode param = params.firstChild(); !param.isNull(); param = param.nextSibling())
        args.append(MaiaObject::fromXml(param.firstChild().toElement()));
    dispatch(methodName.text(), args);
}

void MaiaXmlRpcServerConnection::handleBody(QByteArray body)
{
    // A DOM of a call takes 25 to 35 times its size: every well-formed call of
    // the usual shape (comments, processing instructions and any line ends
    // included) is read straight from the bytes, which are let go before the
    // slot runs. Only an unusual layout is left to the DOM road, and only up to
    // a size whose DOM stays within a few times the largest body.
    QString method;
    QVariantList args;
    if (Maia::fastParseCall(body, &method, &args)) {
        body = QByteArray();
        dispatch(method, args);
    } else if (body.size() > maximumDomCallSize) {
        writeFault(MaiaFault::NotWellFormed,
                   QStringLiteral("parse error: not well formed, or an unusual layout larger than %1 bytes")
                       .arg(maximumDomCallSize));
    } else {
        const QString call = QString::fromUtf8(body.constData());
        body = QByteArray();
        handleCall(call);
    }
}

void MaiaXmlRpcServerConnection::dispatch(const QString &method, const QVariantList &args)
{
    QObject *responseObject = nullptr;
    const char *responseSlot = nullptr;
    emit getMethod(method, &responseObject, &responseSlot);
    if (!responseObject || !responseSlot) {
        writeFault(MaiaFault::MethodNotFound, QStringLiteral("server error: requested method not found"));
        return;
    }

    QVariant result;
    if (!invokeWithVariants(responseObject, QByteArray(responseSlot), args, &result)) {
        writeFault(MaiaFault::InvalidParameters, QStringLiteral("server error: invalid method parameters"));
        return;
    }

    if (result.userType() == qMetaTypeId<MaiaFault>()) {
        writeResponse(result.value<MaiaFault>().toString());
        return;
    }
    QString why;
    QByteArray response = MaiaObject::prepareResponseBody(result, &why);
    if (response.isEmpty()) {
        writeFault(MaiaFault::InternalError, QStringLiteral("server error: cannot encode the result: %1").arg(why));
        return;
    }
    result = QVariant();
    writeResponseBody(std::move(response));
}

bool MaiaXmlRpcServerConnection::invokeWithVariants(QObject *object, QByteArray slot, QVariantList args,
                                                    QVariant *result)
{
    if (args.size() > 10)
        return false;

    QList<QByteArray> argTypes;
    for (const QVariant &arg : qAsConst(args)) {
        // An argument without a type would end the argument list early and
        // reach an overload with fewer parameters.
        if (!arg.isValid())
            return false;
        argTypes.append(QByteArray(arg.typeName()));
    }

    const QByteArray returnType = findReturnType(object->metaObject(), slot, argTypes);
    QVariant holder;
    QGenericReturnArgument returnArgument;
    if (returnType == "QVariant") {
        returnArgument = QGenericReturnArgument("QVariant", &holder);
    } else if (!returnType.isEmpty() && returnType != "void") {
        const int type = QMetaType::type(returnType.constData());
        if (type == QMetaType::UnknownType)
            return false;
        holder = QVariant(type, nullptr);
        returnArgument = QGenericReturnArgument(returnType.constData(), holder.data());
    }

    QGenericArgument arguments[10];
    for (int i = 0; i < args.size(); ++i)
        arguments[i] = QGenericArgument(args.at(i).typeName(), args.at(i).constData());

    const bool invoked = QMetaObject::invokeMethod(
        object, slot.constData(), Qt::AutoConnection, returnArgument, arguments[0], arguments[1], arguments[2],
        arguments[3], arguments[4], arguments[5], arguments[6], arguments[7], arguments[8], arguments[9]);
    if (!invoked)
        return false;
    if (holder.isValid())
        *result = holder;
    return true;
}

QByteArray MaiaXmlRpcServerConnection::findReturnType(const QMetaObject *object, QByteArray slot,
                                                      QList<QByteArray> argTypes)
{
    for (int i = 0; i < object->methodCount(); ++i) {
        const QMetaMethod method = object->method(i);
        if (method.name() == slot && method.parameterTypes() == argTypes)
            return QByteArray(method.typeName());
    }
    return QByteArray();
}

void MaiaXmlRpcServerConnection::writeFault(int code, const QString &text)
{
    writeResponse(MaiaFault(code, text).toString());
}

void MaiaXmlRpcServerConnection::writeResponse(QString content)
{
    writeResponseBody(content.toUtf8());
}

void MaiaXmlRpcServerConnection::writeResponseBody(QByteArray body)
{
    answered = true;
    idleTimer.stop();
    deadlineTimer.start(requestDeadline);
    if (!clientConnection)
        return;
    QHttpResponseHeader response(200, QStringLiteral("Ok"));
    response.setValue(QStringLiteral("Server"), QStringLiteral("MaiaXmlRpc/0.1"));
    response.setValue(QStringLiteral("Content-Type"), QStringLiteral("text/xml"));
    response.setValue(QStringLiteral("Connection"), QStringLiteral("close"));
    response.setValue(QStringLiteral("Content-Length"), QString::number(body.size()));
    // Two writes: the socket keeps a large body as it is, without a copy.
    clientConnection->write(response.toString().toUtf8());
    clientConnection->write(body);
    body = QByteArray();
    clientConnection->disconnectFromHost();
}

void MaiaXmlRpcServerConnection::refuse(int statusCode, const QString &reason)
{
    answered = true;
    // A refused request holds nothing for the others any more.
    if (budget)
        budget->held -= held;
    held = 0;
    idleTimer.stop();
    // Closed even when the peer never reads the refusal.
    deadlineTimer.start(5000);
    if (!clientConnection)
        return;
    // Nothing more is read: what the peer goes on sending stays in its kernel.
    clientConnection->setReadBufferSize(1);
    refuseSocket(clientConnection, statusCode, reason);
}

void MaiaXmlRpcServerConnection::refuseSocket(QTcpSocket *socket, int statusCode, const QString &reason)
{
    QHttpResponseHeader response(statusCode, reason);
    response.setValue(QStringLiteral("Connection"), QStringLiteral("close"));
    response.setValue(QStringLiteral("Content-Length"), QStringLiteral("0"));
    socket->write(response.toString().toUtf8());
    socket->disconnectFromHost();
}
