/*
 * Walks the chunks of a WAV stream, either to check its format or to find its samples. The slot
 * runs walk, which fills info as it goes and stops at the first thing it refuses, then emits the
 * resulting status. findDataChunk is a separate static search that starts over behind the RIFF
 * header and uses no state of the object. Both round chunk sizes up to even, as RIFF pads odd
 * chunks with one byte, and both stop after maxChunks.
 */
#include "waveheaderreader.h"

#include <cstring>
#include <vector>

namespace OmbrixAudioV1 {

namespace {
// Built from single bytes, so the result does not depend on the host's byte order or on alignment.
quint32 le32(const unsigned char *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}
quint16 le16(const unsigned char *p)
{
    return quint16(p[0] | p[1] << 8);
}
} // namespace

WaveHeaderReader::WaveHeaderReader(QObject *parent)
    : QObject(parent)
{
    // Qt looks up types by their spelled name in queued and string-based connections, so the short
    // and the qualified spelling are both registered.
    qRegisterMetaType<WaveHeaderReader::Status>("OmbrixAudioV1::WaveHeaderReader::Status");
    qRegisterMetaType<WaveHeaderReader::Status>("WaveHeaderReader::Status");
    qRegisterMetaType<WaveInformations>("OmbrixAudioV1::WaveHeaderReader::WaveInformations");
    qRegisterMetaType<WaveInformations>("WaveHeaderReader::WaveInformations");
}

void WaveHeaderReader::slotWaveHeaderReaderReadWave(std::ifstream &file)
{
    const Status status = walk(file);
    emit signalWaveHeaderReaderStatus(status);
}

WaveHeaderReader::Status WaveHeaderReader::walk(std::ifstream &file)
{
    unsigned char riff[12];
    if (!file.read(reinterpret_cast<char *>(riff), 12))
        return FileError;
    if (memcmp(riff, "RIFF", 4) != 0)
        return RiffHeader_ID;
    info.riffSize = qint32(le32(riff + 4));
    if (memcmp(riff + 8, "WAVE", 4) != 0)
        return RiffHeader_Type;

    for (int chunk = 0;; ++chunk) {
        if (chunk == maxChunks)
            return FileError;
        unsigned char header[8];
        if (!file.read(reinterpret_cast<char *>(header), 8))
            return FileError;
        const quint32 size = le32(header + 4);
        // Kept as signed for the listeners, so a size of 2 GiB or more shows as negative here; the
        // walk itself goes on with the unsigned value.
        info.chunkSize = qint32(size);
        // Size 7 becomes 8 and size 8 stays 8. The 64-bit sum keeps the largest size, 4294967295,
        // from wrapping to 0.
        const quint64 padded = (quint64(size) + 1) & ~quint64(1);
        info.paddedChunkSize = qint32(padded);
        if (chunk == 0)
            info.firstChunkSize = qint32(size);

        if (memcmp(header, "fmt ", 4) == 0) {
            // The fields common to all formats end with blockAlign in bytes 12 and 13, so at least
            // 14 bytes are needed.
            if (size <= 13)
                return WaveFMT_Size;
            // A size past the end of the file cannot be read: say so before allocating it.
            const std::streampos here = file.tellg();
            file.seekg(0, std::ios_base::end);
            const std::streamoff left = file.tellg() - here;
            file.seekg(here);
            if (left < 0 || quint64(left) < padded)
                return FileError;
            // The 18 spare zero bytes keep the fixed offsets below, up to 17, inside the vector
            // for any chunk size.
            std::vector<unsigned char> fmt(size_t(padded) + 18, 0);
            if (!file.read(reinterpret_cast<char *>(fmt.data()), std::streamsize(padded)))
                return FileError;
            info.formatTag = le16(&fmt[0]);
            info.channelCount = le16(&fmt[2]);
            info.sampleRate = qint32(le32(&fmt[4]));
            info.byteRate = qint32(le32(&fmt[8]));
            info.blockAlign = le16(&fmt[12]);
            if (info.channelCount != 2)
                return ChannelsNotSupported;
            if (info.sampleRate != 44100)
                return SampleRateNotSupported;
            if (info.formatTag == 1) {
                // Plain PCM adds the bits per sample in bytes 14 and 15.
                if (size <= 15)
                    return PCMWaveFMT_Size;
                info.bitsPerSample = le16(&fmt[14]);
                if (info.bitsPerSample != 16)
                    return BytesPerSampleNotSupported;
            } else {
                // Other format tags also carry an extension length in bytes 16 and 17. An
                // extension of 22 bytes, for example, needs a chunk of at least 40.
                if (size <= 17)
                    return WaveFMTExtr_Size;
                info.bitsPerSample = le16(&fmt[14]);
                if (info.bitsPerSample != 16)
                    return BytesPerSampleNotSupported;
                const quint16 extension = le16(&fmt[16]);
                if (extension != 0 && size < quint32(extension) + 18)
                    return WaveFMTExtr_Size;
            }
        } else {
            // Skipping past the end is not an error: the end of the file ends the walk.
            file.seekg(std::streamoff(padded), std::ios_base::cur);
            if (file.fail())
                return FileError;
            if (file.peek() == std::char_traits<char>::eof()) {
                file.close();
                return FileOK;
            }
            continue;
        }
        // After a format chunk the walk needs a following chunk.
        if (file.eof()) {
            file.close();
            return FileOK;
        }
    }
}

// On success the stream stands on the first sample, ready to be read.
bool WaveHeaderReader::findDataChunk(std::istream &file, qint64 fileSize, qint64 *offset, qint64 *size)
{
    // An earlier read may have left the end-of-file flag set, which would make the reads below
    // fail.
    file.clear();
    file.seekg(12, std::ios_base::beg);
    qint64 pos = 12;
    for (int walked = 0; walked < maxChunks && pos + 8 <= fileSize; ++walked) {
        unsigned char header[8];
        if (!file.read(reinterpret_cast<char *>(header), 8))
            return false;
        pos += 8;
        // The declared size is not relied on: with samples at offset 44 of a 1044-byte file, a
        // declared 5000 is cut to 1000.
        const quint64 chunk = le32(header + 4);
        if (memcmp(header, "data", 4) == 0) {
            *offset = pos;
            *size = qMin<qint64>(qint64(chunk), fileSize - pos);
            file.seekg(std::streamoff(pos), std::ios_base::beg);
            return bool(file);
        }
        // Computed from the start of the file, with the pad byte: a 5-byte chunk moves pos by 6.
        pos += qint64((chunk + 1) & ~quint64(1));
        file.seekg(std::streamoff(pos), std::ios_base::beg);
        if (!file)
            return false;
    }
    return false;
}

} // namespace OmbrixAudioV1
