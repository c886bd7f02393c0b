#ifndef SETTINGSWRITER_H
#define SETTINGSWRITER_H

#include "camerafile_global.h"

#include <QString>

class QSettings;

// QSettings writes its file through a buffered QSaveFile: on a full disk
// Qt 5.15 can rename an empty file over the good one and still report no
// error. Every sync of the program's settings goes through sync() here,
// which checks the status and the file as written, and puts the earlier
// file back when the new one lost keys.
class CAMERAFILE_EXPORT SettingsWriter
{
public:
    // False, with the reason, when the settings did not reach the file; the
    // file then holds what it held before.
    static bool sync(QSettings &settings, QString *error = nullptr);
};

#endif // SETTINGSWRITER_H
