// Times the reports and exports on realistic camera pictures (640 x 480
// photo, ten measurements and an isotherm each), written to a temporary
// folder first:
//  - the PDF report of one picture (read, render, lay out, write);
//  - one report of N pictures (default 100) through the export engine,
//    with the longest time between two progress updates;
//  - the xlsx of one picture with its full frame.
// bench_reports [--count N] [--rounds R]

#include "calibration.h"
#include "exportengine.h"
#include "fixturewriter.h"
#include "picturestate.h"
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Runs `work` once untimed, then `rounds` timed times, and picks the upper middle with
// nth_element. With 10 rounds that is index 5, the sixth smallest time.
double medianMs(int rounds, const std::function<void()> &work)
{
    work(); // warm up
    std::vector<double> times;
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

// Prints one result line; a time equal to the goal counts as met.
void row(const char *what, double ms, double goalMs)
{
    std::printf("%-44s %9.1f ms   goal <= %.0f ms  %s\n", what, ms, goalMs, ms <= goalMs ? "ok" : "MISSED");
}

// Builds the set-up saved on every picture: three spots, three boxes, two ellipses, two lines and
// one isotherm above raw 8500.
PictureState setUp()
{
    PictureState state;
    const QList<Measurement> shapes = {
        Measurement::spot({20, 20}),           Measurement::spot({300, 220}),
        Measurement::spot({160, 120}),         Measurement::box(QRect(10, 10, 100, 80)),
        Measurement::box(QRect(150, 100, 120, 100)), Measurement::box(QRect(0, 0, 320, 240)),
        Measurement::ellipse(QRect(40, 120, 90, 70)), Measurement::ellipse(QRect(200, 20, 80, 60)),
        Measurement::line({0, 0}, {319, 239}), Measurement::line({0, 200}, {319, 40})};
    // Each measurement is a copy that receives its label from nextLabel. Because nextLabel sees
    // the list built so far, later shapes of the same kind are labelled with the earlier ones
    // already in view.
    for (Measurement m : shapes) {
        m.label = Measurement::nextLabel(m.kind, state.measurements);
        state.measurements << m;
    }
    state.isotherms << Isotherm::above(8500, QColor(0, 255, 0));
    return state;
}

} // namespace

int main(int argc, char *argv[])
{
    TestSupport::prepareEnvironment();
    QApplication app(argc, argv);
    int count = 100, rounds = 10;
    const QStringList args = app.arguments();
    // Stops before the last argument, so a flag with no value after it is ignored. The ++i skips
    // over the consumed value.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == "--count")
            count = qMax(1, args.at(++i).toInt());
        else if (args.at(i) == "--rounds")
            rounds = qMax(1, args.at(++i).toInt());
    }
    QTemporaryDir dir;
    QStringList paths;
    const PictureState state = setUp();
    for (int i = 0; i < count; ++i) {
        FixtureWriter::CameraPictureSpec spec;
        // Each remark mixes Latin, Cyrillic and Chinese text and carries the picture's number, so
        // the report text covers several scripts.
        spec.remark = QString::fromUtf8("Heizkörper %1, Москва, 北京").arg(i).toUtf8();
        // Shifts every raw value by the picture's index, so no two files have the same contents.
        spec.rawValue = [i](int x, int y) { return FixtureWriter::defaultRawValue(x, y) + i; };
        // Zero-padded to four digits, so picture 7 becomes IR_0007.jpg.
        const QString path = dir.filePath(QString("IR_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        FixtureWriter::writeCameraPicture(path, spec);
        state.save(PictureState::keyForFile(path));
        paths << path;
    }
    Calibration::save("Q4815", Calibration(0.01, -50));
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    // Empties the output folder after each export. Because it runs inside the timed lambdas, its
    // cost is part of the medians.
    const auto clean = [&out] { QDir(out).removeRecursively(); QDir().mkpath(out); };

    std::printf("%d pictures of %lld KB, %d cores, Qt %s\n", count, QFileInfo(paths.first()).size() / 1024,
                QThread::idealThreadCount(), qVersion());

    ExportOptions one;
    one.mode = ExportOptions::PerPicture;
    one.folder = out;
    one.pdf = true;
    row("PDF report of one picture", medianMs(rounds, [&] { ExportEngine({paths.first()}, one).run(); clean(); }), 300);

    one.pdf = false;
    one.xlsx = true;
    row("xlsx of one picture (full frame)", medianMs(rounds, [&] { ExportEngine({paths.first()}, one).run(); clean(); }), 300);

    ExportOptions all;
    all.mode = ExportOptions::OneReport;
    all.folder = out;
    all.pdf = true;
    // The progress handler records the time since the previous update and restarts the gap clock,
    // so `longestGap` is the widest stretch between updates.
    ExportEngine engine(paths, all);
    QElapsedTimer clock, gap;
    double longestGap = 0;
    QObject::connect(&engine, &ExportEngine::progress, [&](int, int, const QString &) {
        longestGap = qMax(longestGap, gap.nsecsElapsed() / 1e6);
        gap.start();
    });
    clock.start();
    gap.start();
    const ExportResult result = engine.run();
    const double total = clock.nsecsElapsed() / 1e6;
    // Also counts the stretch from the last progress update to the end of the run.
    longestGap = qMax(longestGap, gap.nsecsElapsed() / 1e6);
    const QString name = QString("PDF report of %1 pictures").arg(count);
    // The 15 s goal stays fixed whatever --count is.
    row(qPrintable(name), total, 15000);
    row("longest time between progress updates", longestGap, 250);
    if (!result.written.isEmpty())
        std::printf("  %s: %lld KB\n", qPrintable(QFileInfo(result.written.first()).fileName()),
                    QFileInfo(result.written.first()).size() / 1024);
    clean();

    all.pdf = false;
    all.xlsx = true;
    clock.start();
    // Timed once, without a warm-up run or a goal, over at most the first 20 pictures.
    ExportEngine({paths.mid(0, qMin(count, 20))}, all).run();
    std::printf("%-44s %9.1f ms\n", "xlsx of 20 pictures", clock.nsecsElapsed() / 1e6);
    return 0;
}
