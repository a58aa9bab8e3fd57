#ifndef PULSEFIXTURE_H
#define PULSEFIXTURE_H

// A private PulseAudio server for tests, reached through PULSE_SERVER: one null
// sink ("test_out") into which a 440 Hz sine plays, so that its monitor (the only
// source, hence the default input) carries a known signal in real time. The
// sine-source module feeds GStreamer's recorder far slower than real time, so
// the monitor stands in for a microphone. Start the server before the first use
// of any audio class, since Qt connects once per process.
// With a quiet sink, a second null sink ("test_quiet") plays nothing, so its
// monitor is a silent source beside the loud default one.

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

class PulseFixture
{
public:
    ~PulseFixture() { stop(); }

    enum Sinks { LoudSinkOnly, WithQuietSink };

    bool start(Sinks sinks = LoudSinkOnly)
    {
        if (!m_dir.isValid())
            return false;
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString socket = m_dir.path() + QStringLiteral("/native");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        env.insert(QStringLiteral("HOME"), m_dir.path());
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(m_dir.path() + QStringLiteral("/log"));
        // The idle exit ends a server whose test crashed before stopping it.
        QStringList arguments{QStringLiteral("-n"),
                              QStringLiteral("--daemonize=no"),
                              QStringLiteral("--exit-idle-time=30"),
                              QStringLiteral("--use-pid-file=no"),
                              QStringLiteral("--load=module-native-protocol-unix socket=") + socket,
                              QStringLiteral("--load=module-null-sink sink_name=test_out"),
                              QStringLiteral("--load=module-sine sink=test_out frequency=440")};
        if (sinks == WithQuietSink)
            arguments << QStringLiteral("--load=module-null-sink sink_name=test_quiet");
        m_process.start(QStringLiteral("pulseaudio"), arguments);
        if (!m_process.waitForStarted(10000))
            return false;
        QElapsedTimer t;
        t.start();
        while (!QFileInfo::exists(socket) && t.elapsed() < 15000)
            QThread::msleep(50);
        if (!QFileInfo::exists(socket))
            return false;
        qputenv("PULSE_SERVER", QByteArray("unix:") + socket.toLocal8Bit());
        return true;
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

private:
    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/pulse-test-XXXXXX")};
    QProcess m_process;
};

// A sound of the given length: a 440 Hz tone, interleaved signed 16-bit samples.
#include <QByteArray>
#include <QtEndian>
#include <cmath>

inline QByteArray makeTone(int sampleRate, int channels, int milliseconds, double amplitude = 0.5)
{
    const int frames = int(qint64(sampleRate) * milliseconds / 1000);
    QByteArray pcm(frames * channels * 2, Qt::Uninitialized);
    char *p = pcm.data();
    for (int i = 0; i < frames; ++i) {
        const qint16 v = qint16(std::lround(amplitude * 32767.0 * std::sin(2.0 * M_PI * 440.0 * i / sampleRate)));
        for (int c = 0; c < channels; ++c, p += 2)
            qToLittleEndian<qint16>(v, p);
    }
    return pcm;
}

#endif
