/*
 * Recognises the names the program gives its temporary files and removes such files once stale.
 * isOwnTemporaryName is the exact test, a regular expression matched against the whole name;
 * mayBeOwnTemporaryName is a cheap byte-level first look. removeStale keeps only names that match,
 * then only plain files that are not links, and deletes each one whose modification time is at
 * least MaxAgeSeconds before now.
 */
#include "staletemporaryfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstring>

namespace {

// QTemporaryFile and mkostemp fill six places with letters and digits.
const QRegularExpression &ownNames()
{
    // The alternatives are anchored at both ends; the ".part" form allows any name of one or more
    // characters between its dots.
    static const QRegularExpression pattern(QStringLiteral(
        "^(?:\\.velk-paste-[A-Za-z0-9]{6}"
        "|\\.velk-write-test\\.[A-Za-z0-9]{6}"
        "|\\..+\\.[A-Za-z0-9]{6}\\.part"
        "|[0-9a-f]{40}\\.json\\.[A-Za-z0-9]{6}"
        "|IniFormat\\.ini\\.[A-Za-z0-9]{6})$"));
    return pattern;
}

} // namespace

bool StaleTemporaryFiles::isOwnTemporaryName(const QString &name)
{
    return ownNames().match(name).hasMatch();
}

bool StaleTemporaryFiles::mayBeOwnTemporaryName(const char *name)
{
    if (name[0] != '.')
        return false;
    const size_t length = std::strlen(name);
    // ".part" alone has length 5 and fails the length test; ".x.part" passes.
    return std::strncmp(name, ".velk-", 6) == 0
        || (length > 5 && std::strcmp(name + length - 5, ".part") == 0);
}

QStringList StaleTemporaryFiles::removeStale(const QString &folder, const QStringList &names, const QDateTime &now)
{
    QStringList removed;
    const QDir dir(folder);
    for (const QString &name : names) {
        if (!isOwnTemporaryName(name))
            continue;
        // Not followed: a link of such a name is not ours to judge.
        const QFileInfo info(dir.filePath(name));
        if (info.isSymLink() || !info.isFile())
            continue;
        // secsTo is negative for a time after now, so a file dated in the future is kept; a file
        // exactly MaxAgeSeconds old is removed.
        if (info.lastModified().secsTo(now) < MaxAgeSeconds)
            continue;
        if (QFile::remove(info.filePath()))
            removed << name;
    }
    return removed;
}

QStringList StaleTemporaryFiles::removeStale(const QString &folder, const QDateTime &now)
{
    // QDir on an empty string would list the working directory.
    if (folder.isEmpty())
        return {};
    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return removeStale(folder, names, now);
}
