#ifndef STOREDSETTINGS_H
#define STOREDSETTINGS_H

#include <QString>
#include <QVariant>

// The settings file as a person's earlier run would have left it, written
// beside the program rather than through it: its place is spelled out here
// once, independently of the program's own code.
namespace TestSupport {

// <Documents>/VELKThermal/SystemCON/IniFormat.ini below the test's HOME.
QString settingsFilePath();
// Writes one key ("group/key") and syncs, making the folder if needed.
void writeSetting(const QString &key, const QVariant &value);
// The language the next main window starts with.
void storeLanguage(const QString &language);

} // namespace TestSupport

#endif // STOREDSETTINGS_H
