// Times applying one picture's set-up to many pictures (default 200,
// realistic camera pictures of about 700 KB), against a floor measured in
// the same run: reading each picture once, hashing it for its key and
// writing a set-up file of the same size, which any apply must do.
// Each round is undone (untimed) so the next one writes again.
// bench_setup [--count N] [--rounds R]

#include "applyhistory.h"
#include "fixturewriter.h"
#include "picturestate.h"
#include "setupapplier.h"
#include "testsupport.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Builds the source set-up: seven measurements including a polygon, an isotherm, a fixed colour
// scale from 7000 to 9000, and an arrow annotation. All of its parts are applied, through
// allParts().
PictureState sourceState()
{
    PictureState state;
    const QList<Measurement> shapes = {
        Measurement::spot({20, 20}), Measurement::spot({300, 220}), Measurement::box(QRect(10, 10, 100, 80)),
        Measurement::box(QRect(150, 100, 120, 100)), Measurement::ellipse(QRect(40, 120, 90, 70)),
        Measurement::line({0, 0}, {319, 239}),
        Measurement::polygon(QPolygon({{200, 20}, {300, 40}, {280, 90}, {240, 60}, {210, 95}}))};
    for (Measurement m : shapes) {
        m.label = Measurement::nextLabel(m.kind, state.measurements);
        state.measurements << m;
    }
    state.isotherms << Isotherm::above(8500, QColor(0, 255, 0));
    state.scale = ColourScale::fixed(7000, 9000);
    state.annotations << Annotation::arrow({100, 100}, {140, 60}, "L2 lug");
    return state;
}

// Works on a copy and returns the upper middle: for four times sorted as {3, 5, 8, 9} it returns
// 8.
double medianMs(const std::vector<double> &times)
{
    std::vector<double> sorted = times;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    return sorted[sorted.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    TestSupport::prepareEnvironment();
    QApplication app(argc, argv);
    int count = 200, rounds = 5;
    const QStringList args = app.arguments();
    // Stops before the last argument, so a trailing flag with no value is ignored; ++i skips each
    // consumed value.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == "--count")
            count = qMax(1, args.at(++i).toInt());
        else if (args.at(i) == "--rounds")
            rounds = qMax(1, args.at(++i).toInt());
    }
    QTemporaryDir dir;
    QStringList targets;
    for (int i = 0; i < count; ++i) {
        FixtureWriter::CameraPictureSpec spec;
        // A distinct remark for each picture, so their contents, and therefore their hashes and
        // keys, differ.
        spec.remark = "picture " + QByteArray::number(i);
        const QString path = dir.filePath(QString("p%1.jpg").arg(i));
        if (!FixtureWriter::writeCameraPicture(path, spec)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        targets << path;
    }
    const PictureState source = sourceState();
    // The floor writes exactly these bytes, so its output matches the size of a real set-up file.
    const QByteArray setupBytes = source.toJson();
    const SetupApplier applier(source, QStringLiteral("source"), SetupApplier::allParts());

    std::vector<double> floorTimes, applyTimes;
    QElapsedTimer timer;
    for (int round = 0; round <= rounds; ++round) {
        timer.start();
        // Floor work per picture: read the whole file, hash it with SHA-1 into hex, and write
        // `setupBytes` through QSaveFile to a file named by that key.
        for (int i = 0; i < targets.size(); ++i) {
            QFile file(targets.at(i));
            file.open(QIODevice::ReadOnly);
            const QByteArray key = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
            QSaveFile out(dir.filePath("floor-" + QString::fromLatin1(key) + ".json"));
            out.open(QIODevice::WriteOnly);
            out.write(setupBytes);
            out.commit();
        }
        const double floor = timer.nsecsElapsed() / 1e6;

        timer.start();
        const QList<SetupApplier::Outcome> outcomes = applier.run(targets);
        const double apply = timer.nsecsElapsed() / 1e6;
        // Undoes the apply outside the timing, so the next round writes again instead of finding
        // the set-up already in place. `restored` receives one entry per undone picture.
        QList<ApplyHistory::Entry> restored;
        ApplyHistory::undoLast(&restored);
        // Stops with 1 unless every picture was both applied and undone.
        if (outcomes.size() != count || restored.size() != count) {
            std::fprintf(stderr, "applied %d, undone %d of %d\n", int(outcomes.size()), int(restored.size()), count);
            return 1;
        }
        if (round > 0) { // the first round warms the page cache
            floorTimes.push_back(floor);
            applyTimes.push_back(apply);
        }
    }
    const double floor = medianMs(floorTimes), apply = medianMs(applyTimes);
    // The goal scales with the count at 2000 ms per 200 pictures: --count 50 allows 500 ms.
    std::printf("%-40s %9.1f ms  floor %8.1f ms  = %5.2f x floor   goal <= 2000 ms  %s\n",
                qPrintable(QString("apply set-up to %1 pictures").arg(count)), apply, floor, apply / floor,
                apply <= 2000 * count / 200.0 ? "ok" : "MISSED");
    return 0;
}
