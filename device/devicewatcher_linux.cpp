/*
 * Rebuilds Windows-style device notices on Linux from sysfs and the mount table. start() records
 * the mounts and camera video devices already present. It then watches the mount table through
 * MountTableMonitor, and video devices through a udev monitor or, failing that, a kernel uevent
 * socket. Each change triggers a fresh read that is compared with the remembered state: entries
 * that are gone are reported as removals and new ones as arrivals. Disk paths are built in the
 * USBSTOR form so that DeviceChangeLogic can match the camera's disk by product, and video paths
 * in the USB#VID_&PID_ form.
 */
#include "devicewatcher_linux.h"

#include "mounttablemonitor_linux.h"

#include "cameraidentity.h"
#include "velkconstants.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <fcntl.h>
#include <linux/netlink.h>
#include <sys/socket.h>
#include <unistd.h>

#ifdef VELK_HAVE_LIBUDEV
#include <libudev.h>
#endif

namespace {

// Class suffixes appended to the built disk and video interface paths.
const QString diskClass = QStringLiteral("{53f56307-b6bf-11d0-94f2-00a0c91efb8b}");
const QString usbDeviceClass = QStringLiteral("{a5dcbf10-6530-11d2-901f-00c04fb951ed}");

// Keeps a sysfs text usable inside an interface path: the path's own
// separators ('#', '&', '\', '{') never come from a device.
QString pathField(const QString &text)
{
    // Trims first, then maps every character outside A-Z, a-z, 0-9, '.' and '-' to '_'; " My
    // Disk#1" becomes "My_Disk_1".
    QString out;
    for (const QChar c : text.trimmed()) {
        const bool plain = (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                           || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                           || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                           || c == QLatin1Char('.') || c == QLatin1Char('-');
        out += plain ? c : QLatin1Char('_');
    }
    return out;
}

} // namespace

DeviceWatcher *DeviceWatcher::create(QWidget *window)
{
    // Only the window is passed, so the sysfs root and mount-info path come from the constructor's
    // default arguments.
    return new DeviceWatcherLinux(window);
}

DeviceWatcherLinux::DeviceWatcherLinux(QObject *parent, const QString &sysfsRoot,
                                       const QString &mountInfoPath)
    : DeviceWatcher(parent)
    , sysRoot(sysfsRoot)
    , mountInfo(mountInfoPath)
{
}

DeviceWatcherLinux::~DeviceWatcherLinux()
{
    // The notifier and monitor are deleted before the descriptors they were given are closed.
    delete mountMonitor;
    delete ueventNotifier;
    if (mountFd >= 0)
        ::close(mountFd);
    if (ueventFd >= 0)
        ::close(ueventFd);
#ifdef VELK_HAVE_LIBUDEV
    // The udev monitor is released before its context.
    if (udevMonitor)
        udev_monitor_unref(static_cast<udev_monitor *>(udevMonitor));
    if (udevContext)
        udev_unref(static_cast<udev *>(udevContext));
#endif
}

void DeviceWatcherLinux::setUeventSocket(int fd)
{
    // Replacing a socket closes the previous one. Given before start(), the socket is used instead
    // of udev or a new netlink socket, and it is made non-blocking so that readUevents can drain
    // it.
    if (ueventFd >= 0)
        ::close(ueventFd);
    ueventFd = fd;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

void DeviceWatcherLinux::start()
{
    // start() runs once; later calls do nothing.
    if (started)
        return;
    started = true;

    // What is there at start-up is not news; the pages scan for it.
    mounts = readMounts({});
    // readMounts is called with no previous list, so every whole-file-system mount gets its
    // interface path computed now; later rescans compute it only for new entries.
    videoDevices = readVideoDevices();

    // Until this descriptor is open, readMounts reads the file by path; afterwards a /proc table
    // is read through it.
    mountFd = ::open(QFile::encodeName(mountInfo).constData(), O_RDONLY | O_CLOEXEC);
    if (mountFd >= 0) {
        mountMonitor = new MountTableMonitor(mountFd);
        // Queued, so rescanMounts runs from this object's event loop rather than inside the
        // monitor's emit.
        connect(mountMonitor, &MountTableMonitor::changed, this, &DeviceWatcherLinux::rescanMounts,
                Qt::QueuedConnection);
        mountMonitor->start();
    }
    // Video watching is set up even when the mount file could not be opened.
    openUeventSource();
}

void DeviceWatcherLinux::openUeventSource()
{
    // A socket given through setUeventSocket skips both the udev and the netlink setup.
    if (ueventFd < 0) {
#ifdef VELK_HAVE_LIBUDEV
        // udevd's events come once the device node is ready.
        udev *context = udev_new();
        udev_queue *queue = context ? udev_queue_new(context) : nullptr;
        const bool udevRuns = queue && udev_queue_get_udev_is_active(queue);
        // The queue is only used to ask whether the daemon is running and is released at once.
        if (queue)
            udev_queue_unref(queue);
        udev_monitor *monitor = udevRuns ? udev_monitor_new_from_netlink(context, "udev") : nullptr;
        // Only video4linux events are requested. Any failure in creating, filtering or enabling
        // releases the udev objects and falls through to the kernel socket.
        if (monitor && udev_monitor_filter_add_match_subsystem_devtype(monitor, "video4linux", nullptr) >= 0
            && udev_monitor_enable_receiving(monitor) >= 0) {
            // On success this object owns the context and the monitor, which the destructor
            // releases.
            udevContext = context;
            udevMonitor = monitor;
            auto *notifier = new QSocketNotifier(udev_monitor_get_fd(monitor), QSocketNotifier::Read);
            ueventNotifier = notifier;
            connect(notifier, &QSocketNotifier::activated, this, &DeviceWatcherLinux::readUdev);
            return;
        }
        if (monitor)
            udev_monitor_unref(monitor);
        if (context)
            udev_unref(context);
#endif
        // Without udevd (a container), listen to the kernel itself.
        const int fd = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK,
                                NETLINK_KOBJECT_UEVENT);
        if (fd < 0)
            return;
        sockaddr_nl address = {};
        address.nl_family = AF_NETLINK;
        address.nl_groups = 1;  // the kernel's own broadcasts
        // If bind fails, ueventFd stays negative and no notifier is made, so video changes are
        // then seen only through rescan().
        if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) < 0) {
            ::close(fd);
            return;
        }
        ueventFd = fd;
    }
    // Reached both for a socket given in advance and for a freshly bound kernel socket.
    ueventNotifier = new QSocketNotifier(ueventFd, QSocketNotifier::Read);
    connect(ueventNotifier, &QSocketNotifier::activated, this, &DeviceWatcherLinux::readUevents);
}

void DeviceWatcherLinux::readUdev()
{
#ifdef VELK_HAVE_LIBUDEV
    auto *monitor = static_cast<udev_monitor *>(udevMonitor);
    // Drains every queued device so that the notifier stops firing, then does one rescan for the
    // whole batch.
    while (udev_device *device = udev_monitor_receive_device(monitor))
        udev_device_unref(device);
    // The events only say that something changed; sysfs says what, and
    // stays right when events were lost under load.
    rescanVideoNodes();
#endif
}

bool DeviceWatcherLinux::ueventConcernsVideo(const QByteArray &datagram)
{
    // udevd's own messages start with "libudev"; kernel ones with
    // "action@devpath" followed by KEY=value fields, all NUL-separated.
    if (datagram.startsWith("libudev") || !datagram.contains('@'))
        return false;
    // Both video4linux and usb subsystem events count; either leads to a full rescan of the video
    // nodes.
    const QList<QByteArray> fields = datagram.split('\0');
    for (const QByteArray &field : fields) {
        if (field == "SUBSYSTEM=video4linux" || field == "SUBSYSTEM=usb")
            return true;
    }
    return false;
}

void DeviceWatcherLinux::readUevents()
{
    bool changed = false;
    // Drains the non-blocking socket until it has no more data, gathering one flag so that a burst
    // of events gives a single rescan.
    char buffer[8192];
    for (;;) {
        sockaddr_storage from = {};
        socklen_t fromLength = sizeof from;
        const ssize_t n = ::recvfrom(ueventFd, buffer, sizeof buffer, MSG_DONTWAIT,
                                     reinterpret_cast<sockaddr *>(&from), &fromLength);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // The socket overflowed: events were dropped, so look again.
            if (errno == ENOBUFS) {
                changed = true;
                continue;
            }
            break;
        }
        if (n == 0) {
            // Only a closed test socket says nothing; stop listening to it.
            ueventNotifier->setEnabled(false);
            break;
        }
        // Kernel broadcasts carry port id 0; datagrams from any other sender are skipped.
        if (fromLength >= sizeof(sockaddr_nl) && from.ss_family == AF_NETLINK
            && reinterpret_cast<const sockaddr_nl *>(&from)->nl_pid != 0)
            continue;  // not from the kernel
        // fromRawData wraps the buffer without copying, so the array is valid only within this
        // iteration.
        if (ueventConcernsVideo(QByteArray::fromRawData(buffer, int(n))))
            changed = true;
    }
    if (changed)
        rescanVideoNodes();
}

void DeviceWatcherLinux::rescan()
{
    // Mounts first, then video nodes; each is compared with its own remembered state.
    rescanMounts();
    rescanVideoNodes();
}

QString DeviceWatcherLinux::rootPathOf(const QString &mountPoint)
{
    // "/media/cam" becomes "/media/cam/", the form the volume notices carry.
    return mountPoint.endsWith(QLatin1Char('/')) ? mountPoint : mountPoint + QLatin1Char('/');
}

QString DeviceWatcherLinux::diskInterfacePath(const QString &majorMinor) const
{
    // Accepts only "major:minor" such as "8:17"; anything else, including an empty string, yields
    // no path.
    static const QRegularExpression valid(QStringLiteral("^\\d+:\\d+$"));
    if (!valid.match(majorMinor).hasMatch())
        return QString();
    // Only sysfs is read here: nothing can hang on a dead mount.
    QString device = QFileInfo(sysRoot + QStringLiteral("/dev/block/") + majorMinor).canonicalFilePath();
    if (device.isEmpty())
        return QString();
    // A partition's disk is its parent; a tree that leaves out the
    // "partition" mark still shows it by having no "device" link.
    const QString parent = device.left(device.lastIndexOf(QLatin1Char('/')));
    // If 8:17 resolves to a directory ending in sdb/sdb1 that holds a partition file, the disk
    // directory ending in sdb is used instead.
    if (QFileInfo::exists(device + QStringLiteral("/partition"))
        || (!QFileInfo::exists(device + QStringLiteral("/device"))
            && QFileInfo::exists(parent + QStringLiteral("/device"))))
        device = parent;
    // A block device with no USB device above it, such as an internal disk, gets no interface
    // path, so its mount is never announced.
    const QString usb = CameraIdentity::usbDeviceDirOf(device, sysRoot);
    if (usb.isEmpty())
        return QString();

    // vendor, model and rev are read from the device link's target; without that link they stay
    // empty and produce empty fields.
    const QString scsi = QFileInfo(device + QStringLiteral("/device")).canonicalFilePath();
    QString vendor, model, revision;
    if (!scsi.isEmpty()) {
        vendor = CameraIdentity::readAttribute(scsi + QStringLiteral("/vendor"));
        model = CameraIdentity::readAttribute(scsi + QStringLiteral("/model"));
        revision = CameraIdentity::readAttribute(scsi + QStringLiteral("/rev"));
    }
    // The camera's disk is known by its product; any text around the
    // camera type in the model still makes it the camera.
    const QString product = model.contains(VelkConstants::cameraType()) ? VelkConstants::cameraType()
                                                                        : pathField(model);
    // When the serial is missing or empty, the USB directory's name is used instead.
    QString serial = CameraIdentity::readAttribute(usb + QStringLiteral("/serial"));
    if (serial.isEmpty())
        serial = QFileInfo(usb).fileName();
    // The result takes the Windows USBSTOR disk form, Ven_..&Prod_..&Rev_..#serial&0# followed by
    // the class, so that DeviceChangeLogic's Prod_ test can recognise the camera.
    return QStringLiteral("\\\\?\\USBSTOR#Disk&Ven_") + pathField(vendor) + QStringLiteral("&Prod_")
           + product + QStringLiteral("&Rev_") + pathField(revision) + QLatin1Char('#')
           + pathField(serial) + QStringLiteral("&0#") + diskClass;
}

QString DeviceWatcherLinux::blockDeviceOf(const MountEntry &entry) const
{
    // Only FUSE mounts with major 0 and a /dev source are resolved further; all others keep the
    // mount table's own major:minor.
    const bool fuse = MountInfo::isFuse(entry);
    // Major 0 is the kernel's "no device" (tmpfs, FUSE without a block device).
    if (!fuse || !entry.majorMinor.startsWith(QLatin1String("0:"))
        || !entry.source.startsWith(QLatin1String("/dev/")))
        return entry.majorMinor;
    // /dev/disk/by-label/... and the like are links to the node; a node that
    // is not there (another system's tree) is taken by its name.
    const QString node = QFileInfo(entry.source).canonicalFilePath();
    const QString name = QFileInfo(node.isEmpty() ? entry.source : node).fileName();
    if (name.isEmpty() || name == QLatin1String("..") || name == QLatin1String("."))
        return entry.majorMinor;
    // The node's sysfs dev attribute gives its real major:minor; if that cannot be read, the
    // mount's own number is returned.
    const QString number = CameraIdentity::readAttribute(sysRoot + QStringLiteral("/class/block/") + name
                                                         + QStringLiteral("/dev"));
    return number.isEmpty() ? entry.majorMinor : number;
}

QString DeviceWatcherLinux::videoInterfacePath(const QString &node) const
{
    // Nodes that are not the camera's capture node give an empty path; the ids are then read again
    // only to format them.
    if (!CameraIdentity::isCameraNode(node, sysRoot))
        return QString();
    const QString usb = CameraIdentity::usbDeviceOfNode(node, sysRoot);
    quint16 vendor = 0, product = 0;
    if (!CameraIdentity::readUsbIds(usb, &vendor, &product))
        return QString();
    QString serial = CameraIdentity::readAttribute(usb + QStringLiteral("/serial"));
    if (serial.isEmpty())
        serial = QFileInfo(usb).fileName();
    // Ids are printed as four hex digits and upper-cased, so 0x010c gives PID_010C, the form
    // DeviceChangeLogic matches. The serial is appended after toUpper, so its case is kept.
    return QStringLiteral("\\\\?\\USB#VID_%1&PID_%2#")
               .arg(vendor, 4, 16, QLatin1Char('0'))
               .arg(product, 4, 16, QLatin1Char('0'))
               .toUpper()
           + pathField(serial) + QLatin1Char('#') + usbDeviceClass;
}

QVector<DeviceWatcherLinux::KnownMount>
DeviceWatcherLinux::readMounts(const QVector<KnownMount> &previous) const
{
    // A /proc mount table is read through the descriptor kept open for monitoring; any other path
    // is reopened and read by name.
    const QByteArray text = mountFd >= 0 && mountInfo.startsWith(QLatin1String("/proc/"))
                                ? MountInfo::readWhole(mountFd)
                                : MountInfo::readWhole(mountInfo);
    QVector<KnownMount> now;
    const QVector<MountEntry> entries = parseMountInfo(text);
    for (const MountEntry &entry : entries) {
        KnownMount known;
        known.entry = entry;
        bool seen = false;
        // An entry equal to one from the last read keeps that entry's interface path, so sysfs is
        // read only for new entries.
        for (const KnownMount &old : previous) {
            if (old.entry == entry) {
                known.interfacePath = old.interfacePath;
                seen = true;
                break;
            }
        }
        // Only whole file systems are volumes, not bind mounts of a folder.
        if (!seen && entry.root == QLatin1String("/"))
            known.interfacePath = diskInterfacePath(blockDeviceOf(entry));
        // Every entry is kept, even one without an interface path, so that the next read can match
        // it.
        now.append(known);
    }
    return now;
}

void DeviceWatcherLinux::rescanMounts()
{
    // The new list replaces the old one before any notice is emitted, so a slot that rescans again
    // sees the updated state.
    const QVector<KnownMount> previous = mounts;
    const QVector<KnownMount> current = readMounts(previous);
    mounts = current;

    auto contains = [](const QVector<KnownMount> &list, const MountEntry &entry) {
        for (const KnownMount &known : list) {
            if (known.entry == entry)
                return true;
        }
        return false;
    };
    // The disk is announced before its volume, on removal as on arrival.
    for (const KnownMount &old : previous) {
        // Mounts without an interface path are never announced.
        if (old.interfacePath.isEmpty() || contains(current, old.entry))
            continue;
        emit notice(DeviceNotice::deviceInterface(DeviceNotice::RemoveComplete, old.interfacePath));
        emit notice(DeviceNotice::volume(DeviceNotice::RemoveComplete, rootPathOf(old.entry.mountPoint)));
    }
    for (const KnownMount &added : current) {
        if (added.interfacePath.isEmpty() || contains(previous, added.entry))
            continue;
        emit notice(DeviceNotice::deviceInterface(DeviceNotice::Arrival, added.interfacePath));
        emit notice(DeviceNotice::volume(DeviceNotice::Arrival, rootPathOf(added.entry.mountPoint)));
    }
}

QHash<QString, QString> DeviceWatcherLinux::readVideoDevices() const
{
    QHash<QString, QString> devices;
    const QDir dir(sysRoot + QStringLiteral("/class/video4linux"));
    const QStringList nodes = dir.entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &node : nodes) {
        const QString path = videoInterfacePath(node);
        if (path.isEmpty())
            continue;
        // One notice per USB device, however many nodes it has.
        const QString usb = CameraIdentity::usbDeviceOfNode(node, sysRoot);
        if (!devices.contains(usb))
            devices.insert(usb, path);
    }
    return devices;
}

void DeviceWatcherLinux::rescanVideoNodes()
{
    // Removals are emitted before arrivals; a camera swapped between two scans gives a removal of
    // the old path, then an arrival of the new one.
    const QHash<QString, QString> previous = videoDevices;
    const QHash<QString, QString> current = readVideoDevices();
    videoDevices = current;
    for (auto it = previous.cbegin(); it != previous.cend(); ++it) {
        if (!current.contains(it.key()))
            emit notice(DeviceNotice::deviceInterface(DeviceNotice::RemoveComplete, it.value()));
    }
    for (auto it = current.cbegin(); it != current.cend(); ++it) {
        if (!previous.contains(it.key()))
            emit notice(DeviceNotice::deviceInterface(DeviceNotice::Arrival, it.value()));
    }
}
