/*
 * Gathers the count, minimum, maximum, mean and extreme positions of the pixels a Measurement
 * visits, or lists their values in visiting order. Both read a row-major raw vector and give an
 * empty result when it is shorter than the frame.
 */
#include "measurementstatistics.h"

#include "thermalframe.h"

namespace {

// Row-by-row order: an earlier row, or the same row further left.
bool before(int x, int y, const QPoint &other)
{
    return y < other.y() || (y == other.y() && x < other.x());
}

} // namespace

MeasurementStatistics MeasurementStatistics::compute(const QVector<qint32> &raw, const QSize &frameSize,
                                                     const Measurement &measurement)
{
    MeasurementStatistics stats;
    // A short vector gives the empty statistics (count 0, positions -1,-1) instead of reading past
    // its end.
    if (raw.size() < frameSize.width() * frameSize.height())
        return stats;
    const qint32 *values = raw.constData();
    const int width = frameSize.width();
    // 64-bit so that summing many large 32-bit values does not overflow before the division.
    qint64 sum = 0;
    int count = 0;
    qint32 low = 0, high = 0;
    QPoint lowAt, highAt;
    measurement.forEachPixel(frameSize, [&](int x, int y) {
        const qint32 v = values[y * width + x];
        if (count == 0) {
            low = high = v;
            lowAt = highAt = QPoint(x, y);
        } else {
            // A line does not run row by row, so ties are settled by place.
            if (v < low || (v == low && before(x, y, lowAt))) {
                low = v;
                lowAt = QPoint(x, y);
            }
            if (v > high || (v == high && before(x, y, highAt))) {
                high = v;
                highAt = QPoint(x, y);
            }
        }
        sum += v;
        ++count;
    });
    // A measurement covering no pixel of the frame stays empty.
    if (count == 0)
        return stats;
    stats.count = count;
    stats.minimum = low;
    stats.maximum = high;
    stats.mean = double(sum) / count;
    stats.minAt = lowAt;
    stats.maxAt = highAt;
    return stats;
}

MeasurementStatistics MeasurementStatistics::compute(const ThermalFrame &frame, const Measurement &measurement)
{
    return compute(frame.raw, QSize(ThermalFrame::Width, ThermalFrame::Height), measurement);
}

QVector<qint32> MeasurementStatistics::profile(const QVector<qint32> &raw, const QSize &frameSize,
                                               const Measurement &measurement)
{
    QVector<qint32> values;
    if (raw.size() < frameSize.width() * frameSize.height())
        return values;
    const int width = frameSize.width();
    // Same visiting order as compute(), so index i matches the i-th pixel counted there.
    measurement.forEachPixel(frameSize, [&](int x, int y) { values << raw.at(y * width + x); });
    return values;
}
