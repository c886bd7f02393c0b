#ifndef TEMPERATUREUNIT_H
#define TEMPERATUREUNIT_H

#include "imageanalysisk52_global.h"

#include <QString>

// The three temperature units of the settings and the conversions between
// them. Conversions are the defining formulas, nothing rounded.
class IMAGEANALYSISK52_EXPORT TemperatureUnit
{
public:
    enum Unit { Celsius, Fahrenheit, Kelvin };

    // The settings' symbol: "K" and the single character U+2109 are matched
    // exactly; everything else counts as Celsius, as on the settings page.
    static Unit fromSymbol(const QString &symbol);
    static QString symbol(Unit unit);
    // "C", "F" or "K", the letters of the command line and of stored data.
    static QString code(Unit unit);
    static bool fromCode(const QString &code, Unit *unit);

    static double fromCelsius(double celsius, Unit unit);
    static double toCelsius(double value, Unit unit);
    // Degrees of the unit per degree Celsius (1 or 1.8): for spans, which
    // have no offset.
    static double scaleFromCelsius(Unit unit);
};

#endif // TEMPERATUREUNIT_H
