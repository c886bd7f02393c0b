#ifndef COLOURSCALE_H
#define COLOURSCALE_H

#include "imageanalysisk52_global.h"

#include <optional>

class ThermalFrame;

// The raw values that the palette spans (level and span): the frame's own
// range, or a range the user fixed. A locked manual scale carries over to
// the next picture opened in this run, so pictures compare on one scale.
class IMAGEANALYSISK52_EXPORT ColourScale
{
public:
    bool manual = false;
    // Raw values; a manual scale keeps low < high.
    double low = 0;
    double high = 0;

    static ColourScale automatic();
    // The two limits in either order; equal limits are widened by one raw
    // step so that the palette still has a top and a bottom.
    static ColourScale fixed(double a, double b);

    // The range used for frame: its minimum and maximum unless manual.
    double lowFor(const ThermalFrame &frame) const;
    double highFor(const ThermalFrame &frame) const;

    // The locked scale of this run, if any.
    static std::optional<ColourScale> locked();
    static void lock(const ColourScale &scale);
    static void unlock();

    bool operator==(const ColourScale &other) const;
    bool operator!=(const ColourScale &other) const { return !(*this == other); }
};

#endif // COLOURSCALE_H
