#include "atomicfilewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QBuffer>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// A file that remembers how far it was written: image writers may seek, so
// the end of the data is the furthest byte written, not the position.
class AtomicFileDevice : public QFile
{
public:
    using QFile::QFile;
    qint64 end = 0;
    bool shortWrite = false;

protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        const qint64 at = pos();
        // Qt reports a write cut short by a full disk as a short count
        // without an error; the next try gives the system's reason.
        qint64 written = 0;
        while (written < length) {
            const qint64 n = QFile::writeData(data + written, length - written);
            if (n <= 0)
                break;
            written += n;
        }
        if (written > 0)
            end = qMax(end, at + written);
        // A short write is a failed one: the rest would be missing.
        if (written != length)
            shortWrite = true;
        return written;
    }
};

namespace {

QString systemText(int number)
{
    return QString::fromLocal8Bit(strerror(number));
}

// Six letters and digits, as the stale-file sweeps expect.
QString randomPart()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString part;
    for (int i = 0; i < 6; ++i)
        part += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return part;
}

#ifndef Q_OS_WIN
int syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // Some file systems (FUSE, vfat on old kernels) cannot sync a folder;
    // the rename itself has happened then.
    const int result = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP ? 0 : errno;
    ::close(fd);
    return result;
}
#endif

} // namespace

AtomicFileWriter::AtomicFileWriter(const QString &path) : target(path)
{
    // A link is followed, as a file manager's save does: the link stays.
    const QFileInfo info(path);
    if (info.isSymLink() && info.exists())
        target = info.symLinkTarget();
}

AtomicFileWriter::~AtomicFileWriter()
{
    cancel();
}

QIODevice *AtomicFileWriter::device()
{
    return file;
}

bool AtomicFileWriter::fail(const QString &why)
{
    if (error.isEmpty())
        error = why;
    cancel();
    return false;
}

bool AtomicFileWriter::open()
{
    cancel();
    error.clear();
    failed = false;
    const QFileInfo info(target);
    QString name = info.fileName();
    if (name.isEmpty())
        return fail(systemText(EISDIR));
    // The temporary name must fit where the target's name fits.
    if (QFile::encodeName(name).size() > 200)
        name = name.left(40);
    const QString folder = info.absolutePath();
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + QStringLiteral("/.") + name + QLatin1Char('.') + randomPart() + QStringLiteral(".part");
        file = new AtomicFileDevice(temporary);
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            break;
        const QString why = file->errorString();
        delete file;
        file = nullptr;
        // Only a name already taken is worth another try.
        if (!QFileInfo::exists(temporary) && !QFileInfo(temporary).isSymLink()) {
            temporary.clear();
            return fail(why);
        }
    }
    if (!file) {
        temporary.clear();
        return fail(systemText(EEXIST));
    }
    // The new file keeps the old one's permissions.
    if (info.exists())
        file->setPermissions(QFile(target).permissions());
    return true;
}

bool AtomicFileWriter::write(const QByteArray &bytes)
{
    if (!file)
        return false;
    if (file->write(bytes) != bytes.size()) {
        failed = true;
        return fail(file->error() != QFileDevice::NoError ? file->errorString() : systemText(EIO));
    }
    return true;
}

bool AtomicFileWriter::commit(bool syncFolderToo)
{
    if (!file)
        return fail(error.isEmpty() ? systemText(EBADF) : error);
    if (failed || file->shortWrite || file->error() != QFileDevice::NoError)
        return fail(file->error() != QFileDevice::NoError ? file->errorString() : systemText(EIO));
    if (!file->flush())
        return fail(file->errorString());
#ifdef Q_OS_WIN
    if (::_commit(file->handle()) != 0)
        return fail(systemText(errno));
#else
    // EINVAL: a file system without sync; the data is written regardless.
    if (::fsync(file->handle()) != 0 && errno != EINVAL)
        return fail(systemText(errno));
    struct stat st;
    if (::fstat(file->handle(), &st) != 0)
        return fail(systemText(errno));
    if (st.st_size != file->end)
        return fail(QStringLiteral("%1 of %2 bytes written").arg(st.st_size).arg(file->end));
#endif
    file->close();
    if (file->error() != QFileDevice::NoError)
        return fail(file->errorString());
#ifdef Q_OS_WIN
    if (!MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(temporary).utf16()),
                     reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(target).utf16()),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return fail(qt_error_string(int(GetLastError())));
#else
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0)
        return fail(systemText(errno));
#endif
    delete file;
    file = nullptr;
    temporary.clear();
#ifndef Q_OS_WIN
    if (syncFolderToo) {
        // The file is in place; a folder that cannot be synced is reported,
        // though the new file is already what a reader sees.
        if (const int e = syncFolder(QFileInfo(target).absolutePath())) {
            error = systemText(e);
            return false;
        }
    }
#else
    Q_UNUSED(syncFolderToo);
#endif
    return true;
}

void AtomicFileWriter::cancel()
{
    if (file) {
        file->close();
        delete file;
        file = nullptr;
    }
    if (!temporary.isEmpty()) {
        QFile::remove(temporary);
        temporary.clear();
    }
}

bool AtomicFileWriter::writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    AtomicFileWriter writer(path);
    const bool ok = writer.open() && writer.write(bytes) && writer.commit();
    if (!ok && error)
        *error = writer.errorString();
    return ok;
}

bool AtomicFileWriter::encodeImage(const QImage &image, const char *format, QByteArray *bytes, QString *error,
                                   int quality)
{
    bytes->clear();
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter encoder(&buffer, format);
    encoder.setQuality(quality);
    if (encoder.write(image))
        return true;
    if (error)
        *error = encoder.errorString();
    return false;
}

bool AtomicFileWriter::writeImage(const QString &path, const QImage &image, const char *format, QString *error,
                                  int quality)
{
    QByteArray bytes;
    return encodeImage(image, format, &bytes, error, quality) && writeFile(path, bytes, error);
}

bool AtomicFileWriter::isTemporaryName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.[A-Za-z0-9]{6}\\.part$"));
    return pattern.match(name).hasMatch();
}
