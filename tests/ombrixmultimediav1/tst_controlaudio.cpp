// The control bar's button rules and the level meter's drawing.
#include "fakeviewer.h"
#include "ombrixaudiolevelwidgetv1.h"
#include "ombrixcontrolaudiov1.h"
#include "ombrixflatboutonv1.h"
#include "ombrixmultimediasettingsv1.h"
#include "ombrixmultimediav1.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>

using Bar = OmbrixControlAudioV1;

// Drives the control bar through a player and the level meter on its own, then reads back buttons,
// pictures, signals and painted pixels. Except in newBar(), a bar test gets its player from
// makePlayer(), takes that player's own bar, puts it in a known condition, makes one kind of call
// and checks the result. The state rules run from a table that crosses speech, bar type, media and
// state. initTestCase() has to come first, because it writes the sound file that some rows need
// and clears the headphone device in the shared settings. Those settings outlast each test, which
// is why makePlayer() resets the speech language every time.
class TestControlAudio : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void newBar();
    void playAndRecordNeedASoundPath();
    void enableMaskSparesHideAndToggle();
    void stateRules_data();
    void stateRules();
    void speedSteps();
    void speedDisplayNotANumber();
    void outputToggle();
    void direction();
    void barOutlivesItsPlayer();
    void barWithoutParentGoesWithItsPlayer();
    void meterDrawing_data();
    void meterDrawing();
    void meterInactiveStoresZero();

private:
    std::unique_ptr<OmbrixMultiMediaV1> makePlayer();
    // Removed with its contents when the test object goes; paths such as "none.ogg" and
    // "later.ogg" point into it without ever being created.
    QTemporaryDir m_dir;
    QString m_existingSound;
    // Held as a member so that it exists before the first player is built and lasts for the whole
    // run.
    FakeViewerScope m_fakeViewers;
};

void TestControlAudio::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_existingSound = m_dir.filePath("sound.ogg");
    QFile f(m_existingSound);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // One byte will do: the table rows need a path that exists, not sound that can be decoded.
    f.write("x");
    // No headphone device: the toggle must stay off whatever the machine has.
    OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsShared()->obxMultiMediaSettingsSetHeadphoneDevice(
        QAudioDeviceInfo());
}

// Builds a sound player with speech off and hands its ownership to the caller. The language is
// reset before construction because the settings object is shared by the whole process, and a
// speech row could otherwise influence the next player. The bar obtained from this player is
// deleted with it unless a test gives the bar another parent.
std::unique_ptr<OmbrixMultiMediaV1> TestControlAudio::makePlayer()
{
    OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsShared()->obxMultiMediaSettingsSetTTSLanguage(-1);
    auto player = std::make_unique<OmbrixMultiMediaV1>(OmbrixMultiMediaV1::Sound);
    QCoreApplication::processEvents(); // let the state machine settle
    return player;
}

// Builds a bar directly instead of taking the player's own, so the checks see what the constructor
// leaves behind before any media is set. The player is declared first and therefore outlives the
// bar.
void TestControlAudio::newBar()
{
    auto player = makePlayer();
    Bar bar(player.get(), Bar::PlayerType);
    QCOMPARE(bar.objectName(), QString("OmbrixControlAudioV1"));
    QVERIFY(bar.obxControlAudioGetButton(Bar::BtnHide)->isEnabled());
    QVERIFY(bar.obxControlAudioGetButton(Bar::BtnRecord)->isHidden());
    // These buttons all start disabled; on failure the message is the number of the button
    // concerned.
    for (Bar::enumControlButton b : {Bar::BtnPlay, Bar::BtnPause, Bar::BtnStop, Bar::BtnRecord, Bar::BtnPrevious,
                                     Bar::BtnNext, Bar::BtnMagnifyingGlass})
        QVERIFY2(!bar.obxControlAudioGetButton(b)->isEnabled(), qPrintable(QString::number(b)));
    QVERIFY(bar.obxControlAudioGetLevelMeter()->isHidden());
    QVERIFY(bar.obxControlAudioGetSpeedFrame()->isHidden());
    QVERIFY(!bar.obxControlAudioIsSpeedVisible());
    QVERIFY(!bar.obxControlAudioGetButton(Bar::BtnToggleOutput)->isEnabled());
    QCOMPARE(bar.obxControlAudioGetState(), Bar::Stopped);
    // The pictures are in the resources and the button took them.
    QCOMPARE(bar.obxControlAudioGetButton(Bar::BtnPlay)->property("IconeNormale").toString(),
             QString(":/controlaudio/play"));
    // QPixmap is null for a resource path that does not exist, so these two checks prove that the
    // pictures are built into the test program.
    QVERIFY(!QPixmap(":/controlaudio/play_gris").isNull());
    QVERIFY(!QPixmap(":/controlaudio/casque_hover").isNull());
}

void TestControlAudio::playAndRecordNeedASoundPath()
{
    auto player = makePlayer();
    Bar *bar = player->obxMultiMediaGetControlAudio();
    // This media has a picture and a text but no sound path. One mask then asks for three buttons:
    // Play and Record are refused while Stop is granted, so the rule applies per button and does
    // not reject the whole call.
    player->obxMultiMediaSetNewMedia(OmbrixMediaMedias("pic.png", QString(), "a text"));
    bar->obxControlAudioSetButtonsEnabled(Bar::BtnPlay | Bar::BtnRecord | Bar::BtnStop, true);
    QVERIFY(!bar->obxControlAudioGetButton(Bar::BtnPlay)->isEnabled());
    QVERIFY(!bar->obxControlAudioGetButton(Bar::BtnRecord)->isEnabled());
    QVERIFY(bar->obxControlAudioGetButton(Bar::BtnStop)->isEnabled());

    // A sound path is enough for this rule, even before the file exists.
    player->obxMultiMediaSetNewMedia(OmbrixMediaMedias(QString(), m_dir.filePath("later.ogg"), QString()));
    bar->obxControlAudioSetButtonsEnabled(Bar::BtnPlay | Bar::BtnRecord, true);
    QVERIFY(bar->obxControlAudioGetButton(Bar::BtnPlay)->isEnabled());
    QVERIFY(bar->obxControlAudioGetButton(Bar::BtnRecord)->isEnabled());

    // No headphone device: the toggle is never enabled.
    bar->obxControlAudioSetButtonsEnabled(Bar::BtnToggleOutput, true);
    QVERIFY(!bar->obxControlAudioGetButton(Bar::BtnToggleOutput)->isEnabled());
}

// Sets Hide to the opposite of what the following call asks for, in both directions. If the call
// touched Hide, one of the two checks would see it change; the magnifying glass proves that the
// call did act on the rest.
void TestControlAudio::enableMaskSparesHideAndToggle()
{
    auto player = makePlayer();
    Bar *bar = player->obxMultiMediaGetControlAudio();
    bar->obxControlAudioGetButton(Bar::BtnHide)->setEnabled(true);
    bar->obxControlAudioSetEnabled(false);
    QVERIFY(bar->obxControlAudioGetButton(Bar::BtnHide)->isEnabled());
    QVERIFY(!bar->obxControlAudioGetButton(Bar::BtnMagnifyingGlass)->isEnabled());
    bar->obxControlAudioGetButton(Bar::BtnHide)->setEnabled(false);
    bar->obxControlAudioSetEnabled(true);
    QVERIFY(!bar->obxControlAudioGetButton(Bar::BtnHide)->isEnabled());
    QVERIFY(bar->obxControlAudioGetButton(Bar::BtnMagnifyingGlass)->isEnabled());
}

// Buttons as letters: P play, p pause, S stop, R record, N next, V previous.
static QString enabledLetters(Bar *bar)
{
    QString s;
    // The order of this table fixes the order of the letters, so expected strings must follow P,
    // p, S, R, N, V. With Pause, Stop, Next and Previous enabled the result is "pSNV"; "pSVN"
    // could never match.
    const QList<QPair<Bar::enumControlButton, QChar>> letters = {{Bar::BtnPlay, 'P'}, {Bar::BtnPause, 'p'},
                                                                 {Bar::BtnStop, 'S'}, {Bar::BtnRecord, 'R'},
                                                                 {Bar::BtnNext, 'N'}, {Bar::BtnPrevious, 'V'}};
    for (const auto &l : letters)
        if (bar->obxControlAudioGetButton(l.first)->isEnabled())
            s += l.second;
    return s;
}

void TestControlAudio::stateRules_data()
{
    // True selects a speech language on the player, false switches speech off with -1.
    QTest::addColumn<bool>("speech");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("media"); // empty, text, missing, exists
    QTest::addColumn<int>("state");
    // Whether Record is enabled just before the state changes. The other five buttons always start
    // enabled, so a letter in the expected string can mean either "switched on" or "left alone".
    QTest::addColumn<bool>("recordBefore");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<bool>("meterActive");

    const int P = Bar::PlayerType, R = Bar::RecorderType;
    // Speech on: the media does not matter.
    QTest::newRow("speech playing") << true << P << "text" << int(Bar::Playing) << true << "pSNV" << true;
    QTest::newRow("speech stopped") << true << P << "text" << int(Bar::Stopped) << true << "PR" << false;
    QTest::newRow("speech stopped empty media") << true << P << "empty" << int(Bar::Stopped) << true << "PR" << false;
    QTest::newRow("speech stopped recorder") << true << R << "missing" << int(Bar::Stopped) << true << "PR" << false;
    QTest::newRow("speech paused") << true << P << "text" << int(Bar::Paused) << true << "PSRNV" << false;
    // With speech on, the Recording state changes no button: all six were enabled beforehand and
    // all six remain, and the meter stays off as the setup left it.
    QTest::newRow("speech recording untouched")
        << true << P << "text" << int(Bar::Recording) << true << "PpSRNV" << false;
    // Speech off, nothing to play.
    QTest::newRow("empty playing") << false << P << "empty" << int(Bar::Playing) << true << "" << false;
    QTest::newRow("empty recording") << false << R << "empty" << int(Bar::Recording) << true << "" << false;
    QTest::newRow("empty paused") << false << P << "empty" << int(Bar::Paused) << true << "" << false;
    // Speech off, a media.
    QTest::newRow("playing") << false << P << "exists" << int(Bar::Playing) << true << "pSNV" << true;
    QTest::newRow("playing recorder") << false << R << "exists" << int(Bar::Playing) << true << "pSNV" << true;
    QTest::newRow("stopped sound exists") << false << P << "exists" << int(Bar::Stopped) << true << "PR" << false;
    // Play when stopped needs a file that is really there, unlike the mask call, which accepts a
    // bare path. Record stays available because it does not need an existing file.
    QTest::newRow("stopped sound missing") << false << P << "missing" << int(Bar::Stopped) << true << "R" << false;
    QTest::newRow("stopped text only") << false << P << "text" << int(Bar::Stopped) << true << "R" << false;
    QTest::newRow("paused") << false << P << "exists" << int(Bar::Paused) << true << "PSRNV" << false;
    // For a paused recorder the earlier state of Record decides between two outcomes. Record
    // enabled before gives "SRNV", without Play; Record disabled before, in the next row, gives
    // "PSNV", with Play and without Record.
    QTest::newRow("paused recorder, record on")
        << false << R << "exists" << int(Bar::Paused) << true << "SRNV" << false;
    QTest::newRow("paused recorder after recording")
        << false << R << "exists" << int(Bar::Paused) << false << "PSNV" << false;
    // While recording, a player type can only stop, whereas a recorder type can also pause. The
    // meter runs in both cases.
    QTest::newRow("recording player") << false << P << "exists" << int(Bar::Recording) << true << "S" << true;
    QTest::newRow("recording recorder") << false << R << "exists" << int(Bar::Recording) << true << "pS" << true;
}

// Applies one table row. Type, media and language are set first and the buttons forced afterwards,
// so whatever the earlier calls do to the buttons is overwritten and the result depends only on
// obxControlAudioSetState().
void TestControlAudio::stateRules()
{
    QFETCH(bool, speech);
    QFETCH(int, type);
    QFETCH(QString, media);
    QFETCH(int, state);
    QFETCH(bool, recordBefore);
    QFETCH(QString, enabled);
    QFETCH(bool, meterActive);

    auto player = makePlayer();
    Bar *bar = player->obxMultiMediaGetControlAudio();
    bar->obxControlAudioSetControlType(Bar::enumControlType(type));
    if (media == "text")
        player->obxMultiMediaSetNewMedia(OmbrixMediaMedias(QString(), QString(), "Bonjour"));
    else if (media == "missing")
        player->obxMultiMediaSetNewMedia(OmbrixMediaMedias(QString(), m_dir.filePath("none.ogg"), QString()));
    else if (media == "exists")
        player->obxMultiMediaSetNewMedia(OmbrixMediaMedias(QString(), m_existingSound, QString()));
    else
        player->obxMultiMediaSetNewMedia(OmbrixMediaMedias());
    player->obxMultiMediaSetTTS(speech ? 4 : -1);

    for (Bar::enumControlButton b : {Bar::BtnPlay, Bar::BtnPause, Bar::BtnStop, Bar::BtnNext, Bar::BtnPrevious})
        bar->obxControlAudioGetButton(b)->setEnabled(true);
    bar->obxControlAudioGetButton(Bar::BtnRecord)->setEnabled(recordBefore);
    // Switched off by hand so that an active meter afterwards can only come from the state change.
    bar->obxControlAudioGetLevelMeter()->slotOmbrixAudioLevelWidgetSetActivate(false);

    bar->obxControlAudioSetState(Bar::enumControlAudioState(state));
    // Compares the whole set of buttons at once, so one that is wrongly enabled fails just like
    // one that is missing.
    QCOMPARE(enabledLetters(bar), enabled);
    QCOMPARE(bar->obxControlAudioGetLevelMeter()->obxAudioLevelWidgetIsActive(), meterActive);
    QCOMPARE(int(bar->obxControlAudioGetState()), state);
}

// Clicks the real speed buttons, found by object name, and follows the value to the label, the
// signal and the player. The step is 10: from 80 the first click gives 90 and the second returns
// to 80.
void TestControlAudio::speedSteps()
{
    auto player = makePlayer();
    Bar *bar = player->obxMultiMediaGetControlAudio();
    auto *display = bar->findChild<QLabel *>("lblOmbrixControlAudioDisplay");
    QVERIFY(display);
    QCOMPARE(display->text(), QString("80")); // the player's initial speed
    QSignalSpy speed(bar, &Bar::signalObxControlAudioSpeedChanged);
    QTest::mouseClick(bar->findChild<OmbrixFlatBoutonV1 *>("btnOmbrixControlAudioIncreaseSpeed"), Qt::LeftButton);
    QTest::mouseClick(bar->findChild<OmbrixFlatBoutonV1 *>("btnOmbrixControlAudioDecreaseSpeed"), Qt::LeftButton);
    QCOMPARE(speed.count(), 2);
    QCOMPARE(speed.at(0).at(0).toInt(), 90);
    QCOMPARE(speed.at(1).at(0).toInt(), 80);
    QCOMPARE(display->text(), QString("80"));
    // The test connects nothing itself, so this shows that the player already follows its own bar.
    QCOMPARE(player->obxMultiMediaGetPicoSpeed(), 80);

    // No bound: far below zero is passed on unchanged.
    bar->obxControlAudioShowSpeed(0);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(bar->findChild<OmbrixFlatBoutonV1 *>("btnOmbrixControlAudioDecreaseSpeed"), Qt::LeftButton);
    QCOMPARE(display->text(), QString("-30"));
    QCOMPARE(player->obxMultiMediaGetPicoSpeed(), -30);
}

// The next speed is computed from the label's text. A text that is not a number counts as 0, so
// one increase announces 0 + 10 = 10 and not an error.
void TestControlAudio::speedDisplayNotANumber()
{
    auto player = makePlayer();
    Bar *bar = player->obxMultiMediaGetControlAudio();
    bar->findChild<QLabel *>("lblOmbrixControlAudioDisplay")->setText("vite");
    QSignalSpy speed(bar, &Bar::signalObxControlAudioSpeedChanged);
    QTest::mouseClick(bar->findChild<OmbrixFlatBoutonV1 *>("btnOmbrixControlAudioIncreaseSpeed"), Qt::LeftButton);
    QCOMPARE(speed.count(), 1);
    QCOMPARE(speed.at(0).at(0).toInt(), 10);
}

// Setting the output by program has to move three things together: the checked state, the picture
// and the signal. True gives the "casque" picture and a signal carrying true, false gives "hp" and
// a second signal.
void TestControlAudio::outputToggle()
{
    auto player = makePlayer();
    Bar *bar = player->obxMultiMediaGetControlAudio();
    OmbrixFlatBoutonV1 *toggle = bar->obxControlAudioGetButton(Bar::BtnToggleOutput);
    QSignalSpy spy(bar, &Bar::signalObxControlAudioToggleOutput);
    bar->obxControlAudioSetOutput(true);
    QVERIFY(toggle->isChecked());
    QCOMPARE(toggle->property("IconeNormale").toString(), QString(":/controlaudio/casque"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    bar->obxControlAudioSetOutput(false);
    QVERIFY(!toggle->isChecked());
    QCOMPARE(toggle->property("IconeNormale").toString(), QString(":/controlaudio/hp"));
    QCOMPARE(spy.count(), 2);
    bar->obxControlAudioSetOutput(false); // no change, no signal
    QCOMPARE(spy.count(), 2);
}

// The return value tells whether the direction changed. The bar starts left to right, so asking
// for that gives false; top to bottom gives true once, then false when repeated.
void TestControlAudio::direction()
{
    auto player = makePlayer();
    Bar *bar = player->obxMultiMediaGetControlAudio();
    QVERIFY(!bar->obxControlAudioSetDirection(QBoxLayout::LeftToRight));
    QVERIFY(bar->obxControlAudioSetDirection(QBoxLayout::TopToBottom));
    QVERIFY(!bar->obxControlAudioSetDirection(QBoxLayout::TopToBottom));
    QCOMPARE(qobject_cast<QBoxLayout *>(bar->layout())->direction(), QBoxLayout::TopToBottom);
}

void TestControlAudio::barOutlivesItsPlayer()
{
    // A widget that adopted the bar keeps it after the player is gone.
    QWidget adopter;
    auto player = makePlayer();
    Bar *bar = player->obxMultiMediaGetControlAudio();
    bar->setParent(&adopter);
    player.reset();
    // From here the bar has no player, and its methods must cope with that. Play stays disabled
    // since no sound path can be found, while Stop, which needs none, is enabled.
    bar->obxControlAudioSetState(Bar::Stopped);
    bar->obxControlAudioSetButtonsEnabled(Bar::BtnPlay | Bar::BtnStop, true);
    QVERIFY(!bar->obxControlAudioGetButton(Bar::BtnPlay)->isEnabled());
    QVERIFY(bar->obxControlAudioGetButton(Bar::BtnStop)->isEnabled());
    QVERIFY(!bar->obxControlAudioSetDirection(QBoxLayout::LeftToRight));
}

void TestControlAudio::barWithoutParentGoesWithItsPlayer()
{
    // Taken out of a box and left without parent, the bar belongs to nobody else.
    auto player = makePlayer();
    // A QPointer becomes null when its object is deleted, which lets the last check be made
    // without touching a dead bar.
    QPointer<Bar> bar = player->obxMultiMediaGetControlAudio();
    // Without a parent, Qt's ownership tree no longer deletes the bar, so its end has to come from
    // the player's own destruction.
    bar->setParent(nullptr);
    player.reset();
    QVERIFY(bar.isNull());
}

// The first black column is the level times 40, cut down to a whole number: 0.49 × 40 = 19.6 gives
// 19. Levels above 1 count as full, negative ones and NaN as zero. A value of 40 means no black at
// all, as the columns run from 0 to 39.
void TestControlAudio::meterDrawing_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<int>("firstBlack"); // first black column of a 40-pixel meter
    QTest::newRow("half") << 0.5 << 20;
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("full") << 1.0 << 40;
    QTest::newRow("truncated") << 0.49 << 19;
    QTest::newRow("above full") << 3.0 << 40;
    QTest::newRow("negative") << -0.5 << 0;
    QTest::newRow("nan") << std::nan("") << 0;
}

void TestControlAudio::meterDrawing()
{
    QFETCH(double, level);
    QFETCH(int, firstBlack);
    OmbrixAudioLevelWidgetV1 meter;
    // A width of 40 makes each column worth 0.025 of the level, which is what the expected columns
    // are based on.
    meter.resize(40, 20);
    meter.slotOmbrixAudioLevelWidgetSetLevel(level);
    QImage image(meter.size(), QImage::Format_ARGB32);
    // White is neither the black part nor the start of the gradient, so a column the meter failed
    // to paint shows up on either side.
    image.fill(Qt::white);
    meter.render(&image);
    for (int x = 0; x < 40; ++x) {
        const bool black = image.pixelColor(x, 10) == QColor(Qt::black);
        // Checks both directions: black from firstBlack onwards, and no black before it. Row 10 is
        // halfway down the 20-pixel meter.
        QVERIFY2(black == (x >= firstBlack), qPrintable(QString("column %1").arg(x)));
    }
    if (firstBlack > 0) {
        const QColor left = image.pixelColor(0, 10);
        QVERIFY(left.green() > 200 && left.red() < 40); // the gradient starts green
    }
}

void TestControlAudio::meterInactiveStoresZero()
{
    // The meter is active from construction, since 0.7 is kept without any activation call. Once
    // it is inactive a new level is replaced by zero: 0.4 is stored as 0.0.
    OmbrixAudioLevelWidgetV1 meter;
    meter.slotOmbrixAudioLevelWidgetSetLevel(0.7);
    QCOMPARE(meter.obxAudioLevelWidgetGetLevel(), 0.7);
    meter.slotOmbrixAudioLevelWidgetSetActivate(false);
    QCOMPARE(meter.obxAudioLevelWidgetGetLevel(), 0.7); // activation alone keeps the level
    meter.slotOmbrixAudioLevelWidgetSetLevel(0.4);
    QCOMPARE(meter.obxAudioLevelWidgetGetLevel(), 0.0);
}

QTEST_MAIN(TestControlAudio)
#include "tst_controlaudio.moc"
