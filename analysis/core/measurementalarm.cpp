/*
 * Tests measured extremes against a label's optional limits as a bit mask, and compares alarms
 * while ignoring the value of a limit that is not set.
 */
#include "measurementalarm.h"

int MeasurementAlarm::breaches(double maximum, double minimum) const
{
    // Bits combine: a maximum 40 above an upper 35 and a minimum -5 below a lower 0 give 3.
    int result = NoBreach;
    if (hasUpper && maximum > upperCelsius)
        result |= AboveUpper;
    if (hasLower && minimum < lowerCelsius)
        result |= BelowLower;
    return result;
}

bool MeasurementAlarm::operator==(const MeasurementAlarm &other) const
{
    return label == other.label && hasUpper == other.hasUpper && hasLower == other.hasLower
        && (!hasUpper || upperCelsius == other.upperCelsius) && (!hasLower || lowerCelsius == other.lowerCelsius);
}
