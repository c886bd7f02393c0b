#ifndef VELKPATHS_H
#define VELKPATHS_H

// Where the program keeps its files, for the program, the analysis library
// and the tests alike. Header only, in the bottom folder that every layer
// sees; the camera's own names stay with the camera file reader.

#include <QStandardPaths>
#include <QString>

namespace VelkConstants {

// Below the Documents location: the settings folder (it also receives the
// scan's copy of "sys.ini"), the settings file in it, and the album folder.
inline QString settingsFolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        + QStringLiteral("/VELKThermal/SystemCON");
}

inline QString settingsFilePath()
{
    return settingsFolderPath() + QStringLiteral("/IniFormat.ini");
}

inline QString albumFolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        + QStringLiteral("/VELKThermal/Users Files");
}

} // namespace VelkConstants

#endif // VELKPATHS_H
