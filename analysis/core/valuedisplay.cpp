/*
 * Turns raw frame values into the values the page shows, turns typed values back into raw ones,
 * and formats both. Without a valid calibration every method passes raw values through unchanged.
 * With one, a raw value becomes an object temperature through the ObjectTemperature conversion and
 * is then expressed in the chosen unit. A full-size frame given at construction gets one shared
 * ObjectTemperatureTable over its minimum..maximum, and whole raw values are looked up there.
 * Statistics and profiles build their own table when a measurement brings different parameters.
 * All shown numbers are formatted by shownNumber, so locale and decimals stay the same everywhere.
 */
#include "valuedisplay.h"

#include "numberlocale.h"
#include "thermalframe.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

QLocale ValueDisplay::cLocale()
{
    // Every display starts with this locale; setLocale or the locale-taking constructor replaces
    // it.
    return NumberLocale::machine();
}

ValueDisplay::ValueDisplay(const Calibration &calibration, TemperatureUnit::Unit unit)
    : ValueDisplay(calibration, ObjectParameters(), unit)
{
}

ValueDisplay::ValueDisplay(const Calibration &calibration, TemperatureUnit::Unit unit, const QLocale &locale)
    : ValueDisplay(calibration, ObjectParameters(), unit)
{
    // Set in the body because a delegating constructor cannot initialise members itself.
    m_locale = locale;
}

ValueDisplay::ValueDisplay(const Calibration &calibration, const ObjectParameters &parameters,
                           TemperatureUnit::Unit unit, const ThermalFrame *frame)
    : m_calibration(calibration)
    , m_parameters(parameters)
    , m_unit(unit)
    , conversion(calibration, parameters)
{
    // The table is built only for a frame with exactly Width×Height raw values and a valid
    // calibration; without it, shown() converts each value directly.
    if (frame && frame->raw.size() == ThermalFrame::Width * ThermalFrame::Height && calibration.isValid())
        table = QSharedPointer<const ObjectTemperatureTable>::create(conversion, frame->minimum, frame->maximum);
}

double ValueDisplay::shownCelsius(double celsiusValue) const
{
    return TemperatureUnit::fromCelsius(celsiusValue, m_unit);
}

double ValueDisplay::storedCelsius(double shownValue) const
{
    // Without a calibration the typed value is already raw and is returned as it is.
    return isTemperature() ? TemperatureUnit::toCelsius(shownValue, m_unit) : shownValue;
}

double ValueDisplay::shownFromCelsius(double celsius) const
{
    return isTemperature() ? shownCelsius(celsius) : celsius;
}

double ValueDisplay::shown(double raw) const
{
    if (!isTemperature())
        return raw;
    // Whole raw values of the frame's range are looked up; anything else
    // (a scale limit between raw values) is converted directly.
    if (table && raw >= std::numeric_limits<qint32>::min() && raw <= std::numeric_limits<qint32>::max()
        && qint32(raw) == raw && table->covers(qint32(raw)))
        return shownCelsius(table->celsius(qint32(raw)));
    // For example, 1234.0 within the table's range is looked up, while 1234.5 or 3e10 is converted
    // here; the range checks keep the qint32 cast defined.
    return shownCelsius(conversion.celsius(raw));
}

double ValueDisplay::raw(double shownValue) const
{
    if (!isTemperature())
        return shownValue;
    // The inverse path: from the unit back to Celsius, then to raw through the conversion; the
    // result may be fractional.
    return conversion.rawFor(TemperatureUnit::toCelsius(shownValue, m_unit));
}

QString ValueDisplay::noValueReason(double raw) const
{
    if (!isTemperature())
        return QString();
    ObjectTemperature::NoValue why = ObjectTemperature::HasValue;
    // Called only to fill why; the temperature it returns is discarded, and a value that has one
    // leaves why at HasValue.
    conversion.celsius(raw, &why);
    return ObjectTemperature::noValueText(why);
}

QString ValueDisplay::noValueText()
{
    return QCoreApplication::translate("ValueDisplay", "无值");
}

QString ValueDisplay::number(double rawValue, int extraDecimals) const
{
    return shownNumber(shown(rawValue), extraDecimals);
}

QString ValueDisplay::shownNumber(double shownValue, int extraDecimals) const
{
    // NaN, which shown() returns where no object temperature exists, and infinities are written as
    // the no-value text instead of "nan".
    if (!std::isfinite(shownValue))
        return noValueText();
    // For example, a temperature with extraDecimals 1 gets 3 digits ("25.304"), and a raw value
    // with 0 extra digits gets none.
    return m_locale.toString(shownValue, 'f', decimals() + extraDecimals);
}

QString ValueDisplay::localNumber(double value, char format, int precision) const
{
    return m_locale.toString(value, format, precision);
}

QString ValueDisplay::text(double rawValue, int extraDecimals) const
{
    const double value = shown(rawValue);
    // Raw values and missing values get no unit after them.
    if (!isTemperature() || !std::isfinite(value))
        return shownNumber(value, extraDecimals);
    return shownNumber(value, extraDecimals) + QLatin1Char(' ') + unitText();
}

QSharedPointer<const ObjectTemperatureTable> ValueDisplay::tableFor(const ThermalFrame &frame,
                                                                    const Measurement &measurement) const
{
    // The frame's table is reused only when the measurement's parameters equal the display's;
    // otherwise a new table over the frame's range uses the measurement's own parameters.
    const ObjectParameters own = m_parameters.forMeasurement(measurement);
    if (own == m_parameters && table)
        return table;
    return QSharedPointer<const ObjectTemperatureTable>::create(ObjectTemperature(m_calibration, own),
                                                                frame.minimum, frame.maximum);
}

MeasurementStatistics ValueDisplay::statistics(const ThermalFrame &frame, const Measurement &measurement) const
{
    const MeasurementStatistics raw = MeasurementStatistics::compute(frame, measurement);
    if (!isTemperature() || raw.isEmpty())
        return raw;
    const ObjectParameters own = m_parameters.forMeasurement(measurement);
    // Nothing to correct with a linear calibration: the same arithmetic as
    // ever, so stored pictures keep their numbers to the last digit.
    if (own.isNeutral() && m_calibration.model() == Calibration::Linear)
        return m_calibration.convert(raw, m_unit);

    const QSharedPointer<const ObjectTemperatureTable> perRaw = tableFor(frame, measurement);
    MeasurementStatistics out = raw;
    // The conversion is monotonic, so the extremes stay where the raw
    // extremes are; the mean is the mean of the pixels' temperatures.
    const QSize frameSize(ThermalFrame::Width, ThermalFrame::Height);
    double sum = 0;
    qint32 missing = 0;
    bool anyMissing = false;
    // Sums every pixel's temperature and keeps the first raw value without one, so its reason can
    // be reported.
    measurement.forEachPixel(frameSize, [&](int x, int y) {
        const qint32 v = frame.raw.at(y * ThermalFrame::Width + x);
        const double c = perRaw->celsius(v);
        if (!std::isfinite(c) && !anyMissing) {
            anyMissing = true;
            missing = v;
        }
        sum += c;
    });
    if (anyMissing) {
        ObjectTemperature::NoValue why = ObjectTemperature::HasValue;
        // The conversion is run again on that one raw value, only to learn why it has no
        // temperature.
        perRaw->objectTemperature().celsius(missing, &why);
        out.minimum = out.maximum = out.mean = std::nan("");
        out.problem = ObjectTemperature::noValueText(why);
        return out;
    }
    // This is the mean of the temperatures, not the temperature of the raw mean; the two differ
    // when the conversion is not linear.
    out.mean = shownCelsius(sum / raw.count);
    const double atMin = shownCelsius(perRaw->celsius(qint32(raw.minimum)));
    const double atMax = shownCelsius(perRaw->celsius(qint32(raw.maximum)));
    // A decreasing calibration shows the largest raw value as the coldest. For example, raw 100 →
    // 30 ℃ and raw 200 → 20 ℃ give minimum 20 at the raw maximum's place, so the positions are
    // swapped as well.
    if (increasing()) {
        out.minimum = atMin;
        out.maximum = atMax;
    } else {
        out.minimum = atMax;
        out.maximum = atMin;
        std::swap(out.minAt, out.maxAt);
    }
    return out;
}

QVector<double> ValueDisplay::profile(const ThermalFrame &frame, const Measurement &measurement) const
{
    const QVector<qint32> raw = MeasurementStatistics::profile(frame.raw, QSize(ThermalFrame::Width, ThermalFrame::Height),
                                                               measurement);
    QVector<double> out(raw.size());
    if (!isTemperature()) {
        for (int i = 0; i < raw.size(); ++i)
            out[i] = raw[i];
        return out;
    }
    const QSharedPointer<const ObjectTemperatureTable> perRaw = tableFor(frame, measurement);
    for (int i = 0; i < raw.size(); ++i)
        out[i] = shownCelsius(perRaw->celsius(raw[i]));
    return out;
}

QVector<double> ValueDisplay::shownFrame(const ThermalFrame &frame) const
{
    QVector<double> out(frame.raw.size());
    if (!isTemperature()) {
        for (int i = 0; i < frame.raw.size(); ++i)
            out[i] = frame.raw[i];
        return out;
    }
    // The display's own table is used when it exists; otherwise one is built for this frame's
    // range.
    const QSharedPointer<const ObjectTemperatureTable> perRaw =
        table ? table
              : QSharedPointer<const ObjectTemperatureTable>::create(conversion, frame.minimum, frame.maximum);
    for (int i = 0; i < frame.raw.size(); ++i)
        out[i] = shownCelsius(perRaw->celsius(frame.raw[i]));
    return out;
}
