#include "settingswriter.h"

#include "atomicfilewriter.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

#include <cerrno>
#include <cstring>

#ifndef Q_OS_WIN
#include <sys/statvfs.h>
#endif

namespace {

// A QSettings in this process on the same file shares the first one's
// cache, so it cannot tell what reached the disk: look at the bytes. A
// failed last write leaves the file empty or cut at a block, without its
// last line's end or a group's header.
bool looksWhole(QSettings &settings, const QByteArray &bytes)
{
    if (settings.allKeys().isEmpty())
        return !settings.group().isEmpty() || bytes.isEmpty() || bytes.endsWith('\n');
    if (bytes.isEmpty() || !bytes.endsWith('\n'))
        return false;
    // Inside a group the names below are relative; the ends tell enough.
    if (!settings.group().isEmpty())
        return true;
    QStringList groups = settings.childGroups();
    if (!settings.childKeys().isEmpty())
        groups << QStringLiteral("General");
    // Only plain names: Qt escapes others in its own way.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
    for (const QString &group : qAsConst(groups)) {
        if (plain.match(group).hasMatch() && !bytes.contains('[' + group.toLatin1() + "]\n"))
            return false;
    }
    return true;
}

// Qt gives no reason for a file it wrote short; a full disk is the usual one.
QString shortWriteReason(const QString &path)
{
#ifndef Q_OS_WIN
    struct statvfs fs;
    if (::statvfs(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &fs) == 0 && fs.f_bavail == 0)
        return QString::fromLocal8Bit(strerror(ENOSPC));
#endif
    return QStringLiteral("%1 was written incompletely").arg(path);
}

} // namespace

bool SettingsWriter::sync(QSettings &settings, QString *error)
{
    const QString path = settings.fileName();
    QFile before(path);
    const bool existed = before.open(QIODevice::ReadOnly);
    const QByteArray old = existed ? before.readAll() : QByteArray();
    before.close();

    settings.sync();
    QString why;
    if (settings.status() == QSettings::AccessError)
        why = QFileInfo::exists(path) && !QFileInfo(path).isWritable()
            ? QString::fromLocal8Bit(strerror(EACCES))
            : shortWriteReason(path);
    // A FormatError speaks of the file as it was read (a damaged one is
    // replaced by this write); what was written is checked below.
    if (why.isEmpty()) {
        QFile after(path);
        if (!after.open(QIODevice::ReadOnly) || !looksWhole(settings, after.readAll()))
            why = shortWriteReason(path);
        else
            return true;
    }
    // The space the emptied file held is free again, so the earlier bytes
    // usually fit where the new ones did not.
    if (existed && QFileInfo(path).size() != old.size())
        AtomicFileWriter::writeFile(path, old);
    if (error)
        *error = why;
    return false;
}
