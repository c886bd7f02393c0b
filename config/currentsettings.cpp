#include "currentsettings.h"

#include "programsettings.h"
#include "saveinfo.h"

#include <QCoreApplication>
#include <QPointer>

SaveInfo *settingsStore = nullptr;

namespace {

// The values as loaded at start-up and set since: a setter's value holds
// for the run even when the file could not take it.
QString unitTemp;
QString unitDistence;
QString pdfExcel;
QString language;
QString folderPath;
QString pdfPath;

void store(QString &current, ProgramSettings::Key key, const QString &value)
{
    current = value;
    ProgramSettings::program().setValue(key, value);
}

} // namespace

QString settingsFolderPath()
{
    return ProgramSettings::settingsFolderPath();
}

QString albumFolderPath()
{
    return ProgramSettings::albumFolderPath();
}

void initCurrentSettings(QObject *)
{
    // One store for the run, owned by the application object: a window
    // that owned it would leave the global pointing at freed memory once
    // it is gone, and each new window would orphan the last store. A new
    // load replaces the store; deleting the old one writes it back first.
    static QPointer<SaveInfo> owned;
    delete owned.data();
    ProgramSettings &settings = ProgramSettings::program();
    settings.reopen();
    owned = new SaveInfo(nullptr, settings.filePath());
    if (QCoreApplication::instance())
        owned->setParent(QCoreApplication::instance());
    settingsStore = owned;
    QObject::connect(owned, &QObject::destroyed, [](QObject *gone) {
        if (settingsStore == gone)
            settingsStore = nullptr;
    });
    // In this order, as the file has always been written.
    unitDistence = settings.loadText(ProgramSettings::UnitDistence);
    folderPath = settings.loadText(ProgramSettings::FolderPath);
    pdfPath = settings.loadText(ProgramSettings::PdfPath);
    language = settings.loadText(ProgramSettings::Language);
    pdfExcel = settings.loadText(ProgramSettings::PdfExcel);
    unitTemp = settings.loadText(ProgramSettings::UnitTemp);
}

QString &currentUnitTemp() { return unitTemp; }
QString &currentUnitDistence() { return unitDistence; }
QString &currentPdfExcel() { return pdfExcel; }
QString &currentLanguage() { return language; }
QString &currentFolderPath() { return folderPath; }
QString &currentPdfPath() { return pdfPath; }

void setCurrentUnitTemp(const QString &value) { store(unitTemp, ProgramSettings::UnitTemp, value); }
void setCurrentUnitDistence(const QString &value) { store(unitDistence, ProgramSettings::UnitDistence, value); }
void setCurrentPdfExcel(const QString &value) { store(pdfExcel, ProgramSettings::PdfExcel, value); }
void setCurrentLanguage(const QString &value) { store(language, ProgramSettings::Language, value); }
void setCurrentFolderPath(const QString &value) { store(folderPath, ProgramSettings::FolderPath, value); }
void setCurrentPdfPath(const QString &value) { store(pdfPath, ProgramSettings::PdfPath, value); }
