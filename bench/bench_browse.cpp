// Times browsing a folder of camera pictures on the archive page against the
// floor: the least work one thread must do to show the same first page
// (open every file, read camera type and capture time, sort, decode the
// first 128 JPEGs at thumbnail size). The pictures are written first and
// stay in the page cache. The page is timed with its own caches empty
// (cold: no thumbnail in the desktop's cache either), on the same folder
// again (warm), and as a new run would find it (only the desktop's cache
// filled). The desktop's cache lives in a temporary XDG_CACHE_HOME.
// Prints one line per figure, then the goals met.
//
//   bench_browse [--count N] [--rounds R] [--folder PATH]
//
// --folder keeps the pictures in PATH (written only if missing), so repeated
// runs on large folders skip writing them.

#include "archivetesthelpers.h"
#include "benchmeters.h"
#include "camerafilereader.h"
#include "fixturewriter.h"
#include "folderlisting.h"
#include "imagesys.h"
#include "testsupport.h"
#include "thumbnailmaker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QListWidget>
#include <QMainWindow>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Waits the page itself spends by design in a load (20 ms before, 50 ms
// after) and before a further batch (50 ms). They are reported apart.
constexpr double LoadFixedWaitMs = 70.0;
constexpr double BatchFixedWaitMs = 50.0;

// Goals, as ratios to the floor measured in the same run.
constexpr double ColdRatioGoal = 1.0;
constexpr double WarmRatioGoal = 0.5;
constexpr double BatchRatioGoal = 0.75; // of the floor's decode of 128
constexpr double DetailsGoalMs = 15.0;
constexpr double GapGoalMs = 30.0;
constexpr double MemoryGoalMb = 200.0;

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

struct Options
{
    int count = 2000;
    int rounds = 3;
    QString folder;
};

bool parse(const QStringList &args, Options &options)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("--count") && hasValue)
            options.count = args.at(++i).toInt();
        else if (arg == QLatin1String("--rounds") && hasValue)
            options.rounds = args.at(++i).toInt();
        else if (arg == QLatin1String("--folder") && hasValue)
            options.folder = args.at(++i);
        else
            return false;
    }
    return options.count > 0 && options.rounds > 0;
}

// The pictures: the realistic default picture, each with its own capture
// time (a scrambled order, so the sort has work to do).
bool writePictures(const QString &folder, int count)
{
    QDir().mkpath(folder);
    if (QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files).size() == count)
        return true;
    QByteArray bytes = FixtureWriter::cameraPictureBytes();
    // No trailing block: the capture time lies 4 + 48 bytes before the end.
    const int timeAt = bytes.size() - 4 - 48;
    const qint64 base = Q_INT64_C(1600000000000);
    for (int i = 0; i < count; ++i) {
        const qint64 scrambled = (qint64(i) * 7919) % count;
        qToBigEndian(base + scrambled * 1000, reinterpret_cast<uchar *>(bytes.data()) + timeAt);
        const QString name = QStringLiteral("%1/IMG_%2.jpg").arg(folder).arg(i, 5, 10, QLatin1Char('0'));
        if (!FixtureWriter::writeBytes(name, bytes))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- floor

struct FloorResult
{
    QStringList order; // paths, newest capture first
    qint64 readNs = 0;
    qint64 sortNs = 0;
    qint64 decodeNs = 0;
    qint64 totalNs() const { return readNs + sortNs + decodeNs; }
};

// Straight-line: readdir, and per file open + two preads + close, with no
// library in between; then a sort and 128 scaled decodes.
FloorResult measureFloor(const QString &folder)
{
    FloorResult result;
    struct Keyed
    {
        qint64 time;
        QString path;
    };
    QVector<Keyed> keyed;
    QElapsedTimer clock;
    clock.start();
    const QByteArray dirName = QFile::encodeName(folder);
    DIR *dir = ::opendir(dirName.constData());
    if (!dir)
        return result;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (!std::strstr(name, ".jpg"))
            continue;
        const QByteArray path = dirName + '/' + name;
        const int fd = ::open(path.constData(), O_RDONLY);
        if (fd < 0)
            continue;
        struct stat st;
        uchar tail[4];
        char fields[28]; // camera type at T - 68, capture time at T - 48
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 4
            && ::pread(fd, tail, 4, st.st_size - 4) == 4) {
            const qint64 end = st.st_size - 4 - qFromBigEndian<qint32>(tail);
            if (end >= 68 && end <= st.st_size && ::pread(fd, fields, 28, end - 68) == 28
                && std::strncmp(fields, "Q4815", 10) == 0)
                keyed.append({qFromBigEndian<qint64>(fields + 20), QFile::decodeName(path)});
        }
        ::close(fd);
    }
    ::closedir(dir);
    result.readNs = clock.nsecsElapsed();

    clock.restart();
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed &a, const Keyed &b) { return a.time > b.time; });
    result.sortNs = clock.nsecsElapsed();

    clock.restart();
    const int first = qMin(ImageSys::BatchSize, keyed.size());
    for (int i = 0; i < first; ++i) {
        QImageReader reader(keyed.at(i).path);
        reader.setScaledSize(ThumbnailMaker::fittedSize(reader.size()));
        if (reader.read().isNull())
            std::fprintf(stderr, "floor: cannot decode %s\n", qPrintable(keyed.at(i).path));
    }
    result.decodeNs = clock.nsecsElapsed();

    for (const Keyed &k : qAsConst(keyed))
        result.order << k.path;
    return result;
}

// ---------------------------------------------------------------- page

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const char *verdict(bool met)
{
    return met ? "PASS" : "FAIL";
}


// Empties every cache the page reads through: what the listing read, the
// thumbnails in memory and, unless keepDesktopCache, the desktop's cache.
void emptyCaches(const QString &cacheHome, bool keepDesktopCache)
{
    ThumbnailMaker::waitForCacheWrites();
    FolderListing::clearCache();
    ThumbnailMaker::clearMemoryCache();
    if (!keepDesktopCache)
        QDir(cacheHome + QStringLiteral("/thumbnails")).removeRecursively();
}

qint64 timeLoad(ImageSys *page, const QString &folder)
{
    settle();
    QElapsedTimer clock;
    clock.start();
    page->loadFolder(folder + QLatin1Char('/'), -10);
    return clock.nsecsElapsed();
}

qint64 timeBatch(ImageSys *page, QListWidget *list)
{
    settle();
    const int end = list->verticalScrollBar()->maximum();
    QElapsedTimer clock;
    clock.start();
    QMetaObject::invokeMethod(page, "on_valueChanged", Q_ARG(int, end));
    return clock.nsecsElapsed();
}

} // namespace

int main(int argc, char *argv[])
{
    TestSupport::prepareEnvironment();
    // The desktop's thumbnail cache of this run only.
    QTemporaryDir cacheHome;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome.path()));
    QApplication app(argc, argv);
    Options options;
    if (!parse(app.arguments(), options)) {
        std::fprintf(stderr, "usage: bench_browse [--count N] [--rounds R] [--folder PATH]\n");
        return 2;
    }

    QTemporaryDir temp;
    const QString folder = options.folder.isEmpty() ? temp.filePath(QStringLiteral("DCIM"))
                                                    : QDir(options.folder).absolutePath();
    std::fprintf(stderr, "writing %d pictures to %s ...\n", options.count, qPrintable(folder));
    if (!writePictures(folder, options.count)) {
        std::fprintf(stderr, "cannot write the pictures\n");
        return 1;
    }

    ArchiveTest::loadSettings();
    QMainWindow window;
    auto *page = new ImageSys;
    window.setCentralWidget(page);
    window.resize(1280, 800);
    window.show();
    std::fprintf(stderr, "starting the page ...\n");
    if (!ArchiveTest::waitForStart(page)) {
        std::fprintf(stderr, "the page did not start\n");
        return 1;
    }
    auto *list = page->findChild<QListWidget *>(QStringLiteral("listWidget"));

    // The first floor warms the page cache.
    FloorResult floor = measureFloor(folder);
    const int listed = floor.order.size();
    const int expectedFirst = qMin(ImageSys::BatchSize, listed);
    const int expectedSecond = qMin(2 * ImageSys::BatchSize, listed);

    // Each round measures the floor and then the page right after it. A
    // figure is the page's best time over the floor's best time; beside it,
    // the median of the rounds' own ratios, which shows how far the load of
    // a shared machine moves it. A round: cold load, warm load, next batch
    // (its pictures were never thumbnailed), then a load as a new run finds
    // it.
    struct Round
    {
        double floorMs, decodeMs, cold, warm, batch, newRun, writes;
    };
    QVector<Round> rounds;
    bool countsRight = true;
    auto shownIsFloor = [&]() {
        QStringList shown;
        for (const FileEntry &entry : page->entries())
            shown << entry.info.absoluteFilePath();
        return shown == floor.order && list->count() == expectedFirst;
    };
    for (int r = 0; r < options.rounds; ++r) {
        settle();
        Round round{0, 0, 0, 0, 0, 0, 0};
        {
            // One list of 100,000 paths is kept, not one a round: the
            // bench's own copies count in the page's peak.
            FloorResult f = measureFloor(folder);
            round.floorMs = ms(f.totalNs());
            round.decodeMs = ms(f.decodeNs);
            if (f.totalNs() < floor.totalNs())
                floor = std::move(f);
        }
        emptyCaches(cacheHome.path(), false);
        round.cold = ms(timeLoad(page, folder)) - LoadFixedWaitMs;
        countsRight = countsRight && shownIsFloor();
        // The desktop's cache is written behind the list's back.
        QElapsedTimer writes;
        writes.start();
        ThumbnailMaker::waitForCacheWrites();
        round.writes = ms(writes.nsecsElapsed());

        round.warm = ms(timeLoad(page, folder)) - LoadFixedWaitMs;
        countsRight = countsRight && shownIsFloor();
        round.batch = ms(timeBatch(page, list)) - BatchFixedWaitMs;
        countsRight = countsRight && list->count() == expectedSecond;
        ThumbnailMaker::waitForCacheWrites();

        emptyCaches(cacheHome.path(), true);
        round.newRun = ms(timeLoad(page, folder)) - LoadFixedWaitMs;
        countsRight = countsRight && shownIsFloor();
        rounds.append(round);
    }
    const int cachedEntries =
        QDir(cacheHome.path() + QStringLiteral("/thumbnails/large")).entryList(QDir::Files).size();

    // The gaps in rounds of their own: the meter's timer takes a core.
    GapMeter gaps;
    QVector<double> loadGaps, batchGaps;
    for (int r = 0; r < options.rounds; ++r) {
        emptyCaches(cacheHome.path(), false);
        settle();
        gaps.start();
        page->loadFolder(folder + QLatin1Char('/'), -10);
        double worst = ms(gaps.stop());
        ThumbnailMaker::waitForCacheWrites();
        settle();
        gaps.start();
        page->loadFolder(folder + QLatin1Char('/'), -10);
        worst = qMax(worst, ms(gaps.stop()));
        loadGaps.append(worst);
        settle();
        gaps.start();
        QMetaObject::invokeMethod(page, "on_valueChanged",
                                  Q_ARG(int, list->verticalScrollBar()->maximum()));
        batchGaps.append(ms(gaps.stop()));
        ThumbnailMaker::waitForCacheWrites();
    }
    settle();

    // Details: one click each on 50 different pictures, with the repaint.
    const int clicks = qMin(50, list->count());
    qint64 detailsNs = 0, detailsWorstNs = 0;
    for (int i = 0; i < clicks; ++i) {
        QListWidgetItem *item = list->item((i * 5) % list->count());
        QElapsedTimer clock;
        clock.start();
        emit list->itemClicked(item);
        QCoreApplication::processEvents();
        const qint64 one = clock.nsecsElapsed();
        detailsNs += one;
        detailsWorstNs = qMax(detailsWorstNs, one);
    }
    const double detailsMs = clicks > 0 ? ms(detailsNs) / clicks : 0.0;

    // Best and median over the rounds of one figure.
    auto best = [&](auto value) {
        QVector<double> v;
        for (const Round &round : qAsConst(rounds))
            v.append(value(round));
        std::sort(v.begin(), v.end());
        return qMakePair(v.first(), v.at(v.size() / 2));
    };
    auto bestOf = [](QVector<double> v) {
        std::sort(v.begin(), v.end());
        return qMakePair(v.first(), v.at(v.size() / 2));
    };
    const auto coldMs = best([](const Round &r) { return r.cold; });
    const auto warmMs = best([](const Round &r) { return r.warm; });
    const auto batchMs = best([](const Round &r) { return r.batch; });
    const auto newRunMs = best([](const Round &r) { return r.newRun; });
    const double floorMs = ms(floor.totalNs());
    const double decodeMs = ms(floor.decodeNs);
    const auto cold = qMakePair(coldMs.first / floorMs,
                                best([](const Round &r) { return r.cold / r.floorMs; }).second);
    const auto warm = qMakePair(warmMs.first / floorMs,
                                best([](const Round &r) { return r.warm / r.floorMs; }).second);
    const auto batch = qMakePair(batchMs.first / decodeMs,
                                 best([](const Round &r) { return r.batch / r.decodeMs; }).second);
    const auto newRun = qMakePair(newRunMs.first / floorMs,
                                  best([](const Round &r) { return r.newRun / r.floorMs; }).second);
    const auto writesMs = best([](const Round &r) { return r.writes; });
    const auto loadGap = bestOf(loadGaps);
    const auto batchGap = bestOf(batchGaps);
    const double memoryMb = peakMb();

    std::printf("pictures    %d files, %d listed, %.0f KB each, %d rounds, %d threads\n",
                options.count, listed, QFileInfo(floor.order.value(0)).size() / 1024.0,
                options.rounds, QThreadPool::globalInstance()->maxThreadCount());
    std::printf("floor       %8.1f ms  (best; open+read %d files %.1f ms = %.1f us/file, sort %.2f ms, "
                "decode %d at %dx%d %.1f ms), one thread\n",
                ms(floor.totalNs()), options.count, ms(floor.readNs),
                ms(floor.readNs) * 1000.0 / options.count, ms(floor.sortNs), expectedFirst,
                ThumbnailMaker::MaxWidth, ThumbnailMaker::MaxHeight, ms(floor.decodeNs));
    std::printf("            ratios: best page time / best floor time (median of each round's page "
                "/ that round's floor); fixed waits (%.0f ms a load, %.0f ms a batch) left out\n",
                LoadFixedWaitMs, BatchFixedWaitMs);
    std::printf("cold load   %5.2f x floor (%.2f)  %6.1f ms  no cache of any kind\n", cold.first,
                cold.second, coldMs.first);
    std::printf("warm load   %5.2f x floor (%.2f)  %6.1f ms  the same folder again\n", warm.first,
                warm.second, warmMs.first);
    std::printf("next batch  %5.2f x decode (%.2f) %6.1f ms  128 pictures never thumbnailed; against "
                "the floor's decode of 128\n",
                batch.first, batch.second, batchMs.first);
    std::printf("new run     %5.2f x floor (%.2f)  %6.1f ms  only the desktop's cache filled (%d "
                "entries)\n",
                newRun.first, newRun.second, newRunMs.first, cachedEntries);
    std::printf("cache write %6.1f ms (%.1f)  in the background, after the cold load returned\n",
                writesMs.first, writesMs.second);
    std::printf("gap         %6.1f ms (%.1f)  longest without an event-loop turn during a load, "
                "cold or warm (%.1f ms during a batch)\n",
                loadGap.first, loadGap.second, batchGap.first);
    std::printf("details     %6.2f ms  per click, mean of %d pictures (worst %.2f ms)\n", detailsMs,
                clicks, ms(detailsWorstNs));
    std::printf("memory      %6.1f MB  peak resident (VmHWM)\n", memoryMb);

    const bool coldMet = cold.first <= ColdRatioGoal;
    const bool warmMet = warm.first <= WarmRatioGoal;
    const bool batchMet = batch.first <= BatchRatioGoal;
    const bool gapMet = loadGap.first <= GapGoalMs;
    const bool detailsMet = detailsMs <= DetailsGoalMs;
    const bool memoryMet = memoryMb <= MemoryGoalMb;
    std::printf("summary     N=%d  cold<=%.2fxfloor %s  warm<=%.2fxfloor %s  next<=%.2fxdecode %s  "
                "gap<=%.0fms %s  details<=%.0fms %s  memory<=%.0fMB %s  lists %s\n",
                options.count, ColdRatioGoal, verdict(coldMet), WarmRatioGoal, verdict(warmMet),
                BatchRatioGoal, verdict(batchMet), GapGoalMs, verdict(gapMet), DetailsGoalMs,
                verdict(detailsMet), MemoryGoalMb, verdict(memoryMet), verdict(countsRight));
    return countsRight ? 0 : 1;
}
