#ifndef THUMBNAILLISTWIDGET_H
#define THUMBNAILLISTWIDGET_H

#include "velkcore_global.h"

#include <QListWidget>
#include <QStringList>

// The archive page's thumbnail list with a desktop's habits: a move by key
// counts as a click on the item it lands on, and so does a right-click on
// a thumbnail outside the selection (it becomes the selection); selected
// thumbnails drag out as file URLs and files dropped from elsewhere are
// announced for pasting.
class VELKCORE_EXPORT ThumbnailListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit ThumbnailListWidget(QWidget *parent = nullptr);

    // Local files named by a drag's data, in order; empty when none.
    static QStringList localFiles(const QMimeData *data);
    // The action a drop asks for: move with Shift, copy otherwise, as file
    // managers do; Qt::IgnoreAction when the source allows neither.
    static Qt::DropAction chosenAction(Qt::KeyboardModifiers modifiers,
                                       Qt::DropActions possible);

signals:
    // Files from outside the list were dropped on it (Qt::CopyAction or
    // Qt::MoveAction).
    void filesDropped(const QStringList &paths, Qt::DropAction action);
    // Thumbnails were dragged out and the target took them (a file manager
    // may have moved them away).
    void draggedOut(Qt::DropAction action);

protected:
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QList<QListWidgetItem *> items) const override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void updateGeometries() override;

private:
    void keepFileDrags();
    bool acceptDrag(QDropEvent *event);
};

#endif // THUMBNAILLISTWIDGET_H
