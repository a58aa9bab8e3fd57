#ifndef BENCHSERIES_H
#define BENCHSERIES_H

// What every bench prints: the median and the spread of rounds run in turn with its anchor.
#include <QElapsedTimer>
#include <QString>
#include <QVector>

#include <algorithm>
#include <functional>

template <typename T>
T benchMedian(QVector<T> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? T() : v.at(v.size() / 2);
}

// The figures of one measure over the rounds of a run: what a bench prints is the median and
// the spread (lowest - highest), never the best round.
struct BenchSeries
{
    QVector<double> values;
    double median() const { return benchMedian(values); }
    double low() const { return values.isEmpty() ? 0 : *std::min_element(values.begin(), values.end()); }
    double high() const { return values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end()); }
    // "median (lowest - highest)", each multiplied by `scale`.
    QString text(int precision, double scale = 1) const
    {
        return QStringLiteral("%1 (%2 - %3)")
            .arg(median() * scale, 0, 'f', precision)
            .arg(low() * scale, 0, 'f', precision)
            .arg(high() * scale, 0, 'f', precision);
    }
};

// Round by round, `a` over `b` (each measured beside the other); rounds where either is
// missing (0 or less) are left out.
inline BenchSeries benchRatios(const BenchSeries &a, const BenchSeries &b)
{
    BenchSeries r;
    for (int i = 0; i < a.values.size() && i < b.values.size(); ++i) {
        if (a.values.at(i) > 0 && b.values.at(i) > 0)
            r.values << a.values.at(i) / b.values.at(i);
    }
    return r;
}

// Runs each step once per round, the order turning each round, so that the load of the
// shared machine falls on all alike; each step's milliseconds per call, round by round.
// A step is called `repeat` times in a row within its turn (for steps well under a
// millisecond).
inline QVector<BenchSeries> benchInterleaved(int rounds, const QVector<std::function<void()>> &steps, int repeat = 1)
{
    QVector<BenchSeries> result(steps.size());
    for (int round = 0; round < rounds; ++round) {
        for (int k = 0; k < steps.size(); ++k) {
            const int which = (round + k) % steps.size();
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < repeat; ++i)
                steps.at(which)();
            result[which].values << timer.nsecsElapsed() / 1e6 / repeat;
        }
    }
    return result;
}

#endif // BENCHSERIES_H
