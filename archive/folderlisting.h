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
//
// Asked for them, it also lists the camera's videos (".avi") and bitmaps
// (".bmp") among the pictures. Neither holds a camera type, so every such
// file is taken. A bitmap sorts by its stored capture time; a video stores
// none and sorts by its modification time as wall-clock time, as the camera
// keeps its own clock (shown as UTC) without a time zone.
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
    static Result list(const QString &folder, const std::atomic_bool *cancel = nullptr,
                       bool videosAndBitmaps = false);

    // The listing's name filter: what "*.jpg" in a directory listing matches
    // (any case, hidden names left out) and that holds ".jpg" as written.
    static bool acceptsName(const QString &name);
    // The same for "*.avi" and "*.bmp" with ".avi" or ".bmp" as written,
    // for a name the picture filter does not take: VideoFile or BitmapFile,
    // otherwise OtherFile.
    static FileKind videoOrBitmapKind(const QString &name);

    // Forgets what was read (for tests and benchmarks).
    static void clearCache();
};

#endif // FOLDERLISTING_H
