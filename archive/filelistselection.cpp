/*
 * Keeps the file buttons enabled only while the thumbnail list has a selection. The paste button
 * is set apart by setPasteOffered. justEmptied links two steps: selectionChanged records that the
 * selection just became empty, and the click reported right after reads it to tell a deselecting
 * ctrl-click from a plain click.
 */
#include "filelistselection.h"

#include <QAbstractButton>
#include <QListWidget>

QStringList FileListSelection::paths() const
{
    QStringList paths;
    for (const QListWidgetItem *item : list->selectedItems())
        paths << item->data(Qt::WhatsThisRole).toString();
    return paths;
}

bool FileListSelection::isEmpty() const
{
    return list->selectedItems().isEmpty();
}

void FileListSelection::setFileButtonsEnabled(bool enabled)
{
    for (QAbstractButton *button : qAsConst(fileButtons))
        button->setEnabled(enabled);
}

void FileListSelection::setPasteOffered(bool offered)
{
    paste->setEnabled(offered);
}

bool FileListSelection::selectAll()
{
    if (list->count() == 0)
        return false;
    list->selectAll();
    setFileButtonsEnabled(true);
    return true;
}

void FileListSelection::clearAll()
{
    // An empty list has no selection to clear, so the buttons are left as they are.
    if (list->count() == 0)
        return;
    list->clearSelection();
    setFileButtonsEnabled(false);
}

void FileListSelection::selectionChanged()
{
    justEmptied = isEmpty();
    if (justEmptied)
        clearAll();
}

void FileListSelection::clicked(const QListWidgetItem *item)
{
    // A ctrl-click that takes away the last selected item is reported as a
    // click too; it must not enable the file buttons again.
    const bool deselectingClick = justEmptied && !item->isSelected();
    justEmptied = false;
    if (!deselectingClick)
        setFileButtonsEnabled(true);
}
