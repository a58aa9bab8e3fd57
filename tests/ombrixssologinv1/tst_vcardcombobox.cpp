// The person-name completion box against the stand-in's sign-on service ("ombrix.sso.getVcards").
#include "ombrixvcardcombobox.h"
#include "vcardproperty.h"
#include "standin.h"
#include "standinclient.h"

#include <QApplication>
#include <QCompleter>
#include <QJsonObject>
#include <QStringListModel>

namespace {
// The tests compare this count with exact numbers, so they depend on the record being cleared
// beforehand, by init() or by an explicit "__clear".
int cardLookups()
{
    return standinCalls(QStringLiteral("ombrix.sso.getVcards"));
}

// The path of the last card lookup the stand-in received.
QString lastLookupPath()
{
    // The loop goes on past a match, so a later lookup replaces an earlier one; with no lookup
    // recorded the path stays empty.
    QString path;
    for (const QJsonValue &v : standinJson(QStringLiteral("__requests")))
        if (v.toObject().value("body").toString().contains(QStringLiteral("ombrix.sso.getVcards")))
            path = v.toObject().value("path").toString();
    return path;
}

// Signs off whatever account is on, then on with the given one.
void signOnAs(const QString &login)
{
    OmbrixNetworkAccessManagerV1 *nam = OmbrixApplicationV1::obxApp()->networkAccessManager();
    nam->obxSSOLogout();
    nam->obxSSOSetLoginPassword(login, qEnvironmentVariable("OMBRIX_STANDIN_PASSWORD"));
    nam->obxSSOLogin();
    QTRY_COMPARE_WITH_TIMEOUT(nam->obxGetSSOAuthStatus(), 1, 20000);
}

// FN is the property behind formattedName(), the key that lookups by name compare. No ORG is set,
// so that property reads as empty on these cards.
vCard card(const QString &name, const QString &email)
{
    vCard c;
    c.addProperty(vCardProperty(QStringLiteral("FN"), name));
    c.addProperty(vCardProperty(QStringLiteral("EMAIL"), email));
    return c;
}
} // namespace

// Qt Test runs the slots in declaration order in one process, and the sign-on state lives in the
// application's shared network manager. signedOffLooksNobodyUp() must therefore stay first: the
// later tests sign on and leave the account on.
class TstVCardComboBox : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and before each data row, so lookups of one row never count
    // in the next.
    void init() { standinGet(QStringLiteral("__clear")); }
    void signedOffLooksNobodyUp();
    void lookupOffersTheNames();
    void emptyAnswerLeavesNoCard();
    void typedPersonCard_data();
    void typedPersonCard();
    void lookupFollowsTheSignOn();
};

void TstVCardComboBox::signedOffLooksNobodyUp()
{
    OmbrixNetworkAccessManagerV1 *nam = OmbrixApplicationV1::obxApp()->networkAccessManager();
    QVERIFY(nam->obxGetSSOAuthStatus() != 1);
    OmbrixVCardComboBox box;
    box.setEditText(QStringLiteral("Alice"));
    // A lookup starts only after a pause in typing, so the count is read well after that pause
    // would have ended.
    QTest::qWait(1600);
    QCOMPARE(cardLookups(), 0);
    QVERIFY(!QApplication::overrideCursor());
}

void TstVCardComboBox::lookupOffersTheNames()
{
    signOn();
    OmbrixVCardComboBox box;
    box.show();
    // Two characters start nothing; the third starts the pause.
    box.setEditText(QStringLiteral("Al"));
    QTest::qWait(1600);
    QCOMPARE(cardLookups(), 0);
    box.setEditText(QStringLiteral("Ali"));
    // The completer and its model may not exist yet while the answer is awaited, hence the null
    // checks before rowCount().
    QTRY_VERIFY_WITH_TIMEOUT(box.completer() && box.completer()->model() && box.completer()->model()->rowCount() == 2,
                             20000);
    QCOMPARE(cardLookups(), 1);
    auto *names = qobject_cast<QStringListModel *>(box.completer()->model());
    QVERIFY(names);
    // Both names are offered although "Bob Durand" does not contain "Ali": the model holds the
    // whole answer, in its order, which also makes Bob the last card.
    QCOMPARE(names->stringList(), (QStringList{"Alice Martin", "Bob Durand"}));
    QCOMPARE(box.obxGetLastVCard().formattedName(), QStringLiteral("Bob Durand"));
    QCOMPARE(box.obxGetVCardFromFormattedName(QStringLiteral("Alice Martin")).formattedName(),
             QStringLiteral("Alice Martin"));
    // The name must match in case too; a miss gives a card with an empty name, not an error.
    QVERIFY(box.obxGetVCardFromFormattedName(QStringLiteral("alice martin")).formattedName().isEmpty());
    QTRY_VERIFY(!QApplication::overrideCursor());

    // Picking a completion sends no lookup for the picked text.
    box.setEditText(QStringLiteral("Alice Martin"));
    // The new text is long enough to start a lookup by itself, so the activation has to cancel
    // that one; the count stays at 1.
    box.completerActivated(QStringLiteral("Alice Martin"));
    QTest::qWait(1600);
    QCOMPARE(cardLookups(), 1);
}

void TstVCardComboBox::emptyAnswerLeavesNoCard()
{
    signOn();
    OmbrixVCardComboBox box;
    box.setEditText(QStringLiteral("personne"));
    // The request is recorded before its answer is handled; waiting for the busy cursor to go as
    // well covers both.
    QTRY_VERIFY_WITH_TIMEOUT(cardLookups() == 1 && !QApplication::overrideCursor(), 20000);
    QTRY_VERIFY(box.completer() && box.completer()->model() && box.completer()->model()->rowCount() == 0);
    QVERIFY(box.obxGetLastVCard().formattedName().isEmpty());
    // The typed name still makes the card of a contributor.
    QCOMPARE(box.obxGetVCardForText().formattedName(), QStringLiteral("personne"));
}

void TstVCardComboBox::typedPersonCard_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("email"); // of the card given back
    QTest::addColumn<QString>("org");
    QTest::newRow("the service's card first") << "Alice Martin"
                                              << "alice.martin@example.org"
                                              << "Ecole des Tilleuls";
    QTest::newRow("then a known card") << "Zoé Roux"
                                       << "zoe@example.org"
                                       << "";
    QTest::newRow("then the typed name") << "  Luc Petit "
                                         << ""
                                         << "";
    QTest::newRow("a blank text is nobody") << "   "
                                            << ""
                                            << "";
}

void TstVCardComboBox::typedPersonCard()
{
    QFETCH(QString, typed);
    QFETCH(QString, email);
    QFETCH(QString, org);
    signOn();
    OmbrixVCardComboBox box;
    // This first lookup loads the service's two cards; only then is the text replaced by the
    // row's.
    box.setEditText(QStringLiteral("Ali"));
    QTRY_VERIFY_WITH_TIMEOUT(box.completer() && box.completer()->model() && box.completer()->model()->rowCount() == 2,
                             20000);
    box.setEditText(typed);
    // Without the activation, the typed text could start its own lookup and replace the loaded
    // cards.
    box.completerActivated(typed);
    const QList<vCard> known{card(QStringLiteral("Alice Martin"), QStringLiteral("other@example.org")),
                             card(QStringLiteral("Zoé Roux"), QStringLiteral("zoe@example.org"))};
    const vCard found = box.obxGetVCardForText(known);
    QCOMPARE(found.formattedName(), typed.trimmed());
    QCOMPARE(found.property(QStringLiteral("EMAIL")).value(), email);
    QCOMPARE(found.property(QStringLiteral("ORG")).value(), org);
}

// A school account's lookups go to the school server, and an internet account signed on
// after it sends them back to the internet service.
void TstVCardComboBox::lookupFollowsTheSignOn()
{
    // One box serves both sessions, so a server address kept from the first sign-on would show up
    // as a wrong path in the second.
    OmbrixVCardComboBox box;
    const struct
    {
        QString login;
        QString path;
    } sessions[] = {{qEnvironmentVariable("OMBRIX_STANDIN_SCHOOL_USER"), QStringLiteral("/school/login.php")},
                    {qEnvironmentVariable("OMBRIX_STANDIN_USER"), QStringLiteral("/login.php")}};
    for (const auto &session : sessions) {
        QVERIFY(!session.login.isEmpty());
        signOnAs(session.login);
        standinGet(QStringLiteral("__clear"));
        // Emptying the field first makes "Alice" a real change in the second session, where the
        // text is already "Alice".
        box.setEditText(QString());
        box.setEditText(QStringLiteral("Alice"));
        // (a challenged first try and the answered one: both go to the same place)
        QTRY_VERIFY_WITH_TIMEOUT(cardLookups() >= 1 && !QApplication::overrideCursor(), 20000);
        QCOMPARE(lastLookupPath(), session.path);
    }
}

OMBRIX_STANDIN_APPLICATION_TEST_MAIN(TstVCardComboBox)

#include "tst_vcardcombobox.moc"
