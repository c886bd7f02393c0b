// Times the analysis page against floors measured in the same run:
//  - statistics of a box over the whole frame, against a plain loop over
//    the frame's values;
//  - one frame of dragging a box (move event, statistics, table row,
//    repaint of the picture with palette, isotherm and ten measurements) at
//    the window's default size, against drawing the picture alone;
//  - opening a picture (read, render, restore the stored measurements,
//    first paint), against reading the file's frame and photo: once with
//    a page built for it, and as the host opens one picture after another
//    into the page it has;
//  - the memory (resident, after returning freed memory to the system)
//    after 10 and after 500 opens in a row.
// bench_analysis [--rounds N]   (default 200)

#include "analysisview.h"
#include "fixturewriter.h"
#include "imageanalysisk52.h"
#include "measurementstatistics.h"
#include "measurementtable.h"
#include "testsupport.h"
#include "thermalimagewidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>

#include <malloc.h>
#include <unistd.h>

namespace {

// The analysis page's size in the main window at its default 1280 x 800.
const QSize PageSize(1280, 750);

// Median of rounds, in milliseconds: one slow round (another process on
// the two cores) does not move it.
double medianMs(int rounds, const std::function<void()> &work)
{
    work(); // warm up
    std::vector<double> times;
    times.reserve(rounds);
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

void row(const char *what, double ms, double floorMs, double goalMs, double goalRatio = 0)
{
    const bool met = ms <= goalMs || (goalRatio > 0 && ms / floorMs <= goalRatio);
    std::printf("%-40s %8.3f ms  floor %7.3f ms  = %5.2f x floor   goal <= %.0f ms", what, ms, floorMs,
                ms / floorMs, goalMs);
    if (goalRatio > 0)
        std::printf(" (or <= %.0f x floor)", goalRatio);
    std::printf("  %s\n", met ? "ok" : "MISSED");
}

// Resident memory in MB once freed memory has gone back to the system.
double residentMb()
{
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

PictureState tenMeasurements()
{
    PictureState state;
    const QList<Measurement> shapes = {
        Measurement::spot({20, 20}),          Measurement::spot({300, 220}),
        Measurement::spot({160, 120}),        Measurement::box({10, 10, 100, 80}),
        Measurement::box({200, 30, 90, 60}),  Measurement::ellipse({60, 120, 120, 90}),
        Measurement::ellipse({220, 140, 80, 80}), Measurement::line({0, 0}, {319, 239}),
        Measurement::line({0, 239}, {319, 0}), Measurement::box({120, 100, 60, 40})};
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestSupport::prepareEnvironment();
    QApplication app(argc, argv);
    int rounds = 200;
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--rounds"));
    if (at > 0 && at + 1 < args.size())
        rounds = qMax(5, args.at(at + 1).toInt());

    QTemporaryDir dir;
    const QString path = dir.filePath("IR_0001.jpg");
    if (!dir.isValid() || !FixtureWriter::writeCameraPicture(path)) {
        std::fprintf(stderr, "cannot write the picture\n");
        return 1;
    }
    const PictureState stored = tenMeasurements();
    stored.save(PictureState::keyForFile(path));

    volatile double sink = 0;
    const ThermalFrame frame = ThermalFrame::load(path);
    const Measurement whole = Measurement::box({0, 0, 320, 240});
    const double loopFloor = medianMs(rounds * 5, [&] {
        qint64 sum = 0;
        qint32 low = std::numeric_limits<qint32>::max(), high = std::numeric_limits<qint32>::min();
        for (qint32 v : frame.raw) {
            sum += v;
            low = qMin(low, v);
            high = qMax(high, v);
        }
        sink = sink + double(sum) + low + high;
    });
    const double statistics = medianMs(rounds * 5, [&] {
        sink = sink + MeasurementStatistics::compute(frame, whole).mean;
    });

    const double openFloor = medianMs(rounds / 4, [&] { sink = sink + ThermalFrame::load(path).maximum; });
    const double open = medianMs(rounds / 4, [&] {
        AnalysisView view(path);
        view.resize(PageSize);
        view.show();
        sink = sink + view.grab().width();
    });

    // As the main window does: a new host object per file, closed, then
    // created; the page and its layout stay. Two pictures in turn.
    const QString otherPath = dir.filePath("IR_0002.jpg");
    FixtureWriter::CameraPictureSpec otherSpec;
    otherSpec.captureTimeMs += 60000;
    if (!FixtureWriter::writeCameraPicture(otherPath, otherSpec)) {
        std::fprintf(stderr, "cannot write the picture\n");
        return 1;
    }
    QWidget host;
    auto *hostLayout = new QVBoxLayout(&host);
    host.resize(PageSize);
    host.show();
    int opened = 0;
    const auto openInHost = [&] {
        auto *analysis = new ImageAnalysisK52(&host, hostLayout, opened++ % 2 ? otherPath : path);
        analysis->closeImageAnalysis();
        analysis->CreatImageAnalysis();
        sink = sink + host.grab().width();
        // What the event loop does next: the events the page posted (each
        // shown widget posts one), then the closed view and host object go.
        // Left undelivered, they pile up and read as memory growth.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const double reopen = medianMs(rounds / 4, openInHost);
    for (int i = 0; i < 10; ++i)
        openInHost();
    const double memoryAfter10 = residentMb();
    const int objectsAfter10 = host.findChildren<QObject *>().size();
    for (int i = 10; i < 500; ++i)
        openInHost();
    const double memoryAfter500 = residentMb();
    const int objectsAfter500 = host.findChildren<QObject *>().size();
    const int hostObjects = host.findChildren<ImageAnalysisK52 *>().size();

    AnalysisView view(path);
    view.resize(PageSize);
    view.show();
    view.grab();
    auto *image = view.findChild<ThermalImageWidget *>(QStringLiteral("thermalImage"));
    auto *table = view.findChild<MeasurementTable *>(QStringLiteral("measurementTable"));
    if (!image || view.pictureState().measurements.size() != 10) {
        std::fprintf(stderr, "the stored measurements were not restored\n");
        return 1;
    }
    const QRect shown = image->pictureRect();
    QImage target(image->size(), QImage::Format_RGB32);
    QImage scaled(shown.size(), QImage::Format_RGB32);
    scaled.fill(Qt::darkRed);
    const double drawFloor = medianMs(rounds, [&] {
        QPainter painter(&target);
        painter.drawImage(shown.topLeft(), scaled);
    });
    // Drag the box Bx1 (frame 10..109 x 10..89) back and forth by a pixel.
    const auto widgetAt = [&](double fx, double fy) {
        return QPoint(int(shown.left() + fx * image->zoom()), int(shown.top() + fy * image->zoom()));
    };
    image->setSelectedIndex(3);
    QTest::mousePress(image, Qt::LeftButton, Qt::NoModifier, widgetAt(60.5, 50.5));
    int step = 0;
    const double dragFrame = medianMs(rounds, [&] {
        step = (step + 1) % 40;
        QMouseEvent move(QEvent::MouseMove, widgetAt(60.5 + step, 50.5 + step / 2), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(image, &move);
        image->repaint();
        table->viewport()->repaint();
    });
    QTest::mouseRelease(image, Qt::LeftButton, Qt::NoModifier, widgetAt(60.5 + step, 50.5 + step / 2));

    std::printf("analysis page, %s, median of %d rounds, picture %dx%d shown at %dx%d\n",
                qPrintable(QSysInfo::prettyProductName()), rounds, ThermalFrame::Width, ThermalFrame::Height,
                shown.width(), shown.height());
    row("statistics, full-frame box", statistics, loopFloor, 1);
    row("drag frame, 10 measurements + iso", dragFrame, drawFloor, 4);
    row("open, page built (read, render, restore)", open, openFloor, 30);
    row("open into the page (read, render, restore)", reopen, openFloor, 15, 12);
    const double growth = memoryAfter500 - memoryAfter10;
    std::printf("%-40s %8.1f MB after 10, %.1f MB after 500 = %+.1f MB   goal within 10 MB  %s\n",
                "memory over 500 opens", memoryAfter10, memoryAfter500, growth, qAbs(growth) <= 10 ? "ok" : "MISSED");
    std::printf("%-40s %8d\n", "host objects left after 500 opens", hostObjects);
    std::printf("%-40s %8d after 10, %d after 500\n", "objects on the host page", objectsAfter10, objectsAfter500);
    return 0;
}
