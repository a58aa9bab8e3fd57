// A unit's record written as "lom.xml" and read into a fresh record gives back every value.

#include "lomsnapshot.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace lomtest;

namespace {

// A QVERIFY that fails inside a helper returns from that helper only, not from the test that
// called it. The record is then left partly filled, and the caller has to ask
// QTest::currentTestFailed() to find out.
void fillGeneral(OmbrixSCOLOMFrV1 &r)
{
    r.obxLOMsetGeneralIdentifierCatalog(QStringLiteral("URI"));
    r.obxLOMsetGeneralIdentifierEntry(QStringLiteral("https://media.example.org/units/42"));
    r.obxLOMsetGeneralTitle(QStringLiteral("fre"), QStringLiteral("Le chat à relier"));
    // The text holds the five characters that XML escapes and one above U+FFFF, which QString
    // keeps as two UTF-16 units. A missed escape or a split pair would change the title read back.
    r.obxLOMsetGeneralTitle(QStringLiteral("spa"), QStringLiteral("<gato> & \"puntos\" 'uno' \U0001F431"));
    // Here the language is given by its French name instead of a code. roundTripThroughFile() does
    // the same when reading: it asks for "Français" and gets the title stored under "fre".
    r.obxLOMsetGeneralTitle(QStringLiteral("Anglais"), QStringLiteral("Join the cat"));
    r.obxLOMsetGeneralLanguage(QStringLiteral("fre"));
    r.obxLOMaddGeneralLanguage(QStringLiteral("eng"));
    QVERIFY(r.obxLOMsetGeneralDescription(QStringLiteral("fre"), QStringLiteral("Relier les points de 1 à 20.")));
    // A second text in a language that already has one: reading must append it, because replacing
    // would leave one of the two "fre" descriptions.
    QVERIFY(r.obxLOMaddGeneralDescription(QStringLiteral("fre"), QStringLiteral("Deuxième description")));
    QVERIFY(r.obxLOMaddGeneralDescription(QStringLiteral("eng"), QStringLiteral("Join the dots")));
    QVERIFY(r.obxLOMaddGeneralKeyword(QStringLiteral("fre"), QStringLiteral("nombres")));
    QVERIFY(r.obxLOMaddGeneralKeyword(QStringLiteral("fre"), QStringLiteral("animaux")));
    QVERIFY(r.obxLOMaddGeneralKeyword(QStringLiteral("eng"), QStringLiteral("numbers")));
    QVERIFY(r.obxLOMsetGeneralCoverage(QStringLiteral("fre"), QStringLiteral("France")));
    QVERIFY(r.obxLOMsetGeneralStructure(QStringLiteral("atomic")));
    QVERIFY(r.obxLOMsetGeneralAggregationLevel(QStringLiteral("2")));
    QVERIFY(r.obxLOMaddGeneralDocumentType(QStringLiteral("image")));
    QVERIFY(r.obxLOMaddGeneralDocumentType(QStringLiteral("ressource interactive")));
    QVERIFY(r.obxLOMaddGeneralResourceType(QStringLiteral("article")));
    QVERIFY(r.obxLOMaddGeneralResourceType(QStringLiteral("banque d'images")));
}

void fillLifeCycle(OmbrixSCOLOMFrV1 &r)
{
    QVERIFY(r.obxLOMsetLifeCycleVersion(QStringLiteral("fre"), QStringLiteral("1.2")));
    QVERIFY(r.obxLOMsetLifeCycleStatus(QStringLiteral("final")));
    const QDate d(2024, 9, 2);
    // Two different authors on one date: the second must not be taken for the first.
    QVERIFY(r.obxLOMaddLifeCycleContribution(QStringLiteral("author"),
                                             person(QStringLiteral("Claire Martin"), QStringLiteral("Martin"),
                                                    QStringLiteral("Claire"), QStringLiteral("claire@example.org")),
                                             d));
    // The French label goes in beside the key "author" used above. Both cards come back under
    // "author" in roundTripThroughFile(), so label and key must lead to the same role.
    QVERIFY(r.obxLOMaddLifeCycleContribution(QStringLiteral("auteur"),
                                             person(QStringLiteral("Jean Dupont"), QStringLiteral("Dupont"),
                                                    QStringLiteral("Jean"), QStringLiteral("jean@example.org")),
                                             d));
    // The two null strings leave the card without name parts, as for an institution, so the
    // formatted name alone has to carry it through the export.
    QVERIFY(r.obxLOMaddLifeCycleContribution(QStringLiteral("diffuseur"),
                                             person(QStringLiteral("École Jules Ferry"), QString(), QString()),
                                             QDate(2024, 10, 1)));
    vCard zoe = person(QStringLiteral("Zoé Lefèvre"), QStringLiteral("Lefèvre"), QStringLiteral("Zoé"));
    // The value has a colon, which also separates name from value in a vCard line, and then an
    // ampersand and angle brackets, which XML must escape. It has to pass through both layers
    // unchanged.
    zoe.addProperty(vCardProperty(QStringLiteral("URL"), QStringLiteral("https://zoe.example.org:8443/a?b=1&c=<2>")));
    zoe.addProperty(vCardProperty::createAddress(QStringLiteral("1 rue Haute"), QStringLiteral("Lyon"), QString(),
                                                 QStringLiteral("69001"), QStringLiteral("France")));
    // This date is earlier than those already added, so the order of adding differs from the order
    // of dates.
    QVERIFY(r.obxLOMaddLifeCycleContribution(QStringLiteral("contributeur"), zoe, QDate(2023, 1, 31)));
    // The role label itself contains a slash, and the date is the one the two authors have, so a
    // date alone does not identify a contribution.
    QVERIFY(r.obxLOMaddLifeCycleContribution(QStringLiteral("diffuseur/distributeur"),
                                             person(QStringLiteral("Académie"), QString(), QString()), d));
}

void fillStatusOnly(OmbrixSCOLOMFrV1 &r)
{
    // No version is set, so the status by itself must be enough for the lifeCycle category to be
    // written.
    QVERIFY(r.obxLOMsetLifeCycleStatus(QStringLiteral("draft")));
}

void fillTechnical(OmbrixSCOLOMFrV1 &r)
{
    QVERIFY(r.obxLOMaddTechnicalFormat(QStringLiteral("application/zip")));
    QVERIFY(r.obxLOMaddTechnicalFormat(QStringLiteral("image/png")));
    // The value starts with a space. If the setter keeps it and the reader trims it, the two
    // snapshots differ.
    r.obxLOMsetTechnicalSize(QStringLiteral(" 4 Ko"));
    r.obxLOMaddTechnicalLocation(QStringLiteral("https://box.example.org/f/1"));
    r.obxLOMaddTechnicalLocation(QStringLiteral("https://media.example.org/u/1"));
}

void fillEducational(OmbrixSCOLOMFrV1 &r)
{
    // This is the full "source;value" form. The bare key is covered by educationalElements() in
    // the XML test.
    r.obxLOMsetEducationalInteractivityType(QStringLiteral("LOMv1.0;active"));
    QVERIFY(r.obxLOMaddEducationalLearningResourceType(QStringLiteral("exercice")));
    QVERIFY(r.obxLOMaddEducationalLearningResourceType(QStringLiteral("démonstration")));
    QVERIFY(r.obxLOMaddEducationalLearningResourceType(QStringLiteral("jeu éducatif")));
    r.obxLOMsetEducationalInteractivityLevel(QStringLiteral("medium"));
    r.obxLOMsetEducationalSemanticDensity(QStringLiteral("low"));
    QVERIFY(r.obxLOMaddEducationalIntendedEndUserRole(QStringLiteral("learner")));
    QVERIFY(r.obxLOMaddEducationalIntendedEndUserRole(QStringLiteral("teacher")));
    QVERIFY(r.obxLOMaddEducationalContext(QStringLiteral("école")));
    QVERIFY(r.obxLOMaddEducationalContext(QStringLiteral("enseignement primaire")));
    QVERIFY(r.obxLOMaddEducationalTypicalAgeRange(QStringLiteral("fre"), QStringLiteral("5-7")));
    QVERIFY(r.obxLOMaddEducationalTypicalAgeRange(QStringLiteral("fre"), QStringLiteral("6-8")));
    QVERIFY(r.obxLOMsetEducationalDifficulty(QStringLiteral("easy")));
    // The argument is in minutes: 90 is read back as 1:30.
    r.obxLOMsetEducationalTypicalLearningTime(90);
    QVERIFY(r.obxLOMaddEducationalDescription(QStringLiteral("fre"), QStringLiteral("En autonomie")));
    QVERIFY(r.obxLOMaddEducationalDescription(QStringLiteral("fre"), QStringLiteral("Avec l'enseignant")));
    r.obxLOMaddEducationalLanguage(QStringLiteral("fre"));
    QVERIFY(r.obxLOMaddEducationalActivity(QStringLiteral("apprendre")));
    QVERIFY(r.obxLOMaddEducationalActivity(QStringLiteral("expérimenter")));
    // Two credits in one language and one in another check both the list within a language and the
    // separation between languages.
    QVERIFY(r.obxLOMaddEducationalCredit(QStringLiteral("fre"), QStringLiteral("Dessins : Zoé")));
    QVERIFY(r.obxLOMaddEducationalCredit(QStringLiteral("fre"), QStringLiteral("Sons : Jean")));
    QVERIFY(r.obxLOMaddEducationalCredit(QStringLiteral("eng"), QStringLiteral("Drawings: Zoé")));
    QVERIFY(r.obxLOMaddEducationalPlace(QStringLiteral("en salle de classe")));
    QVERIFY(r.obxLOMaddEducationalMethod(QStringLiteral("en autonomie")));
    QVERIFY(r.obxLOMaddEducationalMethod(QStringLiteral("en groupe")));
    QVERIFY(r.obxLOMaddEducationalTool(QStringLiteral("tablette informatique")));
}

// Nothing that the LOM base writes in educational: the profile elements need their own
// educational element.
void fillProfileEducationalOnly(OmbrixSCOLOMFrV1 &r)
{
    QVERIFY(r.obxLOMaddEducationalActivity(QStringLiteral("lire")));
    QVERIFY(r.obxLOMaddEducationalCredit(QStringLiteral("fre"), QStringLiteral("Textes : Anne")));
    QVERIFY(r.obxLOMaddEducationalPlace(QStringLiteral("en milieu familial")));
    QVERIFY(r.obxLOMaddEducationalTool(QStringLiteral("ordinateur")));
    // A category of the LOM base is filled as well, so the educational element made for the
    // profile values has to fit into a document that holds more than itself.
    fillTechnical(r);
}

void fillRights(OmbrixSCOLOMFrV1 &r)
{
    // This value is the French label while the next setter gets the English key; both forms have
    // to be accepted.
    QVERIFY(r.obxLOMsetRightsCost(QStringLiteral("non")));
    QVERIFY(r.obxLOMsetRightsCopyrightAndOtherRestrictions(QStringLiteral("yes")));
    r.obxLOMsetRightsDescription(QStringLiteral("fre"), QStringLiteral("Licence CC BY-SA"));
    r.obxLOMsetRightsDescription(QStringLiteral("eng"), QStringLiteral("CC BY-SA licence"));
}

void fillRelation(OmbrixSCOLOMFrV1 &r)
{
    QVERIFY(r.obxLOMsetRelationKind(QStringLiteral("a pour logo")));
    // Resources are kept as "catalog;entry", and this entry has semicolons of its own. The split
    // must come at the first one: catalog "URI", then everything after it as the entry, including
    // "b?c=1" and "2".
    r.obxLOMaddRelationResource(QStringLiteral("URI"), QStringLiteral("https://example.org/a;b?c=1;2"));
    r.obxLOMaddRelationResource(QStringLiteral("ISBN"), QStringLiteral("978-2-01-000000-0"));
    r.obxLOMaddRelationResourceDescription(QStringLiteral("fre"), QStringLiteral("Le logo de l'école"));
    r.obxLOMaddRelationResourceDescription(QStringLiteral("eng"), QStringLiteral("The school logo"));
}

void fillRelationIdentifiersOnly(OmbrixSCOLOMFrV1 &r)
{
    // With no kind and no description, the identifier alone must make the relation category
    // appear.
    r.obxLOMaddRelationResource(QStringLiteral("URI"), QStringLiteral("https://example.org/other"));
}

void fillClassification(OmbrixSCOLOMFrV1 &r)
{
    // A classification is nested: purpose, then source, then taxon id, then the entry's texts by
    // language. Source and entry are both given in two languages here, so neither level can get by
    // with one text.
    LangString source = lang(QStringLiteral("fre"), QStringList() << QStringLiteral("Programmes 2020"));
    source.insert(QStringLiteral("eng"), QStringList() << QStringLiteral("Curriculum 2020"));
    LangString entry = lang(QStringLiteral("fre"), QStringList() << QStringLiteral("Nombres et calculs"));
    entry.insert(QStringLiteral("eng"), QStringList() << QStringLiteral("Numbers"));
    QVERIFY(r.obxLOMaddClassification(QStringLiteral("notion"), source, QStringLiteral("N1"), entry));
    // Same purpose and same source as N1 but a new id: the taxon must join N1 under that source
    // and not take its place.
    QVERIFY(r.obxLOMaddClassification(QStringLiteral("notion"), source, QStringLiteral("N2"),
                                      lang(QStringLiteral("fre"), QStringList() << QStringLiteral("Dénombrer"))));
    QVERIFY(r.obxLOMaddClassification(
        QStringLiteral("enseignement"), lang(QStringLiteral("fre"), QStringList() << QStringLiteral("Cycle 2")),
        QStringLiteral("C2-MATH"), lang(QStringLiteral("fre"), QStringList() << QStringLiteral("Mathématiques"))));
    r.obxLOMsetClassificationDescription(QStringLiteral("fre"), QStringLiteral("Classement officiel"));
    QVERIFY(r.obxLOMsetClassificationKeyword(QStringLiteral("fre"), QStringLiteral("calcul")));
    QVERIFY(r.obxLOMsetClassificationKeyword(QStringLiteral("eng"), QStringLiteral("arithmetic")));
}

void fillClassificationTextsOnly(OmbrixSCOLOMFrV1 &r)
{
    // These texts belong to no purpose, so there is no taxon to hang them on, and they must still
    // be written and read back.
    r.obxLOMsetClassificationDescription(QStringLiteral("fre"), QStringLiteral("Sans classement"));
    QVERIFY(r.obxLOMsetClassificationKeyword(QStringLiteral("fre"), QStringLiteral("divers")));
}

void fillEverything(OmbrixSCOLOMFrV1 &r)
{
    // The fillers touch separate categories. If one stops at a failed check, the following ones
    // still run, and the test is already marked as failed.
    fillGeneral(r);
    fillLifeCycle(r);
    fillTechnical(r);
    fillEducational(r);
    fillRights(r);
    fillRelation(r);
    fillClassification(r);
}

// A plain function pointer, so that a filler can be a value in a test data column.
typedef void (*Filler)(OmbrixSCOLOMFrV1 &);

} // namespace

// Columns store their values through QMetaType, so the type must be declared before addColumn and
// QFETCH use it. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Filler)

class TestLomRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void roundTripThroughFile();
    void largeRecord();
};

void TestLomRoundTrip::roundTrip_data()
{
    QTest::addColumn<Filler>("fill");
    // The cast gives the value exactly the column's type; a bare function name would be deduced as
    // a function type, which does not match Filler.
    QTest::newRow("general") << Filler(fillGeneral);
    QTest::newRow("lifeCycle") << Filler(fillLifeCycle);
    QTest::newRow("status without version") << Filler(fillStatusOnly);
    QTest::newRow("technical") << Filler(fillTechnical);
    QTest::newRow("educational") << Filler(fillEducational);
    QTest::newRow("profile educational elements only") << Filler(fillProfileEducationalOnly);
    QTest::newRow("rights") << Filler(fillRights);
    QTest::newRow("relation") << Filler(fillRelation);
    QTest::newRow("relation identifiers only") << Filler(fillRelationIdentifiersOnly);
    QTest::newRow("classification") << Filler(fillClassification);
    QTest::newRow("classification texts without purpose") << Filler(fillClassificationTextsOnly);
    QTest::newRow("every field") << Filler(fillEverything);
}

void TestLomRoundTrip::roundTrip()
{
    QFETCH(Filler, fill);
    OmbrixSCOLOMFrV1 written;
    fill(written);
    // The filler's own checks cannot end this function, so without this test a partly filled
    // record would be compared and could hide the real cause.
    if (QTest::currentTestFailed())
        return;
    const QByteArray xml = written.obxLOMexportAsByteArray();
    QVERIFY(!xml.isEmpty());

    OmbrixSCOLOMFrV1 read;
    QVERIFY(read.obxLOMimportFromByteArray(xml));
    // Both snapshots are taken before the two exports compared at the end. A getter can store a
    // value, as when asking a new record for its languages stores "fre", so comparing with the
    // earlier xml could show a difference that reading did not cause.
    const QStringList before = snapshot(&written);
    const QStringList after = snapshot(&read);
    // On failure the message gives the first differing entry and the whole document, which shows
    // whether the value was lost in writing or in reading.
    QVERIFY2(before == after,
             qPrintable(firstDifference(before, after) + QStringLiteral("\n") + QString::fromUtf8(xml)));
    // Writing the record read back gives the same document.
    QCOMPARE(QString::fromUtf8(read.obxLOMexportAsByteArray()), QString::fromUtf8(written.obxLOMexportAsByteArray()));
}

void TestLomRoundTrip::roundTripThroughFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The records are held through the base type, so export and import are called as code that
    // knows only the base would call them. The cast below is valid because the object was created
    // as OmbrixSCOLOMFrV1.
    QSharedPointer<OmbrixLOMV1> written(new OmbrixSCOLOMFrV1);
    fillEverything(*static_cast<OmbrixSCOLOMFrV1 *>(written.data()));
    const QString path = dir.filePath(QStringLiteral("lom.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(written->obxLOMexportAsByteArray());
    // Closing flushes the buffered bytes; the import opens the path on its own and would otherwise
    // see a short file.
    file.close();

    QSharedPointer<OmbrixLOMV1> read(new OmbrixSCOLOMFrV1);
    QVERIFY(read->obxLOMimportFromFile(path));
    QCOMPARE(snapshot(read.data()), snapshot(written.data()));

    // What the unit file takes from it.
    const QList<QDate> dates = read->obxLOMgetLifeCycleContributionDates(QStringLiteral("author"));
    // Two authors on one day give one date, not two.
    QCOMPARE(dates, QList<QDate>() << QDate(2024, 9, 2));
    // Both cards are expected under that date, in the order in which they were added.
    const QList<vCard> authors = read->obxLOMgetLifeCycleContributionEntities(QStringLiteral("author"), dates.first());
    QCOMPARE(authors.size(), 2);
    QCOMPARE(authors.first().formattedName(), QStringLiteral("Claire Martin"));
    QCOMPARE(authors.last().property(QStringLiteral("EMAIL")).value(), QStringLiteral("jean@example.org"));
    QCOMPARE(read->obxLOMgetGeneralTitle(QStringLiteral("Français")), QStringLiteral("Le chat à relier"));
}

// The bench's record: 50 contributions and 20 classifications.
void TestLomRoundTrip::largeRecord()
{
    OmbrixSCOLOMFrV1 written;
    fillEverything(written);
    // The roles come from the record's own vocabulary, so each key used is one it knows, whatever
    // their number.
    const QStringList roles = written.obxLOMgetLifeCycleContributionRoleVocabulary().keys();
    // Roles and dates repeat while names do not. For i = 8 the card is "Personne 8" and the date
    // 2020-01-02, since 8 % 7 is 1. Cards that share role and date must be kept side by side.
    for (int i = 0; i < 50; ++i) {
        const QString name = QStringLiteral("Personne %1").arg(i);
        QVERIFY(written.obxLOMaddLifeCycleContribution(
            roles.at(i % roles.size()), person(name, QStringLiteral("Nom%1").arg(i), QStringLiteral("Prénom")),
            QDate(2020, 1, 1).addDays(i % 7)));
    }
    // Three sources share twenty taxa: i % 3 gives 7 to "Source 0", 7 to "Source 1" and 6 to
    // "Source 2". The ids T0 to T19 are distinct, so none may overwrite another.
    for (int i = 0; i < 20; ++i)
        QVERIFY(written.obxLOMaddClassification(
            QStringLiteral("discipline"),
            lang(QStringLiteral("fre"), QStringList() << QStringLiteral("Source %1").arg(i % 3)),
            QStringLiteral("T%1").arg(i),
            lang(QStringLiteral("fre"), QStringList() << QStringLiteral("Taxon %1").arg(i))));
    OmbrixSCOLOMFrV1 read;
    QVERIFY(read.obxLOMimportFromByteArray(written.obxLOMexportAsByteArray()));
    QCOMPARE(snapshot(&read), snapshot(&written));
    QCOMPARE(read.obxLOMgetEntities().size(), written.obxLOMgetEntities().size());
}

// The tests need no application object or event loop, hence the APPLESS form. The moc output is
// included below because the Q_OBJECT class is defined in a .cpp.
QTEST_APPLESS_MAIN(TestLomRoundTrip)
#include "tst_lomroundtrip.moc"
