/*
 * Computes WCAG relative luminance and contrast ratios, and from them picks black or white text,
 * or keeps a given text colour when it already reaches the required ratio.
 */
#include "textcontrast.h"

#include <QtMath>

double TextContrast::luminance(const QColor &colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double TextContrast::ratio(const QColor &one, const QColor &other)
{
    const double a = luminance(one), b = luminance(other);
    // The 0.05 offset keeps the ratio finite: black on white gives 1.05 / 0.05 = 21.
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

QColor TextContrast::textOn(const QColor &background)
{
    const QColor black(Qt::black), white(Qt::white);
    return ratio(black, background) >= ratio(white, background) ? black : white;
}

QColor TextContrast::readable(const QColor &text, const QColor &background, double least)
{
    return ratio(text, background) >= least ? text : textOn(background);
}
