#ifndef ALBUMFOLDEREDITS_H
#define ALBUMFOLDEREDITS_H

#include "pagelocation.h"

#include <QString>

class FileOperationsUi;
class PcFolderList;

// Deleting and renaming an album folder from its button's menu, and what
// the page lists once the folder list is built again.
class AlbumFolderEdits
{
public:
    struct Outcome
    {
        bool done = false;   // the folder list must be built again
        bool relist = false; // then next is listed
        PageLocation next;
    };

    AlbumFolderEdits(const PcFolderList *folders, FileOperationsUi *dialogs) : folders(folders), dialogs(dialogs) {}

    // An album folder as the page lists it: album/name/.
    static QString folderPath(const QString &name);

    // The page keeps its folder, unless it was the one deleted.
    Outcome deleteFolder(const QString &buttonName, const PageLocation &where) const;
    // The page follows the folder it listed to its new name.
    Outcome renameFolder(const QString &buttonName, const PageLocation &where) const;

private:
    const PcFolderList *folders;
    FileOperationsUi *dialogs;
};

#endif // ALBUMFOLDEREDITS_H
