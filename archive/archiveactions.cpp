/*
 * Builds the archive page's two context menus from fixed key and text tables. Each key gets one
 * QAction, owned by this object and kept in a hash per menu, so callers attach behaviour by key
 * through onTriggered. The folder-area menu is filled once; the file-list menu is rebuilt on every
 * execFileListMenu from the same actions, so their connections and enabled state carry over.
 * retranslate sets each action's text again from the tables.
 */
#include "archiveactions.h"

#include "folderbutton.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>

namespace {

// key is the action's object name and its lookup key; source is the untranslated text.
struct ActionText
{
    const char *key;
    const char *source;
};

// Translated in the page's context, where the texts have always been.
const ActionText FileListTexts[] = {
    {"all", QT_TRANSLATE_NOOP("ImageSys", "选择全部")},
    {"copy", QT_TRANSLATE_NOOP("ImageSys", "复制")},
    {"paste", QT_TRANSLATE_NOOP("ImageSys", "粘贴")},
    {"cut", QT_TRANSLATE_NOOP("ImageSys", "剪切")},
    {"del", QT_TRANSLATE_NOOP("ImageSys", "删除")},
    {"rename", QT_TRANSLATE_NOOP("ImageSys", "重命名")},
    {"allcancel", QT_TRANSLATE_NOOP("ImageSys", "全部取消")},
    {"explorerShow", QT_TRANSLATE_NOOP("ImageSys", "打开文件夹所在位置")},
    {"export", QT_TRANSLATE_NOOP("ImageSys", "导出…")},
    {"copySetup", QT_TRANSLATE_NOOP("ImageSys", "复制设置")},
    {"pasteSetup", QT_TRANSLATE_NOOP("ImageSys", "粘贴设置…")},
    {"undoApplySetup", QT_TRANSLATE_NOOP("ImageSys", "撤销应用设置")},
};

const ActionText FolderAreaTexts[] = {
    {"newFolder", QT_TRANSLATE_NOOP("ImageSys", "新建文件夹")},
    {"refresh", QT_TRANSLATE_NOOP("ImageSys", "刷新")},
};

// The ImageSys context matches the QT_TRANSLATE_NOOP marks, which is what lets the lookup find the
// translations.
QString translated(const char *source)
{
    return QCoreApplication::translate("ImageSys", source);
}

} // namespace

ArchiveActions::ArchiveActions(QWidget *folderArea, QWidget *fileList, QObject *parent)
    : QObject(parent)
    , folderAreaMenu(new QMenu(folderArea))
    , fileListMenu(new QMenu(fileList))
{
    folderAreaMenu->setStyleSheet(FolderButton::menuStyleSheet());
    fileListMenu->setStyleSheet(FolderButton::menuStyleSheet());
    for (const ActionText &text : FolderAreaTexts)
        folderAreaMenu->addAction(make(folderAreaActions, QLatin1String(text.key)));
    for (const ActionText &text : FileListTexts)
        make(fileListActions, QLatin1String(text.key));
    retranslate();
}

QAction *ArchiveActions::make(QHash<QString, QAction *> &table, const QString &key)
{
    auto *action = new QAction(this);
    action->setObjectName(key);
    // A duplicate key would replace the earlier hash entry and leave that action unreachable by
    // key.
    table.insert(key, action);
    return action;
}

void ArchiveActions::onTriggered(const QString &key, std::function<void()> run)
{
    // A key is looked up in the file-list table first, then in the folder area's; an unknown key
    // connects nothing. Each call adds one more connection, so two calls for one key run both
    // functions.
    QAction *action = fileListActions.value(key, folderAreaActions.value(key));
    if (action)
        connect(action, &QAction::triggered, this, [run]() { run(); });
}

void ArchiveActions::execFileListMenu(bool hasSelection, bool offersPaste)
{
    // clear drops the previous round's entries and deletes the separator, which the menu owns; the
    // actions are children of this object and are reused.
    fileListMenu->clear();
    fileListMenu->addAction(fileListActions.value(QStringLiteral("all")));
    // Copy, cut, delete and rename appear only with a selection; select all, cancel all and show
    // in folder appear every time.
    if (hasSelection) {
        for (const char *key : {"copy", "cut", "del", "rename"})
            fileListMenu->addAction(fileListActions.value(QLatin1String(key)));
    }
    if (offersPaste)
        fileListMenu->addAction(fileListActions.value(QStringLiteral("paste")));
    fileListMenu->addAction(fileListActions.value(QStringLiteral("allcancel")));
    fileListMenu->addAction(fileListActions.value(QStringLiteral("explorerShow")));
    if (hasSelection)
        fileListMenu->addAction(fileListActions.value(QStringLiteral("export")));
    // Set-ups: the actions' own enabled state says whether one can be
    // copied or pasted now; the undo reaches applies made anywhere.
    fileListMenu->addSeparator();
    if (hasSelection) {
        fileListMenu->addAction(fileListActions.value(QStringLiteral("copySetup")));
        fileListMenu->addAction(fileListActions.value(QStringLiteral("pasteSetup")));
    }
    fileListMenu->addAction(fileListActions.value(QStringLiteral("undoApplySetup")));
    // exec blocks at the mouse position until the menu closes.
    fileListMenu->exec(QCursor::pos());
}

void ArchiveActions::execFolderAreaMenu()
{
    folderAreaMenu->exec(QCursor::pos());
}

void ArchiveActions::retranslate()
{
    for (const ActionText &text : FileListTexts)
        fileListActions.value(QLatin1String(text.key))->setText(translated(text.source));
    for (const ActionText &text : FolderAreaTexts)
        folderAreaActions.value(QLatin1String(text.key))->setText(translated(text.source));
}
