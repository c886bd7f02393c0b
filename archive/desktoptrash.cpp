#include "desktoptrash.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef Q_OS_WIN
#include <cerrno>
#include <cstring>
#include <fcntl.h>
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
    const QString trash = DesktopTrash::trashFolder();
    if (trash.isEmpty() || !QDir::isAbsolutePath(trash) || !QDir().mkpath(trash + QStringLiteral("/files"))
        || !QDir().mkpath(trash + QStringLiteral("/info"))) {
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

// Path= of a .trashinfo: the absolute path, percent-encoded as a URI path.
QByteArray trashInfo(const QString &original)
{
    return QByteArrayLiteral("[Trash Info]\nPath=")
        + QFile::encodeName(original).toPercentEncoding("/")
        + QByteArrayLiteral("\nDeletionDate=")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1()
        + '\n';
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

    // Whatever goes wrong from here leaves nothing half in the trash.
    bool copied = false;
    auto undo = [&](const QString &why) {
        info.close();
        if (copied)
            ::unlink(copyPath.constData());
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
        Fd out(::open(copyPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 0777));
        if (out.fd < 0)
            return undo(trashProblem(errno));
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
    if (!sameBytes(source, copyPath, &compareError))
        return undo(compareError ? systemText(compareError)
                                 : DesktopTrash::tr("回收站中的副本与相机中的文件不一致"));
    if (::unlink(source.constData()) != 0 && errno != ENOENT)
        return undo(systemText(errno));
    return true;
#endif
}
