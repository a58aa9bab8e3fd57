/*
 * Adds recording to the sound player. The OmbrixRecordingTake helpers begin and end a take on the
 * QAudioRecorder, with m_takeFile carried from start to stop and on to the destructor, while
 * m_outputFile names the file the recording is for. A new sound also becomes the output file, so
 * playing and recording share one path. A probe on the recorder turns its buffers into level
 * signals, and failures surface through one error signal, whether a helper or the recorder reports
 * them.
 */
#include "ombrixsoundrecorderv1.h"

#include "ombrixloggerv1.h"

#include <QFile>
#include <QUrl>

#include "ombrixrecordingtake.h"

OmbrixSoundRecorderV1::OmbrixSoundRecorderV1(const QString &file)
    : OmbrixSoundPlayerV1(QString(), file, QString())
{
    // Has no parent object; the destructor passes it to release() together with the probe and the
    // take file.
    m_recorder = new QAudioRecorder;
    connect(m_recorder, QOverload<QMultimedia::AvailabilityStatus>::of(&QMediaRecorder::availabilityChanged), this,
            &OmbrixSoundRecorderV1::slotAvailabilityChanged, Qt::UniqueConnection);
    // Failed takes must not pass unnoticed.
    connect(m_recorder, QOverload<QMediaRecorder::Error>::of(&QMediaRecorder::error), this,
            [this](QMediaRecorder::Error e) {
                if (e != QMediaRecorder::NoError) {
                    OMBRIX_LOG_WARN << "recorder error:" << m_recorder->errorString();
                    emit signalObxMediaViewerRecordingError(m_recorder->errorString());
                }
            });
    OmbrixRecordingTake::selectInput(m_recorder, obxMediaViewerSettingsInputDevice());
    OmbrixRecordingTake::useOggVorbis(m_recorder);
    if (!file.isEmpty()) {
        obxMediaViewerSetOutputFile(file);
        // The qualified call skips this class's override, which would set the output file a second
        // time.
        OmbrixSoundPlayerV1::obxMediaViewerSetSound(file);
    } else {
        // Only the recording target gets the default path; the player keeps its empty sound until
        // one is set.
        obxMediaViewerSetOutputFile(obxDefaultOutputFile());
    }
    m_probe = new QAudioProbe;
    connect(m_probe, &QAudioProbe::audioBufferProbed, this, &OmbrixSoundRecorderV1::slotObxSoundRecorderProcessBuffer);
    m_probe->setSource(m_recorder);
}

OmbrixSoundRecorderV1::~OmbrixSoundRecorderV1()
{
    OmbrixRecordingTake::release(m_recorder, m_probe, m_takeFile);
}

QString OmbrixSoundRecorderV1::obxDefaultOutputFile()
{
    return OmbrixRecordingTake::defaultOutputFile();
}

void OmbrixSoundRecorderV1::obxMediaViewerSetSound(const QString &sound)
{
    // The recorder is pointed at the file first, then the base version stops playback and loads
    // the sound.
    obxMediaViewerSetOutputFile(sound);
    OmbrixSoundPlayerV1::obxMediaViewerSetSound(sound);
}

void OmbrixSoundRecorderV1::obxMediaViewerSetMedia(const QString &picture, const QString &sound, const QString &text)
{
    obxMediaViewerSetOutputFile(sound);
    OmbrixSoundPlayerV1::obxMediaViewerSetMedia(picture, sound, text);
}

void OmbrixSoundRecorderV1::obxMediaViewerSetInputDevice(const QAudioDeviceInfo &device)
{
    m_inputDevice = device;
    OmbrixRecordingTake::selectInput(m_recorder, device);
}

QAudioProbe *OmbrixSoundRecorderV1::obxMediaViewerGetAudioProbe()
{
    return m_probe;
}

void OmbrixSoundRecorderV1::obxMediaViewerSetOutputFile(const QString &file)
{
    // The folder is made before the recorder is told to write there.
    OmbrixRecordingTake::makeFolderOf(file);
    m_outputFile = file;
    m_recorder->setOutputLocation(QUrl(file, QUrl::TolerantMode));
}

QString OmbrixSoundRecorderV1::obxMediaViewerGetOutputFile()
{
    return m_outputFile;
}

void OmbrixSoundRecorderV1::obxSoundRecorderSetOutputLocation(const QString &path)
{
    // Moves only the recorder's location; m_outputFile, and so the getter, keep their value.
    m_recorder->setOutputLocation(QUrl(path, QUrl::TolerantMode));
}

void OmbrixSoundRecorderV1::slotObxMediaViewerStartRecording()
{
    const QString output = obxMediaViewerGetOutputFile();
    // Sent before the take begins, so after a failed start listeners receive the started signal
    // and then the error.
    emit signalObxMediaViewerRecordingStarted();
    const QString failure = OmbrixRecordingTake::begin(m_recorder, output, &m_takeFile);
    if (!failure.isEmpty())
        emit signalObxMediaViewerRecordingError(failure);
}

void OmbrixSoundRecorderV1::slotObxMediaViewerStopRecording()
{
    const QString failure = OmbrixRecordingTake::end(m_recorder, &m_takeFile, m_outputFile);
    if (!failure.isEmpty())
        emit signalObxMediaViewerRecordingError(failure);
    // Sent last and after a failure too, so listeners waiting for the end of a recording get it
    // either way.
    emit signalObxMediaViewerRecordingStopped();
}

void OmbrixSoundRecorderV1::slotObxMediaViewerPauseRecording()
{
    emit signalObxMediaViewerRecordingPaused();
    m_recorder->pause();
}

void OmbrixSoundRecorderV1::slotObxMediaViewerResumeRecording()
{
    emit signalObxMediaViewerRecordingResumed();
    // On a paused recorder, record() continues the current recording.
    m_recorder->record();
}

// Returns the largest absolute sample divided by full scale. Formats it does not handle give 0.0,
// which a caller cannot tell from silence.
qreal OmbrixSoundRecorderV1::obxSoundRecorderLevel(const QAudioBuffer &buffer)
{
    const QAudioFormat format = buffer.format();
    if (!format.isValid() || format.byteOrder() != QAudioFormat::LittleEndian
        || format.codec() != QLatin1String("audio/pcm"))
        return 0.0;
    // Stays 0.0 for sample types and sizes not listed below, such as 24-bit or unsigned samples;
    // that value ends the method before the data is read.
    qreal full = 0.0;
    if (format.sampleType() == QAudioFormat::SignedInt) {
        if (format.sampleSize() == 32)
            full = 2147483648.0;
        else if (format.sampleSize() == 16)
            full = 32768.0;
        else if (format.sampleSize() == 8)
            full = 128.0;
    } else if (format.sampleType() == QAudioFormat::Float && format.sampleSize() == 32) {
        // Slightly above 1.0, so a float peak of exactly 1.0 gives about 0.99997.
        full = 1.00003;
    }
    // The peak of one channel is as loud as the peak of several: no scaling for mono.
    if (full == 0.0)
        return 0.0;
    // Counts the samples of all channels: 100 stereo frames make 200, so one loop covers the
    // interleaved data.
    const int count = buffer.sampleCount();
    qreal peak = 0.0;
    const void *data = buffer.constData();
    for (int i = 0; i < count; ++i) {
        // Samples become qreal before qAbs(), because the lowest integer has no positive
        // counterpart in its own type: -2147483648 as a qint32 would overflow.
        qreal v = 0.0;
        if (format.sampleType() == QAudioFormat::Float)
            v = qAbs(qreal(static_cast<const float *>(data)[i]));
        else if (format.sampleSize() == 32)
            v = qAbs(qreal(static_cast<const qint32 *>(data)[i]));
        else if (format.sampleSize() == 16)
            v = qAbs(qreal(static_cast<const qint16 *>(data)[i]));
        else
            v = qAbs(qreal(static_cast<const qint8 *>(data)[i]));
        peak = qMax(peak, v);
    }
    // In 16 bits, a peak of -16384 gives 16384 / 32768 = 0.5, and -32768 gives exactly 1.0. An
    // empty buffer gives 0.0.
    return peak / full;
}

void OmbrixSoundRecorderV1::slotObxSoundRecorderProcessBuffer(QAudioBuffer buffer)
{
    emit signalObxMediaViewerLevel(obxSoundRecorderLevel(buffer));
}

void OmbrixSoundRecorderV1::slotAvailabilityChanged(QMultimedia::AvailabilityStatus status)
{
    // The exact status is kept, but listeners only learn whether it is Available; a busy device
    // counts as not available.
    m_availability = status;
    emit signalObxMediaViewerIsAvailable(status == QMultimedia::Available);
}
