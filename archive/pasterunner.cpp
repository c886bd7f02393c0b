/*
 * Shows a WaitingBox over cover, starts the planned paste and spins a local loop until the watcher
 * reports finished, then closes the box and returns the result.
 */
#include "pasterunner.h"

#include "waitingbox.h"

#include <QEventLoop>
#include <QFutureWatcher>

PasteTask::Result PasteRunner::run(const FileOperations::PastePlan &plan, QWidget *cover)
{
    auto *box = new WaitingBox(cover);
    box->raise();
    box->show();
    QFutureWatcher<PasteTask::Result> watcher;
    QEventLoop wait;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &wait, &QEventLoop::quit);
    watcher.setFuture(FileOperations::startPaste(plan));
    if (!watcher.isFinished())
        wait.exec();
    box->close();
    return watcher.result();
}
