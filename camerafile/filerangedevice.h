#ifndef FILERANGEDEVICE_H
#define FILERANGEDEVICE_H

#include "camerafile_global.h"

#include <QFile>
#include <QIODevice>

// A read-only device over [offset, offset + length) of a file, so that a
// part of a picture (its voice note) is played or copied from the file
// instead of held in memory. A file that no longer holds the whole range
// (cut short since it was read) fails open() or the read that meets the
// end, with the reason in errorString(): never a short read taken as the end.
class CAMERAFILE_EXPORT FileRangeDevice : public QIODevice
{
    Q_OBJECT

public:
    FileRangeDevice(const QString &path, qint64 offset, qint64 length, QObject *parent = nullptr);

    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return false; }
    qint64 size() const override { return length; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    bool fail(const QString &why);

    QFile file;
    qint64 offset;
    qint64 length;
};

#endif // FILERANGEDEVICE_H
