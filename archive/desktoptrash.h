#ifndef DESKTOPTRASH_H
#define DESKTOPTRASH_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

// The desktop's trash (freedesktop trash on Linux, the recycle bin on
// Windows): files and folders deleted from the PC's album go there, so that
// a mistake can be undone from the file manager.
class DesktopTrash
{
    Q_DECLARE_TR_FUNCTIONS(DesktopTrash)

public:
    // Moves path (a file or a folder with its contents) to the trash. The
    // trash folders are made first: without them Qt would put the file in a
    // folder relative to the working folder. Returns false, with a reason in
    // error when given, when the path is still where it was.
    static bool moveToTrash(const QString &path, QString *error = nullptr);
    // The folder that holds trashed files ("files/" and "info/" below it).
    static QString trashFolder();
    // For a file on a camera's card: copies it into the home trash, with
    // its original path in the .trashinfo, and removes it from the card only
    // once the copy's bytes match. No trash folder is made on the card.
    // Returns false, with the reason in error, when the file is still on the
    // card; nothing of it is left in the trash then. A link is removed as a
    // link: it holds no picture.
    static bool copyToTrash(const QString &path, QString *error = nullptr);
    // At start: removes what a copy killed midway left in the home trash,
    // and only that: our hidden part copies, our .trashinfo files without
    // a file, and copies cut short of a file still on a card (onCard says
    // whether a path is on a camera's card). Returns the paths removed.
    static QStringList removeLeftovers(const std::function<bool(const QString &)> &onCard);
};

#endif // DESKTOPTRASH_H
