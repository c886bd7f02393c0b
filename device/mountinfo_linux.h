#ifndef MOUNTINFO_LINUX_H
#define MOUNTINFO_LINUX_H

#include <QByteArray>
#include <QString>
#include <QVector>

// The kernel's table of mounts as this process sees it
// (/proc/self/mountinfo): the device watcher follows it for new volumes,
// and file identity asks it which file system holds a path.
class MountInfo
{
public:
    struct Entry
    {
        int id = -1;
        QString majorMinor;  // "8:17"
        QString root;        // root of the mount within its file system
        QString mountPoint;
        QString fsType;      // "vfat", "fuseblk", "fuse.sshfs"
        QString source;      // "/dev/sdb1", or whatever the file system names
        bool operator==(const Entry &o) const
        {
            return id == o.id && majorMinor == o.majorMinor && root == o.root && mountPoint == o.mountPoint;
        }
    };

    static QVector<Entry> parse(const QByteArray &text);
    // The mounts of this process; empty where /proc is not mounted.
    static QVector<Entry> read(const QString &path = QStringLiteral("/proc/self/mountinfo"));
    // The whole text of a proc file (which has no size), from its start;
    // the descriptor stays open so a watcher can read it again.
    static QByteArray readWhole(int fd);
    static QByteArray readWhole(const QString &path);
    // Undoes the kernel's octal escapes (\040 space, \011, \012, \134).
    static QString decodeField(const QByteArray &field);

    // A FUSE file system: "fuse", "fuseblk" or "fuse.<driver>".
    static bool isFuse(const Entry &entry);
};

#endif // MOUNTINFO_LINUX_H
