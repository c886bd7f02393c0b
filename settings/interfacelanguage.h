#ifndef INTERFACELANGUAGE_H
#define INTERFACELANGUAGE_H

#include "velksettings_global.h"

#include <QLocale>
#include <QString>
#include <QVector>

// The interface languages: exactly those with texts, the Chinese of the
// sources and the four translations. The settings page offers these, the
// main window loads their files and numbers follow their locale.
class VELKSETTINGS_EXPORT InterfaceLanguage
{
public:
    struct Entry
    {
        QString value;      // stored under "setting/language"
        QString code;       // "zh", "en", "de", "fr", "es"
        QString label;      // the language's own name, shown on the settings page
        QLocale::Language locale;
        QLocale::Country country;
        QString restartTitle; // the restart notice, in this language
        QString restartText;
    };

    static const QVector<Entry> &all();

    // The entry whose value equals language exactly, or -1.
    static int indexOf(const QString &language);
    // The entry a stored value selects when the program loads its texts:
    // the first translation whose value the text contains (an old file may
    // hold a longer text), the Chinese sources for "Chinese" exactly, and
    // English for anything else.
    static const Entry &forStored(const QString &language);
    // The translation file's name ("Main_de.qm"); empty for the Chinese
    // sources, which need none.
    static QString translationFile(const Entry &entry);
    // The name of the language other in the language shown.
    static QString nameIn(const Entry &other, const Entry &shown);
};

#endif // INTERFACELANGUAGE_H
