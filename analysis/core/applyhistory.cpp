/*
 * Keeps each "apply set-up" as one JSON file in an "applies" folder under the set-up store, named
 * apply- plus a zero-padded counter plus .json. record() writes a new file and prunes the oldest.
 * undoLast() restores the newest file's entries backwards through restore() and then deletes that
 * file. undoFile() searches from newest to oldest for one picture and removes only that picture's
 * entries. Each entry carries the earlier set-up as base64, or existed=false meaning the set-up is
 * removed on undo.
 */
#include "applyhistory.h"

#include "atomicfilewriter.h"
#include "picturestate.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// 200 pictures of a few kilobytes each; far more is not one of ours.
constexpr qint64 MaxRecordBytes = 64 * 1024 * 1024;
const QString Prefix = QStringLiteral("apply-");
const QString Suffix = QStringLiteral(".json");

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    return AtomicFileWriter::writeFile(path, bytes);
}

} // namespace

QString ApplyHistory::folder()
{
    return PictureState::storeFolder() + QStringLiteral("/applies");
}

QStringList ApplyHistory::applies()
{
    // Fixed-width numbers: the names sort in the order they were made.
    return QDir(folder()).entryList({Prefix + QStringLiteral("*") + Suffix}, QDir::Files, QDir::Name);
}

bool ApplyHistory::write(const QString &path, const QList<Entry> &entries)
{
    QJsonArray list;
    for (const Entry &e : entries) {
        QJsonObject item{{"file", e.file}, {"key", e.key}, {"existed", e.existed}};
        if (e.existed)
            item.insert("bytes", QString::fromLatin1(e.bytes.toBase64()));
        list.append(item);
    }
    // The version field lets read() refuse any record of another format.
    return writeBytes(path, QJsonDocument(QJsonObject{{"version", 1}, {"targets", list}}).toJson(QJsonDocument::Compact));
}

bool ApplyHistory::record(const QList<Entry> &entries)
{
    if (!QDir().mkpath(folder()))
        return false;
    const QStringList kept = applies();
    qint64 next = 1;
    if (!kept.isEmpty())
        next = kept.last().mid(Prefix.size(), kept.last().size() - Prefix.size() - Suffix.size()).toLongLong() + 1;
    // Padding to 12 digits makes name order equal numeric order, which applies() relies on.
    const QString name = Prefix + QStringLiteral("%1").arg(next, 12, 10, QLatin1Char('0')) + Suffix;
    if (!write(folder() + QLatin1Char('/') + name, entries))
        return false;
    const QStringList now = applies();
    // Removes the first now.size() - MaxApplies names: with 11 files and MaxApplies 10, only index
    // 0 goes. A failed removal is not reported.
    for (int i = 0; i + MaxApplies < now.size(); ++i)
        QFile::remove(folder() + QLatin1Char('/') + now.at(i));
    return true;
}

bool ApplyHistory::read(const QString &apply, QList<Entry> *entries)
{
    QFile file(folder() + QLatin1Char('/') + apply);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxRecordBytes)
        return false;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isObject() || doc.object().value("version").toInt() != 1)
        return false;
    QList<Entry> out;
    for (const QJsonValue &value : doc.object().value("targets").toArray()) {
        const QJsonObject item = value.toObject();
        Entry e;
        e.file = item.value("file").toString();
        e.key = item.value("key").toString();
        e.existed = item.value("existed").toBool();
        // The key names a file in the store: nothing but the hash's digits.
        if (e.key.isEmpty() || e.key.contains(QRegularExpression(QStringLiteral("[^0-9a-f]"))))
            return false;
        if (e.existed)
            e.bytes = QByteArray::fromBase64(item.value("bytes").toString().toLatin1());
        out << e;
    }
    *entries = out;
    return true;
}

bool ApplyHistory::restore(const Entry &entry)
{
    const QString path = PictureState::storePath(entry.key);
    // A set-up that did not exist before is undone by removing it; one already gone counts as
    // success.
    if (!entry.existed)
        return !QFile::exists(path) || QFile::remove(path);
    return QDir().mkpath(PictureState::storeFolder()) && writeBytes(path, entry.bytes);
}

bool ApplyHistory::undoLast(QList<Entry> *restored, QString *error)
{
    restored->clear();
    const QStringList kept = applies();
    if (kept.isEmpty())
        return true;
    QList<Entry> entries;
    if (!read(kept.last(), &entries)) {
        if (error)
            *error = QDir::toNativeSeparators(folder() + QLatin1Char('/') + kept.last());
        return false;
    }
    // Runs from the last entry to the first, so for a key listed twice the earliest entry, the
    // state before the whole apply, is written last.
    for (int i = entries.size() - 1; i >= 0; --i) {
        if (!restore(entries.at(i))) {
            // What is left stays undoable.
            write(folder() + QLatin1Char('/') + kept.last(), entries.mid(0, i + 1));
            if (error)
                *error = QDir::toNativeSeparators(PictureState::storePath(entries.at(i).key));
            return false;
        }
        // prepend keeps restored in the record's order even though the loop runs backwards.
        restored->prepend(entries.at(i));
    }
    return QFile::remove(folder() + QLatin1Char('/') + kept.last());
}

ApplyHistory::FileUndo ApplyHistory::undoFile(const QString &file)
{
    const QString key = PictureState::keyForFile(file);
    if (key.isEmpty())
        return NotReadable;
    const QStringList kept = applies();
    // Newest record first; an unreadable record is skipped instead of ending the search.
    for (int a = kept.size() - 1; a >= 0; --a) {
        QList<Entry> entries;
        if (!read(kept.at(a), &entries))
            continue;
        // The first entry of the key holds its set-up from before this apply.
        int first = -1;
        for (int i = 0; i < entries.size() && first < 0; ++i) {
            if (entries.at(i).key == key)
                first = i;
        }
        if (first < 0)
            continue;
        if (!restore(entries.at(first)))
            return NotWritten;
        // Every entry of the key is dropped, not only the first, so this record no longer touches
        // the picture on a later undo.
        for (int i = entries.size() - 1; i >= 0; --i) {
            if (entries.at(i).key == key)
                entries.removeAt(i);
        }
        const QString path = folder() + QLatin1Char('/') + kept.at(a);
        // A record left with no entries is deleted, so it no longer counts in applies() or gets
        // undone as empty.
        if (entries.isEmpty())
            QFile::remove(path);
        else
            write(path, entries);
        return Restored;
    }
    return NothingToUndo;
}
