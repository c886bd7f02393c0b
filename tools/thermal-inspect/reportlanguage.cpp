/*
 * Handles --language. parse() accepts only a code listed by InterfaceLanguage::all(). apply() sets
 * the number locale and loads a translator for that language. When no code was parsed, apply()
 * uses the language stored in the settings instead.
 */
#include "reportlanguage.h"

#include "analysissettings.h"
#include "interfacelanguage.h"
#include "numberlocale.h"

#include <QCoreApplication>
#include <QTranslator>


bool ReportLanguage::isOption(const QString &arg)
{
    return arg == QLatin1String("--language") || arg.startsWith(QLatin1String("--language="));
}

const char *ReportLanguage::helpText()
{
    return "  --language zh|en|de|fr|es  the language of --report, --odt and --xlsx,\n"
           "                with its decimal separator (default: the language of\n"
           "                the program's settings file)\n";
}

bool ReportLanguage::parse(const QStringList &args, int *i, QString *error)
{
    const QString &arg = args.at(*i);
    QString value;
    if (arg.startsWith(QLatin1String("--language="))) {
        // 11 is the length of "--language=". A missing or unknown value reaches the error below.
        value = arg.mid(11);
    } else if (*i + 1 < args.size()) {
        value = args.at(++*i);
    }
    // The error text lists five codes; only the entries in InterfaceLanguage::all() are actually
    // accepted.
    for (const InterfaceLanguage::Entry &language : InterfaceLanguage::all()) {
        if (value == language.code) {
            code = value;
            return true;
        }
    }
    *error = QStringLiteral("--language must be zh, en, de, fr or es");
    return false;
}

void ReportLanguage::apply() const
{
    const InterfaceLanguage::Entry *chosen = &InterfaceLanguage::forStored(AnalysisSettings::language());
    // The scan keeps the stored language when code is empty or matches no entry.
    for (const InterfaceLanguage::Entry &language : InterfaceLanguage::all()) {
        if (code == language.code)
            chosen = &language;
    }
    NumberLocale::setLanguage(chosen->value);
    const QString file = InterfaceLanguage::translationFile(*chosen);
    // Without a translation file, only the decimal separator follows the language.
    if (file.isEmpty())
        return;
    // Lives as long as the application, which owns it.
    auto *translator = new QTranslator(QCoreApplication::instance());
    // A failed load leaves the translator uninstalled but still owned by the application.
    if (translator->load(QCoreApplication::applicationDirPath() + QStringLiteral("/zantranslation/main/") + file))
        QCoreApplication::installTranslator(translator);
}
