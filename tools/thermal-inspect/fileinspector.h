#ifndef FILEINSPECTOR_H
#define FILEINSPECTOR_H

#include "measurerequest.h"

#include <QString>
#include <QTextStream>
#include <QVector>

class JsonLineWriter;
class MediaInspector;
class QFile;
class QFileInfo;

// One line per file: what the camera stored in it, or with --measure the
// measurements over its frame; --export writes its frame and photo beside.
class FileInspector
{
public:
    // media: voice notes, QR texts and videos; null leaves their keys out.
    FileInspector(JsonLineWriter &out, const QString &exportDir, const MeasureRequest &measure,
                  MediaInspector *media);

    // False when the file could not be read or exported (a message on
    // stderr names it).
    bool inspect(const QString &path);

private:
    bool fail(const QString &path, const QString &why);
    bool measure(const QString &path, QFile &file, const QFileInfo &info);
    bool exportPicture(QFile &file, const QFileInfo &info, const QVector<qint32> &raw);

    JsonLineWriter &out;
    QString exportDir;
    const MeasureRequest &request;
    MediaInspector *media;
    QTextStream err;
};

#endif // FILEINSPECTOR_H
