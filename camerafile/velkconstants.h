#ifndef VELKCONSTANTS_H
#define VELKCONSTANTS_H

// Names that the program and the analysis library must spell alike. Header
// only, beside the camera file reader: the analysis library links CameraFile,
// not the program's core, and sees this folder through it.

#include <QStandardPaths>
#include <QString>

namespace VelkConstants {

// The camera type: the first group of the camera's "DCIM/sys.ini" and the
// camera type field of its pictures. The program accepts this one only.
inline QString cameraType()
{
    return QStringLiteral("Q4815");
}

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

#endif // VELKCONSTANTS_H
