// The header walk of a WAV file chosen by the teacher, and the search of its samples.

#include "ombrixfuzz.h"
#include "waveheaderreader.h"

#include <fstream>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = OmbrixFuzz::inputFile(data, size, QStringLiteral("input.wav"));
    {
        OmbrixAudioV1::WaveHeaderReader reader;
        std::ifstream file(path.toStdString(), std::ios::binary);
        reader.slotWaveHeaderReaderReadWave(file);
    }
    std::istringstream stream(std::string(reinterpret_cast<const char *>(data), size));
    qint64 offset = 0, length = 0;
    if (OmbrixAudioV1::WaveHeaderReader::findDataChunk(stream, qint64(size), &offset, &length)) {
        if (offset < 0 || length < 0 || offset + length > qint64(size))
            abort(); // the samples must lie inside the file
    }
    return 0;
}
