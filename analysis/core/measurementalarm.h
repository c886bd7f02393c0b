#ifndef MEASUREMENTALARM_H
#define MEASUREMENTALARM_H

#include "imageanalysisk52_global.h"

#include <QString>

// Alarm limits of one measurement, named by its label: an upper limit on
// its maximum and a lower limit on its minimum, either or both. Limits are
// kept in degrees Celsius (raw values where the picture has none).
class IMAGEANALYSISK52_EXPORT MeasurementAlarm
{
public:
    QString label;
    bool hasUpper = false;
    double upperCelsius = 0;
    bool hasLower = false;
    double lowerCelsius = 0;

    bool isSet() const { return hasUpper || hasLower; }

    enum Breach { NoBreach = 0, AboveUpper = 1, BelowLower = 2 };
    // maximum and minimum in the same scale as the limits (degrees Celsius,
    // or raw); a limit reached exactly is not breached.
    int breaches(double maximum, double minimum) const;

    bool operator==(const MeasurementAlarm &other) const;
    bool operator!=(const MeasurementAlarm &other) const { return !(*this == other); }
};

#endif // MEASUREMENTALARM_H
