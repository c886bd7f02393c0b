/*
 * Reads and writes the report header's seven text fields as one group of keys in the program's INI
 * settings file. It also gives the title to print and a field-by-field comparison. load and save
 * use the same key names, so a saved header reads back unchanged. A key that is absent loads as an
 * empty string.
 */
#include "reportheader.h"

#include "analysissettings.h"
#include "settingswriter.h"

#include <QCoreApplication>
#include <QSettings>

ReportHeader ReportHeader::load()
{
    // Each call opens its own QSettings on the settings file, so load and save need no object kept
    // between them.
    QSettings settings(AnalysisSettings::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(settingsGroup());
    ReportHeader header;
    header.title = settings.value(QStringLiteral("title")).toString();
    header.company = settings.value(QStringLiteral("company")).toString();
    header.inspector = settings.value(QStringLiteral("inspector")).toString();
    header.customer = settings.value(QStringLiteral("customer")).toString();
    header.site = settings.value(QStringLiteral("site")).toString();
    header.weather = settings.value(QStringLiteral("weather")).toString();
    header.wind = settings.value(QStringLiteral("wind")).toString();
    return header;
}

void ReportHeader::save() const
{
    QSettings settings(AnalysisSettings::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(settingsGroup());
    settings.setValue(QStringLiteral("title"), title);
    settings.setValue(QStringLiteral("company"), company);
    settings.setValue(QStringLiteral("inspector"), inspector);
    settings.setValue(QStringLiteral("customer"), customer);
    settings.setValue(QStringLiteral("site"), site);
    settings.setValue(QStringLiteral("weather"), weather);
    settings.setValue(QStringLiteral("wind"), wind);
    // The group is closed before the sync hands the settings to SettingsWriter.
    settings.endGroup();
    SettingsWriter::sync(settings);
}

QString ReportHeader::shownTitle() const
{
    // Trimming makes a title of only spaces count as empty, so "   " prints the default title.
    const QString typed = title.trimmed();
    return typed.isEmpty() ? QCoreApplication::translate("ImageAnalysisK52", "热像分析报告") : typed;
}

bool ReportHeader::operator==(const ReportHeader &other) const
{
    return title == other.title && company == other.company && inspector == other.inspector
        && customer == other.customer && site == other.site && weather == other.weather && wind == other.wind;
}
