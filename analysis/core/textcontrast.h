#ifndef TEXTCONTRAST_H
#define TEXTCONTRAST_H

#include "imageanalysisk52_global.h"

#include <QColor>

// Text that stays readable on a coloured background (a severity tint):
// black or white, whichever has the larger contrast ratio as WCAG 2 defines
// it. Every default tint gives at least 4.5:1 with one of them.
class IMAGEANALYSISK52_EXPORT TextContrast
{
public:
    static QColor textOn(const QColor &background);
    // The WCAG contrast ratio of two opaque colours, 1 to 21.
    static double ratio(const QColor &one, const QColor &other);
    // The given text colour where it is readable on the background, else
    // textOn(background).
    static QColor readable(const QColor &text, const QColor &background, double least = 4.5);

private:
    static double luminance(const QColor &colour);
};

#endif // TEXTCONTRAST_H
