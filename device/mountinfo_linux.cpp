/*
 * Reads the kernel's mount table and turns it into Entry records. readWhole fetches the whole text
 * from a path or from a descriptor a watcher keeps open, parse splits it into lines and fields,
 * and decodeField undoes the kernel's escapes in each text field.
 */
#include "mountinfo_linux.h"

#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

QString MountInfo::decodeField(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        // An escape needs a backslash and three more characters, so a backslash among the last
        // three characters is copied as it is.
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            const char a = field.at(i + 1), b = field.at(i + 2), c = field.at(i + 3);
            if (a >= '0' && a <= '3' && b >= '0' && b <= '7' && c >= '0' && c <= '7') {
                out.append(char(((a - '0') << 6) | ((b - '0') << 3) | (c - '0')));
                i += 3;
                continue;
            }
        }
        out.append(field.at(i));
    }
    return QFile::decodeName(out);
}

QVector<MountInfo::Entry> MountInfo::parse(const QByteArray &text)
{
    // "36 35 98:0 /mnt1 /mnt/parent rw,noatime master:1 - ext3 /dev/root rw"
    static const QRegularExpression majorMinor(QStringLiteral("^\\d+:\\d+$"));
    QVector<Entry> entries;
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray &line : lines) {
        // Splitting on single spaces works because spaces inside paths are escaped as \040; the
        // empty piece after the final newline has fewer than five fields and is dropped.
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 5)
            continue;
        Entry entry;
        bool ok = false;
        entry.id = fields.at(0).toInt(&ok);
        if (!ok)
            continue;
        entry.majorMinor = QString::fromLatin1(fields.at(2));
        if (!majorMinor.match(entry.majorMinor).hasMatch())
            continue;
        entry.root = decodeField(fields.at(3));
        entry.mountPoint = decodeField(fields.at(4));
        if (entry.mountPoint.isEmpty())
            continue;
        // Optional fields end at the lone "-"; type and source follow it.
        const int separator = fields.indexOf("-", 6);
        if (separator > 0 && separator + 2 < fields.size()) {
            entry.fsType = decodeField(fields.at(separator + 1));
            entry.source = decodeField(fields.at(separator + 2));
        }
        entries.append(entry);
    }
    return entries;
}

QByteArray MountInfo::readWhole(int fd)
{
    QByteArray text;
    // Rewinding lets a kept-open descriptor be read again from the start after each change; a
    // failed seek gives empty text.
    if (::lseek(fd, 0, SEEK_SET) < 0)
        return text;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            text.append(buffer, int(n));
        else if (n < 0 && errno == EINTR)
            continue;
        else
            break;
    }
    return text;
}

QByteArray MountInfo::readWhole(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    const QByteArray text = readWhole(fd);
    ::close(fd);
    return text;
}

QVector<MountInfo::Entry> MountInfo::read(const QString &path)
{
    return parse(readWhole(path));
}

bool MountInfo::isFuse(const Entry &entry)
{
    return entry.fsType == QLatin1String("fuseblk") || entry.fsType == QLatin1String("fuse")
           || entry.fsType.startsWith(QLatin1String("fuse.")) || entry.fsType.startsWith(QLatin1String("fuseblk."));
}
