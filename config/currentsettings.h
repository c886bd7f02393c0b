#ifndef CURRENTSETTINGS_H
#define CURRENTSETTINGS_H

#include "velkcore_global.h"

#include <QString>

class QObject;
class SaveInfo;

// The six settings every page reads, loaded once at start-up from the
// program's settings store (ProgramSettings), which holds their keys and
// defaults. The setters write through it, and it signals changed(key).

extern VELKCORE_EXPORT SaveInfo *settingsStore;

// Loads the six values from the settings file. The store belongs to the
// application object, whatever the argument (once the settings' owner): it
// lives as long as the program, however many windows come and go, and
// writes back through QSettings while the event loop runs and when the
// application object is destroyed.
void initCurrentSettings(QObject *unused = nullptr);

// Path of the settings folder and of the album folder under Documents.
QString settingsFolderPath();
QString albumFolderPath();

QString &currentUnitTemp();
QString &currentUnitDistence();
QString &currentPdfExcel();
QString &currentLanguage();
QString &currentFolderPath();
QString &currentPdfPath();

void setCurrentUnitTemp(const QString &value);
void setCurrentUnitDistence(const QString &value);
void setCurrentPdfExcel(const QString &value);
void setCurrentLanguage(const QString &value);
void setCurrentFolderPath(const QString &value);
void setCurrentPdfPath(const QString &value);

#endif // CURRENTSETTINGS_H
