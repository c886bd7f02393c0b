#include "thumbnailmaker.h"

#include "camerafilereader.h"
#include "videodecoder.h"
#include "thumbnailcache.h"

#include <QCache>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QSet>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <utility>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

const char *const SpeakerMark = ":images/Album/speaker.png";
const char *const QrCodeMark = ":images/Album/qrcode.png";
const char *const VideoMark = ":images/Album/video.png";

// Some 850 thumbnails of 160 x 120.
const int MemoryCacheBytes = 64 * 1024 * 1024;

// What a file is now: a changed size or time makes a cached thumbnail stale.
struct Stamp
{
    qint64 size = 0;
    qint64 mtimeNs = 0;
    qint64 mtimeSecs = 0;
};

// Links followed; never opens the file (a FIFO would block the open).
bool stampOf(const QString &path, Stamp *stamp)
{
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    stamp->size = info.size();
    stamp->mtimeSecs = info.lastModified().toSecsSinceEpoch();
    stamp->mtimeNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
#else
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    stamp->size = st.st_size;
    stamp->mtimeSecs = st.st_mtim.tv_sec;
    stamp->mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
#endif
    return true;
}

// Opens path for reading only when it is (still) a regular file.
bool openRegular(QFile &file, const QString &path)
{
#ifdef Q_OS_WIN
    file.setFileName(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
#else
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#endif
}

// A thumbnail without its marks, and which marks it gets.
struct Built
{
    QImage canvas;
    bool placeholder = true;
    bool soundNote = false;
    bool qrText = false;
    // False when the file could not be opened: that may change without a
    // new modification time (permissions), so it is not remembered.
    bool cacheable = true;
    Stamp stamp;
};

std::atomic_int decodes(0);
QMutex observerMutex;
std::function<void(const QString &)> decodeObserver;

void aboutToDecode(const QString &path)
{
    ++decodes;
    std::function<void(const QString &)> observer;
    {
        QMutexLocker lock(&observerMutex);
        observer = decodeObserver;
    }
    if (observer)
        observer(path);
}

QMutex memoryMutex;
QCache<QString, Built> &memoryCache()
{
    static QCache<QString, Built> cache(MemoryCacheBytes);
    return cache;
}

QString memoryKey(const QString &path, qint8 flag)
{
    return (flag == 2 ? QStringLiteral("v") : QStringLiteral("p")) + path;
}

const QImage &markImage(const char *mark)
{
    static const QImage speaker(QString::fromLatin1(SpeakerMark));
    static const QImage qrCode(QString::fromLatin1(QrCodeMark));
    static const QImage video(QString::fromLatin1(VideoMark));
    return mark == SpeakerMark ? speaker : mark == QrCodeMark ? qrCode : video;
}

// The picture drawn over a transparent canvas of its size: drawing over
// nothing leaves each pixel as it is, so a conversion gives the same.
QImage transparentCanvas(const QImage &scaled)
{
    return scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage compose(const Built &built, qint8 flag)
{
    if (built.placeholder)
        return ThumbnailMaker::placeholderImage();
    if (flag != 2 && !built.soundNote && !built.qrText)
        return built.canvas;
    QImage image = built.canvas;
    QPainter painter(&image);
    if (flag == 2)
        painter.drawImage(0, 0, markImage(VideoMark));
    else if (built.soundNote)
        painter.drawImage(0, 0, markImage(SpeakerMark));
    // The QR mark has a corner of its own: over the video or voice-note
    // mark it would hide it.
    if (built.qrText)
        painter.drawImage(image.width() - markImage(QrCodeMark).width(), 0, markImage(QrCodeMark));
    return image;
}

// ---------------------------------------------------------------- cache writer

// Entries for the desktop's cache are written by one thread of its own at a
// lower scheduling priority, so they never hold up the list: it decodes
// the picture again at the cache's size (the list decodes at its own,
// smaller size, which is much cheaper) and writes the PNG.
QMutex writerMutex;
QThreadPool *writer = nullptr;
QSet<QString> pendingWrites;
std::atomic_int foregroundWork(0);
std::atomic_bool writerStopping(false);

// Holds the writer back while the list decodes: on two cores a write (a
// decode at 256 px and a PNG) slows the list's decodes by a third even at
// a lower priority.
void yieldToForeground()
{
    while (foregroundWork.load() > 0 && !writerStopping.load())
        QThread::msleep(5);
}

void stopWriter()
{
    QThreadPool *pool = nullptr;
    {
        QMutexLocker lock(&writerMutex);
        pool = writer;
        writer = nullptr;
    }
    if (pool) {
        writerStopping = true;
        pool->clear();
        pool->waitForDone();
        delete pool;
    }
}

void writeCacheEntry(const QString &path, const Stamp &seen)
{
#ifndef Q_OS_WIN
    // Nice 10 for this thread only: cache writes take what the list leaves.
    ::setpriority(PRIO_PROCESS, id_t(::syscall(SYS_gettid)), 10);
#endif
    yieldToForeground();
    Stamp now;
    QFile file;
    // A picture that changed since it was shown is thumbnailed when it is
    // shown again.
    if (!stampOf(path, &now) || now.mtimeNs != seen.mtimeNs || now.size != seen.size
        || !ThumbnailCache::find(path, now.mtimeSecs, now.size).image.isNull() || !openRegular(file, path))
        return;
    QImageReader reader(&file);
    const QSize fullSize = reader.size();
    QImage large;
    if (CameraFileReader::isDecodableSize(fullSize, file.size())) {
        reader.setScaledSize(ThumbnailCache::largeSize(fullSize));
        large = reader.read();
    }
    yieldToForeground();
    if (large.isNull())
        ThumbnailCache::storeFailure(path, now.mtimeSecs);
    else
        ThumbnailCache::store(path, now.mtimeSecs, large);
}

void scheduleCacheWrite(const QString &path, const Stamp &stamp)
{
    QMutexLocker lock(&writerMutex);
    if (!QCoreApplication::instance() || pendingWrites.contains(path))
        return;
    if (!writer) {
        writer = new QThreadPool;
        writer->setMaxThreadCount(1);
        qAddPostRoutine(stopWriter);
    }
    pendingWrites.insert(path);
    writer->start([path, stamp]() {
        writeCacheEntry(path, stamp);
        QMutexLocker lock(&writerMutex);
        pendingWrites.remove(path);
    });
}

// ---------------------------------------------------------------- building

Built buildPicture(const QString &path, const Stamp &stamp, bool useCaches)
{
    Built built;
    built.stamp = stamp;
    QFile file;
    if (!openRegular(file, path)) {
        built.cacheable = false;
        return built;
    }

    QImage scaled;
    bool decoded = false;
    const ThumbnailCache::Found cached =
        useCaches ? ThumbnailCache::find(path, stamp.mtimeSecs, stamp.size) : ThumbnailCache::Found();
    if (!cached.image.isNull()) {
        scaled = cached.image.scaled(ThumbnailMaker::fittedSize(cached.image.size()),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else if (cached.failed) {
        return built;
    } else {
        aboutToDecode(path);
        decoded = true;
        // Decoding at the final size spares decoding the full picture; the
        // JPEG reader scales smoothly, as scaling afterwards would.
        QImageReader reader(&file);
        const QSize fullSize = reader.size();
        // Scaled while decoding, and only a size the file can really hold:
        // a small file may declare a huge picture.
        if (CameraFileReader::isDecodableSize(fullSize, file.size())) {
            reader.setScaledSize(ThumbnailMaker::fittedSize(fullSize));
            scaled = reader.read();
        }
    }
    // A file that opens but does not decode shows the placeholder too, not
    // an empty icon.
    if (scaled.isNull()) {
        if (useCaches && decoded)
            ThumbnailCache::storeFailure(path, stamp.mtimeSecs);
        return built;
    }
    if (useCaches && decoded)
        scheduleCacheWrite(path, stamp);

    built.canvas = transparentCanvas(scaled);
    built.placeholder = false;
    // A bitmap holds no sound note or QR text: its bytes there mean nothing.
    if (CameraFileReader::fileKindForName(path) == BitmapFile)
        return built;
    built.soundNote = CameraFileReader::hasSoundNote(file);
    built.qrText = CameraFileReader::hasQrText(file, CameraPicture);
    return built;
}

Built buildVideo(const QString &path, const Stamp &stamp)
{
    Built built;
    built.stamp = stamp;
    aboutToDecode(path);
    const QImage frame = ThumbnailMaker::firstVideoFrame(path);
    // As for a picture: no frame, no empty icon.
    if (frame.isNull())
        return built;
    QFile file;
    if (!openRegular(file, path)) {
        built.cacheable = false;
        return built;
    }
    built.canvas = transparentCanvas(frame.scaled(ThumbnailMaker::fittedSize(frame.size()),
                                                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    built.placeholder = false;
    built.qrText = CameraFileReader::hasQrText(file, VideoFile);
    return built;
}

} // namespace

QPixmap ThumbnailMaker::create(const QString &pathName, qint8 flag)
{
    return QPixmap::fromImage(image(pathName, flag));
}

QImage ThumbnailMaker::image(const QString &pathName, qint8 flag)
{
    Stamp stamp;
    if (!stampOf(pathName, &stamp))
        return placeholderImage();
    const QString key = memoryKey(pathName, flag);
    {
        QMutexLocker lock(&memoryMutex);
        const Built *known = memoryCache().object(key);
        if (known && known->stamp.size == stamp.size && known->stamp.mtimeNs == stamp.mtimeNs)
            return compose(*known, flag);
    }
    // Videos stay out of the desktop's cache: a name the list takes for a
    // video may be a picture that the desktop thumbnails as one.
    const Built built = flag == 2 ? buildVideo(pathName, stamp) : buildPicture(pathName, stamp, true);
    if (built.cacheable) {
        QMutexLocker lock(&memoryMutex);
        memoryCache().insert(key, new Built(built), int(built.canvas.sizeInBytes()) + 256);
    }
    return compose(built, flag);
}

QPixmap ThumbnailMaker::picture(const QString &pathName)
{
    Stamp stamp;
    if (!stampOf(pathName, &stamp))
        return placeholder();
    return QPixmap::fromImage(compose(buildPicture(pathName, stamp, false), 0));
}

QPixmap ThumbnailMaker::video(const QString &pathName)
{
    Stamp stamp;
    if (!stampOf(pathName, &stamp))
        return placeholder();
    return QPixmap::fromImage(compose(buildVideo(pathName, stamp), 2));
}

QPixmap ThumbnailMaker::placeholder()
{
    return QPixmap(QStringLiteral(":/images/im_tpqs.png"));
}

QImage ThumbnailMaker::placeholderImage()
{
    static const QImage image(QStringLiteral(":/images/im_tpqs.png"));
    return image;
}

QSize ThumbnailMaker::fittedSize(const QSize &size)
{
    // A picture of 2000 x 10 scales to 160 x 0.8: rounded down, that is no
    // picture at all.
    return size.scaled(MaxWidth, MaxHeight, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage ThumbnailMaker::firstVideoFrame(const QString &pathName)
{
    return VideoDecoder::firstFrame(pathName, QSize(MaxWidth, MaxHeight));
}

void ThumbnailMaker::clearMemoryCache()
{
    QMutexLocker lock(&memoryMutex);
    memoryCache().clear();
}

bool ThumbnailMaker::waitForCacheWrites(int msecs)
{
    QThreadPool *pool = nullptr;
    {
        QMutexLocker lock(&writerMutex);
        pool = writer;
    }
    return !pool || pool->waitForDone(msecs);
}

ThumbnailMaker::ForegroundWork::ForegroundWork()
{
    ++foregroundWork;
}

ThumbnailMaker::ForegroundWork::~ForegroundWork()
{
    --foregroundWork;
}

int ThumbnailMaker::decodeCount()
{
    return decodes.load();
}

void ThumbnailMaker::setDecodeObserver(std::function<void(const QString &)> observer)
{
    QMutexLocker lock(&observerMutex);
    decodeObserver = std::move(observer);
}
