/*
 * Builds test volumes and takes them down again. A tmpfs volume goes through PrivateMount. The
 * other kinds are an image file that is formatted, attached to a loop device and mounted by a FUSE
 * driver. mount() calls format(), attach() and mountFuse() in that order, then detaches the loop
 * device, starts a shell watcher and records the FUSE connection number. unmount(), which the
 * destructor also calls, releases a stopped driver, removes the mounts of mountAgain() and the
 * main mount, and ends the watcher. Every outside tool runs through run(), and any step that fails
 * leaves its reason in lastError.
 */
#include "realvolume.h"

#include "privatemount.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The formatting and mount tools live in the system folders, which a
// plain PATH may leave out.
QString findTool(const QString &name)
{
    // Searches PATH first, then the four system folders, and returns "" when the tool is in
    // neither.
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                                     QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
    return path;
}

struct Tools
{
    const char *format;
    const char *mount;
    const char *package;
};

// Every kind except ExFat gets the vfat tools, Tmpfs included; problem() returns before asking for
// Tmpfs.
Tools toolsOf(RealVolume::Kind kind)
{
    if (kind == RealVolume::ExFat)
        return {"mkfs.exfat", "mount.exfat-fuse", "exfatprogs and exfat-fuse"};
    return {"mkfs.vfat", "fusefat", "dosfstools and fusefat"};
}

} // namespace

QString RealVolume::kindName(Kind kind)
{
    switch (kind) {
    case Tmpfs:
        return QStringLiteral("tmpfs");
    case ExFat:
        return QStringLiteral("exfat");
    case Vfat:
        return QStringLiteral("vfat");
    }
    return QString();
}

// The checks run in a fixed order and stop at the first reason found. The namespace comes first,
// and tmpfs needs nothing more, so for Tmpfs the namespace result is the whole answer.
QString RealVolume::problem(Kind kind, const char *marker)
{
    const QString namespaceProblem = PrivateMount::problem(marker);
    if (!namespaceProblem.isEmpty() || kind == Tmpfs)
        return namespaceProblem;

    const Tools tools = toolsOf(kind);
    for (const char *tool : {tools.format, tools.mount}) {
        if (findTool(QString::fromLatin1(tool)).isEmpty())
            return QStringLiteral("%1 is missing (install %2)").arg(QLatin1String(tool), QLatin1String(tools.package));
    }
    if (findTool(QStringLiteral("losetup")).isEmpty())
        return QStringLiteral("losetup is missing (install mount)");
    if (!QFileInfo::exists(QStringLiteral("/dev/loop-control")) && !QFileInfo::exists(QStringLiteral("/dev/loop0")))
        return QStringLiteral("no loop devices here (/dev/loop-control is missing)");
    // A container may show /dev/fuse without letting anyone use it.
    const int fuse = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (fuse < 0)
        return QStringLiteral("FUSE is not available (/dev/fuse cannot be opened)");
    ::close(fuse);
    QProcess probe;
    probe.start(findTool(QStringLiteral("losetup")), {QStringLiteral("-f")});
    // waitForFinished is also false when losetup could not start. A nonzero exit or no end within
    // 10 s both count as no free device.
    if (!probe.waitForFinished(10000) || probe.exitCode() != 0)
        return QStringLiteral("no free loop device");
    return QString();
}

RealVolume::RealVolume(Kind kind, int sizeMiB)
    : volumeKind(kind)
    , sizeMiB(sizeMiB)
{
}

RealVolume::~RealVolume()
{
    unmount();
}

// Output and errors share one channel, so the error text shows whatever the tool printed. When
// findTool finds nothing, the bare name is started, and a failure to start then reaches lastError
// through errorString(). The process gets 30 s.
bool RealVolume::run(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    const QString path = findTool(program);
    process.start(path.isEmpty() ? program : path, arguments);
    const bool finished = process.waitForFinished(30000);
    const QString text = QString::fromLocal8Bit(process.readAll()).trimmed();
    if (output)
        *output = text;
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    if (!finished)
        process.kill();
    lastError = QStringLiteral("%1 %2 failed: %3")
                    .arg(program, arguments.join(QLatin1Char(' ')),
                         text.isEmpty() ? process.errorString() : text);
    return false;
}

bool RealVolume::format(const QString &image)
{
    QFile file(image);
    // The size in bytes is sizeMiB shifted left by 20; the default 48 gives 50331648.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !file.resize(qint64(sizeMiB) << 20)) {
        lastError = QStringLiteral("cannot make the image %1: %2").arg(image, file.errorString());
        return false;
    }
    file.close();
    if (volumeKind == ExFat)
        return run(QStringLiteral("mkfs.exfat"), {QStringLiteral("-L"), QStringLiteral("VELKCAM"), image});
    // FAT32 as on the camera's cards; it needs some 33 MiB at least.
    return run(QStringLiteral("mkfs.vfat"),
               {sizeMiB >= 40 ? QStringLiteral("-F32") : QStringLiteral("-F16"), QStringLiteral("-n"),
                QStringLiteral("VELKCAM"), image});
}

bool RealVolume::attach(const QString &image)
{
    QString device;
    if (!run(QStringLiteral("losetup"), {QStringLiteral("-f"), QStringLiteral("--show"), image}, &device))
        return false;
    // losetup --show prints the device it picked; only the last line of the merged output is kept,
    // so any text printed before it is skipped.
    loopDevice = device.section(QLatin1Char('\n'), -1).trimmed();
    return !loopDevice.isEmpty();
}

bool RealVolume::mountFuse()
{
    // Both drivers are given the block device, as a desktop does; fsname
    // makes fusefat name it as the mount's source too.
    if (volumeKind == ExFat)
        return run(QStringLiteral("mount.exfat-fuse"), {loopDevice, point});
    return run(QStringLiteral("fusefat"),
               {QStringLiteral("-o"), QStringLiteral("rw+,fsname=") + loopDevice, loopDevice, point});
}

bool RealVolume::isMountPoint() const
{
    // rootPath() is the root of the mount that holds point, so it equals point only when point is
    // itself a mount's root.
    return QStorageInfo(point).rootPath() == point;
}

bool RealVolume::mount(const QString &mountPoint)
{
    // A second mount() without unmount() is refused, so the image and loop device of the first are
    // never replaced.
    if (mounted) {
        lastError = QStringLiteral("already mounted at %1").arg(point);
        return false;
    }
    if (!work.isValid()) {
        lastError = QStringLiteral("no temporary folder: %1").arg(work.errorString());
        return false;
    }
    // An empty mountPoint gives <work>/mnt. The path is cleaned and made absolute so that it
    // compares equal to QStorageInfo's rootPath in isMountPoint().
    point = QDir::cleanPath(QDir(mountPoint.isEmpty() ? work.filePath(QStringLiteral("mnt")) : mountPoint)
                                .absolutePath());
    if (!QDir().mkpath(point)) {
        lastError = QStringLiteral("cannot make the mount point %1").arg(point);
        return false;
    }

    // The size option reads, for example, "size=48m" for the default size.
    if (volumeKind == Tmpfs) {
        mounted = PrivateMount::mountTmpfs(point, QStringLiteral("size=%1m").arg(sizeMiB),
                                           QStringLiteral("velkcam"));
        if (!mounted)
            lastError = QStringLiteral("cannot mount a tmpfs at %1").arg(point);
        return mounted;
    }

    const QString image = imagePath();
    if (!format(image) || !attach(image))
        return false;
    // When the driver fails, the loop device is detached again; the image file stays in work until
    // the object goes.
    if (!mountFuse()) {
        run(QStringLiteral("losetup"), {QStringLiteral("-d"), loopDevice});
        loopDevice.clear();
        return false;
    }
    // mounted is set before the check below, so that the unmount() after a failed check goes
    // through umount and stops the watcher.
    mounted = true;
    // Detached now, the loop device goes away by itself once the driver
    // lets go of it, and a later detach can never hit a device that someone
    // else attached since.
    run(QStringLiteral("losetup"), {QStringLiteral("-d"), loopDevice});
    // The driver runs on after a test that crashed or was killed, holding
    // the mount and the loop device: a watcher unmounts once this process
    // is gone, which ends the driver too.
    QProcess::startDetached(QStringLiteral("sh"),
                            {QStringLiteral("-c"),
                             QStringLiteral("while kill -0 \"$1\" 2>/dev/null; do sleep 1; done; umount -l \"$2\""),
                             QStringLiteral("realvolume-watch"), QString::number(QCoreApplication::applicationPid()),
                             point},
                            QString(), &watcher);
    // This check runs after the loop device has been detached and the watcher started; a failure
    // here unmounts, which also ends the watcher.
    if (!isMountPoint()) {
        lastError = QStringLiteral("%1 did not show up as a mount").arg(point);
        unmount();
        return false;
    }
    // The kernel names a FUSE connection by the mount's device number.
    struct stat st;
    // When stat fails, connection stays 0 and unplug() then refuses. For device 0:53 the number is
    // (0 << 20) | 53 = 53.
    if (::stat(QFile::encodeName(point).constData(), &st) == 0)
        connection = (quint64(major(st.st_dev)) << 20) | minor(st.st_dev);
    return true;
}

// Needs a mounted volume. Each point that succeeds is put at the front of morePoints, so unmount()
// removes the newest first.
bool RealVolume::mountAgain(const QString &secondPoint, bool nameDevice)
{
    if (!mounted) {
        lastError = QStringLiteral("not mounted");
        return false;
    }
    const QString again = QDir::cleanPath(QDir(secondPoint).absolutePath());
    if (!QDir().mkpath(again)) {
        lastError = QStringLiteral("cannot make the mount point %1").arg(again);
        return false;
    }
    bool done = false;
    if (volumeKind == Tmpfs) {
        done = PrivateMount::bindMount(point, again);
        if (!done)
            lastError = QStringLiteral("cannot bind %1 to %2").arg(point, again);
    } else if (volumeKind == ExFat) {
        // exFAT gets a second driver on the same loop device; the first driver still holds it, so
        // the detach in mount() has not removed it.
        done = run(QStringLiteral("mount.exfat-fuse"), {loopDevice, again});
    } else {
        const QString options = nameDevice ? QStringLiteral("ro,fsname=") + loopDevice : QStringLiteral("ro");
        done = run(QStringLiteral("fusefat"), {QStringLiteral("-o"), options, loopDevice, again});
    }
    if (done)
        morePoints.prepend(again);
    return done;
}

namespace {

// The FUSE driver serving mountPoint: the process that names it among its
// arguments.
qint64 driverOf(const QString &mountPoint)
{
    // Scans the numeric folders of /proc, skipping this process, and splits each cmdline at its
    // NUL bytes. It returns the first process with an argument exactly equal to the encoded path,
    // or 0 when none has one.
    const QByteArray wanted = QFile::encodeName(mountPoint);
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        bool number = false;
        const qint64 id = pid.toLongLong(&number);
        if (!number || id == QCoreApplication::applicationPid())
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().split('\0').contains(wanted))
            return id;
    }
    return 0;
}

} // namespace

bool RealVolume::holdDriver()
{
    // Only a mounted FUSE kind has a driver. SIGSTOP freezes it until releaseDriver() sends
    // SIGCONT. On any failure heldDriver goes back to 0, so a later release sends nothing.
    heldDriver = mounted && volumeKind != Tmpfs ? driverOf(point) : 0;
    if (heldDriver <= 0 || ::kill(pid_t(heldDriver), SIGSTOP) != 0) {
        heldDriver = 0;
        lastError = QStringLiteral("no driver process for %1").arg(point);
        return false;
    }
    return true;
}

void RealVolume::releaseDriver()
{
    // Does nothing when no driver is held, and clears heldDriver either way, so a second call
    // sends no signal.
    if (heldDriver > 0)
        ::kill(pid_t(heldDriver), SIGCONT);
    heldDriver = 0;
}

// Refuses when mount() could not record a connection number.
bool RealVolume::unplug()
{
    if (!mounted || connection == 0) {
        lastError = QStringLiteral("%1 is no FUSE mount").arg(point);
        return false;
    }
    // The FUSE control file system, where a connection can be aborted.
    const QString connections = QStringLiteral("/sys/fs/fuse/connections");
    const QString id = QString::number(connection);
    // fusectl is mounted only when the connection's folder is not there yet; whether that mount
    // works is not checked, and the open below then fails instead.
    if (!QFileInfo::exists(connections + QLatin1Char('/') + id))
        run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("fusectl"), QStringLiteral("fusectl"),
                                      connections});
    QFile abort(connections + QLatin1Char('/') + id + QStringLiteral("/abort"));
    // Writing "1" to abort ends the connection. The driver is released only afterwards, so a
    // request it was holding fails rather than being answered.
    const bool done = abort.open(QIODevice::WriteOnly) && abort.write("1") == 1;
    abort.close();
    releaseDriver();
    if (!done)
        lastError = QStringLiteral("cannot abort the FUSE connection %1: %2").arg(id, abort.errorString());
    return done;
}

void RealVolume::unmount()
{
    // The driver is released first, since a stopped FUSE driver cannot serve the unmount. The
    // extra points are removed even when the main mount is gone.
    releaseDriver();
    for (const QString &again : qAsConst(morePoints))
        PrivateMount::unmount(again);
    morePoints.clear();
    if (!mounted)
        return;
    // mounted is cleared before umount, so a second call returns at the check above.
    mounted = false;
    // A file still open on the volume keeps a plain unmount from working.
    if (!run(QStringLiteral("umount"), {point}))
        run(QStringLiteral("umount"), {QStringLiteral("-l"), point});
    // The watcher is stopped only after the unmount, because its loop would otherwise run on until
    // this process ends.
    if (watcher > 0)
        ::kill(pid_t(watcher), SIGTERM);
    watcher = 0;
}
