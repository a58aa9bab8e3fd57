// Characters beyond the BMP survive "lom.xml" even where the process drops invalid DOM
// characters (as the XML-RPC object sets it); only what XML forbids is dropped.

#include "logcapture.h"
#include "lomsnapshot.h"

#include <QDomImplementation>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

using namespace lomtest;

namespace {

// The values index the profile name table in keepsText_data() and travel through an int column, so
// they must stay contiguous from zero and in the same order as that table.
enum Profile { Lom, LomFr, ScoLomFr };
// Same rule as Profile, with the field name table. setField() and getField() treat Contributor as
// their default branch, so a new value needs its own case in both.
enum Field { Title, Description, Keyword, Contributor };

// Identified, as the French profiles write only identified records.
std::unique_ptr<OmbrixLOMV1> makeRecord(int profile)
{
    std::unique_ptr<OmbrixLOMV1> record;
    if (profile == LomFr)
        record.reset(new OmbrixLOMFrV1);
    else if (profile == ScoLomFr)
        record.reset(new OmbrixSCOLOMFrV1);
    else
        record.reset(new OmbrixLOMV1);
    record->obxLOMsetGeneralIdentifierCatalog(QStringLiteral("URI"));
    record->obxLOMsetGeneralIdentifierEntry(QStringLiteral("https://media.example.org/units/7"));
    return record;
}

// Contributions are looked up by role and date, so setField() and getField() have to use the same
// day.
const QDate kDay(2024, 9, 2);

// Returns false when an add call refuses the text; the title branch reports true unconditionally,
// leaving a bad title to be caught by the later comparisons.
bool setField(OmbrixLOMV1 *r, int field, const QString &text)
{
    const QString fre = QStringLiteral("fre");
    switch (field) {
    case Title:
        r->obxLOMsetGeneralTitle(fre, text);
        return true;
    case Description:
        return r->obxLOMaddGeneralDescription(fre, text);
    case Keyword:
        return r->obxLOMaddGeneralKeyword(fre, text);
    default:
        return r->obxLOMaddLifeCycleContribution(QStringLiteral("author"),
                                                 person(text, QStringLiteral("Lefèvre"), QStringLiteral("Zoé")), kDay);
    }
}

// Reads back what setField() stored under the same language, or the same role and day. value(0) on
// an empty list yields a default value, so a lost entry shows up as a failed comparison, not an
// out-of-range access.
QString getField(OmbrixLOMV1 *r, int field)
{
    const QString fre = QStringLiteral("fre");
    switch (field) {
    case Title:
        return r->obxLOMgetGeneralTitle(fre);
    case Description:
        return r->obxLOMgetGeneralDescription(fre).value(0);
    case Keyword:
        return r->obxLOMgetGeneralKeywords(fre).value(0);
    default:
        return r->obxLOMgetLifeCycleContributionEntities(QStringLiteral("author"), kDay).value(0).formattedName();
    }
}

// Parses with QXmlStreamReader, which does not depend on the QDom policy under test. atEnd() also
// turns true on an error, so the loop ends on broken input.
bool wellFormed(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

} // namespace

class TestLomXmlText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void keepsText_data();
    void keepsText();
    void policyKeptAround();

private:
    QDomImplementation::InvalidDataPolicy m_previous = QDomImplementation::AcceptInvalidChars;
};

void TestLomXmlText::initTestCase()
{
    // The policy is global to the process, so the old value is saved before the change and put
    // back in cleanupTestCase().
    m_previous = QDomImplementation::invalidDataPolicy();
    QDomImplementation::setInvalidDataPolicy(QDomImplementation::DropInvalidChars);
}

void TestLomXmlText::cleanupTestCase()
{
    QDomImplementation::setInvalidDataPolicy(m_previous);
}

void TestLomXmlText::keepsText_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("readBack");

    const char *const profiles[] = {"LOM", "LOM-FR", "ScoLOMFr"};
    const char *const fields[] = {"title", "description", "keyword", "contributor name"};
    const QString emoji = QStringLiteral("Le chat \U0001F431 et le lion \U0001F981");
    const QString cjk = QStringLiteral("\U00020BB7\U0002A6A5 点");
    // Three profiles, four fields and two texts give 24 rows in which the text must come back
    // unchanged.
    for (int p = Lom; p <= ScoLomFr; ++p) {
        for (int f = Title; f <= Contributor; ++f) {
            QTest::addRow("%s %s emoji", profiles[p], fields[f]) << p << f << emoji << emoji;
            QTest::addRow("%s %s CJK beyond BMP", profiles[p], fields[f]) << p << f << cjk << cjk;
        }
    }
    // U+0007 is forbidden in XML 1.0. It is added as a QChar because in a literal the "d" after
    // \x07 would be read as another hex digit.
    const QString bell = QStringLiteral("Ding") + QChar(0x07) + QStringLiteral("dong \U0001F514");
    const QString bellKept = QStringLiteral("Dingdong \U0001F514");
    for (int f = Title; f <= Contributor; ++f)
        QTest::addRow("ScoLOMFr %s control character dropped", fields[f]) << int(ScoLomFr) << f << bell << bellKept;
    // 0xD83D and 0xDC31 side by side would encode U+1F431; the "b" between them leaves both
    // unpaired, so only "ab" remains.
    QTest::addRow("lone surrogates dropped")
        << int(ScoLomFr) << int(Title) << QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b") + QChar(0xDC31)
        << QStringLiteral("ab");
    QTest::addRow("U+FFFE and U+FFFF dropped")
        << int(ScoLomFr) << int(Description)
        << QStringLiteral("x") + QChar(0xFFFE) + QChar(0xFFFF) + QStringLiteral("y") << QStringLiteral("xy");
    // Tab and line feed are control characters that XML allows, so a filter dropping everything
    // below 0x20 would fail here.
    QTest::addRow("tab and line feed kept")
        << int(ScoLomFr) << int(Description) << QStringLiteral("un\tdeux\ntrois \U0001F600")
        << QStringLiteral("un\tdeux\ntrois \U0001F600");
}

void TestLomXmlText::keepsText()
{
    QFETCH(int, profile);
    QFETCH(int, field);
    QFETCH(QString, written);
    QFETCH(QString, readBack);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    std::unique_ptr<OmbrixLOMV1> record = makeRecord(profile);
    QVERIFY(setField(record.get(), field, written));
    const QByteArray xml = record->obxLOMexportAsByteArray();
    QVERIFY2(wellFormed(xml), xml.constData());
    // Searches for the raw UTF-8 bytes, so a character written as a numeric reference would fail
    // even though it parses to the same text.
    QVERIFY2(xml.contains(readBack.toUtf8()), xml.constData());

    const QString path = dir.filePath(QStringLiteral("lom.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(xml), qint64(xml.size()));
    // Closing flushes the buffered bytes before the import opens the file by its path.
    file.close();

    // A fresh record holds only the identifier, so the field compared below can only come from the
    // file.
    std::unique_ptr<OmbrixLOMV1> read = makeRecord(profile);
    QVERIFY(read->obxLOMimportFromFile(path));
    QCOMPARE(getField(read.get(), field), readBack);
    // Written again, the record read back gives the same document.
    QCOMPARE(QString::fromUtf8(read->obxLOMexportAsByteArray()), QString::fromUtf8(xml));
}

// The writer and the reader relax the policy for their own nodes only.
void TestLomXmlText::policyKeptAround()
{
    OmbrixSCOLOMFrV1 record;
    record.obxLOMsetGeneralTitle(QStringLiteral("fre"), QStringLiteral("\U0001F431"));
    const QByteArray xml = record.obxLOMexportAsByteArray();
    QCOMPARE(QDomImplementation::invalidDataPolicy(), QDomImplementation::DropInvalidChars);
    OmbrixSCOLOMFrV1 read;
    QVERIFY(read.obxLOMimportFromByteArray(xml));
    QCOMPARE(QDomImplementation::invalidDataPolicy(), QDomImplementation::DropInvalidChars);
    {
        // A refused document leaves the import by its failure path, which must restore the policy
        // as well.
        LogCapture log(OmbrixLoggingV1::LevelWarn);
        QVERIFY(!read.obxLOMimportFromByteArray("<lom:lom><broken"));
        QVERIFY(log.contains(QStringLiteral("LOM document refused")));
    }
    QCOMPARE(QDomImplementation::invalidDataPolicy(), QDomImplementation::DropInvalidChars);

    // A second policy, different from the one set in initTestCase(), shows that the export
    // restores the value it found and not a fixed one.
    QDomImplementation::setInvalidDataPolicy(QDomImplementation::ReturnNullNode);
    record.obxLOMexportAsByteArray();
    QCOMPARE(QDomImplementation::invalidDataPolicy(), QDomImplementation::ReturnNullNode);
    QDomImplementation::setInvalidDataPolicy(QDomImplementation::DropInvalidChars);

    // Other DOM code in the process still has the policy it set.
    QDomDocument doc;
    // The result tells the policies apart: accepting would keep U+0007, and a null node would give
    // empty data instead of "a".
    QCOMPARE(doc.createTextNode(QStringLiteral("a") + QChar(0x07)).data(), QStringLiteral("a"));
}

QTEST_APPLESS_MAIN(TestLomXmlText)
#include "tst_lomxmltext.moc"
