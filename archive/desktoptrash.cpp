#include "desktoptrash.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#ifndef Q_OS_WIN
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>
#endif

namespace {

// Makes files/ and info/ of the home trash; false, with the reason, when
// they cannot be made.
bool makeTrashFolders(QString *error)
{
#ifdef Q_OS_WIN
    Q_UNUSED(error);
    return true;
#else
    // Qt falls back to a trash below the working folder when the home trash
    // is missing; make it so that the file lands where the desktop looks.
    // When they cannot be made, Qt would still "succeed" into files/ and
    // info/ below the working folder: refuse instead.
    // What is deleted is private: the folders made here are the owner's
    // only, as the trash standard asks. Folders that exist are left as
    // they are.
    const QString trash = DesktopTrash::trashFolder();
    const auto makePrivate = [](const QString &folder) {
        if (QFileInfo(folder).isDir())
            return true;
        if (!QDir().mkpath(QFileInfo(folder).absolutePath()))
            return false;
#ifndef Q_OS_WIN
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0)
            return errno == EEXIST && QFileInfo(folder).isDir();
        return ::chmod(QFile::encodeName(folder).constData(), 0700) == 0;
#else
        return QDir().mkdir(folder);
#endif
    };
    if (trash.isEmpty() || !QDir::isAbsolutePath(trash) || !makePrivate(trash)
        || !makePrivate(trash + QStringLiteral("/files")) || !makePrivate(trash + QStringLiteral("/info"))) {
        if (error)
            *error = DesktopTrash::tr("The trash folder %1 cannot be made").arg(QDir::toNativeSeparators(trash));
        return false;
    }
    return true;
#endif
}

#ifndef Q_OS_WIN

QString systemText(int error)
{
    return QString::fromLocal8Bit(strerror(error));
}

class Fd
{
public:
    explicit Fd(int fd = -1) : fd(fd) {}
    ~Fd() { close(); }
    int close()
    {
        if (fd < 0)
            return 0;
        const int result = ::close(fd);
        fd = -1;
        return result == 0 ? 0 : errno;
    }
    int fd;
};

int writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += n;
        size -= size_t(n);
    }
    return 0;
}

ssize_t readFull(int fd, char *data, size_t size)
{
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, data + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += size_t(n);
    }
    return ssize_t(got);
}

// True when the two files hold the same bytes; read back from the devices,
// so a card that lied about a write shows it here.
bool sameBytes(const QByteArray &a, const QByteArray &b, int *error)
{
    Fd fa(::open(a.constData(), O_RDONLY | O_CLOEXEC));
    Fd fb(::open(b.constData(), O_RDONLY | O_CLOEXEC));
    if (fa.fd < 0 || fb.fd < 0) {
        *error = errno;
        return false;
    }
    // The copy was just written: drop it from the page cache where the
    // system lets us, so the comparison reads what reached the disk.
    ::posix_fadvise(fb.fd, 0, 0, POSIX_FADV_DONTNEED);
    const size_t block = 256 * 1024;
    std::vector<char> ba(block), bb(block);
    for (;;) {
        const ssize_t na = readFull(fa.fd, ba.data(), block);
        const ssize_t nb = readFull(fb.fd, bb.data(), block);
        if (na < 0 || nb < 0) {
            *error = errno;
            return false;
        }
        if (na != nb || std::memcmp(ba.data(), bb.data(), size_t(na)) != 0)
            return false;
        if (na == 0)
            return true;
    }
}

// The mark in our .trashinfo files of a copy from a card; other programs
// ignore keys they do not know, as the trash standard asks of them.
const char CopyMark[] = "X-VELK-CardCopy=true";
// A copy being written: hidden, so no file manager offers it meanwhile.
const char CopyPrefix[] = ".velk-trash-";

// Path= of a .trashinfo: the absolute path, percent-encoded as a URI path.
QByteArray trashInfo(const QString &original)
{
    return QByteArrayLiteral("[Trash Info]\nPath=")
        + QFile::encodeName(original).toPercentEncoding("/")
        + QByteArrayLiteral("\nDeletionDate=")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1()
        + '\n' + CopyMark + '\n';
}

// The original path of a .trashinfo, or "" when it names none.
QString originalPath(const QByteArray &info)
{
    for (const QByteArray &line : info.split('\n')) {
        if (line.startsWith("Path="))
            return QFile::decodeName(QByteArray::fromPercentEncoding(line.mid(5).trimmed()));
    }
    return QString();
}

// True when the file at copy is shorter than the one at original and
// holds its first bytes: a copy cut off midway.
bool isCutCopyOf(const QByteArray &copy, const QByteArray &original)
{
    struct stat a, b;
    if (::lstat(copy.constData(), &a) != 0 || ::stat(original.constData(), &b) != 0 || !S_ISREG(a.st_mode)
        || !S_ISREG(b.st_mode) || a.st_size >= b.st_size)
        return false;
    Fd fa(::open(copy.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    Fd fb(::open(original.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fa.fd < 0 || fb.fd < 0)
        return false;
    const size_t block = 256 * 1024;
    std::vector<char> ba(block), bb(block);
    for (;;) {
        const ssize_t na = readFull(fa.fd, ba.data(), block);
        if (na <= 0)
            return na == 0;
        if (readFull(fb.fd, bb.data(), size_t(na)) != na || std::memcmp(ba.data(), bb.data(), size_t(na)) != 0)
            return false;
    }
}

// Locked while a copy is on its way, so that another instance's start does
// not take it for a leftover: the trash folder itself, so no file of ours
// lies in the trash for it.
int openLock()
{
    return ::open(QFile::encodeName(DesktopTrash::trashFolder()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

void syncFolder(const QByteArray &folder)
{
    Fd dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd >= 0)
        ::fsync(dir.fd);
}

#endif

} // namespace

QString DesktopTrash::trashFolder()
{
#ifdef Q_OS_WIN
    return QString();
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Trash");
#endif
}

bool DesktopTrash::moveToTrash(const QString &path, QString *error)
{
    if (!makeTrashFolders(error))
        return false;
    QFile file(path);
    if (file.moveToTrash())
        return true;
    if (error)
        *error = file.errorString().isEmpty()
            ? QCoreApplication::translate("DesktopTrash", "无法移到回收站")
            : file.errorString();
    return false;
}

bool DesktopTrash::copyToTrash(const QString &path, QString *error)
{
#ifdef Q_OS_WIN
    // The recycle bin takes files from removable drives by itself.
    return moveToTrash(path, error);
#else
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QString original = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QByteArray source = QFile::encodeName(original);
    struct stat st;
    if (::lstat(source.constData(), &st) != 0)
        return fail(systemText(errno));
    if (S_ISLNK(st.st_mode)) {
        if (::unlink(source.constData()) != 0)
            return fail(systemText(errno));
        return true;
    }
    if (!S_ISREG(st.st_mode))
        return fail(DesktopTrash::tr("不是普通文件"));
    if (!makeTrashFolders(error))
        return false;

    // Held shared until the copy is done: a start's sweep of another
    // instance leaves this copy's entry alone meanwhile.
    Fd lock(openLock());
    if (lock.fd >= 0)
        ::flock(lock.fd, LOCK_SH);

    // The .trashinfo is made first, exclusively: it reserves the name in
    // files/ as the freedesktop trash standard has every program do.
    const QString trash = trashFolder();
    const QFileInfo name(original);
    QByteArray infoPath;
    QByteArray copyPath;
    Fd info;
    for (int n = 0; n < 10000 && info.fd < 0; ++n) {
        const QString candidate = n == 0 ? name.fileName()
            : name.suffix().isEmpty() ? QStringLiteral("%1.%2").arg(name.fileName()).arg(n)
                                      : QStringLiteral("%1.%2.%3").arg(name.completeBaseName()).arg(n).arg(name.suffix());
        infoPath = QFile::encodeName(trash + QStringLiteral("/info/") + candidate + QStringLiteral(".trashinfo"));
        copyPath = QFile::encodeName(trash + QStringLiteral("/files/") + candidate);
        info.fd = ::open(infoPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (info.fd < 0 && errno != EEXIST)
            return fail(DesktopTrash::tr("无法写入回收站 %1：%2").arg(QDir::toNativeSeparators(trash), systemText(errno)));
        struct stat taken;
        if (info.fd >= 0 && ::lstat(copyPath.constData(), &taken) == 0) {
            info.close();
            ::unlink(infoPath.constData());
        }
    }
    if (info.fd < 0)
        return fail(DesktopTrash::tr("无法写入回收站 %1：%2").arg(QDir::toNativeSeparators(trash), systemText(EEXIST)));

    // Whatever goes wrong from here leaves nothing half in the trash. The
    // bytes go to a hidden name first and get the entry's name only once
    // they are on the disk and compared: a kill midway leaves no picture
    // that a file manager would offer to restore.
    QByteArray partPath;
    bool copied = false;
    auto undo = [&](const QString &why) {
        info.close();
        if (copied)
            ::unlink(partPath.constData());
        ::unlink(infoPath.constData());
        return fail(why);
    };
    auto trashProblem = [&](int errorNumber) {
        return DesktopTrash::tr("无法复制到回收站 %1：%2").arg(QDir::toNativeSeparators(trash), systemText(errorNumber));
    };

    const QByteArray infoText = trashInfo(original);
    if (int e = writeAll(info.fd, infoText.constData(), size_t(infoText.size())))
        return undo(trashProblem(e));
    if (::fsync(info.fd) != 0 && errno != EINVAL)
        return undo(trashProblem(errno));
    if (int e = info.close())
        return undo(trashProblem(e));

    {
        Fd in(::open(source.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (in.fd < 0)
            return undo(systemText(errno));
        Fd out;
        for (int n = 0; n < 100 && out.fd < 0; ++n) {
            partPath = QFile::encodeName(trash + QStringLiteral("/files/") + QLatin1String(CopyPrefix)
                                         + QString::number(QRandomGenerator::global()->generate64() % 1000000000000ULL, 36));
            out.fd = ::open(partPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 0777);
            if (out.fd < 0 && errno != EEXIST)
                return undo(trashProblem(errno));
        }
        if (out.fd < 0)
            return undo(trashProblem(EEXIST));
        copied = true;
        std::vector<char> block(256 * 1024);
        for (;;) {
            const ssize_t got = ::read(in.fd, block.data(), block.size());
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return undo(systemText(errno));
            if (got == 0)
                break;
            if (int e = writeAll(out.fd, block.data(), size_t(got)))
                return undo(trashProblem(e));
        }
        // The file manager shows and restores it with its own time.
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::futimens(out.fd, times);
        // The card's file goes next: the copy must be on the disk first.
        if (::fsync(out.fd) != 0 && errno != EINVAL)
            return undo(trashProblem(errno));
        if (int e = out.close())
            return undo(trashProblem(e));
    }
    int compareError = 0;
    if (!sameBytes(source, partPath, &compareError))
        return undo(compareError ? systemText(compareError)
                                 : DesktopTrash::tr("回收站中的副本与相机中的文件不一致"));
    if (::rename(partPath.constData(), copyPath.constData()) != 0)
        return undo(trashProblem(errno));
    partPath = copyPath;
    syncFolder(QFile::encodeName(trash + QStringLiteral("/files")));
    if (::unlink(source.constData()) != 0 && errno != ENOENT)
        return undo(systemText(errno));
    return true;
#endif
}

QStringList DesktopTrash::removeLeftovers(const std::function<bool(const QString &)> &onCard)
{
    QStringList removed;
#ifndef Q_OS_WIN
    const QString trash = trashFolder();
    const QDir files(trash + QStringLiteral("/files"));
    const QDir infos(trash + QStringLiteral("/info"));
    if (trash.isEmpty() || !infos.exists())
        return removed;
    // A copy of another instance still at work holds the lock shared.
    Fd lock(openLock());
    if (lock.fd < 0 || ::flock(lock.fd, LOCK_EX | LOCK_NB) != 0)
        return removed;
    const auto remove = [&](const QString &path) {
        if (::unlink(QFile::encodeName(path).constData()) == 0)
            removed << path;
    };
    for (const QString &name : files.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.startsWith(QLatin1String(CopyPrefix)))
            remove(files.filePath(name));
    }
    for (const QString &name : infos.entryList({QStringLiteral("*.trashinfo")}, QDir::Files | QDir::Hidden)) {
        const QString infoPath = infos.filePath(name);
        QFile file(infoPath);
        if (file.size() > 64 * 1024 || !file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = file.readAll();
        file.close();
        const QString copy = files.filePath(name.chopped(int(strlen(".trashinfo"))));
        struct stat st;
        const bool hasFile = ::lstat(QFile::encodeName(copy).constData(), &st) == 0;
        // Every program makes the .trashinfo first and writes it at once: an
        // empty one without its file is a delete killed in between.
        if (text.isEmpty() && !hasFile) {
            remove(infoPath);
            continue;
        }
        const QString original = originalPath(text);
        if (original.isEmpty())
            continue;
        const bool ours = text.contains(CopyMark);
        // Older entries carry no mark: only a copy from a card still there
        // can be ours, as nothing else puts a card's file in this trash.
        const bool cardFileThere = QFileInfo::exists(original) && onCard && onCard(original);
        if (!hasFile) {
            if (ours || cardFileThere)
                remove(infoPath);
        } else if (cardFileThere && isCutCopyOf(QFile::encodeName(copy), QFile::encodeName(original))) {
            remove(copy);
            remove(infoPath);
        }
    }
#else
    Q_UNUSED(onCard);
#endif
    return removed;
}
