#ifndef FILEIDENTITY_H
#define FILEIDENTITY_H

#include <QString>

// Whether two paths name one file, and whether a name is taken, asked of
// the file system rather than of the path texts: links, bind mounts, a
// volume mounted twice and case-insensitive camera cards all give one file
// several spellings.
class FileIdentity
{
public:
    // True when a and b are the same file or folder (device and inode; on a
    // file system that ignores case, also the paths compared without case).
    // False when either does not exist.
    static bool sameFile(const QString &a, const QString &b);
    // True when anything stands at path: a file, a folder, a link (dangling
    // or not), a FIFO, a device. Links are never followed.
    static bool nameTaken(const QString &path);
    // True only for a regular file, links followed; never opens the entry.
    static bool isRegularFile(const QString &path);
    // True when the file system that holds path (an existing entry) finds
    // names whatever their case, as FAT and exFAT cards do.
    static bool ignoresCase(const QString &path);
};

#endif // FILEIDENTITY_H
