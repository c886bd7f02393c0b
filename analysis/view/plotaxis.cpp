/*
 * Holds the value range of a small plot, its two end labels, and where a value falls on the plot's
 * height.
 */
#include "plotaxis.h"

#include <QFontMetrics>
#include <QPainter>

PlotAxis::PlotAxis(double low, double high, const std::function<QString(double)> &format, double flatPadding)
    : lowest(low)
    , highest(high)
{
    // A flat range (for example 20 to 20) with padding 0.5 becomes 19.5 to 20.5.
    if (highest == lowest) {
        lowest -= flatPadding;
        highest += flatPadding;
    }
    // Without a formatter, the labels are the ends rounded to whole numbers.
    lowText = format ? format(lowest) : QString::number(qRound64(lowest));
    highText = format ? format(highest) : QString::number(qRound64(highest));
}

int PlotAxis::labelWidth(const QFontMetrics &metrics) const
{
    return qMax(metrics.horizontalAdvance(lowText), metrics.horizontalAdvance(highText));
}

void PlotAxis::drawLabels(QPainter &painter, const QRectF &plot, qreal left, qreal width) const
{
    const qreal height = painter.fontMetrics().height();
    painter.drawText(QRectF(left, plot.top() - height / 2, width, height), Qt::AlignRight | Qt::AlignVCenter,
                     highText);
    painter.drawText(QRectF(left, plot.bottom() - height / 2, width, height), Qt::AlignRight | Qt::AlignVCenter,
                     lowText);
}

double PlotAxis::offset(double value, double height) const
{
    // A range with no height divides by 1, so every value lies at its offset above the bottom: low
    // 7, high 7, value 7 gives 0.
    const double span = highest > lowest ? highest - lowest : 1;
    // For low 0, high 50, value 25 and height 100, this gives 50, which is half-way up.
    return (value - lowest) / span * height;
}
