/*
 * Tests reading, writing, comparing and building vCards. Most of the tests are tables: a data
 * function lists inputs with the exact bytes or values expected, and the test function of the same
 * name runs once per row. The main path goes from bytes through vCard::fromByteArray to card
 * objects and back through toByteArray in version 2.1 or 3.0, so a change in the reader often
 * shows up as a difference in the written text. Smaller tests take parameters, single properties,
 * lookup, equality, factories and files on their own.
 */
#include "vcard.h"

#include <QTemporaryDir>
#include <QtTest>

class TestVCard : public QObject
{
    Q_OBJECT

private slots:
    void writesFrame_data();
    void writesFrame();
    void readsSamples_data();
    void readsSamples();
    void parameterText_data();
    void parameterText();
    void readsParameters();
    void propertyLines();
    void quotedPrintableValues();
    void replaceRule();
    void lookup();
    void equality_data();
    void equality();
    void equalityComparesJoinedValues_data();
    void equalityComparesJoinedValues();
    void factories();
    void validity();
    void files();
    void debugOutput();
};

void TestVCard::writesFrame_data()
{
    // A plain int, so that rows can also pass numbers that name no version.
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("2.1") << int(version21) << QByteArray("BEGIN:VCARD\nVERSION:2.1\nEND:VCARD");
    QTest::newRow("3.0") << int(version30) << QByteArray("BEGIN:VCARD\nVERSION:3.0\nEND:VCARD");
    // 2 and -1 are not versions: the writer returns an empty array, not a frame without a version.
    QTest::newRow("unknown") << 2 << QByteArray();
    QTest::newRow("negative") << -1 << QByteArray();
}

void TestVCard::writesFrame()
{
    QFETCH(int, version);
    QFETCH(QByteArray, expected);
    QCOMPARE(vCard().toByteArray(version), expected);
    const vCardProperty fn(QStringLiteral("FN"), QStringLiteral("A"));
    // A single property must follow the same rule as the card: text for the versions that give a
    // frame, nothing for the others.
    QCOMPARE(fn.toByteArray(version).isEmpty(), expected.isEmpty());
}

// Hand-written cards as other programs export them: CRLF line ends, quoted-printable values,
// folded lines, several e-mails, missing fields. Folded lines are joined, quoted-printable
// values decoded (and encoded again when written), and every line is kept.
void TestVCard::readsSamples_data()
{
    // One row holds the input, the number of cards read, the formatted name of the first card, and
    // that card written in both versions. An empty `written30` means that the 3.0 text is not
    // compared for this row.
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("cards");
    QTest::addColumn<QString>("formattedName");
    QTest::addColumn<QByteArray>("written21");
    QTest::addColumn<QByteArray>("written30");

    // INTERNET, HOME and WORK stand here without "TYPE=", so they are kept as bare words even when
    // written as 3.0. The NOTE line shows the other difference: 2.1 keeps the order read, 3.0 puts
    // CHARSET before ENCODING. CRLF line ends come out as LF, with none after the last line.
    QTest::newRow("2.1 quoted-printable, CRLF, two typed e-mails")
        << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nN:Martin;Claire;;Mme;\r\nFN:Claire Martin\r\n"
                      "EMAIL;INTERNET;HOME:claire@example.org\r\nEMAIL;INTERNET;WORK:c.martin@ecole.example\r\n"
                      "NOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:Professeure des =C3=A9coles\r\nEND:VCARD\r\n")
        << 1 << QStringLiteral("Claire Martin")
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nN:Martin;Claire;;Mme;\nFN:Claire Martin\n"
                      "EMAIL;INTERNET;HOME:claire@example.org\nEMAIL;INTERNET;WORK:c.martin@ecole.example\n"
                      "NOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:Professeure des =C3=A9coles\nEND:VCARD")
        << QByteArray("BEGIN:VCARD\nVERSION:3.0\nN:Martin;Claire;;Mme;\nFN:Claire Martin\n"
                      "EMAIL;INTERNET;HOME:claire@example.org\nEMAIL;INTERNET;WORK:c.martin@ecole.example\n"
                      "NOTE;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Professeure des =C3=A9coles\nEND:VCARD");

    // "TYPE=HOME,CELL" is read as two type parameters, written "HOME;CELL" in 2.1 and grouped
    // again in 3.0. A 3.0 fold loses its line break and the one white-space character after it, so
    // "conti" and "nue" join to "continue". Both plain EMAIL lines stay.
    QTest::newRow("3.0 folded line, type list, repeated plain e-mail")
        << QByteArray("BEGIN:VCARD\nVERSION:3.0\nFN:Jean Dupont\nN:Dupont;Jean;;;\nTEL;TYPE=HOME,CELL:01 23 45\n"
                      "EMAIL:jean@example.org\nEMAIL:jean.dupont@example.org\n"
                      "ADR;TYPE=WORK:;;1 rue Haute;Lyon;;69001;France\n"
                      "NOTE:Une note longue qui conti\n nue sur la ligne suivante\nEND:VCARD\n")
        << 1 << QStringLiteral("Jean Dupont")
        << QByteArray(
               "BEGIN:VCARD\nVERSION:2.1\nFN:Jean Dupont\nN:Dupont;Jean;;;\nTEL;HOME;CELL:01 23 45\n"
               "EMAIL:jean@example.org\nEMAIL:jean.dupont@example.org\nADR;WORK:;;1 rue Haute;Lyon;;69001;France\n"
               "NOTE:Une note longue qui continue sur la ligne suivante\nEND:VCARD")
        << QByteArray(
               "BEGIN:VCARD\nVERSION:3.0\nFN:Jean Dupont\nN:Dupont;Jean;;;\nTEL;TYPE=HOME,CELL:01 23 45\n"
               "EMAIL:jean@example.org\nEMAIL:jean.dupont@example.org\nADR;TYPE=WORK:;;1 rue Haute;Lyon;;69001;France\n"
               "NOTE:Une note longue qui continue sur la ligne suivante\nEND:VCARD");

    // Without a VERSION line (or in 2.1) the white space of a fold is kept.
    QTest::newRow("folded continuation holding a colon is part of the value")
        << QByteArray("BEGIN:VCARD\nFN:A\nNOTE:rendez-vous\n  demain:10:30\nEND:VCARD") << 1 << QStringLiteral("A")
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN:A\nNOTE:rendez-vous demain:10:30\nEND:VCARD") << QByteArray();

    // In 2.1 only the line break of a fold goes away. The space that follows it is the one between
    // "Jean-Baptiste" and "de". The N line has two values and is written with two, not padded to
    // five.
    QTest::newRow("2.1 folded formatted name")
        << QByteArray(
               "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Jean-Baptiste\r\n de La Fontaine\r\nN:de La Fontaine;Jean-Baptiste\r\nEND:VCARD\r\n")
        << 1 << QStringLiteral("Jean-Baptiste de La Fontaine")
        << QByteArray(
               "BEGIN:VCARD\nVERSION:2.1\nFN:Jean-Baptiste de La Fontaine\nN:de La Fontaine;Jean-Baptiste\nEND:VCARD")
        << QByteArray();

    // 3.0 folds octets: a fold may cut a UTF-8 sequence in two.
    QTest::newRow("3.0 fold inside a UTF-8 character")
        << QByteArray("BEGIN:VCARD\nVERSION:3.0\nFN:Zo\xc3\n\t\xa9 Roy\nEND:VCARD") << 1 << QStringLiteral("Zoé Roy")
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN:Zo\xc3\xa9 Roy\nEND:VCARD") << QByteArray();

    // The "=" at the line end is a soft break and disappears with the break: "Le=" and
    // "f=C3=A8vre" join to "Lef=C3=A8vre", which decodes to "Lefèvre". The written line is not
    // broken again.
    QTest::newRow("2.1 quoted-printable name with a soft line break")
        << QByteArray(
               "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=A9r=C3=B4me Le=\r\n"
               "f=C3=A8vre\r\nEND:VCARD\r\n")
        << 1 << QStringLiteral("Jérôme Lefèvre")
        << QByteArray(
               "BEGIN:VCARD\nVERSION:2.1\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=A9r=C3=B4me Lef=C3=A8vre\nEND:VCARD")
        << QByteArray(
               "BEGIN:VCARD\nVERSION:3.0\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=A9r=C3=B4me Lef=C3=A8vre\nEND:VCARD");

    // The bare word works like "ENCODING=QUOTED-PRINTABLE". The charset decides both ways: the
    // single byte E9 is "é" in ISO-8859-1, and it is written back as "=E9", not as the UTF-8 pair
    // "=C3=A9".
    QTest::newRow("2.1 bare quoted-printable word, Latin-1 charset")
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN;QUOTED-PRINTABLE;CHARSET=ISO-8859-1:Zo=E9 Roy\nEND:VCARD") << 1
        << QStringLiteral("Zoé Roy")
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN;QUOTED-PRINTABLE;CHARSET=ISO-8859-1:Zo=E9 Roy\nEND:VCARD")
        << QByteArray();

    // A card indented as a whole (as inside an XML element) is not read as folded lines.
    QTest::newRow("indented card") << QByteArray(
        "\n    BEGIN:VCARD\n    VERSION:3.0\n    FN:Jean Dupont\n    EMAIL:j@example.org\n    END:VCARD\n  ")
                                   << 1 << QStringLiteral("Jean Dupont")
                                   << QByteArray(
                                          "BEGIN:VCARD\nVERSION:2.1\nFN:Jean Dupont\nEMAIL:j@example.org\nEND:VCARD")
                                   << QByteArray();

    // An indented line that starts with a property name is a property of its own.
    QTest::newRow("indented property lines are not folds")
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\n FN:  Jean   Dupont \nNOTE:suite\n  EMAIL;INTERNET:j@example.org\n"
                      "  X-ECOLE:Lyon\nEND:VCARD")
        << 1 << QStringLiteral("Jean Dupont")
        << QByteArray(
               "BEGIN:VCARD\nVERSION:2.1\nFN: Jean Dupont\nNOTE:suite\nEMAIL;INTERNET:j@example.org\nX-ECOLE:Lyon\nEND:VCARD")
        << QByteArray();

    // Were the indented END taken for a fold, it would become part of the name "A" and the two
    // cards would run into one.
    QTest::newRow("indented end line closes the block")
        << QByteArray("BEGIN:VCARD\nFN:A\n END:VCARD\nBEGIN:VCARD\nFN:B\n  END:VCARD") << 2 << QStringLiteral("A")
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN:A\nEND:VCARD") << QByteArray();

    // Reading must not go through the replace rule of addProperty (see replaceRule), which would
    // keep only the last EMAIL and the last TEL. The order of the lines, with the two names
    // alternating, is kept as well.
    QTest::newRow("repeated lines with the same parameters are all kept")
        << QByteArray(
               "BEGIN:VCARD\nFN:A\nEMAIL;TYPE=INTERNET:a@example.org\nTEL:1\nEMAIL;TYPE=INTERNET:b@example.org\nTEL:2\nEND:VCARD")
        << 1 << QStringLiteral("A")
        << QByteArray(
               "BEGIN:VCARD\nVERSION:2.1\nFN:A\nEMAIL;INTERNET:a@example.org\nTEL:1\nEMAIL;INTERNET:b@example.org\n"
               "TEL:2\nEND:VCARD")
        << QByteArray(
               "BEGIN:VCARD\nVERSION:3.0\nFN:A\nEMAIL;TYPE=INTERNET:a@example.org\nTEL:1\nEMAIL;TYPE=INTERNET:b@example.org\n"
               "TEL:2\nEND:VCARD");

    // "FN" has no colon, so the line is no property and is dropped. "EMAIL:" has an empty value
    // and stays, as does N with its five empty values.
    QTest::newRow("missing fields") << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN\nEMAIL:\nN:;;;;\nEND:VCARD") << 1
                                    << QString() << QByteArray("BEGIN:VCARD\nVERSION:2.1\nEMAIL:\nN:;;;;\nEND:VCARD")
                                    << QByteArray();

    // Runs of white space shrink to one space and the ends of the line are trimmed. The single
    // space after the colon remains in the written line, but formattedName() leaves it out.
    QTest::newRow("white space simplified")
        << QByteArray("BEGIN:VCARD\n FN:  Jean   Dupont \nEND:VCARD") << 1 << QStringLiteral("Jean Dupont")
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN: Jean Dupont\nEND:VCARD") << QByteArray();

    // C2 A0 is the no-break space U+00A0 in UTF-8. QString::simplified() would treat it as white
    // space and merge the two, so the reader cannot rely on it.
    QTest::newRow("no-break spaces are not white space")
        << QByteArray("BEGIN:VCARD\nFN:Zo\xc3\xa9\xc2\xa0\xc2\xa0Roy\nEND:VCARD") << 1
        << QStringLiteral("Zoé\u00a0\u00a0Roy")
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN:Zo\xc3\xa9\xc2\xa0\xc2\xa0Roy\nEND:VCARD") << QByteArray();

    // The trimming done for formattedName() has to spare no-break spaces too.
    QTest::newRow("no-break spaces around the formatted name are kept")
        << QByteArray("BEGIN:VCARD\nFN:\xc2\xa0Zo\xc3\xa9\xc2\xa0\nEND:VCARD") << 1 << QStringLiteral("\u00a0Zoé\u00a0")
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN:\xc2\xa0Zo\xc3\xa9\xc2\xa0\nEND:VCARD") << QByteArray();

    // Names are looked up by exact case, so "fn" is not found as "FN". The writer upper-cases
    // names, so the written card does have a formatted name when read again; readsSamples() skips
    // its equality check for such a card.
    QTest::newRow("lower-case fn is not the formatted name")
        << QByteArray("BEGIN:VCARD\nfn:Jean\nEND:VCARD") << 1 << QString()
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN:Jean\nEND:VCARD") << QByteArray();

    // A lone block without an END line runs to the end of the text.
    QTest::newRow("unterminated block") << QByteArray("BEGIN:VCARD\nFN:Solo") << 1 << QStringLiteral("Solo")
                                        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN:Solo\nEND:VCARD") << QByteArray();

    // Once a complete card has been read, an unfinished one after it no longer counts.
    QTest::newRow("unterminated block after a complete one is dropped")
        << QByteArray("BEGIN:VCARD\nFN:Premier\nEND:VCARD\nBEGIN:VCARD\nFN:Second") << 1 << QStringLiteral("Premier")
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN:Premier\nEND:VCARD") << QByteArray();

    // "Dehors" stands before the first BEGIN and "NOTE:x" between two blocks, so neither reaches a
    // card. A second BEGIN inside an open block starts no new card and is not kept as a property:
    // "Un" survives it.
    QTest::newRow("two blocks, lines outside ignored")
        << QByteArray("FN:Dehors\nEND:VCARD\nBEGIN:VCARD\nFN:Un\nBEGIN:VCARD\nEND:VCARD\nNOTE:x\n"
                      "BEGIN:VCARD\nFN:Deux\nEND:VCARD")
        << 2 << QStringLiteral("Un") << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN:Un\nEND:VCARD") << QByteArray();

    // Empty input gives a list with one empty card, not an empty list, so first() can be called on
    // the result.
    QTest::newRow("empty text") << QByteArray() << 1 << QString() << QByteArray("BEGIN:VCARD\nVERSION:2.1\nEND:VCARD")
                                << QByteArray();
    // The same holds for text in which no block ever begins.
    QTest::newRow("no block") << QByteArray("FN:Jean\nEND:VCARD") << 1 << QString()
                              << QByteArray("BEGIN:VCARD\nVERSION:2.1\nEND:VCARD") << QByteArray();
}

void TestVCard::readsSamples()
{
    QFETCH(QByteArray, input);
    QFETCH(int, cards);
    QFETCH(QString, formattedName);
    QFETCH(QByteArray, written21);
    QFETCH(QByteArray, written30);

    const QList<vCard> read = vCard::fromByteArray(input);
    // QCOMPARE leaves the function when it fails, so first() below is not reached with an empty
    // list.
    QCOMPARE(read.size(), cards);
    const vCard card = read.first();
    QCOMPARE(card.formattedName(), formattedName);
    QCOMPARE(card.toByteArray(version21), written21);
    if (!written30.isEmpty())
        QCOMPARE(card.toByteArray(version30), written30);

    // Text already decoded reads as its bytes do, folded lines and quoted-printable included
    // (a fold that splits a UTF-8 character has no decoded form).
    const QString decoded = QString::fromUtf8(input);
    // fromUtf8() replaces invalid bytes, so such input does not encode back to itself and this
    // part is skipped.
    if (decoded.toUtf8() == input) {
        const QList<vCard> fromText = vCard::fromText(decoded);
        QCOMPARE(fromText.size(), read.size());
        for (int i = 0; i < read.size(); ++i) {
            // Written text is compared, not the cards: card equality ignores parameters, so a lost
            // TYPE or CHARSET would pass unseen.
            QCOMPARE(fromText.at(i).toByteArray(version21), read.at(i).toByteArray(version21));
            QCOMPARE(fromText.at(i).toByteArray(version30), read.at(i).toByteArray(version30));
        }
    }

    // What we write reads back as the same text; as the same card too, unless a name was
    // read in lower case (names are written upper-cased).
    const vCard again = vCard::fromByteArray(written21).first();
    QCOMPARE(again.toByteArray(version21), written21);
    // Stays true for a card without properties, which must equal its copy as well.
    bool upperNames = true;
    for (const vCardProperty &p : card.properties())
        upperNames = upperNames && p.name() == p.name().toUpper();
    if (upperNames) {
        QVERIFY(again == card);
        // The 3.0 text must lead back to the same card even for rows that give no expected 3.0
        // bytes.
        QVERIFY(vCard::fromByteArray(card.toByteArray(version30)).first() == card);
    }
}

void TestVCard::parameterText_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("expected");
    // HOME and WORK, first and fourth in the list, are gathered in one "TYPE=" at the front. Next
    // come the other parameters, then CHARSET, then ENCODING, although the list has the encoding
    // before the charset.
    QTest::newRow("3.0 groups types first")
        << int(version30) << QByteArray("TYPE=HOME,WORK;X-PREF;CHARSET=UTF-8;ENCODING=B");
    // No grouping in 2.1: types are bare words, each at its own place in the list.
    QTest::newRow("2.1 keeps list order") << int(version21) << QByteArray("HOME;X-PREF;ENCODING=B;WORK;CHARSET=UTF-8");
    // As with cards, an unknown version gives no text.
    QTest::newRow("other version") << 7 << QByteArray();
}

void TestVCard::parameterText()
{
    QFETCH(int, version);
    QFETCH(QByteArray, expected);
    // The values are in lower case on purpose: the expected text shows that the writer upper-cases
    // them. The two types are kept apart by other parameters so that grouping and list order give
    // different results.
    const QList<vCardParam> params = QList<vCardParam>()
        << vCardParam(QStringLiteral("home"), typeParam) << vCardParam(QStringLiteral("x-pref"), otherParam)
        << vCardParam(QStringLiteral("b"), encodingParam) << vCardParam(QStringLiteral("work"), typeParam)
        << vCardParam(QStringLiteral("utf-8"), charsetParam);
    QCOMPARE(vCardParam::toByteArray(params, version), expected);
    // No parameters means no text in any of the versions tried.
    QCOMPARE(vCardParam::toByteArray(QList<vCardParam>(), version), QByteArray());
}

void TestVCard::readsParameters()
{
    // One "TYPE=" with a comma gives two parameters. A word without a key, such as VOICE, is an
    // otherParam. Keys are matched by exact case, so "type=home" is not a type: it is kept whole,
    // key included, as an otherParam.
    const QList<vCardParam> params =
        vCardParam::fromByteArray("TYPE=HOME,CELL;ENCODING=BASE64;CHARSET=UTF-8;VOICE;type=home");
    const QList<vCardParam> expected = QList<vCardParam>()
        << vCardParam(QStringLiteral("HOME"), typeParam) << vCardParam(QStringLiteral("CELL"), typeParam)
        << vCardParam(QStringLiteral("BASE64"), encodingParam) << vCardParam(QStringLiteral("UTF-8"), charsetParam)
        << vCardParam(QStringLiteral("VOICE"), otherParam) << vCardParam(QStringLiteral("type=home"), otherParam);
    // Compared first, so that at(i) below stays within both lists.
    QCOMPARE(params.size(), expected.size());
    for (int i = 0; i < params.size(); ++i)
        QVERIFY2(params.at(i) == expected.at(i), qPrintable(params.at(i).value()));
    // White space alone gives no parameter, not one with an empty value.
    QVERIFY(vCardParam::fromByteArray("   ").isEmpty());
    // Only ASCII white space is simplified, as in card lines: a no-break space is text.
    const QList<vCardParam> spaced = vCardParam::fromByteArray(QStringLiteral(" X-LABEL=Mme\u00a0Dupont \t ").toUtf8());
    // The ordinary space in front and the space, tab and space behind are trimmed, while the
    // no-break space inside stays.
    QCOMPARE(spaced.size(), 1);
    QCOMPARE(spaced.first().value(), QStringLiteral("X-LABEL=Mme\u00a0Dupont"));
    // Lower-case letters are written upper-cased, other characters unchanged.
    QCOMPARE(vCardParam(QStringLiteral("type=ménage"), otherParam).toByteArray(version21),
             QStringLiteral("TYPE=MéNAGE").toUtf8());
}

void TestVCard::propertyLines()
{
    // Of these lines only NOTE and ADR become properties. VERSION belongs to the frame, "sans
    // deux-points" has no colon, and END stops the reading before the last FN.
    const QList<vCardProperty> props = vCardProperty::fromByteArray(
        "NOTE:rendez-vous 10:30\nVERSION:3.0\nsans deux-points\nADR:;;1 rue Haute;Lyon;;;France\nEND:VCARD\nFN:apres");
    QCOMPARE(props.size(), 2);
    QCOMPARE(props.at(0).name(), QStringLiteral("NOTE"));
    // Only the first colon separates name and value; the one in "10:30" is text.
    QCOMPARE(props.at(0).values(), QStringList() << QStringLiteral("rendez-vous 10:30"));
    // Empty fields count, so that positions keep their meaning: two empty ones, street, city, two
    // empty ones, country make seven, with the street at index 2.
    QCOMPARE(props.at(1).values().size(), 7);
    QCOMPARE(props.at(1).values().at(2), QStringLiteral("1 rue Haute"));

    // A value holding ";" is written unescaped and reads back as two values.
    const vCardProperty note(QStringLiteral("note"), QStringList() << QStringLiteral("a;b"));
    QCOMPARE(note.toByteArray(version21), QByteArray("NOTE:a;b"));
    QCOMPARE(vCardProperty::fromByteArray(note.toByteArray(version21)).first().values().size(), 2);
    // A single string is split at each ";" by the constructor, here into "a", an empty value and
    // "b".
    QCOMPARE(vCardProperty(QStringLiteral("X"), QStringLiteral("a;;b")).values().size(), 3);
    // A null string gives one empty value, not an empty list; validity() depends on that
    // difference.
    QCOMPARE(vCardProperty(QStringLiteral("X"), QString()).values(), QStringList(QString()));
}

// Values of a quoted-printable line are held decoded and written encoded, so that what the
// line declares stays true: "=", ";" inside a value and line breaks survive a round trip.
void TestVCard::quotedPrintableValues()
{
    const QList<vCardParam> qp = vCardParam::fromByteArray("ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8");
    // Each value holds something that would be lost if written as it is: "=41" would be read back
    // as "A", the ";" would split the value, the line break would end the line, and the double and
    // trailing spaces would be simplified away.
    const vCardProperty note(QStringLiteral("NOTE"),
                             QStringList() << QStringLiteral("a=41;b") << QStringLiteral("ligne 1\r\nligne  2 "), qp);
    const QByteArray line = note.toByteArray(version21);
    // Inside a value ";" becomes "=3B"; the ";" left bare is the separator between the two values.
    // CR and LF become "=0D=0A". The single space in "ligne 1" stays, while the two spaces before
    // "2" and the one at the end become "=20".
    QCOMPARE(line, QByteArray("NOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:a=3D41=3Bb;ligne 1=0D=0Aligne=20=202=20"));
    const vCard card = vCard::fromByteArray("BEGIN:VCARD\n" + line + "\nEND:VCARD").first();
    QCOMPARE(card.count(), 1);
    // Two values come back, so the split at ";" has to happen before the escapes are decoded.
    QCOMPARE(card.properties().first().values(), note.values());
    QVERIFY(card.properties().first().params() == qp);

    // Read alone, property lines are unfolded and decoded alike.
    const QList<vCardProperty> props = vCardProperty::fromByteArray(
        "NOTE;QUOTED-PRINTABLE:caf=C3=\n=A9 cr=C3=A8me\nFN:Jean\n  Dupont\nEND:VCARD\nFN:apres");
    // The last FN stands after END and is not read.
    QCOMPARE(props.size(), 2);
    // The soft break falls between C3 and A9, the two bytes of "é", so the lines must be joined
    // before the bytes are decoded.
    QCOMPARE(props.at(0).value(), QStringLiteral("café crème"));
    // Both spaces of the fold remain: property lines read alone are not simplified as the lines of
    // a card are.
    QCOMPARE(props.at(1).value(), QStringLiteral("Jean  Dupont"));
    // An "=" that starts no escape is kept.
    QCOMPARE(vCard::fromByteArray("BEGIN:VCARD\nX;ENCODING=quoted-printable:1=2 =ZZ=\nEND:VCARD")
                 .first()
                 .properties()
                 .first()
                 .value(),
             QStringLiteral("1=2 =ZZ"));
}

void TestVCard::replaceRule()
{
    vCard card;
    card.addProperty(vCardProperty(QStringLiteral("FN"), QStringLiteral("Jean")));
    card.addProperty(vCardProperty(QStringLiteral("TEL"), QStringLiteral("1"), QStringLiteral("HOME")));
    card.addProperty(vCardProperty(QStringLiteral("TEL"), QStringLiteral("2"), QStringLiteral("WORK")));
    // Same name and same parameters as the first TEL, so it takes that one's place. The WORK
    // number differs in its parameters and is left alone.
    card.addProperty(vCardProperty(QStringLiteral("TEL"), QStringLiteral("3"), QStringLiteral("HOME")));
    card.addProperty(vCardProperty(QStringLiteral("FN"), QStringLiteral("Jeanne")));
    // Five additions leave three properties. A replacement keeps the position of what it replaces:
    // "Jeanne" is still first, "3" stands where "1" was, and "2" follows.
    QCOMPARE(card.count(), 3);
    QCOMPARE(card.properties().at(0).value(), QStringLiteral("Jeanne"));
    QCOMPARE(card.properties().at(1).value(), QStringLiteral("3"));
    QCOMPARE(card.properties().at(2).value(), QStringLiteral("2"));
}

void TestVCard::lookup()
{
    vCard card;
    card.addProperty(vCardProperty(QStringLiteral("EMAIL"), QStringLiteral("a@x"), QStringLiteral("INTERNET;HOME")));
    card.addProperty(vCardProperty(QStringLiteral("EMAIL"), QStringLiteral("b@x"), QStringLiteral("WORK")));
    const QList<vCardParam> home = vCardParam::fromByteArray("HOME");
    // With false, it is enough that the property has the parameters asked for: HOME matches
    // "INTERNET;HOME".
    QCOMPARE(card.property(QStringLiteral("EMAIL"), home, false).value(), QStringLiteral("a@x"));
    // With true, the parameters must match as a whole, and the extra INTERNET rules the property
    // out.
    QVERIFY(!card.contains(QStringLiteral("EMAIL"), home, true));
    QCOMPARE(card.property(QStringLiteral("EMAIL"), vCardParam::fromByteArray("WORK"), true).value(),
             QStringLiteral("b@x"));
    // Without parameters the first property of that name is returned.
    QCOMPARE(card.property(QStringLiteral("EMAIL")).value(), QStringLiteral("a@x"));
    // The property asked for has no parameters, yet the stored one with WORK counts as the same.
    QVERIFY(card.contains(vCardProperty(QStringLiteral("EMAIL"), QStringLiteral("b@x"))));

    // A name that is not there gives an empty property, so callers test the result and not a
    // pointer or an error.
    const vCardProperty absent = card.property(QStringLiteral("TEL"));
    QVERIFY(absent.name().isEmpty());
    QVERIFY(absent.values().isEmpty());
    QVERIFY(absent.params().isEmpty());
    // Lookup by name is case-sensitive.
    QVERIFY(!card.contains(QStringLiteral("email")));
}

void TestVCard::equality_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same person") << QByteArray("BEGIN:VCARD\nFN:Jean Dupont\nN:Dupont;Jean;;;\nEND:VCARD")
                                 << QByteArray("BEGIN:VCARD\nFN:Jean Dupont\nN:Dupont;Jean;;;\nEND:VCARD") << true;
    // Two people whose cards merely have the same shape are different people.
    QTest::newRow("two people, same shape")
        << QByteArray("BEGIN:VCARD\nFN:Jean Dupont\nN:Dupont;Jean;;;\nEND:VCARD")
        << QByteArray("BEGIN:VCARD\nFN:Anne Roy\nN:Roy;Anne;;;\nEND:VCARD") << false;
    // The same two properties in another order make different cards: they are compared position by
    // position.
    QTest::newRow("swapped names") << QByteArray("BEGIN:VCARD\nFN:A\nN:A;;;;\nEND:VCARD")
                                   << QByteArray("BEGIN:VCARD\nN:A;;;;\nFN:A\nEND:VCARD") << false;
    // The first card matches the start of the second, so the number of properties has to be
    // compared too.
    QTest::newRow("other count") << QByteArray("BEGIN:VCARD\nFN:A\nEND:VCARD")
                                 << QByteArray("BEGIN:VCARD\nFN:A\nNOTE:x\nEND:VCARD") << false;
    // HOME and WORK differ, but only names and values decide.
    QTest::newRow("parameters ignored") << QByteArray("BEGIN:VCARD\nFN:A\nTEL;HOME:1\nEND:VCARD")
                                        << QByteArray("BEGIN:VCARD\nFN:A\nTEL;WORK:1\nEND:VCARD") << true;
    // Each side is read as one empty card.
    QTest::newRow("empty cards") << QByteArray() << QByteArray() << true;
}

void TestVCard::equality()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, equal);
    const vCard ca = vCard::fromByteArray(a).first();
    const vCard cb = vCard::fromByteArray(b).first();
    QCOMPARE(ca == cb, equal);
    // Checked from both sides, since the result must not depend on which card is on the left.
    QCOMPARE(cb == ca, equal);
    QCOMPARE(ca != cb, !equal);
}

void TestVCard::equalityComparesJoinedValues_data()
{
    QTest::addColumn<QStringList>("a");
    QTest::addColumn<QStringList>("b");
    QTest::addColumn<bool>("equal");
    // Both sides join to "a;b;c": where the values were split does not matter.
    QTest::newRow("same split differently") << (QStringList() << QStringLiteral("a;b") << QStringLiteral("c"))
                                            << (QStringList() << QStringLiteral("a") << QStringLiteral("b;c")) << true;
    // "a" against "a;": an added empty value still adds a separator.
    QTest::newRow("one more empty value")
        << (QStringList() << QStringLiteral("a")) << (QStringList() << QStringLiteral("a") << QString()) << false;
    // A comparison that stopped at the end of the shorter text would call these equal.
    QTest::newRow("prefix") << (QStringList() << QStringLiteral("ab")) << (QStringList() << QStringLiteral("abc"))
                            << false;
    // The separator between two values on one side meets a ";" inside a single value on the other.
    QTest::newRow("separator against letter") << (QStringList() << QStringLiteral("a") << QStringLiteral("b"))
                                              << (QStringList() << QStringLiteral("a;b")) << true;
    // An empty list and a list with one empty string both join to an empty text.
    QTest::newRow("empty and one empty value") << QStringList() << QStringList(QString()) << true;
    // "Jean;Roy" and "Anne;Roy" have the same length, so comparing lengths is not enough.
    QTest::newRow("same length, other text")
        << (QStringList() << QStringLiteral("Jean") << QStringLiteral("Roy"))
        << (QStringList() << QStringLiteral("Anne") << QStringLiteral("Roy")) << false;
}

void TestVCard::equalityComparesJoinedValues()
{
    QFETCH(QStringList, a);
    QFETCH(QStringList, b);
    QFETCH(bool, equal);
    // Built from lists and not read from text, because reading would split "a;b" at once and the
    // two sides would no longer differ in their split.
    const vCard ca(QList<vCardProperty>() << vCardProperty(QStringLiteral("N"), a));
    const vCard cb(QList<vCardProperty>() << vCardProperty(QStringLiteral("N"), b));
    QCOMPARE(ca == cb, equal);
    QCOMPARE(cb == ca, equal);
    // States the rule itself: equality must give the same answer as comparing the values joined
    // with ";". It also keeps the `equal` column of the table honest.
    QCOMPARE(ca == cb, a.join(QLatin1Char(';')) == b.join(QLatin1Char(';')));
}

void TestVCard::factories()
{
    vCard card;
    // The first name is passed first but written second, after the family name. Three empty fields
    // fill N up to its five values.
    card.addProperty(vCardProperty::createName(QStringLiteral("Jean"), QStringLiteral("Dupont")));
    card.addProperty(vCardProperty(QStringLiteral("FN"), QStringLiteral("Jean Dupont"), QList<vCardParam>()));
    QCOMPARE(card.toByteArray(version21),
             QByteArray("BEGIN:VCARD\nVERSION:2.1\nN:Dupont;Jean;;;\nFN:Jean Dupont\nEND:VCARD"));

    // value() joins the values with ";", the organization first and its units after it.
    QCOMPARE(vCardProperty::createOrganization(QStringLiteral("Ecole"),
                                               QStringList() << QStringLiteral("CP") << QStringLiteral("CE1"))
                 .value(),
             QStringLiteral("Ecole;CP;CE1"));
    // The last two arguments, "BP 3" and "Bât. B", come first in the written value; the other five
    // follow in the order passed.
    QCOMPARE(vCardProperty::createAddress(QStringLiteral("1 rue Haute"), QStringLiteral("Lyon"),
                                          QStringLiteral("Rhône"), QStringLiteral("69001"), QStringLiteral("France"),
                                          QStringLiteral("BP 3"), QStringLiteral("Bât. B"))
                 .value(),
             QStringLiteral("BP 3;Bât. B;1 rue Haute;Lyon;Rhône;69001;France"));
    // Six significant digits are kept: 45.764043 rounds to 45.7640 and loses its final zero,
    // 4.835659 rounds to 4.83566.
    QCOMPARE(vCardProperty::createGeographicPosition(45.764043, 4.835659).value(), QStringLiteral("45.764;4.83566"));
    // Very small and very large numbers switch to exponent form, still with at most six digits:
    // -1234567 becomes -1.23457e+06.
    QCOMPARE(vCardProperty::createGeographicPosition(1.5e-7, -1234567.0).value(),
             QStringLiteral("1.5e-07;-1.23457e+06"));
    // Month and day are padded to two digits, whatever the locale.
    QCOMPARE(vCardProperty::createBirthday(QDate(2015, 3, 9)).value(), QStringLiteral("2015-03-09"));
    QCOMPARE(vCardProperty::createBirthday(QDateTime(QDate(2015, 3, 9), QTime(17, 5, 2))).value(),
             QStringLiteral("2015-03-09T17:05:02Z"));
    QCOMPARE(vCardProperty::createBirthday(QDate(2015, 3, 9)).name(), QStringLiteral("BDAY"));
}

void TestVCard::validity()
{
    // A card without properties is not valid, although it can be written as a bare frame.
    QVERIFY(!vCard().isValid());
    QVERIFY(vCard::fromByteArray("BEGIN:VCARD\nFN:A\nEND:VCARD").first().isValid());
    QVERIFY(!vCardProperty().isValid());
    // A name without any value is not enough; compare the last check of this test, where one empty
    // value is.
    QVERIFY(!vCardProperty(QStringLiteral("FN"), QStringList()).isValid());
    // A single default-built parameter makes the whole property invalid, even with a good name and
    // value.
    QVERIFY(
        !vCardProperty(QStringLiteral("TEL"), QStringList() << QStringLiteral("1"), QList<vCardParam>() << vCardParam())
             .isValid());
    QVERIFY(vCardProperty(QStringLiteral("FN"), QString()).isValid());
}

void TestVCard::files()
{
    // The folder and what is in it are removed when `dir` goes out of scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const vCard card =
        vCard::fromByteArray("BEGIN:VCARD\nFN:Zoé Lefèvre\nEMAIL;HOME:zoe@example.org\nEND:VCARD").first();
    const QString path = dir.filePath(QStringLiteral("zoe.vcf"));
    QVERIFY(card.saveToFile(path));
    const QList<vCard> read = vCard::fromFile(path);
    QCOMPARE(read.size(), 1);
    // Equality covers names and values but not the HOME parameter of the e-mail. The accented name
    // shows that the file keeps its UTF-8 text.
    QVERIFY(read.first() == card);
    QCOMPARE(read.first().formattedName(), QStringLiteral("Zoé Lefèvre"));

    // A file that cannot be opened gives an empty list, unlike empty text, which gives one empty
    // card. Callers must check before they call first().
    QVERIFY(vCard::fromFile(dir.filePath(QStringLiteral("absent.vcf"))).isEmpty());
    // Saving does not create missing folders; it reports failure through its return value.
    QVERIFY(!card.saveToFile(dir.filePath(QStringLiteral("no/such/folder/x.vcf"))));
}

void TestVCard::debugOutput()
{
    const vCard card = vCard::fromByteArray("BEGIN:VCARD\nFN:Anne Roy\nNOTE:a\nEND:VCARD").first();
    // Has to be set before the output it expects, and the test fails if that message does not
    // come. The card is printed in its 2.1 form with the line breaks left out.
    QTest::ignoreMessage(QtDebugMsg, "BEGIN:VCARDVERSION:2.1FN:Anne RoyNOTE:aEND:VCARD");
    qDebug() << card;
}

// Runs the tests without an application object, so what they call must not depend on one.
QTEST_APPLESS_MAIN(TestVCard)
#include "tst_vcard.moc"
