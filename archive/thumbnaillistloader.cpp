#include "thumbnaillistloader.h"

#include "archiveoptions.h"
#include "folderlisting.h"
#include "thumbnailmaker.h"

#include <QColor>
#include <QEventLoop>
#include <QFont>
#include <QFutureWatcher>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPixmap>
#include <QScrollBar>
#include <QTimer>
#include <QtConcurrent>

#include <atomic>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

struct ThumbnailRequest
{
    int index;
    QString path;
    qint8 flag;
};

QImage makeThumbnail(const ThumbnailRequest &request)
{
    return ThumbnailMaker::image(request.path, request.flag);
}

// The C library keeps freed memory for the thread that freed it: with a
// large folder listed again and again, each load added its entries to the
// resident size. The pages go back to the system after each large free.
void returnFreedMemory()
{
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

// Freeing 100,000 entries held the GUI thread for a tenth of a second.
// A pool thread gets the only reference: a copy captured by value could
// outlive the task on this thread and be freed here after all.
QList<FileEntry> *takeLarge(QList<FileEntry> &entries)
{
    if (entries.size() <= 1000) {
        entries.clear();
        return nullptr;
    }
    auto *doomed = new QList<FileEntry>;
    doomed->swap(entries);
    return doomed;
}

void freeOffThread(QList<FileEntry> *doomed)
{
    if (!doomed)
        return;
    QtConcurrent::run([doomed]() {
        delete doomed;
        returnFreedMemory();
    });
}

void releaseOffThread(QList<FileEntry> &entries)
{
    freeOffThread(takeLarge(entries));
}

} // namespace

ThumbnailListLoader::ThumbnailListLoader(QListWidget *list, CoverFactory cover, QObject *parent)
    : QObject(parent)
    , list(list)
    , cover(std::move(cover))
    , loaded(0)
    , loadsRunning(0)
    , batchCheckQueued(false)
    , itemsAddedSinceCheck(false)
    , loadGeneration(0)
    , batchRunning(false)
{
}

void ThumbnailListLoader::setupList()
{
    // A list that does not fill its view has no scroll bar to move: it
    // asks for more whenever its range changes.
    connect(list->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &ThumbnailListLoader::scheduleBatchCheck, Qt::UniqueConnection);
    list->setViewMode(QListView::IconMode);
    list->setIconSize(QSize(157, 110));
    list->setSpacing(0);
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Static);
}

void ThumbnailListLoader::clear()
{
    ++loadGeneration;
    list->clear();
    releaseOffThread(fileEntries);
    loaded = 0;
}

void ThumbnailListLoader::load(const QString &path, qint8 sourceFlag)
{
    if (path.isEmpty())
        return;
    const quint64 generation = ++loadGeneration;
    // The thumbnails of the folder shown until now are not wanted any more.
    thumbnailWork.cancel();
    const ThumbnailMaker::ForegroundWork foreground;
    ++loadsRunning;
    std::unique_ptr<Cover> box = cover();
    emit loadStarted();
    box->wait(20);
    auto finish = [&]() {
        box.reset();
        --loadsRunning;
        scheduleBatchCheck();
    };
    // Another load that started meanwhile has the list now.
    if (generation != loadGeneration) {
        finish();
        return;
    }

    list->clear();
    // Freed by the listing's own thread before it reads, so the old and the
    // new entries are never resident together.
    QList<FileEntry> *previous = takeLarge(fileEntries);
    loaded = 0;
    emit listCleared();
    if (sourceFlag > 0) {
        freeOffThread(previous);
        finish();
        return;
    }

    // The files are read on the thread pool while the event loop turns.
    auto cancel = std::make_shared<std::atomic_bool>(false);
    const bool videosAndBitmaps = ArchiveOptions::showVideosAndBitmaps();
    QFutureWatcher<FolderListing::Result> listing;
    listing.setFuture(QtConcurrent::run([path, cancel, videosAndBitmaps, previous]() {
        delete previous;
        FolderListing::Result result = FolderListing::list(path, cancel.get(), videosAndBitmaps);
        // What the listing needed only on the way is freed by now.
        if (previous || result.entries.size() > 1000)
            returnFreedMemory();
        return result;
    }));
    if (!waitForWork(listing, generation, [cancel]() { *cancel = true; })) {
        finish();
        return;
    }
    fileEntries = listing.result().entries;

    if (!buildThumbnails(qMin(BatchSize, fileEntries.size()), true, generation)) {
        finish();
        return;
    }
    box->wait(50);
    finish();
}

void ThumbnailListLoader::loadMore(int value)
{
    const QScrollBar *bar = list->verticalScrollBar();
    if (value < bar->maximum() - BatchScrollMargin || fileEntries.size() <= BatchSize
        || loaded == fileEntries.size())
        return;
    // Adding items moves the scroll bar; that must not start a batch inside
    // a batch or a load. The check that follows each of them looks again.
    if (batchRunning || loadsRunning > 0)
        return;
    batchRunning = true;
    const ThumbnailMaker::ForegroundWork foreground;
    const quint64 generation = loadGeneration;
    std::unique_ptr<Cover> box = cover();
    box->wait(50);
    if (generation == loadGeneration)
        buildThumbnails(qMin(loaded + BatchSize, fileEntries.size()), false, generation);
    box.reset();
    batchRunning = false;
    scheduleBatchCheck();
}

void ThumbnailListLoader::scheduleBatchCheck()
{
    if (batchCheckQueued)
        return;
    batchCheckQueued = true;
    // Queued: the range changes inside the list's layout and paint passes,
    // where no batch may run.
    QMetaObject::invokeMethod(
        this,
        [this]() {
            batchCheckQueued = false;
            // A load or batch in progress checks again when it is done.
            if (batchRunning || loadsRunning > 0)
                return;
            // Items added since the last look may not be laid out yet: the
            // range must count them, or a full list would load more.
            if (itemsAddedSinceCheck) {
                itemsAddedSinceCheck = false;
                list->doItemsLayout();
            }
            loadMore(list->verticalScrollBar()->value());
        },
        Qt::QueuedConnection);
}

bool ThumbnailListLoader::buildThumbnails(int end, bool firstBatch, quint64 generation)
{
    // A nested load may replace the member; the batch keeps its own list
    // and, when it was superseded, frees it elsewhere.
    QList<FileEntry> entries = fileEntries;
    struct Release
    {
        QList<FileEntry> &entries;
        const QList<FileEntry> &current;
        ~Release()
        {
            if (!entries.isSharedWith(current))
                releaseOffThread(entries);
        }
    } release{entries, fileEntries};
    QVector<ThumbnailRequest> requests;
    for (int i = loaded; i < end; ++i) {
        const QString name = entries.at(i).info.fileName();
        qint8 flag = 0;
        if (entries.at(i).kind != CameraPicture) {
            // Listed only when asked for: a thumbnail in every batch.
            flag = entries.at(i).kind == VideoFile ? 2 : 0;
        } else if (firstBatch) {
            if (!name.contains(QLatin1String(".jpg")))
                continue;
        } else if (name.contains(QLatin1String(".avi"))) {
            flag = 2;
        } else if (!name.contains(QLatin1String(".jpg")) && !name.contains(QLatin1String(".bmp"))
                   && !name.contains(QLatin1String(".png"))) {
            continue;
        }
        requests.append({i, entries.at(i).info.absoluteFilePath(), flag});
    }

    QFutureWatcher<QImage> watcher;
    int next = 0;
    // Items go in in list order as their thumbnails arrive.
    auto appendReady = [&]() {
        if (generation != loadGeneration)
            return;
        const QFuture<QImage> results = watcher.future();
        while (next < requests.size() && results.isResultReadyAt(next)) {
            const ThumbnailRequest &request = requests.at(next);
            appendThumbnail(entries.at(request.index), results.resultAt(next));
            loaded = request.index + 1;
            ++next;
        }
    };
    connect(&watcher, &QFutureWatcherBase::resultsReadyAt, this, appendReady);
    // The list is not painted until the batch is in: it lies under the
    // waiting box, and painting it after every item took a core from the
    // decodes (a batch took twice as long).
    struct PaintPause
    {
        QWidget *list;
        explicit PaintPause(QWidget *w) : list(w) { list->setUpdatesEnabled(false); }
        ~PaintPause() { list->setUpdatesEnabled(true); }
    } pause(list);
    QFuture<QImage> work = QtConcurrent::mapped(requests, makeThumbnail);
    thumbnailWork = work;
    watcher.setFuture(work);
    if (!waitForWork(watcher, generation, [work]() mutable { work.cancel(); }))
        return false;
    // Only when the application quits does the wait end before the work.
    watcher.waitForFinished();
    appendReady();
    loaded = end;
    return true;
}

bool ThumbnailListLoader::waitForWork(QFutureWatcherBase &watcher, quint64 generation,
                                      const std::function<void()> &cancel)
{
    QEventLoop loop;
    connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    // A scan or a refresh empties the list without telling the load:
    // look for a newer generation now and then.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, &loop, [&]() {
        if (generation != loadGeneration)
            loop.quit();
    });
    poll.start();
    if (!watcher.isFinished() && generation == loadGeneration)
        loop.exec();
    if (generation != loadGeneration) {
        cancel();
        return false;
    }
    return true;
}

void ThumbnailListLoader::appendThumbnail(const FileEntry &entry, const QImage &icon)
{
    const QString path = entry.info.absoluteFilePath();
    const QString name = entry.info.fileName();
    auto *item = new QListWidgetItem;
    item->setData(Qt::DecorationRole, QIcon(QPixmap::fromImage(icon)));
    item->setData(Qt::FontRole, QFont(QStringLiteral("agency fb"), 11));
    item->setData(Qt::DisplayRole, name);
    item->setData(Qt::ForegroundRole, QColor(0, 0, 0, 255));
    item->setData(Qt::SizeHintRole, QSize(157, 130));
    item->setData(Qt::WhatsThisRole, path);
    item->setData(Qt::UserRole, entry.cameraType);
    item->setData(Qt::ToolTipRole, name);
    list->addItem(item);
    itemsAddedSinceCheck = true;
}
