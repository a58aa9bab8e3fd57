/*
 * Records what a client's calls deliver, so that a test can compare it afterwards. Answers and
 * faults go to separate lists, each in order of arrival.
 */
#ifndef ANSWERCOLLECTOR_H
#define ANSWERCOLLECTOR_H

#include <QNetworkReply>
#include <QObject>
#include <QStringList>
#include <QVariant>

// Collects the answers and faults that a client hands to the slots of its calls.
class Receiver : public QObject
{
    Q_OBJECT

public slots:
    void rpcAnswer(QVariant &value, QNetworkReply *reply)
    {
        values.append(value);
        replies.append(reply);
    }
    void rpcFault(int code, const QString &text)
    {
        codes.append(code);
        texts.append(text);
    }
    void rpcFaultWithReply(int code, const QString &text, QNetworkReply *reply)
    {
        rpcFault(code, text);
        // A null reply still adds an empty string, keeping one entry per call of this slot.
        replyErrors.append(reply ? reply->errorString() : QString());
    }

public:
    // Answers and faults together.
    int count() const { return values.size() + codes.size(); }
    QVariantList values;
    QStringList replyErrors;
    QList<QNetworkReply *> replies;
    QList<int> codes;
    QStringList texts;
};

#endif
