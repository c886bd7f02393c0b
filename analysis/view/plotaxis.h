#ifndef PLOTAXIS_H
#define PLOTAXIS_H

#include <QRectF>
#include <QString>

#include <functional>

class QFontMetrics;
class QPainter;

// The value axis of the small plots: the range of the values, its highest
// and lowest values written beside the plot's top and bottom edges, and
// where a value lies between them.
class PlotAxis
{
public:
    // A range without height is widened by flatPadding each way; with none
    // its values lie on the bottom edge.
    PlotAxis(double low, double high, const std::function<QString(double)> &format, double flatPadding = 0);

    double low() const { return lowest; }
    double high() const { return highest; }
    // Width of the wider of the two labels.
    int labelWidth(const QFontMetrics &metrics) const;
    // Both labels right-aligned in the column from left, width wide.
    void drawLabels(QPainter &painter, const QRectF &plot, qreal left, qreal width) const;
    // The height of value above the bottom of a plot height high.
    double offset(double value, double height) const;

private:
    double lowest;
    double highest;
    QString lowText;
    QString highText;
};

#endif // PLOTAXIS_H
