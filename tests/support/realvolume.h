#ifndef REALVOLUME_H
#define REALVOLUME_H

// Camera cards are FAT32 or exFAT: case-insensitive, without links or
// permissions, and reached through FUSE on many desktops. tmpfs behaves
// differently, so the tests that care make the real thing: an image file,
// formatted, attached to a loop device and mounted by the FUSE driver a
// desktop would use. Needs root inside the private mount namespace of
// PrivateMount; problem() says why not where it cannot.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class RealVolume
{
public:
    enum Kind { Tmpfs, ExFat, Vfat };

    // "tmpfs", "exfat", "vfat": row names for data-driven tests.
    static QString kindName(Kind kind);
    // Why a volume of this kind cannot be made here, or "" when it can.
    // marker is the private namespace's, as for PrivateMount::problem.
    static QString problem(Kind kind, const char *marker);

    explicit RealVolume(Kind kind, int sizeMiB = 48);
    // Unmounts and detaches whatever is still there, so a failed test
    // leaves no mount or loop device behind.
    ~RealVolume();
    RealVolume(const RealVolume &) = delete;
    RealVolume &operator=(const RealVolume &) = delete;

    // Formats and mounts at mountPoint (made when missing), or at a folder
    // of its own when mountPoint is empty. On failure error() says why.
    bool mount(const QString &mountPoint = QString());
    // Safe to call twice, and on a volume never mounted.
    void unmount();
    // The same volume once more at secondPoint (made when missing): a
    // second mount of the card's device by its driver (fusefat read-only,
    // as two writers would spoil the card), a bind mount for tmpfs.
    // Without nameDevice fusefat shows itself as the mount's source and
    // "fuse.fusefat" as its type, as it does when a user runs it by hand.
    bool mountAgain(const QString &secondPoint, bool nameDevice = true);

    // A card pulled out while in use: the FUSE connection is aborted, and
    // every access to the volume fails as it does for a card that is gone.
    // holdDriver() first stops the driver, so that a request already made
    // waits until unplug() and then fails.
    bool holdDriver();
    void releaseDriver();
    bool unplug();

    Kind kind() const { return volumeKind; }
    bool isMounted() const { return mounted; }
    // Ignores case in names, as the camera's own cards do.
    bool ignoresCase() const { return volumeKind != Tmpfs; }
    QString mountPoint() const { return point; }
    // The mount point with a trailing "/", as the camera scan names it.
    QString root() const { return point + QLatin1Char('/'); }
    // The loop device, for kinds that have one.
    QString device() const { return loopDevice; }
    // The image file behind the loop device; "" for tmpfs.
    QString imagePath() const { return volumeKind == Tmpfs ? QString() : work.filePath(QStringLiteral("card.img")); }
    QString error() const { return lastError; }

private:
    bool run(const QString &program, const QStringList &arguments, QString *output = nullptr);
    bool format(const QString &image);
    bool attach(const QString &image);
    bool mountFuse();
    bool isMountPoint() const;

    Kind volumeKind;
    int sizeMiB;
    QTemporaryDir work;  // the image file and the default mount point
    QString point;
    QString loopDevice;
    bool mounted = false;
    qint64 watcher = 0;  // unmounts after a crash; see mount()
    QStringList morePoints;  // of mountAgain()
    qint64 heldDriver = 0;
    quint64 connection = 0;  // the FUSE connection's number
    QString lastError;
};

#endif // REALVOLUME_H
