/*
 * Checks the pure rules of an exercise program by comparing returned values with fixed ones:
 * texts, times, scores, faces, typed guesses and chains of numbers. Where a slot has a partner
 * ending in _data, Qt Test runs the partner first to fill a table, then runs the slot once per
 * row, and QFETCH reads the columns by name. Slots without a partner run once with their values
 * inline. The slots share no state, so a row or slot can be run alone or moved without affecting
 * the others.
 */
#include <QtTest>

#include "dotlinerules.h"

using namespace DotlineRules;

// Some slots bear the name of the function they test. Inside the class that name finds the slot
// first, despite the using directive, so those calls have to be written with DotlineRules:: in
// front.
class TestDotlineRules : public QObject
{
    Q_OBJECT

private slots:
    void cleanInstruction_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("shown");
        // The style text goes together with its tags, and the line feeds between paragraphs vanish
        // without leaving a space, hence "Cliquevite" in one word.
        QTest::newRow("rich text") << QStringLiteral(
            "<!DOCTYPE HTML><html><head><style type=\"text/css\">p { margin: 0; }</style></head>"
            "<body style=\"font-size:9pt\">\n<p>Clique</p>\n<p>vite</p></body></html>")
                                   << QStringLiteral("Cliquevite");
        // Whatever stands between < and > counts as a tag, so "< b >" is cut out and the spaces on
        // both sides of it stay, which gives two in a row.
        QTest::newRow("lone <") << QStringLiteral("a < b > c") << QStringLiteral("a  c");
        // A < that is never closed is plain text and must not swallow the rest of the string.
        QTest::newRow("< without >") << QStringLiteral("3 < 4") << QStringLiteral("3 < 4");
        // Entities are not decoded, and a carriage return is kept although a line feed is dropped.
        QTest::newRow("entities and CR stay") << QStringLiteral("&amp;\r x") << QStringLiteral("&amp;\r x");
        QTest::newRow("empty") << QString() << QString();
    }
    void cleanInstruction()
    {
        QFETCH(QString, html);
        QFETCH(QString, shown);
        QCOMPARE(DotlineRules::cleanInstruction(html), shown);
    }

    void placeholders()
    {
        const QString jumps =
            QStringLiteral("Clique sur les gommettes en sautant de %pas% en %pas% dans l'ordre %ordre% !");
        // The step stands twice in the sentence and both places must be filled. Each function
        // leaves the other's placeholder alone, which is what lets the calls be nested.
        QCOMPARE(replaceStep(replaceOrder(jumps, true), 2),
                 QStringLiteral("Clique sur les gommettes en sautant de 2 en 2 dans l'ordre croissant !"));
        QCOMPARE(replaceOrder(QStringLiteral("%ordre%"), false), QStringLiteral("décroissant"));
        // Placeholders are matched by exact case, so these two come back unchanged.
        QCOMPARE(replaceOrder(QStringLiteral("%ORDRE% %Pas%"), true), QStringLiteral("%ORDRE% %Pas%"));
    }

    void timeTexts_data()
    {
        QTest::addColumn<int>("ms");
        // This column serves twice: as the expected result of longTimeText and as the input of
        // shortTimeText.
        QTest::addColumn<QString>("longText");
        QTest::addColumn<QString>("shortText");
        QTest::newRow("7 s") << 7000 << QStringLiteral("00h:00min:07s") << QStringLiteral("7s");
        // 83000 ms is 60 s + 23 s. The short form drops the empty hours and writes its first unit
        // without a leading zero.
        QTest::newRow("83 s") << 83000 << QStringLiteral("00h:01min:23s") << QStringLiteral("1min 23s");
        // Units after the first keep two digits, so 5 s reads "05s" here but would be "5s" alone.
        QTest::newRow("2 min 5 s") << 125000 << QStringLiteral("00h:02min:05s") << QStringLiteral("2min 05s");
        QTest::newRow("1 h 2 min 5 s") << 3725000 << QStringLiteral("01h:02min:05s") << QStringLiteral("1h 02min 05s");
        // Zero minutes and seconds stay once a larger unit is shown; the short form drops leading
        // units, not trailing ones.
        QTest::newRow("10 h") << 36000000 << QStringLiteral("10h:00min:00s") << QStringLiteral("10h 00min 00s");
        // With nothing but zeros the seconds remain, so the short text is never empty here.
        QTest::newRow("nothing") << 0 << QStringLiteral("00h:00min:00s") << QStringLiteral("0s");
    }
    void timeTexts()
    {
        QFETCH(int, ms);
        QFETCH(QString, longText);
        QFETCH(QString, shortText);
        QCOMPARE(longTimeText(ms), longText);
        // The short form is made from the long text, not from the milliseconds, so a change to the
        // long layout also concerns shortTimeText.
        QCOMPARE(shortTimeText(longText), shortText);
    }

    void pointAndClickSummary_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("abandons");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("evaluation");
        QTest::addColumn<QString>("head");
        QTest::newRow("5 done") << 5 << 0 << 100 << 0 << QStringLiteral("tresbien");
        // Two of three done is 66.67 %, cut down to 66. The head looks at the number of abandons
        // alone, and one still gives the best head.
        QTest::newRow("3 of which 1 given up") << 3 << 1 << 66 << 1 << QStringLiteral("tresbien");
        QTest::newRow("3 of 10 given up") << 10 << 3 << 70 << 1 << QStringLiteral("moyen");
        // The score and the head are independent: nothing was done, so the score is 0, yet two
        // abandons give "bien" whatever the number of questions.
        QTest::newRow("2 both given up") << 2 << 2 << 0 << 3 << QStringLiteral("bien");
        // 2 - 5 would make the share negative; the score stops at 0.
        QTest::newRow("more abandons than questions") << 2 << 5 << 0 << 3 << QStringLiteral("mal");
        // Zero questions must not lead to a division by zero: the score is 0, while zero abandons
        // still give the best head.
        QTest::newRow("no question") << 0 << 0 << 0 << 3 << QStringLiteral("tresbien");
    }
    void pointAndClickSummary()
    {
        QFETCH(int, questions);
        QFETCH(int, abandons);
        QFETCH(int, score);
        QFETCH(int, evaluation);
        QFETCH(QString, head);
        QCOMPARE(scoreFromAbandons(questions, abandons), score);
        // The evaluation counts downwards in quality: 0 is the best level and 3 the worst.
        QCOMPARE(evaluationFromScore(score), evaluation);
        QCOMPARE(headName(headFromAbandons(abandons)), head);
    }

    // Whatever its rule, a summary head is never better than the score says once a
    // question was given up.
    void bestHeadAllowed_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("abandons");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("best");
        QTest::newRow("nothing given up") << 5 << 0 << 100 << QStringLiteral("tresbien");
        QTest::newRow("the only question given up") << 1 << 1 << 0 << QStringLiteral("mal");
        // One abandon alone would give "tresbien", but 66 lies in the second level, so "bien" is
        // the best allowed.
        QTest::newRow("one of three") << 3 << 1 << 66 << QStringLiteral("bien");
        QTest::newRow("three of ten") << 10 << 3 << 70 << QStringLiteral("bien");
        // Nine of ten done is 90 %, still in the top level, so an abandon does not by itself rule
        // out the best head.
        QTest::newRow("one of ten, clicks all right") << 10 << 1 << 100 << QStringLiteral("tresbien");
        // The score of 100 does not help here: none of the questions was done, and that share of 0
        // decides.
        QTest::newRow("given up without a wrong click") << 1 << 1 << 100 << QStringLiteral("mal");
        // The lower of two limits wins: three of four done is 75 %, which would allow "bien", but
        // the score of 50 allows no more than "moyen".
        QTest::newRow("clicks worse than the share") << 4 << 1 << 50 << QStringLiteral("moyen");
        QTest::newRow("more abandons than questions") << 2 << 5 << 0 << QStringLiteral("mal");
    }
    void bestHeadAllowed()
    {
        QFETCH(int, questions);
        QFETCH(int, abandons);
        QFETCH(int, score);
        QFETCH(QString, best);
        QCOMPARE(headName(DotlineRules::bestHeadAllowed(questions, abandons, score)), best);
    }

    void clickScore_data()
    {
        QTest::addColumn<int>("dots");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("evaluation");
        QTest::newRow("perfect") << 12 << 0 << 100 << 0;
        // (125 - 26) / 125 is 79.2 %. Click scores round up where scoreFromAbandons cuts down, and
        // here that lifts the result into the best level.
        QTest::newRow("79.2 rounds up to 80") << 125 << 26 << 80 << 0;
        // The level limits belong to the better side: 60 is still level 1, as 40 is still level 2
        // below.
        QTest::newRow("exactly 60") << 10 << 4 << 60 << 1;
        // 599 of 1000 is 59.9 %, rounded up to 60 before the level is chosen, so it counts as
        // level 1.
        QTest::newRow("59.x") << 1000 << 401 << 60 << 1;
        QTest::newRow("exactly 40") << 10 << 6 << 40 << 2;
        QTest::newRow("below 40") << 10 << 7 << 30 << 3;
        // 3 - 9 is negative, so the score is held at 0.
        QTest::newRow("more wrong clicks than dots") << 3 << 9 << 0 << 3;
        QTest::newRow("no dot") << 0 << 0 << 0 << 3;
    }
    void clickScore()
    {
        QFETCH(int, dots);
        QFETCH(int, wrong);
        QFETCH(int, score);
        QFETCH(int, evaluation);
        QCOMPARE(scoreFromClicks(dots, wrong), score);
        QCOMPARE(evaluationFromScore(score), evaluation);
    }

    void summaryMessage_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("abandons");
        QTest::addColumn<QString>("message");
        QTest::newRow("all of five") << 5 << 0 << QStringLiteral("Bravo, tu as réussi les 5 exercices en 7s !");
        // A single exercise has its own wording, without a number.
        QTest::newRow("the only one") << 1 << 0 << QStringLiteral("Bravo, tu as réussi l'exercice en 7s !");
        // One abandon is enough to lose the "Bravo" form. The first number is the exercises done,
        // 3 - 1 = 2, and the second is the total.
        QTest::newRow("two of three") << 3 << 1 << QStringLiteral("Tu as réussi 2 exercice(s) sur 3 en 7s");
    }
    void summaryMessage()
    {
        QFETCH(int, questions);
        QFETCH(int, abandons);
        QFETCH(QString, message);
        QCOMPARE(DotlineRules::summaryMessage(questions, abandons, QStringLiteral("7s")), message);
    }

    void summaryFaces_data()
    {
        QTest::addColumn<int>("abandons");
        QTest::addColumn<QString>("face");
        QTest::newRow("0") << 0 << QStringLiteral("tresbien");
        QTest::newRow("1") << 1 << QStringLiteral("tresbien");
        QTest::newRow("2") << 2 << QStringLiteral("bien");
        QTest::newRow("3") << 3 << QStringLiteral("moyen");
        QTest::newRow("4") << 4 << QStringLiteral("moyen");
        QTest::newRow("5") << 5 << QStringLiteral("mal");
        // A negative count is not treated as zero abandons; it has a face name of its own.
        QTest::newRow("-1") << -1 << QStringLiteral("rien");
    }
    void summaryFaces()
    {
        QFETCH(int, abandons);
        QFETCH(QString, face);
        QCOMPARE(headName(summaryFaceFromAbandons(abandons)), face);
    }

    void sequenceSummary()
    {
        // Each pair is one pass: the exercise counted from 0, then its abandons. Exercise 0 was
        // played twice, and the second title is left empty.
        const QList<QPair<int, int>> results{{0, 0}, {0, 3}, {1, 5}};
        const QString html = sequenceSummaryHtml(results, {QStringLiteral("Chats & <chiens>"), QString()}, 92);
        // The text shows exercises counted from 1, so index 1 is N°2. Everything before this
        // position is taken as the first row, table opening included.
        const int row2 = html.indexOf(QStringLiteral("<tr><td> Exercice N°2</td>"));
        QVERIFY2(row2 > 0, qPrintable(html));
        const QString row1 = html.left(row2);
        // Titles are free text and must be escaped, otherwise "<chiens>" would become a tag in the
        // table.
        QVERIFY(row1.contains(QLatin1String("Chats &amp; &lt;chiens&gt;")));
        QVERIFY(!html.contains(QLatin1String("<chiens>")));
        // Both passes of one exercise share its row, one image for each, in the order they were
        // played.
        QCOMPARE(row1.count(QLatin1String("<img")), 2);
        QVERIFY(row1.indexOf(QLatin1String("\":/bilan/tresbien\" width=92/>"))
                < row1.indexOf(QLatin1String("\":/bilan/moyen\"")));
        QCOMPARE(html.mid(row2).count(QLatin1String("<img")), 1);
        QVERIFY(html.mid(row2).contains(QLatin1String(":/bilan/mal")));
        QVERIFY(html.endsWith(QLatin1String("</table>")));
        // Without results the table still holds one row with an empty cell and is closed properly.
        QVERIFY(sequenceSummaryHtml({}, {}, 92).endsWith(QLatin1String("<tr><td></td></table>")));

        // A pass whose score allows no better face shows that face, not the one of its abandons.
        const QString capped = sequenceSummaryHtml({{0, 1}, {1, 0}}, {QStringLiteral("A"), QStringLiteral("B")}, 92,
                                                   {DotlineRules::bestHeadAllowed(1, 1, 0), 0});
        QCOMPARE(capped.count(QLatin1String(":/bilan/mal")), 1);
        QVERIFY(capped.indexOf(QLatin1String(":/bilan/mal")) < capped.indexOf(QLatin1String(":/bilan/tresbien")));
    }

    void guess_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<int>("index");
        // The index is the number of steps from the start: (7 - 3) / 4 = 1. For 9 the division
        // leaves a remainder, so it is no dot and gives -1.
        QTest::newRow("3+4: 7 is dot 1") << QStringLiteral("7") << 3 << 4 << true << 1;
        QTest::newRow("3+4: 9 off the grid") << QStringLiteral("9") << 3 << 4 << true << -1;
        QTest::newRow("3+4: 11 is dot 2") << QStringLiteral("11") << 3 << 4 << true << 2;
        QTest::newRow("20-5: 15 is dot 1") << QStringLiteral("15") << 20 << 5 << false << 1;
        // Downwards the distance is start minus value: (0 - -4) / 2 = 2.
        QTest::newRow("negative value") << QStringLiteral("-4") << 0 << 2 << false << 2;
        QTest::newRow("question mark") << QStringLiteral("?") << 3 << 4 << true << -1;
        QTest::newRow("minus alone") << QStringLiteral("-") << 3 << 4 << true << -1;
        // The typed value equals the start, yet a step of 0 has no usable chain and must be
        // refused before dividing.
        QTest::newRow("step 0") << QStringLiteral("3") << 3 << 0 << true << -1;
        // With start 1 and step 1 the index would be 99999999998, more than an int can hold.
        QTest::newRow("too long") << QStringLiteral("99999999999") << 1 << 1 << true << -1;
    }
    void guess()
    {
        QFETCH(QString, typed);
        QFETCH(int, start);
        QFETCH(int, step);
        QFETCH(bool, ascending);
        QFETCH(int, index);
        QCOMPARE(guessedIndex(typed, start, step, ascending), index);
    }

    void editGuess_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("text");
        // The first accepted key replaces the "?" instead of being added after it.
        QTest::newRow("minus then 4") << QStringList{"key_minus", "key_4"} << QStringLiteral("-4");
        // A minus counts at the start only; after a digit it is ignored.
        QTest::newRow("minus after a digit") << QStringList{"key_4", "key_minus"} << QStringLiteral("4");
        // Removing the last character brings back "?", so the text never becomes empty.
        QTest::newRow("backspace on one digit") << QStringList{"key_4", "key_backspace"} << QStringLiteral("?");
        QTest::newRow("backspace on ?") << QStringList{"key_backspace"} << QStringLiteral("?");
        QTest::newRow("enter changes nothing") << QStringList{"key_1", "key_enter"} << QStringLiteral("1");
        QStringList many;
        // Fifteen digits, 0 to 9 and then 0 to 4; those after the eleventh must be ignored.
        for (int i = 0; i < 15; ++i)
            many << QStringLiteral("key_%1").arg(i % 10);
        QTest::newRow("at most 11 characters") << many << QStringLiteral("01234567890");
    }
    void editGuess()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, text);
        QString t = QStringLiteral("?");
        // Each key works on the result of the one before it, so the order of the keys matters.
        for (const QString &key : keys)
            t = DotlineRules::editGuess(t, key);
        QCOMPARE(t, text);
    }

    void jumpCandidates_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QList<qint64>>("candidates");
        QTest::newRow("10 up by 5") << 10 << 5 << true << QList<qint64>{11, 12, 13, 14};
        // The next dot is 15, and the values between come out in rising order even when the chain
        // goes down.
        QTest::newRow("20 down by 5") << 20 << 5 << false << QList<qint64>{16, 17, 18, 19};
        QTest::newRow("step 2") << 4 << 2 << true << QList<qint64>{5};
        // Neighbouring dots have nothing between them, and with step 0 both ends are the same
        // number; both pools are empty.
        QTest::newRow("step 1") << 4 << 1 << true << QList<qint64>{};
        QTest::newRow("step 0") << 4 << 0 << true << QList<qint64>{};
    }
    void jumpCandidates()
    {
        QFETCH(int, start);
        QFETCH(int, step);
        QFETCH(bool, ascending);
        QFETCH(QList<qint64>, candidates);
        QCOMPARE(chainValue(start, step, ascending, 0), qint64(start));
        // The pool is given dots 0 and 1 and leaves out both ends, so a candidate is never a
        // correct dot.
        CandidatePool pool(chainValue(start, step, ascending, 0), chainValue(start, step, ascending, 1), ascending);
        QCOMPARE(pool.values(), candidates);
        QCOMPARE(pool.count(), qint64(candidates.size()));
        QCOMPARE(pool.isEmpty(), candidates.isEmpty());
    }

    void candidatesAreDrawnWithoutRepeat()
    {
        // take(i) removes and returns the value at position i among those still left, so the same
        // index gives a new value each time.
        CandidatePool pool(0, 10, true); // 1 .. 9
        QCOMPARE(pool.take(0), qint64(1));
        QCOMPARE(pool.take(0), qint64(2));
        QCOMPARE(pool.take(3), qint64(6)); // 3 4 5 [6] 7 8 9
        QCOMPARE(pool.take(3), qint64(7)); // 3 4 5 [7] 8 9
        QCOMPARE(pool.values(), (QList<qint64>{3, 4, 5, 8, 9}));
        QCOMPARE(pool.count(), qint64(5));
        // Taking the last position is valid while the pool has a value; the loop ends because each
        // take lowers the count by one.
        while (!pool.isEmpty())
            pool.take(pool.count() - 1);
        QCOMPARE(pool.count(), qint64(0));
    }

    void hugeSettingsStayCheap()
    {
        // A step near the int limit neither overflows the chain nor fills memory.
        QCOMPARE(chainValue(2000000000, 2000000000, true, 2), qint64(6000000000));
        QCOMPARE(chainValue(-2000000000, 2000000000, false, 2), qint64(-6000000000));
        CandidatePool pool(chainValue(0, 2000000000, true, 0), chainValue(0, 2000000000, true, 1), true);
        QCOMPARE(pool.count(), qint64(1999999999));
        // The last position gives the last value before the excluded end. values() is not called
        // here, as its list would hold nearly two billion numbers.
        QCOMPARE(pool.take(1999999998), qint64(1999999999));
        // The typed value may exceed an int as long as its index fits: (6000000000 - 2000000000) /
        // 2000000000 = 2.
        QCOMPARE(guessedIndex(QStringLiteral("6000000000"), 2000000000, 2000000000, true), 2);
    }
};

// No application object is created, so the code tested here must not need one. The .moc file is
// included because the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(TestDotlineRules)
#include "tst_dotlinerules.moc"
