/*
 * Holds a zip file in memory as an ordered list of name and bytes pairs, and writes that list back
 * out as a new archive, both through libzip. read loads a file and passes its bytes to readBytes.
 * readBytes replaces every entry, skips folder entries and stops at the first entry that is too
 * large, unreadable or damaged; entries read before that one stay in the list. file, setFile,
 * remove and names work on the list by exact name. toBytes builds a fresh archive in memory and
 * returns its bytes, or an empty array with the reason in *error.
 */
#include "ziparchive.h"

#include <QCoreApplication>
#include <QFile>

#include <zip.h>

#include <memory>

namespace {

QString zipErrorText(zip_error_t *error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}


} // namespace

// A file larger than MaxEntryBytes is refused before it is read, so the compressed archive is
// bounded too, not only what it unpacks to.
bool ZipArchive::read(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    if (file.size() > MaxEntryBytes) {
        *error = QCoreApplication::translate("ZipArchive", "文件太大");
        return false;
    }
    return readBytes(file.readAll(), error);
}

// The buffer source points at bytes without copying them (its last argument is 0, so libzip never
// frees them). bytes must therefore stay alive until the archive is closed, which happens before
// every return.
bool ZipArchive::readBytes(const QByteArray &bytes, QString *error)
{
    entries.clear();
    zip_error_t zerror;
    zip_error_init(&zerror);
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &zerror);
    if (!source) {
        *error = zipErrorText(&zerror);
        zip_error_fini(&zerror);
        return false;
    }
    zip_t *archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerror);
    if (!archive) {
        *error = QCoreApplication::translate("ZipArchive", "不是 zip 文件，或文件已损坏：%1").arg(zipErrorText(&zerror));
        // A failed zip_open_from_source leaves the source with the caller, so it is freed here.
        zip_source_free(source);
        zip_error_fini(&zerror);
        return false;
    }
    zip_error_fini(&zerror);
    const std::unique_ptr<zip_t, int (*)(zip_t *)> closer(archive, zip_close);
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // This is the running sum of the declared uncompressed sizes. For example, with two 200 MiB
    // entries the second raises total to 400 MiB, above the 256 MiB limit, so reading stops before
    // its buffer is allocated.
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)
            || !(stat.valid & ZIP_STAT_NAME)) {
            *error = QString::fromLocal8Bit(zip_strerror(archive));
            return false;
        }
        // Sizes are checked before anything is allocated.
        total += qint64(stat.size);
        if (stat.size > zip_uint64_t(MaxEntryBytes) || total > MaxEntryBytes) {
            *error = QCoreApplication::translate("ZipArchive", "压缩内容太大");
            return false;
        }
        const QString name = QString::fromUtf8(stat.name);
        // Names ending in '/' are folder entries; their size still counts toward total, but they
        // are not stored.
        if (name.endsWith(QLatin1Char('/')))
            continue;
        zip_file_t *entry = zip_fopen_index(archive, zip_uint64_t(i), 0);
        if (!entry) {
            *error = QCoreApplication::translate("ZipArchive", "无法读取 %1：%2").arg(name, QString::fromLocal8Bit(zip_strerror(archive)));
            return false;
        }
        // stat.size is at most MaxEntryBytes here, so the cast to int cannot overflow.
        QByteArray data(int(stat.size), Qt::Uninitialized);
        const zip_int64_t got = data.isEmpty() ? 0 : zip_fread(entry, data.data(), stat.size);
        // A damaged entry fails its CRC check at its end.
        char extra;
        // The entry is rejected when fewer bytes than the declared size arrive, or when one extra
        // read still returns data.
        const bool ended = zip_fread(entry, &extra, 1) == 0;
        zip_fclose(entry);
        if (got != zip_int64_t(stat.size) || !ended) {
            *error = QCoreApplication::translate("ZipArchive", "无法读取 %1：文件已损坏").arg(name);
            return false;
        }
        entries << qMakePair(name, data);
    }
    return true;
}

// This is a linear, case-sensitive search that returns the first match or -1.
int ZipArchive::indexOf(const QString &name) const
{
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).first == name)
            return i;
    }
    return -1;
}

QByteArray ZipArchive::file(const QString &name) const
{
    const int i = indexOf(name);
    return i < 0 ? QByteArray() : entries.at(i).second;
}

// An existing entry keeps its position in the list; a new name is appended at the end.
void ZipArchive::setFile(const QString &name, const QByteArray &bytes)
{
    const int i = indexOf(name);
    if (i < 0)
        entries << qMakePair(name, bytes);
    else
        entries[i].second = bytes;
}

void ZipArchive::remove(const QString &name)
{
    const int i = indexOf(name);
    if (i >= 0)
        entries.removeAt(i);
}

QStringList ZipArchive::names() const
{
    QStringList out;
    for (const auto &entry : entries)
        out << entry.first;
    return out;
}

// Builds the archive into an empty growable memory buffer, then copies the finished bytes out of
// that buffer.
QByteArray ZipArchive::toBytes(QString *error) const
{
    zip_error_t zerror;
    zip_error_init(&zerror);
    zip_source_t *target = zip_source_buffer_create(nullptr, 0, 0, &zerror);
    if (!target) {
        *error = zipErrorText(&zerror);
        zip_error_fini(&zerror);
        return QByteArray();
    }
    // Kept past zip_close, which writes into it.
    zip_source_keep(target);
    zip_t *archive = zip_open_from_source(target, ZIP_TRUNCATE, &zerror);
    if (!archive) {
        *error = zipErrorText(&zerror);
        zip_error_fini(&zerror);
        zip_source_free(target);
        return QByteArray();
    }
    zip_error_fini(&zerror);
    // Any entry named "mimetype" is moved to the front; all other entries keep their order.
    QList<QPair<QString, QByteArray>> ordered;
    for (const auto &entry : entries)
        (entry.first == QLatin1String("mimetype") ? ordered.prepend(entry) : ordered.append(entry));
    bool ok = true;
    for (const auto &entry : ordered) {
        // libzip reads the bytes at zip_close: they stay alive in `ordered`.
        zip_source_t *data = zip_source_buffer(archive, entry.second.constData(), zip_uint64_t(entry.second.size()), 0);
        const QByteArray name = entry.first.toUtf8();
        const zip_int64_t index = data ? zip_file_add(archive, name.constData(), data, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        // zip_file_add takes over data only when it succeeds, so a failed add frees data here.
        if (index < 0) {
            if (data)
                zip_source_free(data);
            ok = false;
            break;
        }
        if (entry.first == QLatin1String("mimetype"))
            zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    if (!ok) {
        *error = QString::fromLocal8Bit(zip_strerror(archive));
        // zip_discard drops the archive without writing it. target was kept, so it has to be freed
        // separately.
        zip_discard(archive);
        zip_source_free(target);
        return QByteArray();
    }
    if (zip_close(archive) != 0) {
        *error = QString::fromLocal8Bit(zip_strerror(archive));
        zip_discard(archive);
        zip_source_free(target);
        return QByteArray();
    }
    QByteArray out;
    zip_stat_t stat;
    // After zip_close, the buffer holds the finished archive; it is reopened and read out whole.
    if (zip_source_stat(target, &stat) == 0 && zip_source_open(target) == 0) {
        out.resize(int(stat.size));
        const zip_int64_t got = zip_source_read(target, out.data(), stat.size);
        zip_source_close(target);
        if (got != zip_int64_t(stat.size)) {
            out.clear();
            *error = QCoreApplication::translate("ZipArchive", "无法写入 zip");
        }
    } else {
        *error = QCoreApplication::translate("ZipArchive", "无法写入 zip");
    }
    zip_source_free(target);
    return out;
}
