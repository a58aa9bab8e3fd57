#include "ombrixaudioplayerv1.h"

#include "ombrixloggerv1.h"

namespace {
// Playback starts past the header and the first 77 frames, which decoders tend
// to fill with a click. The start stays on a frame boundary: an odd sample would
// swap the channels, and the sound server refuses partial frames.
constexpr qint64 kPlaybackStart = 44 + 77 * 4;
// What an empty sound plays, so that it still runs to its end like any other.
constexpr int kSilenceMs = 10;
} // namespace

OmbrixAudioPlayerV1::OmbrixAudioPlayerV1(QObject *parent)
    : QObject(parent)
{
    init();
    m_device = m_settings ? m_settings->obxMultiMediaSettingsGetCurrentOutputDevice()
                          : QAudioDeviceInfo::defaultOutputDevice();
}

OmbrixAudioPlayerV1::OmbrixAudioPlayerV1(const QAudioDeviceInfo &device, QObject *parent)
    : QObject(parent)
{
    init();
    m_device = device;
}

void OmbrixAudioPlayerV1::init()
{
    setObjectName(QStringLiteral("OmbrixAudioPlayerV1"));
    qRegisterMetaType<QPointer<QIODevice>>("QPointer<QIODevice>");
    m_format = OmbrixAudioDecoderV1::obxDecodedFormat();
    m_settings = OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsShared();
}

OmbrixAudioPlayerV1::~OmbrixAudioPlayerV1()
{
    // The output reads the decoder's memory: it goes first.
    delete m_output.data();
    delete m_feed;
    delete m_decoder.data();
    m_settings.reset();
}

void OmbrixAudioPlayerV1::setFileName(const QString &fileName)
{
    if (fileName == m_fileName)
        return;
    m_fileName = fileName;
    if (m_decoder) {
        m_decoder->stop();
        m_decoder->setSourceFilename(fileName);
    }
}

void OmbrixAudioPlayerV1::setVolume(qreal volume)
{
    if (qFuzzyCompare(volume + 1.0, m_volume + 1.0))
        return;
    m_volume = volume;
    if (m_output)
        m_output->setVolume(volume);
}

void OmbrixAudioPlayerV1::setDevice(const QAudioDeviceInfo &device)
{
    m_device = device;
}

void OmbrixAudioPlayerV1::play()
{
    if (m_output) {
        m_output->disconnect(this);
        m_output->stop();
        delete m_output.data();
    }
    // The samples may be the decoder's: they go before it.
    delete m_feed;
    m_feed = nullptr;
    m_playing.clear();
    if (m_decoder) {
        m_decoder->disconnect(this);
        delete m_decoder.data();
    }
    m_decoder = new OmbrixAudioDecoderV1;
    m_decoder->setOutputTarget(0);
    m_decoder->setSourceFilename(m_fileName);
    connect(m_decoder.data(), &OmbrixAudioDecoderV1::done, this,
            QOverload<QPointer<QIODevice>, qint64>::of(&OmbrixAudioPlayerV1::play), Qt::UniqueConnection);
    m_decoder->start();
}

void OmbrixAudioPlayerV1::play(QPointer<QIODevice> ioDevice, qint64 duration)
{
    if (!ioDevice || duration == -1)
        return;
    if (m_output) {
        m_output->disconnect(this);
        m_output->stop();
        delete m_output.data();
    }
    if (!ioDevice->isOpen() && !ioDevice->open(QIODevice::ReadOnly))
        return;
    const qint64 start = qMin(kPlaybackStart, ioDevice->size());
    ioDevice->seek(start);

    // The sound server only starts a stream once its prebuffer is full, unless
    // the source is read from its very beginning; a sound shorter than that
    // (200 ms here) read from a seeked device never played nor ended. The
    // output therefore reads a device of its own that begins at the first
    // sample played, and holds whole frames only: a partial last frame is
    // refused by the server and the output retries it forever.
    const int frame = qMax(1, m_format.bytesPerFrame());
    QByteArray samples;
    if (auto *buffer = qobject_cast<QBuffer *>(ioDevice.data())) {
        // A view on the decoded image: no copy.
        const int length = int(buffer->size() - start);
        samples = QByteArray::fromRawData(buffer->buffer().constData() + start, length - length % frame);
    } else {
        samples = ioDevice->readAll();
        samples.chop(samples.size() % frame);
    }
    if (samples.isEmpty())
        samples = QByteArray(int(m_format.bytesForDuration(kSilenceMs * 1000)), '\0');
    delete m_feed;
    m_playing = samples;
    m_feed = new QBuffer(&m_playing);
    m_feed->open(QIODevice::ReadOnly);

    m_output = new QAudioOutput(m_device, m_format, this);
    m_output->setVolume(m_settings ? m_settings->obxMultiMediaSettingsGetVolume() : m_volume);
    connect(m_output.data(), &QAudioOutput::stateChanged, this, &OmbrixAudioPlayerV1::handleStateChanged);
    connect(m_output.data(), &QAudioOutput::notify, this, &OmbrixAudioPlayerV1::slotNotify);
    emit durationChanged(duration);
    m_output->start(m_feed);
    // An output that cannot open (no sound server) may fail without any
    // state change: it is then over as well.
    if (m_output && m_output->state() == QAudio::StoppedState)
        endFailedOutput();
}

void OmbrixAudioPlayerV1::endFailedOutput()
{
    QAudioOutput *failed = m_output;
    // A stop asked for, or one after the data ran out, is no failure.
    if (!failed || failed->error() == QAudio::NoError || failed->error() == QAudio::UnderrunError
        || failed->property("obxEnded").toBool())
        return;
    failed->setProperty("obxEnded", true);
    OMBRIX_LOG_WARN << "OmbrixAudioPlayerV1: cannot play" << qUtf8Printable(m_fileName) << "on" << m_device.deviceName()
                    << "(audio error" << int(failed->error()) << ")";
    // Later, not inside the output's own signal or the decoder's: the end of a
    // sound may start the next one, which deletes both.
    QPointer<QAudioOutput> guard(failed);
    QMetaObject::invokeMethod(
        this,
        [this, guard] {
            if (guard && guard == m_output)
                emit signalObxAudioPlayerMediaFinished();
        },
        Qt::QueuedConnection);
}

void OmbrixAudioPlayerV1::handleStateChanged(QAudio::State state)
{
    emit stateChanged(state);
    if (state == QAudio::SuspendedState) {
        emit error(m_output ? m_output->error() : QAudio::NoError);
    } else if (state == QAudio::IdleState) {
        emit signalObxAudioPlayerMediaFinished();
    } else if (state == QAudio::StoppedState) {
        endFailedOutput();
    }
}

void OmbrixAudioPlayerV1::slotNotify()
{
    // The played time goes out as the position; the duration signal keeps the
    // total length announced at start.
    if (m_output)
        emit positionChanged(qint64(float(m_output->processedUSecs()) / 1000.0f));
}

void OmbrixAudioPlayerV1::pause()
{
    if (m_output)
        m_output->suspend();
}

void OmbrixAudioPlayerV1::resume()
{
    if (m_output)
        m_output->resume();
}

void OmbrixAudioPlayerV1::stop()
{
    if (m_output)
        m_output->stop();
}
