#include "folderlisting.h"

#include "camerafilereader.h"

#include <QCache>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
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
    qint64 size;
    qint64 mtimeNs;
    QString cameraType;
    qint64 captureTime;
};

// Bounded by bytes: some 300 bytes a file, so a card of 100,000 pictures
// fits in a tenth of it.
const int KnownCacheBytes = 32 * 1024 * 1024;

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
    qint64 mtimeNs = 0;
    QString cameraType;
    qint64 captureTime = 0;
    bool listed = false;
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
void readFields(QIODevice &file, const QString &name, QString *type, qint64 *captureTime)
{
    *type = CameraFileReader::readCameraTypeAndTime(file, captureTime);
    const FileKind kind = CameraFileReader::fileKindForName(name);
    if (kind != CameraPicture)
        *captureTime = CameraFileReader::readCaptureTime(file, kind);
}

bool lookUp(const QString &path, qint64 size, qint64 mtimeNs, Known *known)
{
    QMutexLocker lock(&knownMutex);
    const Known *hit = knownFiles().object(path);
    if (!hit || hit->size != size || hit->mtimeNs != mtimeNs)
        return false;
    *known = *hit;
    return true;
}

void remember(const QString &path, const Known &known)
{
    QMutexLocker lock(&knownMutex);
    knownFiles().insert(path, new Known(known), knownCost(path, known));
}

// Fills in one candidate: stat (never open) to keep only regular files and
// to key the cache, then open only what the cache does not know.
void examine(Candidate &c, int dirFd, std::atomic_int &opened)
{
#ifdef Q_OS_WIN
    Q_UNUSED(dirFd);
    const QFileInfo info(c.path);
    if (!info.isFile())
        return;
    const qint64 size = info.size();
    const qint64 mtimeNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
#else
    struct stat st;
    const QByteArray localName = QFile::encodeName(c.name);
    if (::fstatat(dirFd, localName.constData(), &st, 0) != 0 || !S_ISREG(st.st_mode))
        return;
    const qint64 size = st.st_size;
    const qint64 mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
#endif
    c.mtimeNs = mtimeNs;
    Known known;
    if (!lookUp(c.path, size, mtimeNs, &known)) {
        known = Known{size, mtimeNs, QString(), 0};
#ifdef Q_OS_WIN
        QFile file(c.path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return;
        ++opened;
        readFields(file, c.name, &known.cameraType, &known.captureTime);
#else
        // Non-blocking and checked again once open: the entry may have
        // become a FIFO since the stat.
        const int fd = ::openat(dirFd, localName.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat opened_st;
        if (::fstat(fd, &opened_st) != 0 || !S_ISREG(opened_st.st_mode)) {
            ::close(fd);
            return;
        }
        ++opened;
        {
            PreadDevice file(fd, opened_st.st_size);
            readFields(file, c.name, &known.cameraType, &known.captureTime);
        }
        ::close(fd);
#endif
        remember(c.path, known);
    }
    c.cameraType = known.cameraType;
    c.captureTime = known.captureTime;
    c.listed = known.cameraType == AcceptedCameraType;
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

bool FolderListing::acceptsName(const QString &name)
{
    return !name.startsWith(QLatin1Char('.')) && name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)
        && name.contains(QLatin1String(".jpg"));
}

void FolderListing::clearCache()
{
    QMutexLocker lock(&knownMutex);
    knownFiles().clear();
}

FolderListing::Result FolderListing::list(const QString &folder, const std::atomic_bool *cancel)
{
    Result result;
    auto cancelled = [&]() { return cancel && cancel->load(); };
    if (folder.isEmpty())
        return result;
    const QString dirPath = QDir::cleanPath(QDir(folder).absolutePath());
    const QString prefix = dirPath.endsWith(QLatin1Char('/')) ? dirPath : dirPath + QLatin1Char('/');

    QVector<Candidate> candidates;
#ifdef Q_OS_WIN
    const int dirFd = -1;
    QDirIterator it(dirPath, QDir::Files | QDir::System);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (acceptsName(name))
            candidates.append({name, prefix + name});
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
        if (raw[0] == '.' || !std::strstr(raw, ".jpg"))
            continue;
        const QString name = QFile::decodeName(raw);
        if (acceptsName(name))
            candidates.append({name, prefix + name});
    }
    ::closedir(dir);
#endif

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
    result.filesOpened = opened.load();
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
            keyed.append({c.captureTime, 0, &c});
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
            for (auto k = run; k != runEnd; ++k)
                k->modified = wallClockMs(k->file->mtimeNs);
            std::sort(run, runEnd, [](const Keyed &a, const Keyed &b) {
                return a.modified != b.modified ? a.modified > b.modified
                                                : a.file->name.compare(b.file->name) < 0;
            });
        }
        run = runEnd;
    }
    result.entries.reserve(keyed.size());
    for (const Keyed &k : qAsConst(keyed))
        result.entries.append(FileEntry{QFileInfo(k.file->path), k.file->cameraType});
    return result;
}
