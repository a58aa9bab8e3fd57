// The media buttons, the picture player and the container that lets a player outlive it.
#include "ombrixcontrolaudiov1.h"
#include "ombrixmediabuttonv1.h"
#include "ombrixmediagraphicsbuttonv1.h"
#include "ombrixmultimediasettingsv1.h"
#include "ombrixmultimediav1.h"
#include "ombrixmultimediawidgetcontainer.h"
#include "ombrixpictureplayerv1.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Covers the widget button and the scene button that open a player, the picture player built on a
// single media, and the container that spares players when it is deleted. Both buttons create
// their player on the first left click and keep it: later clicks show the same one again.
// initTestCase() prepares the two medias that the button tests share and points the sound clients
// at a socket path in the temporary directory. Signals are recorded with spies, which also deliver
// the created player's pointer.
class TestMediaButtons : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Filled once in initTestCase(); both entries use the same picture, have no sound path and
    // differ only in their text.
    QList<OmbrixMediaMedias> m_medias;

private slots:
    void initTestCase()
    {
        // No sound is played here: keep the sound clients away from any server.
        qputenv("PULSE_SERVER", QFile::encodeName("unix:" + m_dir.filePath("no-server")));
        // Lets the spies store the player pointer carried by a signal, so that
        // value<OmbrixMultiMediaV1 *>() can read it back.
        qRegisterMetaType<OmbrixMultiMediaV1 *>();
        OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsShared()->obxMultiMediaSettingsSetTTSLanguage(-1);
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString path = m_dir.filePath("chat.png");
        QVERIFY(picture.save(path));
        m_medias << OmbrixMediaMedias(path, QString(), "un chat") << OmbrixMediaMedias(path, QString(), "deux");
    }

    void buttonSitsInItsParentsCorner()
    {
        // Without a parent there is no corner to sit in, so the button stays at the origin with
        // its default size of 20 by 20.
        OmbrixMediaButtonV1 alone(nullptr, nullptr, m_medias, -1, true);
        QCOMPARE(alone.pos(), QPoint(0, 0));
        QCOMPARE(alone.size(), QSize(20, 20));
        QCOMPARE(alone.iconeNormale(), QStringLiteral(":/controlaudio/more"));
        QVERIFY(!QPixmap(alone.iconeSurvol()).isNull());

        QWidget parent;
        parent.resize(300, 200);
        OmbrixMediaButtonV1 button(&parent, &parent, m_medias, -1, true);
        // The bottom right corner less the button's size: 300 - 20 = 280 and 200 - 20 = 180.
        QCOMPARE(button.pos(), QPoint(280, 180));
        button.setButtonSize(32, 24);
        QCOMPARE(button.size(), QSize(32, 24));
        // Equal minimum and maximum sizes mean that the size is fixed and a layout cannot stretch
        // the button.
        QCOMPARE(button.minimumSize(), button.maximumSize());
    }

    void twoClicksPopUpOnePlayer()
    {
        QWidget host;
        host.resize(400, 300);
        host.show();
        OmbrixMediaButtonV1 button(&host, &host, m_medias, -1, false);
        QSignalSpy created(&button, &OmbrixMediaButtonV1::signalObxButtonMultiMediaWidgetCreated);
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::mouseClick(&button, Qt::LeftButton);
        // The signal is sent on each click, even when the player already exists; the checks below
        // show that both signals carry the same pointer and that the host has only one player.
        QCOMPARE(created.count(), 2);
        OmbrixMultiMediaV1 *player = created.at(0).at(0).value<OmbrixMultiMediaV1 *>();
        QVERIFY(player);
        QCOMPARE(created.at(1).at(0).value<OmbrixMultiMediaV1 *>(), player);
        QCOMPARE(host.findChildren<OmbrixMultiMediaV1 *>().size(), 1);
        QCOMPARE(player->parentWidget(), &host);
        QCOMPARE(player->pos(), QPoint(0, 0));
        QVERIFY(player->isVisible());
        QCOMPARE(player->obxMultiMediaGetViewerType(), OmbrixMultiMediaV1::Diapos);
        QCOMPARE(player->obxMultiMediaGetPlayMode(), OmbrixMultiMediaSettingsV1::Automatic);
        QCOMPARE(player->obxMultiMediaGetMedias().size(), 2);
    }

    void graphicsButtonOpensItsPlayerInTheHost()
    {
        QGraphicsScene scene(0, 0, 200, 200);
        QGraphicsView view(&scene);
        view.resize(260, 260);
        auto *host = new QWidget(&view);
        host->resize(220, 180);
        host->show();
        // Building the item hides its host, although the host was shown just before; it stays
        // hidden until the first left click.
        auto *item = new OmbrixMediaGraphicsButtonV1(nullptr, host, m_medias, -1, true);
        QVERIFY(host->isHidden());
        // The scene takes ownership of the item, so the test does not delete it.
        scene.addItem(item);
        item->setPos(40, 40);
        QCOMPARE(item->boundingRect(), QRectF(0, 0, 30, 30));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QSignalSpy left(item, &OmbrixMediaGraphicsButtonV1::signalObxGraphicsButtonClicGaucheReleased);
        QSignalSpy right(item, &OmbrixMediaGraphicsButtonV1::signalObxGraphicsButtonClicDroitReleased);
        QSignalSpy created(item, &OmbrixMediaGraphicsButtonV1::signalObxGraphicsButtonMultiMediaWidgetCreated);
        // The middle of the 30 by 30 item, turned into view coordinates for the mouse events. With
        // the item at (40, 40) this is the scene point (55, 55).
        const QPoint at = view.mapFromScene(item->mapToScene(QPointF(15, 15)));
        QTest::mouseClick(view.viewport(), Qt::RightButton, Qt::NoModifier, at);
        QCOMPARE(right.count(), 1);
        // The signal gives the position within the item, not within the scene or the view.
        QCOMPARE(right.at(0).at(0).toPoint(), QPoint(15, 15));
        QCOMPARE(left.count(), 0);
        // A right click is only reported; the player is created by a left click.
        QVERIFY(!item->player());

        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(left.count(), 1);
        QCOMPARE(created.count(), 1);
        OmbrixMultiMediaV1 *player = item->player();
        QVERIFY(player);
        QCOMPARE(player->parentWidget(), host);
        // The new player takes the full size of its host.
        QCOMPARE(player->size(), QSize(220, 180));
        QVERIFY(host->isVisible());
        // The control bar's hide button hides the host.
        emit player->obxMultiMediaGetControlAudio()->signalObxControlAudioBtnHideClicked();
        QVERIFY(host->isHidden());
        // The second left click makes the hidden host visible again and keeps the same player.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(item->player(), player);
        QVERIFY(host->isVisible());

        item->setButtonSize(50, 40);
        QCOMPARE(item->boundingRect(), QRectF(0, 0, 50, 40));
    }

    void graphicsButtonWithoutHostOpensATopLevelPlayer()
    {
        QGraphicsScene scene;
        OmbrixMediaGraphicsButtonV1 item(nullptr, nullptr, m_medias, -1, true);
        QSignalSpy created(&item, &OmbrixMediaGraphicsButtonV1::signalObxGraphicsButtonMultiMediaWidgetCreated);
        // The item is in no scene and cannot receive a mouse event, so the signal is emitted by
        // hand. The player opens in response to this signal.
        emit item.signalObxGraphicsButtonClicGaucheReleased(QPoint(15, 15));
        QCOMPARE(created.count(), 1);
        // With no host the player becomes a window of its own, without parent.
        QVERIFY(item.player()->isWindow());
        QVERIFY(!item.player()->parent());
        QVERIFY(item.player()->isVisible());
        item.player()->hide();
    }

    void picturePlayerFollowsItsProperties()
    {
        OmbrixPicturePlayerV1 player(m_medias.at(0).obxMediaMediaGetPicture(), QString(), "un chat");
        QCOMPARE(player.obxMultiMediaGetViewerType(), OmbrixMultiMediaV1::Full);
        QCOMPARE(player.obxMultiMediaGetMedias().size(), 1);
        QCOMPARE(player.obxMultiMediaGetMedias().at(0).obxMediaMediaGetText(), QStringLiteral("un chat"));

        QSignalSpy sound(&player, &OmbrixPicturePlayerV1::signalOmbrixPicturePlayerSoundPathChanged);
        QSignalSpy media(&player, &OmbrixPicturePlayerV1::signalOmbrixPicturePlayerMediaChanged);
        const QString wav = m_dir.filePath("miaou.wav");
        player.setSoundPath(wav);
        player.setSoundPath(wav); // told again even when unchanged
        QCOMPARE(sound.count(), 2);
        // Setting the sound path replaces only that part of the single media; picture and text are
        // kept.
        QCOMPARE(
            player.obxMultiMediaGetMedias(),
            QList<OmbrixMediaMedias>({OmbrixMediaMedias(m_medias.at(0).obxMediaMediaGetPicture(), wav, "un chat")}));

        QSignalSpy text(&player, &OmbrixPicturePlayerV1::signalOmbrixPicturePlayerTextChanged);
        player.setMedia("a.png", "b.wav", "c");
        // The spy was set up before the two sound path calls, so a count of 1 also shows that they
        // did not announce a media change. The text signal stays silent although the text went
        // from "un chat" to "c".
        QCOMPARE(media.count(), 1);
        QCOMPARE(text.count(), 0);
        QCOMPARE(player.picturePath(), QStringLiteral("a.png"));
        QCOMPARE(player.obxMultiMediaGetMedias(), QList<OmbrixMediaMedias>({OmbrixMediaMedias("a.png", "b.wav", "c")}));
        // setProperty() returns true only for a declared property, so this proves that "text" is
        // one and that writing it updates the media.
        QVERIFY(player.setProperty("text", "d"));
        QCOMPARE(player.obxMultiMediaGetMedias().at(0).obxMediaMediaGetText(), QStringLiteral("d"));

        // Built without arguments, the player has an empty list and not one blank media.
        OmbrixPicturePlayerV1 empty;
        QVERIFY(empty.obxMultiMediaGetMedias().isEmpty());
    }

    void containerLetsThePlayerOutliveIt()
    {
        auto *container = new OmbrixMultiMediaWidgetContainer;
        auto *inner = new QWidget(container);
        // Placed one level down, inside a plain widget, to show that the container also finds
        // players that are not its direct children.
        QPointer<OmbrixMultiMediaV1> player = new OmbrixMultiMediaV1(OmbrixMultiMediaV1::Diapos, inner);
        QPointer<QWidget> other = new QWidget(container);
        delete container;
        // The ordinary child is deleted with the container as usual in Qt. The player survives
        // without a parent, which leaves its deletion to the test.
        QVERIFY(other.isNull());
        QVERIFY(!player.isNull());
        QVERIFY(!player->parent());
        delete player;
    }
};

QTEST_MAIN(TestMediaButtons)
#include "tst_mediabuttons.moc"
