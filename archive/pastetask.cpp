#include "pastetask.h"

#include "cutjournal.h"

#include "fileidentity.h"

#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#ifdef Q_OS_WIN
#include <QSaveFile>
#include <QTemporaryFile>
#include <io.h>
#else
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const qint64 BlockSize = 256 * 1024;

// What went wrong, in terms a user can act on. The side (source or
// target) of the failing step decides between look-alike errors: EIO on
// the source is most often a camera pulled out, on the target a full or
// failing disk.
enum class Problem {
    None,
    SourceGone,
    SourceUnreadable,
    SourceDenied,
    SourceNotFile,
    SourceChanged,
    TargetExists,
    TargetIsSource,
    TargetFull,
    TargetTooLarge,
    TargetReadOnly,
    TargetDenied,
    TargetFolderGone,
    TargetUnwritable,
    Other
};

struct Outcome
{
    Problem problem = Problem::None;
    int error = 0;  // errno of the failing step, for Other
    QString detail; // the system's own text, where there is no errno
};

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString reasonText(const Outcome &outcome)
{
    switch (outcome.problem) {
    case Problem::None:
        return QString();
    case Problem::SourceGone:
        return PasteTask::tr("原文件已不存在。");
    case Problem::SourceUnreadable:
        return PasteTask::tr("无法读取原文件：相机或磁盘可能已断开连接。");
    case Problem::SourceDenied:
        return PasteTask::tr("没有读取原文件的权限。");
    case Problem::SourceNotFile:
        return PasteTask::tr("原文件不是普通文件。");
    case Problem::SourceChanged:
        return PasteTask::tr("复制时原文件发生了变化。");
    case Problem::TargetExists:
        return PasteTask::tr("目标文件夹中已有同名项目。");
    case Problem::TargetIsSource:
        return PasteTask::tr("目标就是原文件本身。");
    case Problem::TargetFull:
        return PasteTask::tr("目标磁盘已满。");
    case Problem::TargetTooLarge:
        return PasteTask::tr("文件太大，目标磁盘无法存放。");
    case Problem::TargetReadOnly:
        return PasteTask::tr("目标磁盘为只读。");
    case Problem::TargetDenied:
        return PasteTask::tr("没有写入目标文件夹的权限。");
    case Problem::TargetFolderGone:
        return PasteTask::tr("目标文件夹已不存在。");
    case Problem::TargetUnwritable:
        return PasteTask::tr("无法写入目标磁盘：它可能已断开连接或已损坏。");
    case Problem::Other:
        break;
    }
    return PasteTask::tr("复制失败：%1").arg(outcome.detail.isEmpty() ? systemText(outcome.error) : outcome.detail);
}

#ifndef Q_OS_WIN

Outcome sourceProblem(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return {Problem::SourceGone, error, {}};
    case EACCES:
    case EPERM:
        return {Problem::SourceDenied, error, {}};
    case EIO:
    case ENXIO:
    case ENODEV:
    case ENOTCONN:
    case ESHUTDOWN:
    case ENOMEDIUM:
    case ESTALE:
        return {Problem::SourceUnreadable, error, {}};
    default:
        return {Problem::Other, error, {}};
    }
}

Outcome targetProblem(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return {Problem::TargetFull, error, {}};
    case EFBIG:
        return {Problem::TargetTooLarge, error, {}};
    case EROFS:
        return {Problem::TargetReadOnly, error, {}};
    case EACCES:
    case EPERM:
        return {Problem::TargetDenied, error, {}};
    case ENOENT:
    case ENOTDIR:
        return {Problem::TargetFolderGone, error, {}};
    case EEXIST:
    case EISDIR:
    case ENOTEMPTY:
        return {Problem::TargetExists, error, {}};
    case EIO:
    case ENXIO:
    case ENODEV:
    case ENOTCONN:
    case ESHUTDOWN:
    case ENOMEDIUM:
    case ESTALE:
        return {Problem::TargetUnwritable, error, {}};
    default:
        return {Problem::Other, error, {}};
    }
}

// The temporary copy beside the target: closed and removed unless it was
// given the target's name.
class TemporaryCopy
{
public:
    explicit TemporaryCopy(const QString &folder)
        : path(QFile::encodeName(folder + QStringLiteral("/.velk-paste-XXXXXX")))
    {
        fd = ::mkostemp(path.data(), O_CLOEXEC);
        if (fd < 0)
            error = errno;
    }
    ~TemporaryCopy()
    {
        if (fd >= 0)
            ::close(fd);
        if (!kept && error == 0)
            ::unlink(path.constData());
    }
    // Closing reports what a network or FUSE file system kept back.
    int close()
    {
        const int result = ::close(fd);
        fd = -1;
        return result == 0 ? 0 : errno;
    }

    QByteArray path;
    int fd = -1;
    int error = 0;
    bool kept = false;
};

// Renames without ever replacing what is at to. File systems without
// RENAME_NOREPLACE (FUSE drivers, FAT) get a hard link where they have
// them, and otherwise a look just before a plain rename.
int renameNoReplace(const char *from, const char *to)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
#endif
    if (::link(from, to) == 0) {
        ::unlink(from);
        return 0;
    }
    if (errno == EEXIST)
        return EEXIST;
    struct stat st;
    if (::lstat(to, &st) == 0)
        return EEXIST;
    return ::rename(from, to) == 0 ? 0 : errno;
}

int readSome(int fd, char *buffer, qint64 size)
{
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size_t(size));
        if (n >= 0 || errno != EINTR)
            return n >= 0 ? int(n) : -1;
    }
}

int writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += n;
        size -= n;
    }
    return 0;
}

class OpenFile
{
public:
    explicit OpenFile(int fd) : fd(fd) {}
    ~OpenFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
    const int fd;
};

Outcome copyContent(const QString &source, const QString &target, bool replace)
{
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);

    // lstat: a link at the target, even a dangling one, holds the name.
    struct stat old;
    const bool taken = ::lstat(to.constData(), &old) == 0;
    if (taken && (!replace || S_ISDIR(old.st_mode)))
        return {Problem::TargetExists, EEXIST, {}};
    if (taken && FileIdentity::sameFile(source, target))
        return {Problem::TargetIsSource, 0, {}};

    // Looked at before opening: opening a FIFO would wait for a writer.
    struct stat info;
    if (::stat(from.constData(), &info) != 0)
        return sourceProblem(errno);
    if (!S_ISREG(info.st_mode))
        return {Problem::SourceNotFile, 0, {}};
    OpenFile in(::open(from.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (in.fd < 0)
        return sourceProblem(errno);
    if (::fstat(in.fd, &info) != 0)
        return sourceProblem(errno);
    if (!S_ISREG(info.st_mode))
        return {Problem::SourceNotFile, 0, {}};

    // Written beside the target and renamed to its name once complete and
    // on disk: until then an old target stays as it was.
    TemporaryCopy copy(QFileInfo(target).absolutePath());
    if (copy.fd < 0)
        return targetProblem(copy.error);
    std::vector<char> block(static_cast<size_t>(BlockSize));
    qint64 total = 0;
    for (;;) {
        const int got = readSome(in.fd, block.data(), BlockSize);
        if (got < 0)
            return sourceProblem(errno);
        if (got == 0)
            break;
        if (const int error = writeAll(copy.fd, block.data(), got))
            return targetProblem(error);
        total += got;
    }
    if (total != qint64(info.st_size))
        return {Problem::SourceChanged, 0, {}};
    // An overwritten file keeps its permissions; a new one takes the
    // source's. FAT has none to set, which is no failure.
    const mode_t mode = taken && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : (info.st_mode & 0777);
    ::fchmod(copy.fd, mode);
    // A cut removes the source next: the copy must survive a power cut.
    if (::fsync(copy.fd) != 0 && errno != EINVAL && errno != EOPNOTSUPP)
        return targetProblem(errno);
    if (const int error = copy.close())
        return targetProblem(error);

    // rename() replaces a link itself and never writes through it.
    const int error = replace ? (::rename(copy.path.constData(), to.constData()) == 0 ? 0 : errno)
                              : renameNoReplace(copy.path.constData(), to.constData());
    if (error)
        return targetProblem(error);
    copy.kept = true;
    return {};
}

// Why a copied file's source is still there; empty when it is gone.
QString removeSource(const QString &source)
{
    if (::unlink(QFile::encodeName(source).constData()) == 0 || errno == ENOENT)
        return QString();
    switch (errno) {
    case EROFS:
        return PasteTask::tr("已复制，但原文件所在的磁盘为只读，原文件仍在原处。");
    case EACCES:
    case EPERM:
        return PasteTask::tr("已复制，但没有删除原文件的权限，原文件仍在原处。");
    case EIO:
    case ENXIO:
    case ENODEV:
    case ENOTCONN:
    case ESHUTDOWN:
    case ENOMEDIUM:
        return PasteTask::tr("已复制，但无法删除原文件：相机或磁盘可能已断开连接。");
    default:
        return PasteTask::tr("已复制，但无法删除原文件：%1").arg(systemText(errno));
    }
}

#else // Q_OS_WIN

// Copies all of in to out and puts it on the disk.
bool copyAll(QFile &in, QFileDevice &out)
{
    const qint64 expected = in.size();
    QByteArray block(int(BlockSize), Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 got = in.read(block.data(), BlockSize);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        if (out.write(block.constData(), got) != got)
            return false;
        total += got;
    }
    return total == expected && out.flush() && _commit(out.handle()) == 0;
}

Outcome failedWith(const QFileDevice &in, const QFileDevice &out)
{
    const QString text = in.error() != QFileDevice::NoError ? in.errorString() : out.errorString();
    return {Problem::Other, 0, text};
}

Outcome copyContent(const QString &source, const QString &target, bool replace)
{
    if (!QFileInfo::exists(source))
        return {Problem::SourceGone, 0, {}};
    if (!QFileInfo(source).isFile())
        return {Problem::SourceNotFile, 0, {}};
    if (FileIdentity::nameTaken(target) && (!replace || QFileInfo(target).isDir()))
        return {Problem::TargetExists, 0, {}};
    if (replace && FileIdentity::sameFile(source, target))
        return {Problem::TargetIsSource, 0, {}};
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return {Problem::Other, 0, in.errorString()};

    const bool replaceLink = replace && QFileInfo(target).isSymLink();
    if (replace && !replaceLink) {
        // Unbuffered, and copyAll() flushes and syncs before commit():
        // QSaveFile can commit after its last buffered write failed.
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return failedWith(in, out);
        if (!copyAll(in, out)) {
            out.cancelWriting();
            return failedWith(in, out);
        }
        if (!out.commit())
            return failedWith(in, out);
        return {};
    }
    QTemporaryFile out(QFileInfo(target).absolutePath() + QStringLiteral("/.velk-paste-XXXXXX"));
    out.setAutoRemove(true);
    if (!out.open() || !copyAll(in, out))
        return failedWith(in, out);
    out.setPermissions(in.permissions());
    if (replaceLink && !QFile::remove(target))
        return {Problem::Other, 0, QFile(target).errorString()};
    if (!out.rename(target))
        return failedWith(in, out);
    out.setAutoRemove(false);
    return {};
}

QString removeSource(const QString &source)
{
    QFile file(source);
    if (file.remove() || !file.exists())
        return QString();
    return PasteTask::tr("已复制，但无法删除原文件：%1").arg(file.errorString());
}

#endif

} // namespace

PasteTask::PasteTask(QVector<Item> items, qint8 mode)
    : items(std::move(items))
    , mode(mode)
{
}

QFuture<PasteTask::Result> PasteTask::start() const
{
    const PasteTask task = *this;
    return QtConcurrent::run(QThreadPool::globalInstance(), [task]() { return task.run(); });
}

PasteTask::Result PasteTask::run() const
{
    Result result;
    // Noted until the cut has ended: killed between its copies and its
    // removals, it would leave each file in both folders.
    std::unique_ptr<CutJournal> journal;
    if (mode == ModeCut) {
        QVector<CutJournal::Move> moves;
        for (const Item &item : items)
            moves.append({item.source, item.target});
        journal = std::make_unique<CutJournal>(moves);
    }
    QVector<const Item *> moved;
    for (const Item &item : items) {
        // The same file under another spelling of its path: copying it
        // onto itself gains nothing, and a cut would then remove it.
        if (FileIdentity::sameFile(item.source, item.target))
            continue;
        QString reason;
        if (!copyFile(item.source, item.target, item.replace, &reason)) {
            ++result.failed;
            result.failures.append({item.source, reason});
            continue;
        }
        ++result.pasted;
        moved.append(&item);
    }
    // A cut that could not paste everything keeps every source: the user
    // finds all of them where they were and nothing is lost.
    if (mode != ModeCut || result.failed > 0)
        return result;
    for (const Item *item : qAsConst(moved)) {
        const QFileInfo source(item->source);
        const QFileInfo copied(item->target);
        QString reason;
        if (!copied.isFile() || copied.size() != source.size())
            reason = reasonText({Problem::SourceChanged, 0, {}});
        else
            reason = removeSource(item->source);
        if (!reason.isEmpty()) {
            ++result.failed;
            result.failures.append({item->source, reason});
        }
    }
    return result;
}

bool PasteTask::copyFile(const QString &source, const QString &target, bool replace, QString *reason)
{
    const Outcome outcome = copyContent(source, target, replace);
    if (reason)
        *reason = reasonText(outcome);
    return outcome.problem == Problem::None;
}

QString PasteTask::keepBothTarget(const QString &targetFolder, const QString &fileName,
                                  const QStringList &taken)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : fileName.mid(dot);
    const QString base = targetFolder + (dot < 0 ? fileName : fileName.left(dot));
    // On a card x_N1.jpg and X_N1.JPG are one name: the second copy would fail.
    const Qt::CaseSensitivity sameName =
        FileIdentity::ignoresCase(targetFolder) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int n = 1;; ++n) {
        const QString candidate = base + QStringLiteral("_N%1").arg(n) + extension;
        if (!FileIdentity::nameTaken(candidate) && !taken.contains(candidate, sameName))
            return candidate;
    }
}
