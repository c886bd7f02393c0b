#ifndef THUMBNAILLISTLOADER_H
#define THUMBNAILLISTLOADER_H

#include "fileentry.h"
#include "velkcore_global.h"

#include <QFuture>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>

class QFutureWatcherBase;
class QImage;
class QListWidget;

// Fills the archive page's thumbnail list: lists a folder's camera pictures
// on the thread pool, then adds their thumbnails in batches as the user
// scrolls towards the end. The events keep flowing while it works, so a
// newer load, a scan or a refresh can take the list over at any time.
class VELKCORE_EXPORT ThumbnailListLoader : public QObject
{
    Q_OBJECT

public:
    // Thumbnails are built in batches of this many entries.
    static constexpr int BatchSize = 128;
    // A further batch loads when the scroll bar is this close to its end.
    static constexpr int BatchScrollMargin = 150;

    // What covers the window while files are read: it is shown from its
    // creation to its destruction; wait() turns the event loop for ms.
    class Cover
    {
    public:
        virtual ~Cover() = default;
        virtual void wait(int ms) = 0;
    };
    using CoverFactory = std::function<std::unique_ptr<Cover>()>;

    ThumbnailListLoader(QListWidget *list, CoverFactory cover, QObject *parent = nullptr);

    // The list's view settings and the look for room after each change of
    // its scroll bar's range.
    void setupList();
    // Lists the camera pictures of path (nothing when sourceFlag > 0) and
    // builds the first batch of thumbnails.
    void load(const QString &path, qint8 sourceFlag);
    // The scroll bar moved to value: a further batch when it is near the end.
    void loadMore(int value);
    // Empties the list and forgets its entries; a running load or batch
    // stops.
    void clear();
    // Asks, from the event loop, whether the list has room for a further
    // batch: after a load, a batch, a resize or a change of the list's range.
    void scheduleBatchCheck();

    const QList<FileEntry> &entries() const { return fileEntries; }
    int loadedCount() const { return loaded; }

signals:
    // A load has covered the window and is about to wait.
    void loadStarted();
    // A load emptied the list: details of a file no longer listed go.
    void listCleared();

private:
    void appendThumbnail(const FileEntry &entry, const QImage &icon);
    // Appends the thumbnails of the entries from loaded up to end, decoded
    // on the thread pool; false when a newer load took over.
    bool buildThumbnails(int end, bool firstBatch, quint64 generation);
    // Turns the event loop until the watched work is done; false, after
    // cancel(), when a newer load (or a scan, or a refresh) took over.
    bool waitForWork(QFutureWatcherBase &watcher, quint64 generation,
                     const std::function<void()> &cancel);

    QListWidget *list;
    CoverFactory cover;
    QList<FileEntry> fileEntries;
    int loaded;
    // The decodes of the batch being built, cancelled when a load takes over.
    QFuture<void> thumbnailWork;
    int loadsRunning;
    bool batchCheckQueued;
    bool itemsAddedSinceCheck;
    // Loads and batches run inside one another's waits: a load that finds
    // the generation changed stops, and a batch does not start inside a
    // batch or a load.
    quint64 loadGeneration;
    bool batchRunning;
};

#endif // THUMBNAILLISTLOADER_H
