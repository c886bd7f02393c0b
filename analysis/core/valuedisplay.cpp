#include "valuedisplay.h"

QString ValueDisplay::number(double rawValue, int extraDecimals) const
{
    return QString::number(shown(rawValue), 'f', decimals() + extraDecimals);
}

QString ValueDisplay::text(double rawValue, int extraDecimals) const
{
    if (!isTemperature())
        return number(rawValue, extraDecimals);
    return number(rawValue, extraDecimals) + QLatin1Char(' ') + unitText();
}
