#ifndef OMBRIXNETWORKTEXTV1_H
#define OMBRIXNETWORKTEXTV1_H

#include <QByteArray>

// What comes before the first NUL byte: text from outside ends there.
inline QByteArray obxUntilNul(QByteArray bytes)
{
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return bytes;
}

#endif // OMBRIXNETWORKTEXTV1_H
