#ifndef OMBRIXMEDIABUTTONV1_H
#define OMBRIXMEDIABUTTONV1_H

#include <QList>
#include <QPointer>
#include <QSize>

#include "ombrixflatboutonv1.h"
#include "ombrixmediamedias.h"

class OmbrixMultiMediaV1;

// A small flat button that pops up a slides player for its media when clicked. The
// player is made on the first click and shown again on the next ones.
class OmbrixMediaButtonV1 : public OmbrixFlatBoutonV1
{
    Q_OBJECT
public:
    OmbrixMediaButtonV1(QWidget *parent, QWidget *playerParent, QList<OmbrixMediaMedias> medias, int ttsLanguage,
                        bool showText);
    ~OmbrixMediaButtonV1() override;

    void setButtonSize(int width, int height);
    OmbrixMultiMediaV1 *player() const { return m_player.data(); }

    // The slides player a media button pops up (also the graphics one's): no previous,
    // next or magnifying glass button.
    static OmbrixMultiMediaV1 *makeSlidesPlayer(const QList<OmbrixMediaMedias> &medias, int ttsLanguage, bool showText,
                                                QWidget *parent);

signals:
    void signalObxButtonMultiMediaWidgetCreated(OmbrixMultiMediaV1 *multimediawidget);

private slots:
    void slotObxShowMultiMedia();

private:
    QList<OmbrixMediaMedias> m_medias;
    QSize m_buttonSize{20, 20};
    int m_ttsLanguage;
    bool m_showText;
    // Guarded: its Qt parent owns it and may delete it first.
    QPointer<OmbrixMultiMediaV1> m_player;
    bool m_playerIsOwnWindow = false;
    QPointer<QWidget> m_playerParent;
};

#endif // OMBRIXMEDIABUTTONV1_H
