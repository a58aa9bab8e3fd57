// The instruction box: buttons, borrowed control bar, sound files, hover reports.
#include "../ombrixmultimediav1/fakeviewer.h"
#include "ombrixcontrolaudiov1.h"
#include "ombrixflatboutonv1.h"
#include "ombrixinstructionv1.h"
#include "ombrixmessageboxv1.h"
#include "ombrixmultimediav1.h"

#include <QCheckBox>
#include <QFrame>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>
#include <memory>

using Box = OmbrixInstructionV1;
using Player = OmbrixMultiMediaV1;

// The tests share one player each, built in init(). A box borrows the player's control bar by
// becoming its parent, or more exactly by giving it to a frame inside the box. The parent the bar
// has at the end of a test therefore decides who deletes it: the box, the player or, when it has
// none, the test itself.
class TestInstruction : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void buttonsFollowThePlayer();
    void showSoundMovesTheBar();
    void checkState();
    void switchingOffLeavesAnotherBoxsBar();
    void typingIsAChange();
    void initializeWithoutDefault();
    void initializeReplacesTheSound();
    void initializeKeepsTheSoundWhenTheCopyFails();
    void deleteRemovesOnlyOwnSound();
    void deleteCancelled();
    void hover();
    void copyDefaultInstruction();

private:
    QString writeFile(const QString &name, const QByteArray &content);
    static QByteArray read(const QString &path);
    // Looks the button up by object name, so those names belong to what a box has to keep. An
    // unknown name gives a null pointer, which the tests use without a check.
    static OmbrixFlatBoutonV1 *button(Box *box, const char *name) { return box->findChild<OmbrixFlatBoutonV1 *>(name); }
    // The question is searched for from the window that holds the box, not from the box.
    static OmbrixMessageBoxV1 *confirmation(QWidget *top)
    {
        return top->findChild<OmbrixMessageBoxV1 *>("obxInstructionConfirmDelete");
    }

    // Members are built in this order and destroyed in the reverse one, so the fake viewers are in
    // place before the first player and outlast the last.
    FakeViewerScope m_fakeViewers;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Player> m_player;
};

void TestInstruction::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_player = std::make_unique<Player>(QList<OmbrixMediaMedias>(), Player::Full, -1, true,
                                        OmbrixMultiMediaSettingsV1::Automatic);
    // Runs what building the player may have left in the event queue, so that it does not arrive
    // in the middle of a test.
    QCoreApplication::processEvents();
}

void TestInstruction::cleanup()
{
    // The bar may live in a box that is already gone; the player owns it no more then.
    m_player.reset();
    // Comes after the player, whose current sound may still be a file of this folder.
    m_dir.reset();
}

// The file is closed when f goes out of scope, so its content is on disk by the time the caller
// has the path.
QString TestInstruction::writeFile(const QString &name, const QByteArray &content)
{
    const QString path = m_dir->filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
    return path;
}

// A missing file reads as empty, so a comparison with some text also proves that the file exists.
QByteArray TestInstruction::read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestInstruction::buttonsFollowThePlayer()
{
    Box box(nullptr, nullptr);
    QCOMPARE(box.objectName(), QString("OmbrixInstructionV1"));
    QVERIFY(box.isCheckable() && box.isChecked());
    for (const char *name :
         {"obxInstructionBtnShowControlAudio", "obxInstructionBtnDelete", "obxInstructionBtnInitialize"})
        QVERIFY2(!button(&box, name)->isEnabled(), name);
    QVERIFY(box.findChild<QCheckBox *>("obxInstructionCbSingleInstruction")->isHidden());

    // Set before the player is given, to show that the two conditions are independent. The sound
    // and delete buttons need just a player; the initialize button also needs this property to be
    // false.
    box.setProperty("DefaultInstructionDisabled", true);
    box.obxInstructionSetMultiMedia(m_player.get());
    QVERIFY(button(&box, "obxInstructionBtnShowControlAudio")->isEnabled());
    QVERIFY(button(&box, "obxInstructionBtnDelete")->isEnabled());
    QVERIFY(!button(&box, "obxInstructionBtnInitialize")->isEnabled());
    box.setProperty("DefaultInstructionDisabled", false);
    QVERIFY(button(&box, "obxInstructionBtnInitialize")->isEnabled());
    QVERIFY(box.obxInstructionIsDefaultInstructionEnabled());
    box.setProperty("Title", "Pointer et cliquer");
    // setProperty() accepts any name and would quietly store an unknown one, so the check goes
    // through title() to prove that "Title" reaches the group box.
    QCOMPARE(box.title(), QString("Pointer et cliquer"));
}

void TestInstruction::showSoundMovesTheBar()
{
    QWidget window;
    // Belongs to the window, which deletes it at the end of the test.
    auto *box = new Box(&window, nullptr);
    box->obxInstructionSetMultiMedia(m_player.get());
    const QString sound = writeFile("consigne.ogg", "own");
    box->obxInstructionSetSoundPath(sound);
    // Any value but -1 would do: the click has to put it back to -1, which is checked below.
    m_player->obxMultiMediaSetTTS(4);
    window.show();

    QSignalSpy shown(box, &Box::signalObxInstructionShowControlAudio);
    OmbrixControlAudioV1 *bar = m_player->obxMultiMediaGetControlAudio();
    auto *frame = box->findChild<QFrame *>("obxInstructionFrmMultiMedia");
    // The first click moves the bar into the box's frame, loads the box's own sound into the
    // player and reports true.
    button(box, "obxInstructionBtnShowControlAudio")->click();
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).toBool(), true);
    QCOMPARE(bar->parentWidget(), frame);
    QVERIFY(bar->isVisible());
    QCOMPARE(m_player->obxMultiMediaGetTTS(), -1);
    QCOMPARE(m_player->obxMultiMediaGetCurrentMedia().obxMediaMediaGetSound(), sound);

    // The second click takes the bar out of the frame but does not return it to the player, so it
    // ends with no parent.
    button(box, "obxInstructionBtnShowControlAudio")->click();
    QCOMPARE(shown.count(), 2);
    QCOMPARE(shown.at(1).at(0).toBool(), false);
    QVERIFY(!bar->parentWidget());
    QVERIFY(bar->isHidden());
    delete bar; // nobody holds it now
}

void TestInstruction::checkState()
{
    QWidget window;
    auto *box = new Box(&window, nullptr);
    box->obxInstructionSetMultiMedia(m_player.get());
    window.show();
    button(box, "obxInstructionBtnShowControlAudio")->click();
    // Created after the click, so the report of that click is not counted.
    QSignalSpy shown(box, &Box::signalObxInstructionShowControlAudio);
    QSignalSpy changed(box, &Box::signalObxInstructionSomethingChanged);

    box->obxInstructionSetChecked(false);
    QCOMPARE(changed.count(), 1);
    QVERIFY(box->findChild<QTextEdit *>("obxInstructionText")->isHidden());
    QVERIFY(box->findChild<QFrame *>("obxInstructionFrmButtons")->isHidden());
    OmbrixControlAudioV1 *bar = m_player->obxMultiMediaGetControlAudio();
    QVERIFY(!bar->parentWidget());
    // Switching the box off lets go of the bar without this signal, which the button sends.
    QCOMPARE(shown.count(), 0);

    box->obxInstructionSetChecked(true);
    QVERIFY(!box->findChild<QTextEdit *>("obxInstructionText")->isHidden());
    QVERIFY(!box->findChild<QFrame *>("obxInstructionFrmButtons")->isHidden());
    QVERIFY(box->findChild<QCheckBox *>("obxInstructionCbSingleInstruction")->isHidden());
    // Switching the box on again must not reveal the check box while this option is off, as seen
    // just above. Once it is on, the next switch-on shows the check box, already ticked.
    box->obxInstructionSetSingleInstruction(true);
    box->obxInstructionSetChecked(false);
    box->obxInstructionSetChecked(true);
    QVERIFY(!box->findChild<QCheckBox *>("obxInstructionCbSingleInstruction")->isHidden());
    QVERIFY(box->findChild<QCheckBox *>("obxInstructionCbSingleInstruction")->isChecked());
    // Switching off left the bar with no parent, so no other object would delete it.
    delete bar;
}

void TestInstruction::switchingOffLeavesAnotherBoxsBar()
{
    QWidget window;
    auto *holder = new Box(&window, nullptr);
    auto *other = new Box(&window, nullptr);
    holder->obxInstructionSetMultiMedia(m_player.get());
    other->obxInstructionSetMultiMedia(m_player.get());
    window.show();
    button(holder, "obxInstructionBtnShowControlAudio")->click();
    OmbrixControlAudioV1 *bar = m_player->obxMultiMediaGetControlAudio();
    auto *holderFrame = holder->findChild<QFrame *>("obxInstructionFrmMultiMedia");
    QCOMPARE(bar->parentWidget(), holderFrame);

    // Both boxes know the same player, so a box has to look at where the bar is before letting go
    // of it, not just at whether its player has one.
    other->obxInstructionSetChecked(false);
    QCOMPARE(bar->parentWidget(), holderFrame);
    QVERIFY(bar->isVisible());

    // Nor a bar still in the player's own layout.
    button(holder, "obxInstructionBtnShowControlAudio")->click();
    // The click above left the bar without a parent. Giving it to the player sets up the second
    // case and also gives it an owner again, so this test deletes nothing.
    bar->setParent(m_player.get());
    // The box was already off, and switching it off again would change nothing unless it is
    // switched on first.
    other->obxInstructionSetChecked(true);
    other->obxInstructionSetChecked(false);
    QCOMPARE(bar->parentWidget(), m_player.get());
}

void TestInstruction::typingIsAChange()
{
    Box box(nullptr, nullptr);
    QSignalSpy changed(&box, &Box::signalObxInstructionSomethingChanged);
    QTest::keyClicks(box.findChild<QTextEdit *>("obxInstructionText"), "abc");
    // One report for each character typed, so "abc" gives three.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(box.obxInstructionGetPlainText(), QString("abc"));
}

void TestInstruction::initializeWithoutDefault()
{
    Box box(nullptr, nullptr);
    box.obxInstructionSetMultiMedia(m_player.get());
    const QString sound = writeFile("own.ogg", "own");
    box.obxInstructionSetSoundPath(sound);
    box.obxInstructionSetText("Clique sur les points");
    // Written straight into the editor and not through obxInstructionSetText(), so the box still
    // remembers the first text as the one to go back to.
    box.findChild<QTextEdit *>("obxInstructionText")->setPlainText("modifié");
    QStringList order;
    connect(&box, &Box::signalObxInstructionInitializeSound, [&] { order << "initialize"; });
    connect(&box, &Box::signalObxInstructionSomethingChanged, [&] { order << "changed"; });
    box.obxInstructionSetDefaultInstructionDisabled(false);
    button(&box, "obxInstructionBtnInitialize")->click();
    QCOMPARE(box.obxInstructionGetPlainText(), QString("Clique sur les points"));
    QCOMPARE(m_player->obxMultiMediaGetCurrentMedia().obxMediaMediaGetSound(), sound);
    // Only the end of the list is fixed: putting the text back is itself an edit and may report
    // changes of its own. The last change has to follow the request to initialize the sound.
    QCOMPARE(order.mid(order.size() - 2), QStringList({"initialize", "changed"}));
    // Without a default sound there is nothing to copy, so the box's own file keeps its content.
    QCOMPARE(read(sound), QByteArray("own"));
}

void TestInstruction::initializeReplacesTheSound()
{
    Box box(nullptr, nullptr);
    box.obxInstructionSetMultiMedia(m_player.get());
    const QString own = writeFile("own.ogg", "own");
    const QString def = writeFile("default.ogg", "default");
    box.obxInstructionSetSoundPath(own);
    box.obxInstructionSetDefaultInstruction("Texte par défaut", def);
    // Setting a default loads its sound into the player at once, although the box already had a
    // sound of its own.
    QCOMPARE(m_player->obxMultiMediaGetCurrentMedia().obxMediaMediaGetSound(), def);
    box.obxInstructionSetDefaultInstructionDisabled(false);
    button(&box, "obxInstructionBtnInitialize")->click();
    // The content changes but the path does not: own.ogg now holds "default", the default file is
    // untouched, and the player is back on own.ogg.
    QCOMPARE(read(own), QByteArray("default"));
    QCOMPARE(read(def), QByteArray("default"));
    QCOMPARE(m_player->obxMultiMediaGetCurrentMedia().obxMediaMediaGetSound(), own);
    // The two files are own.ogg and default.ogg; a third would be a leftover of the copying.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 2); // no temporary copy left
}

void TestInstruction::initializeKeepsTheSoundWhenTheCopyFails()
{
    Box box(nullptr, nullptr);
    box.obxInstructionSetMultiMedia(m_player.get());
    const QString own = writeFile("own.ogg", "own");
    // A default that exists but cannot be copied (a folder).
    const QString def = m_dir->filePath("default.ogg");
    // A folder passes a test for existence but cannot be copied as a file, which makes the copy
    // fail on any platform.
    QVERIFY(QDir().mkpath(def));
    box.obxInstructionSetSoundPath(own);
    box.obxInstructionSetDefaultInstruction("Texte", def);
    box.obxInstructionSetDefaultInstructionDisabled(false);
    button(&box, "obxInstructionBtnInitialize")->click();
    // The old sound may go only once the new one has been copied; removing it first would leave
    // the box with neither.
    QCOMPARE(read(own), QByteArray("own"));
}

void TestInstruction::deleteRemovesOnlyOwnSound()
{
    QWidget window;
    window.resize(900, 400);
    auto *box = new Box(&window, nullptr);
    box->obxInstructionSetMultiMedia(m_player.get());
    const QString own = writeFile("own.ogg", "own");
    const QString other = writeFile("other.ogg", "other box");
    box->obxInstructionSetSoundPath(own);
    // The shared player holds another box's sound.
    m_player->obxMultiMediaSetNewMedia(OmbrixMediaMedias(QString(), other, QString()));
    window.show();
    QSignalSpy changed(box, &Box::signalObxInstructionSomethingChanged);

    button(box, "obxInstructionBtnDelete")->click();
    // The click has returned with the question still open, so the test can find it and answer by
    // pressing its button.
    OmbrixMessageBoxV1 *ask = confirmation(&window);
    QVERIFY(ask);
    QVERIFY(ask->isVisible());
    QVERIFY(QFile::exists(own)); // nothing before the answer
    ask->findChild<OmbrixFlatBoutonV1 *>("btnOK")->click();
    // The file to remove comes from the path given to the box, not from the player, which has
    // other.ogg loaded at this moment.
    QVERIFY(!QFile::exists(own));
    QVERIFY(QFile::exists(other));
    QCOMPARE(changed.count(), 1);
}

void TestInstruction::deleteCancelled()
{
    QWidget window;
    auto *box = new Box(&window, nullptr);
    box->obxInstructionSetMultiMedia(m_player.get());
    const QString own = writeFile("own.ogg", "own");
    box->obxInstructionSetSoundPath(own);
    window.show();
    button(box, "obxInstructionBtnDelete")->click();
    OmbrixMessageBoxV1 *ask = confirmation(&window);
    QVERIFY(ask);
    ask->findChild<OmbrixFlatBoutonV1 *>("btnAnnuler")->click();
    QVERIFY(QFile::exists(own));
}

void TestInstruction::hover()
{
    Box box(nullptr, nullptr);
    QSignalSpy hovered(&box, &Box::signalObxInstructionObjectHovered);
    QSignalSpy leaved(&box, &Box::signalObxInstructionObjectLeaved);
    // sendEvent() does not take ownership of an event, so these two local ones can be sent several
    // times, and no real mouse is needed.
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    auto *frame = box.findChild<QFrame *>("obxInstructionFrmMultiMedia");
    QApplication::sendEvent(frame, &enter); // no player, no bar: nothing
    QCOMPARE(hovered.count(), 0);
    box.obxInstructionSetMultiMedia(m_player.get());
    // With the bar hidden, entering the frame still reports nothing: having a player is not
    // enough.
    m_player->obxMultiMediaGetControlAudio()->hide();
    QApplication::sendEvent(frame, &enter);
    QCOMPARE(hovered.count(), 0);
    QApplication::sendEvent(button(&box, "obxInstructionBtnDelete"), &enter);
    QCOMPARE(hovered.count(), 1);
    QCOMPARE(hovered.at(0).at(0).toString(), QString("obxInstructionBtnDelete"));
    // Leaving is reported even though entering this same frame was not, so a listener cannot count
    // on the two coming in pairs.
    QApplication::sendEvent(frame, &leave);
    QCOMPARE(leaved.count(), 1);
    QCOMPARE(leaved.at(0).at(0).toString(), QString("obxInstructionFrmMultiMedia"));
}

void TestInstruction::copyDefaultInstruction()
{
    const QString def = writeFile("default.ogg", "default");
    QDir(m_dir->path()).mkdir("unit");
    const QString unit = m_dir->filePath("unit");

    Box lonely(nullptr, nullptr);
    // A box without a player refuses the copy.
    QVERIFY(!lonely.obxInstructionCopyDefaultInstruction("Texte", unit, def, QString()));

    Box box(nullptr, nullptr);
    box.setObjectName("obxInstructionPointeClique");
    box.obxInstructionSetMultiMedia(m_player.get());
    QVERIFY(box.obxInstructionCopyDefaultInstruction("Texte", unit, def, QString()));
    // With no file name given, one is made from the object name: "obxInstructionPointeClique"
    // loses its "obxInstruction", goes to lower case and is followed by "ConsigneSequence.ogg".
    const QString target = unit + "/pointecliqueConsigneSequence.ogg";
    QCOMPARE(box.obxInstructionGetSoundPath(), target);
    QCOMPARE(read(target), QByteArray("default"));
    // A successful copy also turns the default instruction on, with no separate call.
    QVERIFY(box.obxInstructionIsDefaultInstructionEnabled());
    QCOMPARE(box.obxInstructionGetPlainText(), QString("Texte"));

    // A folder with a final slash gives no double slash in the path, and a given file name is used
    // as it is.
    QVERIFY(box.obxInstructionCopyDefaultInstruction("Texte", unit + "/", def, "autre.ogg"));
    QCOMPARE(box.obxInstructionGetSoundPath(), unit + "/autre.ogg");
    // A folder that does not exist is not created: the copy fails and the call returns false.
    QVERIFY(!box.obxInstructionCopyDefaultInstruction("Texte", m_dir->filePath("absent"), def, "x.ogg"));
}

QTEST_MAIN(TestInstruction)
#include "tst_instruction.moc"
