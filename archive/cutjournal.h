#ifndef CUTJOURNAL_H
#define CUTJOURNAL_H

#include "velkcore_global.h"

#include <QLockFile>
#include <QString>
#include <QVector>

#include <memory>

// A note of the moves a cut is making, kept while it runs. A cut copies
// every file first and removes the sources after: killed in between, it
// leaves each file in both folders. The note outlives such a cut, and the
// next start names the pairs it left, so the user can tidy up knowingly.
class VELKCORE_EXPORT CutJournal
{
public:
    struct Move
    {
        QString source;
        QString target;
    };

    // Writes the note (in folder(), held by a lock of this process); the
    // destructor removes it: the cut has ended, whatever its outcome. A
    // note that cannot be written does not stop the cut.
    explicit CutJournal(const QVector<Move> &moves);
    ~CutJournal();
    CutJournal(const CutJournal &) = delete;
    CutJournal &operator=(const CutJournal &) = delete;

    // Where the notes live, below the program's data folder.
    static QString folder();

    // The moves of cuts that never ended (their process is gone) whose
    // file is now in both places with the same bytes. The notes read are
    // removed, so each pair is named once.
    static QVector<Move> collectInterrupted();

private:
    QString path;
    std::unique_ptr<QLockFile> lock;
};

#endif // CUTJOURNAL_H
