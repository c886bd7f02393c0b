#include "numberlocale.h"

#include "analysissettings.h"

QLocale NumberLocale::forLanguage(const QString &language)
{
    QLocale locale(QLocale::English, QLocale::UnitedStates);
    if (language.contains(QLatin1String("German")))
        locale = QLocale(QLocale::German, QLocale::Germany);
    else if (language.contains(QLatin1String("French")))
        locale = QLocale(QLocale::French, QLocale::France);
    else if (language.contains(QLatin1String("Spanish")))
        locale = QLocale(QLocale::Spanish, QLocale::Spain);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QLocale NumberLocale::shown()
{
    return forLanguage(AnalysisSettings::language());
}

QLocale NumberLocale::machine()
{
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}
