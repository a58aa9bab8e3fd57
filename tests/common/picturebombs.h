#ifndef PICTUREBOMBS_H
#define PICTUREBOMBS_H

#include <QByteArray>
#include <QtEndian>

// Small files that declare huge pictures: what a reader must refuse before decoding.

inline quint32 pngCrc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), reinterpret_cast<uchar *>(out.data()));
    out += type + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(pngCrc32(type + data), reinterpret_cast<uchar *>(crc.data()));
    return out + crc;
}

// A few bytes that declare a picture of w x h.
inline QByteArray pngDeclaring(quint32 w, quint32 h)
{
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(w, reinterpret_cast<uchar *>(ihdr.data()));
    qToBigEndian<quint32>(h, reinterpret_cast<uchar *>(ihdr.data() + 4));
    ihdr[8] = 8; // depth
    ihdr[9] = 2; // RGB
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr)
        + pngChunk("IDAT", QByteArray::fromHex("789c030000000001")) + pngChunk("IEND", QByteArray());
}

// A GIF whose logical screen is w x h, of one frame of that size or of frameW x frameH
// (the screen is what a decoder allocates; a reader may report only the frame).
inline QByteArray gifDeclaring(quint16 w, quint16 h, quint16 frameW = 0, quint16 frameH = 0)
{
    QByteArray gif("GIF89a");
    QByteArray size(4, '\0');
    qToLittleEndian<quint16>(w, reinterpret_cast<uchar *>(size.data()));
    qToLittleEndian<quint16>(h, reinterpret_cast<uchar *>(size.data() + 2));
    QByteArray frame = size;
    if (frameW != 0 && frameH != 0) {
        qToLittleEndian<quint16>(frameW, reinterpret_cast<uchar *>(frame.data()));
        qToLittleEndian<quint16>(frameH, reinterpret_cast<uchar *>(frame.data() + 2));
    }
    gif += size
        + QByteArray::fromHex("800000"
                              "000000ffffff")
        + QByteArray(",") + QByteArray(4, '\0') + frame
        + QByteArray::fromHex("00"
                              "02024401"
                              "00")
        + QByteArray(";");
    return gif;
}

#endif // PICTUREBOMBS_H
