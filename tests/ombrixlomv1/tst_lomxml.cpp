// The LOM base record's XML document: frame, categories, reading rules and refused input.

#include "lomsnapshot.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace lomtest;

namespace {

// Namespace processing is off, so tag names keep their prefix and are compared as "lom:general".
// On text that does not parse, the returned document has a null document element, and lookups
// below it give null elements and empty strings.
QDomDocument parse(const QByteArray &xml)
{
    QDomDocument doc;
    if (!doc.setContent(xml, false))
        qWarning("not XML");
    return doc;
}

// The names of the element children of the element at a "/"-separated path of first
// children below the document element ("" is the document element itself).
QStringList childNames(const QByteArray &xml, const QString &path = QString())
{
    QDomElement e = parse(xml).documentElement();
    // Skipping empty parts makes the path "" take no step at all. Otherwise it would give one
    // empty step, and firstChildElement() with an empty name goes to the first child of any name.
    for (const QString &step : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        e = e.firstChildElement(step);
    // A path that does not exist gives an empty list, the same as an element without children.
    // Where the difference matters, look for the element in its parent's list first.
    QStringList names;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        names << c.tagName();
    return names;
}

// Follows the first matching child at each step, so with repeated elements it reaches the first. A
// missing step gives a null element whose text() is empty, so an empty text does not prove that
// the element is there.
QDomElement element(const QByteArray &xml, const QString &path)
{
    QDomElement e = parse(xml).documentElement();
    for (const QString &step : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        e = e.firstChildElement(step);
    return e;
}

// A LOM document with the given category elements under a root.
QByteArray lomDocument(const QString &body)
{
    // The body is joined by concatenation and not by arg(), so a percent sign in it stays as it
    // is. An empty body gives a valid document without categories, which classificationReading()
    // uses.
    return (QStringLiteral(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<lom:lom xmlns:lom=\"http://ltsc.ieee.org/xsd/LOM\">")
            + body + QStringLiteral("</lom:lom>"))
        .toUtf8();
}

// Builds a vocabulary element: for "status" and "final", a lom:status holding the source "LOMv1.0"
// and then the value "final". The three-argument arg() replaces all markers in one pass, so a
// marker inside a value would not be replaced in turn.
QString vocab(const QString &name, const QString &value, const QString &source = QStringLiteral("LOMv1.0"))
{
    return QStringLiteral("<lom:%1><lom:source>%3</lom:source><lom:value>%2</lom:value></lom:%1>")
        .arg(name, value, source);
}

} // namespace

// What a record writes is checked with Qt's DOM parser, and most of what it reads is XML typed by
// hand. A mistake made alike in its writer and its reader would cancel out in a round trip but
// shows here.
class TestLomXml : public QObject
{
    Q_OBJECT

private slots:
    void newRecordDocument();
    void generalElements();
    void descriptionsReadBack();
    void lifeCycleVersionAndStatus();
    void contributionDates_data();
    void contributionDates();
    void entityAndVersionTakeTheFirst();
    void peerCardsAreReadWhole();
    void foreignPrefixReadsNothing();
    void twoGeneralElements();
    void educationalElements();
    void educationalEmptyIsNotWritten();
    void rightsAndRelation();
    void relationReading();
    void classificationElements();
    void classificationReading();
    void refusedDocuments_data();
    void refusedDocuments();
    void documentWithinBoundsIsRead();
    void importFromFile();
};

void TestLomXml::newRecordDocument()
{
    OmbrixLOMV1 r;
    // The export comes before any getter is called, because asking for the languages changes the
    // record, as the end of the test shows.
    const QByteArray xml = r.obxLOMexportAsByteArray();
    QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // With namespace processing off, the xmlns declarations are ordinary attributes and can be
    // compared like the others.
    const QDomElement root = parse(xml).documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("lom:lom"));
    QCOMPARE(root.attribute(QStringLiteral("xmlns:lom")), QStringLiteral("http://ltsc.ieee.org/xsd/LOM"));
    QCOMPARE(root.attribute(QStringLiteral("xmlns:xsi")), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    QCOMPARE(root.attribute(QStringLiteral("xsi:schemaLocation")),
             QStringLiteral("http://ltsc.ieee.org/xsd/LOM http://ltsc.ieee.org/xsd/lomv1.0/lom.xsd"));
    // A new record is not an empty document: it has a general category with an identifier whose
    // catalog is preset to "URI" and whose entry is empty.
    QCOMPARE(childNames(xml), QStringList() << QStringLiteral("lom:general"));
    QCOMPARE(childNames(xml, QStringLiteral("lom:general")), QStringList() << QStringLiteral("lom:identifier"));
    QCOMPARE(element(xml, QStringLiteral("lom:general/lom:identifier/lom:catalog")).text(), QStringLiteral("URI"));
    QVERIFY(element(xml, QStringLiteral("lom:general/lom:identifier/lom:entry")).text().isEmpty());
    // One space per level.
    QVERIFY(xml.contains("\n <lom:general>\n  <lom:identifier>\n   <lom:catalog>URI</lom:catalog>"));

    // Asking for the languages stores "fre", which is written from then on.
    QCOMPARE(r.obxLOMgetGeneralLanguages(), QStringList() << QStringLiteral("fre"));
    QVERIFY(childNames(r.obxLOMexportAsByteArray(), QStringLiteral("lom:general"))
                .contains(QStringLiteral("lom:language")));
}

void TestLomXml::generalElements()
{
    OmbrixLOMV1 r;
    // The titles are set as "fre" then "eng" but are expected as "eng" then "fre" in one title
    // element: the order of languages in the document does not follow the order of the calls.
    r.obxLOMsetGeneralTitle(QStringLiteral("fre"), QStringLiteral("Titre"));
    r.obxLOMsetGeneralTitle(QStringLiteral("eng"), QStringLiteral("Title"));
    QVERIFY(r.obxLOMsetGeneralStructure(QStringLiteral("atomic")));
    QVERIFY(r.obxLOMsetGeneralAggregationLevel(QStringLiteral("1")));
    const QByteArray xml = r.obxLOMexportAsByteArray();
    // Fields without a value, such as description and keyword, leave no element behind, and the
    // identifier stays first even though it was never set.
    QCOMPARE(childNames(xml, QStringLiteral("lom:general")),
             QStringList() << QStringLiteral("lom:identifier") << QStringLiteral("lom:title")
                           << QStringLiteral("lom:structure") << QStringLiteral("lom:aggregationLevel"));
    const QDomElement title = element(xml, QStringLiteral("lom:general/lom:title"));
    QCOMPARE(title.firstChildElement().attribute(QStringLiteral("language")), QStringLiteral("eng"));
    QCOMPARE(title.lastChildElement().text(), QStringLiteral("Titre"));
    // The setter got the bare key "atomic"; the source is supplied on writing.
    QCOMPARE(element(xml, QStringLiteral("lom:general/lom:structure/lom:source")).text(), QStringLiteral("LOMv1.0"));
    QCOMPARE(element(xml, QStringLiteral("lom:general/lom:structure/lom:value")).text(), QStringLiteral("atomic"));
}

void TestLomXml::descriptionsReadBack()
{
    // Every description of a language comes back, not only the last one read.
    OmbrixLOMV1 r;
    // Four descriptions are read: two with text, one of blanks and one in the language "xx". The
    // last two are dropped without making the import fail.
    QVERIFY(r.obxLOMimportFromByteArray(lomDocument(
        QStringLiteral("<lom:general><lom:description><lom:string language=\"fre\">Un</lom:string></lom:description>"
                       "<lom:description><lom:string language=\"fre\">Deux</lom:string></lom:description>"
                       "<lom:description><lom:string language=\"fre\">  </lom:string></lom:description>"
                       "<lom:description><lom:string language=\"xx\">Non</lom:string></lom:description>"
                       "</lom:general>"))));
    QCOMPARE(r.obxLOMgetGeneralDescription(QStringLiteral("fre")),
             QStringList() << QStringLiteral("Un") << QStringLiteral("Deux"));
    // The language "xx" must not appear in the list either, not even with an empty value.
    QCOMPARE(r.obxLOMgetGeneralDescriptionLanguages(), QStringList() << QStringLiteral("fre"));
}

void TestLomXml::lifeCycleVersionAndStatus()
{
    OmbrixLOMV1 versionOnly;
    QVERIFY(versionOnly.obxLOMsetLifeCycleVersion(QStringLiteral("fre"), QStringLiteral("1.0")));
    QByteArray xml = versionOnly.obxLOMexportAsByteArray();
    // A version brings a status element with it even when no status was set; its source and value
    // are then empty.
    QCOMPARE(childNames(xml, QStringLiteral("lom:lifeCycle")),
             QStringList() << QStringLiteral("lom:version") << QStringLiteral("lom:status"));
    QVERIFY(element(xml, QStringLiteral("lom:lifeCycle/lom:status/lom:source")).text().isEmpty());
    QVERIFY(element(xml, QStringLiteral("lom:lifeCycle/lom:status/lom:value")).text().isEmpty());

    // A status without a version is written and read back.
    OmbrixLOMV1 statusOnly;
    QVERIFY(statusOnly.obxLOMsetLifeCycleStatus(QStringLiteral("revised")));
    xml = statusOnly.obxLOMexportAsByteArray();
    // The reverse does not hold: a status alone writes no version element.
    QCOMPARE(childNames(xml, QStringLiteral("lom:lifeCycle")), QStringList() << QStringLiteral("lom:status"));
    OmbrixLOMV1 read;
    QVERIFY(read.obxLOMimportFromByteArray(xml));
    // The getter returns source and value joined by a semicolon, though the setter was given the
    // value alone.
    QCOMPARE(read.obxLOMgetLifeCycleStatus(), QStringLiteral("LOMv1.0;revised"));

    // The LOM token "unavailable" is not a key of this vocabulary.
    QVERIFY(read.obxLOMimportFromByteArray(
        lomDocument(QStringLiteral("<lom:lifeCycle>%1</lom:lifeCycle>")
                        .arg(vocab(QStringLiteral("status"), QStringLiteral("unavailable"))))));
    // The import itself succeeds. The status is empty and not "revised", so the earlier value was
    // cleared even though the new one was not accepted.
    QVERIFY(read.obxLOMgetLifeCycleStatus().isEmpty());
}

void TestLomXml::contributionDates_data()
{
    // Each row gives the text of the dateTime element and the day that the contribution must get.
    QTest::addColumn<QString>("dateTime");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("date") << QStringLiteral("2021-05-04") << QDate(2021, 5, 4);
    // From here on a time follows the day. With or without zone or fractions, the day written in
    // the text is the one kept.
    QTest::newRow("time part") << QStringLiteral("2021-05-04T10:30:00") << QDate(2021, 5, 4);
    QTest::newRow("time part and zone") << QStringLiteral("2021-05-04T10:30:00+02:00") << QDate(2021, 5, 4);
    QTest::newRow("fractional seconds") << QStringLiteral("2021-05-04T10:30:00.5Z") << QDate(2021, 5, 4);
    // A text that is no date does not drop the contribution: it is filed under the current day.
    QTest::newRow("not a date") << QStringLiteral("hier") << QDate::currentDate();
    QTest::newRow("empty") << QString() << QDate::currentDate();
}

void TestLomXml::contributionDates()
{
    QFETCH(QString, dateTime);
    QFETCH(QDate, expected);
    OmbrixLOMV1 r;
    // The card's line breaks are real ones, since a vCard is made of lines. In the "empty" row the
    // dateTime element is present but has no text.
    const QString xml =
        QStringLiteral("<lom:lifeCycle><lom:contribute>%1<lom:entity>BEGIN:VCARD\nFN:Anne Roy\nEND:VCARD</lom:entity>"
                       "<lom:date><lom:dateTime>%2</lom:dateTime></lom:date></lom:contribute></lom:lifeCycle>")
            .arg(vocab(QStringLiteral("role"), QStringLiteral("author")), dateTime);
    QVERIFY(r.obxLOMimportFromByteArray(lomDocument(xml)));
    // There is one contribution, so the list must hold exactly one date.
    QCOMPARE(r.obxLOMgetLifeCycleContributionDates(QStringLiteral("author")), QList<QDate>() << expected);
}

void TestLomXml::entityAndVersionTakeTheFirst()
{
    OmbrixLOMV1 r;
    // Three rules in one document: a version with two strings keeps the first, an entity with two
    // cards keeps the first, and a card that has N but no FN adds nobody.
    QVERIFY(r.obxLOMimportFromByteArray(lomDocument(
        QStringLiteral(
            "<lom:lifeCycle><lom:version><lom:string language=\"fre\">1</lom:string>"
            "<lom:string language=\"eng\">2</lom:string></lom:version>"
            "<lom:contribute>%1<lom:entity>BEGIN:VCARD\nFN:Premier\nEND:VCARD\nBEGIN:VCARD\nFN:Second\nEND:VCARD</lom:entity>"
            "<lom:entity>BEGIN:VCARD\nN:Sans;Nom\nEND:VCARD</lom:entity>"
            "<lom:date><lom:dateTime>2020-02-02</lom:dateTime></lom:date></lom:contribute></lom:lifeCycle>")
            .arg(vocab(QStringLiteral("role"), QStringLiteral("éditeur"))))));
    QCOMPARE(r.obxLOMgetLifeCycleVersionLanguages(), QStringList() << QStringLiteral("fre"));
    // The document names the role by its French label "éditeur", and it is found under the key
    // "editor".
    const QList<vCard> editors = r.obxLOMgetLifeCycleContributionEntities(QStringLiteral("editor"), QDate(2020, 2, 2));
    // One card is left out of three: the second card of the first entity and the one without a
    // formatted name are both gone.
    QCOMPARE(editors.size(), 1);
    QCOMPARE(editors.first().formattedName(), QStringLiteral("Premier"));
}

// Contributor cards as other editors write them: indented with the XML, a 3.0 card with a
// folded name and two e-mails, a 2.1 card with a quoted-printable name.
void TestLomXml::peerCardsAreReadWhole()
{
    // The first card is indented by six spaces and its folded line by seven. Taking off the indent
    // leaves one space, which marks the fold and is dropped, so "d'Au" and "vergne" join. In the
    // second card the line ends with "=", a quoted-printable soft break: there the next line's
    // leading space is text and separates the two names.
    const QByteArray xml = lomDocument(
        QStringLiteral(
            "<lom:lifeCycle><lom:contribute>%1<lom:entity><![CDATA[\n"
            "      BEGIN:VCARD\r\n      VERSION:3.0\r\n      FN:Marie-Claire de La Tour d'Au\r\n       vergne\r\n"
            "      EMAIL;TYPE=INTERNET:mc@example.org\r\n      EMAIL;TYPE=INTERNET:mc.tour@ecole.example\r\n"
            "      END:VCARD\r\n    ]]></lom:entity>"
            "<lom:entity>BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=A9r=C3=B4me=\r\n"
            " Lef=C3=A8vre\r\nEND:VCARD</lom:entity>"
            "<lom:date><lom:dateTime>2020-02-02</lom:dateTime></lom:date></lom:contribute></lom:lifeCycle>")
            .arg(vocab(QStringLiteral("role"), QStringLiteral("author"))));
    OmbrixLOMV1 r;
    QVERIFY(r.obxLOMimportFromByteArray(xml));
    const QList<vCard> authors = r.obxLOMgetLifeCycleContributionEntities(QStringLiteral("author"), QDate(2020, 2, 2));
    QCOMPARE(authors.size(), 2);
    QCOMPARE(authors.at(0).formattedName(), QStringLiteral("Marie-Claire de La Tour d'Auvergne"));
    // The three properties are the formatted name and the two e-mails; the VERSION line is not
    // counted. A reader that kept one property per name would stop at two.
    QCOMPARE(authors.at(0).count(), 3);
    QCOMPARE(authors.at(0).properties().at(2).value(), QStringLiteral("mc.tour@ecole.example"));
    // The escapes are UTF-8 bytes, so a pair such as C3 A9 must be decoded together to give one
    // "é".
    QCOMPARE(authors.at(1).formattedName(), QStringLiteral("Jérôme Lefèvre"));

    // The cards are written and read once more, because the record's own form of them must hold as
    // much as the foreign one did.
    OmbrixLOMV1 again;
    QVERIFY(again.obxLOMimportFromByteArray(r.obxLOMexportAsByteArray()));
    const QList<vCard> back = again.obxLOMgetLifeCycleContributionEntities(QStringLiteral("author"), QDate(2020, 2, 2));
    QCOMPARE(back.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // The cards are compared both as objects and as version 2.1 bytes, so a change in either
        // view is caught.
        QVERIFY(back.at(i) == authors.at(i));
        QCOMPARE(back.at(i).toByteArray(version21), authors.at(i).toByteArray(version21));
    }
}

// Element names are matched as text, prefix included. The default namespace and the prefix "ieee"
// stand for the same namespace as "lom", yet neither is recognised.
void TestLomXml::foreignPrefixReadsNothing()
{
    OmbrixLOMV1 r;
    r.obxLOMsetGeneralTitle(QStringLiteral("fre"), QStringLiteral("Avant"));
    const QByteArray other =
        "<lom xmlns=\"http://ltsc.ieee.org/xsd/LOM\"><general><title><string language=\"fre\">T</string></title></general>"
        "<ieee:general xmlns:ieee=\"http://ltsc.ieee.org/xsd/LOM\"/></lom>";
    // The import still reports success: the XML is well formed, and unknown elements are passed
    // over.
    QVERIFY(r.obxLOMimportFromByteArray(other));
    // The title set before the import is gone, so a document in which nothing is recognised still
    // clears the record.
    QVERIFY(r.obxLOMgetGeneralTitleLanguages().isEmpty());
    // The catalog is empty and not "URI": the preset of a new record is not restored by an import.
    QVERIFY(r.obxLOMgetGeneralIdentifierCatalog().isEmpty());
}

void TestLomXml::twoGeneralElements()
{
    OmbrixLOMV1 r;
    // The second general element has a catalog but no entry. Elements are merged field by field:
    // catalog "B" replaces "A", while entry "1" from the first element stays.
    QVERIFY(r.obxLOMimportFromByteArray(lomDocument(QStringLiteral(
        "<lom:general><lom:identifier><lom:catalog>A</lom:catalog><lom:entry>1</lom:entry></lom:identifier></lom:general>"
        "<lom:general><lom:identifier><lom:catalog>B</lom:catalog></lom:identifier>"
        "<lom:keyword><lom:string language=\"fre\">k</lom:string></lom:keyword></lom:general>"))));
    QCOMPARE(r.obxLOMgetGeneralIdentifierCatalog(), QStringLiteral("B"));
    QCOMPARE(r.obxLOMgetGeneralIdentifierEntry(), QStringLiteral("1"));
    QCOMPARE(r.obxLOMgetGeneralKeywords(QStringLiteral("fre")), QStringList() << QStringLiteral("k"));
}

void TestLomXml::educationalElements()
{
    OmbrixLOMV1 r;
    // The learning time is set first and expected last: the order of elements is fixed by the
    // writer and not by the calls.
    r.obxLOMsetEducationalTypicalLearningTime(90);
    r.obxLOMsetEducationalInteractivityLevel(QStringLiteral("medium"));
    QVERIFY(r.obxLOMaddEducationalTypicalAgeRange(QStringLiteral("fre"), QStringLiteral("5-7")));
    QVERIFY(r.obxLOMaddEducationalTypicalAgeRange(QStringLiteral("fre"), QStringLiteral("8-10")));
    const QByteArray xml = r.obxLOMexportAsByteArray();
    // Age ranges get an element each, even within one language, unlike titles, whose strings share
    // one element.
    QCOMPARE(childNames(xml, QStringLiteral("lom:educational")),
             QStringList() << QStringLiteral("lom:interactivityLevel") << QStringLiteral("lom:typicalAgeRange")
                           << QStringLiteral("lom:typicalAgeRange") << QStringLiteral("lom:typicalLearningTime"));
    // 90 minutes is written as one hour and thirty minutes, with two digits in each part. The
    // reader relies on this form, as the "PT1H" case below shows.
    QCOMPARE(element(xml, QStringLiteral("lom:educational/lom:typicalLearningTime/lom:value")).text(),
             QStringLiteral("PT01H30M00S"));
    QCOMPARE(element(xml, QStringLiteral("lom:educational/lom:interactivityLevel/lom:source")).text(),
             QStringLiteral("LOMv1.0"));
    QCOMPARE(element(xml, QStringLiteral("lom:educational/lom:interactivityLevel/lom:value")).text(),
             QStringLiteral("medium"));

    OmbrixLOMV1 read;
    QVERIFY(read.obxLOMimportFromByteArray(xml));
    QCOMPARE(read.obxLOMgetEducationalTypicalLearningTime(), QTime(1, 30));
    QCOMPARE(read.obxLOMgetEducationalInteractivityLevel(), QStringLiteral("medium"));
    QCOMPARE(read.obxLOMgetEducationalTypicalAgeRange(QStringLiteral("fre")),
             QStringList() << QStringLiteral("5-7") << QStringLiteral("8-10"));

    // An interactivity type read as its bare value keeps its source, so it is written again.
    QVERIFY(read.obxLOMimportFromByteArray(
        lomDocument(QStringLiteral("<lom:educational>%1</lom:educational>")
                        .arg(vocab(QStringLiteral("interactivityType"), QStringLiteral("active"))))));
    // The getter gives the source with the value here, while the interactivity level above comes
    // back as the bare "medium".
    QCOMPARE(read.obxLOMgetEducationalInteractivityType(), QStringLiteral("LOMv1.0;active"));
    // A bare key set by a caller is written with the LOM source.
    read.obxLOMsetEducationalInteractivityType(QStringLiteral("mixed"));
    const QByteArray again = read.obxLOMexportAsByteArray();
    QCOMPARE(element(again, QStringLiteral("lom:educational/lom:interactivityType/lom:value")).text(),
             QStringLiteral("mixed"));
    // A learning time that does not follow the pattern leaves the time as it was.
    QVERIFY(read.obxLOMimportFromByteArray(
        lomDocument(QStringLiteral("<lom:educational>%1</lom:educational>")
                        .arg(vocab(QStringLiteral("typicalLearningTime"), QStringLiteral("PT1H"))))));
    // The 1:30 dates from the first import. It has outlived two later ones, the first without a
    // learning time and the second with one that was not accepted, so an import does not reset
    // this field.
    QCOMPARE(read.obxLOMgetEducationalTypicalLearningTime(), QTime(1, 30));
}

void TestLomXml::educationalEmptyIsNotWritten()
{
    OmbrixLOMV1 r;
    QVERIFY(!childNames(r.obxLOMexportAsByteArray()).contains(QStringLiteral("lom:educational")));
    // An invalid learning time still makes the category, empty.
    r.obxLOMsetEducationalTypicalLearningTime(1440);
    const QByteArray xml = r.obxLOMexportAsByteArray();
    // The category is looked for by name first, since an empty list of children alone would also
    // fit a category that is absent.
    QVERIFY(childNames(xml).contains(QStringLiteral("lom:educational")));
    QVERIFY(childNames(xml, QStringLiteral("lom:educational")).isEmpty());
}

void TestLomXml::rightsAndRelation()
{
    OmbrixLOMV1 r;
    r.obxLOMsetRightsDescription(QStringLiteral("fre"), QStringLiteral("Libre"));
    r.obxLOMsetRightsDescription(QStringLiteral("eng"), QStringLiteral("Free"));
    // The entry contains the semicolon that also joins catalog and entry in the stored form.
    r.obxLOMaddRelationResource(QStringLiteral("URI"), QStringLiteral("https://x/a;b;c"));
    // This resource has no entry; it comes second so that the lookup of the first identifier below
    // still finds the "URI" one.
    r.obxLOMaddRelationResource(QStringLiteral("sans-separateur"), QString());
    QByteArray xml = r.obxLOMexportAsByteArray();
    const QDomElement rights = element(xml, QStringLiteral("lom:rights"));
    QCOMPARE(rights.firstChildElement().firstChildElement().attribute(QStringLiteral("language")),
             QStringLiteral("eng"));
    // Rights descriptions are written as one element per language, so two languages make two
    // elements.
    QCOMPARE(rights.elementsByTagName(QStringLiteral("lom:description")).size(), 2);

    // Identifiers alone now make the relation; an entry keeps everything after the catalog.
    const QDomElement identifier = element(xml, QStringLiteral("lom:relation/lom:resource/lom:identifier"));
    QCOMPARE(identifier.firstChildElement(QStringLiteral("lom:catalog")).text(), QStringLiteral("URI"));
    QCOMPARE(identifier.firstChildElement(QStringLiteral("lom:entry")).text(), QStringLiteral("https://x/a;b;c"));

    OmbrixLOMV1 kinds;
    QVERIFY(kinds.obxLOMsetRelationKind(QStringLiteral("haspart")));
    // The base record does not know this French label. The refused call must leave the kind set
    // just before, "haspart", in place.
    QVERIFY(!kinds.obxLOMsetRelationKind(QStringLiteral("a des parties")));
    QCOMPARE(kinds.obxLOMgetRelationKind(), QStringLiteral("LOMv1.0;haspart"));
    kinds.obxLOMaddRelationResource(QStringLiteral("URI"), QStringLiteral("x"));
    kinds.obxLOMaddRelationResource(QStringLiteral("URI"), QStringLiteral("x"));
    // Equal resources are not merged: the same pair added twice is kept twice.
    QCOMPARE(kinds.obxLOMgetRelationResources().size(), 2);
    // Removing takes out all equal entries at once, so one call empties a list that holds the pair
    // twice.
    kinds.obxLOMremoveRelationResource(QStringLiteral("URI"), QStringLiteral("x"));
    QVERIFY(kinds.obxLOMgetRelationResources().isEmpty());
}

void TestLomXml::relationReading()
{
    OmbrixLOMV1 r;
    // The middle identifier has a catalog of one blank and is dropped with its entry. The other
    // two are the same and must both stay, as they do when added by a caller.
    QVERIFY(r.obxLOMimportFromByteArray(lomDocument(
        QStringLiteral(
            "<lom:relation>%1<lom:resource>"
            "<lom:identifier><lom:catalog>URI</lom:catalog><lom:entry>a</lom:entry></lom:identifier>"
            "<lom:identifier><lom:catalog> </lom:catalog><lom:entry>blank catalog</lom:entry></lom:identifier>"
            "<lom:identifier><lom:catalog>URI</lom:catalog><lom:entry>a</lom:entry></lom:identifier>"
            "<lom:description><lom:string language=\"eng\">one</lom:string></lom:description>"
            "<lom:description><lom:string language=\"fre\">un</lom:string></lom:description>"
            "</lom:resource></lom:relation>")
            .arg(vocab(QStringLiteral("kind"), QStringLiteral("requires"))))));
    QCOMPARE(r.obxLOMgetRelationKind(), QStringLiteral("LOMv1.0;requires"));
    // Resources come back in their stored form, catalog and entry joined by a semicolon.
    QCOMPARE(r.obxLOMgetRelationResources(), QStringList() << QStringLiteral("URI;a") << QStringLiteral("URI;a"));
    QCOMPARE(r.obxLOMgetRelationResourceDescriptionLanguages(),
             QStringList() << QStringLiteral("eng") << QStringLiteral("fre"));
    // Each language stands in a description element of its own, so the reader must go through them
    // all and not stop after the first.
    QCOMPARE(r.obxLOMgetRelationResourceDescription(QStringLiteral("fre")), QStringLiteral("un"));
}

void TestLomXml::classificationElements()
{
    OmbrixLOMV1 r;
    LangString entry = lang(QStringLiteral("fre"), QStringList() << QStringLiteral("Addition"));
    // One taxon with texts in two languages, to see how the writer spreads them over taxa further
    // down.
    entry.insert(QStringLiteral("eng"), QStringList() << QStringLiteral("Addition (en)"));
    QVERIFY(r.obxLOMaddClassification(QStringLiteral("idea"),
                                      lang(QStringLiteral("fre"), QStringList() << QStringLiteral("S")),
                                      QStringLiteral("T1"), entry));
    // A second purpose makes a second classification element, even though the source text is the
    // same.
    QVERIFY(r.obxLOMaddClassification(
        QStringLiteral("competency"), lang(QStringLiteral("fre"), QStringList() << QStringLiteral("S")),
        QStringLiteral("T2"), lang(QStringLiteral("fre"), QStringList() << QStringLiteral("Compter"))));
    r.obxLOMsetClassificationDescription(QStringLiteral("fre"), QStringLiteral("desc"));
    QVERIFY(r.obxLOMsetClassificationKeyword(QStringLiteral("fre"), QStringLiteral("mot")));
    const QByteArray xml = r.obxLOMexportAsByteArray();
    const QDomElement root = parse(xml).documentElement();
    // The search covers all descendants, but classifications are written directly below the root,
    // so the count is that of the purposes.
    const QDomNodeList classifications = root.elementsByTagName(QStringLiteral("lom:classification"));
    QCOMPARE(classifications.size(), 2);
    // Descriptions and keywords sit in the classification written last.
    QVERIFY(classifications.at(0).firstChildElement(QStringLiteral("lom:description")).isNull());
    QCOMPARE(classifications.at(1).firstChildElement(QStringLiteral("lom:description")).text(), QStringLiteral("desc"));
    QCOMPARE(classifications.at(1).firstChildElement(QStringLiteral("lom:keyword")).text(), QStringLiteral("mot"));
    // A taxon in two languages is two taxa with one id, "eng" first.
    QDomElement idea;
    // The element is found by its purpose and not by position, so the test does not depend on the
    // order in which purposes are written.
    for (int i = 0; i < classifications.size(); ++i) {
        const QDomElement c = classifications.at(i).toElement();
        if (c.firstChildElement(QStringLiteral("lom:purpose")).firstChildElement(QStringLiteral("lom:value")).text()
            == QLatin1String("idea"))
            idea = c;
    }
    // The repeated id is what lets the reader put the two languages back together, as
    // classificationReading() checks.
    const QDomNodeList taxa = idea.elementsByTagName(QStringLiteral("lom:taxon"));
    QCOMPARE(taxa.size(), 2);
    QCOMPARE(taxa.at(0).firstChildElement(QStringLiteral("lom:id")).text(), QStringLiteral("T1"));
    QCOMPARE(taxa.at(1).firstChildElement(QStringLiteral("lom:id")).text(), QStringLiteral("T1"));
    QCOMPARE(taxa.at(0)
                 .firstChildElement(QStringLiteral("lom:entry"))
                 .firstChildElement()
                 .attribute(QStringLiteral("language")),
             QStringLiteral("eng"));

    // No purpose and no texts: nothing at all.
    OmbrixLOMV1 empty;
    QVERIFY(!childNames(empty.obxLOMexportAsByteArray()).contains(QStringLiteral("lom:classification")));
}

void TestLomXml::classificationReading()
{
    OmbrixLOMV1 r;
    // The first taxon path stands before the purpose and the second after it. Reading follows
    // document order, so at the first path there is no purpose to file it under and its taxon is
    // not kept.
    QVERIFY(r.obxLOMimportFromByteArray(lomDocument(
        QStringLiteral(
            "<lom:classification>"
            "<lom:taxonPath><lom:source><lom:string language=\"fre\">avant</lom:string></lom:source>"
            "<lom:taxon><lom:id>0</lom:id><lom:entry><lom:string language=\"fre\">refusé</lom:string></lom:entry></lom:taxon></lom:taxonPath>"
            "%1"
            "<lom:taxonPath><lom:source><lom:string language=\"fre\">Programme</lom:string></lom:source>"
            "<lom:taxon><lom:id>1</lom:id><lom:entry><lom:string language=\"fre\">Un</lom:string></lom:entry></lom:taxon>"
            "<lom:taxon><lom:id>1</lom:id><lom:entry><lom:string language=\"eng\">One</lom:string></lom:entry></lom:taxon>"
            "</lom:taxonPath>"
            "<lom:description><lom:string language=\"fre\">d</lom:string></lom:description>"
            "<lom:keyword><lom:string language=\"fre\">k</lom:string></lom:keyword>"
            "</lom:classification>")
            .arg(vocab(QStringLiteral("purpose"), QStringLiteral("discipline"))))));
    // The table goes from "source;value" of the purpose to "language;text" of the source, then to
    // the taxon id and its texts.
    const OmbrixLOMClassifications table = r.obxLOMgetClassifications();
    QCOMPARE(table.keys(), QList<QString>() << QStringLiteral("LOMv1.0;discipline"));
    const QHash<QString, QHash<QString, QString>> paths = table.value(QStringLiteral("LOMv1.0;discipline"));
    // The source "avant" must not show up: this is the path that came before the purpose.
    QCOMPARE(paths.keys(), QList<QString>() << QStringLiteral("fre;Programme"));
    // The second language of taxon 1 joins the first instead of replacing it.
    QCOMPARE(paths.value(QStringLiteral("fre;Programme")).value(QStringLiteral("1")),
             QStringLiteral("eng;One\nfre;Un"));
    // The texts after the taxon paths are still read, although the first path was passed over.
    QCOMPARE(r.obxLOMgetClassificationDescription(QStringLiteral("fre")), QStringLiteral("d"));
    QCOMPARE(r.obxLOMgetClassificationKeyword(QStringLiteral("fre")), QStringLiteral("k"));

    // Clearing really empties the table; the import's own clearing keeps it.
    QVERIFY(r.obxLOMimportFromByteArray(lomDocument(QString())));
    // The document just imported is empty, so the one entry left is that of the previous import. A
    // caller who wants to start anew has to call obxLOMclearClassifications().
    QCOMPARE(r.obxLOMgetClassifications().size(), 1);
    r.obxLOMclearClassifications();
    QVERIFY(r.obxLOMgetClassifications().isEmpty());
}

void TestLomXml::refusedDocuments_data()
{
    // The rows fail for different reasons: the syntax, the depth, the size, or the text that
    // entities expand to.
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("not XML") << QByteArray("ceci n'est pas du XML");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("unclosed") << lomDocument(QStringLiteral("<lom:general>"));
    QTest::newRow("mismatched tags") << QByteArray("<lom:lom><lom:general></lom:technical></lom:lom>");
    QByteArray deep("<lom:lom><lom:general>");
    // 60000 levels are opened and none is closed. The reader must give up on the way down and not
    // use up the stack.
    for (int i = 0; i < 60000; ++i)
        deep += "<a>";
    QTest::newRow("deeply nested") << deep;
    // Here every tag is closed, so depth is the one thing wrong. documentWithinBoundsIsRead() has
    // 100 such levels and must pass, so the bound lies between the two.
    QByteArray deepClosed("<lom:lom>");
    for (int i = 0; i < 200; ++i)
        deepClosed += "<a>";
    for (int i = 0; i < 200; ++i)
        deepClosed += "</a>";
    deepClosed += "</lom:lom>";
    QTest::newRow("nested past the bound, well formed") << deepClosed;
    // The closing root tag is cut off so that the title can go on; the missing end tags are added
    // after the filling.
    QByteArray huge =
        lomDocument(QStringLiteral("<lom:general><lom:title><lom:string language=\"fre\">")).replace("</lom:lom>", "");
    // The filling alone is as long as the bound, so the tags around it push the document over. The
    // row follows the constant if its value changes.
    huge += QByteArray(OmbrixLOMV1::obxLOMmaxDocumentBytes, 'x');
    huge += "</lom:string></lom:title></lom:general></lom:lom>";
    QTest::newRow("huge") << huge;
    // A few short lines stand for a very long text. Entity a has 10 characters and each of b to g
    // repeats the one before ten times: b is 100, c is 1000, and g is 10 million. The size bound
    // on the bytes cannot catch this.
    QByteArray laughs("<?xml version=\"1.0\"?>\n<!DOCTYPE lom:lom [\n<!ENTITY a \"ahahahahah\">\n");
    for (char c = 'b'; c <= 'g'; ++c) {
        laughs += "<!ENTITY " + QByteArray(1, c) + " \"";
        // Writes ten references to the entity named by the preceding letter; for c they point to
        // b.
        for (int i = 0; i < 10; ++i)
            laughs += "&" + QByteArray(1, char(c - 1)) + ";";
        laughs += "\">\n";
    }
    laughs +=
        "]>\n<lom:lom><lom:general><lom:title><lom:string language=\"fre\">&g;</lom:string></lom:title></lom:general></lom:lom>";
    QTest::newRow("entity expansion") << laughs;
}

void TestLomXml::refusedDocuments()
{
    QFETCH(QByteArray, xml);
    // The derived record is used so that the refusal is also tried on a record with fields beyond
    // the base.
    OmbrixSCOLOMFrV1 r;
    // The title is there to be lost: finding no title languages afterwards shows that clearing
    // took place before the document was refused.
    r.obxLOMsetGeneralTitle(QStringLiteral("fre"), QStringLiteral("Avant"));
    QVERIFY(r.obxLOMaddGeneralResourceType(QStringLiteral("article")));
    QVERIFY(!r.obxLOMimportFromByteArray(xml));
    // The base fields were cleared before the refusal; a later write still works.
    QVERIFY(r.obxLOMgetGeneralTitleLanguages().isEmpty());
    // The identifier is expected first again, so the record can still write its general category
    // after a refused import.
    QCOMPARE(childNames(r.obxLOMexportAsByteArray(), QStringLiteral("lom:general")).first(),
             QStringLiteral("lom:identifier"));
}

void TestLomXml::documentWithinBoundsIsRead()
{
    // The unknown elements are nested 100 deep inside the general category. Together with it and
    // the root that makes 102 levels, which must be accepted and passed over.
    QString nested;
    for (int i = 0; i < 100; ++i)
        nested += QStringLiteral("<x>");
    for (int i = 0; i < 100; ++i)
        nested += QStringLiteral("</x>");
    OmbrixLOMV1 r;
    QVERIFY(r.obxLOMimportFromByteArray(lomDocument(
        QStringLiteral(
            "<lom:general><lom:title><lom:string language=\"fre\">T</lom:string></lom:title>%1</lom:general>")
            .arg(nested))));
    // The title next to the unknown elements is still read.
    QCOMPARE(r.obxLOMgetGeneralTitle(QStringLiteral("fre")), QStringLiteral("T"));

    // Names are compared as written: a document that never declares its prefixes is read too.
    QVERIFY(r.obxLOMimportFromByteArray("<lom:lom><lom:general><lom:title><lom:string language=\"eng\">U</lom:string>"
                                        "</lom:title></lom:general></lom:lom>"));
    QCOMPARE(r.obxLOMgetGeneralTitle(QStringLiteral("eng")), QStringLiteral("U"));

    // The declared encoding is honoured (media library answers are not always UTF-8), and
    // comments, CDATA and character references read as a DOM parser reads them.
    QVERIFY(r.obxLOMimportFromByteArray(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><lom:lom><lom:general>"
        "<lom:title><lom:string language=\"fre\">\xe9t\xe9 &#233; <![CDATA[<b>]]></lom:string>"
        "<!-- fin --><lom:string language=\"eng\">ignored</lom:string></lom:title>"
        "</lom:general></lom:lom>"));
    // Four pieces make up this text: raw Latin-1 bytes, where E9 is "é", a blank, the character
    // reference 233, also "é", and the CDATA section. They must be joined without loss or added
    // blanks.
    QCOMPARE(r.obxLOMgetGeneralTitle(QStringLiteral("fre")), QStringLiteral("été é <b>"));
    // The string after the XML comment is not taken, so "fre" is the one language left.
    QCOMPARE(r.obxLOMgetGeneralTitleLanguages(), QStringList() << QStringLiteral("fre"));
}

void TestLomXml::importFromFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    OmbrixLOMV1 r;
    // The title serves as a marker: it shows which of the imports below clear the record.
    r.obxLOMsetGeneralTitle(QStringLiteral("fre"), QStringLiteral("Gardé"));

    // Missing or unreadable: a failure, and the record stays as it was.
    QVERIFY(!r.obxLOMimportFromFile(dir.filePath(QStringLiteral("absent.xml"))));
    // A directory exists but cannot be opened as a file for reading, so it counts as a failure
    // like the missing path.
    QVERIFY(!r.obxLOMimportFromFile(dir.path()));
    // The file is opened before anything is cleared. A document that is opened and then refused
    // does clear the record, as refusedDocuments() shows.
    QCOMPARE(r.obxLOMgetGeneralTitle(QStringLiteral("fre")), QStringLiteral("Gardé"));

    // CRLF line ends of a file written elsewhere are read like LF.
    const QString path = dir.filePath(QStringLiteral("lom.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(lomDocument(QStringLiteral(
        "<lom:general>\r\n<lom:keyword><lom:string language=\"fre\">clé</lom:string></lom:keyword>\r\n</lom:general>\r\n")));
    file.close();
    QVERIFY(r.obxLOMimportFromFile(path));
    QCOMPARE(r.obxLOMgetGeneralKeywords(QStringLiteral("fre")), QStringList() << QStringLiteral("clé"));
    // The marker goes with the first import that succeeds.
    QVERIFY(r.obxLOMgetGeneralTitleLanguages().isEmpty());

    // A file above the size bound is refused without being read whole.
    const QString hugePath = dir.filePath(QStringLiteral("huge.xml"));
    QFile huge(hugePath);
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // Resizing gives the file its length without any content being written. The bound is widened
    // to qint64 before 1 is added, so the sum is made in 64 bits.
    QVERIFY(huge.resize(qint64(OmbrixLOMV1::obxLOMmaxDocumentBytes) + 1));
    huge.close();
    QVERIFY(!r.obxLOMimportFromFile(hugePath));
    // The keyword from the previous import is gone. Refusal for size therefore clears the record,
    // unlike a file that cannot be opened.
    QVERIFY(r.obxLOMgetGeneralKeywordLanguages().isEmpty());
}

// Runs without an application object; files, XML and dates need none. The moc output must follow
// the class, as it is defined here and not in a header.
QTEST_APPLESS_MAIN(TestLomXml)
#include "tst_lomxml.moc"
