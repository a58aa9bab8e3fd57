/*
 * Records sound for a slide by adding a QAudioRecorder and a QAudioProbe to the slide viewer it
 * derives from. Starting and stopping go through OmbrixRecordingTake, which records into a take
 * file and then moves it over the output file. m_takeFile links the two calls: begin() fills it,
 * end() clears it, and the destructor removes the file it still names. Meanwhile the probe
 * delivers buffers whose level is computed and emitted.
 */
#include "ombrixslidesrecorderv1.h"

#include "ombrixloggerv1.h"

#include <QAudioEncoderSettings>
#include <QFile>
#include <QUrl>

#include "ombrixrecordingtake.h"

OmbrixSlidesRecorderV1::OmbrixSlidesRecorderV1()
{
    setUp();
}

OmbrixSlidesRecorderV1::OmbrixSlidesRecorderV1(const QString &picture, const QString &sound, const QString &text)
    : OmbrixSlidesViewerV1(picture, sound, text),
      m_outputFile(sound)
{
    // m_outputFile is already set here, which matters because setUp() puts in the default file
    // when it is empty.
    setUp();
}

void OmbrixSlidesRecorderV1::setUp()
{
    // Created first, as the output file setter called further down uses it. Neither it nor the
    // probe has a parent, so release() in the destructor is what frees them.
    m_recorder = new QAudioRecorder;
    connect(m_recorder, QOverload<QMultimedia::AvailabilityStatus>::of(&QMediaRecorder::availabilityChanged), this,
            &OmbrixSlidesRecorderV1::slotObxMediaViewerAvailabilityChanged, Qt::UniqueConnection);
    connect(m_recorder, QOverload<QMediaRecorder::Error>::of(&QMediaRecorder::error), this,
            &OmbrixSlidesRecorderV1::slotErrorRecorder, Qt::UniqueConnection);
    OmbrixRecordingTake::selectInput(m_recorder, obxMediaViewerSettingsInputDevice());
    if (m_outputFile.isEmpty())
        m_outputFile = OmbrixRecordingTake::defaultOutputFile();
    OMBRIX_LOG_DEBUG << "recorder available:" << (m_recorder->isAvailable() ? "true" : "false")
                     << m_recorder->supportedAudioCodecs() << m_recorder->supportedContainers();
    OmbrixRecordingTake::useOggVorbis(m_recorder);
    obxMediaViewerSetOutputFile(m_outputFile);
    // Gives the viewer the path settled above, so that it and the recorder name the same file even
    // when the default was used.
    OmbrixSlidesViewerV1::obxMediaViewerSetSound(m_outputFile);
    m_probe = new QAudioProbe;
    connect(m_probe, &QAudioProbe::audioBufferProbed, this, &OmbrixSlidesRecorderV1::slotObxMediaViewerProcessBuffer,
            Qt::UniqueConnection);
    m_probe->setSource(m_recorder);
}

OmbrixSlidesRecorderV1::~OmbrixSlidesRecorderV1()
{
    OmbrixRecordingTake::release(m_recorder, m_probe, m_takeFile);
}

void OmbrixSlidesRecorderV1::obxMediaViewerSetMedia(const QString &picture, const QString &sound, const QString &text)
{
    obxMediaViewerSetOutputFile(sound);
    OmbrixSlidesViewerV1::obxMediaViewerSetMedia(picture, sound, text);
}

QAudioProbe *OmbrixSlidesRecorderV1::obxMediaViewerGetAudioProbe()
{
    return m_probe;
}

// No default is put in here for an empty name: begin() then refuses to record and returns a
// message.
void OmbrixSlidesRecorderV1::obxMediaViewerSetOutputFile(const QString &file)
{
    OmbrixRecordingTake::makeFolderOf(file);
    m_outputFile = file;
    // Holds only until a recording starts, when begin() points the recorder at the take file
    // instead.
    m_recorder->setOutputLocation(QUrl(file, QUrl::TolerantMode));
}

QString OmbrixSlidesRecorderV1::obxMediaViewerGetOutputFile()
{
    return m_outputFile;
}

void OmbrixSlidesRecorderV1::slotObxMediaViewerStartRecording()
{
    const QString output = obxMediaViewerGetOutputFile();
    // Sent before the recorder starts, so a failed start reaches listeners as started followed by
    // an error.
    emit signalObxMediaViewerRecordingStarted();
    const QString failure = OmbrixRecordingTake::begin(m_recorder, output, &m_takeFile);
    if (!failure.isEmpty())
        emit signalObxMediaViewerRecordingError(failure);
}

void OmbrixSlidesRecorderV1::slotObxMediaViewerStopRecording()
{
    // May wait up to five seconds for the file to be finalised, in a local event loop that holds
    // back user input. The stopped signal follows in every case, after a failure too.
    const QString failure = OmbrixRecordingTake::end(m_recorder, &m_takeFile, m_outputFile);
    if (!failure.isEmpty())
        emit signalObxMediaViewerRecordingError(failure);
    emit signalObxMediaViewerRecordingStopped();
}

void OmbrixSlidesRecorderV1::slotObxMediaViewerPauseRecording()
{
    emit signalObxMediaViewerRecordingPaused();
    m_recorder->pause();
}

void OmbrixSlidesRecorderV1::slotObxMediaViewerResumeRecording()
{
    emit signalObxMediaViewerRecordingResumed();
    // Calls record() directly: begin() would delete the take file and lose what was recorded
    // before the pause.
    m_recorder->record();
}

// Finds each channel's largest sample magnitude and scales it by the format's full value: a signed
// 16-bit peak of 16384 gives 16384 / 32767, about 0.5. An invalid, big-endian or non-PCM format
// gives an empty list; an unhandled sample size gives a zero per channel.
QVector<qreal> OmbrixSlidesRecorderV1::obxSlidesRecorderLevels(const QAudioBuffer &buffer)
{
    QVector<qreal> levels;
    const QAudioFormat format = buffer.format();
    if (!format.isValid() || format.byteOrder() != QAudioFormat::LittleEndian
        || format.codec() != QLatin1String("audio/pcm"))
        return levels;
    const int channels = format.channelCount();
    levels.fill(0.0, channels);
    qreal full = 0.0;
    const int size = format.sampleSize();
    switch (format.sampleType()) {
    case QAudioFormat::UnSignedInt:
        full = size == 32 ? 4294967295.0 : size == 16 ? 65535.0 : size == 8 ? 255.0 : 0.0;
        break;
    case QAudioFormat::Float:
        full = size == 32 ? 1.00003 : 0.0;
        break;
    case QAudioFormat::SignedInt:
        full = size == 32 ? 2147483647.0 : size == 16 ? 32767.0 : size == 8 ? 127.0 : 0.0;
        break;
    default:
        break;
    }
    // Also keeps the division at the end from dividing by zero.
    if (full == 0.0)
        return levels;
    const void *data = buffer.constData();
    const int frames = buffer.frameCount();
    const bool isUnsigned = format.sampleType() == QAudioFormat::UnSignedInt;
    for (int f = 0; f < frames; ++f) {
        for (int j = 0; j < channels; ++j) {
            // Samples are interleaved by frame: in stereo, frame 2 of channel 1 is at 2 * 2 + 1 =
            // 5.
            const int i = f * channels + j;
            qreal v = 0.0;
            if (format.sampleType() == QAudioFormat::Float)
                v = qAbs(qreal(static_cast<const float *>(data)[i]));
            else if (isUnsigned)
                v = size == 32   ? qreal(static_cast<const quint32 *>(data)[i])
                    : size == 16 ? qreal(static_cast<const quint16 *>(data)[i])
                                 : qreal(static_cast<const quint8 *>(data)[i]);
            else
                v = size == 32   ? qAbs(qreal(static_cast<const qint32 *>(data)[i]))
                    : size == 16 ? qAbs(qreal(static_cast<const qint16 *>(data)[i]))
                                 : qAbs(qreal(static_cast<const qint8 *>(data)[i]));
            levels[j] = qMax(levels[j], v);
        }
    }
    // Unsigned samples rest at mid-scale, so the distance from the middle counts: a 16-bit peak of
    // 49151 gives 16383.5 / 32767.5, about 0.5.
    for (qreal &level : levels)
        level = isUnsigned ? qAbs(level - full / 2) / (full / 2) : level / full;
    return levels;
}

void OmbrixSlidesRecorderV1::slotObxMediaViewerProcessBuffer(QAudioBuffer buffer)
{
    const QVector<qreal> levels = obxSlidesRecorderLevels(buffer);
    // Only the first channel is reported; a buffer that could not be read counts as silence.
    emit signalObxMediaViewerLevel(levels.isEmpty() ? 0.0 : levels.first());
}

void OmbrixSlidesRecorderV1::slotObxMediaViewerAvailabilityChanged(QMultimedia::AvailabilityStatus status)
{
    m_availability = status;
    // Listeners get a yes or no, while m_availability keeps the exact status.
    emit signalObxMediaViewerIsAvailable(status == QMultimedia::Available);
}

void OmbrixSlidesRecorderV1::slotErrorRecorder(QMediaRecorder::Error error)
{
    if (error != QMediaRecorder::NoError) {
        OMBRIX_LOG_WARN << "recorder error:" << m_recorder->errorString();
        emit signalObxMediaViewerRecordingError(m_recorder->errorString());
    }
}

void OmbrixSlidesRecorderV1::slotObxMediaViewerDisplayProgression(float) {}
