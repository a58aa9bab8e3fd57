// The keyword field against the stand-in's vocabulary service.
#include "pushtesthelpers.h"

#include <ombrixsearchkeywordslineedit.h>
#include <standin.h>

#include <QJsonObject>
#include <QSignalSpy>

class TstCompletionFields : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void answersGiveTermsInKeyOrder_data();
    void answersGiveTermsInKeyOrder();
    void returnSearchesTheWholeText_data();
    void returnSearchesTheWholeText();
    void autoSearchWaitsForThreeCharacters();
    void slowOrHugeAnswerEndsAtItsLimit_data();
    void slowOrHugeAnswerEndsAtItsLimit();
    void answerReplacesTheSuggestions();

private:
    int vocabularyRequests();
};

int TstCompletionFields::vocabularyRequests()
{
    int n = 0;
    for (const QJsonValue &v : standinJson(QStringLiteral("__requests")))
        n += v.toObject().value("path").toString().contains(QStringLiteral("vocabRameau")) ? 1 : 0;
    return n;
}

// Qt Test calls this before each test function and again before each data row, so a row never
// counts the requests of the row before it.
void TstCompletionFields::init()
{
    standinGet(QStringLiteral("__clear"));
}

void TstCompletionFields::answersGiveTermsInKeyOrder_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("terms");
    const QByteArray two =
        "<r><term><term_id>12</term_id><string>chat</string></term>"
        "<term><term_id>13</term_id><string>chien</string><no_term_string>chiens</no_term_string></term></r>";
    QTest::newRow("second text") << two << QStringList{"chat", "chien", "chiens"};
    // The bar is dropped from the key: "a|b" becomes "ab", which sorts after "aa", so y comes
    // before x although x was read first.
    QTest::newRow("bar removed") << QByteArray("<r><term><term_id>a|b</term_id><string>x</string></term>"
                                               "<term><term_id>aa</term_id><string>y</string></term></r>")
                                 << QStringList{"y", "x"};
    // The second text of term 12 gets a key that sorts after "123", so "douzes" follows "cent"
    // instead of standing next to "douze".
    QTest::newRow("keys as text") << QByteArray("<r><term><term_id>12</term_id><string>douze</string>"
                                                "<no_term_string>douzes</no_term_string></term>"
                                                "<term><term_id>123</term_id><string>cent</string></term></r>")
                                  << QStringList{"douze", "cent", "douzes"};
    QTest::newRow("nested and missing") << QByteArray("<a><b><term><string>sans id</string></term></b></a>")
                                        << QStringList{"sans id"};
    // An answer cut in the middle of an element gives no terms at all, not the part read before
    // the cut.
    QTest::newRow("not xml") << QByteArray("<r><term><term_id>1</term_id><string>cut") << QStringList();
    QTest::newRow("empty") << QByteArray() << QStringList();
}

void TstCompletionFields::answersGiveTermsInKeyOrder()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, terms);
    // The whole list is compared, so a right set of terms in the wrong order fails too.
    QCOMPARE(OmbrixSearchKeywordsLineEdit::obxParseAnswer(body).values(), terms);
}

void TstCompletionFields::returnSearchesTheWholeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("short") << QStringLiteral("ch");
    QTest::newRow("with separators") << QStringLiteral("a&b=c#d");
}

void TstCompletionFields::returnSearchesTheWholeText()
{
    QFETCH(QString, text);
    OmbrixSearchKeywordsLineEdit field;
    QVERIFY(field.obxGetKeywordsDownloaded().isEmpty());
    // The spy exists before the key press, so the signal cannot be missed however early it comes.
    QSignalSpy downloaded(&field, &OmbrixSearchKeywordsLineEdit::obxSignalKeywordsDownloaded);
    field.setText(text);
    QTest::keyClick(&field, Qt::Key_Return);
    QVERIFY(downloaded.wait(20000));
    // A busy cursor still set after the signal would stay over the whole application.
    QVERIFY(!QApplication::overrideCursor());
    const QJsonArray seen = standinJson(QStringLiteral("__requests"));
    QCOMPARE(seen.size(), 1);
    // The log holds only path and query; a dummy scheme and host turn them into a URL that QUrl
    // can take apart.
    const QUrl url(QStringLiteral("http://h") + seen.at(0).toObject().value("path").toString());
    QCOMPARE(url.path(), QStringLiteral("/vocabRameau/vocab/services.php"));
    QUrlQuery query(url);
    QCOMPARE(query.queryItemValue(QStringLiteral("task")), QStringLiteral("search"));
    // For "a&b=c#d" this holds only if the field percent-encodes the text: a bare & would end the
    // value at "a", and a bare # would start the fragment.
    QCOMPARE(query.queryItemValue(QStringLiteral("arg"), QUrl::FullyDecoded), text);
}

void TstCompletionFields::slowOrHugeAnswerEndsAtItsLimit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fault");
    // A byte every 200 ms: Qt's own idle timer would wait for ever.
    QTest::newRow("answer dripping") << "chat"
                                     << "drip=200";
    // 600 MiB without a declared size, against a cap of 4 MiB.
    QTest::newRow("answer far over its cap") << "flood"
                                             << "";
}

void TstCompletionFields::slowOrHugeAnswerEndsAtItsLimit()
{
    QFETCH(QString, text);
    QFETCH(QString, fault);
    QSettings().setValue(QStringLiteral("keywords/timeoutMs"), 1500);
    // QVERIFY returns from the function when it fails, so a guard removes the short timeout on
    // that way out as well.
    auto restore = qScopeGuard([] { QSettings().remove(QStringLiteral("keywords")); });
    // The flood row sets no fault: its search text alone brings the huge answer.
    if (!fault.isEmpty())
        standinGet(QStringLiteral("__set?") + fault);
    OmbrixSearchKeywordsLineEdit field;
    QSignalSpy downloaded(&field, &OmbrixSearchKeywordsLineEdit::obxSignalKeywordsDownloaded);
    field.setText(text);
    QTest::keyClick(&field, Qt::Key_Return);
    // An abandoned download must still emit the signal, with an empty list; otherwise a caller
    // would wait for ever.
    QVERIFY(downloaded.wait(15000));
    QVERIFY(field.obxGetKeywordsDownloaded().isEmpty());
    QVERIFY(!QApplication::overrideCursor());
    // Cut near its cap: the peer could not send much more than the kernel's buffers hold.
    for (const QJsonValue &v : standinJson(QStringLiteral("__requests"))) {
        const qint64 sent = qint64(v.toObject().value("sent").toDouble());
        // The bound of 48 MiB is twelve times the 4 MiB cap, which leaves room for buffered data,
        // yet is far below 600 MiB.
        QVERIFY2(sent < 48 * 1024 * 1024, qPrintable(QString::number(sent)));
    }
}

void TstCompletionFields::autoSearchWaitsForThreeCharacters()
{
    OmbrixSearchKeywordsLineEdit field;
    QSignalSpy downloaded(&field, &OmbrixSearchKeywordsLineEdit::obxSignalKeywordsDownloaded);
    // Off (as the program uses it): typing sends nothing.
    QTest::keyClicks(&field, QStringLiteral("chat"));
    QTest::qWait(300);
    QCOMPARE(vocabularyRequests(), 0);
    // The text typed so far goes before auto-search starts, so the count of characters begins at
    // zero.
    field.clear();
    field.obxSetAutoSearch(true, 100);
    QTest::keyClicks(&field, QStringLiteral("ch"));
    // Four times the 100 ms delay: a request still absent now was held back, not merely late.
    QTest::qWait(400);
    QCOMPARE(vocabularyRequests(), 0);
    QTest::keyClicks(&field, QStringLiteral("at"));
    QVERIFY(downloaded.wait(20000));
    // "a" already makes three characters, but "t" follows within the delay, so the two keys lead
    // to a single request for "chat".
    QCOMPARE(vocabularyRequests(), 1);
    QCOMPARE(field.obxGetKeywordsDownloaded(), (QStringList{"chat", "chien", "chiens"}));
    // With auto-search on, Return does nothing.
    QTest::keyClick(&field, Qt::Key_Return);
    QTest::qWait(400);
    QCOMPARE(vocabularyRequests(), 1);
}

void TstCompletionFields::answerReplacesTheSuggestions()
{
    OmbrixSearchKeywordsLineEdit field;
    QSignalSpy downloaded(&field, &OmbrixSearchKeywordsLineEdit::obxSignalKeywordsDownloaded);
    field.setText(QStringLiteral("chat"));
    QTest::keyClick(&field, Qt::Key_Return);
    QVERIFY(downloaded.wait(20000));
    // The list must be filled first, or the empty list checked below would prove nothing.
    QCOMPARE(field.obxGetKeywordsDownloaded().size(), 3);
    field.setText(QStringLiteral("broken"));
    QTest::keyClick(&field, Qt::Key_Return);
    QVERIFY(downloaded.wait(20000));
    QVERIFY(field.obxGetKeywordsDownloaded().isEmpty());
}

// The class is defined in a .cpp file, so its moc output has to be included here for Q_OBJECT to
// link.
PUSH_TEST_MAIN(TstCompletionFields)
#include "tst_completionfields.moc"
