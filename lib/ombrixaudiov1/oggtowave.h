/*
 * Declares a QObject that decodes an Ogg Vorbis file to WAV through a single call, convert. It
 * keeps the input FILE, the vorbisfile state, a sample buffer and a WaveFileWriter as members.
 */
#ifndef OGGTOWAVE_H
#define OGGTOWAVE_H

#include <QObject>
#include <QString>

#include <cstdio>

#include <vorbis/codec.h>
#include <vorbis/vorbisfile.h>

#include "wavefilewriter.h"

namespace OmbrixAudioV1 {

// Decodes a whole Ogg Vorbis file into a WAV file.
class OggToWave : public QObject
{
    Q_OBJECT
public:
    // No value here means success, and 0 is the failure to open the input, so compare a code by
    // name and not against zero.
    enum OggToWave_Error {
        Error_Open_Infile = 0,
        Error_Open_Outfile = 2,
        Error_Open_Vorbis_CallBacks = 4,
        Error_Info_Channel = 6,
        Error_Vorbis_Info = 8,
        Error_Out_Pcm_Buffer = 16,
        Error_Vorbis_Data = 18,
        Error_Wave_Header = 20,
        Error_PCM_Data = 22
    };
    Q_ENUM(OggToWave_Error)

    explicit OggToWave(QObject *parent = nullptr);
    ~OggToWave() override;

    bool convert(const QString &input, const QString &output);
    // Static because vorbisfile calls it through a plain C function pointer, which carries no
    // object.
    static int seekCallback(void *datasource, ogg_int64_t offset, int whence);

signals:
    void signalOggtoWaveError(OggToWave_Error error);

private slots:
    void slotHandleOggToWaveError(OggToWave_Error error);

private:
    bool failWith(OggToWave_Error error);
    void clearDecoder();
    void freeBuffer();
    void closeInput();

    FILE *m_input = nullptr;
    WaveFileWriter m_writer;
    OggVorbis_File *m_vorbis = nullptr;
    bool m_vorbisOpen = false;
    vorbis_info *m_info = nullptr;
    char *m_buffer = nullptr;
    qint64 m_used = 0;
    qint64 m_capacity = 0;
};

} // namespace OmbrixAudioV1

#endif
