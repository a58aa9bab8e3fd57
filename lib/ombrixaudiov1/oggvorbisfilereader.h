/*
 * Declares a reader that opens the file when a value is first asked for and keeps what it found.
 */
#ifndef OGGVORBISFILEREADER_H
#define OGGVORBISFILEREADER_H

#include <QString>
#include <QStringList>

#include <vorbis/vorbisfile.h>

// Reads the length, format and common comments of an Ogg Vorbis file.
class OggVorbisFileReader
{
public:
    explicit OggVorbisFileReader(const QString &fileName);
    ~OggVorbisFileReader();
    // Not copyable: m_vorbis owns the open file and decoder memory, which two copies would both
    // release.
    OggVorbisFileReader(const OggVorbisFileReader &) = delete;
    OggVorbisFileReader &operator=(const OggVorbisFileReader &) = delete;

    int open();
    int seek(int position);
    int readInfo();

    double duration();
    int channels();
    long rate();
    QString title();
    QString artist();
    QString album();
    QString date();
    QString genre();
    QString trackNumber();
    QString description();
    float bpm();
    // Does not read the file by itself, unlike the getters above: 0 until open or readInfo has
    // run.
    int pcmBytes() const { return m_pcmBytes; }

    static QStringList supportedExtensions();

private:
    void clear();
    bool canRead() const { return !m_fileName.isEmpty(); }

    OggVorbis_File m_vorbis;
    // True while m_vorbis holds a stream that ov_clear must release.
    bool m_open = false;
    QString m_fileName;
    int m_channels = 0;
    int m_pcmBytes = 0;
    long m_rate = 0;
    double m_duration = 0.0;
    QString m_title, m_artist, m_album, m_date, m_genre, m_trackNumber, m_description;
    float m_bpm = 0;
};

#endif
