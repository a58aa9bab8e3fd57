#ifndef OMBRIXRECORDINGTAKE_H
#define OMBRIXRECORDINGTAKE_H

#include <QAudioRecorder>
#include <QString>

// Shared by the two recorders: a take is recorded beside the output file and
// replaces it only once it is complete, so a failed take never costs the last good one.
namespace OmbrixRecordingTake {

QString takeFileFor(const QString &outputFile);
// Starts recording into the take file; false with a message when it cannot.
bool start(QAudioRecorder *recorder, const QString &outputFile, QString *takeFile, QString *message);
// Stops the recorder and moves a complete take over the output file.
bool finish(QAudioRecorder *recorder, const QString &takeFile, const QString &outputFile, QString *message);
// The folder chain of a file, created when missing.
void makeFolderOf(const QString &file);
QString defaultOutputFile();
// Ogg container with the Vorbis codec, under the names the recording service uses
// ("ogg"/"audio/vorbis" where it knows those, "audio/ogg"/"audio/x-vorbis" with GStreamer).
void useOggVorbis(QAudioRecorder *recorder);
// The recording service names its inputs its own way ("alsa:hw:1", "pulseaudio:"):
// the input for an audio device name, or an empty name (the service's default)
// when none matches.
QString matchInput(const QStringList &inputs, const QString &deviceName);
void selectInput(QAudioRecorder *recorder, const QString &deviceName);

} // namespace OmbrixRecordingTake

#endif
