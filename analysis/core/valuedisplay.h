#ifndef VALUEDISPLAY_H
#define VALUEDISPLAY_H

#include "imageanalysisk52_global.h"
#include "calibration.h"
#include "temperatureunit.h"

#include <QLocale>
#include <QString>

// How the page shows values: raw, or as temperatures in the settings' unit
// when the camera type has a calibration. Everything the page keeps stays
// raw; only what is shown or typed goes through here. Numbers are written
// in the given locale: the C locale's point unless a view asks for the
// interface language's.
class IMAGEANALYSISK52_EXPORT ValueDisplay
{
public:
    ValueDisplay() = default;
    ValueDisplay(const Calibration &calibration, TemperatureUnit::Unit unit)
        : m_calibration(calibration), m_unit(unit) {}
    ValueDisplay(const Calibration &calibration, TemperatureUnit::Unit unit, const QLocale &locale)
        : m_calibration(calibration), m_unit(unit), m_locale(locale) {}

    const Calibration &calibration() const { return m_calibration; }
    TemperatureUnit::Unit unit() const { return m_unit; }
    bool isTemperature() const { return m_calibration.isValid(); }

    double shown(double raw) const { return m_calibration.value(raw, m_unit); }
    double raw(double shownValue) const { return m_calibration.rawFor(shownValue, m_unit); }
    // Digits after the point: none for raw values, two for temperatures.
    int decimals() const { return isTemperature() ? 2 : 0; }
    // A raw value as shown, without the unit; extra digits for means.
    QString number(double rawValue, int extraDecimals = 0) const;
    // A value already in the shown unit, written as number() writes it.
    QString shownNumber(double shownValue, int extraDecimals = 0) const;
    // Any other number the page shows beside these (shares, gains).
    QString localNumber(double value, char format, int precision) const;
    const QLocale &locale() const { return m_locale; }
    // With the unit: "25.30 ℃"; raw values stay bare numbers.
    QString text(double rawValue, int extraDecimals = 0) const;
    // The unit's symbol, or the word for raw values.
    QString unitText() const { return m_calibration.unitText(m_unit); }

private:
    Calibration m_calibration;
    TemperatureUnit::Unit m_unit = TemperatureUnit::Celsius;
    QLocale m_locale = cLocale();

    static QLocale cLocale();
};

#endif // VALUEDISPLAY_H
