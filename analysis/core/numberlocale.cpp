/*
 * Picks the locale for numbers people read, from a per-run choice or else the stored settings, and
 * formats values through it. Non-finite values always become one translated no-value text, and
 * file output uses the C locale without group separators.
 */
#include "numberlocale.h"

#include "analysissettings.h"
#include "interfacelanguage.h"

#include <QCoreApplication>

#include <cmath>

namespace {

QString &chosenLanguage()
{
    // Function-local static: empty until setLanguage(), and shared by every caller in the process.
    static QString language;
    return language;
}

} // namespace

QLocale NumberLocale::forLanguage(const QString &language)
{
    const InterfaceLanguage::Entry &entry = InterfaceLanguage::forStored(language);
    QLocale locale(entry.locale, entry.country);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString NumberLocale::language()
{
    return chosenLanguage().isEmpty() ? AnalysisSettings::language() : chosenLanguage();
}

void NumberLocale::setLanguage(const QString &language)
{
    chosenLanguage() = language;
}

QLocale NumberLocale::shown()
{
    return forLanguage(language());
}

QLocale NumberLocale::machine()
{
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString NumberLocale::fixed(const QLocale &locale, double value, int decimals)
{
    if (!std::isfinite(value))
        return noValueText();
    // A value that rounds to zero is not written "-0,00".
    const double scale = std::pow(10.0, decimals);
    if (std::fabs(value) * scale < 0.5)
        value = 0;
    return locale.toString(value, 'f', decimals);
}

QString NumberLocale::withUnit(const QLocale &locale, double value, int decimals, const QString &unit)
{
    const QString number = fixed(locale, value, decimals);
    // A no-value text gets no unit after it.
    if (!std::isfinite(value) || unit.isEmpty())
        return number;
    return number + QLatin1Char(' ') + unit;
}

QString NumberLocale::significant(const QLocale &locale, double value, int digits)
{
    if (!std::isfinite(value))
        return noValueText();
    return locale.toString(value, 'g', digits);
}

QString NumberLocale::noValueText()
{
    return QCoreApplication::translate("ValueDisplay", "无值");
}
