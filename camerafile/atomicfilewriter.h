#ifndef ATOMICFILEWRITER_H
#define ATOMICFILEWRITER_H

#include "camerafile_global.h"

#include <QString>

class QIODevice;
class QImage;
class AtomicFileDevice;

// Replaces a file so that it is either the old one or the new one, also
// on a full disk or when the program is killed. The bytes go to a hidden
// ".<name>.XXXXXX.part" beside the target; every write is checked (the
// file is unbuffered, so a failed write is seen where it happens), then it
// is flushed, synced, its size compared, and only then renamed over the
// target. Qt's QSaveFile is not used: in Qt 5.15 it can report success
// after its last buffered write failed, and rename an empty file over a
// good one. On any failure the temporary file is removed, the target is
// untouched and errorString() gives the system's reason.
class CAMERAFILE_EXPORT AtomicFileWriter
{
public:
    explicit AtomicFileWriter(const QString &path);
    // Removes the temporary file of a writer never committed.
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    // Makes the temporary file; false, with errorString(), when it cannot.
    bool open();
    // Where to write; writes that fail are remembered and fail commit().
    QIODevice *device();
    bool write(const QByteArray &bytes);
    // Syncs and renames; false leaves the target as it was. syncFolder also
    // syncs the folder, so that the new name survives a power loss.
    bool commit(bool syncFolder = true);
    // Gives up: the temporary file is removed.
    void cancel();

    QString fileName() const { return target; }
    QString temporaryFileName() const { return temporary; }
    QString errorString() const { return error; }

    // The whole job for bytes held in memory.
    static bool writeFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);
    // An image in format ("PNG", "JPEG", "TIFF"); quality as QImage::save.
    // Encoded in memory first: an encoder that meets a full disk mid-file
    // leaves its own buffers behind (libpng's error path).
    static bool encodeImage(const QImage &image, const char *format, QByteArray *bytes, QString *error = nullptr,
                            int quality = -1);
    static bool writeImage(const QString &path, const QImage &image, const char *format, QString *error = nullptr,
                           int quality = -1);
    // True for a name this writer gives its temporary files.
    static bool isTemporaryName(const QString &name);

private:
    bool fail(const QString &why);

    QString target;
    QString temporary;
    AtomicFileDevice *file = nullptr;
    QString error;
    bool failed = false;
};

#endif // ATOMICFILEWRITER_H
