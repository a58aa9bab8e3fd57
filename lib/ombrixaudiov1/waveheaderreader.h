#ifndef WAVEHEADERREADER_H
#define WAVEHEADERREADER_H

#include <QMetaType>
#include <QObject>
#include <QtGlobal>

#include <fstream>

namespace OmbrixAudioV1 {

// Checks that a file is a RIFF/WAVE file the encoder takes (stereo, 44100 Hz,
// 16 bits) and keeps its format fields.
class WaveHeaderReader : public QObject
{
    Q_OBJECT
public:
    enum Status {
        FileOK = 0,
        FileError = 2,
        RiffHeader_ID = 4,
        RiffHeader_Type = 6,
        Header_Size = 8,
        WaveFMT_Size = 16,
        PCMWaveFMT_Size = 18,
        WaveFMTExtr_Size = 20,
        ChannelsNotSupported = 22,
        SampleRateNotSupported = 24,
        BytesPerSampleNotSupported = 32
    };
    Q_ENUM(Status)

    struct WaveInformations
    {
        qint32 formatTag = 0;
        qint32 riffSize = 0;
        qint32 channelCount = 0;
        qint32 sampleRate = 0;
        qint32 byteRate = 0;
        qint32 blockAlign = 0;
        qint32 bitsPerSample = 0;
        qint32 chunkSize = 0;
        qint32 paddedChunkSize = 0;
        qint32 firstChunkSize = 0;
    };

    explicit WaveHeaderReader(QObject *parent = nullptr);

    // A recorder writes a handful of chunks; a file of millions of empty ones would hold the
    // GUI thread for seconds. The walk reports FileError, and the search finds no samples,
    // past this many chunks.
    static constexpr int maxChunks = 1024;

    WaveInformations informations() const { return info; }

    // Where the samples of a WAV file are: the offset and size of its "data" chunk,
    // clipped to the file. False when there is no data chunk among the first maxChunks.
    static bool findDataChunk(std::istream &file, qint64 fileSize, qint64 *offset, qint64 *size);

    // The format fields as far as the last read went.
    WaveInformations info;

public slots:
    void slotWaveHeaderReaderReadWave(std::ifstream &file);

signals:
    void signalWaveHeaderReaderStatus(WaveHeaderReader::Status status);

private:
    Status walk(std::ifstream &file);
};

} // namespace OmbrixAudioV1

Q_DECLARE_METATYPE(OmbrixAudioV1::WaveHeaderReader::WaveInformations)

#endif
