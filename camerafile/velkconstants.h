#ifndef VELKCONSTANTS_H
#define VELKCONSTANTS_H

// Names of the camera that the program and the analysis library must spell
// alike. Header only, beside the camera file reader: the analysis library
// links CameraFile, not the program's core, and sees this folder through it.
// The program's own paths are in velkpaths.h.

#include <QString>

namespace VelkConstants {

// The camera type: the first group of the camera's "DCIM/sys.ini" and the
// camera type field of its pictures. The program accepts this one only.
inline QString cameraType()
{
    return QStringLiteral("Q4815");
}

} // namespace VelkConstants

#endif // VELKCONSTANTS_H
