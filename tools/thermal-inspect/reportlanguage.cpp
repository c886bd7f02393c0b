#include "reportlanguage.h"

#include "analysissettings.h"
#include "numberlocale.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

struct Language {
    const char *code;
    const char *settingsValue; // as the settings page writes it
    const char *file;          // translation beside the program; none for the source texts
};

const Language Languages[] = {
    {"zh", "Chinese", nullptr},
    {"en", "English", "Main_en.qm"},
    {"de", "German", "Main_de.qm"},
    {"fr", "French", "Main_fr.qm"},
    {"es", "Spanish", "Main_es.qm"},
};

// The program's own choice for a settings value: the same tests in the same
// order, English for anything else.
const Language &forSettingsValue(const QString &value)
{
    for (const char *name : {"German", "French", "Spanish"}) {
        if (value.contains(QLatin1String(name))) {
            for (const Language &language : Languages) {
                if (qstrcmp(language.settingsValue, name) == 0)
                    return language;
            }
        }
    }
    return Languages[1];
}

} // namespace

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
        value = arg.mid(11);
    } else if (*i + 1 < args.size()) {
        value = args.at(++*i);
    }
    for (const Language &language : Languages) {
        if (value == QLatin1String(language.code)) {
            code = value;
            return true;
        }
    }
    *error = QStringLiteral("--language must be zh, en, de, fr or es");
    return false;
}

void ReportLanguage::apply() const
{
    const Language *chosen = &forSettingsValue(AnalysisSettings::language());
    for (const Language &language : Languages) {
        if (code == QLatin1String(language.code))
            chosen = &language;
    }
    NumberLocale::setLanguage(QLatin1String(chosen->settingsValue));
    if (!chosen->file)
        return;
    // Lives as long as the application, which owns it.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QCoreApplication::applicationDirPath() + QStringLiteral("/zantranslation/main/")
                         + QLatin1String(chosen->file)))
        QCoreApplication::installTranslator(translator);
}
