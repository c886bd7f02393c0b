#ifndef SHOWINFILEMANAGER_H
#define SHOWINFILEMANAGER_H

#include <QString>

// Opens a folder in the system's file manager (Explorer on Windows, the
// desktop's default elsewhere); one file per system.
namespace ShowInFileManager {

// Empty when the file manager was started, else why not, for the user.
QString open(const QString &folder);

} // namespace ShowInFileManager

#endif // SHOWINFILEMANAGER_H
