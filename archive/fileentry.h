#ifndef FILEENTRY_H
#define FILEENTRY_H

#include "camerafilereader.h"

#include <QFileInfo>
#include <QString>

// One camera file of the listed folder.
struct FileEntry
{
    QFileInfo info;
    // Camera type read from the file; "Q4815" for every listed file. Videos
    // and bitmaps store none: they are the accepted type's.
    QString cameraType;
    // A video or a bitmap only when the listing was asked for them.
    FileKind kind = CameraPicture;
};

#endif // FILEENTRY_H
