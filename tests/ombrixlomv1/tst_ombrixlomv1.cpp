// The LOM base record: construction, vocabularies, setters and adders, contributions,
// classifications, indexed tables, clearing, and the taxon lines.

#include "lomsnapshot.h"

#include <QtTest>

using namespace lomtest;

namespace {

// These values travel through the data table as int. A new value needs a branch in both
// callSetter() and stored(). Without one, callSetter() returns false and stored() an empty text,
// which is just what a refused row expects, so such a row would pass without touching the record.
enum Setter {
    Structure,
    AggregationLevel,
    Status,
    RelationKind,
    Difficulty,
    Cost,
    Copyright,
    LearningResourceType,
    Context,
    EndUserRole,
};

// Passes the value on to the member named by the row and returns that member's own verdict. The
// first seven cases replace a single value, the last three add to a list.
bool callSetter(OmbrixLOMV1 &r, int setter, const QString &value)
{
    switch (setter) {
    case Structure:
        return r.obxLOMsetGeneralStructure(value);
    case AggregationLevel:
        return r.obxLOMsetGeneralAggregationLevel(value);
    case Status:
        return r.obxLOMsetLifeCycleStatus(value);
    case RelationKind:
        return r.obxLOMsetRelationKind(value);
    case Difficulty:
        return r.obxLOMsetEducationalDifficulty(value);
    case Cost:
        return r.obxLOMsetRightsCost(value);
    case Copyright:
        return r.obxLOMsetRightsCopyrightAndOtherRestrictions(value);
    case LearningResourceType:
        return r.obxLOMaddEducationalLearningResourceType(value);
    case Context:
        return r.obxLOMaddEducationalContext(value);
    case EndUserRole:
        return r.obxLOMaddEducationalIntendedEndUserRole(value);
    }
    // Reached for a number outside Setter. The caller can't tell this false from a refusal.
    return false;
}

// Reads back what callSetter() wrote, so the cases here must pair with the ones above. Lists are
// joined with commas so that one text column can describe single values and lists alike. An empty
// list becomes an empty text, equal to the QString() of the refused rows.
QString stored(OmbrixLOMV1 &r, int setter)
{
    switch (setter) {
    case Structure:
        return r.obxLOMgetGeneralStructure();
    case AggregationLevel:
        return r.obxLOMgetGeneralAggregationLevel();
    case Status:
        return r.obxLOMgetLifeCycleStatus();
    case RelationKind:
        return r.obxLOMgetRelationKind();
    case Difficulty:
        return r.obxLOMgetEducationalDifficulty();
    case Cost:
        return r.obxLOMgetRightsCost();
    case Copyright:
        return r.obxLOMgetRightsCopyrightAndOtherRestrictions();
    // A value held twice would show as "x,x", which is how the repeat check in vocabularySetters()
    // notices duplicates.
    case LearningResourceType:
        return r.obxLOMgetEducationalLearningResourceTypes().join(QLatin1Char(','));
    case Context:
        return r.obxLOMgetEducationalContext().join(QLatin1Char(','));
    case EndUserRole:
        return r.obxLOMgetEducationalIntendedEndUserRoles().join(QLatin1Char(','));
    }
    return QString();
}

} // namespace

// The class has no data members, so the slots share nothing through it and can run alone. Qt Test
// pairs a slot with the one of the same name ending in _data and runs it once for each row. Rename
// one of a pair and the other must follow, or QFETCH finds no data.
class TestOmbrixLOMV1 : public QObject
{
    Q_OBJECT

private slots:
    void newRecord();
    void vocabularies();
    void vocabularySetters_data();
    void vocabularySetters();
    void languageRules_data();
    void languageRules();
    void languageGetters();
    void languageLists();
    void plainMembers();
    void technicalLists();
    void contributions();
    void contributionDatesByRole();
    void removeContribution();
    void entities();
    void classifications();
    void indexedTables();
    void clear();
    void taxonLinesWriting_data();
    void taxonLinesWriting();
    void taxonLinesParsing_data();
    void taxonLinesParsing();
};

// Fixes the starting state. The catalog is already "URI" while the entry is empty. A cleared
// record differs here, since clear() expects the catalog to be empty.
void TestOmbrixLOMV1::newRecord()
{
    OmbrixLOMV1 r;
    QCOMPARE(r.obxLOMgetGeneralIdentifierCatalog(), QStringLiteral("URI"));
    QVERIFY(r.obxLOMgetGeneralIdentifierEntry().isEmpty());
    QVERIFY(r.obxLOMgetGeneralTitleLanguages().isEmpty());
    QVERIFY(r.obxLOMgetEducationalLearningResourceTypes().isEmpty());
    QVERIFY(r.obxLOMgetLifeCycleContributionRoles().isEmpty());
    // Midnight is a valid QTime and not equal to a null one, so a record without a learning time
    // reads as 00:00, while a missing annotation date is null.
    QCOMPARE(r.obxLOMgetEducationalTypicalLearningTime(), QTime(0, 0, 0));
    QVERIFY(r.obxLOMgetAnnotationDate().isNull());
    QCOMPARE(r.obxLOMgetAnnotationEntity().count(), 0);
    // isNull() is stricter than isEmpty(): an empty but non-null text would fail.
    QVERIFY(r.obxLOMgetTechnicalSize().isNull());
    // metaObject() answers for the nearest class that has its own Q_OBJECT macro. If the record
    // lost the macro, a base class name would appear here.
    QCOMPARE(QString::fromLatin1(r.metaObject()->className()), QStringLiteral("OmbrixLOMV1"));
}

// Each vocabulary maps a stored key to a French label. The expected key lists are in sorted order,
// not in the order of insertion, because QMap returns its keys that way.
void TestOmbrixLOMV1::vocabularies()
{
    OmbrixLOMV1 r;
    // The empty key sorts before "ara". These nine keys are the ones clear() later expects to
    // survive.
    QCOMPARE(r.obxLOMgetLanguageVocabulary().keys(),
             QList<QString>() << QString() << QStringLiteral("ara") << QStringLiteral("dut") << QStringLiteral("eng")
                              << QStringLiteral("fre") << QStringLiteral("ger") << QStringLiteral("ita")
                              << QStringLiteral("oci") << QStringLiteral("spa"));
    // The empty key has a label of its own. languageRules() relies on it, since passing this label
    // must act like passing the empty code.
    QCOMPARE(r.obxLOMgetLanguageVocabulary().value(QString()), QStringLiteral("Non renseignée"));
    QCOMPARE(r.obxLOMgetLanguageVocabulary().value(QStringLiteral("dut")), QStringLiteral("Néerlandais"));
    // Pins the first five keys in sorted order; the size check that follows covers the total.
    QCOMPARE(r.obxLOMgetEducationalLearningResourceTypeVocabulary().keys().mid(0, 5),
             QList<QString>() << QStringLiteral("diagram") << QStringLiteral("exam") << QStringLiteral("exercise")
                              << QStringLiteral("experiment") << QStringLiteral("figure"));
    QCOMPARE(r.obxLOMgetEducationalLearningResourceTypeVocabulary().size(), 15);
    QCOMPARE(r.obxLOMgetLifeCycleContributionRoleVocabulary().size(), 15);
    QCOMPARE(r.obxLOMgetLifeCycleContributionRoleVocabulary().value(QStringLiteral("technical implementer")),
             QStringLiteral("développeur"));
    QCOMPARE(r.obxLOMgetRelationKindVocabulary().size(), 12);
    QCOMPARE(r.obxLOMgetClassificationPurposeVocabulary().size(), 9);
    QCOMPARE(r.obxLOMgetClassificationPurposeVocabulary().value(QStringLiteral("accessibility restrictions")),
             QStringLiteral("restriction d'accessibilité"));
    QCOMPARE(r.obxLOMgetLifeCycleStatusVocabulary().keys(),
             QList<QString>() << QStringLiteral("draft") << QStringLiteral("final") << QStringLiteral("revised")
                              << QStringLiteral("unvailable"));
    QCOMPARE(r.obxLOMgetRightsCostVocabulary().value(QString()), QStringLiteral("Non renseigné"));
    QCOMPARE(r.obxLOMgetRightsCopyrightVocabulary(), r.obxLOMgetRightsCostVocabulary());

    const QMap<QString, QString> levels = r.obxLOMgetGeneralAggregationLevelVocabulary();
    // keys() and values() both come back in key order, so equal lists mean that each level is its
    // own label, "3" for "3".
    QCOMPARE(levels.keys(), levels.values());
    QCOMPARE(levels.size(), 4);
    // These keys have a label spelled the same. value() gives an empty text for a missing key, so
    // the comparison also proves that the key is there.
    for (const QString &same : {QStringLiteral("simulation"), QStringLiteral("questionnaire"), QStringLiteral("figure"),
                                QStringLiteral("index"), QStringLiteral("lecture")})
        QCOMPARE(r.obxLOMgetEducationalLearningResourceTypeVocabulary().value(same), same);
    QCOMPARE(r.obxLOMgetGeneralStructureVocabulary().value(QStringLiteral("collection")), QStringLiteral("collection"));

    // The empty key belongs to the language, cost and copyright vocabularies only.
    const QList<QMap<QString, QString>> withoutEmpty = {r.obxLOMgetGeneralStructureVocabulary(),
                                                        r.obxLOMgetGeneralAggregationLevelVocabulary(),
                                                        r.obxLOMgetLifeCycleStatusVocabulary(),
                                                        r.obxLOMgetLifeCycleContributionRoleVocabulary(),
                                                        r.obxLOMgetEducationalLearningResourceTypeVocabulary(),
                                                        r.obxLOMgetEducationalIntendedEndUserRoleVocabulary(),
                                                        r.obxLOMgetEducationalContextVocabulary(),
                                                        r.obxLOMgetEducationalDifficultyVocabulary(),
                                                        r.obxLOMgetRelationKindVocabulary(),
                                                        r.obxLOMgetClassificationPurposeVocabulary()};
    // contains() is needed here: value(QString()) would give an empty text both for a missing key
    // and for one with an empty label.
    for (const auto &v : withoutEmpty)
        QVERIFY(!v.contains(QString()));
}

void TestOmbrixLOMV1::vocabularySetters_data()
{
    QTest::addColumn<int>("setter");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("expected");

    QTest::newRow("structure key") << int(Structure) << QStringLiteral("atomic") << true
                                   << QStringLiteral("LOMv1.0;atomic");
    QTest::newRow("structure label refused") << int(Structure) << QStringLiteral("atomique") << false << QString();
    QTest::newRow("aggregation key") << int(AggregationLevel) << QStringLiteral("3") << true
                                     << QStringLiteral("LOMv1.0;3");
    QTest::newRow("status key") << int(Status) << QStringLiteral("unvailable") << true
                                << QStringLiteral("LOMv1.0;unvailable");
    QTest::newRow("status label refused") << int(Status) << QStringLiteral("brouillon") << false << QString();
    QTest::newRow("relation kind key") << int(RelationKind) << QStringLiteral("ispartof") << true
                                       << QStringLiteral("LOMv1.0;ispartof");
    QTest::newRow("relation kind label refused")
        << int(RelationKind) << QStringLiteral("fait partie de") << false << QString();
    // The label is looked up and replaced by its key, so "très facile" ends up as "LOMv1.0;very
    // easy".
    QTest::newRow("difficulty label") << int(Difficulty) << QStringLiteral("très facile") << true
                                      << QStringLiteral("LOMv1.0;very easy");
    QTest::newRow("difficulty key") << int(Difficulty) << QStringLiteral("medium") << true
                                    << QStringLiteral("LOMv1.0;medium");
    // Matching is case-sensitive: "medium" is taken in the row above, "Medium" is not.
    QTest::newRow("difficulty unknown") << int(Difficulty) << QStringLiteral("Medium") << false << QString();
    QTest::newRow("cost label") << int(Cost) << QStringLiteral("oui") << true << QStringLiteral("LOMv1.0;yes");
    QTest::newRow("cost key") << int(Cost) << QStringLiteral("no") << true << QStringLiteral("LOMv1.0;no");
    // The cost vocabulary does contain the empty key and its label, yet neither can be set. Being
    // in the vocabulary is therefore not enough to be accepted.
    QTest::newRow("cost empty label refused") << int(Cost) << QStringLiteral("Non renseigné") << false << QString();
    QTest::newRow("cost empty key refused") << int(Cost) << QString() << false << QString();
    QTest::newRow("copyright label") << int(Copyright) << QStringLiteral("non") << true << QStringLiteral("LOMv1.0;no");
    QTest::newRow("resource type label") << int(LearningResourceType) << QStringLiteral("exercice") << true
                                         << QStringLiteral("LOMv1.0;exercise");
    // A key with a space in it is stored unchanged after the prefix.
    QTest::newRow("resource type key") << int(LearningResourceType) << QStringLiteral("self assessment") << true
                                       << QStringLiteral("LOMv1.0;self assessment");
    QTest::newRow("resource type unknown") << int(LearningResourceType) << QStringLiteral("jeu") << false << QString();
    QTest::newRow("context label") << int(Context) << QStringLiteral("école") << true
                                   << QStringLiteral("LOMv1.0;school");
    QTest::newRow("end user role key") << int(EndUserRole) << QStringLiteral("learner") << true
                                       << QStringLiteral("LOMv1.0;learner");
    QTest::newRow("end user role label refused")
        << int(EndUserRole) << QStringLiteral("apprenant") << false << QString();
}

// Each row gets a fresh record. The stored value is compared even when the call was refused, to
// catch a setter that returns false but writes all the same.
void TestOmbrixLOMV1::vocabularySetters()
{
    QFETCH(int, setter);
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    QFETCH(QString, expected);
    OmbrixLOMV1 r;
    QCOMPARE(callSetter(r, setter, value), accepted);
    QCOMPARE(stored(r, setter), expected);
    // A refused row stops here, as the steps below need a value already in place.
    if (!accepted)
        return;
    // Given again, the value is kept once; a refused value changes nothing.
    QVERIFY(callSetter(r, setter, value));
    // A list that took the value twice would read "LOMv1.0;exercise,LOMv1.0;exercise" and fail.
    QCOMPARE(stored(r, setter), expected);
    // The refusal must leave the earlier value standing rather than empty it.
    QVERIFY(!callSetter(r, setter, QStringLiteral("pas une valeur")));
    QCOMPARE(stored(r, setter), expected);
}

// Sends the same language and text through three acceptance rules, with one verdict column for
// each. storedUnder is the language key expected wherever the verdict is true; it plays no part
// where the verdict is false.
void TestOmbrixLOMV1::languageRules_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("keyword"); // strict rule
    QTest::addColumn<bool>("description"); // either rule, non-blank text
    QTest::addColumn<bool>("ageRange"); // strict without the vocabulary test, not "0-0"
    QTest::addColumn<QString>("storedUnder");

    QTest::newRow("code") << QStringLiteral("fre") << QStringLiteral("t") << true << true << true
                          << QStringLiteral("fre");
    QTest::newRow("label") << QStringLiteral("Français") << QStringLiteral("t") << true << true << true
                           << QStringLiteral("fre");
    // The description takes an empty language and files the text under the empty key. The other
    // two rules need a language.
    QTest::newRow("empty code") << QString() << QStringLiteral("t") << false << true << false << QString();
    // The label stands for the empty key, so the verdicts match those of the row above, although
    // the argument itself is not empty.
    QTest::newRow("empty label") << QStringLiteral("Non renseignée") << QStringLiteral("t") << false << true << false
                                 << QString();
    // Keyword and description refuse a code outside the vocabulary. The age range does not look it
    // up and keeps "xyz" as given.
    QTest::newRow("unknown code") << QStringLiteral("xyz") << QStringLiteral("t") << false << false << true
                                  << QStringLiteral("xyz");
    // No rule accepts an empty text, so "fre" is not expected in any of the three lists.
    QTest::newRow("empty text") << QStringLiteral("fre") << QString() << false << false << false
                                << QStringLiteral("fre");
    // Two spaces are not an empty text, so keyword and age range accept them. The description rule
    // tests for blank text and refuses.
    QTest::newRow("blank text") << QStringLiteral("fre") << QStringLiteral("  ") << true << false << true
                                << QStringLiteral("fre");
    // The text "0-0" means no range to the age range member alone; for the other two it is
    // ordinary text.
    QTest::newRow("no age range") << QStringLiteral("fre") << QStringLiteral("0-0") << true << true << false
                                  << QStringLiteral("fre");
}

// One record serves all three calls because each member keeps its own list of languages. A refused
// call must leave that list empty, so no language may be registered before the text is accepted.
void TestOmbrixLOMV1::languageRules()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(bool, keyword);
    QFETCH(bool, description);
    QFETCH(bool, ageRange);
    QFETCH(QString, storedUnder);
    OmbrixLOMV1 r;
    QCOMPARE(r.obxLOMaddGeneralKeyword(language, text), keyword);
    // QStringList(storedUnder) has one element even when storedUnder is empty. A text filed under
    // the empty key is thus told apart from nothing stored at all.
    QCOMPARE(r.obxLOMgetGeneralKeywordLanguages(), keyword ? QStringList(storedUnder) : QStringList());
    QCOMPARE(r.obxLOMsetGeneralDescription(language, text), description);
    QCOMPARE(r.obxLOMgetGeneralDescriptionLanguages(), description ? QStringList(storedUnder) : QStringList());
    QCOMPARE(r.obxLOMaddEducationalTypicalAgeRange(language, text), ageRange);
    QCOMPARE(r.obxLOMgetEducationalTypicalAgeRangeLanguages(), ageRange ? QStringList(storedUnder) : QStringList());
}

// Covers reading by code or label, and what a getter returns when it has nothing. That last answer
// differs between members, so callers can't treat them all alike.
void TestOmbrixLOMV1::languageGetters()
{
    OmbrixLOMV1 r;
    r.obxLOMsetGeneralTitle(QStringLiteral("eng"), QStringLiteral("Title"));
    // Written under the code, read by the label: the getter translates the label too.
    QCOMPARE(r.obxLOMgetGeneralTitle(QStringLiteral("Anglais")), QStringLiteral("Title"));
    QCOMPARE(r.obxLOMgetGeneralTitle(QStringLiteral("fre")), QString());
    // An unknown language is dropped by the title setter, so "eng" stays the one language listed.
    r.obxLOMsetGeneralTitle(QStringLiteral("klingon"), QStringLiteral("ignored"));
    QCOMPARE(r.obxLOMgetGeneralTitleLanguages(), QStringList() << QStringLiteral("eng"));

    // With no description the getter returns a list holding one empty text, for known and unknown
    // languages alike. isEmpty() on the list would therefore not reveal a missing description.
    QCOMPARE(r.obxLOMgetGeneralDescription(QStringLiteral("fre")), QStringList(QString()));
    QCOMPARE(r.obxLOMgetGeneralDescription(QStringLiteral("xyz")), QStringList(QString()));
    // Keywords separate the two cases: a known language without keywords gives one empty text, an
    // unknown language gives an empty list.
    QCOMPARE(r.obxLOMgetGeneralKeywords(QStringLiteral("fre")), QStringList(QString()));
    QCOMPARE(r.obxLOMgetGeneralKeywords(QStringLiteral("xyz")), QStringList());

    QVERIFY(r.obxLOMaddGeneralKeyword(QStringLiteral("fre"), QStringLiteral("a")));
    QVERIFY(r.obxLOMaddGeneralKeyword(QStringLiteral("fre"), QStringLiteral("b")));
    // A repeated keyword still reports success, though the list keeps "a" once. Coverage, below,
    // reports false for a repeat.
    QVERIFY(r.obxLOMaddGeneralKeyword(QStringLiteral("fre"), QStringLiteral("a")));
    QCOMPARE(r.obxLOMgetGeneralKeywords(QStringLiteral("Français")),
             QStringList() << QStringLiteral("a") << QStringLiteral("b"));
    // The setter replaces the whole list for that language, so both "a" and "b" go.
    QVERIFY(r.obxLOMsetGeneralKeyword(QStringLiteral("fre"), QStringLiteral("c")));
    QCOMPARE(r.obxLOMgetGeneralKeywords(QStringLiteral("fre")), QStringList() << QStringLiteral("c"));

    QVERIFY(r.obxLOMaddGeneralCoverage(QStringLiteral("fre"), QStringLiteral("Europe")));
    QVERIFY(!r.obxLOMaddGeneralCoverage(QStringLiteral("fre"), QStringLiteral("Europe")));
    QCOMPARE(r.obxLOMgetGeneralCoverage(QStringLiteral("Français")), QStringLiteral("Europe"));

    // The version's emptiness tests come before the label is replaced.
    QVERIFY(r.obxLOMsetLifeCycleVersion(QStringLiteral("Non renseignée"), QStringLiteral("2")));
    // The label is not empty, so it passes the test and is then turned into the empty key. The
    // result is one language whose code is empty, even though the empty code itself is refused on
    // the next line.
    QCOMPARE(r.obxLOMgetLifeCycleVersionLanguages(), QStringList(QString()));
    QVERIFY(!r.obxLOMsetLifeCycleVersion(QString(), QStringLiteral("2")));

    // An empty text is ignored and does not register the language either.
    r.obxLOMsetRightsDescription(QStringLiteral("fre"), QString());
    QVERIFY(r.obxLOMgetRightsDescriptionLanguages().isEmpty());
    r.obxLOMsetRightsDescription(QStringLiteral("Français"), QStringLiteral("Libre"));
    QCOMPARE(r.obxLOMgetRightsDescription(QStringLiteral("fre")), QStringLiteral("Libre"));
    // QCOMPARE holds a null and an empty QString to be equal, so the two isNull() checks that
    // follow carry the difference: an empty text for a known language without a description, a
    // null one for an unknown language.
    QCOMPARE(r.obxLOMgetRightsDescription(QStringLiteral("eng")), QStringLiteral(""));
    QVERIFY(!r.obxLOMgetRightsDescription(QStringLiteral("eng")).isNull());
    QVERIFY(r.obxLOMgetRightsDescription(QStringLiteral("xyz")).isNull());

    // Free language rule: anything goes.
    r.obxLOMaddRelationResourceDescription(QStringLiteral("xx"), QStringLiteral("a"));
    r.obxLOMaddRelationResourceDescription(QStringLiteral("xx"), QStringLiteral("a"));
    r.obxLOMaddRelationResourceDescription(QStringLiteral("xx"), QStringLiteral("b"));
    // The getter returns a single text, the first one added, even though "b" was added under the
    // same code.
    QCOMPARE(r.obxLOMgetRelationResourceDescription(QStringLiteral("xx")), QStringLiteral("a"));
    r.obxLOMsetAnnotationDescription(QStringLiteral("yy"), QStringLiteral("n"));
    QCOMPARE(r.obxLOMgetAnnotationDescriptionLanguages(), QStringList() << QStringLiteral("yy"));
    QCOMPARE(r.obxLOMgetEducationalDescription(QStringLiteral("fre")), QStringList(QString()));
}

// The general and educational language lists follow different rules for labels, and setting is not
// the same as adding.
void TestOmbrixLOMV1::languageLists()
{
    OmbrixLOMV1 r;
    r.obxLOMsetGeneralLanguage(QStringLiteral("Anglais"));
    QCOMPARE(r.obxLOMgetGeneralLanguages(), QStringList() << QStringLiteral("eng"));
    // Of these three additions just the first has an effect: the second is a repeat and the third
    // is not in the vocabulary.
    r.obxLOMaddGeneralLanguage(QStringLiteral("fre"));
    r.obxLOMaddGeneralLanguage(QStringLiteral("fre"));
    r.obxLOMaddGeneralLanguage(QStringLiteral("martien"));
    QCOMPARE(r.obxLOMgetGeneralLanguages(), QStringList() << QStringLiteral("eng") << QStringLiteral("fre"));
    // Setting an unknown language is not without effect. The list goes from "eng", "fre" to "fre":
    // the first entry leaves and nothing takes its place.
    r.obxLOMsetGeneralLanguage(QStringLiteral("martien"));
    QCOMPARE(r.obxLOMgetGeneralLanguages(), QStringList() << QStringLiteral("fre"));

    // The educational list does not translate labels, so "Français" is dropped here, whereas the
    // general list turned "Anglais" into "eng".
    r.obxLOMaddEducationalLanguage(QStringLiteral("Français"));
    r.obxLOMaddEducationalLanguage(QStringLiteral("oci"));
    r.obxLOMaddEducationalLanguage(QStringLiteral("oci"));
    QCOMPARE(r.obxLOMgetEducationalLanguages(), QStringList() << QStringLiteral("oci"));
}

void TestOmbrixLOMV1::plainMembers()
{
    OmbrixLOMV1 r;
    r.obxLOMsetTechnicalDuration(QStringLiteral("PT1H2M0S"));
    // A zero duration is ignored and the earlier one stays. The learning time below behaves
    // differently: there, zero does overwrite.
    r.obxLOMsetTechnicalDuration(QStringLiteral("PT0H0M0S"));
    QCOMPARE(r.obxLOMgetTechnicalDuration(), QStringLiteral("PT1H2M0S"));

    // The argument is in minutes and is split into hours and minutes: 90 becomes 1:30.
    r.obxLOMsetEducationalTypicalLearningTime(90);
    QCOMPARE(r.obxLOMgetEducationalTypicalLearningTime(), QTime(1, 30, 0));
    r.obxLOMsetEducationalTypicalLearningTime(0);
    QCOMPARE(r.obxLOMgetEducationalTypicalLearningTime(), QTime(0, 0, 0));
    // 1439 is 23 * 60 + 59, the last minute a QTime can hold. 1440 would be 24:00, and -1 lies
    // before midnight, so both give a null time, unlike 0, which is a valid midnight.
    r.obxLOMsetEducationalTypicalLearningTime(1439);
    QCOMPARE(r.obxLOMgetEducationalTypicalLearningTime(), QTime(23, 59, 0));
    r.obxLOMsetEducationalTypicalLearningTime(1440);
    QVERIFY(r.obxLOMgetEducationalTypicalLearningTime().isNull());
    r.obxLOMsetEducationalTypicalLearningTime(-1);
    QVERIFY(r.obxLOMgetEducationalTypicalLearningTime().isNull());

    r.obxLOMsetMetaMetadataText7(QStringLiteral("m7"));
    r.obxLOMsetTechnicalText4(QStringLiteral("t4"));
    r.obxLOMsetTechnicalLangText2(QStringLiteral("fre"), QStringLiteral("l2"));
    QCOMPARE(r.obxLOMgetMetaMetadataText7(), QStringLiteral("m7"));
    QCOMPARE(r.obxLOMgetTechnicalText4(), QStringLiteral("t4"));
    QCOMPARE(r.obxLOMgetTechnicalLangText2(QStringLiteral("fre")), QStringLiteral("l2"));
    // None of these reach the document.
    QVERIFY(!r.obxLOMexportAsByteArray().contains("m7"));
}

void TestOmbrixLOMV1::technicalLists()
{
    OmbrixLOMV1 r;
    QVERIFY(r.obxLOMaddTechnicalFormat(QStringLiteral("image/png")));
    // A repeat and an empty format are both refused with false.
    QVERIFY(!r.obxLOMaddTechnicalFormat(QStringLiteral("image/png")));
    QVERIFY(!r.obxLOMaddTechnicalFormat(QString()));
    r.obxLOMclearTechnicalFormats();
    QVERIFY(r.obxLOMgetTechnicalFormat().isEmpty());

    // A location keeps its outer spaces as given. Blank text and repeats are dropped, so one entry
    // remains after the three calls.
    r.obxLOMaddTechnicalLocation(QStringLiteral(" https://a "));
    r.obxLOMaddTechnicalLocation(QStringLiteral("   "));
    r.obxLOMaddTechnicalLocation(QStringLiteral(" https://a "));
    QCOMPARE(r.obxLOMgetTechnicalLocations(), QStringList() << QStringLiteral(" https://a "));
    // The identifier entry shows up among the locations, in first place, without having been added
    // as one.
    r.obxLOMsetGeneralIdentifierEntry(QStringLiteral("https://entry"));
    QCOMPARE(r.obxLOMgetTechnicalLocations(),
             QStringList() << QStringLiteral("https://entry") << QStringLiteral(" https://a "));
    // Once the entry has been added as a location too, it is still listed once, and now in the
    // place where it was added rather than at the front.
    r.obxLOMaddTechnicalLocation(QStringLiteral("https://entry"));
    QCOMPARE(r.obxLOMgetTechnicalLocations(),
             QStringList() << QStringLiteral(" https://a ") << QStringLiteral("https://entry"));
    // Removal needs the exact text, spaces included. It returns false when nothing matches or when
    // the text is blank.
    QVERIFY(r.obxLOMremoveTechnicalLocation(QStringLiteral(" https://a ")));
    QVERIFY(!r.obxLOMremoveTechnicalLocation(QStringLiteral(" https://a ")));
    QVERIFY(!r.obxLOMremoveTechnicalLocation(QStringLiteral(" ")));
}

// A contribution is a role, a person and a date. It is refused when the person has no usable name,
// the role is unknown, or the same three are already present.
void TestOmbrixLOMV1::contributions()
{
    OmbrixLOMV1 r;
    vCard nameless;
    // A formatted name made of spaces counts as no name.
    nameless.addProperty(vCardProperty(QStringLiteral("FN"), QStringLiteral("   ")));
    QVERIFY(!r.obxLOMaddLifeCycleContribution(QStringLiteral("auteur"), nameless, QDate(2020, 1, 1)));
    QVERIFY(r.obxLOMgetLifeCycleContributionRoles().isEmpty());
    // The one entity is the built-in "Non renseigné" that entities() finds first in the list; the
    // refused person was not added.
    QCOMPARE(r.obxLOMgetEntities().size(), 1);

    const vCard anne = person(QStringLiteral("Anne Roy"), QStringLiteral("Roy"), QStringLiteral("Anne"));
    QVERIFY(!r.obxLOMaddLifeCycleContribution(QStringLiteral("poète"), anne, QDate()));
    // The label "auteur" is translated to "author", and a null date becomes today's date, as the
    // next line shows.
    QVERIFY(r.obxLOMaddLifeCycleContribution(QStringLiteral("auteur"), anne, QDate()));
    QCOMPARE(r.obxLOMgetLifeCycleContributionDates(QStringLiteral("author")), QList<QDate>() << QDate::currentDate());
    // The role key and the null date resolve to the same role and day as before, so this is a
    // repeat although the arguments look different.
    QVERIFY(!r.obxLOMaddLifeCycleContribution(QStringLiteral("author"), anne, QDate()));

    // A second, different person on the same date is a new contribution.
    const vCard paul = person(QStringLiteral("Paul Roy"), QStringLiteral("Roy"), QStringLiteral("Paul"));
    QVERIFY(r.obxLOMaddLifeCycleContribution(QStringLiteral("author"), paul, QDate::currentDate()));
    QCOMPARE(r.obxLOMgetLifeCycleContributionEntities(QStringLiteral("author"), QDate::currentDate()).size(), 2);

    // When nothing is found the result is not empty: it holds one placeholder card named "Non
    // renseigné". Callers must look at the name rather than the size.
    const QList<vCard> none = r.obxLOMgetLifeCycleContributionEntities(QStringLiteral("editor"), QDate(2001, 1, 1));
    QCOMPARE(none.size(), 1);
    QCOMPARE(none.first().formattedName(), QStringLiteral("Non renseigné"));
    QCOMPARE(r.obxLOMgetLifeCycleContributionEntities(QString(), QDate::currentDate()).first().formattedName(),
             QStringLiteral("Non renseigné"));
}

// Dates are looked up by exact role and come back in date order.
void TestOmbrixLOMV1::contributionDatesByRole()
{
    OmbrixLOMV1 r;
    const vCard a = person(QStringLiteral("A"), QStringLiteral("A"), QString());
    // The later date goes in first, so the ascending result further down can't come from insertion
    // order.
    QVERIFY(r.obxLOMaddLifeCycleContribution(QStringLiteral("validator"), a, QDate(2020, 5, 1)));
    QVERIFY(r.obxLOMaddLifeCycleContribution(QStringLiteral("validator"), a, QDate(2019, 5, 1)));
    // This role and the next contain the word "validator". A lookup by substring would return four
    // dates instead of two.
    QVERIFY(r.obxLOMaddLifeCycleContribution(QStringLiteral("technical validator"), a, QDate(2021, 1, 1)));
    QVERIFY(r.obxLOMaddLifeCycleContribution(QStringLiteral("educational validator"), a, QDate(2022, 1, 1)));
    QCOMPARE(r.obxLOMgetLifeCycleContributionDates(QStringLiteral("contrôleur")),
             QList<QDate>() << QDate(2019, 5, 1) << QDate(2020, 5, 1));
    QCOMPARE(r.obxLOMgetLifeCycleContributionDates(QStringLiteral("validator")).size(), 2);
    // An unknown role gives an empty list of dates, with no placeholder as there is for entities.
    QVERIFY(r.obxLOMgetLifeCycleContributionDates(QStringLiteral("nobody")).isEmpty());
    // The label gives the later of the two stored dates. For the key on the next line the expected
    // answer is today's date, so this getter does not treat label and key alike, as the list
    // getter does.
    QCOMPARE(r.obxLOMgetLifeCycleContributionLastDate(QStringLiteral("contrôleur")), QDate(2020, 5, 1));
    QCOMPARE(r.obxLOMgetLifeCycleContributionLastDate(QStringLiteral("validator")), QDate::currentDate());
    // Roles come back sorted, and "validator" is listed once despite its two dates.
    QCOMPARE(r.obxLOMgetLifeCycleContributionRoles(),
             QStringList() << QStringLiteral("educational validator") << QStringLiteral("technical validator")
                           << QStringLiteral("validator"));
}

// Removal must match role, person and date, and must leave others with the same role and date
// alone.
void TestOmbrixLOMV1::removeContribution()
{
    OmbrixLOMV1 r;
    const vCard a = person(QStringLiteral("A"), QStringLiteral("A"), QString());
    const vCard b = person(QStringLiteral("B"), QStringLiteral("B"), QString());
    const QDate d(2020, 1, 1);
    QVERIFY(r.obxLOMaddLifeCycleContribution(QStringLiteral("author"), a, d));
    QVERIFY(r.obxLOMaddLifeCycleContribution(QStringLiteral("author"), b, d));
    // Adding accepts the label "auteur", but removal works with the stored key, so the label finds
    // nothing.
    QVERIFY(!r.obxLOMremoveLifeCycleContribution(QStringLiteral("auteur"), a, d));
    QVERIFY(r.obxLOMremoveLifeCycleContribution(QStringLiteral("author"), a, d));
    // A is already gone. The call reports false and must not take B, who shares the role and the
    // date.
    QVERIFY(!r.obxLOMremoveLifeCycleContribution(QStringLiteral("author"), a, d));
    QCOMPARE(r.obxLOMgetLifeCycleContributionEntities(QStringLiteral("author"), d).first().formattedName(),
             QStringLiteral("B"));
    QVERIFY(r.obxLOMremoveLifeCycleContribution(QStringLiteral("author"), b, d));
    // The key stays, empty; the known entities are untouched.
    QCOMPARE(r.obxLOMgetLifeCycleContributionRoles(), QStringList() << QStringLiteral("author"));
    // The three are the "Non renseigné" entry, A and B.
    QCOMPARE(r.obxLOMgetEntities().size(), 3);
}

// People reach the list of known entities through annotations as well as contributions. The same
// card given three times is kept once, after the built-in entry.
void TestOmbrixLOMV1::entities()
{
    OmbrixLOMV1 r;
    const vCard a = person(QStringLiteral("Anne"), QStringLiteral("Roy"), QStringLiteral("Anne"));
    r.obxLOMsetAnnotationEntity(a);
    r.obxLOMsetAnnotationEntity(a);
    QVERIFY(r.obxLOMaddLifeCycleContribution(QStringLiteral("editor"), a, QDate(2020, 1, 1)));
    const QList<vCard> all = r.obxLOMgetEntities();
    QCOMPARE(all.size(), 2);
    QCOMPARE(all.first().formattedName(), QStringLiteral("Non renseigné"));
    QVERIFY(all.last() == a);
    QVERIFY(r.obxLOMgetEntity(QStringLiteral("Anne")) == a);
    // An unknown name gives a card without properties, not the "Non renseigné" placeholder used
    // for contributions.
    QCOMPARE(r.obxLOMgetEntity(QStringLiteral("Personne")).count(), 0);
}

// The table is nested: purpose, then source, then taxon id, then the taxon text. Source and taxon
// are held as lines in the form obxLOMwriteTaxonLines() produces, such as "fre;S".
void TestOmbrixLOMV1::classifications()
{
    OmbrixLOMV1 r;
    const LangString source = lang(QStringLiteral("fre"), QStringList() << QStringLiteral("S"));
    // "notion" is the label of "idea", so this entry is filed under "LOMv1.0;idea", then "fre;S",
    // then "1", with the text "fre;a".
    QVERIFY(r.obxLOMaddClassification(QStringLiteral("notion"), source, QStringLiteral("1"),
                                      lang(QStringLiteral("fre"), QStringList() << QStringLiteral("a"))));
    // With its prefix this purpose is accepted and kept as it stands. The bare word "label" on the
    // next line is refused, so the prefix matters.
    QVERIFY(r.obxLOMaddClassification(QStringLiteral("ScoLOMFRv1.0;label"), source, QStringLiteral("2"), LangString()));
    QVERIFY(!r.obxLOMaddClassification(QStringLiteral("label"), source, QStringLiteral("3"), LangString()));
    QVERIFY(!r.obxLOMaddClassification(QString(), source, QStringLiteral("3"), LangString()));
    // The same id and language again replaces the entry.
    QVERIFY(r.obxLOMaddClassification(QStringLiteral("idea"), source, QStringLiteral("1"),
                                      lang(QStringLiteral("fre"), QStringList() << QStringLiteral("b"))));
    // Two purposes, not three: "notion" and "idea" lead to the same key, so the later call changed
    // the existing entry from "fre;a" to "fre;b".
    const OmbrixLOMClassifications table = r.obxLOMgetClassifications();
    QCOMPARE(table.size(), 2);
    QCOMPARE(table.value(QStringLiteral("LOMv1.0;idea")).value(QStringLiteral("fre;S")).value(QStringLiteral("1")),
             QStringLiteral("fre;b"));
    QCOMPARE(
        table.value(QStringLiteral("ScoLOMFRv1.0;label")).value(QStringLiteral("fre;S")).value(QStringLiteral("2")),
        QString());
}

// Goes through the indexed stores in turn: texts by number, a list of texts by language, then
// tables with two indexes, without and with languages.
void TestOmbrixLOMV1::indexedTables()
{
    OmbrixLOMV1 r;
    // The order of these lines matters. Reading index 4 creates an empty entry there, which is why
    // the count is then 1 and the empty text is found at 4.
    QCOMPARE(r.obxLOMgetIndexedText(4), QString());
    QCOMPARE(r.obxLOMgetIndexedTextCount(), 1);
    QCOMPARE(r.obxLOMgetIndexOfText(QString()), 4);
    // A text that is not found gives -1, the same value obxLOMgetInvalidIndex() returns.
    QCOMPARE(r.obxLOMgetIndexOfText(QStringLiteral("x")), -1);
    QCOMPARE(r.obxLOMgetInvalidIndex(), -1);

    // Both insertions go to position 0, so the second pushes the first along: "a" in English ends
    // at 0 and "b" in French at 1.
    r.obxLOMinsertIndexedLangText(0, QStringLiteral("fre"), QStringLiteral("b"));
    r.obxLOMinsertIndexedLangText(0, QStringLiteral("eng"), QStringLiteral("a"));
    // A position outside the list is ignored rather than corrupting it.
    r.obxLOMinsertIndexedLangText(5, QStringLiteral("fre"), QStringLiteral("z"));
    r.obxLOMinsertIndexedLangText(-1, QStringLiteral("fre"), QStringLiteral("z"));
    QCOMPARE(r.obxLOMgetIndexedLangTextCount(), 2);
    QCOMPARE(r.obxLOMgetIndexedLangText(0, QStringLiteral("eng")), QStringLiteral("a"));
    QCOMPARE(r.obxLOMgetIndexedLangTextLanguages(1), QStringList() << QStringLiteral("fre"));
    // Reading past the end gives an empty text.
    QCOMPARE(r.obxLOMgetIndexedLangText(7, QStringLiteral("fre")), QString());

    QCOMPARE(r.obxLOMgetIndexedTableText(1, 1), QString());
    // Appending extends the text already in the cell, so "ab" and "cd" become "abcd".
    r.obxLOMappendIndexedTableText(1, 2, QStringLiteral("ab"));
    r.obxLOMappendIndexedTableText(1, 2, QStringLiteral("cd"));
    QCOMPARE(r.obxLOMgetIndexedTableText(1, 2), QStringLiteral("abcd"));
    // The earlier read of cell (1, 1) is not counted, unlike the read of an indexed text at the
    // top of this test.
    QCOMPARE(r.obxLOMgetIndexedTableCount(1), 1);
    QCOMPARE(r.obxLOMgetIndexedTableCount(9), 0);

    // A cell holds one text for each language, and setting replaces: "z" takes the place of "x"
    // while the English "y" is untouched. The languages are listed in sorted order.
    r.obxLOMsetIndexedLangTableText(1, 1, QStringLiteral("fre"), QStringLiteral("x"));
    r.obxLOMsetIndexedLangTableText(1, 1, QStringLiteral("eng"), QStringLiteral("y"));
    r.obxLOMsetIndexedLangTableText(1, 1, QStringLiteral("fre"), QStringLiteral("z"));
    QCOMPARE(r.obxLOMgetIndexedLangTableText(1, 1, QStringLiteral("fre")), QStringLiteral("z"));
    QCOMPARE(r.obxLOMgetIndexedLangTableLanguages(1, 1),
             QStringList() << QStringLiteral("eng") << QStringLiteral("fre"));
}

// Clearing is partial, and both sides are pinned: title, contributions, entities, size and catalog
// are reset, while classifications, learning time, annotation date and vocabularies stay. Code
// that reuses a record must reset the latter itself.
void TestOmbrixLOMV1::clear()
{
    OmbrixLOMV1 r;
    r.obxLOMsetGeneralTitle(QStringLiteral("fre"), QStringLiteral("T"));
    r.obxLOMsetEducationalTypicalLearningTime(30);
    r.obxLOMsetAnnotationDate(QDate(2020, 2, 2));
    // A classification is accepted with an empty source and an empty taxon.
    QVERIFY(r.obxLOMaddClassification(QStringLiteral("idea"), LangString(), QStringLiteral("1"), LangString()));
    QVERIFY(r.obxLOMaddLifeCycleContribution(QStringLiteral("author"),
                                             person(QStringLiteral("A"), QStringLiteral("A"), QString()), QDate()));
    r.obxLOMsetTechnicalSize(QStringLiteral("1 Ko"));
    // Exports first, so that clearing is tried on a record that has already produced its document.
    r.obxLOMexportAsByteArray();
    QVERIFY(r.obxLOMclear());
    // The "URI" of a new record is not put back, so a cleared record is not equal to a newly built
    // one.
    QVERIFY(r.obxLOMgetGeneralIdentifierCatalog().isEmpty());
    QVERIFY(r.obxLOMgetGeneralTitleLanguages().isEmpty());
    QVERIFY(r.obxLOMgetLifeCycleContributionRoles().isEmpty());
    // A is gone and the built-in "Non renseigné" entry is back as the sole one.
    QCOMPARE(r.obxLOMgetEntities().size(), 1);
    QVERIFY(r.obxLOMgetTechnicalSize().isNull());
    QCOMPARE(r.obxLOMgetClassifications().size(), 1);
    QCOMPARE(r.obxLOMgetEducationalTypicalLearningTime(), QTime(0, 30));
    QCOMPARE(r.obxLOMgetAnnotationDate(), QDate(2020, 2, 2));
    QCOMPARE(r.obxLOMgetLanguageVocabulary().size(), 9);
}

// The format has one line for each language: the key, then its texts, separated by semicolons.
// Lines are joined by a newline, with none after the last.
void TestOmbrixLOMV1::taxonLinesWriting_data()
{
    QTest::addColumn<LangString>("map");
    QTest::addColumn<QString>("text");
    QTest::newRow("one key one text") << lang(QStringLiteral("fre"), QStringList() << QStringLiteral("a"))
                                      << QStringLiteral("fre;a");
    // French is inserted first but English is written first: lines follow key order.
    LangString two = lang(QStringLiteral("fre"), QStringList() << QStringLiteral("a") << QStringLiteral("b"));
    two.insert(QStringLiteral("eng"), QStringList() << QStringLiteral("c"));
    QTest::newRow("two keys, eng first") << two << QStringLiteral("eng;c\nfre;a;b");
    // The separator is written even when there are no texts. Parsing "fre;" gives one empty text,
    // so an empty list does not survive a round trip.
    QTest::newRow("empty list") << lang(QStringLiteral("fre"), QStringList()) << QStringLiteral("fre;");
    QTest::newRow("empty map") << LangString() << QString();
}

// Both functions must give the same text, so a change in format has to reach each of them.
void TestOmbrixLOMV1::taxonLinesWriting()
{
    QFETCH(LangString, map);
    QFETCH(QString, text);
    QCOMPARE(obxLOMwriteTaxonLines(map), text);
    QCOMPARE(taxonMapToText(map), text);
}

void TestOmbrixLOMV1::taxonLinesParsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<LangString>("expected");
    // Splitting "fre;" at the semicolon leaves an empty part, which counts as a text. The next row
    // has no semicolon and so gives the key with an empty list.
    QTest::newRow("key with empty list comes back with one empty text")
        << QStringLiteral("fre;") << lang(QStringLiteral("fre"), QStringList(QString()));
    QTest::newRow("line without separator") << QStringLiteral("fre") << lang(QStringLiteral("fre"), QStringList());
    // A repeated key does not merge its texts: "a" is lost and "b", "c" remain.
    QTest::newRow("later line replaces") << QStringLiteral(
        "fre;a\nfre;b;c") << lang(QStringLiteral("fre"), QStringList() << QStringLiteral("b") << QStringLiteral("c"));
    // Lines end at the newline character alone, so a carriage return stays as part of the last
    // text.
    QTest::newRow("carriage return kept")
        << QStringLiteral("fre;a\r") << lang(QStringLiteral("fre"), QStringList() << QStringLiteral("a\r"));
    LangString both = lang(QStringLiteral("fre"), QStringList() << QStringLiteral("a"));
    // "eng;;b" holds an empty part between its semicolons, and that part is kept as the first
    // text.
    both.insert(QStringLiteral("eng"), QStringList() << QString() << QStringLiteral("b"));
    QTest::newRow("blank lines skipped, empty parts kept") << QStringLiteral("\n\nfre;a\n\neng;;b\n") << both;
    // No text means no entry at all, not an entry under an empty key.
    QTest::newRow("empty text") << QString() << LangString();
}

// Parsing writes into the map it is given instead of starting from an empty one, so it is tried on
// a map with a foreign key and then, through the second function, on an empty map.
void TestOmbrixLOMV1::taxonLinesParsing()
{
    QFETCH(QString, text);
    QFETCH(LangString, expected);
    // Keys the text does not mention keep their lists.
    LangString map = lang(QStringLiteral("zzz"), QStringList() << QStringLiteral("kept"));
    obxLOMparseTaxonLines(map, text);
    // The expected map gains the foreign key for the first comparison and loses it again before
    // the second, where the map started empty.
    expected.insert(QStringLiteral("zzz"), QStringList() << QStringLiteral("kept"));
    QCOMPARE(map, expected);
    LangString viaAlias;
    taxonTextToMap(viaAlias, text);
    expected.remove(QStringLiteral("zzz"));
    QCOMPARE(viaAlias, expected);
}

// This macro supplies a main() without an application object, so tests added here can't rely on an
// event loop. The moc file is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_APPLESS_MAIN(TestOmbrixLOMV1)
#include "tst_ombrixlomv1.moc"
