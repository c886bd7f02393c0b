#ifndef SEVERITYSCHEME_H
#define SEVERITYSCHEME_H

#include "imageanalysisk52_global.h"

#include <QColor>
#include <QString>

// How a temperature difference is graded. Two schemes: between similar
// components, and against the ambient or a reference. Each class has a
// lower limit in kelvin per scheme, a colour and a recommended action. The
// user edits it on the settings page; it is kept in a group of its own in
// the program's settings file.
class IMAGEANALYSISK52_EXPORT SeverityScheme
{
public:
    enum Kind { Similar, Reference };
    // In rising order, so a worse class compares greater.
    enum Class { None, Possible, Probable, Monitor, Major };
    static constexpr int ClassCount = 5;
    // Building risks, graded by a class of their own rather than a limit.
    enum Risk { CondensationRisk, MouldRisk };
    static constexpr int RiskCount = 2;

    // The common electrical inspection practice.
    SeverityScheme();

    // A difference of `kelvin` graded by its size: the lowest class starts
    // at its limit (included), each higher one above its limit.
    Class grade(Kind kind, double kelvin) const;

    // Lower limit of a class in kelvin; a class the scheme does not use
    // (Monitor between similar components) is NaN.
    double limit(Kind kind, Class cls) const;
    void setLimit(Kind kind, Class cls, double kelvin);
    bool uses(Kind kind, Class cls) const;

    // The class a building risk gets: by default "probable" for
    // condensation, "possible" for mould.
    Class riskClass(Risk risk) const;
    void setRiskClass(Risk risk, Class cls);
    static QString riskName(Risk risk);  // "condensation", "mould"
    static QString riskText(Risk risk);  // translated

    QColor colour(Class cls) const;
    void setColour(Class cls, const QColor &colour);
    // The user's text, or the translated default.
    QString action(Class cls) const;
    void setAction(Class cls, const QString &text); // empty: the default

    // Limits must rise from class to class and be finite and >= 0.
    bool isValid() const;

    static QString kindName(Kind kind);          // "similar", "reference"
    static QString className(Class cls);         // "none", "possible", ...
    static bool classFromName(const QString &name, Class *cls);
    static QString classText(Class cls);         // translated
    static QString kindText(Kind kind);          // translated
    static QString defaultAction(Class cls);     // translated

    static QString settingsGroup() { return QStringLiteral("severityScheme"); }
    // From the program's settings file; the default where nothing usable is
    // stored.
    static SeverityScheme load();
    void save() const;

    bool operator==(const SeverityScheme &other) const;

private:
    double limits[2][ClassCount];
    QColor colours[ClassCount];
    QString actions[ClassCount];
    Class risks[RiskCount] = {Probable, Possible};
};

#endif // SEVERITYSCHEME_H
