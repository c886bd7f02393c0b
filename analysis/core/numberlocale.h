#ifndef NUMBERLOCALE_H
#define NUMBERLOCALE_H

#include "imageanalysisk52_global.h"

#include <QLocale>
#include <QString>

// Which locale numbers are written in, and the one place numbers that people
// read are formatted. What people read (page, dialogs, plots, reports)
// follows the interface language (a decimal comma in German, French and
// Spanish); files for programs (CSV, JSON) always use the C locale's point.
class IMAGEANALYSISK52_EXPORT NumberLocale
{
public:
    // The locale of a language value of the settings, chosen by the same
    // tests as the translation file; no group separators, so a raw value
    // of 12345 does not read as twelve.
    static QLocale forLanguage(const QString &language);
    // The language people read: the one chosen for this run with
    // setLanguage(), else the settings file's.
    static QString language();
    // A language for this run instead of the settings' (a command line's
    // choice); an empty value goes back to the settings'.
    static void setLanguage(const QString &language);
    // The locale of language().
    static QLocale shown();
    // The point, for files read by programs.
    static QLocale machine();

    // A number with a fixed count of decimals; NaN and infinities are "no
    // value", never "nan".
    static QString fixed(const QLocale &locale, double value, int decimals);
    // The same followed by a space and the unit: "22,82 K", "18,0 %".
    static QString withUnit(const QLocale &locale, double value, int decimals, const QString &unit);
    // Up to `digits` significant digits, without trailing zeros (gains,
    // frame rates, band limits).
    static QString significant(const QLocale &locale, double value, int digits = 6);
    static QString noValueText();
};

#endif // NUMBERLOCALE_H
