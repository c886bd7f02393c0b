// Clicks the archive page's details panel for files that declare huge
// contents and measures what each click costs the GUI thread: the longest
// stretch without an event-loop turn, and the peak resident memory of the
// process during the click (and while its thumbnail is made). The floor is
// the click on a normal camera picture in the same run.
//
//   bench_hostile [--rounds R]
//
// Goals: no gap over 100 ms, no peak over 300 MB.

#include "archivetesthelpers.h"
#include "benchmeters.h"
#include "fixturewriter.h"
#include "imagesys.h"
#include "testsupport.h"
#include "thumbnailmaker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QListWidget>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace FixtureWriter;

namespace {

constexpr double GapGoalMs = 100.0;
constexpr double MemoryGoalMb = 300.0;

// Spins the event loop for at least `ms` milliseconds. Each processEvents call returns after at
// most 5 ms, so timers, repaints and deferred work queued by a click get to run. A call can
// overrun `ms` by about one such slice.
void turn(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// One file's results. `gaps` gets one value in milliseconds per round. `detailsPeak` keeps the
// largest peak over all rounds, while `thumbnailPeak` comes from a single thumbnail run.
struct Sample
{
    QString name;
    QString path;
    qint8 flag; // the thumbnail's: 2 a video
    QVector<double> gaps;
    double detailsPeak = 0;
    double thumbnailPeak = 0;
};

// Takes the values by copy, so sorting leaves the caller's order alone. For an even count it
// returns the upper middle: {1, 2, 3, 4} gives 3. An empty vector gives 0.
double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    TestSupport::prepareEnvironment();
    // Points XDG_CACHE_HOME at an empty temporary folder before QApplication is built, so anything
    // cached there by earlier runs is not found and is removed with the folder.
    QTemporaryDir cacheHome;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome.path()));
    QApplication app(argc, argv);
    int rounds = 5;
    const QStringList args = app.arguments();
    // The flag is only accepted after the program name (at > 0) and when a value follows it. A
    // non-numeric value reads as 0 and is raised to 1 by qMax.
    const int at = args.indexOf(QStringLiteral("--rounds"));
    if (at > 0 && at + 1 < args.size())
        rounds = qMax(1, args.at(at + 1).toInt());

    QTemporaryDir temp;
    const QDir dir(temp.path());
    CameraPictureSpec small;
    small.photoSize = QSize(32, 32);
    // A copy of `small` whose only change is a preview JPEG that declares 65500 x 65500.
    CameraPictureSpec preview = small;
    preview.previewJpeg = jpegDeclaring(QSize(65500, 65500));
    VideoSpec clip;
    clip.frameSize = QSize(640, 480);
    // The writes are chained with &&, so the first one that fails skips the rest and the run exits
    // with 1.
    const bool written = writeCameraPicture(dir.filePath("normal.jpg"))
        && writeVideo(dir.filePath("normal.avi"), clip)
        && writeMjpegAvi(dir.filePath("huge-frames.avi"),
                         {greyJpeg(QSize(12000, 12000)), greyJpeg(QSize(12000, 12000))}, QSize(320, 240))
        && writeCameraPictureWithHugeNote(dir.filePath("huge-note.jpg"), small, Q_INT64_C(1500000000))
        && writeCameraPicture(dir.filePath("huge-preview.jpg"), preview);
    if (!written) {
        std::fprintf(stderr, "cannot write the files\n");
        return 1;
    }
    QVector<Sample> samples = {
        {QStringLiteral("normal picture (floor)"), dir.filePath("normal.jpg"), 0, {}, 0, 0},
        {QStringLiteral("normal video 640x480"), dir.filePath("normal.avi"), 2, {}, 0, 0},
        {QStringLiteral("video frames 12000x12000"), dir.filePath("huge-frames.avi"), 2, {}, 0, 0},
        {QStringLiteral("voice note of 1.5 GB"), dir.filePath("huge-note.jpg"), 0, {}, 0, 0},
        {QStringLiteral("preview 65500x65500"), dir.filePath("huge-preview.jpg"), 0, {}, 0, 0},
    };

    ArchiveTest::loadSettings();
    QMainWindow window;
    auto *page = new ImageSys;
    window.setCentralWidget(page);
    window.resize(1280, 800);
    window.show();
    if (!ArchiveTest::waitForStart(page)) {
        std::fprintf(stderr, "the page did not start\n");
        return 1;
    }
    auto *list = page->findChild<QListWidget *>(QStringLiteral("listWidget"));
    // Items as the list makes them: the path and the name are what a click reads.
    QVector<QListWidgetItem *> items;
    // One item per sample, in the same order, so items.at(i) is sample i's item. WhatsThisRole
    // holds the full path.
    for (const Sample &sample : samples) {
        auto *item = new QListWidgetItem(QFileInfo(sample.path).fileName(), list);
        item->setData(Qt::WhatsThisRole, sample.path);
        items << item;
    }
    turn(200);
    const double resident = peakMb();
    const bool peaks = resetPeak();

    GapMeter gaps;
    // Per click: 20 ms to settle, a peak reset, the meter started, then 10 ms of turns so the
    // meter is ticking. The click is emitted directly, followed by 30 ms of turns. The worst gap
    // therefore spans the click handler and its follow-up work.
    for (int r = 0; r < rounds; ++r) {
        for (int i = 0; i < samples.size(); ++i) {
            turn(20);
            resetPeak();
            gaps.start();
            turn(10);
            emit list->itemClicked(items.at(i));
            turn(30); // the repaint
            // GapMeter measures with nsecsElapsed, so dividing by 1e6 gives milliseconds:
            // 2,500,000 ns becomes 2.5 ms.
            samples[i].gaps << double(gaps.stop()) / 1e6;
            samples[i].detailsPeak = qMax(samples[i].detailsPeak, peakMb());
        }
    }
    for (Sample &sample : samples) {
        // Cleared before each file, so a thumbnail made during the clicks is not just returned
        // from memory.
        ThumbnailMaker::clearMemoryCache();
        turn(20);
        resetPeak();
        ThumbnailMaker::image(sample.path, sample.flag);
        sample.thumbnailPeak = peakMb();
    }

    std::printf("resident before the clicks: %.0f MB%s\n", resident,
                peaks ? "" : " (the peak cannot be reset here: peaks are of the whole run)");
    std::printf("%-26s %10s %10s %8s %14s %14s\n", "file", "gap med", "gap worst", "x floor", "details peak",
                "thumbnail peak");
    const double floor = median(samples.first().gaps);
    bool met = true;
    for (const Sample &sample : samples) {
        // `rounds` is at least 1, so every sample has at least one gap and max_element is
        // dereferenceable.
        const double worst = *std::max_element(sample.gaps.begin(), sample.gaps.end());
        std::printf("%-26s %7.1f ms %7.1f ms %7.1f x %10.0f MB %10.0f MB\n", qPrintable(sample.name),
                    median(sample.gaps), worst, floor > 0 ? median(sample.gaps) / floor : 0.0, sample.detailsPeak,
                    sample.thumbnailPeak);
        // The run passes only if every sample's worst gap and both of its peaks are within their
        // goals.
        met = met && worst <= GapGoalMs && sample.detailsPeak <= MemoryGoalMb && sample.thumbnailPeak <= MemoryGoalMb;
    }
    std::printf("goals: gap<=%.0fms peak<=%.0fMB %s\n", GapGoalMs, MemoryGoalMb, met ? "PASS" : "FAIL");
    // Returns 0 even when the goals are missed; the verdict exists only in the printed line.
    return 0;
}
