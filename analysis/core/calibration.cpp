#include "calibration.h"

#include "analysissettings.h"

#include <QCoreApplication>
#include <QSettings>

#include <cmath>

namespace {

const char *const GainKey = "gain";
const char *const OffsetKey = "offset";

QString exactText(double value)
{
    // 17 digits: read back, the same double.
    return QString::number(value, 'g', 17);
}

} // namespace

Calibration::Calibration(double gain, double offset)
    : valid(check(gain, offset) == NoProblem)
    , m_gain(gain)
    , m_offset(offset)
{
}

Calibration::Problem Calibration::check(double gain, double offset)
{
    if (!std::isfinite(gain) || !std::isfinite(offset) || gain == 0)
        return NotANumber;
    return NoProblem;
}

Calibration Calibration::fromTwoPoints(double raw1, double temperature1, double raw2, double temperature2,
                                       TemperatureUnit::Unit unit, Problem *problem)
{
    Problem found = NoProblem;
    Calibration result;
    const double c1 = TemperatureUnit::toCelsius(temperature1, unit);
    const double c2 = TemperatureUnit::toCelsius(temperature2, unit);
    if (raw1 == raw2) {
        found = SameRawValue;
    } else if (c1 == c2) {
        found = SameTemperature;
    } else {
        const double gain = (c2 - c1) / (raw2 - raw1);
        result = Calibration(gain, c1 - gain * raw1);
        if (!result.isValid())
            found = NotANumber;
    }
    if (problem)
        *problem = found;
    return result;
}

QString Calibration::problemText(Problem problem)
{
    switch (problem) {
    case SameRawValue:
        return QCoreApplication::translate("Calibration", "两个点的原始值相同，无法校准。请选择原始值不同的两个像素。");
    case SameTemperature:
        return QCoreApplication::translate("Calibration", "两个点的温度相同，无法校准。");
    case NotANumber:
        return QCoreApplication::translate("Calibration", "增益不能为零，增益和偏移必须是有限的数字。");
    case NoProblem:
        break;
    }
    return QString();
}

double Calibration::value(double raw, TemperatureUnit::Unit unit) const
{
    if (!valid)
        return raw;
    return TemperatureUnit::fromCelsius(m_gain * raw + m_offset, unit);
}

double Calibration::rawFor(double shown, TemperatureUnit::Unit unit) const
{
    if (!valid)
        return shown;
    return (TemperatureUnit::toCelsius(shown, unit) - m_offset) / m_gain;
}

double Calibration::span(double rawSpan, TemperatureUnit::Unit unit) const
{
    if (!valid)
        return rawSpan;
    return m_gain * rawSpan * TemperatureUnit::scaleFromCelsius(unit);
}

MeasurementStatistics Calibration::convert(const MeasurementStatistics &raw, TemperatureUnit::Unit unit) const
{
    MeasurementStatistics out = raw;
    if (!valid || raw.isEmpty())
        return out;
    out.minimum = value(raw.minimum, unit);
    out.maximum = value(raw.maximum, unit);
    out.mean = value(raw.mean, unit);
    if (m_gain < 0) {
        std::swap(out.minimum, out.maximum);
        std::swap(out.minAt, out.maxAt);
    }
    return out;
}

QString Calibration::unitText(TemperatureUnit::Unit unit) const
{
    return valid ? TemperatureUnit::symbol(unit) : QCoreApplication::translate("Calibration", "原始值");
}

QString Calibration::settingsGroup(const QString &cameraType)
{
    return QStringLiteral("calibration_") + cameraType;
}

Calibration Calibration::load(const QString &cameraType)
{
    // Shares the program's unsaved changes: QSettings objects on one file
    // in one process see the same data.
    QSettings settings(AnalysisSettings::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(settingsGroup(cameraType));
    bool gainOk = false, offsetOk = false;
    const double gain = settings.value(QLatin1String(GainKey)).toString().toDouble(&gainOk);
    const double offset = settings.value(QLatin1String(OffsetKey)).toString().toDouble(&offsetOk);
    if (!gainOk || !offsetOk)
        return Calibration();
    return Calibration(gain, offset);
}

void Calibration::save(const QString &cameraType, const Calibration &calibration)
{
    if (!calibration.isValid()) {
        remove(cameraType);
        return;
    }
    QSettings settings(AnalysisSettings::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(settingsGroup(cameraType));
    settings.setValue(QLatin1String(GainKey), exactText(calibration.gain()));
    settings.setValue(QLatin1String(OffsetKey), exactText(calibration.offset()));
    settings.endGroup();
    settings.sync();
}

void Calibration::remove(const QString &cameraType)
{
    QSettings settings(AnalysisSettings::settingsFile(), QSettings::IniFormat);
    settings.remove(settingsGroup(cameraType));
    settings.sync();
}

bool Calibration::operator==(const Calibration &other) const
{
    if (valid != other.valid)
        return false;
    return !valid || (m_gain == other.m_gain && m_offset == other.m_offset);
}
