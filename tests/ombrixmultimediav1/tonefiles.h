#ifndef TONEFILES_H
#define TONEFILES_H

// Sound files and player states for the player and viewer tests.
#include "ombrixaudiodecoderv1.h"
#include "ombrixmultimediav1.h"
#include "pulsefixture.h"
#include "wavefilewriter.h"

#include <QState>
#include <QStateMachine>

// A WAV of a tone in the decoder's own format, ms long.
inline bool writeToneWav(const QString &path, int ms)
{
    WaveFileWriter w;
    if (!w.open(path, OmbrixAudioDecoderV1::obxDecodedFormat()))
        return false;
    const QByteArray pcm = makeTone(44100, 2, ms);
    return w.writeData(pcm.constData(), pcm.size()) && w.close();
}

// Whether the player's state machine is in the named state now.
inline bool playerInState(OmbrixMultiMediaV1 *p, const char *state)
{
    QState *s = p->obxMultiMediaGetStateMachine()->findChild<QState *>(state);
    return s && p->obxMultiMediaGetStateMachine()->configuration().contains(s);
}

#endif
