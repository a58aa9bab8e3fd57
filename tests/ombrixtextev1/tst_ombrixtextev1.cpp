/*
 * Drives a rich text editor as a user would, with key presses, toolbar actions and dialogs, then
 * reads the results from its QTextDocument, its signals and the files it writes. Dialogs block the
 * code that opens them, so a test first arms answerNext() with a reply and only then triggers the
 * action; a timer delivers that reply from inside the dialog's own event loop. Inner widgets and
 * actions are reached by object name, which makes those names part of what is tested. Most editors
 * get a plain parent widget, because one without a parent is a window with a menu bar from the
 * start.
 */
#include <QtTest>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDomDocument>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include <quazip.h>
#include <quazipfile.h>

#include "ombrixtextev1.h"

namespace {

// Answers the next dialog of that kind once it is shown, from the event loop that
// the dialog runs; tries again on the next tick until the answer has closed it.
// A dialog the answer cannot close fails the test and is rejected after a long
// while, instead of hanging it; a timer whose dialog never came gives up then
// too, rather than answering another test's dialog.
template <typename Dialog>
void answerNext(std::function<void(Dialog *)> answer)
{
    // Lives on the heap because it has to outlast this function, which returns before the dialog
    // opens. It frees itself through done().
    auto *timer = new QTimer;
    timer->setInterval(20);
    const QDeadlineTimer deadline(60000);
    QObject::connect(timer, &QTimer::timeout, [timer, answer, deadline] {
        // Called from the timer's own timeout, so the deletion is deferred: deleting the timer at
        // once would destroy the lambda while it runs.
        auto done = [timer] {
            timer->stop();
            timer->deleteLater();
        };
        // The search covers every top-level widget, hidden ones included, so a dialog of the right
        // kind counts only while visible.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<Dialog *>(w);
            if (!dialog || !dialog->isVisible())
                continue;
            if (deadline.hasExpired()) {
                // Runs inside the test function, under the dialog: the failure is its own.
                QTest::qFail("the answer did not close the dialog", __FILE__, __LINE__);
                dialog->reject();
            } else {
                answer(dialog);
            }
            // The dialog's exec() cannot return before this slot does, so the pointer is still
            // good here. Accepting or rejecting hides the dialog immediately, which is the sign
            // that the answer worked.
            if (!dialog->isVisible())
                done();
            // One dialog is handled per tick. If it is still open, the timer keeps running and
            // answers it again 20 ms later.
            return;
        }
        // Reached when no matching dialog is on screen. Until the deadline the timer just waits,
        // since the caller may not have opened it yet.
        if (deadline.hasExpired()) {
            qWarning("no dialog to answer came");
            done();
        }
    });
    timer->start();
}

// Must be called before the save is triggered, because that call returns only once the dialog is
// closed.
void answerSaveDialog(const QString &path)
{
    answerNext<QFileDialog>([path](QFileDialog *dialog) {
        dialog->selectFile(path);
        // selectFile leaves the name field alone while it has the focus.
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(path);
        // QFileDialog::accept() is protected, but as a slot it can be called by name.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

QTextEdit *area(OmbrixTexteV1 &editor)
{
    return editor.findChild<QTextEdit *>(QStringLiteral("teZoneTexte"));
}

QAction *action(OmbrixTexteV1 &editor, const char *name)
{
    return editor.findChild<QAction *>(QLatin1String(name));
}

// The size is part of the name, as in pic40x20.png, so pictures of different sizes can share a
// folder.
QString makePicture(const QString &dir, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString path = dir + QStringLiteral("/pic%1x%2.png").arg(w).arg(h);
    image.save(path);
    return path;
}

// A cursor reports the format of the character before it. Selecting from position to position + 1
// puts it just after the character asked about, so the index counts characters from 0.
bool isBold(QTextDocument *doc, int position)
{
    QTextCursor c(doc);
    c.setPosition(position);
    c.setPosition(position + 1, QTextCursor::KeepAnchor);
    return c.charFormat().fontWeight() >= 75;
}

} // namespace

class TestTexte : public QObject
{
    Q_OBJECT
private slots:
    void newChildEditorAndModificationFlag()
    {
        // Declared before the editor so that it is destroyed after it. In the other order the
        // parent would try to delete a child that lives on the stack.
        QWidget parent;
        OmbrixTexteV1 editor(&parent);
        QCOMPARE(editor.objectName(), QStringLiteral("OmbrixTexteV1"));
        QVERIFY(!editor.obxTexteGetMenuBar());
        QVERIFY(!editor.isMenuBarVisible());
        QVERIFY(!action(editor, "save")->isEnabled());
        QCOMPARE(editor.windowTitle(), QStringLiteral("Sans nom[*]"));
        QCOMPARE(editor.obxTexteGetToolBar()->height(), 24);

        QSignalSpy changed(&editor, &OmbrixTexteV1::somethingHasChangedInText);
        parent.show();
        area(editor)->setFocus();
        QTest::keyClick(area(editor), Qt::Key_A);
        QVERIFY(action(editor, "save")->isEnabled());
        // The signal follows the modified flag and is not sent for each key: one typed letter
        // turns the flag on once.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
        // Undoing the only edit brings the document back to its unmodified state, which disables
        // saving again.
        editor.obxTexteGetDocument()->undo();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toBool(), false);
        QVERIFY(!action(editor, "save")->isEnabled());
    }

    void toolBarHoldsItsControlsInOrder()
    {
        OmbrixTexteV1 editor(nullptr);
        QStringList names;
        for (QAction *a : editor.obxTexteGetToolBar()->actions())
            names << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
        // The two choosers sit in widget actions without a name.
        QCOMPARE(names,
                 QStringList({"save", "print", "|", "bold", "italique", "underline", "|", "alignleft", "aligncenter",
                              "alignright", "alignjustify", "|", "", "", "color"}));
        auto *size = editor.findChild<QComboBox *>(QStringLiteral("comboSize"));
        QVERIFY(size->isEditable());
        // Before anything is typed, the size chooser shows the size of the application's font.
        QCOMPARE(size->currentText(), QString::number(QApplication::font().pointSize()));
        // A top-level editor gets its menus at once.
        QVERIFY(editor.isMenuBarVisible());
        QVERIFY(editor.obxTexteGetMenuBar()->findChild<QMenu *>(QStringLiteral("fichier")));
        QCOMPARE(editor.obxTexteGetMenuBar()->actions().size(), 2);
    }

    void boldAppliesToTheWordUnderTheCursor()
    {
        QWidget parent;
        OmbrixTexteV1 editor(&parent);
        parent.show();
        parent.activateWindow();
        // Ctrl+B arrives as a shortcut, and Qt delivers shortcuts only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(&parent));
        QTextEdit *edit = area(editor);
        edit->setPlainText(QStringLiteral("bonjour les amis "));
        QTextCursor c = edit->textCursor();
        // "les" holds characters 8 to 10. The checks take its first and last letters, then one
        // letter of each neighbouring word: 3 in "bonjour" and 13 in "amis".
        c.setPosition(10); // inside "les"
        edit->setTextCursor(c);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_B, Qt::ControlModifier);
        QVERIFY(action(editor, "bold")->isChecked());
        QVERIFY(isBold(edit->document(), 8) && isBold(edit->document(), 10));
        QVERIFY(!isBold(edit->document(), 3) && !isBold(edit->document(), 13));
        // Formatting the word must not leave it selected, or the next key would replace it.
        QVERIFY(!edit->textCursor().hasSelection());
        // The letter goes in at position 10 and so becomes character 10 itself, taking the bold
        // format of the word around it.
        QTest::keyClick(edit, Qt::Key_X);
        QVERIFY(isBold(edit->document(), 10));
    }

    void boldWithNoWordUnderTheCursor()
    {
        // Only what is typed next becomes bold.
        QWidget parent;
        OmbrixTexteV1 editor(&parent);
        parent.show();
        QTextEdit *edit = area(editor);
        edit->setPlainText(QStringLiteral("un\n\ndeux"));
        QTextCursor c = edit->textCursor();
        // With no word here, bold is kept as the format for the next input. The typed "z" becomes
        // character 3 and pushes the "d" of "deux" from 4 to 5, which explains the indexes checked
        // below.
        c.setPosition(3); // the empty line
        edit->setTextCursor(c);
        editor.obxTexteSetBold(true);
        QTest::keyClick(edit, Qt::Key_Z);
        QCOMPARE(edit->toPlainText(), QStringLiteral("un\nz\ndeux"));
        QVERIFY(!isBold(edit->document(), 0) && !isBold(edit->document(), 5));
        QVERIFY(isBold(edit->document(), 3));
    }

    void colourDialog_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }

    void colourDialog()
    {
        QFETCH(bool, accept);
        QWidget parent;
        OmbrixTexteV1 editor(&parent);
        parent.show();
        QTextEdit *edit = area(editor);
        edit->setPlainText(QStringLiteral("rouge vif"));
        QTextCursor c = edit->textCursor();
        // Inside "rouge", characters 0 to 4, with no selection: the colour has to reach the whole
        // word but not "vif", which starts at 6.
        c.setPosition(2);
        edit->setTextCursor(c);
        // Kept for the cancelled row, where the icon must still show its former colour.
        const QImage before = action(editor, "color")->icon().pixmap(16, 16).toImage();
        answerNext<QColorDialog>([accept](QColorDialog *dialog) {
            dialog->setCurrentColor(Qt::red);
            QMetaObject::invokeMethod(dialog, accept ? "accept" : "reject");
        });
        // Runs the dialog and returns after it is answered, so the result can be read on the next
        // line.
        action(editor, "color")->trigger();
        QTextCursor probe(edit->document());
        probe.setPosition(3);
        const QColor expected = accept ? QColor(Qt::red) : QColor(Qt::black);
        // Comparing the outcome with accept lets one line serve both rows: red when chosen, not
        // red when cancelled.
        QCOMPARE(probe.charFormat().foreground().color() == QColor(Qt::red), accept);
        QCOMPARE(edit->currentCharFormat().foreground().color() == QColor(Qt::red), accept);
        probe.setPosition(7); // "vif" keeps its colour
        QVERIFY(probe.charFormat().foreground().color() != QColor(Qt::red));
        const QImage icon = action(editor, "color")->icon().pixmap(16, 16).toImage();
        // The middle of the 16 x 16 icon, where it shows the current text colour.
        QCOMPARE(icon.pixelColor(8, 8), accept ? expected : before.pixelColor(8, 8));
    }

    void sizeChooser_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qreal>("expected"); // 0: nothing applied
        QTest::newRow("zero") << "0" << 0.0;
        QTest::newRow("negative") << "-4" << 0.0;
        QTest::newRow("word") << "grand" << 0.0;
        QTest::newRow("not a standard size") << "13" << 13.0;
        QTest::newRow("standard size") << "24" << 24.0;
    }

    // Text set with setPlainText() has no explicit size, and such a format reports 0. An expected
    // 0 therefore means that the input was refused and the format left alone.
    void sizeChooser()
    {
        QFETCH(QString, typed);
        QFETCH(qreal, expected);
        QWidget parent;
        OmbrixTexteV1 editor(&parent);
        parent.show();
        QTextEdit *edit = area(editor);
        edit->setPlainText(QStringLiteral("mot"));
        QTextCursor c = edit->textCursor();
        c.setPosition(1);
        edit->setTextCursor(c);
        auto *size = editor.findChild<QComboBox *>(QStringLiteral("comboSize"));
        // The field already holds a size, so it is selected for the keys to replace it; otherwise
        // "24" would be added to the old number.
        size->lineEdit()->selectAll();
        QTest::keyClicks(size->lineEdit(), typed);
        // Return commits the size, also when it is not in the list, as with 13.
        QTest::keyClick(size->lineEdit(), Qt::Key_Return);
        QTextCursor probe(edit->document());
        probe.setPosition(2);
        // The size reaches the word under the cursor as well as the format for further typing.
        QCOMPARE(probe.charFormat().fontPointSize(), expected);
        QCOMPARE(edit->currentCharFormat().fontPointSize(), expected);
        // The completer may have left its popup open.
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    void alignmentSignals_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<int>("paragraph");
        // When both sides are asked for, right wins. Left and right are stored with AlignAbsolute,
        // which keeps them from swapping in right-to-left text.
        QTest::newRow("right and left") << int(Qt::AlignRight | Qt::AlignLeft) << "right"
                                        << int(Qt::AlignRight | Qt::AlignAbsolute);
        // AlignCenter also holds the vertical centre flag; only the horizontal part reaches the
        // paragraph.
        QTest::newRow("centre") << int(Qt::AlignCenter) << "center" << int(Qt::AlignHCenter);
        QTest::newRow("left") << int(Qt::AlignLeft) << "left" << int(Qt::AlignLeft | Qt::AlignAbsolute);
        QTest::newRow("justify") << int(Qt::AlignJustify) << "justify" << int(Qt::AlignJustify);
        // No horizontal flag at all: no signal is sent, and -1 stands for a paragraph that keeps
        // its former alignment.
        QTest::newRow("top only") << int(Qt::AlignTop) << "" << -1;
    }

    void alignmentSignals()
    {
        QFETCH(int, flags);
        QFETCH(QString, signal);
        QFETCH(int, paragraph);
        QWidget parent;
        OmbrixTexteV1 editor(&parent);
        area(editor)->setPlainText(QStringLiteral("titre"));
        const Qt::Alignment before = area(editor)->alignment();
        QSignalSpy right(&editor, &OmbrixTexteV1::alignmentRight);
        QSignalSpy left(&editor, &OmbrixTexteV1::alignmentLeft);
        QSignalSpy center(&editor, &OmbrixTexteV1::alignmentCenter);
        QSignalSpy justify(&editor, &OmbrixTexteV1::alignmentJustify);
        editor.obxTexteSetAlignment(Qt::Alignment(flags));
        // All four counters are compared, so a second signal sent by mistake fails too. For the
        // row with an empty signal name each count must be 0.
        const QMap<QString, int> counts{
            {"right", right.count()}, {"left", left.count()}, {"center", center.count()}, {"justify", justify.count()}};
        for (auto it = counts.begin(); it != counts.end(); ++it)
            QCOMPARE(it.value(), it.key() == signal ? 1 : 0);
        const Qt::Alignment now = area(editor)->document()->firstBlock().blockFormat().alignment();
        QCOMPARE(int(now), paragraph < 0 ? int(before) : paragraph);
        if (paragraph >= 0) {
            // The actions follow the paragraph.
            const char *name = signal == "right" ? "alignright"
                : signal == "left"               ? "alignleft"
                : signal == "center"             ? "aligncenter"
                                                 : "alignjustify";
            QVERIFY(action(editor, name)->isChecked());
        }
    }

    // A missing suffix is added, while one already there is recognised in any case and kept as
    // typed, so no "RESUME.ODT.odt" appears.
    void saveAsWritesARealOdt_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "resume"
                                   << "resume.odt";
        QTest::newRow("upper-case suffix") << "RESUME.ODT"
                                           << "RESUME.ODT";
    }

    void saveAsWritesARealOdt()
    {
        QFETCH(QString, answer);
        QFETCH(QString, written);
        QTemporaryDir dir;
        QWidget parent;
        OmbrixTexteV1 editor(&parent);
        parent.show();
        // The ampersand is there to test XML escaping in the saved file, and the picture inserted
        // next to test that images are packed with it.
        area(editor)->setHtml(QStringLiteral("<h1>Le chat</h1><p>Il dort &amp; <b>ronronne</b>.</p>"));
        QVERIFY(editor.obxTexteInsertImage(makePicture(dir.path(), 40, 20), 20, 20, QTextFrameFormat::InFlow,
                                           QStringLiteral("chat.png")));
        // Saving is enabled only for a modified document, and triggering a disabled action does
        // nothing.
        QVERIFY(editor.obxTexteGetDocument()->isModified());
        QSignalSpy named(&editor, &OmbrixTexteV1::fileNameHasChanged);

        answerSaveDialog(dir.filePath(answer));
        QVERIFY(QMetaObject::invokeMethod(action(editor, "save"), "trigger"));
        const QString path = dir.filePath(written);
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!editor.obxTexteGetDocument()->isModified());
        // Only the file name goes into the title, without its folder. The "[*]" is Qt's
        // placeholder for the mark of a modified window.
        QCOMPARE(editor.windowTitle(), written + "[*]");
        QCOMPARE(named.count(), 1);
        QCOMPARE(named.at(0).at(0).toString(), written + "[*]");

        // What an ODF checker looks at first: the mimetype entry, first and stored.
        QuaZip zip(path);
        QVERIFY(zip.open(QuaZip::mdUnzip));
        QVERIFY(zip.goToFirstFile());
        QCOMPARE(zip.getCurrentFileName(), QStringLiteral("mimetype"));
        QuaZipFileInfo64 info;
        QVERIFY(zip.getCurrentFileInfo(&info));
        // Method 0 means stored without compression, which lets a reader find the type as plain
        // bytes near the start of the file.
        QCOMPARE(int(info.method), 0);
        QuaZipFile mimetype(&zip);
        QVERIFY(mimetype.open(QIODevice::ReadOnly));
        QCOMPARE(mimetype.readAll(), QByteArray("application/vnd.oasis.opendocument.text"));
        // QuaZip can have only one entry of an archive open for reading at a time, so this one is
        // closed before moving on.
        mimetype.close();
        QVERIFY(zip.setCurrentFile(QStringLiteral("content.xml")));
        QuaZipFile content(&zip);
        QVERIFY(content.open(QIODevice::ReadOnly));
        QDomDocument dom;
        QString error;
        // The second argument turns on namespace processing; without it localName() would return
        // nothing for the root.
        QVERIFY2(dom.setContent(content.readAll(), true, &error), qPrintable(error));
        QCOMPARE(dom.documentElement().localName(), QStringLiteral("document-content"));
        // The parser turns the escaped form back into "&", so a missing or doubled escape in the
        // written file would show here.
        QVERIFY(dom.documentElement().text().contains(QStringLiteral("Il dort & ")));
        content.close();
        QVERIFY(zip.getFileNameList().contains(QStringLiteral("META-INF/manifest.xml")));
        bool hasPicture = false;
        for (const QString &n : zip.getFileNameList())
            hasPicture |= n.startsWith(QStringLiteral("Pictures/"));
        QVERIFY(hasPicture);

        // A later save goes to the same file without asking.
        QTest::keyClick(area(editor), Qt::Key_Z);
        // The key before it makes the document modified again and so enables the action. No answer
        // is armed, so this save must finish without a dialog.
        QVERIFY(QMetaObject::invokeMethod(action(editor, "save"), "trigger"));
        QVERIFY(!editor.obxTexteGetDocument()->isModified());
    }

    void failedOrCancelledSaveKeepsTheDocumentModified()
    {
        QTemporaryDir dir;
        QWidget parent;
        OmbrixTexteV1 editor(&parent);
        parent.show();
        QTest::keyClick(area(editor), Qt::Key_A);
        QSignalSpy named(&editor, &OmbrixTexteV1::fileNameHasChanged);

        // First case: the user cancels. The call must return false and leave both the name and the
        // title untouched.
        answerNext<QFileDialog>([](QFileDialog *dialog) { QMetaObject::invokeMethod(dialog, "reject"); });
        // Starts as true so that a false afterwards can only come from the call. The slot is
        // invoked by name and has to keep its bool result.
        bool saved = true;
        QVERIFY(QMetaObject::invokeMethod(&editor, "fileSaveAs", Q_RETURN_ARG(bool, saved)));
        QVERIFY(!saved);
        QCOMPARE(named.count(), 0);
        QCOMPARE(editor.windowTitle(), QStringLiteral("Sans nom[*]"));

        // A folder that does not exist: the write fails.
        answerSaveDialog(dir.filePath(QStringLiteral("absent/doc.odt")));
        QVERIFY(QMetaObject::invokeMethod(&editor, "fileSaveAs", Q_RETURN_ARG(bool, saved)));
        QVERIFY(!saved);
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("absent/doc.odt"))));
        QTest::keyClick(area(editor), Qt::Key_B);
        QVERIFY(editor.obxTexteGetDocument()->isModified());
    }

    void insertImage_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("inserted");
        // A zero in either direction of the box means no scaling, even when the other one is set.
        QTest::newRow("zero width keeps the size") << 400 << 200 << 0.0 << 200.0 << "a" << QSize(400, 200);
        // The picture is scaled as a whole to fit the box: 400 x 200 shrinks by 4 to 100 x 50,
        // leaving the box partly empty.
        QTest::newRow("fits inside 100 x 100") << 400 << 200 << 100.0 << 100.0 << "b" << QSize(100, 50);
        // The box is cut to whole pixels, 50 x 99, before scaling. The width decides: 50 / 400 =
        // 1/8, so the height is 200 / 8 = 25.
        QTest::newRow("truncated box") << 400 << 200 << 50.9 << 99.9 << "c" << QSize(50, 25);
        QTest::newRow("empty name uses the path") << 30 << 60 << 0.0 << 0.0 << "" << QSize(30, 60);
    }

    void insertImage()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(qreal, width);
        QFETCH(qreal, height);
        QFETCH(QString, name);
        QFETCH(QSize, inserted);
        QTemporaryDir dir;
        const QString path = makePicture(dir.path(), w, h);
        QWidget parent;
        OmbrixTexteV1 editor(&parent);
        QVERIFY(editor.obxTexteInsertImage(path, width, height, QTextFrameFormat::FloatRight, name));
        // The picture is stored in the document under this URL, and the image format refers to it
        // by the same text; if the two differed, the picture could not be found when drawn.
        const QUrl url(name.isEmpty() ? path : name, QUrl::TolerantMode);
        const QImage stored = editor.obxTexteGetDocument()->resource(QTextDocument::ImageResource, url).value<QImage>();
        QCOMPARE(stored.size(), inserted);
        QTextCursor c(editor.obxTexteGetDocument());
        // An inline image takes up one character, here the first of the document, so selecting
        // that character gives its format.
        c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        QVERIFY(c.charFormat().isImageFormat());
        QCOMPARE(c.charFormat().toImageFormat().name(), url.toString());
        // The stored pixels already have the final size, so the format carries no width of its
        // own.
        QVERIFY(!c.charFormat().toImageFormat().hasProperty(QTextFormat::ImageWidth));
    }

    void insertImageOfAMissingOrBrokenFile()
    {
        QTemporaryDir dir;
        QWidget parent;
        OmbrixTexteV1 editor(&parent);
        // A file that is missing is an error and leaves the document empty, while one that exists
        // but cannot be decoded still counts as inserted, as the next cases show.
        QVERIFY(!editor.obxTexteInsertImage(dir.filePath("absent.png"), 10, 10, QTextFrameFormat::InFlow, ""));
        QVERIFY(editor.obxTexteGetDocument()->isEmpty());

        QFile broken(dir.filePath("broken.png"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        QVERIFY(editor.obxTexteInsertImage(broken.fileName(), 10, 10, QTextFrameFormat::InFlow, ""));
        QVERIFY(!editor.obxTexteGetDocument()->isEmpty());

        // A tiny PNG header that declares 20000 x 20000 pixels is not decoded.
        QByteArray png =
            QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") + QByteArray::fromHex("00004e2000004e200806000000");
        QFile huge(dir.filePath("huge.png"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        huge.write(png);
        huge.close();
        // Decoding 400 million pixels would take about 1.6 GB at four bytes each. The call still
        // succeeds and inserts the image character, but the resource behind its name holds no
        // picture.
        QVERIFY(editor.obxTexteInsertImage(huge.fileName(), 0, 0, QTextFrameFormat::InFlow, "huge"));
        QVERIFY(editor.obxTexteGetDocument()
                    ->resource(QTextDocument::ImageResource, QUrl("huge"))
                    .value<QImage>()
                    .isNull());
    }

    void menuBarIsInstalledOnce()
    {
        QWidget parent;
        OmbrixTexteV1 editor(&parent);
        // Hiding a menu bar that was never made must not create one; it is built the first time it
        // is shown.
        editor.setMenuBarVisible(false);
        QVERIFY(!editor.obxTexteGetMenuBar());
        editor.setMenuBarVisible(true);
        // The repeated call must reuse the bar, or the menus would appear twice; the counts below
        // check that.
        editor.setMenuBarVisible(true);
        QVERIFY(editor.isMenuBarVisible());
        QCOMPARE(editor.obxTexteGetMenuBar()->actions().size(), 2);
        QCOMPARE(editor.findChildren<QMenu *>(QStringLiteral("fichier")).size(), 1);
        editor.setMenuBarVisible(false);
        QVERIFY(!editor.isMenuBarVisible());
        // Hiding keeps the bar in place, so a pointer obtained earlier stays usable.
        QVERIFY(editor.obxTexteGetMenuBar());
        // Above the tool bar, at the very top.
        auto *layout = editor.findChild<QVBoxLayout *>(QStringLiteral("verticalLayout"));
        QCOMPARE(layout->itemAt(0)->widget(), editor.obxTexteGetMenuBar());
        QCOMPARE(layout->itemAt(1)->widget(), editor.obxTexteGetToolBar());
    }

    void rightToLeftOrdersTheAlignments()
    {
        // The editor reads the direction while it is built, so this has to come first. The setting
        // belongs to the whole application and is put back at once, before it can affect other
        // tests.
        QApplication::setLayoutDirection(Qt::RightToLeft);
        OmbrixTexteV1 editor(nullptr);
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QStringList names;
        // The group returns its actions in the order they were added, which is how the test sees
        // the order chosen for right-to-left: the right alignment leads and justify stays last.
        for (QAction *a : editor.findChild<QActionGroup *>(QStringLiteral("groupalign"))->actions())
            names << a->objectName();
        QCOMPARE(names, QStringList({"alignright", "aligncenter", "alignleft", "alignjustify"}));
    }

    void printsToAPdfFile()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("sortie.pdf"));
        QWidget parent;
        OmbrixTexteV1 editor(&parent);
        area(editor)->setPlainText(QStringLiteral("Une ligne à imprimer"));
        QString title;
        // The title is copied out here because the dialog is gone by the time trigger() returns.
        // The reply runs during that call, while the captured locals still exist.
        answerNext<QPrintDialog>([&](QPrintDialog *dialog) {
            title = dialog->windowTitle();
            // These are names of widgets inside Qt's own print dialog, which another platform's
            // dialog may not have, hence the null check.
            auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
            auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
            if (!printers || !file) { // no PDF is written: the checks below fail
                QMetaObject::invokeMethod(dialog, "reject");
                return;
            }
            printers->setCurrentIndex(printers->count() - 1); // print to a file
            // Set after the printer is chosen, so that it replaces any file name the choice itself
            // may fill in.
            file->setText(pdf);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QVERIFY(QMetaObject::invokeMethod(action(editor, "print"), "trigger"));
        QCOMPARE(title, QStringLiteral("Imprimer le document"));
        QFile out(pdf);
        QVERIFY(out.open(QIODevice::ReadOnly));
        // A PDF file starts with these five characters. The size check after it rules out a file
        // with little more than a header.
        QVERIFY(out.read(5) == "%PDF-");
        QVERIFY(out.size() > 500);
    }
};

// One QApplication serves all the tests, so application-wide settings and open popups carry over
// unless a test undoes them.
QTEST_MAIN(TestTexte)
#include "tst_ombrixtextev1.moc"
