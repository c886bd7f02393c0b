#ifndef ATOMICFILEWRITER_H
#define ATOMICFILEWRITER_H

#include "imageanalysisk52_global.h"

#include <QByteArray>
#include <QString>

// Writes a whole file under a temporary name beside it and renames it into
// place once every byte is on the disk: a kill, a failure or a full disk
// leaves the old file or none, never a partial one. The one place template
// reports and report set-ups are written, so a shared writer replaces it
// here alone.
class IMAGEANALYSISK52_EXPORT AtomicFileWriter
{
public:
    // False with *error naming the reason.
    static bool write(const QString &path, const QByteArray &bytes, QString *error);
};

#endif // ATOMICFILEWRITER_H
