/*
 * Draws colour bars with a QPainter alone and computes the histogram shown beside one. paint draws
 * a simple bar with the maximum labelled above it and the minimum below. paintScale colours each
 * row of the bar by where its axis value falls between the scale's limits, then adds square-root
 * histogram bars, limit handles and labels. barRect and yOf are the geometry paintScale uses, made
 * public so the same bar positions can be found outside. Both drawing methods save and restore the
 * painter's state.
 */
#include "colourbarpainter.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

constexpr int BarWidth = ColourBarPainter::BarWidth;
constexpr int HistogramWidth = ColourBarPainter::HistogramWidth;

} // namespace

QVector<int> ColourBarPainter::histogram(const QVector<qint32> &raw, double lowValue, double highValue, int count)
{
    // At least one bin, so a count below 1 still gives a usable vector.
    QVector<int> out(qMax(1, count), 0);
    const double span = highValue - lowValue;
    for (qint32 v : raw) {
        if (v < lowValue || v > highValue)
            continue;
        // Values are binned in proportion across [low, high], with the top value clamped into the
        // last bin; e.g. low 0, high 100 and 4 bins put 30 in bin 1 and 100 in bin 3. With a zero
        // span every counted value lands in bin 0.
        const int bin = span > 0 ? qMin(out.size() - 1, int((v - lowValue) / span * out.size())) : 0;
        ++out[bin];
    }
    return out;
}

void ColourBarPainter::paint(QPainter &painter, const QRect &area, ThermalPalette::Kind kind,
                      qint32 minimum, qint32 maximum)
{
    painter.save();
    const QFontMetrics metrics(painter.font());
    const int textHeight = metrics.height();
    // The bar sits below the maximum's label and above the minimum's, each label's height plus a
    // 4-pixel gap, and is at most 24 pixels wide.
    const QRect bar(area.left(), area.top() + textHeight + 4, qMin(24, area.width() / 3),
                    qMax(1, area.height() - 2 * (textHeight + 4)));
    const QVector<QRgb> &colours = ThermalPalette::table(kind);
    for (int y = 0; y < bar.height(); ++y) {
        // The top row takes palette index 255 and the bottom row 0; for a 101-pixel bar, row y =
        // 50 gets 255 - 12750 / 100 = 128 with integer division.
        const int index = bar.height() > 1 ? 255 - (y * 255) / (bar.height() - 1) : 255;
        painter.setPen(QColor(colours.at(index)));
        painter.drawLine(bar.left(), bar.top() + y, bar.right(), bar.top() + y);
    }
    painter.setPen(Qt::gray);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bar.adjusted(0, 0, -1, -1));

    painter.setPen(QColor(0x33, 0x33, 0x33));
    const QRect top(area.left(), area.top(), area.width(), textHeight);
    const QRect bottom(area.left(), bar.bottom() + 4, area.width(), textHeight);
    painter.drawText(top, Qt::AlignLeft | Qt::AlignVCenter, QString::number(maximum));
    painter.drawText(bottom, Qt::AlignLeft | Qt::AlignVCenter, QString::number(minimum));
    painter.restore();
}

QRect ColourBarPainter::barRect(const QRect &area, int textHeight)
{
    // A left margin of 10 pixels leaves room for the handles drawn up to 8 pixels left of the bar;
    // the height never drops below 10.
    return QRect(area.left() + 10, area.top() + textHeight / 2 + 6, BarWidth,
                 qMax(10, area.height() - textHeight - 12));
}

double ColourBarPainter::yOf(const QRect &bar, double axisLow, double axisHigh, double value)
{
    // A degenerate axis puts every value at the bar's bottom instead of dividing by zero.
    if (!(axisHigh > axisLow))
        return bar.bottom();
    // axisLow maps to bar.bottom() and axisHigh to bar.top(), since bottom - (height - 1) is the
    // top row.
    return bar.bottom() - (value - axisLow) / (axisHigh - axisLow) * (bar.height() - 1);
}

void ColourBarPainter::paintScale(QPainter &painter, const QRect &area, ThermalPalette::Kind kind,
                           double axisLow, double axisHigh, double low, double high,
                           const QVector<int> &bins, const std::function<QString(double)> &label)
{
    painter.save();
    const int textHeight = painter.fontMetrics().height();
    const QRect bar = barRect(area, textHeight);
    const QVector<QRgb> &colours = ThermalPalette::table(kind);
    for (int y = 0; y < bar.height(); ++y) {
        const double t = double(bar.height() - 1 - y) / qMax(1, bar.height() - 1);
        const double v = axisLow + t * (axisHigh - axisLow);
        // Rows take their colour from where their value lies between low and high, so rows outside
        // [low, high] get the end colours; e.g. low 20, high 40 and a row at 30 get int(127.5 +
        // 0.5) = 128. Without a usable scale, the plain top-to-bottom gradient of paint is used.
        const int index = high > low ? qBound(0, int((v - low) / (high - low) * 255 + 0.5), 255)
                                     : (bar.height() > 1 ? 255 - (y * 255) / (bar.height() - 1) : 255);
        painter.setPen(QColor(colours.at(index)));
        painter.drawLine(bar.left(), bar.top() + y, bar.right(), bar.top() + y);
    }
    painter.setPen(Qt::gray);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bar.adjusted(0, 0, -1, -1));

    // Histogram on the same axis, bins as horizontal bars; the square root
    // keeps small populations visible beside a large background.
    int largest = 0;
    for (int count : bins)
        largest = qMax(largest, count);
    if (largest > 0) {
        const double binHeight = double(bar.height()) / bins.size();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x99, 0x99, 0x99));
        for (int i = 0; i < bins.size(); ++i) {
            // Width grows with the square root of the count; a bin with a quarter of the largest
            // count gets half the full width.
            const double w = std::sqrt(double(bins.at(i)) / largest) * HistogramWidth;
            if (w <= 0)
                continue;
            // Bin 0 sits at the bar's bottom and later bins stack upward, each an equal share of
            // the bar's height.
            const double bottom = bar.bottom() + 1 - i * binHeight;
            painter.drawRect(QRectF(bar.right() + 3, bottom - binHeight, w, qMax(1.0, binHeight - 0.5)));
        }
    }

    // Handles and labels of the scale's limits.
    painter.setRenderHint(QPainter::Antialiasing);
    const int textLeft = bar.right() + HistogramWidth + 8;
    for (const double value : {high, low}) {
        // A limit outside the axis is pinned to the bar's end so its handle stays visible.
        const double y = qBound<double>(bar.top(), yOf(bar, axisLow, axisHigh, value), bar.bottom());
        QPolygonF handle;
        handle << QPointF(bar.left() - 1, y) << QPointF(bar.left() - 8, y - 5) << QPointF(bar.left() - 8, y + 5);
        painter.setPen(QPen(QColor(0x33, 0x33, 0x33), 1));
        painter.setBrush(Qt::white);
        painter.drawPolygon(handle);
        painter.drawLine(QPointF(bar.left(), y), QPointF(bar.right() + HistogramWidth + 4, y));
        // The label is kept inside area even when its handle is near the area's top or bottom
        // edge.
        const double textY = qBound<double>(area.top(), y - textHeight / 2.0, area.bottom() + 1 - textHeight);
        painter.drawText(QRectF(textLeft, textY, area.right() + 1 - textLeft, textHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         label ? label(value) : QString::number(qRound64(value)));
    }
    painter.restore();
}
