/*
 * Draws a line chart of visit values: the setters store the title, points, label format and hint
 * and ask for a repaint, and paintEvent does all the work. It scans the points that have a value
 * for the value range and the capture-time span, and shows only the hint when none has one.
 * Otherwise it lays out a title row, a framed plot area with PlotAxis value labels on its left,
 * and the first and last dates under it. Points are placed by time, or by index when they share
 * one time, joined by a path that breaks at each valueless point, and marked with dots.
 */
#include "trendplot.h"

#include "plotaxis.h"

#include <QDateTime>
#include <QPainter>
#include <QPainterPath>

TrendPlot::TrendPlot(QWidget *parent)
    : QWidget(parent)
    , format([](double v) { return QString::number(v, 'g', 6); })
{
    setMinimumHeight(160);
}

QSize TrendPlot::sizeHint() const
{
    return QSize(480, 220);
}

void TrendPlot::setPoints(const QString &text, const QList<AssetHistory::Point> &points)
{
    title = text;
    shown = points;
    update();
}

void TrendPlot::setLabelFormat(const std::function<QString(double)> &labelFormat)
{
    format = labelFormat;
    update();
}

void TrendPlot::setHint(const QString &text)
{
    hint = text;
    update();
}

void TrendPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(0x33, 0x33, 0x33));
    double low = 0, high = 0;
    qint64 first = 0, last = 0;
    // The first point with a value seeds all four bounds, so they never start from the zero
    // initial values.
    bool any = false;
    for (const AssetHistory::Point &p : shown) {
        if (!p.hasValue)
            continue;
        low = any ? qMin(low, p.value) : p.value;
        high = any ? qMax(high, p.value) : p.value;
        first = any ? qMin(first, p.captureTimeMs) : p.captureTimeMs;
        last = any ? qMax(last, p.captureTimeMs) : p.captureTimeMs;
        any = true;
    }
    // No point with a value, which includes an empty list: only the hint is drawn, centred and
    // wrapped.
    if (!any) {
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, hint);
        return;
    }
    const PlotAxis axis(low, high, format, 1);
    const QFontMetrics metrics(font());
    const int left = axis.labelWidth(metrics) + 12;
    // The plot starts below the title row and leaves room for the date row; e.g. widget 480x220,
    // text height 16, left 50 gives a plot of (50, 24, 414, 156).
    const QRectF plot(left, metrics.height() + 8, width() - left - 16, height() - 3 * metrics.height() - 16);
    painter.drawText(QRectF(0, 0, width(), metrics.height() + 4), Qt::AlignCenter, title);
    painter.setPen(QColor(0xEC, 0xEC, 0xEC));
    painter.drawRect(plot);
    painter.setPen(QColor(0x99, 0x99, 0x99));
    axis.drawLabels(painter, plot, 0, left - 6);
    const auto dateText = [](qint64 ms) {
        // Dates are formatted in UTC, not local time.
        return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd"));
    };
    painter.drawText(QRectF(plot.left(), plot.bottom() + 4, plot.width(), metrics.height()),
                     Qt::AlignLeft, dateText(first));
    painter.drawText(QRectF(plot.left(), plot.bottom() + 4, plot.width(), metrics.height()),
                     Qt::AlignRight, dateText(last));

    // By time; visits on one day (or all at one time) spread evenly.
    const bool byTime = last > first;
    const auto at = [&](int index, const AssetHistory::Point &p) {
        // x runs from 0 to 1 across the plot; captures at 1000, 1500 and 3000 ms give 0, 0.25 and
        // 1. Without a time span the index counts valueless points too, and a lone point sits at
        // 0.5.
        const double x = byTime ? double(p.captureTimeMs - first) / double(last - first)
                                : (shown.size() > 1 ? double(index) / (shown.size() - 1) : 0.5);
        return QPointF(plot.left() + x * plot.width(), plot.bottom() - axis.offset(p.value, plot.height()));
    };
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath path;
    // open tells whether the path has a subpath to extend; a valueless point clears it, so the
    // next valued point starts a new subpath with moveTo and leaves a gap.
    bool open = false;
    for (int i = 0; i < shown.size(); ++i) {
        if (!shown.at(i).hasValue) {
            open = false;
            continue;
        }
        const QPointF point = at(i, shown.at(i));
        if (open)
            path.lineTo(point);
        else
            path.moveTo(point);
        open = true;
    }
    painter.setPen(QPen(QColor(0xD0, 0x40, 0x20), 2));
    painter.drawPath(path);
    // The dots are drawn after the line, filled in its colour, so they sit on top of it.
    painter.setBrush(QColor(0xD0, 0x40, 0x20));
    for (int i = 0; i < shown.size(); ++i) {
        if (shown.at(i).hasValue)
            painter.drawEllipse(at(i, shown.at(i)), 3.5, 3.5);
    }
}
