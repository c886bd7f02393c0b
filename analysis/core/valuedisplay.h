#ifndef VALUEDISPLAY_H
#define VALUEDISPLAY_H

#include "imageanalysisk52_global.h"
#include "calibration.h"
#include "temperatureunit.h"

#include <QString>

// How the page shows values: raw, or as temperatures in the settings' unit
// when the camera type has a calibration. Everything the page keeps stays
// raw; only what is shown or typed goes through here.
class IMAGEANALYSISK52_EXPORT ValueDisplay
{
public:
    ValueDisplay() = default;
    ValueDisplay(const Calibration &calibration, TemperatureUnit::Unit unit)
        : m_calibration(calibration), m_unit(unit) {}

    const Calibration &calibration() const { return m_calibration; }
    TemperatureUnit::Unit unit() const { return m_unit; }
    bool isTemperature() const { return m_calibration.isValid(); }

    double shown(double raw) const { return m_calibration.value(raw, m_unit); }
    double raw(double shownValue) const { return m_calibration.rawFor(shownValue, m_unit); }
    // Digits after the point: none for raw values, two for temperatures.
    int decimals() const { return isTemperature() ? 2 : 0; }
    // A raw value as shown, without the unit; extra digits for means.
    QString number(double rawValue, int extraDecimals = 0) const;
    // With the unit: "25.30 ℃"; raw values stay bare numbers.
    QString text(double rawValue, int extraDecimals = 0) const;
    // The unit's symbol, or the word for raw values.
    QString unitText() const { return m_calibration.unitText(m_unit); }

private:
    Calibration m_calibration;
    TemperatureUnit::Unit m_unit = TemperatureUnit::Celsius;
};

#endif // VALUEDISPLAY_H
