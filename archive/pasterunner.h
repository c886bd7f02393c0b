#ifndef PASTERUNNER_H
#define PASTERUNNER_H

#include "fileoperations.h"
#include "pastetask.h"

class QWidget;

// Runs a planned paste on the thread pool behind a waiting box over cover
// and returns its result. Callers (the Paste button, a drop, the keys) take
// the paste as done when this returns, so it waits: the loop only turns
// the box, and the result comes back through a QFutureWatcher.
namespace PasteRunner {

PasteTask::Result run(const FileOperations::PastePlan &plan, QWidget *cover);

} // namespace PasteRunner

#endif // PASTERUNNER_H
