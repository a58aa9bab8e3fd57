#ifndef QHTTPRESPONSEHEADER_H
#define QHTTPRESPONSEHEADER_H

#include <QMap>
#include <QString>

// The status line and fields of one HTTP answer of the XML-RPC server.
class QHttpResponseHeader
{
public:
    QHttpResponseHeader(int statusCode, QString reasonPhrase);
    virtual ~QHttpResponseHeader();

    void setValue(QString name, QString value);
    // Status line, the fields in name order, then the empty line.
    virtual QString toString() const;

private:
    int mStatusCode;
    QString mReasonPhrase;
    QMap<QString, QString> mFields;
};

#endif
