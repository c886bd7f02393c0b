#ifndef REPORTLANGUAGE_H
#define REPORTLANGUAGE_H

#include <QString>
#include <QStringList>

class QTranslator;

// --language zh|en|de|fr|es: the language the reports are written in, with
// its decimal separator. Without it, the language of the program's settings
// file, as the program itself would show it.
class ReportLanguage
{
public:
    // "--language" or "--language=..."
    static bool isOption(const QString &arg);
    static const char *helpText();

    // Reads the option at args[*i] (and its value); false with *error
    // naming --language when the value is not one of the five codes.
    bool parse(const QStringList &args, int *i, QString *error);
    bool isGiven() const { return !code.isEmpty(); }

    // Installs the translation of the chosen language (none for Chinese,
    // the source texts) and makes the reports' numbers follow it.
    void apply() const;

private:
    QString code;
};

#endif // REPORTLANGUAGE_H
