/*
 * Derives Celsius limits from the radiance model's kelvin range and checks values, bands and
 * calibrations against them. isWithinModel is the common test, and mapsWithinModel applies it to
 * both ends of a raw range.
 */
#include "temperaturelimits.h"

#include "bandradiance.h"
#include "calibration.h"

#include <cmath>

double TemperatureLimits::modelMinimumCelsius()
{
    return BandRadiance::MinKelvin + absoluteZeroCelsius();
}

double TemperatureLimits::modelMaximumCelsius()
{
    return BandRadiance::MaxKelvin + absoluteZeroCelsius();
}

bool TemperatureLimits::isAboveAbsoluteZero(double value, TemperatureUnit::Unit unit)
{
    return std::isfinite(value) && TemperatureUnit::toCelsius(value, unit) > absoluteZeroCelsius();
}

bool TemperatureLimits::isWithinModel(double celsius)
{
    // A hair of rounding from another unit must not refuse the limit itself.
    const double slack = 1e-9;
    return std::isfinite(celsius) && celsius >= modelMinimumCelsius() - slack
        && celsius <= modelMaximumCelsius() + slack;
}

QString TemperatureLimits::modelRangeText(TemperatureUnit::Unit unit)
{
    const auto text = [unit](double celsius) {
        // Ten digits: the limits are exact to the hundredth, the sums are not.
        return QString::number(TemperatureUnit::fromCelsius(celsius, unit), 'g', 10);
    };
    return QStringLiteral("%1 to %2 %3")
        .arg(text(modelMinimumCelsius()), text(modelMaximumCelsius()), TemperatureUnit::code(unit));
}

bool TemperatureLimits::isUsableBand(double minMicrometres, double maxMicrometres)
{
    if (!BandRadiance::isValidBand(minMicrometres, maxMicrometres))
        return false;
    const double low = BandRadiance::integrate(BandRadiance::MinKelvin, minMicrometres, maxMicrometres);
    const double high = BandRadiance::integrate(BandRadiance::MaxKelvin, minMicrometres, maxMicrometres);
    // The radiance must be positive at the coldest temperature and larger at the hottest, or no
    // temperature could be found for a radiance.
    return std::isfinite(low) && std::isfinite(high) && low > 0 && high > low;
}

bool TemperatureLimits::mapsWithinModel(const Calibration &calibration, double rawLow, double rawHigh)
{
    // Without a valid calibration there are no temperatures to check, so nothing is refused.
    if (!calibration.isValid())
        return true;
    for (double raw : {rawLow, rawHigh}) {
        const double celsius = calibration.apparentCelsius(raw);
        // A linear model must give a finite, in-range value at both ends; for other models a
        // non-finite result is let through, and only finite ones are tested.
        if (calibration.model() == Calibration::Linear ? !isWithinModel(celsius)
                                                       : std::isfinite(celsius) && !isWithinModel(celsius))
            return false;
    }
    return true;
}
