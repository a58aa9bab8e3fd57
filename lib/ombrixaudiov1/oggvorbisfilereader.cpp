/*
 * Opens an Ogg Vorbis file with vorbisfile and caches its comments, duration, channel count and
 * rate. The getters read lazily: a member still empty or zero makes them call readInfo, which
 * opens the stream, fills the members and closes it again. That stream is the same m_vorbis that
 * open and seek use, so a getter that has to read also ends a stream the caller had opened.
 */
#include "oggvorbisfilereader.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>

OggVorbisFileReader::OggVorbisFileReader(const QString &fileName)
    : m_fileName(fileName)
{
    memset(&m_vorbis, 0, sizeof m_vorbis);
}

OggVorbisFileReader::~OggVorbisFileReader()
{
    clear();
}

// Works in any state: ov_clear, which also closes the FILE, runs for an opened stream, and the
// zeroed struct is ready for the next open. Cached tags and format stay.
void OggVorbisFileReader::clear()
{
    if (m_open)
        ov_clear(&m_vorbis);
    m_open = false;
    memset(&m_vorbis, 0, sizeof m_vorbis);
}

int OggVorbisFileReader::open()
{
    clear(); // a second open must not leak the first stream
    FILE *file = fopen(m_fileName.toUtf8().constData(), "r");
    if (!file)
        return -1;
    // On failure vorbisfile does not take over the FILE, so it is closed here; after success
    // ov_clear closes it.
    if (ov_open(file, &m_vorbis, nullptr, 0) < 0) {
        fclose(file);
        m_pcmBytes = 0;
        return -2;
    }
    m_open = true;
    const ogg_int64_t total = ov_pcm_total(&m_vorbis, -1);
    if (total >= 0)
        m_pcmBytes = int(total * 2);
    return 1;
}

// Positions count two units per PCM frame, like m_pcmBytes: position 1001 seeks to frame 500 and
// answers 1000. An answer of 0 also stands for a closed or unseekable stream.
int OggVorbisFileReader::seek(int position)
{
    if (!m_open || !ov_seekable(&m_vorbis))
        return 0;
    ov_pcm_seek(&m_vorbis, position / 2);
    return int(ov_pcm_tell(&m_vorbis) * 2);
}

int OggVorbisFileReader::readInfo()
{
    open();
    // The result of open is not looked at: m_open tells whether it worked, so a file that cannot
    // be opened ends in -3 here.
    vorbis_comment *comment = m_open ? ov_comment(&m_vorbis, -1) : nullptr;
    if (!comment) {
        clear();
        return -3;
    }
    // A tag the file lacks leaves its member as it was.
    auto query = [comment](const char *tag, QString *into) {
        if (char *value = vorbis_comment_query(comment, tag, 0))
            *into = QString::fromUtf8(value);
    };
    query("title", &m_title);
    query("artist", &m_artist);
    if (char *bpm = vorbis_comment_query(comment, "TBPM", 0))
        m_bpm = float(strtod(bpm, nullptr));
    query("album", &m_album);
    query("date", &m_date);
    query("genre", &m_genre);
    query("tracknumber", &m_trackNumber);
    query("description", &m_description);

    const double total = ov_time_total(&m_vorbis, -1);
    // vorbisfile answers OV_EINVAL when the stream is not seekable, as its length is then unknown.
    if (total == OV_EINVAL) {
        clear();
        return -4;
    }
    m_duration = total;
    vorbis_info *info = ov_info(&m_vorbis, -1);
    if (!info) {
        clear();
        return -5;
    }
    // Stored before the test, so channels and rate still answer for a file refused with more than
    // two channels.
    m_channels = info->channels;
    m_rate = info->rate;
    if (m_channels > 2) {
        clear();
        m_pcmBytes = 0;
        return -3;
    }
    clear();
    return 1;
}

double OggVorbisFileReader::duration()
{
    // Zero means not read yet; a file that cannot be read is tried again at the next call.
    if (m_duration == 0.0 && canRead())
        readInfo();
    return m_duration;
}

int OggVorbisFileReader::channels()
{
    if (m_channels == 0 && canRead())
        readInfo();
    return m_channels;
}

long OggVorbisFileReader::rate()
{
    if (m_rate == 0 && canRead())
        readInfo();
    return m_rate;
}

// Generates the text getters. An empty member counts as not read, so a tag missing from the file
// costs a new read at each call.
#define OMBRIX_OGG_TEXT_GETTER(name, member)                                                                           \
    QString OggVorbisFileReader::name()                                                                                \
    {                                                                                                                  \
        if (member.isEmpty() && canRead())                                                                             \
            readInfo();                                                                                                \
        return member;                                                                                                 \
    }
OMBRIX_OGG_TEXT_GETTER(title, m_title)
OMBRIX_OGG_TEXT_GETTER(artist, m_artist)
OMBRIX_OGG_TEXT_GETTER(album, m_album)
OMBRIX_OGG_TEXT_GETTER(date, m_date)
OMBRIX_OGG_TEXT_GETTER(genre, m_genre)
OMBRIX_OGG_TEXT_GETTER(trackNumber, m_trackNumber)
OMBRIX_OGG_TEXT_GETTER(description, m_description)
#undef OMBRIX_OGG_TEXT_GETTER

float OggVorbisFileReader::bpm()
{
    if (m_bpm == 0 && canRead())
        readInfo();
    return m_bpm;
}

QStringList OggVorbisFileReader::supportedExtensions()
{
    return {QStringLiteral("ogg")};
}
