/*
 * Declares the front end for encoding: the caller sets comments, calls processWavFile, waits for
 * EncoderAvailable and then calls encodeWavFile. Results arrive as signals, since both calls
 * return nothing and the encoding goes on after encodeWavFile has returned.
 */
#ifndef WAVETOOGG_H
#define WAVETOOGG_H

#include <QObject>
#include <QString>
#include <QStringList>

#include "waveheaderreader.h"

namespace OmbrixAudioV1 {

// Converts a recorded WAV file into Ogg Vorbis: checks the header, then encodes
// on a worker thread.
class WaveToOgg : public QObject
{
    Q_OBJECT
public:
    // ProcessOK is 0, so a plain truth test on a status reads success as false.
    enum Status {
        ProcessOK = 0,
        ProcessStarted = 2,
        ProcessError = 4,
        FileToEncodeFound = 6,
        FileToEncodeNotFound = 8,
        FileNotReadable = 16,
        EncoderAvailable = 18,
        EncoderNotAvailable = 20,
        FileToConvertNotOpenable = 22,
        FileToWriteNotOpenable = 24,
        ChoosenFormatNotSupported = 32
    };
    Q_ENUM(Status)

    explicit WaveToOgg(QObject *parent = nullptr);

    // The slot numbers are a contract with WaveToOggThread::setComments, which takes its arguments
    // in this order: title is 0, encoder 1. A new comment needs a slot here, an argument there and
    // a tag in the thread's table.
    void setTitle(const QString &v) { m_comments[0] = v; }
    void setEncoder(const QString &v) { m_comments[1] = v; }
    void setVersion(const QString &v) { m_comments[2] = v; }
    void setAlbum(const QString &v) { m_comments[3] = v; }
    void setTrackNumber(const QString &v) { m_comments[4] = v; }
    void setArtist(const QString &v) { m_comments[5] = v; }
    void setPerformer(const QString &v) { m_comments[6] = v; }
    void setCopyright(const QString &v) { m_comments[7] = v; }
    void setLicence(const QString &v) { m_comments[8] = v; }
    void setOrganization(const QString &v) { m_comments[9] = v; }
    void setDescription(const QString &v) { m_comments[10] = v; }
    void setGenre(const QString &v) { m_comments[11] = v; }
    void setDate(const QString &v) { m_comments[12] = v; }
    void setLocation(const QString &v) { m_comments[13] = v; }
    void setContact(const QString &v) { m_comments[14] = v; }
    void setIsrc(const QString &v) { m_comments[15] = v; }

    void processWavFile(const QString &input, const QString &output);

public slots:
    // Uses the paths of the last processWavFile call and does not look at its verdict, so call it
    // after EncoderAvailable.
    void encodeWavFile();

signals:
    void signalWaveToOggStatus(WaveToOgg::Status status, WaveHeaderReader::Status header, QString text);
    // Same content as the signal above, with the types fully qualified for listeners outside the
    // namespace that connect by signature text.
    void signalWaveToOggStatusPub(OmbrixAudioV1::WaveToOgg::Status status,
                                  OmbrixAudioV1::WaveHeaderReader::Status header, QString text);
    void signalWaveToOggInformationsAvailable(WaveHeaderReader::WaveInformations informations);
    void signalWaveToOggInformationsAvailablePub(OmbrixAudioV1::WaveHeaderReader::WaveInformations informations);
    // Does not rise steadily: preparation reports up to 60, then the count starts over as the
    // share of samples read.
    void signalWaveToOggProcessPercent(float percent);

private slots:
    void slotWaveToOggStatus(WaveHeaderReader::Status status);
    void slotWaveToOggStatusPub(OmbrixAudioV1::WaveToOgg::Status status, OmbrixAudioV1::WaveHeaderReader::Status header,
                                const QString &text);

private:
    void report(Status status, WaveHeaderReader::Status header, const QString &text);

    // Child of this object, which deletes it.
    WaveHeaderReader *m_reader = nullptr;
    QString m_input;
    QString m_output;
    QString m_comments[16];
};

} // namespace OmbrixAudioV1

#endif
