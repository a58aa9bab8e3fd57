#include <QtTest>
#include "grovaneversion.h"
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkReply>
#include <QTabWidget>
#include <QTextBrowser>

#include "ombrixapplicationv1.h"
#include "ombrixaproposv1.h"
#include "ombrixflatboutonv1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "standin.h"

namespace {

// Callers append paths such as "feeds" with no slash of their own, so the value has to end in one.
QString standinBase()
{
    return qEnvironmentVariable("OMBRIX_STANDIN_BASE");
}

QJsonArray standinRequests()
{
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(standinBase() + "__requests")));
    // Created before isFinished() is tested, so a reply that ends early is still noticed and the
    // wait is skipped.
    QSignalSpy done(reply, &QNetworkReply::finished);
    // Without the list, a count of none would pass for "nothing was asked".
    if (!reply->isFinished() && !done.wait(10000))
        QTest::qFail("the stand-in's request list did not come", __FILE__, __LINE__);
    // A body that is not a JSON array gives an empty list here, which the callers count as 0
    // requests.
    const QJsonArray all = QJsonDocument::fromJson(reply->readAll()).array();
    delete reply;
    return all;
}

// Requests for the feeds, whatever word; the application's own update request may reach the
// stand-in at any moment of a test and is not counted.
int allFeedRequests()
{
    // Matching the start of the path also counts the feeds-error, feeds-broken and feeds-deep
    // addresses used by failures(). The figure covers earlier tests too, so it only means
    // something compared with one taken before.
    int count = 0;
    for (const QJsonValue &r : standinRequests())
        count += r.toObject().value("path").toString().startsWith("/feeds") ? 1 : 0;
    return count;
}

// Counts requests for one feed by the end of the path, for example "/reflector/peda", whatever the
// version, language or base address in front of it.
int feedRequests(const QString &word)
{
    int count = 0;
    for (const QJsonValue &r : standinRequests())
        count += r.toObject().value("path").toString().endsWith("/reflector/" + word) ? 1 : 0;
    return count;
}

// The lookup is by object name, so renaming a page in the box means renaming it here; an unknown
// name gives null.
QTextBrowser *page(OmbrixAproposV1 &box, const char *name)
{
    return box.findChild<QTextBrowser *>(QLatin1String(name));
}

QTabWidget *tabs(OmbrixAproposV1 &box)
{
    return box.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
}

// Shown from the moment a feed is asked for. failures() also expects it as the final text when an
// answer arrives but cannot be read.
const QString waiting = QStringLiteral("Téléchargement en cours ... veuillez patienter.");

} // namespace

class TestApropos : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test and every data row, so an address set by failures() or
    // invalidFeedAddressSendsNothing() does not carry over.
    void init() { qputenv("OMBRIX_FEED_URL", (standinBase() + "feeds").toUtf8()); }

    void pagesTabsAndStyle()
    {
        // Keeps the part of the locale name before the underscore: fr_FR gives fr.
        if (QLocale::system().name().section('_', 0, 0) != "fr")
            QSKIP("French pages only");
        const int before = allFeedRequests();
        OmbrixAproposV1 box;
        QCOMPARE(box.windowTitle(), QStringLiteral("A propos de Grovane Dotline " GROVANE_VERSION));
        QStringList titles;
        for (int i = 0; i < tabs(box)->count(); ++i)
            titles << tabs(box)->tabText(i);
        QCOMPARE(titles,
                 QStringList({"Présentation", "Aide intégrée", "Ressources", "Nouveautés", "Contribuez", "À propos"}));
        QCOMPARE(tabs(box)->currentWidget()->objectName(), QStringLiteral("tabHelp"));
        QVERIFY(page(box, "textPresentation")->toPlainText().contains("Quatre activités"));
        const QString help = page(box, "textHelp")->toHtml();
        QVERIFY(help.contains(standinBase() + "update/application/grovane-dotline/reflector/doc/lang/fr/version/1.1"));
        const QString about = page(box, "textAbout")->toPlainText();
        QVERIFY2(about.startsWith("Grovane Dotline " GROVANE_VERSION " ~revno284\n"), qPrintable(about.left(80)));
        // Building the box fetches nothing.
        QCOMPARE(allFeedRequests(), before);

        auto *forum = box.findChild<QLabel *>("lblPosezVotreQuestion");
        // The application name is read at run time here, whereas the help link above is compared
        // with a fixed name.
        QVERIFY(forum->text().contains("/rss/tags/" + QCoreApplication::applicationName() + "/redirect/on/lang/fr'"));

        // An exact comparison: the doubled semicolon is part of the expected text, and tidying the
        // style string would break it.
        QCOMPARE(box.styleSheet(), QStringLiteral("background-color:#f4f9fc;;"));
        const QString sheet = tabs(box)->styleSheet();
        QVERIFY(sheet.contains("QTabWidget::pane{\nborder-top:2px solid #478cc9;;\n}\n"));
        QVERIFY(sheet.contains("QTabBar::tab:!selected{\nbackground-color:#66b5dd;;\n}\n"));
        QVERIFY(!sheet.contains("QTabBar::tab:hover"));
        auto *close = box.findChild<OmbrixFlatBoutonV1 *>("btnAproposClose");
        QCOMPARE(close->couleurTextePressed(), QColor("#478cc9"));
        QCOMPARE(close->minimumHeight(), close->minimumWidth());
    }

    void pagesInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("presentation");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("about");
        QTest::newRow("English") << "en"
                                 << "Four activities"
                                 << "/doc/lang/en/"
                                 << "Authors";
        QTest::newRow("French") << "fr"
                                << "Quatre activités"
                                << "/doc/lang/fr/"
                                << "Auteurs";
        // A language without pages shows the French ones.
        QTest::newRow("German") << "de"
                                << "Quatre activités"
                                << "/doc/lang/fr/"
                                << "Auteurs";
        QTest::newRow("C locale") << "C"
                                  << "Quatre activités"
                                  << "/doc/lang/fr/"
                                  << "Auteurs";
    }

    // The program's language chooses the pages, whatever the system's, and no tab is empty.
    void pagesInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, presentation);
        QFETCH(QString, help);
        QFETCH(QString, about);
        OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
        const QString before = app->language();
        // Set before the box is made, since the first checks are about the pages it chooses while
        // being built.
        app->setLanguage(language);
        OmbrixAproposV1 box;
        QVERIFY(page(box, "textPresentation")->toPlainText().contains(presentation));
        QVERIFY(page(box, "textHelp")->toHtml().contains(help));
        QVERIFY(page(box, "textAbout")->toPlainText().startsWith("Grovane Dotline " GROVANE_VERSION " ~revno284\n"));
        QVERIFY(page(box, "textAbout")->toPlainText().contains(about));

        // A switch reaches a box already made.
        const QString other = language == QLatin1String("en") ? QStringLiteral("fr") : QStringLiteral("en");
        app->setLanguage(other);
        QEvent change(QEvent::LanguageChange);
        // Delivered by hand and handled before the call returns, so the pages can be checked on
        // the next line without running the event loop.
        QCoreApplication::sendEvent(&box, &change);
        QVERIFY(page(box, "textPresentation")
                    ->toPlainText()
                    .contains(other == QLatin1String("en") ? QStringLiteral("Four activities")
                                                           : QStringLiteral("Quatre activités")));
        QVERIFY(!page(box, "textHelp")->toPlainText().isEmpty());
        app->setLanguage(before);
    }

    void feedUrlHasTheFixedPath_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("French") << "fr";
    }

    // The feeds come in the program's language, whatever the system's.
    void feedUrlHasTheFixedPath()
    {
        QFETCH(QString, language);
        auto *app = OmbrixApplicationV1::obxApp();
        const QString before = app->language();
        app->setLanguage(language);
        const QString url = OmbrixAproposV1::feedUrl("news", QString());
        // Put back before the comparison, because a failed QCOMPARE leaves the function at once
        // and later tests would run in the wrong language.
        app->setLanguage(before);
        // The empty action remains in the path as an empty segment, hence the doubled slash before
        // lang.
        QCOMPARE(url, standinBase() + "feeds/application/" + QCoreApplication::applicationName()
                          + "/version/" GROVANE_VERSION "/os/linux/action//lang/" + language + "/reflector/news");
    }

    // Opens the resources tab twice and expects one request, then checks how the feed's entries
    // are rendered.
    void resourcesFetchedOnceAndRenderedSafely()
    {
        OmbrixAproposV1 box;
        const int before = feedRequests("peda");
        QTabWidget *t = tabs(box);
        t->setCurrentWidget(box.findChild<QWidget *>("tabResources"));
        // Checked before the event loop runs again, so the answer cannot have arrived yet.
        QCOMPARE(page(box, "textResources")->toPlainText(), waiting);
        QTRY_VERIFY_WITH_TIMEOUT(page(box, "textResources")->toPlainText().contains("Premier"), 15000);
        t->setCurrentIndex(0);
        t->setCurrentWidget(box.findChild<QWidget *>("tabResources"));
        // Gives a second request, if the tab change caused one, the chance to leave before the
        // count is read.
        QApplication::processEvents();
        QCOMPARE(feedRequests("peda"), before + 1);

        QTextBrowser *resources = page(box, "textResources");
        const QString text = resources->toPlainText();
        QVERIFY(text.startsWith("Ressources pédagogiques"));
        // Markup in a title or a text is shown, never interpreted.
        QVERIFY(text.contains("Second <b>gras</b>"));
        QVERIFY(text.contains("<img src=x>"));
        // An item without a description shows the one before it.
        QCOMPARE(text.count("Texte un"), 2);
        const QString html = resources->toHtml();
        QVERIFY(html.contains("href=\"https://res.example/1\""));
        QVERIFY(html.contains("href=\"https://res.example/2\""));
        // Searched for in the whole HTML, links included, while "Piège" must still appear in the
        // page's text.
        QVERIFY(!html.contains("javascript"));
        QVERIFY(text.contains("Piège"));
    }

    void newsThroughTheHelpMenu()
    {
        OmbrixAproposV1 box;
        QMainWindow window;
        // The first call creates the window's menu bar, so that the box finds one to add its menu
        // to.
        window.menuBar();
        box.obxAproposInstallHelpMenu(&window);
        // Repeated on purpose: a second installation must not add a second menu.
        box.obxAproposInstallHelpMenu(&window);
        QCOMPARE(window.findChildren<QMenu *>("menuAide").size(), 1);
        QMenu *menu = window.findChild<QMenu *>("menuAide");
        QStringList entries;
        for (QAction *a : menu->actions())
            entries << a->text();
        QCOMPARE(entries,
                 QStringList({"Aide intégrée...", "Ressources pédagogiques...", "Nouveautés...", "Contribuez...",
                              "À Propos de ce logiciel..."}));
        QCOMPARE(menu->actions().at(0)->shortcut(), QKeySequence(Qt::Key_F1));

        // Taken just before the entry is triggered, so the difference of 1 checked below belongs
        // to that trigger alone.
        const int before = feedRequests("news");
        QSignalSpy index(&box, &OmbrixAproposV1::signalObxAproposSetindex);
        // Entry 2, counted from 0, is "Nouveautés...". One trigger has to show the box, select the
        // news tab and fetch the feed.
        menu->actions().at(2)->trigger();
        QVERIFY(box.isVisible());
        QCOMPARE(tabs(box)->currentWidget()->objectName(), QStringLiteral("tabNews"));
        QTRY_VERIFY_WITH_TIMEOUT(page(box, "textNews")->toPlainText().contains("Version 1.2"), 15000);
        QCOMPARE(feedRequests("news"), before + 1);
        QVERIFY(index.count() >= 1);

        const QString text = page(box, "textNews")->toPlainText();
        QVERIFY(text.startsWith("Nouveautés\n"));
        // The entry that starts with its id keeps the title before it; the one that starts
        // with none of the known fields shows the whole entry before it.
        QCOMPARE(text.count("Version 1.2"), 3);
        QCOMPARE(text.count("Sans titre"), 2);
        QVERIFY(!text.contains("ignoré"));
        const QString html = page(box, "textNews")->toHtml();
        QVERIFY(html.contains("href=\"https://news.example/12\""));
        QVERIFY(html.contains("href=\"https://news.example/13\""));

        // The contribute and about entries change the tab only.
        box.hide();
        // The box was hidden first, so that it would be noticed if this entry showed it again.
        menu->actions().at(4)->trigger();
        QCOMPARE(tabs(box)->currentWidget()->objectName(), QStringLiteral("tabAbout"));
        QVERIFY(!box.isVisible());

        // Shown again so that the click has a visible box to close; otherwise the last check would
        // hold without the button doing anything.
        box.show();
        QSignalSpy closed(&box, &OmbrixAproposV1::signalObxAproposBtnCloseClicked);
        QTest::mouseClick(box.findChild<OmbrixFlatBoutonV1 *>("btnAproposClose"), Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!box.isVisible());
    }

    // The application's manager announces each finished reply to all its receivers. This checks
    // that the box acts on its own reply only, with another request under way on the same manager.
    void otherReceiversOfTheManagerKeepTheirReplies()
    {
        OmbrixNetworkAccessManagerV1 *manager = OmbrixApplicationV1::obxApp()->networkAccessManager();
        OmbrixAproposV1 box;
        QList<QNetworkReply *> seenByOther;
        auto other =
            connect(manager, &QNetworkAccessManager::finished, [&seenByOther](QNetworkReply *r) { seenByOther << r; });
        QNetworkReply *mine = manager->get(QNetworkRequest(QUrl(standinBase() + "slow")));
        // Turns null if anybody deletes the reply, which a plain pointer would not show.
        QPointer<QNetworkReply> guard(mine);
        QMetaObject::invokeMethod(&box, "slotObxAproposShowResource");
        QTRY_VERIFY_WITH_TIMEOUT(page(box, "textResources")->toPlainText().contains("Premier"), 15000);
        // The box's feed is awaited first and this reply second, so the box has had both
        // announcements before the checks below.
        QTRY_VERIFY_WITH_TIMEOUT(seenByOther.contains(mine), 15000);
        // The box left the other reply alone, and still received its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Pending deletions have just been carried out, so a deleteLater() called on this reply by
        // the box would already have cleared the guard.
        QVERIFY(!guard.isNull());
        // Reading consumes the body, so finding it whole shows that the box did not read it
        // either.
        QCOMPARE(mine->readAll(), QByteArray("slow"));
        // One is this test's request, the other the box's own feed.
        QCOMPARE(seenByOther.size(), 2);
        // Its own reply was released once handled.
        QVERIFY(manager->findChildren<QNetworkReply *>("aproposFeed-peda").isEmpty());
        // The lambda refers to a local list and the manager outlives this test, so the connection
        // must not stay.
        disconnect(other);
        delete mine;
    }

    void failures_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("shown");
        QTest::newRow("resources error") << "feeds-error"
                                         << "slotObxAproposShowResource"
                                         << "textResources"
                                         << "Le site n'est pas accessible";
        QTest::newRow("news error") << "feeds-error"
                                    << "slotObxAproposShowNews"
                                    << "textNews"
                                    << "Le site n'est pas accessible";
        QTest::newRow("forum error") << "feeds-error"
                                     << "slotObxAproposShowForum"
                                     << "textForum"
                                     << "Le forum n'est pas accessible";
        // The request itself succeeds and only the reading fails, so the page keeps the waiting
        // text and no message of an unreachable site appears.
        QTest::newRow("not well-formed") << "feeds-broken"
                                         << "slotObxAproposShowNews"
                                         << "textNews" << waiting;
        QTest::newRow("nested too deep") << "feeds-deep"
                                         << "slotObxAproposShowResource"
                                         << "textResources" << waiting;
        // A byte every half second: ended by the limit counted from the sending.
        QTest::newRow("news dripping") << "~feed-drip/feeds"
                                       << "slotObxAproposShowNews"
                                       << "textNews"
                                       << "Le site n'est pas accessible";
    }

    void failures()
    {
        QFETCH(QString, base);
        QFETCH(QString, slot);
        QFETCH(QString, pageName);
        QFETCH(QString, shown);
        // Replaces the address set by init(), and has to come before the slot is called.
        qputenv("OMBRIX_FEED_URL", (standinBase() + base).toUtf8());
        // Shortens the limit to 1.5 seconds. The dripping feed sends a byte every 0.5 seconds, so
        // a limit on silence alone would keep being renewed and that row would not end in time.
        QSettings().setValue(QStringLiteral("network/feedTimeoutMs"), 1500);
        // Runs on every way out, a failed check included, so the short limit does not reach other
        // tests.
        auto restore = qScopeGuard([] { QSettings().remove(QStringLiteral("network/feedTimeoutMs")); });
        OmbrixAproposV1 box;
        // The result is checked because a slot name unknown to the box only makes the call return
        // false.
        QVERIFY(QMetaObject::invokeMethod(&box, slot.toLatin1().constData()));
        // Waits until the feed replies are gone, whether the box or the manager owns them. Without
        // this, rows that expect the waiting text would pass at once, as that text is there from
        // the start. On the manager only replies named aproposFeed are looked for, so an update
        // request does not hold up the test.
        QTRY_VERIFY_WITH_TIMEOUT(box.findChildren<QNetworkReply *>().isEmpty()
                                     && OmbrixApplicationV1::obxApp()
                                            ->networkAccessManager()
                                            ->findChildren<QNetworkReply *>(QRegularExpression("^aproposFeed"))
                                            .isEmpty(),
                                 15000);
        QTRY_COMPARE_WITH_TIMEOUT(page(box, pageName.toLatin1().constData())->toPlainText(), shown, 15000);
    }

    void invalidFeedAddressSendsNothing()
    {
        // The space in the host makes this an invalid URL, so there is no address to send a
        // request to.
        qputenv("OMBRIX_FEED_URL", "http://exa mple");
        const int before = allFeedRequests();
        OmbrixAproposV1 box;
        QMetaObject::invokeMethod(&box, "slotObxAproposShowNews");
        // Compared straight after the call, with no waiting: the message must be set by the slot
        // itself, not by a reply.
        QCOMPARE(page(box, "textNews")->toPlainText(), QStringLiteral("Le site n'est pas accessible"));
        QCOMPARE(allFeedRequests(), before);
    }
};

// Written out instead of using a QtTest main macro, because the box needs an OmbrixApplicationV1
// built with its own arguments.
int main(int argc, char **argv)
{
    // Asked before the application exists; if the answer is true, the program ends with 127 and
    // runs no test.
    if (ombrixStandinReexecNeeded(argc, argv))
        return 127;
    // A name of its own, so that no other run holds the update marker.
    OmbrixApplicationV1 app(argc, argv, QStringLiteral("grovane-dotline-apropos%1").arg(::getpid()), GROVANE_VERSION,
                            "nubrant.example", "Nubrant", "2.0");
    // The tests expect these words in the box's title and at the head of its about page.
    app.setLongName(QStringLiteral("Grovane Dotline"));
    TestApropos test;
    // The number of failed tests becomes the exit code, so 0 means that none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ombrixaproposv1.moc"
