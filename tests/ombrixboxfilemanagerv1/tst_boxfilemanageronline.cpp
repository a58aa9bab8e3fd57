#include "logcapture.h"
#include "testmain.h"
#include "maiaxmlrpcclient.h"
#include "ombrixapplicationv1.h"
#include "ombrixboxfilemanagerv1.h"
#include "ombrixfilev1.h"
#include "ombrixmessageboxv1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "standin.h"
#include "standincontrol.h"
#include "urlcatcher.h"
#include "../grovanemainwindow/unitpackage.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTableWidget>
#include <QXmlStreamReader>
#include <QtTest>

using Box = OmbrixBoxFileManagerV1;

// Qt Test pairs functions by name: one ending in _data fills the table for its namesake, which
// then runs once per row. The sign-on, the unit and the desktop handler are shared by the whole
// run, while a test that needs a dialog builds its own Box, so the widgets and message boxes found
// below it belong to that test alone.
class TestBoxFileManagerOnline : public QObject
{
    Q_OBJECT

    QString base;
    // Owned here: made in initTestCase and deleted in cleanupTestCase. It stays null if the first
    // check of initTestCase fails, and deleting null does nothing.
    UnitPackage *unit = nullptr;
    UrlCatcher desktop; // stands for the desktop

    // The string members of each call of a method the service took, in sending order. Qt sends
    // the credentials up front only on a connection that has signed on once: on a new one the
    // call goes first without them, is challenged, and comes again; the challenged try is not a call.
    QList<QVariantMap> sent(const QString &method)
    {
        // The exact header a signed-on call carries: "Basic " and the base64 of user:password, so
        // user a with password b would give "Basic YTpi".
        const QString credentials =
            QStringLiteral("Basic ")
            + QString::fromLatin1(
                (qgetenv("OMBRIX_STANDIN_USER") + ':' + qgetenv("OMBRIX_STANDIN_PASSWORD")).toBase64());
        QList<QVariantMap> calls;
        const QJsonArray seen = QJsonDocument::fromJson(standinGet(QStringLiteral("__requests"))).array();
        for (const QJsonValue &r : seen) {
            const QString body = r.toObject().value(QStringLiteral("body")).toString();
            // The whole tag is matched, not the bare method name, so a search for
            // ombrix.files.getFile does not also count a method whose name merely begins that way.
            if (!body.contains(QStringLiteral("<methodName>") + method + QStringLiteral("</methodName>")))
                continue;
            // A try sent without credentials has no authorization value, which reads as an empty
            // string and differs from the expected header.
            if (r.toObject().value(QStringLiteral("authorization")).toString() != credentials)
                continue;
            QVariantMap members;
            QXmlStreamReader xml(body);
            QString name;
            // A value is filed under the last name read. The struct's own outer value comes before
            // the first name, and the isEmpty test passes over it so that the loop can go down
            // into its members; taking it would swallow the whole struct as one text.
            // IncludeChildElements reads through the type element, so
            // <value><string>un.obx</string></value> gives un.obx.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("name"))
                    name = xml.readElementText();
                else if (xml.isStartElement() && xml.name() == QLatin1String("value") && !name.isEmpty())
                    members.insert(name, xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
            }
            // Added even when no member was found, so the size of the result is the number of
            // calls.
            calls << members;
        }
        return calls;
    }
    // Looks through the whole tree below o and gives null when no descendant has both the type and
    // the object name. The tests use the result directly, so the names they pass must follow those
    // in the dialog.
    template <class T>
    static T *child(QObject *o, const char *name)
    {
        return o->findChild<T *>(QLatin1String(name));
    }
    static OmbrixNetworkAccessManagerV1 *nam() { return OmbrixApplicationV1::obxApp()->networkAccessManager(); }

    // Runs the slot by its name, without a mouse event or a shown window. Caller and box live in
    // the same thread, so the slot has returned when this does; the reply to what it sent comes
    // later.
    void clickPlace(Box &box, const char *button) { QMetaObject::invokeMethod(&box, button); }
    // Waits for the row count because the listing comes over the network. The comparison passes at
    // once if the table already has that many rows, so the wait proves a new answer only when the
    // count changes. On a timeout the macro returns from this helper alone: the failure is
    // recorded, but the calling test goes on.
    void listBox(Box &box, const char *button, int rows)
    {
        clickPlace(box, button);
        QTRY_COMPARE_WITH_TIMEOUT(child<QTableWidget>(&box, "twComplet")->rowCount(), rows, 20000);
    }
    static int messageBoxes(Box &box) { return box.findChildren<OmbrixMessageBoxV1 *>().size(); }
    // Row r of the table and item r of the icon list stand for the same file, and both must have
    // their picture. An empty table gives true, so the rows must be listed first.
    static bool allIconsSet(Box &box)
    {
        QTableWidget *table = child<QTableWidget>(&box, "twComplet");
        QListWidget *icons = child<QListWidget>(&box, "lwSimple");
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0)->icon().isNull() || icons->item(r)->icon().isNull())
                return false;
        return true;
    }
    // Sorted so that the checks do not depend on the order of the rows. The sort compares text,
    // not numbers: "120" comes before "80".
    QStringList column(Box &box, int col)
    {
        QStringList texts;
        QTableWidget *table = child<QTableWidget>(&box, "twComplet");
        for (int r = 0; r < table->rowCount(); ++r)
            texts << table->item(r, col)->text();
        texts.sort();
        return texts;
    }

private slots:
    void initTestCase()
    {
        base = QString::fromLocal8Bit(qgetenv("OMBRIX_STANDIN_BASE"));
        QVERIFY(!base.isEmpty());
        unit = new UnitPackage(UnitPackage::activate(true, false, false, false));
        QVERIFY2(unit->ok, qPrintable(unit->error));
        // From here on QDesktopServices passes file: addresses to the open slot of desktop, so a
        // test can count what would have been opened and no real viewer starts.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
        QSignalSpy status(nam(), &OmbrixNetworkAccessManagerV1::ssoAuthStatus);
        nam()->obxSSOSetLoginPassword(QString::fromLocal8Bit(qgetenv("OMBRIX_STANDIN_USER")),
                                      QString::fromLocal8Bit(qgetenv("OMBRIX_STANDIN_PASSWORD")));
        nam()->obxSSOLogin();
        // The login is answered later, so the status is polled until it reads 1 before the first
        // test may send a call.
        QTRY_COMPARE_WITH_TIMEOUT(nam()->obxGetSSOAuthStatus(), 1, 20000);
    }
    void cleanupTestCase()
    {
        // The handler is a member of this object, so it is unregistered before the object goes
        // away.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        delete unit;
    }
    void init()
    {
        // The tests leave their __set switches in place when they end, and rows that set none
        // expect the default answers; this call before each row keeps them independent of one
        // another.
        standinFreshStart(unit->path());
        desktop.urls.clear();
    }

    // Follows a personal listing through to its cached thumbnails, then lists again to show that
    // the cache spares the second request.
    void personalListingSkipsShortLinesAndFetchesThumbnails()
    {
        Box box(nullptr, Box::obxOpen);
        listBox(box, "on_btnBoxPerso_clicked", 2);
        QCOMPARE(column(box, 3), (QStringList{"deux.obx", "un.obx"}));
        QCOMPARE(column(box, 1), (QStringList{"120", "80"}));
        QCOMPARE(child<QListWidget>(&box, "lwSimple")->count(), 2);
        const QDir thumbs = box.obxGetThumbnailFolder();
        // The pictures are written to the folder once the reply has come, so the files are polled
        // for. Their names carry the box and the unit's name without its suffix.
        QTRY_VERIFY_WITH_TIMEOUT(thumbs.exists(QStringLiteral("obxbox-personnelle-un.png"))
                                     && thumbs.exists(QStringLiteral("obxbox-personnelle-deux.png")),
                                 20000);
        // One request covers the whole listing: the names are joined with semicolons in listing
        // order, and the group list stays empty for the personal box.
        const QList<QVariantMap> asked = sent(QStringLiteral("ombrix.files.getThumbnails"));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().value("filelist").toString(), QStringLiteral("un.obx;deux.obx"));
        QCOMPARE(asked.first().value("fileGrouplist").toString(), QString());
        QTableWidget *table = child<QTableWidget>(&box, "twComplet");
        QTRY_VERIFY_WITH_TIMEOUT(!table->item(0, 0)->icon().isNull() && !table->item(1, 0)->icon().isNull(), 20000);

        // The same listing again finds every picture in the cache.
        standinGet(QStringLiteral("__clear"));
        // Going to the shared box and back makes the dialog ask for the personal listing anew.
        listBox(box, "on_btnBoxPartagee_clicked", 2);
        listBox(box, "on_btnBoxPerso_clicked", 2);
        // Both boxes have two rows, so the row counts above may hold before a reply is in; this
        // waits until the service has recorded a listing request.
        QTRY_VERIFY_WITH_TIMEOUT(!sent(QStringLiteral("ombrix.files.getList")).isEmpty(), 20000);
        QCOMPARE(sent(QStringLiteral("ombrix.files.getThumbnails")).size(), 1); // the shared listing's own
        QVERIFY(!table->item(0, 0)->icon().isNull());
    }

    // The shared box has group lines besides its files, and these fill the list of groups one can
    // save to.
    void sharedListingReadsGroups()
    {
        Box box(nullptr, Box::obxSave);
        listBox(box, "on_btnBoxPartagee_clicked", 2);
        QCOMPARE(column(box, 3), (QStringList{"quatre.obx", "trois.obx"}));
        QComboBox *groups = child<QComboBox>(&box, "cbGroupeSauvegarder");
        // Three groups for two files: sans-fichier owns no listed file and is offered all the
        // same.
        QCOMPARE(groups->count(), 3);
        QCOMPARE(groups->itemText(0), QStringLiteral("classe-a"));
        QCOMPARE(groups->itemText(1), QStringLiteral("classe-b"));
        QCOMPARE(groups->itemText(2), QStringLiteral("sans-fichier"));
        QTableWidget *table = child<QTableWidget>(&box, "twComplet");
        for (int r = 0; r < table->rowCount(); ++r)
            QVERIFY(table->item(r, 4)->data(Box::GroupRole).toString().startsWith(QStringLiteral("classe-")));
        QTRY_VERIFY_WITH_TIMEOUT(
            box.obxGetThumbnailFolder().exists(QStringLiteral("obxbox-partagee-classe-a-trois.png")), 20000);
        // Each file is sent as name:group, joined with semicolons. The blanks around classe-a go
        // out in the request, while the group list and the cached file's name have it without
        // them.
        QTRY_COMPARE_WITH_TIMEOUT(sent(QStringLiteral("ombrix.files.getThumbnails")).size(), 1, 20000);
        QCOMPARE(sent(QStringLiteral("ombrix.files.getThumbnails")).first().value("fileGrouplist").toString(),
                 QStringLiteral("trois.obx: classe-a ;quatre.obx:classe-b"));
    }

    void groupLinesOnly()
    {
        // Percent-encoded so that the semicolons and line breaks survive in the query. Of the
        // three lines, the five-field g line gives the group seule; the two-field h line and the
        // four-field g line give neither a group nor a row.
        standinGet(QStringLiteral("__set?boxshare=")
                + QString::fromLatin1(QUrl::toPercentEncoding("g;0;x;seule;seule\nh;i\ng;1;y;z\n")));
        Box box(nullptr, Box::obxSave);
        clickPlace(box, "on_btnBoxPartagee_clicked");
        QComboBox *groups = child<QComboBox>(&box, "cbGroupeSauvegarder");
        QTRY_COMPARE_WITH_TIMEOUT(groups->count(), 1, 20000);
        QCOMPARE(groups->itemText(0), QStringLiteral("seule"));
        QCOMPARE(child<QTableWidget>(&box, "twComplet")->rowCount(), 0);
        // With no file listed there is nothing to ask a picture for, so no request goes out.
        QVERIFY(sent(QStringLiteral("ombrix.files.getThumbnails")).isEmpty());
    }

    void listingKeepsThreeFieldLines()
    {
        // Three fields are enough for a row: the line with 7 is kept though it has no file name,
        // the two-field line with 8 is dropped, and the full line with 80 is kept. That makes two
        // rows.
        standinGet(QStringLiteral("__set?boxperso=")
                + QString::fromLatin1(QUrl::toPercentEncoding("-;7;03/02/2026\n-;8\n-;80;02/02/2026;deux.obx;\n")));
        Box box(nullptr, Box::obxOpen);
        listBox(box, "on_btnBoxPerso_clicked", 2);
        QCOMPARE(column(box, 1), (QStringList{"7", "80"}));
        QTRY_COMPARE_WITH_TIMEOUT(sent(QStringLiteral("ombrix.files.getThumbnails")).size(), 1, 20000);
        // The row without a name is left out of the thumbnail request, so the list is deux.obx
        // alone with no stray semicolon.
        QCOMPARE(sent(QStringLiteral("ombrix.files.getThumbnails")).first().value("filelist").toString(),
                 QStringLiteral("deux.obx"));
    }

    void thousandsOfRowsAndPicturesInOnePass()
    {
        // Each file's picture and as many of files not listed: the listed ones find their rows
        // by name, the others are neither matched nor written.
        standinGet(QStringLiteral("__set?boxperso=many8000&boxthumb=unmatched"));
        Box box(nullptr, Box::obxOpen);
        listBox(box, "on_btnBoxPerso_clicked", 8000);
        // The longer limit allows for 8000 pictures to be decoded, written and set on both views.
        QTRY_VERIFY_WITH_TIMEOUT(allIconsSet(box), 90000);
        // The dialog shows a busy cursor while it works, so a null override cursor marks the end
        // of the pass; the folder is counted after that.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::overrideCursor(), nullptr, 20000);
        const QStringList written = box.obxGetThumbnailFolder().entryList(QDir::Files);
        // The exact count shows that no unlisted picture was written beside the listed ones.
        // Numbering starts at f0, so f7999 is the last file.
        QCOMPARE(written.size(), 8000);
        QVERIFY(written.contains(QStringLiteral("obxbox-personnelle-f7999.png")));
        QVERIFY(!written.contains(QStringLiteral("obxbox-personnelle-autre-f0.png")));
    }

    // A picture that announces an excessive size must leave a line in the log, no cached file and
    // no icon.
    void pictureDeclaringHugeSizeIsRefused()
    {
        standinGet(QStringLiteral("__set?boxthumb=huge"));
        LogCapture log;
        Box box(nullptr, Box::obxOpen);
        listBox(box, "on_btnBoxPerso_clicked", 2);
        // An icon that stays empty cannot be waited for. The test waits for the request to be
        // recorded and then for the busy cursor to go, and only then checks that nothing was set.
        QTRY_VERIFY_WITH_TIMEOUT(!sent(QStringLiteral("ombrix.files.getThumbnails")).isEmpty(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::overrideCursor(), nullptr, 20000);
        QVERIFY(log.contains(QStringLiteral("20000")));
        QVERIFY(box.obxGetThumbnailFolder().entryList(QDir::Files).isEmpty());
        QVERIFY(child<QTableWidget>(&box, "twComplet")->item(0, 0)->icon().isNull());
    }

    void download_data()
    {
        // The written column is the start of the expected file name, not the whole: in the last
        // row the service gives no name and the dialog makes up one with that prefix.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("written");
        QTest::newRow("named") << ""
                               << "un.obx";
        QTest::newRow("folders dropped") << "nested"
                                         << "un.obx";
        QTest::newRow("no name") << "noname"
                                 << "OmbrixBoxFileManagerV1-";
    }
    void download()
    {
        QFETCH(QString, mode);
        QFETCH(QString, written);
        if (!mode.isEmpty())
            standinGet(QStringLiteral("__set?boxfile=") + mode);
        // Shows that the file was written by this row and not left by an earlier one. The two
        // seconds allow for file times coarser than the clock: at 10:00:05.4 the limit is
        // 10:00:03.4, so a time stored as 10:00:05 still passes.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
        Box box(nullptr, Box::obxOpen);
        listBox(box, "on_btnBoxPerso_clicked", 2);
        QSignalSpy selected(&box, &Box::signalObxFileSelected);
        // The call returns before the file is there; signalObxFileSelected tells that it has been
        // downloaded and chosen.
        QVERIFY(box.ouvertureFichier(QStringLiteral("un.obx"), QString(), false));
        QVERIFY(selected.wait(20000));
        const QString opened = box.obxGetFile()->obxFileGetFileName();
        // Comparing the folder itself is what proves the nested row: folders in the name sent by
        // the service must not lead to a subfolder or elsewhere.
        QCOMPARE(QFileInfo(opened).absolutePath(), Box::obxDownloadFolder().absolutePath());
        QVERIFY2(QFileInfo(opened).fileName().startsWith(written), qPrintable(opened));
        QVERIFY(QFileInfo(opened).lastModified() >= before);
        // A unit is handed over by the signal, never through the desktop as other documents are.
        QVERIFY(desktop.urls.isEmpty());
        QCOMPARE(sent(QStringLiteral("ombrix.files.getFile")).last().value("filename").toString(),
                 QStringLiteral("un.obx"));
    }

    // Neither a document of another kind nor a refusal may emit signalObxFileSelected, which is
    // for units.
    void downloadOtherDocumentOrRefused()
    {
        Box box(nullptr, Box::obxOpen);
        listBox(box, "on_btnBoxPerso_clicked", 2);
        QSignalSpy selected(&box, &Box::signalObxFileSelected);
        QSignalSpy error(&box, &Box::signalObxBoxFileManagerDownloadError);
        standinGet(QStringLiteral("__set?boxfile=pdf"));
        box.ouvertureFichier(QStringLiteral("un.obx"), QString(), false);
        QTRY_COMPARE_WITH_TIMEOUT(desktop.urls.size(), 1, 20000);
        QCOMPARE(desktop.urls.first().toLocalFile(), Box::obxDownloadFolder().absoluteFilePath("notice.pdf"));
        standinGet(QStringLiteral("__set?boxfile=refused"));
        box.ouvertureFichier(QStringLiteral("un.obx"), QString(), false);
        QVERIFY(error.wait(20000));
        QCOMPARE(selected.size(), 0);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // The opened column says whether the document goes to the desktop. The script, the desktop
    // entry and the web page are downloaded but not opened; the picture and the PDF are.
    void nonUnitDownloads_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("opened");
        QTest::newRow("script") << "script"
                                << "lancer.sh" << false;
        QTest::newRow("desktop entry") << "desktop"
                                       << "run.desktop" << false;
        QTest::newRow("web page") << "html"
                                  << "page.html" << false;
        QTest::newRow("picture") << "picture"
                                 << "photo.png" << true;
        QTest::newRow("PDF") << "pdf"
                             << "notice.pdf" << true;
    }
    void nonUnitDownloads()
    {
        QFETCH(QString, mode);
        QFETCH(QString, name);
        QFETCH(bool, opened);
        standinGet(QStringLiteral("__set?boxfile=") + mode);
        Box box(nullptr, Box::obxOpen);
        listBox(box, "on_btnBoxPartagee_clicked", 2);
        QSignalSpy selected(&box, &Box::signalObxFileSelected);
        box.ouvertureFichier(QStringLiteral("trois.obx"), QStringLiteral("classe-a"), false);
        const QString landed = Box::obxDownloadFolder().absoluteFilePath(name);
        // The file must land in the download folder in both cases, whether or not it is opened
        // afterwards.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(landed).isFile(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::overrideCursor(), nullptr, 20000);
        // In Qt's flags the two low hex digits are group and others. A folder with mode 0700 has
        // 00 there and passes, while 0750 would leave 0x50 and fail.
        const QFile::Permissions folder = QFileInfo(Box::obxDownloadFolder().absolutePath()).permissions();
        QCOMPARE(int(folder & 0x0077), 0); // nothing for the group and the others
        QVERIFY(folder & QFile::WriteOwner);
        // The download folder must be a place of its own: nothing may lie directly in the
        // temporary directory under the document's name.
        QVERIFY(!QFileInfo::exists(QDir::tempPath() + QLatin1Char('/') + name));
        QCOMPARE(selected.size(), 0);
        QCOMPARE(desktop.urls.size(), opened ? 1 : 0);
        // A document that is not opened is said so.
        QCOMPARE(messageBoxes(box), opened ? 0 : 1);
    }

    // A name too long for the file system must end in one message box, with no unit selected and
    // no file left behind.
    void downloadUnderAnOverlongNameIsReported()
    {
        standinGet(QStringLiteral("__set?boxfile=longname"));
        Box box(nullptr, Box::obxOpen);
        listBox(box, "on_btnBoxPerso_clicked", 2);
        QSignalSpy selected(&box, &Box::signalObxFileSelected);
        box.ouvertureFichier(QStringLiteral("un.obx"), QString(), false);
        QTRY_COMPARE_WITH_TIMEOUT(messageBoxes(box), 1, 20000);
        QCOMPARE(selected.size(), 0);
        // Takes the longest label in the message box. Staying under 400 characters shows that the
        // overlong name is not repeated in full to the user.
        int longest = 0;
        for (QLabel *label : box.findChild<OmbrixMessageBoxV1 *>()->findChildren<QLabel *>())
            longest = qMax(longest, label->text().size());
        QVERIFY2(longest < 400, qPrintable(QString::number(longest)));
        QVERIFY(Box::obxDownloadFolder().entryList(QDir::Files).isEmpty());
    }

    // Puts a symbolic link where the download will be written, pointing to another file in the
    // home folder. The download must replace the link itself and leave its target as it was.
    void downloadReplacesAPlantedLink()
    {
        const QString victim = QDir::homePath() + QStringLiteral("/victime.txt");
        QFile v(victim);
        QVERIFY(v.open(QIODevice::WriteOnly));
        v.write("intact");
        v.close();
        const QString planted = Box::obxDownloadFolder().absoluteFilePath(QStringLiteral("un.obx"));
        QVERIFY(QFile::link(victim, planted));
        Box box(nullptr, Box::obxOpen);
        listBox(box, "on_btnBoxPerso_clicked", 2);
        QSignalSpy selected(&box, &Box::signalObxFileSelected);
        box.ouvertureFichier(QStringLiteral("un.obx"), QString(), false);
        QVERIFY(selected.wait(20000));
        // Writing through the link would have kept it and overwritten victime.txt, so both the
        // link and the target's content are checked.
        QVERIFY(!QFileInfo(planted).isSymLink());
        QFile check(victim);
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), QByteArray("intact"));
    }

    void upload_data()
    {
        QTest::addColumn<QString>("switchText");
        QTest::addColumn<QString>("dest");
        QTest::addColumn<bool>("saved");
        QTest::newRow("own name") << ""
                                  << "same" << true;
        QTest::newRow("other name") << ""
                                    << "autre.obx" << true;
        QTest::newRow("refused") << "boxupload=refused"
                                 << "same" << false;
        QTest::newRow("bare true") << "boxupload=true"
                                   << "same" << true;
        // Only an explicit yes is a save.
        QTest::newRow("empty status") << "boxupload=empty"
                                      << "same" << false;
        QTest::newRow("empty struct") << "boxupload=emptystruct"
                                      << "same" << false;
        QTest::newRow("no status") << "boxupload=nostatus"
                                   << "same" << false;
        QTest::newRow("500") << "boxupload=500"
                             << "same" << false;
        QTest::newRow("bare false") << "boxupload=false"
                                    << "same" << false;
    }
    void upload()
    {
        QFETCH(QString, switchText);
        QFETCH(QString, dest);
        QFETCH(bool, saved);
        if (!switchText.isEmpty())
            standinGet(QStringLiteral("__set?") + switchText);
        Box box(nullptr, Box::obxSave);
        listBox(box, "on_btnBoxPartagee_clicked", 2);
        QSignalSpy done(&box, &Box::signalObxFileSaved);
        box.slotUploadFile(unit->path(), QStringLiteral("classe-a"), dest);
        QVERIFY(done.wait(20000));
        // The signal's arguments are the place, the file name and whether the save succeeded.
        QCOMPARE(done.first().at(2).toBool(), saved);
        // After a failure the place is reported as obxPC, although the upload was meant for the
        // shared box.
        QCOMPARE(done.first().at(0).value<Box::enumOmbrixBoxFileManagerSavingLocation>(),
                 saved ? Box::obxBoxShare : Box::obxPC);
        // Exactly one call in every row: a refused or failed upload is not sent again.
        const QList<QVariantMap> calls = sent(QStringLiteral("ombrix.files.setFile"));
        QCOMPARE(calls.size(), 1);
        QFile file(unit->path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        // The digest is taken over the raw bytes of the file, in hex, while the content itself
        // travels as base64.
        QCOMPARE(calls.first().value("fichier_md5").toString(),
                 QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex()));
        QCOMPARE(calls.first().value("fichier_content").toString().toLatin1(), content.toBase64());
        QCOMPARE(calls.first().value("fichier_nom").toString(), dest == "same" ? QStringLiteral("unit.obx") : dest);
        QCOMPARE(calls.first().value("groupe_nom").toString(), QStringLiteral("classe-a"));
    }

    // The missing file is noticed before a request is made, so the signal has already been emitted
    // when slotUploadFile returns and no wait is needed.
    void unreadableUnitIsReportedNotSaved()
    {
        Box box(nullptr, Box::obxSave);
        listBox(box, "on_btnBoxPerso_clicked", 2);
        QSignalSpy done(&box, &Box::signalObxFileSaved);
        box.slotUploadFile(QDir::homePath() + QStringLiteral("/absent.obx"), QString(), QStringLiteral("same"));
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().at(0).value<Box::enumOmbrixBoxFileManagerSavingLocation>(), Box::obxPC);
        QVERIFY(!done.first().at(2).toBool());
        QVERIFY(sent(QStringLiteral("ombrix.files.setFile")).isEmpty());
    }

    // The typed name and the double-clicked row differ on purpose, to show which of them the
    // confirmation applies to.
    void replaceSavesTheConfirmedFile()
    {
        Box box(nullptr, Box::obxSave);
        QVERIFY(box.obxGetFile()->obxFileOpen(unit->path(), QStringLiteral("zip")));
        listBox(box, "on_btnBoxPerso_clicked", 2);
        QLineEdit *name = child<QLineEdit>(&box, "leNomFichierSauvegarder");
        name->setText(QStringLiteral("deux"));
        QTableWidget *table = child<QTableWidget>(&box, "twComplet");
        // The row is searched for because its position is not taken for granted. The loop has no
        // bound of its own and relies on un.obx being in the default listing.
        int row = 0;
        while (table->item(row, 3)->text() != QLatin1String("un.obx"))
            ++row;
        // Stands for a double click on the name. The question is found right after it, so the
        // dialog shows it without blocking, and the test answers by emitting its OK signal.
        emit table->itemDoubleClicked(table->item(row, 3));
        OmbrixMessageBoxV1 *question = box.findChild<OmbrixMessageBoxV1 *>(QStringLiteral("replaceConfirmation"));
        QVERIFY(question);
        QVERIFY(question->findChild<QLabel *>(QStringLiteral("lblTexte"))
                    ->text()
                    .contains(QStringLiteral("Êtes-vous certain de vouloir remplacer le fichier un.obx ?")));
        QSignalSpy done(&box, &Box::signalObxFileSaved);
        emit question->signalObxMessageBoxOK();
        // OK replaces the file asked about, not the one whose name was typed.
        QVERIFY(done.wait(20000));
        QVERIFY(done.first().at(2).toBool());
        QCOMPARE(done.first().at(1).toString(), QStringLiteral("un.obx"));
        QCOMPARE(sent(QStringLiteral("ombrix.files.setFile")).size(), 1);
        QCOMPARE(sent(QStringLiteral("ombrix.files.setFile")).first().value("fichier_nom").toString(),
                 QStringLiteral("un.obx"));

        // The confirmation was for un.obx alone: another listed name still asks.
        delete question;
        // The first question has been deleted, so the one found below by the same object name can
        // only be new. deux becomes deux.obx, which is listed too.
        name->setText(QStringLiteral("deux"));
        QMetaObject::invokeMethod(&box, "on_btnNomFichierSauvegarder_clicked");
        QVERIFY(box.findChild<OmbrixMessageBoxV1 *>(QStringLiteral("replaceConfirmation")));
        // Still the single upload from before: the new question has not been answered, so nothing
        // more is sent or reported.
        QCOMPARE(sent(QStringLiteral("ombrix.files.setFile")).size(), 1);
        QCOMPARE(done.size(), 1);
    }

    // The question matches the name that would be written, exactly, and names the whole file.
    void replaceAsksForTheExactFileOnly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("asked"); // the file named by the question; empty: none, sent at once
        // un would be saved as un.obx, which is not the listed un.v2.obx, so no question is asked
        // even though the names share their beginning.
        QTest::newRow("base name of another") << "un"
                                              << "";
        // The part after the dot is not taken for a suffix: .obx is added to the whole of un.v2,
        // and the result is the listed file.
        QTest::newRow("exact, suffix added") << "un.v2"
                                             << "un.v2.obx";
        QTest::newRow("exact, typed whole") << "un.v2.obx"
                                            << "un.v2.obx";
        // Names are compared with their case, so UN.V2.obx counts as a new file.
        QTest::newRow("other case") << "UN.V2"
                                    << "";
    }
    void replaceAsksForTheExactFileOnly()
    {
        QFETCH(QString, typed);
        QFETCH(QString, asked);
        standinGet(QStringLiteral("__set?boxperso=")
                   + QString::fromLatin1(QUrl::toPercentEncoding("-;120;01/02/2026;un.v2.obx;\n")));
        Box box(nullptr, Box::obxSave);
        QVERIFY(box.obxGetFile()->obxFileOpen(unit->path(), QStringLiteral("zip")));
        listBox(box, "on_btnBoxPerso_clicked", 1);
        child<QLineEdit>(&box, "leNomFichierSauvegarder")->setText(typed);
        QSignalSpy done(&box, &Box::signalObxFileSaved);
        QMetaObject::invokeMethod(&box, "on_btnNomFichierSauvegarder_clicked");
        OmbrixMessageBoxV1 *question = box.findChild<OmbrixMessageBoxV1 *>(QStringLiteral("replaceConfirmation"));
        // Both sides are reduced to yes or no: a question must exist exactly when the row names a
        // file for it.
        QCOMPARE(question != nullptr, !asked.isEmpty());
        if (question) {
            QVERIFY(sent(QStringLiteral("ombrix.files.setFile")).isEmpty());
            QCOMPARE(question->findChild<QLabel *>(QStringLiteral("lblTexte"))->text(),
                     QStringLiteral("Êtes-vous certain de vouloir remplacer le fichier %1 ?").arg(asked));
            emit question->signalObxMessageBoxOK();
        }
        // The count is looked at first because wait() waits for a further signal and would time
        // out if the only one had already come.
        QVERIFY(done.count() == 1 || done.wait(20000));
        QVERIFY(done.first().at(2).toBool());
        const QList<QVariantMap> calls = sent(QStringLiteral("ombrix.files.setFile"));
        QCOMPARE(calls.size(), 1);
        // Without a question the expected name is the typed one passed through the dialog's own
        // naming, so un is expected as un.obx.
        QCOMPARE(calls.first().value("fichier_nom").toString(), asked.isEmpty() ? Box::obxFinalSaveName(typed) : asked);
    }

    // Goes through the save button instead of calling slotUploadFile, so the name and the group
    // come from the widgets.
    void saveButtonUploadsToTheChosenGroup()
    {
        Box box(nullptr, Box::obxSave);
        QVERIFY(box.obxGetFile()->obxFileOpen(unit->path(), QStringLiteral("zip")));
        listBox(box, "on_btnBoxPartagee_clicked", 2);
        // classe-b is not the first entry, so finding it in the request shows that the choice was
        // used.
        child<QComboBox>(&box, "cbGroupeSauvegarder")->setCurrentText(QStringLiteral("classe-b"));
        // The blanks around the name must go and the suffix must be added: " nouveau " is saved as
        // nouveau.obx.
        child<QLineEdit>(&box, "leNomFichierSauvegarder")->setText(QStringLiteral(" nouveau "));
        QSignalSpy done(&box, &Box::signalObxFileSaved);
        QMetaObject::invokeMethod(&box, "on_btnNomFichierSauvegarder_clicked");
        QVERIFY(done.wait(20000));
        QVERIFY(done.first().at(2).toBool());
        QCOMPARE(done.first().at(1).toString(), QStringLiteral("nouveau.obx"));
        const QList<QVariantMap> calls = sent(QStringLiteral("ombrix.files.setFile"));
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().value("fichier_nom").toString(), QStringLiteral("nouveau.obx"));
        QCOMPARE(calls.first().value("groupe_nom").toString(), QStringLiteral("classe-b"));

        // A listed name asks before replacing and sends nothing.
        standinGet(QStringLiteral("__clear"));
        // trois becomes trois.obx, which the shared listing holds.
        child<QLineEdit>(&box, "leNomFichierSauvegarder")->setText(QStringLiteral("trois"));
        QMetaObject::invokeMethod(&box, "on_btnNomFichierSauvegarder_clicked");
        QVERIFY(box.findChild<QWidget *>(QStringLiteral("replaceConfirmation")));
        QCOMPARE(done.size(), 1);
        QVERIFY(sent(QStringLiteral("ombrix.files.setFile")).isEmpty());
    }

    // A download that cannot reach the service must bring the dialog to its sign-on page and take
    // the busy cursor away.
    void networkErrorShowsTheSignOnPage()
    {
        Box box(nullptr, Box::obxOpen);
        listBox(box, "on_btnBoxPerso_clicked", 2);
        // Listening for a moment gets a free port from the system. Once the server is closed
        // nothing answers there, so the connection fails at once, without a wait for a timeout.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        box.obxGetRpcClient()->setUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/index.php").arg(port)));
        QSignalSpy selected(&box, &Box::signalObxFileSelected);
        box.ouvertureFichier(QStringLiteral("un.obx"), QString(), true);
        QStackedWidget *stack = child<QStackedWidget>(&box, "stackedWidgetOmbrixBoxFileManager");
        QTRY_COMPARE_WITH_TIMEOUT(stack->currentWidget()->objectName(),
                                  QStringLiteral("pageOmbrixBoxFileManagerSSOLogin"), 20000);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QCOMPARE(selected.size(), 0);
    }

    // A cached name is made of the box's prefix and the unit's name, with .obx turned into .png.
    void cacheNamesStayInTheFolder_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cache");
        QTest::newRow("personal") << int(Box::obxBoxPerso) << "un.obx"
                                  << "obxbox-personnelle-un.png";
        // Each .obx is replaced, not just the last, hence the two .png.
        QTest::newRow("shared") << int(Box::obxBoxShare) << "g-a.obx.obx"
                                << "obxbox-partagee-g-a.png.png";
        // What comes before the last slash is dropped, the prefix included, so the result is a
        // bare x.png in the cache folder.
        QTest::newRow("folders") << int(Box::obxBoxShare) << "../../x.obx"
                                 << "x.png";
        // The last part is .., which is no file name; the result is empty.
        QTest::newRow("dots only") << int(Box::obxBoxPerso) << "a/.."
                                   << "";
    }
    void cacheNamesStayInTheFolder()
    {
        QFETCH(int, place);
        QFETCH(QString, name);
        QFETCH(QString, cache);
        QCOMPARE(Box::obxThumbnailCacheName(Box::enumOmbrixBoxFileManagerSavingLocation(place), name), cache);
    }
};

// HOME and TMPDIR are set before the application is created, so that the home and temporary paths
// asked for later lead into the temporary directory. home is declared before the application and
// the test object, so it is destroyed after them and the files are there as long as they are in
// use.
int main(int argc, char **argv)
{
    ombrixStandinReexec(argc, argv, "--boxes");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("TMPDIR", home.path().toLocal8Bit());
    OMBRIX_TEST_APPLICATION(app, argc, argv);
    TestBoxFileManagerOnline tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_boxfilemanageronline.moc"
