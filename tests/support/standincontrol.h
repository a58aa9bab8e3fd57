#ifndef STANDINCONTROL_H
#define STANDINCONTROL_H

// The control routes of the shared stand-in ("__clear", "__set?...", "__requests"), for a
// test that runs under it (OMBRIX_STANDIN_BASE set).

#include <QByteArray>
#include <QJsonArray>
#include <QString>

// The stand-in's address, with its closing '/'.
QString standinBase();

// GET on the stand-in, answered body (empty when it did not answer within 20 s).
QByteArray standinGet(const QString &path);

// The JSON array a control route answers ("__requests").
QJsonArray standinJson(const QString &path);

// Before each test of a suite that works on a unit online: the stand-in's records cleared and
// `unitPath` its unit, the program's working folder under the private home gone.
void standinFreshStart(const QString &unitPath);

// The XML-RPC calls of a method that the stand-in received since its last "__clear".
int standinCalls(const QString &method);

#endif // STANDINCONTROL_H
