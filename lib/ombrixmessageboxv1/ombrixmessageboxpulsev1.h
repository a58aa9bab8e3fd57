#ifndef OMBRIXMESSAGEBOXPULSEV1_H
#define OMBRIXMESSAGEBOXPULSEV1_H

#include "ombrixmessageboxv1.h"

class QTimer;

// A message box that closes itself on a repeating timer.
class OmbrixMessageBoxPulseV1 : public OmbrixMessageBoxV1
{
    Q_OBJECT
public:
    OmbrixMessageBoxPulseV1(const QString &title, const QString &text, bool deleteOnClose, int milliseconds,
                            QWidget *parent = nullptr);
    ~OmbrixMessageBoxPulseV1() override;

    QTimer *getPulseTimer() const { return m_pulseTimer; }

private:
    QTimer *m_pulseTimer;
};

#endif // OMBRIXMESSAGEBOXPULSEV1_H
