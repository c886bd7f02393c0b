#ifndef DESKTOPTRASH_H
#define DESKTOPTRASH_H

#include <QString>

// The desktop's trash (freedesktop trash on Linux, the recycle bin on
// Windows): files and folders deleted from the PC's album go there, so that
// a mistake can be undone from the file manager.
class DesktopTrash
{
public:
    // Moves path (a file or a folder with its contents) to the trash. The
    // trash folders are made first: without them Qt would put the file in a
    // folder relative to the working folder. Returns false, with a reason in
    // error when given, when the path is still where it was.
    static bool moveToTrash(const QString &path, QString *error = nullptr);
    // The folder that holds trashed files ("files/" and "info/" below it).
    static QString trashFolder();
};

#endif // DESKTOPTRASH_H
