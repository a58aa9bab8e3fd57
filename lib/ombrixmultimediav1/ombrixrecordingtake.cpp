#include "ombrixrecordingtake.h"

#include "ombrixloggerv1.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QAudioEncoderSettings>
#include <QVariant>

#include <cstdio>

namespace OmbrixRecordingTake {

namespace {
const char pulseInput[] = "pulseaudio:";
// Qt's PulseAudio plugin registers as the "default" audio realm (its ALSA one as "alsa"),
// so only sound-server sources come from it.
const char pulseRealm[] = "default";
// The PulseAudio source that selectInput chose for a recorder on "pulseaudio:".
const char pulseSourceProperty[] = "obxPulseSource";

// Pausing keeps the stream, so only a take's start needs the chosen source.
void record(QAudioRecorder *recorder)
{
    const QByteArray source = recorder->audioInput() == QLatin1String(pulseInput)
        ? recorder->property(pulseSourceProperty).toString().toUtf8()
        : QByteArray();
    if (source.isEmpty()) {
        recorder->record();
        return;
    }
    // libpulse takes PULSE_SOURCE as the default source of a client context it makes;
    // the recording element makes its own inside record(), as the pipeline starts.
    // Put back at once, so that nothing else in the program sees it.
    const bool wasSet = qEnvironmentVariableIsSet("PULSE_SOURCE");
    const QByteArray previous = qgetenv("PULSE_SOURCE");
    qputenv("PULSE_SOURCE", source);
    recorder->record();
    if (wasSet)
        qputenv("PULSE_SOURCE", previous);
    else
        qunsetenv("PULSE_SOURCE");
}
} // namespace

namespace {
// The container is finalised after stop: the take is whole once the service lets the
// file go. Waits for that status change (or an error), at most kFinaliseMs, in an event
// loop that sleeps until then.
constexpr int kFinaliseMs = 5000;

void waitForFinalising(QAudioRecorder *recorder)
{
    if (recorder->status() != QMediaRecorder::FinalizingStatus)
        return;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(recorder, &QMediaRecorder::statusChanged, &loop, [&loop](QMediaRecorder::Status status) {
        if (status != QMediaRecorder::FinalizingStatus)
            loop.quit();
    });
    QObject::connect(recorder, QOverload<QMediaRecorder::Error>::of(&QMediaRecorder::error), &loop, &QEventLoop::quit);
    QObject::connect(recorder, &QObject::destroyed, &loop, &QEventLoop::quit);
    deadline.start(kFinaliseMs);
    // The status may have moved on while the connections were made.
    if (recorder->status() == QMediaRecorder::FinalizingStatus)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}
} // namespace

QString takeFileFor(const QString &outputFile)
{
    const QFileInfo info(outputFile);
    return info.absolutePath() + QStringLiteral("/.") + info.completeBaseName() + QStringLiteral(".take.ogg");
}

void makeFolderOf(const QString &file)
{
    const QString folder = QFileInfo(file).absolutePath();
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
}

QString defaultOutputFile()
{
    // Not the shared temporary folder: another user could plant a link at a fixed name there.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return dir + QStringLiteral("/essai.ogg");
}

namespace {
QString pick(const QStringList &supported, const QStringList &preferred, const QString &word)
{
    for (const QString &name : preferred)
        if (supported.contains(name))
            return name;
    for (const QString &name : supported)
        if (name.contains(word))
            return name;
    return preferred.first();
}
} // namespace

void useOggVorbis(QAudioRecorder *recorder)
{
    QAudioEncoderSettings settings = recorder->audioSettings();
    settings.setCodec(pick(recorder->supportedAudioCodecs(),
                           {QStringLiteral("audio/vorbis"), QStringLiteral("audio/x-vorbis")},
                           QStringLiteral("vorbis")));
    recorder->setAudioSettings(settings);
    recorder->setContainerFormat(pick(recorder->supportedContainers(),
                                      {QStringLiteral("ogg"), QStringLiteral("audio/ogg")}, QStringLiteral("ogg")));
}

QString matchInput(const QStringList &inputs, const QString &deviceName)
{
    if (deviceName.isEmpty())
        return QString();
    if (inputs.contains(deviceName))
        return deviceName;
    for (const QString &input : inputs) {
        const int colon = input.indexOf(QLatin1Char(':'));
        if (colon >= 0 && input.mid(colon + 1) == deviceName)
            return input;
    }
    return QString();
}

void selectInput(QAudioRecorder *recorder, const QAudioDeviceInfo &device)
{
    const QString deviceName = device.deviceName();
    QString input = matchInput(recorder->audioInputs(), deviceName);
    QString source;
    if (input.isEmpty() && !deviceName.isEmpty() && device.realm() == QLatin1String(pulseRealm)
        && recorder->audioInputs().contains(QLatin1String(pulseInput))) {
        // The service records PulseAudio's default source only: each take makes that the chosen one.
        input = QLatin1String(pulseInput);
        source = deviceName;
    }
    if (input.isEmpty() && !deviceName.isEmpty())
        OMBRIX_LOG_DEBUG << "no recording input named" << deviceName << "- the default input records";
    recorder->setProperty(pulseSourceProperty, source);
    recorder->setAudioInput(input);
}

QString begin(QAudioRecorder *recorder, const QString &outputFile, QString *takeFile)
{
    QString failure;
    if (outputFile.isEmpty()) {
        failure = QCoreApplication::translate("OmbrixRecorder", "Aucun fichier d'enregistrement.");
    } else {
        makeFolderOf(outputFile);
        *takeFile = takeFileFor(outputFile);
        QFile::remove(*takeFile);
        recorder->setOutputLocation(QUrl::fromLocalFile(*takeFile));
        record(recorder);
        if (recorder->error() != QMediaRecorder::NoError)
            failure = recorder->errorString();
    }
    if (!failure.isEmpty())
        OMBRIX_LOG_WARN << "recording not started:" << failure;
    return failure;
}

QString end(QAudioRecorder *recorder, QString *takeFile, const QString &outputFile)
{
    const QString take = *takeFile;
    takeFile->clear();
    const bool wasRecording = recorder->state() != QMediaRecorder::StoppedState;
    recorder->stop();
    waitForFinalising(recorder);
    if (take.isEmpty())
        return QString();
    QString failure;
    if (!wasRecording) {
        // Stopped on an error, reported when it came: the part taken is no recording.
        QFile::remove(take);
        return QString();
    }
    if (recorder->error() != QMediaRecorder::NoError) {
        failure = recorder->errorString();
        QFile::remove(take);
    } else if (QFileInfo(take).size() <= 0) {
        failure = QCoreApplication::translate("OmbrixRecorder", "L'enregistrement est vide.");
        QFile::remove(take);
    } else if (std::rename(QFile::encodeName(take).constData(), QFile::encodeName(outputFile).constData()) != 0) {
        // rename() replaces the old take in one step: there is always a whole file there.
        failure = QCoreApplication::translate("OmbrixRecorder", "Impossible d'écrire %1.").arg(outputFile);
    }
    if (!failure.isEmpty())
        OMBRIX_LOG_WARN << "recording failed:" << failure;
    return failure;
}

void release(QAudioRecorder *recorder, QAudioProbe *probe, const QString &takeFile)
{
    probe->setSource(static_cast<QMediaObject *>(nullptr));
    recorder->stop();
    recorder->deleteLater();
    probe->deleteLater();
    if (!takeFile.isEmpty())
        QFile::remove(takeFile);
}

} // namespace OmbrixRecordingTake
