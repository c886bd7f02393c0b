#ifndef COLOURBARPAINTER_H
#define COLOURBARPAINTER_H

#include "imageanalysisk52_global.h"
#include "thermalpalette.h"

#include <QRect>
#include <QString>
#include <QVector>

#include <functional>

class QPainter;

// Paints the palette's colour bar and the histogram beside it, for the page's
// bar widget and for exports and reports alike (no widget needed, so also
// off the GUI thread).
class IMAGEANALYSISK52_EXPORT ColourBarPainter
{
public:
    static constexpr int BarWidth = 22;
    static constexpr int HistogramWidth = 36;

    // A labelled bar from minimum (bottom) to maximum (top).
    static void paint(QPainter &painter, const QRect &area, ThermalPalette::Kind kind,
                      qint32 minimum, qint32 maximum);

    // The bar over [axisLow, axisHigh] coloured between low and high, the
    // histogram bins beside it, and the two limits' handles and labels.
    static void paintScale(QPainter &painter, const QRect &area, ThermalPalette::Kind kind,
                           double axisLow, double axisHigh, double low, double high,
                           const QVector<int> &bins, const std::function<QString(double)> &label);

    // The bins of a histogram of raw values over [low, high].
    static QVector<int> histogram(const QVector<qint32> &raw, double low, double high, int bins);

    // Where paintScale puts the bar in area, and the y of a value on it.
    static QRect barRect(const QRect &area, int textHeight);
    static double yOf(const QRect &bar, double axisLow, double axisHigh, double value);
};

#endif // COLOURBARPAINTER_H
