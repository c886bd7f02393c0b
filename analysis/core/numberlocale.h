#ifndef NUMBERLOCALE_H
#define NUMBERLOCALE_H

#include "imageanalysisk52_global.h"

#include <QLocale>
#include <QString>

// Which locale numbers are written in. What people read follows the
// interface language (a decimal comma in German, French and Spanish);
// files for programs (CSV, JSON) always use the C locale's point.
class IMAGEANALYSISK52_EXPORT NumberLocale
{
public:
    // The locale of a language value of the settings, chosen by the same
    // tests as the translation file; no group separators, so a raw value
    // of 12345 does not read as twelve.
    static QLocale forLanguage(const QString &language);
    // The locale of the language in the settings file.
    static QLocale shown();
    // The point, for files read by programs.
    static QLocale machine();
};

#endif // NUMBERLOCALE_H
