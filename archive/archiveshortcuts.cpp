/*
 * Binds the archive page's keys to its named actions and callbacks and lets the context menus show
 * them. Each key is a QShortcut on the page that runs only while its gate button is enabled and no
 * waiting box covers the page. Delete goes through a confirmation when the listed folder is a
 * camera's.
 */
#include "archiveshortcuts.h"

#include "waitingbox.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QListWidget>
#include <QMessageBox>
#include <QShortcut>

ArchiveShortcuts::ArchiveShortcuts(const Page &page, QObject *parent)
    : QObject(parent)
    , page(page)
{
    // Each bindAction both sets the action's shortcut, so the menu shows it, and binds a page key
    // that triggers the action, so its onTriggered handlers run.
    bindAction(QStringLiteral("all"), QKeySequence(QKeySequence::SelectAll), page.all);
    bindAction(QStringLiteral("copy"), QKeySequence(QKeySequence::Copy), page.copy);
    bindAction(QStringLiteral("cut"), QKeySequence(QKeySequence::Cut), page.cut);
    bindAction(QStringLiteral("paste"), QKeySequence(QKeySequence::Paste), page.paste);
    bindAction(QStringLiteral("rename"), QKeySequence(Qt::Key_F2), page.rename);
    bindAction(QStringLiteral("allcancel"), QKeySequence(Qt::Key_Escape), page.allcancel);

    // The action only shows Delete; the key calls deleteSelectionByKey, so the camera question is
    // asked for keys and not for menu clicks.
    page.fileListActions.value(QStringLiteral("del"))->setShortcut(QKeySequence(Qt::Key_Delete));
    bind(QKeySequence(Qt::Key_Delete), page.del, [this]() { deleteSelectionByKey(); });

    // As with Delete, the action shows F5 while the key calls refreshAll directly.
    page.folderAreaActions.value(QStringLiteral("refresh"))->setShortcut(QKeySequence(Qt::Key_F5));
    bind(QKeySequence(Qt::Key_F5), page.refresh, page.refreshAll);
    bind(QKeySequence(QKeySequence::Open), page.open, page.openFolder);
    // Return and Enter have no gate button, and they open only a current item that is also
    // selected.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        bind(QKeySequence(key), nullptr, [this]() {
            QListWidgetItem *item = this->page.list->currentItem();
            if (item && item->isSelected())
                this->page.openItem(item);
        });
    }
    for (QAction *action : qAsConst(page.fileListActions))
        action->setShortcutVisibleInContextMenu(true);
    for (QAction *action : qAsConst(page.folderAreaActions))
        action->setShortcutVisibleInContextMenu(true);
}

void ArchiveShortcuts::bind(const QKeySequence &key, QAbstractButton *gate, std::function<void()> run)
{
    // Parented to the page and with this context, the key acts while the focus is on the page or
    // any widget inside it.
    auto *shortcut = new QShortcut(key, page.page);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, gate, run]() {
        // A disabled gate or a waiting box over the page swallows the key silently.
        if ((!gate || gate->isEnabled()) && !WaitingBox::covers(page.page))
            run();
    });
}

void ArchiveShortcuts::bindAction(const QString &key, const QKeySequence &sequence,
                                  QAbstractButton *gate)
{
    QAction *action = page.fileListActions.value(key);
    action->setShortcut(sequence);
    bind(sequence, gate, [action]() { action->trigger(); });
}

void ArchiveShortcuts::deleteSelectionByKey()
{
    // With nothing selected there is nothing to ask about or delete.
    const int count = page.list->selectedItems().size();
    if (count == 0)
        return;
    // A key is pressed by mistake more easily than a button: taking
    // pictures off the camera is asked for once, though they can be
    // restored from the trash.
    if (page.cameraSide()) {
        // No is the default, so pressing Enter at the question keeps the pictures.
        const QMessageBox::StandardButton answer = QMessageBox::question(
            page.page, QCoreApplication::translate("ImageSys", "删除"),
            QCoreApplication::translate("ImageSys", "要把这 %n 张照片从相机移到回收站吗?", nullptr, count),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }
    page.deleteSelection();
}
