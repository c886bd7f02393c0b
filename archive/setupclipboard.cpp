/*
 * Connects the page's three set-up actions to a copied SetupApplier. copy stores the set-up and
 * path of the one selected picture. paste applies the parts chosen in SetupApplyDialog to every
 * selected picture and lists each outcome. undo rolls back the last apply through ApplyHistory.
 * Which actions are enabled depends on hasSource (a non-empty sourceFile) and the list selection,
 * so updateActions runs on each selection change and after each successful copy.
 */
#include "setupclipboard.h"

#include "applyhistory.h"
#include "archiveactions.h"
#include "resultlistdialog.h"
#include "setupapplydialog.h"

#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>

SetupClipboard::SetupClipboard(ArchiveActions *actions, QListWidget *list,
                               std::function<QStringList()> selection, QWidget *page)
    : QObject(page)
    , actions(actions)
    , list(list)
    , selection(std::move(selection))
    , page(page)
{
    actions->onTriggered(QStringLiteral("copySetup"), [this]() { copy(); });
    actions->onTriggered(QStringLiteral("pasteSetup"), [this]() { paste(); });
    actions->onTriggered(QStringLiteral("undoApplySetup"), [this]() { undo(); });
    connect(list, &QListWidget::itemSelectionChanged, this, &SetupClipboard::updateActions);
    // Run once here so the actions start right before any selection change.
    updateActions();
}

void SetupClipboard::updateActions()
{
    const int selected = list->selectedItems().size();
    // Copy needs exactly one selected row; paste needs a copied source and at least one row.
    actions->fileListAction(QStringLiteral("copySetup"))->setEnabled(selected == 1);
    actions->fileListAction(QStringLiteral("pasteSetup"))->setEnabled(hasSource() && selected > 0);
}

void SetupClipboard::copy()
{
    const QStringList files = selection();
    if (files.size() != 1)
        return;
    // The set-up is read into a local applier first; that is what leaves applier and sourceFile
    // untouched when reading fails.
    SetupApplier taken;
    QString error;
    // A failed copy keeps the source copied before, as a clipboard does.
    if (!taken.setSourceFile(files.first(), &error)) {
        QMessageBox::warning(page, tr("复制设置"),
                             tr("无法复制 %1 的设置：%2").arg(QDir::toNativeSeparators(files.first()), error));
        return;
    }
    applier = taken;
    sourceFile = files.first();
    updateActions();
}

void SetupClipboard::paste()
{
    const QStringList files = selection();
    if (!hasSource() || files.isEmpty())
        return;
    SetupApplyDialog choice(page);
    if (choice.exec() != QDialog::Accepted)
        return;
    // The parts go on a copy, so the stored applier stays as it was copied.
    SetupApplier chosen = applier;
    chosen.setParts(choice.parts());
    const QList<SetupApplier::Outcome> outcomes = SetupApplyDialog::run(page, chosen, files);

    QStringList changed;
    // Fewer outcomes than files means the run was cut short; that, or any outcome other than
    // Applied, turns the result box into a warning.
    bool allApplied = outcomes.size() == files.size();
    for (const SetupApplier::Outcome &o : outcomes) {
        if (o.status == SetupApplier::Applied)
            changed << o.file;
        else
            allApplied = false;
    }
    QString summary = tr("设置已应用到 %1 张照片（共 %2 张）。").arg(changed.size()).arg(files.size());
    // For example, with 5 selected and the run cancelled after 3 outcomes, 2 of them applied: "2
    // of 5", then "unprocessed: 2".
    if (outcomes.size() < files.size())
        summary += QLatin1Char(' ') + tr("已取消，未处理的照片：%1 张。").arg(files.size() - outcomes.size());
    // The signal carries only the pictures whose stored set-up was replaced.
    if (!changed.isEmpty())
        emit setupsChanged(changed);
    ResultListDialog::showList(page, tr("粘贴设置"), summary, SetupApplyDialog::resultLines(outcomes),
                               allApplied ? ResultListDialog::Information : ResultListDialog::Warning);
}

void SetupClipboard::undo()
{
    QList<ApplyHistory::Entry> restored;
    QString error;
    if (!ApplyHistory::undoLast(&restored, &error)) {
        // When undoLast gives no message, the history folder's path is shown as the reason.
        if (error.isEmpty())
            error = QDir::toNativeSeparators(ApplyHistory::folder());
        QMessageBox::warning(page, tr("撤销应用设置"), tr("无法撤销应用设置：%1").arg(error));
        return;
    }
    // Success with nothing restored means no apply was left to undo.
    if (restored.isEmpty()) {
        QMessageBox::information(page, tr("撤销应用设置"), tr("没有可撤销的应用设置。"));
        return;
    }
    QStringList files;
    QStringList lines;
    for (const ApplyHistory::Entry &e : qAsConst(restored)) {
        files << e.file;
        lines << QDir::toNativeSeparators(e.file);
    }
    emit setupsChanged(files);
    // %n with restored.size() picks the translation's plural form.
    ResultListDialog::showList(page, tr("撤销应用设置"), tr("已恢复 %n 张照片的设置。", nullptr, restored.size()),
                               lines, ResultListDialog::Information);
}
