#ifndef BUILDINGCHECK_H
#define BUILDINGCHECK_H

#include "imageanalysisk52_global.h"

#include "calibration.h"
#include "isotherm.h"

class ValueDisplay;

#include <QList>
#include <QString>

// The conditions of a building inspection, typed per picture (inside and
// outside temperature in degrees Celsius, inside relative humidity in %),
// and the checks made from them: the dew point and each surface's
// temperature factor f_Rsi against its limit for mould risk.
class IMAGEANALYSISK52_EXPORT BuildingCheck
{
public:
    bool isSet = false;
    double insideCelsius = 20;
    double outsideCelsius = 0;
    double humidity = 50;
    double fRsiLimit = 0.70;

    enum Problem { NoProblem, SameTemperatures, HumidityOutOfRange, NotANumber };
    Problem problem() const;
    static Problem check(double inside, double outside, double humidity);
    static QString problemText(Problem problem); // translated

    // Magnus formula over water, degrees Celsius; NaN for humidity outside
    // (0, 100].
    static double dewPoint(double celsius, double humidity);
    double dewPoint() const { return dewPoint(insideCelsius, humidity); }
    // (surface - outside) / (inside - outside); NaN when inside == outside.
    static double fRsi(double surfaceCelsius, double inside, double outside);
    double fRsi(double surfaceCelsius) const { return fRsi(surfaceCelsius, insideCelsius, outsideCelsius); }
    bool mouldRisk(double surfaceCelsius) const { return fRsi(surfaceCelsius) < fRsiLimit; }
    // The surface temperature below which f_Rsi is under its limit (above
    // it when the outside is the warmer side); NaN without conditions.
    double mouldLimitCelsius() const;

    // The building-check isotherms as plain bands of raw values for these
    // conditions: the pixels colder than the dew point, or whose f_Rsi is
    // below its limit. Without conditions or temperatures they match
    // nothing; other bands are returned as they are.
    QList<Isotherm> resolve(const QList<Isotherm> &isotherms, const ValueDisplay &display) const;

    bool operator==(const BuildingCheck &other) const;
    bool operator!=(const BuildingCheck &other) const { return !(*this == other); }
};

#endif // BUILDINGCHECK_H
