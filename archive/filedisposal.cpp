#include "filedisposal.h"

#include "desktoptrash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

bool FileDisposal::onCameraVolume(const QString &path)
{
    const QFileInfo info(path);
    const QStorageInfo volume(info.exists() ? info.absoluteFilePath() : info.absolutePath());
    if (!volume.isValid())
        return false;
    return QFileInfo(QDir(volume.rootPath()).filePath(QStringLiteral("DCIM/sys.ini"))).isFile();
}

bool FileDisposal::removeFile(const QString &path, bool forGood, QString *error)
{
    // Qt's trash makes a ".Trash-<uid>" folder at the top of any volume
    // other than the home's: a camera's card must never get one.
    // A link is removed as a link: nothing is lost, and what it points to
    // may lie on a card.
    if (forGood || QFileInfo(path).isSymLink() || onCameraVolume(path)) {
        QFile file(path);
        if (file.remove())
            return true;
        if (error)
            *error = file.errorString();
        return false;
    }
    return DesktopTrash::moveToTrash(path, error);
}
