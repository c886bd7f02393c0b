/*
 * Paints a line measurement's values as a curve: the lowest and highest values set a PlotAxis,
 * whose labels take a column on the left, and the points are spread evenly from left to right.
 * Every setter only stores its value and schedules a repaint.
 */
#include "profileplot.h"

#include "plotaxis.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

ProfilePlot::ProfilePlot(QWidget *parent)
    : QWidget(parent)
{
    setMinimumHeight(120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QSize ProfilePlot::sizeHint() const
{
    return QSize(320, 150);
}

void ProfilePlot::setProfile(const QString &text, const QVector<qint32> &values)
{
    title = text;
    profile = values;
    update();
}

void ProfilePlot::setLabelFormat(const std::function<QString(double)> &value)
{
    format = value;
    update();
}

void ProfilePlot::setHint(const QString &text)
{
    hint = text;
    update();
}

void ProfilePlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xF8, 0xF8, 0xF8));
    painter.setPen(QColor(0xEC, 0xEC, 0xEC));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // With no values there is no range to draw, so only the hint is centred in the widget.
    if (profile.isEmpty()) {
        painter.setPen(QColor(0x99, 0x99, 0x99));
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, hint);
        return;
    }
    // The axis spans the profile's own lowest and highest values, so the curve always fills the
    // plot's height unless the profile is flat.
    const auto [lowIt, highIt] = std::minmax_element(profile.cbegin(), profile.cend());
    const PlotAxis axis(*lowIt, *highIt, format);
    const QFontMetrics metrics = fontMetrics();
    // The label column is the wider label plus 8 px, and the plot starts 4 px beyond it, below one
    // line reserved for the title.
    const int labelWidth = axis.labelWidth(metrics) + 8;
    const QRect plot = rect().adjusted(labelWidth + 4, metrics.height() + 6, -8, -8);
    // On a very small widget, nothing but the background is drawn.
    if (plot.width() < 4 || plot.height() < 4)
        return;

    painter.setPen(QColor(0x33, 0x33, 0x33));
    painter.drawText(QRect(8, 2, width() - 16, metrics.height() + 2), Qt::AlignLeft | Qt::AlignVCenter, title);
    axis.drawLabels(painter, plot, 2, labelWidth);
    painter.setPen(QColor(0xCC, 0xCC, 0xCC));
    painter.drawRect(plot.adjusted(0, 0, -1, -1));

    QPainterPath path;
    for (int i = 0; i < profile.size(); ++i) {
        // Points are spread evenly over the width: with 5 values, i = 2 lies at half the width,
        // and a single value is drawn in the middle.
        const double x = plot.left() + (profile.size() > 1 ? double(i) / (profile.size() - 1) : 0.5) * (plot.width() - 1);
        // Screen y grows downward, so the offset is taken away from the bottom edge.
        const double y = plot.bottom() - axis.offset(profile.at(i), plot.height() - 1);
        if (i == 0)
            path.moveTo(x, y);
        else
            path.lineTo(x, y);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(220, 60, 30), 1.5));
    painter.drawPath(path);
}
