/*
 * Holds the fixed table of five interface languages and the lookups the settings page and main
 * window use on it. all() builds the table once, and every other function reads it through all().
 * indexOf maps an entry to its row in the Names matrix, so the anonymous enum, the rows of Names
 * and the order of entries in all() must agree. forStored turns whatever text the settings file
 * holds into an entry, translationFile names the file to load for it, and nameIn gives one
 * language's name as written in another.
 */
#include "interfacelanguage.h"

namespace {

// The order indexes both the rows and columns of Names and the entries of all(); Count (5) sizes
// the matrix.
enum { Chinese, English, German, French, Spanish, Count };

// names[shown][other]: the name of the language other in the language shown.
const char *const Names[Count][Count] = {
    {"中文", "英语", "德语", "法语", "西班牙语"},
    {"Chinese", "English", "German", "French", "Spanish"},
    {"Chinesisch", "Englisch", "Deutsch", "Französisch", "Spanisch"},
    {"Chinois", "Anglais", "Allemand", "Français", "Espagnol"},
    {"Chino", "Inglés", "Alemán", "Francés", "Español"},
};

} // namespace

const QVector<InterfaceLanguage::Entry> &InterfaceLanguage::all()
{
    // A function-local static, built on the first call; the reference returned by all() stays
    // valid until the program ends.
    static const QVector<Entry> entries{
        {QStringLiteral("Chinese"), QStringLiteral("zh"), QStringLiteral("中文简体"), QLocale::Chinese,
         QLocale::China, QStringLiteral("语言(Language)"), QStringLiteral("重启软件后生效!")},
        {QStringLiteral("English"), QStringLiteral("en"), QStringLiteral("English"), QLocale::English,
         QLocale::UnitedStates, QStringLiteral("Language(Language)"),
         QStringLiteral("Restart the software to take effect!")},
        {QStringLiteral("German"), QStringLiteral("de"), QStringLiteral("Deutsch"), QLocale::German,
         QLocale::Germany, QStringLiteral("Sprache (Language)"),
         QStringLiteral("Wirksam nach einem Neustart.")},
        {QStringLiteral("French"), QStringLiteral("fr"), QStringLiteral("Français"), QLocale::French,
         QLocale::France, QStringLiteral("Langue(Language)"),
         QStringLiteral("redémarrez le logiciel pour qu'il prenne effet!")},
        {QStringLiteral("Spanish"), QStringLiteral("es"), QStringLiteral("Español"), QLocale::Spanish,
         QLocale::Spain, QStringLiteral("Idioma(Language)"),
         QStringLiteral("¡Reiniciar software para que surta efecto!")},
    };
    return entries;
}

int InterfaceLanguage::indexOf(const QString &language)
{
    const QVector<Entry> &entries = all();
    // Linear, exact and case-sensitive: "german" or "German " gives -1.
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).value == language)
            return i;
    }
    return -1;
}

const InterfaceLanguage::Entry &InterfaceLanguage::forStored(const QString &language)
{
    const QVector<Entry> &entries = all();
    // Indexing entries by the enum relies on all() listing the languages in the enum's order.
    if (language == entries.at(Chinese).value)
        return entries.at(Chinese);
    // German before French before Spanish, as older versions tested them.
    for (const int i : {German, French, Spanish}) {
        // A substring test, so "German (Deutsch)" selects German; a text containing both "German"
        // and "French" gets German because German is tested first.
        if (language.contains(entries.at(i).value))
            return entries.at(i);
    }
    // Any value not matched above, "Chinese " with a space included, falls back to English.
    return entries.at(English);
}

QString InterfaceLanguage::translationFile(const Entry &entry)
{
    // The sources are already in Chinese, so no file is loaded for them; for "de" the result is
    // "Main_de.qm".
    if (entry.code == QLatin1String("zh"))
        return QString();
    return QStringLiteral("Main_%1.qm").arg(entry.code);
}

QString InterfaceLanguage::nameIn(const Entry &other, const Entry &shown)
{
    // Both entries are found again by value, so an entry not taken from all() falls back to its
    // own label. Example: other German, shown French gives Names[French][German], "Allemand".
    const int o = indexOf(other.value);
    const int s = indexOf(shown.value);
    if (o < 0 || s < 0)
        return other.label;
    return QString::fromUtf8(Names[s][o]);
}
