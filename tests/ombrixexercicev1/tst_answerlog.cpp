/*
 * Follows the exercise answer log from a single recorded line to the map that a log service
 * receives. The first tests use the data object alone, with a sink for the events it posts; the
 * next ones cover the choice of local address and endpoint. The last ones send for real to an
 * XML-RPC server on the local machine, ending with an exercise played through by clicks. Settings,
 * sign-on status and display ratio are shared by the whole process, so fixtures and scope guards
 * restore them even when a check fails.
 */
#include "logcapture.h"
#include "grovaneversion.h"
#include "testexercise.h"

#include <ombrixexercicecommonv1.h>
#include <ombrixexercicelogsv1.h>
#include <ombrixsitesettingsv1.h>
#include <ombrixexercicev1services.h>
#include <ombrixexercicewidgetairedetravailv1.h>
#include <ombrixexercicewidgetmessagev1.h>
#include <ombrixexercicewidgettelecommandev1.h>
#include <ombrixgraphicsteteswidgetv1.h>

#include <QHostInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <maiaxmlrpcserver.h>
#include <ombrixnetworkaccessmanagerv1.h>

// Test columns go through Qt's meta-type system, so this list type has to be declared before
// addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(QList<OmbrixExerciceLogsV1::InterfaceFacts>)

namespace {
// Receives the plain events the exercise data posts.
class EventSink : public QObject
{
public:
    // Event numbers in order of arrival, so a test can check the sequence as well as the presence.
    QList<int> types;

protected:
    // Qt calls customEvent for types from QEvent::User (1000) upwards, so ordinary events do not
    // get into the list.
    void customEvent(QEvent *e) override { types.append(int(e->type())); }
};

// The log service stand-in: keeps what "ombrix.logs.push" received.
class LogService : public QObject
{
    Q_OBJECT
public:
    // One map per call received. An empty list is how a test sees that nothing was sent.
    QList<QVariantMap> pushes;
public slots:
    // The server finds this slot by the name passed to registerMethod, so both must change
    // together. The returned value is the answer the client gets.
    bool push(QVariantMap map)
    {
        pushes.append(map);
        return true;
    }
};

// The exercise log service on a local XML-RPC server, named by the settings and with the
// user's sign-on status given, for as long as the fixture lives.
struct LogServiceFixture
{
    explicit LogServiceFixture(int signOnStatus)
        : server(0)
    {
        server.registerMethod(QStringLiteral("ombrix.logs.push"), &service, "push");
        // The URL is built from the port the server reports, so it can be written only once the
        // server is listening.
        QSettings().setValue(QStringLiteral("exerciceLogs/url"),
                             QStringLiteral("http://127.0.0.1:%1/index.php").arg(server.listeningPort()));
        OmbrixExerciceServicesV1::setFallbackSignOnStatus(signOnStatus);
    }
    ~LogServiceFixture()
    {
        // -1 is the status of a user who is not signed on, so later tests do not send by accident.
        OmbrixExerciceServicesV1::setFallbackSignOnStatus(-1);
        QSettings().remove(QStringLiteral("exerciceLogs"));
    }
    // Declared before the server so that it is destroyed after it: the server calls into this
    // object.
    LogService service;
    MaiaXmlRpcServer server;
};

using Line = QHash<QString, QString>;

// An exercise that logs each question as it ends and sends its log when it goes, as the
// dot-to-dot exercises do.
class LoggingExercise : public TestExercise
{
public:
    using TestExercise::TestExercise;
    // This runs before the base destructors, so the log and its sender still exist when the push
    // is made.
    ~LoggingExercise() override { obxPushLogs(QStringLiteral("Animaux")); }
    void slotFinVerificationQuestionEntered() override
    {
        // The line is recorded before the base slot runs, so the question number and the
        // evaluation are those found on entering the state.
        setObxLogLine(QStringLiteral("question %1").arg(m_numQuestion), QStringLiteral("8"), 100, m_numQuestion,
                      getObxEvaluation(), QStringLiteral("8"), QStringLiteral("00:05"));
        TestExercise::slotFinVerificationQuestionEntered();
    }
    void slotFinCorrectionQuestionEntered() override
    {
        // A question given up has no answer and a score of 0. Expected value and duration are left
        // out, so the service later receives them as empty strings.
        setObxLogLine(QStringLiteral("question %1").arg(m_numQuestion), QString(), 0, m_numQuestion,
                      getObxEvaluation());
        TestExercise::slotFinCorrectionQuestionEntered();
    }
};

// A click through the window on a widget of the page, as the pupil makes it.
void clickOnPage(QWidget *page, QWidget *target)
{
    // A failed QVERIFY leaves only this helper. The test is marked as failed, but its caller
    // carries on.
    QVERIFY(target->isVisible() && target->isEnabled());
    // The click goes to the window at the target's position, not to the widget itself, so
    // something lying over the target would receive it instead. The page must have been shown,
    // since it has no window handle before.
    QTest::mouseClick(page->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      target->mapTo(page, target->rect().center()));
}
} // namespace

// Qt Test runs initTestCase first and then the slots in declaration order. A slot ending in _data
// is not a test itself: it supplies the rows of its namesake.
class TstAnswerLog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void newDataIsEmpty();
    void linesAreNumberedAndKeepOptionalKeysOnlyWhenSet_data();
    void linesAreNumberedAndKeepOptionalKeysOnlyWhenSet();
    void lineKeepsValuesOfItsTime();
    void filterByExerciceNameRenumbers();
    void countAndPickColumns();
    void smallAccessors();
    void pushMapKeys();
    void localAddress_data();
    void localAddress();
    void endpointIsASetting_data();
    void endpointIsASetting();
    void pushOnlyWhenSignedOn_data();
    void pushOnlyWhenSignedOn();
    void pushLeavesEvenWhenTheExerciseGoesAtOnce();
    void exerciseRunsToItsEndAndItsLogReachesTheService();
};

void TstAnswerLog::initTestCase()
{
    // These names select the store that a plain QSettings() opens, so they come before any use of
    // it. The application name and version are also expected back in the pushed map.
    QCoreApplication::setOrganizationName(QStringLiteral("ombrix-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst-answerlog"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GROVANE_VERSION));
    // Clears what an interrupted earlier run may have left, since the default endpoint is read
    // with no setting present.
    QSettings().remove(QStringLiteral("exerciceLogs"));
    // The client sends through the shared network access manager.
    OmbrixNetworkAccessManagerV1::setShared(new OmbrixNetworkAccessManagerV1(QCoreApplication::instance()));
}

void TstAnswerLog::newDataIsEmpty()
{
    EventSink sink;
    OmbrixExerciceCommonV1 data(&sink);
    QVERIFY(data.getObxLogs().isEmpty());
    QCOMPARE(data.obxCountLogs(), 0);
    QCOMPARE(data.getObxEvaluation(), obx::evalY);
    // The flag starts as true; smallAccessors turns it off through a level event.
    QVERIFY(data.getObxLevelEventValue());
}

void TstAnswerLog::linesAreNumberedAndKeepOptionalKeysOnlyWhenSet_data()
{
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("skill");
    QTest::addColumn<QStringList>("extraKeys");
    // An empty text stands for a value that was not given, and its key must then be missing from
    // the line.
    QTest::newRow("none") << ""
                          << ""
                          << "" << QStringList();
    QTest::newRow("expected") << "7"
                              << ""
                              << "" << QStringList{"expected"};
    QTest::newRow("duration") << ""
                              << "00:04"
                              << "" << QStringList{"answerDuration"};
    QTest::newRow("skill") << ""
                           << ""
                           << "compter" << QStringList{"skill"};
    QTest::newRow("all") << "7"
                         << "00:04"
                         << "compter" << QStringList{"expected", "answerDuration", "skill"};
}

void TstAnswerLog::linesAreNumberedAndKeepOptionalKeysOnlyWhenSet()
{
    QFETCH(QString, expected);
    QFETCH(QString, duration);
    QFETCH(QString, skill);
    QFETCH(QStringList, extraKeys);
    EventSink sink;
    OmbrixExerciceCommonV1 data(&sink);
    data.setObxExerciceName(QStringLiteral("Sauts"));
    data.setObxLevel(QStringLiteral("2"));
    data.setObxNbTotalQuestions(3);
    data.setObxSkill(skill);
    for (int i = 0; i < 3; ++i)
        data.setObxLogLine(QStringLiteral("q%1").arg(i), QStringLiteral("a"), 80, 3, i, expected, duration);

    const auto logs = data.getObxLogs();
    // Three keys with 0, 1 and 2 among them means the numbering starts at 0 and has no gap.
    QCOMPARE(logs.keys().count(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY(logs.contains(i));
    // These eight keys are in every line; the row adds the optional ones it expects.
    QStringList keys = {"exerciceName",       "level",    "score",  "nbTotalQuestions",
                        "nbPrintedQuestions", "question", "answer", "evaluation"};
    keys += extraKeys;
    QStringList got = logs.value(1).keys();
    // A QHash gives its keys in no fixed order, so both lists are sorted before they are compared.
    std::sort(keys.begin(), keys.end());
    std::sort(got.begin(), got.end());
    QCOMPARE(got, keys);
    const Line line = logs.value(1);
    QCOMPARE(line.value("exerciceName"), QStringLiteral("Sauts"));
    // Numbers are stored as text: the score 80 reads back as "80".
    QCOMPARE(line.value("score"), QStringLiteral("80"));
    QCOMPARE(line.value("nbTotalQuestions"), QStringLiteral("3"));
    QCOMPARE(line.value("question"), QStringLiteral("q1"));
    QCOMPARE(line.value("evaluation"), QStringLiteral("1"));
}

void TstAnswerLog::lineKeepsValuesOfItsTime()
{
    EventSink sink;
    OmbrixExerciceCommonV1 data(&sink);
    data.setObxExerciceName(QStringLiteral("PointeClique"));
    data.setObxLevel(QStringLiteral("1"));
    data.setObxNbTotalQuestions(4);
    data.setObxLogLine(QStringLiteral("q"), QStringLiteral("a"), 1, 1, obx::evalY);
    data.setObxExerciceName(QStringLiteral("Devine"));
    data.setObxLevel(QStringLiteral("5"));
    data.setObxNbTotalQuestions(9);
    data.setObxLogLine(QStringLiteral("q"), QStringLiteral("a"), 1, 1, obx::evalZ);

    const auto logs = data.getObxLogs();
    QCOMPARE(logs.value(0).value("exerciceName"), QStringLiteral("PointeClique"));
    QCOMPARE(logs.value(0).value("level"), QStringLiteral("1"));
    QCOMPARE(logs.value(0).value("nbTotalQuestions"), QStringLiteral("4"));
    QCOMPARE(logs.value(0).value("evaluation"), QStringLiteral("4")); // evalY
    QCOMPARE(logs.value(1).value("evaluation"), QStringLiteral("5")); // evalZ
}

void TstAnswerLog::filterByExerciceNameRenumbers()
{
    EventSink sink;
    OmbrixExerciceCommonV1 data(&sink);
    const QStringList names = {"Sauts", "Devine", "Sauts"};
    for (int i = 0; i < names.count(); ++i) {
        data.setObxExerciceName(names.at(i));
        data.setObxLogLine(QStringLiteral("q%1").arg(i), QString(), 0, 1, 0);
    }
    const auto sauts = data.getObxLogs(QStringLiteral("Sauts"));
    QCOMPARE(sauts.count(), 2);
    QCOMPARE(sauts.value(0).value("question"), QStringLiteral("q0"));
    QCOMPARE(sauts.value(1).value("question"), QStringLiteral("q2"));
    QVERIFY(data.getObxLogs(QStringLiteral("sauts")).isEmpty()); // case-sensitive
    // Filtering returns a selection and takes nothing out of the full log.
    QCOMPARE(data.getObxLogs().count(), 3);
}

void TstAnswerLog::countAndPickColumns()
{
    EventSink sink;
    OmbrixExerciceCommonV1 data(&sink);
    data.setObxExerciceName(QStringLiteral("Sauts"));
    data.setObxLogLine(QStringLiteral("q0"), QStringLiteral("a0"), 10, 1, 0, QStringLiteral("e0"));
    data.setObxLogLine(QStringLiteral("q1"), QStringLiteral("a1"), 20, 1, 0);
    QCOMPARE(data.obxCountLogs(), 2);
    QCOMPARE(data.obxCountLogs(QStringLiteral("Sauts")), 2);
    QCOMPARE(data.obxCountLogs(QStringLiteral("Sauts")), 4); // the selection is never cleared
    // A row outside the log, whether negative or past the end, gives an empty list. A missing
    // column in a valid row instead gives an empty string in its place, so the result keeps one
    // entry per requested column.
    QCOMPARE(data.obxLogsList(-1, {}), QStringList());
    QCOMPARE(data.obxLogsList(1, {"question", "score"}), (QStringList{"q1", "20"}));
    // A column the row does not hold reads empty rather than another column's value.
    QCOMPARE(data.obxLogsList(1, {"expected", "answer"}), (QStringList{"", "a1"}));
    QCOMPARE(data.obxLogsList(0, {"expected"}), QStringList{"e0"});
    QCOMPARE(data.obxLogsList(9, {"question"}), QStringList());
}

void TstAnswerLog::smallAccessors()
{
    EventSink sink;
    OmbrixExerciceCommonV1 data(&sink);
    QHash<int, Line> table;
    table.insert(0, Line{{"a", "b"}});
    data.setObxLineTable(table);
    // Passing an empty table does not erase the one already held, as the comparison below shows.
    data.setObxLineTable({});
    QCOMPARE(data.getObxLineTable(), table);

    data.setObxLogsQuery(QDate(2026, 3, 4), QDate(2026, 12, 31), "pupil", "CP", "A", "compter");
    // Dates are kept as year-month-day text with padded zeros, so 4 March reads "2026-03-04".
    QCOMPARE(data.getObxLogsQuery().value("dateBegin"), QStringLiteral("2026-03-04"));
    QCOMPARE(data.getObxLogsQuery().value("login"), QStringLiteral("pupil"));

    data.obxPostLevelEvent(QStringLiteral("3"), false);
    data.obxPostEvent1005();
    // The level is already changed here, before the event loop has delivered the event.
    QCOMPARE(data.getObxLevel(), QStringLiteral("3"));
    QVERIFY(!data.getObxLevelEventValue());
    // Posted events arrive only when the loop runs, hence the waiting comparison. The level event
    // is 1009, and the order is that of posting.
    QTRY_COMPARE(sink.types, (QList<int>{1009, 1005}));

    data.setObxLogLine("q", "a", 0, 1, 0);
    data.clearObxLogs();
    QVERIFY(data.getObxLogs().isEmpty());
}

void TstAnswerLog::pushMapKeys()
{
    EventSink sink;
    OmbrixExerciceCommonV1 data(&sink);
    data.setObxExerciceName(QStringLiteral("Sauts"));
    for (int i = 0; i < 11; ++i)
        data.setObxLogLine(QStringLiteral("q%1").arg(i), QStringLiteral("a"), i, 11, 2, QString(),
                           i == 1 ? QStringLiteral("00:03.2") : QString());
    const QVariantMap map = data.obxBuildPushMap(QStringLiteral("Module"));
    QCOMPARE(map.value("module_name").toString(), QStringLiteral("Module"));
    // The type counts as well as the value, because XML-RPC encodes an integer differently from a
    // text.
    QCOMPARE(map.value("exercice_nb_questions_log").type(), QVariant::Int);
    QCOMPARE(map.value("exercice_nb_questions_log").toInt(), 11);
    // The module name, 15 keys for each of the 11 lines and the line count: 1 + 165 + 1 = 167.
    QCOMPARE(map.count(), 1 + 11 * 15 + 1);
    QCOMPARE(map.value("0_exercice_name").toString(), QStringLiteral("Sauts"));
    QCOMPARE(map.value("10_question_question").toString(), QStringLiteral("q10"));
    QVERIFY(map.contains("10_exercice_score"));
    // The prefix is the plain index, without a leading zero.
    QVERIFY(!map.contains("010_exercice_score"));
    // Keys a line lacks are sent as empty strings, never left out.
    QVERIFY(map.contains("0_question_expected"));
    QCOMPARE(map.value("0_question_expected").toString(), QString());
    QCOMPARE(map.value("0_exercice_skill").toString(), QString());
    QCOMPARE(map.value("1_question_answer_time").toString(), QStringLiteral("00:03.2"));
    QCOMPARE(map.value("2_question_answer_time").toString(), QString());
    // The same evaluation is sent under two keys, which must agree.
    QCOMPARE(map.value("3_question_evaluation").toString(), map.value("3_exercice_evaluation").toString());
    // fromString gives an invalid date when the text does not fit the pattern, so this checks the
    // format without knowing the time.
    QVERIFY(QDateTime::fromString(map.value("0_question_date").toString(), "yyyy-MM-dd HH:mm:ss").isValid());
}

void TstAnswerLog::localAddress_data()
{
    using F = OmbrixExerciceLogsV1::InterfaceFacts;
    // Builds the facts of one interface by hand, so the rows do not depend on the network of the
    // machine running the test. The loopback flag is given separately from the address.
    auto itf = [](bool up, bool loop, const QStringList &addresses) {
        F f;
        f.up = up;
        f.loopback = loop;
        for (const QString &a : addresses)
            f.addresses.append(QHostAddress(a));
        return f;
    };
    QTest::addColumn<QList<F>>("interfaces");
    QTest::addColumn<QString>("expected");
    QTest::newRow("loopback first") << QList<F>{itf(true, true, {"127.0.0.1"}), itf(true, false, {"192.168.1.5"})}
                                    << "192.168.1.5";
    // The loopback listed last must not hide the real address.
    QTest::newRow("loopback last") << QList<F>{itf(true, false, {"192.168.1.5"}), itf(true, true, {"127.0.0.1"})}
                                   << "192.168.1.5";
    // An interface with only an IPv6 address yields an empty text, the same as no interface at
    // all.
    QTest::newRow("no IPv4") << QList<F>{itf(true, false, {"fe80::1"})} << "";
    QTest::newRow("none") << QList<F>{} << "";
    // The first address would be chosen if the interface state were ignored.
    QTest::newRow("down interface skipped")
        << QList<F>{itf(false, false, {"10.0.0.7"}), itf(true, false, {"10.0.0.8"})} << "10.0.0.8";
    QTest::newRow("IPv6 before IPv4") << QList<F>{itf(true, false, {"fe80::1", "172.16.0.2"})} << "172.16.0.2";
    // Skipping an address does not skip its interface: the next address on the same one is taken.
    QTest::newRow("0.x skipped") << QList<F>{itf(true, false, {"0.0.0.0", "10.1.2.3"})} << "10.1.2.3";
}

void TstAnswerLog::localAddress()
{
    QFETCH(QList<OmbrixExerciceLogsV1::InterfaceFacts>, interfaces);
    QFETCH(QString, expected);
    QCOMPARE(OmbrixExerciceLogsV1::obxLocalAddress(interfaces), expected);
}

void TstAnswerLog::endpointIsASetting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("used");
    // Read while no setting exists, this is the address that refused settings must fall back to.
    const QString byDefault = OmbrixExerciceLogsV1::obxEndpoint().toString();
    QTest::newRow("none") << "" << byDefault;
    QTest::newRow("https") << "https://logs.example.org/index.php"
                           << "https://logs.example.org/index.php";
    // Plain HTTP is accepted for the local machine, where the data does not cross a network.
    QTest::newRow("local http") << "http://127.0.0.1:9/index.php"
                                << "http://127.0.0.1:9/index.php";
    QTest::newRow("localhost http") << "http://localhost:9/index.php"
                                    << "http://localhost:9/index.php";
    // The credentials would travel in the clear.
    QTest::newRow("remote http") << "http://logs.example.org/index.php" << byDefault;
    QTest::newRow("other scheme") << "ftp://logs.example.org/index.php" << byDefault;
    QTest::newRow("not a url") << "not a url" << byDefault;
}

void TstAnswerLog::endpointIsASetting()
{
    QFETCH(QString, setting);
    QFETCH(QString, used);
    // A failed comparison returns at once, so the setting is removed by a guard rather than by a
    // last line.
    auto cleanup = qScopeGuard([] { QSettings().remove(QStringLiteral("exerciceLogs")); });
    // Without a setting: the site's address of the service (tst_constants checks the built-in one).
    QCOMPARE(OmbrixExerciceLogsV1::obxEndpoint(), QUrl(OmbrixSiteSettingsV1::exerciseLogsEndpoint()));
    // The row with an empty setting stores nothing and so tests the default.
    if (!setting.isEmpty())
        QSettings().setValue(QStringLiteral("exerciceLogs/url"), setting);
    const bool refused =
        used != setting && !setting.isEmpty() && QUrl(setting).isValid() && !QUrl(setting).host().isEmpty();
    // The capture has to exist before the call below, which is the one that may log the warning.
    LogCapture log(OmbrixLoggingV1::LevelWarn);
    QCOMPARE(OmbrixExerciceLogsV1::obxEndpoint().toString(), used);
    QCOMPARE(log.contains(QStringLiteral(
                 "OmbrixExerciceLogsV1: the log service must be reached over HTTPS; the setting is ignored")),
             refused);
}

void TstAnswerLog::pushOnlyWhenSignedOn_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("sent");
    QTest::newRow("not signed on") << -1 << false;
    // Status 0 is not enough to send: of the three values tried, only 1 lets the log leave.
    QTest::newRow("credentials only") << 0 << false;
    QTest::newRow("signed on") << 1 << true;
}

void TstAnswerLog::pushOnlyWhenSignedOn()
{
    QFETCH(int, status);
    QFETCH(bool, sent);
    // The server, the setting and the status must be in place before the push is made.
    LogServiceFixture logs(status);
    LogService &service = logs.service;

    EventSink sink;
    {
        OmbrixExerciceCommonV1 data(&sink);
        data.setObxExerciceName(QStringLiteral("Sauts"));
        data.setObxLevel(QStringLiteral("2"));
        data.setObxLogLine(QStringLiteral("3, 6, ?"), QStringLiteral("9"), 100, 1, obx::evalA, QStringLiteral("9"));
        data.obxPushLogs(QStringLiteral("Animaux"));
        // Event 1000 is posted in every row, so its arrival does not tell whether the log was
        // sent.
        QTRY_COMPARE(sink.types, QList<int>{1000});
        if (sent) {
            QTRY_COMPARE_WITH_TIMEOUT(service.pushes.count(), 1, 20000);
        } else {
            // A call that must not happen cannot be waited for, so the event loop runs for 300 ms
            // to give a wrong one time to show up.
            QTest::qWait(300);
            QCOMPARE(service.pushes.count(), 0);
        }
    }
    if (!sent)
        return;
    const QVariantMap got = service.pushes.first();
    QCOMPARE(got.value("module_name").toString(), QStringLiteral("Animaux"));
    QCOMPARE(got.value("0_exercice_name").toString(), QStringLiteral("Sauts"));
    QCOMPARE(got.value("0_exercice_level").toString(), QStringLiteral("2"));
    QCOMPARE(got.value("0_question_question").toString(), QStringLiteral("3, 6, ?"));
    QCOMPARE(got.value("0_question_expected").toString(), QStringLiteral("9"));
    // No duration was given, so the key arrives with an empty text.
    QCOMPARE(got.value("0_question_answer_time").toString(), QString());
    // evalA is sent as "0".
    QCOMPARE(got.value("0_exercice_evaluation").toString(), QStringLiteral("0"));
    QCOMPARE(got.value("exercice_nb_questions_log").toInt(), 1);
    // This expected value ties the test to Linux.
    QCOMPARE(got.value("application_os").toString(), QStringLiteral("linux"));
    QCOMPARE(got.value("application_name").toString(), QStringLiteral("tst-answerlog"));
    QCOMPARE(got.value("application_code").toString(), QStringLiteral("tst-answerlog"));
    QCOMPARE(got.value("application_version").toString(), QStringLiteral(GROVANE_VERSION));
    QCOMPARE(got.value("application_hostname").toString(), QHostInfo::localHostName());
    // The address itself depends on the machine and may be empty without a network, so only its
    // key is required, and that it is not a loopback address.
    QVERIFY(got.contains("application_ip_locale"));
    QVERIFY(!got.value("application_ip_locale").toString().startsWith("127."));
}

void TstAnswerLog::pushLeavesEvenWhenTheExerciseGoesAtOnce()
{
    LogServiceFixture logs(1);
    LogService &service = logs.service;

    // An empty log is sent too; the data goes away right after the push, as an exercise does.
    EventSink sink;
    // Created with new so that it can be destroyed right after the push, before the event loop has
    // run.
    OmbrixExerciceCommonV1 *data = new OmbrixExerciceCommonV1(&sink);
    // Fetched while the data still exists. The QPointer turns null by itself when the sender is
    // deleted, which the last check waits for.
    QPointer<OmbrixExerciceLogsV1> sender = data->getObxLogsSender();
    data->obxPushLogs(QStringLiteral("Vide"));
    delete data;
    QTRY_COMPARE_WITH_TIMEOUT(service.pushes.count(), 1, 20000);
    // With no line recorded the map is still complete: the count is there and is 0.
    QCOMPARE(service.pushes.first().value("exercice_nb_questions_log").toInt(), 0);
    QCOMPARE(service.pushes.first().value("module_name").toString(), QStringLiteral("Vide"));
    QTRY_VERIFY_WITH_TIMEOUT(sender.isNull(), 20000); // and the sender does not linger once answered
}

void TstAnswerLog::exerciseRunsToItsEndAndItsLogReachesTheService()
{
    auto cleanup = qScopeGuard([&] { *OmbrixExerciceServicesV1::displayRatio() = 1.0f; });
    // Declared before the page and the exercise, so it is destroyed after them. When a check fails
    // early, the exercise still pushes its log from its destructor, and the local server must be
    // there to take it.
    LogServiceFixture logs(1);
    LogService &service = logs.service;

    // Half size, so that the whole exercise screen fits the test screen.
    *OmbrixExerciceServicesV1::displayRatio() = 0.5f;
    QWidget page;
    page.resize(1024, 550);
    // The exercise is destroyed when the pupil quits, so it is held by a QPointer. The guard then
    // deletes a null pointer, which does nothing; after an early failure it deletes the exercise.
    QPointer<LoggingExercise> ex = new LoggingExercise(&page, 2, 1);
    auto guard = qScopeGuard([&] { delete ex; });
    ex->setObxDelais(600000, 50, 600000);
    auto *tc = ex->getObxWidgetTelecommande();
    auto *t = tc->ui;
    page.show();
    // The clicks are sent to the native window, so they have to wait until it is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    ex->start();

    // The sequence presentation: the panel, the remote control and the work area are shown.
    QTRY_VERIFY(ex->inState("presentationSequence"));
    QVERIFY(ex->getObxWidgetMessage()->isVisible());
    QVERIFY(ex->getObxWidgetAireDeTravail()->isVisible());
    // The remote control fills the right-hand edge of the page: 775 + 249 = 1024 wide, and the
    // full height of 550.
    QCOMPARE(tc->geometry(), QRect(775, 0, 249, 550));
    // A click on the message panel closes it without leaving the state; the next button is what
    // moves the machine on.
    clickOnPage(&page, ex->getObxWidgetMessage());
    QVERIFY(!ex->getObxWidgetMessage()->isVisible());
    clickOnPage(&page, t->btnSuivant);
    QTRY_VERIFY(ex->inState("presentationExercices"));
    clickOnPage(&page, t->btnSuivant);
    QTRY_VERIFY(ex->inState("Question"));
    QVERIFY(ex->obxTetes()->isVisible());
    QCOMPARE(ex->obxTetes()->scene(), ex->getObxWidgetAireDeTravail()->ui->gvPrincipale->scene());

    // First question answered and checked, the second one given up.
    ex->post(QStringLiteral("QuestionVerifie"));
    QTRY_VERIFY(ex->inState("afficheVerificationQuestion"));
    clickOnPage(&page, t->btnSuivant);
    QTRY_VERIFY(ex->inState("Question"));
    // Asking for the correction gives the question up, so the other slot records its line. It was
    // the last of the two questions, so the exercise summary follows.
    clickOnPage(&page, t->btnCorriger);
    QTRY_VERIFY(ex->inState("bilanExercice"));
    clickOnPage(&page, t->btnSuivant);
    QTRY_VERIFY(ex->inState("bilanSequence"));
    QCOMPARE(ex->getObxLogs().count(), 2);
    QVERIFY(service.pushes.isEmpty()); // nothing leaves before the exercise ends

    // Out through the quit popup.
    clickOnPage(&page, t->btnQuitter);
    QVERIFY(t->framePopupQuitter->isVisible());
    // The popup only asks; this second button is what ends the exercise.
    clickOnPage(&page, t->btnQuitterRetourMenuPrincipal);
    // The deletion is awaited, since it need not have happened by the time the click returns.
    QTRY_VERIFY(ex.isNull());
    QVERIFY(page.findChildren<QWidget *>().isEmpty()); // its widgets went with it

    // The log is pushed by the exercise's destructor, and its delivery still needs the event loop.
    QTRY_COMPARE_WITH_TIMEOUT(service.pushes.count(), 1, 20000);
    const QVariantMap got = service.pushes.first();
    QCOMPARE(got.value("module_name").toString(), QStringLiteral("Animaux"));
    QCOMPARE(got.value("exercice_nb_questions_log").toInt(), 2);
    QCOMPARE(got.value("0_question_question").toString(), QStringLiteral("question 1"));
    QCOMPARE(got.value("0_question_answer").toString(), QStringLiteral("8"));
    QCOMPARE(got.value("0_question_answer_time").toString(), QStringLiteral("00:05"));
    // The total of 2 given to the constructor travels as text.
    QCOMPARE(got.value("0_exercice_nb_total_questions").toString(), QStringLiteral("2"));
    QCOMPARE(got.value("0_exercice_evaluation").toString(), QStringLiteral("4")); // not judged: evalY
    QCOMPARE(got.value("1_question_question").toString(), QStringLiteral("question 2"));
    QCOMPARE(got.value("1_question_evaluation").toString(), QStringLiteral("5")); // given up: evalZ
    QCOMPARE(got.value("1_question_expected").toString(), QString());
    QCOMPARE(got.value("application_name").toString(), QStringLiteral("tst-answerlog"));
}

// This .cpp declares classes with Q_OBJECT, LogService among them, so the moc output has to be
// included after them.
QTEST_MAIN(TstAnswerLog)
#include "tst_answerlog.moc"
