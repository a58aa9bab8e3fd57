// Documents that are large inside the reader's bounds: thousands of entries of one list, or
// lines folded thousands of times. Each is read whole, with the duplicates refused as for a
// short list; a reader that compared every entry with every earlier one (or rebuilt the
// folded line at each continuation) takes minutes on these and runs out of the time limit.
// Edits after a read (clear, set, remove) must leave the duplicate checks right.

#include "lomcrafted.h"
#include "ombrixscolomfrv1.h"
#include "vcard.h"

#include <QtTest>

#include <functional>

namespace {

const int kDocumentBytes = 5 * 1000 * 1000; // inside the 8 MiB bound of a document

// Turns a target size into a number of entries. Subtracting the document with no entries cancels
// the envelope, so only the weight of 1000 entries is left.
int countFor(const std::function<QByteArray(int)> &make, int bytes)
{
    // If 1000 entries weigh 50000 bytes, a 5000000 byte target gives 5000000 * 1000 / 50000 =
    // 100000 entries. The product is 5000000000, past a 32-bit int, hence the qint64. The qMax
    // keeps a maker whose size does not grow from dividing by zero. Where entries carry their
    // index, later ones are longer than the sample, so the real document overshoots the target a
    // little.
    const int piece = make(1000).size() - make(0).size();
    return int(qint64(bytes) * 1000 / qMax(1, piece));
}

// A card holding nothing but a formatted name, which is enough for the contribution calls below to
// accept it.
vCard person(const QString &name)
{
    vCard card;
    card.addProperty(vCardProperty(QStringLiteral("FN"), name, QList<vCardParam>()));
    return card;
}

const QString kFre = QStringLiteral("fre");

} // namespace

class TestLomLargeLists : public QObject
{
    Q_OBJECT

private slots:
    void largeListIsReadWhole_data();
    void largeListIsReadWhole();
    void duplicatesInALargeListAreRefused();
    void foldedLinesAreJoined_data();
    void foldedLinesAreJoined();
    void quotedPrintableLineOfManyParameters();
    void editsAfterAReadKeepDuplicateChecks();
    void taxonMergesReadAsWrittenLines_data();
    void taxonMergesReadAsWrittenLines();
    void classificationsAfterAReadAreWhole();
};

// QTest hands column values over as QVariant, so both function types need a metatype.
// Q_DECLARE_METATYPE has to stand at global scope, which is why these lines are outside the
// unnamed namespace.
typedef std::function<int(OmbrixSCOLOMFrV1 &)> Count;
Q_DECLARE_METATYPE(Count)
typedef std::function<QByteArray(int)> Make;
Q_DECLARE_METATYPE(Make)

void TestLomLargeLists::largeListIsReadWhole_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<Count>("count");
    // Each count leaves out what is not part of the list (the placeholder entity).
    QTest::newRow("entities of one contribute")
        << Make(lomcrafted::oneContributeOfEntities) << Count([](OmbrixSCOLOMFrV1 &r) {
               // The getter filters by role and date, so an entry filed under another role or date
               // would be missing from the count.
               return r.obxLOMgetLifeCycleContributionEntities(QStringLiteral("author"), QDate(2024, 1, 2)).size();
           });
    QTest::newRow("contributes of one role and date")
        << Make(lomcrafted::contributesOfOneRoleAndDate) << Count([](OmbrixSCOLOMFrV1 &r) {
               return r.obxLOMgetLifeCycleContributionEntities(QStringLiteral("author"), QDate(2024, 1, 2)).size();
           });
    QTest::newRow("technical formats") << Make(
        lomcrafted::technicalFormats) << Count([](OmbrixSCOLOMFrV1 &r) { return r.obxLOMgetTechnicalFormat().size(); });
    QTest::newRow("technical locations") << Make(lomcrafted::technicalLocations) << Count([](OmbrixSCOLOMFrV1 &r) {
        return r.obxLOMgetTechnicalLocations().size();
    });
    QTest::newRow("general keywords") << Make(
        lomcrafted::keywords) << Count([](OmbrixSCOLOMFrV1 &r) { return r.obxLOMgetGeneralKeywords(kFre).size(); });
    QTest::newRow("general descriptions")
        << Make(lomcrafted::descriptions)
        << Count([](OmbrixSCOLOMFrV1 &r) { return r.obxLOMgetGeneralDescription(kFre).size(); });
    QTest::newRow("LOM-FR credits") << Make(
        lomcrafted::credits) << Count([](OmbrixSCOLOMFrV1 &r) { return r.obxLOMgetEducationalCredit(kFre).size(); });
    // Half of the entries are the source's strings, half its taxa.
    QTest::newRow("taxa of a large source") << Make(lomcrafted::taxaOfALargeSource) << Count([](OmbrixSCOLOMFrV1 &r) {
        // The value is a table of source path to taxa. Only half of the entries are taxa, so their
        // number is doubled to be compared with n. If the source was split over several paths the
        // result is -1, which cannot equal an entry count and makes the row fail.
        const auto paths = r.obxLOMgetClassifications().value(QStringLiteral("LOMv1.0;discipline"));
        return paths.size() == 1 ? 2 * paths.begin().value().size() : -1;
    });
    QTest::newRow("one taxon in many languages")
        << Make(lomcrafted::taxonInManyLanguages) << Count([](OmbrixSCOLOMFrV1 &r) {
               // All languages of the taxon are merged in one text under the identifier ID.
               // Parsing that text back to a map and counting its keys gives one per language, so
               // a language lost in the merge shows up as a smaller count.
               const auto paths = r.obxLOMgetClassifications().value(QStringLiteral("LOMv1.0;discipline"));
               LangString lines;
               taxonTextToMap(lines, paths.value(QStringLiteral("fre;Programme")).value(QStringLiteral("ID")));
               return lines.size();
           });
}

// Builds a document of about kDocumentBytes for the row's list, reads it once and expects as many
// entries as were written. The entries are sized by countFor, so rows with short entries get many
// more of them.
void TestLomLargeLists::largeListIsReadWhole()
{
    QFETCH(Make, make);
    QFETCH(Count, count);
    const int n = countFor(make, kDocumentBytes);
    const QByteArray xml = make(n);
    // Checked before the read so that a document over the size bound is reported as such and not
    // as a failed import.
    QVERIFY(xml.size() <= OmbrixLOMV1::obxLOMmaxDocumentBytes);
    OmbrixSCOLOMFrV1 record;
    QVERIFY(record.obxLOMimportFromByteArray(xml));
    QCOMPARE(count(record), n);
}

void TestLomLargeLists::duplicatesInALargeListAreRefused()
{
    // Every entry twice, the copies after all the originals: the second half is refused
    // and the first keeps its document order.
    const int n = 20000;
    // The index runs to 2n but is written modulo n: entry 20000 is again image/x-0 and entry 39999
    // is again image/x-19999. The entities and keywords below are built in the same way.
    const QByteArray formats = lomcrafted::repeat(2 * n, [n](const QByteArray &i) {
        return "<lom:format>image/x-" + QByteArray::number(i.toInt() % n) + "</lom:format>";
    });
    const QByteArray entities = lomcrafted::repeat(2 * n, [n](const QByteArray &i) {
        return "<lom:entity>" + lomcrafted::card(QByteArray::number(i.toInt() % n)) + "</lom:entity>";
    });
    const QByteArray keywords = lomcrafted::repeat(2 * n, [n](const QByteArray &i) {
        return "<lom:keyword><lom:string language=\"fre\">mot " + QByteArray::number(i.toInt() % n)
            + "</lom:string></lom:keyword>";
    });
    OmbrixSCOLOMFrV1 record;
    // The three lists sit in one document, so a single read exercises the duplicate check of
    // keywords, entities and formats together.
    QVERIFY(record.obxLOMimportFromByteArray(lomcrafted::document(
        "<lom:general>" + keywords + "</lom:general><lom:lifeCycle><lom:contribute>" + lomcrafted::role() + entities
        + lomcrafted::date() + "</lom:contribute></lom:lifeCycle><lom:technical>" + formats + "</lom:technical>")));

    const QStringList readFormats = record.obxLOMgetTechnicalFormat();
    // The size shows that the copies were dropped; the first and last values show that the
    // originals were kept in place, since a copy moved to the end would change them.
    QCOMPARE(readFormats.size(), n);
    QCOMPARE(readFormats.first(), QStringLiteral("image/x-0"));
    QCOMPARE(readFormats.last(), QStringLiteral("image/x-%1").arg(n - 1));
    const QList<vCard> cards =
        record.obxLOMgetLifeCycleContributionEntities(QStringLiteral("author"), QDate(2024, 1, 2));
    QCOMPARE(cards.size(), n);
    QCOMPARE(cards.at(1).formattedName(), QStringLiteral("Personne 1"));
    // The record's own entity list is counted apart from the contribution above, and holds one
    // more card than the n distinct ones.
    QCOMPARE(record.obxLOMgetEntities().size(), n + 1); // with the placeholder
    QCOMPARE(record.obxLOMgetGeneralKeywords(kFre).size(), n);
}

void TestLomLargeLists::foldedLinesAreJoined_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("name");
    const int n = 1500000; // 4.5 MB of continuations
    // The + binds tighter than the stream operator, so the expected name is complete before it
    // goes into the column: three letters and n times x, 1500003 characters.
    QTest::newRow("3.0 continuation lines") << lomcrafted::foldedCard(n) << QStringLiteral("Nom") + QString(n, 'x');
    // Each soft break joins the next line as it stands.
    QTest::newRow("quoted-printable soft breaks")
        << lomcrafted::softBreakCard(n) << QStringLiteral("Nom") + QString(n + 1, 'x');
}

void TestLomLargeLists::foldedLinesAreJoined()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, name);
    const QList<vCard> cards = vCard::fromByteArray(text);
    QCOMPARE(cards.size(), 1);
    // The lengths are compared first so that a lost or extra character is reported as two numbers.
    // The contents then go through QVERIFY, which does not try to print strings of 1.5 million
    // characters.
    QCOMPARE(cards.first().formattedName().size(), name.size());
    QVERIFY(cards.first().formattedName() == name);
}

void TestLomLargeLists::quotedPrintableLineOfManyParameters()
{
    // Each value is decoded in the parameters' charset, looked up once for the line.
    const int n = 1000000;
    const QList<vCard> cards = vCard::fromByteArray(lomcrafted::manyParametersAndValues(n));
    QCOMPARE(cards.size(), 1);
    const vCardProperty fn = cards.first().property(QStringLiteral("FN"));
    // Both lists have n + 1 items. The last value is empty and still counts, so a parser that
    // dropped a trailing empty value would give n.
    QCOMPARE(fn.params().size(), n + 1);
    QCOMPARE(fn.values().size(), n + 1);
    QCOMPARE(fn.values().first(), QStringLiteral("a"));
    QVERIFY(fn.values().last().isEmpty());
}

// Runs one record through successive edits, each relying on the state left by the one before, so
// the order of the blocks matters. An add after a removal has to succeed, which fails if the
// duplicate check still remembers the removed value.
void TestLomLargeLists::editsAfterAReadKeepDuplicateChecks()
{
    OmbrixSCOLOMFrV1 record;
    QVERIFY(record.obxLOMimportFromByteArray(lomcrafted::document(
        "<lom:general><lom:keyword><lom:string language=\"fre\">chat</lom:string></lom:keyword></lom:general>"
        "<lom:technical><lom:format>image/png</lom:format><lom:location>a.png</lom:location></lom:technical>")));

    // Replaced and cleared lists take again what they no longer hold.
    QVERIFY(record.obxLOMsetGeneralKeyword(kFre, QStringLiteral("chien")));
    QVERIFY(record.obxLOMaddGeneralKeyword(kFre, QStringLiteral("chat")));
    QVERIFY(record.obxLOMaddGeneralKeyword(kFre, QStringLiteral("chien")));
    QCOMPARE(record.obxLOMgetGeneralKeywords(kFre), QStringList({QStringLiteral("chien"), QStringLiteral("chat")}));
    record.obxLOMclearTechnicalFormats();
    QVERIFY(record.obxLOMaddTechnicalFormat(QStringLiteral("image/png")));
    // Formats differ from keywords here: a repeated format returns false, a repeated keyword
    // returns true without being stored twice.
    QVERIFY(!record.obxLOMaddTechnicalFormat(QStringLiteral("image/png")));
    QVERIFY(record.obxLOMremoveTechnicalLocation(QStringLiteral("a.png")));
    // The return values are left unchecked; the list compared below proves that the location came
    // back and is held once.
    record.obxLOMaddTechnicalLocation(QStringLiteral("a.png"));
    record.obxLOMaddTechnicalLocation(QStringLiteral("a.png"));
    QCOMPARE(record.obxLOMgetTechnicalLocations(), QStringList(QStringLiteral("a.png")));

    // A contribution removed can be made again, once.
    const vCard anne = person(QStringLiteral("Anne Roy"));
    const QDate day(2024, 3, 4);
    // Role, entity and date together identify a contribution. The same triple is refused while it
    // is held and accepted again after a removal or a clear.
    QVERIFY(record.obxLOMaddLifeCycleContribution(QStringLiteral("author"), anne, day));
    QVERIFY(!record.obxLOMaddLifeCycleContribution(QStringLiteral("author"), anne, day));
    QVERIFY(record.obxLOMremoveLifeCycleContribution(QStringLiteral("author"), anne, day));
    QVERIFY(record.obxLOMaddLifeCycleContribution(QStringLiteral("author"), anne, day));
    QVERIFY(!record.obxLOMaddLifeCycleContribution(QStringLiteral("author"), anne, day));
    record.obxLOMclearLifeCycleContributions();
    QVERIFY(record.obxLOMaddLifeCycleContribution(QStringLiteral("author"), anne, day));
    QCOMPARE(record.obxLOMgetLifeCycleContributionEntities(QStringLiteral("author"), day).size(), 1);

    // Credits cleared and read again from a second document.
    QVERIFY(record.obxLOMaddEducationalCredit(kFre, QStringLiteral("Dessins : Zoé")));
    // A repeated credit is reported as accepted but not stored again, so only the size of the list
    // tells the two cases apart.
    QVERIFY(record.obxLOMaddEducationalCredit(kFre, QStringLiteral("Dessins : Zoé")));
    QCOMPARE(record.obxLOMgetEducationalCredit(kFre).size(), 1);
    record.obxLOMclearEducationalCredit();
    QVERIFY(record.obxLOMaddEducationalCredit(kFre, QStringLiteral("Dessins : Zoé")));
    QCOMPARE(record.obxLOMgetEducationalCredit(kFre).size(), 1);

    // A second read starts from an empty record.
    QVERIFY(record.obxLOMimportFromByteArray(lomcrafted::technicalFormats(3)));
    QCOMPARE(record.obxLOMgetTechnicalFormat().size(), 3);
    QVERIFY(!record.obxLOMaddTechnicalFormat(QStringLiteral("image/x-2")));
    QVERIFY(record.obxLOMaddTechnicalFormat(QStringLiteral("image/png")));
}

// One element is one addition to the same taxon, in the order in which the additions are made.
typedef QList<LangString> Entries;
Q_DECLARE_METATYPE(Entries)

namespace {

// Lets a row write its texts as nested braces, language first and then its list of texts.
LangString entry(std::initializer_list<std::pair<QString, QStringList>> lines)
{
    LangString e;
    for (const auto &l : lines)
        e.insert(l.first, l.second);
    return e;
}

} // namespace

void TestLomLargeLists::taxonMergesReadAsWrittenLines_data()
{
    QTest::addColumn<Entries>("entries");
    const QString fre = kFre, eng = QStringLiteral("eng");
    QTest::newRow("languages added") << Entries{entry({{fre, {"Notion"}}}), entry({{eng, {"Idea"}}}),
                                                entry({{QStringLiteral("spa"), {"Idea"}}})};
    // The second entry replaces the texts of fre as a whole, so Notion is not kept beside Autre
    // and notion, while eng stays untouched.
    QTest::newRow("a language replaced") << Entries{entry({{fre, {"Notion"}}, {eng, {"Idea"}}}),
                                                    entry({{fre, {"Autre", "notion"}}})};
    QTest::newRow("texts holding a semicolon") << Entries{entry({{fre, {"a;b"}}}), entry({{eng, {"c;d", "e"}}})};
    // Keys and texts that make other lines: the record reads back what the text says.
    QTest::newRow("language holding a semicolon")
        << Entries{entry({{QStringLiteral("fr"), {"x"}}}), entry({{QStringLiteral("fr;e"), {"y"}}}),
                   entry({{QStringLiteral("f"), {"z"}}})};
    QTest::newRow("a language read as another, then replaced")
        << Entries{entry({{QStringLiteral("fr"), {"x"}}}), entry({{QStringLiteral("fr;e"), {"y"}}}),
                   entry({{QStringLiteral("fr"), {"z"}}})};
    // The second text contains a line break followed by fre;Autre, which once written looks like a
    // line of its own for fre.
    QTest::newRow("text holding a line break") << Entries{
        entry({{fre, {"\n  Notion\n"}}}), entry({{eng, {"Idea\nfre;Autre"}}}), entry({{QStringLiteral("a"), {"b"}}})};
    QTest::newRow("empty language and text")
        << Entries{entry({{QString(), {""}}}), entry({{fre, {""}}}), entry({{QString(), {"x"}}})};
}

// Compares the record with a plain model of the merge. The model writes the taxon and parses it
// again at each step, because odd keys or texts can change meaning on the way and a later entry
// must then act on the changed map. The record gets the same entries one call at a time.
void TestLomLargeLists::taxonMergesReadAsWrittenLines()
{
    QFETCH(Entries, entries);
    // What the record held when each merge wrote the taxon whole and read it back.
    QString written = obxLOMwriteTaxonLines(entries.first());
    // Starts at 1 because the first entry is the initial text; each row therefore needs at least
    // one entry.
    for (int i = 1; i < entries.size(); ++i) {
        LangString lines;
        obxLOMparseTaxonLines(lines, written);
        // Insert replaces the texts of a language already present, which is the merge rule the
        // record has to follow.
        for (auto it = entries.at(i).constBegin(); it != entries.at(i).constEnd(); ++it)
            lines.insert(it.key(), it.value());
        written = obxLOMwriteTaxonLines(lines);
    }
    LangString expected;
    obxLOMparseTaxonLines(expected, written);

    OmbrixSCOLOMFrV1 record;
    LangString source;
    source.insert(kFre, QStringList(QStringLiteral("Programme")));
    for (const LangString &e : entries)
        QVERIFY(record.obxLOMaddClassification(QStringLiteral("discipline"), source, QStringLiteral("ID"), e));
    // The path key is the source written as lines, here fre;Programme. A missing key at one of
    // these steps yields an empty value, so an entry filed elsewhere ends as a mismatch below.
    const QString text = record.obxLOMgetClassifications()
                             .value(QStringLiteral("LOMv1.0;discipline"))
                             .value(obxLOMwriteTaxonLines(source))
                             .value(QStringLiteral("ID"));
    LangString got;
    // Both sides are compared as parsed maps and not as text.
    obxLOMparseTaxonLines(got, text);
    QCOMPARE(got, expected);
}

void TestLomLargeLists::classificationsAfterAReadAreWhole()
{
    // Taxa added after a read, between reads of the table and after it is cleared, land in
    // their paths; the document written says the same.
    const QByteArray xml =
        lomcrafted::classification("<lom:string language=\"fre\">Programme</lom:string>",
                                   lomcrafted::taxon("A", "fre", "Notion A") + lomcrafted::taxon("B", "fre", "Notion B")
                                       + lomcrafted::taxon("A", "eng", "Idea A"));
    OmbrixSCOLOMFrV1 record;
    QVERIFY(record.obxLOMimportFromByteArray(xml));
    const QString purpose = QStringLiteral("LOMv1.0;discipline");
    const QString path = QStringLiteral("fre;Programme");
    // Taxon A comes twice in the document, in fre and then in eng with B between them; both end
    // under one identifier, with eng written before fre.
    QCOMPARE(record.obxLOMgetClassifications().value(purpose).value(path).value(QStringLiteral("A")),
             QStringLiteral("eng;Idea A\nfre;Notion A"));

    LangString source;
    source.insert(kFre, QStringList(QStringLiteral("Programme")));
    LangString other;
    other.insert(kFre, QStringList(QStringLiteral("Cycle 2")));
    QVERIFY(record.obxLOMaddClassification(QStringLiteral("discipline"), other, QStringLiteral("C"),
                                           entry({{kFre, {"Notion C"}}})));
    // Adds a language to a taxon that came from the read, after a new path was created, so the
    // older path must still be found and extended.
    QVERIFY(record.obxLOMaddClassification(QStringLiteral("discipline"), source, QStringLiteral("B"),
                                           entry({{QStringLiteral("spa"), {"Noción B"}}})));
    // Kept as the reference for the export and second import below.
    const OmbrixLOMClassifications table = record.obxLOMgetClassifications();
    QCOMPARE(table.value(purpose).size(), 2);
    QCOMPARE(table.value(purpose).value(path).value(QStringLiteral("B")), QStringLiteral("fre;Notion B\nspa;Noción B"));
    QCOMPARE(table.value(purpose).value(QStringLiteral("fre;Cycle 2")).value(QStringLiteral("C")),
             QStringLiteral("fre;Notion C"));

    OmbrixSCOLOMFrV1 again;
    QVERIFY(again.obxLOMimportFromByteArray(record.obxLOMexportAsByteArray()));
    QCOMPARE(again.obxLOMgetClassifications(), table);

    record.obxLOMclearClassifications();
    QVERIFY(record.obxLOMgetClassifications().isEmpty());
    // The same source and identifier as before the clear. Only Seule may come back: a leftover of
    // the old path would bring Notion B, the spa line or taxon A with it.
    QVERIFY(record.obxLOMaddClassification(QStringLiteral("discipline"), source, QStringLiteral("B"),
                                           entry({{kFre, {"Seule"}}})));
    // The outer parentheses are needed because the preprocessor would otherwise split the braced
    // initialiser at its commas into extra macro arguments.
    QCOMPARE(record.obxLOMgetClassifications().value(purpose).value(path),
             (QHash<QString, QString>{{QStringLiteral("B"), QStringLiteral("fre;Seule")}}));
}

// The test class is declared in a .cpp, so its moc output has to be included after it, as on the
// next line.
QTEST_GUILESS_MAIN(TestLomLargeLists)
#include "tst_lomlargelists.moc"
