// The sign-on form: pages, validation, history and status messages, against the
// stand-in's sign-on and account services.
#include "logcapture.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "ombrixssologinv1.h"
#include "standin.h"
#include "standinclient.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QDesktopWidget>
#include <QtTest>

// Fixture for the sign-on form. All tests share one network manager, which holds the credentials,
// and one history file, which holds the remembered logins and domains; init empties both before
// each test and each data row. Widgets are reached by object name and slots by method name, so
// renaming either in the form breaks tests at run time, not at compile time. The OMBRIX_STANDIN_*
// variables are read here but not set, so they must be in the environment beforehand.
class TestOmbrixSSOLogin : public QObject
{
    Q_OBJECT

    QTemporaryDir settingsDir;
    // Owned by the fixture: created in initTestCase once settings and environment are ready,
    // deleted in cleanupTestCase.
    OmbrixNetworkAccessManagerV1 *manager = nullptr;

    // The file where the form keeps "LastLogins" and "LastDomains". QSettings cannot be copied, so
    // returning it by value relies on guaranteed copy elision (C++17). Objects opened on the same
    // file in one process see each other's changes.
    static QSettings history() { return QSettings(QStringLiteral("ombrix"), QStringLiteral("ssologin")); }
    // Page numbers used by the tests: 0 login, 1 open an account, 2 forgotten password, 3 domain
    // settings, 4 status message.
    static int page(OmbrixSSOLoginV1 &form)
    {
        return form.findChild<QStackedWidget *>("OmbrixSSOLoginStackedWidget")->currentIndex();
    }
    static QString status(OmbrixSSOLoginV1 &form) { return form.findChild<QLabel *>("lblStatusMessage")->text(); }
    // Gives null for a name the form does not have, and the callers use the result unchecked, so a
    // mistyped name ends in a crash rather than a failed check.
    static QLineEdit *edit(OmbrixSSOLoginV1 &form, const char *name) { return form.findChild<QLineEdit *>(name); }
    // Calling by name also reaches slots that are not public. A failing QVERIFY leaves only this
    // helper: the failure is recorded, but the calling test goes on.
    static void invoke(OmbrixSSOLoginV1 &form, const char *slot) { QVERIFY(QMetaObject::invokeMethod(&form, slot)); }
    // Leaves the status page; the page it leads to depends on the message that was shown last.
    static void clickOk(OmbrixSSOLoginV1 &form) { form.findChild<QPushButton *>("btnStatusMessageOK")->click(); }

private slots:
    void initTestCase()
    {
        QVERIFY(settingsDir.isValid());
        // Must come before the first QSettings is created, since objects that already exist keep
        // their old path. From here on the user's real history is out of reach.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QDir().mkpath(settingsDir.filePath("tmp"));
        qputenv("TMPDIR", settingsDir.filePath("tmp").toUtf8());
        // No proxy discovery here.
        QSettings proxy(QStringLiteral("ombrix"), QStringLiteral("OmbrixProxySettings"));
        proxy.setValue(QStringLiteral("proxy/configuration"), 0);
        proxy.sync();
        // Domains typed with this host as their suffix lose it; the rows with
        // "@ecole.nubrant.example" depend on this value.
        qputenv("OMBRIX_AUTH_HOST", "nubrant.example");
        // Created after the settings and variables above, so that they are in place whenever the
        // manager reads them.
        manager = new OmbrixNetworkAccessManagerV1;
        OmbrixNetworkAccessManagerV1::setShared(manager);
    }
    void cleanupTestCase()
    {
        // Withdrawn before the deletion, otherwise the shared pointer would refer to a dead
        // object.
        OmbrixNetworkAccessManagerV1::setShared(nullptr);
        delete manager;
    }
    // Runs before each data row too, so a history or login left by one row cannot influence the
    // next.
    void init()
    {
        QSettings h = history();
        h.clear();
        h.sync();
        manager->obxSSOReset();
    }

    void statusIsRepeated_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("staysOpen");
        // Only a successful sign-on closes the window; a refusal and a sign-off leave it open.
        QTest::newRow("signed on") << 1 << false;
        QTest::newRow("refused") << -1 << true;
        QTest::newRow("signed off") << 0 << true;
    }
    void statusIsRepeated()
    {
        QFETCH(int, status);
        QFETCH(bool, staysOpen);
        OmbrixSSOLoginV1 login;
        // Without a parent the form is a window of its own, the case in which success hides it.
        QVERIFY(login.isWindow());
        login.show();
        QSignalSpy done(&login, &OmbrixSSOLoginV1::signalSSOAuthDone);
        login.obxSSOLoginStatus(status);
        // No wait is needed: the signal has to be sent during the call, once and with the same
        // value.
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().first().toInt(), status);
        QCOMPARE(login.isVisible(), staysOpen);
        // The class name is needed because the local int hides the static helper of the same name.
        if (status == -1)
            QVERIFY(!TestOmbrixSSOLogin::status(login).isEmpty());
    }

    // A login the form accepts, so that the password is read, sent and refused.
    void passwordNeverLogged()
    {
        // Starts capturing before the form exists, so that its construction is covered as well.
        LogCapture log;
        OmbrixSSOLoginV1 login;
        edit(login, "leLogin")->setText(QStringLiteral("anne@ecole.fr"));
        auto *password = edit(login, "lePassword");
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        password->setText(QStringLiteral("s3cret-pass"));
        QSignalSpy answered(manager, &OmbrixNetworkAccessManagerV1::ssoAuthStatus);
        QTest::mouseClick(login.findChild<QPushButton *>(QStringLiteral("btnLogin")), Qt::LeftButton);
        // Shows that the password really left the field. Without this, the log check at the end
        // could pass because nothing had been sent.
        QCOMPARE(manager->obxGetSSOPassword(), QStringLiteral("s3cret-pass"));
        QVERIFY(answered.wait(20000));
        QCOMPARE(answered.first().first().toInt(), -1);
        QVERIFY(!status(login).isEmpty());
        // Counted after the refusal has arrived, so reading, sending and answering are all
        // covered.
        QCOMPARE(log.count(QStringLiteral("s3cret-pass")), 0);
    }

    // A remembered identity: the completion list of the identifier never keeps the password
    // out of its own field, whether the user clicks the password field or a list item.
    void completionLeavesPasswordAlone_data()
    {
        QTest::addColumn<bool>("chooseItem");
        QTest::newRow("click on the password field") << false;
        QTest::newRow("click on a list item") << true;
    }
    void completionLeavesPasswordAlone()
    {
        QFETCH(bool, chooseItem);
        {
            QSettings h = history();
            // All three logins begin with "an", so typing these two letters is enough to open the
            // list.
            h.setValue("LastLogins", QStringList{"anne@ecole.fr", "anne.b@ecole.fr", "andre@ecole.fr"});
            h.sync();
        }
        OmbrixSSOLoginV1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QLineEdit *login = edit(form, "leLogin");
        QLineEdit *password = edit(form, "lePassword");
        login->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(login, QStringLiteral("an"));
        QAbstractItemView *list = login->completer()->popup();
        QTRY_VERIFY(list->isVisible());
        // While a popup is active it gets the mouse events of the whole application, which is how
        // an open list could swallow a click meant for the password field.
        QCOMPARE(QApplication::activePopupWidget(), list);
        // What the window system does with the new list happens before a user's next click.
        QCoreApplication::processEvents();
        // The list is a top-level window with its geometry in screen coordinates, so the form's
        // widgets have to be mapped to the screen before they can be compared with it.
        const auto globalRect = [](QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
        // Waited for, as the list may still be moved after it has become visible. If it covered
        // the password field or the login button, a click there would choose an item.
        QTRY_VERIFY(!list->geometry().intersects(globalRect(password)));
        QVERIFY(!list->geometry().intersects(globalRect(form.findChild<QWidget *>("btnLogin"))));

        if (chooseItem) {
            const QModelIndex first = list->model()->index(0, 0);
            const QString chosen = first.data().toString();
            // Item views take mouse events on their viewport, and visualRect gives its result in
            // viewport coordinates.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(first).center());
            QCOMPARE(login->text(), chosen);
        } else {
            // The click goes where a user's click goes: to the window, through the open list.
            const QPoint inWindow = form.mapFromGlobal(password->mapToGlobal(password->rect().center()));
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
            // A click outside the list closes it without completing anything, so the two typed
            // letters stay.
            QCOMPARE(login->text(), QStringLiteral("an"));
        }
        QTRY_VERIFY(!list->isVisible());
        // Expected in both rows: choosing an identifier also moves the focus on to the password
        // field.
        QTRY_COMPARE(QApplication::focusWidget(), password);
        const QString typedLogin = login->text();
        // The keys go to the window, not to the field, so they land wherever the focus really is.
        // Sent straight to the password field, they would hide a wrong focus.
        for (char c : QByteArray("s3cret"))
            QTest::keyClick(form.windowHandle(), c);
        QCOMPARE(password->text(), QStringLiteral("s3cret"));
        // No letter of the password may have ended up in the identifier.
        QCOMPARE(login->text(), typedLogin);
        // Choosing an identifier signs on with nothing: the form waits for the password.
        QCOMPARE(page(form), 0);
        QVERIFY(manager->obxGetSSOLogin().isEmpty());
        QVERIFY(!history().value("LastLogins").toStringList().join(' ').contains("s3cret"));
    }

    void navigationAndShow()
    {
        QWidget parent;
        // The parent owns and embeds the form. It stays hidden until parent.show() below, so the
        // page changes in between happen on a form not yet shown.
        auto *form = new OmbrixSSOLoginV1(&parent);
        QCOMPARE(page(*form), 0);
        // Each pair opens a page and cancels it again, so the expected pages run 1, 0, 2, 0, 3, 0.
        const struct
        {
            const char *slot;
            int page;
        } steps[] = {{"on_btnOuvrirUnCompte_clicked", 1},      {"on_btnCreerUnCompteAnnuler_clicked", 0},
                     {"on_btnPasswordOublie_clicked", 2},      {"on_btnMotDePasseOublieAnnuler_clicked", 0},
                     {"on_btnOmbrixSSOParametres_clicked", 3}, {"on_btnParametresAnnuler_clicked", 0}};
        edit(*form, "leMailOuvrirCompte")->setText("a@b.fr");
        edit(*form, "leMailMotDePasseOublie")->setText("c@d.fr");
        edit(*form, "leSSODomainValue")->setText("@e.fr");
        for (const auto &step : steps) {
            invoke(*form, step.slot);
            QCOMPARE(page(*form), step.page);
        }
        // Cancelling treats the two addresses differently: the one for a new account is kept, the
        // one for a forgotten password is cleared.
        QCOMPARE(edit(*form, "leMailOuvrirCompte")->text(), QStringLiteral("a@b.fr"));
        QVERIFY(edit(*form, "leMailMotDePasseOublie")->text().isEmpty());
        // A new show: login page, empty credentials, other fields kept; no close button embedded.
        form->obxSSOLoginSetCloseButtonVisible(true);
        // Moves away from the login page, so that finding page 0 afterwards can only be the work
        // of the show.
        invoke(*form, "on_btnOmbrixSSOParametres_clicked");
        edit(*form, "leLogin")->setText("x");
        edit(*form, "lePassword")->setText("y");
        // Showing the parent shows the embedded form as well, and that resets it.
        parent.show();
        QCOMPARE(page(*form), 0);
        QVERIFY(edit(*form, "leLogin")->text().isEmpty());
        QVERIFY(edit(*form, "lePassword")->text().isEmpty());
        QCOMPARE(edit(*form, "leSSODomainValue")->text(), QStringLiteral("@e.fr"));
        // Hidden although it was requested above: being embedded takes precedence over
        // obxSSOLoginSetCloseButtonVisible.
        QVERIFY(!form->findChild<QToolButton *>("btnClose")->isVisible());
    }

    void statusButtonFollowsLatestMessage()
    {
        OmbrixSSOLoginV1 form;
        // The first message comes from the account page and the second from the login page,
        // without OK being pressed in between.
        edit(form, "leMailOuvrirCompte")->setText("pas une adresse");
        invoke(form, "on_btnCreerUnCompte_clicked");
        QCOMPARE(page(form), 4);
        invoke(form, "on_btnLogin_clicked");
        QCOMPARE(status(form), QStringLiteral("Veuillez entrer une adresse mail valide"));
        clickOk(form);
        // OK follows the second message and leads to the login page; a target left over from the
        // first would show here.
        QCOMPARE(page(form), 0);
        QVERIFY(status(form).isEmpty());
    }

    // As a window the form covers the free desktop area with its panel in the middle, and
    // its title and domain read light on the panel's dark blue.
    void windowShowsItsPanelCentredAndReadable()
    {
        OmbrixSSOLoginV1 form;
        form.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *panel = form.findChild<QWidget *>(QStringLiteral("frameCentral"));
        // The window manager may resize the window after it is exposed, hence the wait. Screen -1
        // stands for the default screen.
        QTRY_COMPARE_WITH_TIMEOUT(form.size(), QApplication::desktop()->availableGeometry(-1).size(), 10000);
        // Centres are rounded to whole pixels, so one pixel of difference in each direction is
        // tolerated: 1 + 1 = 2.
        QTRY_VERIFY_WITH_TIMEOUT((panel->geometry().center() - form.rect().center()).manhattanLength() <= 2, 10000);
        for (const char *name : {"lblTitre", "lblOmbrixSSODomainDisplay"}) {
            auto *label = form.findChild<QLabel *>(QLatin1String(name));
            QVERIFY(label);
            // lightness() runs from 0 to 255, so 200 demands a clearly light text. The label's
            // name is printed on failure to tell which of the two is too dark.
            QVERIFY2(label->palette().color(QPalette::WindowText).lightness() >= 200, name);
        }
    }

    // A sign-on service out of reach is said in words beside the red disk.
    void unreachableServiceSaidInWords()
    {
        const QByteArray usual = qgetenv("OMBRIX_INTERNET_XML_ENDPOINT");
        // Restores the address even when a check fails and returns early; otherwise the following
        // tests would go on using the unreachable one.
        auto restore = qScopeGuard([usual] { qputenv("OMBRIX_INTERNET_XML_ENDPOINT", usual); });
        auto words = [](OmbrixSSOLoginV1 &form) { return form.findChild<QLabel *>("lblServeurPingTexte"); };
        {
            // Set before the form is created, so that the form finds this address when it tests
            // the service.
            qputenv("OMBRIX_INTERNET_XML_ENDPOINT", qgetenv("OMBRIX_STANDIN_REFUSED_BASE"));
            OmbrixSSOLoginV1 form;
            form.show();
            QTRY_COMPARE_WITH_TIMEOUT(words(form)->text(), QStringLiteral("Service injoignable"),
                                      10000);
        }
        qputenv("OMBRIX_INTERNET_XML_ENDPOINT", usual);
        OmbrixSSOLoginV1 form;
        form.show();
        // An enabled login button shows that the service has answered. Before that, an empty text
        // would prove nothing, as it could also mean that no result has come in yet.
        QTRY_VERIFY_WITH_TIMEOUT(form.findChild<QPushButton *>("btnLogin")->isEnabled(), 10000);
        QVERIFY(words(form)->text().isEmpty());
    }

    // The form says why a sign-on failed, not always that the password was wrong.
    void failureReasonShown_data()
    {
        QTest::addColumn<QString>("endpoint"); // the variable naming the service, or ""
        QTest::addColumn<QString>("fault");
        // Empty means the right password from the environment, so that the row fails for its own
        // reason and not for bad credentials.
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("text");
        QTest::newRow("refused credentials") << ""
                                             << ""
                                             << "faux"
                                             << "Identifiant ou mot de passe incorrect ...";
        QTest::newRow("service unreachable")
            << "OMBRIX_STANDIN_REFUSED_BASE"
            << ""
            << ""
            << "Le service d'authentification n'est pas joignable : vérifiez la connexion au réseau.";
        QTest::newRow("no answer in time") << ""
                                           << "signon=silent"
                                           << ""
                                           << "Le service d'authentification ne répond pas à temps : réessayez "
                                              "plus tard.";
        // Same text as for a silent service: data that keeps trickling in must not put off the
        // time limit.
        QTest::newRow("answer dripping") << ""
                                         << "drip=200"
                                         << ""
                                         << "Le service d'authentification ne répond pas à temps : réessayez "
                                            "plus tard.";
        QTest::newRow("certificate refused")
            << "OMBRIX_STANDIN_UNTRUSTED_TLS_BASE"
            << ""
            << ""
            << "Le certificat du service d'authentification a été refusé : la connexion n'est pas sûre.";
        QTest::newRow("answer refused") << ""
                                        << "signon=fault"
                                        << ""
                                        << "Le service d'authentification a refusé la connexion.";
    }
    void failureReasonShown()
    {
        QFETCH(QString, endpoint);
        QFETCH(QString, fault);
        QFETCH(QString, password);
        QFETCH(QString, text);
        const QByteArray usual = qgetenv("OMBRIX_INTERNET_XML_ENDPOINT");
        // A limit of 1.5 seconds lets the silent and dripping rows end well inside the 15 second
        // wait below.
        QSettings().setValue(QStringLiteral("network/ssoTimeoutMs"), 1500);
        // Undoes all three changes however the test ends. A fault left set in the service, or a
        // short time limit, would upset later sign-ons.
        auto restore = qScopeGuard([usual] {
            qputenv("OMBRIX_INTERNET_XML_ENDPOINT", usual);
            QSettings().remove(QStringLiteral("network"));
            standinGet(QStringLiteral("__clear"));
        });
        // The column holds the name of a variable, not an address, so it is looked up once more to
        // get the address itself.
        if (!endpoint.isEmpty())
            qputenv("OMBRIX_INTERNET_XML_ENDPOINT", qgetenv(endpoint.toLatin1().constData()));
        if (!fault.isEmpty())
            standinGet(QStringLiteral("__set?") + fault);
        OmbrixSSOLoginV1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        edit(form, "leLogin")->setText(qEnvironmentVariable("OMBRIX_STANDIN_USER"));
        edit(form, "lePassword")->setText(password.isEmpty() ? qEnvironmentVariable("OMBRIX_STANDIN_PASSWORD")
                                                             : password);
        QSignalSpy done(&form, &OmbrixSSOLoginV1::signalSSOAuthDone);
        invoke(form, "on_btnLogin_clicked");
        QVERIFY(done.wait(15000));
        // Each kind of failure reports the same -1; only the text on the status page tells them
        // apart.
        QCOMPARE(done.last().at(0).toInt(), -1);
        QCOMPARE(status(form), text);
    }

    void reachability()
    {
        OmbrixSSOLoginV1 form;
        // The results of the network test are fed in by hand, so both states can be checked
        // without depending on a real connection. The argument types must match the slot's
        // signature, or the call by name fails.
        QVERIFY(QMetaObject::invokeMethod(&form, "slotNetworkTestError", Q_ARG(int, 1), Q_ARG(int, 0)));
        for (const char *name : {"btnLogin", "btnOuvrirUnCompte", "btnPasswordOublie"}) {
            auto *b = form.findChild<QPushButton *>(name);
            QVERIFY(!b->isEnabled());
            // Enabled state and colour have to change together: gray when disabled, white when
            // enabled.
            QCOMPARE(b->styleSheet(), QStringLiteral("color : gray;"));
        }
        QVERIFY(QMetaObject::invokeMethod(&form, "slotNetworkTestOk", Q_ARG(int, 0)));
        for (const char *name : {"btnLogin", "btnOuvrirUnCompte", "btnPasswordOublie"}) {
            auto *b = form.findChild<QPushButton *>(name);
            QVERIFY(b->isEnabled());
            QCOMPARE(b->styleSheet(), QStringLiteral("color : white;"));
        }
    }

    void darkenedBackground()
    {
        QImage screen(2, 1, QImage::Format_RGB32);
        screen.setPixel(0, 0, qRgb(255, 255, 255));
        screen.setPixel(1, 0, qRgb(0, 0, 0));
        const QImage dark = OmbrixSSOLoginV1::obxDarkenedBackground(screen);
        // White drops from 255 to 39, about 15 % of its brightness, while black stays at 0.
        QCOMPARE(dark.pixel(0, 0), qRgb(39, 39, 39));
        QCOMPARE(dark.pixel(1, 0), qRgb(0, 0, 0));
    }

    void loginValidation_data()
    {
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("sentLogin");
        QTest::addColumn<QString>("sentPassword");
        const QString bad = QStringLiteral("Veuillez entrer une adresse mail valide");
        const QString nopass = QStringLiteral("Veuillez saisir votre mot de passe");
        QTest::newRow("completed with domain") << "@ecole.fr"
                                               << " jean "
                                               << " pw "
                                               << ""
                                               << "jean@ecole.fr"
                                               << "pw";
        // An @ in the login is enough to keep the domain from being added, even when it names
        // another domain.
        QTest::newRow("has at sign") << "@ecole.fr"
                                     << "jean@autre.fr"
                                     << "pw"
                                     << ""
                                     << "jean@autre.fr"
                                     << "pw";
        QTest::newRow("ends with domain") << "@ecole.fr"
                                          << "jean@ecole.fr"
                                          << "pw"
                                          << ""
                                          << "jean@ecole.fr"
                                          << "pw";
        // With no domain to add, "jean" stays without an @ and is refused.
        QTest::newRow("no domain shown") << ""
                                         << "jean"
                                         << "pw" << bad << ""
                                         << "";
        QTest::newRow("no dot after at") << ""
                                         << "jean@ecole"
                                         << "pw" << bad << ""
                                         << "";
        // Only spaces count as no password, because the value is trimmed before it is tested.
        QTest::newRow("blank password") << ""
                                        << "jean@ecole.fr"
                                        << "   " << nopass << ""
                                        << "";
    }
    void loginValidation()
    {
        QFETCH(QString, domain);
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(QString, sentLogin);
        QFETCH(QString, sentPassword);
        if (!domain.isEmpty()) {
            QSettings h = history();
            // The form takes its current domain from the history, so the domain must be stored
            // before the form is created.
            h.setValue("LastDomains", QStringList{domain});
            h.sync();
        }
        OmbrixSSOLoginV1 form;
        // The sign-on itself is not sent from here: the credentials are what matters.
        manager->obxSSOSetLoginPassword(QString(), QString());
        edit(form, "leLogin")->setText(login);
        edit(form, "lePassword")->setText(password);
        QSignalSpy finished(manager, &QNetworkAccessManager::finished);
        // Pressing Enter in the password field has to run the same checks as the login button.
        invoke(form, "on_lePassword_returnPressed");
        if (!message.isEmpty()) {
            QCOMPARE(page(form), 4);
            QCOMPARE(status(form), message);
            // A refused entry must not leave a login behind in the shared manager.
            QVERIFY(manager->obxGetSSOLogin().isEmpty());
            return;
        }
        // Read at once, before any answer: the credentials are handed over during the call, and
        // the password field is emptied at the same time.
        QCOMPARE(manager->obxGetSSOLogin(), sentLogin);
        QCOMPARE(manager->obxGetSSOPassword(), sentPassword);
        QVERIFY(edit(form, "lePassword")->text().isEmpty());
        // Waits for the answer so that this sign-on does not run on into the next row. From here
        // on the spy hides the status() helper.
        QSignalSpy status(manager, &OmbrixNetworkAccessManagerV1::ssoAuthStatus);
        QVERIFY(status.wait(20000));
    }

    void signOnThroughForm_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("embedded");
        QTest::newRow("accepted, window") << true << false;
        QTest::newRow("accepted, embedded") << true << true;
        QTest::newRow("refused") << false << false;
    }
    void signOnThroughForm()
    {
        QFETCH(bool, right);
        QFETCH(bool, embedded);
        QWidget parent;
        auto *form = new OmbrixSSOLoginV1(embedded ? &parent : nullptr);
        // Exactly one owner in each case: the parent deletes an embedded form, and this pointer
        // deletes a free-standing one. Holding an embedded form here too would delete it twice.
        QScopedPointer<OmbrixSSOLoginV1> owned(embedded ? nullptr : form);
        if (embedded)
            parent.show();
        else
            form->show();
        // Only a top-level window is exposed by itself, so for an embedded form the wait is on its
        // parent.
        QVERIFY(QTest::qWaitForWindowExposed(embedded ? &parent : form));
        const QString user = qEnvironmentVariable("OMBRIX_STANDIN_USER");
        edit(*form, "leLogin")->setText(user);
        edit(*form, "lePassword")->setText(right ? qEnvironmentVariable("OMBRIX_STANDIN_PASSWORD") : "faux");
        QSignalSpy done(form, &OmbrixSSOLoginV1::signalSSOAuthDone);
        invoke(*form, "on_btnLogin_clicked");
        QVERIFY(done.wait(20000));
        QCOMPARE(done.last().at(0).toInt(), right ? 1 : -1);
        QCOMPARE(page(*form), 4);
        QSettings h = history();
        if (right) {
            QCOMPARE(status(*form), QStringLiteral("Connexion réussie pour l'utilisateur %1.").arg(user));
            QCOMPARE(h.value("LastLogins").toStringList(), QStringList{user});
            QCOMPARE(h.value("LastDomains").toStringList(), QStringList{"@" + user.section('@', 1)});
            QCOMPARE(form->findChild<QLabel *>("lblOmbrixSSODomainDisplay")->text(), "@" + user.section('@', 1));
            QVERIFY(edit(*form, "leLogin")->text().isEmpty());
            // After success a window hides itself, while an embedded form stays visible and shows
            // the message.
            QCOMPARE(form->isVisible(), embedded);
        } else {
            QCOMPARE(status(*form), QStringLiteral("Identifiant ou mot de passe incorrect ..."));
            // Only accepted logins are remembered.
            QVERIFY(!h.contains("LastLogins"));
            QVERIFY(form->isVisible());
        }
        // Never a password in the history file.
        QFile file(h.fileName());
        // The file may be missing when nothing has been stored, so failing to open it is not an
        // error.
        if (file.open(QIODevice::ReadOnly))
            QVERIFY(!file.readAll().contains(qgetenv("OMBRIX_STANDIN_PASSWORD")));
        manager->obxSSOLogout();
    }

    void loginHistoryLimits_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("login");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("first");
        // A login already in the list changes nothing, not even the order: u0 stays first and u2
        // last.
        QTest::newRow("known login") << 3 << "u1@x.fr" << 3 << "u0@x.fr";
        QTest::newRow("30 entries") << 30 << "new@x.fr" << 31 << "u0@x.fr";
        // The list holds at most 31 logins. A new one goes to the end and pushes out the oldest,
        // so u1 becomes the first.
        QTest::newRow("31 entries") << 31 << "new@x.fr" << 31 << "u1@x.fr";
    }
    void loginHistoryLimits()
    {
        QFETCH(int, before);
        QFETCH(QString, login);
        QFETCH(int, after);
        QFETCH(QString, first);
        QStringList logins;
        for (int i = 0; i < before; ++i)
            logins << QStringLiteral("u%1@x.fr").arg(i);
        {
            QSettings h = history();
            h.setValue("LastLogins", logins);
            h.sync();
        }
        OmbrixSSOLoginV1 form;
        // The login stored on success is the one in this field; no password and no request are
        // needed for it.
        edit(form, "leLogin")->setText(login);
        // A sign-on reported while the form exists, whoever started it.
        QVERIFY(QMetaObject::invokeMethod(&form, "slotSSOAuthStatus", Q_ARG(int, 1)));
        const QStringList now = history().value("LastLogins").toStringList();
        QCOMPARE(now.size(), after);
        QCOMPARE(now.first(), first);
        // Three entries mark the row with the known login, where the last one stays u2; in the
        // other rows the new login was appended.
        QCOMPARE(now.last(), before == 3 ? QStringLiteral("u2@x.fr") : login);
    }

    void domainPage_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("after");
        const QStringList six{"@a.fr", "@b.fr", "@c.fr", "@d.fr", "@e.fr", "@f.fr"};
        const QString ok = QStringLiteral("Domaine ajouté avec succès");
        // Trimmed first, then given its missing @: " ecole.fr " is stored as "@ecole.fr".
        QTest::newRow("at sign added") << QStringList() << " ecole.fr " << ok << QStringList{"@ecole.fr"};
        QTest::newRow("no dot") << QStringList() << "ecole"
                                << "Veuillez entrer un domaine valide" << QStringList();
        // The entry has its dots when it is checked, and the host is cut off afterwards. Checked
        // the other way round, the remaining "@ecole" would be refused like the row above.
        QTest::newRow("host suffix removed")
            << QStringList() << "@ecole.nubrant.example" << ok << QStringList{"@ecole"};
        // At most six domains are kept, and the oldest gives way to a seventh.
        QTest::newRow("seventh drops first")
            << six << "@g.fr" << ok << QStringList{"@b.fr", "@c.fr", "@d.fr", "@e.fr", "@f.fr", "@g.fr"};
        // Unlike a known login, a known domain moves to the end, because the last entry is the one
        // in use.
        QTest::newRow("known moves to end")
            << six << "@a.fr" << ok << QStringList{"@b.fr", "@c.fr", "@d.fr", "@e.fr", "@f.fr", "@a.fr"};
    }
    void domainPage()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QStringList, after);
        {
            QSettings h = history();
            h.setValue("LastDomains", before);
            h.sync();
        }
        OmbrixSSOLoginV1 form;
        edit(form, "leSSODomainValue")->setText(typed);
        invoke(form, "on_btnParametresValider_clicked");
        QCOMPARE(status(form), message);
        QCOMPARE(history().value("LastDomains").toStringList(), after);
        // What was typed stays in the field as it was, without the trimming or the added @.
        QCOMPARE(edit(form, "leSSODomainValue")->text(), typed);
        clickOk(form);
        // An unchanged history marks the refused row, where OK leads back to the domain page for a
        // correction; after success it leads to the login page.
        QCOMPARE(page(form), after == before ? 3 : 0);
        if (after != before)
            QCOMPARE(form.findChild<QLabel *>("lblOmbrixSSODomainDisplay")->text(), after.last());
    }

    void domainWithHostSuffixFailsLogin()
    {
        OmbrixSSOLoginV1 form;
        edit(form, "leSSODomainValue")->setText("@ecole.nubrant.example");
        invoke(form, "on_btnParametresValider_clicked");
        edit(form, "leLogin")->setText("jean");
        edit(form, "lePassword")->setText("pw");
        invoke(form, "on_btnLogin_clicked");
        // The stored domain has become "@ecole", so "jean" is completed to "jean@ecole", which has
        // no dot after the @ and is not accepted as an address.
        QCOMPARE(status(form), QStringLiteral("Veuillez entrer une adresse mail valide"));
    }

    void accountRequests_data()
    {
        // Kept as bytes, because invokeMethod takes the slot's name as a plain C string.
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("message");
        const QByteArray create = "on_btnCreerUnCompte_clicked";
        const QByteArray reset = "on_btnMotDePasseOublie_clicked";
        QTest::newRow("create ok") << create << "leMailOuvrirCompte"
                                   << "ok@x.fr"
                                   << "ok"
                                   << "ombrix.resetpassword.createNewAccount : demande reçue pour ok@x.fr";
        QTest::newRow("reset ok") << reset << "leMailMotDePasseOublie"
                                  << "ok@x.fr"
                                  << "ok"
                                  << "ombrix.resetpassword.sendNewPassword : demande reçue pour ok@x.fr";
        // A status given as a number counts the same as in the other successful rows.
        QTest::newRow("integer status") << reset << "leMailMotDePasseOublie"
                                        << "int200@x.fr"
                                        << "ok"
                                        << "ombrix.resetpassword.sendNewPassword : demande reçue pour int200@x.fr";
        QTest::newRow("refused") << create << "leMailOuvrirCompte"
                                 << "refuse@x.fr"
                                 << "erreur"
                                 << "Adresse inconnue";
        // An answer without a message still succeeds: the picture is "ok" and the text stays
        // empty.
        QTest::newRow("no message") << create << "leMailOuvrirCompte"
                                    << "nomessage@x.fr"
                                    << "ok"
                                    << "";
        QTest::newRow("fault shown") << reset << "leMailMotDePasseOublie"
                                     << "fault@x.fr"
                                     << "erreur"
                                     << "Le service n'a pas pu traiter la demande (refused).";
        QTest::newRow("transfer failure") << reset << "leMailMotDePasseOublie"
                                          << "broken@x.fr"
                                          << "erreur"
                                          << "Erreur requête réseau. Veuillez vérifier vos paramètres réseau";
    }
    void accountRequests()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QString, field);
        QFETCH(QString, address);
        QFETCH(QString, picture);
        QFETCH(QString, message);
        OmbrixSSOLoginV1 form;
        // The added spaces must be gone before sending; the address echoed in the expected
        // messages has none.
        edit(form, field.toLatin1().constData())->setText(" " + address + " ");
        invoke(form, slot.constData());
        // Pixmaps have no comparison of their own, so both pictures are compared as images.
        const QImage expected = QPixmap(":/ombrixssologinv1/" + picture).toImage();
        auto shown = [&form] { return form.findChild<QLabel *>("lblStatusPicto")->pixmap()->toImage(); };
        // The picture comes last in the condition, because pixmap() gives null for a label without
        // one and is dereferenced; it is looked at only when the page and the text already match.
        QTRY_VERIFY_WITH_TIMEOUT(page(form) == 4 && status(form) == message && shown() == expected, 20000);
        // A busy cursor has to be gone once the answer is shown, on failures as well as on
        // success.
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        clickOk(form);
        // Once the service has answered, OK leads to the login page, even if the answer was a
        // refusal.
        QCOMPARE(page(form), 0);
    }

    void invalidAccountAddress()
    {
        OmbrixSSOLoginV1 form;
        edit(form, "leMailMotDePasseOublie")->setText("pas-une-adresse");
        invoke(form, "on_btnMotDePasseOublie_clicked");
        QCOMPARE(status(form), QStringLiteral("Veuillez entrer une adresse mail valide"));
        clickOk(form);
        // The address was refused before any request, so OK leads back to the page where it can be
        // corrected.
        QCOMPARE(page(form), 2);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void rememberedUsersList()
    {
        qputenv("HOME", settingsDir.filePath("home").toUtf8());
        const QString avatars = settingsDir.filePath("home/grovane/avatars");
        QDir().mkpath(avatars);
        QPixmap red(4, 4);
        red.fill(Qt::red);
        // The picture is found by the full login followed by ".jpg", in grovane/avatars under the
        // home folder set above.
        QVERIFY(red.save(avatars + "/b@y.fr.jpg", "JPG"));
        {
            QSettings h = history();
            // "@x.fr" has nothing before its @ and is left out, which is why three stored entries
            // give two items.
            h.setValue("LastLogins", QStringList{"a@x.fr", "@x.fr", "b@y.fr"});
            h.sync();
        }
        OmbrixSSOLoginV1 form;
        QListWidget list;
        QVERIFY(QMetaObject::invokeMethod(&form, "actualiseListeVignettesUtilisateurs", Q_ARG(QListWidget *, &list)));
        QCOMPARE(list.count(), 2);
        // The item shows only the part before the @; the full login is kept under Qt::UserRole +
        // 1.
        QCOMPARE(list.item(0)->text(), QStringLiteral("a"));
        QCOMPARE(list.item(1)->data(Qt::UserRole + 1).toString(), QStringLiteral("b@y.fr"));
        // Taken at the same size as the items' icons below, since images of different sizes would
        // not compare equal.
        const QImage fallback = QIcon(":/ombrixidentitesv1/avatars/defaut").pixmap(16).toImage();
        QVERIFY(!fallback.isNull());
        QCOMPARE(list.item(0)->icon().pixmap(16).toImage(), fallback);
        // JPEG does not keep colours exactly, so the icon is only required to differ from the
        // default picture instead of being pure red.
        QVERIFY(list.item(1)->icon().pixmap(16).toImage() != fallback);
        // Only an empty list is filled.
        QVERIFY(QMetaObject::invokeMethod(&form, "actualiseListeVignettesUtilisateurs", Q_ARG(QListWidget *, &list)));
        // A second call leaves two items; filling the list again would have given four.
        QCOMPARE(list.count(), 2);
    }

    void popupWhenCredentialsMissing()
    {
        OmbrixSSOLoginV1::obxRegisterAsSSOPopup();
        // A login without a password: the sign-on cannot go ahead and has to open the form
        // instead.
        manager->obxSSOSetLoginPassword(QStringLiteral("jean@ecole.fr"), QString());
        manager->obxSSOLogin();
        QWidget *popup = manager->obxSSOPopup();
        QVERIFY(qobject_cast<OmbrixSSOLoginV1 *>(popup));
        QVERIFY(popup->isVisible());
        popup->hide();
        manager->obxSSOLogin();
        // The hidden form is shown again rather than replaced by a new one.
        QCOMPARE(manager->obxSSOPopup(), popup);
        QVERIFY(popup->isVisible());
        // Closing it without signing on forgets the credentials.
        QVERIFY(QMetaObject::invokeMethod(popup, "on_btnClose_clicked"));
        QVERIFY(manager->obxGetSSOLogin().isEmpty());
        QVERIFY(!popup->isVisible());
        // The factory belongs to the class, not to this manager, so it would outlive the test and
        // go on opening forms for other sign-ons.
        OmbrixNetworkAccessManagerV1::obxSetSSOPopupFactory(nullptr);
    }
};

OMBRIX_STANDIN_MAIN(TestOmbrixSSOLogin)
#include "tst_ombrixssologinv1.moc"
