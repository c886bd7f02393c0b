/*
 * Builds automatic and fixed colour scales and picks a frame's range from them. One run-wide
 * locked scale sits in a function-local static that lock, unlock and locked share.
 */
#include "colourscale.h"

#include "thermalframe.h"

namespace {

std::optional<ColourScale> &lockedScale()
{
    // Created on first use and shared by every caller for the rest of the run.
    static std::optional<ColourScale> scale;
    return scale;
}

} // namespace

ColourScale ColourScale::automatic()
{
    return ColourScale();
}

ColourScale ColourScale::fixed(double a, double b)
{
    ColourScale scale;
    scale.manual = true;
    scale.low = qMin(a, b);
    scale.high = qMax(a, b);
    // Equal limits get one raw step of width; e.g. fixed(5, 5) gives 5 to 6, and fixed(30, 10)
    // gives 10 to 30.
    if (!(scale.high > scale.low))
        scale.high = scale.low + 1;
    return scale;
}

double ColourScale::lowFor(const ThermalFrame &frame) const
{
    return manual ? low : frame.minimum;
}

double ColourScale::highFor(const ThermalFrame &frame) const
{
    return manual ? high : frame.maximum;
}

std::optional<ColourScale> ColourScale::locked()
{
    return lockedScale();
}

void ColourScale::lock(const ColourScale &scale)
{
    lockedScale() = scale;
}

void ColourScale::unlock()
{
    lockedScale().reset();
}

bool ColourScale::operator==(const ColourScale &other) const
{
    if (manual != other.manual)
        return false;
    // Automatic scales are equal whatever low and high hold, since those values are not used
    // unless the scale is manual.
    return !manual || (low == other.low && high == other.high);
}
