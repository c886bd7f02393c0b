#ifndef FILEDETAILS_H
#define FILEDETAILS_H

#include "camerafilereader.h"

#include <QImage>
#include <QString>

// What the archive page's details panel shows of one file, read at once:
// name, size and modification time from the file system, and of a camera
// picture its infrared frame, photo, resolution, capture time, remark, QR
// text and voice note. A video (".avi") shows its first frame, frame size
// and QR text, a bitmap (".bmp") its picture, size and capture time.
class FileDetails
{
public:
    // The panel's pictures fit this box.
    static constexpr int PictureWidth = 200;
    static constexpr int PictureHeight = 150;

    // Reads the file at path; name is the name the list shows for it.
    static FileDetails read(const QString &path, const QString &name);

    bool exists = false;
    QString name;
    QString size;         // whole KiB followed by "KB"
    QString modified;     // local time
    // Only for a ".jpg" name that could be opened:
    bool isPicture = false;
    QImage infrared;      // scaled to fit the box
    // Only when the photo decodes; the three texts are set only then.
    QImage photo;
    QString resolution;
    QString captureTime;  // UTC
    QString remark;

    // VideoFile or BitmapFile for such a name (never a ".jpg" one); the
    // infrared picture is then the first frame or the bitmap's own picture,
    // the resolution its size in pixels. A video whose frames are refused
    // for their size gives the reason as its remark.
    FileKind kind = OtherFile;
    // The QR-code text of a picture or a video.
    QString qrText;
    // A picture's voice note by its head: state, length, format and where
    // it lies in the file, never the note itself.
    SoundNote voiceNote;

    bool isVideoOrBitmap() const { return kind == VideoFile || kind == BitmapFile; }

private:
    static void readVideoOrBitmap(const QString &path, FileDetails *details);
};

#endif // FILEDETAILS_H
