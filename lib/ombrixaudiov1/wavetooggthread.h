/*
 * Declares a QThread that turns one WAV file into an Ogg Vorbis file. The setters store the two
 * paths and the comments in members, so they belong before start(); the signals carry status,
 * percentage and header information out to the caller.
 */
#ifndef WAVETOOGGTHREAD_H
#define WAVETOOGGTHREAD_H

#include <QString>
#include <QThread>

#include "wavetoogg.h"

// Encodes one WAV file (stereo, 44100 Hz, 16 bits) into Ogg Vorbis.
class WaveToOggThread : public QThread
{
    Q_OBJECT
public:
    WaveToOggThread();

    void setFiles(const QString &input, const QString &output);
    void setComments(const QString &title, const QString &encoder, const QString &version, const QString &album,
                     const QString &trackNumber, const QString &artist, const QString &performer,
                     const QString &copyright, const QString &licence, const QString &organization,
                     const QString &description, const QString &genre, const QString &date, const QString &location,
                     const QString &contact, const QString &isrc);

signals:
    // Types are spelled with their full namespace because Qt matches queued signal arguments by
    // the text of their type name.
    void signalWaveToOggThreadStatus(OmbrixAudioV1::WaveToOgg::Status status,
                                     OmbrixAudioV1::WaveHeaderReader::Status header, QString text);
    void signalWaveToOggThreadProcessPercent(float percent);
    void signalWaveToOggThreadInformationsAvailable(OmbrixAudioV1::WaveHeaderReader::WaveInformations informations);

protected:
    void run() override;

private:
    bool encode(QString *failure);

    QString m_input;
    QString m_output;
    // One slot for each of the sixteen strings that setComments() takes.
    QString m_comments[16];
    char m_buffer[4096 + 44];
};

#endif
