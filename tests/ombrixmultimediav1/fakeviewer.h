#ifndef FAKEVIEWER_H
#define FAKEVIEWER_H

// A viewer that plays nothing: it records what the player asks of it, and the test
// decides when a media ends (finish()). Keeps player tests away from audio devices.
#include "ombrixmediaviewerinterface.h"
#include "ombrixmultimediav1.h"

#include <QBoxLayout>
#include <QStringList>
#include <QVBoxLayout>

class FakeViewer : public OmbrixMediaViewerInterface
{
public:
    FakeViewer()
        : m_layout(new QVBoxLayout(this))
    {
    }

    void obxMediaViewerSetPicture(const QString &p) override { calls << "picture:" + p; }
    void obxMediaViewerSetText(const QString &t) override { calls << "text:" + t; }
    void obxMediaViewerSetSound(const QString &s) override { calls << "sound:" + s; }
    void obxMediaViewerSetMedia(const QString &p, const QString &s, const QString &t) override
    {
        shown << (p + "|" + s + "|" + t);
    }
    void obxMediaViewerSetTextPosition(enumAlignment) override {}
    void obxMediaViewerSetTextVisible(bool v) override { textVisible = v; }
    void obxMediaViewerSetOutputDevice(const QAudioDeviceInfo &d) override
    {
        outputDevice = d;
        ++outputCalls;
    }
    void obxMediaViewerSetInputDevice(const QAudioDeviceInfo &d) override
    {
        inputDevice = d;
        ++inputCalls;
    }
    QBoxLayout *obxMediaViewerGetLayout() override { return m_layout; }

    void finish() { emit signalObxMediaFinished(); }

    // Virtual slots of the interface: the base's meta-object reaches these overrides.
    void slotObxMediaViewerPlay() override { calls << "play"; }
    void slotObxMediaViewerPause() override { calls << "pause"; }
    void slotObxMediaViewerStop() override { calls << "stop"; }
    void slotObxMediaViewerResume() override { calls << "resume"; }
    void slotObxMediaViewerStartRecording() override { calls << "startRecording"; }
    void slotObxMediaViewerStopRecording() override { calls << "stopRecording"; }

public:
    QStringList calls;
    QStringList shown;
    bool textVisible = true;
    QAudioDeviceInfo outputDevice;
    QAudioDeviceInfo inputDevice;
    int outputCalls = 0;
    int inputCalls = 0;

private:
    QVBoxLayout *m_layout;
};

// Every player made while one of these lives gets a FakeViewer.
struct FakeViewerScope
{
    FakeViewerScope()
    {
        OmbrixMultiMediaV1::obxMultiMediaSetViewerFactory(
            [](OmbrixMultiMediaV1::enumMediaViewerType) -> OmbrixMediaViewerInterface * { return new FakeViewer; });
    }
    ~FakeViewerScope() { OmbrixMultiMediaV1::obxMultiMediaSetViewerFactory({}); }
};

inline FakeViewer *fakeViewerOf(OmbrixMultiMediaV1 *player)
{
    return dynamic_cast<FakeViewer *>(player->obxMultiMediaGetViewer());
}

#endif // FAKEVIEWER_H
