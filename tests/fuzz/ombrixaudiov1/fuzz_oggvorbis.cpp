// An Ogg Vorbis file chosen by the teacher: its information and comments, then its
// decoding to WAV.

#include "ombrixfuzz.h"
#include "oggtowave.h"
#include "oggvorbisfilereader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    OmbrixFuzz::application();
    const QString path = OmbrixFuzz::inputFile(data, size, QStringLiteral("input.ogg"));
    {
        OggVorbisFileReader reader(path);
        if (reader.readInfo() >= 0) {
            (void)reader.title();
            (void)reader.duration();
            (void)reader.seek(reader.pcmBytes() / 2);
        }
    }
    OmbrixAudioV1::OggToWave decoder;
    decoder.convert(path, OmbrixFuzz::scratchDir() + QStringLiteral("/output.wav"));
    return 0;
}
