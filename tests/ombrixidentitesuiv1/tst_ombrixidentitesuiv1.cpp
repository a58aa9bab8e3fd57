// The user record form: loading, editing, the avatar page, the update sent to the
// stand-in's account service and the activity-log request.
#include "ombrixflatboutonv1.h"
#include "ombrixidentitesuiv1.h"
#include "ombrixidentitesv1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "standin.h"
#include "standincontrol.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

// The cases share one network manager and one identity, while each builds its own form. The login
// set on the manager and the record held by the identity thus carry over, and a case that depends
// on them sets them first.
class TestOmbrixIdentitesUI : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // The manager and the identity point to each other; both are made in initTestCase() and
    // deleted in cleanupTestCase().
    OmbrixNetworkAccessManagerV1 *manager = nullptr;
    OmbrixIdentitesV1 *identity = nullptr;

    static QLineEdit *edit(OmbrixIdentitesUIV1 &form, const char *name) { return form.findChild<QLineEdit *>(name); }
    static QWidget *page(OmbrixIdentitesUIV1 &form) { return form.findChild<QStackedWidget *>()->currentWidget(); }
    // The avatar's path is read from the button that shows it. That button keeps an empty path
    // when the file does not exist, so a path found here did exist when it was set.
    static QString photoPath(OmbrixIdentitesUIV1 &form)
    {
        return form.findChild<OmbrixFlatBoutonV1 *>("btnPhoto")->iconeNormale();
    }
    // Fills the identity as a sign-on answer would.
    void load(const QVariantMap &member)
    {
        // The record sits under the key "0", one level down in the answer.
        QVariant answer = QVariantMap{{"0", member}};
        identity->slotSetFromNetworkReply(answer, nullptr);
    }
    // A complete record; only the login varies. The photo is a small red square sent as base64
    // text, and its bytes are PNG whatever the variable is called.
    static QVariantMap member(const QString &login)
    {
        QPixmap photo(8, 8);
        photo.fill(Qt::red);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "PNG");
        return {{"login", login},
                {"nom", "Martin"},
                {"prenom", "Léa"},
                {"domaine", "ecole.fr"},
                {"email", "lea@ecole.fr"},
                {"telephone", "0102"},
                {"mobile", "0607"},
                {"adresse", "1 rue A"},
                {"codepostal", "75001"},
                {"ville", "Paris"},
                {"manager", QVariantList{"parent@ecole.fr"}},
                {"photo", QString::fromLatin1(jpeg.toBase64())}};
    }

private slots:
    // Settings, temporary files and the home folder are moved into the test's own directory first,
    // so that the objects created at the end start out with these places and not the user's.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // setPath() affects only QSettings objects made after it, so it has to come before the
        // first one.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QDir().mkpath(dir.filePath("tmp"));
        qputenv("TMPDIR", dir.filePath("tmp").toUtf8());
        qputenv("HOME", dir.filePath("home").toUtf8());
        QDir().mkpath(dir.filePath("home"));
        QSettings proxy(QStringLiteral("ombrix"), QStringLiteral("OmbrixProxySettings"));
        proxy.setValue(QStringLiteral("proxy/configuration"), 0);
        // Writes the value out now, before the manager is created.
        proxy.sync();
        manager = new OmbrixNetworkAccessManagerV1;
        OmbrixNetworkAccessManagerV1::setShared(manager);
        identity = new OmbrixIdentitesV1;
        manager->setIdentity(identity);
        identity->obxSetNetworkAccessManager(manager);
    }
    void cleanupTestCase()
    {
        // The shared pointer is cleared before the manager is deleted, so nothing can reach the
        // deleted object through it.
        OmbrixNetworkAccessManagerV1::setShared(nullptr);
        delete identity;
        delete manager;
    }

    // The identity is already loaded when the form receives it, yet the form keeps its initial
    // texts: it fills on the next load, not when attached. Other cases therefore call load() after
    // obxSetIdentite().
    void notFilledBeforeNextLoad()
    {
        load(member("lea@ecole.fr"));
        OmbrixIdentitesUIV1 form;
        form.obxSetIdentite(identity);
        QCOMPARE(edit(form, "leNom")->text(), QStringLiteral("Nom"));
        QCOMPARE(form.findChild<QComboBox *>("cbIdentite")->count(), 0);
        QCOMPARE(photoPath(form), QStringLiteral(":/ombrixidentitesv1/avatars/anonyme"));
    }

    // The fields can be edited only when the signed-on login is the record's own. The last row
    // changes just the domain, which adds a suffix in the combo box while the login field stays
    // plain.
    void loading_data()
    {
        QTest::addColumn<QString>("signedOn");
        QTest::addColumn<QString>("domain");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("combo");
        QTest::newRow("own identity") << "lea@ecole.fr"
                                      << "ecole.fr" << true << "lea@ecole.fr";
        QTest::newRow("other identity") << "autre@ecole.fr"
                                        << "ecole.fr" << false << "lea@ecole.fr";
        QTest::newRow("unified account") << "lea@ecole.fr"
                                         << "x.unifie.nubrant.example" << true << "lea@ecole.fr (identité principale)";
    }
    void loading()
    {
        QFETCH(QString, signedOn);
        QFETCH(QString, domain);
        QFETCH(bool, enabled);
        QFETCH(QString, combo);
        // Only sets the login that the record is compared with; this case asks for no sign-on.
        manager->obxSSOSetLoginPassword(signedOn, QStringLiteral("pw"));
        OmbrixIdentitesUIV1 form;
        form.obxSetIdentite(identity);
        QVariantMap m = member("lea@ecole.fr");
        m.insert("domaine", domain);
        load(m);
        for (QLineEdit *e : form.findChildren<QLineEdit *>())
            QVERIFY2(e->isEnabled() == enabled, qPrintable(e->objectName()));
        QCOMPARE(edit(form, "leNom")->text(), QStringLiteral("Martin"));
        QCOMPARE(edit(form, "lePrenom")->text(), QStringLiteral("Léa"));
        QCOMPARE(edit(form, "leMail")->text(), QStringLiteral("lea@ecole.fr"));
        QCOMPARE(edit(form, "leAdresse2")->text(), QStringLiteral("75001"));
        QCOMPARE(edit(form, "leResponsable1")->text(), QStringLiteral("parent@ecole.fr"));
        QCOMPARE(edit(form, "leLogin")->text(), QStringLiteral("lea@ecole.fr"));
        QCOMPARE(form.findChild<QComboBox *>("cbIdentite")->itemText(0), combo);
        // The avatar is saved under the login plus ".jpg", and the button then shows that saved
        // file.
        const QString saved = OmbrixIdentitesUIV1::obxAvatarsFolder() + QStringLiteral("lea@ecole.fr.jpg");
        QCOMPARE(photoPath(form), saved);
        QVERIFY(QFile::exists(saved));
    }

    // A login containing path steps must still give a file directly inside the avatars folder, and
    // that file must exist.
    void loginCannotNameAPath()
    {
        manager->obxSSOSetLoginPassword(QStringLiteral("x"), QStringLiteral("pw"));
        OmbrixIdentitesUIV1 form;
        form.obxSetIdentite(identity);
        load(member("../../../escape/owned"));
        const QString path = photoPath(form);
        // absolutePath() ends without a slash and the avatars folder ends with one, hence the
        // added character.
        QCOMPARE(QFileInfo(path).absolutePath() + '/', OmbrixIdentitesUIV1::obxAvatarsFolder());
        QVERIFY(!QFile::exists(dir.filePath("escape/owned.jpg")));
        QVERIFY(QFile::exists(path));
    }

    // The avatar could not be saved: the update keeps the identity's picture rather than
    // sending an empty one.
    void unsavedAvatarKeepsPicture()
    {
        manager->obxSSOSetLoginPassword(QStringLiteral("blocked@x.fr"), QStringLiteral("pw"));
        // A folder is created under the very name the avatar file would take, so saving fails
        // whatever rights the test runs with.
        QDir().mkpath(OmbrixIdentitesUIV1::obxAvatarsFolder() + QStringLiteral("blocked@x.fr.jpg"));
        OmbrixIdentitesUIV1 form;
        form.obxSetIdentite(identity);
        load(member("blocked@x.fr"));
        QVERIFY(!QFileInfo(photoPath(form)).isFile());
        const QImage before = identity->obxGetPhoto().toImage();
        // Two null images compare equal, so the comparison below means something only if a picture
        // was there before.
        QVERIFY(!before.isNull());
        form.findChild<QPushButton *>("btnUpdate")->click();
        QCOMPARE(identity->obxGetPhoto().toImage(), before);
    }

    // The record holds nothing but a login. A missing mail address empties its field, while a
    // missing list of managers leaves the text already there.
    void emptyFieldsAndDefaultAvatar()
    {
        OmbrixIdentitesUIV1 form;
        form.obxSetIdentite(identity);
        edit(form, "leResponsable1")->setText(QStringLiteral("gardé"));
        load({{"login", "sans@ecole.fr"}});
        QVERIFY(edit(form, "leMail")->text().isEmpty());
        QCOMPARE(edit(form, "leResponsable1")->text(), QStringLiteral("gardé"));
        QCOMPARE(photoPath(form), QStringLiteral(":/ombrixidentitesv1/avatars/defaut"));
        // The default avatar also becomes the identity's own picture, not just the one on the
        // button.
        QCOMPARE(identity->obxGetPhoto().toImage(), QPixmap(":/ombrixidentitesv1/avatars/defaut").toImage());
    }

    void passwordsGateTheUpdate_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("equal") << "abc"
                               << "abc" << true;
        QTest::newRow("different") << "abc"
                                   << "abd" << false;
        // The two entries are compared as typed, so a leading blank makes them differ, although
        // updateSentAndAnswered() shows that the password is sent without its outer blanks.
        QTest::newRow("blanks count") << " abc"
                                      << "abc" << false;
    }
    void passwordsGateTheUpdate()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, enabled);
        OmbrixIdentitesUIV1 form;
        edit(form, "lePassword1")->setText(first);
        // Typed rather than set, since key events raise textEdited as a user's typing does and
        // setText() does not.
        QTest::keyClicks(edit(form, "lePassword2"), second);
        QCOMPARE(form.findChild<QPushButton *>("btnUpdate")->isEnabled(), enabled);
    }

    void avatarPage()
    {
        OmbrixIdentitesUIV1 form;
        form.show();
        auto *photo = form.findChild<OmbrixFlatBoutonV1 *>("btnPhoto");
        auto *update = form.findChild<QPushButton *>("btnUpdateAvatar");
        // Opened twice on purpose: if the second click filled the grid again, the count would
        // exceed 37.
        photo->click();
        photo->click();
        QCOMPARE(page(form)->objectName(), QStringLiteral("pageIdentiteAvatars"));
        auto *grid = form.findChild<QGridLayout *>("gridLayoutAvatars");
        QCOMPARE(grid->count(), 37);
        auto *a = qobject_cast<QPushButton *>(grid->itemAtPosition(0, 1)->widget());
        auto *b = qobject_cast<QPushButton *>(grid->itemAtPosition(1, 0)->widget());
        QVERIFY(a && b);
        QVERIFY(!update->isEnabled());
        a->click();
        QCOMPARE(a->styleSheet(), QStringLiteral("background-color: orange;"));
        QVERIFY(update->isEnabled());
        // Only one avatar can be chosen, so picking b clears a. Clicking b again clears the choice
        // altogether, and the update button is disabled with it.
        b->click();
        QCOMPARE(a->styleSheet(), QStringLiteral("background-color: transparent;"));
        QCOMPARE(b->styleSheet(), QStringLiteral("background-color: orange;"));
        b->click();
        QCOMPARE(b->styleSheet(), QStringLiteral("background-color: transparent;"));
        QVERIFY(!update->isEnabled());
        // Chosen once more so that hiding the form has something to undo: it must return to the
        // details page and drop the choice.
        a->click();
        form.hide();
        QCOMPARE(page(form)->objectName(), QStringLiteral("pageIdentiteDetails"));
        QCOMPARE(a->styleSheet(), QStringLiteral("background-color: transparent;"));
    }

    // Signed on at the stand-in: the update carries the edited fields, the chosen avatar
    // and the trimmed new password, and its answer shows for a while.
    void updateSentAndAnswered()
    {
        manager->obxSSOSetLoginPassword(qEnvironmentVariable("OMBRIX_STANDIN_USER"),
                                        qEnvironmentVariable("OMBRIX_STANDIN_PASSWORD"));
        OmbrixIdentitesUIV1 form;
        form.obxSetIdentite(identity);
        // The spy is in place before the sign-on starts, so the signal cannot be missed.
        QSignalSpy loaded(identity, &OmbrixIdentitesV1::signalLoaded);
        manager->obxSSOLogin();
        QVERIFY(loaded.wait(20000));
        QCOMPARE(edit(form, "leNom")->text(), QStringLiteral("Durand"));
        QVERIFY(edit(form, "leNom")->isEnabled());
        // Empties the recorded requests after the sign-on, so that the list read further down
        // covers only what follows.
        standinGet("__clear");
        // The outer blanks here and in the password are there to be trimmed; the answer below must
        // show the bare name.
        edit(form, "leNom")->setText(QStringLiteral("  Dupont "));
        edit(form, "lePassword1")->setText(QStringLiteral(" nouveau "));
        QTest::keyClicks(edit(form, "lePassword2"), QStringLiteral(" nouveau "));
        form.findChild<OmbrixFlatBoutonV1 *>("btnPhoto")->click();
        auto *grid = form.findChild<QGridLayout *>("gridLayoutAvatars");
        // itemAt() counts in the order items were added, not by row and column, so this is the
        // third avatar.
        qobject_cast<QPushButton *>(grid->itemAt(2)->widget())->click();
        QSignalSpy updated(&form, &OmbrixIdentitesUIV1::signalObxIdentityUpdated);
        // This button sends the whole update itself; btnUpdate is not clicked. The page goes back
        // to the details at once, before the answer arrives.
        form.findChild<QPushButton *>("btnUpdateAvatar")->click();
        QCOMPARE(page(form)->objectName(), QStringLiteral("pageIdentiteDetails"));
        QVERIFY(updated.wait(20000));
        auto *message = form.findChild<QPlainTextEdit *>("lblMessage");
        QCOMPARE(message->toPlainText(), QStringLiteral("mis à jour : Dupont"));
        const QJsonArray seen = QJsonDocument::fromJson(standinGet("__requests")).array();
        QString body;
        // Keeps the body of the last matching request. If none matches, body stays empty and the
        // first check below fails.
        for (const QJsonValue &r : seen)
            if (r.toObject().value("body").toString().contains("ombrix.sso.updateLogin"))
                body = r.toObject().value("body").toString();
        QVERIFY(body.contains("<name>motdepasse</name>"));
        QVERIFY(body.contains("nouveau"));
        // Together with the line above, this shows the trimming: the word is present, but not with
        // blanks around it.
        QVERIFY(!body.contains(" nouveau "));
        QVERIFY(body.contains("Dupont"));
        QVERIFY(!identity->obxGetPhoto().isNull());
        // The message clears itself after a while, so this polls until it is gone.
        QTRY_VERIFY_WITH_TIMEOUT(message->toPlainText().isEmpty(), 10000);

        QSignalSpy logs(identity, &OmbrixIdentitesV1::signalGetMyLogsAsPDF);
        form.findChild<QPushButton *>("btnMesLogs")->click();
        // The request leaves as a signal of the identity during click(), so it is counted without
        // waiting.
        QCOMPARE(logs.count(), 1);
        // The manager is shared, so the session opened in this case is closed here.
        manager->obxSSOLogout();
    }
};

OMBRIX_STANDIN_MAIN(TestOmbrixIdentitesUI)
#include "tst_ombrixidentitesuiv1.moc"
