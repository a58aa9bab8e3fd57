#ifndef DOTLINERULES_H
#define DOTLINERULES_H

#include <QList>
#include <QPair>
#include <QString>

// The judging, scoring and text rules of the dot-to-dot exercises, apart from the
// widgets so that tests can drive them with tables.
namespace DotlineRules {

// Markup of a teacher's instruction removed: head dropped, tags dropped, line feeds dropped.
QString cleanInstruction(const QString &html);
// "%ordre%" becomes "croissant" or "décroissant".
QString replaceOrder(const QString &text, bool ascending);
// "%pas%" becomes the step.
QString replaceStep(const QString &text, int step);

// "00h:01min:23s".
QString longTimeText(int milliseconds);
// The long text shortened for the pupil: "7s", "2min 05s", "1h 02min 05s".
QString shortTimeText(const QString &longText);

// Point and click: share of the questions not given up, never below zero, 0 without questions.
int scoreFromAbandons(int questions, int abandons);
// Other types: share of the dots shown that were not missed, rounded up, never below zero;
// 0 when no dot was shown.
int scoreFromClicks(int dotsShown, int wrongClicks);
// Evaluation rank (0 = A .. 3 = D) of a score.
int evaluationFromScore(int score);
// Head rank (0 "tresbien" .. 3 "mal") of a point-and-click exercise from its abandons.
int headFromAbandons(int abandons);
// Face of the sequence summary from a number of abandons: 0, 1, 2, 3 or 5.
int summaryFaceFromAbandons(int abandons);
// The best head (rank) an exercise may show: with questions given up, none better than
// the band of its score nor of the share of questions not given up; 0 otherwise.
int bestHeadAllowed(int questions, int abandons, int score);
// Name of a head or face rank: "tresbien", "bien", "moyen", "mal", "attente", "rien".
QString headName(int rank);

// Message of the exercise summary.
QString summaryMessage(int questions, int abandons, const QString &duration);

// Guess the next: index of the dot whose value is typed, -1 when it is none.
int guessedIndex(const QString &typed, int start, int step, bool ascending);
// Guess the next: the dot's text after a key of the keypad.
QString editGuess(const QString &text, const QString &key);
// Value of dot i of a chain (wide, so that no setting overflows it).
qint64 chainValue(int start, int step, bool ascending, int i);

// Jumps: the values strictly between two consecutive values of the chain, from which
// distractors are drawn without repeat. The values are never all held in memory, so a
// huge step costs nothing.
class CandidatePool
{
public:
    CandidatePool(qint64 first, qint64 second, bool ascending);
    qint64 count() const;
    bool isEmpty() const { return count() <= 0; }
    // Takes out the value at position k (0 <= k < count()) of the values left, in
    // ascending order.
    qint64 take(qint64 k);
    QList<qint64> values() const;

private:
    qint64 m_low;
    qint64 m_high;
    QList<qint64> m_taken; // sorted
};

// Sequence summary table for (exercise index, abandons) pairs; titles[e] is the title
// of exercise e (empty for a default one); bestHeads[k], when given, the best head pass
// k may show.
QString sequenceSummaryHtml(const QList<QPair<int, int>> &results, const QStringList &titles, int faceWidth,
                            const QList<int> &bestHeads = QList<int>());

QString escaped(const QString &text);

// qrand() % n: the exercises' draws follow the seed the framework sets with qsrand().
int tirage(int n);

} // namespace DotlineRules

#endif
