/*
 * Reads and writes the analysis's settings in one INI file, opening a fresh QSettings on
 * settingsFile() in every call instead of holding one open. The program-wide keys go through
 * value(), which puts them in the "setting/" group and gives the default when the stored text is
 * empty. The palette, logo and last report folder sit under "analysis/" and "report/" and are read
 * and written directly. lastReportFolder() falls back to pdfPath(), so an unset folder can end at
 * the album folder.
 */
#include "analysissettings.h"

#include "velkpaths.h"

#include <QSettings>

QString AnalysisSettings::settingsFile()
{
    return VelkConstants::settingsFilePath();
}

QString AnalysisSettings::value(const char *key, const QString &defaultValue)
{
    // A QSettings on the same file in the same process shares the program's
    // unsaved changes, so a unit chosen a moment ago is already seen here.
    QSettings settings(settingsFile(), QSettings::IniFormat);
    // The key is looked up as "setting/" plus key, for example "setting/UnitTemp"; a missing key
    // converts to an empty string, which the next step turns into the default.
    const QString stored = settings.value(QStringLiteral("setting/") + QLatin1String(key)).toString();
    // An empty value would put reports into the working folder or show no
    // unit at all: treat it as unset.
    return stored.isEmpty() ? defaultValue : stored;
}

QString AnalysisSettings::unitTemp()
{
    return value("UnitTemp", QString(QChar(0x2103)));
}

TemperatureUnit::Unit AnalysisSettings::temperatureUnit()
{
    return TemperatureUnit::fromSymbol(unitTemp());
}

QString AnalysisSettings::unitDistence()
{
    return value("UnitDistence", QStringLiteral("m"));
}

QString AnalysisSettings::pdfPath()
{
    return value("PDFPath", VelkConstants::albumFolderPath());
}

QString AnalysisSettings::pdfExcel()
{
    return value("pdfExcel", QStringLiteral("PDF 1"));
}

QString AnalysisSettings::language()
{
    return value("language", QStringLiteral("English"));
}

ThermalPalette::Kind AnalysisSettings::palette()
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    // Iron is set first so that kind already holds a defined palette, whatever fromKey does with a
    // stored key it does not accept.
    ThermalPalette::Kind kind = ThermalPalette::Iron;
    ThermalPalette::fromKey(settings.value(QStringLiteral("analysis/palette")).toString(), &kind);
    return kind;
}

void AnalysisSettings::setPalette(ThermalPalette::Kind kind)
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("analysis/palette"), ThermalPalette::key(kind));
}

QString AnalysisSettings::reportLogo()
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    return settings.value(QStringLiteral("report/logo")).toString();
}

void AnalysisSettings::setReportLogo(const QString &path)
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("report/logo"), path);
}

QString AnalysisSettings::lastReportFolder()
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    const QString folder = settings.value(QStringLiteral("report/lastFolder")).toString();
    // An empty stored folder falls through two levels: the PDFPath setting, then, when that is
    // empty too, the album folder.
    return folder.isEmpty() ? pdfPath() : folder;
}

void AnalysisSettings::setLastReportFolder(const QString &folder)
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("report/lastFolder"), folder);
}
