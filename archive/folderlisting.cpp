#include "folderlisting.h"

#include "camerafilereader.h"
#include "staletemporaryfiles.h"

#include <QCache>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStringBuilder>
#include <QVector>
#include <QtConcurrent>

#include <algorithm>
#include <cstring>

#ifdef Q_OS_WIN
#include <QDirIterator>
#else
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QString AcceptedCameraType = QStringLiteral("Q4815");

// A folder this small is read on the calling thread: handing it to the
// pool would cost more than it saves.
const int ParallelFrom = 64;
const int ChunkSize = 32;

// What was read of one file, valid while its size and time stay.
struct Known
{
    qint64 size = 0;
    qint64 mtimeNs = 0;
    QString cameraType;
    qint64 captureTime = 0;
    // The key again: the listing hands out this string, so the cache and the
    // page's entries hold one copy of each path between them.
    QString path;
};

// Bounded by bytes: some 300 bytes a file, so some 200,000 pictures fit;
// above that a warm listing opens the files again.
const int KnownCacheBytes = 64 * 1024 * 1024;

QMutex knownMutex;
QCache<QString, Known> &knownFiles()
{
    static QCache<QString, Known> cache(KnownCacheBytes);
    return cache;
}

int knownCost(const QString &path, const Known &known)
{
    return int(sizeof(Known)) + 2 * (path.size() + known.cameraType.size()) + 96;
}

struct Candidate
{
    QString name;
    QString path;
    // The directory says it is a regular file (not a link, FIFO, ...).
    bool regular = false;
    FileKind kind = CameraPicture;
    bool listed = false;
    // What the cache knew of the path before, and what was read now; for a
    // listed file its fields as they are.
    bool wasKnown = false;
    Known known;
    bool readNow = false;
};

#ifndef Q_OS_WIN
// A file read with pread at the device's position: the reader's seeks cost
// no system call, and the size is the one the open file reported.
class PreadDevice : public QIODevice
{
public:
    PreadDevice(int fd, qint64 size) : fd(fd), fileSize(size) { open(ReadOnly | Unbuffered); }
    bool isSequential() const override { return false; }
    qint64 size() const override { return fileSize; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        for (;;) {
            const ssize_t n = ::pread(fd, data, size_t(maxSize), off_t(pos()));
            if (n >= 0 || errno != EINTR)
                return n;
        }
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    int fd;
    qint64 fileSize;
};
#endif

// Reads the two fields of an open camera file; the sort key follows the
// kind its name gives (a name that also holds ".avi" sorts with time 0).
// A video or a bitmap has no camera type: it is taken as the accepted one.
void readFields(QIODevice &file, const Candidate &c, QString *type, qint64 *captureTime)
{
    if (c.kind != CameraPicture) {
        *type = AcceptedCameraType;
        *captureTime = CameraFileReader::readCaptureTime(file, c.kind);
        return;
    }
    const QString &name = c.name;
    *type = CameraFileReader::readCameraTypeAndTime(file, captureTime);
    // One shared string for the type of every listed file, not one each.
    if (*type == AcceptedCameraType)
        *type = AcceptedCameraType;
    const FileKind kind = CameraFileReader::fileKindForName(name);
    if (kind != CameraPicture)
        *captureTime = CameraFileReader::readCaptureTime(file, kind);
}

#ifndef Q_OS_WIN
// Opens a file that is a regular file and reads its fields; false when it
// is not (any more) a regular file or cannot be opened.
bool readOpened(Candidate &c, int dirFd, const QByteArray &localName, Known *known, std::atomic_int &opened)
{
    // Non-blocking and checked once open: the entry may have become a FIFO
    // since it was listed.
    const int fd = ::openat(dirFd, localName.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    ++opened;
    known->size = st.st_size;
    known->mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    {
        PreadDevice file(fd, st.st_size);
        readFields(file, c, &known->cameraType, &known->captureTime);
    }
    ::close(fd);
    return true;
}
#endif

// Fills in one candidate: a file the cache knew is asked for its size and
// time (stat, never open) and opened only when they changed; a file it did
// not know is opened straight away when the directory says it is a regular
// file, else only after a stat says so. No lock: the cache is looked up
// before and filled after, for the whole folder at once.
void examine(Candidate &c, int dirFd, std::atomic_int &opened)
{
    Known fresh;
#ifdef Q_OS_WIN
    Q_UNUSED(dirFd);
    const QFileInfo info(c.path);
    if (!info.isFile())
        return;
    fresh = Known{info.size(), info.lastModified().toMSecsSinceEpoch() * 1000000, QString(), 0};
    if (!c.wasKnown || c.known.size != fresh.size || c.known.mtimeNs != fresh.mtimeNs) {
        QFile file(c.path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return;
        ++opened;
        readFields(file, c, &fresh.cameraType, &fresh.captureTime);
        c.known = fresh;
        c.readNow = true;
    }
#else
    const QByteArray localName = QFile::encodeName(c.name);
    if (c.regular && !c.wasKnown) {
        if (!readOpened(c, dirFd, localName, &fresh, opened))
            return;
        c.known = fresh;
        c.readNow = true;
    } else {
        struct stat st;
        if (::fstatat(dirFd, localName.constData(), &st, 0) != 0 || !S_ISREG(st.st_mode))
            return;
        const qint64 mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        if (!c.wasKnown || c.known.size != st.st_size || c.known.mtimeNs != mtimeNs) {
            if (!readOpened(c, dirFd, localName, &fresh, opened))
                return;
            c.known = fresh;
            c.readNow = true;
        }
    }
#endif
    c.listed = c.known.cameraType == AcceptedCameraType;
}

// The local wall-clock time taken as UTC, as a QDir::Time listing
// compares modification times.
qint64 wallClockMs(qint64 mtimeNs)
{
    QDateTime modified = QDateTime::fromMSecsSinceEpoch(mtimeNs / 1000000, Qt::LocalTime);
    modified.setTimeSpec(Qt::UTC);
    return modified.toMSecsSinceEpoch();
}

} // namespace

// Strings and plain values only: a growing vector of 100,000 moves them
// with realloc instead of copying them into a second buffer.
Q_DECLARE_TYPEINFO(Candidate, Q_MOVABLE_TYPE);

bool FolderListing::acceptsName(const QString &name)
{
    return !name.startsWith(QLatin1Char('.')) && name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)
        && name.contains(QLatin1String(".jpg"));
}

FileKind FolderListing::videoOrBitmapKind(const QString &name)
{
    if (name.startsWith(QLatin1Char('.')) || acceptsName(name))
        return OtherFile;
    if (name.endsWith(QLatin1String(".avi"), Qt::CaseInsensitive) && name.contains(QLatin1String(".avi")))
        return VideoFile;
    if (name.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) && name.contains(QLatin1String(".bmp")))
        return BitmapFile;
    return OtherFile;
}

void FolderListing::clearCache()
{
    QMutexLocker lock(&knownMutex);
    knownFiles().clear();
}

FolderListing::Result FolderListing::list(const QString &folder, const std::atomic_bool *cancel,
                                          bool videosAndBitmaps)
{
    Result result;
    auto cancelled = [&]() { return cancel && cancel->load(); };
    if (folder.isEmpty())
        return result;
    const QString dirPath = QDir::cleanPath(QDir(folder).absolutePath());
    const QString prefix = dirPath.endsWith(QLatin1Char('/')) ? dirPath : dirPath + QLatin1Char('/');

    QVector<Candidate> candidates;
    // What an interrupted paste or export left here, looked at by name only.
    QStringList leftovers;
#ifdef Q_OS_WIN
    const int dirFd = -1;
    QDirIterator it(dirPath, QDir::Files | QDir::System);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        const FileKind other = videosAndBitmaps ? videoOrBitmapKind(name) : OtherFile;
        if (acceptsName(name) || other != OtherFile) {
            Candidate c;
            c.name = name;
            c.path = prefix % name;
            c.kind = other == OtherFile ? CameraPicture : other;
            candidates.append(c);
        } else if (StaleTemporaryFiles::mayBeOwnTemporaryName(QFile::encodeName(name).constData())) {
            leftovers << name;
        }
    }
#else
    const QByteArray localDir = QFile::encodeName(dirPath);
    const int dirFd = ::open(localDir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return result;
    DIR *dir = ::fdopendir(::dup(dirFd));
    if (!dir) {
        ::close(dirFd);
        return result;
    }
    while (const dirent *entry = ::readdir(dir)) {
        const char *raw = entry->d_name;
        // Most names are turned away before a string is made of them.
        if (raw[0] == '.') {
            if (StaleTemporaryFiles::mayBeOwnTemporaryName(raw))
                leftovers << QFile::decodeName(raw);
            continue;
        }
        if (!std::strstr(raw, ".jpg")
            && (!videosAndBitmaps || (!std::strstr(raw, ".avi") && !std::strstr(raw, ".bmp"))))
            continue;
        const QString name = QFile::decodeName(raw);
        const FileKind other = videosAndBitmaps ? videoOrBitmapKind(name) : OtherFile;
        if (acceptsName(name) || other != OtherFile) {
            Candidate c;
            c.name = name;
            c.path = prefix % name; // exact size: a card may hold 100,000 of them
            c.regular = entry->d_type == DT_REG;
            c.kind = other == OtherFile ? CameraPicture : other;
            candidates.append(c);
        }
    }
    ::closedir(dir);
#endif

    {
        QMutexLocker lock(&knownMutex);
        QCache<QString, Known> &cache = knownFiles();
        for (Candidate &c : candidates) {
            if (const Known *known = cache.object(c.path)) {
                c.wasKnown = true;
                c.known = *known;
                c.path = known->path;
            }
        }
    }

    std::atomic_int opened(0);
    if (candidates.size() < ParallelFrom) {
        for (Candidate &c : candidates) {
            if (cancelled())
                break;
            examine(c, dirFd, opened);
        }
    } else {
        QVector<QPair<int, int>> chunks;
        for (int begin = 0; begin < candidates.size(); begin += ChunkSize)
            chunks.append({begin, qMin(begin + ChunkSize, candidates.size())});
        QtConcurrent::blockingMap(chunks, [&](const QPair<int, int> &chunk) {
            if (cancelled())
                return;
            for (int i = chunk.first; i < chunk.second; ++i)
                examine(candidates[i], dirFd, opened);
        });
    }
#ifndef Q_OS_WIN
    ::close(dirFd);
#endif
    {
        QMutexLocker lock(&knownMutex);
        QCache<QString, Known> &cache = knownFiles();
        for (const Candidate &c : qAsConst(candidates)) {
            if (c.readNow) {
                auto *known = new Known(c.known);
                known->path = c.path;
                cache.insert(c.path, known, knownCost(c.path, *known));
            }
        }
    }
    result.filesOpened = opened.load();
    if (!leftovers.isEmpty())
        result.removedTemporaries = StaleTemporaryFiles::removeStale(dirPath, leftovers);
    if (cancelled()) {
        result.cancelled = true;
        return result;
    }

    struct Keyed
    {
        qint64 captureTime;
        qint64 modified;
        const Candidate *file;
    };
    QVector<Keyed> keyed;
    keyed.reserve(candidates.size());
    for (const Candidate &c : qAsConst(candidates)) {
        if (c.listed)
            keyed.append({c.kind == VideoFile ? wallClockMs(c.known.mtimeNs) : c.known.captureTime, 0, &c});
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const Keyed &a, const Keyed &b) { return a.captureTime > b.captureTime; });
    // The modification time is turned into wall-clock time (a time-zone
    // lookup) only where it decides the order.
    for (auto run = keyed.begin(); run != keyed.end();) {
        const auto runEnd = std::find_if(run, keyed.end(), [&](const Keyed &k) {
            return k.captureTime != run->captureTime;
        });
        if (runEnd - run > 1) {
            // Copies and links of one picture share their time: one lookup.
            qint64 lastNs = 0, lastWall = 0;
            for (auto k = run; k != runEnd; ++k) {
                if (k == run || k->file->known.mtimeNs != lastNs) {
                    lastNs = k->file->known.mtimeNs;
                    lastWall = wallClockMs(lastNs);
                }
                k->modified = lastWall;
            }
            std::sort(run, runEnd, [](const Keyed &a, const Keyed &b) {
                return a.modified != b.modified ? a.modified > b.modified
                                                : a.file->name.compare(b.file->name) < 0;
            });
        }
        run = runEnd;
    }
    result.entries.reserve(keyed.size());
    for (const Keyed &k : qAsConst(keyed))
        result.entries.append(FileEntry{QFileInfo(k.file->path), k.file->known.cameraType, k.file->kind});
    return result;
}
