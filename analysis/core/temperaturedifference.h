#ifndef TEMPERATUREDIFFERENCE_H
#define TEMPERATUREDIFFERENCE_H

#include "imageanalysisk52_global.h"
#include "temperatureunit.h"

#include <QString>

// One difference of a finding: a statistic of one measurement minus a
// statistic of another, a typed temperature, or the atmospheric temperature
// of the picture's conditions. Measurements are named by their labels.
class IMAGEANALYSISK52_EXPORT TemperatureDifference
{
public:
    enum Statistic { Max, Min, Mean };
    enum Reference { OtherMeasurement, TypedTemperature, Atmosphere };

    QString label;
    Statistic statistic = Max;
    Reference reference = OtherMeasurement;
    QString otherLabel;
    Statistic otherStatistic = Max;
    // A typed reference in degrees Celsius (a raw value where the picture
    // has no temperatures).
    double typedCelsius = 20;

    static QString statisticName(Statistic statistic); // "max", "min", "mean"
    static bool statisticFromName(const QString &name, Statistic *statistic);
    static QString statisticText(Statistic statistic);  // translated

    // "Sp1.max-Bx1.mean", "Sp1.max-ref:20" (the typed value in unit) or
    // "Sp1.max-ref:atm".
    QString expression(TemperatureUnit::Unit unit = TemperatureUnit::Celsius) const;
    // Reads an expression; T of "ref:T" is in unit. False (out untouched) on
    // bad syntax; *why then says which part is wrong.
    static bool parse(const QString &text, TemperatureUnit::Unit unit, TemperatureDifference *out,
                      QString *why = nullptr);

    bool operator==(const TemperatureDifference &other) const;
    bool operator!=(const TemperatureDifference &other) const { return !(*this == other); }
};

#endif // TEMPERATUREDIFFERENCE_H
