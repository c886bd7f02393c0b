#ifndef VALUEDISPLAY_H
#define VALUEDISPLAY_H

#include "imageanalysisk52_global.h"
#include "calibration.h"
#include "measurementstatistics.h"
#include "objectparameters.h"
#include "objecttemperature.h"
#include "temperatureunit.h"

#include <QLocale>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class ThermalFrame;

// How the page shows values: raw, or, when the camera type has a
// calibration, object temperatures in the settings' unit (the calibration's
// apparent temperatures corrected with the object parameters). Everything
// the page keeps stays raw; everything shown or typed goes through here.
// Given a frame, the conversion is tabulated over its raw range once.
// Numbers are written in the given locale: the C locale's point unless a
// view asks for the interface language's.
class IMAGEANALYSISK52_EXPORT ValueDisplay
{
public:
    ValueDisplay() = default;
    ValueDisplay(const Calibration &calibration, TemperatureUnit::Unit unit);
    ValueDisplay(const Calibration &calibration, TemperatureUnit::Unit unit, const QLocale &locale);
    ValueDisplay(const Calibration &calibration, const ObjectParameters &parameters, TemperatureUnit::Unit unit,
                 const ThermalFrame *frame = nullptr);

    const Calibration &calibration() const { return m_calibration; }
    const ObjectParameters &parameters() const { return m_parameters; }
    TemperatureUnit::Unit unit() const { return m_unit; }
    bool isTemperature() const { return m_calibration.isValid(); }
    // Whether a larger raw value is shown as a larger value.
    bool increasing() const { return m_calibration.increasing(); }

    // NaN where no object temperature exists.
    double shown(double raw) const;
    double raw(double shownValue) const;
    // Why a raw value has no value shown (empty when it has one).
    QString noValueReason(double raw) const;
    // Digits after the point: none for raw values, two for temperatures.
    int decimals() const { return isTemperature() ? 2 : 0; }
    // A raw value as shown, without the unit; extra digits for means.
    QString number(double rawValue, int extraDecimals = 0) const;
    // A value already in the shown unit, written as number() writes it: the
    // one place shown numbers are formatted. NaN is "no value".
    QString shownNumber(double shownValue, int extraDecimals = 0) const;
    // Any other number the page shows beside these (shares, gains).
    QString localNumber(double value, char format, int precision) const;
    const QLocale &locale() const { return m_locale; }
    void setLocale(const QLocale &locale) { m_locale = locale; }
    // With the unit: "25.30 ℃"; raw values stay bare numbers.
    QString text(double rawValue, int extraDecimals = 0) const;
    // The unit's symbol, or the word for raw values.
    QString unitText() const { return m_calibration.unitText(m_unit); }
    static QString noValueText();

    // A measurement's statistics as shown: per-pixel object temperatures
    // (with the measurement's own parameters), their mean, and where the
    // coldest and hottest are. All three are NaN, with the reason in
    // problem, when a pixel has no value.
    MeasurementStatistics statistics(const ThermalFrame &frame, const Measurement &measurement) const;
    // The shown values along a measurement (see MeasurementStatistics::profile).
    QVector<double> profile(const ThermalFrame &frame, const Measurement &measurement) const;
    // Every pixel as shown, row by row.
    QVector<double> shownFrame(const ThermalFrame &frame) const;

    // A value typed or shown in the unit to degrees Celsius as stored, and
    // back; without temperatures both are raw values and pass unchanged.
    double storedCelsius(double shownValue) const;
    double shownFromCelsius(double celsius) const;

private:
    double shownCelsius(double celsiusValue) const;
    QSharedPointer<const ObjectTemperatureTable> tableFor(const ThermalFrame &frame,
                                                          const Measurement &measurement) const;

    Calibration m_calibration;
    ObjectParameters m_parameters;
    TemperatureUnit::Unit m_unit = TemperatureUnit::Celsius;
    ObjectTemperature conversion;
    QSharedPointer<const ObjectTemperatureTable> table;
    QLocale m_locale = cLocale();

    static QLocale cLocale();
};

#endif // VALUEDISPLAY_H
