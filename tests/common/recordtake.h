#ifndef RECORDTAKE_H
#define RECORDTAKE_H

// One take through a recording viewer from the test microphone (see pulsefixture.h):
// starts, waits until sound comes in, stops, and waits for the recorder to say so.

#include <QSignalSpy>
#include <QTest>

#include "ombrixmediaviewerinterface.h"

inline bool recordTake(OmbrixMediaViewerInterface *viewer)
{
    QSignalSpy level(viewer, &OmbrixMediaViewerInterface::signalObxMediaViewerLevel);
    QSignalSpy stopped(viewer, &OmbrixMediaViewerInterface::signalObxMediaViewerRecordingStopped);
    viewer->slotObxMediaViewerStartRecording();
    if (!QTest::qWaitFor([&] { return level.count() > 5; }, 20000))
        return false;
    QTest::qWait(1000); // a take of a second: a blip of a few buffers may end up empty
    viewer->slotObxMediaViewerStopRecording();
    return QTest::qWaitFor([&] { return stopped.count() == 1; }, 20000);
}

#endif // RECORDTAKE_H
