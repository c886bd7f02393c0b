/*
 * Implements the raw-to-temperature calibration: building and checking it, fitting it from
 * reference points, converting in both directions for the linear and radiance models, display
 * texts, and storage in the settings file. The factories, fromTwoPoints and fit all go through the
 * (gain, offset) constructor, whose check decides validity. radiance and linear then also require
 * a valid band. Conversions branch on m_model, and when the calibration is invalid, value, rawFor
 * and span hand back their input unchanged. load, save and remove each open their own QSettings on
 * the same file and work inside the camera type's group, so save and load round-trip through the
 * same keys.
 */
#include "calibration.h"

#include "analysissettings.h"
#include "settingswriter.h"

#include <QCoreApplication>
#include <QSettings>

#include <cmath>

namespace {

// Keys inside the camera type's group; load reads and save writes these same names, so renaming
// one leaves entries already stored unread.
const char *const GainKey = "gain";
const char *const OffsetKey = "offset";
const char *const ModelKey = "model";
const char *const BandMinKey = "bandMin";
const char *const BandMaxKey = "bandMax";

QString exactText(double value)
{
    // 17 digits: read back, the same double.
    return QString::number(value, 'g', 17);
}

double storedNumber(const QSettings &settings, const char *key, bool *ok)
{
    return settings.value(QLatin1String(key)).toString().toDouble(ok);
}

} // namespace

// Validity is decided once, here; a default-constructed Calibration stays invalid, with gain 1 and
// offset 0.
Calibration::Calibration(double gain, double offset)
    : valid(check(gain, offset) == NoProblem)
    , m_gain(gain)
    , m_offset(offset)
{
}

Calibration Calibration::radiance(double gain, double offset, double bandMin, double bandMax)
{
    Calibration c(gain, offset);
    c.m_model = Radiance;
    c.m_band = BandRadiance(bandMin, bandMax);
    // Gain, offset and band must all pass; a band that BandRadiance rejects makes the whole
    // calibration invalid even when the gain is good.
    c.valid = c.valid && BandRadiance::isValidBand(bandMin, bandMax);
    return c;
}

Calibration Calibration::linear(double gain, double offset, double bandMin, double bandMax)
{
    // m_model keeps its default, Linear; the band is kept for the radiance conversions such as
    // apparentRadiance.
    Calibration c(gain, offset);
    c.m_band = BandRadiance(bandMin, bandMax);
    c.valid = c.valid && BandRadiance::isValidBand(bandMin, bandMax);
    return c;
}

Calibration::Problem Calibration::check(double gain, double offset)
{
    // A zero gain is rejected because every raw value would map to one temperature, and the
    // inverse conversions divide by the gain.
    if (!std::isfinite(gain) || !std::isfinite(offset) || gain == 0)
        return NotANumber;
    return NoProblem;
}

Calibration Calibration::fromTwoPoints(double raw1, double temperature1, double raw2, double temperature2,
                                       TemperatureUnit::Unit unit, Problem *problem)
{
    Problem found = NoProblem;
    Calibration result;
    // Both temperatures are brought to Celsius first, so the gain and offset are per degree
    // Celsius whatever unit was typed.
    const double c1 = TemperatureUnit::toCelsius(temperature1, unit);
    const double c2 = TemperatureUnit::toCelsius(temperature2, unit);
    if (raw1 == raw2) {
        found = SameRawValue;
    } else if (c1 == c2) {
        found = SameTemperature;
    } else {
        // The line through both points; e.g. raw 1000 at 20 °C and raw 2000 at 30 °C give gain 10
        // / 1000 = 0.01 and offset 20 - 0.01 x 1000 = 10, and 0.01 x 2000 + 10 = 30 checks.
        const double gain = (c2 - c1) / (raw2 - raw1);
        result = Calibration(gain, c1 - gain * raw1);
        if (!result.isValid())
            found = NotANumber;
    }
    // problem is optional; on any problem the result stays the default, invalid Calibration.
    if (problem)
        *problem = found;
    return result;
}

Calibration Calibration::fit(const QVector<Point> &points, Model model, double bandMin, double bandMax,
                             Problem *problem)
{
    Problem found = NoProblem;
    Calibration result;
    const BandRadiance band(bandMin, bandMax);
    // x is what the model is linear in, y what it gives: temperature on raw
    // for the linear model, raw on radiance for the other.
    QVector<double> xs, ys;
    // Each point is compared with the first; both flags stay true for an empty list, which the
    // size test after the loop catches first.
    bool sameRaw = true, sameTemperature = true;
    for (const Point &p : points) {
        if (!std::isfinite(p.celsius))
            found = OutOfRange;
        sameRaw = sameRaw && p.raw == points.first().raw;
        sameTemperature = sameTemperature && p.celsius == points.first().celsius;
        if (model == Linear) {
            xs << p.raw;
            ys << p.celsius;
        } else {
            // The radiance model is fitted as raw on band radiance, so each reference temperature
            // becomes a radiance first; a temperature beyond the band table gives a non-finite
            // radiance and is flagged.
            const double l = band.radianceOfCelsius(p.celsius);
            if (!std::isfinite(l))
                found = OutOfRange;
            xs << l;
            ys << p.raw;
        }
    }
    // These checks run after the loop and override an OutOfRange found in it, so a short or
    // degenerate list reports that problem instead.
    if (points.size() < 2)
        found = TooFewPoints;
    else if (sameRaw)
        found = SameRawValue;
    else if (sameTemperature)
        found = SameTemperature;
    if (found == NoProblem) {
        const int n = xs.size();
        double mx = 0, my = 0;
        for (int i = 0; i < n; ++i) {
            // Least squares on deviations from the means: slope = Σ(x - mx)(y - my) / Σ(x - mx)²,
            // and the intercept puts the line through (mx, my).
            mx += xs[i] / n;
            my += ys[i] / n;
        }
        double sxy = 0, sxx = 0;
        for (int i = 0; i < n; ++i) {
            sxy += (xs[i] - mx) * (ys[i] - my);
            sxx += (xs[i] - mx) * (xs[i] - mx);
        }
        double slope = sxy / sxx;
        double intercept = my - slope * mx;
        // Two points: the line through them, computed as it always was.
        if (n == 2) {
            // With exactly two points, the direct two-point formula replaces the regression
            // result, which it matches up to rounding.
            slope = (ys[1] - ys[0]) / (xs[1] - xs[0]);
            intercept = ys[0] - slope * xs[0];
        }
        result = model == Linear ? linear(slope, intercept, bandMin, bandMax)
                                 : radiance(slope, intercept, bandMin, bandMax);
        if (!result.isValid())
            found = NotANumber;
    }
    if (problem)
        *problem = found;
    // Whenever any problem was found, an invalid Calibration is returned, never the partly built
    // one.
    return found == NoProblem ? result : Calibration();
}

double Calibration::apparentOfTrue(double trueCelsius, double emissivity, double reflectedCelsius, double bandMin,
                                   double bandMax)
{
    // Emissivity 1 returns the true temperature as it is, even outside the band table, where the
    // radiance path would give NaN.
    if (emissivity == 1)
        return trueCelsius;
    const BandRadiance band(bandMin, bandMax);
    // Mixes emitted and reflected band radiance by emissivity and reads the sum back as a
    // temperature; e.g. emissivity 0.9 takes 90 % of the surface's radiance and 10 % of the
    // reflected one.
    return band.celsius(emissivity * band.radianceOfCelsius(trueCelsius)
                        + (1 - emissivity) * band.radianceOfCelsius(reflectedCelsius));
}

QVector<double> Calibration::residuals(const QVector<Point> &points, TemperatureUnit::Unit unit) const
{
    QVector<double> out;
    // A positive residual means the calibration reads warmer than the reference; scaleFromCelsius
    // converts the difference without an offset.
    for (const Point &p : points)
        out << (apparentCelsius(p.raw) - p.celsius) * TemperatureUnit::scaleFromCelsius(unit);
    return out;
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
    case TooFewPoints:
        return QCoreApplication::translate("Calibration", "校准至少需要两个点。");
    case OutOfRange:
        return QCoreApplication::translate("Calibration", "参考温度超出了可计算的范围（-223 ℃ 到 2726 ℃）。");
    case NoProblem:
        break;
    }
    return QString();
}

QString Calibration::modelName(Model model)
{
    return model == Radiance ? QStringLiteral("radiance") : QStringLiteral("linear");
}

bool Calibration::modelFromName(const QString &name, Model *model)
{
    // Tries each model's name in turn; *model is written only on a match, so on false it keeps the
    // caller's value.
    for (Model each : {Linear, Radiance}) {
        if (name == modelName(each)) {
            *model = each;
            return true;
        }
    }
    return false;
}

double Calibration::apparentCelsius(double raw) const
{
    if (m_model == Linear)
        return m_gain * raw + m_offset;
    // Radiance model: apparentRadiance inverts raw = gain x L + offset, then the band turns that
    // radiance into a temperature.
    return m_band.celsius(apparentRadiance(raw));
}

double Calibration::apparentRadiance(double raw) const
{
    if (m_model == Linear)
        return m_band.radianceOfCelsius(m_gain * raw + m_offset);
    return (raw - m_offset) / m_gain;
}

double Calibration::rawForRadiance(double radiance) const
{
    // rawForRadiance and rawForCelsius call each other only across models: the Linear radiance
    // path ends in the Linear Celsius branch, and the Radiance Celsius path ends in the Radiance
    // radiance branch, so neither recurses.
    if (m_model == Linear)
        return rawForCelsius(m_band.celsius(radiance));
    return m_gain * radiance + m_offset;
}

double Calibration::rawForCelsius(double celsius) const
{
    if (m_model == Linear)
        return (celsius - m_offset) / m_gain;
    return rawForRadiance(m_band.radianceOfCelsius(celsius));
}

double Calibration::value(double raw, TemperatureUnit::Unit unit) const
{
    // Without a valid calibration the raw value is shown as it is, and unitText names the unit as
    // raw values to match.
    if (!valid)
        return raw;
    return TemperatureUnit::fromCelsius(apparentCelsius(raw), unit);
}

double Calibration::rawFor(double shown, TemperatureUnit::Unit unit) const
{
    if (!valid)
        return shown;
    return rawForCelsius(TemperatureUnit::toCelsius(shown, unit));
}

double Calibration::span(double rawSpan, TemperatureUnit::Unit unit) const
{
    if (!valid)
        return rawSpan;
    // Only the gain scales a difference; the offset cancels between the two ends.
    return m_gain * rawSpan * TemperatureUnit::scaleFromCelsius(unit);
}

MeasurementStatistics Calibration::convert(const MeasurementStatistics &raw, TemperatureUnit::Unit unit) const
{
    MeasurementStatistics out = raw;
    // An empty statistics record is passed through untouched, so its values are never converted.
    if (!valid || raw.isEmpty())
        return out;
    out.minimum = value(raw.minimum, unit);
    out.maximum = value(raw.maximum, unit);
    out.mean = value(raw.mean, unit);
    // With a negative gain the raw minimum becomes the hottest temperature; the positions swap
    // with the values, so each still points at its own pixel.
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

QString Calibration::formulaText(const QLocale &locale) const
{
    // Ten significant digits for display; storage uses exactText instead, so no precision is lost
    // there.
    const QString gain = locale.toString(m_gain, 'g', 10), offset = locale.toString(m_offset, 'g', 10);
    if (m_model == Linear)
        return QCoreApplication::translate("Calibration", "℃ = %1 × 原始值 + %2").arg(gain, offset);
    return QCoreApplication::translate("Calibration", "原始值 = %1 × L(T) + %2，波段 %3–%4 µm")
        .arg(gain, offset, locale.toString(m_band.bandMin()), locale.toString(m_band.bandMax()));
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
    const double gain = storedNumber(settings, GainKey, &gainOk);
    const double offset = storedNumber(settings, OffsetKey, &offsetOk);
    if (!gainOk || !offsetOk)
        return Calibration();
    // Stored before the band was kept: 8-14 µm, the default.
    bool minOk = false, maxOk = false;
    double bandMin = storedNumber(settings, BandMinKey, &minOk);
    double bandMax = storedNumber(settings, BandMaxKey, &maxOk);
    // Both band entries must parse; if either is missing or unreadable, the whole band falls back
    // to 8–14 µm.
    if (!minOk || !maxOk) {
        bandMin = 8;
        bandMax = 14;
    }
    // Without a model key: a linear calibration as it was always stored.
    Model model = Linear;
    const QString modelText = settings.value(QLatin1String(ModelKey)).toString();
    // An empty model entry keeps Linear, while an unknown name makes the stored calibration
    // unusable instead of guessing a model.
    if (!modelText.isEmpty() && !modelFromName(modelText, &model))
        return Calibration();
    if (model == Radiance)
        return radiance(gain, offset, bandMin, bandMax);
    return linear(gain, offset, bandMin, bandMax);
}

void Calibration::save(const QString &cameraType, const Calibration &calibration)
{
    // Saving an invalid calibration deletes the stored group instead, so a later load returns an
    // invalid one.
    if (!calibration.isValid()) {
        remove(cameraType);
        return;
    }
    QSettings settings(AnalysisSettings::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(settingsGroup(cameraType));
    // Numbers are stored as 17-digit text, so a load gives back the same doubles and operator==
    // compares equal.
    settings.setValue(QLatin1String(GainKey), exactText(calibration.gain()));
    settings.setValue(QLatin1String(OffsetKey), exactText(calibration.offset()));
    settings.setValue(QLatin1String(ModelKey), modelName(calibration.model()));
    settings.setValue(QLatin1String(BandMinKey), exactText(calibration.band().bandMin()));
    settings.setValue(QLatin1String(BandMaxKey), exactText(calibration.band().bandMax()));
    settings.endGroup();
    SettingsWriter::sync(settings);
}

void Calibration::remove(const QString &cameraType)
{
    QSettings settings(AnalysisSettings::settingsFile(), QSettings::IniFormat);
    // Removing the group deletes every key of that camera type, model and band entries included.
    settings.remove(settingsGroup(cameraType));
    SettingsWriter::sync(settings);
}

bool Calibration::operator==(const Calibration &other) const
{
    if (valid != other.valid)
        return false;
    // Two invalid calibrations are equal whatever numbers they hold; valid ones must match in
    // model, gain, offset and both band limits.
    return !valid
        || (m_model == other.m_model && m_gain == other.m_gain && m_offset == other.m_offset
            && m_band.bandMin() == other.m_band.bandMin() && m_band.bandMax() == other.m_band.bandMax());
}
