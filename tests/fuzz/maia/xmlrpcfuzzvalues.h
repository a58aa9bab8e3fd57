/*
 * Compares two QVariant trees recursively: the types must match first, then doubles are compared
 * by their bits, lists by position, maps by key and the remaining types with QVariant's own
 * equality.
 */
#ifndef XMLRPCFUZZVALUES_H
#define XMLRPCFUZZVALUES_H

#include <QDateTime>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <cmath>
#include <cstring>

// The same value, type by type: a NaN read by both roads is the same value.
inline bool sameXmlRpcValue(const QVariant &a, const QVariant &b)
{
    if (a.userType() != b.userType())
        return false;
    switch (a.userType()) {
    case QMetaType::Double: {
        const double x = a.toDouble();
        const double y = b.toDouble();
        // The byte comparison tells 0.0 from -0.0, which == would call equal; the second test
        // accepts two NaNs whose bits differ.
        return std::memcmp(&x, &y, sizeof x) == 0 || (std::isnan(x) && std::isnan(y));
    }
    case QMetaType::QVariantList: {
        const QVariantList x = a.toList();
        const QVariantList y = b.toList();
        if (x.size() != y.size())
            return false;
        for (int i = 0; i < x.size(); ++i) {
            if (!sameXmlRpcValue(x.at(i), y.at(i)))
                return false;
        }
        return true;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap x = a.toMap();
        const QVariantMap y = b.toMap();
        // Once the key lists are equal, looking up y by a key of x below cannot fall back on a
        // default value.
        if (x.keys() != y.keys())
            return false;
        for (auto it = x.constBegin(); it != x.constEnd(); ++it) {
            if (!sameXmlRpcValue(it.value(), y.value(it.key())))
                return false;
        }
        return true;
    }
    // Both sides are invalid variants here, since their types already matched, so nothing is left
    // to compare.
    case QMetaType::UnknownType:
        return true;
    default:
        return a == b;
    }
}

#endif // XMLRPCFUZZVALUES_H
