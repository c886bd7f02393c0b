#ifndef BENCHMETERS_H
#define BENCHMETERS_H

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTimer>

// Meters the benchmarks share.

// The longest stretch in which the event loop did not turn: a 0 ms timer
// fires on every turn.
class GapMeter : public QObject
{
public:
    GapMeter()
    {
        timer.setInterval(0);
        connect(&timer, &QTimer::timeout, this, [this]() { tick(); });
    }
    void start()
    {
        clock.start();
        last = 0;
        worst = 0;
        timer.start();
    }
    qint64 stop()
    {
        tick();
        timer.stop();
        return worst;
    }

private:
    void tick()
    {
        const qint64 now = clock.nsecsElapsed();
        worst = qMax(worst, now - last);
        last = now;
    }
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 worst = 0;
};

// The kernel's peak resident size (VmHWM), in MB; resetPeak() starts it
// again from what is resident now.
inline double peakMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

inline bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

#endif // BENCHMETERS_H
