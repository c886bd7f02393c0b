#ifndef OBJECTTEMPERATURE_H
#define OBJECTTEMPERATURE_H

#include "imageanalysisk52_global.h"
#include "calibration.h"
#include "objectparameters.h"

#include <QString>
#include <QVector>

// Raw value -> apparent radiance (calibration) -> object temperature, by
// solving, in band radiance,
//   L(app) = tw [ t (e L(obj) + (1 - e) L(refl)) + (1 - t) L(atm) ] + (1 - tw) L(win)
// The reverse direction gives the raw value a camera would have recorded.
// Where no object temperature exists the result is NaN with a reason,
// never a number made up.
class IMAGEANALYSISK52_EXPORT ObjectTemperature
{
public:
    enum NoValue {
        HasValue,
        SurroundingsExceed, // the reflected, air or window part is more than was measured
        OutOfRange          // beyond what the model covers (radiance at or below the calibration's zero)
    };

    ObjectTemperature() = default;
    ObjectTemperature(const Calibration &calibration, const ObjectParameters &parameters);

    const Calibration &calibration() const { return m_calibration; }
    const ObjectParameters &parameters() const { return m_parameters; }

    double celsius(double raw, NoValue *why = nullptr) const;
    double rawFor(double celsius) const;
    // Object radiance from apparent radiance and back.
    double objectRadiance(double apparentRadiance) const;
    double apparentRadiance(double objectRadiance) const;

    static QString noValueText(NoValue why);

private:
    Calibration m_calibration;
    ObjectParameters m_parameters;
    bool neutral = true;
    // L(obj) = (L(app) - add) / scale
    double scale = 1;
    double add = 0;
};

// Object temperatures of every raw value from a frame's minimum to its
// maximum, built once per parameter set: the raw values are integers, so
// this is exact per pixel and a pixel costs one lookup.
class IMAGEANALYSISK52_EXPORT ObjectTemperatureTable
{
public:
    ObjectTemperatureTable() = default;
    ObjectTemperatureTable(const ObjectTemperature &conversion, qint32 minRaw, qint32 maxRaw);

    bool covers(qint32 raw) const { return raw >= first && qint64(raw) - first < values.size(); }
    double celsius(qint32 raw) const
    {
        return covers(raw) ? values[raw - first] : conversion.celsius(raw);
    }
    const ObjectTemperature &objectTemperature() const { return conversion; }
    // Why the first raw value without a temperature has none (HasValue when all have one).
    ObjectTemperature::NoValue firstProblem() const { return problem; }

    // Each pixel's object temperature in degrees Celsius.
    QVector<double> convert(const QVector<qint32> &raw) const;

private:
    ObjectTemperature conversion;
    qint32 first = 0;
    QVector<double> values;
    ObjectTemperature::NoValue problem = ObjectTemperature::HasValue;
};

#endif // OBJECTTEMPERATURE_H
