#include "ombrixrecordingtake.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <QAudioEncoderSettings>

#include <cstdio>

namespace OmbrixRecordingTake {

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
}

void useOggVorbis(QAudioRecorder *recorder)
{
    QAudioEncoderSettings settings = recorder->audioSettings();
    settings.setCodec(pick(recorder->supportedAudioCodecs(),
                           {QStringLiteral("audio/vorbis"), QStringLiteral("audio/x-vorbis")}, QStringLiteral("vorbis")));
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

void selectInput(QAudioRecorder *recorder, const QString &deviceName)
{
    const QString input = matchInput(recorder->audioInputs(), deviceName);
    if (input.isEmpty() && !deviceName.isEmpty())
        qDebug() << "no recording input named" << deviceName << "- the default input records";
    recorder->setAudioInput(input);
}

bool start(QAudioRecorder *recorder, const QString &outputFile, QString *takeFile, QString *message)
{
    if (outputFile.isEmpty()) {
        *message = QCoreApplication::translate("OmbrixRecorder", "Aucun fichier d'enregistrement.");
        return false;
    }
    makeFolderOf(outputFile);
    *takeFile = takeFileFor(outputFile);
    QFile::remove(*takeFile);
    recorder->setOutputLocation(QUrl::fromLocalFile(*takeFile));
    recorder->record();
    if (recorder->error() != QMediaRecorder::NoError) {
        *message = recorder->errorString();
        return false;
    }
    return true;
}

bool finish(QAudioRecorder *recorder, const QString &takeFile, const QString &outputFile, QString *message)
{
    const bool wasRecording = recorder->state() != QMediaRecorder::StoppedState;
    recorder->stop();
    // The container is finalised after stop; wait for the service to let the file go.
    QDeadlineTimer deadline(5000);
    while (recorder->status() == QMediaRecorder::FinalizingStatus && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
        QThread::msleep(10);
    }
    if (takeFile.isEmpty() || !wasRecording)
        return false;
    if (recorder->error() != QMediaRecorder::NoError) {
        *message = recorder->errorString();
        QFile::remove(takeFile);
        return false;
    }
    const QFileInfo take(takeFile);
    if (!take.exists() || take.size() == 0) {
        *message = QCoreApplication::translate("OmbrixRecorder", "L'enregistrement est vide.");
        QFile::remove(takeFile);
        return false;
    }
    // rename() replaces the old take in one step: there is always a whole file there.
    if (std::rename(QFile::encodeName(takeFile).constData(), QFile::encodeName(outputFile).constData()) != 0) {
        *message = QCoreApplication::translate("OmbrixRecorder", "Impossible d'écrire %1.").arg(outputFile);
        return false;
    }
    return true;
}

} // namespace OmbrixRecordingTake
