#include "valuedisplay.h"

#include "numberlocale.h"

QLocale ValueDisplay::cLocale()
{
    return NumberLocale::machine();
}

QString ValueDisplay::number(double rawValue, int extraDecimals) const
{
    return shownNumber(shown(rawValue), extraDecimals);
}

QString ValueDisplay::shownNumber(double shownValue, int extraDecimals) const
{
    return m_locale.toString(shownValue, 'f', decimals() + extraDecimals);
}

QString ValueDisplay::localNumber(double value, char format, int precision) const
{
    return m_locale.toString(value, format, precision);
}

QString ValueDisplay::text(double rawValue, int extraDecimals) const
{
    if (!isTemperature())
        return number(rawValue, extraDecimals);
    return number(rawValue, extraDecimals) + QLatin1Char(' ') + unitText();
}
