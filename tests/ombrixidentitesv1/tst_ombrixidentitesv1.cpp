/*
 * Feeds hand-built answers to an identity and checks what it makes of them: its fields, groups and
 * picture, the map it sends as an update, and its vCard. An answer is a map whose keys "0", "1"
 * and so on each hold one member, given straight to slotSetFromNetworkReply(), so no server takes
 * part. The last two tests look at the warnings instead. They set a handler that is shared by the
 * whole program, not kept by one identity, and that writes into a local list.
 */
#include <QtTest>
#include <QDesktopServices>
#include <QScopeGuard>
#include "urlcatcher.h"
#include <QBuffer>
#include <QMessageBox>
#include <QApplication>

#include "ombrixidentitesv1.h"
#include "ombrixidentitesv1dialogs.h"
#include "vcardproperty.h"

typedef QVariantMap Map;

// The first name is made from the name, "Un" giving "PUn", so a mix-up of the two fields would
// show.
static QVariant member(const QString &login, const QString &nom)
{
    return Map{{"login", login}, {"nom", nom}, {"prenom", QStringLiteral("P") + nom}};
}

class TestIdentites : public QObject
{
    Q_OBJECT
private slots:
    void anonymousAtStart()
    {
        OmbrixIdentitesV1 id;
        // Before any sign-on there is already a default picture, so a caller has something to
        // draw.
        QVERIFY(!id.obxGetPhoto().isNull());
        QCOMPARE(id.obxGetNom(), QString());
    }

    void filling_data()
    {
        QTest::addColumn<QVariantMap>("answer");
        QTest::addColumn<QString>("nom");
        QTest::newRow("no member") << Map() << "";
        // A member without a login is not taken, even though it has a name, so nom stays empty.
        QTest::newRow("empty login") << Map{{"0", member("", "Vide")}} << "";
        // Both members have a login and are read in order, the second overwriting the first.
        QTest::newRow("last member wins")
            << Map{{"0", member("a@x.fr", "Un")}, {"1", member("b@x.fr", "Deux")}} << "Deux";
        // Two members: indexes 0 and 1 are tried, "2" is never read.
        QTest::newRow("gap") << Map{{"0", member("a@x.fr", "Un")}, {"2", member("c@x.fr", "Trois")}} << "Un";
    }
    void filling()
    {
        QFETCH(QVariantMap, answer);
        QFETCH(QString, nom);
        OmbrixIdentitesV1 id;
        QSignalSpy loaded(&id, &OmbrixIdentitesV1::signalLoaded);
        QVariant v = answer;
        id.slotSetFromNetworkReply(v, nullptr);
        // Loading is signalled once for an empty answer too, so a listener is not left waiting.
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(id.obxGetNom(), nom);
    }

    void groupsAndPhoto()
    {
        QImage img(8, 8, QImage::Format_ARGB32);
        img.fill(Qt::red);
        QByteArray png;
        // The buffer writes straight into png, which holds the encoded picture after save().
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        Map m{
            {"login", "a@x.fr"}, {"groupes", QVariantList{"a,b", "c"}}, {"photo", QString::fromLatin1(png.toBase64())}};
        QVariant v = Map{{"0", m}};
        OmbrixIdentitesV1 id;
        id.slotSetFromNetworkReply(v, nullptr);
        // An entry may itself hold several groups: "a,b" is split at the comma, so two entries
        // give three groups.
        QCOMPARE(id.obxGetGroupes(), (QStringList{"a", "b", "c"}));
        QCOMPARE(id.obxGetPhoto().size(), QSize(8, 8));

        // A photo that does not decode leaves an empty picture; an empty group list one empty group.
        Map bad{{"login", "a@x.fr"}, {"groupes", QVariantList()}, {"photo", "@@@"}};
        v = Map{{"0", bad}};
        // The same identity is filled a second time, so the red picture and the three groups have
        // to be replaced, not kept.
        id.slotSetFromNetworkReply(v, nullptr);
        QVERIFY(id.obxGetPhoto().isNull());
        // This is a list holding one empty string, not an empty list: the same result as splitting
        // an empty string.
        QCOMPARE(id.obxGetGroupes(), QStringList{QString()});

        id.obxResetIdentite();
        QCOMPARE(id.obxGetLogin(), QString());
        // Signing off brings the default picture back, where the bad photo had left a null one.
        QVERIFY(!id.obxGetPhoto().isNull());
    }

    void fullMemberAndUnicode()
    {
        // Strings come from the XML-RPC reader as UTF-8 bytes.
        Map m{{"login", QByteArray("zoe@x.fr")},
              {"nom", QStringLiteral("Lœtitia").toUtf8()},
              {"prenom", QByteArray("Zo\xc3\xa9")},
              {"mobile", QByteArray("06")},
              {"telephone", QByteArray("01")},
              {"adresse", QByteArray("1 rue")},
              {"codepostal", QByteArray("75001")},
              {"ville", QByteArray("Paris")},
              {"email", QByteArray("zoe@x.fr")},
              {"domaine", QByteArray("x.fr")},
              {"manager", QVariantList{QByteArray("chef@x.fr")}}};
        QVariant v = Map{{"0", m}};
        OmbrixIdentitesV1 id;
        id.slotSetFromNetworkReply(v, nullptr);
        QCOMPARE(id.obxGetNom(), QStringLiteral("Lœtitia"));
        // The bytes c3 a9 are é in UTF-8; read as Latin-1 they would give "ZoÃ©".
        QCOMPARE(id.obxGetPrenom(), QStringLiteral("Zoé"));
        QCOMPARE(id.obxGetManager(), QStringList{"chef@x.fr"});
        QCOMPARE(id.obxGetVille(), QStringLiteral("Paris"));

        // The answer holds no password. It enters the update map only once it has been set here.
        id.obxSetMotDePasse("nouveau");
        const QVariantMap update = id.obxUpdateMap();
        QCOMPARE(update.value("nom").toString(), QStringLiteral("Lœtitia"));
        QCOMPARE(update.value("email").toString(), QStringLiteral("zoe@x.fr"));
        // The managers are read as a list but sent as text; with a single entry the text is that
        // entry.
        QCOMPARE(update.value("manager").toString(), QStringLiteral("chef@x.fr"));
        QCOMPARE(update.value("motdepasse").toString(), QStringLiteral("nouveau"));
        QCOMPARE(update.value("codepostal").toString(), QStringLiteral("75001"));

        // Every text is emptied at sign-off, the password to send included.
        id.obxResetIdentite();
        const QVariantMap empty = id.obxUpdateMap();
        // A missing key also reads as an empty string here, so the loop proves that no old value
        // is left, not that the keys are present.
        for (const QString &key : {"mobile", "telephone", "nom", "prenom", "email", "adresse", "codepostal", "ville",
                                   "manager", "motdepasse"})
            QCOMPARE(empty.value(key).toString(), QString());
        QVERIFY(!id.obxGetPhoto().isNull());
    }

    // The avatar goes as a JPEG; a picture that cannot be saved is not sent as an empty photo.
    void updatePhoto()
    {
        OmbrixIdentitesV1 id;
        QPixmap red(4, 4);
        red.fill(Qt::red);
        id.obxSetPhoto(red);
        const QByteArray jpeg = QByteArray::fromBase64(id.obxUpdateMap().value("photo").toString().toLatin1());
        // The photo travels as base64 text; once decoded, a JPEG starts with the bytes ff d8.
        QVERIFY(jpeg.startsWith("\xff\xd8"));
        id.obxSetPhoto(QPixmap());
        // Asks for the key itself, because value() would give an empty string both for an absent
        // photo and for an empty one.
        QVERIFY(!id.obxUpdateMap().contains("photo"));
    }

    void vcardExport()
    {
        OmbrixIdentitesV1 id;
        vCard anonymous = id.obxGetVCard();
        // The five places of N and the seven of ADR are kept when empty, because a part is known
        // by its position. An empty e-mail, below, gives no value at all.
        QCOMPARE(anonymous.property("N").values(), (QStringList{"", "", "", "", ""}));
        // FN is the first name, a space and the name; with both empty the space remains, hence
        // trimmed() in the next check.
        QCOMPARE(anonymous.property("FN").value(), QStringLiteral(" "));
        QVERIFY(anonymous.formattedName().trimmed().isEmpty());
        QCOMPARE(anonymous.property("EMAIL").values(), QStringList());
        QCOMPARE(anonymous.property("ADR").values(), (QStringList{"", "", "", "", "", "", ""}));

        Map m{{"login", QByteArray("zoe@x.fr")},    {"nom", QByteArray("Durand")},
              {"prenom", QByteArray("Zo\xc3\xa9")}, {"email", QByteArray("zoe@x.fr")},
              {"adresse", QByteArray("1 rue")},     {"ville", QByteArray("Paris")},
              {"codepostal", QByteArray("75001")},  {"telephone", QByteArray("0102")}};
        QVariant v = Map{{"0", m}};
        id.slotSetFromNetworkReply(v, nullptr);
        const vCard card = id.obxGetVCard();
        QStringList names;
        for (const vCardProperty &p : card.properties())
            names << p.name();
        // The order is compared too. NOTE, ORG and URL are present although the answer gave
        // nothing for them.
        QCOMPARE(names, (QStringList{"N", "FN", "NOTE", "ORG", "EMAIL", "ADR", "TEL", "URL"}));
        QCOMPARE(card.property("N").values(), (QStringList{"Durand", QStringLiteral("Zoé"), "", "", ""}));
        QCOMPARE(card.formattedName(), QStringLiteral("Zoé Durand"));
        QCOMPARE(card.property("ADR").values(), (QStringList{"", "1 rue", "", "Paris", "", "75001", ""}));
        QCOMPARE(card.property("TEL").value(), QStringLiteral("0102"));
        // Through its text and back, as the metadata stores it.
        const vCard again = vCard::fromByteArray(card.toByteArray()).first();
        QCOMPARE(again.formattedName(), QStringLiteral("Zoé Durand"));
        QCOMPARE(again.property("EMAIL").value(), QStringLiteral("zoe@x.fr"));
    }

    // Without a window layer the warning reaches the registered handler alone; the
    // window layer shows it in a message box.
    void logsNeedALogin()
    {
        QStringList handed;
        OmbrixIdentitesV1::obxSetWarningHandler(
            [&handed](const QString &title, const QString &text) { handed << title << text; });
        {
            // This half has to come before obxRegister(): with the window layer in place a box
            // would open here, with nobody to close it.
            OmbrixIdentitesV1 id;
            QSignalSpy asked(&id, &OmbrixIdentitesV1::signalGetMyLogsAsPDF);
            id.obxGetMyLogsAsPDF();
            QCOMPARE(asked.count(), 0);
            // Each warning adds a title and a text, so two entries mean one warning.
            QCOMPARE(handed.size(), 2);
            QCOMPARE(handed.at(0), QStringLiteral("Erreur de téléchargement"));
            QVERIFY(handed.at(1).contains(QStringLiteral("authentifié")));
            QVERIFY(!QApplication::activeModalWidget());
        }
        OmbrixIdentitesV1Dialogs::obxRegister();
        OmbrixIdentitesV1 id;
        QSignalSpy asked(&id, &OmbrixIdentitesV1::signalGetMyLogsAsPDF);
        QString shown;
        // Armed beforehand because the call below does not return until the box is closed. The
        // timer fires inside the box's own event loop, where the text is saved before the box
        // goes.
        QTimer::singleShot(0, [&shown]() {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        id.obxGetMyLogsAsPDF();
        QCOMPARE(asked.count(), 0);
        QVERIFY(shown.contains(QStringLiteral("authentifié")));
    }

    // With no program to open the downloaded log, the user is told, with the file's place;
    // when one opens it, nothing more is said.
    void unopenedLogSaysWhereItIs()
    {
        QStringList handed;
        OmbrixIdentitesV1::obxSetWarningHandler(
            [&handed](const QString &title, const QString &text) { handed << title << text; });
        // The handler writes into a local list, so it is replaced by an empty one before that list
        // is destroyed.
        auto restore = qScopeGuard([] { OmbrixIdentitesV1::obxSetWarningHandler({}); });
        QTemporaryDir dir;
        // The PDF itself is not written: the test needs no more than its path.
        const QString path = dir.filePath(QStringLiteral("journal.pdf"));
        OmbrixIdentitesV1 id;
        // (the test platform has no desktop: nothing opens a file)
        id.slotPDFDownloaded(path);
        QTRY_COMPARE_WITH_TIMEOUT(handed.size(), 2, 10000);
        QCOMPARE(handed.at(0), QStringLiteral("Journal d'activités"));
        QVERIFY2(handed.at(1).contains(QDir::toNativeSeparators(path)), qPrintable(handed.at(1)));

        handed.clear();
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
        id.slotPDFDownloaded(path);
        QTRY_COMPARE_WITH_TIMEOUT(catcher.urls.size(), 1, 10000);
        // Lets a warning still in the event queue arrive before the list is found empty.
        QCoreApplication::processEvents();
        QVERIFY(handed.isEmpty());
    }
};

QTEST_MAIN(TestIdentites)
#include "tst_ombrixidentitesv1.moc"
