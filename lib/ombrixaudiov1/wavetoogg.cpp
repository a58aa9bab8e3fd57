/*
 * Leads a WAV file through two steps, a check and an encoding, and reports both by signals.
 * processWavFile stores the paths, makes sure the output can be created and has m_reader check the
 * header; the verdict comes back through slotWaveToOggStatus. encodeWavFile then hands the stored
 * paths and comments to a new WaveToOggThread, whose statuses return through
 * slotWaveToOggStatusPub. Both paths send their statuses through report.
 */
#include "wavetoogg.h"

#include "ombrixloggerv1.h"

#include <QFile>
#include <QMetaEnum>

#include "wavetooggthread.h"

namespace OmbrixAudioV1 {

WaveToOgg::WaveToOgg(QObject *parent)
    : QObject(parent)
{
    // The signals spell this type in two ways, and Qt finds a type by its spelled name.
    qRegisterMetaType<WaveToOgg::Status>("OmbrixAudioV1::WaveToOgg::Status");
    qRegisterMetaType<WaveToOgg::Status>("WaveToOgg::Status");
    m_reader = new WaveHeaderReader(this);
    connect(m_reader, &WaveHeaderReader::signalWaveHeaderReaderStatus, this, &WaveToOgg::slotWaveToOggStatus,
            Qt::UniqueConnection);
    m_comments[1] = QStringLiteral("OmbrixAudioV1::Vorbis");
    m_comments[11] = QStringLiteral("Narrelis");
}

// Sends the same status twice, once for each spelling of the signal, so a listener should connect
// to one of them or it hears everything double.
void WaveToOgg::report(Status status, WaveHeaderReader::Status header, const QString &text)
{
    emit signalWaveToOggStatus(status, header, text);
    emit signalWaveToOggStatusPub(status, header, text);
}

void WaveToOgg::processWavFile(const QString &input, const QString &output)
{
    m_input = input;
    m_output = output;
    // Creates a missing output as an empty file to find out early whether it can be written. An
    // existing one is left untouched here.
    if (!QFile::exists(output)) {
        QFile out(output);
        if (!out.open(QIODevice::ReadWrite)) {
            OMBRIX_LOG_DEBUG << "impossible d'ouvir le fichier en ecriture : " << output;
            report(FileToWriteNotOpenable, WaveHeaderReader::FileError, output);
            return;
        }
        out.close();
    }
    OMBRIX_LOG_DEBUG << input << " => " << output;
    QFile in(input);
    if (in.exists()) {
        // Opened and closed again just to tell an unreadable input from a missing one; the check
        // reads through its own stream.
        if (in.open(QIODevice::ReadOnly)) {
            in.close();
            std::ifstream stream(QFile::encodeName(input).constData(), std::ios::in | std::ios::binary);
            // A direct call: m_reader lives in the same thread, so the status signals have gone
            // out before it returns.
            m_reader->slotWaveHeaderReaderReadWave(stream);
        } else {
            OMBRIX_LOG_DEBUG << "  Le fichier In n'a pas pu être ouvert ";
            report(FileNotReadable, WaveHeaderReader::FileError, QString());
        }
    } else {
        OMBRIX_LOG_DEBUG << "  Le fichier In n'existe pas ";
        report(FileToEncodeNotFound, WaveHeaderReader::FileError, QString());
    }
}

void WaveToOgg::slotWaveToOggStatus(WaveHeaderReader::Status status)
{
    const QMetaEnum meta = QMetaEnum::fromType<WaveHeaderReader::Status>();
    if (status == WaveHeaderReader::FileOK) {
        OMBRIX_LOG_DEBUG << "  le fichier est correct, l'encodage peut commencer";
        // The status goes out before the format fields. A listener that needs the fields waits for
        // the second signal.
        report(EncoderAvailable, WaveHeaderReader::FileOK, QString());
        const WaveHeaderReader::WaveInformations info = m_reader->informations();
        emit signalWaveToOggInformationsAvailable(info);
        // valueToKey gives null for a number that is not in the enum, which leads to the last
        // branch.
        emit signalWaveToOggInformationsAvailablePub(info);
    } else if (const char *name = meta.valueToKey(status)) {
        report(EncoderNotAvailable, status, QString());
        OMBRIX_LOG_DEBUG << qUtf8Printable(QStringLiteral("  %1, STOP").arg(QLatin1String(name)));
    } else {
        OMBRIX_LOG_DEBUG << "  Default Case ! : Status : " << int(status);
    }
}

void WaveToOgg::slotWaveToOggStatusPub(WaveToOgg::Status status, WaveHeaderReader::Status header, const QString &text)
{
    report(status, header, text);
}

void WaveToOgg::encodeWavFile()
{
    report(ProcessStarted, WaveHeaderReader::FileOK, QString());
    // Has no parent, as it must outlive this object if that goes first; it is deleted once
    // finished.
    auto *thread = new WaveToOggThread;
    thread->setFiles(m_input, m_output);
    // In the order of the m_comments slots. The thread gets its values before start, so later
    // setter calls do not touch a running encoding.
    thread->setComments(m_comments[0], m_comments[1], m_comments[2], m_comments[3], m_comments[4], m_comments[5],
                        m_comments[6], m_comments[7], m_comments[8], m_comments[9], m_comments[10], m_comments[11],
                        m_comments[12], m_comments[13], m_comments[14], m_comments[15]);
    // These signals are emitted in the worker thread and this object lives in another, so Qt
    // queues them and they arrive through its event loop.
    connect(thread, &WaveToOggThread::signalWaveToOggThreadStatus, this, &WaveToOgg::slotWaveToOggStatusPub);
    connect(thread, &WaveToOggThread::signalWaveToOggThreadProcessPercent, this,
            &WaveToOgg::signalWaveToOggProcessPercent);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

} // namespace OmbrixAudioV1
