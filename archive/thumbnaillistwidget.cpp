#include "thumbnaillistwidget.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

ThumbnailListWidget::ThumbnailListWidget(QWidget *parent)
    : QListWidget(parent)
{
    keepFileDrags();
    setDropIndicatorShown(false);
}

void ThumbnailListWidget::keepFileDrags()
{
    if (dragEnabled() && viewport()->acceptDrops())
        return;
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
}

void ThumbnailListWidget::updateGeometries()
{
    // Setting the view's movement to static switches dragging and dropping
    // off; the page sets it after the list was made.
    keepFileDrags();
    QListWidget::updateGeometries();
}

QStringList ThumbnailListWidget::localFiles(const QMimeData *data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    const QList<QUrl> urls = data->urls();
    for (const QUrl &url : urls) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            paths.append(url.toLocalFile());
    }
    return paths;
}

Qt::DropAction ThumbnailListWidget::chosenAction(Qt::KeyboardModifiers modifiers,
                                                 Qt::DropActions possible)
{
    if ((modifiers & Qt::ShiftModifier) && (possible & Qt::MoveAction))
        return Qt::MoveAction;
    if (possible & Qt::CopyAction)
        return Qt::CopyAction;
    return Qt::IgnoreAction;
}

QStringList ThumbnailListWidget::mimeTypes() const
{
    return {QStringLiteral("text/uri-list")};
}

QMimeData *ThumbnailListWidget::mimeData(const QList<QListWidgetItem *> items) const
{
    QList<QUrl> urls;
    for (const QListWidgetItem *item : items) {
        const QString path = item->data(Qt::WhatsThisRole).toString();
        if (!path.isEmpty())
            urls.append(QUrl::fromLocalFile(path));
    }
    if (urls.isEmpty())
        return nullptr;
    auto *data = new QMimeData;
    data->setUrls(urls);
    return data;
}

void ThumbnailListWidget::startDrag(Qt::DropActions supportedActions)
{
    // The view's own drag would take the items out of the list after a
    // move; the files are the target's business, the list is re-read.
    QMimeData *data = mimeData(selectedItems());
    if (!data)
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    if (QListWidgetItem *item = currentItem())
        drag->setPixmap(item->icon().pixmap(iconSize() / 2));
    const Qt::DropAction action =
        drag->exec(supportedActions & (Qt::CopyAction | Qt::MoveAction), Qt::CopyAction);
    if (action == Qt::CopyAction || action == Qt::MoveAction)
        emit draggedOut(action);
}

bool ThumbnailListWidget::acceptDrag(QDropEvent *event)
{
    // The list's own thumbnails dropped on the folder they come from: there
    // is nothing to do.
    if (event->source() == this || localFiles(event->mimeData()).isEmpty()) {
        event->ignore();
        return false;
    }
    const Qt::DropAction action =
        chosenAction(event->keyboardModifiers(), event->possibleActions());
    if (action == Qt::IgnoreAction) {
        event->ignore();
        return false;
    }
    event->setDropAction(action);
    event->accept();
    return true;
}

void ThumbnailListWidget::dragEnterEvent(QDragEnterEvent *event)
{
    acceptDrag(event);
}

void ThumbnailListWidget::dragMoveEvent(QDragMoveEvent *event)
{
    acceptDrag(event);
}

void ThumbnailListWidget::dropEvent(QDropEvent *event)
{
    if (!acceptDrag(event))
        return;
    emit filesDropped(localFiles(event->mimeData()), event->dropAction());
}

void ThumbnailListWidget::keyPressEvent(QKeyEvent *event)
{
    QListWidgetItem *before = currentItem();
    QListWidget::keyPressEvent(event);
    // Moving with the keys shows the details of the picture reached and
    // wakes the file buttons, as a click on it does.
    QListWidgetItem *after = currentItem();
    if (after && after != before && after->isSelected())
        emit itemClicked(after);
}

void ThumbnailListWidget::mousePressEvent(QMouseEvent *event)
{
    // As in file managers, the context menu acts on the thumbnail under
    // the mouse: one outside the selection replaces it first. A selected
    // one keeps the selection as it is.
    if (event->button() == Qt::RightButton) {
        QListWidgetItem *under = itemAt(event->pos());
        if (under && !under->isSelected()) {
            setCurrentItem(under, QItemSelectionModel::ClearAndSelect);
            emit itemClicked(under);
        }
    }
    QListWidget::mousePressEvent(event);
}
