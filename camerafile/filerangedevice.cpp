/*
 * Gives a read-only QIODevice over one byte range of a file. open() checks the mode and that the
 * file still reaches the range's end. readData() maps the device position onto the file by adding
 * offset, and reads until the request is filled. close() closes both.
 */
#include "filerangedevice.h"

#include <QCoreApplication>
#include <QDir>

FileRangeDevice::FileRangeDevice(const QString &path, qint64 rangeOffset, qint64 rangeLength, QObject *parent)
    : QIODevice(parent)
    , file(path)
    , offset(rangeOffset)
    , length(qMax<qint64>(0, rangeLength))
{
}

bool FileRangeDevice::fail(const QString &why)
{
    setErrorString(why);
    return false;
}

bool FileRangeDevice::open(OpenMode mode)
{
    if ((mode & ReadWrite) != ReadOnly)
        return fail(QStringLiteral("read only"));
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    // Compared as size minus length: for a 100-byte file and length 30, offsets 0 to 70 pass and
    // 71 fails.
    if (offset < 0 || file.size() - length < offset) {
        file.close();
        return fail(QStringLiteral("%1 ends at byte %2, before the end of its part at %3")
                        .arg(QDir::toNativeSeparators(file.fileName()))
                        .arg(file.size())
                        .arg(offset + length));
    }
    // Unbuffered: QIODevice's own buffer would only copy the bytes twice.
    return QIODevice::open(mode | Unbuffered);
}

void FileRangeDevice::close()
{
    QIODevice::close();
    file.close();
}

qint64 FileRangeDevice::readData(char *data, qint64 maxSize)
{
    // Clamped to what is left of the range; at its end want is 0, and returning 0 marks the end of
    // data.
    const qint64 want = qMin(maxSize, length - pos());
    if (want <= 0)
        return 0;
    if (!file.seek(offset + pos())) {
        setErrorString(file.errorString());
        return -1;
    }
    qint64 done = 0;
    while (done < want) {
        const qint64 got = file.read(data + done, want - done);
        if (got < 0) {
            setErrorString(file.errorString());
            return -1;
        }
        // A zero read before want is filled means the file shrank after open(), so it is an error,
        // not a short count.
        if (got == 0) {
            setErrorString(QStringLiteral("%1 was cut short: it ends %2 bytes before the end of its part")
                               .arg(QDir::toNativeSeparators(file.fileName()))
                               .arg(length - pos() - done));
            return -1;
        }
        done += got;
    }
    return done;
}

qint64 FileRangeDevice::writeData(const char *, qint64)
{
    return -1;
}
