/*
 * Records a cut's source and target pairs in a note under the data folder, while a lock file held
 * by the cutting process marks the note as live. At a later start, collectInterrupted reads every
 * note whose lock it can take and returns the pairs whose two files now hold identical bytes. The
 * destructor removes the note before it unlocks.
 */
#include "cutjournal.h"

#include "atomicfilewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

namespace {

const QString Suffix = QStringLiteral(".cut");

QString lockPath(const QString &journal)
{
    return journal + QStringLiteral(".lock");
}

// Fails when either file cannot be opened or the sizes differ. With equal sizes, the 1 MiB reads
// of both files end on the same loop pass.
bool sameBytes(const QString &a, const QString &b)
{
    QFile fa(a);
    QFile fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    const qint64 block = 1 << 20;
    while (!fa.atEnd()) {
        if (fa.read(block) != fb.read(block))
            return false;
    }
    return true;
}

} // namespace

QString CutJournal::folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/VELKThermal/Cuts");
}

CutJournal::CutJournal(const QVector<Move> &moves)
{
    // With no moves or no folder, path stays empty and no lock is taken, so the destructor has
    // nothing to undo.
    if (moves.isEmpty() || !QDir().mkpath(folder()))
        return;
    const QString journal = folder() + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::Id128) + Suffix;
    // Held for the cut's whole run; a lock whose process is gone is stale
    // whatever its age, and a live one never is.
    lock = std::make_unique<QLockFile>(lockPath(journal));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        lock.reset();
        return;
    }
    // One move a line, each path percent-encoded: a name may hold a tab.
    QByteArray text;
    for (const Move &move : moves)
        text += QUrl::toPercentEncoding(move.source, "/") + '\t' + QUrl::toPercentEncoding(move.target, "/") + '\n';
    if (AtomicFileWriter::writeFile(journal, text))
        path = journal;
}

CutJournal::~CutJournal()
{
    // Removing the note before unlocking keeps a sweep from reading the note of a cut that has
    // already ended.
    if (!path.isEmpty())
        QFile::remove(path);
    if (lock)
        lock->unlock();
}

QVector<CutJournal::Move> CutJournal::collectInterrupted()
{
    QVector<Move> left;
    const QDir dir(folder());
    for (const QString &name : dir.entryList({QStringLiteral("*") + Suffix}, QDir::Files | QDir::Hidden)) {
        const QString journal = dir.filePath(name);
        QLockFile held(lockPath(journal));
        held.setStaleLockTime(0);
        // A cut of a running program, this one or another: not ours to judge.
        if (!held.tryLock(0))
            continue;
        QFile file(journal);
        if (file.open(QIODevice::ReadOnly)) {
            // The trailing newline leaves an empty last line, which the field count check skips.
            for (const QByteArray &line : file.readAll().split('\n')) {
                const QList<QByteArray> fields = line.split('\t');
                if (fields.size() != 2)
                    continue;
                const Move move{QUrl::fromPercentEncoding(fields.at(0)), QUrl::fromPercentEncoding(fields.at(1))};
                // A source that is gone means its move finished, so only pairs whose files both
                // exist are reported.
                if (QFileInfo(move.source).isFile() && QFileInfo(move.target).isFile()
                    && sameBytes(move.source, move.target))
                    left.append(move);
            }
            file.close();
        }
        QFile::remove(journal);
    }
    return left;
}
