#ifndef FILELISTSELECTION_H
#define FILELISTSELECTION_H

#include <QList>
#include <QStringList>

class QAbstractButton;
class QListWidget;
class QListWidgetItem;

// The thumbnail list's selection and the tool buttons that follow it: copy,
// cut, delete and rename act on selected files; paste on what was taken.
class FileListSelection
{
public:
    FileListSelection(QListWidget *list, const QList<QAbstractButton *> &fileButtons, QAbstractButton *paste)
        : list(list), fileButtons(fileButtons), paste(paste) {}

    // The selected files' paths, in the list's selection order.
    QStringList paths() const;
    bool isEmpty() const;
    void setFileButtonsEnabled(bool enabled);
    void setPasteOffered(bool offered);

    // False on an empty list, which has nothing to select.
    bool selectAll();
    void clearAll();
    void selectionChanged();
    // A click on an item: the file buttons act on the selection.
    void clicked(const QListWidgetItem *item);

private:
    QListWidget *list;
    QList<QAbstractButton *> fileButtons;
    QAbstractButton *paste;
    bool justEmptied = false;
};

#endif // FILELISTSELECTION_H
