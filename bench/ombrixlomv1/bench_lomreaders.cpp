// Reads hostile "lom.xml" documents and vCard texts that are large inside the bounds
// (thousands of entries of one list, folded lines). Anchors: for a document, Qt's XML
// tokenizer alone over the same bytes; for a vCard, splitting the same bytes into lines.
// Each read, its write back and its anchor run in turn, the order turning each round; prints
// the medians and spreads (lowest - highest) and the read's ratio to the anchor.
//   bench_lomreaders [ROUNDS=5] [NAME]   (NAME: only the rows whose name contains it)

#include "lomcrafted.h"
#include "ombrixscolomfrv1.h"
#include "vcard.h"
#include "../benchseries.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QXmlStreamReader>

#include <cstdio>
#include <functional>

namespace {

// The count whose document is about the given size (pieces grow by a digit now and then).
int countFor(const std::function<QByteArray(int)> &make, int bytes)
{
    const int small = make(1000).size() - make(0).size();
    return int(qint64(bytes) * 1000 / qMax(1, small));
}

int rounds = 5;

void lomRow(const char *name, const QByteArray &xml, int count)
{
    OmbrixSCOLOMFrV1 record;
    bool ok = true;
    const QVector<BenchSeries> ms = benchInterleaved(rounds, {[&] {
                                                                  QXmlStreamReader reader(xml);
                                                                  while (!reader.atEnd())
                                                                      reader.readNext();
                                                              },
                                                              [&] { ok = record.obxLOMimportFromByteArray(xml) && ok; },
                                                              [&] { record.obxLOMexportAsByteArray(); }});
    std::printf("%-50s %8d %6.2f MB  read %s ms, tokenizer %s ms, read / tokenizer %sx, write back %s ms%s\n", name,
                count, xml.size() / 1e6, qPrintable(ms.at(1).text(1)), qPrintable(ms.at(0).text(1)),
                qPrintable(benchRatios(ms.at(1), ms.at(0)).text(2)), qPrintable(ms.at(2).text(1)),
                ok ? "" : " (refused)");
    std::fflush(stdout);
}

void cardRow(const char *name, const QByteArray &text, int count)
{
    int cards = 0;
    int lines = 0;
    const QVector<BenchSeries> ms = benchInterleaved(
        rounds, {[&] { lines = text.split('\n').size(); }, [&] { cards = vCard::fromByteArray(text).size(); }});
    std::printf("%-50s %8d %6.2f MB  read %s ms, lines %s ms, read / lines %sx (%d card, %d lines)\n", name, count,
                text.size() / 1e6, qPrintable(ms.at(1).text(1)), qPrintable(ms.at(0).text(1)),
                qPrintable(benchRatios(ms.at(1), ms.at(0)).text(2)), cards, lines);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 5;
    const QByteArray only = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    auto wanted = [&](const char *name) { return only.isEmpty() || QByteArray(name).contains(only); };
    const int twoMB = 2 * 1000 * 1000;

    std::printf("%d interleaved rounds; median (lowest - highest)\n%-50s %8s %9s\n", rounds, "document", "entries",
                "size");
    struct Lom
    {
        const char *name;
        std::function<QByteArray(int)> make;
        int count;
    };
    const Lom loms[] = {
        {"one contribute, 10,000 entities", lomcrafted::oneContributeOfEntities, 10000},
        {"one contribute, 40,000 entities", lomcrafted::oneContributeOfEntities, 40000},
        {"one contribute, 8 MB of entities", lomcrafted::oneContributeOfEntities,
         countFor(lomcrafted::oneContributeOfEntities, 8 * 1000 * 1000)},
        {"contributes of one role and date, 2 MB", lomcrafted::contributesOfOneRoleAndDate,
         countFor(lomcrafted::contributesOfOneRoleAndDate, twoMB)},
        {"technical formats, 2 MB", lomcrafted::technicalFormats, countFor(lomcrafted::technicalFormats, twoMB)},
        {"technical locations, 2 MB", lomcrafted::technicalLocations, countFor(lomcrafted::technicalLocations, twoMB)},
        {"general keywords, 2 MB", lomcrafted::keywords, countFor(lomcrafted::keywords, twoMB)},
        {"general descriptions, 2 MB", lomcrafted::descriptions, countFor(lomcrafted::descriptions, twoMB)},
        {"LOM-FR credits, 2 MB", lomcrafted::credits, countFor(lomcrafted::credits, twoMB)},
        {"classification, large source and its taxa, 2 MB", lomcrafted::taxaOfALargeSource,
         countFor(lomcrafted::taxaOfALargeSource, twoMB)},
        {"classification, one taxon in many languages, 2 MB", lomcrafted::taxonInManyLanguages,
         countFor(lomcrafted::taxonInManyLanguages, twoMB)},
        {"one folded entity, 2 MB", lomcrafted::foldedEntity, countFor(lomcrafted::foldedEntity, twoMB)},
    };
    for (const Lom &l : loms)
        if (wanted(l.name))
            lomRow(l.name, l.make(l.count), l.count);

    if (wanted("vCard folded lines, 400,000"))
        cardRow("vCard folded lines, 400,000", lomcrafted::foldedCard(400000), 400000);
    if (wanted("vCard soft breaks, 400,000"))
        cardRow("vCard soft breaks, 400,000", lomcrafted::softBreakCard(400000), 400000);
    if (wanted("vCard quoted-printable line, 300,000 parameters and values"))
        cardRow("vCard quoted-printable line, 300,000 parameters and values",
                lomcrafted::manyParametersAndValues(300000), 300000);
    return 0;
}
