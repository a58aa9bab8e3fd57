/*
 * Checks how XML-RPC values, calls, answers and faults are written and read. Text can be read by a
 * direct reader (fastParseResponse, fastParseCall) or through a QDomDocument (readDocument, then
 * fromXml), and the tests hold both to the same values and types; the writers are held to
 * QDomDocument's own text in the same way. Two helpers feed many of the tests: readValue takes the
 * DOM road for one element, and parse sends a whole answer through parseResponse. Row names matter
 * in two tests, where a prefix decides which road is expected.
 */
#include "maiafault.h"
#include "maiabase64text.h"
#include "maiacodec.h"
#include "maiaobject.h"
#include "maiaxmlreader.h"

#include "logcapture.h"

#include <QDateTime>
#include <QDomDocument>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// Takes the DOM road for a document whose root is the value itself. A fixture that cannot be read
// stops the whole program through qFatal, since a test comparing its result would blame the wrong
// code.
QVariant readValue(const QString &valueXml)
{
    QDomDocument doc;
    Maia::XmlReadError error;
    if (!Maia::readDocument(valueXml, &doc, &error))
        qFatal("bad fixture: %s", qPrintable(valueXml));
    return MaiaObject::fromXml(doc.documentElement());
}

// What parseResponse delivers for a response document.
struct Outcome
{
    // Left as they are when neither signal comes: no fault, an invalid value and a null reply. A
    // test that expects an invalid value should therefore check more than the value.
    bool isFault = false;
    QVariant value;
    int code = 0;
    QString text;
    // The pointer that came with the signal. The tests compare it with the one they passed in and
    // do not follow it.
    QNetworkReply *reply = nullptr;
    // True when parseResponse() has deleted its object by the time it returns.
    bool objectGone = false;
};

// The MaiaObject is made on the heap with no owner because parseResponse() deletes it; a local
// object would be destroyed twice. The QPointer turns null at that moment and is what objectGone
// reports. The lambdas write into a local by reference, which works as the signals are delivered
// directly, before parseResponse() returns.
Outcome parse(const QString &answer, QNetworkReply *reply = nullptr)
{
    Outcome outcome;
    QPointer<MaiaObject> object = new MaiaObject;
    QObject::connect(object.data(), &MaiaObject::aresponse, [&](QVariant &value, QNetworkReply *r) {
        outcome.value = value;
        outcome.reply = r;
    });
    QObject::connect(object.data(), &MaiaObject::fault, [&](int code, const QString &text, QNetworkReply *r) {
        outcome.isFault = true;
        outcome.code = code;
        outcome.text = text;
        outcome.reply = r;
    });
    object->parseResponse(answer, reply);
    outcome.objectGone = object.isNull();
    return outcome;
}

// Puts the value in the single param of an answer. A row can still make several params by closing
// and reopening the element in its own text, as in
// "<value>1</value></param><param><value>2</value>".
QString response(const QString &valueXml)
{
    return QStringLiteral("<?xml version=\"1.0\"?><methodResponse><params><param>%1</param></params>"
                          "</methodResponse>")
        .arg(valueXml);
}

// Lists inside lists, the innermost one empty. Each level adds three elements (value, array,
// data), so nested(80) is 240 elements deep, or 243 inside the methodResponse, params and param
// that response() puts around it.
QString nested(int depth)
{
    QString text;
    for (int i = 0; i < depth; ++i)
        text += QStringLiteral("<value><array><data>");
    for (int i = 0; i < depth; ++i)
        text += QStringLiteral("</data></array></value>");
    return text;
}

} // namespace

// Each slot whose name ends in _data fills the rows for the test of the same name, and QtTest runs
// that test once per row.
class TestMaiaObject : public QObject
{
    Q_OBJECT

private slots:
    void answerText_data();
    void answerText();
    void callWithoutArguments();
    void structMembersInKeyOrder();
    void listsAndStringLists();
    void unconvertibleArgumentFailsTheCall_data();
    void unconvertibleArgumentFailsTheCall();
    void doubleIsWrittenInFullDecimal_data();
    void doubleIsWrittenInFullDecimal();
    void negativeZero_data();
    void negativeZero();
    void dateTimeIsWrittenWithTheStandardTag();
    void readValues_data();
    void readValues();
    void structsWithoutNamesReadInOnePass_data();
    void structsWithoutNamesReadInOnePass();
    void stringBytes_data();
    void stringBytes();
    void roundTrip_data();
    void roundTrip();
    void parseResponses_data();
    void parseResponses();
    void faultDocumentRoundTrip();
    void faultCopyKeepsParent();
    void hostileAnswersAreFaults_data();
    void hostileAnswersAreFaults();
    void deepButAllowedAnswer();
    void dateTimeReading_data();
    void dateTimeReading();
    void writerMatchesTheDomWriter_data();
    void writerMatchesTheDomWriter();
    void charactersOutsideXmlAndBeyondTheBmp();
    void directReaderAgreesWithTheDom_data();
    void directReaderAgreesWithTheDom();
    void directCallReaderAgreesWithTheDom_data();
    void directCallReaderAgreesWithTheDom();
    void receiverMayDeleteTheParent();
    void unknownTypeLogsOnce_data();
    void unknownTypeLogsOnce();
    void callBodyIsTheTextInUtf8_data();
    void callBodyIsTheTextInUtf8();
    void fileBase64IsTheOneShotText_data();
    void fileBase64IsTheOneShotText();
    void unreadableFileFailsTheCall();
};

void TestMaiaObject::callWithoutArguments()
{
    MaiaObject object;
    const QString call = object.prepareCall(QStringLiteral("system.listMethods"), {});
    // The checks on the text come from what a parsed document cannot show: whether the declaration
    // is there, and whether the empty element is written as <params/> and not as a start and an
    // end tag.
    QVERIFY(call.startsWith(QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));
    QDomDocument doc;
    QVERIFY(doc.setContent(call));
    const QDomElement root = doc.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("methodCall"));
    QCOMPARE(root.firstChildElement(QStringLiteral("methodName")).text(), QStringLiteral("system.listMethods"));
    const QDomElement params = root.firstChildElement(QStringLiteral("params"));
    QVERIFY(!params.isNull());
    QVERIFY(!params.hasChildNodes());
    QVERIFY(call.contains(QLatin1String("<params/>")));
}

void TestMaiaObject::structMembersInKeyOrder()
{
    MaiaObject object;
    // b is put in before a, yet a is written first, since a QVariantMap is walked in key order.
    // Equal maps thus give equal text whatever the order of insertion, which the comparisons of
    // whole documents further down count on.
    QVariantMap map;
    map[QStringLiteral("b")] = 2;
    map[QStringLiteral("a")] = QStringLiteral("x");
    QDomDocument doc;
    QVERIFY(doc.setContent(object.prepareCall(QStringLiteral("m"), {map})));
    // The steps go from params to param, to value, to struct. The calls without a name take
    // whatever element comes first.
    const QDomElement structElement = doc.documentElement()
                                          .firstChildElement(QStringLiteral("params"))
                                          .firstChildElement()
                                          .firstChildElement()
                                          .firstChildElement(QStringLiteral("struct"));
    const QDomElement first = structElement.firstChildElement(QStringLiteral("member"));
    const QDomElement second = first.nextSiblingElement(QStringLiteral("member"));
    QCOMPARE(first.firstChildElement(QStringLiteral("name")).text(), QStringLiteral("a"));
    QCOMPARE(first.firstChildElement(QStringLiteral("value")).firstChildElement().tagName(), QStringLiteral("string"));
    QCOMPARE(second.firstChildElement(QStringLiteral("name")).text(), QStringLiteral("b"));
    QCOMPARE(second.firstChildElement(QStringLiteral("value")).firstChildElement().tagName(), QStringLiteral("int"));
    QCOMPARE(second.firstChildElement(QStringLiteral("value")).text(), QStringLiteral("2"));
}

void TestMaiaObject::listsAndStringLists()
{
    MaiaObject object;
    const QVariantList strings{QStringLiteral("a"), QStringLiteral("b")};
    QDomDocument doc;
    QVERIFY(doc.setContent(object.prepareCall(QStringLiteral("m"), {QVariant(strings)})));
    const QDomElement data = doc.documentElement()
                                 .firstChildElement(QStringLiteral("params"))
                                 .firstChildElement()
                                 .firstChildElement()
                                 .firstChildElement(QStringLiteral("array"))
                                 .firstChildElement(QStringLiteral("data"));
    // childNodes() counts texts as well as elements, so 2 also shows that nothing but the two
    // items is left in data.
    QCOMPARE(data.childNodes().count(), 2);
    QCOMPARE(data.firstChildElement().firstChildElement().tagName(), QStringLiteral("string"));
    QCOMPARE(data.lastChildElement().text(), QStringLiteral("b"));

    // Without a QVariantList, the list is not an XML-RPC array at all.
    QString error;
    // The capture has to exist before the call, as the message is logged while the argument is
    // being converted.
    LogCapture log(OmbrixLoggingV1::LevelDebug);
    // A QStringList is a type of its own in a QVariant, even though its content would fit an
    // array. The whole call fails with an empty text, and the reason names the type so that the
    // caller can find the argument.
    QVERIFY(object.prepareCall(QStringLiteral("m"), {QStringList{QStringLiteral("a")}}, &error).isEmpty());
    QVERIFY(log.contains(QStringLiteral("Failed to marshal unknown variant type")));
    QVERIFY2(error.contains(QLatin1String("QStringList")), qPrintable(error));
}

void TestMaiaObject::unconvertibleArgumentFailsTheCall_data()
{
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QString>("mentioned");

    // The type decides and not the size of the number: the 5 in the first row would fit an int,
    // but a qint64 is refused all the same. Arguments are counted from one, so the second entry of
    // {1, 5, 3} is reported as "argument 2". Inside a struct or an array the reason names the type
    // as Qt spells it, qlonglong for a qint64.
    QVariantMap inMap;
    inMap[QStringLiteral("ok")] = 1;
    inMap[QStringLiteral("size")] = QVariant(qint64(1) << 40);
    QTest::newRow("64-bit integer") << QVariantList{1, QVariant(qint64(5)), 3} << QStringLiteral("argument 2");
    QTest::newRow("invalid value") << QVariantList{QVariant()} << QStringLiteral("invalid");
    QTest::newRow("inside a struct") << QVariantList{QVariant(inMap)} << QStringLiteral("qlonglong");
    QTest::newRow("inside an array") << QVariantList{QVariant(QVariantList{1, QVariant(uint(2))})}
                                     << QStringLiteral("uint");
}

void TestMaiaObject::unconvertibleArgumentFailsTheCall()
{
    QFETCH(QVariantList, args);
    QFETCH(QString, mentioned);
    MaiaObject object;
    QString error;
    LogCapture log(OmbrixLoggingV1::LevelDebug);
    // One bad value, however deep, leaves no text at all. A call sent without it, or with a gap in
    // its place, would shift or lose arguments without the sender knowing.
    QVERIFY(object.prepareCall(QStringLiteral("m"), args, &error).isEmpty());
    QVERIFY(log.contains(QStringLiteral("Failed to marshal unknown variant type")));
    QVERIFY2(error.contains(mentioned), qPrintable(error));
}

void TestMaiaObject::doubleIsWrittenInFullDecimal_data()
{
    // The values lie far apart on purpose. An ordinary number format would switch to an exponent
    // for 1.5e-300 or 1.7976931348623157e308, while 0.1 and 1.0 / 3.0 need many digits to be read
    // back as the same number.
    QTest::addColumn<double>("value");
    QTest::newRow("tenth") << 0.1;
    QTest::newRow("third") << 1.0 / 3.0;
    QTest::newRow("pi") << 3.141592653589793;
    QTest::newRow("large") << 1e22;
    QTest::newRow("huge") << 1.7976931348623157e308;
    QTest::newRow("tiny") << 1.5e-300;
    QTest::newRow("negative") << -123456.789012345;
    QTest::newRow("integral") << 42.0;
}

void TestMaiaObject::doubleIsWrittenInFullDecimal()
{
    QFETCH(double, value);
    const QDomElement element = MaiaObject::toXml(value);
    const QString text = element.firstChildElement(QStringLiteral("double")).text();
    // An exponent is looked for first, to give a clear failure. The pattern then allows a minus,
    // digits and one fraction, which excludes a plus sign, a bare point as in ".5", and words such
    // as inf or nan.
    QVERIFY2(!text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('E')), qPrintable(text));
    QVERIFY2(QRegularExpression(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$")).match(text).hasMatch(), qPrintable(text));
    bool ok = false;
    // ok is checked after the comparison because a failed conversion also gives 0.0. No row holds
    // zero, but the flag tells a text that was not understood from one with the wrong number.
    QCOMPARE(text.toDouble(&ok), value);
    QVERIFY(ok);
}

void TestMaiaObject::negativeZero_data()
{
    // The row names tell who writes zero in this way. Both negative spellings must be read as the
    // same value, and the third row shows that the sign is not simply put on every zero.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("negative");
    QTest::newRow("ours") << "-0" << true;
    QTest::newRow("python's") << "-0.0" << true;
    QTest::newRow("positive") << "0" << false;
}

void TestMaiaObject::negativeZero()
{
    QFETCH(QString, text);
    QFETCH(bool, negative);
    // Both writers give the sign.
    QCOMPARE(MaiaObject::toXml(-0.0).firstChildElement(QStringLiteral("double")).text(), QStringLiteral("-0"));
    QVERIFY(MaiaObject::prepareResponse(-0.0).contains(QLatin1String("<double>-0</double>")));

    // Both readers keep it.
    const QString answer = response(QStringLiteral("<value><double>%1</double></value>").arg(text));
    QVariant fast;
    // The direct reader is called by itself here, and its kind is compared, so a refusal would
    // fail the test instead of passing the text on to the DOM road.
    QCOMPARE(Maia::fastParseResponse(answer, &fast), Maia::FastParse::Response);
    const QVariant dom = readValue(QStringLiteral("<value><double>%1</double></value>").arg(text));
    for (const QVariant &value : {fast, dom}) {
        QCOMPARE(value.userType(), int(QMetaType::Double));
        // This comparison holds for both zeros, since -0.0 equals 0.0. It is signbit on the next
        // line that tells them apart.
        QCOMPARE(value.toDouble(), 0.0);
        QCOMPARE(bool(std::signbit(value.toDouble())), negative);
    }
}

void TestMaiaObject::dateTimeIsWrittenWithTheStandardTag()
{
    // Hour, minute and second are all below ten, so a writer that forgot the leading zeros would
    // give "9:5:7". The date part has no hyphens while the time keeps its colons.
    const QDateTime when(QDate(2026, 12, 18), QTime(9, 5, 7));
    const QDomElement element = MaiaObject::toXml(when);
    const QDomElement typed = element.firstChildElement();
    QCOMPARE(typed.tagName(), QStringLiteral("dateTime.iso8601"));
    QCOMPARE(typed.text(), QStringLiteral("20261218T09:05:07"));
}

void TestMaiaObject::readValues_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QVariant>("expected");

    // The type is part of what each row expects. Bare text in a value gives a QString while a
    // string element gives a QByteArray, so the "abc" of the first and of the third row are
    // different results.
    const QDateTime when(QDate(2026, 1, 2), QTime(3, 4, 5));
    QTest::newRow("bare text") << "<value>abc</value>" << QVariant(QStringLiteral("abc"));
    QTest::newRow("empty value") << "<value/>" << QVariant(QString(""));
    QTest::newRow("string") << "<value><string>abc</string></value>" << QVariant(QByteArray("abc"));
    QTest::newRow("i4") << "<value><i4>-42</i4></value>" << QVariant(-42);
    QTest::newRow("int") << "<value><int>7</int></value>" << QVariant(7);
    // The whole text has to be a number. The leading digits of "12abc" do not count, and the
    // result is 0 of type int, with no fault.
    QTest::newRow("int not a number") << "<value><int>12abc</int></value>" << QVariant(0);
    QTest::newRow("double") << "<value><double>-2.5</double></value>" << QVariant(-2.5);
    QTest::newRow("double with exponent") << "<value><double>1e+300</double></value>" << QVariant(1e300);
    QTest::newRow("double not a number") << "<value><double>x</double></value>" << QVariant(0.0);
    // True is the word "true" in any mix of cases, or exactly "1". Whatever else stands there is
    // false, and blanks are not trimmed, so " 1" is false as well.
    QTest::newRow("boolean true") << "<value><boolean>tRuE</boolean></value>" << QVariant(true);
    QTest::newRow("boolean 1") << "<value><boolean>1</boolean></value>" << QVariant(true);
    QTest::newRow("boolean yes") << "<value><boolean>yes</boolean></value>" << QVariant(false);
    QTest::newRow("boolean 2") << "<value><boolean>2</boolean></value>" << QVariant(false);
    QTest::newRow("boolean blank 1") << "<value><boolean> 1</boolean></value>" << QVariant(false);
    // The line break falls between two groups of four characters and is skipped: "aGVs" gives
    // "hel" and "bG8=" gives "lo".
    QTest::newRow("base64 with line breaks")
        << "<value><base64>aGVs\nbG8=</base64></value>" << QVariant(QByteArray("hello"));
    // The type's tag is matched without regard to case, and the short form datetime is accepted
    // beside the standard name.
    QTest::newRow("dateTime.iso8601") << "<value><dateTime.iso8601>20260102T03:04:05</dateTime.iso8601></value>"
                                      << QVariant(when);
    QTest::newRow("DATETIME.ISO8601") << "<value><DATETIME.ISO8601>20260102T03:04:05</DATETIME.ISO8601></value>"
                                      << QVariant(when);
    QTest::newRow("datetime") << "<value><datetime>20260102T03:04:05</datetime></value>" << QVariant(when);
    // A date in another layout still gives a QDateTime, but an invalid one, so a receiver has to
    // ask isValid(). The nil below gives a QVariant with no type at all.
    QTest::newRow("datetime mismatched") << "<value><datetime>2026-01-02</datetime></value>" << QVariant(QDateTime());
    QTest::newRow("nil") << "<value><nil/></value>" << QVariant();
    QTest::newRow("not a value element") << "<param><int>1</int></param>" << QVariant();
    QTest::newRow("string beyond the BMP")
        << "<value><string>\U0001F600</string></value>" << QVariant(QByteArray("\xf0\x9f\x98\x80"));
    // Blanks are data in a string and in bare text and must survive. Between the tags of an array
    // or a struct they are layout, and the rows that follow expect them to add no item.
    QTest::newRow("blank string kept") << "<value><string>  \t </string></value>" << QVariant(QByteArray("  \t "));
    QTest::newRow("blank bare text kept") << "<value>   </value>" << QVariant(QStringLiteral("   "));
    QTest::newRow("empty array") << "<value><array><data/></array></value>" << QVariant(QVariantList());
    QTest::newRow("empty array with a line break")
        << "<value><array><data>\n</data></array></value>" << QVariant(QVariantList());
    QVariantMap laidOut;
    laidOut[QStringLiteral("k")] = QVariantList();
    QTest::newRow("struct laid out on lines")
        << "<value><struct>\n<member>\n<name>k</name>\n<value><array><data>\n</data></array></value>\n"
           "</member>\n</struct></value>"
        << QVariant(laidOut);
    QTest::newRow("array with indentation")
        << "<value>\n <array>\n  <data>\n   <value><int>1</int></value>\n   <value>x</value>\n  </data>\n"
           " </array>\n</value>"
        << QVariant(QVariantList{1, QStringLiteral("x")});
    // An element that is not a value still takes a place in the list, as an invalid QVariant, so
    // the items after it would keep their index.
    QTest::newRow("array with a stray element")
        << "<value><array><data><value><int>1</int></value><junk/></data></array></value>"
        << QVariant(QVariantList{1, QVariant()});
    // k comes twice, first with 1 and then with 2, and the map ends with 2: a later member
    // replaces an earlier one.
    QVariantMap map;
    map[QStringLiteral("k")] = 2;
    map[QStringLiteral("name")] = QByteArray("n");
    QTest::newRow("struct, repeated key keeps the last")
        << "<value><struct><member><name>k</name><value><int>1</int></value></member>"
           "<member><name>name</name><value><string>n</string></value></member>"
           "<member><name>k</name><value><int>2</int></value></member></struct></value>"
        << QVariant(map);

    // A member's key and value are the first "name" and "value" below it.
    QVariantMap inner;
    inner[QStringLiteral("k")] = 1;
    // The outer member has no name of its own. The first name below it is the k of the member
    // inside, so both levels come out under k: {k: {k: 1}}.
    QVariantMap outer;
    outer[QStringLiteral("k")] = inner;
    QTest::newRow("member without a name takes the name of the member inside")
        << "<value><struct><member><value><struct><member><name>k</name><value><int>1</int></value></member>"
           "</struct></value></member></struct></value>"
        << QVariant(outer);
    // The search goes through the wrappers a, b and c. The outer member finds the name n inside a
    // and b and takes the struct as its value; the inner member finds its own n inside c and the
    // value x, which gives {n: {n: x}}.
    QVariantMap deeper;
    deeper[QStringLiteral("n")] = QByteArray("x");
    QVariantMap wrapped;
    wrapped[QStringLiteral("n")] = deeper;
    QTest::newRow("name and value wrapped in other elements")
        << "<value><struct><member><a><b><name>n</name></b><value><struct><member><c><name>n</name></c>"
           "<value><string>x</string></value></member></struct></value></a></member></struct></value>"
        << QVariant(wrapped);
    // With no name to be found at any depth, the key is the empty string at both levels: {"": {"":
    // 3}}.
    QVariantMap noName;
    noName[QString()] = QVariantMap{{QString(), 3}};
    QTest::newRow("no name anywhere") << "<value><struct><member><value><struct><member><value><int>3</int></value>"
                                         "</member></struct></value></member></struct></value>"
                                      << QVariant(noName);
}

void TestMaiaObject::readValues()
{
    QFETCH(QString, xml);
    QFETCH(QVariant, expected);
    const QVariant value = readValue(xml);
    // Types first: QVariant can convert while it compares, and a QString and a QByteArray with the
    // same letters might then pass for each other.
    QCOMPARE(value.userType(), expected.userType());
    QCOMPARE(value, expected);
}

void TestMaiaObject::structsWithoutNamesReadInOnePass_data()
{
    QTest::addColumn<bool>("withNames");
    QTest::newRow("without names") << false;
    QTest::newRow("with names") << true;
}

void TestMaiaObject::structsWithoutNamesReadInOnePass()
{
    QFETCH(bool, withNames);
    // Structs nested 80 deep, each member beside a wide array: looking for a
    // missing name through every level below costs depth times size.
    const int depth = 80;
    // Each level holds this wide member and then a member with the next level. The 50 items of the
    // leaf make a repeated search expensive enough to show in the count.
    QString leaf = QStringLiteral("<member>") + (withNames ? QStringLiteral("<name>a</name>") : QString())
        + QStringLiteral("<value><array><data>") + QStringLiteral("<value><int>1</int></value>").repeated(50)
        + QStringLiteral("</data></array></value></member>");
    QString text;
    // Three elements a level (value, struct, member) keep 80 levels within the depth that
    // readDocument() accepts. The end tags for all of them are added after the innermost value.
    for (int i = 0; i < depth; ++i)
        text += QStringLiteral("<value><struct>") + leaf + QStringLiteral("<member>")
            + (withNames ? QStringLiteral("<name>b</name>") : QString());
    text += QStringLiteral("<value><int>0</int></value>");
    for (int i = 0; i < depth; ++i)
        text += QStringLiteral("</member></struct></value>");
    QDomDocument doc;
    Maia::XmlReadError error;
    QVERIFY(Maia::readDocument(text, &doc, &error));
    // Counts every node, texts included, with a stack of its own. Without names a level has 157
    // nodes: 7 elements around the items and 3 nodes for each of the 50 items. With the 3 nodes of
    // the innermost value that makes 80 × 157 + 3 = 12563.
    qint64 nodes = 0;
    QVector<QDomNode> stack{doc.documentElement()};
    while (!stack.isEmpty()) {
        const QDomNode node = stack.takeLast();
        ++nodes;
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
            stack.append(child);
    }
    // The reader counts its own steps here. The limit of 3 visits per node allows about 37,700 for
    // the document without names; a new search through everything below each level would take
    // roughly half a million. Counting steps instead of time gives the same result on a slow
    // machine.
    qint64 visited = 0;
    QVariant value = Maia::readDomValue(doc.documentElement(), &visited);
    QVERIFY2(visited <= 3 * nodes, qPrintable(QStringLiteral("%1 visits for %2 nodes").arg(visited).arg(nodes)));
    for (int i = 0; i < depth; ++i) {
        const QVariantMap map = value.toMap();
        // With names the map has the members a and b. Without them both members share the empty
        // key, so one entry is left, and it has to be the second for the walk to reach the next
        // level.
        QCOMPARE(map.size(), withNames ? 2 : 1);
        // Without names, both members take the empty key; the last one stays.
        value = map.value(withNames ? QStringLiteral("b") : QString());
    }
    // After 80 steps down, what remains is the 0 placed in the middle, so no level was lost or
    // swapped with its wide neighbour.
    QCOMPARE(value, QVariant(0));
}

void TestMaiaObject::stringBytes_data()
{
    // The rows expect UTF-8 bytes, with one special case: a text whose characters all fit Latin-1,
    // and whose Latin-1 bytes already form UTF-8, is taken as encoded before. U+00C3 U+00A9 thus
    // gives the bytes c3 a9 and is not encoded again. In the last row c3 followed by x is no
    // UTF-8, so that text is encoded as usual and gives c3 83 78.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QStringLiteral("abc") << QByteArray("abc");
    QTest::newRow("latin-1 e acute") << QStringLiteral("\u00e9t\u00e9") << QByteArray("\xc3\xa9t\xc3\xa9");
    QTest::newRow("double-encoded e acute") << QStringLiteral("\u00c3\u00a9") << QByteArray("\xc3\xa9");
    QTest::newRow("oe ligature") << QStringLiteral("c\u0153ur") << QByteArray("c\xc5\x93ur");
    QTest::newRow("euro") << QStringLiteral("5 \u20ac") << QByteArray("5 \xe2\x82\xac");
    QTest::newRow("latin-1 and euro") << QStringLiteral("\u00e9\u20ac") << QByteArray("\xc3\xa9\xe2\x82\xac");
    QTest::newRow("latin-1 that is not utf-8") << QStringLiteral("\u00c3x") << QByteArray("\xc3\x83x");
}

void TestMaiaObject::stringBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // The element is built by hand, so the text reaches fromXml() exactly as the row gives it,
    // with no XML reader in between.
    QDomDocument doc;
    QDomElement value = doc.createElement(QStringLiteral("value"));
    QDomElement string = doc.createElement(QStringLiteral("string"));
    string.appendChild(doc.createTextNode(text));
    value.appendChild(string);
    QCOMPARE(MaiaObject::fromXml(value).toByteArray(), bytes);
}

void TestMaiaObject::roundTrip_data()
{
    // A column for the expected value is needed because text goes in as a QString and comes out as
    // UTF-8 bytes. The other types come back as they were sent.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("int") << QVariant(-2147483647 - 1) << QVariant(-2147483647 - 1);
    QTest::newRow("bool") << QVariant(true) << QVariant(true);
    // The sum is not exactly 0.3 in binary, so it takes 17 significant digits to write it in a way
    // that can be read back.
    QTest::newRow("double") << QVariant(0.1 + 0.2) << QVariant(0.1 + 0.2);
    QTest::newRow("text") << QVariant(QStringLiteral("a < b & \u0153\u20ac"))
                          << QVariant(QByteArray("a < b & \xc5\x93\xe2\x82\xac"));
    // The length is given because the bytes hold a zero, at which the constructor would otherwise
    // stop.
    QTest::newRow("bytes") << QVariant(QByteArray("\x00\x01\xff", 3)) << QVariant(QByteArray("\x00\x01\xff", 3));
    const QDateTime when(QDate(1999, 12, 31), QTime(23, 59, 59));
    QTest::newRow("date") << QVariant(when) << QVariant(when);
    QVariantMap inner;
    inner[QStringLiteral("list")] = QVariantList{1, QVariantList{}, QStringLiteral(" ")};
    QVariantMap innerExpected;
    innerExpected[QStringLiteral("list")] = QVariantList{1, QVariantList{}, QByteArray(" ")};
    QVariantMap outer;
    outer[QStringLiteral("inner")] = inner;
    // An empty key is a key like others and has to come back, beside an empty list and a string of
    // one blank, which a reader could easily drop.
    outer[QStringLiteral("")] = false;
    QVariantMap outerExpected;
    outerExpected[QStringLiteral("inner")] = innerExpected;
    outerExpected[QStringLiteral("")] = false;
    QTest::newRow("nested") << QVariant(outer) << QVariant(outerExpected);
}

void TestMaiaObject::roundTrip()
{
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    // The value goes through the writer and then through the complete reading of an answer,
    // signals included, as it would between a server and a client.
    const QString document = MaiaObject::prepareResponse(value);
    const Outcome outcome = parse(document);
    QVERIFY(!outcome.isFault);
    QCOMPARE(outcome.value, expected);
}

void TestMaiaObject::parseResponses_data()
{
    // The value column has two uses: for an answer it is the expected value, for a fault the
    // expected text. An invalid value in a fault row means that the text is not compared.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("isFault");
    QTest::addColumn<int>("code");
    QTest::addColumn<QVariant>("value");

    // An answer with no param is not a fault; it delivers an invalid value. With several params
    // the first one counts, and the name of the root element plays no part.
    QTest::newRow("empty params") << "<methodResponse><params/></methodResponse>" << false << 0 << QVariant();
    QTest::newRow("two params, first delivered")
        << "<methodResponse><params><param><value><int>1</int></value></param>"
           "<param><value><int>2</int></value></param></params></methodResponse>"
        << false << 0 << QVariant(1);
    QTest::newRow("any root name") << "<whatever><params><param><value>x</value></param></params></whatever>" << false
                                   << 0 << QVariant(QStringLiteral("x"));
    // What is looked at is the root's child: with none, or with one that is neither params nor
    // fault, the answer becomes a fault with code -32600. This is how an HTML error page ends.
    QTest::newRow("root without child") << "<methodResponse/>" << true << -32600 << QVariant();
    QTest::newRow("not a methodResponse") << "<html><body>Error</body></html>" << true << -32600 << QVariant();
    QTest::newRow("server fault")
        << "<methodResponse><fault><value><struct>"
           "<member><name>faultCode</name><value><int>12</int></value></member>"
           "<member><name>faultString</name><value><string>d\u00e9j\u00e0 vu</string></value></member>"
           "</struct></value></fault></methodResponse>"
        << true << 12 << QVariant(QStringLiteral("d\u00e9j\u00e0 vu"));
    // Missing members do not stop a fault from being one. It comes with code 0 and an empty text,
    // so code 0 must not be read as success.
    QTest::newRow("fault without members") << "<methodResponse><fault><value><struct/></value></fault></methodResponse>"
                                           << true << 0 << QVariant(QString());
}

void TestMaiaObject::parseResponses()
{
    QFETCH(QString, answer);
    QFETCH(bool, isFault);
    QFETCH(int, code);
    QFETCH(QVariant, value);
    // A made-up address that belongs to no object. It serves to see that the same pointer comes
    // out as went in; parseResponse() may hand it on but must not use it, or the test would crash.
    auto *marker = reinterpret_cast<QNetworkReply *>(quintptr(0x1000));
    const Outcome outcome = parse(answer, marker);
    QCOMPARE(outcome.isFault, isFault);
    QCOMPARE(outcome.reply, marker);
    QVERIFY(outcome.objectGone);
    if (isFault) {
        QCOMPARE(outcome.code, code);
        // A null QString in a QVariant still counts as valid, so the row without members does
        // compare its text, with an empty one.
        if (value.isValid())
            QCOMPARE(outcome.text, value.toString());
    } else {
        QCOMPARE(outcome.value, value);
    }
}

void TestMaiaObject::faultDocumentRoundTrip()
{
    const MaiaFault fault(-32300, QStringLiteral("x"));
    QDomDocument doc;
    QVERIFY(doc.setContent(fault.toString()));
    const QDomElement members = doc.documentElement()
                                    .firstChildElement(QStringLiteral("fault"))
                                    .firstChildElement(QStringLiteral("value"))
                                    .firstChildElement(QStringLiteral("struct"));
    // The order of the members is checked too: faultCode comes first and faultString last.
    QCOMPARE(members.firstChildElement().firstChildElement(QStringLiteral("name")).text(), QStringLiteral("faultCode"));
    QCOMPARE(members.lastChildElement().firstChildElement(QStringLiteral("name")).text(),
             QStringLiteral("faultString"));

    auto *marker = reinterpret_cast<QNetworkReply *>(quintptr(0x2000));
    // The fault's own document is then read as an answer, which ties the writer in MaiaFault to
    // the reader in parseResponse().
    const Outcome outcome = parse(fault.toString(), marker);
    QVERIFY(outcome.isFault);
    QCOMPARE(outcome.code, -32300);
    QCOMPARE(outcome.text, QStringLiteral("x"));
    QCOMPARE(outcome.reply, marker);
}

void TestMaiaObject::faultCopyKeepsParent()
{
    // The owner is declared first so that it is destroyed last. The fault and its copy are its
    // children on the stack; if the owner went first, it would try to delete them.
    QObject owner;
    MaiaFault fault(4, QStringLiteral("x"), &owner);
    const MaiaFault copy(fault);
    QCOMPARE(copy.parent(), &owner);
    QCOMPARE(copy.toString(), fault.toString());
    // A QObject cannot be copied by default, but a QVariant copies what it holds. MaiaFault
    // therefore needs a copy constructor that keeps code and text, and this shows that both
    // survive the way in and out.
    const QVariant carried = QVariant::fromValue(MaiaFault(5, QStringLiteral("y")));
    QCOMPARE(carried.value<MaiaFault>().toString(), MaiaFault(5, QStringLiteral("y")).toString());
}

void TestMaiaObject::hostileAnswersAreFaults_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("inText");

    // Text that cannot be read as XML must give a message that tells where reading stopped, and an
    // empty answer gets one as well.
    QTest::newRow("not xml") << "Internal error\n<b>oops"
                             << "at line ";
    QTest::newRow("empty") << ""
                           << "at line ";
    // The 70 characters end just after "abc": 52 for the declaration and the three opening tags of
    // the wrapper, then 18 for the value. No element is closed, as when a connection breaks off.
    QTest::newRow("truncated") << response(QStringLiteral("<value><string>abc")).left(70) << "not well formed";
    // 60,000 elements deep. A reader that recursed once per element could run out of stack, so the
    // depth has to be refused before such a descent. The next row has 3 + 3 × 90 = 273 elements,
    // close above what deepButAllowedAnswer() still reads.
    QTest::newRow("deeply nested") << response(nested(20000)) << "nested deeper";
    QTest::newRow("just over the depth limit") << response(nested(90)) << "nested deeper";
}

void TestMaiaObject::hostileAnswersAreFaults()
{
    QFETCH(QString, answer);
    QFETCH(QString, inText);
    const Outcome outcome = parse(answer);
    QVERIFY(outcome.isFault);
    // One code for text that cannot be read, different from the -32600 of a readable document with
    // the wrong content. The object must be gone on this path too, or each bad answer would leave
    // one behind.
    QCOMPARE(outcome.code, -32700);
    QVERIFY2(outcome.text.contains(inText), qPrintable(outcome.text));
    QVERIFY(outcome.objectGone);
}

void TestMaiaObject::deepButAllowedAnswer()
{
    // 3 + 3 × 80 = 243 elements deep, which has to pass. Together with the 90 levels refused
    // above, this marks where the depth limit may lie, so changing the limit can break either
    // test.
    const Outcome outcome = parse(response(nested(80)));
    QVERIFY2(!outcome.isFault, qPrintable(outcome.text));
    QVariant level = outcome.value;
    int depth = 0;
    // Each step takes the only item of a list. The 80th list is empty and ends the loop before it
    // is counted, hence 79.
    while (level.userType() == QMetaType::QVariantList && !level.toList().isEmpty()) {
        level = level.toList().first();
        ++depth;
    }
    QCOMPARE(depth, 79);
}

void TestMaiaObject::dateTimeReading_data()
{
    QTest::addColumn<QString>("text");
    // The texts are their own row names. Some miss the layout by one thing: a month 13, an hour
    // 24, a minute 60, a digit too few, a blank for the T, a Z at the end. 29 February exists in
    // 2024 but not in 2023. The last text has the right length, 17, and no digit.
    for (const char *text : {"20261218T08:30:05", "19991231T23:59:59", "20240229T12:00:00", "20230229T12:00:00",
                             "20261318T08:30:05", "20261218T24:00:00", "20261218T08:60:00", "2026121T08:30:05",
                             "20261218 08:30:05", "20261218T08:30:05Z", "", "abcdefghijklmnopq"})
        QTest::newRow(text) << QString::fromLatin1(text);
}

void TestMaiaObject::dateTimeReading()
{
    QFETCH(QString, text);
    // Qt's own parser gives the expected result, so parseDateTime() is held to the same answer for
    // good and bad texts alike. A change of the layout has to be made in both places.
    const QDateTime expected = QDateTime::fromString(text, QStringLiteral("yyyyMMddThh:mm:ss"));
    const QDateTime read = Maia::parseDateTime(text);
    QCOMPARE(read.isValid(), expected.isValid());
    QCOMPARE(read, expected);
}

void TestMaiaObject::writerMatchesTheDomWriter_data()
{
    QTest::addColumn<QVariant>("value");
    // These values go through two writers, so a row needs no expected text. They are picked for
    // where writers tend to differ: what is escaped, how an empty element is closed, and how
    // nested elements are indented.
    QTest::newRow("int") << QVariant(7);
    QTest::newRow("bool") << QVariant(false);
    QTest::newRow("double") << QVariant(-0.25);
    QTest::newRow("empty text") << QVariant(QString(""));
    // Holds "]]>" and also "]>", since a closing bracket may need different treatment after two
    // square brackets than after one.
    QTest::newRow("markup") << QVariant(QStringLiteral("a<b>c&d\"e'f ]]> ]>"));
    QTest::newRow("line ends and tabs") << QVariant(QStringLiteral("a\r\nb\tc\n"));
    QTest::newRow("blanks") << QVariant(QStringLiteral("   "));
    QTest::newRow("accents") << QVariant(QStringLiteral("\u00e9l\u00e8ve \u0153 \u20ac"));
    // Only what XML forbids is dropped, on both roads.
    QTest::newRow("beyond the BMP and forbidden characters")
        << QVariant(QStringLiteral("a\u0001b\uFFFE") + QChar(0xD800) + QStringLiteral("c \U0001F600 d"));
    // Keys are written by a different step than values, so the characters beyond the BMP are tried
    // there as well.
    QVariantMap smiley;
    smiley[QStringLiteral("k \U0001F600")] = QStringLiteral("\U0001F600");
    QTest::newRow("beyond the BMP in a key") << QVariant(smiley);
    QTest::newRow("bytes") << QVariant(QByteArray("\x00\xff", 2));
    QTest::newRow("empty bytes") << QVariant(QByteArray());
    QTest::newRow("date") << QVariant(QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6)));
    QTest::newRow("empty list") << QVariant(QVariantList());
    QTest::newRow("empty map") << QVariant(QVariantMap());
    // An empty key, a key that needs escaping, and an empty struct and string inside a list: each
    // has its own short form in the DOM's layout, which the writer has to follow.
    QVariantMap map;
    map[QStringLiteral("k<&>")] = QVariantList{1, QVariantMap(), QVariantList{QString("")}};
    map[QStringLiteral("")] = true;
    QTest::newRow("nested") << QVariant(map);
}

void TestMaiaObject::writerMatchesTheDomWriter()
{
    QFETCH(QVariant, value);
    // Builds the answer by hand with MaiaObject::toXml() and lets QDomDocument write it with an
    // indent of 1. prepareResponse() has to give the same text to the character, declaration and
    // line ends included.
    QDomDocument doc;
    doc.appendChild(
        doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement response = doc.createElement(QStringLiteral("methodResponse"));
    doc.appendChild(response);
    QDomElement params = doc.createElement(QStringLiteral("params"));
    response.appendChild(params);
    QDomElement param = doc.createElement(QStringLiteral("param"));
    params.appendChild(param);
    param.appendChild(MaiaObject::toXml(value, doc));
    QCOMPARE(MaiaObject::prepareResponse(value), doc.toString(1));

    // The same comparison for a call. The method name holds an ampersand to show that it is
    // escaped, and the value is passed twice so that the step from one param to the next is
    // covered.
    QDomDocument call;
    call.appendChild(
        call.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement methodCall = call.createElement(QStringLiteral("methodCall"));
    call.appendChild(methodCall);
    QDomElement name = call.createElement(QStringLiteral("methodName"));
    name.appendChild(call.createTextNode(QStringLiteral("a.b&c")));
    methodCall.appendChild(name);
    QDomElement callParams = call.createElement(QStringLiteral("params"));
    methodCall.appendChild(callParams);
    for (int i = 0; i < 2; ++i) {
        QDomElement p = call.createElement(QStringLiteral("param"));
        p.appendChild(MaiaObject::toXml(value, call));
        callParams.appendChild(p);
    }
    MaiaObject object;
    QCOMPARE(object.prepareCall(QStringLiteral("a.b&c"), {value, value}), call.toString(1));
}

void TestMaiaObject::charactersOutsideXmlAndBeyondTheBmp()
{
    // Characters XML forbids go; characters beyond the BMP are text like any other.
    const QString text = QStringLiteral("a\u0001b\uFFFE") + QChar(0xD800) + QStringLiteral("c \U0001F600 d");
    // U+0001, U+FFFE and the lone half D800 go, so "a", "b" and "c" close up to "abc"; the smiley
    // stays, though it too is stored as two halves.
    const Outcome outcome = parse(MaiaObject::prepareResponse(text));
    QVERIFY(!outcome.isFault);
    QCOMPARE(QString::fromUtf8(outcome.value.toByteArray()), QStringLiteral("abc \U0001F600 d"));
}

void TestMaiaObject::directReaderAgreesWithTheDom_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("direct"); // expected to be read without the DOM

    // The map brings together the types the writer knows, among them an empty list and an empty
    // struct, so that the documents we write ourselves are sure to take the direct road.
    QVariantMap map;
    map[QStringLiteral("name")] = QStringLiteral("\u00e9l\u00e8ve");
    map[QStringLiteral("list")] = QVariantList{1, 2.5, true, QVariantList(), QVariantMap(), QByteArray("b")};
    map[QStringLiteral("when")] = QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0));
    QTest::newRow("our own document") << MaiaObject::prepareResponse(map) << true;
    QTest::newRow("our own fault") << MaiaFault(-1, QStringLiteral("x")).toString() << true;
    QTest::newRow("compact layout")
        << "<?xml version='1.0'?>\n<methodResponse>\n<params>\n<param>\n<value><struct>\n<member>\n<name>a</name>\n"
           "<value><array><data>\n</data></array></value>\n</member>\n<member>\n<name>b</name>\n"
           "<value><string> x </string></value>\n</member>\n</struct></value>\n</param>\n</params>\n"
           "</methodResponse>\n"
        << true;
    // Closes the param early and opens another, which response() then closes. The first value is
    // the one delivered.
    QTest::newRow("several params") << response(QStringLiteral("<value>1</value></param><param><value>2</value>"))
                                    << true;
    QTest::newRow("upper-case tags") << response(QStringLiteral("<VALUE><STRUCT><member><name>k</name><value><I4>3</I4>"
                                                                "</value></member></STRUCT></VALUE>"))
                                     << true;
    // An unknown type is no reason to decline: the value is read as invalid, as on the DOM road.
    QTest::newRow("unknown type") << response(QStringLiteral("<value><i8>5</i8></value>")) << true;
    QTest::newRow("entities and CDATA") << response(
        QStringLiteral("<value><string>a &amp; <![CDATA[<b>]]> &#233;</string></value>"))
                                        << true;
    // What follows the typed element in a value is passed over. Text before it, as in the next
    // row, is left to the DOM road.
    QTest::newRow("text after the type") << response(QStringLiteral("<value><int>1</int>tail<b/></value>")) << true;
    QTest::newRow("text before an element") << response(QStringLiteral("<value>head<int>1</int></value>")) << false;
    // Here the value comes before the name that gives its key. This is valid, but the direct
    // reader declines it, and the DOM road, which can look at the member as a whole, reads it.
    QTest::newRow("member value before name")
        << response(QStringLiteral("<value><struct><member><value><int>1</int></value><name>k</name></member>"
                                   "</struct></value>"))
        << false;
    QTest::newRow("members without names")
        << response(QStringLiteral("<value><struct><member><value><struct><member><value><int>1</int></value>"
                                   "</member></struct></value></member><member><value>2</value></member>"
                                   "</struct></value>"))
        << true;
    // A member without a name takes the first name found below it, which here lies inside its
    // value. The direct reader has to notice this and decline, because an empty key would differ
    // from the DOM's k. In the row after it the name sits under a nil whose content is skipped,
    // and it counts all the same.
    QTest::newRow("member without a name, a named one inside")
        << response(QStringLiteral("<value><struct><member><value><struct><member><name>k</name><value>1</value>"
                                   "</member></struct></value></member></struct></value>"))
        << false;
    QTest::newRow("member without a name, a name element skipped below")
        << response(QStringLiteral("<value><struct><member><value><array><data><value><nil><name>k</name></nil>"
                                   "</value></data></array></value></member></struct></value>"))
        << false;
    QTest::newRow("member without value")
        << response(QStringLiteral("<value><struct><member><name>k</name></member></struct></value>")) << false;
    QTest::newRow("text in a struct") << response(QStringLiteral("<value><struct>junk</struct></value>")) << false;
    QTest::newRow("element in a string") << response(QStringLiteral("<value><string>a<b/>c</string></value>")) << false;
    // Items that are not values are read directly, as invalid entries. Loose text in data is
    // declined.
    QTest::newRow("array items that are not values")
        << response(QStringLiteral("<value><array><data><item>1</item><value>2</value></data></array></value>"))
        << true;
    QTest::newRow("text in data") << response(
        QStringLiteral("<value><array><data>x<value>2</value></data></array></value>"))
                                  << false;
    // Blank text inside the first child of an array counts as an item where
    // that child keeps its blanks (a value without a data element around it).
    QTest::newRow("value in place of data")
        << response(QStringLiteral("<value><array><value> </value></array></value>")) << false;
    QTest::newRow("string in place of data")
        << response(QStringLiteral("<value><array><string>\n</string></array></value>")) << false;
    // The first data is empty and the second holds a value, so a reader that stopped after the
    // first, or joined the two, might disagree with the DOM.
    QTest::newRow("more after data") << response(
        QStringLiteral("<value><array><data/><data><value>1</value></data></array></value>"))
                                     << false;
    // The prefix "plain: " is part of the test: the check on the road looks for it and then
    // demands the plain tokenizer. A row renamed without it would still pass if the text took the
    // slower stream reader.
    QTest::newRow("plain: comment") << response(QStringLiteral("<value><!-- c --><int>1</int></value>")) << true;
    QTest::newRow("plain: comments and processing instructions splitting texts")
        << "<?xml version=\"1.0\"?><!-- a --><?p b?><methodResponse><!-- c --><params><param><value><struct>"
           "<member><name>k<!-- d -->1</name><value><string>a<?p e?> <!-- f -->b</string></value></member>"
           "<member><?p g?><name>k2</name><value> <!-- h --> </value></member></struct></value></param>"
           "</params></methodResponse><!-- i --><?p j?>"
        << true;
    QTest::newRow("param that is not a value") << response(QStringLiteral("<int>1</int>")) << true;
    QTest::newRow("params with text") << "<methodResponse><params>x</params></methodResponse>" << false;
    QTest::newRow("prefixed names")
        << "<r:methodResponse xmlns:r=\"urn:x\"><r:params><r:param><r:value><r:int>1</r:int></r:value>"
           "</r:param></r:params></r:methodResponse>"
        << false;
    QTest::newRow("prefixed value") << response(QStringLiteral("<r:value xmlns:r=\"urn:x\"><int>1</int></r:value>"))
                                    << true;
    QTest::newRow("non-ASCII tag") << response(QStringLiteral("<value><\u0130NT>1</\u0130NT></value>")) << false;
    QTest::newRow("trailing garbage") << response(QStringLiteral("<value>1</value>")) + QStringLiteral("<x/>") << false;
    QTest::newRow("neither params nor fault") << "<methodResponse><x/></methodResponse>" << false;

    // What the plain tokenizer reads itself, and what it leaves to Qt's reader.
    QTest::newRow("references") << response(
        QStringLiteral("<value><string>&lt;&#65;&#x42;&#x1F600;&quot;&apos;&amp;&gt;</string></value>"))
                                << true;
    QTest::newRow("declaration with encoding and standalone")
        << "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<methodResponse><params><param>"
           "<value><int>4</int></value></param></params></methodResponse>\n\n"
        << true;
    QTest::newRow("blanks in tags and around the root")
        << " \n<methodResponse ><params\t><param><value><int >5</int\n></value></param></params></methodResponse>"
        << true;
    // The three pieces join to "1 2", blank included. A reader that dropped the blank section
    // would see 12.
    QTest::newRow("CDATA among blanks in an int")
        << response(QStringLiteral("<value><int>1<![CDATA[ ]]>2</int></value>")) << true;
    QTest::newRow("tabs and a pair of surrogates") << response(QStringLiteral("<value>\t\U0001F600\t</value>")) << true;
    // XML turns both a CR LF pair and a lone CR into one line feed, so the string is "a\nb\nc".
    QTest::newRow("carriage returns") << response(QStringLiteral("<value><string>a\r\nb\rc</string></value>")) << true;
    QTest::newRow("an attribute") << response(QStringLiteral("<value kind=\"x\"><int>1</int></value>")) << true;
    // From here on come texts that are not well formed, or that ask for more than the direct
    // reader handles. nbsp is no name that XML knows without a DTD, and &#0; and &#xD800; stand
    // for characters that no document may hold.
    QTest::newRow("an entity of a DTD") << response(QStringLiteral("<value>&nbsp;</value>")) << false;
    QTest::newRow("reference to a character XML forbids") << response(QStringLiteral("<value>&#0;</value>")) << false;
    QTest::newRow("reference to a lone surrogate") << response(QStringLiteral("<value>&#xD800;</value>")) << false;
    QTest::newRow("reference without its semicolon") << response(QStringLiteral("<value>&#65</value>")) << false;
    QTest::newRow("end of CDATA in text") << response(QStringLiteral("<value>a]]>b</value>")) << false;
    QTest::newRow("a control character") << response(QStringLiteral("<value>a\u0001b</value>")) << false;
    QTest::newRow("a lone surrogate") << response(QStringLiteral("<value>a")) + QChar(0xDC00)
            + QStringLiteral("</value></param></params></methodResponse>")
                                      << false;
    QTest::newRow("mismatched end tag") << response(QStringLiteral("<value><int>1</i4></value>")) << false;
    QTest::newRow("XML 1.1") << "<?xml version=\"1.1\"?><methodResponse><params/></methodResponse>" << false;
    QTest::newRow("unknown encoding")
        << "<?xml version=\"1.0\" encoding=\"bogus\"?><methodResponse><params/></methodResponse>" << false;
    QTest::newRow("text before the root") << "x<methodResponse><params/></methodResponse>" << false;
    QTest::newRow("second root") << "<methodResponse><params/></methodResponse><methodResponse/>" << false;
}

void TestMaiaObject::directReaderAgreesWithTheDom()
{
    QFETCH(QString, answer);
    QFETCH(bool, direct);

    QVariant fast;
    // Set to the other road beforehand, so that the check further down passes only when the reader
    // has really reported the plain one.
    Maia::FastRoad road = Maia::FastRoad::Stream;
    const Maia::FastParse kind = Maia::fastParseResponse(answer, &fast, &road);
    // The test also fixes when the reader declines. Declining too often would give right values
    // and go unnoticed, while costing the time the direct road is there to save.
    QCOMPARE(kind != Maia::FastParse::Declined, direct);
    // Documents as we and Python write them are read by the plain tokenizer.
    const QByteArray tag(QTest::currentDataTag());
    if (tag.startsWith("our own") || tag.startsWith("plain: "))
        QCOMPARE(road, Maia::FastRoad::Plain);

    // What the DOM road gives for the same text.
    QDomDocument doc;
    Maia::XmlReadError error;
    const bool wellFormed = Maia::readDocument(answer, &doc, &error);
    const Outcome outcome = parse(answer);
    // A text that is not well formed has no value to compare. parseResponse() has to report it as
    // a parse fault, whatever the direct reader did first.
    if (!wellFormed) {
        QVERIFY(outcome.isFault);
        QCOMPARE(outcome.code, -32700);
        return;
    }
    // Repeats the DOM road's steps: the value lies two levels below params but one level below
    // fault. firstChild() is taken without a search, so this counts on readDocument() leaving no
    // comment node in front, as the row with a comment before params requires.
    const QDomElement first = doc.documentElement().firstChild().toElement();
    QVariant dom;
    if (first.tagName().toLower() == QLatin1String("params"))
        dom = MaiaObject::fromXml(first.firstChild().firstChild().toElement());
    else if (first.tagName().toLower() == QLatin1String("fault"))
        dom = MaiaObject::fromXml(first.firstChild().toElement());
    // Type, value and kind have to agree. Without the kind, a fault could be delivered as an
    // ordinary answer that happens to be a struct.
    if (kind != Maia::FastParse::Declined) {
        QCOMPARE(fast.userType(), dom.userType());
        QCOMPARE(fast, dom);
        QCOMPARE(kind == Maia::FastParse::Fault, first.tagName().toLower() == QLatin1String("fault"));
    }
    // This holds for declined texts as well: parseResponse() must then have gone on to the DOM and
    // delivered the same value.
    if (!outcome.isFault)
        QCOMPARE(outcome.value, dom);
}

void TestMaiaObject::directCallReaderAgreesWithTheDom_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("direct"); // expected to be read without the DOM

    QVariantMap map;
    map[QStringLiteral("k")] = QVariantList{1, -0.5, true, QVariantMap(), QByteArray("b")};
    MaiaObject object;
    // The names of the first rows matter: those starting with "ours", "python's" or "plain: " have
    // to be read by the plain tokenizer, and not just without a DOM.
    QTest::newRow("ours") << object.prepareCall(QStringLiteral("m.n"), {1, QStringLiteral("\u00e9"), map}).toUtf8()
                          << true;
    QTest::newRow("ours without arguments") << object.prepareCall(QStringLiteral("m"), {}).toUtf8() << true;
    QTest::newRow("python's") << QByteArray(
        "<?xml version='1.0'?>\n<methodCall>\n<methodName>m</methodName>\n<params>\n<param>\n"
        "<value><int>1</int></value>\n</param>\n<param>\n<value><string>a</string></value>\n"
        "</param>\n<param>\n<value><array><data>\n<value><double>1.5</double></value>\n"
        "<value><struct>\n<member>\n<name>k</name>\n<value><boolean>1</boolean></value>\n"
        "</member>\n</struct></value>\n</data></array></value>\n</param>\n</params>\n"
        "</methodCall>\n") << true;
    // The params element holds nothing but a line feed, which must give no argument and not one
    // blank argument.
    QTest::newRow("python's without arguments")
        << QByteArray("<?xml version='1.0'?>\n<methodCall>\n<methodName>m</methodName>\n<params>\n</params>\n"
                      "</methodCall>\n")
        << true;
    // The string mixes references with raw UTF-8 of two, three and four bytes: c3 a9, e2 82 ac and
    // f0 9f 98 80. The second argument is a CDATA section with a < that needs no escape there.
    QTest::newRow("python's with references and characters beyond the BMP")
        << QByteArray("<?xml version='1.0'?>\n<methodCall>\n<methodName>m</methodName>\n<params>\n<param>\n"
                      "<value><string>a&amp;b &lt;&#233;&#x1F600; \xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80</string>"
                      "</value>\n</param>\n<param>\n<value><![CDATA[\xe2\x82\xac<]]></value>\n</param>\n"
                      "</params>\n</methodCall>\n")
        << true;
    QTest::newRow("no params element") << QByteArray("<methodCall><methodName>m</methodName></methodCall>") << true;
    // Left by the plain scanner, read by the stream reader.
    QTest::newRow("attribute on the root")
        << QByteArray("<methodCall a=\"1\"><methodName>m</methodName><params><param><value><int>3</int>"
                      "</value></param></params></methodCall>")
        << true;
    QTest::newRow("carriage returns")
        << QByteArray("<methodCall>\r\n<methodName>m</methodName>\r\n<params><param><value>a\r\nb</value>"
                      "</param></params></methodCall>")
        << true;
    // Read without a DOM whatever comments, processing instructions and line ends they hold.
    QTest::newRow("plain: comments everywhere")
        << QByteArray("<?xml version=\"1.0\"?><!-- a --><methodCall><!-- b --><methodName>m<!-- c -->.n"
                      "</methodName><params><!-- d --><param><!-- e --><value><!-- f --><int>1<!-- g -->2</int>"
                      "</value></param><param><value><string>a<!-- h --> <!-- i -->b</string></value></param>"
                      "<param><value>x<!-- j -->y</value><!-- k --></param></params></methodCall><!-- l -->\n")
        << true;
    QTest::newRow("plain: processing instructions")
        << QByteArray("<?xml version=\"1.0\"?>\n<?app before?><methodCall><?app a?><methodName>m</methodName>"
                      "<params><param><?app b?><value><array><data><?app c?><value><int>3</int></value>"
                      "<value>t<?app d?>u</value></data></array></value></param></params></methodCall><?app e?>")
        << true;
    // Line ends are turned into line feeds in names as well as in values: the key is "a\nb" and
    // the string "x\ny\nz". Those between tags vanish.
    QTest::newRow("plain: carriage returns in tags, names and texts")
        << QByteArray("<?xml version=\"1.0\"?>\r\n<methodCall\r\n>\r\n<methodName>m</methodName>\r\n<params>\r\n"
                      "<param>\r\n<value><struct>\r\n<member>\r\n<name>a\r\nb</name>\r\n<value><string>x\r\ny\rz"
                      "</string></value>\r\n</member>\r\n</struct></value>\r\n</param>\r\n</params>\r\n"
                      "</methodCall>\r\n")
        << true;
    // <value/>, <value></value> and <value><string/></value> are all empty, but the last one is
    // typed and may differ in type from the others. The comparison of types applies to the
    // arguments as such, the list and the struct here.
    QTest::newRow("plain: empty values")
        << QByteArray("<methodCall><methodName>m</methodName><params><param><value/></param><param><value></value>"
                      "</param><param><value><array><data><value/><value></value><value> </value><value><string/>"
                      "</value></data></array></value></param><param><value><struct><member><name>e</name><value/>"
                      "</member></struct></value></param></params></methodCall>")
        << true;
    QByteArray members = "<methodCall><methodName>m</methodName><params><param><value><struct>\n";
    // Every third member, starting with k0, has an empty value. The keys arrive in the order of
    // the numbers, which is not the order of a map, where k10 comes before k2.
    for (int i = 0; i < 3000; ++i)
        members += "<member><name>k" + QByteArray::number(i) + "</name>"
            + (i % 3 == 0 ? QByteArray("<value/>") : "<value><int>" + QByteArray::number(i) + "</int></value>")
            + "</member>\n";
    QTest::newRow("plain: many members") << members + "</struct></value></param></params></methodCall>" << true;
    // The first CR stands alone and the second belongs to the LF, so "\r\r\n" is two line feeds
    // and not one or three.
    QTest::newRow("plain: carriage return before a line feed in a value")
        << QByteArray("<methodCall><methodName>m</methodName><params><param><value>\r\r\n</value></param>"
                      "<param><value>\r</value></param></params></methodCall>")
        << true;
    QTest::newRow("carriage return in CDATA")
        << QByteArray("<methodCall><methodName>m</methodName><params><param><value><![CDATA[a\r\nb]]></value>"
                      "</param></params></methodCall>")
        << true;
    // XML forbids two hyphens inside a comment, and so also a comment that ends in three. The
    // direct reader must not be more lenient than the XML reader here.
    QTest::newRow("double hyphen in a comment")
        << QByteArray("<methodCall><methodName>m</methodName><!-- a -- b --></methodCall>") << false;
    QTest::newRow("comment ending in three hyphens")
        << QByteArray("<methodCall><methodName>m</methodName><!-- a ---></methodCall>") << false;
    // The name xml, in any mix of cases, is reserved for the declaration and cannot name another
    // instruction.
    QTest::newRow("processing instruction named xml")
        << QByteArray("<methodCall><?XmL a?><methodName>m</methodName></methodCall>") << false;
    QTest::newRow("processing instruction without a blank after its name")
        << QByteArray("<methodCall><?a\"b\"?><methodName>m</methodName></methodCall>") << false;
    QTest::newRow("unfinished comment") << QByteArray("<methodCall><methodName>m</methodName><!-- a") << false;
    // The bytes ef bf be are correct UTF-8, but for U+FFFE, which XML does not allow in a
    // document.
    QTest::newRow("U+FFFE in a text")
        << QByteArray("<methodCall><methodName>m\xef\xbf\xbe</methodName></methodCall>") << false;
    // The root and the children of params may have any name. The first argument is 2, with junk
    // passed over, and the empty param still counts as a second argument, an invalid one.
    QTest::newRow("any root, any param name")
        << QByteArray("<x><methodName>m</methodName><params><p><value><int>2</int></value><junk/></p>"
                      "<param/></params><more/></x>")
        << true;
    QTest::newRow("param holding text") << QByteArray(
        "<methodCall><methodName>m</methodName><params><param>t<value>1</value></param>"
        "</params></methodCall>") << false;
    // The direct reader expects methodName before params, and in exactly this spelling. Both this
    // row and the next are well formed and are simply left to the other road.
    QTest::newRow("params first") << QByteArray("<methodCall><params/><methodName>m</methodName></methodCall>")
                                  << false;
    QTest::newRow("methodName in another case")
        << QByteArray("<methodCall><methodname>m</methodname></methodCall>") << false;
    // The byte e9 is an e with an acute accent in Latin-1 but is not UTF-8 by itself, so bytes
    // read as UTF-8 would lose it. With plain ASCII content, as in a row further down, the
    // declaration makes no difference.
    QTest::newRow("Latin-1 declared") << QByteArray(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><methodCall><methodName>\xe9</methodName>"
        "</methodCall>") << false;
    QTest::newRow("bytes that are not UTF-8")
        << QByteArray("<methodCall><methodName>a\xff</methodName></methodCall>") << false;
    // c7 starts a character of two bytes whose second byte is missing. It stands after the root,
    // where it would be easy to stop looking.
    QTest::newRow("character cut at the end")
        << QByteArray("<methodCall><methodName>m</methodName></methodCall>\r\n\xc7") << false;
    // The length is needed because the text holds a zero: 51 characters for the call, the zero, 4
    // for "junk" and the zero that ends the literal make 57. What follows the zero must not be cut
    // off unnoticed.
    QTest::newRow("zero byte") << QByteArray("<methodCall><methodName>m</methodName></methodCall>\0junk", 57) << false;
    // Read directly, after the mark, as the DOM road reads it: that road takes no large call.
    QTest::newRow("byte order mark")
        << QByteArray("\xef\xbb\xbf<?xml version=\"1.0\"?><methodCall><methodName>m</methodName><params><param>"
                      "<value><string>\xc3\xa9</string></value></param></params></methodCall>")
        << true;
    QTest::newRow("Latin-1 declared over ASCII")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><methodCall><methodName>m</methodName>"
                      "<params><param><value><string>&#233;</string></value></param></params></methodCall>")
        << true;
    // One mark at the start is skipped. A second one is a character before the root, which is not
    // allowed, and between elements, as in the row after, it counts as text.
    QTest::newRow("byte order mark twice")
        << QByteArray("\xef\xbb\xbf\xef\xbb\xbf<methodCall><methodName>m</methodName></methodCall>") << false;
    QTest::newRow("byte order mark between elements")
        << QByteArray("<methodCall><methodName>m</methodName><params><param><value><array>\xef\xbb\xbf<data>"
                      "<value>a\r\rb</value></data></array></value></param></params></methodCall>")
        << false;
    QTest::newRow("not well formed") << QByteArray("<methodCall><methodName>m</methodName>") << false;
    // 900 elements from the lists alone, so the depth limit applies to calls as it does to
    // answers.
    QTest::newRow("too deep") << "<methodCall><methodName>m</methodName><params><param>" + nested(300).toUtf8()
            + "</param></params></methodCall>"
                              << false;
}

void TestMaiaObject::directCallReaderAgreesWithTheDom()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, direct);
    QString method;
    QVariantList args;
    Maia::FastRoad road = Maia::FastRoad::Stream;
    // The return value tells whether the call was read directly. For a declined body the test ends
    // here, as no result is promised.
    QCOMPARE(Maia::fastParseCall(body, &method, &args, &road), direct);
    if (!direct)
        return;
    // Calls as we and Python write them are read by the plain tokenizer, straight from the bytes.
    const QByteArray tag(QTest::currentDataTag());
    if (tag.startsWith("ours") || tag.startsWith("python's") || tag.startsWith("plain: "))
        QCOMPARE(road, Maia::FastRoad::Plain);
    // What the server's DOM road gives for the same body.
    QDomDocument doc;
    Maia::XmlReadError error;
    QVERIFY(Maia::readDocument(QString::fromUtf8(body.constData()), &doc, &error));
    const QDomElement root = doc.documentElement();
    QCOMPARE(method, root.firstChildElement(QStringLiteral("methodName")).text());
    QVariantList domArgs;
    const QDomElement params = root.firstChildElement(QStringLiteral("params"));
    // One argument for each child of params, whatever its name. For a param without content
    // toElement() gives a null element, and fromXml() turns it into an invalid argument, which
    // keeps the count right.
    for (QDomNode param = params.firstChild(); !param.isNull(); param = param.nextSibling())
        domArgs.append(MaiaObject::fromXml(param.firstChild().toElement()));
    // Also proves that both lists have the same length, on which the loop over the types below
    // depends for its index.
    QCOMPARE(args, domArgs);
    for (int i = 0; i < args.size(); ++i)
        QCOMPARE(args.at(i).userType(), domArgs.at(i).userType());
}

void TestMaiaObject::receiverMayDeleteTheParent()
{
    // The receiver's owner is also the parent of the MaiaObject, so deleting it inside the slot
    // destroys the object while parseResponse() is still running. After the signal parseResponse()
    // must not touch its members, nor delete the object a second time.
    auto *owner = new QObject;
    QPointer<MaiaObject> object = new MaiaObject(owner);
    connect(
        object.data(), &MaiaObject::aresponse, owner, [owner](QVariant &, QNetworkReply *) { delete owner; },
        Qt::DirectConnection);
    object->parseResponse(response(QStringLiteral("<value><int>1</int></value>")), nullptr);
    QVERIFY(object.isNull());
}

void TestMaiaObject::unknownTypeLogsOnce_data()
{
    QTest::addColumn<QString>("answer");
    // i8 is a type the readers do not know. It sits inside a list, so the answer as a whole stays
    // valid and just this item is lost.
    const QString value = QStringLiteral("<value><array><data><value><i8>5</i8></value></data></array></value>");
    QTest::newRow("usual shape") << response(value);
    // Comments are passed over by the direct readers; an unusual shape is read again through the DOM.
    QTest::newRow("comment after the value") << response(value) + QStringLiteral("<!-- end -->");
    QTest::newRow("comment before the value") << response(QStringLiteral("<!-- c -->") + value);
    // The element after data makes the direct reader decline when it has already met the i8. The
    // DOM road then meets it again, and the log must still hold a single line about it.
    QTest::newRow("unusual shape") << response(
        QStringLiteral("<value><array><data><value><i8>5</i8></value></data><more/></array></value>"));
}

void TestMaiaObject::unknownTypeLogsOnce()
{
    QFETCH(QString, answer);
    LogCapture log(OmbrixLoggingV1::LevelDebug);
    const Outcome outcome = parse(answer);
    // The lines are copied right after the reading, so that the later checks all look at the same
    // log.
    const QStringList loggedLines = log.lines();
    QVERIFY(!outcome.isFault);
    QCOMPARE(outcome.value, QVariant(QVariantList{QVariant()}));
    // Exactly one: two would mean that both roads reported the same value, none that it
    // disappeared without a trace. The line also has to name the tag.
    QCOMPARE(loggedLines.filter(QStringLiteral("Cannot demarshal unknown type")).size(), 1);
    QVERIFY2(loggedLines.filter(QStringLiteral("Cannot demarshal unknown type")).value(0).contains(QLatin1String("i8")),
             qPrintable(loggedLines.join(QLatin1Char('\n'))));
}

void TestMaiaObject::callBodyIsTheTextInUtf8_data()
{
    QTest::addColumn<QVariant>("value");
    // An invalid value is not an argument here: the test takes it as a sign to make a call with
    // none.
    QTest::newRow("no argument") << QVariant();
    QTest::newRow("numbers and a date") << QVariant(QVariantList{7, -0.0, 1e300, true,
                                                                 QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6))});
    QTest::newRow("markup") << QVariant(QStringLiteral("a<b>c&d\"e'f ]]> ]> \r\n\t"));
    // Picks characters at the edges of the UTF-8 lengths: U+07FF is the last with two bytes and
    // U+0800 the first with three, and the two beyond the BMP need four.
    QTest::newRow("one to four UTF-8 bytes")
        << QVariant(QStringLiteral("a \u00e9 \u07ff \u0800 \u20ac \uffd0 \U0001F600 \U0010FFFD"));
    // The runs are 600 and 300 bytes long with an escape right after each, so a writer that copies
    // runs in one go has to end them at the right place.
    QTest::newRow("escapes between long runs")
        << QVariant(QString(300, QChar(0x00e9)) + QStringLiteral("<") + QString(300, QLatin1Char('x')) + QStringLiteral("&"));
    // Halves without their partner: D800 before a letter, DC00 after one, and D83D at the very
    // end, where a look at the next character would go past the text.
    QTest::newRow("forbidden characters and halves of pairs")
        << QVariant(QStringLiteral("a\u0001b\uFFFE\uFFFF") + QChar(0xD800) + QStringLiteral("c") + QChar(0xDC00)
                    + QStringLiteral("\u00e9") + QChar(0xD83D));
    QVariantMap map;
    map[QStringLiteral("k<\u00e9>")] = QVariantList{1, QVariantMap(), QVariantList{QString("")}};
    map[QStringLiteral("")] = QByteArray("\x00\xff\x7f", 3);
    map[QStringLiteral("z \U0001F600")] = QByteArray();
    QTest::newRow("nested, with bytes") << QVariant(map);
    // One to four bytes give all the ways Base64 can end: "==", "=", nothing, and "==" again after
    // a full group. The byte fb also brings in + and /, as three of them make "+/v7".
    for (int size = 1; size <= 4; ++size)
        QTest::newRow(qPrintable(QStringLiteral("%1 bytes").arg(size))) << QVariant(QByteArray(size, '\xfb'));
}

// The body the client posts is the call's text in UTF-8, to the byte.
void TestMaiaObject::callBodyIsTheTextInUtf8()
{
    QFETCH(QVariant, value);
    // The ampersand as a second argument shows that the writer goes on correctly after the value,
    // whatever that was.
    const QVariantList args = value.isValid() ? QVariantList{value, QStringLiteral("&")} : QVariantList();
    MaiaObject object;
    const QString method = QStringLiteral("m.\u00e9<\U0001F600");
    const QString text = object.prepareCall(method, args);
    QVERIFY(!text.isEmpty());
    // The text from prepareCall() was compared with the DOM's above, so being equal to it ties the
    // body written directly as bytes to the same layout.
    QCOMPARE(object.prepareCallBody(method, args), text.toUtf8());
}

void TestMaiaObject::fileBase64IsTheOneShotText_data()
{
    QTest::addColumn<int>("size");
    // Base64 turns three bytes into four characters. A chunk that is not a multiple of three,
    // encoded by itself, would put padding in the middle of the text, so the sizes lie on both
    // sides of the chunk's edge, along with the very small ones and an empty file.
    const int chunk = Maia::base64ChunkBytes;
    for (int size : {0, 1, 2, 3, 4, 5, chunk - 2, chunk - 1, chunk, chunk + 1, chunk + 2, 2 * chunk + 1})
        QTest::newRow(qPrintable(QString::number(size))) << size;
    QTest::newRow("large") << 16 * chunk + 2;
}

// A file's Base64 written a chunk at a time is the text encoded at once, on
// both roads, among members whose texts need escaping.
void TestMaiaObject::fileBase64IsTheOneShotText()
{
    QFETCH(int, size);
    QTemporaryDir dir;
    // The memory starts uninitialised, and the loop fills every byte. Random content covers bytes
    // that no hand-written row would.
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(QRandomGenerator::global()->bounded(256));
    QFile file(dir.filePath(QStringLiteral("package.obx")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(size));
    file.close();

    QVariantMap fromFile;
    fromFile[QStringLiteral("A<")] = QStringLiteral("x&y \u00e9");
    fromFile[QStringLiteral("C")] = QStringLiteral("]]>\r");
    // Copied before B is set, so the two maps differ in that one member: the name of a file here,
    // its finished Base64 text there. A, B and C are written in key order, which puts the file
    // between two texts that need escaping.
    QVariantMap asText = fromFile;
    fromFile[QStringLiteral("B")] = QVariant::fromValue(MaiaBase64Text(file.fileName()));
    asText[QStringLiteral("B")] = QString::fromLatin1(bytes.toBase64());

    MaiaObject object;
    const QString expected = object.prepareCall(QStringLiteral("obx.setFile"), {asText});
    QString why;
    // why has to stay empty on success, since callers may read it to find out whether the call
    // failed.
    QCOMPARE(object.prepareCall(QStringLiteral("obx.setFile"), {fromFile}, &why), expected);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    const QByteArray body = object.prepareCallBody(QStringLiteral("obx.setFile"), {fromFile}, &why);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY(body == expected.toUtf8());

    QString method;
    QVariantList args;
    // Reads the body back and decodes B. This catches an error shared by both writers, which the
    // comparison with the expected text would not show.
    QVERIFY(Maia::fastParseCall(body, &method, &args));
    QVERIFY(QByteArray::fromBase64(args.value(0).toMap().value(QStringLiteral("B")).toByteArray()) == bytes);
}

void TestMaiaObject::unreadableFileFailsTheCall()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("absent.obx"));
    QVariantMap map;
    map[QStringLiteral("DOCUMENT_FICHIER_CONTENT")] = QVariant::fromValue(MaiaBase64Text(missing));
    MaiaObject object;
    QString why;
    // The file is opened when the call is written, not when the value is made, so the failure
    // appears here. The reason gives the argument, counted from one, and the path.
    QVERIFY(object.prepareCallBody(QStringLiteral("obx.setFile"), {1, map}, &why).isEmpty());
    QVERIFY2(why.contains(QLatin1String("argument 2")) && why.contains(missing), qPrintable(why));
    // Cleared before each further call, as the message left by the one before could satisfy the
    // next check.
    why.clear();
    QVERIFY(object.prepareCall(QStringLiteral("obx.setFile"), {map}, &why).isEmpty());
    QVERIFY(why.contains(missing));
    // A folder opens but cannot be read.
    map[QStringLiteral("DOCUMENT_FICHIER_CONTENT")] = QVariant::fromValue(MaiaBase64Text(dir.path()));
    why.clear();
    QVERIFY(object.prepareCallBody(QStringLiteral("obx.setFile"), {map}, &why).isEmpty());
    QVERIFY2(!why.isEmpty(), "no reason given");

    // A text that would not fit one document is refused before anything is read.
    QFile huge(dir.filePath(QStringLiteral("huge.obx")));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // 1,700,000,000 bytes would become 2,266,666,668 characters of Base64, more than the
    // 2,147,483,647 an int can count. The size alone has to decide, before memory is taken or the
    // file is read.
    QVERIFY(huge.resize(qint64(1700) * 1000 * 1000)); // sparse: nothing is written
    huge.close();
    map[QStringLiteral("DOCUMENT_FICHIER_CONTENT")] = QVariant::fromValue(MaiaBase64Text(huge.fileName()));
    why.clear();
    QVERIFY(object.prepareCallBody(QStringLiteral("obx.setFile"), {map}, &why).isEmpty());
    QVERIFY2(why.contains(QLatin1String("too large")), qPrintable(why));
    // The road that gives text has to refuse the file for the same reason as the one that gives
    // bytes.
    why.clear();
    QVERIFY(object.prepareCall(QStringLiteral("obx.setFile"), {map}, &why).isEmpty());
    QVERIFY2(why.contains(QLatin1String("too large")), qPrintable(why));
}

// An answer's string as the reader gives it: text, or UTF-8 bytes that a NUL ends.
void TestMaiaObject::answerText_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("text") << QVariant(QStringLiteral("Zoé")) << QStringLiteral("Zoé");
    QTest::newRow("UTF-8 bytes") << QVariant(QStringLiteral("Zoé").toUtf8()) << QStringLiteral("Zoé");
    // Nine bytes: "200", two zeros and "junk". The text ends at the first zero, so "200" is left,
    // and what follows is not part of the answer.
    QTest::newRow("bytes padded by a NUL") << QVariant(QByteArray("200\0\0junk", 9)) << QStringLiteral("200");
    QTest::newRow("empty bytes") << QVariant(QByteArray()) << QString();
    // Other types are turned into text as a QVariant would do it, and an invalid value gives an
    // empty text, so a caller need not look at the type first.
    QTest::newRow("a number") << QVariant(200) << QStringLiteral("200");
    QTest::newRow("nothing") << QVariant() << QString();
}

void TestMaiaObject::answerText()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QCOMPARE(Maia::answerText(value), text);
}

QTEST_GUILESS_MAIN(TestMaiaObject)
#include "tst_maiaobject.moc"
