/*
 * Turns counts, typed keys, chain settings and durations into the scores, face ranks, dot indexes
 * and texts of the dot-to-dot exercises. Apart from CandidatePool, which remembers the values it
 * gave out, and tirage(), which advances the shared qrand() sequence, nothing here keeps state
 * between calls. Ranks grow from 0, the best, so two limits are combined by taking the larger rank
 * or the lower score.
 */
#include "dotlinerules.h"

#include <QCoreApplication>
#include <QRegExp>
#include <QStringList>
#include <QTime>
#include <climits>
#include <algorithm>
#include <cmath>

namespace DotlineRules {

static QString tr(const char *text)
{
    return QCoreApplication::translate("DotlineRules", text);
}

QString cleanInstruction(const QString &html)
{
    QString text = html;
    const int body = text.indexOf(QLatin1String("<body"));
    // The head goes first because the text between its tags, such as a title or style rules, would
    // survive the tag removal below.
    if (body >= 0)
        text.remove(0, body);
    text.remove(QRegExp(QStringLiteral("<[^>]*>")));
    text.remove(QLatin1Char('\n'));
    return text;
}

QString replaceOrder(const QString &text, bool ascending)
{
    QString result = text;
    return result.replace(QLatin1String("%ordre%"), ascending ? tr("croissant") : tr("décroissant"));
}

QString replaceStep(const QString &text, int step)
{
    QString result = text;
    return result.replace(QLatin1String("%pas%"), QString::number(step));
}

QString longTimeText(int milliseconds)
{
    return QTime(0, 0, 0, 0).addMSecs(qMax(0, milliseconds)).toString(QStringLiteral("hh'h':mm'min':ss's'"));
}

QString shortTimeText(const QString &longText)
{
    QString text = longText;
    const QTime time = QTime::fromString(longText, QStringLiteral("hh'h':mm'min':ss's'"));
    // The last 9 characters of "00h:02min:05s" are "02min:05s" and the last 3 are "05s", so both
    // counts depend on the format of longTimeText(). A text that does not parse keeps its full
    // length.
    if (time.isValid() && time.hour() == 0)
        text = time.minute() != 0 ? text.right(9) : text.right(3);
    if (text.startsWith(QLatin1Char('0')))
        text.remove(0, 1);
    text.replace(QLatin1Char(':'), QLatin1Char(' '));
    return text;
}

int scoreFromAbandons(int questions, int abandons)
{
    if (questions <= 0)
        return 0;
    // Integer division rounds down: 1 abandon in 3 questions gives 200 / 3 = 66.
    return qMax(0, (questions - abandons) * 100 / questions);
}

int scoreFromClicks(int dotsShown, int wrongClicks)
{
    if (dotsShown <= 0)
        return 0;
    // More wrong clicks than dots would give a negative percentage.
    const int score = int(std::ceil(100.0 * (dotsShown - wrongClicks) / dotsShown));
    return qMax(0, score);
}

int evaluationFromScore(int score)
{
    if (score >= 80)
        return 0;
    if (score >= 60)
        return 1;
    if (score >= 40)
        return 2;
    return 3;
}

int headFromAbandons(int abandons)
{
    if (abandons <= 1)
        return 0;
    if (abandons == 2)
        return 1;
    if (abandons <= 4)
        return 2;
    return 3;
}

int summaryFaceFromAbandons(int abandons)
{
    switch (abandons) {
    case 0:
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
    case 4:
        return 2;
    // Only -1 leads to "rien"; other negative counts fall to the default, like the high ones.
    case -1:
        return 5;
    default:
        return 3;
    }
}

int bestHeadAllowed(int questions, int abandons, int score)
{
    if (abandons <= 0)
        return 0;
    // With 4 questions, 1 abandon and a score of 90, the share of 75 is the lower one and gives
    // rank 1.
    return evaluationFromScore(qMin(score, scoreFromAbandons(questions, abandons)));
}

QString headName(int rank)
{
    static const char *names[] = {"tresbien", "bien", "moyen", "mal", "attente", "rien"};
    if (rank < 0 || rank > 5)
        return QString();
    return QString::fromLatin1(names[rank]);
}

QString summaryMessage(int questions, int abandons, const QString &duration)
{
    if (abandons != 0)
        return tr("Tu as réussi %1 exercice(s) sur %2 en %3").arg(questions - abandons).arg(questions).arg(duration);
    if (questions == 1)
        return tr("Bravo, tu as réussi l'exercice en %1 !").arg(duration);
    return tr("Bravo, tu as réussi les %1 exercices en %2 !").arg(questions).arg(duration);
}

int guessedIndex(const QString &typed, int start, int step, bool ascending)
{
    bool ok = false;
    const qint64 value = typed.toLongLong(&ok, 10);
    if (!ok || step == 0)
        return -1;
    const qint64 e = value - start;
    // An exact multiple leaves 0 whatever the signs, so one test serves both directions. From 10
    // by steps of 5, "0" gives e = -10: index 2 when descending, -2 and so refused when ascending.
    // The number of dots is not known here, so the index may lie past the last one.
    if (e % step != 0)
        return -1;
    const qint64 index = ascending ? e / step : -(e / step);
    if (index < 0 || index > INT_MAX)
        return -1;
    return int(index);
}

QString editGuess(const QString &text, const QString &key)
{
    QString t = text;
    if (key == QLatin1String("key_backspace")) {
        t.chop(1);
        // "?" stands for an empty guess, and the other keys test for it.
        if (t.isEmpty())
            t = QStringLiteral("?");
    } else if (key == QLatin1String("key_minus")) {
        if (t == QLatin1String("?"))
            t = QStringLiteral("-");
    } else if (key.startsWith(QLatin1String("key_")) && key.size() == 5 && key.at(4).isDigit()) {
        if (t == QLatin1String("?"))
            t.clear();
        // The text can reach 11 characters, such as a minus sign and ten digits. The whole key
        // name is appended, then its prefix removed: "12" becomes "12key_7", then "127".
        if (t.size() <= 10) {
            t.append(key);
            t.remove(QLatin1String("key_"));
        }
    }
    return t;
}

qint64 chainValue(int start, int step, bool ascending, int i)
{
    return ascending ? qint64(start) + qint64(i) * step : qint64(start) - qint64(i) * step;
}

// Both ends are left out: 10 then 15 ascending, or 15 then 10 descending, gives 11 to 14.
// Neighbouring values put m_high below m_low, which count() reports as 0.
CandidatePool::CandidatePool(qint64 first, qint64 second, bool ascending)
    : m_low(ascending ? first + 1 : second + 1),
      m_high(ascending ? second - 1 : first - 1)
{
}

qint64 CandidatePool::count() const
{
    return m_high >= m_low ? m_high - m_low + 1 - m_taken.size() : 0;
}

qint64 CandidatePool::take(qint64 k)
{
    qint64 value = m_low + k;
    // Each taken value at or below the candidate pushes it up by one, which works only while
    // m_taken is sorted. With 11 to 14 and 12 taken, k = 1 starts at 12 and ends at 13.
    for (qint64 t : qAsConst(m_taken)) {
        if (t <= value)
            ++value;
    }
    m_taken.insert(std::lower_bound(m_taken.begin(), m_taken.end(), value), value);
    return value;
}

QList<qint64> CandidatePool::values() const
{
    QList<qint64> result;
    for (qint64 v = m_low; v <= m_high && result.size() < 100000; ++v) {
        if (!m_taken.contains(v))
            result.append(v);
    }
    return result;
}

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
int tirage(int n)
{
    return n > 0 ? qrand() % n : 0;
}
QT_WARNING_POP

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString sequenceSummaryHtml(const QList<QPair<int, int>> &results, const QStringList &titles, int faceWidth,
                            const QList<int> &bestHeads)
{
    auto title = [&titles](int e) {
        const QString t = e >= 0 && e < titles.size() ? titles.at(e) : QString();
        if (t.isEmpty())
            return QStringLiteral(" ") + tr("Exercice N°%1").arg(e + 1);
        return escaped(t);
    };
    QString html =
        QStringLiteral("<center>")
        + QStringLiteral(
            "<table cellpadding=\"4\" cellspacing=\"0\" border=\"0\" align=\"center\" valign=\"middle\"><tr><td>")
        + (titles.isEmpty() ? QString() : escaped(titles.first())) + QStringLiteral("</td>");
    // The row opened above belongs to exercise 0, so its passes add cells there; a change of index
    // starts a new row.
    int previous = 0;
    for (int k = 0; k < results.size(); ++k) {
        const QPair<int, int> &pair = results.at(k);
        const int e = pair.first;
        if (e != previous)
            html += QStringLiteral("</tr>") + QStringLiteral("<tr><td>") + title(e) + QStringLiteral("</td>");
        previous = e;
        int face = summaryFaceFromAbandons(pair.second);
        // The best head can only worsen a face. Rank 5 is no grade and stays as it is.
        if (face <= 3)
            face = qMax(face, bestHeads.value(k, 0));
        html += QStringLiteral("<td> ") + QStringLiteral(" <img src=") + QLatin1Char('"') + QStringLiteral(":/bilan/")
            + headName(face) + QLatin1Char('"') + QStringLiteral(" width=") + QString::number(faceWidth)
            + QStringLiteral("/></td>");
    }
    html += QStringLiteral("</table>");
    return html;
}

} // namespace DotlineRules
