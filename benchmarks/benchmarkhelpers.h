#ifndef BENCHMARKHELPERS_H
#define BENCHMARKHELPERS_H

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <vector>

namespace benchmark {

// The middle value (the upper one of an even count); empty when no values.
inline double median(std::vector<double> values, double empty = 0)
{
    if (values.empty())
        return empty;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs the event loop until done() holds; false after timeoutMs.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs, int sliceMs = 2)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, sliceMs);
    }
    return true;
}

} // namespace benchmark

#endif // BENCHMARKHELPERS_H
