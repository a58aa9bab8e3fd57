#include "ombrixapplicationv1.h"
#include "testmain.h"
#include "ombrixfilev1.h"
#include "ombrixmediathequegetv1.h"
#include "standin.h"
#include "standincontrol.h"
#include "urlcatcher.h"
#include "../grovanemainwindow/unitpackage.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QXmlStreamReader>
#include <QtTest>

using Get = OmbrixMediathequeGetV1;

// The media library browser against the stand-in's search service.
class TestMediathequeGet : public QObject
{
    Q_OBJECT
    UnitPackage *unit = nullptr;
    // File addresses given to QDesktopServices end up in its urls list, so a test can count what
    // was handed over without a program being started.
    UrlCatcher desktop; // stands for the desktop
    QString base;

    // The members of the first struct sent with each call of a method, in sending order.
    QList<QVariantMap> sent(const QString &method)
    {
        // Gets one entry for each recorded request whose body names the method, so the size of the
        // list is the number of calls sent and the last entry is the latest one.
        QList<QVariantMap> calls;
        const QJsonArray seen = QJsonDocument::fromJson(standinGet(QStringLiteral("__requests"))).array();
        for (const QJsonValue &r : seen) {
            const QString body = r.toObject().value(QStringLiteral("body")).toString();
            // The tags are part of the text looked for, so a method whose name merely begins with
            // the wanted one does not match.
            if (!body.contains(QStringLiteral("<methodName>") + method + QStringLiteral("</methodName>")))
                continue;
            // Member names are paired with the string element that follows them. Values of another
            // type leave no key, so looking one up gives an empty text rather than an error.
            QVariantMap members;
            QXmlStreamReader xml(body);
            QString name;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("name"))
                    name = xml.readElementText();
                else if (xml.isStartElement() && xml.name() == QLatin1String("string") && !name.isEmpty())
                    members.insert(name, xml.readElementText());
            }
            // Added even when no string member was found, otherwise the number of calls would come
            // out too low.
            calls << members;
        }
        return calls;
    }
    template <class T>
    static T *child(QObject *o, const char *name)
    {
        // The search goes through all descendants, and the result is null when no widget has both
        // this type and this object name. Callers use it unchecked, so renaming a widget in the
        // browser means renaming it here.
        return o->findChild<T *>(QLatin1String(name));
    }
    static int rowOf(Get &get, const QString &title)
    {
        // Compares the whole text of column 0 and gives the first match, or -1. Cells may have no
        // item at all, hence the null test before reading the text.
        QTableWidget *table = child<QTableWidget>(&get, "twMediathequeGetComplet");
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0) && table->item(r, 0)->text() == title)
                return r;
        return -1;
    }
    // The answer of any call (the thumbnails of the previous search too) ends the waiting
    // page; each call holds a wait cursor until its answer, so none left means all answered.
    static bool searchDone(Get &get)
    {
        return child<QStackedWidget>(&get, "OmbrixMediathequeGetV1InfoPanel")->currentWidget()->objectName()
            == QLatin1String("OmbrixMediathequeGetV1ThumbnailPage")
            && !QApplication::overrideCursor();
    }
    void search(Get &get, const QString &text)
    {
        // Clearing first makes the search independent of the keywords typed before it. Tests that
        // want keywords to add up, as "chat" then "chien" giving "chat;chien", call obxSearch
        // directly instead.
        get.obxClearResults(true);
        get.obxSearch(text);
        QTRY_VERIFY_WITH_TIMEOUT(searchDone(get), 20000);
    }

private slots:
    void initTestCase()
    {
        base = QString::fromLocal8Bit(qgetenv("OMBRIX_STANDIN_BASE"));
        QVERIFY(!base.isEmpty());
        // Kept for the whole run, since tests open, copy and compare the package by its path. It
        // is deleted in cleanupTestCase.
        unit = new UnitPackage(UnitPackage::activate(true, false, false, false));
        QVERIFY(unit->ok);
        // The path travels inside a query string, so it is percent-encoded: a raw "&" or "#" in a
        // folder name would cut it short.
        standinGet(QStringLiteral("__set?unit=") + QString::fromLatin1(QUrl::toPercentEncoding(unit->path())));
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    }
    void cleanupTestCase()
    {
        // The handler goes before the test object does, as desktop is a member and
        // QDesktopServices keeps just a pointer to it.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        delete unit;
    }
    void init()
    {
        // Tests compare request counts with fixed numbers, such as one obx.getThumbnails, so
        // nothing recorded by an earlier test or data row may remain. The caught addresses are
        // emptied for the same reason.
        standinFreshStart(unit->path());
        desktop.urls.clear();
    }

    void searchStruct_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("families");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("recherche");
        QTest::addColumn<QString>("mimes");
        QTest::addColumn<bool>("appName");
        // A lone star is sent as "%", the wildcard the search service is given.
        QTest::newRow("star") << QStringList{"*"} << 0 << "mediatheque"
                              << "%"
                              << "" << true;
        // Keywords are trimmed and joined with ";" in typing order: "chat" then " chien " gives
        // "chat;chien" in the second call.
        QTest::newRow("two keywords") << QStringList{"chat", " chien "} << 0 << "mediatheque"
                                      << "chat;chien"
                                      << "" << true;
        QTest::newRow("blanks add nothing") << QStringList{"chat", "   "} << 0 << "mediatheque"
                                            << "chat"
                                            << "" << true;
        // Families are bit flags, and their names are joined with "|" in the fixed order audio,
        // image, text, video. With no flag set the member is an empty text, as in the rows above.
        QTest::newRow("image and video") << QStringList{"chat"}
                                         << int(Get::obxMediathequeFileMimeImage | Get::obxMediathequeFileMimeVideo)
                                         << "mediatheque"
                                         << "chat"
                                         << "image|video" << true;
        QTest::newRow("all families") << QStringList{"chat"} << 15 << "fichiers"
                                      << "chat"
                                      << "audio|image|text|video" << true;
        // The value 2 stands for images alone. This service is the one case here where appName
        // must be absent from the struct.
        QTest::newRow("data service") << QStringList{"chat"} << 2 << "data"
                                      << "chat"
                                      << "image" << false;
    }
    void searchStruct()
    {
        QFETCH(QStringList, typed);
        QFETCH(int, families);
        QFETCH(QString, service);
        QFETCH(QString, recherche);
        QFETCH(QString, mimes);
        QFETCH(bool, appName);
        Get get(nullptr, service);
        get.obxSetSearchFileMimes(Get::enumMediathequeSearchFileMimes(families));
        int searches = 0;
        // The keywords go in one at a time without clearing between them, and each search is
        // waited for before the next. A blank entry is typed too but not counted, so the size
        // check below fails if it causes a request.
        for (const QString &t : typed) {
            get.obxSearch(t);
            searches += t.trimmed().isEmpty() ? 0 : 1;
            QTRY_VERIFY_WITH_TIMEOUT(searchDone(get), 20000);
        }
        const QList<QVariantMap> calls = sent(QStringLiteral("obx.getSearchList"));
        QCOMPARE(calls.size(), searches);
        // Keywords accumulate, so the last call is the one that carries them all.
        const QVariantMap last = calls.last();
        QCOMPARE(last.value(QStringLiteral("recherche")).toString(), recherche);
        QCOMPARE(last.value(QStringLiteral("boolcond")).toString(), QStringLiteral("AND"));
        QCOMPARE(last.value(QStringLiteral("document_mime")).toString(), mimes);
        QCOMPARE(last.contains(QStringLiteral("appName")), appName);
        if (appName)
            QCOMPARE(last.value(QStringLiteral("appName")).toString(), QStringLiteral("grovane-dotline"));
    }

    void resultsDetailsAndThumbnails()
    {
        Get get(nullptr, QStringLiteral("mediatheque"));
        search(get, QStringLiteral("*"));
        // The column numbers used below follow this table: 0 holds the title, 3 the size text, 4 a
        // number and 5 a person's name.
        QTableWidget *table = child<QTableWidget>(&get, "twMediathequeGetComplet");
        // The hit without a title is left out.
        QCOMPARE(table->rowCount(), 5);
        const int row = rowOf(get, QStringLiteral("Chat tigré"));
        QVERIFY(row >= 0);
        QCOMPARE(table->item(row, 3)->text(), QStringLiteral(" 2 Ko"));
        QCOMPARE(table->item(row, 4)->data(Qt::DisplayRole).toInt(), 4);
        QCOMPARE(table->item(row, 5)->text(), QStringLiteral("Élise Martin"));
        QCOMPARE(table->item(rowOf(get, QStringLiteral("Chien")), 3)->text(), QStringLiteral(" 4.8 Mo"));
        QListWidget *others = child<QListWidget>(&get, "lwRechercheHierarchie");
        QCOMPARE(others->count(), 3); // "animal", "" and "félin", each once
        // Selecting the row is what fills the detail labels, sets the current resource and enables
        // the download button, so the checks that follow depend on it.
        table->selectRow(row);
        QCOMPARE(child<QLabel>(&get, "lblRessourceIDValue")->text(), QStringLiteral("101"));
        QCOMPARE(child<QLabel>(&get, "OmbrixMediathequeGetV1lblTitre")->text(), QStringLiteral("Chat tigré"));
        QCOMPARE(get.obxGetCurrentResource(), QStringLiteral("101"));
        QVERIFY(child<QPushButton>(&get, "btnTelecharger")->isEnabled());
        // The thumbnails the answer lacked are fetched and written under the hit's name.
        const QString thumb = get.obxThumbnailFolder().absoluteFilePath(QStringLiteral("chat.png"));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(thumb).size() > 0, 20000);
        // One request covers several hits: their numbers are joined with commas in a single ids
        // member.
        QCOMPARE(sent(QStringLiteral("obx.getThumbnails")).size(), 1);
        QVERIFY(sent(QStringLiteral("obx.getThumbnails"))
                    .first()
                    .value(QStringLiteral("ids"))
                    .toString()
                    .startsWith("101,102"));
        QListWidget *icons = child<QListWidget>(&get, "lwMediathequeGetSimple");
        // The icon list is read with the table's row number, so both views have to keep the hits
        // in the same order.
        QTRY_VERIFY_WITH_TIMEOUT(!icons->item(row)->icon().isNull(), 20000);
        // A new search of the same hits asks for no thumbnail.
        search(get, QStringLiteral("chat"));
        QCOMPARE(sent(QStringLiteral("obx.getThumbnails")).size(), 1);
    }

    void thumbnailDeclaringHugeSizeIsRefused()
    {
        standinGet(QStringLiteral("__set?mediathumb=huge"));
        Get get(nullptr, QStringLiteral("mediatheque"));
        search(get, QStringLiteral("*"));
        // Two waits in this order: first the request must have been recorded, then its answer must
        // have been handled. Looking at the folder sooner would find it empty whether or not the
        // thumbnail was refused.
        QTRY_VERIFY_WITH_TIMEOUT(!sent(QStringLiteral("obx.getThumbnails")).isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(searchDone(get), 20000);
        // Neither decoded nor kept: the next search asks again.
        QVERIFY(get.obxThumbnailFolder().entryList(QDir::Files).isEmpty());
        // The hit still shows an icon although its thumbnail was refused.
        QVERIFY(!child<QListWidget>(&get, "lwMediathequeGetSimple")->item(rowOf(get, QStringLiteral("Chat tigré")))
                     ->icon()
                     .isNull());
    }

    void noResultOffersTheAlert()
    {
        Get get(nullptr, QStringLiteral("data"));
        get.obxSearch(QStringLiteral("soleil"));
        QTRY_VERIFY_WITH_TIMEOUT(searchDone(get), 20000);
        // Typed without clearing, so both words belong to the failed search and both appear in the
        // reminder field.
        get.obxSearch(QStringLiteral("lune"));
        QTRY_VERIFY_WITH_TIMEOUT(searchDone(get), 20000);
        QCOMPARE(child<QStackedWidget>(&get, "stackedWidget")->currentWidget()->objectName(),
                 QStringLiteral("pageEchec"));
        // Each word is preceded by " + " in the field, which leaves a leading space. The alert
        // sent after the click carries the same text without that space.
        QCOMPARE(child<QLineEdit>(&get, "leRechercheRappel")->text(), QStringLiteral(" + soleil + lune"));
        child<QPushButton>(&get, "btnSignaler")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!sent(QStringLiteral("obx.sendAlertNoRessource")).isEmpty(), 20000);
        QCOMPARE(sent(QStringLiteral("obx.sendAlertNoRessource")).first().value(QStringLiteral("mot")).toString(),
                 QStringLiteral("+ soleil + lune"));
    }

    void downloadOpensAUnitInTheCache()
    {
        Get get(nullptr, QStringLiteral("mediatheque"));
        // The spy is created before the click so that no emission is missed. The second argument
        // of the signal is 1 when a unit was opened and 0 when the file went to the desktop.
        QSignalSpy downloaded(&get, &Get::signalMediathequeFileDownloaded);
        search(get, QStringLiteral("chat"));
        child<QTableWidget>(&get, "twMediathequeGetComplet")->selectRow(0);
        child<QPushButton>(&get, "btnTelecharger")->click();
        QTRY_COMPARE_WITH_TIMEOUT(downloaded.count(), 1, 20000);
        QCOMPARE(downloaded.at(0).at(1).toInt(), 1);
        const QString cached = get.obxDownloadFolder().absoluteFilePath(QStringLiteral("chat.obx"));
        // The browser's file object must now be the cached copy and must have read its contents,
        // which the file list shows by not being empty.
        QCOMPARE(get.obxGetFile()->obxFileGetFileName(), cached);
        QVERIFY(!get.obxGetFile()->obxFileGetFileList().isEmpty());
        // Qt's permission flags are hexadecimal digits: 0x0070 covers the group and 0x0007 the
        // others. A result of zero means neither has any right on the cache folder.
        QCOMPARE(QFileInfo(get.obxDownloadFolder().absolutePath()).permissions() & 0x0077, QFileDevice::Permissions());
        QCOMPARE(QFileInfo(cached).absolutePath(),
                 QDir::homePath() + QStringLiteral("/grovane/.obxbox_cache/grovane-dotline"));
    }

    void cachedHitOpensWithoutRequest()
    {
        Get get(nullptr, QStringLiteral("mediatheque"));
        const QString cached = get.obxDownloadFolder().absoluteFilePath(QStringLiteral("chat.obx"));
        // The copy takes the name under which the hit would be downloaded. QFile::copy does not
        // overwrite, so this check also needs the cache to hold no chat.obx at this point.
        QVERIFY(QFile::copy(unit->path(), cached));
        standinGet(QStringLiteral("__set?md5=") + OmbrixFileV1::obxFileMD5(cached));
        QSignalSpy downloaded(&get, &Get::signalMediathequeFileDownloaded);
        search(get, QStringLiteral("chat"));
        child<QTableWidget>(&get, "twMediathequeGetComplet")->selectRow(0);
        child<QPushButton>(&get, "btnTelecharger")->click();
        // Compared without waiting: with a cached file the signal is emitted during the click
        // itself, not after an answer.
        QCOMPARE(downloaded.count(), 1);
        QCOMPARE(downloaded.at(0).at(1).toInt(), 1);
        QCOMPARE(sent(QStringLiteral("obx.getFile")).size(), 0);

        // Another MD5: downloaded again.
        standinGet(QStringLiteral("__set?md5=0123"));
        search(get, QStringLiteral("chat"));
        child<QTableWidget>(&get, "twMediathequeGetComplet")->selectRow(0);
        child<QPushButton>(&get, "btnTelecharger")->click();
        // The spy was not reset, so the total goes from 1 to 2, while the record holds the first
        // and only obx.getFile of this test.
        QTRY_COMPARE_WITH_TIMEOUT(downloaded.count(), 2, 20000);
        QCOMPARE(sent(QStringLiteral("obx.getFile")).size(), 1);
    }

    void otherDownloadsByType_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("pdf document") << "Notes" << true;
        QTest::newRow("shell script") << "Script" << false;
    }
    void otherDownloadsByType()
    {
        QFETCH(QString, title);
        QFETCH(bool, handedOver);
        Get get(nullptr, QStringLiteral("mediatheque"));
        QSignalSpy downloaded(&get, &Get::signalMediathequeFileDownloaded);
        QSignalSpy message(&get, &Get::signalMediathequeMessage);
        search(get, QStringLiteral("*"));
        child<QTableWidget>(&get, "twMediathequeGetComplet")->selectRow(rowOf(get, title));
        child<QPushButton>(&get, "btnTelecharger")->click();
        // The two rows end differently, one with the download signal and one with a message, so
        // the wait accepts whichever comes first and the checks below tell them apart.
        QTRY_VERIFY_WITH_TIMEOUT(downloaded.count() + message.count() > 0, 20000);
        QCOMPARE(desktop.urls.size(), handedOver ? 1 : 0);
        QCOMPARE(downloaded.count(), handedOver ? 1 : 0);
        // The window is never shown, so isVisible would be false for the label in any case.
        // isVisibleTo asks whether it would appear if the window did.
        if (handedOver)
            QCOMPARE(downloaded.at(0).at(1).toInt(), 0);
        else
            QVERIFY(child<QLabel>(&get, "lblMessage")->isVisibleTo(&get));
    }

    void desktopTypeCheck_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("allowed");
        // A real picture encoded in memory. The same bytes serve once under a picture name and
        // once under a script name.
        QImage png(4, 4, QImage::Format_RGB32);
        png.fill(Qt::blue);
        QByteArray pngBytes;
        QBuffer buffer(&pngBytes);
        buffer.open(QIODevice::WriteOnly);
        png.save(&buffer, "PNG");
        // The bytes of an installed program, put below under the name of a picture.
        QFile elf(QStringLiteral("/bin/true"));
        elf.open(QIODevice::ReadOnly);
        QTest::newRow("png") << "photo.png" << pngBytes << true;
        QTest::newRow("pdf") << "notes.pdf" << QByteArray("%PDF-1.4\n%%EOF\n") << true;
        QTest::newRow("script") << "run.sh" << QByteArray("#!/bin/sh\necho\n") << false;
        QTest::newRow("desktop entry") << "app.desktop" << QByteArray("[Desktop Entry]\nExec=sh\n") << false;
        // This row and the last one are a pair: neither a harmless name nor harmless content is
        // enough alone, and the two have to agree.
        QTest::newRow("program named as a picture") << "photo.jpg" << elf.readAll() << false;
        QTest::newRow("html page") << "page.html" << QByteArray("<html><body>x</body></html>") << false;
        QTest::newRow("picture named as a script") << "photo.sh" << pngBytes << false;
    }
    void desktopTypeCheck()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, allowed);
        QTemporaryDir dir;
        QFile f(dir.path() + QLatin1Char('/') + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        // Closing writes the buffered bytes to disk. Without it the check could read an empty or
        // shortened file.
        f.close();
        QCOMPARE(Get::obxDesktopMayOpen(f.fileName()), allowed);
    }

    void damagedDownloadIsRefused()
    {
        Get get(nullptr, QStringLiteral("mediatheque"));
        // A unit is opened beforehand so that the end of the test can show it is still the open
        // one after the failed download.
        QVERIFY(get.obxGetFile()->obxFileOpen(unit->path()));
        QSignalSpy downloaded(&get, &Get::signalMediathequeFileDownloaded);
        QSignalSpy message(&get, &Get::signalMediathequeMessage);
        search(get, QStringLiteral("casse"));
        child<QTableWidget>(&get, "twMediathequeGetComplet")->selectRow(0);
        child<QPushButton>(&get, "btnTelecharger")->click();
        // Exactly one message and no download signal: a refused package must not be announced as
        // opened.
        QTRY_COMPARE_WITH_TIMEOUT(message.count(), 1, 20000);
        QCOMPARE(downloaded.count(), 0);
        QCOMPARE(get.obxGetFile()->obxFileGetFileName(), unit->path());
    }

    void serverNamesStayInTheirFolders()
    {
        // The variable is set just around the construction, so the address must be read there.
        // Unsetting it at once keeps later tests on the ordinary address.
        qputenv("OMBRIX_MEDIATHEQUE_URL", (base + QStringLiteral("evil/")).toUtf8());
        Get get(nullptr, QStringLiteral("mediatheque"));
        qunsetenv("OMBRIX_MEDIATHEQUE_URL");
        QSignalSpy downloaded(&get, &Get::signalMediathequeFileDownloaded);
        search(get, QStringLiteral("chat"));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(get.obxThumbnailFolder().absoluteFilePath("chat.png")), 20000);
        child<QTableWidget>(&get, "twMediathequeGetComplet")->selectRow(0);
        child<QPushButton>(&get, "btnTelecharger")->click();
        QTRY_COMPARE_WITH_TIMEOUT(downloaded.count(), 1, 20000);
        QVERIFY(QFileInfo::exists(get.obxDownloadFolder().absoluteFilePath("chat.obx")));
        // The download folder lies three levels below the home folder, so a name climbing two
        // folders would land in "grovane" and one climbing three in the home folder itself. Both
        // places must stay empty.
        QVERIFY(!QFileInfo::exists(QDir::homePath() + QStringLiteral("/chat.obx")));
        QVERIFY(!QFileInfo::exists(QDir::homePath() + QStringLiteral("/grovane/chat.obx")));
        // The thumbnail must not end up among the downloads either, as the two kinds of file have
        // separate folders.
        QVERIFY(!QFileInfo::exists(get.obxDownloadFolder().absoluteFilePath("chat.png")));
    }

    void malformedAnswersGiveAMessage_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::newRow("not well formed") << "broken/";
        QTest::newRow("cut short") << "partial/";
        QTest::newRow("no server") << "http://127.0.0.1:1/";
    }
    void malformedAnswersGiveAMessage()
    {
        QFETCH(QString, variant);
        qputenv("OMBRIX_DATA_URL", (variant.startsWith("http") ? variant : base + variant).toUtf8());
        Get get(nullptr, QStringLiteral("data"));
        qunsetenv("OMBRIX_DATA_URL");
        QSignalSpy message(&get, &Get::signalMediathequeMessage);
        get.obxSearch(QStringLiteral("chat"));
        QTRY_COMPARE_WITH_TIMEOUT(message.count(), 1, 60000);
        // No further wait here: by the time the message is out, the waiting page must have been
        // left and the wait cursor released. A cursor left behind would stay over the whole
        // application.
        QVERIFY(searchDone(get));
        QVERIFY(child<QLabel>(&get, "lblMessage")->isVisibleTo(&get));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void previewAddress_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tail");
        // A data file is shown through its picture: the .obd ending becomes .jpg and "512/" is put
        // before the name. Other endings, such as .png below, stay as they are.
        QTest::newRow("data file") << "chat.obd"
                                   << "/512/chat.jpg";
        QTest::newRow("no selection") << ""
                                      << "/512/";
        QTest::newRow("folders dropped") << "../../etc/x.obd"
                                         << "/512/x.jpg";
        // The name must remain one path segment. Unencoded, "#" would start a fragment and "?" a
        // query, and the rest of the name would be lost from the path.
        QTest::newRow("one segment") << "a b#?&.png"
                                     << "/512/a%20b%23%3F%26.png";
    }
    void previewAddress()
    {
        QFETCH(QString, name);
        QFETCH(QString, tail);
        Get get(nullptr, QStringLiteral("data"));
        const QUrl url = get.obxPreviewUrl(name);
        QVERIFY(url.isValid());
        // The fully encoded form is compared because the default text of a QUrl shows some escapes
        // decoded, for example %20 as a space.
        QVERIFY2(url.toString(QUrl::FullyEncoded).endsWith(tail), qPrintable(url.toString(QUrl::FullyEncoded)));
    }

    void sizeTexts_data()
    {
        QTest::addColumn<quint32>("size");
        QTest::addColumn<QString>("text");
        // A unit changes strictly above its limit: 1024 is still written in octets, while 1025
        // gives 1025 / 1024, cut to 1 Ko. Ko values are whole numbers, Mo and Go have one decimal,
        // so 1048577 gives 1.0 Mo. The leading space is part of the text.
        QTest::newRow("1024") << 1024u << " 1024 octets";
        QTest::newRow("1025") << 1025u << " 1 Ko";
        QTest::newRow("1 MiB") << 1048576u << " 1024 Ko";
        QTest::newRow("1 MiB + 1") << 1048577u << " 1.0 Mo";
        QTest::newRow("1 GiB") << 1073741824u << " 1024.0 Mo";
        QTest::newRow("1 GiB + 1") << 1073741825u << " 1.0 Go";
    }
    void sizeTexts()
    {
        QFETCH(quint32, size);
        QFETCH(QString, text);
        QCOMPARE(Get::obxSizeText(size), text);
    }
};

int main(int argc, char **argv)
{
    ombrixStandinReexec(argc, argv);
    QTemporaryDir home;
    // Set before the application object exists, so that paths derived from the home folder point
    // into the temporary one from the start.
    qputenv("HOME", home.path().toLocal8Bit());
    OMBRIX_TEST_APPLICATION(app, argc, argv);
    TestMediathequeGet tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_mediathequeget.moc"
