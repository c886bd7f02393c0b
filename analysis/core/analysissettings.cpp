#include "analysissettings.h"

#include "programsettings.h"

namespace {

ProgramSettings &store()
{
    return ProgramSettings::program();
}

} // namespace

QString AnalysisSettings::settingsFile()
{
    return store().filePath();
}

QString AnalysisSettings::value(int key)
{
    // An empty value would put reports into the working folder or show no
    // unit at all: treat it as unset.
    return store().textOrDefault(ProgramSettings::Key(key));
}

QString AnalysisSettings::unitTemp()
{
    return value(ProgramSettings::UnitTemp);
}

TemperatureUnit::Unit AnalysisSettings::temperatureUnit()
{
    return TemperatureUnit::fromSymbol(unitTemp());
}

QString AnalysisSettings::unitDistence()
{
    return value(ProgramSettings::UnitDistence);
}

QString AnalysisSettings::pdfPath()
{
    return value(ProgramSettings::PdfPath);
}

QString AnalysisSettings::pdfExcel()
{
    return value(ProgramSettings::PdfExcel);
}

QString AnalysisSettings::language()
{
    return value(ProgramSettings::Language);
}

ThermalPalette::Kind AnalysisSettings::palette()
{
    ThermalPalette::Kind kind = ThermalPalette::Iron;
    ThermalPalette::fromKey(store().text(ProgramSettings::Palette), &kind);
    return kind;
}

void AnalysisSettings::setPalette(ThermalPalette::Kind kind)
{
    store().setValue(ProgramSettings::Palette, ThermalPalette::key(kind));
}

QString AnalysisSettings::reportLogo()
{
    return store().text(ProgramSettings::ReportLogo);
}

void AnalysisSettings::setReportLogo(const QString &path)
{
    store().setValue(ProgramSettings::ReportLogo, path);
}

QString AnalysisSettings::lastReportFolder()
{
    const QString folder = store().text(ProgramSettings::LastReportFolder);
    return folder.isEmpty() ? pdfPath() : folder;
}

void AnalysisSettings::setLastReportFolder(const QString &folder)
{
    store().setValue(ProgramSettings::LastReportFolder, folder);
}
