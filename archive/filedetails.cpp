#include "filedetails.h"

#include "camerafilereader.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

const QString DateTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

QImage fitted(const QImage &image)
{
    return image.scaled(FileDetails::PictureWidth, FileDetails::PictureHeight, Qt::KeepAspectRatio,
                        Qt::SmoothTransformation);
}

} // namespace

FileDetails FileDetails::read(const QString &path, const QString &name)
{
    FileDetails details;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return details;
    details.exists = true;
    details.name = name;
    details.modified = info.lastModified().toString(DateTimeFormat);
    details.size = QString::number(info.size() / 1024) + QStringLiteral("KB");

    if (!info.fileName().contains(QLatin1String(".jpg")))
        return details;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return details;
    details.isPicture = true;
    details.infrared = fitted(CameraFileReader::readInfraredImage(file));
    const QImage photo = CameraFileReader::readVisiblePhoto(file);
    if (photo.isNull())
        return details;
    details.photo = fitted(photo);
    details.resolution = CameraFileReader::readResolutionText(file);
    details.captureTime = QDateTime::fromMSecsSinceEpoch(
                              CameraFileReader::readCaptureTime(file, CameraPicture), Qt::UTC)
                              .toString(DateTimeFormat);
    details.remark = CameraFileReader::readRemarkText(file);
    return details;
}
