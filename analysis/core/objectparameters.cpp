/*
 * Holds the seven radiometric parameters, checks their ranges, and moves them between JSON, the
 * settings file and display text. One table of names and member pointers drives JSON, settings and
 * equality, so a field missing from it is neither stored nor compared. forMeasurement overlays a
 * measurement's own emissivity, reflected temperature and distance, and overridesText formats
 * those three through describe.
 */
#include "objectparameters.h"

#include "analysissettings.h"
#include "measurement.h"
#include "settingswriter.h"

#include <QCoreApplication>
#include <QSettings>

#include <cmath>

namespace {

// Pairs a stored key name with the member it reads and writes.
struct Key
{
    const char *name;
    double ObjectParameters::*member;
};

const Key Keys[] = {
    {"emissivity", &ObjectParameters::emissivity},
    {"reflected", &ObjectParameters::reflected},
    {"distance", &ObjectParameters::distance},
    {"atmosphere", &ObjectParameters::atmosphere},
    {"humidity", &ObjectParameters::humidity},
    {"windowTransmission", &ObjectParameters::windowTransmission},
    {"windowTemperature", &ObjectParameters::windowTemperature},
};

// NaN and infinities fail isfinite; -273.15 itself is rejected too.
bool aboveAbsoluteZero(double celsius)
{
    return std::isfinite(celsius) && celsius > -273.15;
}

} // namespace

ObjectParameters::Problem ObjectParameters::check() const
{
    // Checks run in this order and the first failure is returned; tests written as negations also
    // catch NaN, since any comparison with NaN is false.
    if (!(emissivity > 0 && emissivity <= 1))
        return BadEmissivity;
    if (!(humidity >= 0 && humidity <= 100))
        return BadHumidity;
    // NaN fails the comparison and infinity fails isfinite; zero is allowed.
    if (!(distance >= 0) || !std::isfinite(distance))
        return BadDistance;
    if (!(windowTransmission > 0 && windowTransmission <= 1))
        return BadWindow;
    // All three temperatures share one problem value.
    if (!aboveAbsoluteZero(reflected) || !aboveAbsoluteZero(atmosphere) || !aboveAbsoluteZero(windowTemperature))
        return NotANumber;
    return NoProblem;
}

QString ObjectParameters::problemText(Problem problem)
{
    switch (problem) {
    case BadEmissivity:
        return QCoreApplication::translate("ObjectParameters", "发射率必须大于 0 且不大于 1。");
    case BadHumidity:
        return QCoreApplication::translate("ObjectParameters", "相对湿度必须在 0 到 100 % 之间。");
    case BadDistance:
        return QCoreApplication::translate("ObjectParameters", "距离不能为负数。");
    case BadWindow:
        return QCoreApplication::translate("ObjectParameters", "窗口透过率必须大于 0 且不大于 1。");
    case NotANumber:
        return QCoreApplication::translate("ObjectParameters", "温度必须是高于绝对零度的有限数字。");
    case NoProblem:
        break;
    }
    // NoProblem gives an empty string.
    return QString();
}

double ObjectParameters::atmosphericTransmission() const
{
    // Zero distance returns exactly 1, skipping the model.
    if (distance <= 0)
        return 1.0;
    const double t = atmosphere;
    const double h = humidity / 100.0 * std::exp(1.5587 + 0.06939 * t - 0.00027816 * t * t + 0.00000068455 * t * t * t);
    const double x = 1.9, a1 = 0.006569, a2 = 0.01262, b1 = -0.002276, b2 = -0.00667;
    const double root = std::sqrt(distance), rootH = std::sqrt(h);
    // The result is x times one exponential plus (1 - x) times another, each of minus the square
    // root of the distance times a rate shifted by the square root of h; the weights sum to 1.
    return x * std::exp(-root * (a1 + b1 * rootH)) + (1 - x) * std::exp(-root * (a2 + b2 * rootH));
}

bool ObjectParameters::isNeutral() const
{
    // Exact comparisons: emissivity 0.999 is not neutral. Reflected, air and window temperatures
    // do not matter here because every term they enter is weighted by zero.
    return emissivity == 1.0 && distance == 0.0 && windowTransmission == 1.0;
}

ObjectParameters ObjectParameters::forMeasurement(const Measurement &measurement) const
{
    // Only present overrides replace the copy's values; atmosphere, humidity and window keep this
    // object's values.
    ObjectParameters out = *this;
    if (measurement.emissivity)
        out.emissivity = *measurement.emissivity;
    if (measurement.reflected)
        out.reflected = *measurement.reflected;
    if (measurement.distance)
        out.distance = *measurement.distance;
    return out;
}

double ObjectParameters::distanceIn(double metres, const QString &distanceUnit)
{
    // Any unit other than "ft" is taken as metres. Example: 3.048 m gives 10 ft.
    return distanceUnit == QLatin1String("ft") ? metres / MetresPerFoot : metres;
}

double ObjectParameters::metresFrom(double value, const QString &distanceUnit)
{
    return distanceUnit == QLatin1String("ft") ? value * MetresPerFoot : value;
}

QJsonObject ObjectParameters::toJson() const
{
    QJsonObject object;
    for (const Key &key : Keys)
        object.insert(QLatin1String(key.name), this->*key.member);
    return object;
}

bool ObjectParameters::fromJson(const QJsonObject &object, const ObjectParameters &defaults, ObjectParameters *out)
{
    ObjectParameters read = defaults;
    for (const Key &key : Keys) {
        const QJsonValue value = object.value(QLatin1String(key.name));
        // A missing key keeps the default's value.
        if (value.isUndefined())
            continue;
        // A present but non-numeric value rejects the whole object, leaving *out unchanged.
        if (!value.isDouble())
            return false;
        read.*key.member = value.toDouble();
    }
    // The merged set must pass check(); on failure *out keeps what it held.
    if (!read.isValid())
        return false;
    *out = read;
    return true;
}

QString ObjectParameters::settingsGroup()
{
    return QStringLiteral("objectParameters");
}

ObjectParameters ObjectParameters::loadDefaults()
{
    QSettings settings(AnalysisSettings::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(settingsGroup());
    ObjectParameters read;
    for (const Key &key : Keys) {
        bool ok = false;
        // Values are stored as strings; a missing or unparsable key keeps the first value.
        const double value = settings.value(QLatin1String(key.name)).toString().toDouble(&ok);
        if (ok)
            read.*key.member = value;
    }
    // A hand-edited file with an impossible value: the first values, not a
    // temperature computed from nonsense.
    return read.isValid() ? read : ObjectParameters();
}

void ObjectParameters::saveDefaults(const ObjectParameters &parameters)
{
    QSettings settings(AnalysisSettings::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(settingsGroup());
    for (const Key &key : Keys)
        settings.setValue(QLatin1String(key.name), QString::number(parameters.*key.member, 'g', 17));
    settings.endGroup();
    SettingsWriter::sync(settings);
}

QList<QPair<QString, QString>> ObjectParameters::describe(TemperatureUnit::Unit unit, const QString &distanceUnit,
                                                          const QLocale &locale) const
{
    const auto numberText = [&locale](double value, int decimals) { return NumberLocale::fixed(locale, value, decimals); };
    const auto temperature = [unit, &numberText](double celsius) {
        // Converted from Celsius to the chosen unit and shown with one decimal.
        return numberText(TemperatureUnit::fromCelsius(celsius, unit), 1) + QLatin1Char(' ') + TemperatureUnit::symbol(unit);
    };
    // Any unit other than "ft" is labelled and converted as metres, matching distanceIn.
    const QString metreOrFoot = distanceUnit == QLatin1String("ft") ? QStringLiteral("ft") : QStringLiteral("m");
    return {
        {QCoreApplication::translate("ObjectParameters", "发射率"), numberText(emissivity, 3)},
        {QCoreApplication::translate("ObjectParameters", "反射温度"), temperature(reflected)},
        {QCoreApplication::translate("ObjectParameters", "距离"),
         numberText(distanceIn(distance, distanceUnit), 2) + QLatin1Char(' ') + metreOrFoot},
        {QCoreApplication::translate("ObjectParameters", "大气温度"), temperature(atmosphere)},
        {QCoreApplication::translate("ObjectParameters", "相对湿度"), numberText(humidity, 0) + QStringLiteral(" %")},
        {QCoreApplication::translate("ObjectParameters", "窗口透过率"), numberText(windowTransmission, 3)},
        {QCoreApplication::translate("ObjectParameters", "窗口温度"), temperature(windowTemperature)},
    };
}

QString ObjectParameters::overridesText(const Measurement &measurement, TemperatureUnit::Unit unit,
                                       const QString &distanceUnit, const QLocale &locale)
{
    // None of the three overrides: empty text.
    if (!measurement.emissivity && !measurement.reflected && !measurement.distance)
        return QString();
    // The rows of describe() for the three a measurement may have.
    ObjectParameters own = ObjectParameters().forMeasurement(measurement);
    const QList<QPair<QString, QString>> rows = own.describe(unit, distanceUnit, locale);
    QStringList parts;
    // Rows 0, 1 and 2 are emissivity, reflected temperature and distance in describe()'s order;
    // reordering describe() changes what is picked here.
    if (measurement.emissivity)
        parts << rows.at(0).first + QLatin1Char(' ') + rows.at(0).second;
    if (measurement.reflected)
        parts << rows.at(1).first + QLatin1Char(' ') + rows.at(1).second;
    if (measurement.distance)
        parts << rows.at(2).first + QLatin1Char(' ') + rows.at(2).second;
    return measurement.label + QStringLiteral(": ") + parts.join(QStringLiteral("; "));
}

bool ObjectParameters::operator==(const ObjectParameters &other) const
{
    // Exact comparison of every field in the table.
    for (const Key &key : Keys) {
        if (this->*key.member != other.*key.member)
            return false;
    }
    return true;
}
