#ifndef ARCHIVEACTIONS_H
#define ARCHIVEACTIONS_H

#include "velkcore_global.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;

// The archive page's named actions, one per operation, shared by the two
// context menus and the keys (ArchiveShortcuts). Each action's object name
// is its key, so tests and the host find it by name:
//   thumbnail list: "all", "copy", "paste", "cut", "del", "rename",
//                   "allcancel", "explorerShow", "export",
//                   "copySetup", "pasteSetup", "undoApplySetup";
//   PC folder area: "newFolder", "refresh".
class VELKCORE_EXPORT ArchiveActions : public QObject
{
    Q_OBJECT

public:
    // The menus belong to the widgets they open over.
    ArchiveActions(QWidget *folderArea, QWidget *fileList, QObject *parent = nullptr);

    // Runs run when the action of key is triggered.
    void onTriggered(const QString &key, std::function<void()> run);

    QAction *fileListAction(const QString &key) const { return fileListActions.value(key); }
    QAction *folderAreaAction(const QString &key) const { return folderAreaActions.value(key); }
    const QHash<QString, QAction *> &fileList() const { return fileListActions; }
    const QHash<QString, QAction *> &folderArea() const { return folderAreaActions; }

    // The thumbnail list's menu offers what applies now.
    void execFileListMenu(bool hasSelection, bool offersPaste);
    void execFolderAreaMenu();

    // The texts again, in the language now loaded.
    void retranslate();

private:
    QAction *make(QHash<QString, QAction *> &table, const QString &key);

    QMenu *folderAreaMenu;
    QMenu *fileListMenu;
    QHash<QString, QAction *> fileListActions;
    QHash<QString, QAction *> folderAreaActions;
};

#endif // ARCHIVEACTIONS_H
