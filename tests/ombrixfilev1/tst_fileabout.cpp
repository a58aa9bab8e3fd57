// The unit properties panel.
#include "unittesthelpers.h"

#include <ombrixfileaboutv1.h>
#include <ombrixfilev1.h>
#include <ombrixscolomfrv1.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>

using namespace UnitTest;

namespace {

// Checks the properties panel against real unit packages: what it shows for a full unit, what a
// second unit leaves of the first, and what stays after a failed opening. makeUnit() assembles a
// package on disk and the tests hand its path to the panel, by constructor or obxSetFileName(),
// then read the child widgets back by object name. initTestCase() must come first, since it moves
// the temporary and home folders under m_root, where the packages and the cached thumbnail also
// go.
vCard person(const QString &name)
{
    vCard card;
    card.addProperty(vCardProperty(QStringLiteral("FN"), name));
    return card;
}

} // namespace

class TestFileAbout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyPanel();
    void showsUnit();
    void secondUnitReplacesTheFirst();
    void failedOpenKeepsContents();

private:
    QString makeUnit(const QString &name, const QString &title, bool rich);

    QTemporaryDir m_root;
};

void TestFileAbout::initTestCase()
{
    QVERIFY(m_root.isValid());
    QVERIFY(QDir().mkpath(m_root.path() + QStringLiteral("/tmp")));
    // Units make their working folders below TMPDIR, so the folder has to exist before the first
    // unit; it goes with m_root at the end.
    qputenv("TMPDIR", QFile::encodeName(m_root.path() + QStringLiteral("/tmp")));
    qputenv("HOME", QFile::encodeName(m_root.path() + QStringLiteral("/home")));
    // The application name is a folder in the thumbnail path that showsUnit() fills, so the two
    // must agree.
    QCoreApplication::setApplicationName(QStringLiteral("grovane-dotline"));
}

// The unit is local, so its working folder goes with it on return and the exported package stays
// at the returned path. With rich false the unit has a title but no authors, keywords or address,
// which lets a test see whether older values were cleared.
QString TestFileAbout::makeUnit(const QString &name, const QString &title, bool rich)
{
    OmbrixFileV1 unit;
    const QString folder = unit.obxFileGetUnitDirectory()->absolutePath();
    writePicture(folder + QStringLiteral("/data/a.png"), 20, 20, Qt::red);
    QSharedPointer<OmbrixLOMV1> lom = unit.obxFileGetLOM();
    lom->obxLOMsetGeneralTitle(QStringLiteral("fre"), title);
    if (rich) {
        lom->obxLOMsetGeneralIdentifierEntry(QStringLiteral("https://mediatheque.example.org/r/7"));
        lom->obxLOMaddLifeCycleContribution(QStringLiteral("author"), person(QStringLiteral("Ada Lovelace")),
                                            QDate(2023, 5, 4));
        lom->obxLOMaddLifeCycleContribution(QStringLiteral("author"), person(QStringLiteral("Alan Turing")),
                                            QDate(2024, 1, 2));
        // Added as chat, souris, cat, an order unlike the one the panel is expected to show: cat,
        // chat, souris.
        lom->obxLOMaddGeneralKeyword(QStringLiteral("fre"), QStringLiteral("chat"));
        lom->obxLOMaddGeneralKeyword(QStringLiteral("fre"), QStringLiteral("souris"));
        lom->obxLOMaddGeneralKeyword(QStringLiteral("eng"), QStringLiteral("cat"));
        lom->obxLOMaddGeneralDescription(QStringLiteral("eng"), QStringLiteral("Only in English"));
    }
    const QString path = m_root.path() + QStringLiteral("/units/") + name;
    QDir().mkpath(m_root.path() + QStringLiteral("/units"));
    unit.obxFileExport(path, {folder + QStringLiteral("/data/a.png")}, folder, QStringLiteral("obx"), true);
    return path;
}

void TestFileAbout::emptyPanel()
{
    // On the heap because closing deletes it; the QPointer then turns null, which the last check
    // relies on.
    QPointer<OmbrixFileAboutV1> panel = new OmbrixFileAboutV1(nullptr, QString());
    QCOMPARE(panel->objectName(), QStringLiteral("OmbrixFileAboutV1"));
    QCOMPARE(panel->windowTitle(), QStringLiteral("Propriétés du module "));
    QCOMPARE(panel->size(), QSize(499, 394));
    QVERIFY(panel->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!panel->obxSetFileName());
    QVERIFY(!panel->obxSetFileName(m_root.path() + QStringLiteral("/none.obx")));
    auto *authors = panel->findChild<QPlainTextEdit *>(QStringLiteral("teAuteurs"));
    QVERIFY(authors);
    QVERIFY(authors->isReadOnly());
    QCOMPARE(authors->textInteractionFlags(), Qt::NoTextInteraction);
    QVERIFY(authors->toPlainText().isEmpty());
    panel->show();
    panel->close();
    // Closing merely schedules the deletion, and no event loop runs here to carry it out, so the
    // event is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(panel.isNull());
}

void TestFileAbout::showsUnit()
{
    const QString path = makeUnit(QStringLiteral("chat.obx"), QStringLiteral("Le chat"), true);
    // The box file manager's cached thumbnail for this unit.
    const QString cached = m_root.path() + QStringLiteral("/home/grovane/obxbox/grovane-dotline/.thumbnails/chat.png");
    QVERIFY(writePicture(cached, 128, 128, Qt::green));

    // On the stack, so it must not be closed here: with WA_DeleteOnClose set, Qt would delete an
    // object that was not made with new.
    OmbrixFileAboutV1 panel(nullptr, path);
    QCOMPARE(panel.windowTitle(), QStringLiteral("Propriétés du module chat.obx"));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("lblTitreValue"))->text(), QStringLiteral("Le chat"));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("lblURIValue"))->text(),
             QStringLiteral("https://mediatheque.example.org/r/7"));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("lblTailleValue"))->text(),
             OmbrixFileV1::obxFilePackageSizeText(QFileInfo(path).size()));
    // Dates come out as day.month.year, so QDate(2023, 5, 4) reads 04.05.2023; the last entry ends
    // with a line break too.
    QCOMPARE(panel.findChild<QPlainTextEdit *>(QStringLiteral("teAuteurs"))->toPlainText(),
             QStringLiteral("Ada Lovelace (author, 04.05.2023)\nAlan Turing (author, 02.01.2024)\n"));
    QCOMPARE(panel.findChild<QPlainTextEdit *>(QStringLiteral("teMotsCles"))->toPlainText(),
             QStringLiteral("cat\nchat\nsouris\n"));
    // No French description: the summary stays empty.
    QCOMPARE(panel.findChild<QPlainTextEdit *>(QStringLiteral("teResume"))->toPlainText(), QString());
    const QPixmap *icon = panel.findChild<QLabel *>(QStringLiteral("lblIcone"))->pixmap();
    QVERIFY(icon && !icon->isNull());
}

void TestFileAbout::secondUnitReplacesTheFirst()
{
    OmbrixFileAboutV1 panel(nullptr, makeUnit(QStringLiteral("one.obx"), QStringLiteral("Un"), true));
    // The second unit is sparse, so keywords and authors from one.obx would still show if the
    // panel filled its fields without emptying them first.
    QVERIFY(panel.obxSetFileName(makeUnit(QStringLiteral("two.obx"), QStringLiteral("Deux"), false)));
    QCOMPARE(panel.windowTitle(), QStringLiteral("Propriétés du module two.obx"));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("lblTitreValue"))->text(), QStringLiteral("Deux"));
    QCOMPARE(panel.findChild<QPlainTextEdit *>(QStringLiteral("teMotsCles"))->toPlainText(), QString());
    QVERIFY(
        !panel.findChild<QPlainTextEdit *>(QStringLiteral("teAuteurs"))->toPlainText().contains(QStringLiteral("Ada")));
}

void TestFileAbout::failedOpenKeepsContents()
{
    OmbrixFileAboutV1 panel(nullptr, makeUnit(QStringLiteral("kept.obx"), QStringLiteral("Gardé"), true));
    const QString broken = m_root.path() + QStringLiteral("/broken.obx");
    QVERIFY(writeFile(broken, "not a zip archive"));
    // The file exists but is no archive, so the opening fails while the panel already holds a
    // unit; the title must still be that of kept.obx.
    QVERIFY(!panel.obxSetFileName(broken));
    QCOMPARE(panel.windowTitle(), QStringLiteral("Propriétés du module kept.obx"));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("lblTitreValue"))->text(), QStringLiteral("Gardé"));
}

QTEST_MAIN(TestFileAbout)
#include "tst_fileabout.moc"
