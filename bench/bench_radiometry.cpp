// Times converting a full 320 x 240 frame to object temperatures with a new
// parameter set (the per-frame table built anew, then every pixel looked
// up), against a floor measured in the same run: a plain linear pass
// (gain x raw + offset) over the same frame.
// bench_radiometry [--rounds N]   (default 200)

#include "bandradiance.h"
#include "calibration.h"
#include "objectparameters.h"
#include "thermalframe.h"
#include "valuedisplay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double medianMs(int rounds, const std::function<void(int)> &work)
{
    work(0); // warm up
    std::vector<double> times;
    QElapsedTimer timer;
    for (int i = 1; i <= rounds; ++i) {
        timer.start();
        work(i);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

// A scene: a warm gradient with noise and a hot spot, over `span` raw values.
ThermalFrame scene(qint32 base, qint32 span)
{
    QVector<qint32> raw(ThermalFrame::Width * ThermalFrame::Height);
    QRandomGenerator random(7);
    for (int y = 0; y < ThermalFrame::Height; ++y)
        for (int x = 0; x < ThermalFrame::Width; ++x)
            raw[y * ThermalFrame::Width + x] =
                base + qint32(qint64(span - 200) * (x + y) / (ThermalFrame::Width + ThermalFrame::Height))
                + qint32(random.bounded(200));
    raw[1000] = base + span;
    return ThermalFrame::fromRaw(raw);
}

volatile double sink = 0;

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int rounds = 200;
    const QStringList args = app.arguments();
    const int at = args.indexOf("--rounds");
    if (at > 0 && at + 1 < args.size())
        rounds = qMax(1, args.at(at + 1).toInt());

    QElapsedTimer once;
    once.start();
    const BandRadiance band(8, 14);
    std::printf("band radiance table, once per band:      %8.3f ms\n", once.nsecsElapsed() / 1e6);

    struct Setup
    {
        const char *what;
        Calibration calibration;
        ThermalFrame frame;
    };
    const Setup setups[] = {
        {"radiance model, 6000 raw values", Calibration::radiance(150, -2500), scene(3000, 6000)},
        {"linear model, 6000 raw values", Calibration(0.02, -60), scene(3000, 6000)},
        {"radiance model, 60000 raw values", Calibration::radiance(1500, -25000), scene(30000, 60000)},
    };
    for (const Setup &s : setups) {
        const double floorMs = medianMs(rounds, [&](int) {
            double total = 0;
            const double gain = s.calibration.gain(), offset = s.calibration.offset();
            for (qint32 v : s.frame.raw)
                total += gain * v + offset;
            sink = sink + total;
        });
        const double ms = medianMs(rounds, [&](int round) {
            // A new parameter set each round, as when a field is changed.
            ObjectParameters p;
            p.emissivity = 0.95 - 0.001 * (round % 100);
            p.reflected = 25;
            p.distance = 5;
            p.humidity = 60;
            const ValueDisplay display(s.calibration, p, TemperatureUnit::Celsius, &s.frame);
            const QVector<double> values = display.shownFrame(s.frame);
            sink = sink + values.at(round % values.size());
        });
        std::printf("%-34s new parameters %7.3f ms  floor %7.3f ms  = %6.1f x floor   goal <= 5 ms  %s\n", s.what,
                    ms, floorMs, ms / floorMs, ms <= 5 ? "ok" : "MISSED");
    }
    return 0;
}
