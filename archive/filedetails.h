#ifndef FILEDETAILS_H
#define FILEDETAILS_H

#include <QImage>
#include <QString>

// What the archive page's details panel shows of one file, read at once:
// name, size and modification time from the file system, and of a camera
// picture its infrared frame, photo, resolution, capture time and remark.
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
};

#endif // FILEDETAILS_H
