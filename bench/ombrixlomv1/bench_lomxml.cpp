// Writes and reads a unit's full ScoLOMFr record ("lom.xml" with 50 contributions and 20
// classifications). Anchor: Qt's XML tokenizer (QXmlStreamReader) reading the same bytes, the
// floor of any reader of them. The steps and the anchor run in turn, 200 calls a turn, the
// order turning each round; prints the milliseconds per record, median and spread
// (lowest - highest), and the ratio to the anchor of the same round.
//   bench_lomxml [ROUNDS=9] [FILE]   (FILE: the document is saved there too)

#include "ombrixscolomfrv1.h"
#include "../benchseries.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

vCard person(int i)
{
    vCard card;
    card.addProperty(vCardProperty::createName(QStringLiteral("Prénom%1").arg(i), QStringLiteral("Nom%1").arg(i)));
    card.addProperty(vCardProperty(QStringLiteral("FN"), QStringLiteral("Prénom%1 Nom%1").arg(i), QList<vCardParam>()));
    card.addProperty(vCardProperty(QStringLiteral("EMAIL"), QStringLiteral("p%1@ecole.example.org").arg(i),
                                   QStringLiteral("INTERNET")));
    card.addProperty(vCardProperty::createOrganization(QStringLiteral("École %1").arg(i % 5)));
    return card;
}

// The content is fixed, with no clock or random value, so that two runs of the same build fill the
// record with the same calls.
void fill(OmbrixSCOLOMFrV1 &r)
{
    r.obxLOMsetGeneralIdentifierEntry(QStringLiteral("https://media.example.org/units/42"));
    r.obxLOMsetGeneralTitle(QStringLiteral("fre"), QStringLiteral("Le chat à relier"));
    r.obxLOMsetGeneralTitle(QStringLiteral("eng"), QStringLiteral("Join the cat"));
    r.obxLOMsetGeneralLanguage(QStringLiteral("fre"));
    r.obxLOMsetGeneralDescription(QStringLiteral("fre"),
                                  QStringLiteral("Relier les points de 1 à 20 pour voir le chat."));
    // The loop runs over plain char literals, which QStringLiteral cannot take from a variable;
    // fromUtf8 decodes the accented one.
    for (const char *k : {"nombres", "animaux", "chat", "suite numérique"})
        r.obxLOMaddGeneralKeyword(QStringLiteral("fre"), QString::fromUtf8(k));
    r.obxLOMsetGeneralStructure(QStringLiteral("atomic"));
    r.obxLOMsetGeneralAggregationLevel(QStringLiteral("1"));
    r.obxLOMaddGeneralDocumentType(QStringLiteral("ressource interactive"));
    r.obxLOMaddGeneralResourceType(QStringLiteral("image numérique"));
    r.obxLOMsetLifeCycleVersion(QStringLiteral("fre"), QStringLiteral("1.0"));
    r.obxLOMsetLifeCycleStatus(QStringLiteral("final"));
    // The roles come from the record's own vocabulary rather than from a list kept here. It must
    // hold at least one key, since its size is the divisor below.
    const QStringList roles = r.obxLOMgetLifeCycleContributionRoleVocabulary().keys();
    // Roles repeat once the vocabulary is used up, and the dates run from 1 to 10 January 2024: i
    // = 13 gives person(13), dated 4 January.
    for (int i = 0; i < 50; ++i)
        r.obxLOMaddLifeCycleContribution(roles.at(i % roles.size()), person(i), QDate(2024, 1, 1).addDays(i % 10));
    r.obxLOMaddTechnicalFormat(QStringLiteral("application/zip"));
    r.obxLOMsetTechnicalSize(QStringLiteral(" 412 Ko"));
    r.obxLOMaddEducationalLearningResourceType(QStringLiteral("exercice"));
    r.obxLOMaddEducationalContext(QStringLiteral("enseignement primaire"));
    r.obxLOMaddEducationalTypicalAgeRange(QStringLiteral("fre"), QStringLiteral("5-7"));
    r.obxLOMsetEducationalTypicalLearningTime(20);
    r.obxLOMaddEducationalActivity(QStringLiteral("s'exercer"));
    r.obxLOMaddEducationalCredit(QStringLiteral("fre"), QStringLiteral("Dessins : Zoé"));
    r.obxLOMaddEducationalPlace(QStringLiteral("en salle de classe"));
    r.obxLOMaddEducationalMethod(QStringLiteral("en autonomie"));
    r.obxLOMaddEducationalTool(QStringLiteral("tablette informatique"));
    r.obxLOMsetRightsCost(QStringLiteral("no"));
    r.obxLOMsetRightsDescription(QStringLiteral("fre"), QStringLiteral("Licence CC BY-SA"));
    // Odd numbers go to "enseignement" and even ones to "discipline", ten of each; i = 7 gives
    // "enseignement", "Programme cycle 2", "ID-7" and "Notion 7".
    for (int i = 0; i < 20; ++i) {
        LangString source;
        source.insert(QStringLiteral("fre"), QStringList() << QStringLiteral("Programme cycle %1").arg(1 + i % 3));
        LangString entry;
        entry.insert(QStringLiteral("fre"), QStringList() << QStringLiteral("Notion %1").arg(i));
        r.obxLOMaddClassification(i % 2 ? QStringLiteral("enseignement") : QStringLiteral("discipline"), source,
                                  QStringLiteral("ID-%1").arg(i), entry);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    OmbrixSCOLOMFrV1 record;
    fill(record);
    // Exported once, ahead of the timing, so that the anchor and both reading steps work on the
    // same bytes.
    const QByteArray xml = record.obxLOMexportAsByteArray();
    std::printf("lom.xml: %d bytes, %d contributions, 20 classifications\n", int(xml.size()),
                int(record.obxLOMgetEntities().size() - 1));
    // toInt() gives 0 for text that is not a number, so "abc", "0" and "-3" all run one round; 9
    // holds only when the argument is absent.
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 9;
    if (argc > 2) {
        QFile out(QString::fromLocal8Bit(argv[2]));
        // If the file cannot be opened, the bench goes on without the copy.
        if (out.open(QIODevice::WriteOnly))
            out.write(xml);
    }

    // Built outside the timed steps, so its construction is not counted; from the second call on,
    // the import meets a record that has already been read into.
    OmbrixSCOLOMFrV1 reused;
    const QVector<BenchSeries> ms = benchInterleaved(
        rounds,
        {[&] {
             // Walks through the tokens and keeps nothing. atEnd() also turns true on a parse
             // error, so the loop ends on malformed input too.
             QXmlStreamReader reader(xml);
             while (!reader.atEnd())
                 reader.readNext();
         },
         [&] { record.obxLOMexportAsByteArray(); }, [&] { reused.obxLOMimportFromByteArray(xml); },
         [&] {
             // Construction and destruction both fall inside the timed call. The last step times
             // them alone, so subtracting it from this one leaves roughly the cost of the read.
             OmbrixSCOLOMFrV1 fresh;
             fresh.obxLOMimportFromByteArray(xml);
         },
         [] { OmbrixSCOLOMFrV1 fresh; }},
        200);
    // These labels are matched to the steps above by position. The loop below is bounded by the
    // number of series, so a step added there needs its name here.
    const char *names[] = {"anchor: Qt's tokenizer over the bytes", "write (obxLOMexportAsByteArray)",
                           "read into an existing record", "read into a new record (construction incl.)",
                           "new record alone"};
    std::printf("%d interleaved rounds; ms per record, median (lowest - highest), and / the anchor:\n", rounds);
    for (int i = 0; i < ms.size(); ++i) {
        std::printf("  %-44s %s ms", names[i], qPrintable(ms.at(i).text(3)));
        // Step 0 is the anchor itself, whose ratio would just be 1.
        if (i > 0)
            std::printf("  %sx", qPrintable(benchRatios(ms.at(i), ms.at(0)).text(2)));
        std::printf("\n");
    }
    return 0;
}
