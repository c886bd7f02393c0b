#ifndef LEFTOVERSWEEP_H
#define LEFTOVERSWEEP_H

#include <QDateTime>
#include <QString>
#include <QStringList>

// Temporary files that a killed run of thermal-inspect leaves in the
// folders it writes to: the hidden ".<name>.XXXXXX.part" of every file it
// replaces, and the "<name>.XXXXXX" that earlier versions left beside
// their exports, frames, TIFFs and voice notes. The same rules as the
// program's: only these names, only regular files, and only those
// untouched for a day, as a run still at work keeps its file's time fresh.
class LeftoverSweep
{
public:
    static constexpr qint64 MaxAgeSeconds = 24 * 60 * 60;

    static bool isLeftoverName(const QString &name);
    // Removes the leftovers in folder; returns the names removed.
    static QStringList sweep(const QString &folder, const QDateTime &now = QDateTime::currentDateTimeUtc());
};

#endif // LEFTOVERSWEEP_H
