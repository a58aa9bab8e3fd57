// The LOM-FR and ScoLOMFr profiles: their vocabularies, values and XML elements.

#include "lomsnapshot.h"

#include <QtTest>

using namespace lomtest;

namespace {

// Namespace processing is off, so tagName keeps the prefix and the tests can look up names such as
// lom:general even where no namespace is declared. A document that does not parse gives a null
// element, whose empty tag name fails the comparisons. QDom nodes are reference counted, so the
// returned root keeps its subtree after doc is gone.
QDomElement rootOf(const QByteArray &xml)
{
    QDomDocument doc;
    doc.setContent(xml, false);
    return doc.documentElement();
}

// Lists the direct child elements in document order, repeats included. Text and comments are
// skipped, so the tests can pin the exact sequence of elements.
QStringList childNames(const QDomElement &e)
{
    QStringList names;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        names << c.tagName();
    return names;
}

// Wraps two fragments in the smallest record the reader needs, with no namespace declaration. The
// fragments go in unescaped, as they hold elements themselves.
QByteArray document(const QString &general, const QString &educational)
{
    return (QStringLiteral("<lomfr:lom><lom:general>") + general + QStringLiteral("</lom:general><lom:educational>")
            + educational + QStringLiteral("</lom:educational></lomfr:lom>"))
        .toUtf8();
}

// Builds one source and value pair; the prefix applies to the outer element and both inner ones.
// The source text is ScoLOMFRv1.0 whatever the prefix, so with lomfr: the tests also show that the
// stored source does not come from the document. The three-argument arg replaces all places in one
// pass, so a percent sign inside a value is not expanded.
QString value(const QString &element, const QString &v, const QString &prefix = QStringLiteral("scolomfr:"))
{
    return QStringLiteral("<%1%2><%1source>ScoLOMFRv1.0</%1source><%1value>%3</%1value></%1%2>")
        .arg(prefix, element, v);
}

// Selects one of the four ScoLOMFr lists. scoLists walks from ResourceType to Tool by increment,
// so the values must stay contiguous with these two at the ends, and a new one needs a case in
// both addTo and listOf.
enum ProfileList { ResourceType, Place, Method, Tool };

// Takes an int because the test column is an int, which needs no metatype declaration. An unknown
// number returns false, which a row would see as a refused value.
bool addTo(OmbrixSCOLOMFrV1 &r, int list, const QString &v)
{
    switch (list) {
    case ResourceType:
        return r.obxLOMaddGeneralResourceType(v);
    case Place:
        return r.obxLOMaddEducationalPlace(v);
    case Method:
        return r.obxLOMaddEducationalMethod(v);
    case Tool:
        return r.obxLOMaddEducationalTool(v);
    }
    return false;
}

// Reads the list that addTo fills for the same number; the two switches have to agree for scoLists
// to mean anything.
QStringList listOf(OmbrixSCOLOMFrV1 &r, int list)
{
    switch (list) {
    case ResourceType:
        return r.obxLOMgetGeneralResourceTypes();
    case Place:
        return r.obxLOMgetEducationalPlaces();
    case Method:
        return r.obxLOMgetEducationalMethods();
    case Tool:
        return r.obxLOMgetEducationalTools();
    }
    return QStringList();
}

} // namespace

// Slots starting with fr work on OmbrixLOMFrV1 and those starting with sco on OmbrixSCOLOMFrV1.
// QTest runs a slot once for each row of the slot with the same name and the suffix _data. Each
// test makes its own records, so none depends on another having run.
class TestLomProfiles : public QObject
{
    Q_OBJECT

private slots:
    void frVocabularies();
    void frValues_data();
    void frValues();
    void frContributions();
    void frCredits();
    void frExport();
    void frReading();
    void scoVocabularies();
    void scoLists_data();
    void scoLists();
    void scoExtensions_data();
    void scoExtensions();
    void scoClassification();
    void scoExport();
    void scoReading();
};

void TestLomProfiles::frVocabularies()
{
    OmbrixLOMFrV1 r;
    QCOMPARE(r.obxLOMgetGeneralDocumentTypeVocabulary().size(), 12);
    // QMap sorts keys by code unit, not by French alphabetical order, so a word starting with é
    // comes after all those starting with a plain letter.
    QCOMPARE(r.obxLOMgetGeneralDocumentTypeVocabulary().lastKey(), QStringLiteral("évènement"));
    QCOMPARE(r.obxLOMgetEducationalActivityVocabulary().size(), 19);
    // Takes the last seven of the 19 keys, positions 12 to 18. The apostrophe sorts before
    // letters, which puts s'évaluer ahead of se former, and é sorts after them, which puts
    // échanger at the end.
    QCOMPARE(r.obxLOMgetEducationalActivityVocabulary().keys().mid(12, 7),
             QList<QString>() << QStringLiteral("s'auto-former") << QStringLiteral("s'exercer")
                              << QStringLiteral("s'informer") << QStringLiteral("s'évaluer")
                              << QStringLiteral("se former") << QStringLiteral("simuler")
                              << QStringLiteral("échanger"));
    QCOMPARE(r.obxLOMgetEducationalLearningResourceTypeVocabularyFr().size(), 10);
    QCOMPARE(r.obxLOMgetEducationalContextVocabularyFr().size(), 8);
    QCOMPARE(r.obxLOMgetEducationalContextVocabularyFr().value(QString()), QStringLiteral("Non renseigné"));
    // The key starts with a space and the space is part of it. As the first key it also shows that
    // this vocabulary has no empty entry, since an empty key would sort before it.
    QCOMPARE(r.obxLOMgetRelationKindVocabularyFr().firstKey(), QStringLiteral(" a pour prérequis"));
    QCOMPARE(r.obxLOMgetRelationKindVocabularyFr().size(), 7);
    QVERIFY(r.obxLOMgetClassificationPurposeVocabularyFr().isEmpty());
    // Only the roles added by the profile are in this map, next to the empty key; auteur, accepted
    // in frContributions, is not among them.
    QCOMPARE(r.obxLOMgetLifeCycleContributionRoleVocabularyFr().keys(),
             QList<QString>() << QString() << QStringLiteral("contributeur"));
    QCOMPARE(r.obxLOMgetLifeCycleContributionRoleVocabularyFr().value(QStringLiteral("contributeur")),
             QStringLiteral("contributeur"));
    // Without a translation, a label is its key.
    const QMap<QString, QString> activities = r.obxLOMgetEducationalActivityVocabulary();
    QCOMPARE(activities.keys(), activities.values());
    // The profile class reports its base's name, as happens when a QObject subclass has no
    // Q_OBJECT of its own. Code that tells the classes apart by className would see no difference.
    QCOMPARE(QString::fromLatin1(r.metaObject()->className()), QStringLiteral("OmbrixLOMV1"));
}

// The stored column is the source, a semicolon and the vocabulary key. It is empty for refused
// values, since each row starts with a new record.
void TestLomProfiles::frValues_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored");

    QTest::newRow("document type") << QStringLiteral("documentType") << QStringLiteral("image fixe") << true
                                   << QStringLiteral("LOMFRv1.0;image fixe");
    // Values are matched exactly: a capital or, in the next row, a trailing blank is enough for a
    // refusal. Nothing is trimmed or folded to lower case.
    QTest::newRow("document type other case")
        << QStringLiteral("documentType") << QStringLiteral("Image fixe") << false << QString();
    QTest::newRow("document type trailing blank")
        << QStringLiteral("documentType") << QStringLiteral("image fixe ") << false << QString();
    QTest::newRow("activity") << QStringLiteral("activity") << QStringLiteral("s'exercer") << true
                              << QStringLiteral("LOMFRv1.0;s'exercer");
    QTest::newRow("activity unknown") << QStringLiteral("activity") << QStringLiteral("jouer") << false << QString();
    // One call serves two vocabularies, and the stored source tells which one held the value:
    // démonstration gives LOMFRv1.0, exam in the next row gives LOMv1.0.
    QTest::newRow("resource type of LOM-FR") << QStringLiteral("resourceType") << QStringLiteral("démonstration")
                                             << true << QStringLiteral("LOMFRv1.0;démonstration");
    QTest::newRow("resource type of LOM")
        << QStringLiteral("resourceType") << QStringLiteral("exam") << true << QStringLiteral("LOMv1.0;exam");
    QTest::newRow("resource type unknown")
        << QStringLiteral("resourceType") << QStringLiteral("annales") << false << QString();
    // A label is accepted in place of its key. This one belongs to the empty key, so what is
    // stored ends right after the semicolon.
    QTest::newRow("context label not filled")
        << QStringLiteral("context") << QStringLiteral("Non renseigné") << true << QStringLiteral("LOMFRv1.0;");
    QTest::newRow("context of LOM-FR") << QStringLiteral("context") << QStringLiteral("licence") << true
                                       << QStringLiteral("LOMFRv1.0;licence");
    // Here the label autre is turned into the key other, so the stored text differs from the
    // argument.
    QTest::newRow("context of LOM") << QStringLiteral("context") << QStringLiteral("autre") << true
                                    << QStringLiteral("LOMv1.0;other");
    // The leading space is kept in the stored value. Without it, as in the next row, the same
    // words are refused.
    QTest::newRow("relation kind with leading space") << QStringLiteral("kind") << QStringLiteral(" a pour prérequis")
                                                      << true << QStringLiteral("LOMFRv1.0; a pour prérequis");
    QTest::newRow("relation kind without the space")
        << QStringLiteral("kind") << QStringLiteral("a pour prérequis") << false << QString();
    QTest::newRow("relation kind of LOM")
        << QStringLiteral("kind") << QStringLiteral("references") << true << QStringLiteral("LOMv1.0;references");
}

void TestLomProfiles::frValues()
{
    QFETCH(QString, operation);
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    OmbrixLOMFrV1 r;
    // The row is reduced to one add and one get, so the checks at the end are the same for the
    // five operations. The lambdas capture by reference and must not outlive this call.
    std::function<bool()> add;
    std::function<QString()> get;
    if (operation == QLatin1String("documentType")) {
        add = [&] { return r.obxLOMaddGeneralDocumentType(value); };
        get = [&] { return r.obxLOMgetGeneralDocumentTypes().join(QLatin1Char(',')); };
    } else if (operation == QLatin1String("activity")) {
        add = [&] { return r.obxLOMaddEducationalActivity(value); };
        get = [&] { return r.obxLOMgetEducationalActivities().join(QLatin1Char(',')); };
    } else if (operation == QLatin1String("resourceType")) {
        add = [&] { return r.obxLOMaddEducationalLearningResourceType(value); };
        get = [&] { return r.obxLOMgetEducationalLearningResourceTypes().join(QLatin1Char(',')); };
    } else if (operation == QLatin1String("context")) {
        add = [&] { return r.obxLOMaddEducationalContext(value); };
        get = [&] { return r.obxLOMgetEducationalContext().join(QLatin1Char(',')); };
    } else {
        // Any operation name not matched above lands here, so a misspelt name in a row would test
        // the relation kind.
        add = [&] { return r.obxLOMsetRelationKind(value); };
        get = [&] { return r.obxLOMgetRelationKind(); };
    }
    QCOMPARE(add(), accepted);
    // Lists are joined with a comma, so a second stored value would show up in the text. For a
    // refused value both sides are empty.
    QCOMPARE(get(), stored);
    if (accepted) {
        // Adding the same value again still returns true and leaves the stored text unchanged:
        // true means that the record holds the value, not that it grew.
        QVERIFY(add());
        QCOMPARE(get(), stored);
    }
}

void TestLomProfiles::frContributions()
{
    OmbrixLOMFrV1 r;
    vCard nameless;
    // A card with no property at all is refused as an entity, even with a known role and a valid
    // date.
    QVERIFY(!r.obxLOMaddLifeCycleContribution(QStringLiteral("contributeur"), nameless, QDate(2020, 1, 1)));
    const vCard a = person(QStringLiteral("Anne"), QStringLiteral("Roy"), QStringLiteral("Anne"));
    QVERIFY(r.obxLOMaddLifeCycleContribution(QStringLiteral("contributeur"), a, QDate(2020, 1, 1)));
    // Unlike the vocabulary values, a repeated contribution returns false. The next line changes
    // only the date, and that is enough to make it a new one.
    QVERIFY(!r.obxLOMaddLifeCycleContribution(QStringLiteral("contributeur"), a, QDate(2020, 1, 1)));
    QVERIFY(r.obxLOMaddLifeCycleContribution(QStringLiteral("contributeur"), a, QDate(2019, 6, 1)));
    // The label auteur is stored under the key author, which is the name the dates are asked for
    // further down.
    QVERIFY(r.obxLOMaddLifeCycleContribution(QStringLiteral("auteur"), a, QDate(2018, 1, 1)));
    // The label of the empty role is known to the vocabulary but refused for a contribution.
    QVERIFY(!r.obxLOMaddLifeCycleContribution(QStringLiteral("Non renseigné"), a, QDate(2018, 1, 1)));
    // The dates come back in ascending order, although the one of 2020 was added before the one of
    // 2019.
    QCOMPARE(r.obxLOMgetLifeCycleContributionDates(QStringLiteral("contributeur")),
             QList<QDate>() << QDate(2019, 6, 1) << QDate(2020, 1, 1));
    QCOMPARE(r.obxLOMgetLifeCycleContributionDates(QStringLiteral("author")), QList<QDate>() << QDate(2018, 1, 1));
    r.obxLOMclearLifeCycleContributions();
    QVERIFY(r.obxLOMgetLifeCycleContributionRoles().isEmpty());
}

void TestLomProfiles::frCredits()
{
    OmbrixLOMFrV1 r;
    // A language without credits gives a list holding one empty string, not an empty list. Its
    // size is 1, the same as for a single credit, so callers should ask for the credit languages
    // to learn whether there are any.
    QCOMPARE(r.obxLOMgetEducationalCredit(QStringLiteral("fre")), QStringList(QString()));
    // The label Français and the code fre name the same language, so the second call is a repeat:
    // it returns true and the list keeps one text.
    QVERIFY(r.obxLOMaddEducationalCredit(QStringLiteral("Français"), QStringLiteral("Images : Zoé")));
    QVERIFY(r.obxLOMaddEducationalCredit(QStringLiteral("fre"), QStringLiteral("Images : Zoé")));
    // Three refusals: an empty text, an unknown language code and the label that stands for no
    // language.
    QVERIFY(!r.obxLOMaddEducationalCredit(QStringLiteral("fre"), QString()));
    QVERIFY(!r.obxLOMaddEducationalCredit(QStringLiteral("xyz"), QStringLiteral("t")));
    QVERIFY(!r.obxLOMaddEducationalCredit(QStringLiteral("Non renseignée"), QStringLiteral("t")));
    QCOMPARE(r.obxLOMgetEducationalCredit(QStringLiteral("fre")), QStringList() << QStringLiteral("Images : Zoé"));
    QCOMPARE(r.obxLOMgetEducationalCreditLanguages(), QStringList() << QStringLiteral("fre"));
    r.obxLOMclearEducationalCredit();
    // Asks for the languages, because the list of texts would hold one empty string even after the
    // clear.
    QVERIFY(r.obxLOMgetEducationalCreditLanguages().isEmpty());
}

void TestLomProfiles::frExport()
{
    OmbrixLOMFrV1 r;
    // Not identified: nothing is written and the previous document stays.
    QVERIFY(r.obxLOMexportAsByteArray().isEmpty());
    // The identifier entry is what turns the refused export above into a document.
    r.obxLOMsetGeneralIdentifierEntry(QStringLiteral("id-1"));
    QVERIFY(r.obxLOMsetGeneralAggregationLevel(QStringLiteral("1")));
    QVERIFY(r.obxLOMaddGeneralDocumentType(QStringLiteral("image")));
    QVERIFY(r.obxLOMaddGeneralDocumentType(QStringLiteral("texte")));
    QVERIFY(r.obxLOMaddEducationalCredit(QStringLiteral("fre"), QStringLiteral("un")));
    QVERIFY(r.obxLOMaddEducationalCredit(QStringLiteral("fre"), QStringLiteral("deux")));
    QVERIFY(r.obxLOMaddEducationalCredit(QStringLiteral("eng"), QStringLiteral("one")));
    const QByteArray xml = r.obxLOMexportAsByteArray();
    const QDomElement root = rootOf(xml);
    QCOMPARE(root.tagName(), QStringLiteral("lomfr:lom"));
    QCOMPARE(root.attribute(QStringLiteral("xmlns:lomfr")), QStringLiteral("http://www.lom-fr.fr/xsd/LOMFR"));
    QCOMPARE(root.attribute(QStringLiteral("xmlns:lom")), QStringLiteral("http://ltsc.ieee.org/xsd/LOM"));
    // The plain LOM-FR profile does not declare the ScoLOMFr namespace; scoExport checks that the
    // other one does.
    QVERIFY(!root.hasAttribute(QStringLiteral("xmlns:scolomfr")));
    // The first child is skipped and the rest pinned: the aggregation level comes before the
    // document types, and each type has an element of its own.
    QCOMPARE(childNames(root.firstChildElement(QStringLiteral("lom:general"))).mid(1),
             QStringList() << QStringLiteral("lom:aggregationLevel") << QStringLiteral("lomfr:documentType")
                           << QStringLiteral("lomfr:documentType"));
    const QDomElement docType =
        root.firstChildElement(QStringLiteral("lom:general")).firstChildElement(QStringLiteral("lomfr:documentType"));
    // The stored text LOMFRv1.0;image is split at export, the part before the semicolon going to
    // the source element and the rest to the value.
    QCOMPARE(docType.firstChildElement(QStringLiteral("lomfr:source")).text(), QStringLiteral("LOMFRv1.0"));
    QCOMPARE(docType.firstChildElement(QStringLiteral("lomfr:value")).text(), QStringLiteral("image"));

    // Credits alone make the educational element, and sit inside it, "eng" first.
    const QDomElement educational = root.firstChildElement(QStringLiteral("lom:educational"));
    QVERIFY(!educational.isNull());
    // Three texts make three credit elements, two of them for fre: a credit is written per text
    // and not per language.
    QCOMPARE(childNames(educational),
             QStringList() << QStringLiteral("lomfr:credit") << QStringLiteral("lomfr:credit")
                           << QStringLiteral("lomfr:credit"));
    QCOMPARE(educational.firstChildElement()
                 .firstChildElement(QStringLiteral("lomfr:string"))
                 .attribute(QStringLiteral("language")),
             QStringLiteral("eng"));
    // A call on a null QDomElement returns a null element, so this holds both when there is no
    // technical element and when there is one without a credit.
    QVERIFY(root.firstChildElement(QStringLiteral("lom:technical"))
                .firstChildElement(QStringLiteral("lomfr:credit"))
                .isNull());

    // Read back: document types and credits.
    OmbrixLOMFrV1 read;
    QVERIFY(read.obxLOMimportFromByteArray(xml));
    // Comparing with the first record checks values, sources and order at once, without repeating
    // the list.
    QCOMPARE(read.obxLOMgetGeneralDocumentTypes(), r.obxLOMgetGeneralDocumentTypes());
    // Texts of one language keep the order in which they were added, while the languages below
    // come back sorted.
    QCOMPARE(read.obxLOMgetEducationalCredit(QStringLiteral("fre")),
             QStringList() << QStringLiteral("un") << QStringLiteral("deux"));
    QCOMPARE(read.obxLOMgetEducationalCreditLanguages(),
             QStringList() << QStringLiteral("eng") << QStringLiteral("fre"));
}

void TestLomProfiles::frReading()
{
    OmbrixLOMFrV1 r;
    // Of the four document types only son is kept: Image fails on its capital, the second has no
    // value element, and texte carries the unknown prefix lofr:. Of the activities danser is not
    // in the vocabulary. The import still returns true, so a refused value is dropped without
    // failing the document.
    QVERIFY(r.obxLOMimportFromByteArray(document(
        value(QStringLiteral("documentType"), QStringLiteral("Image"), QStringLiteral("lomfr:"))
            + QStringLiteral("<lomfr:documentType><lomfr:source>LOMFRv1.0</lomfr:source></lomfr:documentType>")
            + value(QStringLiteral("documentType"), QStringLiteral("son"), QStringLiteral("lomfr:"))
            + value(QStringLiteral("documentType"), QStringLiteral("texte"), QStringLiteral("lofr:")),
        value(QStringLiteral("activity"), QStringLiteral("danser"), QStringLiteral("lomfr:"))
            + value(QStringLiteral("activity"), QStringLiteral("lire"), QStringLiteral("lomfr:"))
            + QStringLiteral("<lomfr:credit><lomfr:string language=\"fre\">merci</lomfr:string></lomfr:credit>"))));
    // The element named ScoLOMFRv1.0 as its source, since value() writes it everywhere, yet the
    // list holds LOMFRv1.0: the source is that of the vocabulary where the value was found.
    QCOMPARE(r.obxLOMgetGeneralDocumentTypes(), QStringList() << QStringLiteral("LOMFRv1.0;son"));
    QCOMPARE(r.obxLOMgetEducationalActivities(), QStringList() << QStringLiteral("LOMFRv1.0;lire"));
    QCOMPARE(r.obxLOMgetEducationalCredit(QStringLiteral("fre")), QStringList() << QStringLiteral("merci"));
    // An import adds to the profile lists; it does not clear them.
    QVERIFY(r.obxLOMimportFromByteArray(
        document(QString(), value(QStringLiteral("activity"), QStringLiteral("créer"), QStringLiteral("lomfr:")))));
    // lire from the first document and créer from the second.
    QCOMPARE(r.obxLOMgetEducationalActivities().size(), 2);
}

void TestLomProfiles::scoVocabularies()
{
    OmbrixSCOLOMFrV1 r;
    QCOMPARE(r.obxLOMgetGeneralResourceTypeVocabulary().size(), 47);
    QCOMPARE(r.obxLOMgetGeneralResourceTypeVocabulary().value(QString()), QStringLiteral("Non renseignée"));
    QCOMPARE(r.obxLOMgetEducationalLearningResourceTypeVocabularySco().size(), 9);
    // The map holds only what ScoLOMFr adds to the activities, not the 19 of LOM-FR.
    QCOMPARE(r.obxLOMgetEducationalActivityVocabularySco().keys(),
             QList<QString>() << QString() << QStringLiteral("expérimenter"));
    QCOMPARE(r.obxLOMgetEducationalPlaceVocabulary().size(), 23);
    QCOMPARE(r.obxLOMgetEducationalMethodVocabulary().size(), 37);
    QCOMPARE(r.obxLOMgetEducationalMethodVocabulary().value(QString()), QStringLiteral("Non renseignée"));
    QCOMPARE(r.obxLOMgetEducationalToolVocabulary().size(), 71);
    // Position 0 is left out. Capitals sort before lower case letters, so the acronyms come ahead
    // of the other tools.
    QCOMPARE(r.obxLOMgetEducationalToolVocabulary().keys().mid(1, 5),
             QList<QString>() << QStringLiteral("ENT") << QStringLiteral("PDA") << QStringLiteral("SGBD")
                              << QStringLiteral("SIG") << QStringLiteral("TBI"));
    QCOMPARE(r.obxLOMgetEducationalToolVocabulary().lastKey(), QStringLiteral("écran tactile"));
    QCOMPARE(r.obxLOMgetRelationKindVocabularySco().size(), 4);
    QCOMPARE(r.obxLOMgetClassificationPurposeVocabularySco().size(), 6);
    OmbrixLOMV1 base;
    // Measured against the base class instead of a fixed number, so roles added to the base do not
    // break this check; only the single role added by the profile is pinned.
    QCOMPARE(r.obxLOMgetLifeCycleContributionRoleVocabulary().size(),
             base.obxLOMgetLifeCycleContributionRoleVocabulary().size() + 1);
    QVERIFY(r.obxLOMgetLifeCycleContributionRoleVocabulary().contains(QStringLiteral("diffuseur/distributeur")));
}

// Values must match a key exactly, and only a non-empty key is taken. These four lists differ
// there from the learning resource types and activities in scoExtensions_data, which accept an
// empty value.
void TestLomProfiles::scoLists_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("resource type") << int(ResourceType) << QStringLiteral("article") << true;
    QTest::newRow("resource type empty") << int(ResourceType) << QString() << false;
    // The label of the empty key is refused just as the empty key is; the label does not open a
    // way around the rule.
    QTest::newRow("resource type empty label") << int(ResourceType) << QStringLiteral("Non renseignée") << false;
    QTest::newRow("resource type capital") << int(ResourceType) << QStringLiteral("Article") << false;
    QTest::newRow("resource type trailing blank") << int(ResourceType) << QStringLiteral("article ") << false;
    // atlas is in two vocabularies. Together with the tool row below and the last loop of
    // scoLists, this shows that a value goes only to the list it was added to.
    QTest::newRow("resource type atlas") << int(ResourceType) << QStringLiteral("atlas") << true;
    QTest::newRow("tool atlas") << int(Tool) << QStringLiteral("atlas") << true;
    QTest::newRow("place professionnel") << int(Place) << QStringLiteral("en milieu professionnel") << true;
    // The place vocabulary has the word with two n and the method vocabulary with one. Matching is
    // exact, so neither spelling can be swapped for the other without changing which documents are
    // accepted.
    QTest::newRow("method professionnel") << int(Method) << QStringLiteral("en milieu professionnel") << false;
    QTest::newRow("method professionel") << int(Method) << QStringLiteral("en milieu professionel") << true;
    // The key uses the typographic apostrophe U+2019. The same words with the plain one are
    // another string and are refused in the next row.
    QTest::newRow("tool typographic apostrophes")
        << int(Tool) << QStringLiteral("logiciel d’édition et de gestion d’exercices") << true;
    QTest::newRow("tool plain apostrophes")
        << int(Tool) << QStringLiteral("logiciel d'édition et de gestion d'exercices") << false;
    QTest::newRow("place empty label") << int(Place) << QStringLiteral("Non renseigné") << false;
}

void TestLomProfiles::scoLists()
{
    QFETCH(int, list);
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    OmbrixSCOLOMFrV1 r;
    QCOMPARE(addTo(r, list, value), accepted);
    // The second add must give the same answer as the first, while the comparison below still
    // expects a single entry.
    QCOMPARE(addTo(r, list, value), accepted);
    QCOMPARE(listOf(r, list), accepted ? QStringList(QStringLiteral("ScoLOMFRv1.0;") + value) : QStringList());
    // The lists are independent of one another.
    for (int other = ResourceType; other <= Tool; ++other)
        if (other != list)
            QVERIFY(listOf(r, other).isEmpty());
}

// Each value is looked for in the vocabularies of ScoLOMFr, LOM-FR and LOM, and the source at the
// start of the stored text shows where it was found.
void TestLomProfiles::scoExtensions_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored");
    QTest::newRow("resource type of ScoLOMFr") << QStringLiteral("resourceType") << QStringLiteral("étude de cas")
                                               << QStringLiteral("ScoLOMFRv1.0;étude de cas");
    QTest::newRow("resource type of LOM-FR")
        << QStringLiteral("resourceType") << QStringLiteral("glossaire") << QStringLiteral("LOMFRv1.0;glossaire");
    // A LOM value given by its French label: exercice is stored as the key exercise.
    QTest::newRow("resource type of LOM")
        << QStringLiteral("resourceType") << QStringLiteral("exercice") << QStringLiteral("LOMv1.0;exercise");
    // An empty value is accepted here and takes the ScoLOMFr source with nothing after the
    // semicolon. The same holds for the activity below.
    QTest::newRow("resource type empty") << QStringLiteral("resourceType") << QString()
                                         << QStringLiteral("ScoLOMFRv1.0;");
    QTest::newRow("activity of ScoLOMFr")
        << QStringLiteral("activity") << QStringLiteral("expérimenter") << QStringLiteral("ScoLOMFRv1.0;expérimenter");
    QTest::newRow("activity of LOM-FR") << QStringLiteral("activity") << QStringLiteral("animer")
                                        << QStringLiteral("LOMFRv1.0;animer");
    QTest::newRow("activity empty") << QStringLiteral("activity") << QString() << QStringLiteral("ScoLOMFRv1.0;");
    QTest::newRow("kind of ScoLOMFr") << QStringLiteral("kind") << QStringLiteral("a pour logo")
                                      << QStringLiteral("ScoLOMFRv1.0;a pour logo");
    QTest::newRow("kind of LOM") << QStringLiteral("kind") << QStringLiteral("haspart")
                                 << QStringLiteral("LOMv1.0;haspart");
}

void TestLomProfiles::scoExtensions()
{
    QFETCH(QString, operation);
    QFETCH(QString, value);
    QFETCH(QString, stored);
    OmbrixSCOLOMFrV1 r;
    QStringList result;
    // The second pass repeats the same add or set, so the final comparison also shows that a
    // repeat leaves one entry.
    for (int i = 0; i < 2; ++i) {
        if (operation == QLatin1String("resourceType")) {
            QVERIFY(r.obxLOMaddEducationalLearningResourceType(value));
            result = r.obxLOMgetEducationalLearningResourceTypes();
        } else if (operation == QLatin1String("activity")) {
            QVERIFY(r.obxLOMaddEducationalActivity(value));
            result = r.obxLOMgetEducationalActivities();
        } else {
            // The relation kind is a single text and not a list; it is wrapped in a list so that
            // one comparison serves all rows.
            QVERIFY(r.obxLOMsetRelationKind(value));
            result = QStringList(r.obxLOMgetRelationKind());
        }
    }
    QCOMPARE(result, QStringList(stored));

    // There is one relation kind whatever its vocabulary. Setting a LOM-FR kind after a ScoLOMFr
    // one has to replace both value and source, not leave the first one in front.
    OmbrixSCOLOMFrV1 kinds;
    QVERIFY(kinds.obxLOMsetRelationKind(QStringLiteral("a pour logo")));
    QVERIFY(kinds.obxLOMsetRelationKind(QStringLiteral("est la traduction de")));
    QCOMPARE(kinds.obxLOMgetRelationKind(), QStringLiteral("LOMFRv1.0;est la traduction de"));

    OmbrixSCOLOMFrV1 types;
    QVERIFY(types.obxLOMaddEducationalLearningResourceType(QStringLiteral("annales")));
    QVERIFY(types.obxLOMaddEducationalLearningResourceType(QStringLiteral("tutoriel")));
    QVERIFY(types.obxLOMaddEducationalLearningResourceType(QStringLiteral("lecture")));
    // One clear has to drop each value added above, including annales, which is stored with the
    // ScoLOMFr source.
    types.obxLOMclearEducationalLearningResourceTypes();
    QVERIFY(types.obxLOMgetEducationalLearningResourceTypes().isEmpty());
}

void TestLomProfiles::scoClassification()
{
    OmbrixSCOLOMFrV1 r;
    const LangString source = lang(QStringLiteral("fre"), QStringList() << QStringLiteral("S"));
    // The purpose can be given bare or with its source in front. Both calls lead to the same
    // purpose and path, so taxa 1 and 2 end side by side, giving the size of 2 checked below.
    QVERIFY(r.obxLOMaddClassification(QStringLiteral("enseignement"), source, QStringLiteral("1"), source));
    QVERIFY(
        r.obxLOMaddClassification(QStringLiteral("ScoLOMFRv1.0;enseignement"), source, QStringLiteral("2"), source));
    // The label compétence belongs to LOM, so the classification is filed under LOMv1.0;competency
    // and not under the ScoLOMFr source.
    QVERIFY(r.obxLOMaddClassification(QStringLiteral("compétence"), source, QStringLiteral("3"), source));
    // The trailing blank is not trimmed and the purpose is refused; a refused call must not leave
    // a new purpose in the table.
    QVERIFY(!r.obxLOMaddClassification(QStringLiteral("label "), source, QStringLiteral("4"), source));
    const OmbrixLOMClassifications table = r.obxLOMgetClassifications();
    QCOMPARE(table.value(QStringLiteral("ScoLOMFRv1.0;enseignement")).value(QStringLiteral("fre;S")).size(), 2);
    QVERIFY(table.contains(QStringLiteral("LOMv1.0;competency")));
    // Two purposes for three accepted taxa.
    QCOMPARE(table.size(), 2);
}

void TestLomProfiles::scoExport()
{
    OmbrixSCOLOMFrV1 empty;
    QByteArray xml = empty.obxLOMexportAsByteArray();
    // A ScoLOMFr record is written even when nothing was set, whereas OmbrixLOMFrV1 gives an empty
    // array until it is identified.
    QVERIFY(!xml.isEmpty());
    QDomElement root = rootOf(xml);
    QCOMPARE(root.tagName(), QStringLiteral("lomfr:lom"));
    QCOMPARE(root.attribute(QStringLiteral("xmlns:scolomfr")), QStringLiteral("http://www.lom-fr.fr/xsd/SCOLOMFR"));
    QCOMPARE(root.attribute(QStringLiteral("xmlns:xsi")), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    // Looks for the opening of an element with this prefix. The namespace declaration on the root
    // has no angle bracket in front of it and does not match.
    QVERIFY(!xml.contains("<scolomfr:"));

    OmbrixSCOLOMFrV1 r;
    QVERIFY(r.obxLOMaddGeneralDocumentType(QStringLiteral("image")));
    QVERIFY(r.obxLOMaddGeneralResourceType(QStringLiteral("article")));
    QVERIFY(r.obxLOMaddGeneralResourceType(QStringLiteral("atlas")));
    QVERIFY(r.obxLOMaddEducationalContext(QStringLiteral("school")));
    QVERIFY(r.obxLOMaddEducationalActivity(QStringLiteral("lire")));
    // Tool, method and place are added in the reverse of the order expected below, which shows
    // that the order of elements comes from the writer and not from the calls.
    QVERIFY(r.obxLOMaddEducationalTool(QStringLiteral("ordinateur")));
    QVERIFY(r.obxLOMaddEducationalMethod(QStringLiteral("en groupe")));
    QVERIFY(r.obxLOMaddEducationalMethod(QStringLiteral("IDD")));
    QVERIFY(r.obxLOMaddEducationalPlace(QStringLiteral("en CDI")));
    xml = r.obxLOMexportAsByteArray();
    root = rootOf(xml);
    // An identifier element is written though none was set. The document type of LOM-FR comes
    // before the resource types of ScoLOMFr.
    QCOMPARE(childNames(root.firstChildElement(QStringLiteral("lom:general"))),
             QStringList() << QStringLiteral("lom:identifier") << QStringLiteral("lomfr:documentType")
                           << QStringLiteral("scolomfr:generalResourceType")
                           << QStringLiteral("scolomfr:generalResourceType"));
    // atlas was added after article and is the last child, so values of one list keep the order in
    // which they were added.
    QCOMPARE(root.firstChildElement(QStringLiteral("lom:general"))
                 .lastChildElement()
                 .firstChildElement(QStringLiteral("scolomfr:value"))
                 .text(),
             QStringLiteral("atlas"));
    // The LOM element comes first, then the LOM-FR one, then place, method and tool. The two
    // methods stay next to each other.
    QCOMPARE(childNames(root.firstChildElement(QStringLiteral("lom:educational"))),
             QStringList() << QStringLiteral("lom:context") << QStringLiteral("lomfr:activity")
                           << QStringLiteral("scolomfr:place") << QStringLiteral("scolomfr:educationalMethod")
                           << QStringLiteral("scolomfr:educationalMethod") << QStringLiteral("scolomfr:tool"));
    const QDomElement place =
        root.firstChildElement(QStringLiteral("lom:educational")).firstChildElement(QStringLiteral("scolomfr:place"));
    QCOMPARE(place.firstChildElement(QStringLiteral("scolomfr:source")).text(), QStringLiteral("ScoLOMFRv1.0"));

    // Profile values alone still go into an educational element, between technical and rights.
    OmbrixSCOLOMFrV1 alone;
    alone.obxLOMsetTechnicalSize(QStringLiteral("1 Ko"));
    QVERIFY(alone.obxLOMaddEducationalPlace(QStringLiteral("en CDI")));
    QVERIFY(alone.obxLOMsetRightsCost(QStringLiteral("yes")));
    // No LOM educational value is set in this record, so the element exists only for the place; a
    // writer that expected to find it already there would lose the value.
    root = rootOf(alone.obxLOMexportAsByteArray());
    QCOMPARE(childNames(root),
             QStringList() << QStringLiteral("lom:general") << QStringLiteral("lom:technical")
                           << QStringLiteral("lom:educational") << QStringLiteral("lom:rights"));
    QCOMPARE(childNames(root.firstChildElement(QStringLiteral("lom:technical"))),
             QStringList() << QStringLiteral("lom:size"));
}

void TestLomProfiles::scoReading()
{
    OmbrixSCOLOMFrV1 r;
    // The general part has one good entry, carte. The others lack a value, hide it one level too
    // deep, sit in the wrong parent (a place under general), start with a blank, or use the prefix
    // sco:. The educational part repeats this with a misplaced general type, film, and PDA with a
    // trailing blank.
    const QByteArray xml = document(
        value(QStringLiteral("generalResourceType"), QStringLiteral("carte"))
            + QStringLiteral(
                "<scolomfr:generalResourceType><scolomfr:source>ScoLOMFRv1.0</scolomfr:source></scolomfr:generalResourceType>")
            + QStringLiteral(
                "<scolomfr:generalResourceType><x><scolomfr:value>film</scolomfr:value></x></scolomfr:generalResourceType>")
            + value(QStringLiteral("place"), QStringLiteral("en CDI"))
            + value(QStringLiteral("generalResourceType"), QStringLiteral(" note"))
            + value(QStringLiteral("generalResourceType"), QStringLiteral("norme"), QStringLiteral("sco:")),
        value(QStringLiteral("place"), QStringLiteral("en musée"))
            + value(QStringLiteral("generalResourceType"), QStringLiteral("film"))
            + value(QStringLiteral("educationalMethod"), QStringLiteral("en ligne"))
            + value(QStringLiteral("tool"), QStringLiteral("PDA"))
            + value(QStringLiteral("tool"), QStringLiteral("PDA "))
            + QStringLiteral(
                "<lom:learningResourceType><lom:source>LOMv1.0</lom:source><lom:value>annales</lom:value></lom:learningResourceType>")
            + value(QStringLiteral("activity"), QStringLiteral("expérimenter"), QStringLiteral("lomfr:")));
    QVERIFY(r.obxLOMimportFromByteArray(xml));
    // The lists of the profile are not cleared by an import, so reading the same document twice
    // must find each value already there and keep one of it.
    QVERIFY(r.obxLOMimportFromByteArray(xml));
    QCOMPARE(r.obxLOMgetGeneralResourceTypes(), QStringList() << QStringLiteral("ScoLOMFRv1.0;carte"));
    QCOMPARE(r.obxLOMgetEducationalPlaces(), QStringList() << QStringLiteral("ScoLOMFRv1.0;en musée"));
    QCOMPARE(r.obxLOMgetEducationalMethods(), QStringList() << QStringLiteral("ScoLOMFRv1.0;en ligne"));
    QCOMPARE(r.obxLOMgetEducationalTools(), QStringList() << QStringLiteral("ScoLOMFRv1.0;PDA"));
    // The document gave LOMv1.0 as the source, but annales belongs to the ScoLOMFr vocabulary, and
    // that source is the one kept.
    QCOMPARE(r.obxLOMgetEducationalLearningResourceTypes(), QStringList() << QStringLiteral("ScoLOMFRv1.0;annales"));
    QCOMPARE(r.obxLOMgetEducationalActivities(), QStringList() << QStringLiteral("ScoLOMFRv1.0;expérimenter"));
    // Written back, the resource type read with the LOM source carries the profile's.
    const QDomElement type = rootOf(r.obxLOMexportAsByteArray())
                                 .firstChildElement(QStringLiteral("lom:educational"))
                                 .firstChildElement(QStringLiteral("lom:learningResourceType"));
    QCOMPARE(type.firstChildElement(QStringLiteral("lom:source")).text(), QStringLiteral("ScoLOMFRv1.0"));

    // A plain LOM document with another root name reads the same way.
    OmbrixSCOLOMFrV1 other;
    // Neither the name of the root nor a namespace declaration is required, and the tool is
    // accepted without a source element; its source again comes from the vocabulary.
    QVERIFY(
        other.obxLOMimportFromByteArray("<racine><lom:educational><scolomfr:tool><scolomfr:value>ENT</scolomfr:value>"
                                        "</scolomfr:tool></lom:educational></racine>"));
    QCOMPARE(other.obxLOMgetEducationalTools(), QStringList() << QStringLiteral("ScoLOMFRv1.0;ENT"));
}

// These tests need no event loop, so no application object is created; the moc output follows
// because the class is declared in this .cpp.
QTEST_APPLESS_MAIN(TestLomProfiles)
#include "tst_lomprofiles.moc"
