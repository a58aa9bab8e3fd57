#ifndef OMBRIXRECORDINGTAKE_H
#define OMBRIXRECORDINGTAKE_H

#include <QAudioDeviceInfo>
#include <QAudioProbe>
#include <QAudioRecorder>
#include <QString>

// Shared by the two recorders: a take is recorded beside the output file and
// replaces it only once it is complete, so a failed take never costs the last good one.
namespace OmbrixRecordingTake {

QString takeFileFor(const QString &outputFile);
// Starts recording into the take file of outputFile. Returns why it could not
// (already logged), or an empty text.
QString begin(QAudioRecorder *recorder, const QString &outputFile, QString *takeFile);
// Stops the recorder; a complete take replaces outputFile and the take is
// forgotten. Returns why a take was lost (already logged), or an empty text, as
// when nothing was being recorded: a take left by a recorder that stopped on an
// error was reported then, and is only removed here.
QString end(QAudioRecorder *recorder, QString *takeFile, const QString &outputFile);
// A recorder's last steps: its probe detached, recording stopped, both deleted
// later, an unfinished take removed.
void release(QAudioRecorder *recorder, QAudioProbe *probe, const QString &takeFile);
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
// Selects the input for a device. A PulseAudio source that the service does not
// list is recorded through "pulseaudio:", and begin() makes it that stream's source
// (GUI thread only: it changes the process environment while the take starts).
void selectInput(QAudioRecorder *recorder, const QAudioDeviceInfo &device);

} // namespace OmbrixRecordingTake

#endif
