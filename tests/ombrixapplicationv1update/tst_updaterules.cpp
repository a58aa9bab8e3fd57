// Rules of the update check over injected machine facts.
#include "ombrixplatformfactsv1.h"

#include <QtTest>

using Facts = OmbrixPlatformFactsV1;
// QFETCH and addColumn carry table values by meta type, so the list that machineId_data() stores
// has to be declared as one. The macro specialises a global template and so cannot move into the
// unnamed namespace below.
Q_DECLARE_METATYPE(QList<Facts::Interface>)

namespace {

// Builds one machine interface from plain values. Every address in ips becomes an entry with the
// same netmask and the same broadcast address, IPv6 addresses included. Without a broadcast
// argument the entries get a null broadcast address, which networkAddress() uses as the case to
// refuse.
Facts::Interface iface(bool up, bool loopback, const QString &hw, const QStringList &ips,
                       const QString &broadcast = QString())
{
    Facts::Interface i;
    i.up = up;
    i.loopback = loopback;
    i.hardwareAddress = hw;
    for (const QString &ip : ips)
        i.entries.append({QHostAddress(ip), QHostAddress(QStringLiteral("255.255.255.0")), QHostAddress(broadcast)});
    return i;
}

} // namespace

// QtTest runs the private slots in the order declared, and a slot with a matching _data() slot
// once for each row of its table. The facts, dates and answers are passed in as arguments, so the
// expected values do not depend on the machine that runs the tests.
class TestUpdateRules : public QObject
{
    Q_OBJECT
private slots:
    void machineId_data();
    void machineId();
    void networkAddress();
    void distribution_data();
    void distribution();
    void requestPath();
    void outdated_data();
    void outdated();
    void answer_data();
    void answer();
    void redirectTargets_data();
    void redirectTargets();
};

void TestUpdateRules::machineId_data()
{
    QTest::addColumn<QList<Facts::Interface>>("interfaces");
    QTest::addColumn<QString>("id");
    // Expected when no interface qualifies: a fixed fallback id, not an empty string.
    const QString none = "MzAzMDMwMzEzMDMyMzAzMzMwMzQzMDM1"; // "000102030405"
    const QString aabb = "NjE2MTYyNjI2MzYzNjQ2NDY1NjU2NjY2"; // AA:BB:CC:DD:EE:FF
    QTest::newRow("no interface") << QList<Facts::Interface>() << none;
    QTest::newRow("one ethernet") << QList<Facts::Interface>{iface(true, false, "AA:BB:CC:DD:EE:FF", {"192.168.1.2"})}
                                  << aabb;
    // Both interfaces qualify, so list order alone decides. Stopping at the first match would give
    // another id for the same machine.
    QTest::newRow("the last one wins") << QList<Facts::Interface>{iface(true, false, "11:22:33:44:55:66", {"10.0.0.2"}),
                                                                  iface(true, false, "AA:BB:CC:DD:EE:FF",
                                                                        {"192.168.1.2"})}
                                       << aabb;
    // The interfaces to skip come after the good one on purpose. As the last match wins, wrongly
    // accepting either of them would replace the expected id.
    QTest::newRow("down and loopback skipped")
        << QList<Facts::Interface>{iface(true, false, "AA:BB:CC:DD:EE:FF", {"192.168.1.2"}),
                                   iface(false, false, "11:22:33:44:55:66", {"10.0.0.2"}),
                                   iface(true, true, "22:22:33:44:55:66", {"127.0.0.1"})}
        << aabb;
    // The interface is up, is not a loopback and has a hardware address; having only an IPv6
    // address is enough to rule it out.
    QTest::newRow("no IPv4 address") << QList<Facts::Interface>{iface(true, false, "AA:BB:CC:DD:EE:FF", {"fe80::1"})}
                                     << none;
    // Everything else about this interface qualifies, so the fallback id can come only from its
    // hardware address being all zeros.
    QTest::newRow("null hardware address")
        << QList<Facts::Interface>{iface(true, false, "00:00:00:00:00:00", {"10.0.0.2"})} << none;
}

void TestUpdateRules::machineId()
{
    QFETCH(QList<Facts::Interface>, interfaces);
    QFETCH(QString, id);
    QCOMPARE(Facts::machineIdFrom(interfaces), id);
}

// Checks both outcomes of networkAddressFrom(): a refusal that leaves the caller's hardware
// address as it was, then a match that fills in all three outputs.
void TestUpdateRules::networkAddress()
{
    QHostAddress ip(QStringLiteral("1.2.3.4")), mask;
    QString hw = "kept";
    // Each interface fails for a different reason: the first has a broadcast address but is a
    // loopback, the second is not a loopback but has no broadcast address.
    QVERIFY(!Facts::networkAddressFrom({iface(true, true, "00:00:00:00:00:00", {"127.0.0.1"}, "127.255.255.255"),
                                        iface(true, false, "AA:BB:CC:DD:EE:FF", {"10.0.0.2"})},
                                       &ip, &mask, &hw));
    QCOMPARE(hw, QString("kept"));
    // The later interface is chosen although it is down, so the state that machineIdFrom() filters
    // on does not count here. Its IPv6 entry carries the same broadcast address and comes last,
    // yet the IPv4 address is the one returned.
    QVERIFY(Facts::networkAddressFrom(
        {iface(true, false, "AA:BB:CC:DD:EE:FF", {"10.0.0.2"}, "10.0.0.255"),
         iface(false, false, "11:22:33:44:55:66", {"192.168.1.9", "fe80::2"}, "192.168.1.255")},
        &ip, &mask, &hw));
    QCOMPARE(ip, QHostAddress(QStringLiteral("192.168.1.9")));
    QCOMPARE(mask, QHostAddress(QStringLiteral("255.255.255.0")));
    QCOMPARE(hw, QString("11:22:33:44:55:66"));
}

void TestUpdateRules::distribution_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("codename");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("os");
    // The codename is mapped to another one, olivia to raring, and the os string is built from the
    // mapped name.
    QTest::newRow("mint olivia") << QStringList{"DISTRIB_ID=LinuxMint", "DISTRIB_CODENAME=olivia"} << "raring"
                                 << "deb"
                                 << "linux-raring-deb-i386";
    QTest::newRow("ubuntu trusty") << QStringList{"  DISTRIB_CODENAME=trusty  "} << "trusty"
                                   << "deb"
                                   << "linux-trusty-deb-i386";
    // Quotes are not stripped, so the value differs from the bare trusty above. With codename and
    // format both empty, the os string keeps its separators: "linux-", nothing, "-", nothing,
    // "-i386" gives "linux---i386".
    QTest::newRow("quoted matches nothing") << QStringList{"DISTRIB_CODENAME=\"trusty\""} << ""
                                            << ""
                                            << "linux---i386";
    QTest::newRow("unknown") << QStringList{"DISTRIB_CODENAME=bookworm"} << ""
                             << ""
                             << "linux---i386";
    QTest::newRow("rpm") << QStringList{"DISTRIB_CODENAME=heisenbug"} << "heisenbug"
                         << "rpm"
                         << "linux-heisenbug-rpm-i386";
    // Here the first match stands, unlike the interface rules, where the last one does: maya gives
    // precise and the saucy line after it changes nothing.
    QTest::newRow("first known line wins")
        << QStringList{"DISTRIB_CODENAME=maya", "DISTRIB_CODENAME=saucy"} << "precise"
        << "deb"
        << "linux-precise-deb-i386";
    QTest::newRow("table spelling") << QStringList{"DISTRIB_CODENAME=jessie"} << ""
                                    << ""
                                    << "linux---i386";
}

void TestUpdateRules::distribution()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, codename);
    QFETCH(QString, format);
    QFETCH(QString, os);
    QString c, f;
    Facts::distributionFrom(lines, &c, &f);
    QCOMPARE(c, codename);
    QCOMPARE(f, format);
    // Built from the computed pair, not from the row's columns, so this checks the two functions
    // chained together.
    QCOMPARE(Facts::osStringFrom(c, f), os);
}

void TestUpdateRules::requestPath()
{
    // The age goes into the path as the base64 of its decimal text: 100 is written "100" and
    // becomes MTAw.
    QCOMPARE(Facts::updateRequestPath("grovane-dotline", "1.1.4", "linux-trusty-deb-i386", "trusty", "UID", 100),
             QString("/application/grovane-dotline/version/1.1.4/os/linux-trusty-deb-i386/dist/trusty/format/xml/"
                     "uid/UID/age/MTAw/"));
    // A negative age is neither clamped nor refused: "-3" becomes LTM=, and the padding sign stays
    // in the path.
    QVERIFY(Facts::updateRequestPath("a", "1", "o", "d", "u", -3).endsWith("/age/LTM=/"));
}

void TestUpdateRules::outdated_data()
{
    QTest::addColumn<int>("secondsPastTwoYears");
    QTest::addColumn<bool>("outdated");
    // The limit itself still counts as up to date; the next row shows that one second more tips it
    // over.
    QTest::newRow("exactly 24 months") << 0 << false;
    QTest::newRow("one second later") << 1 << true;
    QTest::newRow("one day before") << -86400 << false;
}

void TestUpdateRules::outdated()
{
    QFETCH(int, secondsPastTwoYears);
    QFETCH(bool, outdated);
    // A leap day, so that adding months has to settle on a date that exists: 24 months later is 28
    // February 2026 at 10:00:00. The row with 0 asks about that very second, the row with 1 about
    // 10:00:01.
    const QDateTime created(QDate(2024, 2, 29), QTime(10, 0, 0));
    QCOMPARE(Facts::isOutdated(created, created.addMonths(24).addSecs(secondsPastTwoYears)), outdated);
}

void TestUpdateRules::answer_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");
    QTest::newRow("plain") << QByteArray("<updates><application><title>Version 2</title><link>http://x/</link>"
                                         "<description>Mieux</description><language>fr</language></application>"
                                         "</updates>")
                           << "Version 2"
                           << "Mieux";
    QTest::newRow("comment and text beside") << QByteArray("<u><!-- note -->du texte<application><title>T</title>"
                                                           "<description>D</description></application>fin</u>")
                                             << "T"
                                             << "D";
    // The second application element has no description, and the title B replaces A.
    QTest::newRow("later element wins") << QByteArray("<u><application><title>A</title></application>"
                                                      "<application><title>B</title></application></u>")
                                        << "B"
                                        << "";
    // The application element sits one level too deep, inside x, so its title is not taken.
    QTest::newRow("only children of the root")
        << QByteArray("<u><x><application><title>T</title></application></x></u>") << ""
        << "";
    QTest::newRow("other elements skipped") << QByteArray("<u><news><title>N</title></news><application><author>X"
                                                          "</author><title>T</title></application></u>")
                                            << "T"
                                            << "";
    // The text inside the nested element is joined to the text around it: a, b and c give "abc".
    QTest::newRow("nested markup is text")
        << QByteArray("<u><application><title>a<b>b</b>c</title></application></u>") << "abc"
        << "";
    // The title is complete before the error is reached, but nothing read from a malformed body
    // may be kept.
    QTest::newRow("not well formed") << QByteArray("<u><application><title>T</title></u>") << ""
                                     << "";
    QTest::newRow("empty") << QByteArray() << ""
                           << "";
    // Well formed and with a title, so size is the only ground for refusal: the padding alone is
    // maxAnswerSize bytes and the markup takes the body past the limit.
    QTest::newRow("too large") << (QByteArray("<u><application><title>T</title></application>")
                                   + QByteArray(int(Facts::maxAnswerSize), ' ') + QByteArray("</u>"))
                               << ""
                               << "";
}

void TestUpdateRules::answer()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, title);
    QFETCH(QString, description);
    // A refused body shows only as an empty title and description; no other sign of failure is
    // checked.
    const Facts::UpdateAnswer a = Facts::parseUpdateAnswer(body);
    QCOMPARE(a.title, title);
    QCOMPARE(a.description, description);
}

void TestUpdateRules::redirectTargets_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("follow");
    QTest::newRow("http") << "http://127.0.0.1:8080/x" << true;
    QTest::newRow("https") << "https://updates.example/x" << true;
    QTest::newRow("ftp") << "ftp://127.0.0.1/x" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    // The scheme is accepted in the first row, so the missing host is what decides here.
    QTest::newRow("no host") << "http:///x" << false;
}

void TestUpdateRules::redirectTargets()
{
    QFETCH(QString, url);
    QFETCH(bool, follow);
    QCOMPARE(Facts::isFollowableRedirect(QUrl(url)), follow);
}

// Runs the slots without creating an application object, which suffices while the rules need no
// event loop. A test that does need one requires another main macro.
QTEST_APPLESS_MAIN(TestUpdateRules)
#include "tst_updaterules.moc"
