/*
 * Carries out the delete or rename of an album folder chosen by its button. It tells the page
 * whether to rebuild its folder list and which location to list next. Both edits look the button
 * up by name in the folder list and hand the disk work and its dialogs to FileOperations.
 */
#include "albumfolderedits.h"

#include "currentsettings.h"
#include "fileoperations.h"
#include "folderbutton.h"
#include "pcfolderlist.h"

#include <QDir>

namespace {

// Compared by text: a renamed or deleted folder is gone from the disk.
bool sameFolder(const QString &a, const QString &b)
{
    // absolutePath and cleanPath make album/x/ and album/x compare equal, so a trailing slash or a
    // dot segment does not hide a match.
    return QDir::cleanPath(QDir(a).absolutePath()) == QDir::cleanPath(QDir(b).absolutePath());
}

} // namespace

QString AlbumFolderEdits::folderPath(const QString &name)
{
    return currentFolderPath() + QLatin1Char('/') + name + QLatin1Char('/');
}

AlbumFolderEdits::Outcome AlbumFolderEdits::deleteFolder(const QString &buttonName, const PageLocation &where) const
{
    const FolderButton *button = folders->buttonNamed(buttonName);
    const QString album = currentFolderPath();
    // With no such button or no album folder set, the default Outcome (done false) tells the page
    // to change nothing.
    if (!button || album.isEmpty())
        return {};
    const QString name = button->folderName();
    const bool wasListed = !where.path.isEmpty() && sameFolder(folderPath(name), where.path);
    FileOperations(dialogs).deleteFolder(album, name);
    Outcome outcome;
    outcome.done = true;
    // When the listed folder was the one deleted, relist stays false, so the page does not list a
    // folder that is gone.
    outcome.relist = !wasListed;
    outcome.next = PageLocation::pcFolder(where.path);
    return outcome;
}

AlbumFolderEdits::Outcome AlbumFolderEdits::renameFolder(const QString &buttonName, const PageLocation &where) const
{
    const FolderButton *button = folders->buttonNamed(buttonName);
    if (!button)
        return {};
    const QString oldName = button->folderName();
    const QString album = currentFolderPath();
    QString answer;
    // A cancelled or failed rename returns the default Outcome; answer holds the new name only on
    // success.
    if (!FileOperations(dialogs).renameFolder(album, oldName, &answer))
        return {};
    Outcome outcome;
    outcome.done = true;
    // Only a page that was listing the renamed folder relists, and then at its new path
    // album/answer/.
    outcome.relist = !where.path.isEmpty() && sameFolder(album + QLatin1Char('/') + oldName, where.path);
    outcome.next = PageLocation::pcFolder(folderPath(answer), answer);
    return outcome;
}
