#include "archivedrophandler.h"

#include "fileidentity.h"
#include "folderdroptarget.h"
#include "pastetask.h"
#include "thumbnaillistwidget.h"

#include <QFileInfo>
#include <QTimer>

ArchiveDropHandler::ArchiveDropHandler(const Page &page, QListWidget *list, QWidget *pcFolders,
                                       QWidget *cameraFolders, QObject *parent)
    : QObject(parent)
    , page(page)
{
    auto *thumbnails = qobject_cast<ThumbnailListWidget *>(list);
    if (thumbnails) {
        connect(thumbnails, &ThumbnailListWidget::filesDropped, this,
                [this](const QStringList &paths, Qt::DropAction action) {
                    dropFiles(paths, action, this->page.currentFolder());
                });
        // A file manager may have moved the dragged pictures away.
        connect(thumbnails, &ThumbnailListWidget::draggedOut, this, [this](Qt::DropAction action) {
            if (action == Qt::MoveAction)
                this->page.reload();
        });
    }
    auto *pcTarget = new FolderDropTarget(pcFolders, page.pcFolderAt, this);
    auto *cameraTarget = new FolderDropTarget(cameraFolders, page.cameraFolderAt, this);
    for (FolderDropTarget *target : {pcTarget, cameraTarget})
        connect(target, &FolderDropTarget::filesDropped, this, &ArchiveDropHandler::dropFiles);
}

void ArchiveDropHandler::dropFiles(const QStringList &paths, Qt::DropAction action,
                                   const QString &targetFolder)
{
    if (targetFolder.isEmpty() || paths.isEmpty())
        return;
    // Files dropped on the folder they are in stay as they are; a paste
    // copies files, not folders.
    QStringList sources;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isFile() && !FileIdentity::sameFile(info.absolutePath(), targetFolder))
            sources.append(path);
    }
    if (sources.isEmpty())
        return;
    const qint8 mode = action == Qt::MoveAction ? PasteTask::ModeCut : PasteTask::ModeCopy;
    // The drag source is still waiting for the drop to finish; the paste
    // with its questions and its waiting box runs after it.
    QTimer::singleShot(0, this, [this, sources, mode, targetFolder]() {
        page.paste(sources, mode, targetFolder);
    });
}
