#ifndef QHTTPREQUESTHEADER_H
#define QHTTPREQUESTHEADER_H

#include <QMap>
#include <QString>

// The header block of one HTTP request, as read by the XML-RPC server.
class QHttpRequestHeader
{
public:
    explicit QHttpRequestHeader(QString text);
    virtual ~QHttpRequestHeader();

    bool isValid() const;
    QString method() const;
    // The "Content-Length" field (the name is case-sensitive); 0 when missing or not a number.
    unsigned int contentLength() const;

private:
    QString mText;
    QString mMethod;
    QMap<QString, QString> mFields;
};

#endif
