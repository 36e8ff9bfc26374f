#ifndef BENCHMARKHELPERS_H
#define BENCHMARKHELPERS_H

#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QStringList>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

extern char** environ;

namespace benchmark {

// A message handler that drops debug lines (the model logs every hotspot it
// indexes) and prints the rest.
inline void dropDebugMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The short run CTest makes of every benchmark (ZLV_BENCH_SHORT=1, which
// the children a benchmark starts inherit): a small size, one run. It only
// proves the benchmark still measures: it fails when it cannot.
inline bool shortRun()
{
    return qEnvironmentVariableIntValue("ZLV_BENCH_SHORT") == 1;
}

// A benchmark that could not measure something says so here and goes on
// with what it can; its main returns exitCode(), so that CTest sees it.
inline int& failures()
{
    static int count = 0;
    return count;
}

inline void couldNotMeasure(const QString& what)
{
    std::fprintf(stderr, "could not measure: %s\n", qPrintable(what));
    std::fflush(stderr);
    ++failures();
}

inline int exitCode()
{
    return failures() == 0 ? 0 : 1;
}

// Per-user folders of the benchmark's own for as long as it lives: the
// project model may touch per-user settings, which must not be the user's.
class OwnUserFolders
{
public:
    OwnUserFolders()
    {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qputenv(name, m_home.path().toLocal8Bit());
    }

private:
    QTemporaryDir m_home;
};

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

// A panorama that compresses about as a photograph does: smooth gradients
// with fine noise on top (flat pictures decode many times faster). The seed
// varies the colours and the noise.
inline QImage photoLikePicture(int width, int height, quint32 seed = 42)
{
    QImage image(width, height, QImage::Format_RGB888);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    const int shift = int(seed % 7) * 9;
    gradient.setColorAt(0.0, QColor(40 + shift, 90, 160 - shift));
    gradient.setColorAt(0.5, QColor(200, 200 - shift, 190));
    gradient.setColorAt(1.0, QColor(90, 120 + shift, 40));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < width * 3; ++x)
            line[x] = uchar(qBound(0, int(line[x]) + int(random.bounded(24)) - 12, 255));
    }
    return image;
}

struct ChildRun
{
    bool ok = false;
    double seconds = 0.0;
    long peakKiB = 0; // the largest resident set of the child or of any of its own children
};

// Runs a command (found on PATH) to its end, timing it from outside.
inline ChildRun runChild(const QStringList& command)
{
    ChildRun result;
    std::vector<QByteArray> storage;
    for (const QString& part : command)
        storage.push_back(part.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& part : storage)
        argv.push_back(part.data());
    argv.push_back(nullptr);

    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return result;
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid)
        return result;
    result.seconds = timer.nsecsElapsed() / 1e9;
    result.peakKiB = usage.ru_maxrss;
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

} // namespace benchmark

#endif // BENCHMARKHELPERS_H
