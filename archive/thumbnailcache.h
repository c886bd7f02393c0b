#ifndef THUMBNAILCACHE_H
#define THUMBNAILCACHE_H

#include "velkcore_global.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// The thumbnail cache that the desktop's file managers share
// ($XDG_CACHE_HOME/thumbnails): a PNG per picture in "large" (at most
// 256 x 256), named by the MD5 of the picture's URI and carrying that URI
// and the picture's modification time, so a thumbnail made by one program
// serves every other one. A picture that does not decode gets an entry in
// fail/<program>/ instead, so nobody tries it again until it changes.
// Entries are never removed here: cleaning them is the desktop's job.
// Every function may run on any thread.
class VELKCORE_EXPORT ThumbnailCache
{
public:
    static constexpr int LargeSize = 256;
    static const char *const FailFolderName;

    // $XDG_CACHE_HOME/thumbnails, ~/.cache/thumbnails by default.
    static QString cacheFolder();
    // "file://" and the absolute path, escaped as GLib escapes it.
    static QByteArray fileUri(const QString &path);
    static QString largePath(const QString &path);
    static QString failPath(const QString &path);
    // Size of a picture of `size` in the large cache: fitted into 256 x 256,
    // never enlarged, never below 1 x 1.
    static QSize largeSize(const QSize &size);

    struct Found
    {
        // The thumbnail, when one belongs to the picture as it is now (same
        // URI, same modification time in seconds).
        QImage image;
        // Otherwise: whether the picture as it is now is known not to decode.
        bool failed = false;
    };
    // size: the picture's size in bytes, compared with the entry's
    // Thumb::Size where it has one; -1 to leave it out.
    static Found find(const QString &path, qint64 mtimeSecs, qint64 size = -1);

    static QImage load(const QString &path, qint64 mtimeSecs);
    // Whether the picture, as it is now, is known not to decode.
    static bool isFailed(const QString &path, qint64 mtimeSecs);

    // Writes a thumbnail (scaled to the large size when bigger), atomically
    // and readable by the owner only.
    static bool store(const QString &path, qint64 mtimeSecs, const QImage &image);
    static bool storeFailure(const QString &path, qint64 mtimeSecs);
};

#endif // THUMBNAILCACHE_H
