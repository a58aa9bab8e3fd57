// Proxy modes, discovery, the proxy test and the proxy password, against the stand-in
// (which also plays the proxy) and a private credential store.
#include "ombrixcredentialstorev1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "ombrixnetworkaccessmanagerv1windows.h"
#include "ombrixnetworkproxysettings.h"
#include "ombrixproxypassworddialog.h"
#include "standin.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QAtomicInt>
#include <QMutex>
#include <QSemaphore>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Each test writes its settings and environment first and builds a manager afterwards, because the
// constructor takes its proxy mode from them. The outcome is then read from the manager's proxy,
// from the saved settings and from the boxes and dialogs on screen.
class TestOmbrixProxy : public QObject
{
    Q_OBJECT

    QTemporaryDir settingsDir;
    // Written by the discovery's own thread.
    QStringList lookups;
    // Guards lookups: the resolver appends on the discovery thread while the test thread counts
    // and clears.
    QMutex lookupsLock;
    int lookupCount(const QString &host)
    {
        QMutexLocker locked(&lookupsLock);
        return lookups.count(host);
    }
    QString scriptPath = QStringLiteral("wpad.dat");

    // The caller owns the returned object. Its group is already open, so the tests use bare keys
    // such as "configuration".
    static QSettings *proxySettings()
    {
        auto *s = new QSettings(QStringLiteral("ombrix"), QStringLiteral("OmbrixProxySettings"));
        s->beginGroup(QStringLiteral("proxy"));
        return s;
    }
    static QString base() { return qEnvironmentVariable("OMBRIX_STANDIN_BASE"); }
    static quint16 standinPort() { return quint16(QUrl(base()).port()); }
    void writeSettings(const QVariantMap &values)
    {
        QScopedPointer<QSettings> s(proxySettings());
        // Inside an open group, removing the empty key clears the whole group, so nothing from an
        // earlier test stays behind.
        s->remove(QString());
        for (auto it = values.begin(); it != values.end(); ++it)
            s->setValue(it.key(), it.value());
        // Forces the values to disk now, because settingsText() reads the file itself and not the
        // QSettings cache.
        s->sync();
    }
    // Returns the raw file and not single keys, so a password written in plain text under an
    // unexpected key or group is noticed as well.
    static QString settingsText()
    {
        QScopedPointer<QSettings> s(proxySettings());
        QFile file(s->fileName());
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }
    // Finds the "saved" box by its object name among the visible top-level widgets and gives null
    // when there is none. The tests use that null to show that nothing was announced.
    static QMessageBox *savedBox()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("obxProxySavedBox") && w->isVisible())
                return qobject_cast<QMessageBox *>(w);
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        // The spies written with SIGNAL() need this pointer type registered to record the argument
        // of finished().
        qRegisterMetaType<QNetworkReply *>();
        OmbrixNetworkAccessManagerV1Windows::obxRegister();
        QVERIFY(settingsDir.isValid());
        // Has to come before the first QSettings object is made, as objects that already exist
        // keep their old path.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QDir().mkpath(settingsDir.filePath("tmp"));
        // Temporary files created from here on go below settingsDir and vanish with it. The
        // directory is made first because TMPDIR must name an existing one.
        qputenv("TMPDIR", settingsDir.filePath("tmp").toUtf8());
        // Takes the place of the real name lookup: every host asked for is recorded, but only
        // "wpad" gets an address. The empty URL stands for a host that was not found.
        OmbrixNetworkAccessManagerV1::obxSetWpadResolver([this](const QString &host) {
            QMutexLocker locked(&lookupsLock);
            lookups << host;
            return host == QLatin1String("wpad") ? QUrl(base() + scriptPath) : QUrl();
        });
    }

    // Qt Test calls this before every test function and every data row, so each row starts with no
    // settings, no password and no recorded lookups.
    void init()
    {
        {
            QMutexLocker locked(&lookupsLock);
            lookups.clear();
        }
        scriptPath = QStringLiteral("wpad.dat");
        qputenv("OMBRIX_PROXY_TEST_URL", "http://proxytest.invalid/page");
        qunsetenv("http_proxy");
        // The application proxy belongs to the whole process, so one applied by an earlier test
        // would otherwise carry over.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        writeSettings({});
        // A password can survive in two places, the credential store and the session. Both are
        // emptied, or a later challenge could be answered with an earlier test's password.
        OmbrixCredentialStoreV1::obxRemove(QStringLiteral("proxy-password"));
        OmbrixNetworkAccessManagerV1::obxSetSessionProxyPassword(QString());
    }

    // Closes whatever a test left open; otherwise savedBox() or passwordDialog() could pick up a
    // window of the previous test.
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
    }

    void modeFromSettings_data()
    {
        QTest::addColumn<QVariant>("configuration");
        QTest::addColumn<QString>("httpProxy");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("proxyType");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("discovered");
        // DefaultProxy is the type a network manager reports while no proxy has been set on it, so
        // "def" rows expect it to be left alone.
        const int none = QNetworkProxy::NoProxy, http = QNetworkProxy::HttpProxy, def = QNetworkProxy::DefaultProxy;
        // An invalid QVariant means that the "configuration" key is not written at all, which must
        // give the same result as a stored -1.
        QTest::newRow("no group: discovery") << QVariant() << "" << 1 << def << "" << 0 << true;
        QTest::newRow("-1: discovery") << QVariant(-1) << "" << 1 << def << "" << 0 << true;
        // An unknown number gives mode -1 but, unlike a stored -1, starts no discovery: the mode
        // becomes 1 only when the search is on.
        QTest::newRow("7: nothing") << QVariant(7) << "" << -1 << def << "" << 0 << false;
        QTest::newRow("0: no proxy") << QVariant(0) << "" << 0 << none << "" << 0 << false;
        QTest::newRow("2: manual") << QVariant(2) << "" << 2 << http << "proxy.lan" << 8081 << false;
        QTest::newRow("3: recorded only") << QVariant(3) << "" << 3 << def << "" << 0 << false;
        // The trailing slash is accepted and dropped: host envproxy.lan and port 3129 are what
        // remains.
        QTest::newRow("4: http_proxy") << QVariant(4) << "http://envproxy.lan:3129/" << 4 << http << "envproxy.lan"
                                       << 3129 << false;
        // In this row and the two after it the mode stays 4, but the unusable variable leaves the
        // proxy unset.
        QTest::newRow("4: no scheme ignored") << QVariant(4) << "envproxy.lan:3129" << 4 << def << "" << 0 << false;
        QTest::newRow("4: bad port ignored")
            << QVariant(4) << "http://envproxy.lan:31x9" << 4 << def << "" << 0 << false;
        QTest::newRow("4: extra field ignored")
            << QVariant(4) << "http://u:p@envproxy.lan:3129" << 4 << def << "" << 0 << false;
    }
    void modeFromSettings()
    {
        QFETCH(QVariant, configuration);
        QFETCH(QString, httpProxy);
        QFETCH(int, mode);
        QFETCH(int, proxyType);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(bool, discovered);
        // The manual address is stored in every row, so the rows other than mode 2 also show that
        // it is not used there.
        QVariantMap values{{"HTTPserver", "proxy.lan"}, {"HTTPport", "8081"}};
        if (configuration.isValid())
            values.insert("configuration", configuration);
        writeSettings(values);
        if (!httpProxy.isEmpty())
            qputenv("http_proxy", httpProxy.toUtf8());
        // This script names no proxy, so a discovery that ends early cannot change the proxy while
        // it is being compared.
        scriptPath = QStringLiteral("wpad-direct.dat");
        OmbrixNetworkAccessManagerV1 manager;
        QCOMPARE(manager.obxProxyMode(), mode);
        QCOMPARE(int(manager.proxy().type()), proxyType);
        QCOMPARE(manager.proxy().hostName(), host);
        // Port 0 in a row means that no port is expected, so it is not compared.
        if (port)
            QCOMPARE(int(manager.proxy().port()), port);
        // Discovery asks the name service off the GUI thread, after the constructor.
        if (discovered) {
            QTRY_COMPARE(lookupCount(QStringLiteral("wpad")), 1);
        } else {
            // An absence can only be shown by waiting: a lookup started by mistake gets 200 ms to
            // appear in the list.
            QTest::qWait(200);
            QCOMPARE(lookupCount(QStringLiteral("wpad")), 0);
        }
    }

    void discoverySavedAfterTest_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("testUrl");
        // Applying and saving are separate outcomes: a found proxy is used at once, but reaches
        // the settings only when the test page loads through it.
        QTest::addColumn<bool>("applied");
        QTest::addColumn<bool>("saved");
        QTest::newRow("proxy found, test passes") << "wpad.dat"
                                                  << "http://proxytest.invalid/page" << true << true;
        QTest::newRow("proxy found, test fails") << "wpad.dat"
                                                 << "http://proxytest.invalid/proxy-fail" << true << false;
        QTest::newRow("entry without port") << "wpad-noport.dat"
                                            << "http://proxytest.invalid/page" << false << false;
        QTest::newRow("no proxy entry") << "wpad-direct.dat"
                                        << "http://proxytest.invalid/page" << false << false;
        QTest::newRow("no script") << "missing/none.dat"
                                   << "http://proxytest.invalid/page" << false << false;
    }
    void discoverySavedAfterTest()
    {
        QFETCH(QString, script);
        QFETCH(QString, testUrl);
        QFETCH(bool, applied);
        QFETCH(bool, saved);
        scriptPath = script;
        qputenv("OMBRIX_PROXY_TEST_URL", testUrl.toUtf8());
        OmbrixNetworkAccessManagerV1 manager;
        // The lookup's answer and the replies are delivered by the event loop, which has not run
        // since the constructor, so a spy attached here still sees the script's reply.
        QSignalSpy finished(&manager, SIGNAL(finished(QNetworkReply *)));
        // The script, then (when a proxy was found) the test page.
        QVERIFY(finished.wait(10000));
        // One reply for the script and one for the test page make two. Without a usable entry the
        // count stays at one.
        if (applied)
            QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 10000);
        // Lets work queued by the last reply run before the results are read.
        QCoreApplication::processEvents();
        QCOMPARE(manager.proxy().type() == QNetworkProxy::HttpProxy, applied);
        if (applied) {
            QCOMPARE(manager.proxy().hostName(), QStringLiteral("127.0.0.1"));
            QCOMPARE(manager.proxy().port(), standinPort());
            // The process-wide proxy has to follow the manager's own, so that requests made
            // outside this manager use it too.
            QCOMPARE(QNetworkProxy::applicationProxy().port(), standinPort());
        }
        QScopedPointer<QSettings> s(proxySettings());
        QCOMPARE(s->contains("HTTPserver"), saved);
        if (saved) {
            // A discovered proxy is saved under mode 1 and not 2, so the next start still counts
            // as automatic.
            QCOMPARE(s->value("configuration").toInt(), 1);
            QCOMPARE(s->value("HTTPport").toInt(), int(standinPort()));
        }
        // No silent box for a discovery, and saving never looks the script up again.
        QVERIFY(!savedBox());
        QTest::qWait(200);
        QCOMPARE(lookupCount(QStringLiteral("wpad")), 1);
        // Counted again after the pause: a repeated discovery would have raised the total above 2
        // or 1.
        QCOMPARE(finished.count(), applied ? 2 : 1);
    }

    void proxyTestFromForm()
    {
        // A stored mode 0 keeps discovery out of the way; with no stored mode it would start and
        // could replace the address set below.
        writeSettings({{"configuration", 0}});
        OmbrixNetworkAccessManagerV1 manager;
        manager.obxApplyProxySettings(OmbrixNetworkAccessManagerV1::obxProxyManual);
        // The port is passed as text, in the same form the settings hold it.
        manager.obxSetHttpProxy(QStringLiteral("127.0.0.1"), QString::number(standinPort()));
        // A test named after the discovery is still a test.
        manager.obxProxyConfigTest(QStringLiteral("WPADRequest"));
        QTRY_VERIFY_WITH_TIMEOUT(savedBox(), 10000);
        const QString text = savedBox()->text();
        // The spaces and line breaks around host and port are part of the comparison, so a change
        // in the box's layout fails here.
        QVERIFY2(text.contains(QStringLiteral("\n Host : 127.0.0.1 \n Port : %1").arg(standinPort())),
                 qPrintable(text));
        QScopedPointer<QSettings> s(proxySettings());
        // The stored mode has gone from 0 to 2 although this test wrote only 0, so the change came
        // from the successful proxy test.
        QCOMPARE(s->value("configuration").toInt(), 2);
        QCOMPARE(s->value("HTTPserver").toString(), QStringLiteral("127.0.0.1"));
        // Saving applies the stored manual mode again.
        QCOMPARE(manager.obxProxyMode(), 2);
        QCOMPARE(manager.proxy().port(), standinPort());
        // No override cursor may remain once the test has ended; the failing case below checks the
        // same.
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void failedTestSavesNothing()
    {
        writeSettings({{"configuration", 0}});
        qputenv("OMBRIX_PROXY_TEST_URL", "http://proxytest.invalid/proxy-fail");
        OmbrixNetworkAccessManagerV1 manager;
        // Only the address is set, without switching to manual mode. If the failed test saved
        // anything, the HTTPserver key would appear.
        manager.obxSetHttpProxy(QStringLiteral("127.0.0.1"), QString::number(standinPort()));
        QSignalSpy finished(&manager, SIGNAL(finished(QNetworkReply *)));
        manager.obxProxyConfigTest(QStringLiteral("update"));
        QVERIFY(finished.wait(10000));
        QCoreApplication::processEvents();
        QVERIFY(!savedBox());
        QScopedPointer<QSettings> s(proxySettings());
        QCOMPARE(s->value("configuration").toInt(), 0);
        QVERIFY(!s->contains("HTTPserver"));
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void legacyPasswordMovesToStore()
    {
        const QString password = QStringLiteral("pässwörd:1");
        // The old entry is the password's UTF-8 bytes written as hex and then as base64. For
        // example "p" is byte 70, the hex text "70", and then "NzA=". The accented letters take
        // two bytes each and show that UTF-8 is decoded on the way back.
        writeSettings({{"pass", QString::fromLatin1(password.toUtf8().toHex().toBase64())}});
        // Reading is what triggers the move: after this one call the "pass" key is gone and the
        // store holds the password.
        QCOMPARE(OmbrixNetworkAccessManagerV1::obxStoredProxyPassword(), password);
        QScopedPointer<QSettings> s(proxySettings());
        QVERIFY(!s->contains("pass"));
        // Tells a missing entry apart from a stored password that is empty.
        bool found = false;
        QCOMPARE(OmbrixCredentialStoreV1::obxRead(QStringLiteral("proxy-password"), &found), password);
        QVERIFY(found);
        // The second read finds no "pass" key any more, so it shows that the password outlives the
        // removal.
        QCOMPARE(OmbrixNetworkAccessManagerV1::obxStoredProxyPassword(), password);

        QVERIFY(OmbrixNetworkAccessManagerV1::obxStoreProxyPassword(QStringLiteral("second")));
        QCOMPARE(OmbrixNetworkAccessManagerV1::obxStoredProxyPassword(), QStringLiteral("second"));
        QVERIFY(!settingsText().contains(QStringLiteral("second")));
    }

    // A proxy found by discovery or typed in the form carries no credentials: its
    // challenge is answered once from the settings and the store, for its own host only.
    void challengeAnsweredFromStore_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("passes");
        QTest::newRow("stored credentials") << "127.0.0.1"
                                            << "proxy-Pass" << true;
        QTest::newRow("wrong password") << "127.0.0.1"
                                        << "wrong" << false;
        QTest::newRow("other proxy host") << "other.lan"
                                          << "proxy-Pass" << false;
    }
    void challengeAnsweredFromStore()
    {
        QFETCH(QString, server);
        QFETCH(QString, password);
        QFETCH(bool, passes);
        writeSettings({{"configuration", 0}, {"login", "proxyuser"}, {"server", server}});
        QVERIFY(OmbrixNetworkAccessManagerV1::obxStoreProxyPassword(password));
        OmbrixNetworkAccessManagerV1 manager;
        // The manager is a local object, so it is withdrawn again at the end of the test, before
        // it is destroyed.
        OmbrixNetworkAccessManagerV1::setShared(&manager);
        manager.obxApplyProxySettings(OmbrixNetworkAccessManagerV1::obxProxyManual);
        manager.obxSetHttpProxy(QStringLiteral("127.0.0.1"), QString::number(standinPort()));
        QCOMPARE(fetch(manager), passes ? QNetworkReply::NoError : QNetworkReply::ProxyAuthenticationRequiredError);
        // Refused stored credentials open the dialog; another host's challenge does not.
        QCOMPARE(bool(passwordDialog()), password == QLatin1String("wrong"));
        OmbrixNetworkAccessManagerV1::setShared(nullptr);
    }

    void dialogStoresTypedCredentials()
    {
        writeSettings({{"configuration", 0}, {"login", "proxyuser"}, {"server", "127.0.0.1"}});
        // A wrong password is stored on purpose: its refusal is what brings up the dialog.
        QVERIFY(OmbrixNetworkAccessManagerV1::obxStoreProxyPassword(QStringLiteral("wrong")));
        OmbrixNetworkAccessManagerV1 manager;
        OmbrixNetworkAccessManagerV1::setShared(&manager);
        manager.obxApplyProxySettings(OmbrixNetworkAccessManagerV1::obxProxyManual);
        manager.obxSetHttpProxy(QStringLiteral("127.0.0.1"), QString::number(standinPort()));
        QCOMPARE(fetch(manager), QNetworkReply::ProxyAuthenticationRequiredError);
        OmbrixProxyPasswordDialog *dialog = passwordDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        // The fields are found by object name, so renaming them in the form breaks these lines and
        // not the build.
        dialog->findChild<QLineEdit *>("leLogin")->setText(QStringLiteral("proxyuser"));
        dialog->findChild<QLineEdit *>("lePassword")->setText(QStringLiteral("proxy-Pass"));
        // Clicking OK runs the handling synchronously, so the store can be checked right after the
        // dialog has closed.
        dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(OmbrixNetworkAccessManagerV1::obxStoredProxyPassword(), QStringLiteral("proxy-Pass"));
        QVERIFY(!settingsText().contains(QStringLiteral("proxy-Pass")));
        QScopedPointer<QSettings> s(proxySettings());
        QCOMPARE(s->value("server").toString(), QStringLiteral("127.0.0.1"));
        // The next challenge is answered with what was typed.
        QCOMPARE(fetch(manager), QNetworkReply::NoError);
        OmbrixNetworkAccessManagerV1::setShared(nullptr);
    }

    // Without a credential store the typed password serves until the program ends, and the
    // user is told that it will not be remembered. Run without a Secret Service (see CMakeLists).
    void dialogPasswordKeptWithoutAStore()
    {
        // The probe decides whether this case can occur: if a store accepts it, the test is
        // skipped, and init() removes the probe before the next one.
        if (OmbrixNetworkAccessManagerV1::obxStoreProxyPassword(QStringLiteral("probe")))
            QSKIP("a credential store is running here");
        writeSettings({{"configuration", 0}, {"login", "proxyuser"}, {"server", "127.0.0.1"}});
        OmbrixNetworkAccessManagerV1 manager;
        OmbrixNetworkAccessManagerV1::setShared(&manager);
        manager.obxApplyProxySettings(OmbrixNetworkAccessManagerV1::obxProxyManual);
        manager.obxSetHttpProxy(QStringLiteral("127.0.0.1"), QString::number(standinPort()));
        QCOMPARE(fetch(manager), QNetworkReply::ProxyAuthenticationRequiredError);
        OmbrixProxyPasswordDialog *dialog = passwordDialog();
        QVERIFY(dialog);
        dialog->findChild<QLineEdit *>("leLogin")->setText(QStringLiteral("proxyuser"));
        dialog->findChild<QLineEdit *>("lePassword")->setText(QStringLiteral("proxy-Pass"));
        dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        QMessageBox *told = nullptr;
        // The notice is looked up by its own object name, since the password dialog and other
        // windows may be on screen too.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("obxProxyPasswordNotKeptBox") && w->isVisible())
                told = qobject_cast<QMessageBox *>(w);
        QVERIFY(told);
        // Only this part of the French text is compared, the part telling the user that the
        // password lasts until the program closes.
        QVERIFY(told->text().contains(QStringLiteral("fermeture du programme")));
        QVERIFY(!settingsText().contains(QStringLiteral("proxy-Pass")));
        // This challenge and the next are answered with what was typed; no dialog comes back.
        QCOMPARE(fetch(manager), QNetworkReply::NoError);
        // Fetched twice, because a password that was used once and then dropped would pass the
        // first time only.
        QCOMPARE(fetch(manager), QNetworkReply::NoError);
        QVERIFY(!passwordDialog());
        OmbrixNetworkAccessManagerV1::setShared(nullptr);
    }

    // A name service that takes its time does not hold the manager's constructor (the first
    // painted window waits on it).
    void slowDiscoveryDoesNotHoldTheConstructor()
    {
        QSemaphore answer;
        QAtomicInt asked = 0;
        QAtomicInt answered = 0;
        OmbrixNetworkAccessManagerV1::obxSetWpadResolver([&](const QString &) {
            asked = 1;
            // Holds the answer back until the test releases it. The 5 s limit keeps a failed test
            // from blocking the discovery thread for good.
            answer.tryAcquire(1, 5000);
            answered = 1;
            return QUrl();
        });
        // Puts the usual resolver back however the function ends, including the early return of a
        // failed check. The lambda above refers to local variables and must not be called once
        // they are gone.
        auto restore = qScopeGuard([this] {
            OmbrixNetworkAccessManagerV1::obxSetWpadResolver([this](const QString &host) {
                QMutexLocker locked(&lookupsLock);
                lookups << host;
                return host == QLatin1String("wpad") ? QUrl(base() + scriptPath) : QUrl();
            });
        });
        {
            OmbrixNetworkAccessManagerV1 manager;
            QCOMPARE(manager.obxProxyMode(), int(OmbrixNetworkAccessManagerV1::obxProxyAuto));
            // Had the constructor waited for the name service, the resolver would have run into
            // its 5 s limit and answered would already be 1.
            QCOMPARE(int(answered), 0);
            QTRY_COMPARE(int(asked), 1);
            answer.release();
            QTRY_COMPARE(int(answered), 1);
            // The answer arrives after the constructor: nothing fetched for "no proxy host".
            QTest::qWait(100);
        }
        // A manager gone before the answer is not reached by it.
        asked = 0;
        answered = 0;
        {
            // Destroyed at once, while its lookup is still to come or is held at the semaphore.
            OmbrixNetworkAccessManagerV1 gone;
        }
        QTRY_COMPARE(int(asked), 1);
        answer.release();
        // Waiting for the answer also keeps the semaphore and both counters alive until the
        // resolver has finished with them.
        QTRY_COMPARE(int(answered), 1);
        // Leaves time for the late answer to be delivered, so that reaching the destroyed manager
        // would show up inside this test.
        QTest::qWait(100);
    }

    void settingsFormShowsManualProxy()
    {
        writeSettings({{"configuration", 2}, {"HTTPserver", "proxy.lan"}, {"HTTPport", "8081"}});
        OmbrixNetworkAccessManagerV1 manager;
        OmbrixNetworkAccessManagerV1::setShared(&manager);
        // Changed behind the form's back: opening it applies the stored mode 2 again.
        manager.obxSetHttpProxy(QStringLiteral("elsewhere.lan"), QStringLiteral("1"));
        // The form is built after setShared() because it gets no manager as an argument and works
        // on the shared one.
        OmbrixNetworkProxySettings form;
        QVERIFY(form.findChild<QRadioButton *>("rbProxyManuel")->isChecked());
        QCOMPARE(form.findChild<QLineEdit *>("leProxyHTTP")->text(), QStringLiteral("proxy.lan"));
        QCOMPARE(form.findChild<QSpinBox *>("sbPort1")->value(), 8081);
        QVERIFY(form.findChild<QWidget *>("frameProxyManuel")->isEnabled());
        // Editing the HTTP row must carry over to SSL, FTP and SOCKS at once, both the host and
        // the port.
        form.findChild<QLineEdit *>("leProxyHTTP")->setText(QStringLiteral("autre.lan"));
        form.findChild<QSpinBox *>("sbPort1")->setValue(3130);
        for (const char *name : {"leProxySSL", "leProxyFTP", "leProxySOCKS"})
            QCOMPARE(form.findChild<QLineEdit *>(name)->text(), QStringLiteral("autre.lan"));
        for (const char *name : {"sbPort2", "sbPort3", "sbPort4"})
            QCOMPARE(form.findChild<QSpinBox *>(name)->value(), 3130);
        // Choosing a mode takes effect on the manager immediately, without OK being pressed, and
        // locks the manual fields.
        form.findChild<QRadioButton *>("rbProxyDesactive")->setChecked(true);
        QCOMPARE(manager.obxProxyMode(), 0);
        QCOMPARE(manager.proxy().type(), QNetworkProxy::NoProxy);
        QVERIFY(!form.findChild<QWidget *>("frameProxyManuel")->isEnabled());
        OmbrixNetworkAccessManagerV1::setShared(nullptr);
    }

    void settingsFormOk_data()
    {
        QTest::addColumn<QString>("button");
        // True when OK is to start a proxy test and save on success; false when it must send no
        // request.
        QTest::addColumn<bool>("tested");
        QTest::newRow("manual") << "rbProxyManuel" << true;
        QTest::newRow("auto-configuration address") << "rbProxyAutoURI" << false;
    }
    void settingsFormOk()
    {
        QFETCH(QString, button);
        QFETCH(bool, tested);
        writeSettings({{"configuration", 0}});
        OmbrixNetworkAccessManagerV1 manager;
        OmbrixNetworkAccessManagerV1::setShared(&manager);
        // The parent owns the form. It is declared after the manager, so it is destroyed first,
        // together with the form.
        QWidget parent;
        auto *form = new OmbrixNetworkProxySettings(&parent);
        QSignalSpy ok(form, &OmbrixNetworkProxySettings::signalBtnOk);
        QSignalSpy finished(&manager, SIGNAL(finished(QNetworkReply *)));
        auto *radio = form->findChild<QRadioButton *>(button);
        radio->setEnabled(true);
        radio->setChecked(true);
        // The address is filled in for both rows, so the second one shows that the chosen mode,
        // not an empty field, prevents the test.
        form->findChild<QLineEdit *>("leProxyHTTP")->setText(QStringLiteral("127.0.0.1"));
        form->findChild<QSpinBox *>("sbPort1")->setValue(standinPort());
        form->findChild<QPushButton *>("btnOK")->click();
        // The signal is counted right after the click, so the form reports OK without waiting for
        // the proxy test.
        QCOMPARE(ok.count(), 1);
        if (tested) {
            QTRY_VERIFY_WITH_TIMEOUT(savedBox(), 10000);
            QScopedPointer<QSettings> s(proxySettings());
            QCOMPARE(s->value("configuration").toInt(), 2);
            QCOMPARE(s->value("HTTPport").toInt(), int(standinPort()));
        } else {
            QTest::qWait(300);
            QCOMPARE(finished.count(), 0);
            QScopedPointer<QSettings> s(proxySettings());
            QCOMPARE(s->value("configuration").toInt(), 0);
            // The manager is already in mode 3 while the settings still hold 0: the choice is in
            // force but not saved.
            QCOMPARE(manager.obxProxyMode(), 3);
        }
        // Polled, not compared once, because the cursor may be restored slightly later than the
        // box appears.
        QTRY_VERIFY(QGuiApplication::overrideCursor() == nullptr);
        OmbrixNetworkAccessManagerV1::setShared(nullptr);
    }

private:
    // Sends one request through the manager's proxy, runs the event loop until it ends and returns
    // its error. Password handling and its dialog are triggered along the way, so callers can look
    // for the dialog right afterwards.
    static QNetworkReply::NetworkError fetch(OmbrixNetworkAccessManagerV1 &manager)
    {
        QNetworkRequest request(QUrl(QStringLiteral("http://proxytest.invalid/proxy-auth")));
        request.setTransferTimeout(10000);
        QNetworkReply *reply = manager.get(request);
        // The spy is in place before isFinished() is asked, since waiting for a signal that has
        // already been sent would use up the full 10 s. qFail() only records the failure, so the
        // reply is still deleted below.
        QSignalSpy done(reply, &QNetworkReply::finished);
        // A reply still running reads as no error.
        if (!reply->isFinished() && !done.wait(10000))
            QTest::qFail("the request did not end", __FILE__, __LINE__);
        const QNetworkReply::NetworkError error = reply->error();
        delete reply;
        return error;
    }
    // Searches by type and counts only visible dialogs: one that was closed but not yet deleted is
    // treated as gone.
    static OmbrixProxyPasswordDialog *passwordDialog()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<OmbrixProxyPasswordDialog *>(w))
                if (d->isVisible())
                    return d;
        return nullptr;
    }
};

OMBRIX_STANDIN_MAIN(TestOmbrixProxy)
#include "tst_ombrixproxyv1.moc"
