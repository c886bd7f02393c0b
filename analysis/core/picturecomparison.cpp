/*
 * Builds what a before-and-after comparison shows. rows() pairs the two pictures' shown
 * measurement statistics by label. pixelDifference() subtracts the second frame's shown values
 * from the first's, in the first's unit. differencePicture() maps those differences through
 * diverging() onto a blue-white-red picture of frame size. All four functions are static and share
 * no state; differencePicture() takes the output of pixelDifference().
 */
#include "picturecomparison.h"

#include "findingevaluator.h"

#include <algorithm>
#include <cmath>

namespace {

// Each side's statistics are converted with its own display, one per measurement, so rows() can
// index them in step with state.measurements.
QList<MeasurementStatistics> shownStatistics(const PictureComparison::Side &side)
{
    return FindingEvaluator::shownStatistics(side.display, side.frame, side.state.measurements);
}

} // namespace

// Example: the first picture has Sp1 and Ar1, the second has Ar1 and Sp2. The rows are Sp1 (first
// only), Ar1 (both) and Sp2 (second only). Each label is looked up linearly over the rows built so
// far.
QList<PictureComparison::Row> PictureComparison::rows(const Side &first, const Side &second)
{
    const QList<MeasurementStatistics> a = shownStatistics(first), b = shownStatistics(second);
    QList<Row> out;
    for (int i = 0; i < first.state.measurements.size(); ++i) {
        Row row;
        row.label = first.state.measurements.at(i).label;
        row.inFirst = true;
        row.first = a.at(i);
        out << row;
    }
    for (int j = 0; j < second.state.measurements.size(); ++j) {
        const QString &label = second.state.measurements.at(j).label;
        auto match = std::find_if(out.begin(), out.end(), [&label](const Row &r) { return r.label == label; });
        if (match == out.end()) {
            Row row;
            row.label = label;
            out << row;
            // The iterator is taken again after the append, because appending can invalidate
            // iterators into out.
            match = out.end() - 1;
        }
        match->inSecond = true;
        match->second = b.at(j);
    }
    return out;
}

QVector<double> PictureComparison::pixelDifference(const Side &first, const Side &second)
{
    QVector<double> out;
    const int count = ThermalFrame::Width * ThermalFrame::Height;
    // If either frame is short of a full frame, the result is an empty vector, which
    // differencePicture() paints grey.
    if (first.frame.raw.size() < count || second.frame.raw.size() < count)
        return out;
    out.resize(count);
    // The second picture is shown in the first one's unit, with its own
    // object parameters.
    const ValueDisplay secondDisplay(second.display.calibration(), second.display.parameters(), first.display.unit(),
                                     &second.frame);
    const QVector<double> a = first.display.shownFrame(first.frame);
    const QVector<double> b = secondDisplay.shownFrame(second.frame);
    for (int i = 0; i < count; ++i)
        out[i] = a.at(i) - b.at(i);
    return out;
}

QColor PictureComparison::diverging(double fraction)
{
    const double t = qBound(-1.0, fraction, 1.0);
    // Blue, white, red: the usual diverging ramp for signed differences.
    const QColor cold(33, 102, 172), hot(178, 24, 43), middle(247, 247, 247);
    const QColor &end = t < 0 ? cold : hot;
    const double s = std::fabs(t);
    return QColor(qRound(middle.red() + (end.red() - middle.red()) * s),
                  qRound(middle.green() + (end.green() - middle.green()) * s),
                  qRound(middle.blue() + (end.blue() - middle.blue()) * s));
}

QImage PictureComparison::differencePicture(const QVector<double> &difference, double *limit)
{
    // Starting above zero means an all-zero difference never divides by zero. Example: with a
    // largest difference of 4, a pixel of -2 gives fraction -0.5 and colour (140, 175, 210),
    // halfway from the near-white middle to blue.
    double largest = 1e-9;
    for (double d : difference)
        largest = qMax(largest, std::fabs(d));
    if (limit)
        *limit = largest;
    QImage picture(ThermalFrame::Width, ThermalFrame::Height, QImage::Format_RGB32);
    if (difference.size() < ThermalFrame::Width * ThermalFrame::Height) {
        picture.fill(Qt::gray);
        return picture;
    }
    for (int y = 0; y < ThermalFrame::Height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < ThermalFrame::Width; ++x)
            line[x] = diverging(difference.at(y * ThermalFrame::Width + x) / largest).rgb();
    }
    return picture;
}
