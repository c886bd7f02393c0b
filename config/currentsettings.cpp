#include "currentsettings.h"

#include "saveinfo.h"
#include "velkpaths.h"

#include <QCoreApplication>
#include <QPointer>

SaveInfo *settingsStore = nullptr;

namespace {

const char *const settingGroup = "setting";

QString unitTemp;
QString unitDistence;
QString pdfExcel;
QString language;
QString folderPath;
QString pdfPath;

void store(QString &current, const char *key, const QString &value)
{
    if (settingsStore)
        settingsStore->writeInfo(settingGroup, key, value);
    current = value;
}

} // namespace

QString settingsFolderPath()
{
    return VelkConstants::settingsFolderPath();
}

QString albumFolderPath()
{
    return VelkConstants::albumFolderPath();
}

void initCurrentSettings(QObject *)
{
    // One store for the run, owned by the application object: a window
    // that owned it would leave the global pointing at freed memory once
    // it is gone, and each new window would orphan the last store. A new
    // load replaces the store; deleting the old one writes it back first.
    static QPointer<SaveInfo> owned;
    delete owned.data();
    owned = new SaveInfo(nullptr, VelkConstants::settingsFilePath());
    if (QCoreApplication::instance())
        owned->setParent(QCoreApplication::instance());
    settingsStore = owned;
    QObject::connect(owned, &QObject::destroyed, [](QObject *gone) {
        if (settingsStore == gone)
            settingsStore = nullptr;
    });
    const QString album = albumFolderPath();
    unitDistence = settingsStore->readInfo(settingGroup, "UnitDistence", "m");
    folderPath = settingsStore->readInfo(settingGroup, "folderPath", album);
    pdfPath = settingsStore->readInfo(settingGroup, "PDFPath", album);
    language = settingsStore->readInfo(settingGroup, "language", "English");
    pdfExcel = settingsStore->readInfo(settingGroup, "pdfExcel", "PDF 1");
    unitTemp = settingsStore->readInfo(settingGroup, "UnitTemp", QString(QChar(0x2103)));
}

QString &currentUnitTemp() { return unitTemp; }
QString &currentUnitDistence() { return unitDistence; }
QString &currentPdfExcel() { return pdfExcel; }
QString &currentLanguage() { return language; }
QString &currentFolderPath() { return folderPath; }
QString &currentPdfPath() { return pdfPath; }

void setCurrentUnitTemp(const QString &value) { store(unitTemp, "UnitTemp", value); }
void setCurrentUnitDistence(const QString &value) { store(unitDistence, "UnitDistence", value); }
void setCurrentPdfExcel(const QString &value) { store(pdfExcel, "pdfExcel", value); }
void setCurrentLanguage(const QString &value) { store(language, "language", value); }
void setCurrentFolderPath(const QString &value) { store(folderPath, "folderPath", value); }
void setCurrentPdfPath(const QString &value) { store(pdfPath, "PDFPath", value); }
