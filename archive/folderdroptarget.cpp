/*
 * Lets files be dropped on the folder buttons of an area by watching the area's drag events. The
 * constructor turns on drops and installs the event filter. A drag enter is taken wherever local
 * files come in, so the later moves keep arriving. Each move and the drop name the folder under
 * the cursor and the action the modifiers choose. A drop on a folder emits filesDropped with the
 * files, that action and the folder.
 */
#include "folderdroptarget.h"

#include "thumbnaillistwidget.h"

#include <QDropEvent>
#include <QWidget>

FolderDropTarget::FolderDropTarget(QWidget *area, std::function<QString(QWidget *)> folderAt,
                                   QObject *parent)
    : QObject(parent)
    , area(area)
    , folderAt(std::move(folderAt))
{
    area->setAcceptDrops(true);
    area->installEventFilter(this);
}

QString FolderDropTarget::folderAtPosition(const QPoint &pos) const
{
    // The button, or a label inside it: the first widget up from the one
    // under the cursor that stands for a folder.
    for (QWidget *widget = area->childAt(pos); widget && widget != area;
         widget = widget->parentWidget()) {
        const QString folder = folderAt(widget);
        if (!folder.isEmpty())
            return folder;
    }
    return QString();
}

bool FolderDropTarget::accept(QDropEvent *event, QString *folder) const
{
    *folder = folderAtPosition(event->pos());
    const Qt::DropAction action = ThumbnailListWidget::chosenAction(
        event->keyboardModifiers(), event->possibleActions());
    // Over no folder, with no usable action or without local files, the event is refused, so the
    // cursor shows no drop there.
    if (folder->isEmpty() || action == Qt::IgnoreAction
        || ThumbnailListWidget::localFiles(event->mimeData()).isEmpty()) {
        event->ignore();
        return false;
    }
    event->setDropAction(action);
    event->accept();
    return true;
}

bool FolderDropTarget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != area)
        return false;
    QString folder;
    switch (event->type()) {
    case QEvent::DragEnter: {
        // Taken wherever it enters, so the moves over the buttons follow.
        auto *enter = static_cast<QDragEnterEvent *>(event);
        if (ThumbnailListWidget::localFiles(enter->mimeData()).isEmpty())
            enter->ignore();
        else
            enter->acceptProposedAction();
        return true;
    }
    case QEvent::DragMove:
        // The result is not needed: accept has already set the event's action and acceptance.
        accept(static_cast<QDropEvent *>(event), &folder);
        return true;
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (accept(drop, &folder))
            emit filesDropped(ThumbnailListWidget::localFiles(drop->mimeData()),
                              drop->dropAction(), folder);
        // True even when refused, so the area's own drop handling never sees the event.
        return true;
    }
    default:
        return false;
    }
}
