#include "numberlocale.h"

#include "analysissettings.h"
#include "interfacelanguage.h"

QLocale NumberLocale::forLanguage(const QString &language)
{
    const InterfaceLanguage::Entry &entry = InterfaceLanguage::forStored(language);
    QLocale locale(entry.locale, entry.country);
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
