/*
 * Fills a FileDetails for the archive page's panel from one path. read first takes name, size and
 * modification time from the file system. A name without ".jpg" then goes to readVideoOrBitmap,
 * which takes a video's QR text and first frame, or a bitmap's capture time and picture decoded at
 * panel size. A ".jpg" is read through CameraFileReader as a camera picture; its resolution,
 * capture time and remark are read only after its visible photo decodes.
 */
#include "filedetails.h"

#include "camerafilereader.h"
#include "videodecoder.h"
#include "folderlisting.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

// One text form for both the modification time and the capture time.
const QString DateTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

QImage fitted(const QImage &image)
{
    // Scaled to fit the box with the aspect kept: 640x480 gives 200x150, 800x400 gives 200x100.
    return image.scaled(FileDetails::PictureWidth, FileDetails::PictureHeight, Qt::KeepAspectRatio,
                        Qt::SmoothTransformation);
}

} // namespace

void FileDetails::readVideoOrBitmap(const QString &path, FileDetails *details)
{
    const FileKind kind = FolderListing::videoOrBitmapKind(QFileInfo(path).fileName());
    // kind stays OtherFile here, so isVideoOrBitmap remains false.
    if (kind == OtherFile)
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    details->kind = kind;
    QSize size;
    if (kind == VideoFile) {
        details->qrText = CameraFileReader::readQrText(file, VideoFile);
        // The reason a frame is refused stands where a video has no remark.
        details->infrared = VideoDecoder::firstFrame(path, QSize(PictureWidth, PictureHeight), &size,
                                                     &details->remark);
    } else {
        details->captureTime = QDateTime::fromMSecsSinceEpoch(
                                   CameraFileReader::readCaptureTime(file, BitmapFile), Qt::UTC)
                                   .toString(DateTimeFormat);
        // QImageReader reads from the current position, so the file goes back to its start after
        // the capture time is read.
        file.seek(0);
        QImageReader reader(&file);
        size = reader.size();
        // Decoded at the panel's size: a bitmap may be large.
        if (size.isValid() && CameraFileReader::isDecodableSize(size, file.size())) {
            // 4000x3000 is decoded straight to 200x150, never at full size.
            reader.setScaledSize(size.scaled(PictureWidth, PictureHeight, Qt::KeepAspectRatio));
            details->infrared = reader.read();
        }
    }
    if (!details->infrared.isNull())
        details->infrared = fitted(details->infrared);
    // Zero or negative sizes give no resolution text; 640x480 gives "640x480".
    if (size.isValid() && !size.isEmpty())
        details->resolution = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

FileDetails FileDetails::read(const QString &path, const QString &name)
{
    FileDetails details;
    const QFileInfo info(path);
    // An empty or missing path gives default details with exists false.
    if (path.isEmpty() || !info.exists())
        return details;
    details.exists = true;
    details.name = name;
    details.modified = info.lastModified().toString(DateTimeFormat);
    // Whole KiB by integer division: 1500 bytes gives "1KB", 1000 bytes "0KB".
    details.size = QString::number(info.size() / 1024) + QStringLiteral("KB");

    // contains matches ".jpg" anywhere in the name, not only as its ending.
    if (!info.fileName().contains(QLatin1String(".jpg"))) {
        readVideoOrBitmap(path, &details);
        return details;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return details;
    details.isPicture = true;
    details.qrText = CameraFileReader::readQrText(file, CameraPicture);
    // The note's head only: it may declare any length.
    details.voiceNote = CameraFileReader::readSoundNoteHead(file);
    details.infrared = fitted(CameraFileReader::readInfraredImage(file));
    const QImage photo = CameraFileReader::readVisiblePhoto(file, QSize(PictureWidth, PictureHeight));
    // Without a photo, the infrared picture, QR text and voice note stay but resolution, capture
    // time and remark are empty.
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
