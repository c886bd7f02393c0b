#ifndef THUMBNAILMAKER_H
#define THUMBNAILMAKER_H

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

// Thumbnails of the archive list: the picture scaled to fit 160 x 120 on a
// transparent canvas, with marks for a sound note, a QR-code text and a
// video drawn over its top-left corner.
//
// image() works on any thread and goes through two caches: one in memory
// for the run (bounded by bytes) and the desktop's shared thumbnail cache
// (ThumbnailCache). A picture the desktop already thumbnailed is not
// decoded again; one decoded here is written there afterwards, by a task
// of low priority on the global thread pool. The marks are drawn each time
// a thumbnail is handed out and are never cached.
class ThumbnailMaker
{
public:
    static constexpr int MaxWidth = 160;
    static constexpr int MaxHeight = 120;

    // flag 2: a video (its first frame); any other value: a picture.
    // Through the caches; GUI thread (a pixmap).
    static QPixmap create(const QString &pathName, qint8 flag);
    // The same as an image; any thread.
    static QImage image(const QString &pathName, qint8 flag);

    // Built from the file alone, without any cache.
    static QPixmap picture(const QString &pathName);
    static QPixmap video(const QString &pathName);

    // The placeholder shown for a file that cannot be read.
    static QPixmap placeholder();
    static QImage placeholderImage();

    // Size of a picture of `size` scaled to fit the thumbnail, aspect kept;
    // never below 1 x 1, however long and thin the picture.
    static QSize fittedSize(const QSize &size);
    // The first frame of a video at most the thumbnail's size; null when
    // there is none or it is refused for its size.
    static QImage firstVideoFrame(const QString &pathName);

    // While one of these lives (a folder load, a batch), writing the
    // desktop's cache waits, so the list's own decodes have every core.
    class ForegroundWork
    {
    public:
        ForegroundWork();
        ~ForegroundWork();
        ForegroundWork(const ForegroundWork &) = delete;
        ForegroundWork &operator=(const ForegroundWork &) = delete;
    };

    // Forgets the thumbnails kept in memory (for tests and benchmarks).
    static void clearMemoryCache();
    // Waits until the entries queued for the desktop's cache are written
    // (they wait themselves while a ForegroundWork lives).
    static bool waitForCacheWrites(int msecs = -1);
    // Pictures and video frames decoded so far by this process.
    static int decodeCount();
    // Called, on the decoding thread, before each decode (for tests).
    static void setDecodeObserver(std::function<void(const QString &)> observer);
};

#endif // THUMBNAILMAKER_H
