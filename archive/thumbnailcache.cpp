#include "thumbnailcache.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QStandardPaths>
#include <QtEndian>

#include <array>

#include <cstring>

#ifdef Q_OS_WIN
#include <QSaveFile>
#else
#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

const char *const ThumbnailCache::FailFolderName = "VELKThermalCamera";

namespace {

const char *const UriKey = "Thumb::URI";
const char *const MTimeKey = "Thumb::MTime";
const char *const SizeKey = "Thumb::Size";

// zlib level 1: a fifth of the default's time for a file a quarter larger.
const int PngQuality = 80;

// The characters GLib leaves unescaped in a file URI's path; file managers
// hash the URI it makes, so ours must match it byte for byte.
bool keptInUri(uchar c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return std::strchr("-._~!$&'()*+,/:=@", c) != nullptr && c != '\0';
}

QString md5Name(const QByteArray &uri)
{
    return QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex())
        + QStringLiteral(".png");
}

QString largeFolder()
{
    return ThumbnailCache::cacheFolder() + QStringLiteral("/large/");
}

QString failFolder()
{
    return ThumbnailCache::cacheFolder() + QStringLiteral("/fail/")
        + QString::fromLatin1(ThumbnailCache::FailFolderName) + QLatin1Char('/');
}

// Makes each missing level of folder with the permissions the cache asks
// for; folders that exist keep theirs.
bool makeFolder(const QString &folder)
{
#ifdef Q_OS_WIN
    return QDir().mkpath(folder);
#else
    if (QFileInfo(folder).isDir())
        return true;
    const QString parent = QFileInfo(folder).absolutePath();
    if (parent != folder && !makeFolder(parent))
        return false;
    return ::mkdir(QFile::encodeName(folder).constData(), 0700) == 0 || errno == EEXIST;
#endif
}

quint32 crc32(const QByteArray &bytes)
{
    static const auto table = []() {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char byte : bytes)
        c = table[(c ^ uchar(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// An uncompressed tEXt chunk: Qt's writer would compress the longer values
// into zTXt, which not every reader of the cache looks at.
QByteArray textChunk(const QByteArray &key, const QByteArray &value)
{
    const QByteArray body = QByteArray("tEXt") + key + '\0' + value;
    QByteArray chunk(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(body.size() - 4), reinterpret_cast<uchar *>(chunk.data()));
    chunk += body;
    QByteArray crc(4, Qt::Uninitialized);
    qToBigEndian<quint32>(crc32(body), reinterpret_cast<uchar *>(crc.data()));
    return chunk + crc;
}

QByteArray pngBytes(const QImage &image, const QByteArray &uri, qint64 mtimeSecs, qint64 size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(PngQuality);
    // The signature (8 bytes) and IHDR (25 bytes) come first; the texts go
    // right after them, before the pixels.
    constexpr int HeaderEnd = 8 + 25;
    if (!writer.write(image) || bytes.size() < HeaderEnd || bytes.mid(12, 4) != "IHDR")
        return QByteArray();
    QByteArray texts = textChunk(UriKey, uri) + textChunk(MTimeKey, QByteArray::number(mtimeSecs));
    if (size >= 0)
        texts += textChunk(SizeKey, QByteArray::number(size));
    texts += textChunk("Software", "VELKThermalCamera");
    bytes.insert(HeaderEnd, texts);
    return bytes;
}

// Readers see the old entry or the new one, never half of one.
bool writeAtomically(const QString &target, const QByteArray &bytes)
{
    if (bytes.isEmpty() || !makeFolder(QFileInfo(target).absolutePath()))
        return false;
#ifdef Q_OS_WIN
    // Unbuffered: Qt's QSaveFile can commit after its last buffered write failed.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size())
        return false;
    return file.commit();
#else
    QByteArray temp = QFile::encodeName(target) + ".XXXXXX";
    // mkstemp makes the file 0600 whatever the umask.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += n;
    }
    const bool ok = written == bytes.size() && ::fchmod(fd, 0600) == 0;
    if (::close(fd) != 0 || !ok
        || ::rename(temp.constData(), QFile::encodeName(target).constData()) != 0) {
        ::unlink(temp.constData());
        return false;
    }
    return true;
#endif
}

// The entry at file when its URI and modification time are the picture's.
QImage validEntry(const QString &file, const QByteArray &uri, qint64 mtimeSecs, qint64 size)
{
    // Most pictures have no entry: a stat says so more cheaply than a reader.
    if (!QFileInfo::exists(file))
        return QImage();
    // QImageReader::text() cuts keys at their first colon ("Thumb"): the
    // texts are taken from the image read whole instead.
    QImageReader reader(file, "png");
    const QImage image = reader.read();
    if (image.isNull() || image.text(QString::fromLatin1(UriKey)).toUtf8() != uri
        || image.text(QString::fromLatin1(MTimeKey)) != QString::number(mtimeSecs))
        return QImage();
    // The time has whole seconds only; a picture rewritten within the same
    // second usually shows by its size, where the entry gives one.
    const QString storedSize = image.text(QString::fromLatin1(SizeKey));
    if (size >= 0 && !storedSize.isEmpty() && storedSize != QString::number(size))
        return QImage();
    return image;
}

} // namespace

QString ThumbnailCache::cacheFolder()
{
#ifdef Q_OS_WIN
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/thumbnails");
#else
    // Read here rather than through QStandardPaths, whose test mode would
    // move the cache away from the desktop's.
    const QString xdg = qEnvironmentVariable("XDG_CACHE_HOME");
    const QString base = xdg.startsWith(QLatin1Char('/')) ? xdg : QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/thumbnails");
#endif
}

QByteArray ThumbnailCache::fileUri(const QString &path)
{
    const QByteArray local = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    QByteArray uri("file://");
    uri.reserve(int(local.size() * 1.2) + 8);
#ifdef Q_OS_WIN
    uri += '/';
#endif
    static const char hex[] = "0123456789ABCDEF";
    for (const char ch : local) {
        const uchar c = uchar(ch);
        if (keptInUri(c)) {
            uri += char(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

QString ThumbnailCache::largePath(const QString &path)
{
    return largeFolder() + md5Name(fileUri(path));
}

QString ThumbnailCache::failPath(const QString &path)
{
    return failFolder() + md5Name(fileUri(path));
}

QSize ThumbnailCache::largeSize(const QSize &size)
{
    if (size.width() <= LargeSize && size.height() <= LargeSize)
        return size.expandedTo(QSize(1, 1));
    return size.scaled(LargeSize, LargeSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

ThumbnailCache::Found ThumbnailCache::find(const QString &path, qint64 mtimeSecs, qint64 size)
{
    const QByteArray uri = fileUri(path);
    const QString name = md5Name(uri);
    Found found;
    found.image = validEntry(largeFolder() + name, uri, mtimeSecs, size);
    if (found.image.isNull())
        found.failed = !validEntry(failFolder() + name, uri, mtimeSecs, size).isNull();
    return found;
}

QImage ThumbnailCache::load(const QString &path, qint64 mtimeSecs)
{
    return find(path, mtimeSecs).image;
}

bool ThumbnailCache::isFailed(const QString &path, qint64 mtimeSecs)
{
    return find(path, mtimeSecs).failed;
}

bool ThumbnailCache::store(const QString &path, qint64 mtimeSecs, const QImage &image)
{
    if (image.isNull())
        return false;
    const QSize size = largeSize(image.size());
    const QImage scaled = size == image.size()
        ? image
        : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return writeAtomically(largePath(path),
                           pngBytes(scaled, fileUri(path), mtimeSecs, QFileInfo(path).size()));
}

bool ThumbnailCache::storeFailure(const QString &path, qint64 mtimeSecs)
{
    QImage mark(1, 1, QImage::Format_ARGB32);
    mark.fill(Qt::transparent);
    return writeAtomically(failPath(path),
                           pngBytes(mark, fileUri(path), mtimeSecs, QFileInfo(path).size()));
}
