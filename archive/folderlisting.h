#ifndef FOLDERLISTING_H
#define FOLDERLISTING_H

#include "fileentry.h"

#include <QList>
#include <QStringList>
#include <QString>

#include <atomic>

// The camera pictures of one folder, in the order the archive list shows
// them: names ending in ".jpg" whose camera type field reads "Q4815", newest
// capture first; equal capture times newest modification first, then by
// name. Only regular files (links followed) are opened: a FIFO, socket or
// device named *.jpg would block or mislead the reader.
//
// What was read of each file (camera type and capture time) is kept for
// the run, keyed by path, size and modification time, so listing an
// unchanged folder again opens none of its files. The files of a large
// folder are read on every core of the global thread pool. Any thread.
class FolderListing
{
public:
    struct Result
    {
        QList<FileEntry> entries;
        // Files opened to read their fields (those not known from before).
        int filesOpened = 0;
        bool cancelled = false;
        // The program's own temporary files, a day old, removed on the way
        // (see StaleTemporaryFiles).
        QStringList removedTemporaries;
    };

    // Stops early, with `cancelled` set, once *cancel turns true.
    static Result list(const QString &folder, const std::atomic_bool *cancel = nullptr);

    // The listing's name filter: what "*.jpg" in a directory listing matches
    // (any case, hidden names left out) and that holds ".jpg" as written.
    static bool acceptsName(const QString &name);

    // Forgets what was read (for tests and benchmarks).
    static void clearCache();
};

#endif // FOLDERLISTING_H
