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

private:
    QVariantMap fault;
};

Q_DECLARE_METATYPE(MaiaFault)

#endif
