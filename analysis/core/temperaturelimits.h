#ifndef TEMPERATURELIMITS_H
#define TEMPERATURELIMITS_H

#include "imageanalysisk52_global.h"
#include "temperatureunit.h"

#include <QString>

class Calibration;

// The temperatures a value may take before it means nothing: none below
// absolute zero, and object-parameter temperatures only where the radiance
// model has a value (its band table, 50 to 3000 K). The command line and
// the page's number fields both refuse what lies outside.
class IMAGEANALYSISK52_EXPORT TemperatureLimits
{
public:
    // In degrees Celsius.
    static double absoluteZeroCelsius() { return -273.15; }
    static double modelMinimumCelsius();
    static double modelMaximumCelsius();

    // value, in unit, is a temperature that can exist (above absolute zero).
    static bool isAboveAbsoluteZero(double value, TemperatureUnit::Unit unit);
    // celsius lies where the radiance model has a value.
    static bool isWithinModel(double celsius);
    // The model's range in unit for messages, "-223.15 to 2726.85 C".
    static QString modelRangeText(TemperatureUnit::Unit unit);
    // The band's radiance grows with temperature over the model's range, so
    // a temperature can be found for a radiance (a band of a few picometres
    // holds no radiance at these temperatures).
    static bool isUsableBand(double minMicrometres, double maxMicrometres);
    // The calibration maps raw values from rawLow to rawHigh to apparent
    // temperatures inside the model's range. A radiance model gives no value
    // beyond its table by itself; only the values it gives are checked.
    static bool mapsWithinModel(const Calibration &calibration, double rawLow, double rawHigh);
};

#endif // TEMPERATURELIMITS_H
