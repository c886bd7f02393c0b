/*
 * Maps each unit to its display symbol and its one-letter code, and converts temperatures through
 * Celsius with the exact offsets and the 9/5 ratio. fromSymbol falls back to Celsius for unknown
 * text, while fromCode returns false and leaves the unit untouched.
 */
#include "temperatureunit.h"

TemperatureUnit::Unit TemperatureUnit::fromSymbol(const QString &symbol)
{
    if (symbol == QLatin1String("K"))
        return Kelvin;
    if (symbol == QString(QChar(0x2109)))
        return Fahrenheit;
    return Celsius;
}

QString TemperatureUnit::symbol(Unit unit)
{
    switch (unit) {
    case Fahrenheit:
        return QString(QChar(0x2109));
    case Kelvin:
        return QStringLiteral("K");
    case Celsius:
        break;
    }
    return QString(QChar(0x2103));
}

QString TemperatureUnit::code(Unit unit)
{
    switch (unit) {
    case Fahrenheit:
        return QStringLiteral("F");
    case Kelvin:
        return QStringLiteral("K");
    case Celsius:
        break;
    }
    return QStringLiteral("C");
}

bool TemperatureUnit::fromCode(const QString &text, Unit *unit)
{
    for (Unit each : {Celsius, Fahrenheit, Kelvin}) {
        if (text == code(each)) {
            *unit = each;
            return true;
        }
    }
    return false;
}

double TemperatureUnit::fromCelsius(double celsius, Unit unit)
{
    switch (unit) {
    case Fahrenheit:
        // E.g. 100 °C gives 100 × 9 / 5 + 32 = 212 °F, and toCelsius inverts the same formula.
        return celsius * 9.0 / 5.0 + 32.0;
    case Kelvin:
        return celsius + 273.15;
    case Celsius:
        break;
    }
    return celsius;
}

double TemperatureUnit::toCelsius(double value, Unit unit)
{
    switch (unit) {
    case Fahrenheit:
        return (value - 32.0) * 5.0 / 9.0;
    case Kelvin:
        return value - 273.15;
    case Celsius:
        break;
    }
    return value;
}

double TemperatureUnit::scaleFromCelsius(Unit unit)
{
    // Kelvin and Celsius degrees are the same size, so only Fahrenheit scales a span: 10 K apart
    // is 18 °F apart.
    return unit == Fahrenheit ? 9.0 / 5.0 : 1.0;
}
