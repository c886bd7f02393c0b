/*
 * Deletes stale temporary files from one folder, without descending into subfolders. sweep() lists
 * every file, hidden and system ones included, and keeps only those whose names isLeftoverName()
 * accepts. It then skips symbolic links, anything that is not a regular file, and files modified
 * less than MaxAgeSeconds before now. It returns the names it removed.
 */
#include "leftoversweep.h"

#include "atomicfilewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

bool LeftoverSweep::isLeftoverName(const QString &name)
{
    // QSaveFile's six letters and digits after the output's own name.
    static const QRegularExpression older(QStringLiteral(
        "^.+\\.(?:ir\\.png|photo\\.jpg|ir\\.csv|tiff|wav|voice\\.bin|[0-9]{6}\\.png)\\.[A-Za-z0-9]{6}$"));
    return AtomicFileWriter::isTemporaryName(name) || older.match(name).hasMatch();
}

QStringList LeftoverSweep::sweep(const QString &folder, const QDateTime &now)
{
    QStringList removed;
    if (folder.isEmpty())
        return removed;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (!isLeftoverName(name))
            continue;
        const QFileInfo info(dir.filePath(name));
        // A modification time later than now gives a negative age, so such a file is kept. A file
        // exactly MaxAgeSeconds old is removed.
        if (info.isSymLink() || !info.isFile() || info.lastModified().secsTo(now) < MaxAgeSeconds)
            continue;
        // A failed removal is not reported; the name is simply left out of the result.
        if (QFile::remove(info.filePath()))
            removed << name;
    }
    return removed;
}
