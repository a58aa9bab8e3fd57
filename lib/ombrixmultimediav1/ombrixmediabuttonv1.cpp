/*
 * Places a small button in the bottom right corner of its parent and opens a slides player on
 * click. The player is built late and then reused, and a guarded pointer tells whether it still
 * exists. Who deletes it depends on whether a player parent was there when it was built.
 */
#include "ombrixmediabuttonv1.h"

#include "ombrixmultimediav1.h"

static void initMediaButtonResources()
{
    Q_INIT_RESOURCE(ombrixmediabuttonv1);
}

OmbrixMediaButtonV1::OmbrixMediaButtonV1(QWidget *parent, QWidget *playerParent, QList<OmbrixMediaMedias> medias,
                                         int ttsLanguage, bool showText)
    : OmbrixFlatBoutonV1(parent),
      m_medias(medias),
      m_ttsLanguage(ttsLanguage),
      m_showText(showText),
      m_playerParent(playerParent)
{
    initMediaButtonResources();
    // The size must be fixed before the move, which uses it: in a parent of 200 by 100, a button
    // of 20 by 20 lands at 180, 80.
    setFixedSize(m_buttonSize);
    setIcones(QStringLiteral(":/controlaudio/more"), QStringLiteral(":/controlaudio/more_hover"),
              QStringLiteral(":/controlaudio/more_hover"), QString());
    if (parent)
        move(parent->width() - width(), parent->height() - height());
    connect(this, &QPushButton::clicked, this, &OmbrixMediaButtonV1::slotObxShowMultiMedia);
}

OmbrixMediaButtonV1::~OmbrixMediaButtonV1()
{
    // A player made without owner would outlive its button as a stray window.
    if (m_player && m_playerIsOwnWindow)
        m_player->deleteLater();
}

void OmbrixMediaButtonV1::setButtonSize(int width, int height)
{
    m_buttonSize = QSize(width, height);
    setFixedSize(m_buttonSize);
}

OmbrixMultiMediaV1 *OmbrixMediaButtonV1::makeSlidesPlayer(const QList<OmbrixMediaMedias> &medias, int ttsLanguage,
                                                          bool showText, QWidget *parent)
{
    auto *player = new OmbrixMultiMediaV1(medias, OmbrixMultiMediaV1::Diapos, ttsLanguage, showText,
                                          OmbrixMultiMediaSettingsV1::Automatic, parent);
    player->obxMultiMediaSetButtonVisible(
        OmbrixMultiMediaV1::BtnPrevious | OmbrixMultiMediaV1::BtnNext | OmbrixMultiMediaV1::BtnMagnifyingGlass, false);
    return player;
}

void OmbrixMediaButtonV1::slotObxShowMultiMedia()
{
    // Null before the first click, and again if the player's Qt parent has deleted it; a new one
    // is then built.
    if (!m_player) {
        // Recorded at creation, because the parent may be gone by the time the destructor needs to
        // know.
        m_playerIsOwnWindow = !m_playerParent;
        m_player = makeSlidesPlayer(m_medias, m_ttsLanguage, m_showText, m_playerParent);
        m_player->move(0, 0);
    }
    m_player->show();
    // Emitted on each click, also when an existing player is shown again.
    emit signalObxButtonMultiMediaWidgetCreated(m_player);
}
