/*
 * Converts raw values to object temperatures by inverting a linear relation in band radiance,
 * precomputed as scale and add when the parameters are not neutral, and converts back to raw
 * values. ObjectTemperatureTable evaluates the conversion once for each integer raw value in a
 * range. Outside that range it converts directly, and it remembers the first reason a value had
 * none.
 */
#include "objecttemperature.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// A wider raw range than this is not a picture of this camera; its pixels
// are converted one by one instead of tabulating the gaps between them.
constexpr qint64 MaxTableSize = 1 << 20;

} // namespace

ObjectTemperature::ObjectTemperature(const Calibration &calibration, const ObjectParameters &parameters)
    : m_calibration(calibration)
    , m_parameters(parameters)
    , neutral(parameters.isNeutral())
{
    // Neutral parameters keep scale 1 and add 0, and celsius() and rawFor() use the calibration's
    // own Celsius paths instead.
    if (neutral)
        return;
    const BandRadiance &band = calibration.band();
    const double tw = parameters.windowTransmission;
    const double tau = parameters.atmosphericTransmission();
    const double e = parameters.emissivity;
    // Example: window 1, air transmission 0.9 and emissivity 0.95 give scale 0.855.
    scale = tw * tau * e;
    add = tw * (tau * (1 - e) * band.radianceOfCelsius(parameters.reflected)
                + (1 - tau) * band.radianceOfCelsius(parameters.atmosphere))
        + (1 - tw) * band.radianceOfCelsius(parameters.windowTemperature);
    // Only terms with a weight count: a reflected temperature beyond the
    // table at emissivity 1 does not matter.
    if (e == 1 && tau == 1 && tw == 1)
        add = 0;
}

double ObjectTemperature::objectRadiance(double apparentRadiance) const
{
    // Inverse of apparentRadiance(): remove the surroundings' part, then undo the weight.
    return neutral ? apparentRadiance : (apparentRadiance - add) / scale;
}

double ObjectTemperature::apparentRadiance(double objectRadiance) const
{
    return neutral ? objectRadiance : scale * objectRadiance + add;
}

double ObjectTemperature::celsius(double raw, NoValue *why) const
{
    if (why)
        *why = HasValue;
    // Nothing to correct: exactly the calibration's own apparent value
    // (a linear calibration gives today's numbers to the last digit).
    if (neutral) {
        const double apparent = m_calibration.apparentCelsius(raw);
        if (!std::isfinite(apparent) && why)
            *why = OutOfRange;
        return apparent;
    }
    const double apparent = m_calibration.apparentRadiance(raw);
    if (!std::isfinite(apparent)) {
        if (why)
            *why = OutOfRange;
        return std::nan("");
    }
    const double object = objectRadiance(apparent);
    const double result = m_calibration.band().celsius(object);
    if (!std::isfinite(result) && why)
        *why = object <= 0 ? SurroundingsExceed : OutOfRange;
    return result;
}

double ObjectTemperature::rawFor(double celsius) const
{
    if (neutral)
        return m_calibration.rawForCelsius(celsius);
    return m_calibration.rawForRadiance(apparentRadiance(m_calibration.band().radianceOfCelsius(celsius)));
}

QString ObjectTemperature::noValueText(NoValue why)
{
    switch (why) {
    case SurroundingsExceed:
        return QCoreApplication::translate("ObjectTemperature", "无值：反射、大气或窗口的辐射超过了测得的辐射");
    case OutOfRange:
        return QCoreApplication::translate("ObjectTemperature", "无值：超出校准和辐射模型的范围");
    case HasValue:
        break;
    }
    return QString();
}

ObjectTemperatureTable::ObjectTemperatureTable(const ObjectTemperature &objectTemperature, qint32 minRaw,
                                               qint32 maxRaw)
    : conversion(objectTemperature)
    , first(minRaw)
{
    // Computed in 64 bits so extreme bounds do not overflow. maxRaw below minRaw gives size 0 and
    // no table, so every lookup converts directly.
    const qint64 size = qint64(maxRaw) - minRaw + 1;
    if (size <= 0 || size > MaxTableSize)
        return;
    values.resize(int(size));
    for (int i = 0; i < values.size(); ++i) {
        ObjectTemperature::NoValue why = ObjectTemperature::HasValue;
        values[i] = conversion.celsius(double(first) + i, &why);
        // Only the reason of the first raw value without a temperature is kept.
        if (why != ObjectTemperature::HasValue && problem == ObjectTemperature::HasValue)
            problem = why;
    }
}

QVector<double> ObjectTemperatureTable::convert(const QVector<qint32> &raw) const
{
    QVector<double> out(raw.size());
    // Raw values outside the table go through celsius(), which converts them one by one.
    for (int i = 0; i < raw.size(); ++i)
        out[i] = celsius(raw[i]);
    return out;
}
