// The message box: modes, keys, clicks, colours, placement, spoken message, pulse box.
#include "../ombrixmultimediav1/fakeviewer.h"
#include "ombrixcontrolaudiov1.h"
#include "ombrixflatboutonv1.h"
#include "ombrixmessageboxpulsev1.h"
#include "ombrixmessageboxv1.h"
#include "ombrixmultimediav1.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using Box = OmbrixMessageBoxV1;

// Counts the key releases that reach it, i.e. that no box consumed.
class KeyTarget : public QWidget
{
public:
    // Stays 0 when a box has consumed the release, which is how keys() tells consumed from passed
    // on.
    int releases = 0;
    int presses = 0;

protected:
    void keyReleaseEvent(QKeyEvent *e) override
    {
        ++releases;
        // An unaccepted key event would go on to the parent widget; accepting it ends its way
        // here.
        e->accept();
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        ++presses;
        e->accept();
    }
};

// Builds boxes directly and checks them through their named child widgets, their signals and their
// geometry. Boxes on the stack are made with the third argument false, since true makes a box
// delete itself when it closes. Key events are sent to a neighbouring widget, because a shown box
// is meant to catch them wherever they go. Where deletion or a timer is involved, the test lets
// the event loop run before it checks.
class TestMessageBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void modeButtons_data();
    void modeButtons();
    void keys_data();
    void keys();
    void keyPressesPassThrough();
    void okDeletesOnClose();
    void okHidesWhenKept();
    void coloursFromResource();
    void backgroundColourText_data();
    void backgroundColourText();
    void titleFontSize();
    void placementInParent();
    void placementWithoutParent();
    void fittedGeometry_data();
    void fittedGeometry();
    void showMessageAndWink();
    void setPicture();
    void spokenMessage();
    void recordedMessage();
    void missingSound();
    void pulseBoxCloses();
    void pulseBoxZeroStays();

private:
    static QString visibleButtons(Box *box);
    // A member, so it exists before the first test creates a player and lasts until the last one
    // has ended; spokenMessage looks into the fake viewer.
    FakeViewerScope m_fakeViewers;
    QTemporaryDir m_dir;
};

void TestMessageBox::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Lets a signal argument of this type be kept in a QVariant, from which okHidesWhenKept reads
    // it back.
    qRegisterMetaType<Box::enumOmbrixMessageBoxButtonClicked>();
}

QString TestMessageBox::visibleButtons(Box *box)
{
    QStringList names;
    // The order of this list is the order in the result, so the expected strings must follow it:
    // "Annuler,Fermer,OK" and not the order on screen.
    for (const char *name : {"btnAnnuler", "btnFermer", "btnOK", "btnNon", "btnOui"}) {
        auto *b = box->findChild<OmbrixFlatBoutonV1 *>(name);
        // isHidden() gives the button's own state. isVisible() would be false for each button as
        // long as the box is not shown, as in modeButtons. The name is then cut after "btn", so
        // "btnFermer" gives "Fermer".
        if (b && !b->isHidden())
            names << QString::fromLatin1(name).mid(3);
    }
    return names.join(',');
}

void TestMessageBox::modeButtons_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("buttons");
    // No button at all gives an empty string, since nothing is joined.
    QTest::newRow("none") << int(Box::obxNoButton) << "";
    QTest::newRow("close") << int(Box::obxCloseButton) << "Fermer";
    QTest::newRow("accept cancel") << int(Box::obxAcceptCancelButton) << "Annuler,OK";
    QTest::newRow("accept cancel close") << int(Box::obxAcceptCancelCloseButton) << "Annuler,Fermer,OK";
    QTest::newRow("yes no") << int(Box::obxYesNoButton) << "Non,Oui";
    QTest::newRow("yes no cancel") << int(Box::obxYesNoCancelButton) << "Annuler,Non,Oui";
    QTest::newRow("ok") << int(Box::obxOKButton) << "OK";
}

void TestMessageBox::modeButtons()
{
    QFETCH(int, mode);
    QFETCH(QString, buttons);
    QWidget parent;
    // Declared after its parent, so it is destroyed first and the parent does not try to delete an
    // object that lives on the stack.
    Box box("Titre", "Texte", false, &parent);
    QCOMPARE(visibleButtons(&box), QString("Fermer")); // after construction
    QCOMPARE(box.property("mode").value<Box::enumOmbrixMessageBoxMode>(), Box::obxCloseButton);
    box.setMode(Box::obxAcceptCancelCloseButton); // the modes must not add up
    box.setMode(Box::enumOmbrixMessageBoxMode(mode));
    QCOMPARE(visibleButtons(&box), buttons);
    QCOMPARE(int(box.property("mode").value<Box::enumOmbrixMessageBoxMode>()), mode);
    // setProperty() returns true for a declared property that accepts the value, and the buttons
    // must follow as they do after setMode().
    QVERIFY(box.setProperty("mode", QVariant::fromValue(Box::obxOKButton)));
    QCOMPARE(visibleButtons(&box), QString("OK"));
}

void TestMessageBox::keys_data()
{
    // Each row gives the mode, the key and whether the box is shown, then what is expected: the
    // signal emitted, and whether the release is kept from the widget it was sent to.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("clicked"); // the signal emitted, or empty
    QTest::addColumn<bool>("consumed");

    QTest::newRow("escape cancels") << int(Box::obxAcceptCancelButton) << int(Qt::Key_Escape) << false << true
                                    << "cancel" << true;
    QTest::newRow("return ok") << int(Box::obxAcceptCancelButton) << int(Qt::Key_Return) << false << true << "ok"
                               << true;
    QTest::newRow("enter ok") << int(Box::obxOKButton) << int(Qt::Key_Enter) << false << true << "ok" << true;
    // Fermer is there too, but Return must choose OK; in the next row, where OK is missing, the
    // same key closes.
    QTest::newRow("return prefers ok to close")
        << int(Box::obxAcceptCancelCloseButton) << int(Qt::Key_Return) << false << true << "ok" << true;
    QTest::newRow("return closes") << int(Box::obxCloseButton) << int(Qt::Key_Return) << false << true << "close"
                                   << true;
    // No Cancel button, so no signal, yet the key is still consumed and does not act on the page
    // behind the box.
    QTest::newRow("escape without cancel")
        << int(Box::obxCloseButton) << int(Qt::Key_Escape) << false << true << "" << true;
    // A yes or no question must be answered with a click: Return, Enter and Escape are consumed
    // without choosing for the user.
    QTest::newRow("yes no: return") << int(Box::obxYesNoButton) << int(Qt::Key_Return) << false << true << "" << true;
    QTest::newRow("yes no: enter") << int(Box::obxYesNoButton) << int(Qt::Key_Enter) << false << true << "" << true;
    QTest::newRow("yes no: escape") << int(Box::obxYesNoButton) << int(Qt::Key_Escape) << false << true << "" << true;
    QTest::newRow("other key consumed") << int(Box::obxAcceptCancelButton) << int(Qt::Key_A) << false << true << ""
                                        << true;
    // Repeats from a key held down are not a decision, so the box leaves them to the widget they
    // were sent to.
    QTest::newRow("auto repeat passes") << int(Box::obxAcceptCancelButton) << int(Qt::Key_Return) << true << true << ""
                                        << false;
    // A box that is kept but hidden must let keys through, or the window would stay deaf after the
    // message is gone.
    QTest::newRow("hidden box passes") << int(Box::obxAcceptCancelButton) << int(Qt::Key_Return) << false << false << ""
                                       << false;
}

void TestMessageBox::keys()
{
    QFETCH(int, mode);
    QFETCH(int, key);
    QFETCH(bool, autoRepeat);
    QFETCH(bool, shown);
    QFETCH(QString, clicked);
    QFETCH(bool, consumed);

    QWidget window;
    window.resize(800, 600);
    auto *target = new KeyTarget;
    // KeyTarget has no constructor that takes a parent, so the parent is set afterwards; the
    // window then deletes it.
    target->setParent(&window);
    // Kept on close, so that the pointer can still be asked for its state after the key has closed
    // the box.
    auto *box = new Box("Titre", "Texte", false, &window);
    box->setMode(Box::enumOmbrixMessageBoxMode(mode));
    window.show();
    box->setVisible(shown);

    // One list for the five signals: if a key set off two of them, the result would read
    // "ok,close" and differ from the expected single word.
    QStringList emitted;
    connect(box, &Box::signalObxMessageBoxOK, [&] { emitted << "ok"; });
    connect(box, &Box::signalObxMessageBoxCancel, [&] { emitted << "cancel"; });
    connect(box, &Box::signalObxMessageBoxCloseOrHide, [&] { emitted << "close"; });
    connect(box, &Box::signalObxMessageBoxYES, [&] { emitted << "yes"; });
    connect(box, &Box::signalObxMessageBoxNO, [&] { emitted << "no"; });

    // Sent to the target and not to the box. The target sits beside the box, so the box has to
    // intercept the event before it is delivered.
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(target, &release);
    QCOMPARE(emitted.join(','), clicked);
    // sendEvent() returns once the event has been handled, so the counter is final here.
    QCOMPARE(target->releases, consumed ? 0 : 1);
    // A key that chooses a button must close the box just as a click does.
    if (!clicked.isEmpty())
        QVERIFY(box->isHidden());
}

void TestMessageBox::keyPressesPassThrough()
{
    QWidget window;
    auto *target = new KeyTarget;
    target->setParent(&window);
    auto *box = new Box("Titre", "Texte", false, &window);
    window.show();
    box->show();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    // The box acts on the release. If it closed on the press, it would be gone when the release
    // came, and that release would reach the window behind.
    QCOMPARE(target->presses, 1);
    QVERIFY(box->isVisible());
}

void TestMessageBox::okDeletesOnClose()
{
    QWidget window;
    // The pointer becomes null when the box is deleted, which makes the deletion visible to the
    // test.
    QPointer<Box> box = new Box("Titre", "Texte", true, &window);
    box->setMode(Box::obxAcceptCancelButton);
    window.show();
    box->show();
    QStringList order;
    connect(box, &Box::signalObxMessageBoxOK, [&] { order << "ok"; });
    // This general signal comes after the one of the button itself, so the list must read "ok",
    // "accept", and then "destroyed".
    connect(box, &Box::signalObxMessageBoxButtonClicked, [&](Box::enumOmbrixMessageBoxButtonClicked b) {
        order << (b == Box::Accept ? "accept" : "other");
        QVERIFY(box); // every receiver can still use the box
    });
    connect(box, &QObject::destroyed, [&] { order << "destroyed"; });
    box->findChild<OmbrixFlatBoutonV1 *>("btnOK")->click();
    // The click returns before the box is deleted; the deletion needs the event loop, which this
    // check keeps running while it waits.
    QTRY_VERIFY(box.isNull());
    QCOMPARE(order, QStringList({"ok", "accept", "destroyed"}));
}

void TestMessageBox::okHidesWhenKept()
{
    QWidget window;
    Box box("Titre", "Texte", false, &window);
    box.setMode(Box::obxAcceptCancelButton);
    window.show();
    box.show();
    QSignalSpy clicked(&box, &Box::signalObxMessageBoxButtonClicked);
    box.findChild<OmbrixFlatBoutonV1 *>("btnOK")->click();
    // With false as third argument the same click just hides the box, which can then be used
    // again.
    QVERIFY(box.isHidden());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<Box::enumOmbrixMessageBoxButtonClicked>(), Box::Accept);
    OmbrixFlatBoutonV1 *last = nullptr;
    // Called by name through the meta-object; a return value can be had this way because the
    // connection is direct.
    QVERIFY(QMetaObject::invokeMethod(&box, "getLastClicked", Qt::DirectConnection,
                                      Q_RETURN_ARG(OmbrixFlatBoutonV1 *, last)));
    QCOMPARE(last, box.findChild<OmbrixFlatBoutonV1 *>("btnOK"));
    // Brings the hidden box back with a new text. The mode is still the one set above, so Annuler
    // is there to be clicked and must replace OK as the last button.
    box.showMessage("Encore", "Une fois", true);
    box.findChild<OmbrixFlatBoutonV1 *>("btnAnnuler")->click();
    QVERIFY(QMetaObject::invokeMethod(&box, "getLastClicked", Qt::DirectConnection,
                                      Q_RETURN_ARG(OmbrixFlatBoutonV1 *, last)));
    QCOMPARE(last, box.findChild<OmbrixFlatBoutonV1 *>("btnAnnuler"));
}

void TestMessageBox::coloursFromResource()
{
    Box box("Titre", "Texte", false);
    const QString title = box.findChild<QLabel *>("lblTitre")->styleSheet();
    // Compared as a whole, line breaks included, because setTitleFontSize() changes the number
    // inside this very text.
    QCOMPARE(title, QString("font-weight:bold;\nfont-size:16pt;\ncolor:#606060;"));
    QCOMPARE(box.findChild<QLabel *>("lblTexte")->styleSheet(), QString("color:#000000;"));
    // Just the end is compared, since the frame's style has other rules before its colour.
    QVERIFY(box.findChild<QFrame *>("mainFrame")->styleSheet().endsWith("background-color:#e3e4ed;"));
    const QList<OmbrixFlatBoutonV1 *> buttons = box.findChildren<OmbrixFlatBoutonV1 *>();
    // The five buttons exist in any mode; setMode() hides and shows them, so the count does not
    // depend on it.
    QCOMPARE(buttons.size(), 5);
    for (OmbrixFlatBoutonV1 *b : buttons) {
        // The blanks after the values in the resource are dropped by the reader.
        QCOMPARE(b->couleurTexteNormale(), QColor("#ffffff"));
        QCOMPARE(b->couleurTexteSurvol(), QColor("#ffffff"));
        QCOMPARE(b->couleurTextePressed(), QColor("#ffffff"));
        QCOMPARE(b->couleurFondNormale(), QColor("#c5c5c5"));
        // The background is the same under the mouse as at rest; it changes to #a8a8a8 when the
        // button is pressed.
        QCOMPARE(b->couleurFondSurvol(), QColor("#c5c5c5"));
        QCOMPARE(b->couleurFondPressed(), QColor("#a8a8a8"));
        QCOMPARE(b->textePaddingLeft(), 40.0);
        QCOMPARE(b->size(), QSize(120, 50));
    }
    // A missing resource gives a null pixmap and no error, so this is what would reveal a wrong
    // path.
    QVERIFY(!QPixmap(":/ombrixmessageboxv1/icon/oups").isNull());
    // The picture has exactly the size of the button, 120 by 50, so it fills it without scaling.
    QCOMPARE(QPixmap(":/ombrixmessageboxv1/button/okPressed").size(), QSize(120, 50));
}

void TestMessageBox::backgroundColourText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    // The text gives alpha first: in "#80c5c5c5", 80 is 128 in decimal and c5c5c5 is the colour.
    QColor half("#c5c5c5");
    half.setAlpha(128);
    QTest::newRow("alpha first") << "#80c5c5c5" << half;
    QTest::newRow("opaque") << "#c5c5c5" << QColor("#c5c5c5");
    // The leading hash may be left out, and the colour must then be read just the same.
    QTest::newRow("no hash") << "a8a8a8" << QColor("#a8a8a8");
    // Alpha 0 hides the colour, but its parts 10, 20 and 30 must still be kept, since the
    // comparison includes them.
    QColor clear("#102030");
    clear.setAlpha(0);
    QTest::newRow("transparent") << "#00102030" << clear;
}

void TestMessageBox::backgroundColourText()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    const QColor c = Box::backgroundColourFromText(text);
    QCOMPARE(c, colour);
    QCOMPARE(c.alpha(), colour.alpha());
}

void TestMessageBox::titleFontSize()
{
    Box box("Titre", "Texte", false);
    auto *title = box.findChild<QLabel *>("lblTitre");
    box.setTitleFontSize(20);
    // The size goes from 16 to 20 points and the other two rules stay as they were.
    QCOMPARE(title->styleSheet(), QString("font-weight:bold;\nfont-size:20pt;\ncolor:#606060;"));
    // Without a size in the style there is nothing to replace, and none is added.
    title->setStyleSheet("color:#606060;");
    box.setTitleFontSize(30);
    QCOMPARE(title->styleSheet(), QString("color:#606060;"));
    // A size in pixels is left alone too: the replacement concerns sizes in points.
    title->setStyleSheet("font-size:12px;");
    box.setTitleFontSize(30);
    QCOMPARE(title->styleSheet(), QString("font-size:12px;"));
}

void TestMessageBox::fittedGeometry_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");
    // Long enough to wrap over several lines, and with a bold part, so that the label has to
    // measure formatted text.
    const QString hint =
        QString::fromUtf8("Choisis un module en cliquant sur le bouton <b>Ouverture</b> du parchemin, "
                          "les zones de lancement des exercices disponibles deviendront alors actives.");
    QTest::newRow("ratio 1.0") << QRect(500, 10, 650, 200) << hint;
    QTest::newRow("ratio 0.5") << QRect(250, 5, 325, 100) << hint;
    // The values of the first row times 0.47, with fractions dropped: 500 gives 235, 10 gives 4.7
    // and so 4, 650 gives 305.5 and so 305, 200 gives 94.
    QTest::newRow("ratio 0.47") << QRect(235, 4, 305, 94) << hint;
    QTest::newRow("short text") << QRect(250, 5, 325, 100) << QStringLiteral("Bravo !");
}

// A box given its rectangle keeps it, and its picture, title and whole text fit inside.
void TestMessageBox::fittedGeometry()
{
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    QWidget page;
    // Wide enough for the largest rectangle, which ends at 500 + 650 = 1150 across and 10 + 200 =
    // 210 down.
    page.resize(1200, 700);
    Box box(QStringLiteral("On y va ?"), QString(), false, &page);
    box.setMode(Box::obxNoButton);
    box.setWink(true);
    // Set before the text arrives, so showMessage() has to fit the text into the rectangle and not
    // resize the box to the text.
    box.setFittedGeometry(rect);
    box.showMessage(box.getTitle(), text, true);
    page.show();
    // Sizes of the labels are read after the page is on screen, when the layouts have been
    // applied.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(box.geometry(), rect);
    auto *label = box.findChild<QLabel *>("lblTexte");
    auto *title = box.findChild<QLabel *>("lblTitre");
    auto *icon = box.findChild<QLabel *>("lblIcone");
    const QRect inside = box.rect();
    for (QLabel *l : {label, title, icon}) {
        // The labels may sit inside frames, so their corners are converted to the box's
        // coordinates before they are compared with its rectangle.
        const QRect r(l->mapTo(&box, QPoint(0, 0)), l->size());
        QVERIFY2(inside.contains(r), qPrintable(l->objectName()));
    }
    // The wrapped text needs no more height than it has.
    QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
             qPrintable(QStringLiteral("%1 > %2").arg(label->heightForWidth(label->width())).arg(label->height())));
    // A picture higher than its label would be cut off, so it has to shrink with the rectangle.
    QVERIFY(icon->pixmap(Qt::ReturnByValue).height() <= icon->height());

    // A later text is fitted in the same rectangle.
    box.showMessage(box.getTitle(), text + QStringLiteral(" ") + text, true);
    QCOMPARE(box.geometry(), rect);
}

void TestMessageBox::placementInParent()
{
    QWidget parent;
    parent.resize(800, 600);
    Box box("Titre", "Texte", false, &parent);
    QCOMPARE(box.size(), QSize(440, 247));
    // Centred with whole numbers: (800 - 440) / 2 = 180 and (600 - 247) / 2 = 176.5, cut to 176.
    QCOMPARE(box.pos(), QPoint(180, 176));
    QVERIFY(!box.isWindow());
    QVERIFY(box.isHidden()); // the constructor never shows it
}

void TestMessageBox::placementWithoutParent()
{
    Box box("Titre", "Texte", false);
    QVERIFY(box.isWindow());
    // With no parent to cover, the box is a window of its own and blocks the others of the
    // application until it is answered.
    QCOMPARE(box.windowModality(), Qt::ApplicationModal);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centred on the main screen: a box of 440 by 247 on 1920 by 1080 would stand at (740, 416).
    QCOMPARE(box.pos(), QPoint((screen.width() - box.width()) / 2, (screen.height() - box.height()) / 2));
}

void TestMessageBox::showMessageAndWink()
{
    QWidget parent;
    Box box("Ancien", "Texte", false, &parent);
    box.setMode(Box::obxNoButton);
    QVERIFY(!box.getWink());
    // Passing the box's own title back is the way to change just the text. The third argument
    // turns the wink on, which was off until here.
    box.showMessage(box.getTitle(), "Nouveau texte", true);
    QVERIFY(box.isVisible() || !parent.isVisible());
    QVERIFY(box.getWink());
    QCOMPARE(box.getTitle(), QString("Ancien"));
    QCOMPARE(box.findChild<QLabel *>("lblTexte")->text(), QString("Nouveau texte"));
    // Compared as images, since pixmaps have no equality operator.
    QCOMPARE(box.findChild<QLabel *>("lblIcone")->pixmap(Qt::ReturnByValue).toImage(),
             QPixmap(":/ombrixmessageboxv1/icon/wink").toImage());
}

void TestMessageBox::setPicture()
{
    Box box("Titre", "Texte", false);
    auto *icon = box.findChild<QLabel *>("lblIcone");
    const QImage oups = icon->pixmap(Qt::ReturnByValue).toImage();
    // This file is not created, so loading fails; the box must keep the picture it has rather than
    // show an empty space.
    box.setPicture(m_dir.filePath("missing.png"));
    QCOMPARE(icon->pixmap(Qt::ReturnByValue).toImage(), oups);
    QImage red(10, 10, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels until it is filled.
    red.fill(Qt::red);
    const QString path = m_dir.filePath("red.png");
    QVERIFY(red.save(path));
    box.setPicture(path);
    // The picture keeps its own 10 by 10 size: it is not stretched when the box has no fitted
    // rectangle.
    QCOMPARE(icon->pixmap(Qt::ReturnByValue).size(), QSize(10, 10));
}

void TestMessageBox::spokenMessage()
{
    QWidget parent;
    parent.resize(800, 600);
    Box box("Titre", "Lis-moi", false, &parent);
    // Taken before the player is added, because addMultiMedia() moves the box.
    const QPoint before = box.pos();
    box.addMultiMedia();
    OmbrixMultiMediaV1 *player = box.getMultiMedia();
    QVERIFY(player);
    QCOMPARE(player->obxMultiMediaGetTTS(), 4);
    // Without a sound file, the text of the box itself becomes the medium to be spoken, and the
    // sound stays empty.
    QCOMPARE(player->obxMultiMediaGetCurrentMedia().obxMediaMediaGetText(), QString("Lis-moi"));
    QVERIFY(player->obxMultiMediaGetCurrentMedia().obxMediaMediaGetSound().isEmpty());
    auto *frame = box.findChild<QFrame *>("frm_multimedia");
    OmbrixControlAudioV1 *bar = player->obxMultiMediaGetControlAudio();
    QCOMPARE(bar->parentWidget(), frame);
    // Hide and next make no sense for a single message in a box, so these buttons go and play
    // stays.
    QVERIFY(bar->obxControlAudioGetButton(OmbrixControlAudioV1::BtnHide)->isHidden());
    QVERIFY(bar->obxControlAudioGetButton(OmbrixControlAudioV1::BtnNext)->isHidden());
    QVERIFY(!bar->obxControlAudioGetButton(OmbrixControlAudioV1::BtnPlay)->isHidden());
    // The box already shows the message, so the player must not show it a second time.
    QCOMPARE(fakeViewerOf(player)->textVisible, false);
    // The box moves up by the height of the player's frame and stays where it was across.
    QCOMPARE(box.pos(), QPoint(before.x(), before.y() - frame->height()));
}

void TestMessageBox::recordedMessage()
{
    const QString sound = m_dir.filePath("message.ogg");
    QFile f(sound);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // One byte is not a real recording, but the file has to exist: its presence is what makes the
    // box take the path as a sound.
    f.write("x");
    // Closed before the box is built, so that the byte is on disk when the path is looked at.
    f.close();
    Box box("Titre", "Texte", false);
    box.addMultiMedia(sound);
    // -1 in place of the 4 of a spoken text: with a recording nothing is read aloud, and the
    // medium's text stays empty.
    QCOMPARE(box.getMultiMedia()->obxMultiMediaGetTTS(), -1);
    QCOMPARE(box.getMultiMedia()->obxMultiMediaGetCurrentMedia().obxMediaMediaGetSound(), sound);
    QVERIFY(box.getMultiMedia()->obxMultiMediaGetCurrentMedia().obxMediaMediaGetText().isEmpty());
}

void TestMessageBox::missingSound()
{
    QWidget parent;
    parent.resize(800, 600);
    Box box("Titre", "Texte", false, &parent);
    const QPoint before = box.pos();
    box.addMultiMedia(m_dir.filePath("absent.ogg"));
    // A path that leads nowhere gives an empty medium; the box does not fall back on speaking its
    // text.
    QVERIFY(box.getMultiMedia()->obxMultiMediaGetCurrentMedia().obxMediaMediaIsEmpty());
    const int h = box.findChild<QFrame *>("frm_multimedia")->height();
    // The frame takes its room even without a medium, so the box moves up as it does for a real
    // one.
    QCOMPARE(box.pos(), QPoint(before.x(), before.y() - h));
}

void TestMessageBox::pulseBoxCloses()
{
    QWidget window;
    QPointer<OmbrixMessageBoxPulseV1> box = new OmbrixMessageBoxPulseV1("Titre", "Texte", true, 3000, &window);
    window.show();
    box->show();
    // The countdown must be running once the box is shown, without any further call.
    QVERIFY(box->getPulseTimer()->isActive());
    // The box closes by itself and, made with true, deletes itself. The limit is well above its
    // 3000, so a slow machine does not fail the test.
    QTRY_VERIFY_WITH_TIMEOUT(box.isNull(), 15000);
}

void TestMessageBox::pulseBoxZeroStays()
{
    QWidget window;
    QPointer<OmbrixMessageBoxPulseV1> box = new OmbrixMessageBoxPulseV1("Titre", "Texte", true, 0, &window);
    window.show();
    box->show();
    // A duration of 0 means "no countdown" and not "close at once".
    QVERIFY(!box->getPulseTimer()->isActive());
    // Lets events run for a while: a timer started with 0 would fire in this time and the box
    // would be gone.
    QTest::qWait(100);
    QVERIFY(box);
    // Without a countdown the close button, which a new box shows by default, is still there to
    // end it.
    box->findChild<OmbrixFlatBoutonV1 *>("btnFermer")->click();
    QTRY_VERIFY(box.isNull());
}

// Creates the QApplication that widgets need before the tests run.
QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
