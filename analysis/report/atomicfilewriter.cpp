/*
 * Writes bytes through QSaveFile: it opens unbuffered, writes and flushes, syncs to disk on
 * non-Windows systems, and then commits, which renames the file into place. Any step that fails
 * cancels the write and reports its reason.
 */
#include "atomicfilewriter.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

bool AtomicFileWriter::write(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // Unbuffered: Qt 5's buffered flush can fail on a full disk and still
    // let commit() report success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
#ifndef Q_OS_WIN
    // EINVAL and EROFS mean the file system cannot sync, so they are not treated as failures.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        *error = QString::fromLocal8Bit(strerror(errno));
        file.cancelWriting();
        return false;
    }
#endif
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
