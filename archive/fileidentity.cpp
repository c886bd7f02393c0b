#include "fileidentity.h"

#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <QSet>
#include <QStringList>
#include <QVector>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#ifdef Q_OS_LINUX
#include "mountinfo_linux.h"
#endif
#endif

namespace {

#ifndef Q_OS_WIN

enum class CaseRule { Keeps, Ignores, Unknown };

// Where an entry lives: its file system, named by the device that holds
// it, and the entry's path from that file system's root.
struct Place
{
    QString volume;      // "7:0"
    QString inVolume;    // "/DCIM/a.jpg"
    QString mountPoint;  // where the probe of the case rule starts
    CaseRule caseRule = CaseRule::Unknown;
};

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

bool statPath(const QString &path, struct stat *st)
{
    return ::stat(encoded(path).constData(), st) == 0;
}

QString numberText(dev_t dev)
{
    return QStringLiteral("%1:%2").arg(major(dev)).arg(minor(dev));
}

bool isUnder(const QString &path, const QString &mountPoint)
{
    return mountPoint == QLatin1String("/") || path == mountPoint
           || (path.startsWith(mountPoint) && path.at(mountPoint.size()) == QLatin1Char('/'));
}

#ifdef Q_OS_LINUX
// The kernel's own FAT and exFAT fold case to one inode; the rule matters
// for FUSE drivers, which number each spelling apart. exfat-fuse shows only
// "fuseblk" and its device, exactly like ntfs-3g, which keeps case: such a
// mount is probed. fusefat shows "fuse.fusefat" with the source "fusefat",
// or "fuse" and whatever fsname it was given.
CaseRule caseRuleOf(const MountInfo::Entry &entry)
{
    static const QStringList kernelIgnoring{QStringLiteral("vfat"), QStringLiteral("msdos"),
                                            QStringLiteral("exfat"), QStringLiteral("umsdos")};
    static const QStringList fuseIgnoring{QStringLiteral("exfat"),   QStringLiteral("exfat-fuse"),
                                          QStringLiteral("fuse-exfat"), QStringLiteral("fusefat"),
                                          QStringLiteral("vfat"),    QStringLiteral("msdos"),
                                          QStringLiteral("fat")};
    if (kernelIgnoring.contains(entry.fsType))
        return CaseRule::Ignores;
    if (!MountInfo::isFuse(entry))
        return CaseRule::Keeps;
    const QString subtype = entry.fsType.section(QLatin1Char('.'), 1);
    const QString driver = entry.source.section(QLatin1Char('/'), -1);
    if (fuseIgnoring.contains(subtype) || fuseIgnoring.contains(driver))
        return CaseRule::Ignores;
    return CaseRule::Unknown;
}

// A FUSE driver given a device names it as its source; two mounts of one
// card are one volume, though each has a number of its own.
QString volumeOf(const MountInfo::Entry &entry)
{
    struct stat st;
    if (MountInfo::isFuse(entry) && entry.source.startsWith(QLatin1String("/dev/"))
        && statPath(entry.source, &st) && S_ISBLK(st.st_mode))
        return numberText(st.st_rdev);
    return entry.majorMinor;
}
#endif

bool placeOf(const QString &path, const struct stat &st, Place *place)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    const QString number = numberText(st.st_dev);
#ifdef Q_OS_LINUX
    // Of the mounts of this file system (bind mounts, the same volume
    // twice), the one the path is reached through: the deepest; of two
    // at one place, the later, which hides the other.
    const QVector<MountInfo::Entry> mounts = MountInfo::read();
    const MountInfo::Entry *best = nullptr;
    for (const MountInfo::Entry &entry : mounts) {
        if (entry.majorMinor == number && isUnder(canonical, entry.mountPoint)
            && (!best || entry.mountPoint.size() >= best->mountPoint.size()))
            best = &entry;
    }
    if (best) {
        const QString below = best->mountPoint == QLatin1String("/") ? canonical
                                                                      : canonical.mid(best->mountPoint.size());
        place->volume = volumeOf(*best);
        place->inVolume = best->root == QLatin1String("/") ? below : best->root + below;
        if (place->inVolume.isEmpty())
            place->inVolume = QStringLiteral("/");
        place->mountPoint = best->mountPoint;
        place->caseRule = caseRuleOf(*best);
        return true;
    }
#endif
    // No mount table: the device number and the path are all there is.
    place->volume = number;
    place->inVolume = canonical;
    place->mountPoint = QFileInfo(canonical).path();
    place->caseRule = CaseRule::Unknown;
    return true;
}

QString swapAsciiCase(const QString &name)
{
    QString out = name;
    for (QChar &c : out) {
        const ushort u = c.unicode();
        if (u >= 'a' && u <= 'z')
            c = QChar(u - 'a' + 'A');
        else if (u >= 'A' && u <= 'Z')
            c = QChar(u - 'A' + 'a');
    }
    return out;
}

QStringList listing(const QString &folder)
{
    QStringList names;
    DIR *dir = ::opendir(encoded(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != QLatin1String(".") && name != QLatin1String(".."))
            names.append(name);
    }
    ::closedir(dir);
    return names;
}

// Asks for a listed name under its other spelling (one that is not listed
// itself): only a file system that ignores case finds it. Inode numbers
// cannot tell, since such drivers give each spelling a number of its own.
// Starts at the mount's root and goes down the path while a folder offers
// no name to try.
bool probeIgnoresCase(const QString &mountPoint, const QString &canonical)
{
    QString folder = mountPoint;
    const QStringList below = canonical.mid(mountPoint.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int level = 0;; ++level) {
        const QStringList names = listing(folder);
        const QSet<QString> listed(names.cbegin(), names.cend());
        for (const QString &name : names) {
            const QString other = swapAsciiCase(name);
            if (other == name || listed.contains(other))
                continue;
            struct stat st;
            return ::lstat(encoded(folder + QLatin1Char('/') + other).constData(), &st) == 0;
        }
        if (level >= below.size())
            return false;
        folder += QLatin1Char('/') + below.at(level);
    }
}

bool placeIgnoresCase(const Place &place, const QString &path)
{
    switch (place.caseRule) {
    case CaseRule::Ignores:
        return true;
    case CaseRule::Keeps:
        return false;
    case CaseRule::Unknown:
        break;
    }
    return probeIgnoresCase(place.mountPoint, QFileInfo(path).canonicalFilePath());
}

#endif // !Q_OS_WIN

} // namespace

bool FileIdentity::sameFile(const QString &a, const QString &b)
{
#ifdef Q_OS_WIN
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca.compare(QFileInfo(b).canonicalFilePath(), Qt::CaseInsensitive) == 0;
#else
    struct stat sa, sb;
    if (!statPath(a, &sa) || !statPath(b, &sb))
        return false;
    if (sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino)
        return true;
    if ((sa.st_mode & S_IFMT) != (sb.st_mode & S_IFMT))
        return false;
    // Two files of names that differ beyond case are two files: spare
    // the mount table for the common case of a paste.
    if (S_ISREG(sa.st_mode)
        && QFileInfo(a).fileName().compare(QFileInfo(b).fileName(), Qt::CaseInsensitive) != 0)
        return false;
    Place pa, pb;
    if (!placeOf(a, sa, &pa) || !placeOf(b, sb, &pb) || pa.volume != pb.volume)
        return false;
    // One path within one file system, reached through two mounts whose
    // drivers number files apart (FUSE mounted twice).
    if (pa.inVolume == pb.inVolume)
        return true;
    return pa.inVolume.compare(pb.inVolume, Qt::CaseInsensitive) == 0 && placeIgnoresCase(pa, a);
#endif
}

bool FileIdentity::nameTaken(const QString &path)
{
#ifdef Q_OS_WIN
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
#else
    struct stat st;
    return ::lstat(encoded(path).constData(), &st) == 0;
#endif
}

bool FileIdentity::isRegularFile(const QString &path)
{
#ifdef Q_OS_WIN
    return QFileInfo(path).isFile();
#else
    struct stat st;
    return statPath(path, &st) && S_ISREG(st.st_mode);
#endif
}

bool FileIdentity::ignoresCase(const QString &path)
{
#ifdef Q_OS_WIN
    // NTFS and FAT as Windows mounts them.
    Q_UNUSED(path)
    return true;
#else
    struct stat st;
    Place place;
    return statPath(path, &st) && placeOf(path, st, &place) && placeIgnoresCase(place, path);
#endif
}
