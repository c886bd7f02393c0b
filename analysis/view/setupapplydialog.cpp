/*
 * Lets the user pick which parts of this photo's setup to copy, which photos to copy them to, runs
 * the copy on a worker thread under a progress dialog, and reports each file's outcome. The dialog
 * itself only holds one checkbox per part; run, chooseTargets, showOutcome and resultLines are
 * static and take their inputs from the caller.
 */
#include "setupapplydialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <atomic>

SetupApplyDialog::SetupApplyDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("应用设置到其他照片"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("复制此照片设置的以下部分（结论文字不会复制）："), this));
    for (SetupApplier::Part part : SetupApplier::allParts()) {
        auto *box = new QCheckBox(SetupApplier::partText(part), this);
        // Object names come from each part's name, so every box can be found by it.
        box->setObjectName(QStringLiteral("part_") + SetupApplier::partName(part));
        box->setChecked(true);
        layout->addWidget(box);
        // The pairs keep the order of allParts, and parts() reports the checked ones in that
        // order.
        boxes << qMakePair(part, box);
    }
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (const auto &entry : qAsConst(boxes)) {
        // OK is disabled while no part is checked, so an accepted dialog always has at least one
        // part.
        connect(entry.second, &QCheckBox::toggled, this, [this] {
            buttons->button(QDialogButtonBox::Ok)->setEnabled(!parts().isEmpty());
        });
    }
}

QList<SetupApplier::Part> SetupApplyDialog::parts() const
{
    QList<SetupApplier::Part> out;
    for (const auto &entry : boxes) {
        if (entry.second->isChecked())
            out << entry.first;
    }
    return out;
}

QList<SetupApplier::Outcome> SetupApplyDialog::run(QWidget *parent, const SetupApplier &applier,
                                                   const QStringList &files)
{
    QProgressDialog progress(tr("正在应用设置…"), tr("取消"), 0, files.size(), parent);
    progress.setWindowModality(Qt::WindowModal);
    // Without autoReset off, reaching the maximum would reset the dialog while the worker is still
    // finishing.
    progress.setAutoReset(false);
    // A run shorter than 300 ms never shows the dialog.
    progress.setMinimumDuration(300);
    std::atomic_bool cancel{false};
    QList<SetupApplier::Outcome> outcomes;
    // The thread captures these locals by reference; they stay alive because run does not return
    // before the thread has ended.
    QThread *worker = QThread::create([&] {
        // The worker writes outcomes, and they are read only after wait() below.
        outcomes = applier.run(files, &cancel, [&progress](int done) {
            // The dialog is the context: a step still queued when it goes
            // is dropped with it.
            QMetaObject::invokeMethod(&progress, [&progress, done] { progress.setValue(done); }, Qt::QueuedConnection);
        });
    });
    // Cancel only raises the flag; the applier is expected to check it and stop, and the loop
    // still waits for the thread to finish.
    QObject::connect(&progress, &QProgressDialog::canceled, [&cancel] { cancel = true; });
    // The loop only waits; the worker's end comes back as a signal.
    QEventLoop loop;
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    // The local loop keeps the progress dialog and its Cancel button responsive until the thread
    // finishes.
    loop.exec();
    // The finished signal can arrive before the thread has fully stopped, so wait() comes before
    // delete.
    worker->wait();
    delete worker;
    return outcomes;
}

QStringList SetupApplyDialog::chooseTargets(QWidget *parent, const QStringList &selected, const QString &folder)
{
    // With photos selected in the archive, the user chooses between that selection and the file
    // dialog.
    if (!selected.isEmpty()) {
        QMessageBox ask(QMessageBox::Question, QCoreApplication::translate("AnalysisView", "应用设置到…"),
                        QCoreApplication::translate("AnalysisView", "档案页中选中了 %n 张照片。应用到这些照片，还是在文件对话框中选择？",
                                                    nullptr, selected.size()),
                        QMessageBox::Cancel, parent);
        QPushButton *useSelected = ask.addButton(QCoreApplication::translate("AnalysisView", "选中的照片"), QMessageBox::AcceptRole);
        useSelected->setObjectName(QStringLiteral("useSelection"));
        QPushButton *choose = ask.addButton(QCoreApplication::translate("AnalysisView", "选择文件…"), QMessageBox::ActionRole);
        choose->setObjectName(QStringLiteral("chooseFiles"));
        ask.setDefaultButton(useSelected);
        ask.exec();
        if (ask.clickedButton() == useSelected)
            return selected;
        // Cancel or closing the box gives an empty list; only the choose button goes on to the
        // file dialog.
        if (ask.clickedButton() != choose)
            return QStringList();
    }
    // A cancelled file dialog also gives an empty list.
    return QFileDialog::getOpenFileNames(parent, QCoreApplication::translate("AnalysisView", "应用设置到…"), folder,
                                         QCoreApplication::translate("AnalysisView", "热像照片 (*.jpg)"));
}

void SetupApplyDialog::showOutcome(QWidget *parent, int asked, const QList<SetupApplier::Outcome> &outcomes)
{
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("AnalysisView", "应用设置到…"),
                    QCoreApplication::translate("AnalysisView", "已处理 %1 张照片中的 %2 张。").arg(asked).arg(outcomes.size()),
                    QMessageBox::Ok, parent);
    box.setDetailedText(resultLines(outcomes).join(QLatin1Char('\n')));
    box.exec();
}

QStringList SetupApplyDialog::resultLines(const QList<SetupApplier::Outcome> &outcomes)
{
    QStringList lines;
    for (const SetupApplier::Outcome &o : outcomes) {
        // Each line has the native file path, the status, the copied parts in brackets, and any
        // measurements that were dropped because they had no pixels.
        QString line = QDir::toNativeSeparators(o.file) + QStringLiteral(": ") + SetupApplier::statusText(o.status);
        if (!o.applied.isEmpty()) {
            QStringList parts;
            for (SetupApplier::Part part : o.applied)
                parts << SetupApplier::partText(part);
            line += QStringLiteral(" (") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        if (!o.dropped.isEmpty())
            line += QStringLiteral("; ") + tr("没有像素而未复制的测量：%1").arg(o.dropped.join(QStringLiteral(", ")));
        lines << line;
    }
    return lines;
}
