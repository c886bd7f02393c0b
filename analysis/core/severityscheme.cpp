/*
 * Grades a temperature difference in kelvin into five classes, from None to Major, for two kinds
 * of comparison, each with its own row of limits. A NaN limit marks a class as unused for that
 * kind. Each class also has a colour and an action text, and each of the two risks maps to a
 * class. load reads the settings group over the defaults and falls back to the full defaults when
 * the result fails isValid; save writes the same keys back.
 */
#include "severityscheme.h"

#include "analysissettings.h"
#include "settingswriter.h"

#include <QCoreApplication>
#include <QSettings>

#include <cmath>
#include <limits>

namespace {

// uses() tests for this, and operator== treats two NaN limits as equal, because NaN never compares
// equal to itself.
const double NoLimit = std::numeric_limits<double>::quiet_NaN();

} // namespace

SeverityScheme::SeverityScheme()
{
    // Indexed None, Possible, Probable, Monitor, Major. Similar leaves Monitor unused. grade never
    // reads the None column.
    const double similar[ClassCount] = {0, 1, 3, NoLimit, 15};
    const double reference[ClassCount] = {0, 1, 10, 20, 40};
    for (int i = 0; i < ClassCount; ++i) {
        limits[Similar][i] = similar[i];
        limits[Reference][i] = reference[i];
    }
    colours[None] = QColor(0x4C, 0xAF, 0x50);
    colours[Possible] = QColor(0xE6, 0xC2, 0x00);
    colours[Probable] = QColor(0xF0, 0x80, 0x00);
    colours[Monitor] = QColor(0xE0, 0x40, 0x10);
    colours[Major] = QColor(0xC0, 0x00, 0x00);
}

// The sign is ignored. Classes are tried from Major down to Probable with a strict >, then
// Possible with >=. For Similar, 4 K passes Probable (4 > 3); exactly 3 K falls to Possible (3 >=
// 1); 0.5 K gives None. For Reference, exactly 20 K is not above Monitor's 20 but is above 10, so
// it grades Probable.
SeverityScheme::Class SeverityScheme::grade(Kind kind, double kelvin) const
{
    if (!std::isfinite(kelvin))
        return None;
    const double size = std::fabs(kelvin);
    for (int cls = Major; cls > Possible; --cls) {
        if (uses(kind, Class(cls)) && size > limits[kind][cls])
            return Class(cls);
    }
    // Possible is not tested with uses(): a NaN limit here makes the comparison false, so the
    // result is None.
    return size >= limits[kind][Possible] ? Possible : None;
}

double SeverityScheme::limit(Kind kind, Class cls) const
{
    return limits[kind][cls];
}

// The None column is never changed. Setting NaN turns a class off for that kind.
void SeverityScheme::setLimit(Kind kind, Class cls, double kelvin)
{
    if (cls != None)
        limits[kind][cls] = kelvin;
}

bool SeverityScheme::uses(Kind kind, Class cls) const
{
    return cls != None && !std::isnan(limits[kind][cls]);
}

SeverityScheme::Class SeverityScheme::riskClass(Risk risk) const
{
    return risks[risk];
}

void SeverityScheme::setRiskClass(Risk risk, Class cls)
{
    risks[risk] = cls;
}

QString SeverityScheme::riskName(Risk risk)
{
    return risk == CondensationRisk ? QStringLiteral("condensation") : QStringLiteral("mould");
}

QString SeverityScheme::riskText(Risk risk)
{
    return risk == CondensationRisk ? QCoreApplication::translate("SeverityScheme", "结露风险（表面低于露点）")
                                    : QCoreApplication::translate("SeverityScheme", "霉变风险（f_Rsi 低于限值）");
}

QColor SeverityScheme::colour(Class cls) const
{
    return colours[cls];
}

void SeverityScheme::setColour(Class cls, const QColor &colour)
{
    // load passes the colour of a missing key, which is invalid and so keeps the default.
    if (colour.isValid())
        colours[cls] = colour;
}

QString SeverityScheme::action(Class cls) const
{
    return actions[cls].isEmpty() ? defaultAction(cls) : actions[cls];
}

void SeverityScheme::setAction(Class cls, const QString &text)
{
    // Text equal to the default is stored empty, so action() keeps following the translated
    // default and save removes the key.
    actions[cls] = text.trimmed() == defaultAction(cls) ? QString() : text.trimmed();
}

// For each kind, the used limits from Possible up must be finite, non-negative and strictly
// rising; unused classes are skipped. Starting from -1 lets a first limit of 0 pass. The Similar
// defaults check 1 < 3 < 15.
bool SeverityScheme::isValid() const
{
    for (Kind kind : {Similar, Reference}) {
        double previous = -1;
        for (int cls = Possible; cls < ClassCount; ++cls) {
            if (!uses(kind, Class(cls)))
                continue;
            const double value = limits[kind][cls];
            if (!std::isfinite(value) || value < 0 || value <= previous)
                return false;
            previous = value;
        }
    }
    return true;
}

QString SeverityScheme::kindName(Kind kind)
{
    return kind == Similar ? QStringLiteral("similar") : QStringLiteral("reference");
}

QString SeverityScheme::className(Class cls)
{
    // The order follows the enum; these names make the settings keys and the stored risk classes.
    static const char *const names[ClassCount] = {"none", "possible", "probable", "monitor", "major"};
    return QLatin1String(names[cls]);
}

bool SeverityScheme::classFromName(const QString &name, Class *cls)
{
    for (int i = 0; i < ClassCount; ++i) {
        if (className(Class(i)) == name) {
            *cls = Class(i);
            return true;
        }
    }
    return false;
}

QString SeverityScheme::classText(Class cls)
{
    switch (cls) {
    case None:
        return QCoreApplication::translate("SeverityScheme", "无缺陷");
    case Possible:
        return QCoreApplication::translate("SeverityScheme", "可能缺陷");
    case Probable:
        return QCoreApplication::translate("SeverityScheme", "很可能缺陷");
    case Monitor:
        return QCoreApplication::translate("SeverityScheme", "监视至纠正");
    case Major:
        return QCoreApplication::translate("SeverityScheme", "重大缺陷");
    }
    return QString();
}

QString SeverityScheme::kindText(Kind kind)
{
    return kind == Similar ? QCoreApplication::translate("SeverityScheme", "同类部件之间")
                           : QCoreApplication::translate("SeverityScheme", "相对环境或参考");
}

QString SeverityScheme::defaultAction(Class cls)
{
    switch (cls) {
    case None:
        return QCoreApplication::translate("SeverityScheme", "无需措施");
    case Possible:
        return QCoreApplication::translate("SeverityScheme", "可能存在缺陷，需进一步调查");
    case Probable:
        return QCoreApplication::translate("SeverityScheme", "很可能存在缺陷，在时间允许时维修");
    case Monitor:
        return QCoreApplication::translate("SeverityScheme", "监视，直至能够采取纠正措施");
    case Major:
        return QCoreApplication::translate("SeverityScheme", "重大缺陷，立即维修");
    }
    return QString();
}

// Keys look like similar_probable, colour_major, action_possible and risk_mould. Only limits of
// classes used by default are read, so settings cannot turn on Similar's Monitor. A missing or
// non-numeric value keeps the default.
SeverityScheme SeverityScheme::load()
{
    QSettings settings(AnalysisSettings::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(settingsGroup());
    SeverityScheme scheme;
    for (int cls = Possible; cls < ClassCount; ++cls) {
        const QString name = className(Class(cls));
        for (Kind kind : {Similar, Reference}) {
            if (!scheme.uses(kind, Class(cls)))
                continue;
            bool ok = false;
            const double value = settings.value(kindName(kind) + QLatin1Char('_') + name).toDouble(&ok);
            if (ok)
                scheme.setLimit(kind, Class(cls), value);
        }
        scheme.setColour(Class(cls), QColor(settings.value(QStringLiteral("colour_") + name).toString()));
        scheme.setAction(Class(cls), settings.value(QStringLiteral("action_") + name).toString());
    }
    for (Risk risk : {CondensationRisk, MouldRisk}) {
        Class cls = None;
        if (classFromName(settings.value(QStringLiteral("risk_") + riskName(risk)).toString(), &cls))
            scheme.setRiskClass(risk, cls);
    }
    // Limits edited by hand into a wrong order would grade nonsense.
    return scheme.isValid() ? scheme : SeverityScheme();
}

void SeverityScheme::save() const
{
    QSettings settings(AnalysisSettings::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(settingsGroup());
    // Skips unused limits, as load does, so no key is written that load would ignore.
    for (int cls = Possible; cls < ClassCount; ++cls) {
        const QString name = className(Class(cls));
        for (Kind kind : {Similar, Reference}) {
            if (uses(kind, Class(cls)))
                settings.setValue(kindName(kind) + QLatin1Char('_') + name, limits[kind][cls]);
        }
        settings.setValue(QStringLiteral("colour_") + name, colours[cls].name());
        if (actions[cls].isEmpty())
            settings.remove(QStringLiteral("action_") + name);
        else
            settings.setValue(QStringLiteral("action_") + name, actions[cls]);
    }
    for (Risk risk : {CondensationRisk, MouldRisk})
        settings.setValue(QStringLiteral("risk_") + riskName(risk), className(risks[risk]));
    settings.endGroup();
    SettingsWriter::sync(settings);
}

// Compares the stored action texts, not the effective ones, and includes the None column of the
// limits.
bool SeverityScheme::operator==(const SeverityScheme &other) const
{
    for (int cls = 0; cls < ClassCount; ++cls) {
        for (int kind = 0; kind < 2; ++kind) {
            const double a = limits[kind][cls], b = other.limits[kind][cls];
            if (!(a == b || (std::isnan(a) && std::isnan(b))))
                return false;
        }
        if (colours[cls] != other.colours[cls] || actions[cls] != other.actions[cls])
            return false;
    }
    return risks[CondensationRisk] == other.risks[CondensationRisk] && risks[MouldRisk] == other.risks[MouldRisk];
}
