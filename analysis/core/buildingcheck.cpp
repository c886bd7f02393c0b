/*
 * Supplies the building checks behind two isotherm modes: condensation, a surface colder than the
 * dew point of the inside air, and mould, a surface beyond the temperature set by the f_Rsi limit.
 * check() validates the three inputs, dewPoint() uses the Magnus formula, and mouldLimitCelsius()
 * solves f_Rsi for the surface temperature. resolve() turns each building-check isotherm into a
 * plain Below or Above isotherm on raw values through the ValueDisplay and passes other isotherms
 * through unchanged.
 */
#include "buildingcheck.h"

#include "valuedisplay.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace {

// Magnus coefficients over water (-45 to 60 degrees Celsius).
constexpr double MagnusB = 17.62;
constexpr double MagnusC = 243.12;

} // namespace

BuildingCheck::Problem BuildingCheck::check(double inside, double outside, double humidity)
{
    if (!std::isfinite(inside) || !std::isfinite(outside) || !std::isfinite(humidity))
        return NotANumber;
    // Equal temperatures would divide by zero in fRsi(), so this is checked before the humidity.
    if (inside == outside)
        return SameTemperatures;
    // Written as a negated range so NaN-free values outside (0, 100] are rejected; 0 % would make
    // log(0) minus infinity in dewPoint().
    if (!(humidity > 0 && humidity <= 100))
        return HumidityOutOfRange;
    return NoProblem;
}

BuildingCheck::Problem BuildingCheck::problem() const
{
    return check(insideCelsius, outsideCelsius, humidity);
}

QString BuildingCheck::problemText(Problem problem)
{
    switch (problem) {
    case NoProblem:
        return QString();
    case SameTemperatures:
        return QCoreApplication::translate("BuildingCheck", "室内温度与室外温度相同，无法计算 f_Rsi。");
    case HumidityOutOfRange:
        return QCoreApplication::translate("BuildingCheck", "室内相对湿度必须大于 0 且不超过 100 %。");
    case NotANumber:
        return QCoreApplication::translate("BuildingCheck", "请输入数字。");
    }
    return QString();
}

double BuildingCheck::dewPoint(double celsius, double humidity)
{
    if (!(humidity > 0 && humidity <= 100) || !std::isfinite(celsius))
        return std::numeric_limits<double>::quiet_NaN();
    // Example: 20 °C at 50 % gives gamma = ln 0.5 + 17.62·20/263.12 ≈ -0.693 + 1.339 = 0.646, so
    // the dew point is 243.12·0.646/(17.62 - 0.646) ≈ 9.3 °C.
    const double gamma = std::log(humidity / 100) + MagnusB * celsius / (MagnusC + celsius);
    return MagnusC * gamma / (MagnusB - gamma);
}

double BuildingCheck::fRsi(double surfaceCelsius, double inside, double outside)
{
    if (inside == outside)
        return std::numeric_limits<double>::quiet_NaN();
    // The surface temperature as a fraction of the inside-outside difference: 13 °C with 20 inside
    // and 0 outside gives 0.65.
    return (surfaceCelsius - outside) / (inside - outside);
}

bool BuildingCheck::operator==(const BuildingCheck &other) const
{
    return isSet == other.isSet && insideCelsius == other.insideCelsius && outsideCelsius == other.outsideCelsius
        && humidity == other.humidity && fRsiLimit == other.fRsiLimit;
}

double BuildingCheck::mouldLimitCelsius() const
{
    if (!isSet || problem() != NoProblem)
        return std::numeric_limits<double>::quiet_NaN();
    // The surface temperature at which f_Rsi equals fRsiLimit: with 20 inside, 0 outside and a
    // limit of 0.7, this is 14 °C.
    return outsideCelsius + fRsiLimit * (insideCelsius - outsideCelsius);
}

QList<Isotherm> BuildingCheck::resolve(const QList<Isotherm> &isotherms, const ValueDisplay &display) const
{
    QList<Isotherm> out;
    for (Isotherm iso : isotherms) {
        if (!iso.isBuildingCheck()) {
            out << iso;
            continue;
        }
        const bool condensation = iso.mode == Isotherm::Condensation;
        // An unset or invalid check gives NaN here, which the branch below turns into an isotherm
        // that can match no finite value.
        const double limit = !isSet || problem() != NoProblem ? std::numeric_limits<double>::quiet_NaN()
                             : condensation                  ? dewPoint()
                                                             : mouldLimitCelsius();
        // Colder than the limit, except for mould with the outside warmer:
        // there a low f_Rsi means a surface warmer than the limit.
        bool colder = condensation || insideCelsius > outsideCelsius;
        // Both bounds go to minus infinity under Below, so no finite raw value lies below them.
        if (!std::isfinite(limit) || !display.isTemperature()) {
            iso.mode = Isotherm::Below;
            iso.low = iso.high = -std::numeric_limits<double>::infinity();
            out << iso;
            continue;
        }
        // Where a larger raw value is colder, colder means a larger raw value.
        if (!display.increasing())
            colder = !colder;
        // The limits hold for the surface, so they go through the object
        // temperature conversion.
        const double raw = display.raw(TemperatureUnit::fromCelsius(limit, display.unit()));
        if (!std::isfinite(raw)) {
            iso.mode = Isotherm::Below;
            iso.low = iso.high = -std::numeric_limits<double>::infinity();
            out << iso;
            continue;
        }
        // Strictly beyond the limit: the band's own limits are included.
        if (colder) {
            iso.mode = Isotherm::Below;
            // nextafter moves the bound one representable double past the raw limit, so a pixel
            // exactly at the limit is not counted.
            iso.low = iso.high = std::nextafter(raw, -std::numeric_limits<double>::infinity());
        } else {
            iso.mode = Isotherm::Above;
            iso.low = iso.high = std::nextafter(raw, std::numeric_limits<double>::infinity());
        }
        out << iso;
    }
    return out;
}
