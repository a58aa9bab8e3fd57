// Writes and reads a unit's full ScoLOMFr record ("lom.xml" with 50 contributions and 20
// classifications) and prints records per second for each step.

#include "ombrixscolomfrv1.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <ctime>
#include <functional>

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

void fill(OmbrixSCOLOMFrV1 &r)
{
    r.obxLOMsetGeneralIdentifierEntry(QStringLiteral("https://media.example.org/units/42"));
    r.obxLOMsetGeneralTitle(QStringLiteral("fre"), QStringLiteral("Le chat à relier"));
    r.obxLOMsetGeneralTitle(QStringLiteral("eng"), QStringLiteral("Join the cat"));
    r.obxLOMsetGeneralLanguage(QStringLiteral("fre"));
    r.obxLOMsetGeneralDescription(QStringLiteral("fre"),
                                  QStringLiteral("Relier les points de 1 à 20 pour voir le chat."));
    for (const char *k : {"nombres", "animaux", "chat", "suite numérique"})
        r.obxLOMaddGeneralKeyword(QStringLiteral("fre"), QString::fromUtf8(k));
    r.obxLOMsetGeneralStructure(QStringLiteral("atomic"));
    r.obxLOMsetGeneralAggregationLevel(QStringLiteral("1"));
    r.obxLOMaddGeneralDocumentType(QStringLiteral("ressource interactive"));
    r.obxLOMaddGeneralResourceType(QStringLiteral("image numérique"));
    r.obxLOMsetLifeCycleVersion(QStringLiteral("fre"), QStringLiteral("1.0"));
    r.obxLOMsetLifeCycleStatus(QStringLiteral("final"));
    const QStringList roles = r.obxLOMgetLifeCycleContributionRoleVocabulary().keys();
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
    for (int i = 0; i < 20; ++i) {
        LangString source;
        source.insert(QStringLiteral("fre"), QStringList() << QStringLiteral("Programme cycle %1").arg(1 + i % 3));
        LangString entry;
        entry.insert(QStringLiteral("fre"), QStringList() << QStringLiteral("Notion %1").arg(i));
        r.obxLOMaddClassification(i % 2 ? QStringLiteral("enseignement") : QStringLiteral("discipline"), source,
                                  QStringLiteral("ID-%1").arg(i), entry);
    }
}

double threadCpuSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// Runs the step for about a second and prints its rate. CPU time of this thread is given
// beside wall time: on a busy machine the wall figure mostly measures the other processes.
void measure(const char *what, const std::function<void()> &step)
{
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = threadCpuSeconds();
    qint64 n = 0;
    while (timer.elapsed() < 1000) {
        step();
        ++n;
    }
    const double wall = timer.nsecsElapsed() / 1e9;
    const double cpu = threadCpuSeconds() - cpuStart;
    std::printf("%-44s %8.0f records/s (CPU %8.0f)  %7.3f ms/record (CPU %7.3f)\n", what, n / wall, n / cpu,
                1000.0 * wall / n, 1000.0 * cpu / n);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    OmbrixSCOLOMFrV1 record;
    fill(record);
    const QByteArray xml = record.obxLOMexportAsByteArray();
    std::printf("lom.xml: %d bytes, %d contributions, 20 classifications\n", int(xml.size()),
                int(record.obxLOMgetEntities().size() - 1));
    // With a path argument the document is also saved there, for a look or a profile.
    if (argc > 1) {
        QFile out(QString::fromLocal8Bit(argv[1]));
        if (out.open(QIODevice::WriteOnly))
            out.write(xml);
    }

    measure("write (obxLOMexportAsByteArray)", [&] { record.obxLOMexportAsByteArray(); });
    OmbrixSCOLOMFrV1 reused;
    measure("read into an existing record", [&] { reused.obxLOMimportFromByteArray(xml); });
    measure("read into a new record (construction incl.)", [&] {
        OmbrixSCOLOMFrV1 fresh;
        fresh.obxLOMimportFromByteArray(xml);
    });
    measure("new record alone", [&] { OmbrixSCOLOMFrV1 fresh; });
    return 0;
}
