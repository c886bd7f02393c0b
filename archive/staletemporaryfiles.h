#ifndef STALETEMPORARYFILES_H
#define STALETEMPORARYFILES_H

#include "velkcore_global.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// Temporary files that the program's own writers leave behind when they are
// killed or lose power mid-write: a paste's ".velk-paste-XXXXXX", an
// export's and every replaced file's ".<name>.XXXXXX.part" (see
// AtomicFileWriter), write test ".velk-write-test.XXXXXX", and the
// "<name>.XXXXXX" that QSaveFile left of a picture's stored set-up or of the
// settings file in earlier versions.
// The listing hides them, so nobody would ever remove them. Only these
// exact patterns, only regular files, and only those untouched for a day:
// a writer still at work keeps its file's time fresh.
class VELKCORE_EXPORT StaleTemporaryFiles
{
public:
    static constexpr qint64 MaxAgeSeconds = 24 * 60 * 60;

    // True for a name one of the program's writers gives a temporary file.
    static bool isOwnTemporaryName(const QString &name);
    // A cheap first look for a listing: hidden names that may be one.
    static bool mayBeOwnTemporaryName(const char *name);

    // Removes, of names in folder, those that are the program's temporary
    // files older than MaxAgeSeconds at now. Returns the names removed.
    static QStringList removeStale(const QString &folder, const QStringList &names,
                                   const QDateTime &now = QDateTime::currentDateTimeUtc());
    // The same for every entry of folder.
    static QStringList removeStale(const QString &folder,
                                   const QDateTime &now = QDateTime::currentDateTimeUtc());
};

#endif // STALETEMPORARYFILES_H
