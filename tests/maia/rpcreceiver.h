#ifndef RPCRECEIVER_H
#define RPCRECEIVER_H

#include <QNetworkReply>
#include <QObject>
#include <QStringList>
#include <QVariant>

// Collects the answers and faults that a client hands to the slots of its calls.
class Receiver : public QObject
{
    Q_OBJECT

public slots:
    void rpcAnswer(QVariant &value, QNetworkReply *) { values.append(value); }
    void rpcFault(int code, const QString &text)
    {
        codes.append(code);
        texts.append(text);
    }

public:
    int count() const { return values.size() + codes.size(); }
    QVariantList values;
    QList<int> codes;
    QStringList texts;
};

#endif
